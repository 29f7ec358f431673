/*
 * Stands in for a match on screen. Pictures placed on seats and in waiting slots go into one list
 * in call order, so a test can compare the whole sequence at once, while the public fields are the
 * answers the fake gives and are set by the test beforehand.
 */
#pragma once
// A match and a lobby that record what the services ask of them.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "services/scene_id.h"
#include "services/views.h"

// The defaulted == compares the width as an exact float, so expected widths should be whole
// numbers such as 110.
struct ShownPicture {
    std::string where;  // "seat" or "slot"
    int index;
    std::string file;
    float width;
    friend bool operator==(const ShownPicture&, const ShownPicture&) = default;
};

class FakeMatch : public engine::Layer, public MatchView {
  public:
    int boardSeats() const override { return seats; }
    int waitingSlots() const override { return 6; }
    void showSeatPicture(int seat, const std::string& path, float width) override {
        // Keeping just the file name frees expectations from the directory of the run.
        shown.push_back({"seat", seat, std::filesystem::path(path).filename().string(), width});
    }
    void showWaitingSlotPicture(int slot, const std::string& path, float width) override {
        shown.push_back({"slot", slot, std::filesystem::path(path).filename().string(), width});
    }
    int gameMode() const override { return mode; }
    void suspendForReconnect() override { ++suspended; }
    bool rateOpened() const override { return rateOpen; }
    int matchScene() const override { return static_cast<int>(SceneId::LudoMatch); }
    int lobbyScene() const override { return static_cast<int>(SceneId::LudoLobby); }

    int seats = 4;
    int mode = 0;
    bool rateOpen = false;
    int suspended = 0;
    std::vector<ShownPicture> shown;
};
