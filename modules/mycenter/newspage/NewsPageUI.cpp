/*
 * Runs the news button, its prompt and its speech bubble. Initialize wires the taps and the
 * animation, the icon setters decode and keep the images, and TryShowNewsPageUI starts the
 * scale-in only when both are held. Until then a show is just noted in a flag; the setters do not
 * act on it, so the show has to be asked for again once the images are in. Taps are counted first
 * and then acted on.
 */
#include "modules/mycenter/newspage/NewsPageUI.h"

#include "engine/loop/World.h"
#include "modules/mycenter/newspage/NewsPageAnalytics.h"

namespace QZ::MyCenter::Core::NewsPage {

void NewsPageUI::Initialize() {
  engine::World::Current().DontDestroyOnLoad(GetSceneObject());
  _animationManager = GetSceneObject()->GetComponentInChildren<NewsPageAnimationManager>(true);
  if (NewsPageAnimationManager* animation = _animationManager.Get()) {
    // Connected before the animation is initialised, so whatever its first instant hide reports
    // about tapping already reaches the buttons.
    animation->OnToggleInteractable.Add({this, &NewsPageUI::OnToggleInteractable});
    animation->Initialize();
  }
  if (engine::Button* button = _newsPageButton.Get()) button->onClick.AddListener(this, [this] { OnNewsPageButtonTapped(); });
  if (engine::Button* close = _speechBubbleCloseButton.Get()) {
    close->onClick.AddListener(this, [this] { OnSpeechBubbleCloseButtonTapped(); });
  }
}

void NewsPageUI::TryShowNewsPageUI(bool instantly) {
  if (_isShowing) return;
  // One missing image is enough to wait. The flag stays up until a later show succeeds or a hide
  // cancels it.
  if (!_newsPageButtonIconBytes || !_promptIconBytes) {
    _isWaitingToShow = true;
    return;
  }
  _isWaitingToShow = false;
  _isShowing = true;
  if (NewsPageAnimationManager* animation = _animationManager.Get()) animation->Show(instantly);
}

void NewsPageUI::TryHideNewsPageUI(bool instantly) {
  // Cleared before the check below, so a hide also cancels a show that is still waiting for its
  // images.
  _isWaitingToShow = false;
  if (!_isShowing) return;
  _isShowing = false;
  if (NewsPageAnimationManager* animation = _animationManager.Get()) animation->Hide(instantly);
}

void NewsPageUI::SetNewsPageButtonIcon(const Bytes& bytes) {
  SetIcon(bytes, _newsPageButtonIconBytes, _newsPageButtonIconTexture2D, _newsPageButtonIconRawImage.Get());
}

void NewsPageUI::SetPromptIcon(const Bytes& bytes) {
  SetIcon(bytes, _promptIconBytes, _promptIconTexture2D, _promptIconRawImage.Get());
}

void NewsPageUI::SetIcon(const Bytes& bytes, std::optional<Bytes>& kept, std::shared_ptr<engine::Texture2D>& texture,
                         engine::RawImage* image) {
  // The processor hands on only images that decode; anything else leaves the last one.
  auto made = std::make_shared<engine::Texture2D>(2, 2, engine::TextureFormat::RGBA32);
  made->SetWrapMode(engine::TextureWrapMode::Clamp);
  // Bytes that are empty or do not decode return before anything is stored, so the kept bytes, the
  // texture and the image on screen stay in step.
  if (bytes.empty() || !made->LoadImage(bytes)) return;
  kept = bytes;
  texture = std::move(made);
  if (image) image->texture = texture;
}

void NewsPageUI::SetUpUI(bool promptDisable, const std::string& promptText, const std::string& speechBubbleText) {
  SetUpPrompt(promptDisable, promptText);
  SetUpSpeechBubble(speechBubbleText);
}

void NewsPageUI::SetUpPrompt(bool disable, const std::string& text) {
  if (engine::SceneObject* prompt = _promptGameObject.Get()) prompt->SetActive(!disable);
  // An empty text leaves the label as it was; only the flag decides whether the prompt is seen.
  if (engine::Text* label = _promptText.Get(); label && !text.empty()) label->SetText(text);
}

void NewsPageUI::SetUpSpeechBubble(const std::string& text) {
  if (engine::Text* label = _speechBubbleText.Get(); label && !text.empty()) label->SetText(text);
  // The bubble has no flag of its own: an empty text hides it and any other text shows it, even
  // after the player has closed it.
  if (engine::SceneObject* bubble = _speechBubbleGameObject.Get()) bubble->SetActive(!text.empty());
}

void NewsPageUI::OnToggleInteractable(bool interactable) {
  if (engine::Button* button = _newsPageButton.Get()) button->SetInteractable(interactable);
  // The close button follows the news button, so neither takes taps while the animation reports
  // them as off.
  if (engine::Button* close = _speechBubbleCloseButton.Get()) close->SetInteractable(interactable);
}

void NewsPageUI::OnNewsPageButtonTapped() {
  NewsPageAnalytics::SendNewsPageEnterEvent();
  OnNewsPageEnter.Invoke();
}

void NewsPageUI::OnSpeechBubbleCloseButtonTapped() {
  NewsPageAnalytics::SendNewsPopupCloseEvent();
  if (engine::SceneObject* bubble = _speechBubbleGameObject.Get()) bubble->SetActive(false);
}

}  // namespace QZ::MyCenter::Core::NewsPage
