/*
 * Declares the component behind the news button: the scene references it works on, the calls that
 * fill it and show it, and the state in between. An owner initialises it, hands over texts and
 * icons, asks for it to be shown or hidden, and listens to OnNewsPageEnter to open the page.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/core/Action.h"
#include "modules/mycenter/newspage/NewsPageAnimationManager.h"

namespace QZ::MyCenter::Core::NewsPage {

// The news page's button on the start screen with its prompt and speech bubble. Shown only once
// both images are there; a show asked for earlier waits for them.
class NewsPageUI : public engine::Component {
  ENGINE_TYPE(NewsPageUI, engine::Component)

 public:
  using Bytes = std::vector<std::uint8_t>;

  // These references may be empty: the code tests each one before use, so a layout without a
  // bubble or a prompt still works.
  engine::Ref<engine::Button> _newsPageButton;
  engine::Ref<engine::RawImage> _newsPageButtonIconRawImage;
  engine::Ref<engine::SceneObject> _promptGameObject;
  engine::Ref<engine::RawImage> _promptIconRawImage;
  engine::Ref<engine::Text> _promptText;
  engine::Ref<engine::SceneObject> _speechBubbleGameObject;
  engine::Ref<engine::Text> _speechBubbleText;
  engine::Ref<engine::Button> _speechBubbleCloseButton;

  // Lists every public reference above under its member name; a new one needs its own entry here.
  static void Reflect(engine::Fields<NewsPageUI>& f) {
    f.Add("_newsPageButton", &NewsPageUI::_newsPageButton)
        .Add("_newsPageButtonIconRawImage", &NewsPageUI::_newsPageButtonIconRawImage)
        .Add("_promptGameObject", &NewsPageUI::_promptGameObject)
        .Add("_promptIconRawImage", &NewsPageUI::_promptIconRawImage)
        .Add("_promptText", &NewsPageUI::_promptText)
        .Add("_speechBubbleGameObject", &NewsPageUI::_speechBubbleGameObject)
        .Add("_speechBubbleText", &NewsPageUI::_speechBubbleText)
        .Add("_speechBubbleCloseButton", &NewsPageUI::_speechBubbleCloseButton);
  }

  bool IsBehaviour() const override { return false; }

  // Call once per object, before any show or hide: it finds the animation manager, and a second
  // call would add the tap listeners again.
  void Initialize();
  void TryShowNewsPageUI(bool instantly);
  void TryHideNewsPageUI(bool instantly);
  void SetNewsPageButtonIcon(const Bytes& bytes);
  void SetPromptIcon(const Bytes& bytes);
  void SetUpUI(bool promptDisable, const std::string& promptText, const std::string& speechBubbleText);
  // True after a show that came before both images. The owner can use it to ask again when they
  // arrive.
  bool IsWaitingToShow() const { return _isWaitingToShow; }
  bool IsShowing() const { return _isShowing; }
  NewsPageAnimationManager* AnimationManager() const { return _animationManager.Get(); }

  // Raised on each tap of the news button, after the enter event has been sent to analytics.
  Base::Action<> OnNewsPageEnter;

 private:
  void SetIcon(const Bytes& bytes, std::optional<Bytes>& kept, std::shared_ptr<engine::Texture2D>& texture,
               engine::RawImage* image);
  void SetUpPrompt(bool disable, const std::string& text);
  void SetUpSpeechBubble(const std::string& text);
  void OnToggleInteractable(bool interactable);
  void OnNewsPageButtonTapped();
  void OnSpeechBubbleCloseButtonTapped();

  engine::Ref<NewsPageAnimationManager> _animationManager;
  // Empty until an image has decoded. Both must hold a value before the button may be shown.
  std::optional<Bytes> _newsPageButtonIconBytes, _promptIconBytes;
  // Shared with the raw images that display them, and replaced only by a texture that has loaded.
  std::shared_ptr<engine::Texture2D> _newsPageButtonIconTexture2D, _promptIconTexture2D;
  // Never true together with _isShowing: a show that goes through clears it, and a show while
  // already up returns before setting it.
  bool _isWaitingToShow = false;
  bool _isShowing = false;
};

}  // namespace QZ::MyCenter::Core::NewsPage
