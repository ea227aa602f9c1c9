/*
 * Drives the form that files a task with the issue tracker. ShowTrackerPanel puts up the window;
 * OnCreate wires its controls and starts a refresh, which loads the tree through GetData and hands
 * it to ShowData to fill the selectors. OnCreateNewTask gathers the form into TaskParams, and
 * CreateNewTask sends them, then the screenshot if ticked. The selectors share one convention:
 * value 0 is the placeholder and value n is option n - 1. RefreshData and CreateNewTask hold the
 * window by QPointer and must check IsThere after a wait before they touch it again.
 */
#include "qa/tracker/tracker_tool.h"

#include <QGuiApplication>
#include <QScopeGuard>
#include <QSysInfo>
#include <QThread>

#include "content/localization/i_localization.h"
#include "core/logging/i_logger.h"
#include "platform/scene/renderer_info.h"
#include "platform/scene/screen_capture.h"
#include "platform/scene/stage.h"
#include "platform/services/device.h"
#include "platform/system/application.h"
#include "qa/overlay/debug_component.h"
#include "qa/tools_panel/qa_tools.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {
namespace {

constexpr char kLogTag[] = "Tracker";
// Over the screens and popups, as the testers' panels stand.
constexpr qreal kWindowZ = 700;

const QColor kGreen(0, 255, 0);
const QColor kRed(255, 0, 0);

// Fill compares names case-sensitively, so each accepted spelling is listed. The order here does
// not matter: the board's own order decides which match is chosen.
const QStringList kPreferredStatuses = {"backlog", "Backlog", "BACKLOG", "to do", "To Do",
                                        "TO DO",   "todo",    "Todo",    "TODO",  "ToDo"};
const QStringList kPreferredPriorities = {"normal", "Normal", "NORMAL"};

// Only the initialiser matters: it declares the command with QaTools during static initialisation,
// and nothing reads the value afterwards.
[[maybe_unused]] const bool kDeclared =
    QaTools::Declare(QaTools::MakeCommand<&QAToolsTracker::ShowTrackerPanel>("ShowTrackerPanel"),
                     {QaTools::CategoryLevelButtonTag{"Tracker", std::nullopt}});

// What the reporter adds, in the tester's language, to the line that says a step failed.
QString ReasonOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const TrackerNotSetUp&) {
        return Localize("qa.tracker.not_set_up");
    } catch (const TrackerPathRefused&) {
        return Localize("qa.tracker.refused_id");
    } catch (const TrackerRequestError& error) {
        if (error.timedOut) return Localize("qa.tracker.timed_out");
        // Matched on the error's text, so this line depends on how the request error words its
        // status code.
        if (QString(error.what()).contains("(code 401)")) return Localize("qa.tracker.refused_token");
    } catch (...) {
    }
    // Failures that are not recognised end here with an empty text, which Failed takes to mean
    // that there is no second line to add.
    return {};
}

// The step's own text, and a line of ours when we know more; the full error goes to the log.
QString Failed(const QString& message, const std::exception_ptr& failure) {
    if (const auto* notSetUp = [&]() -> const TrackerNotSetUp* {
            try {
                std::rethrow_exception(failure);
            } catch (const TrackerNotSetUp& error) {
                return &error;
            } catch (...) {
                return nullptr;
            }
        }()) {
        // A device without a token is not broken: nothing was sent.
        LogWarning(kLogTag, notSetUp->what());
    } else {
        LogError(kLogTag, MessageOf(failure));
    }
    const QString reason = ReasonOf(failure);
    return reason.isEmpty() ? message : message + '\n' + reason;
}

// A window that has been closed shows nothing more.
bool IsThere(const QPointer<TrackerTool>& tool) {
    // The QPointer turns null once the object is deleted; IsDestroyed covers a window that is
    // marked as destroyed while its object still exists.
    return tool && !tool->IsDestroyed();
}

// A compound field exposes its inner editor through an `input` property, and the text is read from
// there. Without that property the lookup gives null and the field's own `text` is used.
QString TextOf(QQuickItem* field) {
    auto* input = field->property("input").value<QQuickItem*>();
    return (input ? input : field)->property("text").toString();
}

