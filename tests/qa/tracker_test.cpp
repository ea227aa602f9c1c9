/*
 * Drives the testers' issue reporter by pointer and keyboard while an IssueTrackerServer held by
 * the fixture answers, then compares the requests it recorded with the status line and the form.
 * SetUp stores the server's host and the token before the main menu opens. OpenReporter loads the
 * lists at once, so other answers, settings and expected errors have to be in place before it is
 * called. Choose, Type and Create then work on the open reporter. The plain TESTs do without the
 * fixture and check URLs, replies, bodies, aspect ratios and, with a harness of their own, a
 * window on screen.
 */
#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>
#include <QJsonDocument>
#include <QRegularExpression>

#include "content/localization/i_localization.h"
#include "platform/scene/renderer_info.h"
#include "platform/scene/stage.h"
#include "platform/services/settings.h"
#include "qa/overlay/debug_component.h"
#include "qa/tracker/tracker_tool.h"
#include "support/game_test.h"
#include "support/issue_tracker_server.h"
#include "ui/kit/scroll_view.h"

namespace vellmoor {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// A tester's personal token, of the tracker's form.
constexpr char kToken[] = "tk_7001234_Q4ZP0V8W3M2K9R6T1Y5H7J2L4N8B3X6C";

// Compared for equality with the status label's colour: green after a load or a filing that
// worked, red after one that failed.
const QColor kGreen(0, 255, 0);
const QColor kRed(255, 0, 0);

// The lists as the reporter offers them, sorted; option 0 is the drop-down's "none".
enum ListOption { kSketches = 1, kIdeas = 2, kBugs = 3, kPolish = 4 };

// The helpers act through the stage as a tester would, while the assertions read two sides: the
// reporter's own members and the requests the server has recorded.
class QaTracker : public GameTest {
protected:
    void SetUp() override {
        // Both settings must hold a value here, because a reporter that lacks either one sends no
        // request and ends in a red line.
        Settings::Set("hosts/issue_tracker", tracker.Host());
        Settings::Set("keys/issue_tracker_token", kToken);
        OpenMainMenu();
    }

    // Opens the reporter by pointer, by the testers' button and the menu's "Tracker" button, and waits for its first
    // load.
    TrackerTool& OpenReporter() {
        Tap("testersButton");
        // The close button serves as the sign that the menu is up and takes taps.
        RunUntil([this] { return CanTap("testersMenu/closeButton"); }, "the testers' menu");
        // Until the menu has come in, its entries are not where they will stay.
        Advance(0.5);
        // The search starts from the menu list's content, so an item named "Tracker" elsewhere on
        // the stage cannot be taken for the entry. The entry may lie outside the visible part of
        // the list, hence the scroll before the tap.
        auto* list = Find<ScrollView>("testersMenu/menuList");
        QQuickItem* entry = list ? FindIn(list->content, "Tracker") : nullptr;
        if (!entry) throw Error("The testers' menu has no Tracker button");
        list->ScrollTo(entry);
        Step(2);
        Tap(entry);
        Step();
        // Both halves are needed: before the reporter exists nothing is loading either, so the
        // second alone would end the wait too early. The wait also ends after a load that failed,
        // so a caller has to look at StatusLine() to learn how it went.
        RunUntil([this] { return Find("TrackerTool") && !Find("trackerLoading"); }, "the reporter's first load");
        EXPECT_FALSE(Find("testersMenu")) << "The menu has made way for the reporter";
        return *Find<TrackerTool>("TrackerTool");
    }

    // Depth first: a child is compared before its own subtree, and that subtree before the next
    // sibling, so the first match in that order wins. The parent itself is not compared, and
    // nullptr means that nothing below it has the name.
    static QQuickItem* FindIn(QQuickItem* parent, const QString& name) {
        for (QQuickItem* child : parent->childItems()) {
            if (child->objectName() == name) return child;
            if (QQuickItem* found = FindIn(child, name)) return found;
        }
        return nullptr;
    }

    // Types into the field, key by key, as a tester at a keyboard does.
    void Type(const QString& field, const QString& text) {
        // The key events below go to the window, which hands them to the item with active focus,
        // so the focus has to be set first. Nothing clears the field: text typed twice adds to
        // what is there.
        Find(field + "/input")->forceActiveFocus();
        for (const QChar letter : text) {
            // The key code is 0 and the letter travels as the event's text, so any letter can be
            // typed without a mapping to keys.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(letter));
            // sendEvent delivers before it returns, so the events may live on the stack and the
            // letters arrive in their order.
            QGuiApplication::sendEvent(&Stage::Window(), &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(letter));
            QGuiApplication::sendEvent(&Stage::Window(), &release);
        }
        Step();
    }

    // Opens the drop-down, scrolls to the option as a tester would and taps it.
    void Choose(const QString& selector, int option) {
        // The opener is tapped before the option is looked up, so when the option is missing and
        // this throws, the drop-down is left open.
        Tap(selector + "/opener");
        auto* dropDown = Find<SavedStateDropDown>(selector);
        QQuickItem* entry = FindIn(dropDown->optionsList->content, QString("option%1").arg(option));
        if (!entry) throw Error(QString("%1 has no option %2").arg(selector).arg(option));
        dropDown->optionsList->ScrollTo(entry);
        Step(2);
        Tap(entry);
    }

    // Waits for at least one request more than before and for the loading overlay to go. A filing
    // that is refused before anything is sent would never meet this, so such a test has to tap the
    // button itself. A screenshot is a second request, which the caller awaits separately.
    void Create() {
        const size_t before = tracker.Requests().size();
        Tap("trackerCreate");
        RunUntil([&] { return tracker.Requests().size() > before && !Find("trackerLoading"); }, "the filing");
    }

