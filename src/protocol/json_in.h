#pragma once
// Reading a payload: the parse with its limits, and the typed reading of members that notes the first
// member that does not fit. Used by the readers of this folder only.
#include <rapidjson/document.h>

#include <optional>
#include <string>
#include <string_view>

#include "protocol/parsed.h"
#include "rules/seats.h"
#include "rules/types.h"

namespace protocol::json {

/// Parses `text` iteratively, validating its UTF-8, within kMaxPayloadBytes and kMaxDepth. On failure
/// `reason` says why and the document is left empty.
bool parse(std::string_view text, rapidjson::Document& doc, std::string& reason);

/// Reads the members of one object. Every getter gives a safe default after a failure, so a reader can
/// go on to its end and look at failed() once.
class Fields {
  public:
    explicit Fields(const rapidjson::Value& object) : object_(object) {}

    bool failed() const { return !reason_.empty(); }
    const std::string& reason() const { return reason_; }
    /// Notes a failure found by the caller, unless one is noted already.
    void fail(std::string_view key, std::string_view why);

    const rapidjson::Value* find(const char* key) const;

    // Members of the game server's events: JSON numbers, booleans and strings.
    /// A string; missing reads as `missing`, or fails when `missing` is nothing.
    std::string text(const char* key, std::optional<std::string_view> missing = std::nullopt);
    /// An integer within lo .. hi; missing reads as `missing`, or fails when `missing` is nothing.
    int integer(const char* key, int lo, int hi, std::optional<int> missing = 0);
    /// A boolean; missing reads as false.
    bool flag(const char* key);
    /// An integer or a real; missing reads as 0.
    double number(const char* key);
    /// An array, or nullptr when missing.
    const rapidjson::Value* array(const char* key);

    // Members of requests: every value a JSON string, numbers as decimal text; all of them required.
    std::string quoted(const char* key);
    int quotedInteger(const char* key, int lo, int hi);
    /// "1" or "0".
    bool quotedFlag(const char* key);

  private:
    const rapidjson::Value& object_;
    std::string reason_;
};

// Elements of arrays: each gives nullptr when the element fits, else why it does not.
const char* integerOf(const rapidjson::Value& v, int lo, int hi, int& out);
const char* flagOf(const rapidjson::Value& v, bool& out);
const char* textOf(const rapidjson::Value& v, std::string& out);
/// A seat kind, 0 to 2.
const char* seatTypeOf(const rapidjson::Value& v, SeatType& out);

/// Hands each element of the per-seat array `key` to `each(element, index)`, which gives nullptr or why
/// the element does not fit. A missing array hands nothing; more entries than seats fail.
template <class Each>
void perSeat(Fields& f, const char* key, Each&& each) {
    const rapidjson::Value* list = f.array(key);
    if (!list) return;
    if (list->Size() > static_cast<rapidjson::SizeType>(rules::kMaxSeats)) {
        f.fail(key, "more entries than seats");
        return;
    }
    for (rapidjson::SizeType i = 0; i < list->Size(); ++i) {
        if (const char* why = each((*list)[i], static_cast<std::size_t>(i))) {
            f.fail(std::string(key) + "[" + std::to_string(i) + "]", why);
            return;
        }
    }
}

/// The whole payload as one object, handed to `fill` as Fields; the result is refused whole when the
/// text does not parse, is not an object, or a member does not fit.
template <class T, class Fill>
Parsed<T> readObject(std::string_view text, Fill&& fill) {
    rapidjson::Document doc;
    std::string reason;
    if (!parse(text, doc, reason)) return ReadError{reason};
    if (!doc.IsObject()) return ReadError{"not an object"};
    Fields fields(doc);
    T out{};
    fill(fields, out);
    if (fields.failed()) return ReadError{fields.reason()};
    return out;
}

}  // namespace protocol::json
