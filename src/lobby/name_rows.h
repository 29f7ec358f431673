#pragma once
// The rows of a local game's panel, one per player: the player's token colour (tap it to pick another
// from a tray), an editable name and a switch that hands the row to the computer. Only the rows of the
// chosen count are shown; at least two rows always stay human, and the six colours stay a permutation.
#include <array>
#include <memory>
#include <string>

#include "engine/core/geometry.h"
#include "lobby/picture_button.h"
#include "lobby/stored_options.h"

namespace engine {
class Node;
class Menu;
class EditBox;
class Sprite;
class MenuItemSprite;
}  // namespace engine

namespace lobby {

struct NameRowsLook {
    float colourX = -205, nameX = 15, botX = 220;  ///< from the picture's centre
    float top = 670;                               ///< rows are spread down from here
    float spread = 480;                            ///< over this height, divided among the count + 1 gaps
    size_t nameLength = 15;
    engine::Vec2 trayOffset{390, 435};  ///< the colour tray's centre from the tapped colour
};

/// The token picture of colour 0..5; anything else shows green.
std::string tokenPicture(int colour);

class NameRows {
  public:
    /// Off the screen: where hidden rows go.
    static constexpr float kAway = 1e8f;

    /// Built on `picture` with its buttons in `menu` (in the picture's space), with the stored colours and
    /// names; the tray, hidden, covers the screen above the rows and closes on a tap beside its colours.
    NameRows(engine::Node& picture, engine::Menu& menu, NameRowsLook look = {});

    /// Shows the first `players` rows (2..6), every row human again.
    void layOut(int players);
    /// Fills the names from their stored keys "player1".."player6".
    void loadNames();
    /// A row's bot switch: on, unless it is on already or the limit (players - 2) is reached.
    void toggleBot(int row);
    /// Opens the colour tray for `row`.
    void pickColour(int row);
    /// The tray's choice: the row takes `colour`; a row that held it takes the row's old colour.
    void chooseColour(int colour);
    void closeTray();
    bool trayOpen() const;

    int players() const { return players_; }
    const std::array<bool, kLocalRows>& bots() const { return bots_; }
    std::array<std::string, kLocalRows> names() const;
    const std::array<int, kLocalRows>& colours() const { return colours_; }
    engine::EditBox& nameBox(int row) const { return *nameBoxes_[static_cast<std::size_t>(row)]; }
    engine::MenuItemSprite& botButton(int row) const;
    engine::MenuItemSprite& colourButton(int row) const;
    engine::MenuItemSprite& trayButton(int colour) const {
        return *trayButtons_[static_cast<std::size_t>(colour)];
    }

  private:
    void showColour(int row);

    NameRowsLook look_;
    engine::Vec2 centre_;
    engine::Node* picture_;
    int players_ = 2;
    int pickerRow_ = 0;
    std::array<bool, kLocalRows> bots_{};
    std::array<int, kLocalRows> colours_{};
    std::array<std::unique_ptr<PictureButton>, kLocalRows> colourButtons_, botButtons_;
    std::array<engine::EditBox*, kLocalRows> nameBoxes_{};
    engine::Node* tray_ = nullptr;
    engine::Sprite* trayPicture_ = nullptr;
    std::array<engine::MenuItemSprite*, kLocalRows> trayButtons_{};
};

}  // namespace lobby
