/*
 * Builds the desktop games service and the three screens it is operated through: sign-in,
 * saved-game chooser and achievements. The service is created first, because the buttons' handlers
 * refer to it. Each builder then creates one hidden screen on a shared canvas and records the
 * objects that change at run time in a common wiring struct. That struct is finally moved into the
 * GamesServiceScreen component, so the builders have to run before it. Button presses go straight
 * to the service and do not touch the widgets here.
 */
#include "app/desktop_games.h"

#include <array>
#include <string>

#include "app/games_service_screen.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "game/cloud/achievement_ids.h"
#include "game/cloud/achievement_manager.h"
#include "game/presentation/localized_widgets.h"
#include "game/scenes/palette.h"

namespace sarvoli::app {

namespace {

namespace ui = engine::ui_builder;
namespace localized = localized_widgets;
using engine::Color;
using engine::GameObject;

// Over the game's screens and notices and the test ads, under the loading screen.
constexpr int kGamesServiceCanvasOrder = 92;
constexpr Color kServiceBlue = Color::FromRgba8(26, 115, 232);

// The screens' names of the achievements, in the order of AchievementIds::All().
constexpr std::array<const char*, 11> kAchievementNameKeys = {"achievement.first_million_revenue",
                                                              "achievement.10_million_revenue_club",
                                                              "achievement.100_million_revenue_club",
                                                              "achievement.3_commas_club_billion_revenue",
                                                              "achievement.25_customer_served",
                                                              "achievement.50_customer_served",
                                                              "achievement.100_customer_served",
                                                              "achievement.silver_merchant",
                                                              "achievement.gold_merchant",
                                                              "achievement.platinum_merchant",
                                                              "achievement.3_star_madness"};

// Returns the shade, not the card inside it, so switching one object shows or hides both. It
// starts inactive; callers reach the card with Find("Card") and add their widgets while the screen
// is still hidden.
GameObject* Card(GameObject& canvas, const char* name, engine::Vec2 size) {
    GameObject* shade = ui::Filling(canvas, name);
    // The shade takes every tap, so nothing under the service's screen is touched while it shows.
    shade->AddComponent<engine::Image>(nullptr, palette::kShade);
    GameObject* card = ui::Anchored(*shade, "Card", {0.5f, 0.5f}, {}, size);
    card->AddComponent<engine::Image>(ui::RoundedBox(Color::White, 0.05f), Color::White);
    shade->SetActive(false);
    return shade;
}

// The horizontal offset counts from the middle of the card, so 0 centres a lone button. Two
// buttons at -125 and 125 are 250 apart and 220 wide, which leaves a gap of 30. The button is
// returned so that the caller can attach its handler.
engine::Button* CardButton(GameObject& card, const char* name, engine::Vec2 offset,
                           const LocalizedText& label, Color colour) {
    GameObject* object = ui::Anchored(card, name, {0.5f, 0}, offset, {220, 64});
    return localized::AddButton(*object, label, colour, 26);
}

// The handlers here and in the other two builders capture the service by reference, which does not
// keep it alive: the service has to outlive these buttons.
void BuildSignIn(GameObject& canvas, const ScreenTexts& texts, GamesServiceScreen::Wiring& wiring,
                 platform::DesktopGamesService& service) {
    wiring.signIn = Card(canvas, "SignInScreen", {600, 360});
    GameObject& card = *wiring.signIn->Find("Card");
    GameObject* title = ui::Element(card, "Title", {30, 24}, {540, 50});
    localized::AddLabel(*title, texts.Get("games.chooseAccount"), 32, palette::kInk)->SetBold(true);
    // The one account of this install, shown chosen: the player picks it, never types it.
    GameObject* account = ui::Element(card, "Account", {40, 100}, {520, 90});
    account->AddComponent<engine::Image>(ui::RoundedBox(Color::White, 0.2f), Color::FromRgba8(232, 240, 254));
    GameObject* avatar = ui::Element(*account, "Avatar", {16, 17}, {56, 56});
    ui::AddPicture(*avatar, engine::MakeEmojiSprite("👤"));
    GameObject* name = ui::Element(*account, "Name", {90, 0}, {410, 90});
    // The label starts empty and is handed over through the wiring, since the account's name is
    // not known while the screen is built.
    wiring.accountName = ui::AddLabel(*name, "", 30, palette::kInk, engine::TextAlign::Left);
    // Both buttons answer the service, one with true and one with false, so cancelling is reported
    // as well and not just hidden.
    CardButton(card, "SignInButton", {125, 60}, texts.Get("games.signIn"), kServiceBlue)
        ->onClick.AddPersistentListener([&service] { service.AnswerSignIn(true); });
    CardButton(card, "CancelButton", {-125, 60}, texts.Get("games.cancel"), palette::kMuted)
        ->onClick.AddPersistentListener([&service] { service.AnswerSignIn(false); });
}

// The title, the empty-list notice and the row texts are created blank and passed on through the
// wiring; the fixed button labels are filled in here.
void BuildChooser(GameObject& canvas, const ScreenTexts& texts, GamesServiceScreen::Wiring& wiring,
                  platform::DesktopGamesService& service) {
    wiring.chooser = Card(canvas, "SavedGameChooser", {860, 620});
    GameObject& card = *wiring.chooser->Find("Card");
    GameObject* title = ui::Element(card, "Title", {30, 20}, {800, 50});
    wiring.chooserTitle = ui::AddLabel(*title, "", 32, palette::kInk);
    wiring.chooserTitle->SetBold(true);
    GameObject* empty = ui::Element(card, "Empty", {30, 200}, {800, 50});
    wiring.chooserEmpty = ui::AddLabel(*empty, "", 26, palette::kMuted);
    // A fixed set of rows is built once, and row k stands for entry k of the chooser. Rows start
    // 86 apart and are 78 high, so 8 stays free between them: row 0 covers 80 to 158 and row 1
    // starts at 166.
    for (std::size_t k = 0; k < GamesServiceScreen::kChooserRows; ++k) {
        GameObject* row = ui::Element(card, "SavedGame" + std::to_string(k),
                                      {30, 80 + 86.0f * static_cast<float>(k)}, {800, 78});
        row->AddComponent<engine::Image>(ui::RoundedBox(Color::White, 0.15f),
                                         Color::FromRgba8(241, 243, 244));
        auto* choose = row->AddComponent<engine::Button>();
        // k is captured by value, so each row keeps its own index after the loop has ended.
        choose->onClick.AddPersistentListener([&service, k] { service.Choose(k); });
        // The text ends at 16 + 620 = 636, short of the delete button at 650, so a tap meant for
        // one does not land on the other.
        GameObject* text = ui::Element(*row, "Text", {16, 0}, {620, 78});
        wiring.chooserRows[k].text = ui::AddLabel(*text, "", 22, palette::kInk, engine::TextAlign::Left);
        GameObject* remove = ui::Element(*row, "DeleteButton", {650, 12}, {136, 54});
        localized::AddButton(*remove, texts.Get("games.delete"), palette::kAccent, 22)
            ->onClick.AddPersistentListener([&service, k] { service.DeleteFromChooser(k); });
        // The delete button is recorded apart from its row, so that it can be addressed on its
        // own.
        wiring.chooserRows[k].row = row;
        wiring.chooserRows[k].deleteButton = remove;
    }
    CardButton(card, "CloseButton", {0, 50}, texts.Get("games.close"), palette::kMuted)
        ->onClick.AddPersistentListener([&service] { service.CloseChooser(); });
}

void BuildAchievements(GameObject& canvas, const ScreenTexts& texts, GamesServiceScreen::Wiring& wiring,
                       platform::DesktopGamesService& service) {
    wiring.achievements = Card(canvas, "AchievementsScreen", {900, 680});
    GameObject& card = *wiring.achievements->Find("Card");
    GameObject* title = ui::Element(card, "Title", {30, 14}, {840, 46});
    localized::AddLabel(*title, texts.Get("games.achievements"), 30, palette::kInk)->SetBold(true);
    // The name table sets the number of rows. With 11 names the last row starts at 64 + 46 * 10 =
    // 524 and ends at 566, inside the card's height of 680; a longer table needs this spacing
    // checked again.
    for (std::size_t k = 0; k < kAchievementNameKeys.size(); ++k) {
        GameObject* row = ui::Element(card, "Achievement" + std::to_string(k),
                                      {40, 64 + 46.0f * static_cast<float>(k)}, {820, 42});
        GameObject* name = ui::Element(*row, "Name", {0, 0}, {370, 42});
        GameObject* state = ui::Element(*row, "State", {370, 0}, {450, 42});
        // Rows and names are appended in the same pass, so index k means the same achievement in
        // both lists. The name label stays blank here and its text travels separately in
        // achievementNames.
        wiring.achievementRows.push_back(
            {ui::AddLabel(*name, "", 24, palette::kInk, engine::TextAlign::Left),
             ui::AddLabel(*state, "", 24, palette::kWoodDark, engine::TextAlign::Right)});
        wiring.achievementNames.push_back(texts.Get(kAchievementNameKeys[k]));
    }
    CardButton(card, "CloseButton", {0, 46}, texts.Get("games.close"), palette::kMuted)
        ->onClick.AddPersistentListener([&service] { service.CloseAchievements(); });
}

}  // namespace

std::shared_ptr<platform::DesktopGamesService> MakeDesktopGamesService(
    engine::Scene& persistent, const std::optional<std::filesystem::path>& accountFolder,
    const ScreenTexts& texts) {
    engine::World& world = persistent.world();
    const std::filesystem::path& dataFolder = world.application().PersistentDataPath();
    platform::DesktopGamesSettings settings;
    // Without a named account folder the account lives inside the data folder: data folder "d"
    // gives "d/games-account". The install folder is the data folder in both cases, so two data
    // folders can be given one account folder and still count as separate installs.
    settings.accountFolder = accountFolder.value_or(dataFolder / "games-account");
    settings.installFolder = dataFolder;
    // The ids go in with the order of All() unchanged. The name table is matched to them by
    // position alone, so an achievement added or moved there needs the same change in the table.
    for (const std::string_view id : AchievementIds::All()) {
        settings.achievementIds.emplace_back(id);
    }
    auto service = std::make_shared<platform::DesktopGamesService>(world, std::move(settings));

    GamesServiceScreen::Wiring wiring;
    // The wiring gets its own share of the service, next to the one returned to the caller.
    wiring.service = service;
    wiring.unlocked = texts.Get("games.unlocked");
    wiring.revenueProgress = texts.Get("achievement.progress.revenue");
    wiring.servedProgress = texts.Get("achievement.progress.served");
    wiring.starsProgress = texts.Get("achievement.progress.stars");
    wiring.achievementGoals = AchievementManager::Goals();
    wiring.noSavedGames = texts.Get("games.noSavedGames");
    GameObject* canvas = ui::MakeCanvas(persistent, "GamesServiceScreen", kGamesServiceCanvasOrder);
    BuildSignIn(*canvas, texts, wiring, *service);
    BuildChooser(*canvas, texts, wiring, *service);
    BuildAchievements(*canvas, texts, wiring, *service);
    // Moving the wiring empties it, so anything the screen needs has to be recorded before this
    // line.
    canvas->AddComponent<GamesServiceScreen>(std::move(wiring));
    return service;
}

}  // namespace sarvoli::app
