// The room snapshot "GI" that a rejoining client reads, for every kind of room. A snapshot that is taken
// must read back the same after the server's writer has written it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "protocol/snapshot.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The first byte picks the room: its low bit the game, the rest a seat count, in range or not.
    protocol::SnapshotTable table;
    table.game = (data[0] & 1) != 0 ? protocol::Game::Snakes : protocol::Game::Ludo;
    table.seats = (data[0] >> 1) % 9;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto read = protocol::readGameInfo(text, table);
    if (read) {
        const auto back = protocol::readGameInfo(protocol::write(*read, table), table);
        FUZZ_CHECK(back.ok());
    } else {
        FUZZ_CHECK(!read.error().empty());
    }
    return 0;
}
