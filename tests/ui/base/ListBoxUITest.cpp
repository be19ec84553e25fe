/*
 * Binds arrays to lists and works them with clicks, wheel notches and a real scroll bar, checking
 * which elements the rows show, what is selected and which notices go out. A list makes a fixed
 * pool of rows once; scrolling and binding change which element each row stands for, and rows past
 * the end are hidden. The list works on the caller's own vector, not a copy, so removing an item
 * shrinks that vector. The fixture joins a seven-row list to a bar and records the selected index
 * at each SELECT event, while the small list classes vary the layout, the scroll step and the
 * selection on binding.
 */
#include "ui/base/ListBoxUI.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "assets/Images.h"
#include "assets/Sounds.h"
#include "ui/UITestSupport.h"
#include "ui/base/BrownScrollBarUI.h"
#include "ui/base/UIStyle.h"

namespace tessaly {
namespace {

using platform::display::Event;
using platform::display::MouseEvent;

struct Thing {
    std::string name;
};

// A 100 x 20 row that tells what it shows and how often it refreshed, with a small badge
// child at its right end.
class NumberRowUI : public ListBoxItemUI {
public:
    int refreshes = 0;
    std::string shown;
    std::shared_ptr<UI> badge;

protected:
    void init() override {
        ListBoxItemUI::init();
        setSize(100, 20);
    }
    void addChildren() override {
        // Spans x 80 to 96 of the row, so a click at x 88 lands on this child and not on the row
        // itself.
        badge = UI::create<UI>(this, 80, 2);
        badge->graphics().beginFill(0x2020A0);
        badge->graphics().drawRect(0, 0, 16, 16);
        badge->graphics().endFill();
    }
    void dataChanged(const std::any& data) override {
        ++refreshes;
        // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a row
        // can take either kind of element. The Thing pointer is followed unchecked, which relies
        // on the list never passing a null element here.
        if (auto* n = std::any_cast<int>(&data)) shown = std::to_string(*n);
        if (auto* t = std::any_cast<Thing*>(&data)) shown = (*t)->name;
    }
    void draw() override {
        clearGraphics();
        graphics().beginFill(_selected ? 0xC04040 : 0x40C040);
        graphics().drawRect(0, 0, _width, _height);
        graphics().endFill();
    }
};

// Rows 22 pixels apart: a column of N with a 2-pixel gap between neighbours.
template <int N>
class ColumnListUI : public ListBoxUI {
public:
    // Takes a position in the pool, not an element index: after scrolling by 5, row 0 stands for
    // element 5. There is no range check, so r must lie in 0 to N - 1. The cast holds because
    // addChildren() puts nothing but NumberRowUI in the pool.
    NumberRowUI& row(int r) { return static_cast<NumberRowUI&>(*_listItems[static_cast<size_t>(r)]); }
    std::vector<const Sound*> played;

protected:
    void addChildren() override {
        for (int i = 0; i < N; ++i) _listItems.push_back(UI::create<NumberRowUI>(this, 0, 22 * i));
    }
    void playSound(const Sound* sound, double) override { played.push_back(sound); }
};
using ListUI = ColumnListUI<7>;

// The warehouse grid: 56 cells in 7 columns and 8 rows, one line of 7 per scroll step.
class GridListUI : public ListBoxUI {
protected:
    void init() override {
        // The base set-up runs first, so the values below are the ones that stand.
        ListBoxUI::init();
        _pageSize = 7;
        _selectable = false;
    }
    void addChildren() override {
        for (int i = 0; i < 56; ++i) {
            auto cell = UI::create<NumberRowUI>(this, 22 + 34 * (i % 7), 46 + 34 * (i / 7));
            cell->setSize(32, 32);
            _listItems.push_back(cell);
        }
    }
};

// The shop exchange's lists select their first element whenever they get elements.
class FirstSelectingListUI : public ListUI {
public:
    using ListBoxUI::setItemsSource;
    // Binding a plain vector by address also ends up in this overload, so overriding it alone is
    // enough to select the first element in each case.
    ListBoxUI& setItemsSource(std::shared_ptr<ItemsSource> source) override {
        ListBoxUI::setItemsSource(std::move(source));
        // Without the check, an empty or null source would try to select an element that is not
        // there.
        if (!isEmpty()) setSelectedIndex(0);
        return *this;
    }
};

// Each value equals its own index, so expected lists of values can be read as element positions.
std::vector<int> numbers(int n) {
    std::vector<int> v(static_cast<size_t>(n));
    std::iota(v.begin(), v.end(), 0);
    return v;
}

// A 7-row list at (50, 50) and a brown bar beside it whose track is 270 pixels long.
class ListBoxUITest : public test::UIFixture {
protected:
    static constexpr int LX = 50, LY = 50, BX = 170;
    std::shared_ptr<ListUI> list;
    std::shared_ptr<BrownScrollBarUI> bar;
    std::vector<int> selects;  // the selected index at each notice
    // A member rather than a local, because the list goes on using this vector after show()
    // returns.
    std::vector<int> items;

