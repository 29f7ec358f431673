/*
 * Declares a single object, reached through get() because its constructor is private, that
 * forwards requests to the host.
 */
#pragma once
// The host activity's device services and numbered ad slots.
#include <string>

class Root {
  public:
    static Root* RootObject;
    static Root* get();

    // The pointer leads into uniqueId_, which is not changed after construction.
    const char* getUniqueID() const { return uniqueId_.c_str(); }
    void showShareContent();
    void sharePrivateText(std::string text);
    void openAppStore();
    void loadAds(int slot);
    void hideAds(int slot);
    void showAds(int slot);
    std::string getVersion();
    void doVibrate();
    void openMoreGamePage();
    bool isInternetConnected() const { return false; }

  private:
    Root();
    std::string uniqueId_ = "1234567890";
};
