#pragma once
// The native start hook of the game library: the engine's Android layer calls it once, before anything
// else, on a thread attached to Java. It makes the Java host the game's host and creates the application
// object, which lives to the end of the process (a second call replaces it).
#include <jni.h>

extern "C" JNIEXPORT void tavlomiNativeStart(JNIEnv* env);
