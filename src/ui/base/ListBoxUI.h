#pragma once
#include <any>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "ui/base/BaseRangeUI.h"
#include "ui/base/ListBoxItemUI.h"
#include "ui/base/ListBoxSelection.h"
#include "ui/base/Subscription.h"

namespace tessaly {

class Sound;

// A list that shows an array of elements through a fixed pool of rows: scrolling re-binds the
// same rows, so a list of any length costs only the rows that fit. One selection, announced
// with SELECT (platform::display::Event::SELECT) from the list for every valid element selected
// by a click or by code; a linked page control (normally the brown scroll bar's inner bar) and,
// with a scroll bar, the mouse wheel move it.
//
// A subclass builds the pool in addChildren: at least two rows, created as the list's children,
// placed and sized there, and pushed onto _listItems in row order. It may extend init to change
// _pageSize or _selectable. Positions run from 0 to pageCount(); position p shows the elements
// from p x pageSize on.
//
// The array stays the caller's: the list keeps a pointer to it, never copies it, and changes it
// only in removeItem; the caller keeps it alive while the list shows it. Elements are compared
// by == (the same object for pointers, an equal number for numbers); a null pointer element is
// bound to its row as an empty std::any.
class ListBoxUI : public UI {
public:
    void dispose() override;
    // The caller's array as the list reads it.
    class ItemsSource {
    public:
        virtual ~ItemsSource() = default;
        virtual int size() const = 0;
        // An empty value for a null element.
        virtual std::any at(int index) const = 0;
        virtual bool same(const std::any& a, const std::any& b) const = 0;
        virtual void erase(int index) = 0;
    };

    template <class T>
    class ArraySource final : public ItemsSource {
    public:
        explicit ArraySource(std::vector<T>* array) : array(array) {}
        int size() const override { return static_cast<int>(array->size()); }
        std::any at(int index) const override {
            const T& element = (*array)[static_cast<size_t>(index)];
            if constexpr (requires { element == nullptr; })
                if (element == nullptr) return {};
            return element;
        }
        bool same(const std::any& a, const std::any& b) const override {
            if (!a.has_value() || !b.has_value()) return a.has_value() == b.has_value();
            const T* x = std::any_cast<T>(&a);
            const T* y = std::any_cast<T>(&b);
            if (x && y) return *x == *y;
            if constexpr (std::is_arithmetic_v<T>) {
                auto nx = numberOf(a), ny = numberOf(b);
                return nx && ny && *nx == *ny;
            }
            return false;
        }
        void erase(int index) override { array->erase(array->begin() + index); }
        std::vector<T>* array;
    };

    // Any number held in an any, as a double.
    static std::optional<double> numberOf(const std::any& value);

    bool selectable() const { return _selectable; }
    ListBoxUI& setSelectable(bool flag);

    // Follows the control's CHANGE; a scroll bar also brings the mouse wheel over the list and
    // over the bar. Null unlinks.
    ListBoxUI& setScroll(BaseRangeUI* control);
    BaseRangeUI* scroll() const { return _scrollChange.target() ? _scroll : nullptr; }

    // Shows the array from the top with no selection and no notice; null for none.
    template <class T>
    ListBoxUI& setItemsSource(std::vector<T>* array) {
        return setItemsSource(array ? std::make_shared<ArraySource<T>>(array) : std::shared_ptr<ItemsSource>());
    }
    // Subclasses that override it bring the template back with `using ListBoxUI::setItemsSource`.
    virtual ListBoxUI& setItemsSource(std::shared_ptr<ItemsSource> source);
    const std::shared_ptr<ItemsSource>& itemsSource() const { return _itemsSource; }
    template <class T>
    std::vector<T>* itemsSourceAs() const {
        auto* source = dynamic_cast<ArraySource<T>*>(_itemsSource.get());
        return source ? source->array : nullptr;
    }

    int selectedIndex() const { return _selectedIndex; }
    // -1 for none; SELECT when the index names an element.
    ListBoxUI& setSelectedIndex(int index);
    // Empty for none or a null element.
    const std::any& selectedValue() const { return _selectedValue; }
    template <class T>
    const T* selectedValueAs() const {
        return std::any_cast<T>(&_selectedValue);
    }
    // Selects the first element equal to it; leaves the selection alone when none is.
    template <class T>
    ListBoxUI& selectItem(const T& element) {
        return selectElement(std::any(element));
    }
    ListBoxUI& selectElement(const std::any& element);
    // The selected element becomes the last visible row, or the list goes to the top when it
    // is on the first screen.
    ListBoxUI& scrollToSelectedItem();
    ListBoxUI& removeItem(int index);
    // Redraws at once the first row bound to the element.
    template <class T>
    ListBoxUI& updateItem(const T& element) {
        return updateElement(std::any(element));
    }
    ListBoxUI& updateElement(const std::any& element);
    ListBoxUI& updateAllItems();
    bool isEmpty() const { return !_itemsSource || _itemsSource->size() == 0; }

    void copySelection(ListBoxSelection& record) const;
    // Shows the page, selects (with SELECT when valid) and moves the control.
    ListBoxUI& setSelection(const ListBoxSelection& record);

    const std::vector<std::shared_ptr<ListBoxItemUI>>& listItems() const { return _listItems; }
    int currentPage() const { return _currentPage; }
    int pageCount() const { return _pageCount; }
    int pageSize() const { return _pageSize; }
    // The element index the first row shows.
    int itemIndex() const { return _itemIndex; }
    ListBoxUI& setSelectSound(const Sound* sound);

protected:
    using MouseEvent = platform::display::MouseEvent;

    // After the subclass's pool: rows hidden, the hit area over the whole pool, the sound.
    void init() override;
    void addEventListeners() override;

    // Shows position p; no bounds are applied.
    void setPage(int page);
    // Page count and the control's maximum, after every change of the array.
    void countPositions();
    void setScrollValue(int page);

    bool _selectable = true;
    int _itemIndex = 0;
    std::shared_ptr<ItemsSource> _itemsSource;
    std::vector<std::shared_ptr<ListBoxItemUI>> _listItems;
    std::any _selectedValue;
    int _selectedIndex = -1;
    int _pageSize = 1;
    int _currentPage = 0;
    int _pageCount = 0;
    BaseRangeUI* _scroll = nullptr;
    const Sound* _selectSound = nullptr;

private:
    void onClick(MouseEvent& e);
    void onWheel(MouseEvent& e);

    Subscription _scrollChange;
    Subscription _scrollWheel;
    Connection _wheelListener;
};

}  // namespace tessaly
