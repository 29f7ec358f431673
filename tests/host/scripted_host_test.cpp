/*
 * Checks that the scripted host logs calls in order, answered or not, and returns a value only
 * once one has been set for that method name.
 */
#include "host/scripted_host.h"

#include <gtest/gtest.h>

namespace {

TEST(ScriptedHost, RecordsEveryCallAndAnswersOnlyWhatItWasTold) {
    host::ScriptedHost h;
    EXPECT_FALSE(h.callStatic("HostActivity", "getUniqueID", "()Ljava/lang/String;", {}));
    EXPECT_TRUE(h.callStatic("HostActivity", "hideAd", "(I)V", {5}));  // a void method is there
    h.answer("getUniqueID", std::string("id-1"));
    EXPECT_EQ(host::asString(h.callStatic("HostActivity", "getUniqueID", "()Ljava/lang/String;", {}), ""),
              "id-1");
    h.callStatic("FacebookHandler", "loginToFacebook", "(Ljava/lang/String;)V",
                 {std::string("public_profile")});
    // The first, unanswered call is listed too. Strings appear in quotes and numbers without, and
    // taking the list empties it.
    EXPECT_EQ(h.takeCalls(), (std::vector<std::string>{"getUniqueID()", "hideAd(5)", "getUniqueID()",
                                                       R"(loginToFacebook("public_profile"))"}));
    EXPECT_TRUE(h.takeCalls().empty());
}

}  // namespace
