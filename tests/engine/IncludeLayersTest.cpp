// Every #include of the tree against the table of allowed dependencies between folders.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Folder -> the folders its files may include (its own always allowed). A file belongs to the
// longest folder of the table its path starts with; "engine" alone is the top of engine/ (the
// composition root that registers every engine type), "framework" the top of framework/.
using LayerTable = std::map<std::string, std::set<std::string>>;

std::set<std::string> Join(std::initializer_list<std::set<std::string>> parts) {
  std::set<std::string> all;
  for (const auto& part : parts) all.insert(part.begin(), part.end());
  return all;
}

const LayerTable& Layers() {
  static const LayerTable table = [] {
    LayerTable t;
    // engine: every folder names what it stands on.
    t["engine/math"] = {};
    t["engine/core"] = {"engine/math"};
    t["engine/serial"] = {"engine/math", "engine/core"};
    t["engine/storage"] = {"engine/math", "engine/core", "engine/serial"};
    t["engine/assets"] = {"engine/math", "engine/core", "engine/serial", "engine/storage"};
    const std::set<std::string> base = Join({t["engine/assets"], {"engine/assets"}});
    t["engine/loop"] = base;
    const std::set<std::string> looped = Join({base, {"engine/loop"}});
    t["engine/threads"] = looped;
    t["engine/scene"] = looped;
    t["engine/input"] = looped;
    t["engine/tween"] = looped;
    t["engine/net"] = Join({looped, {"engine/threads"}});
    t["engine/platform"] = Join({looped, {"engine/threads", "engine/net", "engine/scene"}});
    t["engine/render"] = Join({looped, {"engine/scene"}});
    t["engine/physics"] = Join({looped, {"engine/scene", "engine/render"}});
    t["engine/audio"] = Join({looped, {"engine/scene"}});
    t["engine/video"] = Join({looped, {"engine/scene", "engine/audio", "engine/render"}});
    t["engine/anim"] = Join({looped, {"engine/scene", "engine/render", "engine/audio"}});
    t["engine/ui"] = Join({looped, {"engine/scene", "engine/input", "engine/render", "engine/platform", "engine/net",
                                    "engine/threads"}});
    t["engine/imgui"] = Join({looped, {"engine/scene", "engine/input", "engine/render", "engine/ui"}});
    std::set<std::string> engine;
    for (const auto& [folder, allowed] : t) engine.insert(folder);
    // The test host is a library of its own, for tests, the player and benchmarks only.
    t["engine/testing"] = engine;
    t["engine"] = engine;
    engine.insert("engine");

    // framework: logging, then the primitives, then the services, the root above them all.
    const std::set<std::string> onEngine = engine;
    t["framework/logging"] = onEngine;
    t["framework/core"] = Join({onEngine, {"framework/logging"}});
    t["framework/ui"] = Join({t["framework/core"], {"framework/core"}});
    t["framework/diagnostics"] = Join({t["framework/ui"], {"framework/ui"}});
    t["framework/language"] = Join({t["framework/ui"], {"framework/ui", "framework/diagnostics"}});
    t["framework/data"] = Join({t["framework/language"], {"framework/language"}});
    t["framework/root"] = Join({t["framework/data"], {"framework/data"}});
    std::set<std::string> framework;
    for (const auto& [folder, allowed] : t) {
      if (folder.starts_with("framework")) framework.insert(folder);
    }
    t["framework"] = Join({onEngine, framework});
    framework.insert("framework");

    const std::set<std::string> onFramework = Join({engine, framework});
    t["toolkit/utilities"] = onFramework;
    t["toolkit/input"] = Join({onFramework, {"toolkit/utilities"}});
    t["toolkit/sound"] = Join({onFramework, {"toolkit/utilities"}});
    t["toolkit/painting"] = Join({onFramework, {"toolkit/utilities", "toolkit/input"}});
    std::set<std::string> toolkit;
    for (const auto& [folder, allowed] : t) {
      if (folder.starts_with("toolkit")) toolkit.insert(folder);
    }
    t["toolkit"] = Join({onFramework, toolkit});
    toolkit.insert("toolkit");

    const std::set<std::string> onToolkit = Join({onFramework, toolkit});
    t["game/foundation"] = onToolkit;
    t["game/farm"] = Join({onToolkit, {"game/foundation"}});
    t["game/lines"] = Join({onToolkit, {"game/foundation", "game/farm"}});
    t["modules"] = onToolkit;
    t["account"] = Join({onToolkit, {"modules"}});
    std::set<std::string> everything = {"engine/testing"};
    for (const auto& [folder, allowed] : t) everything.insert(folder);
    t["apps"] = everything;
    return t;
  }();
  return table;
}

