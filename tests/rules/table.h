#pragma once
// What the rules tests share: cases run from tables through one helper, and a die that rolls what the
// test says.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "rules/random.h"

namespace rules::testing {

/// Runs `check` on every case of `cases`, naming the case in any failure.
template <class Cases, class Check>
void forEachCase(const Cases& cases, Check check) {
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        check(c);
    }
}

/// Gives the draws it was handed, in order; a draw outside the range asked for, or one draw too many,
/// fails the test.
class ScriptedRng final : public Rng {
  public:
    explicit ScriptedRng(const std::vector<int>& draws) : draws_(draws.begin(), draws.end()) {}
    int between(int lo, int hi) override {
        if (draws_.empty()) {
            ADD_FAILURE() << "no draw left for [" << lo << ", " << hi << "]";
            return lo;
        }
        const int draw = draws_.front();
        draws_.pop_front();
        EXPECT_TRUE(draw >= lo && draw <= hi) << draw << " outside [" << lo << ", " << hi << "]";
        return draw;
    }
    bool spent() const { return draws_.empty(); }

  private:
    std::deque<int> draws_;
};

}  // namespace rules::testing
