#pragma once

#include <QJsonArray>

#include "platform/system/diagnostics.h"
#include "support/game_test.h"
#include "ui/screen_flow/i_touch_blocker_service.h"
#include "ui/screen_flow/screen_flow_controller.h"

namespace vellmoor {

// The booted game on an empty screen called "First". "Second" is another; "Broken" names a scene that does not exist.
class FlowTest : public GameTest {
protected:
    void SetUp() override {
        Boot();
        flow = std::dynamic_pointer_cast<ScreenFlowController>(Get<IScreenFlowController>());
        touch = Get<ITouchBlockerService>();
        AddScreen("First", "EmptyTransition");
        AddScreen("Second", "EmptyTransition");
        AddScreen("Broken", "NoSuchScene", true);
        Await(flow->PushScreen("First"));
        Settle();
    }

    void AddScreen(const QString& name, const QString& scene, bool isPopup = false) {
        const auto config = std::make_shared<StackableScreenConfig>();
        config->ScreenName = name;
        config->Scenes = {{scene}};
        config->IsPopup = isPopup;
        flow->RegisterScreen(config);
    }

    // Long enough for any animation and for the back key's delay.
    void Settle() { Advance(1); }

    void PressBack() {
        Back();
        Settle();
    }

    static QString Popups() { return Diagnostics::Read("popups").toVariant().toStringList().join(' '); }

    // Nothing is open and nothing is held: the back key asks the exit question, which takes taps.
    void ExpectIdle() {
        Settle();
        EXPECT_EQ(Popups(), "");
        EXPECT_FALSE(touch->IsBlocked()) << qPrintable(DescribeState());
        PressBack();
        ASSERT_EQ(Popups(), "ExitGamePopup") << qPrintable(DescribeState());
        Tap("denyButton");
        Settle();
    }

    Ref<ScreenFlowController> flow;
    Ref<ITouchBlockerService> touch;
    Lifetime life;
};

}  // namespace vellmoor
