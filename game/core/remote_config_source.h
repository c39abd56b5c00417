#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/model/remote_config.h"

namespace sarvoli {

// Where the run's configuration comes from, as the progress store sees it: a component that announces
// exactly one configuration per run, downloaded or built in. The remote configuration loader is one.
class RemoteConfigSource : public engine::Component {
  public:
    engine::Event<const RemoteConfig&> OnRemoteVarLoaded;
};

}  // namespace sarvoli
