#pragma once
// The profile popup: the player's statistics and level, the name with its edit box, and the avatar
// picker. A pick is only a preview until SAVE; closing the picker any other way drops it, and closing the
// profile closes the picker too. With a Facebook sign-in, avatar 1 is the player's own Facebook picture
// once it has been saved.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "lobby/panel_frame.h"

namespace engine {
class EditBox;
class Label;
class MenuItemSprite;
class Node;
class Sprite;
}  // namespace engine

namespace lobby {

/// One row of the per-mode table: wins over games played, from two stored counters.
struct ModeRow {
    std::string caption;  ///< English; translated when written
    std::string winsKey, playsKey;
};

struct ProfileLook {
    std::size_t nameLimit = 30;  ///< characters in the edit box
    float nameWidth = 270;       ///< a longer name shrinks to fit
    std::vector<ModeRow> modes = {{"Vs Computer", "vsCompWin", "totalPlayVsComp"},
                                  {"Online Multiplayer", "vsOMPWin", "totalPlayVsOMP"},
                                  {"Vs Friends", "vsOVsFWin", "totalPlayVsF"}};
};

/// Games played, won and the win rate in whole percent (0 when nothing was played).
struct ProfileStats {
    long long played = 0, won = 0;
    int winRate = 0;
};
ProfileStats storedStats(const std::vector<ModeRow>& modes);

/// A name is kept when it has a character other than a space and at least two bytes.
bool acceptableName(std::string_view name);

/// What the panel tells its lobby: the top panel shows the saved name and avatar, and the lobby's back
/// button stays beneath the avatar picker while it is open.
struct ProfileHooks {
    std::function<void(const std::string&)> nameSaved;
    std::function<void(int)> avatarSaved;
    std::function<void(bool)> pickerShown;
};

class ProfilePanel {
  public:
    static constexpr int kAvatars = 20;

    ProfilePanel(engine::Node& lobby, engine::Vec2 centre, ProfileHooks hooks, ProfileLook look = {});
    ~ProfilePanel();
    // Its buttons call back into it by address.
    ProfilePanel(const ProfilePanel&) = delete;
    ProfilePanel& operator=(const ProfilePanel&) = delete;

    void open();
    void close();
    bool isOpen() const { return frame_.isOpen(); }

    void editName();
    /// Saves the box text when acceptable; either way the box closes showing the stored name.
    bool saveName();
    bool editing() const;

    void openPicker();
    /// Previews avatar `number` (1..20).
    void pick(int number);
    void savePick();
    /// Closes the picker without saving.
    void closePicker();
    bool pickerOpen() const { return picker_.isOpen(); }
    int picked() const { return picked_; }
    int saved() const { return saved_; }

    engine::EditBox& nameBox() const { return *box_; }
    engine::Label& nameLabel() const { return *name_; }
    engine::Label& coinLabel() const { return *coins_; }
    engine::MenuItemSprite& editButton() const { return *edit_; }
    engine::MenuItemSprite& saveNameButton() const { return *saveName_; }
    engine::MenuItemSprite& changeButton() const { return *change_; }
    engine::MenuItemSprite& saveButton() const { return *savePick_; }
    engine::MenuItemSprite& avatarButton(int number) const;
    engine::Sprite& avatar() const { return *avatar_; }
    engine::Sprite& highlight() const { return *highlight_; }
    const ProfileStats& stats() const { return stats_; }

  private:
    void buildHead();
    void buildName();
    void buildStats();
    void buildPicker();
    void showAvatar(int number);
    /// Option 1 shows the player's own Facebook picture while there is one.
    void showOwnOption() const;
    void showName();

    ProfileLook look_;
    ProfileHooks hooks_;
    ProfileStats stats_;
    PanelFrame frame_;
    PanelFrame picker_;
    int saved_ = 1, picked_ = 1;
    engine::Sprite* avatar_ = nullptr;
    engine::Sprite* highlight_ = nullptr;
    engine::Label* name_ = nullptr;
    engine::Label* coins_ = nullptr;
    engine::EditBox* box_ = nullptr;
    engine::MenuItemSprite* edit_ = nullptr;
    engine::MenuItemSprite* saveName_ = nullptr;
    engine::MenuItemSprite* change_ = nullptr;
    engine::MenuItemSprite* savePick_ = nullptr;
    std::array<engine::MenuItemSprite*, kAvatars> avatars_{};
};

}  // namespace lobby
