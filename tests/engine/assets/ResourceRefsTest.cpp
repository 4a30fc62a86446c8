/*
 * Loads scenes, templates and data assets from a temporary folder and checks that references
 * written as paths lead to the right shared objects. TemplateRef stands for a prototype that
 * Instantiate copies, DataRef for one loaded record; both appear in RefHolder as single fields, in
 * lists and inside the records of a list. The fixture writes the files, then LoadHolder adds a
 * scene around the given component JSON, starts a world on the folder and returns the holder.
 * Files must be in place before something asks for them, and references need a running world to
 * resolve. The later tests cover bad paths, template cycles and broken JSON.
 */
#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/assets/ResourceRefs.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/ObjectFinder.h"
#include "engine/scene/SceneManager.h"
#include "engine/serial/Json.h"
#include "engine/testing/HeadlessHost.h"
#include "support/TempDir.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// A data asset with a name of its own, like a sound described by an asset.
class RefSound : public Object {
  ENGINE_TYPE(RefSound, Object)
 public:
  float volume = 1.0f;
  std::vector<std::string> clips;
  // Lets two records name each other, which the water and laugh files do.
  DataRef<RefSound> next;
  static void Reflect(Fields<RefSound>& f) {
    f.Add("volume", &RefSound::volume).Add("clips", &RefSound::clips).Add("next", &RefSound::next);
  }
};

// A plain record loaded as a data asset.
struct RefTuning {
  // Has no Object base, unlike RefSound: a DataRef needs only a type with a Reflect function that
  // names its fields.
  int level = 0;
  std::string label;
  static void Reflect(Fields<RefTuning>& f) { f.Add("level", &RefTuning::level).Add("label", &RefTuning::label); }
};

// A record inside a list, holding both kinds of reference, so that loading, cloning and error
// paths are tested one level deeper than a component's own fields.
struct RefCue {
  std::string label;
  DataRef<RefSound> sound;
  TemplateRef prefab;
  static void Reflect(Fields<RefCue>& f) {
    f.Add("label", &RefCue::label).Add("sound", &RefCue::sound).Add("prefab", &RefCue::prefab);
  }
};

// The component under test. The names given in Reflect are the keys in the JSON and also show up
// in the error paths, so renaming one changes the expected messages.
class RefHolder : public Component {
  ENGINE_TYPE(RefHolder, Component)
 public:
  int size = 1;
  TemplateRef tile;
  std::vector<TemplateRef> tiles;
  std::vector<DataRef<RefSound>> sounds;
  DataRef<RefTuning> tuning;
  std::vector<RefCue> cues;
  static void Reflect(Fields<RefHolder>& f) {
    f.Add("size", &RefHolder::size)
        .Add("tile", &RefHolder::tile)
        .Add("tiles", &RefHolder::tiles)
        .Add("sounds", &RefHolder::sounds)
        .Add("tuning", &RefHolder::tuning)
        .Add("cues", &RefHolder::cues);
  }
};

struct ResourceRefs : ::testing::Test {
  ResourceRefs() {
    // The types have to be registered before a scene or template is read, since a component is
    // found by the "type" name in its JSON.
    RegisterEngineTypes();
    TypeRegistry::Instance().Register<RefHolder>();
    // A tile names itself: it may spawn more tiles.
    assets.Write("resources/Misc/Tile.json", R"({"template": {"name": "Tile", "components": [
        {"type": "RefHolder", "size": 4, "tile": "Misc/Tile"}], "children": [{"name": "Edge"}]}})");
    assets.Write("resources/Misc/Stone.json", R"({"template": {"name": "Stone"}})");
    assets.Write("resources/Sounds/water.json", R"({"volume": 0.5, "clips": ["Audio/water1", "Audio/water2"],
        "next": "Sounds/laugh"})");
    assets.Write("resources/Sounds/laugh.json", R"({"volume": 0.25, "next": "Sounds/water"})");
    assets.Write("resources/Data/Tuning.json", R"({"level": 3, "label": "easy"})");
    assets.Write("scenes/build.json", R"({"scenes": ["Yard"]})");
  }
  // Declared before the host and so destroyed after it: the folder outlasts the world that reads
  // from it.
  test::TempDir assets;
  std::unique_ptr<HeadlessHost> host;
  void Start() {
    WorldConfig config;
    config.assetsDir = assets.Path();
    host = std::make_unique<HeadlessHost>(config);
  }
  // Takes the inside of the components array as JSON text. Returns null if the scene has no Yard
  // or Yard no RefHolder, which the callers check first. A bad reference within the component does
  // not prevent its creation.
  RefHolder* LoadHolder(const std::string& components) {
    assets.Write("scenes/Yard.json", R"({"objects": [{"name": "Yard", "components": [)" + components + "]}]}");
    Start();
    host->GetWorld().Scenes().LoadScene("Yard");
    SceneObject* yard = ObjectFinder::Find("Yard");
    return yard ? yard->GetComponent<RefHolder>() : nullptr;
  }
};

