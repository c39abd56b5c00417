/*
 * Builds the serving side of a level: the cart's scenery, the counter with its stands and drink
 * machines, the trash and the row of buttons on the canvas. BuildGameplayCounter runs the steps in
 * order: scenery first, then a TapManager that receives the positions, pool sizes and the
 * templates for bowls, cups and coins. The buttons follow, because their listeners refer to that
 * TapManager and their stock texts go into its amounts; CounterShortcuts comes last, since it
 * takes the finished buttons. Scenery positions are in metres and button positions in canvas
 * units, at 100 units to the metre.
 */
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/clip_synth.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "game/core/accessibility.h"
#include "game/level/coin_effect.h"
#include "game/level/counter_shortcuts.h"
#include "game/level/customer_script.h"
#include "game/level/drink_drag.h"
#include "game/level/mirot_drag.h"
#include "game/level/mirot_script.h"
#include "game/level/owned_item_only.h"
#include "game/level/tap_manager.h"
#include "game/level/tatakan_script.h"
#include "game/presentation/burst.h"
#include "game/presentation/fresh_steam.h"
#include "game/presentation/localized_label.h"
#include "game/scenes/gameplay_parts.h"
#include "game/scenes/palette.h"
#include "game/session/session.h"

namespace sarvoli {

namespace {

namespace ui = engine::ui_builder;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Drawing order: the counter in front of the street and the customers, what stands on it above that, the
// flying coins over everything.
constexpr int kBoardOrder = 5;
// One step above the board, which would otherwise be free to cover the stands and the drink
// machines.
constexpr int kStandOrder = 6;
constexpr int kTrashOrder = 7;
constexpr int kBowlOrder = 40;  // shadow; base, toppings and arrow above it
// A cup takes four layers from here: glass 40, liquid 41, front 42, badge 43. A bowl goes up to
// 52, so both stay below the coins at 70.
constexpr int kCupOrder = 40;
constexpr int kCoinOrder = 70;
// The cart: its awning, posts and name board behind the customers, its pot just behind the counter.
constexpr int kStallOrder = -80;
// One below kBoardOrder, so the board hides whatever part of the pot reaches below the counter's
// top edge.
constexpr int kPotOrder = 4;
constexpr float kStallWidth = 14;  // the view's 12.8 m and a margin
constexpr Vec2 kAwningSize{kStallWidth, 0.84f};
constexpr Vec2 kPostSize{0.28f, 4.0f};
// Half the view is 6.4 m and half a post 0.14 m, so a post's box spans 6.11 to 6.39 and stays just
// inside the view's edge.
constexpr float kPostX = 6.25f;
constexpr Vec2 kSignAt{0, 1.55f};  // between the two customer places, below their balloons' tops
constexpr Vec2 kSignSize{2.2f, 0.96f};
constexpr Vec2 kPotAt{0, -0.55f};
constexpr Vec2 kPotSize{1.5f, 1.2f};
constexpr float kBoardWidth = 20;  // wider than the widest phone at the camera's 7.2 m view height
// Half of the 7.2 m view height below the middle; the top edge is the 3.6 used in BuildStall.
constexpr float kScreenBottom = -3.6f;
// BuildBoard turns this into metres for the counter's front, so the wood behind the buttons grows
// with the row.
constexpr float kPanelHeight = 116;  // canvas units: the row of buttons at the bottom
constexpr float kButtonSize = 96;
constexpr float kCupWidth = 0.62f;
constexpr float kCupHeight = 0.8f;

// The order here counts three times: it pairs each item with its picture in BowlTemplate, sets
// which topping is drawn over which in the bowl, and lays out the buttons from first to last.
constexpr std::array<Topping, 8> kToppings = {Topping::Kerupuk, Topping::Cakwe, Topping::Emping,
                                              Topping::Tongcai, Topping::Ayam,  Topping::Kacang,
                                              Topping::Cabe,    Topping::Kecap};

// A null sprite is allowed and counts as a shape; the bowl and the cup use that for a root object
// that has a size but no picture.
engine::SpriteRenderer* AddSprite(GameObject& object, engine::Sprite sprite, Vec2 size, int order) {
    // Pictures keep their own proportions; shapes fill their box.
    const bool picture = sprite && (sprite->kind == engine::SpriteRecipe::Kind::Emoji ||
                                    sprite->kind == engine::SpriteRecipe::Kind::Art);
    // The sprite is moved away here, so its kind has to be read before this line.
    auto* renderer = object.AddComponent<engine::SpriteRenderer>(std::move(sprite), size);
    renderer->sortingOrder = order;
    renderer->preserveAspect = picture;
    return renderer;
}

// Takes the world from the parent, because a template's builder is handed just the object it fills
// and has no scene at hand. SceneSprite does the same job while the scene itself is being built.
GameObject* SpriteChild(GameObject& parent, std::string name, engine::Sprite sprite, Vec2 at, Vec2 size,
                        int order) {
    GameObject* object = parent.world().CreateObject(std::move(name), &parent);
    object->transform().SetLocalPosition(at);
    AddSprite(*object, std::move(sprite), size, order);
    return object;
}

GameObject* SceneSprite(engine::Scene& scene, GameObject& parent, std::string name, engine::Sprite sprite,
                        Vec2 at, Vec2 size, int order) {
    GameObject* object = scene.CreateObject(std::move(name), &parent);
    object->transform().SetLocalPosition(at);
    AddSprite(*object, std::move(sprite), size, order);
    return object;
}

// A corner of 0 gives a plain rectangle, and the clear outline of width 0 leaves the edge bare.
engine::Sprite Box(Color fill, float corner = 0, Color outline = Color::Clear, float outlineWidth = 0) {
    engine::SpriteRecipe recipe;
    recipe.shape = corner > 0 ? engine::ShapeKind::RoundedRectangle : engine::ShapeKind::Rectangle;
    recipe.fill = fill;
    recipe.cornerRadius = corner;
    recipe.outline = outline;
    recipe.outlineWidth = outlineWidth;
    return engine::MakeShapeSprite(std::move(recipe));
}

// "Idle" holds still; "Wiggle" plays once from its start and goes back to "Idle". With reduced motion the
// wiggle still plays, so whatever follows its states sees it end, but it moves nothing.
void AddWiggle(GameObject& object, std::function<void(float)> pose, double seconds) {
    // The setting is read while the object is being built, and the pose chosen then is the one its
    // animator keeps.
    if (Accessibility::Read(object.world().application().Settings()).reducedMotion) {
        pose = [](float) {};
    }
    auto* animator = object.AddComponent<engine::Animator>();
    animator->AddState({"Idle", 0, false, "", [](float) {}});
    // The state is registered under TapManager's own constant, so both sides share one spelling.
    // Its length stays the same when the pose is empty.
    animator->AddState({std::string(TapManager::kWiggleState), seconds, false, "Idle", std::move(pose)});
}

// A rocking turn that dies away.
void AddRock(GameObject& object) {
    engine::Transform* turned = &object.transform();
    AddWiggle(
        object,
        [turned](float t) {
            // Three full swings whose width shrinks to nothing: at t = 1/12 the sine is 1 and the
            // turn 10 * 11/12, about 9.2. At t = 1 both the sine and the fade are zero, so the
            // bowl ends upright.
            turned->SetLocalRotation(10 * std::sin(t * 6 * std::numbers::pi_v<float>) * (1 - t));
        },
        0.45);
}

// A quick swell of the picture below `object`.
void AddPop(GameObject& object, engine::Transform& picture) {
    // The animator sits on the topping, but the scale goes to its picture. The picture is set off
    // from the topping's origin, so scaling the topping would also push the picture away from its
    // place in the bowl.
    engine::Transform* swollen = &picture;
    AddWiggle(
        object,
        [swollen](float t) {
            // Starts and ends at the normal size, with the peak of 1.35 halfway at t = 0.5.
            const float scale = 1 + 0.35f * std::sin(t * std::numbers::pi_v<float>);
            swollen->SetLocalScale({scale, scale});
        },
        0.3);
}

// The first record of the item wins. The result points into the catalogue, so it must not be kept
// longer than the catalogue; null means there is no such record.
const Toppings* CatalogueRecord(const Catalogue& catalogue, Topping item) {
    for (const Toppings& record : catalogue.toppings) {
        if (record.Item() == item) {
            return &record;
        }
    }
    return nullptr;
}

// An item without a record gives a null sprite, which AddSprite accepts, so the topping's object
// and its animation are still built.
engine::Sprite ItemPicture(const Catalogue& catalogue, Topping item) {
    const Toppings* record = CatalogueRecord(catalogue, item);
    return record ? record->Image() : nullptr;
}

// The drawn picture of a part of the stall, else the emoji counter.json gives it.
engine::Sprite StallPicture(const GameAssets& assets, std::string_view key) {
    if (engine::Sprite drawn = ArtAssets::Find(assets.art.stall, key)) {
        return drawn;
    }
    return engine::MakeEmojiSprite(assets.counter.Picture(key));
}

// The drawn picture of an item, else its emoji.
engine::Sprite DrinkPicture(const GameAssets& assets, std::string_view drink) {
    if (engine::Sprite drawn = ArtAssets::Find(assets.art.items, drink)) {
        return drawn;
    }
    return engine::MakeEmojiSprite(assets.counter.Picture(drink));
}

// Templates are built when the counter fills its pools, after the scene builders have returned, so they
// keep copies of what they need.
engine::Template BowlTemplate(const GameAssets& assets) {
    // The pictures are looked up now and captured by value, so the builder below no longer needs
    // the catalogue. Entry i belongs to kToppings[i].
    std::array<engine::Sprite, kToppings.size()> pictures;
    for (std::size_t i = 0; i < kToppings.size(); ++i) {
        pictures[i] = ItemPicture(assets.catalogue, kToppings[i]);
    }
    const engine::Sprite base = ItemPicture(assets.catalogue, Topping::Mirot);
    const engine::Sprite steam = StallPicture(assets, "steam");
    return {"Bowl", true, [look = assets.counter, pictures, base, steam](GameObject& bowl) {
                const float size = look.bowlSize;
                bowl.AddComponent<MirotScript>();
                auto* drag = bowl.AddComponent<MirotDrag>();
                drag->customerLayer = engine::LayerMask(CustomerScript::kLayer);
                drag->trashMinDistance = look.trashMinDistance;
                // The touch area is lower than it is wide, and the undrawn sprite below uses the
                // same box, so the two should change together.
                bowl.AddComponent<engine::BoxCollider2D>(Vec2{size, size * 0.8f});
                // Draws nothing; gives tools the bowl's screen rectangle to tap and drag.
                AddSprite(bowl, nullptr, {size, size * 0.8f}, kBowlOrder);
                AddRock(bowl);
                SpriteChild(bowl, std::string(MirotScript::_shadowString),
                            engine::MakeShapeSprite(engine::ShapeKind::Ellipse, palette::kShade),
                            {0, -size * 0.4f}, {size, size * 0.22f}, kBowlOrder);
                // The steam belongs to the dish, which every bowl shows, so it comes with each new bowl.
                GameObject* dish = SpriteChild(bowl, std::string(MirotScript::_mirotString), base, {0, 0},
                                               {size, size}, kBowlOrder + 1);
                // A child of the dish, so its offset counts from the dish. Layer 51 lies above the
                // last topping at 49 and below the arrow at 52.
                GameObject* vapour = SpriteChild(*dish, "Steam", steam, {0, size * 0.62f},
                                                 {size * 0.6f, size * 0.45f}, kBowlOrder + 11);
                vapour->AddComponent<FreshSteam>()->still =
                    Accessibility::Read(bowl.world().application().Settings()).reducedMotion;
                for (std::size_t i = 0; i < kToppings.size(); ++i) {
                    // The object carries the same name that the item's button hands to
                    // TapManager::AddTopping. It stays at the bowl's origin; the place from
                    // counter.json goes to the picture below it.
                    GameObject* topping =
                        bowl.world().CreateObject(std::string(ToppingName(kToppings[i])), &bowl);
                    // Toppings take the layers 42 to 49, so Kerupuk lies lowest and Kecap covers
                    // the others where they overlap.
                    GameObject* picture = SpriteChild(
                        *topping, "Picture", pictures[i], look.ToppingPlace(ToppingName(kToppings[i])),
                        {look.toppingSize, look.toppingSize}, kBowlOrder + 2 + static_cast<int>(i));
                    AddPop(*topping, picture->transform());
                }
                GameObject* arrow = bowl.world().CreateObject(std::string(MirotScript::kArrowName), &bowl);
                SpriteChild(*arrow, "Pointer", engine::MakeEmojiSprite(look.Picture("arrow")),
                            {0, size * 0.78f}, {0.42f, 0.42f}, kBowlOrder + 12);
            }};
}

// The liquid's outline in its unit box: the glass narrows towards its foot.
engine::Sprite LiquidShape(Color colour) {
    engine::SpriteRecipe recipe;
    recipe.shape = engine::ShapeKind::Polygon;
    recipe.fill = colour;
    // The foot runs from 0.1 to 0.9 and the rim from 0 to 1, so the foot is 80% as wide as the
    // rim.
    recipe.points = {{0.1f, 0}, {0.9f, 0}, {1, 1}, {0, 1}};
    return engine::MakeShapeSprite(std::move(recipe));
}

// One string does several jobs: the template's name, the cup's tag, the key of its badge picture
// and the key of the liquid's colour. A new drink needs the same spelling in all of them.
engine::Template DrinkTemplate(const GameAssets& assets, std::string drink) {
    const engine::Sprite glass = StallPicture(assets, "cup");
    const engine::Sprite front = StallPicture(assets, "cupFront");
    const engine::Sprite badge = DrinkPicture(assets, drink);
    return {drink + "Cup", true, [look = assets.counter, drink, glass, front, badge](GameObject& cup) {
                cup.SetTag(drink);
                auto* drag = cup.AddComponent<DrinkDrag>();
                drag->customerLayer = engine::LayerMask(CustomerScript::kLayer);
                drag->fillDuration = look.fillDuration;
                cup.AddComponent<engine::BoxCollider2D>(Vec2{kCupWidth, kCupHeight});
                AddSprite(cup, nullptr, {kCupWidth, kCupHeight}, kCupOrder);
                SpriteChild(cup, "Cup", glass, {0, 0}, {kCupWidth, kCupHeight}, kCupOrder);
                // The liquid grows from the cup's bottom: its pivot sits there.
                GameObject* liquid = cup.world().CreateObject("Liquid", &cup);
                // This origin is the liquid's floor, 0.336 m below the cup's middle. The fill is
                // 0.64 m high and centred 0.32 m above it, so its lower edge falls exactly on the
                // origin, and scaling the liquid in height moves just the surface.
                liquid->transform().SetLocalPosition({0, -kCupHeight * 0.42f});
                // A drink without a colour in the assets is filled with the palette's accent
                // colour instead of failing.
                const auto colour = look.liquid.find(drink);
                SpriteChild(*liquid, "Fill",
                            LiquidShape(colour == look.liquid.end() ? palette::kAccent : colour->second),
                            {0, kCupHeight * 0.4f}, {kCupWidth * 0.8f, kCupHeight * 0.8f}, kCupOrder + 1);
                drag->liquid = &liquid->transform();
                // Drawn over the liquid, so the liquid appears to be inside the glass, between its
                // back and its front.
                SpriteChild(cup, "Front", front, {0, 0}, {kCupWidth, kCupHeight}, kCupOrder + 2);
                SpriteChild(cup, "Badge", badge, {kCupWidth * 0.45f, kCupHeight * 0.45f}, {0.38f, 0.38f},
                            kCupOrder + 3);
            }};
}

engine::Template CoinTemplate(const GameAssets& assets) {
    return {"CoinTerbang", true,
            [picture = assets.counter.Picture("coin"), speed = assets.counter.coinSpeed](GameObject& coin) {
                AddSprite(coin, engine::MakeEmojiSprite(picture), {0.45f, 0.45f}, kCoinOrder);
                coin.AddComponent<CoinEffect>(speed);
                // Small coins spring out around it as it leaves the counter.
                constexpr int kBurstPieces = 6;
                auto* burst = coin.AddComponent<Burst>();
                burst->still = Accessibility::Read(coin.world().application().Settings()).reducedMotion;
                for (int i = 0; i < kBurstPieces; ++i) {
                    // The sparks are children of the coin and start at its middle, so they travel
                    // along with it while Burst handles their renderers.
                    GameObject* piece =
                        SpriteChild(coin, "Spark" + std::to_string(i), engine::MakeEmojiSprite(picture), {},
                                    {0.2f, 0.2f}, kCoinOrder);
                    burst->pieces.push_back(piece->GetComponent<engine::SpriteRenderer>());
                }
            }};
}

// The Mirot cart around the counter: the striped awning along the top, its two posts, the name board
// between the customer places and the steaming pot.
void BuildStall(engine::Scene& scene, const GameAssets& assets) {
    GameObject* stall = scene.CreateObject("Stall");
    SceneSprite(scene, *stall, "Awning", StallPicture(assets, "awning"), {0, 3.6f - kAwningSize.y / 2},
                kAwningSize, kStallOrder + 1);
    // Halfway between the counter's top and the awning's lower edge at 2.76, raised by 0.1. With a
    // counterTop of -1 the middle is 0.98 and the 4 m box runs from -1.02 to 2.98, overlapping
    // both. The height is fixed, so a much lower counter would leave a gap at the foot.
    const float postMiddle = (assets.counter.counterTop + 3.6f - kAwningSize.y) / 2 + 0.1f;
    for (const float side : {-1.0f, 1.0f}) {
        // One layer behind the awning, which therefore covers the posts' upper ends.
        SceneSprite(scene, *stall, side < 0 ? "PostLeft" : "PostRight", StallPicture(assets, "post"),
                    {side * kPostX, postMiddle}, kPostSize, kStallOrder);
    }
    SceneSprite(scene, *stall, "Sign", StallPicture(assets, "sign"), kSignAt, kSignSize, kStallOrder + 1);
    SceneSprite(scene, *stall, "Pot", StallPicture(assets, "pot"), kPotAt, kPotSize, kPotOrder);
}

void BuildBoard(engine::Scene& scene, const GameAssets& assets) {
    const CounterAssets& look = assets.counter;
    GameObject* counter = scene.CreateObject("Counter");
    // The upper edge of the button row in metres: -3.6 + 1.16 = -2.44. The counterTop value has to
    // be above this, or the board's height below becomes zero or negative.
    const float front = kScreenBottom + kPanelHeight / 100;
    const float top = look.counterTop;
    GameObject* board = SceneSprite(scene, *counter, "Top", StallPicture(assets, "board"),
                                    {0, (top + front) / 2}, {kStallWidth, top - front}, kBoardOrder);
    // AddSprite keeps a picture's proportions, which could leave gaps along the board; this one
    // has to fill its box from the button row up to the counter's top.
    board->GetComponent<engine::SpriteRenderer>()->preserveAspect = false;
    SceneSprite(scene, *counter, "Front", Box(palette::kWoodDark), {0, (front + kScreenBottom) / 2},
                {kBoardWidth, front - kScreenBottom}, kBoardOrder);
    for (std::size_t i = 0; i < look.slots.size(); ++i) {
        // The stand sits 0.42 of the bowl's size below the slot, next to the bowl's shadow at 0.4,
        // and is a quarter wider than the bowl, so it shows on both sides.
        GameObject* stand =
            SceneSprite(scene, *counter, "Stand" + std::to_string(i + 1), StallPicture(assets, "stand"),
                        look.slots[i] + Vec2{0, -look.bowlSize * 0.42f},
                        {look.bowlSize * 1.25f, look.bowlSize * 0.32f}, kStandOrder);
        // Stands are numbered from 1 while the slots count from 0: slots[0] belongs to stand 1.
        stand->AddComponent<TatakanScript>(static_cast<int>(i) + 1);
    }
    for (Topping drink : {Topping::Tea, Topping::OrangeJuice}) {
        const std::string name(ToppingName(drink));
        const Vec2 at = drink == Topping::Tea ? look.teaPos : look.orangePos;
        // The cup's place is the given position; the machine's middle is 0.35 m above it, so the
        // cup stands at its lower part.
        GameObject* machine =
            SceneSprite(scene, *counter, name + "Dispenser", StallPicture(assets, name + "Dispenser"),
                        at + Vec2{0, 0.35f}, {1.0f, 1.5f}, kStandOrder);
        machine->AddComponent<OwnedItemOnly>(drink);
    }
}

void BuildTrash(engine::Scene& scene, const GameAssets& assets) {
    const CounterAssets& look = assets.counter;
    GameObject* trash = scene.CreateObject("Trash");
    trash->SetTag(std::string(FingerDrag::kTrashTag));
    trash->transform().SetPosition(look.trashPos);
    AddSprite(*trash, StallPicture(assets, "trash"), {0.9f, 0.9f}, kTrashOrder);
    auto* sound = trash->AddComponent<engine::AudioSource>();
    // Keeps the trash silent when the level starts; the clip waits until it is played.
    sound->SetPlayOnAwake(false);
    sound->SetClip(engine::MakeNoise("trash", {.seconds = look.trashSoundSeconds,
                                               .seed = 7,
                                               .lowPass = look.trashSoundLowPass,
                                               .envelope = {.attack = 0.002, .release = 0.1, .decay = 12},
                                               .amplitude = look.trashSoundAmplitude}));
}

// A quick shake of the picture below a button that says "not now"; the button itself stays in its row.
void AddShake(GameObject& button, engine::Transform& picture) {
    engine::Transform* shaken = &picture;
    AddWiggle(
        button,
        [shaken](float t) {
            // Four swings, faster than the bowl's rock: the first peak, at t = 1/16, is 14 *
            // 15/16, about 13.1, and the picture is upright again at t = 1.
            shaken->SetLocalRotation(14 * std::sin(t * 8 * std::numbers::pi_v<float>) * (1 - t));
        },
        0.4);
}

// One button of the bottom row: its picture, and for items its stock number and refill bar. A tap while
// the item refills shakes the button and buzzes.
engine::Button* ItemButton(GameObject& row, TapManager& tap, const std::string& name, engine::Sprite picture,
                           Color colour) {
    GameObject* object = ui::Element(row, name, {0, 0}, {kButtonSize, kButtonSize});
    engine::Button* button = ui::AddButton(*object, "", colour);
    // The picture keeps to the top left, the stock number to the bottom right, so the number never
    // covers the picture.
    GameObject* shown = ui::Anchored(*object, "Picture", {0.5f, 0.5f}, {-12, 18}, {46, 46});
    ui::AddPicture(*shown, std::move(picture));
    AddShake(*object, shown->transform());
    // Holds the TapManager by reference and the button by pointer, so both must exist for as long
    // as the button can be tapped. The object passed on is the one that carries the shake's
    // animator.
    button->onRefused.AddPersistentListener([&tap, object] { tap.RefuseItem(*object); });
    return button;
}

// Returns just the number's text, which the caller registers in TapManager::amounts; the refill
// bar remains a child of the button under the name "RefillBar".
engine::Text* AddStock(GameObject& button) {
    GameObject* stock = ui::Anchored(button, "Stock", {1, 0}, {-20, 16}, {36, 26});
    engine::Text* text = ui::AddLabel(*stock, "", 22, palette::kInk, engine::TextAlign::Right);
    text->SetBold(true);
    GameObject* bar = ui::Anchored(button, "RefillBar", {0.5f, 0}, {0, 6}, {kButtonSize - 14, 8});
    engine::Image* fill = ui::AddPicture(*bar, engine::Image::WhiteRectangle(), palette::kGreen);
    // The bar is a stretched white rectangle, 82 by 8 units; keeping its square proportions would
    // shrink it to a dot.
    fill->preserveAspect = false;
    fill->fillMethod = engine::FillMethod::Horizontal;
    // Starts empty, so no refill shows before one is under way.
    fill->SetFillAmount(0);
    return text;
}

// Where the three groups of the bottom row start, canvas units from the left. The left-handed layout puts
// the bowl button at the right end and the items at the left; the drinks stay under their machines, so
// each drink button is beside the machine it pours from in either layout.
struct RowPlaces {
    float bowl;
    float items;
    float drinks;
};
// The groups follow each other without overlap: the bowl button covers 16 to 136, the items 150 to
// 1000 and the drinks 1010 to 1264, inside the 1280 units of the panel.
constexpr RowPlaces kRightHandedRow{16, 150, 1010};
// Tighter than the other row: eight items need 838 units and two drinks 202, so from their starts
// they reach 930 and 1140, before the drinks at 938 and the bowl at 1152. A wider button or gap
// would make the groups collide here first.
constexpr RowPlaces kLeftHandedRow{1152, 92, 938};

// Plain pointers to objects the scene holds, passed from BuildButtons to CounterShortcuts. The
// eight items are given as their row, the other buttons one by one.
struct CounterButtons {
    engine::Button* bowl = nullptr;
    GameObject* items = nullptr;
    engine::Button* tea = nullptr;
    engine::Button* orangeJuice = nullptr;
};

CounterButtons BuildButtons(GameplayParts& parts, TapManager& tap) {
    GameObject* panel = ui::Anchored(parts.canvas, "CounterPanel", {0.5f, 0}, {0, 0}, {1280, kPanelHeight});
    CounterButtons buttons;
    const bool leftHanded = Accessibility::Read(parts.scene.world().application().Settings()).leftHanded;
    const RowPlaces places = leftHanded ? kLeftHandedRow : kRightHandedRow;

    GameObject* bowlRow = ui::Element(*panel, "BowlRow", {places.bowl, 10}, {120, kButtonSize});
    GameObject* bowl = ui::Element(*bowlRow, "BowlButton", {0, 0}, {120, kButtonSize});
    buttons.bowl = ui::AddButton(*bowl, "", palette::kAccent);
    ui::AddPicture(*ui::Anchored(*bowl, "Picture", {0.5f, 0.5f}, {0, 18}, {48, 48}),
                   StallPicture(parts.assets, "bowlButton"));
    const LocalizedText bowlText = parts.assets.screens.Get("counter.bowl");
    GameObject* caption = ui::Anchored(*bowl, "Caption", {0.5f, 0}, {0, 10}, {116, 24});
    ui::AddLabel(*caption, Localized(SessionOf(caption->world()), bowlText), 18, Color::White)->SetBold(true);
    caption->AddComponent<LocalizedLabel>(bowlText);
    // The TapManager is captured by reference; it lives in the same scene as the button and has to
    // stay there while the button can be clicked.
    buttons.bowl->onClick.AddPersistentListener([&tap] { tap.CreateItem(); });

    // Eight buttons of 96 with seven gaps of 10 take 838 of these 850 units, so a ninth item would
    // not fit.
    buttons.items = ui::Element(*panel, "Items", {places.items, 10}, {850, kButtonSize});
    auto* layout = buttons.items->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 10;
    for (Topping item : kToppings) {
        const std::string name(ToppingName(item));
        engine::Button* button =
            ItemButton(*buttons.items, tap, std::string(TapManager::kButtonPrefix) + name,
                       ItemPicture(parts.assets.catalogue, item), palette::kCream);
        // The name is copied into the listener, because the local string is gone after this turn
        // of the loop.
        button->onClick.AddPersistentListener([&tap, name] { tap.AddTopping(name); });
        button->gameObject().AddComponent<OwnedItemOnly>(item);
        // Ties the item to the text that shows its stock. The entries follow the buttons: the
        // eight toppings first, then tea and orange juice.
        tap.amounts.push_back({item, AddStock(button->gameObject())});
    }

    GameObject* drinks = ui::Element(*panel, "Drinks", {places.drinks, 10}, {254, kButtonSize});
    drinks->AddComponent<engine::HorizontalLayoutGroup>()->spacing = 10;
    for (Topping item : {Topping::Tea, Topping::OrangeJuice}) {
        const std::string name(ToppingName(item));
        engine::Button* button = ItemButton(*drinks, tap, std::string(TapManager::kButtonPrefix) + name,
                                            DrinkPicture(parts.assets, name), palette::kSky);
        // The number is also the drink's place in TapManager::drinkPrefabs, which
        // BuildGameplayCounter fills with tea first and orange juice second; change the order in
        // both places together.
        const int drinkType = item == Topping::Tea ? 0 : 1;
        button->onClick.AddPersistentListener([&tap, drinkType] { tap.AddDrinks(drinkType); });
        button->gameObject().AddComponent<OwnedItemOnly>(item);
        tap.amounts.push_back({item, AddStock(button->gameObject())});
        (item == Topping::Tea ? buttons.tea : buttons.orangeJuice) = button;
    }
    return buttons;
}

}  // namespace

// Expects the canvas, the scene and the loaded assets in `parts`, and should run once per scene:
// each call adds another counter and another TapManager with its own row of buttons.
void BuildGameplayCounter(GameplayParts& parts) {
    const CounterAssets& look = parts.assets.counter;
    BuildStall(parts.scene, parts.assets);
    BuildBoard(parts.scene, parts.assets);
    BuildTrash(parts.scene, parts.assets);

    GameObject* root = parts.scene.CreateObject("TapManager");
    root->SetTag(std::string(TapManager::kTag));
    auto* tap = root->AddComponent<TapManager>();
    tap->mirotPrefabs = BowlTemplate(parts.assets);
    tap->mirotNum = look.bowlPool;
    tap->coinTerbang = CoinTemplate(parts.assets);
    tap->drinkPrefabs = {DrinkTemplate(parts.assets, "Tea"), DrinkTemplate(parts.assets, "OrangeJuice")};
    tap->drinkPoolNum = look.drinkPool;
    // The same slots BuildBoard used for the stands, so a bowl's place and its stand stay together
    // when counter.json changes.
    tap->mirotPos = look.slots;
    tap->teaPos = look.teaPos;
    tap->orangePos = look.orangePos;
    tap->tweenSpeed = look.tweenSpeed;

    // Has to come after the TapManager exists, since this call both wires the listeners to it and
    // appends to its amounts.
    const CounterButtons buttons = BuildButtons(parts, *tap);
    auto* shortcuts = root->AddComponent<CounterShortcuts>();
    shortcuts->bowlButton = buttons.bowl;
    shortcuts->itemRow = buttons.items;
    shortcuts->teaButton = buttons.tea;
    shortcuts->orangeJuiceButton = buttons.orangeJuice;
}

}  // namespace sarvoli
