#include "game/scenes/customer_templates.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <tuple>

#include "engine/audio/audio_source.h"
#include "engine/audio/clip_synth.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "game/core/accessibility.h"
#include "game/level/customer_script.h"
#include "game/level/drink_script.h"
#include "game/level/mirot_script.h"
#include "game/level/order_layout.h"
#include "game/level/patience_alarm.h"
#include "game/presentation/pop_in.h"
#include "game/presentation/walk_in.h"
#include "game/scenes/palette.h"

namespace sarvoli {

namespace {

namespace ui = engine::ui_builder;
using engine::GameObject;
using engine::Vec2;

// Drawing orders: the customer stands behind the counter's board (5); the balloon, the money and the
// thief come in front of it.
constexpr int kBodyOrder = 1;
// Within the balloon the cloud and divider lie lowest, the pictures one step above them and the
// ticks on top, so a tick stays visible over the picture it marks.
constexpr int kBalloonOrder = 20;
constexpr int kOrderItemOrder = 21;
constexpr int kTickOrder = 24;
constexpr int kMoneyOrder = 40;

constexpr Vec2 kColliderSize{1.6f, 2.2f};
constexpr Vec2 kFacePosition{0, 0.35f};
constexpr float kFaceSize = 1.1f;
constexpr Vec2 kShirtPosition{0, -0.55f};
constexpr Vec2 kShirtSize{1.3f, 0.9f};
constexpr Vec2 kBalloonPosition{0, 1.8f};
constexpr Vec2 kBalloonSize{3.1f, 1.1f};
constexpr Vec2 kBarPosition{0, 1.05f};
constexpr Vec2 kMoneyPosition{0, -1.55f};  // on the counter in front of the customer
constexpr Vec2 kThiefPosition{0.9f, -1.2f};
constexpr float kThiefSize = 1.1f;
// A drawn person: seen from the waist up, its lower edge just behind the counter's board.
constexpr Vec2 kPersonPosition{0, -0.33f};
constexpr Vec2 kPersonSize{1.6f, 2.56f};
constexpr float kDrawnFaceSize = 0.72f;
constexpr Vec2 kThanksAbove{0.42f, 0.42f};  // from the face's centre
constexpr float kThanksSize = 0.42f;

// Toppings sit in two rows of four beside the bowl in the balloon, each picture 42 px on the 1280 × 720
// screen, so a full order of eight and a drink reads as well as a short one.
constexpr int kToppingColumns = 4;
constexpr float kToppingSize = 0.42f;
constexpr float kToppingStep = 0.44f;
constexpr float kToppingRow = 0.22f;  // above and below the balloon's middle

// Creates the child in the parent's own scene. The position is local, so the whole customer moves
// with its root.
GameObject* Child(GameObject& parent, std::string name, Vec2 position) {
    GameObject* child = parent.scene()->CreateObject(std::move(name), &parent);
    child->transform().SetLocalPosition(position);
    return child;
}

// Keeps the sprite's proportions inside `size`. Callers that want a box stretched to the exact
// size switch preserveAspect off on the returned renderer.
engine::SpriteRenderer* Picture(GameObject& object, engine::Sprite sprite, Vec2 size, int order) {
    auto* renderer = object.AddComponent<engine::SpriteRenderer>(std::move(sprite), size);
    renderer->preserveAspect = true;
    renderer->sortingOrder = order;
    return renderer;
}

// Takes the first record that matches the item and has an image; a matching record without one is
// passed over. When none is left, the item's name is drawn as text, so an order stays readable
// without its picture.
engine::Sprite ItemPicture(const Catalogue& catalogue, Topping item) {
    for (const Toppings& record : catalogue.toppings) {
        if (record.Item() == item && record.Image()) {
            return record.Image();
        }
    }
    return engine::MakeTextSprite(std::string(ToppingName(item)), palette::kInk);
}

// The tick starts hidden. It has the same name in the bowl part and the drink part, and is told
// apart by its parent.
void AddTick(GameObject& parent, Vec2 position) {
    GameObject* tick = Child(parent, std::string(MirotScript::_checkListString), position);
    Picture(*tick, engine::MakeEmojiSprite("✅"), {0.32f, 0.32f}, kTickOrder);
    tick->SetActive(false);
}

// "MirotSetParent/MirotSet": the base and one child per topping, every one named by its item. The toppings
// the order shows take the first cells of two rows of four beside the bowl.
void BuildBowlPart(GameObject& balloon, const Catalogue& catalogue) {
    GameObject* group = Child(balloon, "MirotSetParent", {-0.45f, 0});
    GameObject* set = Child(*group, "MirotSet", {});
    GameObject* base = Child(*set, std::string(MirotScript::_mirotString), {-0.74f, 0});
    Picture(*base, ItemPicture(catalogue, Topping::Mirot), {0.56f, 0.56f}, kOrderItemOrder);
    std::vector<Vec2> cells;
    for (int i = 0; i < 8; ++i) {
        const auto item = static_cast<Topping>(static_cast<int>(Topping::Kerupuk) + i);
        cells.push_back({-0.35f + kToppingStep * static_cast<float>(i % kToppingColumns),
                         i < kToppingColumns ? kToppingRow : -kToppingRow});
        GameObject* topping = Child(*set, std::string(ToppingName(item)), cells.back());
        Picture(*topping, ItemPicture(catalogue, item), {kToppingSize, kToppingSize}, kOrderItemOrder);
    }
    AddTick(*set, {-0.55f, -0.3f});
    set->AddComponent<MirotScript>()->orderSet = true;
    set->AddComponent<OrderLayout>()->cells = std::move(cells);
}

// "DrinkGroup": the Tea and OrangeJuice pictures (tagged like the drinks that match them) and a tick.
void BuildDrinkPart(GameObject& balloon, const Catalogue& catalogue) {
    GameObject* group = Child(balloon, "DrinkGroup", {1.2f, 0});
    auto* drinks = group->AddComponent<DrinkScript>();
    drinks->orderSet = true;
    for (Topping item : {Topping::Tea, Topping::OrangeJuice}) {
        GameObject* picture = Child(*group, std::string(ToppingName(item)), {});
        picture->SetTag(std::string(ToppingName(item)));
        Picture(*picture, ItemPicture(catalogue, item), {0.5f, 0.5f}, kOrderItemOrder);
        drinks->drinkObj[item == Topping::Tea ? 0 : 1] = picture;
    }
    AddTick(*group, {0.2f, -0.3f});
}

void BuildBalloon(GameObject& root, const Catalogue& catalogue) {
    GameObject* balloon = Child(root, std::string(CustomerScript::kBalloonName), kBalloonPosition);
    GameObject* cloud = Child(*balloon, "Cloud", {});
    Picture(*cloud, ui::RoundedBox(palette::kPaper, 0.4f), kBalloonSize, kBalloonOrder)->preserveAspect =
        false;
    GameObject* divider = Child(*balloon, "Divider", {0.87f, 0});
    Picture(*divider, ui::RoundedBox(palette::kMuted, 0.5f), {0.03f, 0.8f}, kBalloonOrder)->preserveAspect =
        false;
    BuildBowlPart(*balloon, catalogue);
    BuildDrinkPart(*balloon, catalogue);
}

// The cues that do not rely on colour: the seconds left, in dark figures on a light plate over the bar's
// middle, and the mood mark at the bar's right end. The alarm shows them when the player chose them.
void AddPatienceCues(GameObject& canvas, GameObject& frame, PatienceAlarm& alarm) {
    // The plate is a child of the frame and therefore shakes along with it, while the mood mark
    // below hangs on the canvas and stays still.
    GameObject* plate = ui::Anchored(frame, "Seconds", {0.5f, 0.5f}, {}, {40, 22});
    ui::AddPicture(*plate, ui::RoundedBox(palette::kPaper, 0.5f))->preserveAspect = false;
    GameObject* figures = ui::Filling(*plate, "Figures");
    alarm.seconds = ui::AddLabel(*figures, "", 18, palette::kInk);
    alarm.seconds->SetBold(true);
    plate->SetActive(false);
    // The alarm gets both the plate, to show or hide the whole cue, and the label inside it, to
    // write the figures.
    alarm.secondsPlate = plate;
    GameObject* mood = ui::Anchored(canvas, "Mood", {1, 0.5f}, {18, 0}, {26, 26});
    ui::AddPicture(*mood, engine::MakeEmojiSprite("💢"));
    mood->SetActive(false);
    alarm.moodMark = mood;
}

// The world-space "Canvas" with the patience bar; a clock shows and the bar shakes in the last seconds.
engine::Image* BuildPatienceBar(GameObject& root) {
    GameObject* canvas = Child(root, std::string(CustomerScript::kCanvasName), kBarPosition);
    canvas->AddComponent<engine::RectTransform>(Vec2{0.5f, 0.5f}, Vec2{0.5f, 0.5f}, Vec2{0.5f, 0.5f}, Vec2{},
                                                Vec2{170, 26});
    canvas->AddComponent<engine::Canvas>()->renderMode = engine::CanvasRenderMode::WorldSpace;
    // Interface units become world units at a hundredth: the canvas of 170 by 26 is 1.7 by 0.26 in
    // the scene.
    canvas->transform().SetLocalScale({0.01f, 0.01f});
    // Shifted 12 to the right of the middle, the frame covers -58 to 82 of the canvas's -85 to 85,
    // which leaves the left end free for the clock.
    GameObject* frame = ui::Anchored(*canvas, "Frame", {0.5f, 0.5f}, {12, 0}, {140, 22});
    ui::AddPicture(*frame, ui::RoundedBox(engine::Color::White, 0.5f), palette::kShade)->preserveAspect =
        false;
    GameObject* fill = ui::Filling(*frame, "Bar", 3);
    // A white box tinted by the image's colour, so the bar's colour can change without a new
    // sprite.
    engine::Image* bar =
        ui::AddPicture(*fill, ui::RoundedBox(engine::Color::White, 0.5f), engine::Color::Green);
    bar->preserveAspect = false;
    bar->fillMethod = engine::FillMethod::Horizontal;
    GameObject* clock = ui::Anchored(*canvas, "Clock", {0, 0.5f}, {12, 0}, {26, 26});
    ui::AddPicture(*clock, engine::MakeEmojiSprite("⏰"));
    clock->SetActive(false);
    auto* alarm = canvas->AddComponent<PatienceAlarm>();
    // Two different things are called bar: the alarm gets the frame, which carries the fill and
    // the seconds with it, whereas the returned image is the fill alone, whose amount shows the
    // patience.
    alarm->bar = frame;
    alarm->clock = clock;
    AddPatienceCues(*canvas, *frame, *alarm);
    return bar;
}

// The money hangs on the root and not on the body, which keeps it out of the animator's reach. It
// is hidden until the customer has something to leave, and has its own tag and collider so it can
// be told from the customer when touched.
void BuildMoney(GameObject& root, const CustomerAssets& customers) {
    GameObject* money = Child(root, std::string(CustomerScript::kMoneyName), kMoneyPosition);
    money->SetTag(std::string(CustomerScript::kMoneyTag));
    Picture(*money, engine::MakeEmojiSprite(customers.money), {0.75f, 0.75f}, kMoneyOrder);
    money->AddComponent<engine::BoxCollider2D>(Vec2{0.8f, 0.6f});
    money->SetActive(false);
}

engine::Sprite ArtOr(const std::string& art, const std::string& emoji) {
    return art.empty() ? engine::MakeEmojiSprite(emoji) : engine::MakeArtSprite(art);
}

engine::Template ThiefTemplate(const CustomerAssets& customers) {
    return {"Maling", true, [picture = ArtOr(customers.thiefArt, customers.thief)](GameObject& root) {
                GameObject* thief = Child(root, "Picture", kThiefPosition);
                Picture(*thief, picture, {kThiefSize, kThiefSize}, kMoneyOrder + 1);
            }};
}

// The faces a customer shows. A drawn person wears the drawn faces; an emoji customer keeps its own face
// while it waits and is content after eating.
struct Moods {
    engine::Sprite waiting;
    engine::Sprite impatient;
    engine::Sprite angry;
    engine::Sprite eating;
    engine::Sprite happy;
};

Moods MoodsOf(const CustomerKind& kind, const CustomerAssets& customers) {
    const CustomerFaces& faces = customers.faces;
    const bool drawn = !kind.art.empty();
    const auto face = [drawn](const std::string& art, const std::string& emoji) {
        return drawn && !art.empty() ? engine::MakeArtSprite(art) : engine::MakeEmojiSprite(emoji);
    };
    Moods moods;
    moods.waiting = face(faces.waiting, kind.face);
    moods.impatient = face(faces.impatient, kind.face);
    moods.angry = face(faces.angry, customers.angryFace);
    moods.eating = face(faces.eating, customers.eatingFace);
    moods.happy = face(faces.happy, customers.eatingFace);
    return moods;
}

struct BodyParts {
    GameObject* body = nullptr;
    GameObject* thanks = nullptr;  // pops over the head when the order is served
    engine::SpriteRenderer* face = nullptr;
    engine::SpriteRenderer* figure = nullptr;  // the drawn person, or the emoji customer's shirt
    WalkIn* walk = nullptr;
    Moods moods;
};

BodyParts BuildBody(GameObject& root, const CustomerKind& kind, const CustomerAssets& customers) {
    BodyParts parts;
    parts.moods = MoodsOf(kind, customers);
    parts.body = Child(root, "Body", {});
    parts.walk = parts.body->AddComponent<WalkIn>();
    parts.walk->still = Accessibility::Read(root.world().application().Settings()).reducedMotion;
    if (kind.art.empty()) {
        GameObject* shirt = Child(*parts.body, "Shirt", kShirtPosition);
        parts.figure = Picture(*shirt, ui::RoundedBox(kind.shirt, 0.45f), kShirtSize, kBodyOrder);
        parts.figure->preserveAspect = false;
        GameObject* face = Child(*parts.body, "Face", kFacePosition);
        parts.face = Picture(*face, parts.moods.waiting, {kFaceSize, kFaceSize}, kBodyOrder + 1);
        return parts;
    }
    GameObject* person = Child(*parts.body, "Person", kPersonPosition);
    parts.figure = Picture(*person, engine::MakeArtSprite(kind.art), kPersonSize, kBodyOrder);
    GameObject* face = Child(*parts.body, "Face", kPersonPosition + kind.faceAt);
    parts.face = Picture(*face, parts.moods.waiting, {kDrawnFaceSize, kDrawnFaceSize}, kBodyOrder + 1);
    if (!customers.thanksArt.empty()) {
        parts.thanks = Child(*parts.body, "Thanks", kPersonPosition + kind.faceAt + kThanksAbove);
        Picture(*parts.thanks, engine::MakeArtSprite(customers.thanksArt), {kThanksSize, kThanksSize},
                kBalloonOrder);
        parts.thanks->AddComponent<PopIn>()->still = parts.walk->still;
        parts.thanks->SetActive(false);
    }
    return parts;
}

// Idle breathes and glances, and looks impatient once half the patience is gone; Angry swaps to the angry
// face and shakes; Eat swaps to the eating face and bounces; Disappear walks the person off to its side
// and fades it (not the money, which stays on the counter) and holds its end, happy when it was fed. The
// walk to the counter (WalkIn) adds to every pose. The states' lengths are the customer's timing, so only
// what they show is presentation. With reduced motion the faces still change and the body fades, but
// nothing bobs, shakes, bounces or walks.
void BuildAnimator(GameObject& root, const BodyParts& parts, const CustomerAssets& customers,
                   const engine::Image& patience) {
    auto* animator = root.AddComponent<engine::Animator>();
    const float sway = Accessibility::Read(root.world().application().Settings()).reducedMotion ? 0.0f : 1.0f;
    const Moods moods = parts.moods;
    const Vec2 faceRest = parts.face->gameObject().transform().LocalPosition();
    const auto move = [parts, sway](Vec2 offset, float alpha) {
        parts.body->transform().SetLocalPosition(offset * sway + parts.walk->Offset());
        parts.face->color.a = alpha;
        parts.figure->color.a = alpha;
    };
    const auto pose = [parts, move, faceRest, sway](const engine::Sprite& face, Vec2 offset, float glance) {
        parts.face->sprite = face;
        if (parts.thanks) {
            parts.thanks->SetActive(face == parts.moods.eating);
        }
        parts.face->gameObject().transform().SetLocalPosition(faceRest + Vec2{glance * sway, 0});
        move(offset, 1);
    };
    constexpr float kTau = 2 * std::numbers::pi_v<float>;
    constexpr float kImpatientFrom = 0.5f;  // share of the patience left
    const engine::Image* bar = &patience;
    animator->AddState({"Idle", 1.6, true, "", [pose, moods, bar](float t) {
                            const bool impatient = bar->FillAmount() < kImpatientFrom;
                            pose(impatient ? moods.impatient : moods.waiting, {0, 0.03f * std::sin(kTau * t)},
                                 0.02f * std::sin(kTau * t + 1));
                        }});
    animator->AddState({"Angry", 0.4, true, "", [pose, moods](float t) {
                            pose(moods.angry, {0.05f * std::sin(kTau * t), 0}, 0);
                        }});
    animator->AddState({"Eat", 0.4, true, "", [pose, moods](float t) {
                            pose(moods.eating, {0, 0.08f * std::abs(std::sin(kTau * t / 2))}, 0);
                        }});
    // The face stays as it was, an angry customer leaves angry, but a fed one leaves happy.
    animator->AddState({"Disappear", customers.leaveSeconds, false, "", [parts, moods, move](float t) {
                            if (parts.face->sprite == moods.eating) {
                                parts.face->sprite = moods.happy;
                            }
                            if (parts.thanks) {
                                parts.thanks->SetActive(parts.face->sprite == moods.happy && t < 0.5f);
                            }
                            const float side = parts.walk->Side();
                            move({side * 1.6f * t * t, 0.04f * std::abs(std::sin(3 * kTau * t))}, 1 - t);
                        }});
    animator->AddTransition("Idle", "Angry", "Angry");
    for (const char* from : {"Idle", "Angry"}) {
        animator->AddTransition(from, "Eat", "Eat");
    }
    for (const char* from : {"Idle", "Angry", "Eat"}) {
        animator->AddTransition(from, "Disappear", "Disappear");
    }
}

void BuildCustomer(GameObject& root, const CustomerKind& kind, const CustomerAssets& customers,
                   const Catalogue& catalogue, const CustomerVoices& voices) {
    root.SetTag(std::string(CustomerScript::kTag));
    root.SetLayer(CustomerScript::kLayer);
    root.AddComponent<engine::BoxCollider2D>(kColliderSize);
    auto* voice = root.AddComponent<engine::AudioSource>();
    voice->SetPlayOnAwake(false);
    voice->SetPitch(kind.voicePitch);
    const BodyParts parts = BuildBody(root, kind, customers);
    BuildBalloon(root, catalogue);
    engine::Image* bar = BuildPatienceBar(root);
    BuildAnimator(root, parts, customers, *bar);
    BuildMoney(root, customers);
    auto* customer = root.AddComponent<CustomerScript>();
    customer->waitTime = kind.waitTime;
    customer->drinkPrice = kind.drinkPrice;
    customer->patientBar = bar;
    customer->malingPrefabs = ThiefTemplate(customers);
    customer->moneySound = voices.money;
    customer->orderSpeech = voices.ordering;
    customer->thanksSpeech = voices.thanking;
}

// Every phrase shares one instrument, with overtones that weaken from 1 to 0.2 and a quick decay,
// so the phrases sound like one speaker and differ in melody alone.
engine::AudioClipPtr Phrase(std::string name, const std::vector<engine::MelodyNote>& notes) {
    engine::MelodySettings settings;
    settings.tempo = 420;
    settings.amplitude = 0.35f;
    settings.instrument.harmonics = {1.0f, 0.6f, 0.35f, 0.2f};
    settings.instrument.envelope = {.attack = 0.01, .release = 0.04, .decay = 6};
    return engine::MakeMelody(std::move(name), notes, settings);
}

CustomerVoices GenerateVoices() {
    CustomerVoices voices;
    voices.ordering = {
        Phrase("voice.order.1", {{"E4"}, {"G4"}, {"E4", 2}}),
        Phrase("voice.order.2", {{"D4"}, {"A4", 2}}),
        Phrase("voice.order.3", {{"G4"}, {"E4"}, {"A4"}, {"G4", 2}}),
    };
    voices.thanking = {
        Phrase("voice.thanks.1", {{"C5"}, {"E5"}, {"G5", 2}}),
        Phrase("voice.thanks.2", {{"G4"}, {"C5", 2}}),
        Phrase("voice.thanks.3", {{"E5"}, {"D5"}, {"G5", 2}}),
    };
    engine::ChordSettings chime;
    // The two tones stand close to 3:2, a perfect fifth, which rings as one clear chime.
    chime.frequencies = {1318.5, 1975.5};
    chime.seconds = 0.35;
    chime.envelope = {.attack = 0.003, .release = 0.1, .decay = 8};
    voices.money = engine::MakeChord("money.chime", chime);
    return voices;
}

}  // namespace

// The first call does the synthesis; later calls return a copy of the stored lists.
CustomerVoices MakeCustomerVoices() {
    // Generated once per run and shared by every level built afterwards.
    static const CustomerVoices voices = GenerateVoices();
    return voices;
}

std::vector<engine::Template> MakeCustomerTemplates(const CustomerAssets& customers,
                                                    const Catalogue& catalogue,
                                                    const CustomerVoices& voices) {
    // Every copy of every kind reads the same values.
    const auto shared = std::make_shared<const std::tuple<CustomerAssets, Catalogue, CustomerVoices>>(
        customers, catalogue, voices);
    std::vector<engine::Template> templates;
    for (const CustomerKind& kind : customers.kinds) {
        // `kind` is copied into the function because the loop's reference does not outlast the
        // loop. With no kinds the list comes back empty.
        templates.push_back({"Customer_" + kind.name, true, [kind, shared](GameObject& root) {
                                 const auto& [assets, items, sounds] = *shared;
                                 BuildCustomer(root, kind, assets, items, sounds);
                             }});
    }
    return templates;
}

}  // namespace sarvoli
