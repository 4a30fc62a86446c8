#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "engine/EngineTypes.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "framework/FrameworkTypes.h"
#include "framework/diagnostics/QZDiagnostics.h"
#include "support/TempDir.h"
#include "engine/scene/ObjectFinder.h"

using QZ::Base::Diagnostics::QZDiagnostics;
namespace fs = std::filesystem;

namespace {

struct Registered {
  Registered() {
    engine::RegisterEngineTypes();
    QZ::RegisterFrameworkTypes();
  }
};

// A run on its own data folder, booted so that the start-up hook decides the diagnostics.
class QZDiagnosticsTest : public ::testing::Test, private Registered {
 protected:
  void Boot(bool marker, std::map<std::string, std::string> settings = {}) {
    if (marker) data.Write("EnableDiagnostics.txt", "");
    engine::WorldConfig config;
    config.dataDir = data.Path();
    config.settings = std::move(settings);
    host.reset();
    host = std::make_unique<engine::HeadlessHost>(config, 50.0);
    host->GetWorld().Scenes().SetBuildList({"Empty"});
    host->GetWorld().Scenes().RegisterScene("Empty", [](engine::Scene) {});
    ASSERT_TRUE(host->GetWorld().Boot());
    host->StepFrames(1);
  }
  fs::path LogFile() const { return data.Path() / "logcache.txt"; }
  std::string LogText() const {
    std::ifstream file(LogFile(), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }
  int EntryCount() const {
    const std::string text = LogText();
    int count = 0;
    for (size_t at = text.find(" : "); at != std::string::npos; at = text.find(" : ", at + 1)) ++count;
    return count;
  }

  test::TempDir data;
  std::unique_ptr<engine::HeadlessHost> host;
};

TEST_F(QZDiagnosticsTest, WithoutTheMarkerTheyStayOffAndAnOldLogGoes) {
  data.Write("logcache.txt", "an old run");
  Boot(false);
  EXPECT_FALSE(QZDiagnostics::IsEnabled());
  EXPECT_EQ(QZDiagnostics::Instance(), nullptr);
  EXPECT_EQ(engine::ObjectFinder::Find("QZDiagnostics"), nullptr);
  EXPECT_EQ(engine::ObjectFinder::Find("QZDiagnosticsOverlay(Clone)"), nullptr);
  EXPECT_FALSE(fs::exists(LogFile()));
}

TEST_F(QZDiagnosticsTest, TheDiagnosticsAppItselfKeepsThemOffAndTheMarker) {
  Boot(true, {{"bundle-identifier", "com.quazo.vexil.datareset"}});
  EXPECT_FALSE(QZDiagnostics::IsEnabled());
  EXPECT_TRUE(fs::exists(data.Path() / "EnableDiagnostics.txt"));
}

TEST_F(QZDiagnosticsTest, AMarkerEnablesOneRunWithAHeaderInThePersistentDataFolder) {
  Boot(true);
  ASSERT_TRUE(QZDiagnostics::IsEnabled());
  EXPECT_FALSE(fs::exists(data.Path() / "EnableDiagnostics.txt"));
  EXPECT_NE(engine::ObjectFinder::Find("QZDiagnosticsOverlay(Clone)"), nullptr);
  EXPECT_EQ(QZDiagnostics::Instance()->LogFileCachePath(), LogFile().string());
  const std::string text = LogText();
  const size_t firstBreak = text.find('\n');
  ASSERT_NE(firstBreak, std::string::npos);
  const std::string header = text.substr(0, firstBreak);
  EXPECT_NE(header.find(" - "), std::string::npos) << header;
  EXPECT_NE(header.find("|com.quazo.farm ("), std::string::npos) << header;
  EXPECT_EQ(text.substr(firstBreak), "\n\n\n");

  Boot(false);
  EXPECT_FALSE(QZDiagnostics::IsEnabled());
  EXPECT_FALSE(fs::exists(LogFile()));
}

TEST_F(QZDiagnosticsTest, The201stEntryFlushesAllAndEntriesKeepTheirLineBreaks) {
  Boot(true);
  ASSERT_TRUE(QZDiagnostics::IsEnabled());
  engine::Log::Exception("line one\nline two", "at Farm.Run()\nat Main()");
  for (int i = 1; i < 200; ++i) engine::Log::Info("entry " + std::to_string(i));
  EXPECT_EQ(EntryCount(), 0);
  EXPECT_EQ(QZDiagnostics::Instance()->LogCacher()->LogCache().size(), 200u);
  engine::Log::Warning("entry 200");
  EXPECT_EQ(EntryCount(), 201);
  EXPECT_FALSE(QZDiagnostics::Instance()->LogCacher()->HasCache());
  const std::string text = LogText();
  EXPECT_NE(text.find("Exception : line one\nline two\nat Farm.Run()\nat Main()\n"), std::string::npos);
  EXPECT_NE(text.find("Log : entry 1\n\n"), std::string::npos);
  EXPECT_NE(text.find("Warning : entry 200\n\n"), std::string::npos);
}

TEST_F(QZDiagnosticsTest, PauseFocusLossAndQuitFlushWhatIsQueued) {
  struct Case {
    const char* name;
    void (*event)(engine::World&);
  };
  const Case cases[] = {
      {"pause", [](engine::World& w) { w.SetPaused(true); }},
      {"focus loss", [](engine::World& w) { w.SetFocused(false); }},
      {"quit", [](engine::World& w) { w.Quit(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Boot(true);
    ASSERT_TRUE(QZDiagnostics::IsEnabled());
    // An empty queue writes nothing.
    engine::World& world = host->GetWorld();
    world.SetPaused(true);
    world.SetPaused(false);
    EXPECT_EQ(EntryCount(), 0);
    for (int i = 0; i < 3; ++i) engine::Log::Info("queued " + std::to_string(i));
    c.event(world);
    EXPECT_EQ(EntryCount(), 3);
  }
}

TEST_F(QZDiagnosticsTest, AFailedWriteKeepsTheEntriesAndTheNextFlushWritesThem) {
  Boot(true);
  ASSERT_TRUE(QZDiagnostics::IsEnabled());
  for (int i = 0; i < 3; ++i) engine::Log::Info("kept " + std::to_string(i));
  // A folder where the file was: every append fails.
  fs::remove(LogFile());
  fs::create_directory(LogFile());
  host->GetWorld().SetPaused(true);
  const auto& queue = QZDiagnostics::Instance()->LogCacher()->LogCache();
  ASSERT_GE(queue.size(), 3u);
  EXPECT_EQ(queue.front().rfind("Log : kept 0", 0), 0u);
  // Even a full queue of failing writes stops at one attempt per line logged.
  for (int i = 0; i < 250; ++i) engine::Log::Info("more " + std::to_string(i));
  fs::remove(LogFile());
  host->GetWorld().SetPaused(false);
  host->GetWorld().SetPaused(true);
  const std::string text = LogText();
  EXPECT_NE(text.find("Log : kept 0"), std::string::npos);
  EXPECT_NE(text.find("Log : more 249"), std::string::npos);
  EXPECT_NE(text.find("appending to the diagnostics log failed"), std::string::npos);
  EXPECT_FALSE(QZDiagnostics::Instance()->LogCacher()->HasCache());
}

}  // namespace
