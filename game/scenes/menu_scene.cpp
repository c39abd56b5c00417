/*
 * Builds the menu: wallet, level list, shop row, bonus entries, options, navigation bar, promotion
 * panel, first-time tour and games-service buttons, nearly all on one canvas. BuildMenuScene runs
 * the helpers in order, and each places its objects, adds components and hands them pointers to
 * the widgets they work with. Button listeners capture raw pointers to components or objects of
 * the same scene. Panels that open later are built at once and kept inactive. Level buttons are
 * not created here: the list receives templates and per-level values instead.
 */
#include <fmt/format.h>

#include <memory>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "game/core/button_helper.h"
#include "game/core/save_at_start.h"
#include "game/level/level_list.h"
#include "game/level/level_settings.h"
#include "game/level/star_display.h"
#include "game/presentation/audio_trigger.h"
#include "game/presentation/localized_widgets.h"
#include "game/presentation/scroll_bar_hint.h"
#include "game/scenes/audio_player.h"
#include "game/scenes/back_key.h"
#include "game/scenes/bonus_panel.h"
#include "game/scenes/bonus_stage_entries.h"
#include "game/scenes/bowl_clean_entry.h"
#include "game/scenes/cross_promo_panel.h"
#include "game/scenes/games_service_parts.h"
#include "game/scenes/level_hand_over.h"
#include "game/scenes/option_panel_builder.h"
#include "game/scenes/palette.h"
#include "game/scenes/scene_builders.h"
#include "game/scenes/screen_decor.h"
#include "game/scenes/shop_row.h"
#include "game/shop/button_interact.h"
#include "game/shop/free_token.h"
#include "game/shop/lives_display.h"
#include "game/shop/menu_tutorial_lock.h"
#include "game/shop/money_display.h"
#include "game/shop/token_display.h"
#include "game/shop/trade_gems_lives.h"
#include "game/shop/tutorial_next_override.h"
#include "game/shop/tutorials_sequence.h"

