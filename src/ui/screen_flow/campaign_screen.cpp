/*
 * Forwards to a function set beforehand; the last one set wins.
 */
#include "ui/screen_flow/campaign_screen.h"

#include "platform/system/error.h"

namespace vellmoor::CampaignScreen {
namespace {

// Constant-initialized, so it is null before any static object of another file can call SetOpener.
Task<> (*opener)(WorldFocusCriterion) = nullptr;

}  // namespace

bool SetOpener(Task<> (*open)(WorldFocusCriterion initialWorldCriterion)) {
    opener = open;
    return true;
}

Task<> Open(WorldFocusCriterion initialWorldCriterion) {
    if (!opener) throw Error("The campaign screen has no opener: the hub's screens are not linked");
    return opener(initialWorldCriterion);
}

}  // namespace vellmoor::CampaignScreen
