// The menu's cross-promotion against a real server on 127.0.0.1: the list, the pictures and the download
// button, read the way the driver's `state` and object paths show them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/log_capture.h"
#include "engine/sdl/sdl_picture_decoder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ads/cross_panel.h"
#include "game/ads/cross_promote.h"
#include "game/core/constants.h"
#include "platform/http/curl_http_client.h"
#include "tests/platform/local_http_server.h"
#include "tests/platform/test_pictures.h"
#include "tests/scenarios/game_driver.h"
#include "tests/scenarios/game_fixture.h"

namespace sarvoli {
namespace {

using nlohmann::json;
using platform::testkit::LocalHttpServer;
using testkit::GameDriver;

// Each test picks a route of the local server as the game's list with OpenMenu(), then waits with
// RunUntil(), since answers arrive from other threads in real time. What the game did is read from
// its objects or through GameDriver.
class CrossPromoMenu : public testkit::GameFixture {
  protected:
    CrossPromoMenu() {
        // The two pictures differ in size, 120 × 90 and 200 × 150, so a test can tell which one a
        // panel received.
        Serve("/alpha.png", platform::testkit::EncodedPicture(120, 90), "image/png");
        Serve("/beta.jpg", platform::testkit::EncodedPicture(200, 150, platform::testkit::PictureFile::Jpeg),
              "image/jpeg");
        // A picture whose header claims 30000 × 30000: refused before it is decoded.
        Serve("/huge-header.png",
              platform::testkit::WithPngSize(platform::testkit::EncodedPicture(8, 8), 30000, 30000),
              "image/png");
        // The middle entry is this application itself, which must get no panel; Alpha and Beta
        // keep their order.
        ServeList("/three-games", {{"com.maker.alpha", "Alpha", "/alpha.png"},
                                   {"com.sarvoli.game", "Sarvoli", "/alpha.png"},
                                   {"com.maker.beta", "Beta", "/beta.jpg"}});
        ServeList("/huge-pictures",
                  {{"com.maker.alpha", "Alpha", "/huge"}, {"com.maker.beta", "Beta", "/huge-header.png"}});
        Serve("/not-a-list", "<html><body>Bad gateway</body></html>");
        ServeHostileEntries();
        // Adds routes not set up above, such as "/huge", and counts the bytes sent in `sent_`.
        platform::testkit::ServeHostileRoutes(server_.routes(), "{}", sent_);
        // All routes are registered before the server starts, because its threads read the route
        // table from then on.
        server_.Start();
    }
    // `game` belongs to the base class and would otherwise outlive this class's members. Resetting
    // it here ends the game and its HTTP client while the server and the log capture still exist.
    ~CrossPromoMenu() override { game.reset(); }

    void Serve(const std::string& path, std::string body, const char* type = "application/json") {
        // The body is copied into the handler, which runs long after this call. `type` is copied
        // only as a pointer, so it must point to text that lives as long as the server, as a
        // literal does.
        server_.routes().Get(path, [body, type](const httplib::Request&, httplib::Response& response) {
            response.set_content(body, type);
        });
    }
    // A list of games, each {package, title, picture's path on this server}, made when it is asked for
    // (the server's port is known only once it serves).
    void ServeList(const std::string& path, std::vector<std::array<std::string, 3>> games) {
        server_.routes().Get(path, [this, games](const httplib::Request&, httplib::Response& response) {
            std::vector<std::string> entries;
            for (const auto& [package, title, picture] : games) {
                entries.push_back(Game(package, title, picture));
            }
            response.set_content(List(entries), "application/json");
        });
    }
    // Building the entry with json escapes what the title holds: the control characters in
    // "Del\x1bta\r\n" travel as escapes and the list stays valid JSON. The store link is simply
    // `store` followed by the package.
    std::string Game(const std::string& package, const std::string& title, const std::string& picture,
                     const std::string& store = "https://play.example/store/apps/details?id=") const {
        return json{{"imageLink", server_.Url(picture)},
                    {"storeLink", store + package},
                    {"packageId", package},
                    {"gameTitle", title},
                    {"description", "About " + title},
                    {"show", true}}
            .dump();
    }
    // Store links the platform refuses (a space, a tab), one with its scheme in capitals, an entry of the
    // wrong kind, a package listed twice and a title with control characters.
    void ServeHostileEntries() {
        // Of these six entries four become panels: the one with a number as its package and the
        // second "com.maker.gamma" are dropped. The two links with a space or a tab still get
        // panels, but their buttons must not open anything.
        server_.routes().Get(
            "/hostile-entries", [this](const httplib::Request&, httplib::Response& response) {
                const std::string store = "https://play.example/store/apps/details?id=";
                response.set_content(
                    List({Game("com.maker.alpha", "Alpha", "/alpha.png", store + "spaced "),
                          Game("com.maker.beta", "Beta", "/alpha.png", store + "tab\t"), R"({"packageId":7})",
                          Game("com.maker.gamma", "Gamma", "/alpha.png", "HTTPS://PLAY.example/details?id="),
                          Game("com.maker.gamma", "Gamma again", "/alpha.png"),
                          Game("com.maker.delta", "Del\x1bta\r\n", "/alpha.png")}),
                    "application/json");
            });
    }
    // Joins finished JSON texts, so an entry can have any shape. No games give {"listProd":[]},
    // and the comma comes before every entry but the first.
    static std::string List(const std::vector<std::string>& games) {
        std::string text = R"({"listProd":[)";
        for (std::size_t k = 0; k < games.size(); ++k) {
            text += (k ? "," : "") + games[k];
        }
        return text + "]}";
    }

