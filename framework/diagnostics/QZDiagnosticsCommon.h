#pragma once
#include <string>

namespace QZ::Base::Diagnostics {

// Where the diagnostics marker and the captured log live.
class QZDiagnosticsCommon {
 public:
  inline static const std::string DiagnosticsAppID = "com.quazo.vexil.datareset";
  inline static const std::string EnableDiagnosticsFileName = "EnableDiagnostics.txt";
  inline static const std::string LogFileName = "logcache.txt";
  static constexpr char LogsHeaderSeparator = '|';

  // The app group's shared folder on iOS; the persistent data folder everywhere else, so the files
  // never land in whatever the working directory happens to be.
  static std::string GetDiagnosticsPath();
  static std::string GetEnableDiagnosticsFilePath();
  static std::string GetLogFileCachePath();
};

}  // namespace QZ::Base::Diagnostics
