/*
 * Forwards each read to the stored:: functions, so range checks and defaults have one home outside
 * the lobby.
 */
#include "lobby/stored_options.h"

#include "services/stored_values.h"

namespace lobby {

int storedChoice(const char* key, int low, int high, int fallback) {
    return stored::choice(key, low, high, fallback);
}

int storedLanguage() {
    return stored::language();
}

std::array<int, kLocalRows> storedRowColours() {
    return stored::rowColours();
}

}  // namespace lobby
