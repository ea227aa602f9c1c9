/*
 * Plays the game at random and expects no stall, then leaks a touch block and expects the stall to
 * name it.
 */
#include "support/monkey.h"

#include "flow_test.h"
#include "ui/settings/settings_graphics.h"

namespace vellmoor {
namespace {

using RandomPlay = FlowTest;

TEST_F(RandomPlay, TheMonkeyFindsNoStallUntilAKeyIsLeaked) {
    const auto settings = LoadQml<Button>("TextButton {}");
    settings->setZ(1);
    settings->OnClick.Subscribe(life, [] { SettingsGraphics::Open(); });
    Monkey monkey(*this, 2);
    monkey.Play(180);
    EXPECT_EQ(monkey.stall, std::nullopt);
    // Without these screens a clean run would prove little, as the monkey might have gone nowhere.
    EXPECT_THAT(monkey.screensSeen, testing::IsSupersetOf<QString>({"SettingsPopup", "GdprPopup", "ExitGamePopup"}));

    const TouchBlockedScope leaked("a forgotten key");
    monkey.Play(90);
    EXPECT_TRUE(monkey.stall.value_or("").contains("a forgotten key"));
}

}  // namespace
}  // namespace vellmoor
