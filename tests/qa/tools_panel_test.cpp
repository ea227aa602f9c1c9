#include "platform/async/time.h"
#include "platform/scene/stage.h"
#include "platform/system/application.h"
#include "qa/overlay/build_info.h"
#include "qa/overlay/overlay_components.h"
#include "qa/tools_panel/tools_panel_widgets.h"
#include "support/engine_test.h"

namespace vellmoor {
namespace {

using QaTools::Values;
using testing::ElementsAre;
using testing::IsEmpty;

struct Call {
    QString name;
    int count;
    bool operator==(const Call&) const = default;
};
std::vector<Call> calls;

void Rename(QString name, int count) {
    calls.push_back({name, count});
}

std::vector<std::tuple<float, double, bool>> numbers;

void Numbers(float single, double twice, bool flag) {
    numbers.emplace_back(single, twice, flag);
}

void Wide(qint64) {
    calls.push_back({"wide", 0});
}

int labelAsked = 0;

Task<QString> Counted() {
    ++labelAsked;
    co_return QString("asked %1").arg(labelAsked);
}

double balance = 0;
std::vector<double> changes;

double Credit(QString, double change) {
    changes.push_back(change);
    return balance += change;
}

QaTools::InputTextInfo InputOver(const QaTools::Command& command) {
    return std::get<QaTools::InputTextInfo>(MakeInfo(command, QaTools::InputTextTag{"Tests", command.name}));
}

class QaToolsPanel : public EngineTest {
protected:
    void SetUp() override {
        calls.clear();
        numbers.clear();
        labelAsked = 0;
        balance = 0;
        changes.clear();
    }
};

// A text input takes one text per parameter, each read as its parameter's type; a wrong count or a text that does not
// read is refused with its line in the log, and the command is not run.
TEST_F(QaToolsPanel, TextInputRunsOnlyOnTextsThatFitItsParameters) {
    const QaTools::Command rename = QaTools::MakeCommand<&Rename>("Rename");
    const QaTools::InputTextInfo input = InputOver(rename);
    EXPECT_THAT(input.argTypes, ElementsAre(QaTools::ArgTypes::String, QaTools::ArgTypes::Int));

    input.Invoke({"abc", " 42"});
    EXPECT_THAT(calls, ElementsAre(Call{"abc", 42}));

    ExpectError("Could not convert abc to int");
    struct Refusal {
        QStringList texts;
        QString line;
    };
    for (const Refusal& refusal : {
             Refusal{{"abc"}, "Invalid amount of args to execute the funcion Rename"},
             Refusal{{"a", "b", "c"}, "Invalid amount of args to execute the funcion Rename"},
             Refusal{{"name", "abc"}, "Could not convert abc to int"},
         }) {
        const qsizetype before = Logged(refusal.line).size();
        input.Invoke(refusal.texts);
        EXPECT_EQ(Logged(refusal.line).size(), before + 1) << refusal.texts.join(", ").toStdString();
    }
    EXPECT_EQ(calls.size(), 1u) << "No refused input runs the command";

    const QaTools::Command mixed = QaTools::MakeCommand<&Numbers>("Numbers");
    const QaTools::InputTextInfo numbersInput = InputOver(mixed);
    numbersInput.Invoke({"1.5", "-2.25", "True"});
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0], std::make_tuple(1.5f, -2.25, true));
    ExpectError("Could not convert yes to bool");
    ExpectError("Could not convert 1,5x to float");
    numbersInput.Invoke({"1", "2", "yes"});
    numbersInput.Invoke({"1,5x", "2", "false"});
    EXPECT_EQ(numbers.size(), 1u);
}

// A parameter that no text can fill is named when the input is made, and the input never runs its command.
TEST_F(QaToolsPanel, TextInputOverAnotherTypeIsNotImplemented) {
    ExpectError("Type Int64 not implemented");
    const QaTools::Command wide = QaTools::MakeCommand<&Wide>("Wide");
    const QaTools::InputTextInfo input = InputOver(wide);
    EXPECT_FALSE(input.valid);
    EXPECT_EQ(Logged("Type Int64 not implemented").size(), 1);
    ExpectError("cannot run Wide");
    input.Invoke({"12"});
    EXPECT_THAT(calls, IsEmpty());
}

// One command tagged many times gives one widget per tag, each with its own arguments; a button runs with its own.
TEST_F(QaToolsPanel, EachTagIsAWidgetOfItsOwn) {
    const QaTools::Command rename = QaTools::MakeCommand<&Rename>("Rename");
    std::vector<QaTools::Info> infos;
    for (int count : {1, 2, 3}) {
        infos.push_back(MakeInfo(rename, QaTools::ButtonTag{"Tests", QString::number(count), Values{"b", count}}));
    }
    for (const QaTools::Info& info : infos) std::get<QaTools::ButtonInfo>(info).Invoke();
    EXPECT_THAT(calls, ElementsAre(Call{"b", 1}, Call{"b", 2}, Call{"b", 3}));
    const auto label = std::get<QaTools::LabelInfo>(MakeInfo(
        QaTools::MakeCommand<&Counted>("Counted"), QaTools::LabelTag{"Tests", std::nullopt, 0.5f, 0, 0.24f, 0.5f}));
    EXPECT_DOUBLE_EQ(label.updateDelay, 0.5);
    EXPECT_NEAR(label.color.alphaF(), 0.9, 0.01);
}

