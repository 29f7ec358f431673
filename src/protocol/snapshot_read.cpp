/*
 * Turns the "GI" text into a GameInfo, checked against the table at which the match is played.
 * readGameInfo first settles the seat count, then fills the members inside one readObject
 * callback, handing "Pos" and the flag arrays to the helpers. The payload does not say which form
 * "Pos" has, so the caller's table must name the right game. The callbacks given to json::perSeat
 * handle one entry each and return a reason to refuse it, or null to accept it.
 */
#include "protocol/json_in.h"
#include "protocol/snapshot.h"

namespace protocol {

namespace {

using json::Fields;

void readLudoPositions(Fields& f, GameInfo& e, rules::ludo::Board board) {
    json::perSeat(f, "Pos", [&](const rapidjson::Value& tokens, std::size_t s) -> const char* {
        if (!tokens.IsArray()) return "not an array";
        // Checked before the loop, because each seat's list is sized for kTokens tokens. An empty
        // array is fine and leaves the seat without tokens.
        if (tokens.Size() > static_cast<rapidjson::SizeType>(rules::ludo::kTokens)) {
            return "more than four tokens";
        }
        for (const rapidjson::Value& v : tokens.GetArray()) {
            int tag = 0;
            if (const char* why = json::integerOf(v, -1, rules::ludo::TokenPos::kHomeTag, tag)) return why;
            // The range above is common to all boards; a tag inside it can still name no place on
            // this one, which is why the board is asked as well.
            const auto pos = rules::ludo::TokenPos::fromTag(tag, board);
            if (!pos) return "no place on this board";
            e.ludoPos[s].push_back(*pos);
        }
        return nullptr;
    });
}

void readSnakesPositions(Fields& f, GameInfo& e) {
    json::perSeat(f, "Pos", [&](const rapidjson::Value& v, std::size_t s) -> const char* {
        int tag = 0;
        // -1 has to be let through, since the writer uses it for a seat without a square.
        if (const char* why = json::integerOf(v, -1, rules::snakes::kGoal, tag)) return why;
        e.snakesPos[s] = rules::snakes::Square::fromTag(tag);
        return nullptr;
    });
}

void readFlags(Fields& f, const char* key, std::array<bool, rules::kMaxSeats>& out) {
    json::perSeat(f, key, [&](const rapidjson::Value& v, std::size_t s) { return json::flagOf(v, out[s]); });
}

}  // namespace

Parsed<GameInfo> readGameInfo(std::string_view text, SnapshotTable table) {
    // Normalises the count exactly as the writer does: a Ludo table with 3 seats is read as one
    // with 4.
    const int seats = table.game == Game::Ludo ? rules::ludo::Board::withSeats(table.seats).seats() : 4;
    return json::readObject<GameInfo>(text, [&](Fields& f, GameInfo& e) {
        readFlags(f, "IPW", e.IPW);
        // The index is the finishing place and the value is the seat, not the reverse:
        // [2,-1,-1,-1] puts seat 2 first and leaves the other places empty. At four seats a value
        // of 4 is refused.
        json::perSeat(f, "WKN", [&](const rapidjson::Value& v, std::size_t place) -> const char* {
            int s = -1;
            if (const char* why = json::integerOf(v, -1, seats - 1, s)) return why;
            if (s >= 0) e.WKN[place] = rules::ServerSeat{s};
            return nullptr;
        });
        if (table.game == Game::Ludo) {
            readLudoPositions(f, e, rules::ludo::Board::withSeats(seats));
        } else {
            readSnakesPositions(f, e);
        }
        if (f.find("rSize")) e.rSize = f.integer("rSize", kMinRoomSize, kMaxRoomSize);
        e.bValue = f.integer("bValue", 0, kMaxAmount);
        e.DP = f.integer("DP", 0, 6);
        json::perSeat(f, "pIDs",
                      [&](const rapidjson::Value& v, std::size_t s) { return json::textOf(v, e.pIDs[s]); });
        e.isvF = f.flag("isvF");
        readFlags(f, "isPLeave", e.isPLeave);
        json::perSeat(f, "playMode", [&](const rapidjson::Value& v, std::size_t s) {
            return json::seatTypeOf(v, e.playMode[s]);
        });
        // Read for both games, unlike the room requests, where it counts for Ludo only.
        e.LT = static_cast<RuleMode>(f.integer("LT", 0, static_cast<int>(RuleMode::Arrow)));
        readFlags(f, "IPKAO", e.IPKAO);
    });
}

}  // namespace protocol