    // The reporter's status line, also while the overlay hides it.
    QString StatusLine() { return Find<TrackerTool>("TrackerTool")->statusLabel->Text(); }
    QColor StatusColour() { return Find<TrackerTool>("TrackerTool")->statusLabel->Color(); }

    // Walks backwards to find the newest filing; an attachment's path ends in "/attachment" and is
    // passed over. With no filing at all it records a failure and returns an empty request, so the
    // caller runs on and its own expectations fail as well.
    IssueTrackerServer::Request LastTask() {
        for (auto request = tracker.Requests().rbegin(); request != tracker.Requests().rend(); ++request) {
            if (request->path.endsWith("/task")) return *request;
        }
        ADD_FAILURE() << "No task was filed";
        return {};
    }

    // Constructed before SetUp runs, which reads its host, and made anew for each test, so request
    // counts start without those of another test.
    IssueTrackerServer tracker;
};

// Follows one bug from the form to the two requests it causes, the task and then its screenshot,
// and back to the status line.
TEST_F(QaTracker, FilesABugWithItsScreenshotByPointer) {
    // Something of the testers' own in the corner, over everything, which the screenshot must leave out, as it leaves
    // out the testers' button.
    const Ref<QQuickItem> overlay = LoadQml("Rectangle { width: 24; height: 24; color: '#ff00ff'; z: 2000 }");
    // The mark is what makes the filing's capture hide this item; the pixel check further down
    // relies on it.
    DebugComponent::MarkForCapture(overlay.get());
    TrackerTool& reporter = OpenReporter();
    EXPECT_EQ(StatusLine(), "Initialized!");
    EXPECT_EQ(StatusColour(), kGreen);

    Choose("trackerList", kBugs);
    EXPECT_EQ(reporter.statusSelector->Options(), QStringList({"Open", "to do", "done"}))
        << "A list without statuses takes the space's, since its folder does not override them";
    // Options() leaves out the "none" entry while Value() counts it: "to do" is at index 1 of the
    // options and so has value 2.
    EXPECT_EQ(reporter.statusSelector->Value(), 2) << "\"to do\" is preferred";
    EXPECT_EQ(reporter.prioritySelector->Value(), 3) << "\"normal\" is preferred";
    Type("trackerTitle", "Cards vanish");
    EXPECT_EQ(reporter.taskName->property("input").value<QQuickItem*>()->property("text").toString(), "Cards vanish");
    Type("trackerDescription", "The hand was empty after the shop");
    Tap("tagBug");
    Tap("trackerScreenshot");
    Create();
    // The attachment's path needs the id from the reply to the task, so it is sent after it, and
    // Create() is satisfied by the first request alone.
    RunUntil([&] { return !tracker.RequestsTo("POST", "/task/86c1x7/attachment").empty(); }, "the screenshot");
    Step();

    // The path is given without the "/api/v2" that the recorded paths start with.
    const auto tasks = tracker.RequestsTo("POST", "/list/1001/task");
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks[0].query, "archived=false");
    EXPECT_EQ(tasks[0].headers.value("content-type"), "application/json");
    // The body is compared as text, not parsed, so the order of the keys and the explicit null
    // count too. In the raw pieces \n is the two characters of a JSON escape; the piece that is
    // not raw ends in \", which closes the JSON string.
    EXPECT_EQ(QString::fromUtf8(tasks[0].body),
              R"({"name":"Cards vanish","description":null,"markdown_description":"### STR:\n1. PassoA\n2. PassoB\n\n)"
              R"(### O Que Ocorreu:\nThe hand was empty after the shop\n\n### O Que Deveria ter Ocorrido:\n\n)"
              "#### Taxa de Reprodução: X/3\","
              R"("tags":["qt","bug"],"status":"to do","priority":3})");

    const auto attachments = tracker.RequestsTo("POST", "/task/86c1x7/attachment");
    ASSERT_EQ(attachments.size(), 1u);
    EXPECT_TRUE(attachments[0].query.isNull()) << "The attachment goes without a query";
    EXPECT_EQ(attachments[0].headers.value("content-type"),
              "multipart/form-data; boundary=bfuhfhbaufhbbaufyy23ygyb4fo877");
    // The body has two parts in a fixed order: a plain field with the file's name, then the file
    // itself with its type.
    const auto parts = IssueTrackerServer::Parts(attachments[0]);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].headers.value("content-disposition"), R"(form-data; name="filename")");
    EXPECT_EQ(parts[0].content, "screenshot.png");
    EXPECT_EQ(parts[1].headers.value("content-disposition"),
              R"(form-data; name="attachment"; filename="screenshot.png")");
    EXPECT_EQ(parts[1].headers.value("content-type"), "image/png");
    // QBuffer takes a pointer to a non-const array, while parts is const. The cast holds because
    // the reader only reads, and parts outlives the buffer.
    QBuffer png(const_cast<QByteArray*>(&parts[1].content));
    // A reader instead of QImage::fromData, since it can say why the decoding failed.
    QImageReader reader(&png, "PNG");
    const QImage shot = reader.read();
    ASSERT_FALSE(shot.isNull()) << reader.errorString().toStdString();
    // The window's size is in logical pixels and the image's in physical ones: a window of 540 by
    // 960 at a ratio of 2 has to give 1080 by 1920.
    EXPECT_EQ(shot.size(), Stage::Window().size() * Stage::Window().devicePixelRatio());
    // The overlay covers the 24 by 24 units at the top left, so pixel (4, 4) would show its colour
    // had it stayed visible.
    EXPECT_NE(shot.pixelColor(4, 4), QColor("#ff00ff")) << "The testers' overlay is hidden for the capture";
    EXPECT_TRUE(overlay->isVisible()) << "and shown again after it";
    EXPECT_TRUE(Find("testersButton")) << "as is the testers' button";

    EXPECT_EQ(StatusLine(), "Created Task ID '86c1x7' at board 'Bugs'");
    EXPECT_EQ(StatusColour(), kGreen);
    for (const IssueTrackerServer::Request& request : tracker.Requests()) {
        EXPECT_EQ(request.headers.value("authorization"), kToken) << "The token alone, without a scheme word";
    }
    EXPECT_THAT(Logged(kToken), IsEmpty());
    EXPECT_EQ(reporter.taskName->property("input").value<QQuickItem*>()->property("text").toString(), "Cards vanish")
        << "The typed inputs stay in the form";
}

