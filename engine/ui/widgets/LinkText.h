#pragma once
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"
#include "engine/ui/events/IPointerClickHandler.h"

namespace engine {

// A text label with link spans and inline images. A span written
//   <a href=target>label</a>
// shows its label and becomes tappable: a click inside one of its boxes raises onLinkClicked
// with the target. An inline image is written <quad name=icon size=24 width=1.5 /> and takes
// size × width of the line. Boxes are laid out with the fixed headless metrics, in the
// label's local space, and follow every change of text, size or rectangle.
class LinkText : public Text, public IPointerClickHandler {
  ENGINE_TYPE(LinkText, Text)

 public:
  struct Link {
    std::string target;
    std::string label;
    // One box per line the label runs over.
    std::vector<Rect> boxes;
  };
  struct InlineImage {
    std::string name;
    Rect box;
  };

  UIEvent<std::string> onLinkClicked;

  static void Reflect(Fields<LinkText>& fields) { fields.Add("onLinkClicked", &LinkText::onLinkClicked); }

  // The text as shown: link labels without their tags, an object replacement character for
  // each inline image.
  std::string ShownText() const;
  std::vector<Link> Links() const;
  std::vector<InlineImage> InlineImages() const;
  // The target of the link under a local point; empty when none.
  std::string LinkAt(Vector2 localPoint) const;

  void OnPointerClick(PointerEventData& eventData) override;

 private:
  struct Layout;
  Layout Build() const;
};

}  // namespace engine
