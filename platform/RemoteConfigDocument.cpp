/*
 * Checks a JSON document and flattens it into a map from key to text. parse() deals with the outer
 * object and hands its "values" member to parseValues(), which applies the limits and converts
 * each value; the first failure fills `error` and drops what was gathered so far. toJson() goes
 * the other way, from shared texts back to a JSON object.
 */
#include "platform/RemoteConfigDocument.hpp"

#include <nlohmann/json.hpp>

namespace platform {

namespace {

// nullopt marks the kinds that have no text form here, such as null, an array or an object.
std::optional<std::string> textOf(const nlohmann::json& value) {
    switch (value.type()) {
    case nlohmann::json::value_t::string:
        return value.get<std::string>();
    case nlohmann::json::value_t::boolean:
        return value.get<bool>() ? "true" : "false";
    case nlohmann::json::value_t::number_integer:
        return std::to_string(value.get<std::int64_t>());
    // The parser stores non-negative integers as unsigned, so a value such as 18446744073709551615
    // keeps its digits instead of wrapping.
    case nlohmann::json::value_t::number_unsigned:
        return std::to_string(value.get<std::uint64_t>());
    case nlohmann::json::value_t::number_float:
        return RemoteConfigValues::textOf(value.get<double>());
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<RemoteValues> RemoteConfigDocument::parse(std::string_view text, std::string& error) {
    // The false turns exceptions off: bad text comes back as a discarded value, tested next.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    if (!root.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    auto values = root.find("values");
    if (values == root.end()) {
        error = "no \"values\" member";
        return std::nullopt;
    }
    return parseValues(*values, error);
}

std::optional<RemoteValues> RemoteConfigDocument::parseValues(const nlohmann::json& values,
                                                              std::string& error) {
    if (!values.is_object()) {
        error = "\"values\" is not an object";
        return std::nullopt;
    }
    if (values.size() > kMaxKeys) {
        error = "more than " + std::to_string(kMaxKeys) + " values";
        return std::nullopt;
    }
    RemoteValues parsed;
    for (const auto& [key, value] : values.items()) {
        if (key.empty()) {
            error = "a key is empty";
            return std::nullopt;
        }
        if (key.size() > kMaxKeyBytes) {
            error = "a key is longer than " + std::to_string(kMaxKeyBytes) + " bytes";
            return std::nullopt;
        }
        std::optional<std::string> text = textOf(value);
        if (text && text->size() > kMaxValueBytes) {
            error = "the value of \"" + key + "\" is longer than " +
                    std::to_string(kMaxValueBytes) + " bytes";
            return std::nullopt;
        }
        if (!text) {
            error = "the value of \"" + key + "\" is not a string, a number or true/false";
            return std::nullopt;
        }
        parsed.emplace(key, std::move(*text));
    }
    return parsed;
}

nlohmann::json RemoteConfigDocument::toJson(const SharedRemoteValues& values) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        // Each value is written as a JSON string, even one that came as a number: 5 was kept as
        // "5", and parseValues() reads the same text back.
        object[key] = value.str();
    }
    return object;
}

} // namespace platform
