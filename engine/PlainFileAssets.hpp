#pragma once

#include "engine/AssetSource.hpp"

namespace engine {

// Plain files through the standard library, for runs without the loader of engine/assets (tests
// of the core).
class PlainFileAssets final : public AssetSource {
public:
    // `log` may be null: refusals are then not reported.
    explicit PlainFileAssets(Log* log = nullptr) : log_(log) {}

    bool exists(const std::filesystem::path& file) const override;
    std::optional<std::string> read(const std::filesystem::path& file,
                                    std::size_t limit) const override;
    std::vector<std::string> list(const std::filesystem::path& folder) const override {
        return listFolderFiles(folder);
    }

private:
    Log* log_;
};

} // namespace engine
