#pragma once
// The app's one HTTP client; the frame loop polls it, so its answers arrive on the main thread.
#include "net/http_client.h"

net::HttpClient& httpClient();
