// The menu's cross-promotion as its builder makes it, on a client the tests answer by hand.
#include "game/ads/cross_promote.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log_capture.h"
#include "engine/sdl/sdl_picture_decoder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "game/ads/check_apps.h"
#include "game/ads/cross_panel.h"
#include "game/assets/game_assets.h"
#include "game/scenes/cross_promo_panel.h"
#include "platform/android/address_opener.h"
#include "platform/android/android_platform.h"
#include "platform/http/test_http_client.h"
#include "tests/game/notice_probe.h"
#include "tests/game/progress_fixture.h"
#include "tests/platform/test_pictures.h"

namespace sarvoli {
namespace {

using platform::HttpResult;

// The default address in Build and the one Answer replies to; the two must agree, or Answer finds
// no request to complete.
constexpr const char* kListUrl = "https://promo.example/list.json";

std::string Game(const std::string& package, const std::string& title,
                 const std::string& store = "market://details?id=",
                 const std::string& image = "https://promo.example/") {
    return R"({"imageLink":")" + image + package + R"(.png","storeLink":")" + store + package +
           R"(","packageId":")" + package + R"(","gameTitle":")" + title + R"(","description":"About )" +
           title + R"(","show":true})";
}

std::string List(const std::vector<std::string>& games) {
    std::string text = R"({"listProd":[)";
    for (std::size_t k = 0; k < games.size(); ++k) {
        // The comma goes before each entry but the first, so an empty vector still gives a valid,
        // empty list.
        text += (k ? "," : "") + games[k];
    }
    return text + "]}";
}

// Loaded once on first use and shared by the tests in this program, which is why it is handed out
// as const.
const GameAssets& Assets() {
    static const GameAssets assets = *LoadGameAssets(SARVOLI_ASSET_DIR).value;
    return assets;
}

// Gives the tests the menu's panel with a hand-answered HTTP client. A test first changes http_,
// pictures_ or the store, then calls Build, then Answer, and reads the result through Panels,
// Titles and Offers. Build hands the client and decoder over, so replacing them afterwards has no
// effect on the panel already built.
class CrossPromoteTest : public testkit::ProgressFixture {
  protected:
    CrossPromoteTest() : notices_(world()) {}

    // The panel as the menu builds it, its list coming from `promoUrl` (none: the assets' address for the
    // player's language).
    void Build(bool randomItem = false, std::optional<std::string> promoUrl = kListUrl) {
        canvas_ = engine::ui_builder::MakeCanvas(*persistent().scene(), "Canvas");
        SceneOptions options;
        options.http = http_;
        options.pictures = pictures_;
        options.promoUrl = std::move(promoUrl);
        BuildCrossPromoPanel(*canvas_, Assets(), options);
        promote_ = canvas_->GetComponentInChildren<CrossPromote>();
        // Set before the frames below run, so the choice is in place when the list is answered.
        promote_->randomItem = randomItem;
        harness().Frames(2);
    }
    // The player opens the panel (the list and its pictures arrive whether it is open or not).
    void Open() {
        promote_->gameObject().GetComponent<engine::Button>()->Press();
        harness().Frames(1);
    }
    // Completes the waiting list request, then runs the frames after which the tests expect the
    // panels to exist and their pictures to be asked for. The ASSERT leaves only this helper, so
    // the calling test carries on after a failure.
    void Answer(const std::string& list) {
        ASSERT_TRUE(http_->Succeed(kListUrl, list));
        harness().Frames(3);
    }

