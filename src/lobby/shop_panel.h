#pragma once
// The coin shop: six packs with their prices. Purchases are switched off in this version, so every buy
// button only says so; nothing in the lobby opens the shop, and the back button closes it with the rest.
#include <array>
#include <memory>

#include "engine/core/geometry.h"

namespace engine {
class MenuItemSprite;
class Node;
}  // namespace engine

namespace lobby {

class PanelFrame;

struct ShopPack {
    const char* amount;  ///< as written beside the button
    const char* price;
    float dy;  ///< the button's height above the picture's centre
};

inline constexpr std::array<ShopPack, 6> kShopPacks = {{{"10000", "$ 0.99", 359},
                                                        {"25000", "$ 1.99", 262},
                                                        {"60000", "$ 3.99", 165},
                                                        {"1.50 L", "$ 7.99", 63},
                                                        {"3.50 L", "$ 15.99", -39},
                                                        {"10.0 L", "$ 29.99", -136}}};

class ShopPanel {
  public:
    /// Built closed on `lobby` at `centre`.
    ShopPanel(engine::Node& lobby, engine::Vec2 centre);
    ~ShopPanel();
    // Its buttons call back into it by address.
    ShopPanel(const ShopPanel&) = delete;
    ShopPanel& operator=(const ShopPanel&) = delete;

    void open();
    void close();
    bool isOpen() const;
    /// A pack's buy button: tells that purchases are off; no coins change.
    void buy(int pack);

    engine::MenuItemSprite& packButton(int pack) const;

  private:
    std::unique_ptr<PanelFrame> frame_;
    std::array<engine::MenuItemSprite*, kShopPacks.size()> packs_{};
};

}  // namespace lobby