// The first load asks for the teams without a query and for the rest with archived=false, by the ids of the replies,
// which may come as numbers.
TEST_F(QaTracker, LoadsTheTeamsSpacesAndListsByTheRepliesIds) {
    // A default list is named by its whole path, as it appears in the drop-down. It is set before
    // the reporter opens because the first load makes the choice.
    Settings::Set("issue_tracker/default_list", "Vellmoor/QA/Polish");
    TrackerTool& reporter = OpenReporter();
    std::vector<std::pair<QByteArray, QByteArray>> asked;
    for (const auto& request : tracker.Requests()) asked.emplace_back(request.path, request.query);
    // The order is left open, but the match is exact in number: a request sent twice or one too
    // many fails as well.
    EXPECT_THAT(asked, testing::UnorderedElementsAre(
                           std::pair<QByteArray, QByteArray>("/api/v2/team", QByteArray()),
                           std::pair<QByteArray, QByteArray>("/api/v2/team/90150/space", "archived=false"),
                           std::pair<QByteArray, QByteArray>("/api/v2/space/77/folder", "archived=false"),
                           std::pair<QByteArray, QByteArray>("/api/v2/space/77/list", "archived=false"),
                           std::pair<QByteArray, QByteArray>("/api/v2/space/78/folder", "archived=false"),
                           std::pair<QByteArray, QByteArray>("/api/v2/space/78/list", "archived=false")));
    // A list in a folder reads space/folder/list and one directly in a space reads space/list.
    // This sorted order is what the numbers of ListOption stand on.
    EXPECT_EQ(reporter.parentList->Options(),
              QStringList({"Art/Sketches", "Vellmoor/Ideas", "Vellmoor/QA/Bugs", "Vellmoor/QA/Polish"}));
    EXPECT_EQ(reporter.parentList->Value(), kPolish) << "The default list of the settings is chosen";
    EXPECT_EQ(reporter.statusSelector->Options(), QStringList({"Review", "backlog"})) << "The list's own statuses";
    // Value 2 is "backlog", so the first option, "Review", is not simply taken. The filing into
    // this list in the next test expects the same status.
    EXPECT_EQ(reporter.statusSelector->Value(), 2);
}

// What goes into a task follows the chosen list (its statuses and priorities, or none), the tags and the details
// toggle.
TEST_F(QaTracker, TheTaskFollowsTheListTagsAndToggles) {
    // Two of the expected values do double duty: a null status also means that the status selector
    // is hidden, and priority 1 that the priority selector is.
    struct Case {
        int list;
        bool bug;
        bool details;
        QByteArray path;
        QJsonValue status;
        int priority;
        QString descriptionStart;
    };
    const QString typed = "Shop prices overlap";
    const Case cases[] = {
        // No statuses anywhere and no priority feature: both selectors hidden.
        {kSketches, false, false, "/api/v2/list/2001/task", QJsonValue::Null, 1, typed},
        // An empty list of statuses of its own hides the status selector; the space's priorities still show.
        {kIdeas, false, true, "/api/v2/list/1003/task", QJsonValue::Null, 3,
         "### Description:\n" + typed + "\n\n\n---\n"},
        {kPolish, true, false, "/api/v2/list/1002/task", "backlog", 3, "### STR:\n"},
        {kBugs, true, true, "/api/v2/list/1001/task", "to do", 3, "### STR:\n"},
    };
    TrackerTool& reporter = OpenReporter();
    EXPECT_EQ(reporter.parentList->Value(), kSketches) << "Without a default list, the first";
    EXPECT_THROW(Choose("trackerList", 0), Error) << "A task has to go into a list: none is no choice";
    // The Choose above threw with the drop-down open; this tap on the opener closes it again.
    Tap("trackerList/opener");
    EXPECT_FALSE(CanTap("trackerStatus/opener")) << "The first list has no statuses, and no priorities";
    EXPECT_FALSE(CanTap("trackerPriority/opener"));
    // Typed once for all the rows, because the form keeps its inputs after a filing; typing again
    // in the loop would append to them.
    Type("trackerTitle", "Overlap");
    Type("trackerDescription", typed);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.path.toStdString());
        Choose("trackerList", row.list);
        EXPECT_EQ(CanTap("trackerStatus/opener"), !row.status.isNull());
        EXPECT_EQ(CanTap("trackerPriority/opener"), row.priority != 1);
        // The toggles keep their state from row to row, so each is tapped only where it differs.
        // Going from the Ideas row to the Polish row, the bug tag is switched on and the details
        // off; for the Bugs row only the details are tapped again.
        if (Find<Toggle>("tagBug")->IsOn() != row.bug) Tap("tagBug");
        if (reporter.includeSystemDescriptionToggle->IsOn() != row.details) Tap("trackerSystemDetails");
        Create();

        const IssueTrackerServer::Request task = LastTask();
        EXPECT_EQ(task.path, row.path);
        const QJsonObject body = QJsonDocument::fromJson(task.body).object();
        // All six keys are sent even when a selector is hidden: the status then goes out as null
        // instead of being left out. The comparison of the status tells the two apart, since a
        // missing key reads as undefined, which does not equal null.
        EXPECT_EQ(body.keys().size(), 6);
        EXPECT_EQ(body.value("status"), row.status);
        EXPECT_EQ(body.value("priority").toInt(), row.priority);
        EXPECT_TRUE(body.value("description").isNull());
        EXPECT_EQ(body.value("tags").toArray(), row.bug ? QJsonArray({"qt", "bug"}) : QJsonArray({"qt"}));
        const QString description = body.value("markdown_description").toString();
        EXPECT_THAT(description.toStdString(), StartsWith(row.descriptionStart.toStdString()));
        EXPECT_EQ(description.contains("### Game / System Attributes:\n * [App] Name: "), row.details);
        if (row.details) EXPECT_THAT(description.toStdString(), HasSubstr("(Aspect Ratio="));
        EXPECT_EQ(StatusColour(), kGreen) << StatusLine().toStdString();
    }
    EXPECT_THAT(tracker.RequestsTo("POST", "/task/86c1x7/attachment"), IsEmpty()) << "No screenshot was asked for";
}

