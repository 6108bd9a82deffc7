/*
 * Reads the .txt files of a folder in sorted order and turns each into an entry with either a pack
 * or the problem that stopped it. A file that fails does not end the scan: readFile() returns the
 * problem, and read() logs it and goes on. Limits hold for each file, for the number of files, and
 * for the bytes and questions of all packs together, where only loaded packs use up room.
 */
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
    // A folder, a pipe or a device is never opened: a pipe would wait for a writer for ever.
    if (!std::filesystem::is_regular_file(file, ec)) {
        // A file that does not exist is reported as "not a file"; other errors mean its type could
        // not be found out.
        entry.problem = {0, ec && ec != std::errc::no_such_file_or_directory
                                ? "the file cannot be read"
                                : "not a file"};
        return entry;
    }
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) {
        entry.problem = {0, "the file cannot be read"};
        return entry;
    }
    const std::string tooLarge =
        "the file is larger than " + std::to_string(QuestionPack::kMaxBytes) + " bytes";
    if (size > QuestionPack::kMaxBytes) {
        entry.problem = {0, tooLarge};
        return entry;
    }
    std::ifstream in(file, std::ios::binary);
    // A file that grew since it was measured is still read no further than the limit.
    std::string text(QuestionPack::kMaxBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer sets the end and fail bits, which is normal here. Only the
    // bad bit or a file that did not open counts as a failure.
    if (in.bad() || !in.is_open()) {
        entry.problem = {0, "the file cannot be read"};
        return entry;
    }
    text.resize(static_cast<std::size_t>(in.gcount()));
    // The buffer has one byte more than the limit, and that byte being filled shows the file is
    // too large.
    if (text.size() > QuestionPack::kMaxBytes) {
        entry.problem = {0, tooLarge};
        return entry;
    }
    PackResult result = QuestionPack::parse(text, file.stem().string());
    entry.pack = std::move(result.pack);
    entry.problem = std::move(result.problem);
    return entry;
}

std::vector<PackFolder::Entry> PackFolder::read(const std::filesystem::path& folder,
                                                engine::Log& log) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // The error code forms are used so that a failure ends the loop instead of throwing.
    std::filesystem::directory_iterator item(folder, ec);
    for (; !ec && item != std::filesystem::directory_iterator(); item.increment(ec)) {
        // The match is exact, so "A.TXT" is passed over. A folder named "a.txt" gets in and is
        // turned away by readFile().
        if (item->path().extension() == ".txt") {
            files.push_back(item->path());
        }
    }
    // A missing folder just means no packs and is not logged.
    if (ec && ec != std::errc::no_such_file_or_directory) {
        log.warning("packs: " + folder.string() + " cannot be read (" + ec.message() + ")");
    }
    // Directory order is unspecified. Sorting fixes which files fall within the limits and which
    // of two similar names comes first to claim a key.
    std::sort(files.begin(), files.end());
    if (files.size() > kMaxPacks) {
        log.warning("packs: " + std::to_string(files.size()) + " files in " + folder.string() +
                    "; only the first " + std::to_string(kMaxPacks) + " are read");
        // Files cut off here get no entry, only the warning above.
        files.resize(kMaxPacks);
    }
    std::vector<Entry> entries;
    std::size_t bytes = 0;
    std::size_t questions = 0;
    const std::string full = "the packs before it fill the room all packs have together (" +
                             std::to_string(kMaxTotalBytes) + " bytes, " +
                             std::to_string(kMaxTotalQuestions) + " questions)";
    for (const auto& file : files) {
        std::error_code sizeError;
        const std::uintmax_t size = std::filesystem::file_size(file, sizeError);
        Entry entry;
        // Refuses a file by its size before reading it. One that is too large by itself or cannot
        // be measured goes to readFile(), which names that problem instead. A smaller file later
        // on may still fit.
        if (!sizeError && size <= QuestionPack::kMaxBytes && bytes + size > kMaxTotalBytes) {
            entry.file = file.filename().string();
            entry.problem = {0, full};
        } else {
            entry = readFile(file);
        }
        // The number of questions is known only after parsing, so this limit is tested here. The
        // pack is dropped when the problem is set, so an entry never has both.
        if (entry.pack && questions + entry.pack->questions.size() > kMaxTotalQuestions) {
            entry.pack.reset();
            entry.problem = {0, full};
        }
        if (entry.pack) {
            bytes += size;
            questions += entry.pack->questions.size();
        }
        if (entry.pack) {
            log.info("pack " + entry.file + " loaded: \"" + entry.pack->title + "\", " +
                     std::to_string(entry.pack->questions.size()) + " questions" +
                     (entry.pack->adult ? ", for adults" : ""));
        } else {
            log.warning("pack " + entry.file + " not loaded: " + entry.problem.describe());
        }
        // Failed files are returned too, with their problem; PackCategories::append skips them.
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace party