// The folders whose includes are checked; tests/, bench/ and fuzz/ may include anything.
const std::vector<std::string> kCheckedRoots = {"engine", "framework", "toolkit", "game", "modules", "account", "apps"};

// The table's folder a path belongs to: the longest one it starts with; empty when none. A folder
// with folders of its own in the table ("engine") holds only the files directly inside it, so a
// new sub-folder belongs to none until it is given its layer.
std::string FolderOf(const LayerTable& table, const std::string& path) {
  std::string best;
  for (const auto& [folder, allowed] : table) {
    const bool inside = path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/';
    if (!inside || folder.size() <= best.size()) continue;
    const auto sub = table.lower_bound(folder + "/");
    const bool hasSubFolders = sub != table.end() && sub->first.starts_with(folder + "/");
    if (hasSubFolders && path.find('/', folder.size() + 1) != std::string::npos) continue;
    best = folder;
  }
  return best;
}

bool IsProjectPath(const std::string& include) {
  return std::any_of(kCheckedRoots.begin(), kCheckedRoots.end(),
                     [&](const std::string& root) { return include.starts_with(root + "/"); });
}

// "file:line: ..." for each include of `text` (the file at `path`) the table does not allow.
std::vector<std::string> Faults(const LayerTable& table, const std::string& path, const std::string& text) {
  std::vector<std::string> faults;
  const std::string from = FolderOf(table, path);
  if (from.empty()) {
    faults.push_back(path + ": its folder is not in the layer table");
    return faults;
  }
  static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    std::smatch match;
    if (!std::regex_search(line, match, include)) continue;
    const std::string target = match[1];
    if (!IsProjectPath(target)) continue;  // system, third-party and same-folder includes
    const std::string to = FolderOf(table, target);
    const std::string where = path + ":" + std::to_string(number) + ": includes \"" + target + "\"";
    if (to.empty()) {
      faults.push_back(where + ", a folder not in the layer table");
    } else if (to != from && !table.at(from).contains(to)) {
      faults.push_back(where + " (" + from + " may not include " + to + ")");
    }
  }
  return faults;
}

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(IncludeLayers, EveryIncludeOfTheTreeFollowsTheTable) {
  const std::filesystem::path source = FARM_SOURCE_DIR;
  std::vector<std::string> faults;
  size_t files = 0;
  for (const std::string& root : kCheckedRoots) {
    if (!std::filesystem::exists(source / root)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(source / root)) {
      const auto extension = entry.path().extension();
      if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
      ++files;
      const std::string path = entry.path().lexically_relative(source).generic_string();
      for (std::string& fault : Faults(Layers(), path, ReadAll(entry.path()))) faults.push_back(std::move(fault));
    }
  }
  ASSERT_GT(files, 0u) << "no sources found under " << source;
  std::string report;
  for (const std::string& fault : faults) report += "\n  " + fault;
  EXPECT_TRUE(faults.empty()) << faults.size() << " include(s) against the layers:" << report;
}

TEST(IncludeLayers, TheTableHasNoCycles) {
  const LayerTable& table = Layers();
  std::map<std::string, int> state;  // 1 = on the path, 2 = done
  std::vector<std::string> path;
  std::function<void(const std::string&)> visit = [&](const std::string& folder) {
    state[folder] = 1;
    path.push_back(folder);
    for (const std::string& next : table.at(folder)) {
      if (next == folder) continue;
      ASSERT_TRUE(table.contains(next)) << folder << " allows " << next << ", which is not in the table";
      if (state[next] == 1) {
        std::string cycle;
        for (const std::string& p : path) cycle += p + " -> ";
        FAIL() << "cycle: " << cycle << next;
      }
      if (state[next] == 0) visit(next);
    }
    path.pop_back();
    state[folder] = 2;
  };
  for (const auto& [folder, allowed] : table) {
    if (state[folder] == 0) visit(folder);
  }
}

