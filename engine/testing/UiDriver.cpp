/*
 * Turns object paths into screen points, feeds touches at those points to the scripted input
 * device, and steps the host so the game handles them. Each touch change is followed by at least
 * one frame, which keeps down, move and up from merging. Whether the named object would take the
 * touch is asked of the event system beforehand and only shapes the answer; the touch is sent
 * regardless. Text entry and ending an edit call the input field directly, and GUI buttons go
 * through the recorder. Scripts run in a session that calls back into this same driver.
 */
#include "engine/testing/UiDriver.h"

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/imgui/GuiService.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/scene/ObjectFinder.h"
#include "engine/serial/Utf.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/testing/InputScript.h"
#include "engine/testing/ScriptSession.h"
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

}  // namespace

UiDriver::UiDriver(HeadlessHost& host) : host_(host) {
  // The cast gives null both for no device and for one of another kind; in either case a scripted
  // device is installed in its place. The driver keeps a share of it, so the raw pointer stays
  // valid if the input system later drops it.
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
  // Positions are read right after this, so changes made since the last frame must be laid out
  // first or the point would be stale.
  Canvas::ForceUpdateCanvases();
  return ScreenPointOfLocal(*rect, rect->GetRect().Center());
}

// Asks without touching anything. The first hit is the topmost one, and it counts when it sits
// under the named object: a label inside a button reaches the button, while a panel drawn over the
// button does not.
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
  // Asked before the touch goes down, because the frame that handles the press may move, hide or
  // destroy the object.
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
  // Runs whatever the press answered, so a touch that landed on another object is lifted as well.
  Release();
  return reached;
}

void UiDriver::DragBetween(Vector2 from, Vector2 to) {
  device_->TouchDown(finger, from);
  host_.StepFrames(1);
  const int frames = std::max(1, dragFrames);
  // Counting from 1 makes the last move land exactly on the end point: with 10 frames the finger
  // is at 0.1, 0.2 and so on up to 1.0 of the way. With the default settings a whole drag takes 1
  // + 10 + 20 + 1 = 32 frames.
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
  // The answer of the click is ignored, since what matters is whether the field is focused
  // afterwards.
  if (!field->IsFocused()) Click(path);
  if (!field->IsFocused()) {
    Log::Warning("UiDriver: tapping '" + path + "' did not start editing");
    return false;
  }
  const size_t wanted = text.empty() ? 0 : static_cast<size_t>(field->TypeText(text));
  host_.StepFrames(1);
  // Compared in code points, not bytes: "é" is two bytes in UTF-8 but one character typed. The
  // frame before this runs even when some were refused, so the accepted part is already in the
  // field.
  if (wanted != Utf::CodePointCount(text)) {
    Log::Warning("UiDriver: '" + path + "' refused some of \"" + text + "\"");
    return false;
  }
  return true;
}

bool UiDriver::EndEdit(const std::string& path) {
  SceneObject* object = FindObject(path);
  auto* field = object ? object->GetComponent<InputField>() : nullptr;
  // A field that is not being edited answers false without running a frame.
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
  // How far the finger must carry the item, with its sign. With the centre at y 400 and the item
  // at 250 this is 150, so the content has to move up by 150.
  const float distance = center->y - itemPoint.y;
  if (std::fabs(distance) >= 0.5f) {
    // The first step only starts the drag; the content follows from there.
    const float start = distance >= 0.0f ? 20.0f : -20.0f;
    device_->TouchDown(finger, *center);
    host_.StepFrames(1);
    device_->TouchMove(finger, *center + Vector2{0.0f, start});
    host_.StepFrames(1);
    // The real drag is measured from the point after the starting step, so that step is not
    // counted in the distance. For a distance of 150 the finger goes from the centre to +20, then
    // on to +170. The starting step takes the sign of the distance so the finger never turns back.
    const Vector2 from = *center + Vector2{0.0f, start};
    const int frames = std::max(1, dragFrames);
    for (int i = 1; i <= frames; ++i) {
      device_->TouchMove(finger, from + Vector2{0.0f, distance * static_cast<float>(i) / static_cast<float>(frames)});
      host_.StepFrames(1);
    }
    host_.StepFrames(std::max(0, restFrames));
    Release();
  } else {
    // Less than half a pixel off leaves nothing to drag, so the scroller is told the index
    // directly.
    scroller->ScrollTo(index, true);
  }
  host_.StepUntil([scroller] { return !scroller->IsMoving(); }, maxSeconds);
  // The selected index decides, not whether the wait ran out of time.
  return scroller->SelectedIndex() == index;
}

bool UiDriver::ClickLink(const std::string& path, const std::string& target) {
  SceneObject* object = FindObject(path);
  auto* text = object ? object->GetComponent<LinkText>() : nullptr;
  if (!text) {
    Log::Error("UiDriver: '" + path + "' has no link text");
    return false;
  }
  // Link boxes are read just below and must match the current layout.
  Canvas::ForceUpdateCanvases();
  for (const LinkText::Link& link : text->Links()) {
    // A matching link without boxes has no place to tap, so the search goes on to a later link
    // with the same target.
    if (link.target != target || link.boxes.empty()) continue;
    // Aims at the first box alone, as the middle of several boxes taken together could fall
    // outside the link.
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
  // The request has to be placed before the frame, because the GUI pass in that frame is what
  // answers it.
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
  // One missed pass is enough to fail: 2 answers in 3 frames gives false. With 0 frames no pass
  // runs and the result is true.
  return answered == frames;
}

bool UiDriver::RunCommand(std::string_view line, std::string& error) {
  // Any newline is refused, even one at the end of a single command.
  if (line.find('\n') != std::string_view::npos) {
    error = "ui command: one line only";
    return false;
  }
  return RunScript(line, error);
}

bool UiDriver::RunScript(std::string_view text, std::string& error) {
  auto script = InputScript::Parse(text, error, "ui script");
  if (!script) {
    error = "ui script " + error;
    return false;
  }
  // Handing over this driver makes the UI steps share its finger, drag settings and device.
  ScriptSession session(host_, std::move(*script), this);
  session.stopAtFirstFailure = true;
  // Waits carry their own time-outs; this only bounds a script of long pauses.
  if (session.RunToEnd(24 * 3600.0)) return true;
  // Without a recorded failure, the session ended because its time ran out.
  error = session.Failures().empty() ? "ui script did not finish" : session.Failures().front();
  return false;
}

}  // namespace engine
