#include "game/scenes/game_assets.h"

namespace sarvoli {

namespace {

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
    AssetResult<GameAssets> result;
    Collect(catalogue, result.errors);
    Collect(texts, result.errors);
    Collect(screens, result.errors);
    if (catalogue.Ok() && texts.Ok() && screens.Ok()) {
        result.value =
            GameAssets{std::move(*catalogue.value), std::move(*texts.value), std::move(*screens.value)};
    }
    return result;
}

}  // namespace sarvoli
