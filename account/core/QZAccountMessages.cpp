/*
 * Translates the module's fixed English texts and caches the result for the current world. The
 * first lookup asks the language manager for every listed text and stores the answers under the
 * English wording; later lookups read only that table. A change of language after the first lookup
 * therefore does not show until another world becomes current.
 */
#include "account/core/QZAccountMessages.h"

#include <map>
#include <optional>
#include <vector>

#include "engine/loop/World.h"
#include "framework/language/QZBaseLanguageManager.h"

namespace QZ::Account {
namespace {

// Built once per run, so a new run sees its own language.
struct MessageTable : engine::WorldService {
  // Empty until the first lookup, which tells a table not yet built from a built one.
  std::optional<std::map<std::string, std::string>> messages;
};

// Turns each backslash followed by "n" into one line break. The search resumes just behind the
// break: for a text with the pair at index 1, two characters become one and the next search starts
// at index 2.
std::string WithLineBreaks(std::string text) {
  for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) {
    text.replace(at, 2, "\n");
  }
  return text;
}

std::map<std::string, std::string> Build() {
  using M = QZAccountMessages;
  // Only texts listed here are translated; a constant left out comes back in English. Pointers are
  // kept so that the loop below can pick out single constants by address.
  const std::vector<const std::string*> texts = {
      &M::Oops, &M::Close, &M::Success, &M::TryAgain, &M::SomethingWentWrong, &M::ConnectingToQZ,
      &M::ConnectionToQZServersFailed, &M::CorruptedAccountData, &M::EmailOrPasswordInputIsIncorrect,
      &M::EmailInputIsIncorrect, &M::PasswordsDoNotMatch, &M::PasswordRequirementsNotMet, &M::PasswordRequirementsMet,
      &M::EmailAlreadyExists, &M::EmailDoesNotExist, &M::VerifyEmailFailed, &M::MobileNumberAlreadyExists,
      &M::MobileNumberDoesNotExist, &M::VerifyMobileNumberFailed, &M::ProblemLoggingIn, &M::SendAnotherSMSCode,
      &M::RemainingTimeToGetSMSCode, &M::ValidationCodeExpired, &M::IncorrectValidationCode,
      &M::PasswordResetSuccess, &M::PasswordResetFailed, &M::ChangePassword, &M::AccountRegisteredTo, &M::January,
      &M::February, &M::March, &M::April, &M::May, &M::June, &M::July, &M::August, &M::September, &M::October,
      &M::November, &M::December, &M::OK, &M::PleaseCheckInternetAndTryAgain};
  auto& language = Base::Language::QZBaseLanguageManager::Instance();
  std::map<std::string, std::string> table;
  for (const std::string* text : texts) {
    std::string translated = language.GetModuleLocalizedText("QZAccount", *text);
    if (text == &M::ProblemLoggingIn || text == &M::PasswordResetFailed) translated = WithLineBreaks(translated);
    // The key stays the untouched English text, pair of characters included, because callers look
    // up with the constant itself.
    table.emplace(*text, std::move(translated));
  }
  return table;
}

}  // namespace

std::string QZAccountMessages::GetLocalizedMessage(const std::string& targetMessage) {
  auto& table = engine::World::Current().Service<MessageTable>().messages;
  if (!table) table = Build();
  auto it = table->find(targetMessage);
  return it == table->end() ? targetMessage : it->second;
}

}  // namespace QZ::Account
