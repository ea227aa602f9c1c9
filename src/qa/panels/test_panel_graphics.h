#pragma once

#include <QStringList>

#include "ui/kit/button.h"

namespace vellmoor {

// A testers' panel that stands over every screen, loaded by the name of its archive and of its template there. Each
// panel keeps those two names and opens with `InstantiatePanel(kArchive, kTemplate)`; the template is a QML file of
// ours (EquipTokenTestCanvas.qml for "EquipTokenTestCanvas"), and an archive is the list of templates it holds,
// declared once with `DeclareArchive`. The panel registers its close button and fills itself in `Setup` when it is
// created; reopening builds it afresh from the game as it stands.
//
// A panel belongs to the screen it was opened over: a change of screen, or a reload of the same one, closes it, since
// what it shows was read from the game before. A popup that the game opens while the panel is up (rewards, a quest
// done, a challenge's information) is the tester's to answer first: the panel hides itself, and so leaves the popup
// on top with the back key, until that popup has closed. The popups that were open when the panel came stay under it.
class TestPanelGraphics : public View {
    Q_OBJECT

public:
    // Over the screens and popups, under the testers' menu.
    static constexpr qreal kPanelZ = 700;

    VIEW_REF(Button, closeButton)
    // A PopupFrame whose way in is played when the panel is created; optional.
    VIEW_OPTIONAL_REF(QQuickItem, frame)

    // Makes the template a panel of that archive. From a static object of the panel's own file.
    static bool DeclareArchive(const QString& archive, const QString& templateName);

    // Loads the template on a later frame and makes it a panel over every screen, with no parent but the stage.
    // An archive that was never declared, a template that it does not hold, or one that does not load end the task
    // with an Error, and no panel is made. Two opens make two panels.
    static Task<> InstantiatePanel(QString archive, QString templateName);

    // The panel goes with everything under it. The close button and the back key do it.
    void Close();

protected:
    void OnCreate() final;
    virtual void Setup() = 0;

private:
    // Every frame, whether shown or not.
    void FollowTheScreen();

    // The scene of the screen that the panel was opened over; null when there was none.
    std::weak_ptr<QQuickItem> screen_;
    bool hasScreen_ = false;
    // The popups under the panel, from the bottom up: those open when it came, while they stay open.
    QStringList popupsUnder_;
    // Hidden by a popup over it.
    bool isCovered_ = false;
};

// A pair of buttons that report a step: +1 for `add`, -1 for `subtract`. What a step means is the listener's.
class AddSubtractButtons : public View {
    Q_OBJECT

public:
    VIEW_REF(Button, add)
    VIEW_REF(Button, subtract)

    Event<int> OnChange;

    void Add() { OnChange(1); }
    void Subtract() { OnChange(-1); }

    // A quantity moved by a step, held within what an int holds: a step beyond either end leaves it there.
    static int Stepped(int quantity, int step);

protected:
    void OnCreate() override;
};

}  // namespace vellmoor
