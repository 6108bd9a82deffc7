#pragma once

#include "engine/AssetSource.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What ships with the app, looked up by name below the assets folder: "TXTs/01_TEM_GEN" finds
// assets/TXTs/01_TEM_GEN.txt. Every read goes through the asset source it is given (the
// program's is the loader of engine/assets); without one, plain files, unreported.
class Resources {
public:
    Resources();
    explicit Resources(std::filesystem::path root,
                       std::shared_ptr<const AssetSource> source = nullptr);

    // The assets folder found relative to the program: beside it, one folder up (the build tree)
    // or in ../share/partygame (an installation); that last place when none holds assets.
    static std::filesystem::path defaultRoot();

    const std::filesystem::path& root() const { return root_; }
    const AssetSource& source() const { return *source_; }

    // The file of a resource name, trying the name as given and then with each extension.
    std::optional<std::filesystem::path>
    locate(std::string_view name,
           std::initializer_list<std::string_view> extensions = {".txt", ".json"}) const;
    // The text of a resource of at most limits::kTextFileBytes; nothing when there is none or
    // it cannot be read (the source says why).
    std::optional<std::string> text(std::string_view name) const;

private:
    std::filesystem::path root_;
    std::shared_ptr<const AssetSource> source_;
};

} // namespace engine
