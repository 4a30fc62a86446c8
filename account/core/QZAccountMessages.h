/*
 * Supplies the English wording of the account module's messages, where each wording is also the
 * key of its translation. Callers pass one of the constants to the lookup and show what it
 * returns. Rewording a constant changes its key, so a translation filed under the old wording is
 * no longer found. A new constant also has to join the list in the source file that builds the
 * table, or it stays in English.
 */
#pragma once
#include <string>

namespace QZ::Account {

// The module's messages by their English text, translated through the "QZAccount" table once per run
// on first use; a text without an entry is returned as it is.
class QZAccountMessages {
 public:
  // Being inline, each constant is one object in the whole program, whichever source file names
  // it. The table's builder depends on that when it compares addresses.
  inline static const std::string Oops = "Oops";
  inline static const std::string Close = "Close";
  inline static const std::string Success = "Success";
  inline static const std::string TryAgain = "Try Again";
  inline static const std::string SomethingWentWrong = "Something went wrong, please try again.";
  inline static const std::string ConnectingToQZ = "Connecting to Quazo...";
  inline static const std::string ConnectionToQZServersFailed =
      "We could not connect to our servers. Please check your internet connection and try again.";
  inline static const std::string CorruptedAccountData = "Corrupted account data.";
  inline static const std::string EmailOrPasswordInputIsIncorrect = "Email or password is incorrect";
  inline static const std::string EmailInputIsIncorrect = "Email is incorrect";
  inline static const std::string PasswordsDoNotMatch = "Passwords don't match, please try again";
  inline static const std::string PasswordRequirementsNotMet = "Your password does not meet the requirements";
  inline static const std::string PasswordRequirementsMet = "Your password is great";
  inline static const std::string EmailAlreadyExists = "This email address is already in use with a Quazo account.";
  inline static const std::string EmailDoesNotExist = "This email address does not exist.";
  inline static const std::string VerifyEmailFailed =
      "We couldn't verify your details, please check that your email address is correct and try again.";
  inline static const std::string MobileNumberAlreadyExists =
      "This mobile number is already in use with a Quazo account.";
  inline static const std::string MobileNumberDoesNotExist = "This mobile number does not exist.";
  inline static const std::string VerifyMobileNumberFailed =
      "We couldn't verify your details, please check that your mobile number is correct and try again.";
  // The key holds a backslash and "n"; the translation a real line break.
  inline static const std::string ProblemLoggingIn = "There was a problem logging in.\\nPlease try again";
  inline static const std::string SendAnotherSMSCode = "Request new code";
  // "[Time]" belongs to the key, and the lookup does not fill it in. Look the text up first and
  // put the number in afterwards: a text that already says "within 30 seconds" matches no entry.
  inline static const std::string RemainingTimeToGetSMSCode = "You should receive a code within [Time] seconds";
  inline static const std::string ValidationCodeExpired = "Validation code expired. Please try again.";
  inline static const std::string IncorrectValidationCode = "Incorrect validation code, please try again.";
  inline static const std::string PasswordResetSuccess = "Password reset successful, please check your email.";
  // Holds a backslash and "n" like ProblemLoggingIn. Only these two constants have the pair turned
  // into a line break; another text using it must be added to that condition in the builder.
  inline static const std::string PasswordResetFailed =
      "There was a problem trying to reset your password.\\nPlease try again.";
  inline static const std::string ChangePassword =
      "Instructions to change your password have been sent to your email address.";
  inline static const std::string AccountRegisteredTo = "Account registered to";
  // Month names are looked up by their text like the other messages, so a caller holding a month
  // number has to choose the constant first, for instance May for 5.
  inline static const std::string January = "January";
  inline static const std::string February = "February";
  inline static const std::string March = "March";
  inline static const std::string April = "April";
  inline static const std::string May = "May";
  inline static const std::string June = "June";
  inline static const std::string July = "July";
  inline static const std::string August = "August";
  inline static const std::string September = "September";
  inline static const std::string October = "October";
  inline static const std::string November = "November";
  inline static const std::string December = "December";
  inline static const std::string OK = "OK";
  inline static const std::string PleaseCheckInternetAndTryAgain = "Please check your internet connection and try again";

  // The match is exact, including case and punctuation: "OK" has an entry, "ok" comes back
  // unchanged. The result is a copy, so it stays valid when the world and its table are gone.
  static std::string GetLocalizedMessage(const std::string& targetMessage);
};

}  // namespace QZ::Account