    // Runs frames, giving the picture decoder's thread real time between them, until `done` holds.
    bool FramesUntil(const std::function<bool()>& done) {
        // Gives up after 10,000 frames, which is at least ten seconds of real time because of the
        // 1 ms sleeps. The condition is asked once more at the end so that the last frame counts
        // too.
        for (int frame = 0; frame < 10'000 && !done(); ++frame) {
            harness().Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Collected anew on each call, so a destroyed panel drops out and later ones move up an index.
    // Works before Open() as well, since the list is filled while the panel is closed.
    std::vector<CrossPanel*> Panels() const {
        return promote_->parentPanel->GetComponentsInChildren<CrossPanel>(true);
    }
    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (const CrossPanel* panel : Panels()) {
            titles.push_back(panel->gameTitle->GetText());
        }
        return titles;
    }
    // A panel can fail to offer its game in two ways: an installed game hides the button and shows
    // the disabled mark, while a refused store address hides the button without the mark.
    static bool Offers(const CrossPanel& panel) {
        return panel.downloadButton->gameObject().ActiveSelf() && !panel.disabled->ActiveSelf();
    }
    platform::AndroidPlatform& Android() { return world().Module<platform::AndroidPlatform>(); }

    engine::LogCapture quiet_;
    testkit::NoticeProbe notices_;
    // Kept here as well as in the scene options so that the test can answer requests and read
    // Asked() after the panel is built. It outlives a repeated Start(), so addresses from earlier
    // rounds stay in the record.
    std::shared_ptr<platform::TestHttpClient> http_ = std::make_shared<platform::TestHttpClient>();
    std::shared_ptr<engine::PictureDecoder> pictures_ = std::make_shared<engine::SdlPictureDecoder>();
    // Both pointers are null until Build and are replaced by each further Build; the fixture does
    // not own what they point to.
    engine::GameObject* canvas_ = nullptr;
    CrossPromote* promote_ = nullptr;
};

TEST_F(CrossPromoteTest, WithoutAPictureDecoderThePanelsFetchNoPicturesAndKeepTheTemplates) {
    // Must be cleared before Build, which copies the pointer into the scene options.
    pictures_ = nullptr;
    Build();
    Answer(List({Game("com.maker.alpha", "Alpha"), Game("com.maker.beta", "Beta")}));
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Alpha", "Beta"}));
    EXPECT_EQ(http_->Asked(), std::vector<std::string>{kListUrl});
}

TEST_F(CrossPromoteTest, ThreeGamesOfWhichOneIsThisApplicationMakeTwoPanelsInListOrder) {
    Build();
    EXPECT_EQ(http_->Asked(), std::vector<std::string>{kListUrl});
    Answer(List({Game("com.maker.alpha", "Alpha"), Game("com.sarvoli.game", "Sarvoli"),
                 Game("com.maker.beta", "Beta")}));
    // com.sarvoli.game is this application's own package, so the middle entry is dropped and Beta
    // moves up to index 1.
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Alpha", "Beta"}));
    EXPECT_EQ(Panels()[1]->description->GetText(), "About Beta");
    EXPECT_TRUE(Offers(*Panels()[0]));
    EXPECT_TRUE(Offers(*Panels()[1]));
    // Each panel fetches its own picture; this application's is never asked for.
    EXPECT_EQ(http_->Asked(), (std::vector<std::string>{kListUrl, "https://promo.example/com.maker.alpha.png",
                                                        "https://promo.example/com.maker.beta.png"}));
    EXPECT_EQ(promote_->textInfo->GetText(), "");
}

TEST_F(CrossPromoteTest, TheListComesFromTheAddressOfThePlayersLanguage) {
    for (const int lang : {0, 1}) {
        Start();
        // Stored before Build, because the address is chosen from the language when no promoUrl is
        // given.
        store().lang = lang;
        Build(false, std::nullopt);
        // The client is shared by both rounds, so the newest request is the last in the record.
        EXPECT_EQ(http_->Asked().back(), Assets().remote.promoUrls[static_cast<std::size_t>(lang)]) << lang;
    }
}

TEST_F(CrossPromoteTest, DownloadOpensTheStorePageRecordsThePackageThanksAndPaysOnce) {
    Build();
    Answer(List({Game("com.maker.alpha", "Alpha"), Game("com.maker.beta", "Beta")}));
    // Read before the press so that the reward is checked as a difference of exactly one, whatever
    // the player starts with.
    const int gems = store().token;
    Open();
    CrossPanel& alpha = *Panels()[0];
    alpha.downloadButton->Press();
    harness().Frames(1);

    EXPECT_EQ(Android().OpenedAddresses(), std::vector<std::string>{"market://details?id=com.maker.alpha"});
    EXPECT_EQ(store().installedCP, std::vector<std::string>{"com.maker.alpha"});
    EXPECT_EQ(store().token, gems + 1);
    EXPECT_TRUE(notices_.Showing());
    EXPECT_EQ(notices_.Text(), "You've got 1 extra gems!");
    EXPECT_TRUE(alpha.disabled->ActiveSelf());
    EXPECT_FALSE(alpha.downloadButton->gameObject().ActiveSelf());
    EXPECT_TRUE(Offers(*Panels()[1]));

    alpha.downloadButton->Press();  // hidden: nothing more
    EXPECT_EQ(store().token, gems + 1);
    EXPECT_EQ(Android().OpenedAddresses().size(), 1u);
}

// A store page that does not open (the desktop's opener cannot be started) is not thanked for: the player
// may try again.
TEST_F(CrossPromoteTest, AStorePageThatDoesNotOpenPaysNothingAndKeepsTheButton) {
    struct FailingOpener : platform::AddressOpener {
        bool Open(const std::string&) override { return false; }
    };
    // Installed before the press; Open() returning false is how the opener reports that no store
    // page appeared.
    Android().SetOpener(std::make_shared<FailingOpener>());
    Build();
    Answer(List({Game("com.maker.alpha", "Alpha", "https://store.example/?id=")}));
    const int gems = store().token;
    Open();
    CrossPanel& alpha = *Panels()[0];
    alpha.downloadButton->Press();
    harness().Frames(1);
    EXPECT_EQ(store().token, gems);
    EXPECT_TRUE(store().installedCP.empty());
    EXPECT_FALSE(notices_.Showing());
    EXPECT_TRUE(Offers(alpha));

    // With the failing opener removed, the same button on the same panel pays out, which shows
    // that the failed try used nothing up. No frame runs between the press and the checks, so the
    // reward is booked during the press itself.
    Android().SetOpener(nullptr);
    alpha.downloadButton->Press();
    EXPECT_EQ(store().token, gems + 1);
    EXPECT_EQ(store().installedCP, std::vector<std::string>{"com.maker.alpha"});
}

TEST_F(CrossPromoteTest, AGameInstalledOrOpenedBeforeShowsAsInstalled) {
    // Two independent sources mark a game as installed: this text file names Alpha, and the saved
    // installedCP names Beta. Both are filled before Build; Gamma is in neither and stays on
    // offer.
    engine::testkit::ScratchFolder::WriteText(
        world().application().PersistentDataPath() / "installed-apps.txt", "com.maker.alpha\n");
    store().installedCP = {"com.maker.beta"};
    Build();
    Answer(List({Game("com.maker.alpha", "Alpha"), Game("com.maker.beta", "Beta"),
                 Game("com.maker.gamma", "Gamma")}));
    ASSERT_EQ(Panels().size(), 3u);
    for (int k : {0, 1}) {
        EXPECT_FALSE(Offers(*Panels()[k])) << k;
        EXPECT_TRUE(Panels()[k]->disabled->ActiveSelf()) << k;
        EXPECT_FALSE(Panels()[k]->downloadButton->gameObject().ActiveSelf()) << k;
    }
    EXPECT_TRUE(Offers(*Panels()[2]));
}

TEST_F(CrossPromoteTest, AnUnreadableInstalledListCountsAsNotInstalled) {
    // A folder under the file's name makes the path exist while reading it as text fails.
    std::filesystem::create_directory(world().application().PersistentDataPath() / "installed-apps.txt");
    EXPECT_FALSE(CheckApps::IsAppInstalled(Android(), "com.maker.alpha"));
}

TEST_F(CrossPromoteTest, ADownloadErrorIsShownAndMakesNoPanel) {
    Build();
    // The text given here comes back on the panel behind "Connection Error: ", so the player sees
    // the client's own reason.
    ASSERT_TRUE(http_->Fail(kListUrl, HttpResult::ProtocolError, "HTTP 404"));
    harness().Frames(3);
    EXPECT_EQ(promote_->textInfo->GetText(), "Connection Error: HTTP 404");
    EXPECT_TRUE(Panels().empty());
}

TEST_F(CrossPromoteTest, AnEmptyListOrABodyThatIsNotAListMakesNoPanelAndNoError) {
    // The random pick is tried as well because it has to choose from a list that may hold no
    // usable game. The bodies are a valid empty list, text that is not JSON, and a list whose
    // entry is a number instead of an object.
    for (const bool randomItem : {false, true}) {
        for (const std::string body :
             {R"({"listProd":[]})", "<html>Bad gateway</html>", R"({"listProd":[7]})"}) {
            Start();
            Build(randomItem);
            Answer(body);
            EXPECT_TRUE(Panels().empty()) << body;
            EXPECT_EQ(promote_->textInfo->GetText(), "") << body;
            EXPECT_EQ(promote_->PanelCount(), 0);
        }
    }
}

TEST_F(CrossPromoteTest, RandomItemShowsOneGameWhichMayBeThisApplication) {
    std::set<std::string> seen;
    for (int run = 0; run < 12; ++run) {
        Start();
        // Seeded after Start() and before Build, so each run's draw can be repeated. Seeds 0 to 11
        // must between them show both titles; a change in how random numbers are drawn could call
        // for other seeds.
        world().random().Seed(static_cast<std::uint64_t>(run));
        Build(true);
        Answer(List({Game("com.maker.alpha", "Alpha"), Game("com.sarvoli.game", "Sarvoli")}));
        ASSERT_EQ(Titles().size(), 1u);
        // This application's own entry is not filtered out here, unlike in the full list.
        seen.insert(Titles().front());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Alpha", "Sarvoli"}));
}

TEST_F(CrossPromoteTest, OnlyAddressesThePlatformOpensAreOfferedAndOnlyAllowedPicturesFetched) {
    Build();
    // Store link and picture are judged separately. A and B fail on the scheme, F on the space and
    // G on the tab that \t becomes once the JSON is parsed; their pictures are fetched all the
    // same. C, D and E have a usable store link but a picture address that is refused. H shows
    // that the scheme may be in capitals.
    Answer(List({Game("com.a", "A", "javascript:alert(1)//"), Game("com.b", "B", "http://store.example/"),
                 Game("com.c", "C", "https://store.example/", "file:///etc/"),
                 Game("com.d", "D", "market://details?id=", "http://127.0.0.1:9/"),
                 Game("com.e", "E", "market://details?id=", "ftp://promo.example/"),
                 Game("com.f", "F", "https://store.example/a b?id="),
                 Game("com.g", "G", "https://store.example/\\t?id="),
                 Game("com.h", "H", "HTTPS://STORE.example/?id=")}));
    ASSERT_EQ(Panels().size(), 8u);
    for (const std::size_t refused : {0, 1, 5, 6}) {
        EXPECT_FALSE(Panels()[refused]->downloadButton->gameObject().ActiveSelf()) << refused;
    }
    for (const std::size_t offered : {2, 3, 4, 7}) {
        EXPECT_TRUE(Offers(*Panels()[offered])) << offered;
    }
    EXPECT_FALSE(Panels()[0]->disabled->ActiveSelf()) << "not installed, only not offered";
    // A list from elsewhere never makes the game fetch from this machine.
    EXPECT_EQ(http_->Asked(), (std::vector<std::string>{
                                  kListUrl, "https://promo.example/com.a.png",
                                  "https://promo.example/com.b.png", "https://promo.example/com.f.png",
                                  "https://promo.example/com.g.png", "https://promo.example/com.h.png"}));
    Open();
    Panels()[7]->downloadButton->Press();
    // The address is opened exactly as listed, capitals included, with the package at its end.
    EXPECT_EQ(Android().OpenedAddresses(), std::vector<std::string>{"HTTPS://STORE.example/?id=com.h"});
}

TEST_F(CrossPromoteTest, PictureAddressesFollowTheRulesOfRedirects) {
    struct Case {
        const char* list;
        const char* picture;
        bool fetched;
    };
    // An https list may name only https pictures, whatever the case of the scheme. A list that
    // itself came from this machine over http may name pictures on this machine, even on another
    // port, as with 8080 and 8081. A data address and an empty one are refused.
    const Case cases[] = {
        {"https://promo.example/l.json", "https://img.example/a.png", true},
        {"https://promo.example/l.json", "HTTPS://img.example/a.png", true},
        {"https://promo.example/l.json", "http://img.example/a.png", false},
        {"https://promo.example/l.json", "http://127.0.0.1:8080/a.png", false},
        {"http://127.0.0.1:8080/l.json", "http://127.0.0.1:8081/a.png", true},
        {"https://promo.example/l.json", "data:image/png;base64,AAAA", false},
        {"https://promo.example/l.json", "", false},
    };
    for (const Case& c : cases) {
        // PictureRefusal returns the reason as text, and an empty text means the picture may be
        // fetched.
        EXPECT_EQ(CrossPanel::PictureRefusal(c.list, c.picture).empty(), c.fetched) << c.picture;
    }
}

TEST_F(CrossPromoteTest, AGameNamedTwiceGetsOnePanelAndALongListStopsAtTheLimit) {
    std::vector<std::string> games{Game("com.twice", "First"), Game("com.twice", "Second")};
    // Makes 42 entries with 41 different packages, so kMaxPanels must stay at 41 or below for the
    // limit to be reached.
    for (int k = 0; k < 40; ++k) {
        games.push_back(Game("com.game" + std::to_string(k), "G" + std::to_string(k)));
    }
    Build();
    Answer(List(games));
    ASSERT_EQ(Panels().size(), CrossPromote::kMaxPanels);
    EXPECT_EQ(Titles()[0], "First");
    // The second entry for com.twice takes no place, so G0 follows directly after First.
    EXPECT_EQ(Titles()[1], "G0");
}

TEST_F(CrossPromoteTest, ThePictureArrivesOnItsPanelAndABadOneKeepsTheTemplatesPicture) {
    Build();
    Answer(List({Game("com.maker.alpha", "Alpha"), Game("com.maker.beta", "Beta")}));
    // Copied before the pictures are answered, as the sprite Beta must still have at the end.
    const engine::Sprite templatePicture = Panels()[1]->gameImage->sprite;
    ASSERT_TRUE(http_->Succeed("https://promo.example/com.maker.alpha.png",
                               platform::testkit::EncodedPicture(64, 48)));
    ASSERT_TRUE(http_->Succeed("https://promo.example/com.maker.beta.png", "<html>not a picture</html>"));
    // Decoding happens on another thread, so the number of frames until Alpha's picture arrives is
    // not fixed.
    ASSERT_TRUE(FramesUntil(
        [&] { return Panels()[0]->gameImage->sprite->kind == engine::SpriteRecipe::Kind::Image; }));
    // Beta's bad picture gives no signal to wait for; these extra frames give a wrong replacement
    // time to show up.
    harness().Frames(30);
    const engine::Sprite& picture = Panels()[0]->gameImage->sprite;
    EXPECT_EQ(picture->image->width, 64);
    EXPECT_EQ(picture->image->height, 48);
    EXPECT_EQ(Panels()[1]->gameImage->sprite, templatePicture);
}

TEST_F(CrossPromoteTest, APanelThatGoesWhileItsPictureIsDecodedIsLeftAlone) {
    Build();
    Answer(List({Game("com.maker.alpha", "Alpha"), Game("com.maker.beta", "Beta")}));
    for (const char* picture :
         {"https://promo.example/com.maker.alpha.png", "https://promo.example/com.maker.beta.png"}) {
        // Pictures this large keep the decoder busy long enough for the panel to be destroyed
        // before its result comes back.
        ASSERT_TRUE(http_->Succeed(picture, platform::testkit::EncodedPicture(2048, 2048)));
    }
    harness().Frames(1);
    world().Destroy(&Panels()[0]->gameObject());
    // Once Alpha is gone, Beta is at index 0. Waiting for Beta's picture shows that decoding went
    // on past the lost panel; the size is checked first so that the index is valid.
    ASSERT_TRUE(FramesUntil([&] {
        return Panels().size() == 1 &&
               Panels()[0]->gameImage->sprite->kind == engine::SpriteRecipe::Kind::Image;
    }));
    EXPECT_EQ(Titles(), std::vector<std::string>{"Beta"});
}

}  // namespace
}  // namespace sarvoli
