#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What ships with the app, looked up by name below the assets folder: "TXTs/01_TEM_GEN" finds
// assets/TXTs/01_TEM_GEN.txt.
class Resources {
public:
    Resources() = default;
    explicit Resources(std::filesystem::path root) : root_(std::move(root)) {}

    // The assets folder found relative to the program: beside it, one folder up (the build tree)
    // or in ../share/partygame (an installation); that last place when none holds assets.
    static std::filesystem::path defaultRoot();

    const std::filesystem::path& root() const { return root_; }

    // The file of a resource name, trying the name as given and then with each extension.
    std::optional<std::filesystem::path>
    locate(std::string_view name,
           std::initializer_list<std::string_view> extensions = {".txt", ".json"}) const;
    std::optional<std::string> text(std::string_view name) const;

private:
    std::filesystem::path root_;
};

} // namespace engine
