/*
 * Turns script text into a list of ScriptStep values, or into an error naming the first bad line.
 * Each line is cut into words that remember their place in the line, and a LineReader hands these
 * out singly or as the original stretch of text. ParseScriptSteps deals with the leading time and
 * with plain pauses itself, then passes the remaining words to ReadStep, which fills in the step.
 * It also tracks the earliest possible time, so that an `at` going backwards is refused.
 */
#include "engine/input/ScriptSteps.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>

namespace engine {
namespace {

using Kind = ScriptStep::Kind;

const std::map<std::string, Kind, std::less<>> kWaitTargets = {
    {"scene", Kind::WaitScene}, {"object", Kind::WaitObject}, {"log", Kind::WaitLog}, {"event", Kind::WaitEvent}};

struct Word {
  std::string text;
  size_t begin;  // in the line, quotes included
  size_t end;
  bool quoted;
};

// Words split at blanks; "double quoted" words may hold blanks and '#'. Nothing after a '#'.
std::vector<Word> Words(std::string_view line) {
  // Quotes switch blank handling on and off without ending a word: a"b c"d is the single word "ab
  // cd", with begin at the first a and end just past the d. A bare "" still makes a word, with
  // empty text and `quoted` set.
  std::vector<Word> words;
  Word word{{}, 0, 0, false};
  bool open = false;  // inside a word
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '"') {
      if (!open) word = {{}, i, i, false};
      open = true;
      quoted = !quoted;
      word.quoted = true;
      word.end = i + 1;
      continue;
    }
    // Only the loop ends here; a word still open, as in foo#bar, is pushed after it as "foo".
    if (!quoted && c == '#') break;
    // '\r' counts as a blank so that the last word of a line ending in CRLF does not keep it.
    if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
      if (open) words.push_back(word);
      open = false;
      continue;
    }
    if (!open) word = {{}, i, i, false};
    open = true;
    word.text.push_back(c);
    word.end = i + 1;
  }
  if (open) words.push_back(word);
  return words;
}

bool ReadNumber(const std::string& word, double& out) {
  if (word.empty()) return false;
  char* end = nullptr;
  out = std::strtod(word.c_str(), &end);
  // strtod stops at the first character it can't use, so "12px" fails the end test. It also reads
  // "inf" and "nan", which isfinite turns away.
  return end && *end == 0 && std::isfinite(out);
}

bool ReadSeconds(const std::string& word, double& out) { return ReadNumber(word, out) && out >= 0.0; }

// Screen points are floats: a number beyond a float's range has no point.
bool ReadCoordinate(const std::string& word, float& out) {
  double value = 0;
  if (!ReadNumber(word, value) || std::abs(value) > std::numeric_limits<float>::max()) return false;
  out = static_cast<float>(value);
  return true;
}

// Checked before the conversion: a double outside int's range has no int value.
bool ReadInt(const std::string& word, int& out) {
  double value = 0;
  // Any spelling of a whole number up to a million either way will do: "3.0" and "1e3" read, "2.5"
  // does not.
  if (!ReadNumber(word, value) || value != std::floor(value) || std::abs(value) > 1e6) return false;
  out = static_cast<int>(value);
  return true;
}

class LineReader {
 public:
  // `line_` is only a view, so the text must outlive the reader, and the words' begin and end must
  // be offsets into this same line.
  LineReader(std::string_view line, std::vector<Word> words) : line_(line), w_(std::move(words)) {}