// Follows a template path from the scene file to its prototype and on to copies. The same path
// gives the same prototype, whether reached through a field, a list or Resources, and a copy is
// awake as soon as Instantiate returns, with no frame stepped.
TEST_F(ResourceRefs, SceneFieldNamingATemplateInstantiatesIt) {
  test::LogCapture log;
  RefHolder* holder = LoadHolder(R"({"type": "RefHolder", "tile": "Misc/Tile", "tiles": ["Misc/Stone", "Misc/Tile"],
      "cues": [{"label": "drop", "prefab": "Misc/Stone"}]})");
  ASSERT_TRUE(holder);
  EXPECT_EQ(log.Count(LogType::Error), 0);
  EXPECT_EQ(holder->tile.Path(), "Misc/Tile");
  SceneObject* prototype = holder->tile.Prototype();
  ASSERT_TRUE(prototype);
  EXPECT_EQ(prototype, Resources::Get().LoadTemplate("Misc/Tile"));
  EXPECT_FALSE(ObjectFinder::Find("Tile"));  // prototypes stay out of the scene
  ASSERT_EQ(holder->tiles.size(), 2u);
  EXPECT_EQ(holder->tiles[0].Prototype()->Name(), "Stone");
  EXPECT_EQ(holder->tiles[1].Prototype(), prototype);
  EXPECT_EQ(holder->cues[0].prefab.Prototype()->Name(), "Stone");
  // The template's own reference to itself names its prototype.
  EXPECT_EQ(prototype->GetComponent<RefHolder>()->tile.Prototype(), prototype);

  SceneObject* tile = Instantiate(holder->tile, holder->GetTransform());
  ASSERT_TRUE(tile);
  EXPECT_EQ(tile->GetTransform()->Parent(), holder->GetTransform());
  auto* copy = tile->GetComponent<RefHolder>();
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->size, 4);
  EXPECT_TRUE(copy->HasAwoken());
  EXPECT_TRUE(tile->GetTransform()->Find("Edge"));
  EXPECT_TRUE(ObjectFinder::Find("Yard/Tile(Clone)"));
  // A tile spawned by a tile: its reference still names the template, not the copy.
  EXPECT_EQ(copy->tile.Prototype(), prototype);
  SceneObject* second = Instantiate(copy->tile);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->GetComponent<RefHolder>()->size, 4);
  EXPECT_EQ(log.Count(LogType::Error), 0);
}