// A tracker that refuses: the red line, the log with the request's address and the tracker's answer, never the
// token, even when the tracker's answer repeats it.
TEST_F(QaTracker, ATrackerThatAnswersAnErrorIsShownInRed) {
    // The answer repeats the token in its text, so the log shows whether replies are masked before
    // they are written.
    tracker.SetAnswer(
        "GET", "/team",
        {.status = 401, .body = QByteArray(R"({"err":"Token invalid: )") + kToken + R"(","ECODE":"OAUTH_025"})"});
    // The expected line is a regular expression, so the part with the brackets and the host is
    // escaped. The last part expects [token] where the answer had the token.
    ExpectError(
        QRegularExpression::escape(
            QString("[CustomNetworking] Error (code 401) in Request 'https://%1/api/v2/team': ").arg(tracker.Host())) +
        ".*\nErrorResponse: \\{\"err\":\"Token invalid: \\[token\\]\",\"ECODE\":\"OAUTH_025\"\\}");
    OpenReporter();
    EXPECT_THAT(StatusLine().toStdString(),
                AllOf(StartsWith("An error occurred while refreshing data. Check the log!\n"),
                      HasSubstr(Localize("qa.tracker.refused_token").toStdString())));
    EXPECT_EQ(StatusColour(), kRed);
    EXPECT_FALSE(CanTap("trackerCreate")) << "The form offers only the refresh and close buttons";
    EXPECT_TRUE(CanTap("trackerRefresh"));
    EXPECT_THAT(Logged(kToken), IsEmpty());

    // Fixed on the tracker's side, a refresh brings the form back.
    tracker.Stock();
    Tap("trackerRefresh");
    // The status line is the thing to wait for: it still shows the error until the refresh has
    // succeeded.
    RunUntil([this] { return StatusLine() == "Initialized!"; }, "the refresh");
    EXPECT_TRUE(CanTap("trackerCreate"));

    // A filing that fails leaves the typed inputs for another try.
    tracker.SetAnswer("POST", "/list/2001/task", {.status = 500, .body = R"({"err":"Internal"})"});
    ExpectError(
        "\\[CustomNetworking\\] Error \\(code 500\\) in Request 'https://.*/api/v2/list/2001/task\\?archived=false'");
    Choose("trackerList", kSketches);
    Type("trackerTitle", "Lost gems");
    Create();
    EXPECT_EQ(StatusLine(), "An error happened while creating task. Check the log!");
    EXPECT_EQ(StatusColour(), kRed);
    EXPECT_TRUE(CanTap("trackerCreate"));
}

// Every request carries the token, so a tracker (or whatever answers in its place) that points elsewhere is not
// followed: the redirect is an error, and the other host hears nothing, neither the token nor the task.
TEST_F(QaTracker, ARedirectIsAnErrorAndTheOtherHostHearsNothing) {
    // A second server, whose record of requests must stay empty to the end of the test.
    IssueTrackerServer elsewhere;
    const QByteArray away = "https://" + elsewhere.Host().toUtf8() + "/api/v2";
    tracker.SetAnswer("GET", "/team", {.status = 307, .location = away + "/team"});
    ExpectError("Error \\(code 307\\) in Request 'https://.*/api/v2/team': Redirected to '" +
                QRegularExpression::escape(away) + "/team', not followed");
    OpenReporter();
    EXPECT_THAT(StatusLine().toStdString(), StartsWith("An error occurred while refreshing data. Check the log!"));
    EXPECT_EQ(StatusColour(), kRed);

    // A filing sent on with its body is refused the same way.
    tracker.Stock();
    // Status 308, like 307, asks for the same method and body at the new address, so following it
    // would hand over the whole task.
    tracker.SetAnswer("POST", "/list/2001/task", {.status = 308, .location = away + "/list/2001/task"});
    ExpectError("Error \\(code 308\\) in Request 'https://.*/api/v2/list/2001/task\\?archived=false'");
    Tap("trackerRefresh");
    RunUntil([this] { return StatusLine() == "Initialized!"; }, "the refresh");
    Choose("trackerList", kSketches);
    Type("trackerTitle", "Lost gems");
    Create();
    EXPECT_EQ(StatusLine(), "An error happened while creating task. Check the log!");
    EXPECT_EQ(tracker.RequestsTo("POST", "/list/2001/task").size(), 1u);
    // Leaves time for a late request to arrive; without it the empty record could merely mean that
    // it was looked at too soon.
    Advance(1);
    EXPECT_THAT(elsewhere.Requests(), IsEmpty());
    EXPECT_THAT(Logged(kToken), IsEmpty());
}

// A team name that matches none in the reply does not stop the load by itself. The id stays empty,
// the path becomes /team//space, and the 404 to that is what turns the status line red.
TEST_F(QaTracker, WithoutATeamOfThatNameTheSpacesAreAskedWithAnEmptyId) {
    Settings::Set("issue_tracker/team", "Nobody's Studio");
    ExpectError("Error \\(code 404\\) in Request 'https://.*/api/v2/team//space\\?archived=false'");
    OpenReporter();
    EXPECT_FALSE(tracker.RequestsTo("GET", "/team//space").empty());
    EXPECT_THAT(StatusLine().toStdString(), StartsWith("An error occurred while refreshing data. Check the log!"));
}

// Ids come from the tracker's replies and go into paths of requests that carry the token: they stay in their own
// segment, and "." and ".." are not sent at all.
TEST_F(QaTracker, IdsFromRepliesCannotRedirectARequest) {
    // The answers below are registered under the encoded paths, so a space's lists load only if
    // its id was sent as one segment: "7/../../team" has to arrive as "7%2F..%2F..%2Fteam", and
    // the "?" of the second id as "%3F".
    tracker.SetAnswer("GET", "/team/90150/space",
                      {.body = R"({"spaces":[{"id":"7/../../team","name":"Up"},{"id":"8?archived=true&x=","name":"Q"},
                                             {"id":"space 9","name":"Spaced"}]})"});
    tracker.SetAnswer("GET", "/space/7%2F..%2F..%2Fteam/folder", {.body = R"({"folders":[]})"});
    tracker.SetAnswer("GET", "/space/7%2F..%2F..%2Fteam/list", {.body = R"({"lists":[{"id":"..","name":"Dots"},
                                                                                        {"id":".","name":"Dot"}]})"});
    tracker.SetAnswer("GET", "/space/8%3Farchived%3Dtrue%26x%3D/folder", {.body = R"({"folders":[]})"});
    tracker.SetAnswer("GET", "/space/8%3Farchived%3Dtrue%26x%3D/list", {.body = R"({"lists":[]})"});
    tracker.SetAnswer("GET", "/space/space%209/folder", {.body = R"({"folders":[]})"});
    tracker.SetAnswer("GET", "/space/space%209/list",
                      {.body = R"({"lists":[{"id":"a/b","name":"Slashed"},{"id":"ok-1_2.3~","name":"Plain"}]})"});
    // The id in the reply to a filing goes into the attachment's path, so it needs the same care
    // as those of the first load.
    tracker.SetAnswer("POST", "/list/a%2Fb/task", {.body = R"({"id":"../attachment?x","name":"t"})"});
    tracker.SetAnswer("POST", "/task/..%2Fattachment%3Fx/attachment", {.body = "{}"});
    tracker.SetAnswer("POST", "/list/ok-1_2.3~/task", {.body = R"({"id":"..","name":"t"})"});
    // The pattern matches one dot or two, so it covers the refusal for both lists named by dots.
    ExpectError("Refused the listId \"\\.\\.?\" in the path /list/\\{listId\\}/task");
    ExpectError("Refused the taskId \"\\.\\.\" in the path /task/\\{taskId\\}/attachment");

    TrackerTool& reporter = OpenReporter();
    EXPECT_EQ(reporter.parentList->Options(), QStringList({"Spaced/Plain", "Spaced/Slashed", "Up/Dot", "Up/Dots"}));
    // Stays on for the whole loop. Each filing that succeeds therefore goes on to a second path,
    // built from the task's id, and "Spaced/Plain" can fail only there.
    Tap("trackerScreenshot");
    // Only whether refusal is empty matters; its text is not compared with anything.
    struct Case {
        QString list;
        QString refusal;  // empty: filed
    };
    // "Dots" and "Dot" are refused over the list's id before anything is sent. "Slashed" sends its
    // task and its attachment. "Plain" sends its task, but the reply's id is "..", so the
    // attachment is refused and the filing ends in red.
    for (const Case& row : {Case{"Up/Dots", "refused"}, Case{"Up/Dot", "refused"}, Case{"Spaced/Slashed", ""},
                            Case{"Spaced/Plain", "refused"}}) {
        SCOPED_TRACE(row.list.toStdString());
        // The option's number is its index plus one, because option 0 is "none": "Spaced/Slashed",
        // at index 1, is option 2.
        Choose("trackerList", reporter.parentList->Options().indexOf(row.list) + 1);
        const size_t before = tracker.Requests().size();
        // Create() would not do here, since it waits for a new request and the refused lists send
        // none.
        Tap("trackerCreate");
        RunUntil([this] { return !Find("trackerLoading"); }, "the filing");
        if (row.refusal.isEmpty()) {
            EXPECT_THAT(StatusLine().toStdString(), StartsWith("Created Task ID '../attachment?x'"));
        } else {
            EXPECT_THAT(StatusLine().toStdString(),
                        AllOf(StartsWith("An error happened while creating task. Check the log!\n"),
                              HasSubstr(Localize("qa.tracker.refused_id").toStdString())));
        }
        if (row.list.startsWith("Up/")) EXPECT_EQ(tracker.Requests().size(), before) << "Nothing left";
    }

    QStringList paths;
    for (const IssueTrackerServer::Request& request : tracker.Requests()) {
        paths << request.path;
        // The path is split as it was sent: "..%2Fattachment%3Fx" is a single segment and passes,
        // whereas a bare ".." between two slashes would fail.
        EXPECT_THAT(request.path.split('/'), AllOf(Not(Contains("..")), Not(Contains("."))));
        // No id may have added to the query, such as the "archived=true" within the second space's
        // id.
        EXPECT_TRUE(request.query.isNull() || request.query == "archived=false") << request.query.toStdString();
    }
    EXPECT_THAT(paths, testing::IsSupersetOf(
                           {"/api/v2/space/7%2F..%2F..%2Fteam/list", "/api/v2/space/8%3Farchived%3Dtrue%26x%3D/folder",
                            "/api/v2/space/space%209/list", "/api/v2/list/a%2Fb/task",
                            "/api/v2/task/..%2Fattachment%3Fx/attachment", "/api/v2/list/ok-1_2.3~/task"}));
}

