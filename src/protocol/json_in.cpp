/*
 * Turns payload text into a document of bounded depth, then reads typed members from it and keeps
 * the first complaint. parse() puts a DepthLimit between the RapidJSON reader and the document, so
 * bad nesting or a bad string stops the parse at once. Fields looks members up by key; its getters
 * share one reason that the first failure sets, so a caller can fill its whole result and ask
 * failed() at the end. The free functions check single values without a key and return the reason
 * for the caller to place.
 */
#include "protocol/json_in.h"

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <climits>

#include "protocol/values.h"

namespace protocol::json {

namespace {

// The iterative parser keeps its state on a heap stack instead of recursing, so deep nesting
// cannot exhaust the call stack before DepthLimit stops it.
constexpr unsigned kParseFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag;

/// Hands the reader's events on to the document and stops the parse once the nesting gets too deep, so
/// that no later walk over the document needs more than kMaxDepth levels.
class DepthLimit {
  public:
    // Keeps a reference, so the document must outlive this handler.
    explicit DepthLimit(rapidjson::Document& doc) : doc_(doc) {}
    bool tooDeep() const { return tooDeep_; }

    // Scalars add no depth and go straight through. Whatever the document returns is passed back,
    // as false tells the reader to stop.
    bool Null() { return doc_.Null(); }
    bool Bool(bool b) { return doc_.Bool(b); }
    bool Int(int i) { return doc_.Int(i); }
    bool Uint(unsigned u) { return doc_.Uint(u); }
    bool Int64(int64_t i) { return doc_.Int64(i); }
    bool Uint64(uint64_t u) { return doc_.Uint64(u); }
    bool Double(double d) { return doc_.Double(d); }
    bool RawNumber(const char* s, rapidjson::SizeType n, bool copy) { return doc_.RawNumber(s, n, copy); }
    // The reader validates the bytes it reads, not the escapes: a lone low surrogate such as \uDC00
    // decodes to bytes that are no UTF-8, which no reader of the payload may be handed.
    bool String(const char* s, rapidjson::SizeType n, bool copy) {
        // The check runs first, so a malformed string does not reach the document; the false
        // result ends the parse.
        return wellFormed(s, n) && doc_.String(s, n, copy);
    }
    bool Key(const char* s, rapidjson::SizeType n, bool copy) {
        // Keys can hold escapes too, so they get the same check as values.
        return wellFormed(s, n) && doc_.Key(s, n, copy);
    }
    bool notUtf8() const { return notUtf8_; }
    // The level is counted before the document sees the start, so a container that is too deep is
    // not opened in it.
    bool StartObject() { return enter() && doc_.StartObject(); }
    bool EndObject(rapidjson::SizeType members) { return leave() && doc_.EndObject(members); }
    bool StartArray() { return enter() && doc_.StartArray(); }
    bool EndArray(rapidjson::SizeType elements) { return leave() && doc_.EndArray(elements); }

