/*
 * Builds the sprites and labels that stand around the board for each seat and changes them while a
 * match runs. The constructor adds the shadow of the 4-seat board, then buildSeat() makes one seat
 * after another from anchor tables or, on 4 seats, from offsets to a fixed centre. The node tree
 * owns what is added and the per-seat arrays keep plain pointers, so a null slot means that the
 * seat has no such part. Later calls look up those pointers, mostly through at(), which turns a
 * seat outside the board into null and so into no action.
 */
#include "ludo/match/seat_panel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/actions/act.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "ludo/match/palette.h"
#include "match/label_fit.h"
#include "match/seat_avatar.h"
#include "services/game_utils.h"

namespace ludo {
namespace {

/// The anchors of a seat's base: P1 for the first layer, P2 for the second and the yard, P3 for the third.
struct SeatAnchors {
    rules::Point p1, p2, p3;
};

constexpr std::array<SeatAnchors, 5> kFive{{{{367.999f, 210}, {384.999f, 248}, {384.999f, 245}},
                                            {{94, 434}, {128, 429}, {128, 429}},
                                            {{219, 763}, {226, 724}, {226, 724}},
                                            {{576, 746}, {541, 731}, {541, 731}},
                                            {{667, 404}, {645, 429}, {645, 429}}}};
constexpr std::array<SeatAnchors, 6> kSix{{{{384.001f, 249.931f}, {382, 216}, {382, 216}},
                                           {{153, 378}, {121, 361}, {121, 361}},
                                           {{152, 644}, {125, 663}, {125, 663}},
                                           {{383, 776}, {386, 811}, {386, 811}},
                                           {{611, 646}, {640, 660}, {640, 660}},
                                           {{615, 380}, {645, 362}, {645, 362}}}};

// The avatar frame and the dice base of the 4-seat board, seats clockwise from the lower left.
constexpr std::array<rules::Point, 4> kAvatarFrames{{{75, 62}, {75, 957}, {693, 957}, {693, 62}}};
constexpr std::array<rules::Point, 4> kDiceBases{{{210, 62}, {210, 957}, {558, 957}, {558, 62}}};
/// How far a lower seat's name on the 4-seat board stands aside from the middle of its base.
constexpr float kLowerNameShift = 50;

// The tables are indexed without a range check, so `seat` has to be below the seat count. Other
// boards use a square reaching 230 units from (384, 512): seat 0 gets (154, 282), seat 1 (154,
// 742), seat 2 (614, 742) and seat 3 (614, 282), with the first layer 5 less in y.
SeatAnchors anchorsOf(const BoardFrame& f, int seat) {
    if (f.seats() == 5) return kFive[static_cast<std::size_t>(seat)];
    if (f.seats() == 6) return kSix[static_cast<std::size_t>(seat)];
    const float dx = seat >= 2 ? 230 : -230;
    const float dy = seat == 1 || seat == 2 ? 230 : -230;
    const rules::Point p2{384 + dx, 512 + dy};
    return {{p2.x, p2.y - 5}, p2, p2};
}

/// On 5 and 6 seats the name box stands outside the seat's base, away from the board centre.
rules::Point nameBoxAt(const BoardFrame& f, int seat) {
    const rules::Point c = rules::ludo::boardCentre(f.board);
    const rules::Point p = anchorsOf(f, seat).p2;
    const float dx = p.x - c.x;
    const float dy = p.y - c.y;
    // Dividing by this distance leaves a direction of length 1, so the box stands exactly `reach`
    // units beyond the anchor. The anchor must differ from the board centre, or the length would
    // be zero.
    const float len = std::hypot(dx, dy);
    const float reach = f.seats() == 5 ? 125.0f : 110.0f;
    const rules::Point outward{p.x + dx / len * reach, p.y + dy / len * reach};
    // Seats at the sides have no room outwards: their box goes above or below the yard instead.
    if (outward.x > 90 && outward.x < f.screen.width - 90) return outward;
    // The x stays that of the anchor, and the sign of dy picks the side facing away from the
    // centre: a yard at y 429 with a centre at y 512 has dy -83, so its box goes to y 337.
    return {p.x, p.y + (dy < 0 ? -92.0f : 92.0f)};
}

}  // namespace

// The layer is held by reference and has to outlive the panel.
SeatPanel::SeatPanel(engine::Node& layer, const BoardFrame& frame,
                     std::array<SeatLook, rules::kMaxSeats> seats, bool online)
    : layer_(layer), frame_(frame), online_(online), seats_(std::move(seats)) {
    if (frame_.fourSeats()) {
        // Depth 0 keeps the shadow under the bases, which go in at depth 1.
        add("shadowImg.png", {frame_.screen.width / 2, frame_.screen.height / 2 - 5.5f}, 0);
    }
    for (int s = 0; s < frame_.seats(); ++s) buildSeat(s, seats_[static_cast<std::size_t>(s)]);
}

engine::Sprite& SeatPanel::add(const std::string& picture, engine::Vec2 at, int z) {
    auto sprite = engine::Sprite::create(picture);
    sprite->setPosition(at);
    // The reference is taken before the pointer moves into the layer, since the local pointer is
    // empty afterwards. It stays usable as long as the sprite remains in the layer.
    engine::Sprite& ref = *sprite;
    layer_.addChild(std::move(sprite), z);
    return ref;
}

void SeatPanel::buildSeat(int seat, const SeatLook& look) {
    const auto i = static_cast<std::size_t>(seat);
    const int n = frame_.seats();
    const SeatAnchors a = anchorsOf(frame_, seat);
    const SeatColour& colour = seatColour(look.colour);
    // The pictures come in one set per seat count, so n picks a name such as playerBg1_5.png. The
    // second layer gets no tint here because its colour is what highlight() animates.
    engine::Sprite& b1 = add(fmt::format("playerBg1_{}.png", n), frame_.at(a.p1), 1);
    b1.setColor(colour.bright);
    engine::Sprite& b2 = add(fmt::format("playerBg2_{}.png", n), frame_.at(a.p2), 1);
    engine::Sprite& b3 = add(fmt::format("playerBg3_{}.png", n), frame_.at(a.p3), 1);
    b3.setColor(colour.light);
    // With 5 seats, seat 0 is turned by 144 degrees and seat 3 by 360, a full turn; with 6 seats,
    // seat 5 is turned by 300.
    const float turn = n == 5   ? static_cast<float>(144 + 72 * seat)
                       : n == 6 ? static_cast<float>(60 * seat)
                                : 0.0f;
    for (engine::Sprite* b : {&b1, &b2, &b3}) b->setRotation(turn);
    bases1_[i] = &b1;
    bases2_[i] = &b2;
    bases3_[i] = &b3;
    // The frames come before the name, because on 5 and 6 seats the label takes its position from
    // frames_[i].
    buildFrames(seat, look);

    auto label = GameUtils::createNewLabel(look.name, "ObelixProIt-cyr.ttf", 25, {0, 0},
                                           engine::text::HAlign::Center, engine::text::VAlign::Center);
    label->enableOutline({0, 0, 0, 255}, 2);
    match::setLableString(label.get(), look.name, 150);
    // The plain pointer is stored while `label` still holds the node; both branches below move it
    // away.
    names_[i] = label.get();
    // An empty seat keeps its nodes at opacity 0, so the pointers stay usable and showSeat() can
    // bring them up later.
    if (!rules::takesPart(look.kind)) label->setOpacity(0);
    if (frame_.fourSeats()) {
        // The hint arrow of a lower seat stands over the dice side of its name: the widest fitted name
        // (150) moves away from the dice just far enough that the arrow's box clears it at both ends of
        // its bounce.
        const bool lower = seat == 0 || seat == 3;
        // Seat 0 has its dice base to the right of its centre (x 210 against 154), so its name
        // goes 50 to the left; seat 3 mirrors this with 558 against 614.
        const float shift = lower ? (seat == 0 ? -kLowerNameShift : kLowerNameShift) : 0.0f;
        label->setPosition(b3.contentSize().width / 2 + shift, -35);
        // The base is not turned on 4 seats, so the label hangs straight under it.
        b3.addChild(std::move(label));
    } else {
        // buildFrames() has already pushed the box inside the screen, so the name follows it;
        // depth 2 draws it over the box at depth 1.
        label->setPosition(frames_[i]->position());
        layer_.addChild(std::move(label), 2);
    }
}

void SeatPanel::showPicture(int seat, const std::string& path, float width) {
    engine::Sprite* avatar = at(avatars_, seat);
    if (avatar == nullptr) return;
    avatar->setPicture(path);
    // The scale has to be worked out after the picture is changed, from the new picture's own
    // width: 200 units for a `width` of 80 gives 0.4. A picture of width 0 keeps the old scale and
    // avoids a division by zero.
    if (const float w = avatar->contentSize().width; w > 0) avatar->setScale(width / w);
}

// Fills frames_ on each board but avatars_ and diceBases_ on 4 seats alone; other methods rely on
// those two being null elsewhere.
void SeatPanel::buildFrames(int seat, const SeatLook& look) {
    const auto i = static_cast<std::size_t>(seat);
    const bool empty = !rules::takesPart(look.kind);
    if (frame_.fourSeats()) {
        engine::Sprite& avatarFrame = add("profilePic_bg.png", frame_.at(kAvatarFrames[i]), 1);
        engine::Sprite& diceBase = add("dice_bg.png", frame_.at(kDiceBases[i]), 1);
        engine::Sprite& avatar = online_ ? match::addSeatAvatar(avatarFrame)
                                         : add(tokenPicture(look.colour), avatarFrame.position(), 1);
        frames_[i] = &avatarFrame;
        avatars_[i] = &avatar;
        diceBases_[i] = &diceBase;
        if (empty) {
            // Each part is made transparent by itself, as the dice base and the offline token are
            // not children of the frame.
            for (engine::Sprite* s : {&avatarFrame, &diceBase, &avatar}) s->setOpacity(0);
        }
        return;
    }
    engine::Sprite& box = add("name_box_player.png", frame_.at(nameBoxAt(frame_, seat)), 1);
    // The side seats' boxes would reach past the screen's edge: they stay whole on screen.
    const float half = box.contentSize().width / 2 + 8;
    box.setPositionX(std::clamp(box.position().x, half, frame_.screen.width - half));
    frames_[i] = &box;
    if (empty) box.setOpacity(0);
}

// Resets every base before it looks up `seat`, so a seat outside the board, such as -1, just ends
// the pulse. The old pulse repeats for ever and can stop halfway through a tint, which is why the
// colour is set again after the stop.
void SeatPanel::highlight(int seat) {
    for (int s = 0; s < frame_.seats(); ++s) {
        engine::Sprite* b = bases2_[static_cast<std::size_t>(s)];
        b->stopAllActions();
        b->setColor(engine::Color3B::kWhite);
    }
    engine::Sprite* b = at(bases2_, seat);
    if (!b) return;
    const engine::Color3B light = seatColour(seats_[static_cast<std::size_t>(seat)].colour).light;
    // One round takes 0.6 seconds. It starts by tinting to white a base that is white already, so
    // the colour begins to show after 0.3 seconds.
    b->runAction(engine::act::repeatForever(engine::act::sequence(
        engine::act::tintTo(0.3, engine::Color3B::kWhite), engine::act::tintTo(0.3, light))));
}

void SeatPanel::showPlace(int seat, int place) {
    // buildSeat() fills both arrays together, so once the anchor is found the first base used
    // below exists too.
    engine::Sprite* anchor = at(frame_.fourSeats() ? bases1_ : bases2_, seat);
    if (!anchor) return;
    at(bases1_, seat)->setOpacity(200);
    auto label =
        GameUtils::createNewLabel(std::to_string(place + 1), "arial.ttf", frame_.fourSeats() ? 150 : 100,
                                  {0, 0}, engine::text::HAlign::Center, engine::text::VAlign::Center);
    label->enableOutline({0, 0, 0, 255}, 3);
    label->setBold(true);
    label->setPosition(anchor->position());
    putPlace(seat, std::move(label));
}

void SeatPanel::showFinishNumber(int seat, int number) {
    engine::Sprite* base = at(bases1_, seat);
    if (!base) return;
    const bool four = frame_.fourSeats();
    auto label = GameUtils::createNewLabel(std::to_string(number), "arial.ttf", four ? 136 : 70, {0, 0},
                                           engine::text::HAlign::Center, engine::text::VAlign::Center);
    label->enableOutline({0, 0, 0, 255}, 3);
    label->setBold(true);
    const engine::Vec2 yard = frame_.yard(seat, 1);
    label->setPosition(four ? base->position() : engine::Vec2{yard.x + 55, yard.y});
    putPlace(seat, std::move(label));
}

// showPlace() and showFinishNumber() share one slot per seat, so the later number replaces the
// earlier. The old label leaves the layer before its pointer is overwritten, or it would stay on
// screen with nothing left to remove it. `seat` is not checked again: the callers have done so
// through at().
void SeatPanel::putPlace(int seat, std::shared_ptr<engine::Label> label) {
    engine::Label*& shown = places_[static_cast<std::size_t>(seat)];
    if (shown) shown->removeFromParent();
    shown = label.get();
    layer_.addChild(std::move(label), 10);
}

void SeatPanel::clearHighlight() {
    for (int s = 0; s < frame_.seats(); ++s) {
        engine::Sprite* b = bases2_[static_cast<std::size_t>(s)];
        // Stopping comes first, since a running tint would overwrite the white again.
        b->stopAllActions();
        b->setColor(engine::Color3B::kWhite);
    }
}

// Changes opacity alone, so positions and running actions remain as they are. A seat built as
// empty becomes visible too when `shown` is true.
void SeatPanel::showSeat(int seat, bool shown) {
    if (seat < 0 || seat >= frame_.seats()) return;
    const auto i = static_cast<std::size_t>(seat);
    const uint8_t opacity = shown ? 255 : 0;
    for (engine::Node* n :
         {static_cast<engine::Node*>(names_[i]), static_cast<engine::Node*>(frames_[i]),
          static_cast<engine::Node*>(diceBases_[i]), static_cast<engine::Node*>(avatars_[i])}) {
        // The dice base and the avatar are null on 5 and 6 seats.
        if (n) n->setOpacity(opacity);
    }
}

void SeatPanel::showLeft(int seat) {
    if (seat < 0 || seat >= frame_.seats()) return;
    const auto i = static_cast<std::size_t>(seat);
    showSeat(seat, false);
    // A pulse is stopped together with the layer it tints. The first layer stays in place, and on
    // 4 seats the mark stands on it.
    for (engine::Sprite* b : {bases2_[i], bases3_[i]}) {
        b->stopAllActions();
        b->setVisible(false);
    }
    // The mark is made once per seat, so a repeated call adds no second one. Its pointer is also
    // the record that leftShown() reads.
    if (!leaveMarks_[i]) {
        // The small yards of 5 and 6 seats show it over the spot of the second token.
        const bool four = frame_.fourSeats();
        engine::Sprite& mark = add("gameLeave.png", four ? bases1_[i]->position() : frame_.yard(seat, 1), 4);
        mark.setScale(four ? 0.45f : 0.5f);
        leaveMarks_[i] = &mark;
    }
}

bool SeatPanel::leftShown(int seat) const {
    return at(leaveMarks_, seat) != nullptr;
}

}  // namespace ludo