// A label asks for its text again after each wait of game time, so "Stop time!" stops it until time runs again; a
// hidden label only waits.
TEST_F(QaToolsPanel, LabelRefreshesOnGameTime) {
    static const QaTools::Command counted = QaTools::MakeCommand<&Counted>("Counted");
    const auto info =
        std::get<QaTools::LabelInfo>(MakeInfo(counted, QaTools::LabelTag{"Tests", std::nullopt, 0.1f, 0, 0.24f, 0.5f}));
    const auto label = LoadQml<ToolsPanelLabel>(
        "ToolsPanelLabel { width: 400; height: 60; text: t; background: b\n"
        "Plate { id: b; width: 400; height: 40 }\nBody { id: t; width: 380 } }");
    label->Setup(info);
    Advance(1);
    const int asked = labelAsked;
    EXPECT_GE(asked, 8);
    EXPECT_EQ(label->text->Text(), QString("asked %1").arg(asked));

    Time::SetScale(0);
    Advance(2);
    EXPECT_EQ(labelAsked, asked) << "Game time stands still";
    Time::SetScale(1);
    Advance(0.5);
    EXPECT_GT(labelAsked, asked);

    label->setVisible(false);
    const int hiddenAt = labelAsked;
    Advance(1);
    EXPECT_EQ(labelAsked, hiddenAt);
}

// A credit's stepper steps by its eight buttons; a click shows nothing by itself, the redraw routine shows the balance
// on game time, and stands still with it.
TEST_F(QaToolsPanel, CreditStepperShowsTheBalanceOnGameTime) {
    static const QaTools::Command credit = QaTools::MakeCommand<&Credit>("Credit");
    const auto info =
        std::get<QaTools::CreditsButtonInfo>(MakeInfo(credit, QaTools::CreditsButtonTag{"Tests", "Gems", 0.5f}));
    QString buttons;
    for (const QString& name : {"m1", "m10", "m100", "m1000", "p1", "p10", "p100", "p1000"}) {
        buttons +=
            QString("TextButton { id: %1; objectName: \"%1\"; width: 60; height: 50; text: \"%1\" }\n").arg(name);
    }
    const auto stepper = LoadQml<CreditsButton>(
        "CreditsButton { width: 540; height: 200; minusButton: [m1, m10, m100, m1000]; plusButton: [p1, p10, p100, "
        "p1000]; creditNameText: n; valueText: v\nCaption { id: n; width: 200; height: 30 }\n"
        "Caption { id: v; x: 300; width: 200; height: 30 }\nRow { y: 60\n" +
        buttons + "} }");
    stepper->Setup(info);
    Step();
    EXPECT_EQ(stepper->creditNameText->Text(), "Gems");
    EXPECT_EQ(stepper->valueText->Text(), "0");

    Tap("p1000");
    Tap("m10");
    EXPECT_THAT(changes, ElementsAre(0, 1000, -10));
    EXPECT_EQ(stepper->valueText->Text(), "0") << "A click does not refresh the value";
    Advance(0.6);
    EXPECT_EQ(stepper->valueText->Text(), QLocale().toString(990.0));

    Time::SetScale(0);
    Tap("p100");
    Advance(2);
    EXPECT_EQ(stepper->valueText->Text(), QLocale().toString(990.0)) << "Stopped with game time";
    Time::SetScale(1);
}

// The build's text: a label per manifest key, in its groups, with the empty lines between the groups kept where a
// key is missing; without a manifest a line says so; a manifest that is no JSON object fails.
TEST_F(QaToolsPanel, BuildInfoComposesTheManifest) {
    const QString version = Application::Version();
    EXPECT_EQ(BuildInfo::Compose(R"({"buildNumber": 14, "projectId": "Vellmoor", "scmBranch": "main",
                                     "scmCommitId": "abc123"})"),
              "\nApp Version:\n<color=\"yellow\">" + version +
                  "</color>\nBuild Number:\n<color=\"yellow\">14</color>\n\nProject Id:\n<color=\"yellow\">Vellmoor"
                  "</color>\n\nBranch:\n<color=\"yellow\">main</color>\nCommit:\n<color=\"yellow\">abc123</color>\n");
    EXPECT_EQ(BuildInfo::Compose(std::nullopt),
              "\nA build without a manifest, made outside the build scripts\n\nApp Version:\n<color=\"yellow\">" +
                  version + "</color>\n");
    EXPECT_THROW(BuildInfo::Compose("[1, 2]"), Error);
    EXPECT_THROW(BuildInfo::Compose("{"), Error);

    // This build writes its own.
    const QString shown = BuildInfo::ShowBuildInfo().Result();
    EXPECT_THAT(shown.toStdString(), testing::HasSubstr("Build Environment:\n<color=\"yellow\">"));
    EXPECT_THAT(shown.toStdString(), testing::HasSubstr("Commit:"));
}

