/*
 * Turns property-list XML into a Value tree in two passes: pugixml builds a document, then Reader
 * walks its elements recursively and makes a Value of each. The first error ends the whole read.
 * fail() stores a message with its line number, the enclosing containers pass the nullopt up
 * without touching that message, and parse() hands it to the caller.
 */
#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>

#include "engine/io/base64.h"
#include "engine/io/plist.h"
#include "engine/io/plist_text.h"

namespace engine::plist {
namespace {

struct Failure {
    std::string message;
};

// Reads the value elements of a parsed document. Recursion is bounded by kMaxDepth; the XML parser
// itself does not recurse, so arbitrarily deep input is safe.
class Reader {
  public:
    explicit Reader(std::string_view xml) : xml_(xml) {}

    // The root is read at depth 1 and each container reads its children one deeper. The check
    // comes before any descent, so the recursion stops at the limit however deep the document
    // goes. An unknown element fails the whole read; it is not skipped.
    std::optional<Value> read(const pugi::xml_node& node, int depth) {
        if (depth > kMaxDepth) return fail(node, fmt::format("containers nested deeper than {}", kMaxDepth));
        const std::string_view name = node.name();
        if (name == "dict") return readDict(node, depth);
        if (name == "array") return readArray(node, depth);
        if (name == "string") return Value(textOf(node));
        if (name == "integer") return readInteger(node);
        if (name == "real") return readReal(node);
        if (name == "true") return Value(true);
        if (name == "false") return Value(false);
        if (name == "date") return Value(Date{textOf(node)});
        if (name == "data") return readData(node);
        return fail(node, fmt::format("unknown element <{}>", name));
    }

    std::string failure() const { return failure_; }

  private:
    std::optional<Value> readDict(const pugi::xml_node& node, int depth) {
        Dict entries;
        // Elements are consumed in pairs: the body moves `key` on to its value, and the loop step
        // then moves from that value to the next key. Without the assignment at the end of the
        // body, the value would be taken for a key and refused.
        for (auto key = firstElement(node); key; key = nextElement(key)) {
            if (std::string_view(key.name()) != "key") {
                return fail(key, fmt::format("<{}> in a dict where a <key> belongs", key.name()));
            }
            // The value's own name is not checked here. In "<key>a</key><key>b</key>" the second
            // key is taken as the value of the first, and read() refuses it as an unknown element.
            const auto valueNode = nextElement(key);
            if (!valueNode) return fail(key, fmt::format("key '{}' has no value", textOf(key)));
            auto value = read(valueNode, depth + 1);
            if (!value) return std::nullopt;
            // When a key occurs twice, the later value replaces the earlier one.
            entries.insert_or_assign(textOf(key), std::move(*value));
            key = valueNode;
        }
        return std::optional<Value>(std::in_place, std::move(entries));
    }

    std::optional<Value> readArray(const pugi::xml_node& node, int depth) {
        Array items;
        for (auto item = firstElement(node); item; item = nextElement(item)) {
            auto value = read(item, depth + 1);
            if (!value) return std::nullopt;
            items.push_back(std::move(*value));
        }
        return std::optional<Value>(std::in_place, std::move(items));
    }

    std::optional<Value> readInteger(const pugi::xml_node& node) {
        const std::string text = textOf(node);
        // An empty <integer/> fails too, since parseInteger refuses empty text.
        if (auto number = parseInteger(text)) return Value(*number);
        return fail(node, fmt::format("<integer> holds '{}', not a whole number in range", text));
    }

    std::optional<Value> readReal(const pugi::xml_node& node) {
        const std::string text = textOf(node);
        if (auto number = parseReal(text)) return Value(*number);
        return fail(node, fmt::format("<real> holds '{}', not a number", text));
    }

    std::optional<Value> readData(const pugi::xml_node& node) {
        if (auto bytes = decodeBase64(textOf(node))) return Value(std::move(*bytes));
        return fail(node, "<data> is not valid base64");
    }

    // All character data directly inside the element; markup inside a scalar is ignored.
    static std::string textOf(const pugi::xml_node& node) {
        std::string text;
        for (const auto& child : node.children()) {
            // Text can arrive in several pieces, so they are joined: "a<!-- x -->b" gives "ab".
            // Text inside a child element is left out: "a<b>c</b>d" gives "ad".
            if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
        }
        return text;
    }

    // Non-element children do occur: with the parse flags used below, the blank in "<dict>
    // </dict>" is kept as a text node. Stepping over it yields a null node, which ends the
    // caller's loop, and the dict reads as empty.
    static pugi::xml_node firstElement(const pugi::xml_node& parent) {
        auto child = parent.first_child();
        while (child && child.type() != pugi::node_element) child = child.next_sibling();
        return child;
    }

    static pugi::xml_node nextElement(const pugi::xml_node& node) {
        auto next = node.next_sibling();
        while (next && next.type() != pugi::node_element) next = next.next_sibling();
        return next;
    }

    // Returning nullopt_t lets a caller record the failure and leave in one return statement.
    std::nullopt_t fail(const pugi::xml_node& node, const std::string& message) {
        failure_ = fmt::format("line {}: {}", lineAt(node.offset_debug()), message);
        return std::nullopt;
    }

    int lineAt(ptrdiff_t offset) const {
        const auto end = static_cast<size_t>(std::clamp<ptrdiff_t>(offset, 0, std::ssize(xml_)));
        return 1 +
               static_cast<int>(std::count(xml_.begin(), xml_.begin() + static_cast<ptrdiff_t>(end), '\n'));
    }

    // A view, used only to find line numbers, so the caller's text must outlive the reader.
    // load_buffer parses a copy of its own, which leaves the newlines here as they were.
    std::string_view xml_;
    std::string failure_;
};

std::nullopt_t report(std::string* error, std::string message) {
    if (error != nullptr) *error = std::move(message);
    return std::nullopt;
}

}  // namespace

std::optional<Value> parse(std::string_view xml, std::string* error) {
    // Nodes are handles into this document, so it has to stay alive while the reader runs. The
    // resulting Value holds copies of the text and does not depend on it.
    pugi::xml_document document;
    // A string of spaces alone is still a string; DOCTYPE and entities stay inert.
    const auto loaded =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!loaded) {
        return report(error,
                      fmt::format("not well-formed XML at byte {}: {}", loaded.offset, loaded.description()));
    }
    auto root = document.document_element();
    if (!root) return report(error, "no root element");
    // The <plist> wrapper is optional: a bare <dict> as root is read directly. Inside a wrapper
    // the first element is the value, and later siblings are ignored.
    if (std::string_view(root.name()) == "plist") {
        root =
            root.find_child([](const pugi::xml_node& child) { return child.type() == pugi::node_element; });
        if (!root) return report(error, "the plist holds no value");
    }
    Reader reader(xml);
    auto value = reader.read(root, 1);
    if (!value) return report(error, reader.failure());
    return value;
}

}  // namespace engine::plist
