#pragma once
// The host of the desktop game. It pretends nothing: there is no ads service and no Facebook, so a
// rewarded ad is never ready and a Facebook login is answered as failed, after telling the player why.
// Sharing puts the text on the clipboard, the store page opens in the browser, and the device id is made
// once and kept in the data directory. Host methods it does not have answer nullopt, as on a host
// without them.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "host/entry_points.h"
#include "host/host.h"

namespace host {

struct DesktopHostOptions {
    /// Where the device id is kept (the game's data directory).
    std::filesystem::path dataDir;
    /// The page that "open the store page" opens.
    std::string storePageUrl;
    /// What the host may do on the desktop; the app supplies them, since the host knows no engine.
    std::function<void(const std::string& title, const std::string& text)> messageBox;
    std::function<bool(const std::string& text)> copyToClipboard;
    std::function<void(const std::string& url)> openUrl;
    /// How the host answers back: the native entry points.
    EntryPoints entries;
};

class DesktopHost final : public Host {
  public:
    explicit DesktopHost(DesktopHostOptions options);
    std::optional<Value> callStatic(std::string_view className, std::string_view method,
                                    std::string_view signature, const std::vector<Value>& args) override;

    /// The file that keeps the device id.
    static std::filesystem::path deviceIdFile(const std::filesystem::path& dataDir);

  private:
    std::optional<Value> activity(std::string_view method, const std::vector<Value>& args);
    std::optional<Value> ads(std::string_view method);
    std::optional<Value> facebook(std::string_view method);
    void share(const std::string& text);
    void tell(const std::string& text) const;

    DesktopHostOptions options_;
    std::optional<std::string> deviceId_;
};

}  // namespace host
