/*
 * Writes JSON scenes, templates and data records into a temporary assets folder, then loads them
 * through a headless host and checks the resulting objects. Linker, Leaf and Slot publish their
 * fields through Reflect, and the file's keys are matched against those names. References are
 * written as object paths and become live Refs, which cloning must later point at the copied
 * objects. Each test writes its files first and then creates the host, since the host takes the
 * folder from its configuration.
 */
#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/ObjectFinder.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Files store the number, so "kind": 2 loads as Honey. Changing these values would change what
// kScene means.
enum class Kind { Bread = 0, Jam = 1, Honey = 2 };

// A plain record rather than a component. It serves as a list element inside Linker, where its
// target must be resolved and remapped like a direct field, and as a data file of its own in the
// last test.
struct Slot {
  std::string label;
  int count = 0;
  Ref<SceneObject> target;
  static void Reflect(Fields<Slot>& f) { f.Add("label", &Slot::label).Add("count", &Slot::count).Add("target", &Slot::target); }
};

// Carries many kinds of field a file can set, with defaults that differ from the values in kScene,
// so a field that was not loaded shows up.
class Linker : public Component {
  ENGINE_TYPE(Linker, Component)
 public:
  int speed = 3;
  float delay = 0.5f;
  bool loop = false;
  Kind kind = Kind::Bread;
  std::string label = "default";
  Vector3 offset = Vector3::Zero();
  Color tint = Color::White();
  std::vector<int> steps;
  Ref<SceneObject> other;
  // May also hold a Leaf, since Leaf derives from Linker; kScene uses it that way.
  Ref<Linker> peer;
  Ref<Transform> anchor;
  std::vector<Slot> slots;
  // Not listed in Reflect, so it is not a file field. It stays -1 unless Awake found a peer.
  int awakePeerSpeed = -1;
  void Awake() override {
    if (peer) awakePeerSpeed = peer->speed;  // every field is set before anyone wakes up
  }
  static void Reflect(Fields<Linker>& f) {
    f.Add("speed", &Linker::speed)
        .Add("delay", &Linker::delay)
        .Add("loop", &Linker::loop)
        .Add("kind", &Linker::kind)
        .Add("label", &Linker::label)
        .Add("offset", &Linker::offset)
        .Add("tint", &Linker::tint)
        .Add("steps", &Linker::steps)
        .Add("other", &Linker::other)
        .Add("peer", &Linker::peer)
        .Add("anchor", &Linker::anchor)
        .Add("slots", &Linker::slots);
  }
};

// Reflects only its own field. The Yard's Leaf still accepts "speed", so the fields of the base
// type named in ENGINE_TYPE apply to it too.
class Leaf : public Linker {
  ENGINE_TYPE(Leaf, Linker)
 public:
  int extra = 0;
  static void Reflect(Fields<Leaf>& f) { f.Add("extra", &Leaf::extra); }
};

// Barn refers to Yard, which comes later in the file, so references can be settled only once all
// objects exist. A plain path is enough for an object or its Transform, while peer names the
// component as well. The single scale of 2 stands for all three axes.
const char* kScene = R"({
  "objects": [
    { "name": "Farm", "position": [1, 2, 3], "children": [
        { "name": "Barn", "rotation": [0, 90, 0], "scale": 2, "components": [
            { "type": "Linker", "speed": 7, "kind": 2, "label": "barn", "offset": [1, 0, 0], "tint": "#FF0000",
              "steps": [1, 2, 3], "other": "Farm/Yard", "peer": {"ref": "Farm/Yard", "component": "Leaf"},
              "anchor": "Farm", "slots": [{"label": "a", "count": 2, "target": "Farm/Yard"}] } ] },
        { "name": "Yard", "active": false, "components": [ { "type": "Leaf", "speed": 9, "extra": 4 } ] }
    ] },
    { "name": "Sky", "tag": "MainCamera", "layer": "UI" }
  ]
})";

// The loader finds component types by name, so Linker and Leaf are registered before a test can
// load a scene.
struct AuthoredData : ::testing::Test {
  AuthoredData() {
    RegisterEngineTypes();
    TypeRegistry::Instance().Register<Linker>();
    TypeRegistry::Instance().Register<Leaf>();
  }
  // Declared before host, so the folder is removed only after the host is gone.
  test::TempDir assets;
  std::unique_ptr<HeadlessHost> host;
  void Start() {
    WorldConfig config;
    config.assetsDir = assets.Path();
    host = std::make_unique<HeadlessHost>(config);
  }
};

