/*
 * Runs the permission handler against headless worlds that differ in their platform setting.
 * Queries and requests go into the singleton handler, while native answers are imitated by
 * messages sent to a named scene object and method. Those messages need stepped frames before the
 * subscribers are checked. A separate test covers the conversion of status names.
 */
#include "modules/permissions/QZPermissionHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/platform/NativeMessagesService.h"
#include "engine/scene/ObjectFinder.h"
#include "modules/permissions/QZPermissionHelperIOS.h"
#include "modules/permissions/QZPermissionStatus.h"
#include "modules/permissions/QZPermissionType.h"
#include "tests/modules/ModuleFixture.h"
#include "support/LogCapture.h"

using QZ::Permission::QZPermissionConverter;
using QZ::Permission::QZPermissionHandler;
using QZ::Permission::QZPermissionHelperIOS;
using QZ::Permission::QZPermissionStatus;

namespace {

// `host` is declared before `log`, so the world already exists when the capture begins, and the
// capture ends before the world is torn down.
struct Platform : moduletest::Registered {
  explicit Platform(const char* name) : host([name] {
    engine::WorldConfig config;
    config.settings["dev-log"] = "true";
    config.settings["platform"] = name;
    return config;
  }()) {}
  engine::HeadlessHost host;
  test::LogCapture log;
};

TEST(QZPermissionHandler, WithoutAHelperEveryQueryIsFalseAndARequestRaisesNothing) {
  Platform android("Android");
  QZPermissionHandler& handler = QZPermissionHandler::Instance();
  std::vector<std::string> heard;
  handler.OnPermissionRequestAuthorized.Add([&heard](const std::string& name) { heard.push_back("yes " + name); });
  handler.OnPermissionRequestDenied.Add([&heard](const std::string& name) { heard.push_back("no " + name); });

  EXPECT_FALSE(handler.IsInitialized());
  EXPECT_FALSE(handler.HasPermission("CAMERA"));
  EXPECT_FALSE(handler.CanRequestPermission("CAMERA"));
  handler.RequestPermission("CAMERA");
  handler.ShowAppSettings();
  // No object of this name exists in this world, as the Find below confirms, so the message has no
  // receiver. The two frames give a queued message time to arrive before `heard` is checked.
  engine::NativeMessages::Send(QZPermissionHelperIOS::IOSCallBackGameObjectName,
                               QZPermissionHelperIOS::IOSPermissionAuthorizedCallBackMethodName, "CAMERA");
  android.host.StepFrames(2);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(engine::ObjectFinder::Find(QZPermissionHelperIOS::IOSCallBackGameObjectName), nullptr);
  EXPECT_EQ(&QZPermissionHandler::Instance(), &handler);
}

TEST(QZPermissionHandler, OnIOSNamesOutsideItsListAreErrorsAndNativeResultsReachEverySubscriberOnce) {
  Platform ios("IPhonePlayer");
  QZPermissionHandler& handler = QZPermissionHandler::Instance();
  EXPECT_TRUE(handler.IsInitialized());
  EXPECT_EQ(ios.log.CountContaining("QZPermission initialized: 1.2.2_18"), 1);

  // Each use of an unlisted name adds one error: the query makes it 1, the request 2. CAMERA is a
  // listed name, so its false answers leave the count at 2.
  const std::string error = QZPermissionHelperIOS::Error_NotAnIOSPermission;
  EXPECT_FALSE(handler.HasPermission("WRITE_EXTERNAL_STORAGE"));
  EXPECT_EQ(ios.log.CountContaining(error), 1);
  handler.RequestPermission("WRITE_EXTERNAL_STORAGE");
  EXPECT_EQ(ios.log.CountContaining(error), 2);
  EXPECT_FALSE(handler.HasPermission("CAMERA"));
  handler.RequestPermission("CAMERA");
  EXPECT_FALSE(handler.CanRequestPermission("CAMERA"));
  EXPECT_EQ(ios.log.CountContaining(error), 2);

  std::vector<std::string> first, second;
  handler.OnPermissionRequestAuthorized.Add([&first](const std::string& name) { first.push_back("yes " + name); });
  handler.OnPermissionRequestAuthorized.Add([&second](const std::string& name) { second.push_back("yes " + name); });
  handler.OnPermissionRequestDenied.Add([&first](const std::string& name) { first.push_back("no " + name); });

  // The object and method names are written out as literals, so renaming either receiver makes
  // this test fail.
  engine::NativeMessages::Send("QZPermissionCallBackIOS", "OnRequestPermissionAuthorizedIOS", "CAMERA");
  ios.host.StepFrames(1);
  EXPECT_EQ(first, std::vector<std::string>{"yes CAMERA"});
  EXPECT_EQ(second, std::vector<std::string>{"yes CAMERA"});

  // Only `first` listens for denials, so `second` must keep its single entry.
  engine::NativeMessages::Send("QZPermissionCallBackIOS", "OnRequestPermissionDeniedIOS", "RECORD_AUDIO");
  ios.host.StepFrames(1);
  EXPECT_EQ(first, (std::vector<std::string>{"yes CAMERA", "no RECORD_AUDIO"}));
  EXPECT_EQ(second, std::vector<std::string>{"yes CAMERA"});
  // The log is never cleared in this test, so this total also shows that delivering the two
  // results logged no error.
  EXPECT_EQ(ios.log.Count(engine::LogType::Error), 2);
}

TEST(QZPermissionConverter, OnlyAnExactStatusNameConverts) {
  EXPECT_EQ(QZPermissionConverter::ConvertStringToPermissionStatusEnum("Authorized"), QZPermissionStatus::Authorized);
  EXPECT_EQ(QZPermissionConverter::ConvertStringToPermissionStatusEnum("Provisional"), QZPermissionStatus::Provisional);
  // Wrong case, a trailing space, blank text and a number in text form each give no value instead
  // of a nearest match.
  for (const char* text : {"authorized", "Denied ", "", "4"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(QZPermissionConverter::ConvertStringToPermissionStatusEnum(text).has_value());
  }
}

}  // namespace
