/*
 * Shows a moving window of the array: a position is turned into a first element index, and the
 * pool's rows are re-bound from there. The control, the wheel and calls from code change the
 * position through setPage; clicks and code change the selection through setSelectedIndex. setPage
 * never writes to the control, so code that moves the list calls setScrollValue after it, and a
 * CHANGE coming back from the control cannot loop. countPositions has to follow a change of the
 * array, because the wheel's limit and the control's maximum come from it.
 */
#include "ui/base/ListBoxUI.h"

#include <algorithm>
#include <cstdint>

#include "ui/base/ScrollBarUI.h"
#include "ui/base/UIStyle.h"

namespace tessaly {

using platform::display::Event;

// any_cast matches only the exact stored type, so each number type is tried in turn. This is what
// lets an int 5 match a double 5.0 in ArraySource::same; a type not tried here, such as char,
// gives nullopt and so no match.
std::optional<double> ListBoxUI::numberOf(const std::any& value) {
    if (auto* v = std::any_cast<int>(&value)) return *v;
    if (auto* v = std::any_cast<unsigned>(&value)) return *v;
    if (auto* v = std::any_cast<long>(&value)) return double(*v);
    if (auto* v = std::any_cast<long long>(&value)) return double(*v);
    if (auto* v = std::any_cast<unsigned long>(&value)) return double(*v);
    if (auto* v = std::any_cast<unsigned long long>(&value)) return double(*v);
    if (auto* v = std::any_cast<short>(&value)) return *v;
    if (auto* v = std::any_cast<double>(&value)) return *v;
    if (auto* v = std::any_cast<float>(&value)) return *v;
    return std::nullopt;
}

void ListBoxUI::init() {
    UI::init();
    for (auto& row : _listItems) row->setVisible(false);
    if (!_listItems.empty()) {
        const ListBoxItemUI& first = *_listItems[0];
        int n = static_cast<int>(_listItems.size());
        int w = static_cast<int>(first.width()), h = static_cast<int>(first.height());
        // Taken from the second row's y, which assumes that the first row is at 0 and the spacing
        // is even. Five rows 20 high with the second at y 22 give a gap of 2 and a hit height of 5
        // x 20 + 4 x 2 = 108.
        int gap = n > 1 ? static_cast<int>(_listItems[1]->y()) - h : 0;
        // Between the rows too, so that the wheel works there.
        setHitAreaRect(0, 0, w, n * h + (n - 1) * gap);
    }
    _selectSound = UIStyle::DEFAULT_SELECT_ITEM_SOUND;
}

void ListBoxUI::addEventListeners() {
    keep(connect<MouseEvent>(MouseEvent::CLICK, [this](MouseEvent& e) { onClick(e); }));
}

void ListBoxUI::dispose() {
    _wheelListener.disconnect();
    _scrollChange.reset();
    _scrollWheel.reset();
    UI::dispose();
}

ListBoxUI& ListBoxUI::setSelectable(bool flag) {
    _selectable = flag;
    return *this;
}

ListBoxUI& ListBoxUI::setSelectSound(const Sound* sound) {
    _selectSound = sound;
    return *this;
}

ListBoxUI& ListBoxUI::setScroll(BaseRangeUI* control) {
    // The old links go first, so linking again never leaves two handlers turning one notice into
    // two moves.
    _scrollChange.reset();
    _scrollWheel.reset();
    _wheelListener.disconnect();
    _scroll = control;
    if (!control) return *this;
    _scrollChange.listen(*control, Event::CHANGE, [this](Event&) {
        if (BaseRangeUI* c = scroll()) setPage(static_cast<int>(c->value()));
    });
    if (dynamic_cast<ScrollBarUI*>(control)) {
        auto wheel = [this](Event& e) { onWheel(static_cast<MouseEvent&>(e)); };
        _scrollWheel.listen(*control, MouseEvent::MOUSE_WHEEL, wheel);
        _wheelListener = connect(MouseEvent::MOUSE_WHEEL, wheel);
    }
    return *this;
}

void ListBoxUI::setScrollValue(int page) {
    if (BaseRangeUI* c = scroll()) c->setValue(page);
}

// With 7 elements, 5 rows and a page size of 1, page 4 starts at element 4: 4 + 5 passes 7, so 3
// rows show elements 4 to 6 and 2 are hidden. A page past the end makes count negative and hides
// every row. The page must not be negative, since first is used as an index.
void ListBoxUI::setPage(int page) {
    _currentPage = page;
    int first = page * _pageSize;
    _itemIndex = first;
    int pool = static_cast<int>(_listItems.size());
    int count = pool;
    if (isEmpty())
        count = 0;
    else if (first + pool > _itemsSource->size())
        count = _itemsSource->size() - first;
    for (int r = 0; r < pool; ++r) {
        ListBoxItemUI& row = *_listItems[static_cast<size_t>(r)];
        if (r < count) {
            int index = first + r;
            row.setVisible(true);
            row.setIndex(index);
            row.setData(_itemsSource->at(index));
            // Rows are reused for other elements, so the highlight has to be set again at each
            // binding.
            row.setSelected(index == _selectedIndex);
        } else {
            // A hidden row keeps what it last showed.
            row.setVisible(false);
        }
    }
}

void ListBoxUI::countPositions() {
    if (isEmpty()) {
        for (auto& row : _listItems) row->setVisible(false);
        _pageCount = 0;
    } else {
        // Rounded up so that the last element can be reached: 12 elements, 5 rows and a page size
        // of 2 hide 7, which gives (7 + 1) / 2 = 4, and position 4 shows elements 8 to 11. It is 0
        // when everything fits. _pageSize must be above 0.
        int hidden = std::max(_itemsSource->size() - static_cast<int>(_listItems.size()), 0);
        _pageCount = (hidden + _pageSize - 1) / _pageSize;
    }
    if (BaseRangeUI* c = scroll()) c->setMaximum(_pageCount);
}

ListBoxUI& ListBoxUI::setItemsSource(std::shared_ptr<ItemsSource> source) {
    _itemsSource = std::move(source);
    setSelectedIndex(-1);
    if (!isEmpty()) {
        setPage(0);
        setScrollValue(0);
    } else {
        // setPage is not called for an empty source; countPositions below hides the rows.
        _currentPage = 0;
    }
    countPositions();
    return *this;
}

ListBoxUI& ListBoxUI::setSelectedIndex(int index) {
    // Selecting the current index again does nothing and sends no second SELECT.
    if (index == _selectedIndex) return *this;
    if (isEmpty()) {
        _selectedIndex = -1;
        _selectedValue.reset();
        return *this;
    }
    int n = _itemsSource->size();
    bool valid = index >= 0 && index < n;
    _selectedIndex = index;
    _selectedValue = valid ? _itemsSource->at(index) : std::any();
    for (auto& row : _listItems) row->setSelected(row->index() == index);
    // Sent last, when the index, the value and the rows already agree, so a listener reads the new
    // selection.
    if (valid) {
        Event selected(Event::SELECT, true);
        dispatchEvent(selected);
    }
    return *this;
}

ListBoxUI& ListBoxUI::selectElement(const std::any& element) {
    if (isEmpty()) return *this;
    for (int i = 0, n = _itemsSource->size(); i < n; ++i)
        if (_itemsSource->same(_itemsSource->at(i), element)) return setSelectedIndex(i);
    return *this;
}

ListBoxUI& ListBoxUI::scrollToSelectedItem() {
    int pool = static_cast<int>(_listItems.size());
    if (isEmpty() || _itemsSource->size() <= pool) return *this;
    // With 5 rows, a page size of 1 and element 7 selected, first is 7 + 1 - 5 = 3, and the rows
    // show 3 to 7. With a page size of 2, rounding up gives page 2, which starts at 4 and still
    // shows element 7. No selection gives 0.
    int first = std::max(_selectedIndex + 1 - pool, 0);
    int page = (first + _pageSize - 1) / _pageSize;
    setPage(page);
    setScrollValue(page);
    return *this;
}

ListBoxUI& ListBoxUI::removeItem(int index) {
    if (!_itemsSource || index < 0 || index >= _itemsSource->size()) return *this;
    _itemsSource->erase(index);
    // Later elements have moved down by one, so the old index could name another element.
    setSelectedIndex(-1);
    countPositions();
    if (!_listItems.empty()) {
        // Needs the count just refreshed: at page 1 with 6 elements and 5 rows, a removal leaves a
        // count of 0, and the list returns to page 0. setPage runs even when the page stays the
        // same, to bind the shifted elements.
        int page = std::min(_currentPage, _pageCount);
        setPage(page);
        setScrollValue(page);
    }
    return *this;
}

ListBoxUI& ListBoxUI::updateElement(const std::any& element) {
    if (!_itemsSource) return *this;
    // Hidden rows keep old data but come after the shown ones, so a shown match is found first.
    for (auto& row : _listItems)
        if (_itemsSource->same(row->data(), element)) {
            row->updateNow();
            break;
        }
    return *this;
}

ListBoxUI& ListBoxUI::updateAllItems() {
    for (auto& row : _listItems) row->updateNow();
    return *this;
}

void ListBoxUI::copySelection(ListBoxSelection& record) const {
    record.page = _currentPage;
    record.selectedIndex = _selectedIndex;
}

// The array must be set beforehand: setItemsSource resets both values, and an empty list turns any
// index into -1.
ListBoxUI& ListBoxUI::setSelection(const ListBoxSelection& record) {
    setPage(record.page);
    setSelectedIndex(record.selectedIndex);
    setScrollValue(record.page);
    return *this;
}

void ListBoxUI::onClick(MouseEvent& e) {
    if (!_selectable) return;
    auto* row = findEventTarget<ListBoxItemUI>(e.targetObject());
    // A click on the row already selected is silent: no sound and no SELECT.
    if (!row || row->selected() || !row->visible() || !row->enabled()) return;
    playSound(_selectSound);
    setSelectedIndex(row->index());
}

void ListBoxUI::onWheel(MouseEvent& e) {
    // A positive delta moves towards the top: page 2 with delta 3 gives -1, held at 0.
    int page = std::clamp(_currentPage - e.delta, 0, _pageCount);
    if (page == _currentPage) return;
    setPage(page);
    setScrollValue(page);
}

}  // namespace tessaly