// The HTTP layer gives up on a tracker that stops answering; the reporter says so and the game plays on.
TEST_F(QaTracker, AStalledTrackerIsGivenUpAndTheGameGoesOn) {
    tracker.SetAnswer("GET", "/team", {.stall = true});
    ExpectError("\\[CustomNetworking\\] Error \\(code 0\\) in Request 'https://.*/api/v2/team': The request timed out");
    // Counted in frames of game time, so the test does not depend on how fast the machine runs
    // them.
    const qint64 before = Time::Frame();
    OpenReporter();
    // Turns the limit in seconds into frames: were it 10 seconds at 0.02 seconds a frame, at least
    // 500 frames would have to pass.
    EXPECT_GE(Time::Frame() - before, static_cast<qint64>(CustomNetworking::kStallSeconds / kFrameSeconds));
    EXPECT_THAT(StatusLine().toStdString(), HasSubstr(Localize("qa.tracker.timed_out").toStdString()));
    EXPECT_EQ(StatusColour(), kRed);

    // Closed while it waits, the window lets the request run out and says nothing of it.
    Tap("trackerRefresh");
    // Lets the refresh get under way, so that the window is closed while its request is open.
    Step();
    Tap(Find<TrackerTool>("TrackerTool")->closeButton);
    Step();
    EXPECT_FALSE(Find("TrackerTool"));
    // One second past the limit, so the second request's time-out falls within the wait.
    Advance(CustomNetworking::kStallSeconds + 1);
    // Two requests but one logged time-out, checked next, show together that the second was sent
    // and then ended without a word.
    EXPECT_EQ(tracker.RequestsTo("GET", "/team").size(), 2u);
    EXPECT_EQ(Logged("The request timed out").size(), 1) << "Only the first time-out, which the window showed";
    EXPECT_TRUE(CanTap("playButton")) << "The main menu still answers";
}

