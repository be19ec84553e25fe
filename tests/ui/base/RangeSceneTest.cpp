/*
 * Builds a workshop screen, works it with pointer input, then checks the widgets' state and the
 * rendered picture. The test body owns the recipes and gives the list a vector of pointers to
 * them; a row fills its labels when its data changes and paints icons and background when drawn.
 * The list scrolls through the bar it is linked to, so a row's recipe index is the page offset
 * plus its place on screen. Three spinners beside it step through separate plus and minus buttons.
 * Pictures and fonts are set up before the screen is built, and a frame runs before positions are
 * read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "assets/General.h"
#include "assets/Images.h"
#include "ui/SceneChecks.h"
#include "ui/UITestSupport.h"
#include "ui/base/BrownScrollBarUI.h"
#include "ui/base/LabelUI.h"
#include "ui/base/ListBoxUI.h"
#include "ui/base/NumericUpDownUI.h"
#include "ui/base/PanelUI.h"
#include "ui/base/ScreenUI.h"
#include "ui/base/UIBitmaps.h"
#include "ui/base/UIStyle.h"
#include "utils/Fonts.h"

namespace tessaly {
namespace {

struct Ingredient {
    int item;
    int count;
};
// Keep ingredients to three at most: a row has three count labels, while its draw paints an icon
// for every entry.
struct Recipe {
    std::string name;
    int item;
    std::vector<Ingredient> ingredients;
    bool craftable;
};

// A recipe row: the result's icon and name, then up to three ingredient wells with counts.
// Four frames: craftable, craftable selected, not craftable, not craftable selected.
class RecipeRowUI : public ListBoxItemUI {
protected:
    void addChildren() override {
        _name = UI::create<LabelUI>(this, 46, 0);
        _name->setAutoSize(false);
        _name->setSize(90, 46);
        _name->setWordWrap(true);
        _name->setVerticalAlign(LabelUI::MIDDLE_ALIGN);
        _name->setFont(Fonts::AVDIRA, 12, 0xFFFFFF);
        _name->addFilter(UIStyle::BLACK_STROKE_FILTER);
        for (int i = 0; i < 3; ++i) {
            // The count boxes start at x 139, 182 and 225 and are 40 wide, so the last ends at
            // 265, inside the row's 281 pixels. Right alignment keeps the last digit in place
            // whatever the number's length.
            auto count = UI::create<LabelUI>(this, 139 + 43 * i, 24);
            count->setAutoSize(false);
            count->setSize(40, 16);
            count->setAlign(LabelUI::RIGHT_ALIGN);
            count->setFont(Fonts::AVDIRA, 11, 0xFFFFFF);
            count->addFilter(UIStyle::BLACK_STROKE_FILTER);
            _counts.push_back(count);
        }
    }
    void dataChanged(const std::any& data) override {
        // The pointer form of any_cast yields a pointer to the stored value, itself a pointer,
        // hence two dereferences. On a type mismatch it yields null, so the source must hold
        // exactly const Recipe*, not Recipe or Recipe*.
        const Recipe& recipe = **std::any_cast<const Recipe*>(&data);
        _name->setText(recipe.name);
        // Runs over the labels, not the ingredients: rows are reused while scrolling, and a recipe
        // with one ingredient has to blank the two counts left by the recipe before it.
        for (size_t i = 0; i < _counts.size(); ++i)
            _counts[i]->setText(i < recipe.ingredients.size() ? std::to_string(recipe.ingredients[i].count) : "");
    }
    void draw() override {
        clearGraphics();
        const Recipe& recipe = **dataAs<const Recipe*>();
        // Craftability picks the pair and selection the member of it: a selected recipe that
        // cannot be crafted gives 2 + 1 = 3.
        int frame = (recipe.craftable ? 0 : 2) + (_selected ? 1 : 0);
        // Frames in the strip are one pixel row apart, so the step is the height plus one. With
        // height 46, frame 3 starts at y 141.
        drawImageEx(_image, 0, 0, 0, frame * (_height + 1), _width, _height);
        drawImageScale(UIBitmaps::of(Images::get(Images::ITEMS, recipe.item)), 7, 7, 1);
        // Icons follow the same 43-pixel step as the count labels, three pixels further right, and
        // are scaled so that 32 source pixels cover 26.
        for (size_t i = 0; i < recipe.ingredients.size(); ++i)
            drawImageScale(UIBitmaps::of(Images::get(Images::ITEMS, recipe.ingredients[i].item)), 142 + 43 * double(i),
                           8, 26.0 / 32);
    }

private:
    std::shared_ptr<LabelUI> _name;
    std::vector<std::shared_ptr<LabelUI>> _counts;
};

// Seven recipe rows 42 pixels apart, the row art alternating over the three strips.
class RecipeListUI : public ListBoxUI {
protected:
    void addChildren() override {
        for (int i = 0; i < 7; ++i) {
            // Rows are 46 high but only 42 apart, so neighbours overlap by four pixels. The
            // seventh ends at 6 * 42 + 46 = 298.
            auto row = UI::create<RecipeRowUI>(this, 0, 42 * i);
            row->setImage(Images::GAME_CRAFTING_ITEMS[static_cast<size_t>(i % 3)]);
            row->setSize(281, 46);
            _listItems.push_back(row);
        }
    }
};

class WorkshopScreenUI : public ScreenUI {
public:
    std::shared_ptr<RecipeListUI> list;
    std::shared_ptr<BrownScrollBarUI> bar;
    std::vector<std::shared_ptr<NumericUpDownUI>> spinners;
    std::vector<std::shared_ptr<RepeatButtonUI>> pluses;

protected:
    void addChildren() override {
        auto recipes = UI::create<UI>(this, 40, 150);
        recipes->graphics().beginFill(0x231F2E, 0.92);
        recipes->graphics().drawRoundRect(0, 0, 330, 340, 14, 14);
        recipes->graphics().endFill();
        recipes->graphics().lineStyle(2, 0xB88A4A);
        recipes->graphics().drawRoundRect(1, 1, 328, 338, 14, 14);
        auto caption = label(recipes.get(), 0, 6, 330, "Workbench", 16);
        (void)caption;
        list = UI::create<RecipeListUI>(recipes.get(), 12, 30);
        bar = UI::create<BrownScrollBarUI>(recipes.get(), 300, 30);
        // 298 is the bottom of the seventh row, which puts the down button's y at 280.
        bar->setDownButtonY(298 - 18);
        // The list receives the address of a scroll bar that lives inside bar, so bar has to be
        // created first and must stay alive as long as the list uses it.
        list->setScroll(&bar->scrollBar());

        auto trap = UI::create<PanelUI>(this, 470, 190);
        trap->setImage(Images::TRAP_BACKGROUND);
        const char* captions[] = {"Period, seconds", "Delay, seconds", "Flame, milliseconds"};
        const int tops[] = {46, 112, 176};
        auto frame = UIBitmaps::of(Images::TRAP_SETTINGS);
        for (int r = 0; r < 3; ++r) {
            auto row = UI::create<PanelUI>(trap.get(), 20, tops[r]);
            row->setSize(200, 60);
            auto title = UI::create<LabelUI>(row.get(), 0, 3);
            title->setAutoSize(false);
            title->setSize(200, 18);
            title->setAlign(LabelUI::CENTER_ALIGN);
            title->setSystemFont("Verdana", 12, 0xFFFFFF);
            title->addFilter(UIStyle::BLACK_STROKE_FILTER);
            title->setText(captions[r]);
            // The well is centred in the 200-pixel row by its picture's width, and both buttons
            // are placed from its edges.
            auto well = UI::create<PanelUI>(row.get(), (200 - frame->width()) / 2, 24);
            well->setImage(frame);
            auto minus = UI::create<RepeatButtonUI>(row.get(), well->x() + 3, 27);
            minus->setImage(Images::BUTTON_MINUS);
            minus->setSize(22, 22);
            // 25 is the button's width of 22 plus a margin of 3, mirroring the minus button's 3
            // pixels from the left edge.
            auto plus = UI::create<RepeatButtonUI>(row.get(), well->x() + frame->width() - 25, 27);
            plus->setImage(Images::BUTTON_PLUS);
            plus->setSize(22, 22);
            auto spinner = UI::create<NumericUpDownUI>(row.get(), (200 - 122) / 2, 24);
            // The spinner has no buttons of its own here; it is given raw pointers to the two made
            // above, which must therefore outlive its use of them.
            spinner->setMinusButton(minus.get()).setPlusButton(plus.get()).setLargeIncrement(5);
            // The period runs from 1 to 60, the delay from 0 to 60 and the flame from 100 to 5000.
            // The starting values set by the test lie inside these ranges.
            spinner->setMinimum(r == 2 ? 100 : r == 0 ? 1 : 0).setMaximum(r == 2 ? 5000 : 60);
            spinner->setSize(122, 28);
            spinner->valueText().setMargin(5);
            spinner->valueText().setSystemFont("Verdana", 12, 0xFFE19F);
            // Both vectors grow together, so one index names a spinner and its plus button.
            spinners.push_back(spinner);
            pluses.push_back(plus);
        }
    }
    void draw() override {
        clearGraphics();
        auto backdrop = UIBitmaps::of(Images::LOBBY_BACKGROUND);
        // Scales the picture to the screen's width; the cast to double keeps the ratio from being
        // cut to a whole number.
        if (backdrop) drawImageScale(backdrop, 0, 0, double(_width) / backdrop->width());
    }

private:
    std::shared_ptr<LabelUI> label(Container* parent, int x, int y, int w, const std::string& text, double size) {
        auto l = UI::create<LabelUI>(parent, x, y);
        l->setAutoSize(false);
        l->setSize(w, 24);
        l->setAlign(LabelUI::CENTER_ALIGN);
        l->setFont(Fonts::ZANTROKE, size, 0xFFFFFF);
        l->addFilter(UIStyle::BLACK_STROKE_FILTER);
        l->setText(text);
        return l;
    }
};

using RangeSceneTest = test::UIFixture;

TEST_F(RangeSceneTest, ARecipeListWithItsScrollBarAndTheTrapSpinnersRenderToAPicture) {
    Images::bind();
    General::registerFonts();
    // Items by their catalogue ids: wood 282, cobblestone 325, torch 298, coal 1024, iron bar 1029.
    std::vector<Recipe> book{
        {"Workbench", 291, {{282, 10}}, true},
        {"Furnace", 292, {{325, 20}, {282, 4}, {298, 3}}, true},
        {"Chest", 296, {{282, 8}, {1029, 2}}, false},
        {"Torch", 298, {{282, 1}, {1024, 1}}, true},
        {"Wooden pickaxe", 1058, {{282, 12}}, true},
        {"Stone pickaxe", 1059, {{325, 10}, {282, 3}}, true},
        {"Iron pickaxe", 1060, {{1029, 10}, {282, 3}}, false},
        {"Stone sword", 1064, {{325, 8}, {282, 2}}, true},
        {"Iron sword", 1065, {{1029, 8}, {282, 2}}, false},
        {"Bronze pickaxe", 1193, {{1029, 6}, {282, 3}}, false},
        {"Bronze sword", 1189, {{1029, 5}, {282, 2}}, false},
        {"Small torch", 299, {{282, 1}}, true},
    };
    std::vector<const Recipe*> shown;
    // The pointers lead into book's storage, so book must not grow or be reordered once this loop
    // has run.
    for (auto& r : book) shown.push_back(&r);

    auto screen = UI::create<WorkshopScreenUI>(app.get());
    screen->list->setItemsSource(&shown);
    screen->spinners[0]->setValue(2);
    screen->spinners[1]->setValue(0);
    screen->spinners[2]->setValue(1000);
    frame();

    // Two steps down the list, the fourth shown row picked, the thumb under the pointer; the
    // period's plus pressed three times.
    auto downAt = screen->bar->downButton().localToGlobal({9, 9});
    click(downAt.x, downAt.y);
    click(downAt.x, downAt.y);
    // The row is found by its place on screen, after the scrolling: place 3 on page 2 is recipe 5,
    // the stone pickaxe.
    auto rowAt = screen->list->listItems()[3]->localToGlobal({60, 20});
    click(rowAt.x, rowAt.y);
    auto plusAt = screen->pluses[0]->localToGlobal({11, 11});
    for (int i = 0; i < 3; ++i) click(plusAt.x, plusAt.y);
    // Read after the scroll clicks, because the thumb moves with the page. The pointer goes there
    // last, since a later move would take the thumb out of its hover frame.
    auto thumbAt = screen->bar->handle().localToGlobal({9, 20});
    move(thumbAt.x, thumbAt.y);
    frame();

    EXPECT_EQ(screen->list->currentPage(), 2);
    EXPECT_EQ(screen->list->selectedIndex(), 5);
    // Three clicks take the period from 2 to 5, one unit at a time; the large increment of 5 plays
    // no part in a single click.
    EXPECT_EQ(screen->spinners[0]->value(), 5);
    EXPECT_EQ(screen->spinners[0]->valueText().textField().text(), "5");
    EXPECT_EQ(screen->bar->handle().currentFrame(), ScrollBarHandleUI::OVER_FRAME);

    EXPECT_TRUE(std::filesystem::exists(test::scene::savePicture(stage, "ui-lists.png")));
    // Two captions, three row titles and three values, and the recipe rows shown: every text
    // drawn in its box on the picture.
    EXPECT_GE(test::scene::expectTextsShown(stage, *screen), 8 + 3);
    for (const auto& plus : screen->pluses) test::scene::expectShowsItsFrame(stage, *plus);
}

}  // namespace
}  // namespace tessaly
