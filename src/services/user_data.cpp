/*
 * Stores each setting as text and parses it again on every read. A missing key takes the text form
 * of the default through the same parser, so stored and default values follow one path. All access
 * goes through activeStore(), which uses the store given to useStore() or, without one, a store in
 * memory; values written to that one are not carried over when the real store is set.
 */
#include "services/user_data.h"

#include <fmt/format.h>

#include <cctype>
#include <climits>
#include <cstdlib>

#include "engine/io/key_value_store.h"
#include "services/random.h"

UserData* UserData::userObject = nullptr;

namespace {
engine::KeyValueStore* store = nullptr;
// A store that lives only as long as the process, for code that runs before the app has opened the real one.
engine::KeyValueStore& activeStore() {
    if (store) return *store;
    static engine::KeyValueStore transient(":memory:");
    return transient;
}
}  // namespace

UserData::UserData() {
    seedRandomFromTimeOfDay();
}

UserData* UserData::get() {
    // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): lives for the whole process
    if (!userObject) userObject = new UserData();
    return userObject;
}

// Keeps the pointer without owning it, so the store must outlive its use here. Null switches back
// to the store in memory.
void UserData::useStore(engine::KeyValueStore* s) {
    store = s;
}

bool UserData::flush() {
    // Without a real store there is nothing to commit, and the answer is false.
    return store != nullptr && store->commit();
}

std::string UserData::boolText(const char* key, bool value) {
    return std::string(key) + (value ? "true" : "false");
}

bool UserData::readBool(const char* key, const std::string& text) {
    // For the key "Sound" only "Soundtrue" is true; a bare "true" reads as false.
    return text == boolText(key, true);
}

// Skips leading spaces, takes one sign at most and stops at the first character that is no digit:
// " -42abc" gives -42, "abc" gives 0.
int UserData::readInt(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && (std::isspace(static_cast<unsigned char>(text[i])) != 0)) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    bool any = false;
    for (; i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) != 0); ++i) {
        any = true;
        // Stops growing once the value passes 2147483648, so a long run of digits cannot overflow
        // the long long; the remaining digits are skipped. That limit is one above INT_MAX because
        // INT_MIN has that magnitude.
        if (value <= static_cast<long long>(INT_MAX) + 1) value = value * 10 + (text[i] - '0');
    }
    if (!any) return 0;
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

double UserData::readDouble(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    // strtod leaves `end` at the start when it finds no number.
    return end == begin ? 0.0 : value;
}

std::string UserData::floatText(double value) {
    // Keeps six decimals, so 0.1234567 is stored as 0.123457.
    return fmt::format("{:f}", value);
}

bool UserData::getBoolForKey(const char* key, bool defaultValue) const {
    return readBool(key, activeStore().get(key).value_or(boolText(key, defaultValue)));
}
void UserData::setBoolForKey(const char* key, bool value) {
    activeStore().set(key, boolText(key, value));
}

int UserData::getIntegerForKey(const char* key, int defaultValue) const {
    return readInt(activeStore().get(key).value_or(fmt::format("{}", defaultValue)));
}
void UserData::setIntegerForKey(const char* key, int value) {
    activeStore().set(key, fmt::format("{}", value));
}

float UserData::getFloatForKey(const char* key, float defaultValue) const {
    // The default is rounded to six decimals too: 0.0000001 reads as 0.
    return static_cast<float>(readDouble(activeStore().get(key).value_or(floatText(defaultValue))));
}
void UserData::setFloatForKey(const char* key, float value) {
    activeStore().set(key, floatText(value));
}

double UserData::getDoubleForKey(const char* key, double defaultValue) const {
    return readDouble(activeStore().get(key).value_or(floatText(defaultValue)));
}
void UserData::setDoubleForKey(const char* key, double value) {
    activeStore().set(key, floatText(value));
}

std::string UserData::getStringForKey(const char* key, std::string defaultValue) const {
    return activeStore().get(key).value_or(std::move(defaultValue));
}
void UserData::setStringForKey(const char* key, std::string value) {
    activeStore().set(key, std::move(value));
}

bool UserData::hasKey(const char* key) const {
    return activeStore().get(key).has_value();
}

void UserData::setBunchNo(int n) {
    setIntegerForKey("curBunchPageNo", n);
}
void UserData::setLevelNo(int n) {
    setIntegerForKey("curLevelPageNo", n);
}
void UserData::setModeNo(int n) {
    setIntegerForKey("curModeNo", n);
}
int UserData::getBunchNo() const {
    return getIntegerForKey("curBunchPageNo", 0);
}
int UserData::getLevelNo() const {
    return getIntegerForKey("curLevelPageNo", 0);
}
int UserData::getModeNo() const {
    return getIntegerForKey("curModeNo", 0);
}