// Each path is loaded once and the record is shared, so the checks compare addresses, not
// contents. A record's name is the last part of its path: "Sounds/water" gives "water".
TEST_F(ResourceRefs, ListOfDataAssetsLoadsOncePerPath) {
  test::LogCapture log;
  RefHolder* holder = LoadHolder(R"({"type": "RefHolder", "sounds": ["Sounds/water", "Sounds/laugh"],
      "tuning": "Data/Tuning", "cues": [{"label": "a", "sound": "Sounds/water"}, {"label": "b"}]})");
  ASSERT_TRUE(holder);
  EXPECT_EQ(log.Count(LogType::Error), 0);
  ASSERT_EQ(holder->sounds.size(), 2u);
  const RefSound* water = holder->sounds[0].Get();
  ASSERT_TRUE(water);
  EXPECT_FLOAT_EQ(water->volume, 0.5f);
  EXPECT_EQ(water->clips, (std::vector<std::string>{"Audio/water1", "Audio/water2"}));
  EXPECT_EQ(water->Name(), "water");
  EXPECT_EQ(holder->sounds[0].Name(), "water");
  EXPECT_FLOAT_EQ(holder->sounds[1]->volume, 0.25f);
  // Shared: every reference to a path reaches the same record, also through the records' own references.
  EXPECT_EQ(holder->cues[0].sound.Get(), water);
  EXPECT_EQ(water->next.Get(), holder->sounds[1].Get());
  EXPECT_EQ(holder->sounds[1]->next.Get(), water);
  // A field left out of the JSON gives an empty reference and no error.
  EXPECT_FALSE(holder->cues[1].sound);
  EXPECT_EQ(holder->cues[1].sound.Get(), nullptr);
  EXPECT_EQ(holder->tuning->level, 3);
  EXPECT_EQ(holder->tuning->label, "easy");
  std::string error;
  EXPECT_EQ(Resources::Get().LoadDataAsset<RefSound>("Sounds/water", error).get(), water);

  // The two sounds name each other; both still go with their world.
  const ObjectHandle waterHandle = water->Handle();
  const ObjectHandle laughHandle = holder->sounds[1]->Handle();
  host.reset();
  EXPECT_FALSE(Object::Resolve(waterHandle));
  EXPECT_FALSE(Object::Resolve(laughHandle));
}

TEST_F(ResourceRefs, UnknownPathIsOneErrorWithFileAndJsonPath) {
  struct Case {
    const char* name;
    const char* component;
    const char* error;
  };
  // The path in each message counts from 0: /tiles/1 is the second entry of tiles. The case with
  // ".." names a scene file that does exist by then, but a path leading out of the resources
  // folder is reported as not found all the same.
  const Case cases[] = {
      {"template", R"({"type": "RefHolder", "tile": "Misc/None"})",
       "Yard.json: /objects/0/components/0/tile: template 'Misc/None' not found"},
      {"template in a list", R"({"type": "RefHolder", "tiles": ["Misc/Stone", "Misc/None"]})",
       "Yard.json: /objects/0/components/0/tiles/1: template 'Misc/None' not found"},
      {"template in a record", R"({"type": "RefHolder", "cues": [{"prefab": "../scenes/Yard"}]})",
       "Yard.json: /objects/0/components/0/cues/0/prefab: template '../scenes/Yard' not found"},
      {"data asset in a list", R"({"type": "RefHolder", "sounds": ["Sounds/water", "Sounds/none"]})",
       "Yard.json: /objects/0/components/0/sounds/1: data asset 'Sounds/none' not found"},
      {"data asset in a record", R"({"type": "RefHolder", "cues": [{}, {"sound": "Sounds/none"}]})",
       "Yard.json: /objects/0/components/0/cues/1/sound: data asset 'Sounds/none' not found"},
      {"not a path", R"({"type": "RefHolder", "tuning": 7})",
       "Yard.json: /objects/0/components/0/tuning: expected a data asset path"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Start builds the new host before the assignment drops the old one, so without this reset two
    // worlds would exist side by side. The log capture begins only afterwards and does not count
    // messages from the teardown.
    host.reset();
    test::LogCapture log;
    RefHolder* holder = LoadHolder(c.component);
    ASSERT_TRUE(holder);
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_EQ(log.CountContaining(c.error), 1);
    EXPECT_EQ(log.Count(LogType::Warning), 0);
    // The failed reference stays empty and says nothing more when used.
    for (const RefCue& cue : holder->cues) {
      EXPECT_FALSE(cue.sound);
      EXPECT_FALSE(cue.prefab);
    }
    EXPECT_FALSE(holder->tile);
    // Testing the failed references above must not log the problem a second time.
    EXPECT_EQ(log.Count(LogType::Error), 1);
  }
}

// A copied component refers to the same prototypes and records as its source; only the references
// are copied, not what they lead to.
TEST_F(ResourceRefs, CloningKeepsTheReferences) {
  RefHolder* holder = LoadHolder(R"({"type": "RefHolder", "tile": "Misc/Tile", "sounds": ["Sounds/laugh"],
      "tuning": "Data/Tuning", "cues": [{"label": "a", "sound": "Sounds/water", "prefab": "Misc/Stone"}]})");
  ASSERT_TRUE(holder);
  SceneObject* clone = Instantiate(holder->GetSceneObject());
  ASSERT_TRUE(clone);
  auto* copy = clone->GetComponent<RefHolder>();
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->tile.Path(), "Misc/Tile");
  EXPECT_EQ(copy->tile.Prototype(), holder->tile.Prototype());
  ASSERT_EQ(copy->sounds.size(), 1u);
  EXPECT_EQ(copy->sounds[0].Get(), holder->sounds[0].Get());
  EXPECT_EQ(copy->tuning.Get(), holder->tuning.Get());
  ASSERT_EQ(copy->cues.size(), 1u);
  EXPECT_EQ(copy->cues[0].sound.Get(), holder->cues[0].sound.Get());
  EXPECT_EQ(copy->cues[0].prefab.Prototype(), holder->cues[0].prefab.Prototype());

  Json written;
  // Writing the field back gives the paths again, not the contents of the assets, so saved data
  // reads like the authored JSON.
  RefHolder::StaticType().FindField("cues")->write(copy, written);
  EXPECT_EQ(written, Json::parse(R"([{"label": "a", "sound": "Sounds/water", "prefab": "Misc/Stone"}])"));
}

