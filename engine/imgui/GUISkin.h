#pragma once
#include <string>
#include <vector>

#include "engine/imgui/GUIStyle.h"

namespace engine {

// The styles of the GUI elements. The default skin is white text on dark boxes and buttons.
struct GUISkin {
  GUIStyle box{"box"};
  GUIStyle label{"label"};
  GUIStyle button{"button"};
  GUIStyle toggle{"toggle"};
  GUIStyle textField{"textfield"};
  GUIStyle textArea{"textarea"};
  GUIStyle window{"window"};
  GUIStyle horizontalScrollbar{"horizontalscrollbar"};
  GUIStyle horizontalScrollbarThumb{"horizontalscrollbarthumb"};
  GUIStyle verticalScrollbar{"verticalscrollbar"};
  GUIStyle verticalScrollbarThumb{"verticalscrollbarthumb"};
  GUIStyle scrollView{"scrollview"};
  std::vector<GUIStyle> customStyles;

  static GUISkin Default();
  // A style by name (case-insensitive), or the empty style and a warning.
  const GUIStyle& FindStyle(const std::string& styleName) const;
};

}  // namespace engine
