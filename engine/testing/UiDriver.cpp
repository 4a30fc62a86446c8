#include "engine/testing/UiDriver.h"

#include <cmath>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/imgui/GuiService.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/scene/ObjectFinder.h"
#include "engine/serial/Utf.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/widgets/LinkText.h"
#include "engine/ui/widgets/VerticalSnapScroller.h"

namespace engine {
namespace {

const Camera* CameraFor(const SceneObject* object) {
  const Canvas* canvas = object->GetComponentInParent<Canvas>();
  return canvas ? canvas->EventCamera() : nullptr;
}

Vector2 ScreenPointOfLocal(const RectTransform& rect, Vector2 local) {
  const Vector3 world = rect.TransformPoint({local.x, local.y, 0.0f});
  return RectTransformUtility::WorldToScreenPoint(CameraFor(rect.GetSceneObject()), world);
}

// Words split at spaces; "double quoted" words may hold spaces. Nothing after '#'.
std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false;
  bool any = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
      any = true;
      continue;
    }
    if (!quoted && c == '#') break;
    if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
      if (any) words.push_back(word);
      word.clear();
      any = false;
      continue;
    }
    word.push_back(c);
    any = true;
  }
  if (any) words.push_back(word);
  return words;
}

bool Number(const std::string& text, double& value) {
  std::istringstream in(text);
  in >> value;
  return in && in.eof();
}

}  // namespace

UiDriver::UiDriver(HeadlessHost& host) : host_(host) {
  device_ = dynamic_cast<ScriptedInputDevice*>(Input::Device());
  if (device_) return;
  owned_ = std::make_shared<ScriptedInputDevice>();
  Input::SetDevice(owned_);
  device_ = owned_.get();
}

SceneObject* UiDriver::FindObject(const std::string& path) const {
  SceneObject* object = ObjectFinder::Find(path);
  if (!object) Log::Error("UiDriver: no active object '" + path + "'");
  return object;
}

std::optional<Vector2> UiDriver::ScreenPointOf(const std::string& path) const {
  SceneObject* object = FindObject(path);
  if (!object) return std::nullopt;
  auto* rect = dynamic_cast<RectTransform*>(object->GetTransform());
  if (!rect || !object->GetComponentInParent<Canvas>()) {
    Log::Error("UiDriver: '" + path + "' is not on a canvas");
    return std::nullopt;
  }
  Canvas::ForceUpdateCanvases();
  return ScreenPointOfLocal(*rect, rect->GetRect().Center());
}

bool UiDriver::Reaches(SceneObject* object, Vector2 point) const {
  EventSystem* system = EventSystem::Current();
  if (!system) {
    Log::Warning("UiDriver: there is no event system to route the touch");
    return false;
  }
  const auto hits = system->RaycastAll(point);
  if (hits.empty()) {
    Log::Warning("UiDriver: nothing takes a touch at the centre of '" + object->Name() + "'");
    return false;
  }
  SceneObject* top = hits.front().gameObject.Get();
  if (top && top->GetTransform()->IsChildOf(object->GetTransform())) return true;
  Log::Warning("UiDriver: '" + object->Name() + "' is covered by '" + (top ? top->Name() : std::string("?")) + "'");
  return false;
}

bool UiDriver::Press(const std::string& path) {
  const auto point = ScreenPointOf(path);
  if (!point) return false;
  const bool reached = Reaches(ObjectFinder::Find(path), *point);
  device_->TouchDown(finger, *point);
  host_.StepFrames(1);
  return reached;
}

void UiDriver::Release() {
  device_->TouchUp(finger);
  host_.StepFrames(1);
}

bool UiDriver::Click(const std::string& path) {
  const bool reached = Press(path);
  Release();
  return reached;
}