// Building a reference from a path in code needs no scene; it is looked up when first tested or
// used. Default-made references are simply empty.
TEST_F(ResourceRefs, ReferencesMadeInCodeResolveOnFirstUse) {
  Start();
  test::LogCapture log;
  TemplateRef stone("Misc/Stone");
  ASSERT_TRUE(stone);
  EXPECT_EQ(stone.Prototype(), Resources::Get().LoadTemplate("Misc/Stone"));
  SceneObject* placed = Instantiate(stone);
  ASSERT_TRUE(placed);
  EXPECT_EQ(placed->Name(), "Stone(Clone)");

  DataRef<RefSound> water("Sounds/water");
  ASSERT_TRUE(water);
  EXPECT_FLOAT_EQ(water->volume, 0.5f);
  EXPECT_FLOAT_EQ(water->next->volume, 0.25f);
  EXPECT_EQ(log.Count(LogType::Error), 0);

  TemplateRef none("Misc/None");
  DataRef<RefTuning> nothing("Data/None");
  // Two calls each ask for the missing template and the missing record. The failure is remembered,
  // so the log gets one line for each path.
  EXPECT_FALSE(Instantiate(none));
  EXPECT_FALSE(none.Prototype());
  EXPECT_FALSE(nothing);
  EXPECT_EQ(nothing.Get(), nullptr);
  EXPECT_EQ(log.CountContaining("template 'Misc/None' not found"), 1);  // once, however often asked
  EXPECT_EQ(log.CountContaining("data asset 'Data/None' not found"), 1);
  EXPECT_FALSE(TemplateRef());
  EXPECT_FALSE(DataRef<RefSound>());
}

// A template placed as its own child, directly or through another, would nest without end. The
// load breaks the chain at the reference that closes it, reports the whole chain there and still
// succeeds for the rest.
TEST_F(ResourceRefs, TemplateThatContainsItselfIsAnErrorNamingTheChain) {
  assets.Write("resources/Self.json", R"({"template":{"name":"S","children":[{"template":"Self"}]}})");
  assets.Write("resources/Loop/A.json", R"({"template": {"name": "A", "children": [{"template": "Loop/B"}]}})");
  assets.Write("resources/Loop/B.json", R"({"template": {"name": "B", "children": [{"name": "Leaf"},
      {"template": "Loop/A"}]}})");
  assets.Write("scenes/Loops.json", R"({"objects": [{"name": "One", "template": "Self"}, {"template": "Loop/A"}]})");
  Start();
  test::LogCapture log;
  ASSERT_TRUE(host->GetWorld().Scenes().LoadScene("Loops"));
  EXPECT_EQ(log.Count(LogType::Error), 2);
  EXPECT_EQ(log.CountContaining("Self.json: /template/children/0/template: template cycle Self -> Self"), 1);
  EXPECT_EQ(log.CountContaining("B.json: /template/children/1/template: template cycle Loop/A -> Loop/B -> Loop/A"), 1);
  // Everything but the looping reference is built.
  SceneObject* one = ObjectFinder::Find("One");
  ASSERT_TRUE(one);
  EXPECT_EQ(one->GetTransform()->ChildCount(), 0u);
  SceneObject* leaf = ObjectFinder::Find("A/B/Leaf");
  ASSERT_TRUE(leaf);
  // Leaf's parent is B, which keeps Leaf and loses only the reference back to A.
  EXPECT_EQ(leaf->GetTransform()->Parent()->ChildCount(), 1u);
}

