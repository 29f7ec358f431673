#pragma once
// The connection to the game server and the connectivity probe.
#include "net/http_client.h"

class SocketUtils {
  public:
    static SocketUtils* SocketObject;
    static SocketUtils* get();

    /// The first connection sends the stored profile's login.
    static bool isLogInPending;
    /// The latest probe has answered, either way; cleared when a probe starts.
    static bool isInterNetChecked;

    /// Starts the connectivity probe; nothing waits for it.
    void checkInterNet();
    void onHttpRequestCompleted(const net::HttpResponse& response);

  private:
    SocketUtils();
    net::RequestId probe_ = 0;
};