void UiDriver::DragBetween(Vector2 from, Vector2 to) {
  device_->TouchDown(finger, from);
  host_.StepFrames(1);
  const int frames = std::max(1, dragFrames);
  for (int i = 1; i <= frames; ++i) {
    device_->TouchMove(finger, Vector2::LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    host_.StepFrames(1);
  }
  host_.StepFrames(std::max(0, restFrames));
  Release();
}

bool UiDriver::Drag(const std::string& path, Vector2 delta) {
  const auto point = ScreenPointOf(path);
  if (!point) return false;
  const bool reached = Reaches(ObjectFinder::Find(path), *point);
  DragBetween(*point, *point + delta);
  return reached;
}

bool UiDriver::TypeInto(const std::string& path, const std::string& text) {
  SceneObject* object = FindObject(path);
  auto* field = object ? object->GetComponent<InputField>() : nullptr;
  if (!field) {
    Log::Error("UiDriver: '" + path + "' has no input field");
    return false;
  }
  if (!field->IsFocused()) Click(path);
  if (!field->IsFocused()) {
    Log::Warning("UiDriver: tapping '" + path + "' did not start editing");
    return false;
  }
  const size_t wanted = text.empty() ? 0 : static_cast<size_t>(field->TypeText(text));
  host_.StepFrames(1);
  if (wanted != Utf::CodePointCount(text)) {
    Log::Warning("UiDriver: '" + path + "' refused some of \"" + text + "\"");
    return false;
  }
  return true;
}

bool UiDriver::EndEdit(const std::string& path) {
  SceneObject* object = FindObject(path);
  auto* field = object ? object->GetComponent<InputField>() : nullptr;
  if (!field || !field->IsFocused()) return false;
  field->Submit();
  host_.StepFrames(1);
  return true;
}

bool UiDriver::CancelEdit(const std::string& path) {
  SceneObject* object = FindObject(path);
  auto* field = object ? object->GetComponent<InputField>() : nullptr;
  if (!field || !field->IsFocused()) return false;
  field->Cancel();
  host_.StepFrames(1);
  return true;
}

bool UiDriver::ScrollToIndex(const std::string& path, int index, double maxSeconds) {
  SceneObject* object = FindObject(path);
  auto* scroller = object ? object->GetComponent<VerticalSnapScroller>() : nullptr;
  if (!scroller) {
    Log::Error("UiDriver: '" + path + "' has no snapping scroller");
    return false;
  }
  RectTransform* item = scroller->Item(index);
  const auto center = ScreenPointOf(path);
  if (!item || !center) {
    Log::Error("UiDriver: '" + path + "' has no item " + std::to_string(index));
    return false;
  }
  const Vector2 itemPoint = ScreenPointOfLocal(*item, item->GetRect().Center());
  const float distance = center->y - itemPoint.y;
  if (std::fabs(distance) >= 0.5f) {
    // The first step only starts the drag; the content follows from there.
    const float start = distance >= 0.0f ? 20.0f : -20.0f;
    device_->TouchDown(finger, *center);
    host_.StepFrames(1);
    device_->TouchMove(finger, *center + Vector2{0.0f, start});
    host_.StepFrames(1);
    const Vector2 from = *center + Vector2{0.0f, start};
    const int frames = std::max(1, dragFrames);
    for (int i = 1; i <= frames; ++i) {
      device_->TouchMove(finger, from + Vector2{0.0f, distance * static_cast<float>(i) / static_cast<float>(frames)});
      host_.StepFrames(1);
    }
    host_.StepFrames(std::max(0, restFrames));
    Release();
  } else {
    scroller->ScrollTo(index, true);
  }
  host_.StepUntil([scroller] { return !scroller->IsMoving(); }, maxSeconds);
  return scroller->SelectedIndex() == index;
}

bool UiDriver::ClickLink(const std::string& path, const std::string& target) {
  SceneObject* object = FindObject(path);
  auto* text = object ? object->GetComponent<LinkText>() : nullptr;
  if (!text) {
    Log::Error("UiDriver: '" + path + "' has no link text");
    return false;
  }
  Canvas::ForceUpdateCanvases();
  for (const LinkText::Link& link : text->Links()) {
    if (link.target != target || link.boxes.empty()) continue;
    const Vector2 point = ScreenPointOfLocal(*text->GetRectTransform(), link.boxes.front().Center());
    const bool reached = Reaches(object, point);
    device_->TouchDown(finger, point);
    host_.StepFrames(1);
    Release();
    return reached;
  }
  Log::Error("UiDriver: '" + path + "' has no link to '" + target + "'");
  return false;
}

bool UiDriver::PressGuiButton(const std::string& label) {
  GuiRecorder& recorder = GuiService::Recorder();
  recorder.Press(label);
  host_.StepFrames(1);
  if (!recorder.WasPressed(label)) Log::Warning("UiDriver: no enabled GUI button '" + label + "' in the pass");
  return recorder.WasPressed(label);
}

bool UiDriver::HoldGuiButton(const std::string& label, int frames) {
  GuiRecorder& recorder = GuiService::Recorder();
  recorder.Press(label, frames);
  int answered = 0;
  for (int i = 0; i < frames; ++i) {
    host_.StepFrames(1);
    if (recorder.WasPressed(label)) ++answered;
  }
  return answered == frames;
}

bool UiDriver::RunCommand(std::string_view line, std::string& error) {
  const std::vector<std::string> w = Words(line);
  if (w.empty()) return true;
  const std::string& op = w[0];
  const size_t args = w.size() - 1;
  auto fail = [&](const std::string& message) {
    error = "ui command '" + std::string(line) + "': " + message;
    return false;
  };
  auto done = [&](bool ok) { return ok ? true : fail("it did not happen as asked (see the log)"); };
  double a = 0, b = 0;
  if (op == "click" && args == 1) return done(Click(w[1]));
  if (op == "press" && args == 1) return done(Press(w[1]));
  if (op == "release" && args == 0) {
    Release();
    return true;
  }
  if (op == "drag") {
    if (args != 3 || !Number(w[2], a) || !Number(w[3], b)) return fail("expected 'drag <path> <dx> <dy>'");
    return done(Drag(w[1], {static_cast<float>(a), static_cast<float>(b)}));
  }
  if (op == "type") {
    if (args != 2) return fail("expected 'type <path> <text>' (quote text with spaces)");
    return done(TypeInto(w[1], w[2]));
  }
  if (op == "endedit" && args == 1) return done(EndEdit(w[1]));
  if (op == "canceledit" && args == 1) return done(CancelEdit(w[1]));
  if (op == "scrollto") {
    if (args != 2 || !Number(w[2], a)) return fail("expected 'scrollto <path> <index>'");
    return done(ScrollToIndex(w[1], static_cast<int>(a)));
  }
  if (op == "link" && args == 2) return done(ClickLink(w[1], w[2]));
  if (op == "gui" && args == 1) return done(PressGuiButton(w[1]));
  if (op == "guihold") {
    if (args != 2 || !Number(w[1], a)) return fail("expected 'guihold <frames> <label>'");
    return done(HoldGuiButton(w[2], static_cast<int>(a)));
  }
  if (op == "wait") {
    if (args != 1 || !Number(w[1], a) || a < 0) return fail("expected 'wait <seconds>'");
    host_.StepSeconds(a);
    return true;
  }
  return fail("unknown command or wrong number of words");
}

bool UiDriver::RunScript(std::string_view text, std::string& error) {
  std::istringstream lines{std::string(text)};
  std::string line;
  while (std::getline(lines, line)) {
    if (!RunCommand(line, error)) return false;
  }
  return true;
}

}  // namespace engine
