#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace platform {

// The two kinds of full-screen advertisement a network serves.
enum class AdKind { Interstitial, Rewarded };

std::string_view AdKindName(AdKind kind);

// Consent as the networks take it: whether ads may be personalised, whether the player's data may be sold,
// and whether the player is a child.
enum class GdprConsent { Personalized, NonPersonalized };
enum class CcpaConsent { OptIn, OptOut };
struct AdPrivacy {
    GdprConsent gdpr = GdprConsent::Personalized;
    CcpaConsent ccpa = CcpaConsent::OptIn;
    bool childDirected = false;
    bool operator==(const AdPrivacy&) const = default;
};

// What a network reports, always on the game's main thread inside a frame. A network holds one ad of
// each kind at most: `loaded` once it is in, and it is used up when shown.
struct AdNetworkEvents {
    engine::Event<> initialized;
    engine::Event<const std::string&> initializationFailed;  // the reason
    engine::Event<AdKind> loaded;
    engine::Event<AdKind, const std::string&> loadFailed;  // the kind, the reason
    engine::Event<AdKind, const std::string&> showFailed;
    engine::Event<> rewardEarned;  // a rewarded video was watched to its end
    engine::Event<AdKind> closed;  // the ad screen went away (after the reward, when there was one)
};

// One advertisement network as its SDK presents itself to the game: start it, load an ad of each kind,
// ask whether one is ready, show it, pass on the player's consent. Nothing loads by itself, except that
// a network told to retry failed loads tries again after a delay of its own.
class IAdNetwork {
  public:
    virtual ~IAdNetwork() = default;

    virtual std::string_view Name() const = 0;
    virtual AdNetworkEvents& Events() = 0;

    // Test mode serves test ads only and logs in detail; set before Initialize.
    virtual void SetTestMode(bool testMode) = 0;
    virtual void SetRetryFailedLoads(bool retry) = 0;
    // Reports `initialized` or `initializationFailed` later.
    virtual void Initialize() = 0;
    // Loading an ad that is already loaded or loading does nothing; reports `loaded` or `loadFailed` later.
    virtual void Load(AdKind kind) = 0;
    virtual bool IsLoaded(AdKind kind) const = 0;
    // Without a loaded ad of that kind the show fails (`showFailed`, later like every report).
    virtual void Show(AdKind kind) = 0;
    virtual void SetPrivacy(const AdPrivacy& privacy) = 0;
};

}  // namespace platform
