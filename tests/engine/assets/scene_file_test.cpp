// Scene and prefab files: nested prefabs, overrides, references, the order of waking, and the
// errors for each kind of mistake.
#include "engine/assets/asset_fixture.h"
#include "engine/assets/project_settings.h"
#include "engine/assets/scene_manager.h"
#include "engine/core/log.h"
#include "support/log_guard.h"

using namespace engine;
using namespace fallwise::testing;

namespace {

// Finds an object of the active scene by path: the part before the first slash names a root, the
// rest is looked up from its transform. "Level/Door A/Flap" takes the root "Level" and then finds
// "Door A/Flap". If several roots share a name, the last one wins. A miss throws with the full
// path, so the result can be used without a null check.
GameObject& At(std::string_view path) {
  auto slash = path.find('/');
  GameObject* root = nullptr;
  for (GameObject* r : SceneManager::GetActiveScene().GetRootGameObjects())
    if (r->name() == path.substr(0, slash)) root = r;
  if (!root) throw std::runtime_error("no root " + std::string(path));
  // No slash means that the root itself was asked for. This has to return before the substr below,
  // which would otherwise start from npos + 1, that is 0, and look for the root's name among its
  // children.
  if (slash == std::string_view::npos) return *root;
  Transform* t = root->transform().Find(path.substr(slash + 1));
  if (!t) throw std::runtime_error("no object " + std::string(path));
  return t->gameObject();
}

class SceneFileTest : public AssetTest {};

/// Brings its count into range in OnValidate and notes what it saw there and at Awake.
class TestValidated : public Behaviour {
 public:
  static void Describe(TypeInfo<TestValidated>& type) {
    // Both fields are set from the scene file by these names; "other" is a reference, which lets
    // OnValidate show whether references are resolved by then.
    type.Field("count", &TestValidated::count).Field("other", &TestValidated::other);
  }
  void OnValidate() override {
    // Caps the count at 3: 9 and 5 become 3, while 0 stays. The entry written by Awake then tells
    // whether this ran first.
    if (count > 3) count = 3;
    Journal().push_back(gameObject().name() + ".OnValidate other=" + (other ? other->name() : "none"));
  }
  void Awake() override { Journal().push_back(gameObject().name() + ".Awake count=" + std::to_string(count)); }
  int count = 0;
  Ref<GameObject> other;
};

}  // namespace

