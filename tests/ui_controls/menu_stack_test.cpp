// The menu stack with menus made from templates: hiding what a menu covers, sorting orders, closing, the back
// key and the static open and close of menu types.
#include <gtest/gtest.h>

#include "engine/input/input_backend.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_fixture.h"
#include "support/input_hook.h"
#include "support/log_guard.h"
#include "ui_controls/menus/menu_screen.h"
#include "ui_controls/menus/menu_stack_manager.h"

namespace menu_test {

// Defines small menu types, makes templates of them under an inactive holder and wakes a manager
// with these, which opens the start menu by itself. The tests then use the static Show and Hide of
// the types, or the stack directly, and read back the stack from bottom to top, the active flags
// and the sorting orders. Only the top menu can be closed, so a test that closes several begins
// with the newest.
class MenuA : public ui_controls::BasicMenuScreen<MenuA> {};
class MenuB : public ui_controls::BasicMenuScreen<MenuB> {};
class MenuC : public ui_controls::BasicMenuScreen<MenuC> {};
/// Counts the back key instead of closing.
class Counting : public ui_controls::SingletonMenuScreen<Counting> {
 public:
  void OnBackPressed() override { ++backs; }
  int backs = 0;
};

}  // namespace menu_test

using namespace engine;
using namespace ui_controls;
using namespace menu_test;
using fallwise::testing::ExpectLog;
using fallwise::testing::UITest;

namespace {

class MenuStackTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    templates = &GameObject::Create("Templates");
    // Templates placed under this inactive holder are not active in the scene, while their own
    // active flags stay untouched.
    templates->SetActive(false);
  }
  /// A menu template named like its type, kept under an inactive holder.
  template <class M>
  M& Template(bool hidesUnderneath, bool destroyWhenClosed = true) {
    GameObject& o = GameObject::Create(TypeOf<M>().name());
    o.transform().SetParent(&templates->transform(), false);
    o.AddComponent<ui::Canvas>();
    M& menu = o.AddComponent<M>();
    menu.disableMenusUnderneath = hidesUnderneath;
    menu.destroyWhenClosed = destroyWhenClosed;
    return menu;
  }
  /// The manager, woken with these templates; it opens the one at `start`.
  MenuStackManager& Manager(std::vector<MenuScreen*> menus, int start = 0) {
    GameObject& o = GameObject::Create("Menus");
    // The object is off while the component is added, so the manager wakes only at
    // SetActive(true), with its templates and start index already in place.
    o.SetActive(false);
    MenuStackManager& m = o.AddComponent<MenuStackManager>();
    for (MenuScreen* menu : menus) m.menuPrefabs.emplace_back(menu);
    m.startMenuIndex = start;
    o.SetActive(true);
    return m;
  }
  static int Sorting(MenuScreen* m) { return m->GetComponent<ui::Canvas>()->sortingOrder; }

  GameObject* templates = nullptr;
  fallwise::testing::InputHook input;
};

TEST_F(MenuStackTest, AHidingMenuHidesThoseBelowDownToTheFirstThatHidesAndShowsThemAgain) {
  MenuStackManager& stack = Manager({&Template<MenuA>(true), &Template<MenuB>(true), &Template<MenuC>(false)});
  MenuA* a = MenuA::Instance();
  ASSERT_NE(a, nullptr);
  // B hides A as it opens; C hides nothing, so B stays visible under it.
  MenuB::Show();
  MenuC::Show();
  MenuB* b = MenuB::Instance();
  MenuC* c = MenuC::Instance();
  EXPECT_EQ(stack.Menus(), (std::vector<MenuScreen*>{a, b, c}));
  EXPECT_FALSE(a->gameObject().activeSelf());
  EXPECT_TRUE(b->gameObject().activeSelf());
  EXPECT_EQ(Sorting(b), Sorting(a) + 1);
  EXPECT_EQ(Sorting(c), Sorting(b) + 1);
  EXPECT_EQ(&c->transform().parent()->gameObject(), &stack.gameObject());

  MenuC::Hide();
  MenuB::Hide();
  EXPECT_TRUE(a->gameObject().activeSelf());
  EXPECT_EQ(stack.Menus(), (std::vector<MenuScreen*>{a}));
  Frames(1);
  EXPECT_EQ(MenuB::Instance(), nullptr);  // destroyed on closing
}