  size_t Size() const { return w_.size(); }
  const std::string& operator[](size_t i) const { return w_[i].text; }
  bool Point(size_t at, Vector2& out) const {
    // The bounds test comes first because operator[] does not check its index; out.x may already
    // be set when the second number fails.
    return at + 1 < w_.size() && ReadCoordinate(w_[at].text, out.x) && ReadCoordinate(w_[at + 1].text, out.y);
  }
  // The words from `from` up to `to` as written; one quoted word loses its quotes.
  std::string Rest(size_t from, size_t to) const {
    // Lets callers ask for words past the end and get "" back, before they have checked the
    // argument count.
    if (from >= to) return {};
    if (to - from == 1) return w_[from].text;
    // Several words keep the blanks and quotes between them: from `"a b"  c` both words come back
    // exactly so, quotes included.
    return std::string(line_.substr(w_[from].begin, w_[to - 1].end - w_[from].begin));
  }
  std::string Rest(size_t from) const { return Rest(from, w_.size()); }
  // A trailing "timeout <s>" of a wait; the end of the words before it.
  bool Timeout(size_t first, size_t& end, double& seconds) const {
    end = w_.size();
    // `first` leaves room for at least one word of the awaited name. In `wait scene Foo timeout 5`
    // it is 3 and the size 5, so the pair is cut off; `wait scene timeout 5` has only 4 words and
    // waits for "timeout 5". Quoting the word "timeout" also keeps it as text.
    if (end < first + 2 || w_[end - 2].quoted || w_[end - 2].text != "timeout") return true;
    if (!ReadSeconds(w_[end - 1].text, seconds)) return false;
    end -= 2;
    return true;
  }

 private:
  std::string_view line_;
  std::vector<Word> w_;
};

