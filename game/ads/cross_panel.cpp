/*
 * Fills one promotion panel from a list entry and handles the press on its download button.
 * Display sets the texts, starts the picture download in the background and then chooses between
 * the cover and the button. The button's listener opens the store page, and only when that
 * succeeds records the package in the progress store, pays the reward and thanks the player. That
 * record makes a later Display treat the game as installed.
 */
#include "game/ads/cross_panel.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ads/check_apps.h"
#include "game/ads/cross_promo_reward.h"
#include "game/ads/web_communication.h"
#include "game/core/notice_manager.h"
#include "game/core/progress_manager.h"
#include "game/session/session.h"
#include "platform/android/android_platform.h"
#include "platform/http/address_policy.h"

namespace sarvoli {
namespace {

bool WasOpenedBefore(const Session& session, const std::string& packageId) {
    const ProgressManager* progress = session.Progress();
    // Without a progress store no game counts as opened before.
    return progress && std::find(progress->installedCP.begin(), progress->installedCP.end(), packageId) !=
                           progress->installedCP.end();
}

}  // namespace

std::string CrossPanel::PictureRefusal(const std::string& listUrl, const std::string& imageLink) {
    // Judges the picture's address as if the list's address had redirected to it, so one policy
    // covers both cases.
    return platform::RedirectRefusal(listUrl, imageLink);
}

void CrossPanel::Display(const gamePromoData& game, const Context& context) {
    // The routine finishes on its own in later frames, so the texts and the button do not wait for
    // the picture.
    StartPictureDownload(game.imageLink, context);
    if (gameTitle) {
        gameTitle->SetText(game.gameTitle);
    }
    if (description) {
        description->SetText(game.description);
    }
    auto& android = world().Module<platform::AndroidPlatform>();
    // The store's record is consulted only when the device does not have the game; either one is
    // enough for the cover.
    if (!CheckApps::IsAppInstalled(android, game.packageId) &&
        !WasOpenedBefore(SessionOf(world()), game.packageId)) {
        OfferDownload(game, context);
    } else {
        ShowAsInstalled(game.packageId, context.debug);
    }
}

void CrossPanel::StartPictureDownload(const std::string& imageLink, const Context& context) {
    // Checked before any request is made: a refused address is never contacted, and the panel
    // keeps the picture it has.
    if (const std::string refusal = PictureRefusal(context.listUrl, imageLink); !refusal.empty()) {
        if (context.debug) {
            engine::log::Warning("Error downloading texture: {}, error: {}",
                                 WebCommunication::Printable(imageLink), refusal);
        }
        return;
    }
    if (context.http && context.pictures) {
        engine::Component& downloader = context.downloader ? *context.downloader : *this;
        // The routine belongs to the downloader and may outlast this panel, so it gets the image
        // as a weak reference and nothing else of the panel.
        downloader.StartCoroutine(
            DownloadPicture(context.http, context.pictures, imageLink, context.debug, gameImage));
    }
}

void CrossPanel::ShowAsInstalled(const std::string& packageId, bool debug) {
    if (debug) {
        // Text taken from the list passes through Printable before it is logged.
        engine::log::Info("{} is installed", WebCommunication::Printable(packageId));
    }
    if (downloadButton) {
        downloadButton->gameObject().SetActive(false);
    }
    if (disabled) {
        disabled->SetActive(true);
    }
}

void CrossPanel::OfferDownload(const gamePromoData& game, const Context& context) {
    if (context.debug) {
        engine::log::Info("{} is not installed", WebCommunication::Printable(game.packageId));
    }
    if (!downloadButton) {
        return;
    }
    if (!platform::AndroidPlatform::Opens(game.storeLink)) {
        // The platform would refuse it: no button, and so no reward for it.
        downloadButton->gameObject().SetActive(false);
        return;
    }
    // The listener owns copies of the game and the message, because the caller's context may be
    // gone by the time of a press. Each call adds one more listener, so Display should run once
    // per panel; a second run would make one press pay twice.
    downloadButton->onClick.AddListener(
        [this, game, gemsMessage = context.gemsMessage] { Download(game, gemsMessage); });
}

void CrossPanel::Download(const gamePromoData& game, const LocalizedText& gemsMessage) {
    // Only a store page that really opened is thanked for; otherwise the button stays for another try.
    if (!world().Module<platform::AndroidPlatform>().OpenURL(game.storeLink)) {
        return;
    }
    if (ProgressManager* progress = SessionOf(world()).ChangeProgress()) {
        // Remembered by package id, the same key WasOpenedBefore searches for.
        progress->installedCP.push_back(game.packageId);
    }
    if (reward) {
        // Claiming also hides the reward's own object.
        reward->ClaimReward();
    }
    if (NoticeManager* notices = SessionOf(world()).notices.Get()) {
        notices->ShowMessage(Localized(SessionOf(world()), gemsMessage));
    }
    if (disabled) {
        disabled->SetActive(true);
    }
}

engine::Routine CrossPanel::DownloadPicture(std::shared_ptr<platform::HttpClient> http,
                                            std::shared_ptr<engine::PictureDecoder> pictures, std::string url,
                                            bool debug, engine::WeakRef<engine::Image> target) {
    // The request and the shared client live in the routine's frame, which keeps both alive while
    // it is suspended.
    const std::unique_ptr<platform::HttpRequest> request = http->Get(url, platform::HttpBodyKind::Image);
    co_await WebCommunication::AwaitRequest(*http, *request);
    std::string error = request->Error();
    if (request->Result() == platform::HttpResult::Success) {
        const std::unique_ptr<engine::PictureDecoding> decoding = pictures->Start(request->Body());
        // Decoding is polled once per frame, so the frame loop goes on while the picture is worked
        // on.
        while (!decoding->IsDone()) {
            co_await engine::NextFrame();
        }
        engine::PictureDecodeResult decoded = decoding->TakeResult();
        if (decoded.pixels) {
            // Tested only after the last wait, since the image can vanish during any of the frames
            // before; from here on the routine no longer suspends.
            if (!target) {
                co_return;  // the panel went while its picture was on the way
            }
            auto pixels = std::make_shared<const engine::ImagePixels>(std::move(*decoded.pixels));
            target->sprite = engine::MakeImageSprite(std::move(pixels), "promo:" + url);
            if (debug) {
                engine::log::Info("Done downloading image:{}!", WebCommunication::Printable(url));
            }
            co_return;
        }
        // A decoding failure replaces the request's error, so both kinds of failure end in the one
        // warning below, which is written in debug mode only.
        error = decoded.error;
    }
    if (debug) {
        engine::log::Warning("Error downloading texture: {}, error: {}", WebCommunication::Printable(url),
                             WebCommunication::Printable(error));
    }
}

}  // namespace sarvoli
