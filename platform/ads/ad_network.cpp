/*
 * Names an ad kind in words, with Rewarded as the fallback.
 */
#include "platform/ads/ad_network.h"

namespace platform {

std::string_view AdKindName(AdKind kind) {
    return kind == AdKind::Interstitial ? "interstitial" : "rewarded video";
}

}  // namespace platform
