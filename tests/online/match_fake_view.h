/*
 * Takes the place of a match on screen and appends a short text to `calls` for most requests, so a
 * test can compare what was asked and in which order. Questions about the match are answered from
 * public fields that the test sets beforehand. Start, opponent and snapshot arguments are also
 * kept whole, because their texts leave out most of the content. Waiting slots are the one part
 * with behaviour of its own: a player who takes one stays in it and affects later answers.
 */
#pragma once
// A match on screen that writes down, as short texts, what the online client asks of it.
#include <fmt/format.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "services/scene_id.h"
#include "services/views.h"

// Nothing here empties `calls`, so a test interested in one event clears it first or compares the
// whole sequence.
class RecordingMatch : public engine::Layer, public MatchView {
  public:
    int boardSeats() const override { return seats; }
    // One fewer than the seats: four seats give slots 0 to 2.
    int waitingSlots() const override { return seats - 1; }
    void showSeatPicture(int, const std::string&, float) override {}
    void showWaitingSlotPicture(int, const std::string&, float) override {}
    int gameMode() const override { return static_cast<int>(mode); }
    void suspendForReconnect() override {}
    bool rateOpened() const override { return false; }
    int matchScene() const override { return static_cast<int>(scene); }
    int lobbyScene() const override { return static_cast<int>(SceneId::LudoLobby); }

    void createPlayer() override { calls.emplace_back("createPlayer"); }
    void showRoomCode(const std::string& code) override { calls.push_back("roomCode " + code); }
    void onlineGameStart(const OnlineStart& s) override {
        start = s;
        calls.emplace_back("start");
    }
    void resetTurnRing() override { calls.emplace_back("ringReset"); }
    void onlineSetDiceEnabled(bool on) override {
        calls.push_back(fmt::format("dice {}", on ? "on" : "off"));
    }
    void onlineDiceTouchCall(int value) override { calls.push_back(fmt::format("roll {}", value)); }
    void onlineSetDiceColor(rules::LocalSeat seat) override {
        calls.push_back(fmt::format("turn {}", seat.value));
    }
    // Answers only what the test put in `turnSeat`; `onlineSetDiceColor` records a turn but does
    // not change it.
    std::optional<rules::LocalSeat> currentTurnSeat() const override { return turnSeat; }
    void onlineCheckCoinMovePosiblity(rules::ludo::TokenMask movable) override {
        // Four binary digits, highest bit first: bits 0 and 2 set give "movable 0101".
        calls.push_back(fmt::format("movable {:04b}", movable.bits()));
    }
    void onlineStartTurnRing() override { calls.emplace_back("ringStart"); }
    void onlinePlayerCoinTouch(rules::LocalSeat seat, rules::TokenIndex token) override {
        calls.push_back(fmt::format("move {} {}", seat.value, token.value));
    }
    void onlineafterDiceTouch() override { calls.emplace_back("snakesMove"); }
    void onlinePlayerWin(const OnlineFinish& f) override { calls.push_back(finish("win", f)); }
    void onlinePlayerLeave(const OnlineFinish& f) override { calls.push_back(finish("leave", f)); }
    void onlineResult(const OnlineFinish& f) override { calls.push_back(finish("result", f)); }
    void showRoomDismissed() override { calls.emplace_back("dismissed"); }
    void setIsAuto() override { calls.emplace_back("auto"); }
    // The frame appears in brackets only when there is one: seat 1, Bo, "Hi" and no frame give
    // "chat 1 Bo: Hi".
    void showChatMessage(const ChatMessage& m) override {
        calls.push_back(fmt::format("chat {} {}: {}{}", m.seat.value, m.name, m.text,
                                    m.pictureFrame.empty() ? "" : "[" + m.pictureFrame + "]"));
    }
    void showOpponent(const OpponentInfo& info) override {
        // "kept" means that the info came without an avatar.
        calls.push_back(fmt::format("opponent {} {} avatar {}", info.seat.value, info.name,
                                    info.avatar ? std::to_string(*info.avatar) : "kept"));
        opponent = info;
    }
    // Gives the player the lowest free slot. An empty result means either already seated or no
    // room left, and neither case adds to `calls`.
    std::optional<int> takeWaitingSlot(const WaitingPlayer& player) override {
        // All slots are searched for the id before any is given out; otherwise a player in slot 2
        // would get a second place once slot 0 was free.
        for (int slot = 0; slot < seats - 1; ++slot) {
            if (slotIds[static_cast<std::size_t>(slot)] == player.id) return std::nullopt;
        }
        for (int slot = 0; slot < seats - 1; ++slot) {
            std::string& taken = slotIds[static_cast<std::size_t>(slot)];
            if (!taken.empty()) continue;
            taken = player.id;
            calls.push_back(fmt::format("slot {} {} avatar {}", slot, player.name, player.avatar));
            return slot;
        }
        return std::nullopt;
    }
    void onlineRejoined() override { calls.emplace_back("rejoined"); }
    void applySnapshot(const MatchSnapshot& s) override {
        snapshots.push_back(s);
        calls.emplace_back("snapshot");
    }
    void rebuildWaitingRoom(const std::string& code) override { calls.push_back("waitingRoom " + code); }

    int seats = 4;
    SceneId scene = SceneId::LudoMatch;
    GameMode mode = GameMode::Online;
    std::optional<rules::LocalSeat> turnSeat;
    std::vector<std::string> calls;
    // An empty text marks a free slot. Five entries allow `seats` up to 6, as the loops index up
    // to `seats - 2`.
    std::array<std::string, 5> slotIds{};
    OnlineStart start;
    std::optional<OpponentInfo> opponent;
    std::vector<MatchSnapshot> snapshots;

  private:
    // Shared by the three endings so that their texts differ only in the first word: seat 2 in
    // place 1 gives "win 2 place 1".
    static std::string finish(const char* what, const OnlineFinish& f) {
        return fmt::format("{} {} place {}", what, f.seat.value, f.place);
    }
};
