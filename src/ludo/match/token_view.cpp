/*
 * Moves the token sprites over the board and keeps their state in the sprites themselves. Tags
 * change as soon as a move is played while the pictures catch up through timed actions, so code
 * that asks where a token belongs reads the tag, not the position. offerChoice() starts the
 * bouncing, playMove() and playPenalty() first call calm() to end it, and layout() spreads the
 * tokens that share a spot. Actions on a sprite end with its stopAllActions(), whereas delayed
 * layouts wait on the layer and are not affected by it.
 */
#include "ludo/match/token_view.h"

#include <fmt/format.h>

#include <cmath>
#include <vector>

#include "engine/actions/act.h"
#include "engine/nodes/sprite.h"
#include "ludo/match/palette.h"
#include "services/game_utils.h"

namespace ludo {
namespace {

namespace act = engine::act;
using rules::ludo::TokenPos;

constexpr int kTokens = rules::ludo::kTokens;
/// Moves add up in the engine, so a token's new spread replaces the one still running.
constexpr int kSpreadAction = 7;

// The wait runs on the sprite, so stopping all its actions before the time is up also drops the
// sound. The lambda keeps just the pointer, so `sound` has to be a string that lives on, such as a
// literal.
void playLater(engine::Sprite& s, const char* sound, float wait) {
    s.runAction(act::sequence(act::delay(wait), act::call([sound] { GameUtils::get()->playSFX(sound); })));
}

}  // namespace

TokenView::TokenView(engine::Node& layer, const BoardFrame& frame,
                     const std::array<int, rules::kMaxSeats>& colours,
                     const std::array<SeatType, rules::kMaxSeats>& kinds)
    : layer_(layer), frame_(frame) {
    for (int s = 0; s < frame_.seats(); ++s) {
        const auto i = static_cast<std::size_t>(s);
        for (int k = 0; k < kTokens; ++k) {
            auto sprite = engine::Sprite::create(tokenPicture(colours[i]));
            sprite->setAnchorPoint({0.5f, 0.5f});
            sprite->setPosition(frame_.yard(s, k));
            sprite->setScale(frame_.yardScale());
            sprite->setTag(-1);
            sprite->setName("N");
            // Tokens of an empty seat are created all the same and made transparent, so token()
            // gives a sprite for every seat on the board and the loops below need no special case.
            if (!rules::takesPart(kinds[i])) sprite->setOpacity(0);
            tokens_[i][static_cast<std::size_t>(k)] = sprite.get();
            layer_.addChild(std::move(sprite), 2);
        }
    }
}

// Gives null outside the board's seats or tokens. Several methods here dereference the result at
// once, so they must be called with a seat on the board.
engine::Sprite* TokenView::token(int seat, int token) const {
    if (seat < 0 || seat >= frame_.seats() || token < 0 || token >= kTokens) return nullptr;
    return tokens_[static_cast<std::size_t>(seat)][static_cast<std::size_t>(token)];
}

void TokenView::offerChoice(int seat, rules::ludo::TokenMask movable) {
    for (int k = 0; k < kTokens; ++k) {
        engine::Sprite& s = *token(seat, k);
        const bool may = movable.has(rules::TokenIndex{k});
        // calm() reads this name to tell which tokens outside the yard were bouncing.
        s.setName(may ? "Y" : "N");
        if (!may) continue;
        const bool yard = s.tag() < 0;
        const float rest = yard ? frame_.yardScale() : frame_.coinScale();
        const float tall = yard ? (frame_.seats() == 6   ? 0.72f
                                   : frame_.seats() == 5 ? 0.73f
                                                         : 1.2f)
                                : (frame_.fourSeats() ? 0.9f : 0.75f);
        // Each round stretches the height to `tall`, snaps back and hops with no net shift, so the
        // token ends where it began. It repeats until calm() stops it; calm() has to run before
        // another offer too, since a new bounce would be added to the old one.
        s.runAction(
            act::repeatForever(act::sequence(act::scaleTo(0.3, rest, tall), act::scaleTo(0, rest),
                                             act::jumpBy(yard ? 0.3 : 0.5, {0, 0}, yard ? 10 : 5, 1))));
    }
}

void TokenView::calm(int seat) {
    for (int k = 0; k < kTokens; ++k) {
        engine::Sprite& s = *token(seat, k);
        // A bounce can be cut in mid-hop or while stretched, so scale and position have to be
        // restored after the stop.
        s.stopAllActions();
        if (s.tag() < 0) {
            s.setScale(frame_.yardScale());
            s.setPosition(frame_.yard(seat, k));
        } else if (s.name() == "Y" && s.tag() != TokenPos::kHomeTag) {
            s.setScale(frame_.coinScale());
            // Puts the token back in its place, including its offset on a shared square.
            layout(s.tag(), seat);
        }
        // Comes last because the branch above still needs the old name.
        s.setName("N");
    }
}

// Collects the tokens that share the spot, then sends each to the centre plus its offset in the
// stack. They are gathered by seat and then by token, so the same group spreads in the same way
// each time. Depth and rotation are refreshed for every token on the board, not just for the
// group.
void TokenView::layout(int tag, int seat) {
    if (tag < 0) return;
    const int ring = frame_.board.ringSize();
    std::vector<std::pair<engine::Sprite*, engine::Vec2>> here;
    for (int s = 0; s < frame_.seats(); ++s) {
        for (int k = 0; k < kTokens; ++k) {
            engine::Sprite& sp = *token(s, k);
            sp.setLocalZOrder(frame_.depthAt(sp.position().y, 120));
            sp.setRotation(0);
            const int at = sp.tag();
            if (at < 0) continue;
            // Ring tags are compared modulo the ring size and across seats: on a ring of 52, tags
            // 3 and 55 would name the same square. Column tags repeat for each seat, so those
            // match only within `seat`.
            const bool sameRing =
                tag < TokenPos::kColumnTag && at < TokenPos::kColumnTag && at % ring == tag % ring;
            const bool sameColumn = tag >= TokenPos::kColumnTag && at == tag && s == seat;
            if (!sameRing && !sameColumn) continue;
            here.emplace_back(
                &sp, sameRing ? frame_.square(tag % ring) : frame_.column(s, tag - TokenPos::kColumnTag));
        }
    }
    const int count = static_cast<int>(here.size());
    for (int i = 0; i < count; ++i) {
        const auto offset = rules::ludo::stackOffset(count, i);
        // Without an offset the loop ends, and the tokens not yet reached keep the place and scale
        // they have.
        if (!offset) return;
        engine::Sprite& sp = *here[static_cast<std::size_t>(i)].first;
        const engine::Vec2 p = here[static_cast<std::size_t>(i)].second;
        // Tokens that share a spot are drawn 0.1 smaller: a coin scale of 0.7 becomes 0.6.
        const float scale = count == 1 ? frame_.coinScale() : frame_.coinScale() - 0.1f;
        // Removing just the tagged spread leaves a walk or a waiting sound on the same sprite
        // running.
        sp.stopActionByTag(kSpreadAction);
        engine::Action* spread = sp.runAction(
            act::together(act::scaleTo(0.2, scale), act::moveTo(0.2, {p.x + offset->x, p.y + offset->y})));
        if (spread) spread->setTag(kSpreadAction);
    }
}

void TokenView::stepTo(engine::Sprite& s, engine::Vec2 to, float wait, bool sound) {
    const float grow = s.scale() + 0.25f;
    // Read now, not when the step starts: playMove() queues its steps together after calm(), so
    // they share one resting scale and the token does not grow from step to step.
    const float rest = s.scale();
    s.runAction(act::sequence(
        act::delay(wait), act::call([sound] {
            if (sound) GameUtils::get()->playSFX("coin_move.mp3");
        }),
        act::together(act::moveTo(0.4 * t(), to),
                      act::sequence(act::scaleTo(0.2 * t(), grow), act::scaleTo(0.2 * t(), rest)))));
}

float TokenView::playMove(const rules::ludo::MoveRecord& move, const MoveEffects& effects) {
    const int p = move.seat.value;
    const int c = move.token.value;
    const int d = move.dice;
    // Steps begin every 0.5 t() and last 0.4 t(), so with one step per pip the walk is over just
    // before td. For a 4 with t() at 1, steps start at 0, 0.5, 1 and 1.5, the last ends at 1.9 and
    // td is 2.
    const float td = 0.5f * t() * static_cast<float>(d);
    // Has to come before the tag changes: calm() puts a token back by its tag, so with the new one
    // it would send a bouncing token to the target at once.
    calm(p);
    engine::Sprite& s = *token(p, c);
    // From here on the tag is the destination, so the layout of the square it left does not count
    // this token.
    s.setTag(move.to.tag());
    // These delays run on the layer, so stopping a token does not cancel them. They hold `this`,
    // so the view must outlive them.
    auto later = [this](float wait, std::function<void()> fn) {
        layer_.runAction(act::sequence(act::delay(wait), act::call(std::move(fn))));
    };
    if (!move.from.inYard()) {
        const int left = move.from.tag();
        later(0.4f * t() * static_cast<float>(d), [this, left, p] { layout(left, p); });
    }
    for (std::size_t i = 0; i < move.steps.size(); ++i) {
        stepTo(s, frame_.place(p, c, move.steps[i]), static_cast<float>(i) * 0.5f * t(), true);
    }
    const int landed = move.to.tag();
    // For a 4 with t() at 1, the square left behind is laid out at 1.6 and the landing square at
    // 2.8, or at 3.2 after a forward arrow, whose slide takes 0.4. A layout during the walk would
    // pull the token off its path.
    later(move.leftYard ? 0.8f * t()
                        : 0.8f * t() + td + (move.arrow == rules::ludo::Arrow::Forward ? 0.4f * t() : 0),
          [this, landed, p] { layout(landed, p); });
    if (move.arrow != rules::ludo::Arrow::None) {
        s.runAction(act::sequence(act::delay(td), act::moveTo(0.4 * t(), frame_.place(p, c, move.to))));
        if (effects.sparkle) effects.sparkle(frame_.place(p, c, move.to), td);
        playLater(s, "particle.mp3", td);
    }
    if (move.reachedHome) playHomecoming(s, move, effects, td);
    if (move.safeLanding) playLater(s, "heart.mp3", td);
    // Captured tokens set off shortly after the mover arrives: for a 4 with t() at 1, at 2.15, or
    // at 2.55 when a forward arrow still has to carry it there.
    const float captureWait = td + 0.15f + (move.arrow == rules::ludo::Arrow::Forward ? 0.4f * t() : 0);
    if (move.captureCount() > 0) {
        if (move.firstCapture && effects.firstCapture) effects.firstCapture(p, captureWait);
        // The two turns cancel out, so the token ends upright.
        s.runAction(act::sequence(act::delay(td), act::rotateBy(0.05, -30), act::rotateBy(0.05, 30)));
    }
    walkBackCaptured(move, landed, captureWait);
    // Leaving the yard takes a fixed time whatever the dice shows; otherwise a 4 with t() at 1
    // gives 1.7 + 1.6 = 3.3.
    return move.leftYard ? 2.1f * t() : 1.7f * t() + 0.4f * t() * static_cast<float>(d);
}

void TokenView::playHomecoming(engine::Sprite& s, const rules::ludo::MoveRecord& move,
                               const MoveEffects& effects, float td) {
    const int p = move.seat.value;
    const int c = move.token.value;
    playLater(s, "enter_home.mp3", td);
    if (effects.sparkle) effects.sparkle(frame_.column(p, rules::ludo::kColumnLength), td);
    if (!move.allHomeAtOnce) return;
    for (int k = 0; k < kTokens; ++k) {
        engine::Sprite& other = *token(p, k);
        // The moved token arrives by its own steps; the others get the home tag at once and jump
        // there later.
        if (k == c) continue;
        other.setTag(TokenPos::kHomeTag);
        other.runAction(act::sequence(act::delay(0.72 * t() + td), act::place(frame_.column(p, 5))));
    }
    // Slightly after the jump, which would otherwise undo the spread: with t() at 1 and td at 3,
    // the jump comes at 3.72 and the layout at 3.88.
    const float settled = 0.88f * t() + td;
    layer_.runAction(
        act::sequence(act::delay(settled), act::call([this, p] { layout(TokenPos::kHomeTag, p); })));
}

void TokenView::walkBackCaptured(const rules::ludo::MoveRecord& move, int landed, float wait) {
    for (int q = 0; q < frame_.seats(); ++q) {
        for (int k = 0; k < kTokens; ++k) {
            // There is one mask per seat, so a single move can send back tokens of several seats.
            if (!move.captured[static_cast<std::size_t>(q)].has(rules::TokenIndex{k})) continue;
            walkBack(*token(q, k), q, k, landed, wait);
        }
    }
}

void TokenView::walkBack(engine::Sprite& s, int seat, int token, int fromSquare, float wait) {
    const int ring = frame_.board.ringSize();
    const int start = frame_.board.startSquare(rules::LocalSeat{seat});
    s.stopAllActions();
    // The tag says yard at once, so the layout of the landing square, which may run while this
    // token still walks, does not count it.
    s.setTag(-1);
    s.setLocalZOrder(50);
    std::vector<engine::TimedActionPtr> steps;
    steps.push_back(act::delay(wait));
    steps.push_back(act::rotateBy(0.05, 30));
    steps.push_back(act::rotateBy(0.05, -30));
    steps.push_back(act::call([] { GameUtils::get()->playSFX("coin_kill.mp3"); }));
    // Goes back square by square to the seat's start; adding `ring` keeps the index from going
    // negative. On a ring of 52 with start 50, a token on 2 moves to 1, 0, 51 and 50. A token
    // already on its start goes straight to the yard. The loop needs `start` to lie between 0 and
    // ring - 1 to end.
    for (int sq = fromSquare % ring; sq != start; sq = (sq - 1 + ring) % ring) {
        steps.push_back(act::moveTo(0.05, frame_.square((sq - 1 + ring) % ring)));
    }
    const engine::Vec2 yard = frame_.yard(seat, token);
    steps.push_back(act::moveTo(0.05, yard));
    const int depth = frame_.depthAt(yard.y, 20);
    steps.push_back(act::call([&s, depth] { s.setLocalZOrder(depth); }));
    steps.push_back(act::scaleTo(0.05, frame_.seats() == 6 ? 0.55f : frame_.seats() == 5 ? 0.53f : 1.0f));
    s.runAction(act::sequence(std::move(steps)));
}

float TokenView::playPenalty(int seat, int token, int dice) {
    calm(seat);
    engine::Sprite& s = *this->token(seat, token);
    // Read before the tag is overwritten, since the delayed layout needs the square the token
    // left. For a token in the yard that layout returns at once.
    const int left = s.tag();
    const float td = 0.5f * t() * static_cast<float>(dice);
    s.setTag(-1);
    layer_.runAction(
        act::sequence(act::delay(0.4 * t() * dice), act::call([this, left, seat] { layout(left, seat); })));
    const float rest = s.scale();
    s.runAction(act::sequence(
        act::delay(td),
        act::together(act::moveTo(1.6 * t(), frame_.yard(seat, token)),
                      act::sequence(act::scaleTo(0.8 * t(), rest + 0.25f), act::scaleTo(0.8 * t(), rest))),
        act::scaleTo(0.1, frame_.yardScale())));
    return 1.7f * t() + 0.4f * t() * static_cast<float>(dice);
}

// Meaningful once the animations are over: tags change at the start of a move, positions only as
// it plays.
std::string TokenView::disagreement(const rules::ludo::Table& table) const {
    for (int s = 0; s < frame_.seats(); ++s) {
        for (int k = 0; k < kTokens; ++k) {
            const engine::Sprite& sp = *token(s, k);
            const TokenPos pos = table.at(rules::LocalSeat{s}, rules::TokenIndex{k});
            const engine::Vec2 want = frame_.place(s, k, pos);
            // Stacked tokens stand at most 10 units off the square's centre in each direction.
            const bool placed =
                std::abs(sp.position().x - want.x) <= 10.5f && std::abs(sp.position().y - want.y) <= 10.5f;
            if (sp.tag() != pos.tag() || !placed) {
                return fmt::format(
                    "seat {} token {}: tag {} at ({:.1f}, {:.1f}), rules {} at ({:.1f}, {:.1f})", s, k,
                    sp.tag(), sp.position().x, sp.position().y, pos.tag(), want.x, want.y);
            }
        }
    }
    return {};
}

// NOLINTNEXTLINE(readability-make-member-function-const): shows or hides its tokens
void TokenView::showSeat(int seat, bool shown) {
    for (int k = 0; k < kTokens; ++k) {
        // A seat outside the board gives null for each token, so the call does nothing.
        if (engine::Sprite* s = token(seat, k)) s->setOpacity(shown ? 255 : 0);
    }
}

void TokenView::clearSeat(int seat) {
    for (int k = 0; k < kTokens; ++k) {
        engine::Sprite* s = token(seat, k);
        if (!s) return;
        // The actions stop first, or a running move would carry the token away from the spot set
        // below.
        s->stopAllActions();
        s->setTag(-1);
        s->setName("N");
        s->setScale(frame_.yardScale());
        s->setPosition(frame_.yard(seat, k));
        s->setOpacity(0);
    }
}

// Works in two passes: the tags must all be set before the first layout, because layout() looks at
// the tokens of the whole board.
void TokenView::place(const rules::ludo::Table& table) {
    for (int s = 0; s < frame_.seats(); ++s) {
        for (int k = 0; k < kTokens; ++k) {
            engine::Sprite& sp = *token(s, k);
            const TokenPos pos = table.at(rules::LocalSeat{s}, rules::TokenIndex{k});
            sp.stopAllActions();
            sp.setName("N");
            sp.setRotation(0);
            sp.setTag(pos.tag());
            sp.setScale(pos.inYard() ? frame_.yardScale() : frame_.coinScale());
            sp.setPosition(frame_.place(s, k, pos));
        }
    }
    // Stacked tokens spread as they do after a move.
    for (int s = 0; s < frame_.seats(); ++s) {
        for (int k = 0; k < kTokens; ++k) layout(token(s, k)->tag(), s);
    }
}

void TokenView::freeze() {
    for (int s = 0; s < frame_.seats(); ++s) {
        for (int k = 0; k < kTokens; ++k) {
            // Captured tokens on their way back already have tag -1, so they are not stopped and
            // can still reach the yard.
            if (token(s, k)->tag() >= 0) token(s, k)->stopAllActions();
        }
    }
}

}  // namespace ludo
