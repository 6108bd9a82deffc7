/*
 * Keeps configuration values as text in two maps and answers reads from them, the activated map
 * first and the defaults behind it. Defaults become text on the way in, and numbers are parsed
 * from the text at each read, so no typed value is stored. Parsing rests on std::from_chars, which
 * ignores the locale; where that reports a number out of range, the helpers here work out whether
 * it is an infinity or a zero.
 */
#include "platform/RemoteConfigValues.hpp"

#include <algorithm>
#include <charconv>
#include <limits>
#include <system_error>

namespace platform {

namespace {

std::string_view withoutBlanks(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Gives the fewest digits that read back as the same double: 0.1 becomes "0.1" and 1.0 becomes
// "1", where std::to_string would write "0.100000" and "1.000000".
std::string shortestText(double value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

double limit(bool negative, bool overflow) {
    double magnitude = overflow ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -magnitude : magnitude;
}

// from_chars says only "out of range": the decimal exponent of the leading digit tells an
// overflow (positive) from an underflow (negative).
double outOfRange(std::string_view number) {
    const bool negative = number.front() == '-';
    if (negative) {
        number.remove_prefix(1);
    }
    long long exponent = 0;
    if (std::size_t e = number.find_first_of("eE"); e != std::string_view::npos) {
        std::string_view digits = number.substr(e + 1);
        const bool negativeExponent = !digits.empty() && digits.front() == '-';
        // from_chars takes a leading minus but refuses a plus.
        if (!digits.empty() && digits.front() == '+') {
            digits.remove_prefix(1);
        }
        auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
        if (parsed.ec == std::errc::result_out_of_range) {
            return limit(negative, !negativeExponent); // an exponent beyond any mantissa
        }
        // Past this every value is infinite or zero, and the digit count below cannot overflow.
        constexpr long long kExponentBound = 1'000'000;
        exponent = std::clamp(exponent, -kExponentBound, kExponentBound);
        number = number.substr(0, e);
    }
    // The place of the first non-zero digit corrects the exponent. "123.4e400" gives 400 + 3 - 0 -
    // 1 = 402, an infinity; "0.001e-400" has that digit at index 4 and the point at 1, so -400 - 3
    // = -403, a zero. Such a digit exists, since an all-zero mantissa is not out of range.
    std::size_t point = number.find('.');
    std::string_view integral = number.substr(0, point);
    if (std::size_t first = integral.find_first_not_of('0'); first != std::string_view::npos) {
        exponent += static_cast<long long>(integral.size() - first) - 1;
    } else if (point != std::string_view::npos) {
        std::size_t leading = number.find_first_not_of('0', point + 1);
        exponent -= static_cast<long long>(leading - point);
    }
    return limit(negative, exponent >= 0);
}

} // namespace

void RemoteConfigValues::setDefaults(const Defaults& defaults) {
    defaults_.clear();
    for (const auto& [key, value] : defaults) {
        const auto* shared = std::get_if<engine::SharedText>(&value);
        // Assigning by key lets a later duplicate replace an earlier one, where emplace would keep
        // the first.
        defaults_[key] = shared ? *shared : engine::SharedText(textOf(value));
    }
}

SharedRemoteValues shareValues(RemoteValues values) {
    SharedRemoteValues shared;
    for (auto& [key, value] : values) {
        shared.emplace(key, engine::SharedText(std::move(value)));
    }
    return shared;
}

void shareEqualTexts(SharedRemoteValues& values, const SharedRemoteValues& held) {
    for (auto& [key, text] : values) {
        // The contents are equal, so taking the other buffer changes no value.
        if (auto found = held.find(key); found != held.end() && found->second == text) {
            text = found->second;
        }
    }
}

std::string RemoteConfigValues::getString(std::string_view key) const {
    return getText(key).str();
}

engine::SharedText RemoteConfigValues::getText(std::string_view key) const {
    // Presence decides, not content: an activated text hides the default even when it is empty.
    if (auto found = active_.find(key); found != active_.end()) {
        return found->second;
    }
    if (auto found = defaults_.find(key); found != defaults_.end()) {
        return found->second;
    }
    return {};
}

std::string RemoteConfigValues::textOf(const DefaultValue& value) {
    struct Visitor {
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(std::int64_t i) const { return std::to_string(i); }
        std::string operator()(double d) const { return shortestText(d); }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(const engine::SharedText& s) const { return s.str(); }
    };
    return std::visit(Visitor{}, value);
}

std::optional<double> RemoteConfigValues::parseNumber(std::string_view text) {
    std::string_view number = withoutBlanks(text);
    // The plus has to come off for from_chars, but only one: "+2.5" reads as 2.5, while "+-5" and
    // "++5" are refused below.
    const bool plus = !number.empty() && number.front() == '+';
    if (plus) {
        number.remove_prefix(1);
    }
    if (number.empty() || (plus && (number.front() == '-' || number.front() == '+'))) {
        return std::nullopt;
    }
    double value = 0;
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The whole text must be used, so "12px" is no number. This comes before the range test
    // because from_chars moves `end` past an out-of-range number too: "1e999x" is refused, while
    // "1e999" becomes an infinity.
    if (end != number.data() + number.size()) {
        return std::nullopt;
    }
    if (ec == std::errc::result_out_of_range) {
        return outOfRange(number);
    }
    return ec == std::errc() ? std::optional<double>(value) : std::nullopt;
}

double RemoteConfigValues::numberOf(std::string_view text) {
    return parseNumber(text).value_or(0);
}

// Tells a real "0" from a text that numberOf() answers with 0 for want of a number; one out of
// double's range still counts as a number.
bool RemoteConfigValues::isNumber(std::string_view text) {
    return parseNumber(text).has_value();
}

} // namespace platform
