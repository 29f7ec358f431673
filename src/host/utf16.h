#pragma once
// Text between the game (UTF-8) and Java (UTF-16). Java's own "modified UTF-8" is not UTF-8: it spells a
// character outside the Basic Multilingual Plane, such as an emoji, as two encoded surrogates, so the JNI
// layer converts through UTF-16 instead. Malformed input becomes U+FFFD rather than an error.
#include <string>
#include <string_view>

namespace host {

std::u16string utf8ToUtf16(std::string_view utf8);
std::string utf16ToUtf8(std::u16string_view utf16);

}  // namespace host
