#pragma once
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/imgui/GUIStyle.h"
#include "engine/imgui/GuiBehaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace QZCommon {

// The in-game log console for testers: captures the engine's log messages (at most 1000) and draws
// them along the bottom of the screen with the immediate-mode GUI, scaled from a 1280 x 800 design.
class QZQuazoDebugConsole : public engine::GuiBehaviour {
  ENGINE_TYPE(QZQuazoDebugConsole, engine::GuiBehaviour)

 public:
  // The engine's log types, numbered Error 0, Assert 1, Warning 2, Info (messages) 3, Exception 4;
  // the entries' keys carry that number.
  using LogType = engine::LogType;

  struct Entry {
    std::string key;
    std::string log;
    std::string logSpaced;
    std::string stacktrace;
    std::string stacktraceTabed;
    LogType type = LogType::Info;
    bool expanded = false;
  };

  struct LogMask {
    bool message = true;
    bool warning = false;
    bool error = true;
    bool Filter(LogType type) const;
  };

  static constexpr int maxEntries = 1000;
  static constexpr float WINDOW_MARGIN_X = 10.0f;
  static constexpr float WINDOW_MARGIN_Y = 10.0f;
  static const engine::Color typeColors[5];

  // The live console, or null.
  static QZQuazoDebugConsole* Instance();

  void ShowDebug() { isVisible = true; }
  void HideDebug() { isVisible = false; }
  void Clear();
  void ScrollToBottom();

  // Called for every line of the engine log while the console lives.
  void CaptureLog(const std::string& log, const std::string& stacktrace, LogType type);

  const std::deque<Entry>& Entries() const { return entries; }
  int MessageCount() const { return messageCount; }
  int WarningCount() const { return warningCount; }
  int ErrorCount() const { return errorCount; }
  bool IsVisible() const { return isVisible; }
  // What the filter buttons show: the counts of the last GUI pass.
  int DrawMessageCount() const { return drawMessageCount; }
  int DrawWarningCount() const { return drawWarningCount; }
  int DrawErrorCount() const { return drawErrorCount; }
  engine::Vector2 ScrollPosition() const { return scrollPosition; }

  int windowheight = 150;
  engine::Vector2 defaultResolution{1280.0f, 800.0f};
  bool collapse = false;
  bool autoScroll = true;
  bool isVisible = true;
  LogMask captureLogMask{true, false, true};
  LogMask filterLogMask{true, false, true};
  LogMask autoShowOnLogMask{false, false, true};

  // Becomes the instance when made, so a second switch-on in the same frame finds it.
  void Awake() override;
  void OnDestroy() override;
  void OnGUI() override;

 private:
  void Subscribe();
  void Unsubscribe();
  void CountEntry(LogType type, int change);
  void BuildStyles(float rx);
  void DrawToolbar(float rx, float ry);
  void DrawEntries(float rx);

  std::deque<Entry> entries;
  int messageCount = 0;
  int warningCount = 0;
  int errorCount = 0;
  engine::Vector2 scrollPosition;
  int drawMessageCount = 0;
  int drawWarningCount = 0;
  int drawErrorCount = 0;
  engine::Vector2 currentResolutionRatio{1.0f, 1.0f};
  engine::GUIStyle activeButton, notActiveButton, activeDebugFilter, activeWarningFilter, activeErrorFilter,
      deactivatedFilter;
  engine::EventToken subscription_;
};

}  // namespace QZCommon
