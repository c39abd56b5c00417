/*
 * Tests three small shop components in a world supplied by the progress fixture. ButtonDisabler is
 * called directly and its effect read from the button and the colours of its children.
 * ShowWhenOwned acts by itself in the first frame, and BonusMenu registers itself in the session
 * when it is added, so those tests depend on when frames run and on the order in which objects are
 * made.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/session/session.h"
#include "game/shop/bonus_menu.h"
#include "game/shop/button_disabler.h"
#include "game/shop/show_when_owned.h"
#include "tests/game/progress_fixture.h"

namespace sarvoli {
namespace {

using engine::Color;
using engine::GameObject;

class ShopWidgetsTest : public testkit::ProgressFixture {
  protected:
    // A button with a picture and a fully opaque label, greyed by a disabler.
    ButtonDisabler& GreyableButton() {
        GameObject* object = world().CreateObject("ItemButton");
        button = object->AddComponent<engine::Button>();
        image = world().CreateObject("Picture", object)->AddComponent<engine::Image>();
        image->color = Color{1, 1, 1, 0.8f};
        text = world().CreateObject("Label", object)->AddComponent<engine::Text>("Kerupuk");
        text->color = Color::Black;
        return *object->AddComponent<ButtonDisabler>(std::vector<engine::WeakRef<engine::Image>>{image},
                                                     std::vector<engine::WeakRef<engine::Text>>{text});
    }

    // These stay null until GreyableButton has run; the world's objects own the components they
    // point to.
    engine::Button* button = nullptr;
    engine::Image* image = nullptr;
    engine::Text* text = nullptr;
};

TEST_F(ShopWidgetsTest, DisablingGreysTheButtonAndItsChildrenAndEnablingRestoresThem) {
    ButtonDisabler& disabler = GreyableButton();
    disabler.Enable(false);
    EXPECT_FALSE(button->Interactable());
    EXPECT_FLOAT_EQ(text->color.a, 0.5f);
    // The opacity drops by a fixed 0.5 and is not halved: the label goes from 1 to 0.5, and the
    // picture from 0.8 to 0.3, where halving would give 0.4.
    EXPECT_NEAR(image->color.a, 0.3f, 1e-6);
    EXPECT_EQ(text->color.r, 0) << "only the opacity changes";
    disabler.Enable(true);
    EXPECT_TRUE(button->Interactable());
    EXPECT_FLOAT_EQ(text->color.a, 1);
    EXPECT_FLOAT_EQ(image->color.a, 0.8f);
}

TEST_F(ShopWidgetsTest, ADisablerWithoutAButtonLeavesItsChildrenAlone) {
    GameObject* object = world().CreateObject("Plain");
    auto* label = world().CreateObject("Label", object)->AddComponent<engine::Text>("x");
    auto* disabler = object->AddComponent<ButtonDisabler>(std::vector<engine::WeakRef<engine::Image>>{},
                                                          std::vector<engine::WeakRef<engine::Text>>{label});
    disabler->Enable(false);
    EXPECT_FLOAT_EQ(label->color.a, 1);
}

TEST_F(ShopWidgetsTest, ShowWhenOwnedShowsItsObjectOnlyForAnOwnedItemAsItStoodAtStart) {
    GameObject* tea = world().CreateObject("TeaOnly");
    // The name is set after AddComponent has returned, which is early enough because ownership is
    // looked up only in the first frame.
    tea->AddComponent<ShowWhenOwned>()->itemName = "Tea";
    GameObject* juice = world().CreateObject("JuiceOnly");
    juice->AddComponent<ShowWhenOwned>()->itemName = "OrangeJuice";
    GameObject* unknown = world().CreateObject("Unknown");
    // A name that is not among the owned items hides the object, just as a known item that is not
    // owned does.
    unknown->AddComponent<ShowWhenOwned>()->itemName = "Durian";
    harness().Frames(1);
    EXPECT_TRUE(tea->ActiveSelf());
    EXPECT_FALSE(juice->ActiveSelf());
    EXPECT_FALSE(unknown->ActiveSelf());

    store().GetTopping("OrangeJuice")->owned = true;
    harness().Frames(1);
    EXPECT_FALSE(juice->ActiveSelf()) << "looked at once";
}

TEST_F(ShopWidgetsTest, TheFirstLiveBonusHolderKeepsThePlaceAndOpensItsFirstChild) {
    GameObject* first = world().CreateObject("BonusMenu");
    GameObject* panel = world().CreateObject("BonusPanel", first);
    panel->SetActive(false);
    auto* holder = first->AddComponent<BonusMenu>();
    GameObject* second = world().CreateObject("BonusMenu");
    second->AddComponent<BonusMenu>();
    EXPECT_EQ(SessionOf(world()).bonusMenu.Get(), holder);

    BonusMenu::OpenBonusPanel(SessionOf(world()));
    EXPECT_TRUE(panel->ActiveSelf());

    // The session's reference becomes null once the holder is gone. The second menu, still alive,
    // does not move up into the free place; a menu added later takes it.
    world().Destroy(first);
    harness().Frames(1);
    EXPECT_EQ(SessionOf(world()).bonusMenu.Get(), nullptr);
    GameObject* third = world().CreateObject("BonusMenu");
    auto* replacement = third->AddComponent<BonusMenu>();
    EXPECT_EQ(SessionOf(world()).bonusMenu.Get(), replacement);
}

}  // namespace
}  // namespace sarvoli
