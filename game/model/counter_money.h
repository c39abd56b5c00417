#pragma once

namespace sarvoli {

// Money a served customer left on the counter. Left uncollected for `kSeconds` it is the thief's: he comes
// into sight in its last `kThiefSeconds` and takes it all, so the order pays nothing. At the relaxed pace no
// thief comes and the money waits for the player.
//
// Its clock is stepped from outside, once a frame, so it stops with the game's time.
class CounterMoney {
  public:
    static constexpr float kSeconds = 8;
    static constexpr float kThiefSeconds = 2;

    enum class Stage { Waiting, ThiefInSight, Taken };

    explicit CounterMoney(bool thiefComes, float seconds = kSeconds)
        : thiefComes_(thiefComes), left_(seconds) {}

    bool ThiefComes() const { return thiefComes_; }
    float SecondsLeft() const { return left_; }

    // One frame of `seconds`. The step after the money's time has run out finds it taken; without a thief
    // it waits for ever.
    Stage Wait(float seconds);

  private:
    bool thiefComes_;
    float left_;
};

}  // namespace sarvoli
