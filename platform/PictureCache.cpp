/*
 * Keeps a picture as two files that share a stem hashed from its address: the bytes in .pic, and a
 * .json description with the address and the server's validators. store writes the pair and find
 * reads it back, giving an entry only when the description names the very address asked for and
 * the picture file is there.
 */
#include "platform/PictureCache.hpp"

#include "platform/HttpFetcher.hpp"

#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>

namespace platform {

namespace {

using Json = nlohmann::json;

constexpr std::size_t kMaxMetaBytes = 16 * 1024;

std::string stringMember(const Json& object, const char* name) {
    auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The bytes go to a neighbour such as x.pic.new, which takes the real name only after a flushed
// write succeeded; a failed write leaves the former file as it was.
bool writeWhole(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::path beside = file;
    beside += ".new";
    {
        std::ofstream out(beside, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(beside, file, ec);
    return !ec;
}

} // namespace

std::string PictureCache::keyOf(std::string_view url) {
    // FNV-1a, 64 bits: std::hash may differ between builds.
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : url) {
        hash = (hash ^ c) * 1099511628211ull;
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string key(16, '0');
    // Fills from the right, lowest four bits first: a hash ending in 2f puts f at 15 and 2 at 14.
    // High zero bits stay as '0', so a key has 16 digits whatever the hash.
    for (int i = 15; i >= 0; --i, hash >>= 4) {
        key[static_cast<std::size_t>(i)] = kDigits[hash & 0xf];
    }
    return key;
}

std::optional<PictureCache::Entry> PictureCache::find(const std::string& url) const {
    const std::string key = keyOf(url);
    std::ifstream in(folder_ / (key + ".json"), std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // One byte over the limit is asked for, so a text of 16385 bytes shows that the file is too
    // big, while 16384 still passes.
    std::string text(kMaxMetaBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxMetaBytes) {
        return std::nullopt;
    }
    const Json meta = Json::parse(text, nullptr, false);
    // Another address with the same key is not this one's copy.
    if (!meta.is_object() || stringMember(meta, "url") != url) {
        return std::nullopt;
    }
    Entry entry{folder_ / (key + ".pic"), stringMember(meta, "etag"),
                stringMember(meta, "lastModified")};
    std::error_code ec;
    if (!std::filesystem::is_regular_file(entry.file, ec)) {
        return std::nullopt;
    }
    // The validators come from a file and go back out as request headers. If either is unfit both
    // are dropped, but the picture itself is still returned.
    if (!HttpFetcher::headerValueSafe(entry.etag) ||
        !HttpFetcher::headerValueSafe(entry.lastModified)) {
        entry.etag.clear();
        entry.lastModified.clear();
    }
    return entry;
}

std::optional<PictureCache::Entry>
PictureCache::store(const std::string& url, std::string_view bytes, const std::string& etag,
                    const std::string& lastModified, std::string& problem) const {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    const std::string key = keyOf(url);
    Entry entry{folder_ / (key + ".pic"), etag, lastModified};
    const Json meta{{"url", url}, {"etag", etag}, {"lastModified", lastModified}};
    // The picture first: a description never points at a file that is not whole.
    if (!writeWhole(entry.file, bytes) || !writeWhole(folder_ / (key + ".json"), meta.dump())) {
        problem = "cannot write the picture into " + folder_.string();
        return std::nullopt;
    }
    return entry;
}

} // namespace platform
