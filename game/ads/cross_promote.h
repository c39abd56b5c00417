#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/life_token.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/render/picture_decoder.h"
#include "game/ads/tandry_product.h"
#include "game/core/localized_text.h"
#include "platform/http/http_client.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace sarvoli {

// The menu's list of the maker's other games. When its screen starts it downloads the list for the
// player's language and makes one panel per game from `panelScene` under `parentPanel`: every game but
// this application itself, in list order, or one game picked at random with `randomItem`. A download
// error is shown in `textInfo`; a body that is not a list shows nothing. A run without an HTTP client
// has no network and shows nothing either.
class CrossPromote : public engine::Component {
  public:
    // A list may name any number of games; the panels stop here, so that a hostile list cannot make the
    // menu build thousands of panels (and fetch as many pictures) in one frame.
    static constexpr std::size_t kMaxPanels = 12;

    // Without `pictures` the panels keep the template's picture.
    explicit CrossPromote(std::shared_ptr<platform::HttpClient> http,
                          std::shared_ptr<engine::PictureDecoder> pictures = nullptr)
        : http_(std::move(http)), pictures_(std::move(pictures)) {}

    LocalizedText urls;
    TandryProduct retrievedJsons;
    engine::Template panelScene;  // its root carries the CrossPanel
    engine::WeakRef<engine::GameObject> parentPanel;
    engine::WeakRef<engine::Text> textInfo;
    bool randomItem = false;
    LocalizedText gemsMessage;

    // The panels made so far, in the order they were made.
    int PanelCount() const { return panelCount_; }

  protected:
    void Start() override;

  private:
    engine::Routine LoadList(std::string url);
    void MakePanels(const std::string& listUrl);
    void MakePanel(const gamePromoData& game, const std::string& listUrl);

    std::shared_ptr<platform::HttpClient> http_;
    std::shared_ptr<engine::PictureDecoder> pictures_;
    bool _debug = false;
    int panelCount_ = 0;
};

}  // namespace sarvoli
