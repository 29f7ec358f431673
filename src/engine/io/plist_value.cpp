/*
 * Reads a stored value as the kind the caller wants, converting where that makes sense. The keyed
 * getters share one path: find() looks up the entry, number(), integer() or text() converts it,
 * and the fallback covers a failure of either step. A caller therefore cannot tell an absent key
 * from a value of an unsuitable kind.
 */
#include <cmath>

#include "engine/io/plist.h"
#include "engine/io/plist_text.h"

namespace engine::plist {

std::optional<double> Value::number() const {
    if (const auto* real = as<double>()) return *real;
    if (const auto* whole = as<int64_t>()) return static_cast<double>(*whole);
    if (const auto* flag = as<bool>()) return *flag ? 1.0 : 0.0;
    if (const auto* text = as<std::string>()) {
        if (auto real = parseReal(*text)) return real;
        // Catches hex text: parseReal stops at the x of "0x10", while parseInteger gives 16.
        if (auto whole = parseInteger(*text)) return static_cast<double>(*whole);
    }
    return std::nullopt;
}

std::optional<int64_t> Value::integer() const {
    if (const auto* whole = as<int64_t>()) return *whole;
    if (const auto* text = as<std::string>()) {
        // Parsed as an integer first to stay exact: "9007199254740993" would lose its last digit
        // on the way through a double.
        if (auto parsed = parseInteger(*text)) return parsed;
    }
    // What is left goes through double and is cut toward zero: "3.9" gives 3, and true gives 1.
    const auto real = number();
    // Outside this range the conversion to int64_t is undefined.
    if (!real || !std::isfinite(*real) || std::abs(*real) >= 9.2e18) return std::nullopt;
    return static_cast<int64_t>(*real);
}

std::optional<std::string> Value::text() const {
    if (const auto* text = as<std::string>()) return *text;
    if (const auto* whole = as<int64_t>()) return std::to_string(*whole);
    if (const auto* real = as<double>()) return formatReal(*real);
    if (const auto* flag = as<bool>()) return *flag ? "true" : "false";
    if (const auto* date = as<Date>()) return date->text;
    // Arrays, dicts and data have no text form.
    return std::nullopt;
}

const Value* Value::find(std::string_view key) const {
    const auto* dict = as<Dict>();
    if (dict == nullptr) return nullptr;
    // The dict's std::less<> comparator allows the lookup by string_view without building a
    // string. The pointer returned leads into this tree and lasts only as long as the entry does.
    const auto it = dict->find(key);
    return it == dict->end() ? nullptr : &it->second;
}

std::string Value::getString(std::string_view key, std::string fallback) const {
    const Value* found = find(key);
    auto text = found != nullptr ? found->text() : std::nullopt;
    return text ? std::move(*text) : std::move(fallback);
}

double Value::getNumber(std::string_view key, double fallback) const {
    const Value* found = find(key);
    return found != nullptr ? found->number().value_or(fallback) : fallback;
}

int64_t Value::getInteger(std::string_view key, int64_t fallback) const {
    const Value* found = find(key);
    return found != nullptr ? found->integer().value_or(fallback) : fallback;
}

const Value& Value::getDict(std::string_view key) const {
    // Static because a reference to it is returned. With "a" absent, getDict("a").getNumber("b",
    // 5) looks in this empty dict and gives 5.
    static const Value empty{Dict{}};
    const Value* found = find(key);
    return found != nullptr && found->as<Dict>() != nullptr ? *found : empty;
}

}  // namespace engine::plist
