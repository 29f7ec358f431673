/*
 * Turns moves that the rules have already decided into sprite animation. A move first settles the
 * token, then sets its tag to the target square, and queues entry, walk or chain as actions on the
 * token; delayed calls to arrive and layout spread the tokens once they are there. The tags are
 * the shared state from which stacks are counted, and moving_ marks the tokens that a spread must
 * leave alone. The call that clears moving_ is itself one of the token's actions, so code that
 * stops those actions clears the flag by hand.
 */
#include "snakes/match/token_view.h"

#include <fmt/format.h>

#include <cmath>
#include <vector>

#include "engine/actions/act.h"
#include "engine/nodes/sprite.h"
#include "rules/snakes/layout.h"
#include "services/game_utils.h"

namespace snakes {
namespace {

namespace act = engine::act;

/// A new spread of a token replaces the one still waiting or running.
constexpr int kSpreadAction = 11;
constexpr float kRideTime = 1.0f;
// Counted from the start of a ride, so it must stay above kRideTime: the 0.21 s left over lets one
// ride end before the next moves the same token.
constexpr float kNextRide = 1.21f;
/// The turn passes this long after the first ride began, whatever the chain's length.
constexpr float kChainTurn = 2.22f;
// Waiting tokens keep this order. On the board sortRows gives 17 for the lowest row down to 8 for
// the top one, so those are drawn over the waiting ones.
constexpr int kTokenZ = 6;

engine::Vec2 v(rules::Point p) {
    return {p.x, p.y};
}

// Half a unit of slack on each axis absorbs rounding in the animated positions.
bool near(engine::Vec2 a, engine::Vec2 b) {
    return std::fabs(a.x - b.x) < 0.5f && std::fabs(a.y - b.y) < 0.5f;
}

struct Stack {
    int count = 0;  ///< tokens in play on the square
    int index = 0;  ///< of them, those of the seats before this one
};

// Counts from the rules' state, not from the sprites' tags, so that disagreement has an
// independent value to compare with. With seats 0, 2 and 3 on a square, seat 2 gets count 3 and
// index 1.
Stack stackOn(const rules::snakes::Game& game, int seat, rules::snakes::Square square) {
    Stack stack;
    for (int other = 0; other < kSeats; ++other) {
        if (!game.inPlay(rules::LocalSeat{other}) || game.token(rules::LocalSeat{other}) != square) continue;
        if (other < seat) ++stack.index;
        ++stack.count;
    }
    return stack;
}

}  // namespace

TokenView::TokenView(engine::Node& layer, const BoardPlace& place, const BoardView& board,
                     const rules::snakes::Board& pieces, const Seating& seating,
                     const std::array<engine::Vec2, kSeats>& waiting)
    : layer_(layer), place_(place), board_(board), pieces_(pieces), kinds_(seating.kinds), waiting_(waiting) {
    for (int seat = 0; seat < kSeats; ++seat) {
        const auto i = static_cast<std::size_t>(seat);
        auto sprite = engine::Sprite::create(tokenPicture(seating.colours[i]));
        sprite->setPosition(waiting[i]);
        sprite->setTag(-1);
        // A seat that takes no part still gets a sprite: tokens_ holds no null, and showSeat can
        // reveal the token later.
        if (!rules::takesPart(kinds_[i])) sprite->setOpacity(0);
        // The raw pointer is taken before the sprite is handed to the layer, which keeps it alive
        // from then on.
        tokens_[i] = sprite.get();
        layer_.addChild(std::move(sprite), kTokenZ);
    }
}

engine::Sprite* TokenView::token(int seat) const {
    return seat >= 0 && seat < kSeats ? tokens_[static_cast<std::size_t>(seat)] : nullptr;
}

void TokenView::sortRows() {
    for (int seat = 0; seat < kSeats; ++seat) {
        engine::Sprite& s = *tokens_[static_cast<std::size_t>(seat)];
        if (!rules::takesPart(kinds_[static_cast<std::size_t>(seat)]) || s.tag() < 0) continue;
        for (int row = 0; row < 10; ++row) {
            const float y = place_.square(row * 10).y;
            // A token between rows keeps its order; lower rows are drawn in front.
            if (std::fabs(s.position().y - y) < 15) s.setLocalZOrder(17 - row);
        }
    }
}

void TokenView::layout(int square) {
    if (square < 0) return;
    std::vector<int> here;
    for (int seat = 0; seat < kSeats; ++seat) {
        const auto i = static_cast<std::size_t>(seat);
        // Matching by tag counts a token that is still on its way here. If seat 1 rests on the
        // square and seat 3 is walking to it, the count is 2 and seat 1 already makes room.
        if (rules::takesPart(kinds_[i]) && tokens_[i]->tag() == square) here.push_back(seat);
    }
    // Must come before the loop: it resets the drawing order of tokens resting on a row, so the +1
    // for the third and fourth in a stack does not pile up over repeated layouts.
    sortRows();
    const int count = static_cast<int>(here.size());
    const engine::Vec2 centre = place_.square(square);
    for (int i = 0; i < count; ++i) {
        const auto spot = rules::snakes::stackPlace(count, i);
        if (!spot) return;
        const auto seat = static_cast<std::size_t>(here[static_cast<std::size_t>(i)]);
        // A token still on its way keeps its place in the stack; its own arrival spreads the square again.
        if (moving_[seat]) continue;
        engine::Sprite& s = *tokens_[seat];
        if (count >= 3 && i >= 2) s.setLocalZOrder(s.localZOrder() + 1);
        const double time = count == 1 ? 0.2 : 0.1;
        // Stops just the earlier spread and leaves other actions running. A second layout 0.3 s
        // after the first starts the half second anew, so the tokens spread 0.8 s after the first
        // call.
        s.stopActionByTag(kSpreadAction);
        engine::Action* spread = s.runAction(act::sequence(
            act::delay(0.5),
            act::together(act::moveTo(time, centre + v(spot->offset)), act::scaleTo(time, spot->scale))));
        // Without the tag the next layout could not find this spread, and two moves would pull at
        // the token together.
        if (spread) spread->setTag(kSpreadAction);
    }
}

// Counts the stack by tag and seat order just as layout does, moving tokens included, so a settled
// token stands where a spread would put it. Where stackPlace has no answer, the square's centre at
// scale 1 serves.
engine::Vec2 TokenView::restPlace(int seat, float& scale) const {
    const auto i = static_cast<std::size_t>(seat);
    const int tag = tokens_[i]->tag();
    scale = 1;
    if (tag < 0) return waiting_[i];
    int count = 0;
    int index = 0;
    for (int other = 0; other < kSeats; ++other) {
        const auto j = static_cast<std::size_t>(other);
        if (!rules::takesPart(kinds_[j]) || tokens_[j]->tag() != tag) continue;
        if (other < seat) ++index;
        ++count;
    }
    const auto spot = rules::snakes::stackPlace(count, index);
    if (!spot) return place_.square(tag);
    scale = spot->scale;
    return place_.square(tag) + v(spot->offset);
}

void TokenView::settle(int seat) {
    const auto i = static_cast<std::size_t>(seat);
    engine::Sprite& s = *tokens_[i];
    // A token can have actions without moving_ being set, such as a waiting spread, so both are
    // tested before it is taken to be at rest.
    if (!moving_[i] && s.numberOfRunningActions() == 0) return;
    // Moves of one token add up: a move begun while the last one still runs would carry the token off by
    // the rest of that one. The last move ends here, where it was going.
    s.stopAllActions();
    moving_[i] = false;
    float scale = 1;
    s.setPosition(restPlace(seat, scale));
    s.setScale(scale);
}

void TokenView::arrive(int seat, int square) {
    // Cleared before the layout, which would otherwise skip the token that has just arrived.
    moving_[static_cast<std::size_t>(seat)] = false;
    layout(square);
}

void TokenView::walk(int seat, const rules::snakes::MoveRecord& move, float jt, float st) {
    engine::Sprite& s = *tokens_[static_cast<std::size_t>(seat)];
    // Each step pulses from the scale that the token has at rest, as the move begins.
    const float scale = s.scale();
    // The steps are queued together and kept apart by their delays alone. With jt 0.4 and st 0.1,
    // the third step starts at 1.0 s and lands at 1.4 s, leaving 0.1 s of rest before the next.
    for (std::size_t k = 0; k < move.steps.size(); ++k) {
        const engine::Vec2 to = place_.square(move.steps[k].index());
        s.runAction(act::sequence(
            act::delay((jt + st) * static_cast<float>(k)),
            act::call([] { GameUtils::get()->playSFX("coin_move.mp3"); }),
            act::together(act::moveTo(jt, to),
                          act::sequence(act::scaleTo(jt / 2, scale + 0.25f), act::scaleTo(jt / 2, scale)))));
    }
}

float TokenView::playMove(int seat, const rules::snakes::MoveRecord& move) {
    engine::Sprite* s = token(seat);
    if (!s) return 0;
    // Has to precede the new tag: settle finds the end of the old move through the tag, and would
    // otherwise put the token straight on the new target.
    settle(seat);
    s->setTag(move.to.tag());
    float jt = 0.4f * t();
    float st = 0.1f * t();
    const auto d = static_cast<float>(move.dice);
    const int from = move.from.tag();
    // Closes up the stack that the token leaves. It runs on the layer, so stopping the token does
    // not cancel it; a start of -1 makes layout do nothing.
    layer_.runAction(act::sequence(act::delay(jt * d), act::call([this, from] { layout(from); })));
    if (!move.from.onBoard()) {
        // The token stays at its waiting place, with no arrival to wait for, and the turn is held
        // for 0.8 s.
        if (!move.entered) return 0.8f;
        GameUtils::get()->playSFX("coin_move.mp3");
        moving_[static_cast<std::size_t>(seat)] = true;
        s->runAction(act::sequence(act::jumpTo(0.5, place_.square(0), 150, 1),
                                   act::call([this, seat] { arrive(seat, 0); })));
        return 0.5f;
    }
    // Here a step has no travel time: the token changes place at once, every 0.2 s whatever the
    // motion unit, so a dice of 3 counts as 0.6 s.
    if (move.overshoot) {
        jt = 0;
        st = 0.2f;
    }
    // Everything of the token's own move runs on the token, so that the next move can end it at once.
    moving_[static_cast<std::size_t>(seat)] = true;
    walk(seat, move, jt, st);
    const float walked = (jt + st) * d;
    const int to = move.to.tag();
    if (!move.chain.links.empty() && !move.reachedGoal) {
        // Copied, because the delayed call runs after this method has returned and `move` is just
        // a reference.
        const rules::snakes::Chain chain = move.chain;
        s->runAction(
            act::sequence(act::delay(walked), act::call([this, seat, chain] { ride(seat, chain, 0); })));
        // Two rides end 1.21 + 1.0 = 2.21 s after the first began, just inside this time. A longer
        // chain goes on after the turn has passed, until settle ends it if the same token moves
        // again.
        return walked + kChainTurn;
    }
    // At the goal the arrival waits 0.25 s more. With a motion unit of 1 and a dice of 6, the walk
    // counts 3.0 s, the token arrives at 3.25 s and the turn may pass at 4.0 s.
    const float rest = move.reachedGoal ? walked + 0.25f : walked;
    s->runAction(act::sequence(act::delay(rest), act::call([this, seat, to] { arrive(seat, to); })));
    if (move.reachedGoal) return move.dice == 6 ? walked + 1.0f : walked;
    return walked;
}

// Starts one link and, unless it is the last, a timer for the next. moving_ stays set through the
// whole chain, since just the last link calls arrive. The seat needs no check here because
// playMove has made it.
void TokenView::ride(int seat, const rules::snakes::Chain& chain, std::size_t index) {
    if (index >= chain.links.size()) return;
    const rules::snakes::Link& link = chain.links[index];
    engine::Sprite& s = *token(seat);
    const engine::Vec2 end = place_.square(link.to);
    const int to = link.to;
    const bool last = index + 1 == chain.links.size();
    // The square of a link on the way is laid out for the tokens resting there; the last one is the
    // token's own arrival.
    auto relay = act::call([this, seat, to, last] {
        if (last) {
            arrive(seat, to);
        } else {
            layout(to);
        }
    });
    if (link.ladder) {
        GameUtils::get()->playSFX("ladder_climb.mp3");
        s.runAction(act::sequence(act::moveTo(kRideTime, end), std::move(relay)));
    } else {
        // The slide follows the body of the snake that was landed on, from its own picture.
        const engine::Vec2 picture = board_.pieceAt(link.piece);
        const int number = pieces_.pieces()[static_cast<std::size_t>(link.piece)].number;
        std::vector<engine::Vec2> points;
        for (const rules::Point& p : rules::snakes::slidePath(number)) points.push_back(picture + v(p));
        // The path's points are relative to the snake's picture; the square's centre is added so
        // that the slide ends exactly on the square.
        points.push_back(end);
        GameUtils::get()->playSFX("snake_bite.mp3");
        s.runAction(act::sequence(act::cardinalSplineTo(kRideTime, std::move(points), 0), std::move(relay)));
    }
    if (!last) {
        // This timer runs beside the ride, on the token itself, so stopping the token's actions
        // also drops the rest of the chain. The capture copies the chain for the later call.
        s.runAction(act::sequence(act::delay(kNextRide),
                                  act::call([this, seat, chain, index] { ride(seat, chain, index + 1); })));
    }
}

// Meaningful once the animations have ended: a token in mid-move, or one whose spread still waits
// out its half second, is reported as out of place. Tags are compared first, as the wanted
// position is of use only when the square agrees.
std::string TokenView::disagreement(const rules::snakes::Game& game) const {
    for (int seat = 0; seat < kSeats; ++seat) {
        if (!game.inPlay(rules::LocalSeat{seat})) continue;
        const engine::Sprite& s = *tokens_[static_cast<std::size_t>(seat)];
        const rules::snakes::Square square = game.token(rules::LocalSeat{seat});
        if (s.tag() != square.tag()) {
            return fmt::format("seat {} tag {} rules {}", seat, s.tag(), square.tag());
        }
        if (!square.onBoard()) {
            if (!near(s.position(), waiting_[static_cast<std::size_t>(seat)])) {
                return fmt::format("seat {} off the board but not at its waiting place", seat);
            }
            continue;
        }
        const Stack stack = stackOn(game, seat, square);
        const auto spot = rules::snakes::stackPlace(stack.count, stack.index);
        const engine::Vec2 want = place_.square(square.index()) + v(spot ? spot->offset : rules::Point{});
        if (!near(s.position(), want) || std::fabs(s.scale() - (spot ? spot->scale : 1)) > 0.01f) {
            return fmt::format(
                "seat {} on square {} at ({:.1f}, {:.1f}) scale {:.2f}, wanted ({:.1f}, {:.1f})", seat,
                square.index(), s.position().x, s.position().y, s.scale(), want.x, want.y);
        }
    }
    return "";
}

void TokenView::showSeat(int seat, bool shown) {
    engine::Sprite* s = token(seat);
    if (!s) return;
    // kinds_ is this view's own copy and decides who counts in a stack, so a hidden token takes up
    // no room. No layout follows here; that is left to the caller.
    kinds_[static_cast<std::size_t>(seat)] = shown ? SeatType::Human : SeatType::Empty;
    s->setOpacity(shown ? 255 : 0);
}

void TokenView::clearSeat(int seat) {
    engine::Sprite* s = token(seat);
    if (!s) return;
    // Read before the tag becomes -1, since the closing layout needs the square that the token
    // left. The seat is hidden by then, so the others spread without it.
    const int square = s->tag();
    s->stopAllActions();
    moving_[static_cast<std::size_t>(seat)] = false;
    s->setTag(-1);
    s->setPosition(-1000, -1000);
    showSeat(seat, false);
    layout(square);
}

void TokenView::place(const std::array<rules::snakes::Square, kSeats>& squares) {
    for (int seat = 0; seat < kSeats; ++seat) {
        engine::Sprite& s = *tokens_[static_cast<std::size_t>(seat)];
        const rules::snakes::Square square = squares[static_cast<std::size_t>(seat)];
        s.stopAllActions();
        moving_[static_cast<std::size_t>(seat)] = false;
        s.setTag(square.tag());
        s.setScale(1);
        s.setPosition(square.onBoard() ? place_.square(square.index())
                                       : waiting_[static_cast<std::size_t>(seat)]);
    }
    // A second pass, because layout counts by tag: spreading inside the first loop would mix new
    // tags with old ones. A square shared by two tokens is laid out twice, and the later spread
    // replaces the earlier.
    for (int seat = 0; seat < kSeats; ++seat) layout(tokens_[static_cast<std::size_t>(seat)]->tag());
}

// Tokens stop wherever they are, even between squares, but keep the tag of their target, so a
// later layout of that square can still bring them there.
void TokenView::freeze() {
    for (int seat = 0; seat < kSeats; ++seat) {
        engine::Sprite& s = *tokens_[static_cast<std::size_t>(seat)];
        if (s.tag() < 0) continue;
        s.stopAllActions();
        moving_[static_cast<std::size_t>(seat)] = false;
    }
}

}  // namespace snakes
