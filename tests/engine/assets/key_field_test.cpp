// Keys as scene fields: named in the file, one error for a name that is no key, and copied by Instantiate.
#include "engine/assets/asset_fixture.h"
#include "engine/assets/scene_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/key_code.h"
#include "support/log_guard.h"

using namespace engine;
using namespace fallwise::testing;

namespace {

class TestKeyed : public Behaviour {
 public:
  // The names given here, "key" and "keys", are the ones the test scenes write under "TestKeyed".
  static void Describe(TypeInfo<TestKeyed>& type) {
    type.Field("key", &TestKeyed::key).Field("keys", &TestKeyed::keys);
  }
  KeyCode key = KeyCode::None;
  List<KeyCode> keys;
};

class KeyFieldTest : public AssetTest {
 protected:
  // Splices fields, a whole JSON object with its braces, in as the data of one TestKeyed and loads
  // the result. The type is registered before the load so that its name in the file can be
  // resolved. LoadScene does not change the scene inside the call, so a frame has to run before
  // Find can see the object. The result is dereferenced unchecked: fields must leave the object
  // and its component in place.
  TestKeyed& Load(const std::string& fields) {
    RegisterTypes<TestKeyed>();
    content.Write("scenes/keys.json",
                  R"({"objects": [{"name": "Keyed", "components": {"TestKeyed": )" + fields + "}}]}");
    UseContent(content.root());
    SceneManager::LoadScene("scenes/keys.json");
    Frames(1);
    return *Find("Keyed")->GetComponent<TestKeyed>();
  }
  TempContent content;
};

}  // namespace

TEST_F(KeyFieldTest, KeysAreReadByNameAndCopiedWithTheirObject) {
  TestKeyed& keyed = Load(R"({"key": "Escape", "keys": ["UpArrow", "Alpha1", "Mouse0"]})");
  EXPECT_EQ(keyed.key, KeyCode::Escape);
  EXPECT_EQ(keyed.keys, (List<KeyCode>{KeyCode::UpArrow, KeyCode::Alpha1, KeyCode::Mouse0}));
  GameObject& copy = Instantiate(keyed.gameObject());
  auto* copied = copy.GetComponent<TestKeyed>();
  EXPECT_EQ(copied->key, KeyCode::Escape);
  EXPECT_EQ(copied->keys, keyed.keys);
}

TEST_F(KeyFieldTest, ANameThatIsNoKeyAndANumberAreEachReportedOnceWithTheirPlace) {
  // The error count keeps running, so the test compares the difference with the two errors
  // expected.
  const int before = Debug::ErrorCount();
  {
    ExpectLog unknown("/objects/0/components/TestKeyed/keys/1: no key is called \"Up\"");
    ExpectLog number("/objects/0/components/TestKeyed/key: wrong type of value for field 'key'");
    TestKeyed& keyed = Load(R"({"key": 6, "keys": ["Space", "Up", "Return"]})");
    EXPECT_EQ(keyed.key, KeyCode::None);
    // The unknown name keeps its slot as None, so "Return" stays at index 2 instead of moving up
    // to 1.
    EXPECT_EQ(keyed.keys, (List<KeyCode>{KeyCode::Space, KeyCode::None, KeyCode::Return}));
  }
  EXPECT_EQ(Debug::ErrorCount() - before, 2);
}