// Opened again from the menu, the reporter that is up stays the only one; the back key closes it and does nothing
// to the screen beneath, which answers the key again once the reporter has gone.
TEST_F(QaTracker, OneReporterAtATimeAndTheBackKeyClosesIt) {
    OpenReporter();
    Type("trackerTitle", "Lost gems");
    // The wait in here is met at once by the reporter that is already up; the title typed before
    // tells whether it is still the same one.
    OpenReporter();
    // Counts by type among the root's direct children, because Find yields a single item and would
    // not reveal a second reporter.
    const auto reporters = [] {
        return std::ranges::count_if(Stage::Root()->childItems(),
                                     [](QQuickItem* item) { return qobject_cast<TrackerTool*>(item) != nullptr; });
    };
    EXPECT_EQ(reporters(), 1);
    EXPECT_EQ(Find("trackerTitle/input")->property("text").toString(), "Lost gems");
    EXPECT_EQ(tracker.RequestsTo("GET", "/team").size(), 1u) << "The open one did not refresh again";

    Back();
    // Time for the reporter to go, and for the menu's question to come up if the key had reached
    // the menu as well.
    Advance(1);
    EXPECT_EQ(reporters(), 0);
    EXPECT_FALSE(Find("denyButton")) << "The main menu did not ask to quit";
    Back();
    RunUntil([this] { return CanTap("denyButton"); }, "the main menu's question");
    Tap("denyButton");
}

// Without a token, or without a host, nothing at all is sent and the reporter says what is missing. Set while the
// window is open, the setting is what the next refresh sends: never an empty token, nor an address without a host.
TEST_F(QaTracker, WithoutATokenOrAHostNothingIsSent) {
    // Each round sets both values and then empties one, so exactly one is missing.
    for (const char* setting : {"keys/issue_tracker_token", "hosts/issue_tracker"}) {
        SCOPED_TRACE(setting);
        Settings::Set("hosts/issue_tracker", tracker.Host());
        Settings::Set("keys/issue_tracker_token", kToken);
        Settings::Set(setting, "");
        // The server keeps its requests across the rounds, so the second round has to count from
        // here and not from zero.
        const size_t before = tracker.Requests().size();
        OpenReporter();
        EXPECT_THAT(StatusLine().toStdString(), HasSubstr(Localize("qa.tracker.not_set_up").toStdString()));
        EXPECT_EQ(StatusColour(), kRed);
        EXPECT_EQ(tracker.Requests().size(), before);

        // The string_view makes this a comparison of the text; two plain character pointers would
        // be compared by address.
        Settings::Set(setting, setting == std::string_view("hosts/issue_tracker") ? tracker.Host() : kToken);
        // The window stays open, so the refresh has to read the settings again and cannot rely on
        // what it found when it opened.
        Tap("trackerRefresh");
        RunUntil([this] { return StatusLine() == "Initialized!"; }, "the refresh");
        EXPECT_GT(tracker.Requests().size(), before);
        for (size_t index = before; index < tracker.Requests().size(); ++index) {
            EXPECT_EQ(tracker.Requests()[index].headers.value("authorization"), kToken);
        }
        // A reporter left open would be reused by the next round's OpenReporter(), which then
        // would not load anything.
        Tap(Find<TrackerTool>("TrackerTool")->closeButton);
        Step();
    }
}