// A field leads to a prototype instead of building it in place, so the way from C through D back
// to C ends and must not be reported as a cycle.
TEST_F(ResourceRefs, TemplateNamingOneThatContainsItIsNoCycle) {
  // C only names D in a field; D contains a C. Neither is built inside itself.
  assets.Write("resources/Loop/C.json", R"({"template": {"name": "C", "components": [
      {"type": "RefHolder", "tile": "Loop/D"}]}})");
  assets.Write("resources/Loop/D.json", R"({"template": {"name": "D", "children": [{"template": "Loop/C"}]}})");
  Start();
  test::LogCapture log;
  SceneObject* c = Resources::Get().LoadTemplate("Loop/C");
  ASSERT_TRUE(c);
  EXPECT_EQ(log.Count(LogType::Error), 0);
  SceneObject* d = c->GetComponent<RefHolder>()->tile.Prototype();
  ASSERT_TRUE(d);
  ASSERT_EQ(d->GetTransform()->ChildCount(), 1u);
  // The C inside D points back at the very prototype that contains it.
  EXPECT_EQ(d->GetTransform()->GetChild(0)->GetSceneObject()->GetComponent<RefHolder>()->tile.Prototype(), d);
}

TEST_F(ResourceRefs, FileThatIsNotJsonGivesLineAndColumn) {
  // The closing brace on the second line stands where a value should be. Two spaces, the opening
  // brace, the quoted name, the colon and a space fill columns 1 to 11, which puts it at column
  // 12.
  const char* broken = "{\"objects\": [\n  {\"name\": }\n]}";
  assets.Write("scenes/Broken.json", broken);
  assets.Write("resources/Misc/Broken.json", broken);
  assets.Write("resources/Sounds/broken.json", broken);
  Start();
  test::LogCapture log;
  host->GetWorld().Scenes().LoadScene("Broken");
  EXPECT_EQ(log.CountContaining("Broken.json: /: the scene file is not valid JSON: line 2, column 12: "), 1);
  // Cleared between the three loads so that each count covers a single kind of file.
  log.Clear();
  EXPECT_FALSE(Resources::Get().LoadTemplate("Misc/Broken"));
  EXPECT_EQ(log.Count(LogType::Error), 1);
  EXPECT_EQ(log.CountContaining("Misc/Broken.json: /: the template file is not valid JSON: line 2, column 12: "), 1);
  log.Clear();
  EXPECT_FALSE(DataRef<RefSound>("Sounds/broken"));
  EXPECT_EQ(log.Count(LogType::Error), 1);
  EXPECT_EQ(log.CountContaining("broken.json is not valid JSON: line 2, column 12: "), 1);

  // The position counts bytes, wherever the line breaks fall.
  struct Case {
    const char* text;
    const char* where;
  };
  // Lines and columns start at 1. Empty text fails at the very start; an unclosed string of 10
  // characters fails just past its end, at column 11; a second value after a complete one fails
  // where it begins.
  const Case cases[] = {{"", "line 1, column 1: "},
                        {"[1,\n2,\n\n  x]", "line 4, column 3: "},
                        {"{\"a\": 1}\n{", "line 2, column 1: "},
                        {"[\"unclosed", "line 1, column 11: "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Json json;
    std::string error;
    EXPECT_FALSE(ParseAuthoredJson(c.text, json, error));
    // Searching back from position 0 can match only at the start, so the message must begin with
    // the position.
    EXPECT_EQ(error.rfind(c.where, 0), 0u) << error;
  }
}

}  // namespace