// Three presses in corners within the window of the first switch the objects; the window counts from the first
// press, and a press after a completed series starts a new one.
TEST_F(QaToolsPanel, CornerGestureCountsThreePressesFromTheFirst) {
    const auto gesture =
        LoadQml<TripleTouchDisable>("TripleTouchDisable { objectsToToggle: [shown]\nItem { id: shown } }");
    QQuickItem* shown = gesture->objectsToToggle.front();

    struct Corner {
        QPointF point;
        bool isCorner;
    };
    for (const Corner& corner : {
             Corner{{0, 0}, true},
             Corner{{54, 96}, true},
             Corner{{540, 960}, true},
             Corner{{486, 864}, true},
             Corner{{54, 480}, false},
             Corner{{55, 50}, false},
             Corner{{270, 10}, false},
         }) {
        EXPECT_EQ(gesture->IsInCorner(corner.point), corner.isCorner) << corner.point.x() << ", " << corner.point.y();
    }
    // In a wide window the canvas's corners lie well inside the screen, whose corners are on the bars beside it.
    Stage::Window().resize(1280, 720);
    Step();
    for (const Corner& corner : {Corner{{0, 0}, false}, Corner{{540, 960}, false}, Corner{{-540, 0}, true},
                                 Corner{{1080, 960}, true}, Corner{{-540, 480}, false}}) {
        EXPECT_EQ(gesture->IsInCorner(corner.point), corner.isCorner) << corner.point.x() << ", " << corner.point.y();
    }
    Stage::Window().resize(540, 960);
    Step();

    gesture->CornerPress(10);
    gesture->CornerPress(10.2);
    gesture->CornerPress(10.4);
    EXPECT_FALSE(shown->isVisible()) << "Three within 0.4 s";
    EXPECT_EQ(gesture->TouchCount(), 0);
    gesture->CornerPress(10.45);
    EXPECT_EQ(gesture->TouchCount(), 1) << "A fourth starts a new series";

    gesture->CornerPress(20);
    gesture->CornerPress(20.3);
    gesture->CornerPress(20.6);
    EXPECT_FALSE(shown->isVisible()) << "The third came 0.6 s after the first";
    EXPECT_EQ(gesture->TouchCount(), 1);
}

// A press released under 20 pixels from where it began is a tap; at 20 it is neither tap nor drag; a drag moves the
// button with the finger and still taps when it ends near its start; a drop half off the screen is pulled back.
TEST_F(QaToolsPanel, DraggableButtonTellsATapFromADrag) {
    const auto button = LoadQml<DraggableButton>(
        "DraggableButton { x: 200; y: 400; width: 60; height: 60; area: face\n"
        "PointerArea { id: face; anchors.fill: parent } }");
    int taps = 0;
    button->OnClick.Subscribe(Owner::Forever(), [&] { ++taps; });
    const QPointF start(230, 430);
    const auto press = [&](std::initializer_list<QPointF> path) {
        Press(start);
        Step();
        for (const QPointF point : path) {
            MoveTo(point);
            Step();
        }
        Release(*std::rbegin(path));
        Step();
    };

    press({start + QPointF(19, 0)});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(button->position(), QPointF(200, 400));

    press({start + QPointF(0, 20)});
    EXPECT_EQ(taps, 1) << "Exactly 20 pixels is no tap";
    EXPECT_EQ(button->position(), QPointF(200, 400)) << "and no drag";

    press({start + QPointF(30, 0), start + QPointF(5, 0)});
    EXPECT_EQ(taps, 2) << "Back near its start, the drag ends in a tap";
    EXPECT_EQ(button->position(), QPointF(205, 400));

    Press(QPointF(235, 430));
    Step();
    MoveTo(QPointF(535, 300));
    Step();
    Release(QPointF(535, 300));
    Step();
    EXPECT_EQ(button->position(), QPointF(540 - 60, 270)) << "Pulled back fully inside";

    // On a screen of twice the canvas's size the 20 pixels are 10 units of the canvas.
    Stage::Window().resize(1080, 1920);
    Step();
    const auto drag = [&](QPointF from, QPointF to) {
        Press(from);
        Step();
        MoveTo(to);
        Step();
        Release(to);
        Step();
    };
    drag({510, 300}, {498, 300});
    EXPECT_EQ(taps, 2) << "12 units are 24 pixels: a drag";
    EXPECT_EQ(button->position(), QPointF(468, 270));
    drag({498, 300}, {489, 300});
    EXPECT_EQ(taps, 3) << "9 units are 18 pixels: a tap";
    EXPECT_EQ(button->position(), QPointF(468, 270));
    Stage::Window().resize(540, 960);
    Step();
}

}  // namespace
}  // namespace vellmoor
