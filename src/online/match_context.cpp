/*
 * Answers the event handlers' questions from three shared places: the match registered last, the
 * scene id in GameUtils and the persisted settings in UserData. The match lookups build on one
 * another, from any match on screen to an online one to one of a single game, and each gives null
 * as soon as a condition fails. Nothing is cached, so a changed "myNo" alters the seat mapping
 * from the next call on.
 */
#include "online/match_context.h"

#include <filesystem>

#include "engine/core/director.h"
#include "engine/io/files.h"
#include "protocol/values.h"
#include "rules/ludo/board.h"
#include "services/game_utils.h"
#include "services/scene_id.h"
#include "services/user_data.h"

namespace online_match {

MatchView* shownMatch() {
    MatchView* match = MatchView::current;
    const int scene = GameUtils::get()->curScene;
    const bool inMatchScene =
        scene == static_cast<int>(SceneId::LudoMatch) || scene == static_cast<int>(SceneId::SNLMatch);
    // A registered match alone is not enough: while the scene is already Snakes & Ladders, a Ludo
    // match may still be the registered one, and it must not get the other game's events.
    if (!match || !inMatchScene || match->matchScene() != scene) return nullptr;
    return match;
}

bool isLudo(const MatchView& match) {
    return match.matchScene() == static_cast<int>(SceneId::LudoMatch);
}

MatchView* onlineMatch() {
    MatchView* match = shownMatch();
    return match && match->gameMode() == static_cast<int>(GameMode::Online) ? match : nullptr;
}

MatchView* onlineLudoMatch() {
    MatchView* match = onlineMatch();
    return match && isLudo(*match) ? match : nullptr;
}

MatchView* onlineSnakesMatch() {
    MatchView* match = onlineMatch();
    return match && !isLudo(*match) ? match : nullptr;
}

int seatsOf(const MatchView& match) {
    return isLudo(match) ? rules::ludo::Board::withSeats(match.boardSeats()).seats() : 4;
}

bool isOnline() {
    return UserData::get()->getBoolForKey("isOnline", false);
}

rules::ServerSeat ownSeat() {
    return rules::ServerSeat{UserData::get()->getIntegerForKey("myNo", 0)};
}

std::optional<rules::LocalSeat> localSeat(rules::ServerSeat seat, int seats) {
    const rules::ServerSeat own = ownSeat();
    // The stored own seat can come from a bigger board: a "myNo" of 5 gives nothing on four seats.
    if (own.value < 0 || own.value >= seats) return std::nullopt;
    return rules::toLocal(seat, own, seats);
}

std::string numberedKey(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}

int builtInAvatar(std::string_view text) {
    const auto number = protocol::Avatar{std::string(text)}.builtIn();
    // Both 0 and 21 fall outside the range and become avatar 1.
    return number && *number >= 1 && *number <= kAvatars ? *number : 1;
}

std::string seatPictureFile(rules::LocalSeat seat) {
    if (!engine::Director::exists()) return {};
    const auto path =
        engine::Director::instance().files().writablePath("player" + std::to_string(seat.value) + ".png");
    // The overload with an error code does not throw, so a failed file check reads as no picture.
    std::error_code ignored;
    if (!path || !std::filesystem::is_regular_file(*path, ignored)) return {};
    return path->string();
}

void storeSeatKind(rules::LocalSeat seat, SeatType kind) {
    // Guards the array index below. Keys count from 1 and the array from 0: seat 2 is stored as
    // "playerMode3" and in playerMode[2].
    if (seat.value < 0 || seat.value >= rules::kMaxSeats) return;
    UserData::get()->setIntegerForKey(numberedKey("playerMode", seat.value + 1).c_str(),
                                      static_cast<int>(kind));
    GameUtils::get()->playerMode[static_cast<std::size_t>(seat.value)] = static_cast<int>(kind);
}

}  // namespace online_match
