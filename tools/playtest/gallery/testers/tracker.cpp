#include "platform/services/settings.h"
#include "playtest/gallery.h"
#include "playtest/gallery/saved_run.h"
#include "qa/tracker/tracker_tool.h"
#include "support/issue_tracker_server.h"
#include "ui/kit/scroll_view.h"

using namespace vellmoor;

namespace {

void WaitForTheReporter(GameHarness& game) {
    game.RunUntil([&] { return game.Find("TrackerTool") && !game.Find("trackerLoading"); }, "the bug reporter");
    game.Advance(0.5);
}

}  // namespace

// The testers' bug reporter over the campaign screen, with a tracker of its own on loopback: on a device without a
// token, the tracker's error in red, the form filled in for a bug with its list, status and priority chosen, the lists
// to choose from, and the overlay while the tracker is asked.
GALLERY_SHOT("qa-tracker") {
    IssueTrackerServer tracker;
    Settings::Set("hosts/issue_tracker", tracker.Host());
    Settings::Set("issue_tracker/default_list", "Vellmoor/QA/Bugs");
    ReachCampaign(game);

    Settings::Set("keys/issue_tracker_token", "");
    QAToolsTracker::ShowTrackerPanel();
    WaitForTheReporter(game);
    GalleryShot::SavePage(game, "not-set-up");
    Destroy(game.Find("TrackerTool"));
    game.Step();
    Settings::Set("keys/issue_tracker_token", "tk_7001234_Q4ZP0V8W3M2K9R6T1Y5H7J2L4N8B3X6C");

    tracker.SetAnswer("GET", "/team", {.status = 401, .body = R"({"err":"Token invalid","ECODE":"OAUTH_025"})"});
    game.ExpectError("Error \\(code 401\\) in Request");
    QAToolsTracker::ShowTrackerPanel();
    WaitForTheReporter(game);
    GalleryShot::SavePage(game, "error");

    tracker.Stock();
    game.Tap("trackerRefresh");
    WaitForTheReporter(game);
    auto* reporter = game.Find<TrackerTool>("TrackerTool");
    reporter->taskName->property("input").value<QQuickItem*>()->setProperty("text", "Cards vanish after the shop");
    reporter->taskDescription->property("input").value<QQuickItem*>()->setProperty(
        "text", "The hand was empty when the fight began");
    game.Tap("tagBug");
    game.Tap("trackerScreenshot");
    game.Advance(0.3);
    GalleryShot::SavePage(game, "form");

    game.Tap("trackerList/opener");
    game.Advance(0.3);
    GalleryShot::SavePage(game, "lists");
    game.Tap("trackerList/opener");

    // A tracker that does not answer keeps the overlay up; the request is given up on when the game ends.
    tracker.SetAnswer("GET", "/team", {.stall = true});
    game.IgnoreErrors("CustomNetworking");
    game.Tap("trackerRefresh");
    game.Advance(0.5);
    GalleryShot::SavePage(game, "loading");
    Destroy(reporter);
    game.Step();
}
