#pragma once

#include "party/QuestionPack.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Log;
}

namespace party {

// The player's own question packs: every ".txt" file of one folder (`packs/` of the data
// folder), in name order. A file that cannot be used is kept in the list with its problem, so
// that the game can say which pack failed and where.
class PackFolder {
public:
    static constexpr std::size_t kMaxPacks = 50;
    // What all packs together may hold: every question is kept in memory in seven languages, in
    // more than one copy, and read before the first frame of the party scene.
    static constexpr std::size_t kMaxTotalBytes = 2 * 1024 * 1024;
    static constexpr std::size_t kMaxTotalQuestions = 10000;
    static constexpr const char* kFolderName = "packs";

    struct Entry {
        std::string file;
        std::optional<QuestionPack> pack;
        QuestionPack::Problem problem;
    };

    // A missing folder is no pack; each pack loaded or refused gets one log line. Packs are taken
    // in name order until the totals are reached; the ones after are refused unread.
    static std::vector<Entry> read(const std::filesystem::path& folder, engine::Log& log);
    // One file, refused unread when larger than `QuestionPack::kMaxBytes`.
    static Entry readFile(const std::filesystem::path& file);
};

} // namespace party
