/*
 * Holds the server paths that are appended to the account base address, which arrives without a
 * trailing slash; hence the leading slash on each.
 */
#pragma once

namespace QZ::Account::API {

// The account server's request paths.
struct QZAccountAPICalls {
  static constexpr const char* SendValidationCode = "/code/send";
  // Both logins post to one path; the body tells them apart, with "password" for an email and
  // "code" for a mobile number.
  static constexpr const char* LoginWithEmail = "/account/login";
  static constexpr const char* LoginWithMobileNumber = "/account/login";
  static constexpr const char* RegisterCheckInputInformation = "/account/exist";
  static constexpr const char* RegisterNewAccount = "/account/register";
  static constexpr const char* ResetPasswordWithEmail = "/user/reset-pass-email";
  static constexpr const char* UpdateUserProfile = "/user/update";
  static constexpr const char* RefreshUserProfileInformation = "/account/refresh";
  static constexpr const char* UploadGameData = "/s/qzf/post";
  static constexpr const char* DownloadGameData = "/s/qzf/get";
  // Kept for the server's alert interface; nothing sends it.
  static constexpr const char* Alert = "/alert/send";
};

}  // namespace QZ::Account::API
