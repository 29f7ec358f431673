#pragma once
// A screen-sized layer at (0, 0) holding menu items placed relative to it. It claims a touch that begins on
// an enabled item, selects the item under the finger as it moves and activates the one it is released over.
#include <memory>
#include <vector>

#include "engine/core/scene.h"
#include "engine/widgets/menu_item.h"

namespace engine {

class Menu : public Layer {
  public:
    explicit Menu(std::vector<MenuItemPtr> items = {});
    static std::shared_ptr<Menu> create(std::vector<MenuItemPtr> items = {}) {
        return make<Menu>(std::move(items));
    }

    void addItem(MenuItemPtr item, int z = 0, int tag = kNoTag);
    MenuItem* selectedItem() const { return selected_.lock().get(); }

    void onExit() override;

  private:
    /// The topmost enabled, shown item under the world point.
    MenuItem* itemAt(Vec2 world) const;
    void select(MenuItem* item);

    std::weak_ptr<MenuItem> selected_;
};

using MenuPtr = std::shared_ptr<Menu>;

}  // namespace engine