TEST_F(SceneFileTest, NestedPrefabsWithOverridesBuildAsWritten) {
  SceneManager::LoadScene("first");
  // LoadScene leaves the change for the frame to carry out, so nothing below would be found
  // without this.
  Frames(1);
  Scene& scene = SceneManager::GetActiveScene();
  EXPECT_EQ(scene.name(), "first");
  EXPECT_EQ(scene.buildIndex(), 0);
  EXPECT_EQ(scene.path(), "scenes/first.json");
  EXPECT_EQ(SceneManager::SettingsOf(scene)["gravity"][1].AsFloat(), -9.81f);

  // Names, poses, tags and layers: the prefab's, then the instance's and the overrides'.
  GameObject& doorA = At("Level/Door A");
  EXPECT_EQ(doorA.transform().localPosition(), Vector3(3, 0, 0));
  EXPECT_EQ(doorA.tag(), "Goal");
  ASSERT_EQ(doorA.transform().childCount(), 2);
  EXPECT_EQ(doorA.transform().GetChild(0).gameObject().name(), "Flap");
  EXPECT_EQ(doorA.transform().GetChild(1).gameObject().name(), "Extra");
  EXPECT_EQ(At("Level/Door A/Extra").transform().localScale(), Vector3(2, 2, 2));
  GameObject& flapA = At("Level/Door A/Flap");
  EXPECT_EQ(flapA.layer(), LayerMask::NameToLayer("Ground"));
  EXPECT_EQ(flapA.transform().localPosition(), Vector3(0, 0.9f, 0));
  GameObject& pinA = At("Level/Door A/Flap/Pin");
  EXPECT_EQ(pinA.transform().localPosition(), Vector3(1, 2, 0));
  EXPECT_FALSE(pinA.activeSelf());
  // Door A's pin is off and Door B's is on, so the two doors do not share their objects.
  EXPECT_TRUE(At("Level/Door B/Flap/Pin").activeSelf());
  EXPECT_EQ(At("Level/Door B").transform().localEulerAngles().z, 90.0f);
  EXPECT_EQ(At("Late").layer(), 9);

  // Field values and references inside the prefabs, remapped into each copy.
  auto* door = doorA.GetComponent<TestDoor>();
  ASSERT_NE(door, nullptr);
  EXPECT_FLOAT_EQ(door->delay, 0.6f);
  // Each reference is compared with the object inside Door A, so one that still led to the
  // prefab's template or to Door B would fail.
  EXPECT_EQ(door->flap.Get(), &flapA.transform());
  EXPECT_EQ(door->hinge.Get(), flapA.GetComponent<TestHinge>());
  EXPECT_EQ(door->target.Get(), &pinA);  // rooted in the prefab, though the copy was renamed
  auto* hingeA = flapA.GetComponent<TestHinge>();
  EXPECT_FLOAT_EQ(hingeA->speed, 2);
  ASSERT_NE(hingeA->note.Get(), nullptr);
  EXPECT_EQ(hingeA->note->text(), "a note");
  GameObject& doorB = At("Level/Door B");
  // Door A's flap is made to point at the other door, while Door B's flap, checked next, points at
  // the door it belongs to.
  EXPECT_EQ(hingeA->door.Get(), doorB.GetComponent<TestDoor>());  // the scene's rooted override
  EXPECT_EQ(At("Level/Door B/Flap").GetComponent<TestHinge>()->door.Get(), doorB.GetComponent<TestDoor>());

  // The scene's own references reach into the nested prefabs.
  auto* level = At("Level").GetComponent<TestDoor>();
  EXPECT_EQ(level->target.Get(), &pinA);
  EXPECT_EQ(level->hinge.Get(), At("Level/Door B/Flap").GetComponent<TestHinge>());
  // The field holds one bit per layer. Ground is layer 8 and Player layer 9, so the value is 256 +
  // 512 = 768.
  EXPECT_EQ(level->mask.value, LayerMask::GetMask("Ground", "Player"));

  // Appended components: a list allows two of a kind; "enabled": false is kept.
  auto hinges = doorB.GetComponents<TestHinge>();
  ASSERT_EQ(hinges.size(), 2u);
  // The order of the components counts: the first hinge is the enabled one with speed 5, the
  // second is the disabled one.
  EXPECT_FLOAT_EQ(hinges[0]->speed, 5);
  EXPECT_EQ(hinges[0]->note->text(), "found through keys.json");
  EXPECT_TRUE(hinges[0]->isActiveAndEnabled());
  EXPECT_FALSE(hinges[1]->enabled());

  // A transform subclass named in "transform" replaces the transform and reads its fields.
  GameObject& panel = At("Panel");
  // The cast gives null unless the object's transform really is of the subclass, so it checks the
  // type as well as giving access to pivot.
  auto* panelTransform = dynamic_cast<TestPanelTransform*>(&panel.transform());
  ASSERT_NE(panelTransform, nullptr);
  EXPECT_EQ(panelTransform->pivot, Vector2(0, 1));
  EXPECT_EQ(panel.transform().position(), Vector3(1, 2, 3));
}

TEST_F(SceneFileTest, NothingWakesUntilTheWholeSceneIsBuiltAndResolved) {
  // Index 0 of the build list is the scene "first".
  SceneManager::LoadScene(0);
  EXPECT_EQ(SceneManager::sceneCount(), 0);  // not inside the call
  EXPECT_TRUE(Journal().empty());
  Frames(1);
  // Each Awake sees its resolved references and the roots built after it, already active.
  EXPECT_EQ(Journal(),
            (std::vector<std::string>{"Level.Awake target=Pin roots=3 sees a waker",
                                      "Door A.Awake target=Pin roots=3 sees a waker",
                                      "Door B.Awake target=Pin roots=3 sees a waker", "Late.Awake", "Late.OnEnable"}));
  // The scene arrived at the end of the previous frame, so its first Update comes in this one.
  Frames(1);
  EXPECT_EQ(Journal().back(), "Late.Update");
}

