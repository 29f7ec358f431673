#pragma once
// The little JSON that the wire itself needs: checking text from outside, quoting text as a JSON
// string, and taking apart an event's array while keeping each element's raw text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace net::wire_json {

/// Whether `text` is exactly one JSON value (surrounding white space allowed) in valid UTF-8, with
/// arrays and objects nested at most `maxDepth` deep (a bare scalar has depth 0).
bool isValid(std::string_view text, int maxDepth);

/// `text` as a JSON string literal, escaped by the standard rules; nullopt when it is not valid UTF-8.
std::optional<std::string> quote(std::string_view text);

/// The text of a JSON string literal; nullopt when `literal` is not exactly one string.
std::optional<std::string> unquote(std::string_view literal);

/// The raw text of each top-level element of a JSON array, without surrounding white space; nullopt
/// when `text` is not a valid array within `maxDepth` (the array itself counts as depth 1).
std::optional<std::vector<std::string_view>> arrayElements(std::string_view text, int maxDepth);

}  // namespace net::wire_json