TEST_F(AuthoredData, SceneWithNestedObjectsAndCrossReferencesLoads) {
  assets.Write("scenes/Farm.json", kScene);
  Start();
  ASSERT_TRUE(host->GetWorld().Scenes().LoadScene("Farm"));
  SceneObject* barn = ObjectFinder::Find("Farm/Barn");
  ASSERT_TRUE(barn);
  auto* linker = barn->GetComponent<Linker>();
  ASSERT_TRUE(linker);
  EXPECT_EQ(linker->speed, 7);
  EXPECT_EQ(linker->kind, Kind::Honey);
  EXPECT_EQ(linker->label, "barn");
  EXPECT_FLOAT_EQ(linker->delay, 0.5f);  // default kept
  EXPECT_EQ(linker->offset, Vector3(1, 0, 0));
  EXPECT_EQ(linker->tint, Color::Red());
  EXPECT_EQ(linker->steps, (std::vector<int>{1, 2, 3}));
  ASSERT_TRUE(linker->other);
  EXPECT_EQ(linker->other->Name(), "Yard");
  ASSERT_TRUE(linker->peer);
  // The Yard is inactive, yet its component exists, holds its loaded values and can be referenced.
  EXPECT_EQ(linker->peer->speed, 9);
  EXPECT_EQ(linker->awakePeerSpeed, 9);
  EXPECT_EQ(linker->anchor->GetSceneObject()->Name(), "Farm");
  ASSERT_EQ(linker->slots.size(), 1u);
  EXPECT_EQ(linker->slots[0].count, 2);
  EXPECT_EQ(linker->slots[0].target.Get(), linker->other.Get());
  // Barn gives no position, so it sits at its parent's.
  EXPECT_EQ(barn->GetTransform()->Position(), Vector3(1, 2, 3));
  EXPECT_EQ(barn->GetTransform()->LossyScale(), Vector3(2, 2, 2));
  // Checked through the reference because a search by name skips inactive objects.
  EXPECT_FALSE(linker->other->ActiveSelf());
  EXPECT_FALSE(ObjectFinder::Find("Yard"));  // inactive objects are not found
  SceneObject* sky = ObjectFinder::FindWithTag("MainCamera");
  ASSERT_TRUE(sky);
  // The file names the layer "UI", which must turn into its number, 5.
  EXPECT_EQ(sky->Layer(), 5);
}

TEST_F(AuthoredData, CloneRemapsInternalReferencesAndKeepsOutsideOnes) {
  assets.Write("scenes/Farm.json", kScene);
  Start();
  host->GetWorld().Scenes().LoadScene("Farm");
  SceneObject* farm = ObjectFinder::Find("Farm");
  SceneObject* sky = ObjectFinder::Find("Sky");
  auto* barnLinker = ObjectFinder::Find("Farm/Barn")->GetComponent<Linker>();
  // Gives the list one reference that leaves the Farm hierarchy, next to slots[0], which stays
  // inside it.
  barnLinker->slots.push_back({"outside", 1, Ref<SceneObject>(sky)});

  SceneObject* clone = Instantiate(farm);
  ASSERT_TRUE(clone);
  EXPECT_EQ(clone->Name(), "Farm(Clone)");
  Transform* barnCopy = clone->GetTransform()->Find("Barn");
  ASSERT_TRUE(barnCopy);
  auto* copy = barnCopy->GetSceneObject()->GetComponent<Linker>();
  ASSERT_TRUE(copy);
  EXPECT_NE(copy, barnLinker);
  EXPECT_EQ(copy->speed, 7);
  // Transform::Find does reach the inactive Yard, unlike ObjectFinder. The copy must refer to the
  // clone's own Yard, not to the original.
  EXPECT_EQ(copy->other.Get(), clone->GetTransform()->Find("Yard")->GetSceneObject());
  EXPECT_EQ(copy->peer.Get(), clone->GetTransform()->Find("Yard")->GetSceneObject()->GetComponent<Leaf>());
  // The field is a Ref<Linker>, but the copied component is still a Leaf and keeps its extra
  // value.
  EXPECT_EQ(static_cast<Leaf*>(copy->peer.Get())->extra, 4);
  // The clone's root counts as internal too, although its name is now "Farm(Clone)".
  EXPECT_EQ(copy->anchor.Get(), clone->GetTransform());
  EXPECT_EQ(copy->slots[0].target.Get(), copy->other.Get());
  EXPECT_EQ(copy->slots[1].target.Get(), sky);  // outside the clone: unchanged
  // The clone's references must already be in place when its Awake runs, just as in a loaded
  // scene.
  EXPECT_EQ(copy->awakePeerSpeed, 9);
  EXPECT_FALSE(copy->other->ActiveSelf());
}

