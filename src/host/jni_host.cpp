/*
 * Turns a call by names and signature into a JNI static call, and its result back into a Value.
 * callStatic checks the arguments against the parsed signature before it touches Java, then takes
 * the thread's JNIEnv, opens a local frame, finds class and method, and calls by the result kind.
 * The frame owns the local references made on the way, so text is copied into a std::string before
 * it closes. Each failing JNI step clears its exception, because the next JNI call must not start
 * with one pending.
 */
#include "host/jni_host.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <vector>

#include "host/utf16.h"

namespace host {

namespace {

constexpr std::string_view kJavaString = "Ljava/lang/String;";

enum class Kind { Void, Bool, Int, String };

/// The argument and result kinds of a method signature such as "(ZLjava/lang/String;)V".
struct CallShape {
    std::vector<Kind> args;
    Kind result = Kind::Void;
};

// Takes one type off the front of `s`, so that repeated calls walk through a signature. When the
// type is not supported, `s` stays as it was. V is accepted only as a result, since no argument
// can be void.
std::optional<Kind> readKind(std::string_view& s, bool isResult) {
    if (s.empty()) return std::nullopt;
    const char c = s.front();
    if (c == 'Z' || c == 'I' || (c == 'V' && isResult)) {
        s.remove_prefix(1);
        return c == 'Z' ? Kind::Bool : c == 'I' ? Kind::Int : Kind::Void;
    }
    if (s.starts_with(kJavaString)) {
        s.remove_prefix(kJavaString.size());
        return Kind::String;
    }
    return std::nullopt;
}

// Reads "(ZLjava/lang/String;)V" as the arguments Bool and String with the result Void. The whole
// text must be used up: "()VI" has a character left after its result and gives nullopt, as does an
// unsupported type such as J.
std::optional<CallShape> parseSignature(std::string_view s) {
    if (!s.starts_with('(')) return std::nullopt;
    s.remove_prefix(1);
    CallShape shape;
    while (!s.empty() && s.front() != ')') {
        const auto kind = readKind(s, false);
        if (!kind) return std::nullopt;
        shape.args.push_back(*kind);
    }
    // The loop also ends when the text runs out, and then there is no closing bracket to remove.
    if (s.empty()) return std::nullopt;
    s.remove_prefix(1);
    const auto result = readKind(s, true);
    if (!result || !s.empty()) return std::nullopt;
    shape.result = *result;
    return shape;
}

// A jvalue is a union without a type tag, so Java would read the wrong member if a Value of
// another type got through. An empty Value (monostate) matches no kind and is refused too.
bool fits(const CallShape& shape, const std::vector<Value>& args) {
    if (shape.args.size() != args.size()) return false;
    for (size_t i = 0; i < args.size(); ++i) {
        const bool ok = (shape.args[i] == Kind::Bool && std::holds_alternative<bool>(args[i])) ||
                        (shape.args[i] == Kind::Int && std::holds_alternative<int>(args[i])) ||
                        (shape.args[i] == Kind::String && std::holds_alternative<std::string>(args[i]));
        if (!ok) return false;
    }
    return true;
}

/// Every local reference made while it lives is released when it ends.
class LocalFrame {
  public:
    LocalFrame(JNIEnv* env, jint capacity) : env_(env), pushed_(env->PushLocalFrame(capacity) == JNI_OK) {
        // A failed push leaves an OutOfMemoryError pending and no frame to pop, hence the flag
        // that the destructor tests.
        if (!pushed_) env_->ExceptionClear();
    }
    ~LocalFrame() {
        // Null means that no local reference is carried over to the outer frame, so a jobject that
        // must outlive this one has to be made global first.
        if (pushed_) env_->PopLocalFrame(nullptr);
    }
    // A copy would pop the same frame a second time.
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    bool pushed() const { return pushed_; }

  private:
    JNIEnv* env_;
    bool pushed_;
};

/// Clears a pending exception; true when there was one.
bool cleared(JNIEnv* env) {
    if (env->ExceptionCheck() == 0u) return false;
    env->ExceptionClear();
    return true;
}

}  // namespace

jstring newJavaString(JNIEnv* env, std::string_view utf8) {
    const std::u16string text = utf8ToUtf16(utf8);
    // The cast below reads the text's units in place, which needs both types to have the same
    // size.
    static_assert(sizeof(char16_t) == sizeof(jchar));
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): jchar and char16_t are both UTF-16 units
    jstring s = env->NewString(reinterpret_cast<const jchar*>(text.data()), static_cast<jsize>(text.size()));
    if (!s) cleared(env);
    return s;
}

std::string readJavaString(JNIEnv* env, jstring text) {
    if (!text) return {};
    // The length is asked for separately because the characters from GetStringChars need not end
    // in a zero, and the text may hold zeros of its own.
    const jsize length = env->GetStringLength(text);
    const jchar* chars = env->GetStringChars(text, nullptr);
    if (!chars) {
        cleared(env);
        return {};
    }
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): jchar and char16_t are both UTF-16 units
    std::string out = utf16ToUtf8({reinterpret_cast<const char16_t*>(chars), static_cast<size_t>(length)});
    // Released only after the conversion, which reads straight from Java's buffer.
    env->ReleaseStringChars(text, chars);
    return out;
}

