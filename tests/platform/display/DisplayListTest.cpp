/*
 * Checks the tree of display objects: child order, ownership, stage membership, coordinates and
 * the choice of the object under a point. Containers share ownership of their children, while many
 * calls return plain pointers that stay valid only as long as some owner remains. The hit tests
 * build overlapping boxes whose positions decide the expected answers, with later children lying
 * on top of earlier ones.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "platform/display/DisplayTestSupport.h"

namespace tessaly::platform::display {
namespace {
using test::box;

TEST(DisplayListTest, ChildOrderOperations) {
    auto root = std::make_shared<Sprite>();
    auto a = box(0, 0, 0, 1, 1), b = box(0, 0, 0, 1, 1), c = box(0, 0, 0, 1, 1);
    root->addChild(a);
    root->addChild(b);
    root->addChildAt(c, 0);
    EXPECT_EQ(root->numChildren(), 3);
    EXPECT_EQ(root->getChildAt(0), c.get());
    // Inserting c at 0 moved the others up, giving c, a, b.
    EXPECT_EQ(root->getChildIndex(b.get()), 2);
    // Adding an own child again moves it to the top.
    root->addChild(c);
    EXPECT_EQ(root->getChildIndex(c.get()), 2);
    // The order goes from a, b, c to c, a, b, and the swap then makes it c, b, a.
    root->setChildIndex(c.get(), 0);
    root->swapChildren(a.get(), b.get());
    EXPECT_EQ(root->getChildAt(1), b.get());
    EXPECT_EQ(root->getChildAt(2), a.get());

    auto other = std::make_shared<Sprite>();
    // An object has one parent at a time, so adding it here takes it out of root.
    other->addChild(a);
    EXPECT_EQ(a->parent(), other.get());
    EXPECT_EQ(root->numChildren(), 2);
    // A container counts as containing itself, and descendants at any depth count as well.
    EXPECT_TRUE(root->contains(root.get()));
    EXPECT_FALSE(root->contains(a.get()));
    root->addChild(other);
    EXPECT_TRUE(root->contains(a.get()));
    // By now a lies inside root through other, so this would close a loop in the tree.
    EXPECT_THROW(a->addChild(root), std::invalid_argument);
    EXPECT_THROW(root->addChild(std::shared_ptr<DisplayObject>()), std::invalid_argument);

    auto removed = root->removeChild(b.get());
    EXPECT_EQ(removed, b);
    EXPECT_EQ(b->parent(), nullptr);
    // Removing something that is not a child returns null and does not throw.
    EXPECT_EQ(root->removeChild(b.get()), nullptr);
    root->removeChildren();
    EXPECT_EQ(root->numChildren(), 0);
    EXPECT_EQ(other->parent(), nullptr);
}

// A widget-like object that puts itself under its parent while it is being built.
struct SelfAdding : Sprite {
    static inline int alive = 0;
    explicit SelfAdding(DisplayObjectContainer* parent) {
        ++alive;
        // The parent receives a plain pointer while the object is still being constructed, before
        // any shared owner exists, and becomes its owner.
        if (parent) parent->addChild(this);
    }
    ~SelfAdding() override { --alive; }
};

TEST(DisplayListTest, AnObjectMadeWithNewIsAdoptedByItsParent) {
    auto root = std::make_shared<Sprite>();
    // There is no matching delete: the parent's ownership frees the object.
    auto* w = new SelfAdding(root.get());
    auto* inner = new SelfAdding(w);
    EXPECT_EQ(SelfAdding::alive, 2);
    EXPECT_EQ(inner->parent(), w);
    // Shared, not adopted twice: moving it keeps the same owner count.
    root->addChild(static_cast<DisplayObject*>(inner));
    EXPECT_EQ(root->numChildren(), 2);
    auto kept = root->removeChild(w);
    EXPECT_EQ(SelfAdding::alive, 2);
    // This was the last owner of w. The inner object survives because it was moved to root above;
    // as a child of w it would have gone too.
    kept.reset();
    EXPECT_EQ(SelfAdding::alive, 1);
    root.reset();
    EXPECT_EQ(SelfAdding::alive, 0);
}

TEST(DisplayListTest, StageMembershipFollowsTheBranchWithNotices) {
    Stage stage;
    auto panel = std::make_shared<Sprite>();
    auto leaf = panel->add(box(0, 0, 0, 1, 1));
    std::vector<std::string> seen;
    leaf->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) { seen.push_back("leaf on"); });
    leaf->addEventListener(Event::REMOVED_FROM_STAGE, [&](Event&) {
        // The removal notice is sent before the link to the stage is cut, so a listener can still
        // use the stage to clean up.
        seen.push_back(leaf->stage() ? "leaf off, stage still reachable" : "leaf off, no stage");
    });
    EXPECT_EQ(leaf->stage(), nullptr);
    stage.addChild(panel);
    EXPECT_EQ(leaf->stage(), &stage);
    stage.removeChild(panel.get());
    EXPECT_EQ(leaf->stage(), nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"leaf on", "leaf off, stage still reachable"}));
}

TEST(DisplayListTest, BoundsAndCoordinatesFollowScaleRotationAndScroll) {
    Stage stage;
    auto outer = std::make_shared<Sprite>();
    outer->setX(100);
    outer->setY(50);
    outer->setScaleX(2);
    outer->setScaleY(3);
    auto inner = outer->add(box(0, 10, 10, 20, 5));
    stage.addChild(outer);

    // The box sits at 10, 10 inside a parent at 100, 50 scaled by 2 and 3: 100 + 10 * 2 = 120 and
    // 50 + 10 * 3 = 80.
    Point g = inner->localToGlobal({0, 0});
    EXPECT_DOUBLE_EQ(g.x, 120);
    EXPECT_DOUBLE_EQ(g.y, 80);
    // The way back divides by the scale: (160 - 120) / 2 = 20 and (95 - 80) / 3 = 5.
    Point l = inner->globalToLocal({160, 95});
    EXPECT_DOUBLE_EQ(l.x, 20);
    EXPECT_DOUBLE_EQ(l.y, 5);
    EXPECT_EQ(inner->getBounds(&stage), (Rect{120, 80, 40, 15}));
    // Measured in its own space, an object's own position and scale do not count.
    EXPECT_EQ(outer->getBounds(outer.get()), (Rect{10, 10, 20, 5}));
    EXPECT_DOUBLE_EQ(outer->width(), 40);
    // Width is set through the scale: the content is 20 wide, so 60 needs a scale of 3.
    outer->setWidth(60);
    EXPECT_DOUBLE_EQ(outer->scaleX(), 3);

    // A quarter turn takes the scaled offset 30, 30 to -30, 30 around the parent's position.
    outer->setRotation(90);
    Point r = inner->localToGlobal({0, 0});
    EXPECT_NEAR(r.x, 100 - 10 * 3, 1e-9);  // scale x 3 since setWidth, y 3
    EXPECT_NEAR(r.y, 50 + 10 * 3, 1e-9);

    // A scroll rectangle clips the extent and shifts the content.
    auto view = std::make_shared<Sprite>();
    view->add(box(0, 0, 0, 100, 100));
    view->setScrollRect(Rect{30, 40, 20, 10});
    stage.addChild(view);
    EXPECT_EQ(view->getBounds(&stage), (Rect{0, 0, 20, 10}));
    EXPECT_DOUBLE_EQ(view->width(), 20);
    // The content point at the scroll rectangle's corner lands on the view's own origin.
    Point v = view->getChildAt(0)->localToGlobal({30, 40});
    EXPECT_DOUBLE_EQ(v.x, 0);
    EXPECT_DOUBLE_EQ(v.y, 0);
}

TEST(DisplayListTest, HitTargetFollowsScaleClippingAndVisibility) {
    Stage stage(200, 200);
    auto bottom = stage.add(box(0xFF0000, 0, 0, 200, 200));
    auto scaled = stage.add(box(0x00FF00, 50, 50, 10, 10));
    scaled->setScaleX(4);  // covers x 50..90
    // The second point hits only because of the scaling. The third lies past x 90 and the last
    // below y 60, so both fall through to the box behind.
    struct Case {
        double x, y;
        DisplayObject* want;
    } cases[] = {{55, 55, scaled}, {85, 55, scaled}, {95, 55, bottom}, {55, 65, bottom}};
    for (auto& c : cases) EXPECT_EQ(stage.hitTarget(c.x, c.y), c.want) << c.x << "," << c.y;

    // Clipped away by the parent's scroll rectangle.
    auto clip = std::make_shared<Sprite>();
    clip->setX(100);
    clip->setY(100);
    // Unclipped, this box would reach 180 on the stage; the scroll rectangle cuts it off at 130,
    // so 150, 150 goes to the bottom box.
    auto big = clip->add(box(0x0000FF, 0, 0, 80, 80));
    clip->setScrollRect(Rect{0, 0, 30, 30});
    stage.addChild(clip);
    EXPECT_EQ(stage.hitTarget(110, 110), big);
    EXPECT_EQ(stage.hitTarget(150, 150), bottom);
    EXPECT_TRUE(big->hitTestPoint(110, 110, true));
    EXPECT_FALSE(clip->hitTestPoint(150, 150, true));

    scaled->setVisible(false);
    EXPECT_EQ(stage.hitTarget(55, 55), bottom);
    bottom->setVisible(false);
    // With nothing visible under the point, the stage itself is the answer.
    EXPECT_EQ(stage.hitTarget(55, 55), &stage);
}

TEST(DisplayListTest, MouseFlagsDecideWhoTakesThePointer) {
    Stage stage(100, 100);
    auto back = stage.add(box(0x111111, 0, 0, 100, 100));
    auto button = stage.add(box(0x222222, 10, 10, 40, 40));
    auto label = std::make_shared<Sprite>();
    label->add(box(0x333333, 0, 0, 20, 20));
    // Inside the button at 10, 10 this puts the label at 15 to 35 on the stage, so 20, 20 lies
    // over both.
    label->setX(5);
    label->setY(5);
    button->addChild(label);

    EXPECT_EQ(stage.hitTarget(20, 20), label->getChildAt(0));
    // A button that keeps its children's pointer input for itself.
    button->setMouseChildren(false);
    EXPECT_EQ(stage.hitTarget(20, 20), button);
    button->setMouseChildren(true);
    // A label that takes no pointer input passes it to what is beneath: the button's own drawing.
    label->setMouseEnabled(false);
    label->setMouseChildren(false);
    EXPECT_EQ(stage.hitTarget(20, 20), button);
    button->setMouseEnabled(false);
    EXPECT_EQ(stage.hitTarget(20, 20), back);

    // Drawing without a pointer target of its own counts for its container.
    auto holder = std::make_shared<Sprite>();
    // A plain Shape is not a pointer target, so the hit goes to the sprite that holds it.
    auto shape = std::make_shared<Shape>();
    shape->graphics().beginFill(0);
    shape->graphics().drawCircle(80, 80, 10);
    holder->addChild(shape);
    stage.addChild(holder);
    EXPECT_EQ(stage.hitTarget(80, 80), holder.get());
    // The point is about 12.7 from the centre, beyond the radius of 10.
    EXPECT_EQ(stage.hitTarget(71, 71), back);  // inside the circle's box, outside the circle

    // A hit area alone decides where its sprite takes the pointer.
    auto list = std::make_shared<Sprite>();
    auto area = list->add(box(0, 0, 0, 30, 90));
    // The area is neither drawn nor a target itself, yet its shape still counts for the list. With
    // the list at x 60 it covers 60 to 90, so 95 misses.
    area->setVisible(false);
    area->setMouseEnabled(false);
    list->setHitArea(area);
    list->setX(60);
    stage.addChild(list);
    EXPECT_EQ(stage.hitTarget(70, 50), list.get());
    EXPECT_EQ(stage.hitTarget(95, 50), back);
}

TEST(DisplayListTest, ObjectsUnderPointInDrawingOrder) {
    Stage stage(100, 100);
    auto a = stage.add(box(0, 0, 0, 50, 50));
    auto group = stage.add(std::make_shared<Sprite>());
    auto b = group->add(box(0, 10, 10, 50, 50));
    auto c = group->add(box(0, 80, 80, 5, 5));
    (void)c;
    // The result runs from the lowest to the topmost. The group is absent because it draws nothing
    // itself, and c because it lies elsewhere.
    auto under = stage.getObjectsUnderPoint({20, 20});
    EXPECT_EQ(under, (std::vector<DisplayObject*>{a, b}));
}

}  // namespace
}  // namespace tessaly::platform::display
