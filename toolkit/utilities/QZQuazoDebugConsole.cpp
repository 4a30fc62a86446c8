/*
 * Collects log messages and draws them in an on-screen panel. Awake registers one console per
 * world and subscribes it to the engine log; from then on CaptureLog filters each message, stores
 * it in a bounded queue and keeps the counters in step. OnGUI redraws everything on each pass: a
 * single button while hidden, otherwise styles, toolbar and entry list, in that order. The toolbar
 * changes the flags, filters and scroll position that the list then reads.
 */
#include "toolkit/utilities/QZQuazoDebugConsole.h"

#include <limits>
#include <map>

#include "engine/core/Ref.h"
#include "engine/imgui/GUI.h"
#include "engine/imgui/GUILayout.h"
#include "engine/loop/World.h"
#include "engine/render/Screen.h"
#include "engine/serial/StringUtil.h"

namespace QZCommon {
namespace {

struct ConsoleState : engine::WorldService {
  engine::Ref<QZQuazoDebugConsole> instance;
};

ConsoleState& Shared() { return engine::World::Current().Service<ConsoleState>(); }

// Strips line feeds at both ends only; those between stack frames stay.
std::string TrimNewlines(const std::string& text) {
  const size_t first = text.find_first_not_of('\n');
  if (first == std::string::npos) return {};
  const size_t last = text.find_last_not_of('\n');
  return text.substr(first, last - first + 1);
}

// Works on a copy, so the skin is untouched, and sets every state so that the text keeps its
// colour when hovered or pressed.
engine::GUIStyle Colored(const engine::GUIStyle& base, engine::Color color) {
  engine::GUIStyle style = base;
  for (engine::GUIStyleState* state : {&style.normal, &style.hover, &style.active, &style.focused, &style.onNormal,
                                       &style.onHover, &style.onActive, &style.onFocused}) {
    state->textColor = color;
  }
  return style;
}

}  // namespace

// Indexed by the numeric LogType in DrawEntries, so the order must follow that enum.
const engine::Color QZQuazoDebugConsole::typeColors[5] = {engine::Color::Red(), engine::Color::Magenta(),
                                                          engine::Color::Yellow(), engine::Color::White(),
                                                          engine::Color::Red()};

// Error, assert and exception share one flag; a type outside the list passes.
bool QZQuazoDebugConsole::LogMask::Filter(LogType type) const {
  switch (type) {
    case LogType::Warning: return warning;
    case LogType::Info: return message;
    case LogType::Error:
    case LogType::Assert:
    case LogType::Exception: return error;
    default: return true;
  }
}

QZQuazoDebugConsole* QZQuazoDebugConsole::Instance() {
  // Lets callers ask when no world exists, for example during shutdown, and get null.
  engine::World* world = engine::World::TryCurrent();
  if (!world) return nullptr;
  return Shared().instance.Get();
}

void QZQuazoDebugConsole::Awake() {
  engine::GuiBehaviour::Awake();
  ConsoleState& shared = Shared();
  // A duplicate leaves before Subscribe, so messages are not captured by a second console.
  if (shared.instance && shared.instance.Get() != this) {
    engine::Object::Destroy(GetSceneObject());
    return;
  }
  Subscribe();
  engine::World::Current().DontDestroyOnLoad(GetSceneObject());
  shared.instance = this;
}

void QZQuazoDebugConsole::OnDestroy() {
  Unsubscribe();
  ConsoleState& shared = Shared();
  if (shared.instance.Get() == this) shared.instance = nullptr;
}

// The counters mirror the queue and must be reset together with it.
void QZQuazoDebugConsole::Clear() {
  entries.clear();
  messageCount = 0;
  warningCount = 0;
  errorCount = 0;
}

// Asks for a position beyond any content; DrawEntries passes it to BeginScrollView and stores the
// value that comes back.
void QZQuazoDebugConsole::ScrollToBottom() { scrollPosition.y = std::numeric_limits<float>::max(); }

// Called with 1 when an entry is added and -1 when one is dropped; the default groups errors,
// asserts and exceptions as LogMask does.
void QZQuazoDebugConsole::CountEntry(LogType type, int change) {
  switch (type) {
    case LogType::Warning: warningCount += change; break;
    case LogType::Info: messageCount += change; break;
    default: errorCount += change; break;
  }
}

void QZQuazoDebugConsole::CaptureLog(const std::string& log, const std::string& stacktrace, LogType type) {
  if (!captureLogMask.Filter(type)) return;
  if (autoShowOnLogMask.Filter(type)) isVisible = true;
  // Makes room before adding: with a maxEntries of 3, the fourth message pushes out the first. Its
  // type must be uncounted before the entry is gone.
  if (static_cast<int>(entries.size()) >= maxEntries) {
    CountEntry(entries.front().type, -1);
    entries.pop_front();
  }
  Entry entry;
  const std::string trimmed = TrimNewlines(stacktrace);
  // The type is part of the key, so the same text logged as a warning and as an error stays two
  // entries when collapsed.
  entry.key = std::to_string(static_cast<int>(type)) + ":" + log + "\n" + trimmed;
  entry.log = log;
  // Indents every line, not just the first: "a\nb" becomes " a\n b". The stack trace gets tabs in
  // the same way.
  entry.logSpaced = " " + engine::StringUtil::Replace(log, "\n", "\n ");
  entry.stacktrace = trimmed;
  entry.stacktraceTabed = "\t" + engine::StringUtil::Replace(trimmed, "\n", "\n\t");
  entry.type = type;
  entries.push_back(std::move(entry));
  CountEntry(type, 1);
  if (autoScroll) ScrollToBottom();
}

// Has to run before DrawToolbar, which uses these styles. Font sizes follow the width ratio: 15 at
// ratio 1, 30 at ratio 2.
void QZQuazoDebugConsole::BuildStyles(float rx) {
  const engine::GUIStyle& button = engine::GUI::Skin().button;
  const int fontSize = static_cast<int>(15.0f * rx);
  activeButton = Colored(button, engine::Color::Green());
  notActiveButton = Colored(button, engine::Color::Red());
  activeDebugFilter = Colored(button, engine::Color::White());
  activeWarningFilter = Colored(button, engine::Color::Yellow());
  activeErrorFilter = Colored(button, engine::Color::Red());
  deactivatedFilter = Colored(button, engine::Color::Grey());
  activeButton.fontSize = fontSize;
  notActiveButton.fontSize = fontSize;
  activeWarningFilter.fontSize = fontSize;
  engine::GUI::Skin().button.fontSize = fontSize;
}

void QZQuazoDebugConsole::OnGUI() {
  const float width = static_cast<float>(engine::Screen::Width());
  const float height = static_cast<float>(engine::Screen::Height());
  // Sizes are written for defaultResolution; x scales widths and fonts, y scales heights.
  currentResolutionRatio = {width / defaultResolution.x, height / defaultResolution.y};
  const float rx = currentResolutionRatio.x;
  const float ry = currentResolutionRatio.y;

  if (!isVisible) {
    const engine::GUIContent label("Show debug console");
    const engine::Vector2 size = engine::GUI::Skin().button.CalcSize(label);
    if (engine::GUI::Button(engine::Rect(10.0f, height - 50.0f * ry, size.x + 20.0f * rx, size.y * ry), label)) {
      ShowDebug();
    }
    return;
  }

  BuildStyles(rx);
  // The panel is placed from the bottom edge upwards, so a larger windowheight moves its top and
  // not its foot.
  const float panelHeight = static_cast<float>(windowheight) * ry;
  engine::GUILayout::BeginArea(
      engine::Rect(WINDOW_MARGIN_X, height - panelHeight - WINDOW_MARGIN_Y * ry, width - 2.0f * WINDOW_MARGIN_X,
                   panelHeight),
      engine::GUIContent(), engine::GUI::Skin().box);
  DrawToolbar(rx, ry);
  DrawEntries(rx);
  engine::GUILayout::EndArea();
}

void QZQuazoDebugConsole::DrawToolbar(float rx, float ry) {
  using engine::GUILayout;
  const float rowHeight = 20.0f * ry;
  const engine::GUIStyle& button = engine::GUI::Skin().button;
  auto fitted = [&](const char* text) { return button.CalcSize(engine::GUIContent(text)).x + 20.0f * rx; };

  GUILayout::BeginHorizontal();
  if (GUILayout::Button("Hide", {GUILayout::Width(75.0f * rx), GUILayout::Height(rowHeight)})) HideDebug();
  GUILayout::Space(10.0f);
  // Clear is greyed out while the list is empty; the previous setting is put back so that the
  // following controls keep theirs.
  const bool wasEnabled = engine::GUI::Enabled();
  engine::GUI::SetEnabled(!entries.empty());
  if (GUILayout::Button("Clear", {GUILayout::Width(75.0f * rx), GUILayout::Height(rowHeight)})) Clear();
  engine::GUI::SetEnabled(wasEnabled);
  GUILayout::Space(10.0f);
  if (GUILayout::Button("Collapse", collapse ? activeButton : notActiveButton,
                        {GUILayout::Width(fitted("Collapse")), GUILayout::Height(rowHeight)})) {
    collapse = !collapse;
  }
  GUILayout::Space(10.0f);
  if (GUILayout::Button("Auto Scroll", autoScroll ? activeButton : notActiveButton,
                        {GUILayout::Width(fitted("Auto Scroll")), GUILayout::Height(rowHeight)})) {
    autoScroll = !autoScroll;
  }
  GUILayout::Space(10.0f);
  if (GUILayout::Button("Scroll to bottom", {GUILayout::Width(120.0f * rx), GUILayout::Height(rowHeight)})) {
    ScrollToBottom();
  }
  struct Filter {
    const char* label;
    int count;
    bool* flag;
    const engine::GUIStyle* onStyle;
  };
  // The counts were computed by DrawEntries in the preceding pass, since the toolbar is drawn
  // first. The flag pointers let a click change filterLogMask directly, in time for the list
  // below.
  const Filter filters[] = {{" Message(s)", drawMessageCount, &filterLogMask.message, &activeDebugFilter},
                            {" Warning(s)", drawWarningCount, &filterLogMask.warning, &activeWarningFilter},
                            {" Error(s)", drawErrorCount, &filterLogMask.error, &activeErrorFilter}};
  for (const Filter& filter : filters) {
    GUILayout::Space(10.0f);
    const std::string label = " " + std::to_string(filter.count) + filter.label;
    if (GUILayout::Button(label, *filter.flag ? *filter.onStyle : deactivatedFilter,
                          {GUILayout::Width(100.0f * rx), GUILayout::Height(rowHeight)})) {
      *filter.flag = !*filter.flag;
    }
  }
  const float line = engine::GUI::Skin().verticalScrollbarThumb.LineHeight();
  GUILayout::Space(10.0f);
  // A repeat button reports true for as long as it is held, so each pass scrolls one more line.
  if (GUILayout::RepeatButton("Up", {GUILayout::Width(50.0f * rx), GUILayout::Height(rowHeight)})) {
    scrollPosition.y -= line;
  }
  GUILayout::Space(10.0f);
  if (GUILayout::RepeatButton("Down", {GUILayout::Width(50.0f * rx), GUILayout::Height(rowHeight)})) {
    scrollPosition.y += line;
  }
  GUILayout::EndHorizontal();
}

void QZQuazoDebugConsole::DrawEntries(float rx) {
  using engine::GUILayout;
  // With collapse on, the first entry of each key stands for all of them.
  std::vector<Entry*> shown;
  shown.reserve(entries.size());
  if (collapse) {
    std::map<std::string, bool, std::less<>> seen;
    for (Entry& entry : entries) {
      // emplace succeeds only for a new key, so entries A, B, A show as A, B.
      if (seen.emplace(entry.key, true).second) shown.push_back(&entry);
    }
  } else {
    for (Entry& entry : entries) shown.push_back(&entry);
  }
  // Three identical warnings count as 1 when collapsed and as 3 otherwise. Both ways count before
  // the filter is applied, so a switched-off type still shows its number.
  if (collapse) {
    drawMessageCount = drawWarningCount = drawErrorCount = 0;
    for (const Entry* entry : shown) {
      if (entry->type == LogType::Warning) ++drawWarningCount;
      else if (entry->type == LogType::Info) ++drawMessageCount;
      else ++drawErrorCount;
    }
  } else {
    drawMessageCount = messageCount;
    drawWarningCount = warningCount;
    drawErrorCount = errorCount;
  }

  scrollPosition = GUILayout::BeginScrollView(scrollPosition, engine::GUIStyle::None(), engine::GUIStyle::None());
  engine::GUIStyle traceStyle = engine::GUI::Skin().box;
  traceStyle.alignment = engine::TextAnchor::UpperLeft;
  traceStyle.fontSize = static_cast<int>(15.0f * rx);
  for (Entry* entry : shown) {
    if (!filterLogMask.Filter(entry->type)) continue;
    const auto index = static_cast<size_t>(entry->type);
    // A type beyond the table is drawn white instead of reading past its end.
    const engine::Color color = index < 5 ? typeColors[index] : engine::Color::White();
    const engine::GUIStyle style = Colored(engine::GUI::Skin().toggle, color);
    // The toggle returns its new state, which is kept in the stored entry; this is why shown holds
    // pointers and not copies.
    entry->expanded = GUILayout::Toggle(entry->expanded, entry->logSpaced, style);
    if (entry->expanded) {
      GUILayout::BeginHorizontal();
      GUILayout::Space(20.0f);
      GUILayout::Label(entry->stacktraceTabed, traceStyle);
      GUILayout::EndHorizontal();
    }
  }
  GUILayout::EndScrollView();
}

// The handler captures this, so it must be removed before the console goes away; OnDestroy does
// so.
void QZQuazoDebugConsole::Subscribe() {
  subscription_ = engine::Log::MessageReceived().Add(
      this, [this](const std::string& log, const std::string& stacktrace, LogType type) { CaptureLog(log, stacktrace, type); });
}

void QZQuazoDebugConsole::Unsubscribe() {
  if (subscription_) engine::Log::MessageReceived().Remove(subscription_);
  // Emptying the handle makes a repeated call do nothing.
  subscription_ = {};
}

}  // namespace QZCommon
