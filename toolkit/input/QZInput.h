#pragma once
#include <vector>

#include "toolkit/input/QZTouch.h"

namespace QZCommon {

// Where the touch list reads its pointers from.
enum class QZTouchSource {
  Device,          // phones and tablets: the device's fingers
  Mouse,           // the editor: the mouse alone, as finger -1
  DeviceAndMouse,  // desktop players: the fingers, then the mouse
};

// The toolkit's one touch list: every finger, the mouse as finger -1 where the platform has one,
// and the fake touches tools queued. The first read in a frame rebuilds it; later reads in that
// frame get it unchanged.
//
// A finger the device stops reporting without ending it, or one cancelled by an application
// pause, is listed once as Canceled and then dropped, so nobody waits for its end forever.
class QZInput {
 public:
  static constexpr int mouseFingerId = -1;
  // Initial room, not a limit.
  static constexpr int maximumTouchesCount = 20;

  // The same list object every frame; read it during the frame, never change or keep it.
  static const std::vector<QZTouch>& Touches();
  static int TouchCount();
  // A copy of the first entry of that finger, or QZTouch::None().
  static QZTouch GetTouch(int fingerId);
  // Listed at the next rebuild, for that one frame.
  static void AddFakeTouch(const QZTouch& touch);

  // Turns every entry still held into Canceled and drops it at the next rebuild; a cancelled
  // finger stays out of the list until it is lifted. Returns the cancelled entries.
  static std::vector<QZTouch> CancelHeldTouches();

  // The platform's form: phone and tablet builds read the device only.
  static QZTouchSource Source();

  // The UI event system's pointer-over-UI test for a finger (or the mouse); false without one.
  static bool IsOverUI(int fingerId);
};

}  // namespace QZCommon
