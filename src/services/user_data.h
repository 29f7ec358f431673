#pragma once
// The persisted settings: typed values kept as text under fixed keys in the engine's key-value store.
//
// Text forms: a bool is the key's own name followed by "true" or "false"; an int is "%d"; a float or double
// is
// "%f". Reading is forgiving: an int reads the leading number of the text (0 when there is none, clamped to
// the int range), a float the leading decimal number, and a bool is true only for its exact "true" form.
#include <string>

namespace engine {
class KeyValueStore;
}

class UserData {
  public:
    static UserData* userObject;
    /// The one settings object, made on first use.
    static UserData* get();
    /// The store behind every UserData; set once by the app before the first read.
    static void useStore(engine::KeyValueStore* store);
    /// Writes the changes made so far now rather than with the end of the frame; false when they stay
    /// pending. For a value that must land together with a file written beside the store.
    static bool flush();

    bool getBoolForKey(const char* key, bool defaultValue) const;
    void setBoolForKey(const char* key, bool value);
    int getIntegerForKey(const char* key, int defaultValue) const;
    void setIntegerForKey(const char* key, int value);
    float getFloatForKey(const char* key, float defaultValue) const;
    void setFloatForKey(const char* key, float value);
    double getDoubleForKey(const char* key, double defaultValue) const;
    void setDoubleForKey(const char* key, double value);
    std::string getStringForKey(const char* key, std::string defaultValue) const;
    void setStringForKey(const char* key, std::string value);
    /// The raw stored text, for tools; false when the key was never written.
    bool hasKey(const char* key) const;

    void setBunchNo(int n);
    void setLevelNo(int n);
    void setModeNo(int n);
    int getBunchNo() const;
    int getLevelNo() const;
    int getModeNo() const;

    /// The text forms, exposed for the store's readers and their tests.
    static std::string boolText(const char* key, bool value);
    static bool readBool(const char* key, const std::string& text);
    static int readInt(const std::string& text);
    static double readDouble(const std::string& text);
    static std::string floatText(double value);

  private:
    UserData();
};