namespace sarvoli {

namespace ui = engine::ui_builder;
namespace localized = localized_widgets;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {

// Six columns need 6 × 104 + 5 × 2 of spacing + 28 of padding = 662, which fits the scroll view's
// 700 - 32 = 668. A wider cell or an extra column must be checked against this sum.
constexpr Vec2 kLevelCell{104, 118};
// The level list takes the left of the screen; the shop's card and row take the right.
constexpr int kLevelColumns = 6;
// The heading, the scroll view and the scroll bar are all sized from this, so they follow when it
// changes.
constexpr Vec2 kLevelPanelSize{700, 440};

// A faint star for each star of a level still to be won.
constexpr Color kStarToWin{0.35f, 0.25f, 0.15f, 0.3f};

// The next level to play stands out: a thick light frame round its button and a play sign in its corner.
GameObject* NextLevelMark(GameObject& button) {
    // The mark fills the button and is returned for StarDisplay to hold; its visibility is not set
    // here.
    GameObject* mark = ui::Filling(button, "NextMark");
    engine::SpriteRecipe frame;
    frame.shape = engine::ShapeKind::RoundedRectangle;
    frame.fill = Color::Clear;
    frame.outline = palette::kPaper;
    frame.outlineWidth = 0.07f;
    frame.cornerRadius = 0.2f;
    // The button is 104 × 118, not square, so the frame has to stretch to reach its edges.
    ui::AddPicture(*mark, engine::MakeShapeSprite(std::move(frame)))->preserveAspect = false;
    GameObject* play = ui::Element(*mark, "Play", {68, 4}, {30, 30});
    ui::AddPicture(*play, engine::MakeEmojiSprite("▶️"));
    return mark;
}

// A level button in one look: the number on a coloured tile, the look's picture (drawn when art.json draws
// it, else its emoji), and three stars below
// that show the best result; a lock on a level not open yet. Locked buttons are drawn greyed by the button
// itself. The number keeps to the band between the pictures in the top corners and the stars, so even at
// the largest text size it covers neither.
engine::Template LevelButtonTemplate(const LevelButtonLook& look,
                                     std::shared_ptr<const LevelListAssets> levels,
                                     std::shared_ptr<const std::vector<engine::Template>> kinds,
                                     engine::Sprite drawn) {
    // Chosen once, when the template is made, and captured by value, so buttons made from one
    // template share the same picture.
    const engine::Sprite picture = drawn ? drawn : engine::MakeEmojiSprite(look.picture);
    // The captures are copies and shared pointers, because the template outlives the call that
    // makes it. A reference to the look or to the caller's local lists would dangle by the time a
    // button is built.
    return {"LevelButton_" + look.name, false, [look, levels, kinds, picture](GameObject& root) {
                root.SetName("LevelButton");
                root.AddComponent<engine::RectTransform>();
                root.AddComponent<engine::Image>(ui::RoundedBox(Color::White, 0.2f), look.colour);
                auto* button = root.AddComponent<engine::Button>();
                GameObject* pictureBox = ui::Element(root, "Picture", {6, 4}, {30, 30});
                ui::AddPicture(*pictureBox, picture);
                // The band runs from 35 to 79: the corner pictures end at 4 + 30 = 34 and the
                // stars begin at 80. The label starts empty and is handed to LevelSettings as
                // childText below.
                GameObject* number = ui::Element(root, "Number", {0, 35}, {kLevelCell.x, 44});
                engine::Text* numberText = ui::AddLabel(*number, "", 32, Color::White);
                numberText->SetBold(true);

                auto* settings = root.AddComponent<LevelSettings>();
                settings->thisButton = button;
                settings->childText = numberText;
                // The kinds are copied here, since ApplyLevelListValues takes its vector by value
                // and moves from it. The shared list stays whole for the next button.
                ApplyLevelListValues(*settings, *levels, *kinds);
                button->onClick.AddPersistentListener([settings] { settings->SetLevelDiff(); });

                auto* display = root.AddComponent<StarDisplay>();
                for (int k = 0; k < 3; ++k) {
                    // The stars start at x = 8, 38 and 68. With a width of 28 the last ends at 96
                    // of the cell's 104, and they end at 108 of its 118 in height. A star and its
                    // shadow have the same place and size, and the same index in StarDisplay's two
                    // arrays.
                    const Vec2 place{8 + 30.0f * static_cast<float>(k), 80};
                    GameObject* shadow = ui::Element(root, fmt::format("StarShadow{}", k), place, {28, 28});
                    ui::AddPicture(*shadow, engine::MakeEmojiSprite("⭐"), kStarToWin);
                    display->shadows[static_cast<std::size_t>(k)] = shadow;
                    GameObject* star = ui::Element(root, fmt::format("Star{}", k), place, {28, 28});
                    ui::AddPicture(*star, engine::MakeEmojiSprite("⭐"));
                    display->stars[static_cast<std::size_t>(k)] = star;
                }
                // The lock takes the same corner and size as the play sign in NextLevelMark, so
                // the two would overlap if both were shown.
                GameObject* lock = ui::Element(root, "Lock", {68, 4}, {30, 30});
                ui::AddPicture(*lock, engine::MakeEmojiSprite("🔒"));
                display->lock = lock;
                display->nextMark = NextLevelMark(root);
            }};
}

// A thin bar beside the level list: its thumb shows how much of the list is in sight and where, so the
// list reads as one that scrolls even before a finger tries.
void AddScrollBar(GameObject& frame, engine::ScrollRect& scroll) {
    // The track stands in the frame's right margin: it covers x from 686 to 694, while the scroll
    // view ends at 16 + 668 = 684. From y = 60 to 424 it stays 4 inside the view's top and bottom,
    // 56 and 428.
    GameObject* track =
        ui::Element(frame, "ScrollBar", {kLevelPanelSize.x - 14, 60}, {8, kLevelPanelSize.y - 76});
    ui::AddPicture(*track, ui::RoundedBox(Color::White, 0.5f), palette::kCream)->preserveAspect = false;
    // The height of 60 is a starting value; the hint gets the rectangles of both track and thumb,
    // along with the scroll view they reflect.
    GameObject* thumb = ui::Element(*track, "Thumb", {0, 0}, {8, 60});
    ui::AddPicture(*thumb, ui::RoundedBox(Color::White, 0.5f), palette::kWood)->preserveAspect = false;
    auto* hint = frame.AddComponent<ScrollBarHint>();
    hint->scroll = &scroll;
    hint->track = track->GetComponent<engine::RectTransform>();
    hint->thumb = thumb->GetComponent<engine::RectTransform>();
}

// Builds the frame, then the scrolling grid inside it, and last hands LevelList what it needs to
// fill the grid: the parent object, the level count, the values by level and a template for each
// look.
void BuildLevelList(GameObject& canvas, const GameAssets& assets) {
    GameObject* frame = ui::Anchored(canvas, "LevelPanel", {0, 0.5f}, {20, 20}, kLevelPanelSize);
    frame->AddComponent<engine::Image>(ui::RoundedBox(Color::White, 0.04f), palette::kPaper);
    GameObject* heading = ui::Element(*frame, "Heading", {0, 8}, {kLevelPanelSize.x, 44});
    localized::AddLabel(*heading, assets.screens.Get("menu.levels"), 30, palette::kWoodDark)->SetBold(true);

    GameObject* view =
        ui::Element(*frame, "LevelScroll", {16, 56}, {kLevelPanelSize.x - 32, kLevelPanelSize.y - 68});
    view->AddComponent<engine::Image>(ui::RoundedBox(Color::White, 0.03f), palette::kCream);
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    GameObject* content = view->scene()->CreateObject("LevelGrid", view);
    // The rectangle is pinned to the view's top edge and stretches over its width, so a list that
    // grows extends downwards. The height of 400 is a starting value, since the size fitter below
    // sets it from the rows.
    auto* contentRect = content->AddComponent<engine::RectTransform>(Vec2{0, 1}, Vec2{1, 1}, Vec2{0.5f, 1},
                                                                     Vec2{}, Vec2{0, 400});
    auto* grid = content->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = kLevelCell;
    grid->spacing = {2, 10};
    grid->padding = {.left = 14, .right = 14, .top = 12, .bottom = 12};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = kLevelColumns;
    // Without this the content would keep its starting height however many levels there are.
    // Twelve levels make two rows, 12 + 2 × 118 + 10 + 12 = 270, which fits the view's 372; a
    // thirteenth adds a row and makes 398, so the list begins to scroll.
    content->AddComponent<engine::ContentSizeFitter>()->verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = contentRect;
    AddScrollBar(*frame, *scroll);

    auto* list = frame->AddComponent<LevelList>();
    list->parentGroup = content;
    list->totalLevel = assets.levels.totalLevel;
    // Levels count from 1 and the vector from 0, so the values of level n land at index n - 1. The
    // loop covers the listed levels, whose number is separate from totalLevel.
    for (int level = 1; static_cast<std::size_t>(level) <= assets.levels.listed.size(); ++level) {
        list->levelValues.push_back(LevelValuesOf(assets.levels, level, LevelSettings().minutes));
    }
    // Built once and shared by the templates of all looks, so the customer templates are not made
    // again for each look.
    const auto kinds = LevelCustomerKinds(assets);
    // Shared, not copied into every button: the list carries each level's own values.
    const auto levels = std::make_shared<const LevelListAssets>(assets.levels);
    for (const LevelButtonLook& look : assets.levels.looks) {
        // The look's name is also the key of its drawing among the title art; when that yields no
        // sprite, LevelButtonTemplate falls back to the look's emoji.
        list->buttonPrefabs.push_back(
            LevelButtonTemplate(look, levels, kinds, ArtAssets::Find(assets.art.title, look.name)));
    }
}

// One wallet entry: a picture and a value on a rounded tag.
GameObject* WalletTag(GameObject& wallet, std::string name, Vec2 topLeft, const char* picture) {
    // The icon ends at 8 + 48 = 56 and WalletValue's text runs from 60 to 190, so the tag's 200
    // leaves a margin of 10 on the right.
    GameObject* tag = ui::Element(wallet, std::move(name), topLeft, {200, 60});
    tag->AddComponent<engine::Image>(ui::RoundedBox(Color::White, 0.5f), palette::kPaper);
    GameObject* icon = ui::Element(*tag, "Icon", {8, 6}, {48, 48});
    ui::AddPicture(*icon, engine::MakeEmojiSprite(picture));
    return tag;
}

// Adds the empty number label. Lives passes the returned text to its display; Money and Gems drop
// it, so their displays get no pointer from here.
engine::Text* WalletValue(GameObject& tag) {
    GameObject* value = ui::Element(tag, "Value", {60, 0}, {130, 60});
    engine::Text* text = ui::AddLabel(*value, "", 32, palette::kInk);
    text->SetBold(true);
    return text;
}

// Returns the shade rather than the panel, because the shade is what gets switched on and off: the
// panel is its child and goes with it. The labels start empty, and FreeToken receives them
// together with the texts for title and message.
GameObject* BuildFreeGemsPanel(GameObject& canvas, const ScreenTexts& texts) {
    GameObject* shade = ui::Filling(canvas, "FreeGemsPanel");
    shade->AddComponent<engine::Image>(nullptr, palette::kShade);
    GameObject* panel = ui::Anchored(*shade, "Panel", {0.5f, 0.5f}, {}, {620, 340});
    panel->AddComponent<engine::Image>(ui::RoundedBox(Color::White, 0.08f), palette::kPaper);
    auto* freeToken = panel->AddComponent<FreeToken>();
    freeToken->titleLang = texts.Get("menu.freeGems");
    freeToken->messageLang = texts.Get("menu.freeGemsMessage");
    GameObject* title = ui::Element(*panel, "Title", {20, 20}, {580, 56});
    freeToken->title = ui::AddLabel(*title, "", 36, palette::kWoodDark);
    freeToken->title.Get()->SetBold(true);
    GameObject* message = ui::Element(*panel, "Message", {40, 90}, {540, 130});
    freeToken->message = ui::AddLabel(*message, "", 26, palette::kInk);
    freeToken->message.Get()->SetWrap(true);
    GameObject* close = ui::Anchored(*panel, "CloseButton", {0.5f, 0}, {0, 56}, {220, 72});
    localized::AddButton(*close, texts.Get("menu.close"), palette::kAccent)
        ->onClick.AddPersistentListener([shade] { shade->SetActive(false); });
    // Given the shade, the same object the close button hides, so that both ways out leave the
    // panel in the same state.
    CloseOnBackKey(*shade);
    shade->SetActive(false);
    return shade;
}

// The row from left to right: Money 20–220, Gems 240–440, the plus button 446–498, Lives 520–720
// and the trade button 740–1040, within a width of 1240. Widening one entry means moving those
// after it.
void BuildWallet(GameObject& canvas, const ScreenTexts& texts) {
    GameObject* wallet = ui::Anchored(canvas, "Wallet", {0.5f, 1}, {0, -60}, {1240, 80});
    GameObject* money = WalletTag(*wallet, "Money", {20, 10}, "💵");
    WalletValue(*money);
    money->AddComponent<MoneyDisplay>();

    GameObject* gems = WalletTag(*wallet, "Gems", {240, 10}, "💎");
    WalletValue(*gems);
    gems->AddComponent<TokenDisplay>();
    // Built before the plus button, whose listener captures the pointer. It hangs on the canvas,
    // not on the wallet, so that its shade covers the whole screen and not just this row.
    GameObject* freeGemsPanel = BuildFreeGemsPanel(canvas, texts);
    GameObject* more = ui::Element(*wallet, "FreeGemsButton", {446, 14}, {52, 52});
    ui::AddButton(*more, "+", palette::kGreen, Color::White, 34)
        ->onClick.AddPersistentListener([freeGemsPanel] { freeGemsPanel->SetActive(true); });

    GameObject* lives = WalletTag(*wallet, "Lives", {520, 10}, "🥣");
    auto* livesDisplay = lives->AddComponent<LivesDisplay>();
    livesDisplay->livesText = WalletValue(*lives);
    // The sign has the same box as the lives number, so one has to give way to the other;
    // LivesDisplay holds both.
    GameObject* infinity = ui::Element(*lives, "Infinity", {60, 0}, {130, 60});
    ui::AddLabel(*infinity, "∞", 44, palette::kInk)->SetBold(true);
    livesDisplay->infinitySign = infinity;

    GameObject* trade = ui::Element(*wallet, "TradeButton", {740, 12}, {300, 56});
    // The trader sits on the button's own object, so the pointer its listener captures belongs to
    // the object that is clicked.
    auto* trader = trade->AddComponent<TradeGemsLives>();
    localized::AddButton(*trade, texts.Get("menu.trade"), palette::kAccent, 24)
        ->onClick.AddPersistentListener([trader] { trader->GetLives(); });
    trade->AddComponent<MenuTutorialLock>();
}

// Makes one page and leaves it hidden. Next and skip sit 120 to either side of the centre and are
// 220 wide, which leaves 20 between them. Next goes through its own TutorialNextOverride, while
// skip calls the shared sequence directly.
GameObject* BuildTutorialPage(GameObject& tutorial, int number, const LocalizedText& text,
                              const ScreenTexts& texts, TutorialsSequence& sequence) {
    GameObject* page = ui::Anchored(tutorial, fmt::format("Page{}", number), {0.5f, 0.5f}, {}, {700, 320});
    page->AddComponent<engine::Image>(ui::RoundedBox(Color::White, 0.08f), palette::kPaper);
    GameObject* words = ui::Element(*page, "Text", {40, 30}, {620, 170});
    localized::AddLabel(*words, text, 28, palette::kInk)->SetWrap(true);
    GameObject* next = ui::Anchored(*page, "NextButton", {0.5f, 0}, {120, 56}, {220, 72});
    auto* forward = next->AddComponent<TutorialNextOverride>();
    localized::AddButton(*next, texts.Get("tutorial.next"), palette::kGreen)
        ->onClick.AddPersistentListener([forward] { forward->ShowNext(); });
    GameObject* skip = ui::Anchored(*page, "SkipButton", {0.5f, 0}, {-120, 56}, {220, 72});
    // The sequence is captured by reference. That holds because it is a component of the tutorial
    // object, the parent of this page, and not a local of the builder.
    localized::AddButton(*skip, texts.Get("tutorial.skip"), palette::kMuted)
        ->onClick.AddPersistentListener([&sequence] { sequence.SkipTut(); });
    page->SetActive(false);
    return page;
}

// The first-time tour of the menu. The navigation bar appears once it is done or skipped.
void BuildMenuTutorial(GameObject& canvas, const ScreenTexts& texts, GameObject& navigationBar) {
    GameObject* tutorial = ui::Filling(canvas, "MenuTutorial");
    tutorial->AddComponent<engine::Image>(nullptr, palette::kShade);
    auto* sequence = tutorial->AddComponent<TutorialsSequence>();
    sequence->isGameplayTut = false;
    sequence->index = 1;
    sequence->navigationBar = &navigationBar;
    const char* pages[] = {"menu.tutorial.levels", "menu.tutorial.stars", "menu.tutorial.wallet"};
    // The pages join tutsPanel in the order of the keys, so k is both the number in the page's
    // name and its index there. The bound of 3 is written out separately from the array, so a new
    // page needs both changed.
    for (int k = 0; k < 3; ++k) {
        sequence->tutsPanel.emplace_back(
            BuildTutorialPage(*tutorial, k, texts.Get(pages[k]), texts, *sequence));
    }
}

}  // namespace

// The order matters where one part needs another: the canvas comes before what is placed on it,
// and the navigation bar before the tutorial, which takes a reference to it.
void BuildMenuScene(engine::Scene& scene, const GameAssets& assets, const SceneOptions& options) {
    const ScreenTexts& texts = assets.screens;
    scene.CreateObject("SaveAtStart")->AddComponent<SaveAtStart>();

    auto* music = scene.CreateObject("MenuMusic")->AddComponent<AudioTrigger>();
    music->index = kMenuMusicTrack;
    music->playMusicOnStart = true;

    GameObject* canvas = ui::MakeCanvas(scene, "Canvas");
    screen_decor::AddStallBackdrop(*canvas, assets.art);
    // The helper lives on the canvas, so the back button's listener below can keep a plain pointer
    // to it.
    auto* buttons = canvas->AddComponent<ButtonHelper>();

    BuildWallet(*canvas, texts);
    BuildLevelList(*canvas, assets);

    BuildShopRow(*canvas, assets);
    BuildBonusMenu(scene, *canvas, texts);
    // Unlike its neighbours this entry gets no canvas, only the scene and the bowl assets.
    BuildBowlCleanEntry(scene, assets.bowl);
    BuildBonusStageEntries(scene, *canvas, assets);
    BuildOptionPanel(scene, *canvas, texts);

    // The back button keeps the bottom-left corner; the shop row takes the rest of the bottom.
    GameObject* navigation = ui::Anchored(*canvas, "NavigationBar", {0, 0}, {20, 18}, {220, 100});
    GameObject* back = ui::Anchored(*navigation, "BackButton", {0.5f, 0.5f}, {}, {200, 84});
    localized::AddButton(*back, texts.Get("menu.back"), palette::kAccent, 34)
        ->onClick.AddPersistentListener([buttons] { buttons->BackToTitleScreen(); });
    back->AddComponent<ButtonInteract>()->enableWhenDone = true;
    // The bar is hidden once its button is complete; the tutorial sequence built below holds the
    // pointer through which it can be shown.
    navigation->SetActive(false);

    BuildCrossPromoPanel(*canvas, assets, options);
    BuildMenuTutorial(*canvas, texts, *navigation);
    BuildGamesServiceMenu(scene, *canvas);
}

}  // namespace sarvoli
