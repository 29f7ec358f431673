/*
 * Turns each request into a call of a static method on the host activity, named by method and JVM
 * signature. The first Root::get() builds the single object, which reseeds the random source and
 * asks for the device id once; later reads of the id do not reach the host.
 */
#include "services/root.h"

#include "host/host.h"
#include "services/random.h"

Root* Root::RootObject = nullptr;

namespace {
constexpr const char* kActivity = "HostActivity";
// The signature must agree with the arguments and the result: "(I)V" takes one int and returns
// nothing, "()Ljava/lang/String;" takes nothing and returns a string.
std::optional<host::Value> call(const char* method, const char* signature,
                                const std::vector<host::Value>& args = {}) {
    return host::current().callStatic(kActivity, method, signature, args);
}
}  // namespace

Root::Root() {
    seedRandomFromTimeOfDay();
    // An empty answer would sign a guest in with no id at all: the default stands instead.
    if (auto id = host::asString(call("getUniqueID", "()Ljava/lang/String;"), ""); !id.empty()) {
        uniqueId_ = id;
    }
}

Root* Root::get() {
    // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): lives for the whole process
    if (!RootObject) RootObject = new Root();
    return RootObject;
}

void Root::showShareContent() {
    call("showShareContent", "()V");
}
void Root::sharePrivateText(std::string text) {
    call("sharePrivateText", "(Ljava/lang/String;)V", {std::move(text)});
}
void Root::openAppStore() {
    call("openAppStore", "()V");
}
void Root::loadAds(int slot) {
    call("loadAd", "(I)V", {slot});
}
void Root::hideAds(int slot) {
    call("hideAd", "(I)V", {slot});
}
void Root::showAds(int slot) {
    call("showAd", "(I)V", {slot});
}
std::string Root::getVersion() {
    return host::asString(call("getVersion", "()Ljava/lang/String;"), "1.5");
}
void Root::doVibrate() {
    call("doVibratePhone", "()V");
}
void Root::openMoreGamePage() {
    call("openMoreGamePage", "()V");
}