// Walks the item tree depth first, parent before children, so the toggles, and the tags made from
// them, come in tree order. It collects hidden and unticked ones too; TickedTags filters them.
void CollectToggles(QQuickItem* item, std::vector<Toggle*>& toggles) {
    for (QQuickItem* child : item->childItems()) {
        if (auto* toggle = qobject_cast<Toggle*>(child)) toggles.push_back(toggle);
        CollectToggles(child, toggles);
    }
}

// Depth first: a child's whole subtree is searched before its next sibling. Gives null when there
// is no label, which callers have to handle.
Label* FirstLabelUnder(QQuickItem* item) {
    for (QQuickItem* child : item->childItems()) {
        if (auto* label = qobject_cast<Label*>(child)) return label;
        if (Label* found = FirstLabelUnder(child)) return found;
    }
    return nullptr;
}

}  // namespace

void QAToolsTracker::ShowTrackerPanel() {
    // One reporter at a time: opened again, the one that is up stays as it is, with what has been typed into it.
    static QPointer<TrackerTool> open;
    if (IsThere(open)) return;
    // The window's template is the QML file named after the last part of its resource path.
    const Ref<TrackerTool> window =
        Instantiate<TrackerTool>(QString(TrackerTool::kTemplate).section('/', -1), Stage::Root());
    window->setZ(kWindowZ);
    open = window.get();
}

void TrackerTool::OnCreate() {
    closeButton->OnClick.Subscribe(this, [this] { Destroy(this); });
    // The back key closes the reporter rather than acting on the screen under it.
    Get<IScreenFlowController>()->PushBackButtonAction(this, [this] { Destroy(this); });
    refreshButton->OnClick.Subscribe(this, &TrackerTool::OnRefreshData);
    createTaskButton->OnClick.Subscribe(this, &TrackerTool::OnCreateNewTask);
    parentList->OnValueChanged.Subscribe(this, &TrackerTool::OnSelectedNewParentList);
    // Must be found before OnRefreshData, whose first step writes to this label through
    // ToggleLoadingMessage.
    loadingLabel_ = FirstLabelUnder(loadingTab);
    if (!loadingLabel_) throw Error("The bug reporter's loading overlay has no text");
    OnRefreshData();
}

void TrackerTool::ToggleLoadingMessage(bool loadingActive, const QString& message) {
    loadingTab->setVisible(loadingActive);
    controlTab->setVisible(!loadingActive);
    loadingLabel_->SetText(message);
}

// Shows or hides the whole form and colours the status line to match. The refresh button is not
// among these items, so a failed refresh can be tried again.
void TrackerTool::ToggleInputFields(bool inputActive, const QString& message) {
    for (QQuickItem* input : std::initializer_list<QQuickItem*>{parentList, taskName, taskDescription, tagsGroup,
                                                                statusSelector, prioritySelector, sendScreenshotToggle,
                                                                includeSystemDescriptionToggle, createTaskButton}) {
        input->setVisible(inputActive);
    }
    statusLabel->SetText(message);
    statusLabel->SetColor(inputActive ? kGreen : kRed);
}

void TrackerTool::OnRefreshData() {
    RefreshData(this);
}

Task<> TrackerTool::RefreshData(QPointer<TrackerTool> tool) {
    // Dropped before the first wait, so BoardAt finds no board while the new tree is loading.
    tool->data_.reset();
    tool->ToggleLoadingMessage(true, "Refreshing\nTracker Data");
    std::exception_ptr failure;
    try {
        std::shared_ptr<Spaces> data = co_await GetData(tool->api_);
        if (!IsThere(tool)) co_return;
        tool->ShowData(std::move(data));
    } catch (...) {
        // Only stored here; it is handled below, after the check that the window still exists,
        // which thus covers success and failure alike.
        failure = std::current_exception();
    }
    // A window closed meanwhile says nothing more, in the log or on the screen.
    if (!IsThere(tool)) co_return;
    if (failure) {
        const QString message = Failed("An error occurred while refreshing data. Check the log!", failure);
        // ShowData may have failed after storing the tree, so it is cleared again to keep Data()
        // null after a failed refresh.
        tool->data_.reset();
        tool->ToggleInputFields(false, message);
    }
    tool->ToggleLoadingMessage(false, "Loading...");
}

