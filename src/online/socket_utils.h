#pragma once
// The connection to the game server and the connectivity probe.

class SocketUtils {
  public:
    static SocketUtils* SocketObject;
    static SocketUtils* get();

    /// The first connection sends the stored profile's login.
    static bool isLogInPending;
    /// The probe has answered since it was last started, successfully or not.
    static bool isInterNetChecked;

    /// Starts the connectivity probe; its answer sets "isOnline" and isInterNetChecked.
    void checkInterNet();

  private:
    SocketUtils();
};
