#pragma once
// Writing payloads: requests, whose values are all strings, and events, whose values keep their JSON
// types. Keys stand in the order in which they are added. Used by the writers of this folder only.
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <string>
#include <string_view>

namespace protocol::json {

/// Texts are escaped by the JSON rules, and bytes that are not well-formed UTF-8 become U+FFFD, so a
/// payload is always valid JSON in valid UTF-8.
class Writer {
  public:
    /// Opens an object.
    Writer();

    Writer& key(std::string_view name);
    // Values: after a key, or as elements of an open array.
    Writer& text(std::string_view value);
    Writer& integer(long long value);
    Writer& flag(bool value);
    Writer& real(double value);
    Writer& beginArray();
    Writer& endArray();
    Writer& beginObject();
    Writer& endObject();

    /// An event's member.
    Writer& integer(std::string_view name, long long value) { return key(name).integer(value); }
    Writer& flag(std::string_view name, bool value) { return key(name).flag(value); }
    Writer& real(std::string_view name, double value) { return key(name).real(value); }

    /// A request's value: a text, or a number as its decimal digits in quotes.
    Writer& text(std::string_view name, std::string_view value) { return key(name).text(value); }
    Writer& quoted(std::string_view name, long long value) { return key(name).text(std::to_string(value)); }
    /// "1" or "0".
    Writer& quotedFlag(std::string_view name, bool value) { return key(name).text(value ? "1" : "0"); }

    /// Closes the outer object; the writer is used up.
    std::string finish();

  private:
    rapidjson::StringBuffer buffer_;
    rapidjson::Writer<rapidjson::StringBuffer> writer_;
};

}  // namespace protocol::json
