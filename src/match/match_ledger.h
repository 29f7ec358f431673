#pragma once
// The coins and statistics that a match books: its result once, and a refund of its entry once, however
// often the overlays and the back key ask. Counters never go below 0 and sums of coins never wrap.
#include <string>

namespace match {

class MatchHost;

/// A stored amount ("winAmount", "entryAmount"): decimal text, anything else or a negative number 0.
int storedAmount(const char* key);

/// The number of seats that take part (human or computer).
int playersInMatch(const MatchHost& host);

class MatchLedger {
  public:
    explicit MatchLedger(MatchHost& host) : host_(host) {}
    ~MatchLedger() = default;
    MatchLedger(const MatchLedger&) = delete;
    MatchLedger& operator=(const MatchLedger&) = delete;

    /// Books the local player's result by the play mode and the places decided so far; only the first
    /// call of a match books. True when this call booked.
    bool bookResult();
    /// Gives the entry back ("Coin" + "entryAmount") and takes the game off the played count of its kind of
    /// room; only the first call of a match does. True when this call refunded.
    bool refundEntry(bool friendsRoom);

    bool resultBooked() const { return booked_; }
    bool entryRefunded() const { return refunded_; }

    /// The local player took first place, or second in an online match with more than two players: the
    /// places that earn something online.
    bool localPlaceEarns() const;

  private:
    void bookComputerWin();
    void bookOnlinePlace();

    MatchHost& host_;
    bool booked_ = false;
    bool refunded_ = false;
};

/// The win report against the computer, as JSON with every value a string.

}  // namespace match
