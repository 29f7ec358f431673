// The board file as the match finds it in the writable directory: any text, any stored count. A board
// that is taken must be one the placement rules accept and must read back the same after it is written.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "snakes/editor/board_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The first byte is the stored count, reaching past the largest board and below zero.
    const int count = static_cast<int>(data[0]) - 8;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const snakes::StoredBoard stored = snakes::parseBoardFile(text, count);
    FUZZ_CHECK(!stored.board.pieces().empty());
    if (stored.fault.empty()) {
        const auto pieces = stored.board.pieces();
        const std::string again = snakes::boardFileText(pieces);
        const snakes::StoredBoard back = snakes::parseBoardFile(again, static_cast<int>(pieces.size()));
        FUZZ_CHECK(back.fault.empty());
        FUZZ_CHECK(back.board == stored.board);
    }
    return 0;
}
