#pragma once

namespace platform {

// The player's saved game in the games service, as the progress store uses it: whether the player is signed
// in, write the record, read it back. The cloud-save component that talks to the games service implements
// it on the store's own object; until one is attached the store has none, which it treats as "not signed
// in".
class ICloudSave {
  public:
    // True only after a successful sign-in during this run.
    virtual bool GoogleLoggedIn() const = 0;
    // Writes the store's current save record to the cloud saved game.
    virtual void SaveCloud() = 0;
    // Reads the cloud saved game; its record reaches the progress store when it arrives.
    virtual void LoadCloud() = 0;

  protected:
    ~ICloudSave() = default;
};

}  // namespace platform
