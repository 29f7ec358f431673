/*
 * Fills two panel frames, the profile and its avatar picker, and keeps plain pointers to the nodes
 * that change later; the node tree holds them. saved_ mirrors the stored avatar and picked_ the
 * previewed one: pick() moves only picked_, savePick() copies it into saved_, and closePicker()
 * copies saved_ back. A typed name goes through acceptableName() into the user data, then to the
 * label, the lobby's hook and the upload. The constructor builds everything once; open() resets
 * the editing and picking state before it shows the panel.
 */
#include "lobby/profile_panel.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/actions/act.h"
#include "engine/nodes/clipping_node.h"
#include "engine/nodes/label.h"
#include "engine/nodes/scale9_sprite.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/menu.h"
#include "lobby/profile_upload.h"
#include "lobby/stored_options.h"
#include "lobby/top_panel.h"
#include "rules/levels.h"
#include "services/game_utils.h"
#include "services/stored_values.h"
#include "services/translate.h"
#include "services/user_data.h"
#include "ui/house_style.h"

namespace lobby {
namespace {

constexpr const char* kFont = "ObelixProIt-cyr.ttf";
constexpr float kAvatarWidth = 135;
constexpr float kBarWidth = 341;
constexpr float kNameHeight = 33;
// Offsets from the picker picture's centre. Five columns by four rows hold exactly the 20 avatars,
// so a larger kAvatars needs another row here or buildPicker() reads past the end.
constexpr float kColumns[] = {-170, -84, 1.3f, 87.3f, 172.4f};
// Centred upright in the picker's frame, clear of its lower border.
constexpr float kRows[] = {123, 37.2f, -48.6f, -134.4f};

std::shared_ptr<engine::Label> text(const std::string& s, float size, engine::Vec2 at, engine::Vec2 anchor) {
    auto l = GameUtils::createNewLabel(s, kFont, size, {}, engine::text::HAlign::Center,
                                       engine::text::VAlign::Center);
    l->setAnchorPoint(anchor);
    l->setPosition(at);
    return l;
}

// Measures the text unbounded first, and boxes it only when it is too wide. At a width of 270, a
// label 250 wide keeps its font size, while one 400 wide restarts at a font size equal to the
// height and shrinks into the box.
void fit(engine::Label& label, float width, float height) {
    label.setDimensions(0, 0);
    label.setOverflow(engine::text::Overflow::None);
    if (label.contentSize().width <= width) return;
    label.setDimensions(width, height);
    label.setFontSize(height);
    label.setOverflow(engine::text::Overflow::Shrink);
}

int storedAvatar() {
    return storedChoice("ProfileImgNo", 1, ProfilePanel::kAvatars, 1);
}

}  // namespace

// The rate is cut to a whole number: 7 wins in 9 games give 700 / 9 = 77. Wins are capped at the
// games played, so counters of 5 wins and 3 games give 100 and not 166.
ProfileStats storedStats(const std::vector<ModeRow>& modes) {
    ProfileStats s;
    for (const ModeRow& m : modes) {
        s.won += stored::count(m.winsKey.c_str());
        s.played += stored::count(m.playsKey.c_str());
    }
    s.winRate = s.played > 0 ? static_cast<int>(std::min(s.won, s.played) * 100 / s.played) : 0;
    return s;
}

// The size is in bytes, so "A" is refused while a single character of two UTF-8 bytes passes.
// Spaces alone are refused at any length.
bool acceptableName(std::string_view name) {
    return name.size() >= 2 && name.find_first_not_of(' ') != std::string_view::npos;
}

// Members are set in the order the class declares them, and that order matters: stats_ reads
// look_.modes, and picked_ copies saved_. The parameter look has been moved from by then, so only
// look_ may be read.
ProfilePanel::ProfilePanel(engine::Node& lobby, engine::Vec2 centre, ProfileHooks hooks, ProfileLook look)
    : look_(std::move(look)),
      hooks_(std::move(hooks)),
      stats_(storedStats(look_.modes)),
      frame_(
          lobby, centre,
          PanelLook{"profileBG.png", 0,
                    TitleLook{"PROFILE", 50, 0.8f, 100, 0.95f, 1.3f, {53, 7, 73, 255}, {194, 104, 231, 255}}},
          [] {}),
      picker_(lobby, centre, PanelLook{"p_avatar_opt_bg.png", 0, TitleLook{}}, [this] { closePicker(); }),
      saved_(storedAvatar()),
      picked_(saved_) {
    buildHead();
    buildName();
    buildStats();
    buildPicker();
}

ProfilePanel::~ProfilePanel() = default;

void ProfilePanel::buildHead() {
    engine::Sprite& bg = frame_.picture();
    const engine::Size p = bg.contentSize();
    const engine::Vec2 c{p.width / 2, p.height / 2};
    auto frame = engine::Sprite::create("win_bg.png");
    frame->setPosition(c.x - 170, c.y + 270);
    bg.addChild(frame, 2);
    auto mask = GameUtils::get()->createRoundedRectMaskNode({105, 105}, 15, 0, 1000);
    mask->setPosition(8, 8);
    auto avatar = engine::Sprite::create(ownAvatarPicture(saved_));
    avatar->setPosition(52.5f, 52.5f);
    avatar_ = avatar.get();
    mask->addChild(avatar);
    frame->addChild(mask);
    // Needs avatar_ to be set; it also gives the sprite its scale.
    showAvatar(saved_);

    auto change = ui::pictureButton("Change.png", [this] { openPicker(); });
    change->setPosition(c.x - 170, c.y + 195);
    const engine::Size cs = change->contentSize();
    ui::addCaption(*change,
                   {translate("Change"), "arial.ttf", 40, {-16, 2}, {cs.width * 0.62f, cs.height * 0.8f}});
    change_ = change.get();
    frame_.pictureMenu().addChild(change);
}

void ProfilePanel::buildName() {
    engine::Sprite& bg = frame_.picture();
    const engine::Vec2 c{bg.contentSize().width / 2, bg.contentSize().height / 2};
    auto name = text(UserData::get()->getStringForKey("PlayerName", ""), 30, {c.x - 75, c.y + 265}, {0, 0});
    name_ = name.get();
    bg.addChild(name, 1);

    auto edit = ui::pictureButton("Edit.png", [this] { editName(); });
    edit_ = edit.get();
    frame_.pictureMenu().addChild(edit);

    auto box = engine::EditBox::create({270, 50}, "pnameEditBox.png");
    box->setFont(kFont, 30);
    box->setPlaceholder(translate("Your Name"));
    box->setMaxLength(look_.nameLimit);
    box->setPosition(c.x + 50, c.y + 300);
    // Scale 0 hides the box, and editing() reads this same scale as its state.
    box->setScale(0);
    box_ = box.get();
    bg.addChild(box, 3);

    auto save = ui::pictureButton("p_btn_save_name.png", [this] { saveName(); });
    save->setPosition(c.x + 210, c.y + 300);
    save->setScale(0);
    saveName_ = save.get();
    frame_.pictureMenu().addChild(save);
    // Comes last because it needs both the label and the edit button, which has no position until
    // now.
    showName();
}

void ProfilePanel::buildStats() {
    engine::Sprite& bg = frame_.picture();
    const engine::Vec2 c{bg.contentSize().width / 2, bg.contentSize().height / 2};
    auto strip = engine::Sprite::create("Coin_patti.png");
    strip->setPosition(c.x + 60, c.y + 225);
    const engine::Size ss = strip->contentSize();
    auto icon = engine::Sprite::create("coinsmall.png");
    icon->setPosition(5, ss.height / 2);
    strip->addChild(icon, 1);
    auto coins =
        text(fmt::format("{}", stored::balance("Coin")), 20, {ss.width / 2 - 50, ss.height / 2 - 8}, {0, 0});
    coins_ = coins.get();
    strip->addChild(coins, 1);
    bg.addChild(strip, 1);

    const rules::Level level = rules::levelForWins(storedWins());
    auto back = engine::Sprite::create("progressBack.png");
    back->setPosition(c.x + 35, c.y + 130);
    auto fill = engine::Scale9Sprite::create("progressfull.png");
    const engine::Size fs = fill->contentSize();
    // The ends, 20 units wide, and the 5 unit edges keep their shape while the middle stretches.
    // The lower limit of 1 leaves a middle to stretch in a small picture: 60 wide gives 20, 30
    // wide gives 1.
    fill->setCapInsets({20, 5, std::max(1.0f, fs.width - 40), std::max(1.0f, fs.height - 10)});
    fill->setAnchorPoint({0, 0.5f});
    fill->setPosition(2, back->contentSize().height / 2);
    // Half a level gives 341 * 0.5 = 170.5 units. At no progress the fill is hidden instead of
    // being drawn with no width.
    fill->setContentSize({static_cast<float>(kBarWidth * level.progress), fs.height});
    fill->setVisible(level.progress > 0);
    back->addChild(fill, 2);
    bg.addChild(back, 1);
    auto plate = engine::Sprite::create("levelNoBg.png");
    plate->setPosition(c.x - 190, c.y + 128);
    const engine::Size ps = plate->contentSize();
    plate->addChild(text(translate("Lv.") + fmt::format(" {}", level.number), 16,
                         {ps.width / 2 - 23, ps.height / 2 - 7}, {0, 0}),
                    1);
    bg.addChild(plate, 1);

    struct Box {
        const char* picture;
        const char* caption;
        std::string value;
        float x;
    };
    const Box boxes[] = {{"win_bg.png", "Total", fmt::format("{}", stats_.played), -175},
                         {"win_bg.png", "Win", fmt::format("{}", stats_.won), -20},
                         {"winrate_bg.png", "Win Rate", fmt::format("{}%", stats_.winRate), 155}};
    for (const Box& b : boxes) {
        auto box = engine::Sprite::create(b.picture);
        box->setPosition(c.x + b.x, c.y + 20);
        const engine::Vec2 m{box->contentSize().width / 2, box->contentSize().height / 2};
        auto caption = text(translate(b.caption), 25, {m.x, m.y + 30}, {0.5f, 0.5f});
        fit(*caption, box->contentSize().width - 10, 30);
        box->addChild(caption, 1);
        auto value = text(b.value, 40, {m.x, m.y - 25}, {0.5f, 0.5f});
        fit(*value, box->contentSize().width - 10, 44);  // a long count shrinks inside its box
        box->addChild(value, 1);
        bg.addChild(box, 1);
    }

    auto table = engine::Sprite::create("wint_bg.png");
    table->setPosition(c.x, c.y - 155);
    const engine::Size ts = table->contentSize();
    const float ys[] = {30, -20, -67};
    // The table has heights for three rows. Further modes get no row here, though storedStats()
    // still counts them in the totals.
    for (std::size_t i = 0; i < look_.modes.size() && i < std::size(ys); ++i) {
        const ModeRow& m = look_.modes[i];
        auto caption = text(translate(m.caption), 25, {20, ts.height / 2 + ys[i]}, {0, 0});
        fit(*caption, ts.width - 180, 30);
        table->addChild(caption, 1);
        // The value is anchored at its centre and the caption at its lower left corner, so the
        // value is raised by 19 to share the line.
        auto value =
            text(fmt::format("{}/{}", stored::count(m.winsKey.c_str()), stored::count(m.playsKey.c_str())),
                 25, {ts.width - 80, ts.height / 2 + ys[i] + 19}, {0.5f, 0.5f});
        fit(*value, 150, 30);
        table->addChild(value, 1);
    }
    bg.addChild(table, 1);
}

void ProfilePanel::buildPicker() {
    engine::Sprite& bg = picker_.picture();
    const engine::Vec2 c{bg.contentSize().width / 2, bg.contentSize().height / 2};
    auto highlight = engine::Sprite::create("p_avatar_sel_bg.png");
    highlight_ = highlight.get();
    bg.addChild(highlight, 0);
    for (int i = 0; i < kAvatars; ++i) {
        // Avatar numbers start at 1, while tags and array places start at 0. The number is
        // captured by value, so each button keeps its own.
        const int number = i + 1;
        auto option = ui::pictureButton(avatarPicture(number), [this, number] { pick(number); });
        option->setTag(i);
        option->setScale(0.64f);
        // Fills row by row: i = 7 is column 2 of row 1, at (1.3, 37.2) from the centre.
        option->setPosition(c.x + kColumns[i % 5], c.y + kRows[i / 5]);
        avatars_[static_cast<std::size_t>(i)] = option.get();
        picker_.pictureMenu().addChild(option);
    }
    // Only possible after the loop, since avatarButton() dereferences the pointers stored there.
    highlight_->setPosition(avatarButton(saved_).position());
    showOwnOption();

    auto save = ui::pictureButton("p_btn_save_pic.png", [this] { savePick(); });
    const engine::Size r = picker_.root().contentSize();
    save->setPosition(r.width / 2, r.height / 2 - 290);
    const engine::Size s = save->contentSize();
    auto caption =
        ui::addCaption(*save, {translate("SAVE"), "ObelixPro-cyr.ttf", 45, {0, 5}, {s.width * 0.8f, 110}});
    caption->enableOutline({53, 7, 73, 255}, 4);
    savePick_ = save.get();
    picker_.rootMenu().addChild(save);
}

// Out-of-range numbers go to the nearest end: 0 gives avatar 1 and 25 gives avatar 20. Call it
// only once buildPicker() has filled the array.
engine::MenuItemSprite& ProfilePanel::avatarButton(int number) const {
    return *avatars_[static_cast<std::size_t>(std::clamp(number, 1, kAvatars) - 1)];
}

// Scales whatever picture comes to the same width: one 270 wide gets 135 / 270 = 0.5. The scale
// must be worked out after the swap, from the new picture's size; a width of 0 leaves the scale
// alone and avoids a division by zero.
void ProfilePanel::showAvatar(int number) {
    avatar_->setPicture(ownAvatarPicture(number));
    const float w = avatar_->contentSize().width;
    if (w > 0) avatar_->setScale(kAvatarWidth / w);
}

void ProfilePanel::showOwnOption() const {
    engine::MenuItemSprite& option = avatarButton(1);
    // The option's box is the built-in picture's; any other picture is fitted to its width.
    const engine::Size box = option.contentSize();
    const std::string picture = ownAvatarPicture(1);
    // Both looks change, or the old picture would show during a press. A look that is missing or
    // is not a sprite is skipped.
    for (engine::Node* look : {option.normalLook(), option.selectedLook()}) {
        auto* sprite = dynamic_cast<engine::Sprite*>(look);
        if (sprite == nullptr) continue;
        sprite->setPicture(picture);
        const float w = sprite->contentSize().width;
        sprite->setScale(w > 0 ? box.width / w : 1);
        sprite->setPosition(box.width / 2, box.height / 2);
    }
}

void ProfilePanel::showName() {
    const engine::Vec2 c{frame_.picture().contentSize().width / 2, frame_.picture().contentSize().height / 2};
    // fit() may have left a larger starting size on a long name, and it does not restore one for a
    // short name.
    name_->setFontSize(30);
    fit(*name_, look_.nameWidth, kNameHeight);
    // The edit button follows the end of the name: a width of 100 puts it at x 310, and from 270
    // on it stays at 480.
    edit_->setPosition(std::min(name_->contentSize().width, look_.nameWidth) + 210, c.y + 286);
}

void ProfilePanel::open() {
    // A second call on an open panel must not throw away a name being typed or a pick being
    // previewed.
    if (isOpen()) return;
    GameUtils::get()->playSFX("click.mp3");
    box_->setText(UserData::get()->getStringForKey("PlayerName", ""));
    box_->setScale(0);
    saveName_->setScale(0);
    name_->setVisible(true);
    edit_->setScale(1);
    // Both numbers are read afresh, so no earlier preview survives and a choice stored elsewhere
    // is taken up.
    saved_ = picked_ = storedAvatar();
    highlight_->setPosition(avatarButton(saved_).position());
    // The picture may have come since the lobby was built.
    showOwnOption();
    showAvatar(saved_);
    frame_.open();
}

// The picker goes first, so its unsaved pick is dropped and the lobby hears that it closed. Typed
// text is not saved: open() loads the stored name into the box again.
void ProfilePanel::close() {
    if (picker_.isOpen()) closePicker();
    if (editing()) box_->endEditing();
    frame_.close();
}

bool ProfilePanel::editing() const {
    return box_->scale() != 0.0f;
}

void ProfilePanel::editName() {
    GameUtils::get()->playSFX("click.mp3");
    box_->setScale(1);
    saveName_->setScale(1);
    edit_->setScale(0);
    name_->setVisible(false);
    box_->beginEditing();
}

bool ProfilePanel::saveName() {
    GameUtils::get()->playSFX("click.mp3");
    const std::string typed = box_->text();
    const bool kept = acceptableName(typed);
    // The name is stored before the lobby is told and the upload starts. showName() has to follow
    // setString(), as it measures the new text.
    if (kept) {
        UserData::get()->setStringForKey("PlayerName", typed);
        name_->setString(typed);
        showName();
        if (hooks_.nameSaved) hooks_.nameSaved(typed);
        uploadName(typed);
    }
    box_->endEditing();
    // Reads back what is stored: the new name if it was kept, the previous one if it was refused.
    box_->setText(UserData::get()->getStringForKey("PlayerName", ""));
    box_->setScale(0);
    saveName_->setScale(0);
    edit_->setScale(1);
    name_->setVisible(true);
    return kept;
}

// The change button is hidden while the picker is up; closePicker() and savePick() both bring it
// back.
void ProfilePanel::openPicker() {
    GameUtils::get()->playSFX("click.mp3");
    change_->setScale(0);
    picker_.open();
    if (hooks_.pickerShown) hooks_.pickerShown(true);
}

void ProfilePanel::pick(int number) {
    engine::MenuItemSprite& option = avatarButton(number);
    if (option.numberOfRunningActions() > 0) return;
    // The delay does nothing but run: for 0.2 seconds the check above ignores more taps on this
    // option, while the other options still answer.
    option.runAction(engine::act::delay(0.2));
    // Clamped as in avatarButton(), so the number and the highlighted option agree. Nothing is
    // stored yet.
    picked_ = std::clamp(number, 1, kAvatars);
    highlight_->setPosition(option.position());
    showAvatar(picked_);
}

void ProfilePanel::closePicker() {
    GameUtils::get()->playSFX("click.mp3");
    picker_.close();
    if (hooks_.pickerShown) hooks_.pickerShown(false);
    change_->setScale(1);
    // Undoes the preview in the number, the highlight and the profile's picture alike.
    picked_ = saved_;
    highlight_->setPosition(avatarButton(saved_).position());
    showAvatar(saved_);
}

void ProfilePanel::savePick() {
    GameUtils::get()->playSFX("click.mp3");
    // Taken over first, because the storing, the hook and the upload below all read saved_. The
    // highlight and picture need no update, as pick() already moved them.
    saved_ = picked_;
    UserData::get()->setIntegerForKey("ProfileImgNo", saved_);
    // Closed directly and not through closePicker(), which would play the click a second time.
    picker_.close();
    if (hooks_.pickerShown) hooks_.pickerShown(false);
    change_->setScale(1);
    if (hooks_.avatarSaved) hooks_.avatarSaved(saved_);
    uploadAvatar(saved_);
}

}  // namespace lobby
