#include "party/PackFolder.hpp"

#include "engine/Log.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace party {

PackFolder::Entry PackFolder::readFile(const std::filesystem::path& file) {
    Entry entry;
    entry.file = file.filename().string();
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) {
        entry.problem = {0, "the file cannot be read"};
        return entry;
    }
    if (size > QuestionPack::kMaxBytes) {
        entry.problem = {0, "the file is larger than " + std::to_string(QuestionPack::kMaxBytes) +
                                " bytes"};
        return entry;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
        entry.problem = {0, "the file cannot be read"};
        return entry;
    }
    PackResult result = QuestionPack::parse(text.str(), file.stem().string());
    entry.pack = std::move(result.pack);
    entry.problem = std::move(result.problem);
    return entry;
}

std::vector<PackFolder::Entry> PackFolder::read(const std::filesystem::path& folder,
                                                engine::Log& log) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& item : std::filesystem::directory_iterator(folder, ec)) {
        std::error_code typeError;
        if (item.path().extension() == ".txt" && item.is_regular_file(typeError)) {
            files.push_back(item.path());
        }
    }
    std::sort(files.begin(), files.end());
    if (files.size() > kMaxPacks) {
        log.warning("packs: " + std::to_string(files.size()) + " files in " + folder.string() +
                    "; only the first " + std::to_string(kMaxPacks) + " are read");
        files.resize(kMaxPacks);
    }
    std::vector<Entry> entries;
    for (const auto& file : files) {
        Entry entry = readFile(file);
        if (entry.pack) {
            log.info("pack " + entry.file + " loaded: \"" + entry.pack->title + "\", " +
                     std::to_string(entry.pack->questions.size()) + " questions" +
                     (entry.pack->adult ? ", for adults" : ""));
        } else {
            log.warning("pack " + entry.file + " not loaded: " + entry.problem.describe());
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace party
