/*
 * Splits one data-service reply into its parts and spreads them over the framework. The text is
 * checked for size, parsed once, and then walked in a fixed order: the module parts go out as
 * events on the shared aggregator, the game part is written into the root's runtime data, and a
 * closing event tells listeners that everything has been handed out. The helpers treat a missing
 * or wrongly typed field as absent, so one bad part does not stop the others.
 */
#include "framework/root/QZModulesDataServices.h"

#include "engine/core/Log.h"
#include "framework/root/QZBase.h"
#include "framework/core/events/OnAccountReceiveDataEvent.h"
#include "framework/core/events/OnAllDataReceivedEvent.h"
#include "framework/core/events/OnCP3ReceiveDataEvent.h"
#include "framework/core/events/OnCPReceiveDataEvent.h"
#include "framework/core/events/OnCustomGameReceiveDataEvent.h"
#include "framework/core/events/OnIAPReceiveDataEvent.h"
#include "framework/core/events/OnMyCenterDataReceivedEvent.h"
#include "framework/core/events/OnReferralReceiveDataEvent.h"
#include "framework/core/events/OnSubscriptionReceiveDataEvent.h"
#include "framework/core/events/OnUpdaterReceiveDataEvent.h"
#include "framework/core/events/OnWeChatReceiveDataEvent.h"
#include "framework/data/QZBaseDataFetcher.h"

namespace QZ::Base {

using namespace EventAggregator;

bool QZModulesDataServices::ParseAndSendToModules(const std::string& reply) {
  // Checked before parsing, so an oversized text costs no parse. A reply of exactly MaxReplyBytes
  // still passes.
  if (reply.size() > QZBaseDataFetcher::MaxReplyBytes) {
    engine::Log::Warning("The data service's reply is too large (" + std::to_string(reply.size()) +
                         " bytes); no module gets data from it.");
    return false;
  }
  engine::JsonParseResult parsed = engine::ParseJson(reply);
  // Valid JSON with another root, such as [1,2], parses but is refused here, since the parts are
  // looked up by key.
  if (!parsed.ok || !parsed.value.is_object()) {
    // The reply is not quoted: it may carry tokens.
    engine::Log::Warning(parsed.ok ? "The data service's reply is not a JSON object; no module gets data from it."
                                   : "The data service's reply is not valid JSON; no module gets data from it.");
    return false;
  }
  const engine::Json& data = parsed.value;
  // Each part's subscribers run before the next part is handled.
  TryGetModuleDataAndSendToModule<OnUpdaterReceiveDataEvent>(data, "updaterData");
  TryGetModuleDataAndSendToModule<OnMyCenterDataReceivedEvent>(data, "myCenterData");
  TryGetModuleDataAndSendToModule<OnCPReceiveDataEvent>(data, "crosspromotionData");
  TryGetModuleDataAndSendToModule<OnCP3ReceiveDataEvent>(data, "crosspromotion3Data");
  TryGetModuleDataAndSendToModule<OnCustomGameReceiveDataEvent>(data, "customGameData");
  TryGetModuleDataAndSendToModule<OnIAPReceiveDataEvent>(data, "iapData");
  TryGetModuleDataAndSendToModule<OnAccountReceiveDataEvent>(data, "accountData");
  TryGetModuleDataAndSendToModule<OnSubscriptionReceiveDataEvent>(data, "subscriptionData");
  TryGetModuleDataAndSendToModule<OnWeChatReceiveDataEvent>(data, "wechatData");
  TryGetModuleDataAndSendToModule<OnReferralReceiveDataEvent>(data, "referralData");
  TryParseGameData(data);
  // Comes last so that its subscribers find the country code and store address already in the
  // root. A reply of {} publishes this event alone and still returns true.
  QZBaseEventAggregator::GetEvent<OnAllDataReceivedEvent>().Publish();
  return true;
}

// Clears the output first, so a false result always leaves it empty. An empty part such as {} or
// [] counts as present, and a part that is a JSON string keeps its quotes in the dumped text.
bool QZModulesDataServices::TryGetModuleDataAsString(const engine::Json& reply, const std::string& key,
                                                     std::string& text) {
  text.clear();
  if (!reply.is_object()) return false;
  auto it = reply.find(key);
  if (it == reply.end() || it->is_null()) return false;
  text = engine::DumpCompact(*it);
  return true;
}

void QZModulesDataServices::TryParseGameData(const engine::Json& reply) {
  if (!reply.is_object()) return;
  auto it = reply.find("gameData");
  if (it == reply.end() || !it->is_object()) return;
  GameInformationData& game = QZBase::Instance()->RuntimeCoreData().gameInformationData;
  // Both fields are overwritten together: a gameData object without "storeURL" empties an address
  // stored earlier, and one without a known country resets it to Unknown.
  game.countryCode = TryParseCountryCode(*it);
  game.storeURL = TryParseStoreURL(*it);
}

QZBaseCountryCode QZModulesDataServices::TryParseCountryCode(const engine::Json& gameData) {
  if (!gameData.is_object()) return QZBaseCountryCode::Unknown;
  auto it = gameData.find("countryCode");
  if (it == gameData.end() || !it->is_string()) return QZBaseCountryCode::Unknown;
  return TryParseQZBaseCountryCode(it->get<std::string>()).value_or(QZBaseCountryCode::Unknown);
}

std::string QZModulesDataServices::TryParseStoreURL(const engine::Json& gameData) {
  if (!gameData.is_object()) return {};
  auto it = gameData.find("storeURL");
  if (it == gameData.end() || !it->is_string()) return {};
  return it->get<std::string>();
}

}  // namespace QZ::Base
