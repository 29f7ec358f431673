/*
 * Builds all six rows once and afterwards only moves them: layOut places the shown ones and sends
 * the rest to kAway. The constructor leaves the rows unplaced, so layOut has to run before the
 * panel is shown. A colour change starts in pickColour, which remembers the row in pickerRow_ and
 * shows the tray, and ends in chooseColour, which swaps values in colours_, stores them and hides
 * the tray. The button callbacks hold `this`, so the object has to stay at its address.
 */
#include "lobby/name_rows.h"

#include <algorithm>

#include "engine/nodes/sprite.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/menu.h"
#include "services/game_utils.h"
#include "services/user_data.h"
#include "ui/house_style.h"

namespace lobby {
namespace {

// The index is the colour number kept in colours_ and in the settings, so the order must not
// change: 2 is "c_red.png".
constexpr const char* kColourNames[kLocalRows] = {"green", "blue", "red", "yellow", "purple", "orange"};
constexpr float kTrayX[kLocalRows] = {-165, -95, -25, 45, 115, 185};

std::string rowKey(const char* prefix, int row) {
    return prefix + std::to_string(row + 1);
}

const char* botPicture(bool on) {
    return on ? "lmp_bot_sel.png" : "lmp_bot_unsel.png";
}

}  // namespace

std::string tokenPicture(int colour) {
    const int c = colour >= 0 && colour < kLocalRows ? colour : 0;
    return std::string("c_") + kColourNames[c] + ".png";
}

NameRows::NameRows(engine::Node& picture, engine::Menu& menu, NameRowsLook look)
    : look_(look),
      centre_{picture.contentSize().width / 2, picture.contentSize().height / 2},
      picture_(&picture),
      colours_(storedRowColours()) {
    for (int k = 0; k < kLocalRows; ++k) {
        const auto i = static_cast<std::size_t>(k);
        colourButtons_[i] =
            std::make_unique<PictureButton>(tokenPicture(colours_[i]), [this, k] { pickColour(k); });
        menu.addChild(colourButtons_[i]->item(), 0, k);
        botButtons_[i] = std::make_unique<PictureButton>(botPicture(false), [this, k] {
            GameUtils::get()->playSFX("click.mp3");
            toggleBot(k);
        });
        menu.addChild(botButtons_[i]->item(), 0, k);

        auto box = engine::EditBox::create({318, 58}, "player_name_bg.png");
        box->setFont("ObelixProIt-cyr.ttf", 30);
        box->setPlaceholder(rowKey("player", k));
        box->setMaxLength(look_.nameLength);
        nameBoxes_[i] = box.get();
        picture.addChild(box, 1);
    }

    // The tray is a child of this button, so the cover's scale alone shows or hides both, and
    // trayOpen reads the same value.
    auto cover = ui::pictureButton(
        "overlay.png", [this] { closeTray(); }, 255);
    cover->setPosition(centre_);
    cover->setScale(0);
    auto trayPicture = engine::Sprite::create("new_p_avatar_opt_bg.png");
    trayPicture_ = trayPicture.get();
    cover->addChild(trayPicture, 1);
    auto trayMenu = engine::Menu::create();
    trayMenu->setPosition(0, 0);
    const engine::Size p = trayPicture->contentSize();
    for (int c = 0; c < kLocalRows; ++c) {
        auto b = ui::pictureButton(tokenPicture(c), [this, c] { chooseColour(c); });
        b->setScale(0.85f);
        b->setPosition(p.width / 2 + kTrayX[c], p.height / 2);
        trayButtons_[static_cast<std::size_t>(c)] = b.get();
        trayMenu->addChild(b, 0, c);
    }
    trayPicture->addChild(trayMenu, 1);
    tray_ = cover.get();
    auto coverMenu = engine::Menu::create({cover});
    coverMenu->setPosition(0, 0);
    picture.addChild(coverMenu, 30);
    // An online start takes the names from these boxes, also when the panel was never opened.
    loadNames();
}

void NameRows::layOut(int players) {
    players_ = std::clamp(players, 2, kLocalRows);
    // s + 3 is players + 1, the number of gaps. Four players with a spread of 480 give 480 / 5 =
    // 96, so from a top of 670 the rows stand at 574, 478, 382 and 286; six give 68, the fraction
    // dropped.
    const int s = players_ - 2;
    // Whole design units between rows, as the rows have always been spaced.
    const int gapUnits = static_cast<int>(look_.spread) / (s + 3);
    const auto gap = static_cast<float>(gapUnits);
    for (int k = 0; k < kLocalRows; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const bool shown = k < players_;
        const float y = shown ? look_.top - gap * static_cast<float>(k + 1) : kAway;
        colourButtons_[i]->item()->setPosition(centre_.x + look_.colourX, y);
        nameBoxes_[i]->setPosition(centre_.x + look_.nameX, y);
        // With two players no seat may go to the computer.
        botButtons_[i]->item()->setPosition(centre_.x + look_.botX, shown && s > 0 ? y : kAway);
        botButtons_[i]->setPicture(botPicture(false));
        bots_[i] = false;
        nameBoxes_[i]->setEnabled(true);
    }
}

void NameRows::loadNames() {
    for (int k = 0; k < kLocalRows; ++k) {
        nameBoxes_[static_cast<std::size_t>(k)]->setText(
            UserData::get()->getStringForKey(rowKey("player", k).c_str(), ""));
    }
}

void NameRows::toggleBot(int row) {
    if (row < 0 || row >= kLocalRows) return;
    const auto i = static_cast<std::size_t>(row);
    // The count takes in hidden rows too, which layOut has reset to human. With four players two
    // bots are allowed, and tapping a third row leaves it human until another switch goes off.
    const auto botCount = std::count(bots_.begin(), bots_.end(), true);
    const bool on = !bots_[i] && botCount < players_ - 2;
    bots_[i] = on;
    botButtons_[i]->setPicture(botPicture(on));
    nameBoxes_[i]->setEnabled(!on);
}

void NameRows::pickColour(int row) {
    if (row < 0 || row >= kLocalRows) return;
    pickerRow_ = row;
    const engine::Vec2 at = colourButtons_[static_cast<std::size_t>(row)]->item()->position();
    // The tray is placed in the cover's coordinates, not the menu's, so trayOffset also has to
    // absorb the difference between the two.
    trayPicture_->setPosition(at.x + look_.trayOffset.x, at.y + look_.trayOffset.y);
    tray_->setScale(1);
}

void NameRows::chooseColour(int colour) {
    if (colour >= 0 && colour < kLocalRows) {
        const int old = colours_[static_cast<std::size_t>(pickerRow_)];
        if (colour != old) {
            // If row 0 holds 2, row 3 holds 5 and row 0 picks 5, row 3 gets 2 first and row 0 gets
            // 5 after the loop. Writing the picking row before the loop would make it match itself
            // and take its old colour back.
            for (int j = 0; j < kLocalRows; ++j) {
                if (colours_[static_cast<std::size_t>(j)] == colour) {
                    colours_[static_cast<std::size_t>(j)] = old;
                    showColour(j);
                }
            }
            colours_[static_cast<std::size_t>(pickerRow_)] = colour;
            showColour(pickerRow_);
        }
    }
    closeTray();
}

// Stores and draws the value already in colours_, so that must be set first; row 0 goes to key
// "p1".
void NameRows::showColour(int row) {
    const auto i = static_cast<std::size_t>(row);
    UserData::get()->setIntegerForKey(rowKey("p", row).c_str(), colours_[i]);
    colourButtons_[i]->setPicture(tokenPicture(colours_[i]));
}

void NameRows::closeTray() {
    tray_->setScale(0);
}

bool NameRows::trayOpen() const {
    return tray_->scale() != 0.0f;
}

std::array<std::string, kLocalRows> NameRows::names() const {
    std::array<std::string, kLocalRows> out;
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = nameBoxes_[i]->text();
    return out;
}

engine::MenuItemSprite& NameRows::botButton(int row) const {
    return *botButtons_[static_cast<std::size_t>(row)]->item();
}

engine::MenuItemSprite& NameRows::colourButton(int row) const {
    return *colourButtons_[static_cast<std::size_t>(row)]->item();
}

}  // namespace lobby
