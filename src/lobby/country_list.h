#pragma once
// The list of countries that the top panel's flag opens. Its rows exist only while it is open: they are
// built when it opens and released when it closes.
#include <functional>
#include <memory>

#include "engine/core/geometry.h"

namespace engine {
class ListView;
class MenuItemSprite;
class Node;
}  // namespace engine

namespace lobby {

struct CountryListLook {
    float left = 90;     ///< the list's left edge in the screen
    float topGap = 115;  ///< kept clear above the list for the top panel
    float bottomGap = 10;
    engine::Size row{658, 56};
};

class CountryList {
  public:
    /// Built closed on `lobby`, a screen `height` high; `chosen` is told the country picked.
    CountryList(engine::Node& lobby, engine::Size screen, std::function<void(int)> chosen,
                CountryListLook look = {});
    ~CountryList();
    // Its rows call back into it by address.
    CountryList(const CountryList&) = delete;
    CountryList& operator=(const CountryList&) = delete;

    void open();
    /// Releases the rows.
    void close();
    bool isOpen() const;
    /// A row tapped: stores the country, closes the list and tells the lobby.
    void choose(int country);
    /// What a tap beside the list does after closing it; nothing more until set.
    void onClosedByTap(std::function<void()> f) { closedByTap_ = std::move(f); }

    engine::ListView& list() const { return *list_; }
    std::size_t rows() const;

  private:
    /// Only the rows in the list's window are drawn, and a row's name is written as it first comes into
    /// it: laying out and rasterising 193 names at once would hold up the first frame of the open list.
    void showRowsInView();
    void addName(engine::Node& row) const;

    CountryListLook look_;
    std::function<void(int)> chosen_;
    std::function<void()> closedByTap_;
    std::shared_ptr<engine::MenuItemSprite> root_;
    engine::ListView* list_ = nullptr;
};

}  // namespace lobby
