#pragma once
// The host application's Java side, reached through JNI. Each call finds the static method by class, name
// and signature; a class or method that is not there, or a method that throws, answers nullopt and leaves
// no Java exception pending. Every local reference that a call makes is released before it returns.
#include <jni.h>

#include <string>
#include <string_view>

#include "host/host.h"

namespace host {

/// A Java string with this UTF-8 text (converted through UTF-16, so that emoji survive); null when Java is
/// out of memory, with no exception left pending.
jstring newJavaString(JNIEnv* env, std::string_view utf8);
/// The text of a Java string as UTF-8; empty for null.
std::string readJavaString(JNIEnv* env, jstring text);

/// The class loader that loaded the class at `classPath` ("pkg/Name"), as a global reference kept for the
/// life of the process; null when there is no such class.
jobject classLoaderOf(JNIEnv* env, const std::string& classPath);

class JniHost final : public Host {
  public:
    /// `packagePath` is the host classes' package with slashes ("com/example/game"). With a class loader
    /// (a global reference, see classLoaderOf) the host classes are found through it, so that a native
    /// thread finds them too; without one, through JNI's FindClass.
    JniHost(JavaVM* vm, std::string packagePath, jobject classLoader);

    /// Supports the argument and result types Z, I and Ljava/lang/String; (and V as result); the arguments
    /// must match the signature's.
    std::optional<Value> callStatic(std::string_view className, std::string_view method,
                                    std::string_view signature, const std::vector<Value>& args) override;

  private:
    JNIEnv* environment() const;
    jclass findClass(JNIEnv* env, std::string_view className) const;

    JavaVM* vm_;
    std::string package_;
    jobject loader_;
    jmethodID loadClass_ = nullptr;
};

}  // namespace host