void TrackerTool::ShowData(std::shared_ptr<Spaces> data) {
    data_ = std::move(data);
    const QStringList paths = data_->GetAllBoardPathIds();
    parentList->ClearOptions();
    parentList->AddOptions(paths);
    // indexOf gives -1 when the default path is not in the tree, and max turns that into 0, the
    // first path. A default found at index 4 is selected as value 5.
    const int position = std::max<int>(0, paths.indexOf(TrackerAPI::DefaultListPath()));
    // Position 0 is the placeholder, which the list does not offer, so the positions of the paths start at 1.
    parentList->SetValueWithoutNotify(position + 1);
    // The form first, then the chosen list's selectors, which stay hidden when it has no statuses or priorities.
    ToggleInputFields(true, "Initialized!");
    // The value was set without notifying, so the handler that fills the status and priority
    // selectors has to be called by hand.
    OnSelectedNewParentList(position + 1);
}

// Takes the API object by value: the coroutine keeps its own copy and does not depend on the
// window that started it. Folders and folderless lists come from separate requests for each space.
Task<std::shared_ptr<Spaces>> TrackerTool::GetData(TrackerAPI api) {
    const Teams teams = co_await api.GetAuthorizedTeams();
    QString teamId = "";
    for (const Team& team : teams.teams) {
        if (team.name == TrackerAPI::TeamName()) {
            teamId = team.id;
            break;
        }
    }
    auto data = std::make_shared<Spaces>(co_await api.GetSpaces(teamId));
    // One task per space in each vector, in the order of data->spaces, so the same index ties a
    // result to its space below.
    std::vector<Task<Folders>> folders;
    std::vector<Task<Lists>> lists;
    for (const Space& space : data->spaces) {
        folders.push_back(api.GetFolders(space.id));
        lists.push_back(api.GetFolderlessLists(space.id));
    }
    for (size_t index = 0; index < data->spaces.size(); ++index) {
        data->spaces[index].Folders = (co_await folders[index]).folders;
    }
    for (size_t index = 0; index < data->spaces.size(); ++index) {
        data->spaces[index].RootLists = (co_await lists[index]).lists;
    }
    // Has to come last: it stores pointers to folders and lists inside these vectors, and
    // replacing a vector afterwards would leave them dangling. Returning the shared pointer keeps
    // the tree in place.
    data->PrepareData();
    co_return data;
}

const Board* TrackerTool::SelectedBoard() const {
    return BoardAt(parentList->Value());
}

// The paths' positions start at 1, after the placeholder.
const Board* TrackerTool::BoardAt(int position) const {
    // Covers both the placeholder and the time when there is no tree. The pointer returned points
    // into data_ and lives only as long as that tree.
    if (!data_ || position <= 0) return nullptr;
    return data_->GetBoardByPathId(parentList->Options()[position - 1]);
}

void TrackerTool::Fill(SavedStateDropDown* selector, const QStringList& names, const QStringList& preferred) {
    selector->ClearOptions();
    selector->setVisible(!names.isEmpty());
    if (names.isEmpty()) return;
    selector->AddOptions(names);
    const auto found = std::ranges::find_if(names, [&](const QString& name) { return preferred.contains(name); });
    const int position = found == names.end() ? 0 : static_cast<int>(found - names.begin());
    selector->SetValueWithoutNotify(position + 1);
}

// Without a board, both lists are empty and Fill hides both selectors.
void TrackerTool::OnSelectedNewParentList(int index) {
    const Board* board = BoardAt(index);
    Fill(statusSelector, board ? board->GetStatusesNames() : QStringList(), kPreferredStatuses);
    Fill(prioritySelector, board ? board->GetPriorities() : QStringList(), kPreferredPriorities);
}

QStringList TrackerTool::TickedTags() const {
    QStringList tags{kOriginTag};
    std::vector<Toggle*> toggles;
    CollectToggles(tagsGroup, toggles);
    for (Toggle* toggle : toggles) {
        // In Qt Quick isVisible is also false when an ancestor is hidden, so the tags must be read
        // while the form is still shown.
        if (!toggle->isVisible() || !toggle->IsOn()) continue;
        // Lower case is what lets OnCreateNewTask recognise a toggle labelled "Bug" as the tag
        // "bug". A toggle without a label adds no tag.
        if (Label* label = FirstLabelUnder(toggle)) tags << label->Text().toLower();
    }
    return tags;
}

