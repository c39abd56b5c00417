#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/life_token.h"
#include "engine/core/routine.h"
#include "engine/render/picture_decoder.h"
#include "game/ads/tandry_product.h"
#include "game/core/localized_text.h"
#include "platform/http/http_client.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace sarvoli {

class CrossPromoReward;

// One promoted game on the menu: its picture, title and description, and a download button that opens
// its store page and then pays `reward`. A game that is installed, or whose store page was opened from
// here before, shows the `disabled` cover instead of the button.
class CrossPanel : public engine::Component {
  public:
    // What the list's owner hands every panel it fills.
    struct Context {
        std::shared_ptr<platform::HttpClient> http;        // none: the picture stays the template's
        std::shared_ptr<engine::PictureDecoder> pictures;  // none: the picture stays the template's
        std::string listUrl;                               // where the list came from
        bool debug = false;
        LocalizedText gemsMessage;
        // Runs the picture downloads: the panels may be hidden (a routine of a hidden object never runs)
        // while their pictures arrive. None: the panel runs them itself.
        engine::Component* downloader = nullptr;
    };

    engine::WeakRef<engine::Image> gameImage;
    engine::WeakRef<engine::Text> gameTitle;
    engine::WeakRef<engine::Text> description;
    engine::WeakRef<engine::Button> downloadButton;
    engine::WeakRef<engine::GameObject> disabled;
    engine::WeakRef<CrossPromoReward> reward;  // none: opening pays nothing

    void Display(const gamePromoData& game, const Context& context);

    // Whether the panel may fetch `imageLink` of a list from `listUrl`: https, or http on this machine
    // for a list that itself came from this machine. Empty when allowed, else why not.
    static std::string PictureRefusal(const std::string& listUrl, const std::string& imageLink);

  private:
    void StartPictureDownload(const std::string& imageLink, const Context& context);
    void ShowAsInstalled(const std::string& packageId, bool debug);
    void OfferDownload(const gamePromoData& game, const Context& context);
    void Download(const gamePromoData& game, const LocalizedText& gemsMessage);
    static engine::Routine DownloadPicture(std::shared_ptr<platform::HttpClient> http,
                                           std::shared_ptr<engine::PictureDecoder> pictures, std::string url,
                                           bool debug, engine::WeakRef<engine::Image> target);
};

}  // namespace sarvoli
