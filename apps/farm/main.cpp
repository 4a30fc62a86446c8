/*
 * Plays the game on a headless host for a set span of simulated time and reports what happened.
 * The command line becomes options, and the resource folder and input script are checked before a
 * world exists, so a mistake there ends the program early. After that the types are registered,
 * the host is built, the observers are attached, and only then does the world boot and run. The
 * exit status is 0 for a finished run, 1 when a script step failed and 2 when the run could not
 * start.
 */
#include <filesystem>
#include <iostream>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "PlayerOptions.h"
#include "engine/EngineTypes.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/testing/InputScript.h"
#include "engine/testing/RunTrace.h"
#include "engine/testing/ScriptSession.h"
#include "engine/testing/WorldDigest.h"
#include "toolkit/ToolkitTypes.h"
#include "framework/FrameworkTypes.h"
#include "game/farm/FarmTypes.h"
#include "game/foundation/FoundationTypes.h"
#include "game/lines/LineTypes.h"
#include "modules/ModuleTypes.h"
#include "account/AccountTypes.h"

namespace {

// The scenes open at the end of a run, the active one first.
std::string EndState(engine::World& world) {
  engine::SceneManager& scenes = world.Scenes();
  std::string text = "active scene " + scenes.GetActiveScene().Name();
  std::string others;
  for (int i = 0; i < scenes.SceneCount(); ++i) {
    engine::Scene scene = scenes.GetSceneAt(i);
    // The active scene already opens the text, so it is skipped here. With A active and B and C
    // open too, the result is "active scene A, also open: B, C".
    if (scene == scenes.GetActiveScene()) continue;
    others += (others.empty() ? "" : ", ") + scene.Name();
  }
  if (!others.empty()) text += ", also open: " + others;
  return text;
}

int Run(const farm::PlayerOptions& options, const std::optional<engine::InputScript>& script) {
  std::mutex printMutex;
  // The listener refers to the local mutex, so it has to be removed before Run returns. The lock
  // keeps log lines and the lines printed through say from mixing.
  const int listener = engine::Log::AddListener([&printMutex](engine::LogType type, const std::string& text) {
    std::lock_guard lock(printMutex);
    std::cout << "[" << engine::LogTypeName(type) << "] " << text << "\n";
  });

  engine::RegisterEngineTypes();
  QZCommon::RegisterToolkitTypes();
  QZ::RegisterFrameworkTypes();
  QZ::RegisterModuleTypes();
  QZ::RegisterAccountTypes();
  farm::RegisterFoundationTypes();
  farm::RegisterFarmTypes();
  farm::RegisterLineTypes();
  engine::WorldConfig config;
  // An empty assets option leaves the config's own default folder in place, while the options
  // below are copied even when empty.
  if (!options.assets.empty()) config.assetsDir = options.assets;
  config.resourcesOverlay = options.resources;
  config.dataDir = options.dataDir;
  config.seed = options.seed;
  config.settings = options.device;

  int status = 0;
  {
    // The host lives in an inner block so that it is torn down while the log listener is still
    // attached, and messages logged during teardown are still printed.
    engine::HeadlessHost host(config, options.fps);
    engine::World& world = host.GetWorld();
    // Both before the boot, so the first scene's start and load are seen.
    std::optional<engine::ScriptSession> session;
    if (script) session.emplace(host, *script);
    // Declared after the session and the host, so it is destroyed before both of the things it
    // follows.
    std::optional<engine::RunTrace> trace;
    if (!options.trace.empty()) {
      trace.emplace(world, options.trace);
      if (session) trace->Follow(*session);
    }
    // What a newcomer follows in the output: the scenes entered and left, and each script step.
    auto say = [&printMutex](const std::string& line) {
      std::lock_guard lock(printMutex);
      std::cout << line << "\n";
    };
    const engine::EventToken entered = world.Scenes().SceneLoaded.Add(
        [&say](engine::Scene scene, engine::LoadSceneMode) { say("[scene] entered " + scene.Name()); });
    const engine::EventToken left =
        world.Scenes().SceneUnloaded.Add([&say](engine::Scene scene) {
          // A scene without a name leaves without a line.
          if (!scene.Name().empty()) say("[scene] left " + scene.Name());
        });
    if (session) {
      session->StepDone.Add([&say](const engine::ScriptStep* step, std::string outcome) {
        std::string text = step->verb;
        if (!step->text.empty()) text += " " + step->text;
        if (!step->value.empty()) text += " " + step->value;
        say("[step] line " + std::to_string(step->line) + ": " + text + (outcome == "done" ? "" : " (" + outcome + ")"));
      });
    }
    // The trace is checked before Boot, which runs as the next condition, so an unwritable trace
    // file means that no scene is started.
    if (trace && !trace->IsOpen()) {
      std::cerr << "farm: --trace: cannot write " << options.trace << "\n";
      status = 2;
    } else if (!world.Boot(options.scene)) {
      std::cerr << "farm: cannot start: scene '" << (options.scene.empty() ? "(first of the build list)" : options.scene)
                << "' is missing\n";
      status = 2;
    } else {
      const int64_t frames = session ? session->Run(options.seconds) : host.Run(options.seconds);
      if (session && !session->Passed()) {
        std::cout << "[error] " << session->Failures().size() << " script step(s) failed:\n";
        for (const std::string& failure : session->Failures()) std::cout << "  " << failure << "\n";
        status = 1;
      }
      // The open scenes are read before Quit, the digest further down after it.
      say("[info] End state: " + EndState(world) + (session ? (session->Passed() ? "; every script step passed" : "; the script failed") : ""));
      world.Quit();
      std::cout << "[info] Ran " << frames << " frames (" << world.GetClock().unscaledTime << " s simulated)\n";
      if (options.digest) std::cout << "[info] Digest " << engine::WorldDigest(world) << "\n";
    }
    // Both handlers refer to say, which is destroyed before the host. They must be gone by then,
    // or a scene event during the host's teardown would call a dead object.
    world.Scenes().SceneLoaded.Remove(entered);
    world.Scenes().SceneUnloaded.Remove(left);
  }
  std::cout.flush();
  engine::Log::RemoveListener(listener);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    std::cout << farm::PlayerUsage();
    // Running without arguments counts as a usage mistake, asking for help as success.
    return args.empty() ? 2 : 0;
  }
  if (args[0] != "run") {
    std::cerr << "farm: unknown command '" << args[0] << "'\n" << farm::PlayerUsage();
    return 2;
  }
  args.erase(args.begin());
  // Help is looked for ahead of parsing, so it works even beside options that would be rejected.
  for (const auto& a : args) {
    if (a == "--help" || a == "-h") {
      std::cout << farm::PlayerUsage();
      return 0;
    }
  }
  std::string error;
  auto options = farm::ParsePlayerOptions(args, error);
  if (!options) {
    std::cerr << "farm: " << error << "\n" << farm::PlayerUsage();
    return 2;
  }
  if (!options->resources.empty() && !std::filesystem::is_directory(options->resources)) {
    std::cerr << "farm: --resources " << options->resources << " is not a folder\n";
    return 2;
  }
  std::optional<engine::InputScript> script;
  if (!options->script.empty()) {
    script = engine::InputScript::Load(options->script, error);
    if (!script) {
      std::cerr << "farm: --script: " << error << "\n";
      return 2;
    }
  }
  return Run(*options, script);
}
