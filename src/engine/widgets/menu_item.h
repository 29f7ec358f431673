#pragma once
// The entries of a menu. The menu selects an item while a finger is on it and activates it on release;
// an item only shows the matching look and calls back.
#include <memory>
#include <string>

#include "engine/nodes/label.h"
#include "engine/widgets/widget.h"

namespace engine {

class MenuItem : public Widget {
  public:
    MenuItem();
    void setCallback(WidgetCallback callback) { callback_ = std::move(callback); }
    bool isSelected() const { return selected_; }

    /// The finger came onto the item.
    void selected();
    /// The finger left it, or lifted.
    void unselected();
    /// The finger lifted over it: calls back when enabled.
    void activate();

  protected:
    /// Shows the look for the current enabled and selected state.
    virtual void refresh() {}
    void onEnabledChanged() override { refresh(); }

  private:
    WidgetCallback callback_;
    bool selected_ = false;
};

using MenuItemPtr = std::shared_ptr<MenuItem>;

/// Shows one of three nodes: normal, selected, disabled. A missing selected or disabled node shows the
/// normal one. The item's box is the normal node's.
class MenuItemSprite : public MenuItem {
  public:
    MenuItemSprite(NodePtr normal, NodePtr selected = nullptr, NodePtr disabled = nullptr,
                   WidgetCallback cb = {});
    static std::shared_ptr<MenuItemSprite> create(NodePtr normal, NodePtr selected = nullptr,
                                                  NodePtr disabled = nullptr, WidgetCallback cb = {}) {
        return make<MenuItemSprite>(std::move(normal), std::move(selected), std::move(disabled),
                                    std::move(cb));
    }
    Node* normalLook() const { return normal_.get(); }
    Node* selectedLook() const { return selected_.get(); }
    Node* disabledLook() const { return disabled_.get(); }

  protected:
    void refresh() override;

  private:
    NodePtr normal_, selected_, disabled_;
};

/// A sprite item from picture names (sheet frames or files).
class MenuItemImage : public MenuItemSprite {
  public:
    MenuItemImage(const std::string& normal, const std::string& selected = {},
                  const std::string& disabled = {}, WidgetCallback cb = {});
    static std::shared_ptr<MenuItemImage> create(const std::string& normal, const std::string& selected = {},
                                                 const std::string& disabled = {}, WidgetCallback cb = {}) {
        return make<MenuItemImage>(normal, selected, disabled, std::move(cb));
    }
};

/// A label that grows a little while selected and greys out while disabled.
class MenuItemLabel : public MenuItem {
  public:
    explicit MenuItemLabel(LabelPtr label, WidgetCallback cb = {});
    static std::shared_ptr<MenuItemLabel> create(LabelPtr label, WidgetCallback cb = {}) {
        return make<MenuItemLabel>(std::move(label), std::move(cb));
    }
    Label* label() const { return label_.get(); }

  protected:
    void refresh() override;

  private:
    LabelPtr label_;
    Color3B enabledColor_;
    float labelScale_ = 1;
};

}  // namespace engine
