#pragma once

namespace sarvoli {

// What the progress store needs from the cloud-save component that sits on the same object. The component
// that talks to the games service implements it; until one is attached the store has none, which it treats
// as "not signed in".
class ICloudSave {
  public:
    // True only after a successful sign-in during this run.
    virtual bool GoogleLoggedIn() const = 0;
    // Writes the store's current save record to the cloud saved game.
    virtual void SaveCloud() = 0;
    // Reads the cloud saved game and, when it arrives, applies it to the store.
    virtual void LoadCloud() = 0;

  protected:
    ~ICloudSave() = default;
};

}  // namespace sarvoli