// Calls BuildURL directly, without a server, so the exact text of the address can be compared.
TEST(QaTrackerUrls, OrdinaryIdsAsTheyStandAndTheRestEncoded) {
    const CustomNetworking network("tracker.example/api/v2", {});
    struct Case {
        QString path;
        std::optional<TextMap> pathParams;
        std::optional<TextMap> query;
        QString url;
    };
    // A query that is absent adds nothing, while one that is present but empty still adds the "?".
    // The pairs keep the order in which they are given, "q&r" before "archived", and a space
    // becomes %20 and not a plus sign.
    const Case cases[] = {
        {"/team", std::nullopt, std::nullopt, "https://tracker.example/api/v2/team"},
        {"/team/{teamId}/space", TextMap{{"teamId", "90150"}}, TextMap{{"archived", "false"}},
         "https://tracker.example/api/v2/team/90150/space?archived=false"},
        {"/space/{space_id-2}/list", TextMap{{"space_id-2", "ab-c_d.e~9"}}, TextMap{},
         "https://tracker.example/api/v2/space/ab-c_d.e~9/list?"},
        {"/list/{listId}/task", TextMap{{"listId", "a b/c?d#e"}}, TextMap{{"q&r", "s=t u"}, {"archived", "false"}},
         "https://tracker.example/api/v2/list/a%20b%2Fc%3Fd%23e/task?q%26r=s%3Dt%20u&archived=false"},
        {"/{unnamed}", std::nullopt, std::nullopt, "https://tracker.example/api/v2/{unnamed}"},
    };
    for (const Case& row : cases) EXPECT_EQ(network.BuildURL(row.path, row.pathParams, row.query), row.url);
    // Once path parameters are given, a placeholder without a value is an error; with none given
    // at all it stays as written, like {unnamed} above.
    EXPECT_THROW(network.BuildURL("/task/{taskId}", TextMap{{"listId", "1"}}, std::nullopt), Error);
    for (const char* refused : {".", ".."}) {
        EXPECT_THROW(network.BuildURL("/task/{taskId}/attachment", TextMap{{"taskId", refused}}, std::nullopt),
                     TrackerPathRefused);
    }
    // Three dots are an ordinary name: only "." and ".." have a meaning of their own as path
    // segments.
    EXPECT_EQ(network.BuildURL("/task/{taskId}", TextMap{{"taskId", "..."}}, std::nullopt),
              "https://tracker.example/api/v2/task/...");
}

// Replies are read by their keys alone: others are skipped, missing and null ones leave their fields empty, ids may
// come as numbers, and a list that is missing is not one that is empty.
TEST(QaTrackerReplies, AreReadByKey) {
    // The first space has an empty list of statuses, the second none under the exact key. The
    // difference matters to the form: an empty list of its own hides the status selector, a
    // missing one lets the space's statuses stand in.
    const auto spaces = ReadTrackerReply<Spaces>(R"({"spaces":[
        {"id":77,"name":"A","statuses":[],"unknown":{"deep":[1,2]},"features":null},
        {"id":"x","name":null,"Statuses":[{"status":"not read: the key differs in case"}],
         "features":{"priorities":{"enabled":true}}}]})");
    ASSERT_EQ(spaces.spaces.size(), 2u);
    EXPECT_EQ(spaces.spaces[0].id, "77");
    EXPECT_TRUE(spaces.spaces[0].statuses.has_value());
    EXPECT_FALSE(spaces.spaces[0].features.has_value());
    EXPECT_EQ(spaces.spaces[1].name, "");
    EXPECT_FALSE(spaces.spaces[1].statuses.has_value());
    EXPECT_TRUE(spaces.spaces[1].GetPriorities().isEmpty()) << "A missing level of the priorities gives none";

    const auto attachment = ReadTrackerReply<AttachmentPostInfo>(R"({"id":"a","date":"1767060001000"})");
    EXPECT_EQ(attachment.date, 1767060001000) << "A whole number may come as text";

    // Where leniency ends: a text in place of a list, a boolean or a fraction as an id, a text
    // that is no JSON, and an empty reply. All of them have to surface as the same error type.
    for (const char* wrong : {R"({"teams":"none"})", R"({"teams":[{"id":true}]})",
                              R"({"teams":[{"roles":[{"id":1.5}]}]})", "not json", ""}) {
        EXPECT_THROW(ReadTrackerReply<Teams>(wrong), TrackerReplyError) << wrong;
    }
}

TEST(QaTrackerBodies, TaskJsonInItsOrderAndTheAttachmentsParts) {
    // The description and the status are not set and go out as null, whereas markdown_description
    // is set to an empty text and goes out as "".
    const TaskParams task{
        .name = "Say \"hi\"\nthen go", .markdown_description = "", .tags = {"qt", "bug"}, .priority = 2};
    EXPECT_EQ(QString::fromUtf8(task.ToJson()),
              R"({"name":"Say \"hi\"\nthen go","description":null,"markdown_description":"",)"
              R"("tags":["qt","bug"],"status":null,"priority":2})");
    EXPECT_TRUE(TaskParams{.name = "Reprodução"}.ToJson().contains("Reprodu\xc3\xa7\xc3\xa3o")) << "UTF-8";

    // The type follows from the name alone, case included: the content is the same in all three
    // rows, yet "shot.PNG" counts as unknown bytes.
    for (const auto& [name, type] : {std::pair("screenshot.png", "image/png"),
                                     {"log.txt", "application/octet-stream"},
                                     {"shot.PNG", "application/octet-stream"}}) {
        const QByteArray body = TrackerAPI::MultipartBody(name, "\x89PNG");
        // Each part starts with two dashes and the boundary; the two further dashes at the very
        // end close the body.
        EXPECT_TRUE(body.startsWith("--bfuhfhbaufhbbaufyy23ygyb4fo877\r\n")) << name;
        EXPECT_TRUE(body.endsWith("\r\n--bfuhfhbaufhbbaufyy23ygyb4fo877--\r\n"));
        EXPECT_TRUE(
            body.contains(QByteArray("filename=\"") + name + "\"\r\nContent-Type: " + type + "\r\n\r\n\x89PNG"));
    }
}

