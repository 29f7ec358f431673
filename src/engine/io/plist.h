#pragma once
// XML property lists: a value tree, a reader that never trusts its input, and a writer.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::plist {

class Value;
// Containers of the still-incomplete Value: guaranteed for vector, and supported for map by
// every standard library we build with.
using Array = std::vector<Value>;
using Dict = std::map<std::string, Value, std::less<>>;
using Data = std::vector<uint8_t>;
// A date is kept as the text it was written with (ISO 8601).
struct Date {
    std::string text;
    friend bool operator==(const Date&, const Date&) = default;
};

class Value {
  public:
    using Storage = std::variant<std::string, int64_t, double, bool, Array, Dict, Date, Data>;

    // An empty dict, the usual root of a property list.
    Value() : storage_(Dict{}) {}
    Value(std::string text) : storage_(std::move(text)) {}
    Value(const char* text) : storage_(std::string(text)) {}
    Value(int64_t number) : storage_(number) {}
    Value(int number) : storage_(int64_t{number}) {}
    Value(double number) : storage_(number) {}
    Value(bool flag) : storage_(flag) {}
    Value(Array items) : storage_(std::move(items)) {}
    Value(Dict entries) : storage_(std::move(entries)) {}
    Value(Date date) : storage_(std::move(date)) {}
    Value(Data bytes) : storage_(std::move(bytes)) {}

    const Storage& storage() const { return storage_; }
    template <typename T>
    const T* as() const {
        return std::get_if<T>(&storage_);
    }

    // Tolerant reads of this value: a number stored as text reads as one.
    std::optional<double> number() const;
    std::optional<int64_t> integer() const;
    std::optional<std::string> text() const;

    // Keyed reads when this value is a dict; the default when the key is absent or its value
    // cannot be read as the kind asked for.
    const Value* find(std::string_view key) const;
    std::string getString(std::string_view key, std::string fallback = {}) const;
    double getNumber(std::string_view key, double fallback = 0) const;
    int64_t getInteger(std::string_view key, int64_t fallback = 0) const;
    // An empty dict when absent, so that reads can be chained.
    const Value& getDict(std::string_view key) const;

    friend bool operator==(const Value& a, const Value& b) { return a.storage_ == b.storage_; }

  private:
    Storage storage_;
};

// Containers nested deeper than this are refused, so that reading never exhausts the stack.
inline constexpr int kMaxDepth = 64;

// The value in an XML property list; nullopt with the reason in `error` (when given) otherwise.
std::optional<Value> parse(std::string_view xml, std::string* error = nullptr);

// A complete XML property list document, with declaration and document type.
std::string write(const Value& value);

}  // namespace engine::plist
