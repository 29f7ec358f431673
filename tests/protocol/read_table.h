#pragma once
// One helper for the reader tables: each row is a payload and what it reads as, or nothing when the
// payload must be refused.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

template <class T>
struct ReadRow {
    std::string text;
    std::optional<T> expected;
};

template <class T, class Read>
void expectReads(Read read, const std::vector<ReadRow<T>>& rows) {
    for (const ReadRow<T>& row : rows) {
        SCOPED_TRACE(row.text.substr(0, 120));
        const auto got = read(row.text);
        ASSERT_EQ(got.ok(), row.expected.has_value()) << got.error();
        if (row.expected) {
            EXPECT_TRUE(*got == *row.expected);
        } else {
            EXPECT_FALSE(got.error().empty());
        }
    }
}

/// Ways to spoil a good object payload that every reader must refuse: trailing text, a cut, nesting one
/// level too deep, too many bytes, and text that is not UTF-8, in bytes or in an escape (also in a member
/// the reader ignores).
inline std::vector<std::string> spoiled(const std::string& good, int maxDepth, std::size_t maxBytes) {
    const std::string rest = good.substr(1);  // good begins with '{'
    const auto withMember = [&](const std::string& value) { return "{\"x\":" + value + "," + rest; };
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    return {
        good + " {}",
        good.substr(0, good.size() - 1),
        withMember(nested(maxDepth)),
        withMember("\"" + std::string(maxBytes, 'a') + "\""),
        withMember("\"cut \xC3\""),
        withMember("\"surrogate \xED\xA0\x80\""),
        withMember("\"overlong \xC0\xAF\""),
        withMember("\"past the end \xF4\x90\x80\x80\""),
        withMember(R"("lone \uDC00")"),
        "[" + good + "]",
    };
}

/// The good payload with an ignored member nested as deep as allowed: still read.
inline std::string deepestAllowed(const std::string& good, int maxDepth) {
    return "{\"x\":" + std::string(maxDepth - 1, '[') + std::string(maxDepth - 1, ']') + "," + good.substr(1);
}