// The second capture hides nothing: the testers' own overlay is in it.
TEST_F(QaTracker, TheReadBackCaptureTakesTheScreenAsItIsDrawn) {
    const Ref<QQuickItem> overlay = LoadQml("Rectangle { width: 24; height: 24; color: '#ff00ff'; z: 2000 }");
    DebugComponent::MarkForCapture(overlay.get());
    // Called without a reporter on the stage, so no form takes part in hiding anything.
    const std::optional<QByteArray> png = Await(TrackerTool::TakeScreenshotAsync());
    ASSERT_TRUE(png);
    const QImage shot = QImage::fromData(*png, "PNG");
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size(), Stage::Window().size() * Stage::Window().devicePixelRatio());
    // The same pixel as in the filing test, with the opposite expectation: there the marked
    // overlay was hidden for the capture.
    EXPECT_EQ(shot.pixelColor(4, 4), QColor("#ff00ff"));
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_THAT(Logged("GPU readback error detected."), IsEmpty());
}

// The tests' own window draws in software, so this needs a display with OpenGL, such as the one of xvfb-run.
TEST(QaTrackerOnScreen, TheRendererTellsItsVersionsAndMemoryAndReadsTheScreenBack) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "There is no display to draw with OpenGL";
    // Made only after the check for a display, since it opens a window on screen.
    Harness harness({.isOnScreen = true});
    // A window on screen draws only as the game plays on the real clock.
    harness.RunOnRealClock(0.5);
    ASSERT_TRUE(Stage::Window().isSceneGraphInitialized());
    const RendererInfo info = RendererInfo::Of(Stage::Window());
    ASSERT_TRUE(info.api.startsWith("OpenGL")) << info.api.toStdString();
    EXPECT_FALSE(info.model.isEmpty());
    // Accepts both families, for example "OpenGL 4.6" and "OpenGL ES 3.2"; the shader level below
    // has a form for each as well.
    EXPECT_TRUE(QRegularExpression(R"(^OpenGL (ES )?\d+\.\d+)").match(info.api).hasMatch());
    EXPECT_TRUE(QRegularExpression(R"(^(GLSL|OpenGL ES GLSL ES) \d+\.\d+)").match(info.shaderLevel).hasMatch())
        << info.shaderLevel.toStdString();
    // Mesa's drivers tell their memory through GLX.
    if (info.api.contains("Mesa") && qGuiApp->platformName() == "xcb") EXPECT_GT(info.memoryMegabytes.value_or(0), 0);
    const QString attributes = TrackerTool::GetSystemInformation();
    EXPECT_TRUE(attributes.contains(" * [Device] Renderer Shader Level: " + info.shaderLevel + "\n"));
    EXPECT_TRUE(attributes.contains(" * [Device] Renderer API: " + info.api + "\n"));
    EXPECT_FALSE(attributes.contains("unknown")) << attributes.toStdString();
    // Goes into the test report, so a run shows which renderer it was made with.
    RecordProperty("renderer", QString("%1 | %2 | %3 | %4 MB")
                                   .arg(info.model, info.api, info.shaderLevel)
                                   .arg(info.memoryMegabytes.value_or(0))
                                   .toStdString());

    // On screen the capture is drawn into a target of its own and read back a frame later.
    const Ref<QQuickItem> corner = harness.LoadQml("Rectangle { width: 24; height: 24; color: '#ff00ff' }");
    // Not awaited through the harness, which steps by hand: the capture needs frames that are
    // really drawn, so the task is held while the real clock runs.
    const Task<std::optional<QByteArray>> capture = TrackerTool::TakeScreenshotAsync();
    harness.RunOnRealClock(1);
    // Asserted before Result() is used, so a capture that is still pending ends the test here.
    ASSERT_TRUE(capture.IsCompleted());
    ASSERT_TRUE(capture.Result());
    const QImage shot = QImage::fromData(*capture.Result(), "PNG");
    EXPECT_EQ(shot.size(), Stage::Window().size() * Stage::Window().devicePixelRatio());
    EXPECT_EQ(shot.pixelColor(4, 4), QColor("#ff00ff"));
    // A point far outside the 24 by 24 corner: a capture filled with a single colour would pass
    // the check before this one but not this.
    EXPECT_NE(shot.pixelColor(270, 480), QColor("#ff00ff"));
    EXPECT_THAT(harness.Logged("GPU readback error detected."), IsEmpty());
    // Stepped by hand, a window on screen draws nothing, so nothing comes back.
    harness.ExpectError("GPU readback error detected\\.");
    // The same call as above gives an empty result here, so a capture that fails is reported by
    // its return value and one line in the log.
    EXPECT_FALSE(harness.Await(TrackerTool::TakeScreenshotAsync()));
    EXPECT_THAT(harness.Logged("GPU readback error detected."), testing::SizeIs(1));
    ExpectCleanLog(harness);
}

// A size takes the highest class whose ratio it reaches: 2400 by 1080 is 2.22, above 16:9 (1.78)
// but below 21:9 (2.33), and so counts as 16:9. A ratio met exactly belongs to its class, as 1280
// by 1024 (1.25) does to 5:4, and a square falls below them all.
TEST(QaTrackerAspectRatio, ClassesByTheLongerSideOverTheShorter) {
    const std::tuple<int, int, QString> cases[] = {
        {1920, 1080, "16:9"}, {1080, 2400, "16:9"}, {2560, 1600, "16:10"},  {1024, 768, "4:3"},  {1280, 1024, "5:4"},
        {800, 800, "< 5:4"},  {2520, 1080, "21:9"}, {3600, 1440, "> 21:9"}, {1500, 1000, "3:2"},
    };
    for (const auto& [width, height, ratio] : cases) {
        EXPECT_EQ(TrackerTool::GetAspectRatio(width, height), ratio) << width << "x" << height;
    }
}

}  // namespace
}  // namespace vellmoor
