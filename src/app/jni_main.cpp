// The game as a shared library inside the host's Java process: the library's load hook, the native start
// hook and the native entry points that the host's Java classes declare.
#include <jni.h>
#include <spdlog/spdlog.h>

#include <exception>
#include <memory>

#include "app/game_app.h"
#include "app/jni_names.h"
#include "app/native_start.h"
#include "host/jni_host.h"
#include "services/ads_utils.h"
#include "services/fb_utils.h"

namespace {

JavaVM* s_vm = nullptr;
// The loader of the host's classes, found while the library loads: later lookups go through it, so that
// they work from threads that Java did not start.
jobject s_hostClassLoader = nullptr;

std::unique_ptr<GameApp>& appHolder() {
    static std::unique_ptr<GameApp> app;
    return app;
}

std::shared_ptr<spdlog::logger> mainLog() {
    auto log = spdlog::get("main");
    if (!log) {
        log = spdlog::default_logger()->clone("main");
        spdlog::register_logger(log);
    }
    return log;
}

/// No C++ exception may unwind into the Java VM.
template <class F>
void guarded(const char* entry, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        spdlog::error("{} failed: {}", entry, e.what());
    } catch (...) {
        spdlog::error("{} failed", entry);
    }
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    s_vm = vm;
    JNIEnv* env = nullptr;
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): JNI's GetEnv takes a void**
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    s_hostClassLoader = host::classLoaderOf(env, TAVLOMI_JAVA_PACKAGE "/HostActivity");
    return JNI_VERSION_1_6;
}

JNIEXPORT void tavlomiNativeStart(JNIEnv* env) {
    guarded("start", [env] {
        mainLog()->debug("native start");
        if (!s_vm) env->GetJavaVM(&s_vm);
        host::install(std::make_unique<host::JniHost>(s_vm, TAVLOMI_JAVA_PACKAGE, s_hostClassLoader));
        appHolder() = std::make_unique<GameApp>();
    });
}

JNIEXPORT void JNICALL TAVLOMI_JNI_EXPORT(AdsManager, nativeOnInitialized)(JNIEnv*, jclass) {
    guarded("nativeOnInitialized", [] { native::adsInitialized(); });
}

JNIEXPORT void JNICALL TAVLOMI_JNI_EXPORT(AdsManager, nativeReceivedReward)(JNIEnv*, jclass, jint amount) {
    guarded("nativeReceivedReward", [amount] { native::rewardReceived(amount); });
}

// The host declares these two for its own use; they do nothing, and take no arguments.
JNIEXPORT void JNICALL TAVLOMI_JNI_EXPORT(NetworkStateReceiver, setNetWorkInfo)(JNIEnv*, jclass) {}
JNIEXPORT void JNICALL TAVLOMI_JNI_EXPORT(HostActivity, disconnectUser)(JNIEnv*, jclass) {}

JNIEXPORT void JNICALL TAVLOMI_JNI_EXPORT(FacebookHandler, nativeOnLogin)(JNIEnv* env, jclass, jboolean ok,
                                                                          jstring message, jstring userJson) {
    guarded("nativeOnLogin", [&] {
        native::facebookLoggedIn(ok == JNI_TRUE, host::readJavaString(env, message),
                                 host::readJavaString(env, userJson));
    });
}

JNIEXPORT void JNICALL TAVLOMI_JNI_EXPORT(FacebookHandler, nativeOnAPI)(JNIEnv* env, jclass, jstring json) {
    guarded("nativeOnAPI", [&] { native::facebookApiAnswered(host::readJavaString(env, json)); });
}

}  // extern "C"