jobject classLoaderOf(JNIEnv* env, const std::string& classPath) {
    LocalFrame frame(env, 4);
    if (!frame.pushed()) return nullptr;
    jclass cls = env->FindClass(classPath.c_str());
    if (!cls) {
        cleared(env);
        return nullptr;
    }
    // The class of a Class object is java.lang.Class, which is where getClassLoader is declared.
    jclass classClass = env->GetObjectClass(cls);
    jmethodID getLoader = env->GetMethodID(classClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
    if (!getLoader) {
        cleared(env);
        return nullptr;
    }
    jobject loader = env->CallObjectMethod(cls, getLoader);
    if (cleared(env) || !loader) return nullptr;
    // The global reference is made while the local one is still valid; the frame releases `loader`
    // on return.
    return env->NewGlobalRef(loader);
}

JniHost::JniHost(JavaVM* vm, std::string packagePath, jobject classLoader)
    : vm_(vm), package_(std::move(packagePath)), loader_(classLoader) {
    JNIEnv* env = loader_ ? environment() : nullptr;
    if (!env) return;
    LocalFrame frame(env, 2);
    jclass loaderClass = frame.pushed() ? env->FindClass("java/lang/ClassLoader") : nullptr;
    if (loaderClass) {
        loadClass_ = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    }
    // When loadClass cannot be looked up the loader is dropped, and findClass then goes through
    // FindClass.
    if (!loadClass_) {
        cleared(env);
        loader_ = nullptr;
    }
}

// GetEnv only looks the environment up and does not attach the thread. A JNIEnv belongs to one
// thread, so it is fetched for each call and not stored.
JNIEnv* JniHost::environment() const {
    JNIEnv* env = nullptr;
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): JNI's GetEnv takes a void**
    if (!vm_ || vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) {
        spdlog::warn("host call from a thread that is not attached to Java");
        return nullptr;
    }
    return env;
}

// The class comes back as a local reference, which the caller's frame releases.
jclass JniHost::findClass(JNIEnv* env, std::string_view className) const {
    std::string path = package_ + "/" + std::string(className);
    if (!loader_) {
        jclass cls = env->FindClass(path.c_str());
        if (!cls) cleared(env);
        return cls;
    }
    // FindClass wants slashes but loadClass wants dots: "com/example/game/AdsManager" becomes
    // "com.example.game.AdsManager".
    std::replace(path.begin(), path.end(), '/', '.');
    jstring name = newJavaString(env, path);
    if (!name) return nullptr;
    jobject cls = env->CallObjectMethod(loader_, loadClass_, name);
    if (cleared(env)) return nullptr;  // ClassNotFoundException
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-static-cast-downcast): loadClass returns a Class as a jobject
    return static_cast<jclass>(cls);
}

std::optional<Value> JniHost::callStatic(std::string_view className, std::string_view method,
                                         std::string_view signature, const std::vector<Value>& args) {
    // Checked first, so that a call that does not fit never reaches Java.
    const auto shape = parseSignature(signature);
    if (!shape || !fits(*shape, args)) {
        spdlog::warn("host call {}.{}{} does not fit its arguments", className, method, signature);
        return std::nullopt;
    }
    JNIEnv* env = environment();
    if (!env) return std::nullopt;
    // The class, the class name, each argument and the result.
    LocalFrame frame(env, static_cast<jint>(args.size()) + 4);
    if (!frame.pushed()) return std::nullopt;
    jclass cls = findClass(env, className);
    if (!cls) return std::nullopt;
    // The views need not end in a zero, which JNI's C strings must, so both are copied into
    // strings.
    jmethodID id = env->GetStaticMethodID(cls, std::string(method).c_str(), std::string(signature).c_str());
    if (!id) {
        cleared(env);  // NoSuchMethodError
        return std::nullopt;
    }
    // One element even without arguments, so that data() points at real storage.
    std::vector<jvalue> values(std::max<size_t>(args.size(), 1));
    for (size_t i = 0; i < args.size(); ++i) {
        if (const auto* b = std::get_if<bool>(&args[i])) values[i].z = *b ? JNI_TRUE : JNI_FALSE;
        if (const auto* n = std::get_if<int>(&args[i])) values[i].i = *n;
        if (const auto* s = std::get_if<std::string>(&args[i])) {
            // These strings are local references and stay valid through the call, until the frame
            // ends.
            values[i].l = newJavaString(env, *s);
            if (!values[i].l) return std::nullopt;
        }
    }
    // Starts as monostate, so a void method that ran answers an engaged optional with an empty
    // Value, distinct from the nullopt of a failed call.
    Value result;
    jobject text = nullptr;
    switch (shape->result) {
        case Kind::Void:
            env->CallStaticVoidMethodA(cls, id, values.data());
            break;
        case Kind::Bool:
            result = env->CallStaticBooleanMethodA(cls, id, values.data()) == JNI_TRUE;
            break;
        case Kind::Int:
            result = static_cast<int>(env->CallStaticIntMethodA(cls, id, values.data()));
            break;
        case Kind::String:
            text = env->CallStaticObjectMethodA(cls, id, values.data());
            break;
    }
    // Tested before the result is used: after a throw the returned value means nothing.
    if (cleared(env)) {
        spdlog::warn("host method {}.{} threw", className, method);
        return std::nullopt;
    }
    if (shape->result == Kind::String) {
        // A null answer is no answer: the caller keeps its default.
        if (!text) return std::nullopt;
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-static-cast-downcast): the shape says a String
        result = readJavaString(env, static_cast<jstring>(text));
    }
    return result;
}

}  // namespace host
