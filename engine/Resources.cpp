/*
 * Turns a resource name into a file below the root and reads it through the asset source. A name
 * is checked first, then joined to the root and probed with the source's exists(); text() reads
 * what locate() found. The default root is searched for relative to the running program.
 */
#include "engine/Resources.hpp"

#include "engine/Limits.hpp"
#include "engine/PlainFileAssets.hpp"

namespace engine {

namespace {

// Compares whole path components: "a/../b" is refused, while "a..b" passes.
bool safeName(std::string_view name) {
    if (name.empty() || name.front() == '/') {
        return false;
    }
    std::filesystem::path p(name);
    for (const auto& part : p) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

std::filesystem::path executableFolder() {
    std::error_code ec;
    // When the link cannot be read the result is empty, and defaultRoot() falls back to "assets"
    // in the working directory.
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

} // namespace

Resources::Resources() : Resources(std::filesystem::path()) {}

// A null source is replaced by plain files, so source_ can be dereferenced without a check.
Resources::Resources(std::filesystem::path root, std::shared_ptr<const AssetSource> source)
    : root_(std::move(root)),
      source_(source ? std::move(source) : std::make_shared<const PlainFileAssets>()) {}

std::filesystem::path Resources::defaultRoot() {
    const std::filesystem::path exe = executableFolder();
    if (exe.empty()) {
        return "assets";
    }
    // Installed: PREFIX/bin/partygame and PREFIX/share/partygame. Built: build/app/partygame (or
    // build/tests/...) and build/assets, a link to the source tree's.
    const std::filesystem::path installed = exe / ".." / "share" / "partygame";
    // The first candidate with a TXTs folder wins; an assets folder without one is passed over.
    for (const auto& candidate : {exe / "assets", exe / ".." / "assets", installed}) {
        std::error_code ec;
        if (std::filesystem::is_directory(candidate / "TXTs", ec)) {
            return std::filesystem::weakly_canonical(candidate, ec);
        }
    }
    std::error_code ec;
    return std::filesystem::weakly_canonical(installed, ec);
}

std::optional<std::filesystem::path>
Resources::locate(std::string_view name, std::initializer_list<std::string_view> extensions) const {
    if (!safeName(name)) {
        return std::nullopt;
    }
    std::filesystem::path base = root_ / std::filesystem::path(name);
    if (source_->exists(base)) {
        return base;
    }
    for (std::string_view extension : extensions) {
        std::filesystem::path candidate = base;
        // Appends to the last component without a separator and keeps an extension already there:
        // "a.b" becomes "a.b.txt".
        candidate += std::string(extension);
        if (source_->exists(candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::text(std::string_view name) const {
    auto file = locate(name);
    if (!file) {
        return std::nullopt;
    }
    return source_->read(*file, limits::kTextFileBytes);
}

} // namespace engine
