/*
 * Loads small QML scenes from strings, moves time forward by steps or seconds, and compares the
 * resulting positions, scales, offsets and states with values worked out by hand. Every test
 * builds its own scene, so none relies on another. Where something moves, the time advanced
 * decides whether a check sees the middle of the motion or its end.
 */
#include "platform/scene/placement.h"
#include "platform/scene/rest.h"
#include "support/engine_test.h"
#include "ui/widgets/hud_widgets.h"
#include "ui/widgets/layout_aids.h"
#include "ui/widgets/scrolling.h"
#include "ui/widgets/tweeners.h"

namespace vellmoor {
namespace {

using Widgets = EngineTest;

TEST_F(Widgets, AGridCentresItsIncompleteLastLine) {
    // Cells of 50x40 with gaps of 10 repeat every 60 across and 50 down, and three of them fill
    // the width of 170. Seven visible items make lines of 3, 3 and 1, so the last cell stands at x
    // = (170 - 50) / 2 = 60 and y = 2 * 50 = 100. In the vertical case the same sum runs down the
    // height: (140 - 40) / 2 = 50.
    const std::pair<const char*, QPointF> lastCells[] = {
        {"columns: 3", {60, 100}},
        {"", {60, 100}},
        // Only the rows that the room holds are centred; the rest run on below.
        {"height: 90; childAlignment: Qt.AlignCenter", {60, 100}},
        {"columns: 2; childAlignment: Qt.AlignRight", {120, 150}},
        {"columns: 4; startCorner: Qt.AlignRight | Qt.AlignBottom", {0, 0}},
        {"rows: 3; vertical: true; height: 140; childAlignment: Qt.AlignCenter", {120, 50}},
    };
    for (const auto& [settings, expected] : lastCells) {
        // The hidden item takes no cell, so "last" is the seventh and not the eighth.
        const auto grid =
            LoadQml(QString(R"(CenterFixedGridLayoutGroup { width: 170; cellSize: "50x40"; spacing: "10x10"
            Repeater { model: 6; Item {} } Item { visible: false } Item { id: last } %1 })")
                        .arg(settings));
        Step();
        EXPECT_EQ(Find("last")->position(), expected) << settings;
    }
}

// A screen left alone is drawn less often, and far less while a popup's dim lies over it: for as long as the popup is
// shown on the stage, whichever way it goes.
TEST_F(Widgets, AScreenAtRestIsDrawnFarLessUnderAPopupThatDimsIt) {
    const auto popup = LoadQml("PopupFrame {}");
    EXPECT_EQ(Rest::FramesADrawing(), 1);
    Advance(Rest::kAfterSeconds + 0.5);
    EXPECT_EQ(Rest::FramesADrawing(), Rest::kFramesADrawingDimmed);

    // Hiding the popup is no touch: the drawing stays at rest and merely loses the dimmed rate,
    // with no further wait.
    popup->setVisible(false);
    EXPECT_EQ(Rest::FramesADrawing(), Rest::kFramesADrawingAtRest);
    popup->setVisible(true);
    EXPECT_EQ(Rest::FramesADrawing(), Rest::kFramesADrawingDimmed);
    TapAt({10, 10});
    EXPECT_EQ(Rest::FramesADrawing(), 1) << "a touch stirs the game, dim or not";

    // The touch started the rest period anew, so it has to pass again before the popup is removed.
    Advance(Rest::kAfterSeconds + 0.5);
    popup->setParentItem(nullptr);
    EXPECT_EQ(Rest::FramesADrawing(), Rest::kFramesADrawingAtRest) << "a popup taken off the stage dims nothing";
}

TEST_F(Widgets, TheCanvasMatchFollowsTheScreensShape) {
    // Width over height is about 0.69, 0.56, 0.6 and 0.75: the narrowest screen gives 0, the two
    // widest give 1, and the one between gives a value in between.
    const std::pair<QSizeF, float> matches[] = {
        {{1640, 2360}, 1}, {{1080, 1920}, 0}, {{1080, 1800}, 0.65F}, {{1536, 2048}, 1}};
    for (const auto& [screen, match] : matches) EXPECT_EQ(CanvasScalerResolutionMatchUpdater::MatchFor(screen), match);
}

TEST_F(Widgets, NestedListsTakeTheDragsOfTheirOwnDirectionAndScrollToTargetsWithinTheirEnds) {
    const auto outer = LoadQml<ScrollView>(R"(ScrollList { width: 400; height: 400; padding: 0; spacing: 0
        SubScrollRect { id: row; width: 400; height: 300; Item { width: 1200; height: 280 } }
        Item { id: middle; width: 400; height: 100 } Item { width: 400; height: 600 } Item { id: end; width: 400; height: 50 } })");
    auto* inner = Find<ScrollView>("row");
    Step();
    // Starts inside the row but goes 100 up and only 10 sideways, so the outer list takes it.
    DragFrom({200, 250}, {190, 150});
    Advance(3);
    EXPECT_GT(outer->Offset(), 50);
    EXPECT_EQ(inner->Offset(), 0);

