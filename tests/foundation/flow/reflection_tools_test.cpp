// The field lookup: only the type's own fields, in described order, and only live targets.
#include "foundation/flow/reflection_tools.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/core/world_fixture.h"

using namespace engine;
using namespace foundation;
using fallwise::testing::WorldTest;

namespace {

class LookupTarget : public Behaviour {};
class LookupOther : public Behaviour {};

class LookupHolderBase : public Behaviour {
 public:
  // The inherited field is described under the base type and has the very type the test asks for,
  // so a lookup that also walked base types would return it.
  static void Describe(TypeInfo<LookupHolderBase>& type) { type.Field("inherited", &LookupHolderBase::inherited); }
  Ref<LookupTarget> inherited;
};

class LookupHolder final : public LookupHolderBase {
 public:
  static void Describe(TypeInfo<LookupHolder>& type) {
    // The order of these calls is the order of the search: other comes before first, and first
    // before second. Moving a line changes which target the expectations below must name.
    type.Base<LookupHolderBase>()
        .Field("speed", &LookupHolder::speed)
        .Field("other", &LookupHolder::other)
        .Field("first", &LookupHolder::first)
        .Field("second", &LookupHolder::second);
  }
  // A plain number among the references, which the lookup has to pass over.
  float speed = 1;
  Ref<LookupOther> other;
  Ref<LookupTarget> first;
  Ref<LookupTarget> second;
};

}  // namespace

TEST_F(WorldTest, FindFieldValueTakesTheFirstLiveTargetOfTheTypesOwnFields) {
  RegisterTypes<LookupTarget, LookupOther, LookupHolderBase, LookupHolder>();
  GameObject& object = GameObject::Create("LookupHolder");
  LookupHolder& holder = object.AddComponent<LookupHolder>();
  LookupTarget& inherited = GameObject::Create("Inherited").AddComponent<LookupTarget>();
  LookupTarget& first = GameObject::Create("First").AddComponent<LookupTarget>();
  LookupTarget& second = GameObject::Create("Second").AddComponent<LookupTarget>();
  holder.inherited = &inherited;
  holder.other = &GameObject::Create("Other").AddComponent<LookupOther>();
  holder.first = &first;
  holder.second = &second;

  EXPECT_EQ(&ReflectionTools::FindFieldValue<LookupTarget>(holder), &first);
  EXPECT_EQ(&ReflectionTools::FindFieldValue<LookupOther>(holder), holder.other.Get());
  // Three live references match Behaviour, and other is the first one described, so it wins over
  // first and second.
  EXPECT_EQ(&ReflectionTools::FindFieldValue<Behaviour>(holder), holder.other.Get());  // by base class too

  // The field still holds its reference to the destroyed target. The lookup must see that the
  // target is dead and go on to second.
  DestroyImmediate(&first.gameObject());
  EXPECT_EQ(&ReflectionTools::FindFieldValue<LookupTarget>(holder), &second);

  // The base's field is not the type's own, so it does not count even while its target lives.
  DestroyImmediate(&second);
  // Caught by hand rather than with EXPECT_THROW, because the message must also name the type that
  // was looked for.
  try {
    ReflectionTools::FindFieldValue<LookupTarget>(holder);
    ADD_FAILURE() << "found a target";
  } catch (const NullReferenceError& error) {
    EXPECT_NE(std::string(error.what()).find("LookupTarget"), std::string::npos) << error.what();
  }
}
