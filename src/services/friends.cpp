/*
 * Takes both strings by value and moves them into the new record.
 */
#include "services/friends.h"

#include <spdlog/spdlog.h>

#include <utility>

Friends::Friends(std::string friendId, std::string friendName)
    : id(std::move(friendId)), name(std::move(friendName)) {
    spdlog::debug("Facebook friend {}: {}", id, name);
}