// The step of words [at...]; "" when it reads, else what was expected.
std::string ReadStep(const LineReader& w, size_t at, ScriptStep& step) {
  const std::string& op = w[at];
  // Unsigned, so `at` must be below Size(); ParseScriptSteps checks that before calling.
  const size_t args = w.Size() - at - 1;
  const size_t a = at + 1;  // the first argument
  step.verb = op;
  auto expected = [](const std::string& form) { return "'" + form + "'"; };
  auto text = [&](Kind kind, const std::string& form) {
    step.kind = kind;
    step.text = w.Rest(a);
    return step.text.empty() ? expected(form) : "";
  };

  if (op == "tap") {
    step.kind = Kind::Tap;
    step.hasPosition = true;
    // With two arguments the finger keeps its default of 0.
    const bool ok = (args == 2 || args == 3) && w.Point(a, step.position) && (args == 2 || ReadInt(w[a + 2], step.finger));
    return ok ? "" : expected("tap <x> <y> [<finger>]");
  }
  if (op == "down" || op == "move") {
    step.kind = op == "down" ? Kind::Down : Kind::Move;
    step.hasPosition = true;
    const bool ok = args == 3 && ReadInt(w[a], step.finger) && w.Point(a + 1, step.position);
    return ok ? "" : expected(op + " <finger> <x> <y>");
  }
  if (op == "up") {
    step.kind = Kind::Up;
    // Without a point the step carries none, and the input device lifts the finger where it was
    // last put.
    step.hasPosition = args == 3;
    const bool ok = (args == 1 || args == 3) && ReadInt(w[a], step.finger) && (args == 1 || w.Point(a + 1, step.position));
    return ok ? "" : expected("up <finger> [<x> <y>]");
  }
  if (op == "cancel") {
    step.kind = Kind::Cancel;
    return args == 1 && ReadInt(w[a], step.finger) ? "" : expected("cancel <finger>");
  }
  // The argument count alone tells the two drags apart: `drag List 0 200` has three and aims at a
  // path, `drag 0 100 200 0.5` has four and moves a finger. For the path form `position` holds the
  // offset, and hasPosition stays false.
  if (op == "drag" && args == 3) {
    step.kind = Kind::UiDrag;
    step.text = w[a];
    return w.Point(a + 1, step.position) ? "" : expected("drag <path> <dx> <dy>");
  }
  if (op == "drag") {
    step.kind = Kind::Drag;
    step.hasPosition = true;
    const bool ok = args == 4 && ReadInt(w[a], step.finger) && w.Point(a + 1, step.position) && ReadSeconds(w[a + 3], step.seconds);
    return ok ? "" : expected("drag <finger> <x> <y> <seconds>");
  }
  if (op == "key" || op == "keydown" || op == "keyup") {
    step.kind = op == "key" ? Kind::Key : op == "keydown" ? Kind::KeyDown : Kind::KeyUp;
    // "None" is in the name table and would parse, so it has to be refused separately.
    const bool ok = args == 1 && ParseKeyCode(w[a], step.key) && step.key != KeyCode::None;
    return ok ? "" : expected(op + " <key name>");
  }
  if (op == "back") {
    step.kind = Kind::Key;
    // Becomes an ordinary Escape key step; only the verb still says "back".
    step.key = KeyCode::Escape;
    return args == 0 ? "" : expected("back");
  }
  if (op == "mousemove") {
    step.kind = Kind::MouseMove;
    step.hasPosition = true;
    return args == 2 && w.Point(a, step.position) ? "" : expected("mousemove <x> <y>");
  }
  if (op == "mousedown" || op == "mouseup") {
    step.kind = op == "mousedown" ? Kind::MouseDown : Kind::MouseUp;
    const bool ok = args == 0 || (args == 1 && ReadInt(w[a], step.number) && step.number >= 0);
    return ok ? "" : expected(op + " [<button>]");
  }
  if (op == "tap-object") return text(Kind::TapObject, "tap-object <name>");
  if (op == "click") return text(Kind::Click, "click <path>");
  if (op == "press") return text(Kind::Press, "press <path>");
  if (op == "endedit") return text(Kind::EndEdit, "endedit <path>");
  if (op == "canceledit") return text(Kind::CancelEdit, "canceledit <path>");
  if (op == "gui") return text(Kind::Gui, "gui <label>");
  if (op == "release") {
    step.kind = Kind::Release;
    return args == 0 ? "" : expected("release");
  }
  if (op == "type" || op == "link") {
    step.kind = op == "type" ? Kind::Type : Kind::Link;
    if (args < 2) return op == "type" ? "'type <path> <text>' (quote text with blanks)" : expected("link <path> <target>");
    // The path is one word, so a path with blanks needs quotes; everything after it is the value.
    step.text = w[a];
    step.value = w.Rest(a + 1);
    return "";
  }
  if (op == "scrollto") {
    step.kind = Kind::ScrollTo;
    step.text = args == 2 ? w[a] : "";
    return args == 2 && ReadInt(w[a + 1], step.number) ? "" : expected("scrollto <path> <index>");
  }
  if (op == "guihold") {
    step.kind = Kind::GuiHold;
    step.text = w.Rest(a + 1);
    const bool ok = args >= 2 && ReadInt(w[a], step.number) && step.number > 0;
    return ok ? "" : expected("guihold <frames> <label>");
  }
  if (op == "wait" && args >= 1) {
    // A timed line such as `at 3 wait 5` also gets here and is refused, since pauses are read only
    // at the start of a line.
    auto it = kWaitTargets.find(w[a]);
    if (it == kWaitTargets.end()) return expected("wait <seconds>") + " or 'wait scene|object|log|event <what> [timeout <s>]'";
    step.kind = it->second;
    step.verb = "wait " + w[a];
    size_t end = 0;
    const std::string form = "wait " + w[a] + " <" + (w[a] == "log" ? "text" : w[a] == "object" ? "path" : "name") +
                             "> [timeout <seconds>]";
    // On success `end` is where the name stops, with any timeout pair left out; a negative or
    // unreadable timeout fails the line.
    if (!w.Timeout(a + 2, end, step.timeout)) return expected(form);
    step.text = w.Rest(a + 1, end);
    return step.text.empty() ? expected(form) : "";
  }
  if (op == "expect" && args >= 1) {
    const std::string& what = w[a];
    step.verb = "expect " + what;
    if (what == "log") {
      step.kind = Kind::ExpectLog;
      step.text = w.Rest(a + 1);
      return step.text.empty() ? expected("expect log <text>") : "";
    }
    if (what == "no" && args >= 2 && w[a + 1] == "log") {
      step.kind = Kind::ExpectNoLog;
      step.verb = "expect no log";
      step.text = w.Rest(a + 2);
      return step.text.empty() ? expected("expect no log <text>") : "";
    }
    if (what == "setting") {
      step.kind = Kind::ExpectSetting;
      if (args < 3) return expected("expect setting <key> <value>");
      step.text = w[a + 1];
      step.value = w.Rest(a + 2);
      return "";
    }
    if (what == "file") {
      step.kind = Kind::ExpectFile;
      step.text = w.Rest(a + 1);
      return step.text.empty() ? expected("expect file <name>") : "";
    }
    return "'expect log|no log|setting|file ...'";
  }
  // The kind is still Time here, which is how ParseScriptSteps recognises an unknown command.
  return "";  // not a step: the caller names it
}

}  // namespace

