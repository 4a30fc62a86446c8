/*
 * Checks that material properties read back the same by name and by id, what a fresh material
 * returns for values nobody set, and that a copy can be changed without touching its source. The
 * last test loads materials from JSON through Resources, which needs the files and the assets
 * directory in place before use. One of its files is well formed and the other holds a value of
 * the wrong type.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/HeadlessHost.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

TEST(Material, PropertiesByNameAndIdAreTheSame) {
  Material material;
  const int id = Shader::PropertyToID("_LineHeight");
  EXPECT_EQ(Shader::PropertyToID("_LineHeight"), id);
  EXPECT_EQ(Shader::PropertyName(id), "_LineHeight");
  // Giving a name an id does not create the property; it exists on a material once a value is set.
  EXPECT_FALSE(material.HasProperty(id));
  material.SetFloat(id, 2.5f);
  EXPECT_TRUE(material.HasProperty("_LineHeight"));
  EXPECT_EQ(material.GetFloat("_LineHeight"), 2.5f);
  material.SetInt("_Count", 3);
  EXPECT_EQ(material.GetInt("_Count"), 3);
  material.SetVector("_LineDir", {0, 1, 0, 0});
  EXPECT_EQ(material.GetVector(Shader::PropertyToID("_LineDir")), Vector4(0, 1, 0, 0));
  const Matrix4x4 rotation = Matrix4x4::Rotate(Quaternion::Euler(0, 30, 0));
  material.SetMatrix("_RotationMatrix", rotation);
  EXPECT_EQ(material.GetMatrix("_RotationMatrix"), rotation);
}

TEST(Material, DefaultsOfANewMaterial) {
  Material material;
  EXPECT_EQ(material.GetColor(), Color::White());
  // The main texture slot exists from the start but holds no texture, so HasProperty being true
  // does not mean a non-null result.
  EXPECT_TRUE(material.HasProperty("_MainTex"));
  EXPECT_EQ(material.GetMainTexture(), nullptr);
  EXPECT_EQ(material.GetMainTextureScale(), Vector2(1, 1));
  EXPECT_EQ(material.GetTextureOffset("_Other"), Vector2(0, 0));
  EXPECT_EQ(material.GetFloat("_Unset"), 0.0f);
  // An unset matrix reads as identity, while an unset float reads as zero.
  EXPECT_EQ(material.GetMatrix("_Unset"), Matrix4x4::Identity());
}

TEST(Material, TexturesWithOffsetAndScaleAndACopyThatStandsApart) {
  Material material;
  auto texture = std::make_shared<Texture2D>(2, 2);
  material.SetMainTexture(texture);
  material.SetTexture("_PaintingTex", texture);
  material.SetMainTextureOffset({0.25f, 0});
  material.SetTextureScale("_PaintingTex", {2, 3});
  material.SetColor("_Tint", Color::Red());
  // The main texture calls and the "_MainTex" name address the same slot.
  EXPECT_EQ(material.GetTexture("_MainTex"), texture);
  EXPECT_EQ(material.GetTextureOffset("_MainTex"), Vector2(0.25f, 0));
  EXPECT_EQ(material.GetTextureScale("_PaintingTex"), Vector2(2, 3));
  // A colour can be read as a vector in r, g, b, a order, so red is (1, 0, 0, 1).
  EXPECT_EQ(material.GetVector("_Tint"), Vector4(1, 0, 0, 1));

  // The copy has its own values but points to the same texture object, so editing the texture
  // itself would show in both.
  Material copy(material);
  copy.SetMainTextureOffset({0.5f, 0});
  copy.SetColor(Color::Black());
  EXPECT_EQ(copy.GetMainTexture(), texture);
  EXPECT_EQ(material.GetMainTextureOffset(), Vector2(0.25f, 0));
  EXPECT_EQ(material.GetColor(), Color::White());
}

TEST(MaterialResources, LoadsAuthoredMaterials) {
  test::TempDir dir;
  dir.Write("resources/Materials/Belt.json",
            R"({"shader": "Unlit/Transparent", "color": [1, 0.5, 0, 1], "mainTexture": "Art/Belt",
                "mainTextureScale": [2, 1], "floats": {"_Glossiness": 0.25},
                "colors": {"_Emission": "#FF0000"}, "textures": {"_PaintingTex": "Art/Belt"}})");
  // Text stands where a float is expected.
  dir.Write("resources/Materials/Bad.json", R"({"floats": {"_Glossiness": "high"}})");
  Texture2D art(1, 1);
  const auto png = art.EncodeToPNG();
  // A real encoded image is needed because the material above refers to "Art/Belt" twice.
  dir.Write("resources/Art/Belt.png", std::string(png.begin(), png.end()));
  WorldConfig config;
  config.assetsDir = dir.Path();
  HeadlessHost host(config);

  auto belt = Resources::Get().Load<Material>("Materials/Belt");
  ASSERT_TRUE(belt);
  EXPECT_EQ(belt->ShaderName(), "Unlit/Transparent");
  EXPECT_EQ(belt->GetColor(), Color(1, 0.5f, 0, 1));
  ASSERT_TRUE(belt->GetMainTexture());
  // Pointers are compared here: both references to one path give the same texture object.
  EXPECT_EQ(belt->GetMainTexture(), belt->GetTexture("_PaintingTex"));
  EXPECT_EQ(belt->GetMainTextureScale(), Vector2(2, 1));
  EXPECT_EQ(belt->GetFloat("_Glossiness"), 0.25f);
  EXPECT_EQ(belt->GetColor("_Emission"), Color::Red());

  // Opened after the good load so that only messages from the bad material are searched.
  test::LogCapture log;
  auto bad = Resources::Get().Load<Material>("Materials/Bad");
  ASSERT_TRUE(bad) << "a bad property is reported and skipped";
  // The skipped property stays absent and is not stored as zero.
  EXPECT_FALSE(bad->HasProperty("_Glossiness"));
  EXPECT_TRUE(log.Contains("floats"));
}

}  // namespace
