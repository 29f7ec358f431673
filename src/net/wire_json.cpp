#include "net/wire_json.h"

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "net/engine_io.h"

namespace net::wire_json {
namespace {

// The reader validates the bytes it reads, not the escapes: a lone low surrogate such as \uDC00 decodes
// to bytes that are no UTF-8, so every decoded string is checked once more.
bool wellFormed(const char* text, rapidjson::SizeType length) {
    return engine::utf16Length({text, length}).has_value();
}

// Counts nesting and gives up, through the reader's termination, past the limit. The iterative parser
// keeps its own stack on the heap, so deep input costs memory only up to the limit.
class DepthCheck : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, DepthCheck> {
  public:
    explicit DepthCheck(int maxDepth) : maxDepth_(maxDepth) {}
    bool Default() { return true; }
    bool String(const char* text, rapidjson::SizeType length, bool) { return wellFormed(text, length); }
    bool Key(const char* text, rapidjson::SizeType length, bool) { return wellFormed(text, length); }
    bool StartObject() { return ++depth_ <= maxDepth_; }
    bool StartArray() { return ++depth_ <= maxDepth_; }
    bool EndObject(rapidjson::SizeType) { return leave(); }
    bool EndArray(rapidjson::SizeType) { return leave(); }

  private:
    bool leave() {
        --depth_;
        return true;
    }
    int maxDepth_;
    int depth_ = 0;
};

// Captures the one string of a document that must be a bare string.
class StringCapture : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, StringCapture> {
  public:
    bool Default() { return false; }
    bool String(const char* text, rapidjson::SizeType length, bool) {
        value.assign(text, length);
        return wellFormed(text, length);
    }
    std::string value;
};

template <typename Handler>
bool parse(std::string_view text, Handler& handler) {
    // A stream bounded by the view's length: the reader's check of a multi-byte character takes its
    // continuation bytes unseen, and on a terminated copy it could take the terminator and read on
    // past the end.
    rapidjson::MemoryStream stream(text.data(), text.size());
    rapidjson::Reader reader;
    constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag;
    // A NUL inside the text would end the reader's input early and pass the rest unseen.
    return text.find('\0') == std::string_view::npos && !reader.Parse<kFlags>(stream, handler).IsError();
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

bool isValid(std::string_view text, int maxDepth) {
    DepthCheck check(maxDepth);
    return parse(text, check);
}

std::optional<std::string> quote(std::string_view text) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer, rapidjson::UTF8<>, rapidjson::UTF8<>, rapidjson::CrtAllocator,
                      rapidjson::kWriteValidateEncodingFlag>
        writer(buffer);
    if (text.size() > rapidjson::SizeType(-1) ||
        !writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()))) {
        return std::nullopt;
    }
    return std::string(buffer.GetString(), buffer.GetSize());
}

std::optional<std::string> unquote(std::string_view literal) {
    StringCapture capture;
    if (!parse(literal, capture)) return std::nullopt;
    return std::move(capture.value);
}

std::optional<std::vector<std::string_view>> arrayElements(std::string_view text, int maxDepth) {
    const std::string_view array = trimmed(text);
    if (array.empty() || array.front() != '[' || !isValid(array, maxDepth)) return std::nullopt;
    // The text is known to be a valid array here, so commas outside strings at depth 1 separate its
    // elements and nothing else needs checking.
    std::vector<std::string_view> elements;
    int depth = 0;
    bool inString = false;
    size_t start = 1;
    for (size_t i = 0; i < array.size(); ++i) {
        const char c = array[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            if (--depth == 0) {
                const std::string_view last = trimmed(array.substr(start, i - start));
                if (!last.empty()) elements.push_back(last);
            }
        } else if (c == ',' && depth == 1) {
            elements.push_back(trimmed(array.substr(start, i - start)));
            start = i + 1;
        }
    }
    return elements;
}

}  // namespace net::wire_json
