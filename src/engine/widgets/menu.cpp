/*
 * Follows one touch across the menu's items: the press picks an item, each move picks again, and
 * the release activates the last pick. Changes of the pick go through select(), which tells the
 * old item before the new one. The pick is held weakly, so it does not keep a removed item alive.
 */
#include "engine/widgets/menu.h"

namespace engine {

Menu::Menu(std::vector<MenuItemPtr> items) {
    for (auto& item : items) addItem(std::move(item));
    // Items may lie outside the menu's box, so the menu looks for them itself.
    TouchHandler touch;
    touch.hitTest = false;
    touch.began = [this](const Touch& t) {
        if (insideMovingScrollView(*this)) return false;
        MenuItem* item = itemAt(t.location);
        select(item);
        return item != nullptr;
    };
    touch.moved = [this](const Touch& t) { select(itemAt(t.location)); };
    touch.ended = [this](const Touch&) {
        auto item = selected_.lock();
        // Deselects before activating, since the callback may change the menu; `item` keeps the
        // entry alive meanwhile.
        select(nullptr);
        if (item) item->activate();
    };
    touch.cancelled = [this](const Touch&) { select(nullptr); };
    setTouchHandler(std::move(touch));
}

void Menu::addItem(MenuItemPtr item, int z, int tag) {
    if (item) addChild(std::move(item), z, tag);
}

void Menu::onExit() {
    select(nullptr);
    Layer::onExit();
}

MenuItem* Menu::itemAt(Vec2 world) const {
    // Walked backwards so that the topmost item wins.
    const auto kids = sortedChildren();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isEnabled() && item->isShownInWorld() && item->hitTest(world)) return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    auto current = selected_.lock();
    if (current.get() == item) return;
    if (current) current->unselected();
    if (!item) {
        selected_.reset();
        return;
    }
    auto next = std::static_pointer_cast<MenuItem>(item->self());
    selected_ = next;
    next->selected();
}

}  // namespace engine
