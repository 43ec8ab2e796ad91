/*
 * Checks what Instantiate carries over to a copy and what the copy sees while it wakes. Linked
 * describes three of its four fields and journals its wake-up with the parent and x position of
 * that moment; Derived adds a field of its own. The tests clear the journal after building the
 * originals, so whatever it holds afterwards comes from the copy.
 */
#include "engine/core/world_fixture.h"

using namespace engine;
using fallwise::testing::Journal;
using fallwise::testing::WorldTest;

namespace {
class Linked : public Behaviour {
 public:
  static void Describe(TypeInfo<Linked>& type) {
    type.Field("other", &Linked::other).Field("outside", &Linked::outside).Field("speed", &Linked::speed);
  }
  Ref<Transform> other;
  Ref<GameObject> outside;
  float speed = 1;
  int runtimeOnly = 0;
  void Awake() override {
    Journal().push_back("Awake parent=" + (transform().parent() ? transform().parent()->gameObject().name() : "none") +
                        " x=" + std::to_string(static_cast<int>(transform().position().x)));
  }
  void OnEnable() override { Journal().push_back("OnEnable"); }
};
class Derived : public Linked {
 public:
  // Chains to the base's description, so a copy of a Derived keeps speed as well as extra.
  static void Describe(TypeInfo<Derived>& type) { type.Base<Linked>().Field("extra", &Derived::extra); }
  int extra = 0;
};
}  // namespace

TEST_F(WorldTest, InstantiateDeepCopiesAndRemapsReferencesInsideTheCopy) {
  Journal().clear();
  GameObject& elsewhere = GameObject::Create("Elsewhere");
  GameObject& original = GameObject::Create("Crate");
  GameObject& lid = GameObject::Create("Lid");
  lid.transform().SetParent(&original.transform());
  lid.SetActive(false);
  auto& link = original.AddComponent<Linked>();
  link.other = &lid.transform();
  link.outside = &elsewhere;
  link.speed = 4;
  // Differs from the initialiser's 0, so a wrongly copied value would show.
  link.runtimeOnly = 9;
  original.SetTag("Crate");
  Journal().clear();

  GameObject& holder = GameObject::Create("Holder");
  // The copy sits at local 0 under this holder, so its Awake must read a world x of 0 + 7.
  holder.transform().SetPosition({7, 0, 0});
  GameObject& copy = Instantiate(original, &holder.transform());
  EXPECT_EQ(copy.name(), "Crate(Clone)");
  EXPECT_EQ(copy.tag(), "Crate");
  auto* copied = copy.GetComponent<Linked>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->speed, 4);
  EXPECT_EQ(copied->runtimeOnly, 0);  // only described fields are copied
  // A reference into the copied tree moves to the copy's own Lid, while one that points outside it
  // keeps its target.
  EXPECT_EQ(copied->other.Get(), copy.transform().Find("Lid"));
  EXPECT_NE(copied->other.Get(), &lid.transform());
  EXPECT_EQ(copied->outside.Get(), &elsewhere);
  EXPECT_FALSE(copy.transform().Find("Lid")->gameObject().activeSelf());
  // Awake and OnEnable ran inside the call, after the parent and pose were set.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Awake parent=Holder x=7", "OnEnable"}));
}

TEST_F(WorldTest, InstantiateOfAnInactiveOriginalStaysInactiveAndBaseFieldsAreKept) {
  Journal().clear();
  GameObject& original = GameObject::Create("T");
  auto& d = original.AddComponent<Derived>();
  d.speed = 3;
  d.extra = 5;
  original.SetActive(false);
  Journal().clear();
  GameObject& copy = Instantiate(original);
  EXPECT_FALSE(copy.activeSelf());
  EXPECT_TRUE(Journal().empty());
  EXPECT_EQ(copy.GetComponent<Derived>()->speed, 3);
  EXPECT_EQ(copy.GetComponent<Derived>()->extra, 5);
  // Given a component, Instantiate copies its object and returns the component on the copy.
  Derived& again = Instantiate(d, Vector3(1, 2, 0), Quaternion::identity());
  EXPECT_EQ(again.transform().position().y, 2);
  EXPECT_NE(&again, &d);
}
