#pragma once
// Fits a player's name into a width on one label.
#include <string>
#include <vector>

namespace engine {
class Label;
}

namespace match {

/// Shows `text` on `label`, cut to fit `maxWidth` design units: the text grows one character at a time
/// (a base letter with its combining marks and conjunct joins counts as one, so no character is ever cut
/// into bytes), and as soon as the label's width plus 30 passes `maxWidth` it shows the text so far
/// followed by "...". A text that fits is shown whole; an empty text empties the label. A null label
/// does nothing.
void setLableString(engine::Label* label, const std::string& text, float maxWidth);

/// The byte lengths at which `text` may be cut without splitting a character as above, in increasing
/// order and ending with the whole length; ill-formed UTF-8 is cut by single bytes there.
std::vector<size_t> characterEnds(const std::string& text);

}  // namespace match