TEST(IncludeLayers, FaultsNameTheFileAndLineOfAnIncludeAgainstTheTable) {
  struct Case {
    const char* path;
    const char* text;
    std::vector<std::string> faults;
  };
  const std::vector<Case> cases = {
      // An engine file reaching up into the framework.
      {"engine/core/Object.cpp", "#include <string>\n#include \"framework/core/Action.h\"\n",
       {"engine/core/Object.cpp:2: includes \"framework/core/Action.h\" (engine/core may not include framework/core)"}},
      // Inside engine: the object model knows nothing of the loop or scenes.
      {"engine/core/Component.cpp", "#include \"engine/core/Component.h\"\n#include \"engine/loop/World.h\"\n",
       {"engine/core/Component.cpp:2: includes \"engine/loop/World.h\" (engine/core may not include engine/loop)"}},
      {"engine/assets/Resources.cpp", "  #  include \"engine/scene/SceneManager.h\"\n",
       {"engine/assets/Resources.cpp:1: includes \"engine/scene/SceneManager.h\" (engine/assets may not include "
        "engine/scene)"}},
      // The engine library never includes its own test host.
      {"engine/ui/Button.cpp", "#include \"engine/testing/UiDriver.h\"\n",
       {"engine/ui/Button.cpp:1: includes \"engine/testing/UiDriver.h\" (engine/ui may not include engine/testing)"}},
      {"framework/core/QZBaseEventAggregator.h", "#include \"framework/root/QZBase.h\"\n",
       {"framework/core/QZBaseEventAggregator.h:1: includes \"framework/root/QZBase.h\" (framework/core may not "
        "include framework/root)"}},
      {"game/foundation/Service.h", "#include \"game/farm/Field.h\"\n",
       {"game/foundation/Service.h:1: includes \"game/farm/Field.h\" (game/foundation may not include game/farm)"}},
      {"modules/Shop.cpp", "#include \"game/farm/Field.h\"\n",
       {"modules/Shop.cpp:1: includes \"game/farm/Field.h\" (modules may not include game/farm)"}},
      {"toolkit/sound/SoundPlayer.cpp", "#include \"toolkit/input/QZDrag.h\"\n",
       {"toolkit/sound/SoundPlayer.cpp:1: includes \"toolkit/input/QZDrag.h\" (toolkit/sound may not include "
        "toolkit/input)"}},
      // A folder nobody placed yet fails until it is given its layer.
      {"engine/newthing/Thing.cpp", "", {"engine/newthing/Thing.cpp: its folder is not in the layer table"}},
      {"engine/render/Camera.cpp", "#include \"engine/newthing/Thing.h\"\n",
       {"engine/render/Camera.cpp:1: includes \"engine/newthing/Thing.h\", a folder not in the layer table"}},
      // Allowed: down the layers, inside a folder, the composition roots, system headers, comments.
      {"engine/ui/Text.cpp", "#include \"engine/render/Texture2D.h\"\n#include \"engine/ui/Text.h\"\n", {}},
      {"engine/EngineTypes.cpp", "#include \"engine/anim/Animator.h\"\n#include \"engine/ui/Button.h\"\n", {}},
      {"engine/loop/World.cpp", "#include \"engine/assets/Resources.h\"\n", {}},
      {"engine/core/Object.cpp", "#include <nlohmann/json.hpp>\n// #include \"framework/core/Action.h\"\n", {}},
      {"framework/root/QZBase.cpp", "#include \"framework/data/QZBaseDataFetcher.h\"\n", {}},
      {"framework/data/QZBaseCacher.cpp", "#include \"framework/logging/QZLogger.h\"\n", {}},
      {"game/lines/Bakery.cpp", "#include \"game/farm/Field.h\"\n#include \"toolkit/input/QZDrag.h\"\n", {}},
      {"account/Login.cpp", "#include \"modules/Shop.h\"\n", {}},
      {"apps/farm/main.cpp", "#include \"engine/testing/HeadlessHost.h\"\n#include \"game/lines/Bakery.h\"\n", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(Faults(Layers(), c.path, c.text), c.faults);
  }
}

}  // namespace