// Runs each faulty object through a scene of its own, next to a correct object. Three things must
// hold every time: the expected message appears with file and place, it is the sole error, and
// both objects exist afterwards.
TEST_F(SceneFileTest, EachMistakeGivesOneErrorWithFileAndPlaceAndTheRestLoads) {
  struct Case {
    // JSON of the faulty object. It is put first in the "objects" list, so the places given in the
    // table begin with /objects/0.
    const char* object;
    // Path of keys and zero-based indexes down to the mistake: "mask/1" is the second name in the
    // mask list.
    const char* where;
    const char* message;
  };
  const Case cases[] = {
      {R"({"name": "X", "components": {"Nope": {}}})", "/objects/0/components/Nope", "unknown component type 'Nope'"},
      {R"({"name": "X", "components": {"TestDoor": {"nope": 1}}})", "/objects/0/components/TestDoor/nope",
       "TestDoor has no field 'nope'"},
      {R"({"name": "X", "components": {"TestDoor": {"delay": "soon"}}})", "/objects/0/components/TestDoor/delay",
       "wrong type of value for field 'delay'"},
      {R"({"name": "X", "components": {"TestDoor": {"flap": "Missing"}}})", "/objects/0/components/TestDoor/flap",
       "dangling reference 'Missing'"},
      {R"({"name": "X", "components": {"TestDoor": {"hinge": "."}}})", "/objects/0/components/TestDoor/hinge",
       "reference '.' names 'X', which has nothing of the wanted type"},
      {R"({"name": "X", "components": {"TestHinge": {"note": "texts/none"}}})", "/objects/0/components/TestHinge/note",
       "no content for key 'texts/none'"},
      {R"({"name": "X", "components": {"TestDoor": {"mask": ["Ground", "Lava"]}}})",
       "/objects/0/components/TestDoor/mask/1", "unknown layer \"Lava\""},
      {R"({"name": "X", "prefab": "parts/none"})", "/objects/0/prefab", "no content for key 'parts/none'"},
      {R"({"name": "X", "prefab": "parts/broken"})", "/objects/0/prefab", "resources/parts/broken.json: line 3"},
      {R"({"name": "X", "prefab": "parts/flap", "overrides": {"Nope": {}}})", "/objects/0/overrides/Nope",
       "the prefab has no object at 'Nope'"},
      {R"({"name": "X", "prefab": "parts/flap", "overrides": {"": {"TestDoor": {"delay": 1}}}})",
       "/objects/0/overrides//TestDoor", "'X' has no TestDoor to override"},
      {R"({"name": "X", "layer": "Lava"})", "/objects/0/layer", "unknown layer \"Lava\""},
      {R"({"name": "X", "positon": [1, 2]})", "/objects/0/positon", "unknown key 'positon'"},
      {R"({"name": "X", "position": [1]})", "/objects/0/position", "\"position\" is [x, y] or [x, y, z]"},
      {R"({"name": "X", "children": [{"name": "Y", "components": {"TestHinge": {"enabled": 0}}}]})",
       "/objects/0/children/0/components/TestHinge/enabled", "\"enabled\" is true or false"},
  };
  TempContent content;
  // The cases refer to prefabs, layers and component data of the fixture content, so it is copied
  // in before the broken prefab is added.
  content.CopyFixture();
  content.Write("resources/parts/broken.json", "{\n  \"name\": \"Broken\",\n  \"components\": {]\n}");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    // The same file is written anew for each case. The second object holds a plain value and a
    // reference, to show that both are still read and resolved after a mistake in the first.
    content.Write("scenes/case.json", std::string(R"({"objects": [)") + c.object +
                                          R"(, {"name": "Ok", "components": {"TestDoor": {"delay": 5, "flap": "Child"}},
                            "children": [{"name": "Child"}]}]})");
    // Set again in every round, after the write, so the content is taken up with this case's scene
    // in it.
    UseContent(content.root());
    const int before = Debug::ErrorCount();
    {
      ExpectLog expect(std::string("scenes/case.json: ") + c.where + ": " + c.message);
      SceneManager::LoadScene("scenes/case.json");
      Frames(1);
    }
    // ExpectLog looks for the one message; the count also rules out follow-up errors caused by the
    // same mistake.
    EXPECT_EQ(Debug::ErrorCount() - before, 1);
    GameObject* ok = Find("Ok");
    // A failed ASSERT leaves the whole test, so the cases after this one would not run.
    ASSERT_NE(ok, nullptr);
    EXPECT_FLOAT_EQ(ok->GetComponent<TestDoor>()->delay, 5);
    EXPECT_EQ(ok->GetComponent<TestDoor>()->flap.Get(), ok->transform().Find("Child"));
    EXPECT_NE(Find("X"), nullptr);  // the faulty object itself is there too
  }
}

TEST_F(SceneFileTest, AnUnreadableSceneFileKeepsTheCurrentScene) {
  TempContent content;
  content.CopyFixture();
  content.Write("scenes/broken.json", "{\"objects\": [\n  {\"name\": \"A\"},\n]");
  UseContent(content.root());
  SceneManager::LoadScene("first");
  Frames(1);
  ExpectLog expect("scenes/broken.json: line 3");
  SceneManager::LoadScene("scenes/broken.json");
  Frames(1);
  // A single load normally replaces the old scene. Here the file cannot be read, so the old scene
  // must not have been taken down.
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "first");
  EXPECT_NE(Find("Level"), nullptr);
}

