#include "core/game_services.h"
#include "platform/assets/picture.h"
#include "platform/text/label.h"
#include "store/ui/purchase_success_confirmation_graphics.h"
#include "store/ui/use_currency_confirmation_popup_graphics.h"
#include "support/game_test.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {
namespace {

using StorePopups = GameTest;

QString TopPopup() {
    return Get<IScreenFlowController>()->GetTopPopupName();
}

TEST_F(StorePopups, ASpendConfirmationAnswersOnceItHasClosedWithExactlyOneAction) {
    Boot();
    struct Case {
        const char* name;
        std::function<void(GameHarness&)> answer;
        bool confirms;
    };
    for (const auto& [name, answer, confirms] :
         {Case{"the price button", [](GameHarness& game) { game.Tap("action/hc"); }, true},
          {"the back key", [](GameHarness& game) { game.Back(); }, false},
          {"the close button", [](GameHarness& game) { game.Tap("closeButton"); }, false}}) {
        SCOPED_TRACE(name);
        int confirmed = 0;
        int declined = 0;
        const Task<> answered = UseCurrencyConfirmationPopupGraphics::OpenAndWaitForAnswer(
            {.PopupTitle = "Golden Chest",
             .ProductDescription = "Better equipment",
             .Cta = "300",
             .Icon = PictureRef("ui/art/chest_golden_closed"),
             .TransactionType = ProductTransactionType::Hc},
            [&] { ++confirmed; }, [&] { ++declined; });
        Step(30);
        EXPECT_FALSE(answered.IsCompleted()) << "Nothing is answered before the player chooses";
        EXPECT_EQ(TopPopup(), "UseCurrencyConfirmationPopup");
        EXPECT_EQ(Find<Label>("name")->Text(), "Better equipment");
        answer(*this);
        Await(answered);
        EXPECT_EQ(confirmed, confirms ? 1 : 0);
        EXPECT_EQ(declined, confirms ? 0 : 1);
        EXPECT_TRUE(TopPopup().isNull());
        Step(30);
        EXPECT_EQ(confirmed + declined, 1) << "One answer, once";
    }
}

TEST_F(StorePopups, ASuccessPopupIsPushedWithItsPictureOrThePurseAndCallsBackOnceWhenGone) {
    Boot();
    for (const QString& picture : {QString("ui/art/gem_pile"), QString()}) {
        int closed = 0;
        Await(PurchaseSuccessConfirmationGraphics::Open("Pile of Crystals", picture, [&] { ++closed; }));
        EXPECT_EQ(TopPopup(), "PurchaseSuccess");
        EXPECT_EQ(Find<Label>("title")->Text(), "Pile of Crystals");
        EXPECT_EQ(Find<Picture>("picture")->Source(), picture.isEmpty() ? "ui/art/coin_pile" : picture);
        EXPECT_EQ(closed, 0);
        Tap("okButton");
        Step(60);
        EXPECT_EQ(closed, 1);
        EXPECT_TRUE(TopPopup().isNull());
    }
    // Removed by a full-screen push, it still calls back.
    int closed = 0;
    Await(PurchaseSuccessConfirmationGraphics::Open("Hoard", {}, [&] { ++closed; }));
    OpenMainMenu();
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace vellmoor
