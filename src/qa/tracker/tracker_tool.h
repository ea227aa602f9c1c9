#pragma once

#include <QPointer>

#include "platform/text/label.h"
#include "qa/saved_state_menu_ui.h"
#include "qa/tracker/tracker_api.h"
#include "ui/kit/button.h"

namespace vellmoor {

// The testers' bug reporter: files a task in one of the tracker's lists, with a title, a description, tags, a status
// and a priority, a screenshot of the game and a block of device and build details if asked. It stands over every
// screen until it is closed.
class TrackerTool : public View {
    Q_OBJECT

public:
    static constexpr char kTemplate[] = "TrackerTool/TrackerToolCanvas";

    VIEW_REF(QQuickItem, controlTab)
    VIEW_REF(QQuickItem, loadingTab)
    VIEW_REF(Button, refreshButton)
    VIEW_REF(SavedStateDropDown, parentList)
    VIEW_REF(QQuickItem, taskName)
    VIEW_REF(QQuickItem, taskDescription)
    VIEW_REF(QQuickItem, tagsGroup)
    VIEW_REF(SavedStateDropDown, statusSelector)
    VIEW_REF(SavedStateDropDown, prioritySelector)
    VIEW_REF(Toggle, sendScreenshotToggle)
    VIEW_REF(Toggle, includeSystemDescriptionToggle)
    VIEW_REF(Button, createTaskButton)
    VIEW_REF(Label, statusLabel)
    VIEW_REF(Button, closeButton)

    // Every task's first tag: the engine the game runs on, as the tracker's tasks from the game are marked.
    static constexpr char kOriginTag[] = "qt";

    void ToggleLoadingMessage(bool loadingActive, const QString& message);
    void ToggleInputFields(bool inputActive, const QString& message);

    // The tracker's tree of spaces, folders and lists, every list under its path id.
    static Task<std::shared_ptr<Spaces>> GetData(TrackerAPI api);
    // Hides the testers' own overlay, draws the game at the end of the frame and gives it as PNG.
    static Task<QByteArray> TakeScreenshot();
    // The game as it is drawn at the end of this frame, overlays and all, read back from the renderer as PNG. None,
    // with an error in the log, when the renderer gives back no picture.
    static Task<std::optional<QByteArray>> TakeScreenshotAsync();
    static QString GetSystemInformation();
    // The class of the screen's shape, such as "16:9", for the longer side over the shorter.
    static QString GetAspectRatio(int width, int height);
    static QString GetAspectRatio();

    // The task's description in Markdown: the bug template for a bug, and the details block when asked for.
    static QString BuildDescription(const QString& typed, bool isBugReport, bool includeSystemDescription);

    // Null while a refresh runs or after one failed.
    const Spaces* Data() const { return data_.get(); }

protected:
    void OnCreate() override;

private:
    void OnRefreshData();
    void OnSelectedNewParentList(int index);
    void OnCreateNewTask();
    // These run on when the window is closed, so that no request is cut off; what comes of them is then not shown.
    static Task<> RefreshData(QPointer<TrackerTool> tool);
    static Task<> CreateNewTask(QPointer<TrackerTool> tool, TaskParams params);
    void ShowData(std::shared_ptr<Spaces> data);
    const Board* SelectedBoard() const;
    // The board at that position of the parent list, or none.
    const Board* BoardAt(int position) const;
    QStringList TickedTags() const;
    // Shows the names, the first of them that is among `preferred` chosen, or hides the selector when there are none.
    static void Fill(SavedStateDropDown* selector, const QStringList& names, const QStringList& preferred);

    TrackerAPI api_;
    std::shared_ptr<Spaces> data_;
    Label* loadingLabel_ = nullptr;
};

namespace QAToolsTracker {

// Opens the bug reporter over whatever is on the screen.
void ShowTrackerPanel();

}  // namespace QAToolsTracker

}  // namespace vellmoor
