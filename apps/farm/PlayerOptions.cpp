/*
 * Turns the player's command line into a PlayerOptions value and supplies the help text. Parsing
 * starts from the defaults and walks the arguments from left to right, looking each up first among
 * the switches and then among the options that take a value. Each option has a small function that
 * stores the value and says whether it is acceptable; the first refusal ends the parse with a
 * message. Facts about the simulated device are kept as text under the option's name without its
 * dashes. Nothing ties the help text to the tables, so a new option has to be added to both.
 */
#include "PlayerOptions.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>

#include "account/api/QZAccountAPIRequestUtils.h"
#include "framework/core/deploy/DataServiceAddress.h"

namespace farm {
namespace {

// The whole text must be a number: "1e3" gives 1000, while "10s" stops at the "s" and is refused.
// The check for an empty text is needed because strtod then leaves `end` on the terminator, which
// looks like success with 0.
bool ParseDouble(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return !text.empty() && end && *end == '\0';
}

// from_chars takes plain digits only, without sign or leading blanks. "12a" fails because the
// pointer stops before the end, and 4294967296 fails because it does not fit 32 bits. After such
// an error `out` keeps its former value.
bool ParseUnsigned(const std::string& text, uint32_t& out) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace

// The default data folder is worked out on each call, so the text shows the folder this
// environment really leads to.
std::string PlayerUsage() {
  return "usage: farm run [options]\n"
         "Runs the game headless for a fixed simulated time, printing the engine log.\n"
         "\n"
         "options:\n"
         "  --scene NAME       start from this scene (default: the first of the build list)\n"
         "  --seconds S        simulated seconds to run (default 10)\n"
         "  --fps N            frames per simulated second (default 60)\n"
         "  --data-dir DIR     persistent data folder (default: " + DefaultDataDir() + ")\n"
         "  --resources DIR    overlay folder: its files replace shipped resources of the same path\n"
         "  --assets DIR       the authored assets folder (default: the shipped assets/)\n"
         "  --seed N           seed of the world's random source (default 0)\n"
         "  --script FILE      play the steps of FILE, one a line ('#' starts a comment, \"quotes\" keep blanks):\n"
         "                     a line may start with 'at S' (seconds of the run) or 'after S' (after the step before)\n"
         "                       input:  tap X Y [F]   down F X Y   move F X Y   up F [X Y]   cancel F\n"
         "                               drag F X Y S   key NAME   keydown NAME   keyup NAME   back\n"
         "                               mousemove X Y   mousedown [B]   mouseup [B]   wait S / hold S (pauses)\n"
         "                       aimed:  tap-object NAME (the collider's centre through the main camera)\n"
         "                               click PATH   press PATH   release   drag PATH DX DY   type PATH TEXT\n"
         "                               endedit PATH   canceledit PATH   scrollto PATH N   link PATH TARGET\n"
         "                               gui LABEL   guihold FRAMES LABEL\n"
         "                       waits:  wait scene NAME   wait object PATH   wait log TEXT   wait event NAME\n"
         "                               each may end 'timeout S' (default 10); a wait that times out ends the run\n"
         "                       checks: expect log TEXT   expect no log TEXT   expect setting KEY VALUE\n"
         "                               expect file NAME (in the data folder)\n"
         "                     log steps read the log in order; a failed step names its line and the run exits 1;\n"
         "                     screen points are pixels from the bottom left\n"
         "  --trace FILE       write one JSON line per scene load, bus event, script step and log line,\n"
         "                     each with its frame and simulated time\n"
         "  --digest           print a hash of the world's state (objects, transforms, settings) at the end\n"
         "  --screen WxH       screen size in pixels (default 1920x1080)\n"
         "  --language NAME    the device's system language, e.g. English, ChineseSimplified (default English)\n"
         "  --platform NAME    Android (default) or IPhonePlayer\n"
         "  --api-level N      the Android API level (default 30)\n"
         "  --shader-level N   the graphics shader level (default 50)\n"
         "  --processor-count N  processor cores (default 8)\n"
         "  --processor-frequency MHZ  processor frequency in MHz (default 2000)\n"
         "  --system-memory MB the system memory in MB (default 4096)\n"
         "  --quality-level N  the quality level in use at start, 0 iOSDefault, 1 AndroidLowest, 2 AndroidLow,\n"
         "                     3 AndroidHigh (default 3)\n"
         "  --dev-log          development logging: the framework writes its own log lines too\n"
         "  --data-url URL     the data service's base address for this run, in place of every tier's\n"
         "                     (https://; http:// only on 127.0.0.1, e.g. a local data service)\n"
         "  --account-url URL  the account service's base address for this run, in place of every tier's\n"
         "                     (https://; http:// only on 127.0.0.1)\n"
         "  --help             this text\n";
}

// An empty variable counts as unset. XDG_DATA_HOME=/data gives "/data/farm"; with only
// HOME=/home/me the result is "/home/me/.local/share/farm". With neither, the folder is relative
// to the working directory.
std::string DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/farm";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/farm";
  return "farm-data";
}

// Returns no options at all on the first bad argument, with the reason in `error`; on success
// `error` is not touched. An option given twice keeps the later value, so "--seed 1 --seed 2" ends
// with 2.
std::optional<PlayerOptions> ParsePlayerOptions(const std::vector<std::string>& args, std::string& error) {
  PlayerOptions options;
  options.dataDir = DefaultDataDir();
  // Why a value was refused, where a setter can say more than "bad value".
  std::string detail;
  using Setter = std::function<bool(const std::string&)>;
  // Most functions store the value before judging it, which works because a refusal discards the
  // whole result. They refer to locals of this call, so the table must not outlive it. The range
  // tests for seconds and frames are written so that "nan" fails them, since comparisons with it
  // are false.
  std::map<std::string, Setter> setters = {
      {"--scene", [&](const std::string& v) { options.scene = v; return !v.empty(); }},
      {"--seconds", [&](const std::string& v) { return ParseDouble(v, options.seconds) && options.seconds >= 0; }},
      {"--fps", [&](const std::string& v) { return ParseDouble(v, options.fps) && options.fps > 0 && options.fps <= 10000; }},
      {"--data-dir", [&](const std::string& v) { options.dataDir = v; return !v.empty(); }},
      {"--resources", [&](const std::string& v) { options.resources = v; return !v.empty(); }},
      {"--assets", [&](const std::string& v) { options.assets = v; return !v.empty(); }},
      {"--seed", [&](const std::string& v) { return ParseUnsigned(v, options.seed); }},
      {"--script", [&](const std::string& v) { options.script = v; return !v.empty(); }},
      {"--trace", [&](const std::string& v) { options.trace = v; return !v.empty(); }},
      {"--screen", [&](const std::string& v) {
         int w = 0, h = 0;
         char x = 0;
         // "1920x1080" yields three items: 1920, 'x' and 1080. "1920x" yields two and is refused,
         // as are "1920X1080", for its capital letter, and a size of zero or below.
         if (std::sscanf(v.c_str(), "%d%c%d", &w, &x, &h) != 3 || x != 'x' || w <= 0 || h <= 0) return false;
         // The text is passed on as typed; the parsed numbers serve only for the check.
         options.device["screen"] = v;
         return true;
       }},
      {"--language", [&](const std::string& v) { options.device["language"] = v; return !v.empty(); }},
      {"--data-url", [&](const std::string& v) {
         options.device["data-url"] = v;
         // The check is given `detail`; whatever it puts there replaces the general "bad value"
         // message.
         return QZ::Deploy::DataServiceAddress::Check(v, detail);
       }},
      {"--account-url", [&](const std::string& v) {
         options.device["account-url"] = v;
         return QZ::Account::API::QZAccountAPIRequestUtils::CheckBaseUrl(v, detail);
       }},
      {"--platform", [&](const std::string& v) { options.device["platform"] = v; return v == "Android" || v == "IPhonePlayer"; }},
      {"--api-level", [&](const std::string& v) {
         // Needed only to test the range, 1 to 99; the device settings receive the original text.
         uint32_t level = 0;
         options.device["api-level"] = v;
         return ParseUnsigned(v, level) && level > 0 && level < 100;
       }},
  };
  // Device facts: whole numbers, handed to the world as the settings of the same name.
  for (const char* name : {"shader-level", "processor-count", "processor-frequency", "system-memory"}) {
    // `name` is captured by value because the loop variable is gone by the time the function runs,
    // while the literal it points to remains. "--shader-level 50" is stored as "50" under
    // "shader-level".
    setters.emplace(std::string("--") + name, [&options, name](const std::string& v) {
      uint32_t number = 0;
      options.device[name] = v;
      return ParseUnsigned(v, number) && number > 0 && number <= 1000000;
    });
  }
  // Kept out of the loop above because 0 is a valid level here; 0 to 3 are accepted.
  setters.emplace("--quality-level", [&options](const std::string& v) {
    uint32_t level = 0;
    options.device["quality-level"] = v;
    return ParseUnsigned(v, level) && level < 4;
  });
  // Switches that take no value.
  const std::map<std::string, std::function<void()>> flags = {
      {"--dev-log", [&] { options.device["dev-log"] = "true"; }},
      {"--digest", [&] { options.digest = true; }},
  };
  // An index is used because an option with a value consumes two arguments in one round.
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Switches are handled first and leave the next argument alone, so it is read as an option of
    // its own.
    if (auto flag = flags.find(arg); flag != flags.end()) {
      flag->second();
      continue;
    }
    auto it = setters.find(arg);
    if (it == setters.end()) {
      error = "unknown option '" + arg + "'";
      return std::nullopt;
    }
    // Without this test an option at the very end would read past the list.
    if (i + 1 >= args.size()) {
      error = "option " + arg + " needs a value";
      return std::nullopt;
    }
    // The next argument is taken as the value whatever it looks like: "--scene --digest" names a
    // scene "--digest" and does not turn the digest on.
    const std::string& value = args[++i];
    if (!it->second(value)) {
      // "--fps 0" gives "bad value '0' for --fps". With a reason in `detail`, the message is the
      // option's name followed by that reason.
      error = detail.empty() ? "bad value '" + value + "' for " + arg : arg + ": " + detail;
      return std::nullopt;
    }
  }
  // Options that were not given still hold the defaults of PlayerOptions, and the data folder its
  // computed one.
  return options;
}

}  // namespace farm