  private:
    bool wellFormed(const char* s, rapidjson::SizeType n) {
        // Overwritten for each string, yet a failure is not lost: returning false ends the parse,
        // so no later string can reset it.
        notUtf8_ = !isValidUtf8({s, n});
        return !notUtf8_;
    }
    bool enter() {
        // Exactly kMaxDepth open containers pass; the next one fails. Arrays and objects count
        // alike, and siblings do not add up because leave() takes the level back.
        tooDeep_ = ++depth_ > kMaxDepth;
        return !tooDeep_;
    }
    bool leave() {
        --depth_;
        // Returns true so that the && in the callers goes on to the document.
        return true;
    }
    rapidjson::Document& doc_;
    int depth_ = 0;
    bool tooDeep_ = false;
    bool notUtf8_ = false;
};

}  // namespace

bool parse(std::string_view text, rapidjson::Document& doc, std::string& reason) {
    // Tested before any parsing, so an oversized text costs no work; a text of exactly
    // kMaxPayloadBytes is accepted.
    if (text.size() > kMaxPayloadBytes) {
        reason = "payload too large";
        return false;
    }
    bool tooDeep = false;
    bool notUtf8 = false;
    rapidjson::ParseResult result;
    auto generate = [&](rapidjson::Document& target) {
        // Reads by length, so the view needs no terminating zero.
        rapidjson::MemoryStream stream(text.data(), text.size());
        rapidjson::Reader reader;
        DepthLimit limit(target);
        result = reader.Parse<kParseFlags>(stream, limit);
        // Copied out because the handler ends with this lambda, while the reasons are chosen after
        // Populate.
        tooDeep = limit.tooDeep();
        notUtf8 = limit.notUtf8();
        return !result.IsError();
    };
    // Populate takes over the built value only if the generator returns true, so a failed parse
    // does not leave half a tree in doc.
    doc.Populate(generate);
    // The two handler flags come before the general error: a handler that returns false makes
    // RapidJSON report a mere termination, which would hide the real reason.
    if (tooDeep) {
        reason = "nested too deep";
        return false;
    }
    if (notUtf8) {
        reason = "an escape that is not UTF-8";
        return false;
    }
    if (result.IsError()) {
        reason = std::string("not JSON: ") + rapidjson::GetParseError_En(result.Code()) + " at " +
                 std::to_string(result.Offset());
        return false;
    }
    return true;
}

void Fields::fail(std::string_view key, std::string_view why) {
    // Keeps the first failure. The text built below always has its quotes, so reason_ cannot be
    // empty afterwards and failed() can rely on that.
    if (failed()) return;
    std::string text;
    // The 4 covers the two quotes, the colon and the space, as in "myNo": out of range.
    text.reserve(key.size() + why.size() + 4);
    text.push_back('"');
    text.append(key).append("\": ").append(why);
    reason_ = std::move(text);
}

const rapidjson::Value* Fields::find(const char* key) const {
    const auto it = object_.FindMember(key);
    return it == object_.MemberEnd() ? nullptr : &it->value;
}

std::string Fields::text(const char* key, std::optional<std::string_view> missing) {
    const rapidjson::Value* v = find(key);
    if (!v) {
        // A default excuses only an absent member; one that is present with another type, null
        // included, fails below.
        if (!missing) fail(key, "missing");
        return std::string(missing.value_or(""));
    }
    if (!v->IsString()) {
        fail(key, "not a string");
        return {};
    }
    // Built with the length, so a text with an escaped zero character is not cut short.
    return {v->GetString(), v->GetStringLength()};
}

int Fields::integer(const char* key, int lo, int hi, std::optional<int> missing) {
    const rapidjson::Value* v = find(key);
    if (!v) {
        // A default outside the range would hand the caller an unchecked number.
        if (!missing || *missing < lo || *missing > hi) fail(key, "missing");
        return missing.value_or(lo);
    }
    if (!v->IsInt()) {
        // Tells a whole number too large for int from a value of another kind: 3000000000 is out
        // of range, while 1.5, 3.0 and "3" are not integers.
        fail(key, v->IsInt64() || v->IsUint64() ? "out of range" : "not an integer");
        return lo;
    }
    const int value = v->GetInt();
    if (value < lo || value > hi) {
        fail(key, "out of range");
        return lo;
    }
    return value;
}

bool Fields::flag(const char* key) {
    const rapidjson::Value* v = find(key);
    if (!v) return false;
    if (!v->IsBool()) {
        fail(key, "not a boolean");
        return false;
    }
    return v->GetBool();
}

double Fields::number(const char* key) {
    const rapidjson::Value* v = find(key);
    if (!v) return 0;
    if (!v->IsNumber()) {
        fail(key, "not a number");
        return 0;
    }
    // Integers are converted as well, so 2 and 2.0 read alike.
    return v->GetDouble();
}

const rapidjson::Value* Fields::array(const char* key) {
    const rapidjson::Value* v = find(key);
    if (v && !v->IsArray()) {
        fail(key, "not an array");
        return nullptr;
    }
    // Null here means absent and notes no failure; callers that must tell it from a wrong type ask
    // failed().
    return v;
}

std::string Fields::quoted(const char* key) {
    // Passing no default makes the member required.
    return text(key, std::nullopt);
}

int Fields::quotedInteger(const char* key, int lo, int hi) {
    const std::string digits = quoted(key);
    // Stops on an earlier failure of any member as well, since failed() covers the whole object.
    if (failed()) return lo;
    const auto value = parseDecimal(digits, lo, hi);
    if (!value) {
        // Parses again over the widest range only to word the reason: with 0 .. 100, "300" is out
        // of range and "abc" is not a decimal.
        fail(key, parseDecimal(digits, LLONG_MIN, LLONG_MAX) ? "out of range" : "not a decimal");
        return lo;
    }
    return static_cast<int>(*value);
}

bool Fields::quotedFlag(const char* key) {
    const std::string digit = quoted(key);
    if (failed()) return false;
    // Only these two digits count, so "true" or "01" fails; the function then returns false.
    if (digit != "0" && digit != "1") fail(key, R"(not "0" or "1")");
    return digit == "1";
}

// The same checks as Fields::integer, for a value without a key. out is written only on success,
// so a caller's initial value survives a refusal.
const char* integerOf(const rapidjson::Value& v, int lo, int hi, int& out) {
    if (!v.IsInt()) return v.IsInt64() || v.IsUint64() ? "out of range" : "not an integer";
    if (v.GetInt() < lo || v.GetInt() > hi) return "out of range";
    out = v.GetInt();
    return nullptr;
}

const char* flagOf(const rapidjson::Value& v, bool& out) {
    if (!v.IsBool()) return "not a boolean";
    out = v.GetBool();
    return nullptr;
}

const char* textOf(const rapidjson::Value& v, std::string& out) {
    if (!v.IsString()) return "not a string";
    out.assign(v.GetString(), v.GetStringLength());
    return nullptr;
}

const char* seatTypeOf(const rapidjson::Value& v, SeatType& out) {
    int kind = 0;
    // Empty is used as the upper bound, so it has to remain the last enumerator; a kind added
    // after it would be refused. The cast below relies on this check.
    if (const char* why = integerOf(v, 0, static_cast<int>(SeatType::Empty), kind)) return why;
    out = static_cast<SeatType>(kind);
    return nullptr;
}

}  // namespace protocol::json