    // Boots the game straight into the menu with its list at `path`.
    void OpenMenu(const std::string& path) {
        // The old game ends before the new one is built. The assignment below alone would
        // construct the second while the first still lived on the same data folder.
        game.reset();
        SceneOptions options;
        options.http = std::make_shared<platform::CurlHttpClient>();
        options.pictures = std::make_shared<engine::SdlPictureDecoder>();
        options.promoUrl = server_.Url(path);
        options.firstScene = std::string(Constants::MenuScreen);
        engine::HarnessConfig config;
        config.buildList = MakeGameBuildList(testkit::ShippedGameAssets(), options);
        // The folder stays the same for the whole test, so a second OpenMenu() finds the progress
        // the first game saved.
        config.dataFolder = dataFolder;
        game = std::make_unique<engine::Harness>(std::move(config));
        // Waiting for Promote() as well as the scene's name means the helpers below can
        // dereference it.
        ASSERT_TRUE(RunUntil([this] { return State()["scene"] == "MenuScreen" && Promote(); }));
    }
    // Runs frames, with the network given real time between them, until `done` holds (a bound keeps a
    // broken run from hanging the tests; every request has its time limit).
    bool RunUntil(const std::function<bool()>& done) {
        // The condition is tested before each frame, so one that already holds runs none. At the
        // bound, 20,000 sleeps of at least 1 ms make 20 seconds or more.
        for (int frame = 0; frame < 20'000; ++frame) {
            if (done()) {
                return true;
            }
            game->Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The last frame may have fulfilled the condition, so it is asked once more.
        return done();
    }

    CrossPromote* Promote() const { return game->world().FindObjectOfType<CrossPromote>(); }
    // Looked up anew on each call; the pointers belong to the current game and do not survive the
    // next OpenMenu().
    std::vector<CrossPanel*> Panels() const {
        return Promote()->parentPanel->GetComponentsInChildren<CrossPanel>(true);
    }
    // A panel counts once its sprite is of kind Image, which the template's picture is not. The
    // match is exact, so 0 means that no picture was replaced; it also holds without panels, so
    // the number of panels needs its own check.
    bool PicturesArrived(std::size_t count) const {
        std::size_t arrived = 0;
        for (const CrossPanel* panel : Panels()) {
            arrived += panel->gameImage->sprite->kind == engine::SpriteRecipe::Kind::Image ? 1 : 0;
        }
        return arrived == count;
    }

    // Debug lines written while it lives (the picture errors are written only then).
    struct DebugLines {
        DebugLines() { engine::log::SetDebugMode(true); }
        ~DebugLines() { engine::log::SetDebugMode(before); }
        // A copy would put the mode back a second time, at its own end.
        DebugLines(const DebugLines&) = delete;
        DebugLines& operator=(const DebugLines&) = delete;
        // Member initializers run before the constructor's body, so this holds the mode from
        // before it was switched on.
        const bool before = engine::log::DebugMode();
    };
    std::vector<std::string> Refusals() const {
        std::vector<std::string> lines;
        for (const engine::LogCapture::Line& line : quiet_.Lines()) {
            if (line.text.starts_with("Error downloading texture: ")) {
                lines.push_back(line.text);
            }
        }
        // The order is fixed by the addresses: "/huge," sorts before "/huge-header.png" because a
        // comma comes before a hyphen in ASCII.
        std::sort(lines.begin(), lines.end());  // the two pictures end in either order
        return lines;
    }

    engine::LogCapture quiet_;
    std::atomic<std::size_t> sent_ = 0;  // before the server, whose threads count into it
    LocalHttpServer server_;
};

TEST_F(CrossPromoMenu, ThreeGamesOfWhichOneIsThisApplicationShowTwoPanelsInOrderWithTheirPictures) {
    OpenMenu("/three-games");
    ASSERT_TRUE(RunUntil([this] { return Panels().size() == 2 && PicturesArrived(2); }));
    EXPECT_EQ(Panels()[0]->gameTitle->GetText(), "Alpha");
    EXPECT_EQ(Panels()[1]->gameTitle->GetText(), "Beta");
    EXPECT_EQ(Panels()[0]->gameImage->sprite->image->width, 120);
    EXPECT_EQ(Panels()[1]->gameImage->sprite->image->height, 150);
    EXPECT_EQ(Promote()->textInfo->GetText(), "");
}

TEST_F(CrossPromoMenu, TheDownloadButtonThroughTheDriverOpensTheStorePageAndTheNextVisitShowsItInstalled) {
    OpenMenu("/three-games");
    ASSERT_TRUE(RunUntil([this] { return Panels().size() == 2; }));
    GameDriver driver(*game);
    // Later checks compare with this starting amount, so they do not depend on what a new player
    // is given.
    const int gems = driver.Run("state")["wallet"]["token"];
    driver.Run("tap //MenuTutorial/Page0/SkipButton");  // a new player's first menu
    driver.Run("tap //CrossPromoButton");
    const std::string row = "/MenuScreen/CrossPromo/CrossPromoPanel/Panel/GameScroll/GameRow/";
    EXPECT_EQ(driver.Run("get " + row + "CrossPanel#1/GameTitle")["text"], "Beta");
    driver.Run("tap " + row + "CrossPanel#1/DownloadButton");
    const json state = driver.Run("state");
    // The default store prefix plus "com.maker.beta", exactly one address: the tap on the second
    // panel opened no other page.
    EXPECT_EQ(state["openedAddresses"],
              json::array({"https://play.example/store/apps/details?id=com.maker.beta"}));
    EXPECT_EQ(state["wallet"]["token"], gems + 1);
    EXPECT_EQ(driver.Run("get " + row + "CrossPanel#1/Disabled")["active"], true);
    EXPECT_EQ(driver.Run("get " + row + "CrossPanel#0/Disabled")["active"], false);
    driver.Run("focus lost");  // the store page takes the screen: a save point
    driver.Run("frames 1");

    OpenMenu("/three-games");  // the same save, a new run
    ASSERT_TRUE(RunUntil([this] { return Panels().size() == 2; }));
    // ActiveSelf reads the object's own flag, so the answer does not depend on the promotion
    // panel, which this second run does not open.
    EXPECT_TRUE(Panels()[0]->downloadButton->gameObject().ActiveSelf());
    EXPECT_FALSE(Panels()[1]->downloadButton->gameObject().ActiveSelf());
    EXPECT_TRUE(Panels()[1]->disabled->ActiveSelf());
}

TEST_F(CrossPromoMenu, AHostileListOffersOnlyWhatOpensPaysOnlyForThatAndKeepsItsGoodGames) {
    OpenMenu("/hostile-entries");
    ASSERT_TRUE(RunUntil([this] { return Panels().size() == 4; }));
    GameDriver driver(*game);
    const int gems = driver.Run("state")["wallet"]["token"];
    driver.Run("tap //MenuTutorial/Page0/SkipButton");
    driver.Run("tap //CrossPromoButton");
    const std::string row = "/MenuScreen/CrossPromo/CrossPromoPanel/Panel/GameScroll/GameRow/";
    for (const std::string refused : {"CrossPanel#0", "CrossPanel#1"}) {
        // Ask returns the reply with its "ok" field, so a refused tap can be the expected result.
        EXPECT_EQ(driver.Ask("tap " + row + refused + "/DownloadButton")["ok"], false) << refused;
        EXPECT_EQ(driver.Run("get " + row + refused + "/Disabled")["active"], false) << refused;
    }
    // Two refused taps have paid nothing.
    EXPECT_EQ(driver.Run("state")["wallet"]["token"], gems);
    // Panels 2 and 3 come from the fourth and sixth entries. The first Gamma wins over "Gamma
    // again", and the control characters are gone from Delta's title.
    EXPECT_EQ(driver.Run("get " + row + "CrossPanel#2/GameTitle")["text"], "Gamma");
    EXPECT_EQ(driver.Run("get " + row + "CrossPanel#3/GameTitle")["text"], "Delta");

    driver.Run("tap " + row + "CrossPanel#2/DownloadButton");
    const json state = driver.Run("state");
    // The scheme in capitals is accepted and the address is passed on as it was written.
    EXPECT_EQ(state["openedAddresses"], json::array({"HTTPS://PLAY.example/details?id=com.maker.gamma"}));
    EXPECT_EQ(state["wallet"]["token"], gems + 1);
    EXPECT_EQ(driver.Run("get " + row + "CrossPanel#2/Disabled")["active"], true);
}

TEST_F(CrossPromoMenu, HugePicturesLeaveTheTemplatesPictureAndTheGameRuns) {
    // Must stand before OpenMenu(): the refusals waited for below are debug lines and would not be
    // written otherwise.
    const DebugLines debug;
    OpenMenu("/huge-pictures");
    // Both requests end: the 100 MB body at the picture cap, the 30000 × 30000 one at its header.
    ASSERT_TRUE(RunUntil([this] { return Refusals().size() == 2; }));
    // The picture cap is 4 × 1024 × 1024 = 4194304 bytes.
    EXPECT_NE(Refusals()[0].find("/huge, error: the body is larger than 4194304 bytes"), std::string::npos)
        << Refusals()[0];
    EXPECT_NE(Refusals()[1].find("/huge-header.png, error: the picture is 30000 × 30000"), std::string::npos)
        << Refusals()[1];
    // Both requests have ended by now, so no picture can still arrive and change this.
    EXPECT_TRUE(PicturesArrived(0));
    EXPECT_EQ(Panels().size(), 2u);
    // The server did not get to send the whole body: the client hung up at the cap instead of
    // reading on and discarding.
    EXPECT_LT(sent_.load(), platform::testkit::kHundredMegabytes);
}

TEST_F(CrossPromoMenu, AHundredMegabyteListIsStoppedAtTheCapAndShowsTheError) {
    OpenMenu("/huge");
    ASSERT_TRUE(RunUntil([this] { return !Promote()->textInfo->GetText().empty(); }));
    // The list has a smaller cap than a picture: 256 × 1024 = 262144 bytes, a sixteenth of it.
    EXPECT_EQ(Promote()->textInfo->GetText(), "Connection Error: the body is larger than 262144 bytes");
    EXPECT_TRUE(Panels().empty());
    EXPECT_LT(sent_.load(), platform::testkit::kHundredMegabytes);
}

TEST_F(CrossPromoMenu, AServerThatIsDownOrABodyThatIsNotAListShowsNoPanel) {
    // No route has this path, so the server answers 404.
    OpenMenu("/missing");
    ASSERT_TRUE(RunUntil([this] { return !Promote()->textInfo->GetText().empty(); }));
    EXPECT_EQ(Promote()->textInfo->GetText(), "Connection Error: HTTP 404");
    // A new game starts here, so the error text of the first one is gone.
    OpenMenu("/not-a-list");
    // A body that is not a list leaves panels and text empty, just as they were before the answer,
    // so there is no change for RunUntil() to wait for.
    game->Frames(100);
    EXPECT_TRUE(Panels().empty());
    EXPECT_EQ(Promote()->textInfo->GetText(), "");
}

}  // namespace
}  // namespace sarvoli
