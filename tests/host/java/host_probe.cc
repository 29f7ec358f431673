// The native half of the JVM test: it stands in for the engine's Android layer, starting the game library
// through its start hook, and calls the game's bridges for the Java side to check. Loaded into the JVM
// beside the game library, so it is built as a library of its own and not into test_host (hence .cc).
#include <jni.h>

#include "app/jni_names.h"
#include "app/native_start.h"
#include "host/host.h"
#include "host/jni_host.h"
#include "services/ads_utils.h"
#include "services/fb_utils.h"
#include "services/root.h"
#include "services/user_data.h"

// NOLINTNEXTLINE(cppcoreguidelines-macro-usage): an export name is pasted together by the preprocessor
#define PROBE(method) TAVLOMI_JNI_EXPORT(HostProbe, method)

extern "C" {

JNIEXPORT void JNICALL PROBE(start)(JNIEnv* env, jclass) {
    tavlomiNativeStart(env);
}

JNIEXPORT jstring JNICALL PROBE(deviceId)(JNIEnv* env, jclass) {
    return host::newJavaString(env, Root::get()->getUniqueID());
}

JNIEXPORT jstring JNICALL PROBE(version)(JNIEnv* env, jclass) {
    return host::newJavaString(env, Root::get()->getVersion());
}

JNIEXPORT void JNICALL PROBE(share)(JNIEnv* env, jclass, jstring text) {
    Root::get()->sharePrivateText(host::readJavaString(env, text));
}

JNIEXPORT void JNICALL PROBE(openStore)(JNIEnv*, jclass) {
    Root::get()->openAppStore();
}

JNIEXPORT void JNICALL PROBE(hideAds)(JNIEnv*, jclass, jint times) {
    for (jint i = 0; i < times; ++i) Root::get()->hideAds(i % 6);
}

JNIEXPORT jboolean JNICALL PROBE(missingClassIsMissing)(JNIEnv*, jclass) {
    return static_cast<jboolean>(
        !host::current().callStatic("NoSuchActivity", "getUniqueID", "()Ljava/lang/String;", {}));
}

JNIEXPORT jboolean JNICALL PROBE(misfitCallIsMissing)(JNIEnv*, jclass) {
    return static_cast<jboolean>(
        !host::current().callStatic("HostActivity", "sharePrivateText", "(Ljava/lang/String;)V", {5}));
}

JNIEXPORT void JNICALL PROBE(adsInit)(JNIEnv*, jclass) {
    AdsUtils::AdsInit();
}

JNIEXPORT jboolean JNICALL PROBE(adsReady)(JNIEnv*, jclass) {
    return static_cast<jboolean>(AdsUtils::sdkInitialized);
}

JNIEXPORT jboolean JNICALL PROBE(showRewardedAd)(JNIEnv*, jclass) {
    if (!AdsUtils::hasRewardAds()) return JNI_FALSE;
    AdsUtils::showAds(AdsType::Rewarded);
    return JNI_TRUE;
}

JNIEXPORT void JNICALL PROBE(facebookLogin)(JNIEnv*, jclass) {
    FBUtils::get()->login("");
}

JNIEXPORT jstring JNICALL PROBE(userName)(JNIEnv* env, jclass) {
    return host::newJavaString(env, FBUtils::get()->getUserName());
}

JNIEXPORT jstring JNICALL PROBE(stored)(JNIEnv* env, jclass, jstring key) {
    return host::newJavaString(env,
                               UserData::get()->getStringForKey(host::readJavaString(env, key).c_str(), ""));
}

JNIEXPORT jint JNICALL PROBE(storedInt)(JNIEnv* env, jclass, jstring key) {
    return UserData::get()->getIntegerForKey(host::readJavaString(env, key).c_str(), 0);
}

}  // extern "C"