    Await(ScrollviewExtensions::ScrollToTarget(*outer, Find("middle"), 0.2F).AsTask());
    EXPECT_EQ(outer->Offset(), 250);
    // At offset 250 the last 50 of the row's 300 still show at the top, so a drag at y = 25 lands
    // on the row and, being mostly sideways, moves it alone.
    DragFrom({300, 25}, {100, 20});
    EXPECT_GT(inner->Offset(), 50);
    EXPECT_EQ(outer->Offset(), 250);
    // The contents are 300 + 100 + 600 + 50 = 1050 high in a view of 400, which leaves 650 to
    // scroll. The last item starts at 1000, so the scroll stops at the end of the list.
    Await(ScrollviewExtensions::ScrollToTarget(*outer, Find("end"), 0.2F).AsTask());
    EXPECT_EQ(outer->Offset(), outer->MaxOffset());
}

TEST_F(Widgets, SortingOrdersAddUpAndEmptyShelvesHide) {
    LoadQml(R"(Item { SortingLayer { sortingLayer: 300; z: 2; Item { SortingOrderOffsetter { id: lifted; z: 5 } } }
        ShelfGraphics { id: bare; Item { visible: false } } ShelfGraphics { id: stocked; Item {} } })");
    Step(3);
    // The offsetter sets the z of its parent: 300 of the layer, 2 of the layer's z and 5 of its
    // own.
    EXPECT_EQ(Find("lifted")->parentItem()->z(), 307);
    EXPECT_TRUE(Find("stocked") && !Find("bare"));
}

TEST_F(Widgets, AHiderThatIsInterruptedStillEndsAtTheRestScale) {
    const auto item = LoadQml("Item { scale: 1.5 }");
    ObjectsHiderTweener hider;
    // The hider gets a bare pointer; the item is declared first and so outlives it.
    hider.targets = {item.get()};
    hider.Hide(true);
    Advance(0.2);
    hider.Show(true);
    // Showing starts over from 0, and must still end at 1.5, not at the scale caught halfway
    // through hiding.
    EXPECT_EQ(item->scale(), 0);
    Advance(1);
    EXPECT_TRUE(item->isVisible());
    EXPECT_EQ(item->scale(), 1.5);

    hider.Hide(true);
    Advance(1);
    EXPECT_FALSE(item->isVisible());
    // Without animation the scale is back at once, so no time is advanced.
    hider.Show(false);
    EXPECT_EQ(item->scale(), 1.5);
}

TEST_F(Widgets, ADissolveFadesOutAndBackWithoutShaders) {
    const auto dissolve = LoadQml("Dissolve { ScrollingPicture { id: face; source: 'ui/art/coin' } }");
    QQuickItem* holder = Find("face")->parentItem();
    // Half a second is the bottom of the fade, and one second brings the picture back in full.
    Advance(0.5);
    EXPECT_NEAR(holder->opacity(), 0, 0.001);
    EXPECT_NEAR(dissolve->property("edges").toFloat(), 0, 0.001);
    Advance(0.5);
    EXPECT_EQ(holder->opacity(), 1);
    EXPECT_EQ(dissolve->property("edges"), 1);
}

TEST_F(Widgets, ARewardDoublesUntilItIsSetUpAgain) {
    const auto reward = LoadQml<SoftCurrencyRewardGraphics>("SoftCurrencyReward {}");
    reward->Setup(25);
    reward->Upgrade();
    Advance(1);
    EXPECT_EQ(reward->amountLabel->Text(), "50");
    EXPECT_EQ(reward->RewardBonus(), 25);
    // A new setup drops the bonus of 25 and allows an upgrade again.
    reward->Setup(10);
    EXPECT_TRUE(reward->IsUpgradable());
    EXPECT_EQ(reward->TotalReward(), 10);
}

TEST_F(Widgets, TheReadyButtonCalmsDownOnlyAfterCallingForAttention) {
    const auto ready = LoadQml<ReadyButtonGraphics>("ReadyButton {}");
    // Nothing has called for attention yet, so this leaves the animator without a state.
    ready->TryResetReadyButtonToAnimationMode();
    EXPECT_EQ(ready->animator->CurrentState(), "");
    ready->CallForAttention();
    ready->TryResetReadyButtonToAnimationMode();
    EXPECT_EQ(ready->animator->CurrentState(), "Normal");
}

}  // namespace
}  // namespace vellmoor
