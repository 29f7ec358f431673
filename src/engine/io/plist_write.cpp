/*
 * Turns a Value tree into the text of an XML property list. write() builds the whole document in
 * memory, prolog first and then a plist root, and addValue() hangs the value below that root,
 * calling itself for the items of arrays and dicts. The text is made only at the end, when pugixml
 * also escapes markup characters, so strings go into the nodes raw.
 */
#include <pugixml.hpp>
#include <sstream>

#include "engine/io/base64.h"
#include "engine/io/plist.h"
#include "engine/io/plist_text.h"

namespace engine::plist {
namespace {

constexpr const char* kDocumentType =
    R"(plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd")";

void addText(pugi::xml_node parent, const char* element, const std::string& text) {
    auto node = parent.append_child(element);
    // An empty text gets no child node; the bare element stands for the empty value.
    if (!text.empty()) node.append_child(pugi::node_pcdata).set_value(text.c_str());
}

// Recursion follows the value's own nesting, which parse() bounds for anything read from outside.
void addValue(pugi::xml_node parent, const Value& value) {
    // The overloads stay alike: a const one beside the non-const ones would make std::visit ambiguous.
    // NOLINTBEGIN(readability-make-member-function-const)
    struct Visitor {
        pugi::xml_node parent;
        void operator()(const std::string& text) { addText(parent, "string", text); }
        void operator()(int64_t number) { addText(parent, "integer", std::to_string(number)); }
        void operator()(double number) { addText(parent, "real", formatReal(number)); }
        void operator()(bool flag) { parent.append_child(flag ? "true" : "false"); }
        void operator()(const Date& date) { addText(parent, "date", date.text); }
        void operator()(const Data& bytes) { addText(parent, "data", encodeBase64(bytes)); }
        void operator()(const Array& items) {
            auto node = parent.append_child("array");
            for (const auto& item : items) addValue(node, item);
        }
        void operator()(const Dict& entries) {
            auto node = parent.append_child("dict");
            // Key and value are siblings that a reader pairs by position, so each value must
            // directly follow its key: an entry a = 1 gives a key element, then an integer
            // element.
            for (const auto& [key, item] : entries) {
                addText(node, "key", key);
                addValue(node, item);
            }
        }
    };
    // NOLINTEND(readability-make-member-function-const)
    std::visit(Visitor{parent}, value.storage());
}

}  // namespace

std::string write(const Value& value) {
    pugi::xml_document document;
    // pugixml writes a declaration of its own only if the document has none; this one also names
    // the encoding, which must match the one given to save().
    auto declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    document.append_child(pugi::node_doctype).set_value(kDocumentType);
    auto plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    addValue(plist, value);
    std::ostringstream out;
    document.save(out, "\t", pugi::format_indent, pugi::encoding_utf8);
    return out.str();
}

}  // namespace engine::plist