    static void SetUpTestSuite() { Images::bind(); }

    void SetUp() override {
        UIFixture::SetUp();
        UIStyle::DEFAULT_SELECT_ITEM_SOUND = &Sounds::SELECT_ITEM;
        list = makeList<ListUI>();
        bar = UI::create<BrownScrollBarUI>(app.get(), BX, LY);
        // The track starts 18 pixels down, so a down button at 288 leaves the 270 pixels.
        bar->setDownButtonY(288);
        list->setScroll(&bar->scrollBar());
    }
    void TearDown() override {
        UIStyle::DEFAULT_SELECT_ITEM_SOUND = nullptr;
        UIFixture::TearDown();
    }
    template <class L>
    std::shared_ptr<L> makeList(int x = LX, int y = LY) {
        auto l = UI::create<L>(app.get(), x, y);
        // The listener holds a raw pointer: a shared one would have the list own a listener that
        // owns the list, and it would never be freed.
        l->addEventListener(Event::SELECT, [this, raw = l.get()](Event& e) {
            // Ignores a SELECT raised by some other object. Every list made here adds to the same
            // record.
            if (e.targetObject() == raw) selects.push_back(raw->selectedIndex());
        });
        return l;
    }
    void show(int n) {
        items = numbers(n);
        // The vector keeps its address from one call to the next and cannot announce new contents,
        // so it has to be bound again.
        list->setItemsSource(&items);
        frame();
    }
    // The elements the visible rows show, in row order.
    template <class L>
    std::vector<int> visible(L& l) {
        std::vector<int> out;
        for (auto& row : l.listItems())
            if (row->visible()) out.push_back(*row->template dataAs<int>());
        // The elements are read as int without a check, so this suits lists of numbers only.
        return out;
    }
    // By default x is 10, clear of the badge, and y is the middle of the 20-pixel row: row 3 is
    // clicked at (60, 126).
    void clickRow(int r, double x = 10) { click(LX + x, LY + 22 * r + 10); }
    // A negative count scrolls towards the end and a positive one back, three positions a notch.
    void wheel(int notches, double x, double y) {
        move(x, y);
        platform::PointerNotice n;
        n.kind = platform::PointerKind::WHEEL;
        n.stageX = x;
        n.stageY = y;
        n.wheelDelta = notches;
        stage.handlePointer(n);
    }
    void clickBarDown() { click(BX + 9, LY + 288 + 9); }
};

TEST_F(ListBoxUITest, TwelveElementsInSevenRowsHaveSixPositionsAndTheLastShowsTheLastSeven) {
    show(12);
    // Twelve elements less seven rows leaves 5 as the last position, counted from 0.
    EXPECT_EQ(list->pageCount(), 5);
    EXPECT_EQ(bar->scrollBar().maximum(), 5);
    EXPECT_EQ(visible(*list), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    // One click more than there are steps, to show that the last position holds.
    for (int i = 0; i < 6; ++i) clickBarDown();
    EXPECT_EQ(list->currentPage(), 5);
    EXPECT_EQ(list->itemIndex(), 5);
    EXPECT_EQ(visible(*list), (std::vector<int>{5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(list->row(0).index(), 5);
    frame();
    EXPECT_EQ(list->row(6).shown, "11");
}

TEST_F(ListBoxUITest, TheWarehouseGridStepsOneLineOfSevenAndHidesCellsPastTheEnd) {
    auto grid = makeList<GridListUI>(400, 50);
    grid->setScroll(&bar->scrollBar());
    items = numbers(60);
    grid->setItemsSource(&items);
    frame();
    // The 60 elements exceed the 56 cells by 4, which a single step of 7 covers.
    EXPECT_EQ(grid->pageCount(), 1);
    EXPECT_EQ(bar->scrollBar().maximum(), 1);
    EXPECT_EQ(visible(*grid).size(), 56u);
    clickBarDown();
    clickBarDown();
    EXPECT_EQ(grid->currentPage(), 1);
    auto shown = visible(*grid);
    // Position 1 starts at element 7, so 60 - 7 = 53 cells are filled and the last three are
    // hidden. The check is an ASSERT because front() and back() need a non-empty vector.
    ASSERT_EQ(shown.size(), 53u);
    EXPECT_EQ(shown.front(), 7);
    EXPECT_EQ(shown.back(), 59);
    // The hidden cells keep what they showed last.
    EXPECT_FALSE(grid->listItems()[53]->visible());
    EXPECT_EQ(*grid->listItems()[53]->dataAs<int>(), 53);
    // Not selectable: a click selects nothing.
    click(400 + 22 + 10, 50 + 46 + 10);
    EXPECT_EQ(grid->selectedIndex(), -1);
    EXPECT_TRUE(selects.empty());
}

TEST_F(ListBoxUITest, ElementsThatFitHaveOnePositionAFullThumbAndNoWheel) {
    show(3);
    EXPECT_EQ(visible(*list), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(list->pageCount(), 0);
    // With nothing to scroll, the thumb fills the whole track.
    EXPECT_EQ(bar->handle().height(), 270);
    wheel(-1, LX + 10, LY + 10);
    EXPECT_EQ(list->currentPage(), 0);
    EXPECT_EQ(bar->scrollBar().value(), 0);
}

TEST_F(ListBoxUITest, AClickSelectsAValidRowOnceWithTheListSound) {
    show(12);
    clickRow(2);
    EXPECT_EQ(selects, (std::vector<int>{2}));
    EXPECT_EQ(*list->selectedValueAs<int>(), 2);
    EXPECT_EQ(list->played, (std::vector<const Sound*>{&Sounds::SELECT_ITEM}));
    EXPECT_TRUE(list->row(2).selected());
    // The selected row again: no sound, no notice.
    clickRow(2);
    EXPECT_EQ(selects.size(), 1u);
    EXPECT_EQ(list->played.size(), 1u);
    // A child of a row counts as the row.
    clickRow(3, 88);
    EXPECT_EQ(selects, (std::vector<int>{2, 3}));
    EXPECT_FALSE(list->row(2).selected());
    // A disabled row, the gap between rows and a list that is not selectable take none.
    list->row(4).setEnabled(false);
    clickRow(4);
    // Row 0 ends at y 20 and row 1 starts at 22, so 21 falls between them.
    click(LX + 10, LY + 21);
    list->setSelectable(false);
    clickRow(5);
    EXPECT_EQ(selects.size(), 2u);
    EXPECT_EQ(list->played.size(), 2u);
    EXPECT_EQ(list->selectedIndex(), 3);
}

TEST_F(ListBoxUITest, ANewArrayForgetsTheSelectionSilentlyUnlessTheListSelectsItsFirst) {
    show(12);
    list->setSelectedIndex(4);
    EXPECT_EQ(selects, (std::vector<int>{4}));
    for (int i = 0; i < 3; ++i) clickBarDown();
    std::vector<int> others = numbers(9);
    list->setItemsSource(&others);
    EXPECT_EQ(list->selectedIndex(), -1);
    EXPECT_FALSE(list->selectedValue().has_value());
    EXPECT_EQ(list->currentPage(), 0);
    EXPECT_EQ(bar->scrollBar().value(), 0);
    // Still just the notice for index 4: losing the selection through a new array raises none.
    EXPECT_EQ(selects.size(), 1u);
    EXPECT_EQ(list->itemsSourceAs<int>(), &others);

    auto shop = makeList<FirstSelectingListUI>();
    shop->setItemsSource(&others);
    EXPECT_EQ(selects, (std::vector<int>{4, 0}));
    std::vector<int> none;
    shop->setItemsSource(&none);
    shop->setItemsSource(nullptr);
    // Neither the empty vector nor the null source added a notice.
    EXPECT_EQ(selects.size(), 2u);
    EXPECT_TRUE(shop->isEmpty());
}

TEST_F(ListBoxUITest, RemovingAnElementKeepsThePositionWithinTheNewRange) {
    // Every index is tried in turn, so removing before, at and after the visible range is covered.
    for (int removed = 0; removed < 8; ++removed) {
        show(8);
        clickBarDown();
        list->setSelectedIndex(removed);
        // An ASSERT, since the checks after the removal mean nothing unless the list was scrolled
        // first.
        ASSERT_EQ(list->currentPage(), 1);
        list->removeItem(removed);
        EXPECT_EQ(items.size(), 7u);
        // Seven elements fit in seven rows, so position 0 is the only one left; the selection goes
        // with the removed element.
        EXPECT_EQ(list->currentPage(), 0) << removed;
        EXPECT_EQ(bar->scrollBar().value(), 0);
        EXPECT_EQ(list->selectedIndex(), -1);
        EXPECT_EQ(visible(*list).size(), 7u);
    }
    // 12 at the last position: removing one keeps the list at the new last position.
    show(12);
    for (int i = 0; i < 5; ++i) clickBarDown();
    list->removeItem(0);
    // Eleven elements allow positions 0 to 4, so 5 is pulled back to 4. Index 4 now holds the
    // value 5, because the value 0 is gone.
    EXPECT_EQ(list->currentPage(), 4);
    EXPECT_EQ(visible(*list), (std::vector<int>{5, 6, 7, 8, 9, 10, 11}));
    while (!items.empty()) list->removeItem(0);
    EXPECT_TRUE(visible(*list).empty());
    EXPECT_EQ(list->pageCount(), 0);
    EXPECT_EQ(bar->scrollBar().maximum(), 0);
}

TEST_F(ListBoxUITest, ASavedSelectionRestoredAfterRebindingShowsTheSamePlaceAndNotifies) {
    show(12);
    for (int i = 0; i < 3; ++i) clickBarDown();
    list->setSelectedIndex(8);
    ListBoxSelection saved;
    list->copySelection(saved);
    EXPECT_EQ(saved.page, 3);
    EXPECT_EQ(saved.selectedIndex, 8);
    list->setItemsSource(&items);
    // Drops the notice from the first selection, so that what follows comes from the restore
    // alone.
    selects.clear();
    list->setSelection(saved);
    EXPECT_EQ(selects, (std::vector<int>{8}));
    EXPECT_EQ(list->currentPage(), 3);
    EXPECT_EQ(bar->scrollBar().value(), 3);
    EXPECT_EQ(visible(*list).front(), 3);
    // Element 8 at position 3 sits in row 8 - 3 = 5.
    EXPECT_TRUE(list->row(5).selected());
    // A record without a selection restores the place only.
    list->setItemsSource(&items);
    list->setSelection({2, -1});
    EXPECT_EQ(selects.size(), 1u);
    EXPECT_EQ(list->currentPage(), 2);
}

TEST_F(ListBoxUITest, ScrollingToTheSelectionMakesItTheLastVisibleRow) {
    show(12);
    list->setSelectedIndex(9);
    list->scrollToSelectedItem();
    // Element 9 goes to the last of seven rows, so the first row shows 9 - 6 = 3.
    EXPECT_EQ(list->currentPage(), 3);
    EXPECT_EQ(visible(*list), (std::vector<int>{3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(bar->scrollBar().value(), 3);
    list->setSelectedIndex(2);
    list->scrollToSelectedItem();
    // Here 2 - 6 falls below zero and is held at the first position.
    EXPECT_EQ(list->currentPage(), 0);
    // Fitting lists never scroll.
    show(5);
    list->setSelectedIndex(4);
    list->scrollToSelectedItem();
    EXPECT_EQ(list->currentPage(), 0);
}

TEST_F(ListBoxUITest, TheWheelOverTheListItsGapsOrTheBarMovesWithinTheRange) {
    show(12);
    wheel(-1, LX + 10, LY + 10);  // towards the user: three lines down
    EXPECT_EQ(list->currentPage(), 3);
    EXPECT_EQ(bar->scrollBar().value(), 3);
    wheel(-1, LX + 50, LY + 21);  // between two rows
    // 3 + 3 would be 6, which is held at the last position, 5.
    EXPECT_EQ(list->currentPage(), 5);
    wheel(1, BX + 9, LY + 150);  // over the bar
    EXPECT_EQ(list->currentPage(), 2);
    EXPECT_EQ(bar->scrollBar().value(), 2);
    list->setSelection({1, -1});
    wheel(1, LX + 10, LY + 10);
    // 1 - 3 is held at 0, counting from the position the record set and not from where the wheel
    // last left it.
    EXPECT_EQ(list->currentPage(), 0);
    EXPECT_EQ(bar->scrollBar().value(), 0);
}

TEST_F(ListBoxUITest, DraggingTheThumbShowsThePageWhileTheThumbStaysWhereLeft) {
    show(12);  // thumb 29 + nearest(236 x 0.4) = 123, free track 147
    // 18 pixels down to the track and 30 into the thumb, which is at the top and 123 long, so the
    // press takes hold of it.
    double grab = LY + 18 + 30;
    press(BX + 9, grab);
    move(BX + 9, grab + 80);
    release(BX + 9, grab + 80);
    EXPECT_EQ(bar->scrollBar().value(), 3);  // nearest(80 x 5 / 147) = nearest(2.72)
    EXPECT_EQ(list->currentPage(), 3);
    frame();
    // Position 3 by itself would put the thumb at 3 * 147 / 5, about 88; it stays at the 80 it was
    // dragged to.
    EXPECT_EQ(bar->handle().y(), 80);
}

TEST_F(ListBoxUITest, RowsRefreshFromTheirElementAtBindingAndOnRequestButNeverForNull) {
    Thing a{"a"}, b{"b"}, c{"c"};
    std::vector<Thing*> things{&a, nullptr, &b, &c};
    list->setItemsSource(&things);
    EXPECT_EQ(list->row(0).refreshes, 1);
    EXPECT_EQ(list->row(0).shown, "a");
    // A null element still takes up a visible row, but that row's dataChanged() is not called.
    EXPECT_TRUE(list->row(1).visible());
    EXPECT_EQ(list->row(1).refreshes, 0);
    frame();
    EXPECT_EQ(list->row(0).refreshes, 2);  // and once more at the end-of-frame redraw
    EXPECT_EQ(list->row(1).refreshes, 0);

    b.name = "B";
    list->updateItem(&b);
    EXPECT_EQ(list->row(2).shown, "B");
    // Once at binding, once at the frame's end and once by updateItem(), which leaves the other
    // rows alone.
    EXPECT_EQ(list->row(2).refreshes, 3);
    EXPECT_EQ(list->row(0).refreshes, 2);
    list->updateAllItems();
    EXPECT_EQ(list->row(0).refreshes, 3);
    EXPECT_EQ(list->row(1).refreshes, 0);

    // Elements are compared as objects: an equal copy is another element.
    Thing copy{"a"};
    list->selectItem(&copy);
    EXPECT_EQ(list->selectedIndex(), -1);
    list->selectItem(&c);
    EXPECT_EQ(list->selectedIndex(), 3);
    EXPECT_EQ(*list->selectedValueAs<Thing*>(), &c);
    list->setSelectedIndex(1);
    // Index 1 holds the null element: it can be selected and raises a notice, yet there is no
    // value to give.
    EXPECT_FALSE(list->selectedValue().has_value());
    EXPECT_EQ(selects, (std::vector<int>{3, 1}));
    // A selection past the end names no element and raises nothing.
    list->setSelectedIndex(10);
    EXPECT_EQ(selects.size(), 2u);
}

TEST_F(ListBoxUITest, NumbersAreFoundByValueWhateverTheirType) {
    show(12);
    list->selectItem(7);
    EXPECT_EQ(list->selectedIndex(), 7);
    // A double finds the int of equal value.
    list->selectItem(9.0);
    EXPECT_EQ(list->selectedIndex(), 9);
    list->selectItem(40);
    // No element equals 40, so the earlier selection stays and no notice is raised.
    EXPECT_EQ(list->selectedIndex(), 9);
    EXPECT_EQ(selects, (std::vector<int>{7, 9}));
}

TEST_F(ListBoxUITest, TheHitAreaSpansThePoolAndTheListLetsGoOfABarDisposedFirst) {
    ASSERT_TRUE(list->hitAreaRect());
    EXPECT_EQ(list->hitAreaRect()->width, 100);
    // Seven rows and the six gaps between them make 152. Counting the gaps in lets the wheel work
    // between rows.
    EXPECT_EQ(list->hitAreaRect()->height, 7 * 20 + 6 * 2);
    show(12);
    // The bar goes before the list that was joined to it, so the list has to drop its pointer by
    // itself.
    bar->dispose();
    bar.reset();
    EXPECT_EQ(list->scroll(), nullptr);
    // The wheel over the list goes on without a bar to move.
    wheel(-1, LX + 10, LY + 10);
    EXPECT_EQ(list->currentPage(), 3);
    list->dispose();
}

// Rows in the default look: a strip of 60 x 12 frames, one colour each.
class PlainListUI : public ListBoxUI {
protected:
    void addChildren() override {
        // Three frames of 12 pixels with one empty line between neighbours make a height of 38;
        // the frames start at 0, 13 and 26.
        auto strip = platform::display::BitmapData::create(60, 3 * 12 + 2, true, 0);
        // In frame order: normal, selected, disabled.
        const uint32_t colours[] = {0xFF306030, 0xFFC0A040, 0xFF505050};
        for (int f = 0; f < 3; ++f) strip->fillRect({0, double(f * 13), 60, 12}, colours[f]);
        for (int i = 0; i < 3; ++i) {
            auto row = UI::create<ListBoxItemUI>(this, 0, 14 * i);
            row->setImage(strip);
            row->setSize(60, 12);
            _listItems.push_back(row);
        }
    }
};

TEST_F(ListBoxUITest, TheDefaultLookShowsTheSelectedAndTheDisabledFrame) {
    auto plain = makeList<PlainListUI>(500, 400);
    std::vector<int> three = numbers(3);
    plain->setItemsSource(&three);
    plain->listItems()[2]->setEnabled(false);
    frame();
    click(510, 405);
    frame();
    // The rows start at y 400, 414 and 428, so each sample lies 5 pixels into its row.
    EXPECT_EQ(stage.pixel(510, 405), 0xFFC0A040u);
    EXPECT_EQ(stage.pixel(510, 419), 0xFF306030u);
    EXPECT_EQ(stage.pixel(510, 433), 0xFF505050u);
    // A row's frame follows a change of selection at the end of the frame.
    plain->setSelectedIndex(1);
    frame();
    EXPECT_EQ(stage.pixel(510, 405), 0xFF306030u);
    EXPECT_EQ(stage.pixel(510, 419), 0xFFC0A040u);
}

}  // namespace
}  // namespace tessaly
