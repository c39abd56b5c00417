#include "game/model/cloud_write.h"

#include <cmath>

namespace sarvoli {

bool PlausiblePlayedTime(double seconds) {
    return std::isfinite(seconds) && seconds >= 0 && seconds <= kMaxPlayedSeconds;
}

CloudWrite ChooseCloudWrite(const CloudVersion& cloud, double localPlayedSeconds) {
    if (!cloud.written) {
        return CloudWrite::Write;
    }
    if (!PlausiblePlayedTime(cloud.playedSeconds)) {
        return CloudWrite::WriteOverDamaged;
    }
    if (cloud.playedSeconds <= localPlayedSeconds) {
        return CloudWrite::Write;
    }
    return CloudWrite::ReadFirst;
}

CloudWrite CloudWriteAfterReading(CloudCopyRead read) {
    switch (read) {
        case CloudCopyRead::Failed:
        case CloudCopyRead::Usable:
            return CloudWrite::Keep;
        case CloudCopyRead::Damaged:
            return CloudWrite::WriteOverDamaged;
    }
    return CloudWrite::Keep;
}

}  // namespace sarvoli
