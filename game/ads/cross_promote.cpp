/*
 * Downloads the list of promoted games for the player's language and builds panels from it. Start
 * launches LoadList, which waits for the answer, parses it and passes the kept entries to
 * MakePanels; that makes either one panel picked at random or one per game up to a limit. Each
 * panel receives the shared client and decoder, and this component as the runner of its picture
 * download.
 */
#include "game/ads/cross_promote.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/ads/cross_panel.h"
#include "game/ads/promo_list_reader.h"
#include "game/ads/web_communication.h"
#include "game/core/progress_manager.h"
#include "game/session/session.h"
#include "platform/android/application_id.h"

namespace sarvoli {

void CrossPromote::Start() {
    if (http_) {
        // The language index selects the address, so urls needs an entry for every index
        // CurrentLanguageIndex can return.
        StartCoroutine(LoadList(urls[static_cast<std::size_t>(CurrentLanguageIndex(SessionOf(world())))]));
    }
}

engine::Routine CrossPromote::LoadList(std::string url) {
    const ProgressManager* progress = SessionOf(world()).Progress();
    // Set before the request, because the later steps and the panels use it to decide what they
    // log.
    _debug = progress && progress->debugMode;
    const std::unique_ptr<platform::HttpRequest> request = http_->Get(url, platform::HttpBodyKind::List);
    co_await WebCommunication::AwaitRequest(*http_, *request);
    if (request->Result() != platform::HttpResult::Success) {
        if (textInfo) {
            textInfo->SetText("Connection Error: " + WebCommunication::Printable(request->Error()));
        }
        co_return;
    }
    std::optional<TandryProduct> list = ReadTandryProduct(request->Body());
    // Unlike a failed connection, an unreadable list leaves the info text alone and is only logged
    // in debug mode.
    if (!list) {
        if (_debug) {
            engine::log::Warning("The promoted games list is not a list document; no game is shown");
        }
        co_return;
    }
    retrievedJsons = std::move(*list);
    MakePanels(url);
}

void CrossPromote::MakePanels(const std::string& listUrl) {
    const std::vector<gamePromoData>& games = retrievedJsons.listProd;
    if (randomItem) {
        if (!games.empty()) {
            // The pick is used directly as an index, so the upper bound must be exclusive: with 4
            // games, 0 to 3 are valid.
            const int picked = world().random().Range(0, static_cast<int>(games.size()));
            MakePanel(games[static_cast<std::size_t>(picked)], listUrl);
        }
        return;
    }
    for (const gamePromoData& game : games) {
        // The game does not promote itself.
        if (game.packageId == platform::kApplicationId) {
            continue;
        }
        // Counts panels made, not entries read, so skipped entries and failed instantiations use
        // up no place.
        if (static_cast<std::size_t>(panelCount_) == kMaxPanels) {
            break;
        }
        if (_debug) {
            for (const std::string* line :
                 {&game.imageLink, &game.storeLink, &game.gameTitle, &game.description}) {
                engine::log::Info("{}", WebCommunication::Printable(*line));
            }
        }
        MakePanel(game, listUrl);
    }
}

void CrossPromote::MakePanel(const gamePromoData& game, const std::string& listUrl) {
    engine::GameObject* panel = world().Instantiate(panelScene, parentPanel.Get());
    if (!panel) {
        return;
    }
    if (auto* display = panel->GetComponent<CrossPanel>()) {
        // The context is a temporary that ends with this call, so Display has to copy whatever it
        // needs later.
        display->Display(game, {http_, pictures_, listUrl, _debug, gemsMessage, this});
    }
    ++panelCount_;
}

}  // namespace sarvoli
