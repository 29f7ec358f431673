#pragma once
// Addresses that the app is configured with rather than built with.
#include <string>

struct AppConfig {
    /// The game server, "http://host:port"; empty when none is configured.
    std::string serverUrl;
    /// The page that the connectivity probe asks for; empty: the server's root page.
    std::string probeUrl;
    std::string privacyPolicyUrl = "https://tavlomi.example/privacy";
    std::string storePageUrl = "https://tavlomi.example/";

    static AppConfig& instance();
};
