/*
 * Builds the shared HTTP client on first use and keeps it.
 */
#include "services/http.h"

net::HttpClient& httpClient() {
    static net::HttpClient client;
    return client;
}
