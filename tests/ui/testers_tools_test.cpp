#include "platform/system/application.h"
#include "support/battle_test.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/screens.h"

namespace vellmoor {
namespace {

// Where the testers' button stands in a development build, and a point in each corner of the stage.
constexpr QPointF kButtonPlace(26, 276);
// Inside the battle's testers' cards button, under the help button of the top bar.
constexpr QPointF kCardsButtonPlace(500, 102);
constexpr QPointF kBottomLeft(10, 950);
constexpr QPointF kTopRight(530, 10);

class QaTestersTools : public BattleTest {
protected:
    void TapThreeCorners() {
        for (const QPointF corner : {kBottomLeft, kTopRight, kBottomLeft}) {
            TapAt(corner);
            Step();
        }
    }

    // Any visible item of the testers' own, by its name.
    QStringList TestersItems() const {
        QStringList names;
        for (QQuickItem* item : VisibleItems()) {
            const QString name = NameOf(item);
            if (name.startsWith("testers") || name.startsWith("Testers") || name == "logConsole") names << name;
        }
        return names;
    }
};

// A player's build shows nothing of the testers' tools in a battle, where the testers' cards button would be, and
// neither the corner gesture nor a tap where the testers' button would stand opens anything. A development build
// has the overlay over the same battle, and the gesture opens its menu.
TEST_F(QaTestersTools, AreInDevelopmentBuildsAlone) {
    Start(BattleSetup{});
    if (!Application::IsDevelopmentBuild()) {
        EXPECT_THAT(TestersItems(), testing::IsEmpty());
        EXPECT_FALSE(Find("testersCardsButton")) << "The battle's testers' cards button is hidden";
        TapThreeCorners();
        TapAt(kButtonPlace);
        TapAt(kCardsButtonPlace);
        Step(5);
        EXPECT_THAT(TestersItems(), testing::IsEmpty()) << "Nothing opens";
        EXPECT_FALSE(Find("TestersMenuGraphics"));
        EXPECT_FALSE(Find("CardMockup")) << "No card popup opens";
        EXPECT_FALSE(Get<IScreenFlowController>()->IsPopupOpen(Screens::CardsMockup));
        return;
    }
    // The place tapped in a player's build is the cards button's own.
    QQuickItem* cardsButton = Find("testersCardsButton");
    ASSERT_TRUE(cardsButton);
    EXPECT_TRUE(cardsButton->contains(cardsButton->mapFromScene(kCardsButtonPlace)));
    EXPECT_TRUE(CanTap("testersButton"));
    EXPECT_FALSE(Find("testersMenu"));
    // Fitted to the safe area, which on a desktop is the whole window.
    QQuickItem* safeArea = Find("testersOverlay/SafeArea");
    ASSERT_TRUE(safeArea);
    EXPECT_TRUE(safeArea->parentItem()->inherits("vellmoor::SafeAreaHelper"));
    EXPECT_EQ(QRectF(safeArea->position(), safeArea->size()), QRectF(0, 0, 540, 960));
    EXPECT_EQ(Find("testersButton")->parentItem(), safeArea);
    TapThreeCorners();
    RunUntil([this] { return CanTap("testersMenu/closeButton"); }, "the testers' menu");
    Tap("testersMenu/closeButton");
    Step();
    EXPECT_FALSE(Find("testersMenu"));
    TapAt(kButtonPlace);
    RunUntil([this] { return Find("testersMenu"); }, "the testers' menu by its button");
}

}  // namespace
}  // namespace vellmoor
