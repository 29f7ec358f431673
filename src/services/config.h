#pragma once
// Addresses that the app is configured with rather than built with.
#include <string>

struct AppConfig {
    /// The game server, "http://host:port"; empty when none is configured.
    std::string serverUrl;
    /// The page that the connectivity probe asks for; empty: the server's root page.
    std::string probeUrl;
    /// The host of the maker's privacy-policy page; the page itself is fixed.
    std::string privacyHost = "tavlomi.example";
    std::string privacyPolicyUrl() const { return "https://" + privacyHost + "/privacy-and-policy.html"; }
    std::string storePageUrl = "https://tavlomi.example/";

    static AppConfig& instance();
};