TEST_F(AuthoredData, TemplatesAreResourcesClonedIntoTheActiveScene) {
  assets.Write("resources/Goods/Bread.json", R"({"template": {"name": "Bread", "components": [
      {"type": "Linker", "speed": 11, "anchor": "Bread/Crust"}], "children": [{"name": "Crust"}]}})");
  // Takes everything from the template but sets its own name and position.
  assets.Write("scenes/Shop.json", R"({"objects": [{"name": "Stall", "template": "Goods/Bread", "position": [4, 0, 0]}]})");
  Start();
  SceneObject* prototype = Resources::Get().LoadTemplate("Goods/Bread");
  ASSERT_TRUE(prototype);
  EXPECT_FALSE(prototype->GetComponent<Linker>()->HasAwoken());  // prototypes never run
  // The prototype is held as a resource and does not show up in searches of the scene.
  EXPECT_FALSE(ObjectFinder::Find("Bread"));

  host->GetWorld().Scenes().LoadScene("Shop");
  SceneObject* stall = ObjectFinder::Find("Stall");
  ASSERT_TRUE(stall);
  auto* linker = stall->GetComponent<Linker>();
  EXPECT_EQ(linker->speed, 11);
  EXPECT_TRUE(linker->HasAwoken());
  // The template says "Bread/Crust" while the instance's root is called "Stall". The link
  // therefore has to follow the copied child, not the path text.
  EXPECT_EQ(linker->anchor->GetSceneObject()->Name(), "Crust");
  EXPECT_EQ(linker->anchor->Parent(), stall->GetTransform());
  EXPECT_EQ(stall->GetTransform()->Position(), Vector3(4, 0, 0));

  test::LogCapture log;
  EXPECT_FALSE(Resources::Get().LoadTemplate("Goods/Missing"));
  EXPECT_TRUE(log.Contains("Goods/Missing"));
  // scenes/Shop.json does exist, but a path that climbs out of the resources folder yields no
  // template.
  EXPECT_FALSE(Resources::Get().LoadTemplate("../scenes/Shop"));
}

TEST_F(AuthoredData, BadInputIsAClearErrorAndTheRestStillLoads) {
  assets.Write("scenes/Bad.json", R"({"objects": [
    {"name": "Good", "components": [{"type": "Linker", "speed": 5}]},
    {"name": "Odd", "components": [{"type": "NoSuchType"}, {"type": "Linker", "speed": "fast", "nope": 1,
        "other": "Missing/Path"}]}
  ]})");
  assets.Write("scenes/Broken.json", R"({"objects": [ {"name": )");
  Start();
  test::LogCapture log;
  ASSERT_TRUE(host->GetWorld().Scenes().LoadScene("Bad"));
  // Messages give the file and the position inside it, counted from 0: /objects/1/components/0 is
  // the first component of the second object.
  EXPECT_TRUE(log.Contains("Bad.json: /objects/1/components/0: unknown component type 'NoSuchType'"));
  EXPECT_TRUE(log.Contains("Bad.json: /objects/1/components/1/speed: expected an integer"));
  EXPECT_TRUE(log.Contains("/objects/1/components/1/nope: unknown field 'nope' of Linker"));
  EXPECT_TRUE(log.Contains("/objects/1/components/1/other: unresolved reference 'Missing/Path'"));
  EXPECT_EQ(ObjectFinder::Find("Good")->GetComponent<Linker>()->speed, 5);
  // The wrong type leaves the default of 3 in place, and the unknown component beside it does not
  // stop this Linker from being added.
  EXPECT_EQ(ObjectFinder::Find("Odd")->GetComponent<Linker>()->speed, 3);

  // Drops the messages of the first scene, so the next check can only match new ones.
  log.Clear();
  // A true result does not prove the contents were read: a file that is not valid JSON still
  // counts as loaded, with an error in the log. Only the scene that does not exist returns false.
  EXPECT_TRUE(host->GetWorld().Scenes().LoadScene("Broken"));
  EXPECT_TRUE(log.Contains("Broken.json: /: the scene file is not valid JSON"));
  EXPECT_FALSE(host->GetWorld().Scenes().LoadScene("Absent"));
}

TEST_F(AuthoredData, OverlayFilesReplaceShippedResources) {
  assets.Write("resources/Config/Text.txt", "shipped");
  assets.Write("resources/Config/Other.txt", "other");
  test::TempDir overlay;
  // The overlay folder stands in for resources itself, so its paths lack the "resources/" prefix.
  overlay.Write("Config/Text.txt", "overlaid");
  WorldConfig config;
  config.assetsDir = assets.Path();
  config.resourcesOverlay = overlay.Path();
  // Start does not set an overlay, so this test builds its own host.
  HeadlessHost h(config);
  EXPECT_EQ(Resources::Get().LoadText("Config/Text")->Text(), "overlaid");
  // Overlaying works file by file: a resource without a replacement still comes from the shipped
  // folder.
  EXPECT_EQ(Resources::Get().LoadText("Config/Other")->Text(), "other");
  test::LogCapture log;
  EXPECT_FALSE(Resources::Get().LoadText("Config/None"));
  EXPECT_TRUE(log.Contains("Resource not found: Config/None"));
}

TEST_F(AuthoredData, DataRecordsLoadWithDefaultsForMissingKeys) {
  assets.Write("resources/Data/Slot.json", R"({"label": "x", "unknown": true})");
  Start();
  auto slot = Resources::Get().LoadData<Slot>("Data/Slot");
  ASSERT_TRUE(slot);
  EXPECT_EQ(slot->label, "x");
  // The missing key leaves the member's default, and the unknown key does not make the load fail.
  EXPECT_EQ(slot->count, 0);
}

}  // namespace