// A plain task without details keeps the typed text unchanged. In a bug report the typed text goes
// under the heading for what happened, and the other sections are left for the tester to complete.
QString TrackerTool::BuildDescription(const QString& typed, bool isBugReport, bool includeSystemDescription) {
    if (!isBugReport && !includeSystemDescription) return typed;
    QString description;
    if (isBugReport) {
        description += "### STR:\n";
        description += "1. PassoA\n";
        description += "2. PassoB\n\n";
        description += "### O Que Ocorreu:\n";
        description += QString("%1\n\n").arg(typed);
        description += "### O Que Deveria ter Ocorrido:\n\n";
        description += "#### Taxa de Reprodução: X/3";
    } else {
        description = QString("### Description:\n%1").arg(typed);
    }
    if (includeSystemDescription) {
        // The details are formatted in a string of their own, so a "%1" typed by the tester is not
        // taken for their placeholder.
        description += QString("\n\n\n---\n### Game / System Attributes:\n%1").arg(GetSystemInformation());
    }
    return description;
}

void TrackerTool::OnCreateNewTask() {
    // The form is read before the overlay hides it: what is shown then, selectors and tags, is what counts.
    const bool hasStatus = statusSelector->isVisible();
    const bool hasPriority = prioritySelector->isVisible();
    const QStringList tags = TickedTags();
    const bool isBugReport = tags.contains("bug");
    // The priority sent is the selector's position itself: the third entry gives 3. The
    // placeholder and a hidden selector both give 1. The status is sent by name instead, so value
    // 2 sends Options()[1], and neither a placeholder nor a hidden selector sends one.
    TaskParams params{
        .name = TextOf(taskName),
        .description = std::nullopt,
        .markdown_description =
            BuildDescription(TextOf(taskDescription), isBugReport, includeSystemDescriptionToggle->IsOn()),
        .tags = std::vector<QString>(tags.begin(), tags.end()),
        .status = hasStatus && statusSelector->Value() > 0
                      ? std::optional(statusSelector->Options()[statusSelector->Value() - 1])
                      : std::nullopt,
        .priority = hasPriority ? std::max(1, prioritySelector->Value()) : 1,
    };
    CreateNewTask(this, std::move(params));
}

Task<> TrackerTool::CreateNewTask(QPointer<TrackerTool> tool, TaskParams params) {
    tool->ToggleLoadingMessage(true, "Creating\nTask");
    // The API object, the screenshot choice and the board's name are copied before the first wait,
    // because the window and its tree may be gone when the request returns.
    const TrackerAPI api = tool->api_;
    const bool withScreenshot = tool->sendScreenshotToggle->IsOn();
    std::exception_ptr failure;
    try {
        const Board* board = tool->SelectedBoard();
        if (!board) throw Error("No list of the tracker is chosen");
        const QString boardName = board->name;
        const TrackerTask task = co_await api.CreateTask(board->id, params);
        // A window closed by now ends the work here: the task exists, but no screenshot is taken.
        if (!IsThere(tool)) co_return;
        if (withScreenshot) {
            tool->ToggleLoadingMessage(true, "Attaching\nScreenshot");
            const QByteArray png = co_await TakeScreenshot();
            co_await api.AttachFileToTask(task.id, "screenshot.png", png);
            if (!IsThere(tool)) co_return;
        }
        // The two-argument arg fills both places in one pass, so a "%2" inside the id would not be
        // replaced by the board's name.
        tool->statusLabel->SetText(QString("Created Task ID '%1' at board '%2'").arg(task.id, boardName));
        tool->statusLabel->SetColor(kGreen);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!IsThere(tool)) co_return;
    if (failure) {
        const QString message = Failed("An error happened while creating task. Check the log!", failure);
        tool->statusLabel->SetText(message);
        tool->statusLabel->SetColor(kRed);
    }
    tool->ToggleLoadingMessage(false, "Loading...");
}

Task<QByteArray> TrackerTool::TakeScreenshot() {
    const std::vector<QPointer<QQuickItem>> hidden = DebugComponent::HideForCapture();
    // Shown again after the next frame, or at once should the capture end early.
    const auto showAgain = qScopeGuard([&] { DebugComponent::ShowAfterCapture(hidden); });
    const QImage image = co_await ScreenCapture::CaptureAtEndOfFrame();
    co_await NextFrame();
    co_await EndOfFrame();
    co_return ScreenCapture::EncodePng(image);
}

