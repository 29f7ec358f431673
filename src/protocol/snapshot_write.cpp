/*
 * Writes a GameInfo as the "GI" text, with the keys in the order in which readGameInfo takes them.
 * One Writer is passed by reference through the helpers, each of which opens its own array and
 * closes it before the next key. The seat count, worked out once in write, cuts every per-seat
 * array to the same length.
 */
#include "protocol/json_out.h"
#include "protocol/snapshot.h"

namespace protocol {

namespace {

using json::Writer;

// `seats` must not exceed kMaxSeats, as the index is not checked.
void writeFlags(Writer& w, const char* key, const std::array<bool, rules::kMaxSeats>& flags,
                std::size_t seats) {
    w.key(key).beginArray();
    for (std::size_t s = 0; s < seats; ++s) w.flag(flags[s]);
    w.endArray();
}

void writePositions(Writer& w, const GameInfo& e, Game game, std::size_t seats) {
    w.key("Pos").beginArray();
    for (std::size_t s = 0; s < seats; ++s) {
        if (game == Game::Snakes) {
            w.integer(e.snakesPos[s] ? e.snakesPos[s]->tag() : -1);
            continue;
        }
        // A seat without tokens still gets an empty array; skipping it would shift the later seats
        // to wrong indexes.
        w.beginArray();
        for (const rules::ludo::TokenPos pos : e.ludoPos[s]) w.integer(pos.tag());
        w.endArray();
    }
    w.endArray();
}

}  // namespace

std::string write(const GameInfo& e, SnapshotTable table) {
    // The same rule as in readGameInfo, so both ends agree on the length.
    const auto seats = static_cast<std::size_t>(
        table.game == Game::Ludo ? rules::ludo::Board::withSeats(table.seats).seats() : 4);
    Writer w;
    writeFlags(w, "IPW", e.IPW, seats);
    w.key("WKN").beginArray();
    for (std::size_t place = 0; place < seats; ++place) w.integer(e.WKN[place] ? e.WKN[place]->value : -1);
    w.endArray();
    writePositions(w, e, table.game, seats);
    // Omitted when unset, so the reader leaves it unset too.
    if (e.rSize) w.integer("rSize", *e.rSize);
    w.integer("bValue", e.bValue).integer("DP", e.DP);
    w.key("pIDs").beginArray();
    for (std::size_t s = 0; s < seats; ++s) w.text(e.pIDs[s]);
    w.endArray();
    w.flag("isvF", e.isvF);
    writeFlags(w, "isPLeave", e.isPLeave, seats);
    w.key("playMode").beginArray();
    for (std::size_t s = 0; s < seats; ++s) w.integer(static_cast<int>(e.playMode[s]));
    w.endArray();
    w.integer("LT", static_cast<int>(e.LT));
    writeFlags(w, "IPKAO", e.IPKAO, seats);
    return w.finish();
}

}  // namespace protocol
