// Every payload reader of the game-server protocol: the events that the client reads and the requests
// that the server reads. The first byte picks the reader, the rest is the payload. A payload that is
// taken must read back the same after its writer has written it; one that is refused says why.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "protocol/events.h"
#include "protocol/requests.h"

namespace {

using Reader = void (*)(std::string_view);

template <auto read>
void roundTrip(std::string_view text) {
    const auto got = read(text);
    if (!got) {
        FUZZ_CHECK(!got.error().empty());
        return;
    }
    const auto again = read(protocol::write(*got));
    FUZZ_CHECK(again.ok());
    FUZZ_CHECK(*again == *got);
}

// The payloads that carry nothing but the text true have no members to compare.
template <auto read>
void bare(std::string_view text) {
    const auto got = read(text);
    if (got) FUZZ_CHECK(read(protocol::write(*got)).ok());
}

using namespace protocol;

constexpr std::array<Reader, 47> kReaders{
    // events, read by the client
    bare<readServerConfirm>,
    bare<readGameStart>,
    bare<readRoomDeleted>,
    bare<readSnakesMove>,
    bare<readGameFinish>,
    roundTrip<readRoomName>,
    roundTrip<readOtherPlayers>,
    roundTrip<readDicePoint>,
    roundTrip<readCurrentPlayer>,
    roundTrip<readSetAuto>,
    roundTrip<readMovableCoins>,
    roundTrip<readCoinMove>,
    roundTrip<readPlayerWin>,
    roundTrip<readUserInfo>,
    roundTrip<readRoomCheck>,
    roundTrip<readMyInfo>,
    roundTrip<readJoinAnswer>,
    roundTrip<readFriendGameStart>,
    roundTrip<readFriendRoomBack>,
    roundTrip<readWinCoinUpdate>,
    roundTrip<readLatestVersion>,
    roundTrip<readPlayerLeft>,
    roundTrip<readLeaderBoard>,
    roundTrip<readReceiveMessage>,
    // requests, read by the server
    roundTrip<readLogIn>,
    roundTrip<readUpdateAllUserData>,
    roundTrip<readPlay>,
    roundTrip<readCreateRoom>,
    roundTrip<readJoinRoom>,
    roundTrip<readFriendPlay>,
    roundTrip<readReconnectToRoom>,
    roundTrip<readIsRoomThere>,
    roundTrip<readLeaveGame>,
    roundTrip<readLeaveFriendRoom>,
    roundTrip<readDice>,
    roundTrip<readCoinTouch>,
    roundTrip<readUpdateIsAuto>,
    roundTrip<readSendMessage>,
    roundTrip<readGetUserInfo>,
    roundTrip<readGetLeaderBoard>,
    roundTrip<readUpdateVsComputer>,
    roundTrip<readUpdateName>,
    roundTrip<readUpdateLevel>,
    roundTrip<readUpdateCoin>,
    roundTrip<readUpdatePicture>,
    roundTrip<readUpdateCountry>,
    roundTrip<readFriendList>,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    kReaders[data[0] % kReaders.size()](text);
    return 0;
}
