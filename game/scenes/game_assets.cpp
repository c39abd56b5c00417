/*
 * Loads the game's asset files and joins them into one GameAssets, all or nothing: the value is
 * there only if each of the six loads succeeded. The errors of all loads are gathered either way.
 */
#include "game/scenes/game_assets.h"

namespace sarvoli {

namespace {

// Appends to the list, so messages keep the order in which the parts are collected.
template <class T>
void Collect(AssetResult<T>& part, std::vector<std::string>& errors) {
    errors.insert(errors.end(), part.errors.begin(), part.errors.end());
}

}  // namespace

AssetResult<GameAssets> LoadGameAssets(const std::filesystem::path& folder) {
    const AssetLoader loader(folder);
    AssetResult<Catalogue> catalogue = loader.LoadCatalogue();
    AssetResult<MessageTexts> texts = loader.LoadTexts();
    AssetResult<ScreenTexts> screens = loader.LoadScreenTexts();
    AssetResult<LevelValues> level = LoadLevelValues(folder);
    AssetResult<CustomerAssets> customers = LoadCustomerAssets(folder);
    AssetResult<CounterAssets> counter = LoadCounterAssets(folder);
    AssetResult<GameAssets> result;
    // Nothing returns early above, so one start reports the problems of several files at once.
    Collect(catalogue, result.errors);
    Collect(texts, result.errors);
    Collect(screens, result.errors);
    Collect(level, result.errors);
    Collect(customers, result.errors);
    Collect(counter, result.errors);
    if (catalogue.Ok() && texts.Ok() && screens.Ok()) {
        // Field by field, so a new asset file only adds its own lines.
        result.value.emplace();
        result.value->catalogue = std::move(*catalogue.value);
        result.value->texts = std::move(*texts.value);
        result.value->screens = std::move(*screens.value);
    }
    if (result.value && customers.Ok()) {
        result.value->customers = std::move(*customers.value);
    } else {
        // One failed part drops the whole value. If the customers fail, the level and counter
        // steps find no value and leave it empty, even when their own files are good.
        result.value.reset();
    }
    if (result.value && level.Ok()) {
        result.value->level = std::move(*level.value);
    } else {
        result.value.reset();
    }
    if (result.value && counter.Ok()) {
        result.value->counter = std::move(*counter.value);
    } else {
        result.value.reset();
    }
    return result;
}

}  // namespace sarvoli
