/*
 * Checks the sizes and positions that layout groups and size fitters give to child rectangles.
 * Each test builds a small tree on its own canvas, sets layout properties, lets a layout pass run
 * by stepping a frame or forcing a canvas update, and then reads the rectangles. Results are stale
 * until that pass has run, so every change is followed by one before the next check.
 */
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiBuilders.h"

using namespace engine;
using uitest::MakeCentered;

namespace {

// A size of -1 makes no request for that dimension, which leaves it to the group.
LayoutElement* Sized(RectTransform* rect, float preferredHeight, float flexibleWidth = -1) {
  auto* e = rect->GetSceneObject()->AddComponent<LayoutElement>();
  e->preferredHeight = preferredHeight;
  e->flexibleWidth = flexibleWidth;
  return e;
}

// Top edge of a child within its parent's rectangle, measured down from the parent's top.
float FromTop(RectTransform* child) {
  // The y axis points up, so the distance down from the top is the parent's upper edge minus the
  // child's.
  return child->ParentRect()->GetRect().YMax() - child->RectInParent().YMax();
}

TEST(LayoutGroups, AColumnStacksItsChildrenInSiblingOrderAndAFitterWrapsThem) {
  HeadlessHost host;
  Canvas* canvas = uitest::MakeCanvas();
  RectTransform* list = MakeCentered("list", canvas->GetTransform(), {0, 0}, {300, 400});
  auto* column = list->GetSceneObject()->AddComponent<VerticalLayoutGroup>();
  column->padding = {10, 10, 10, 10};
  column->spacing = 5;
  // With expansion on, the column would share out its spare height and the rows would not stay at
  // 50.
  column->childForceExpandHeight = false;
  std::vector<RectTransform*> rows;
  for (const char* name : {"a", "b", "c"}) rows.push_back(MakeCentered(name, list, {0, 0}, {10, 10}));
  for (RectTransform* row : rows) Sized(row, 50);
  RectTransform* skipped = MakeCentered("skipped", list, {0, 0}, {10, 10});
  skipped->GetSceneObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
  RectTransform* hidden = MakeCentered("hidden", list, {0, 0}, {10, 10});
  hidden->GetSceneObject()->SetActive(false);
  host.StepFrames(1);

  for (int i = 0; i < 3; ++i) {
    // Each row starts one height and one gap below the last, 50 + 5 = 55, after the top padding:
    // 10, 65 and 120.
    EXPECT_FLOAT_EQ(FromTop(rows[i]), 10.0f + 55.0f * static_cast<float>(i)) << i;
    // The width is the list's 300 less 10 of padding on either side.
    EXPECT_EQ(rows[i]->GetRect().Size(), Vector2(280, 50)) << i;
  }
  EXPECT_EQ(skipped->GetRect().Size(), Vector2(10, 10));

  // Moving a row up the sibling order moves it up the column.
  rows[2]->SetAsFirstSibling();
  // The order is now c, a, b, so c takes the first place at 10 and a moves down to 65.
  host.StepFrames(1);
  EXPECT_FLOAT_EQ(FromTop(rows[2]), 10.0f);
  EXPECT_FLOAT_EQ(FromTop(rows[0]), 65.0f);

  list->GetSceneObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  // An active child without any height request still takes part in the spacing, so there are three
  // gaps and not two: 10 + 150 + 0 + 15 + 10 = 185.
  hidden->GetSceneObject()->SetActive(true);  // now counts: 4 rows of 50 (the hidden one asks for nothing)
  host.StepFrames(1);
  EXPECT_FLOAT_EQ(list->GetRect().height, 10 + 50 * 3 + 0 + 5 * 3 + 10);
}

TEST(LayoutGroups, ARowSharesItsSurplusByFlexibleSize) {
  HeadlessHost host;
  Canvas* canvas = uitest::MakeCanvas();
  RectTransform* bar = MakeCentered("bar", canvas->GetTransform(), {0, 0}, {420, 60});
  auto* row = bar->GetSceneObject()->AddComponent<HorizontalLayoutGroup>();
  row->spacing = 20;
  // Turned off so that only the flexible widths decide how the surplus is shared.
  row->childForceExpandWidth = false;
  RectTransform* narrow = MakeCentered("narrow", bar, {0, 0}, {10, 10});
  RectTransform* wide = MakeCentered("wide", bar, {0, 0}, {10, 10});
  // After the gap, 420 - 20 = 400 is left, and neither child asks for a width. Shares of 1 and 3
  // split it into 100 and 300.
  Sized(narrow, -1, 1);
  Sized(wide, -1, 3);
  host.StepFrames(1);
  EXPECT_FLOAT_EQ(narrow->GetRect().width, 100.0f);
  EXPECT_FLOAT_EQ(wide->GetRect().width, 300.0f);
  EXPECT_FLOAT_EQ(wide->RectInParent().x - narrow->RectInParent().XMax(), 20.0f);
  EXPECT_FLOAT_EQ(narrow->GetRect().height, 60.0f);  // expanded across the row

  // Without child control, children keep their size and are aligned in their cells.
  row->childControlWidth = false;
  row->childControlHeight = false;
  row->childAlignment = TextAnchor::MiddleCenter;
  host.StepFrames(1);
  // The width is still the 100 assigned in the previous pass, because the group has stopped
  // writing sizes and only places the child.
  EXPECT_FLOAT_EQ(narrow->GetRect().width, 100.0f);
  EXPECT_FLOAT_EQ(narrow->RectInParent().Center().y, bar->GetRect().Center().y);
}

TEST(LayoutGroups, AFitterSizesATextToItsPreferredWidth) {
  HeadlessHost host;
  Canvas* canvas = uitest::MakeCanvas();
  RectTransform* label = MakeCentered("label", canvas->GetTransform(), {0, 0}, {10, 10});
  auto* text = label->GetSceneObject()->AddComponent<Text>();
  text->fontSize = 20;
  text->SetText("Hello");
  auto* fitter = label->GetSceneObject()->AddComponent<ContentSizeFitter>();
  fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
  fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  // One forced pass has to measure the text and resize its rectangle: five glyphs of 10 across and
  // a single line of 20.
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(label->GetRect().Size(), Vector2(50, 20));
}

}  // namespace
