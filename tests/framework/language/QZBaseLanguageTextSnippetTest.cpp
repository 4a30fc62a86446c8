/*
 * Checks the components that change the content of a UI text: one swaps an English text for its
 * translation, the other shapes Arabic script for display. The fixture starts a headless host and
 * can load the framework's own "QZBase" table, stepping frames until the manager calls back.
 * Whether the table is loaded before or after the snippet starts is what separates the first two
 * tests.
 */
#include "framework/language/QZBaseLanguageTextSnippet.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/SceneObject.h"
#include "engine/platform/TextShaping.h"
#include "engine/scene/ObjectFinder.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/ui/Text.h"
#include "framework/language/QZBaseLanguageManager.h"

using namespace QZ::Base::Language;

namespace {

struct Fixture {
  explicit Fixture(const std::string& language) {
    engine::WorldConfig config;
    config.settings["language"] = language;
    host = std::make_unique<engine::HeadlessHost>(config);
    // Only ChineseSimplified is supported, so a fixture started with "English" still runs in
    // English, through the manager's fallback.
    QZBaseLanguageManager::SetSupportedLanguagesSource([] { return std::vector<std::string>{"ChineseSimplified"}; });
  }
  // The tables are parsed on a thread of their own: frames are stepped until they are in.
  bool LoadFrameworkTable() {
    bool done = false;
    QZBaseLanguageManager::Instance().LoadModuleLanguage("QZBase", [&done] { done = true; });
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Either the callback or ten seconds of real time ends the loop; the returned flag tells
    // which, and callers assert on it.
    while (!done && std::chrono::steady_clock::now() < end) {
      host->StepFrames(1);
      std::this_thread::yield();
    }
    return done;
  }
  engine::Text* MakeText(const std::string& content) {
    // Each text gets a scene object of its own, on which the tests then place the component they
    // check.
    auto* text = engine::SceneObject::Create("label")->AddComponent<engine::Text>();
    text->SetText(content);
    return text;
  }
  std::unique_ptr<engine::HeadlessHost> host;
};

TEST(QZBaseLanguageTextSnippet, TranslatesItsTextWhenTheTableArrivesAndOnlyOnce) {
  Fixture f("ChineseSimplified");
  engine::Text* text = f.MakeText("Yes");
  auto* snippet = text->GetSceneObject()->AddComponent<QZBaseLanguageTextSnippetParentsLock>();
  snippet->autoLocalize = true;
  f.host->StepFrames(1);  // starts before the table is loaded: nothing to translate yet
  EXPECT_EQ(text->GetText(), "Yes");
  ASSERT_TRUE(f.LoadFrameworkTable());
  EXPECT_EQ(text->GetText(), "是");
  // The label now holds the translation, which is not an English key of the table, so a second
  // pass finds nothing and leaves it alone.
  snippet->Localize();  // the translation is no key of its own
  EXPECT_EQ(text->GetText(), "是");
}

TEST(QZBaseLanguageTextSnippet, WithoutAutoLocalizeItWaitsToBeAsked) {
  Fixture f("ChineseSimplified");
  ASSERT_TRUE(f.LoadFrameworkTable());
  engine::Text* text = f.MakeText("No");
  auto* snippet = text->GetSceneObject()->AddComponent<QZBaseLanguageTextSnippetParentsLock>();
  // The table is already loaded and the snippet has started, so the missing flag is all that keeps
  // "No" untranslated here.
  f.host->StepFrames(1);
  EXPECT_EQ(text->GetText(), "No");
  snippet->Localize();
  EXPECT_EQ(text->GetText(), "否");
}

TEST(PersianArabicFix, ShapesEveryActiveTextBelowItOnStart) {
  Fixture f("English");
  engine::Text* arabic = f.MakeText("سلام");
  engine::SceneObject* root = arabic->GetSceneObject();
  auto* hidden = engine::SceneObject::Create("hidden", root->GetTransform())->AddComponent<engine::Text>();
  hidden->SetText("سلام");
  // Switched off before the fix is added, so the text is already inactive when the fix starts and
  // looks through the objects below it.
  hidden->GetSceneObject()->SetActive(false);
  root->AddComponent<PersianArabicFix>();
  f.host->StepFrames(1);
  EXPECT_EQ(arabic->GetText(), engine::ShapeArabic("سلام"));
  // Guards the check above: if the shaping returned its input unchanged, that check would pass
  // without proving anything.
  EXPECT_NE(arabic->GetText(), "سلام");
  EXPECT_EQ(hidden->GetText(), "سلام");
}

}  // namespace

namespace {

TEST(QZBaseLanguageTextSnippetEnd, ASnippetGoingBeforeAnyManagerExistsMakesNoManagerAndNoRoot) {
  engine::HeadlessHost host;
  auto* object = engine::SceneObject::Create("label");
  object->AddComponent<engine::Text>();
  object->AddComponent<QZBaseLanguageTextSnippetParentsLock>();
  // Destroyed before a single frame is stepped. The snippet's clean-up has to look for an existing
  // manager and must not create one, as that would leave a new "QZBase" root behind.
  engine::Object::DestroyImmediate(object);
  EXPECT_EQ(QZBaseLanguageManager::ExistingInstance(), nullptr);
  EXPECT_EQ(engine::ObjectFinder::Find("QZBase"), nullptr);
}

}  // namespace