Task<std::optional<QByteArray>> TrackerTool::TakeScreenshotAsync() {
    const std::optional<QImage> pixels = co_await ScreenCapture::ReadBackAtEndOfFrame();
    if (!pixels) {
        LogError(kLogTag, "GPU readback error detected.");
        co_return std::nullopt;
    }
    co_return ScreenCapture::EncodePng(*pixels);
}

// Walks the classes from widest to narrowest and takes the first whose threshold is reached. Most
// thresholds are cut slightly below the exact ratio so that rounding cannot miss them: 1920x1080
// gives 1.777, which passes 1.77 and is "16:9". Orientation does not matter, and 2340x1080, at
// 2.17, also falls to "16:9".
QString TrackerTool::GetAspectRatio(int width, int height) {
    const int shorter = std::min(width, height);
    // Keeps a zero or negative size out of the division below.
    if (shorter <= 0) return "< 5:4";
    const float ratio = static_cast<float>(std::max(width, height)) / static_cast<float>(shorter);
    static const std::pair<float, const char*> kClasses[] = {{2.4f, "> 21:9"}, {2.33f, "21:9"}, {1.77f, "16:9"},
                                                             {1.6f, "16:10"},  {1.5f, "3:2"},   {1.33f, "4:3"},
                                                             {1.25f, "5:4"}};
    for (const auto& [atLeast, name] : kClasses) {
        if (ratio >= atLeast) return name;
    }
    return "< 5:4";
}

static QSize ScreenPixels() {
    const QQuickWindow& window = Stage::Window();
    // Qt gives the window size in device-independent units; the ratio turns it into pixels, so
    // 1280x720 at 1.5 becomes 1920x1080.
    return window.size() * window.devicePixelRatio();
}

QString TrackerTool::GetAspectRatio() {
    const QSize size = ScreenPixels();
    return GetAspectRatio(size.width(), size.height());
}

QString TrackerTool::GetSystemInformation() {
    const QSize screen = ScreenPixels();
    QString scene;
    // Without a screen flow service the scene name simply stays empty.
    if (const auto flow = GameServices::GetService<IScreenFlowController>()) scene = flow->GetCurrentScreenName();
    QString text;
    text.reserve(1024);
    text += QString(" * [App] Name: %1\n").arg(QGuiApplication::applicationDisplayName());
    text += QString(" * [App] Version: %1\n").arg(Application::Version());
    text += QString(" * [App] Platform: %1\n").arg(QGuiApplication::platformName());
    text += QString(" * [App] InstallMode: %1\n").arg("Development");
    text += QString(" * [Qt] Version: %1\n").arg(qVersion());
    text += QString(" * [Qt] Current Scene: %1\n").arg(scene);
    text += QString(" * [Device] Model: %1\n").arg(Device::Model());
    text += QString(" * [Device] OS: %1\n").arg(Device::OperatingSystem());
    text += QString(" * [Device] Screen Size: %1x%2 (Aspect Ratio=%3)\n")
                .arg(screen.width())
                .arg(screen.height())
                .arg(GetAspectRatio(screen.width(), screen.height()));
    text += QString(" * [Device] Processor: %1 (%2 cores)\n")
                .arg(QSysInfo::currentCpuArchitecture())
                .arg(QThread::idealThreadCount());
    text += QString(" * [Device] System Memory: %1 MB\n").arg(Device::MemoryMegabytes());
    const RendererInfo renderer = RendererInfo::Of(Stage::Window());
    const auto orUnknown = [](const QString& value) { return value.isEmpty() ? QString("unknown") : value; };
    text += QString(" * [Device] Renderer Model: %1\n").arg(orUnknown(renderer.model));
    text += QString(" * [Device] Renderer API: %1\n").arg(orUnknown(renderer.api));
    // The memory is optional, and "unknown" stands in when the renderer does not report it.
    text += QString(" * [Device] Renderer Memory: %1 MB\n")
                .arg(renderer.memoryMegabytes ? QString::number(*renderer.memoryMegabytes) : "unknown");
    text += QString(" * [Device] Renderer Shader Level: %1\n").arg(orUnknown(renderer.shaderLevel));
    return text;
}

REGISTER_QML_TYPES(TrackerTool);

}  // namespace vellmoor