// Depends on the order of Kind: the input kinds must stay together from Tap to MouseUp.
bool ScriptStep::IsInput() const { return kind >= Kind::Tap && kind <= Kind::MouseUp; }

std::optional<std::vector<ScriptStep>> ParseScriptSteps(std::string_view text, std::string& error) {
  std::vector<ScriptStep> steps;
  int number = 0;
  double earliest = 0.0;  // the run's time can be no earlier than this at the current line
  size_t start = 0;
  // `<=` gives the text after the last newline its turn, even when empty; `start` then becomes
  // size + 1 and ends the loop.
  while (start <= text.size()) {
    size_t stop = text.find('\n', start);
    if (stop == std::string_view::npos) stop = text.size();
    const std::string_view line = text.substr(start, stop - start);
    start = stop + 1;
    ++number;
    LineReader w(line, Words(line));
    // Blank and comment lines make no step but have been counted, so error messages match the
    // script's own numbering.
    if (w.Size() == 0) continue;
    auto fail = [&](const std::string& message) {
      error = "line " + std::to_string(number) + ": " + message;
      return std::nullopt;
    };
    ScriptStep step;
    step.line = number;
    size_t at = 0;
    const std::string& first = w[0];
    if (first == "at" || first == "after") {
      // The tolerance absorbs rounding in summed times: three `after 0.1` lines add up to slightly
      // more than 0.3, and `at 0.3` must still pass.
      if (w.Size() < 2 || !ReadSeconds(w[1], step.time) || (first == "at" && step.time < earliest - 1e-9)) {
        return fail(first == "at" ? "expected 'at <seconds>' no earlier than the lines before" : "expected 'after <seconds>'");
      }
      step.timing = first == "at" ? ScriptStep::Timing::At : ScriptStep::Timing::After;
      earliest = first == "at" ? step.time : earliest + step.time;
      at = 2;
    } else if (first == "hold" || (first == "wait" && w.Size() <= 2 && !(w.Size() == 2 && kWaitTargets.contains(w[1])))) {
      // A pause: the time moves on and nothing else happens.
      if (w.Size() != 2 || !ReadSeconds(w[1], step.time)) return fail("expected '" + first + " <seconds>'");
      step.timing = ScriptStep::Timing::After;
      step.verb = first;
      earliest += step.time;
      steps.push_back(std::move(step));
      continue;
    }
    if (at < w.Size()) {
      const std::string expected = ReadStep(w, at, step);
      if (!expected.empty()) return fail("expected " + expected);
      if (step.kind == ScriptStep::Kind::Time) return fail("unknown command '" + w[at] + "'");
      // The next step starts once the finger arrives: after `at 1 drag 0 100 200 0.5`, `at 1.2` is
      // refused and `at 1.5` accepted.
      if (step.kind == ScriptStep::Kind::Drag) earliest += step.seconds;
    } else {
      // A time with no step after it: the kind stays Time, so the entry only moves the clock.
      step.verb = first;
    }
    steps.push_back(std::move(step));
  }
  return steps;
}

}  // namespace engine
