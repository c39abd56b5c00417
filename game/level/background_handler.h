#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene.h"

namespace sarvoli {

// Puts up the level's background on its first frame, chosen by the local hour of the game's clock: the
// afternoon set from 16:00 to 18:59, the day set from 7:00 to 15:59, the night set otherwise. One template
// of the set is drawn at random and built under this object at the origin.
class BackgroundHandler : public engine::Component {
  public:
    enum class TimeOfDay { Day, Noon, Night };

    std::vector<engine::Template> backgroundDay;
    std::vector<engine::Template> backgroundNoon;
    std::vector<engine::Template> backgroundNight;
    int index = 0;  // the template drawn from the set

    static TimeOfDay ForHour(int hour);

  protected:
    void Start() override;

  private:
    const std::vector<engine::Template>& SetFor(TimeOfDay time) const;
};

}  // namespace sarvoli