TEST_F(SceneFileTest, PrefabCyclesAreReportedOnceAndTheRestLoads) {
  TempContent content;
  // Prefab a holds b, and b holds a again. The self prefab is the shortest cycle, one file that
  // holds itself.
  content.Write("resources/cycle/a.json", R"({"name": "A", "children": [{"prefab": "cycle/b"}]})");
  content.Write("resources/cycle/b.json", R"({"name": "B", "children": [{"prefab": "cycle/a"}, {"name": "After"}]})");
  content.Write("resources/cycle/self.json", R"({"name": "Self", "children": [{"prefab": "cycle/self"}]})");
  content.Write("scenes/loops.json",
                R"({"objects": [{"prefab": "cycle/a"}, {"prefab": "cycle/self"}, {"name": "Ok"}]})");
  UseContent(content.root());
  const int before = Debug::ErrorCount();
  {
    // The error belongs to the reference that closes the loop, the first child in b.json. The
    // chain starts and ends with the same file.
    ExpectLog ab(
        "resources/cycle/b.json: /children/0/prefab: prefab cycle: resources/cycle/a.json -> "
        "resources/cycle/b.json -> resources/cycle/a.json");
    ExpectLog self(
        "resources/cycle/self.json: /children/0/prefab: prefab cycle: resources/cycle/self.json -> "
        "resources/cycle/self.json");
    SceneManager::LoadScene("scenes/loops.json");
    Frames(1);
  }
  // One error for each of the two cycles, however the objects of the scene lead into them.
  EXPECT_EQ(Debug::ErrorCount() - before, 2);
  // Just the child that would close the loop is left out: B is still built inside A, and After,
  // which follows the faulty child, is there too.
  EXPECT_NE(Find("A/B/After"), nullptr);
  EXPECT_NE(Find("Self"), nullptr);
  EXPECT_NE(Find("Ok"), nullptr);
}

TEST_F(SceneFileTest, LayersAndSortingLayersComeFromTheProjectSettings) {
  EXPECT_EQ(LayerMask::NameToLayer("Ground"), 8);
  EXPECT_EQ(LayerMask::NameToLayer("Lava"), -1);
  EXPECT_EQ(LayerMask::LayerToName(9), "Player");
  // A layer without a name gives an empty string, while a name without a layer gives -1, as above.
  EXPECT_EQ(LayerMask::LayerToName(31), "");
  // A name that is no layer adds no bit: Default is 1 and Player 512, so the mask is 513.
  EXPECT_EQ(LayerMask::GetMask("Default", "Player", "Lava"), (1 << 0) | (1 << 9));
  EXPECT_EQ(ProjectSettings::Current().SortingLayerIndex("Front"), 1);
  EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 2);
}

// Those of a prefab copy are validated as well, hidden or not: the prefab itself as it loads, then the copy in its
// place in the scene.
TEST_F(SceneFileTest, BehavioursAFileBuildsAreValidatedWithTheirReferencesBeforeAnyAwake) {
  // The fixture does not know this type, so it is registered before the files that name it are
  // loaded.
  RegisterTypes<TestValidated>();
  TempContent content;
  content.Write("resources/parts/counter.json",
                R"({"name": "Counter", "components": {"TestValidated": {"count": 5}}})");
  // A refers to B, which stands after it in the file, so its OnValidate can name B just when
  // references are resolved after all objects are built.
  content.Write("scenes/validated.json", R"({"objects": [
    {"name": "A", "components": {"TestValidated": {"count": 9, "other": "/B"}}},
    {"name": "B", "components": {"TestValidated": {}}},
    {"name": "C", "children": [{"prefab": "parts/counter", "name": "Copy", "active": false}]}]})");
  UseContent(content.root());
  SceneManager::LoadScene("scenes/validated.json");
  Frames(1);
  // The prefab is validated first, as it loads while the scene is being built; then A, B and Copy
  // follow in file order. All of that comes before the first Awake. A's 9 has become 3 by then.
  // Copy is inactive and has no Awake entry.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Counter.OnValidate other=none", "A.OnValidate other=B",
                                                 "B.OnValidate other=none", "Copy.OnValidate other=none",
                                                 "A.Awake count=3", "B.Awake count=0"}));
  // One made from code is not validated.
  Journal().clear();
  // AddComponent wakes the behaviour at once, so the journal can be checked without running a
  // frame.
  GameObject::Create("D").AddComponent<TestValidated>();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"D.Awake count=0"}));
}