TEST_F(MenuStackTest, ClosingTheTopReactivatesOnlyDownToTheFirstHidingMenu) {
  MenuStackManager& stack = Manager({&Template<MenuA>(false), &Template<MenuB>(true), &Template<MenuC>(true)});
  MenuB::Show();
  MenuC::Show();
  MenuA* a = MenuA::Instance();
  MenuB* b = MenuB::Instance();
  EXPECT_FALSE(a->gameObject().activeSelf());
  EXPECT_FALSE(b->gameObject().activeSelf());
  // Closing C looks down from the top: B comes back and, as B hides what is below it, the search
  // ends before A.
  stack.CloseTopMenu();
  EXPECT_TRUE(b->gameObject().activeSelf());
  EXPECT_FALSE(a->gameObject().activeSelf());  // B hides what is under it
}

TEST_F(MenuStackTest, OpeningAMenuThatIsAlreadyOpenNeitherPushesNorHidesIt) {
  MenuStackManager& stack = Manager({&Template<MenuA>(false), &Template<MenuB>(true)});
  MenuB::Show();
  MenuB::Show();
  MenuB* b = MenuB::Instance();
  EXPECT_TRUE(b->gameObject().activeSelf());
  EXPECT_EQ(stack.Menus().size(), 2u);
  // A is already on the stack, so asking for it again must neither add a second entry nor switch B
  // off.
  stack.OpenMenu(*MenuA::Instance());  // under B
  EXPECT_EQ(stack.Menus().size(), 2u);
  EXPECT_TRUE(b->gameObject().activeSelf());
}

TEST_F(MenuStackTest, AMenuKeptOnClosingIsReusedByTheNextOpen) {
  Manager({&Template<MenuA>(true), &Template<MenuB>(true, false)});
  MenuB::Show();
  MenuB* first = MenuB::Instance();
  // destroyWhenClosed is false for B, so Hide only switches the object off and the next Show finds
  // the same instance.
  MenuB::Hide();
  Frames(1);
  EXPECT_EQ(MenuB::Instance(), first);
  EXPECT_FALSE(first->gameObject().activeSelf());
  MenuB::Show();
  EXPECT_EQ(MenuB::Instance(), first);
  EXPECT_TRUE(first->gameObject().activeSelf());
}

TEST_F(MenuStackTest, EscapeGoesToTheTopMenuOnly) {
  MenuStackManager& stack = Manager({&Template<Counting>(false), &Template<MenuB>(false)});
  Counting* counting = Counting::Instance();
  InputBackend::KeyDown(KeyCode::Escape);
  Frames(1);
  // The key has to come up, with a frame to notice it, or the second press below would not count
  // as a new one.
  InputBackend::KeyUp(KeyCode::Escape);
  Frames(1);
  EXPECT_EQ(counting->backs, 1);
  MenuB::Show();
  InputBackend::KeyDown(KeyCode::Escape);
  Frames(1);
  EXPECT_EQ(counting->backs, 1);
  // B's own answer to the key is to close, which leaves Counting on top; the same press is not
  // passed on to it.
  EXPECT_EQ(stack.Menus().size(), 1u);  // B closed itself
}

TEST_F(MenuStackTest, MistakesAreReportedAndChangeNothing) {
  MenuA& a = Template<MenuA>(true);
  MenuB& b = Template<MenuB>(true);
  MenuStackManager* stack = nullptr;
  {
    ExpectLog expect("start menu index");
    // Index 5 is out of range for two templates: nothing is opened, yet the manager stays usable,
    // as the Show calls further down need it.
    stack = &Manager({&a, &b}, 5);
  }
  EXPECT_TRUE(stack->Menus().empty());
  {
    ExpectLog expect("no menu is open");
    stack->CloseTopMenu();
  }
  {
    ExpectLog expect("no MenuA is open");
    MenuA::Hide();
  }
  MenuA::Show();
  MenuB::Show();
  {
    ExpectLog expect("not the top menu");
    // A lies under B, so the call is refused and both stay open.
    MenuA::Hide();
  }
  EXPECT_EQ(stack->Menus().size(), 2u);
  EXPECT_THROW(stack->GetPrefab("MenuZ"), std::runtime_error);

  // A menu destroyed from outside is dropped from the stack.
  DestroyImmediate(&MenuB::Instance()->gameObject());
  EXPECT_EQ(stack->Menus().size(), 1u);
}

}  // namespace
