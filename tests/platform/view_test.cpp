#include <QtQml/private/qqmlcomponent_p.h>
#include <QtQml/private/qqmlmetatype_p.h>
#include <QThread>

#include "platform/scene/input.h"
#include "platform/scene/placement.h"
#include "platform/scene/pointer_area.h"
#include "platform/scene/stage.h"
#include "support/engine_test.h"

namespace vellmoor {

static QStringList hooks;

class Probe : public View {
    Q_OBJECT

public:
    VIEW_OPTIONAL_REF(QQuickItem, label)
    VIEW_OPTIONAL_REF(QQmlComponent, stamp)
    VIEW_LIST(Probe, others)

    Task<QString> ReadLabelLater() {
        co_await Seconds(1);
        co_return label->objectName();
    }

    Routine Tick() {
        for (;; co_await NextFrame()) ++ticks;
    }

    int ticks = 0;

private:
    void Note(const char* hook) { hooks << objectName() + ' ' + hook; }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

class Needy : public View {
    Q_OBJECT
    VIEW_REF(QQuickItem, button)
};

REGISTER_QML_TYPES(Probe, Needy);

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Views = EngineTest;

// No screen is compiled from source when the game runs: Qt's QML compiler has made byte code of every file.
TEST(QmlModule, EveryFileIsCompiledAheadOfTime) {
    QStringList files;
    QStringList fromSource;
    for (QDirIterator file(":/qml/Vellmoor", {"*.qml"}); file.hasNext();) {
        files << file.next();
        QQmlMetaType::CachedUnitLookupError error{};
        if (!QQmlMetaType::findCachedCompilationUnit(QUrl("qrc" + files.back()), &error)) fromSource << files.back();
    }
    EXPECT_GT(files.size(), 100);
    EXPECT_EQ(fromSource, QStringList());
}

// The engine runs the byte code that the program was built with, and compiles no screen from source: a setting that
// turned its cache off would have it ignore that byte code.
TEST_F(Views, TheEngineRunsTheByteCodeBuiltWithTheProgram) {
    for (const char* file : {"LoadingScreen", "PopupFrame"}) {
        const QUrl url(QString("qrc:/qml/Vellmoor/%1.qml").arg(file));
        QQmlComponent component(&Stage::Qml(), url);
        ASSERT_TRUE(component.isReady()) << file;
        QQmlMetaType::CachedUnitLookupError error{};
        const auto* built = QQmlMetaType::findCachedCompilationUnit(url, &error);
        ASSERT_NE(built, nullptr) << file;
        EXPECT_EQ(QQmlComponentPrivate::get(&component)->compilationUnit->unitData(), built->qmlData) << file;
    }
}

TEST_F(Views, HooksFollowVisibilityAndDestruction) {
    const auto outer = LoadQml<Probe>(R"(Probe { objectName: "outer"; others: [a, b]
        Probe { id: a; objectName: "a" }
        Probe { id: b; objectName: "b"; visible: false } })");
    Step();
    EXPECT_THAT(std::exchange(hooks, {}), ElementsAre("a create", "a enable", "b create", "outer create",
                                                      "outer enable", "a start", "outer start"));
    outer->others.at(1)->setVisible(true);
    outer->others.at(0)->setVisible(false);
    Destroy(outer);
    Destroy(outer);
    EXPECT_FALSE(outer->IsDestroyed());
    Step();
    EXPECT_THAT(hooks, ElementsAre("b enable", "a disable", "b start", "outer disable", "outer destroy", "a destroy",
                                   "b disable", "b destroy"));
}

TEST_F(Views, ATaskOutlivesItsViewButARoutineDoesNot) {
    auto root = LoadQml(
        R"(Item { Probe { id: probe; label: text } Item { id: text; objectName: "kept"; width: parent.width } })");
    const QPointer<Probe> probe = Find<Probe>("probe");
    const Task<QString> task = probe->ReadLabelLater();
    probe->Start(probe->Tick());
    bool isReleased = false;
    Owner(probe.data()).OnEnd([&] { isReleased = true; });

    Destroy(std::exchange(root, nullptr));
    Step(10);
    ASSERT_TRUE(probe);
    EXPECT_TRUE(isReleased);
    EXPECT_EQ(Find("probe"), nullptr);
    EXPECT_TRUE(probe->Start(probe->Tick()).IsStopped());
    EXPECT_EQ(probe->ticks, 2);

    EXPECT_EQ(Await(task), "kept");
    EXPECT_FALSE(probe);
}

TEST_F(Views, CopiesOfATemplateGoWithTheirParentEvenWhenLifted) {
    auto root = LoadQml<Probe>("Probe { stamp: Component { Probe { width: parent.width } } }");
    const Ref<Probe> held = Instantiate<Probe>(root->stamp, root.get());
    const QPointer<Probe> lifted = Instantiate<Probe>(root->stamp, root.get()).get();
    SetSortingOrder(lifted, 300);

    Destroy(std::exchange(root, nullptr));
    Step();
    EXPECT_TRUE(held->IsDestroyed());
    EXPECT_FALSE(lifted);
    EXPECT_THAT(Stage::Root()->childItems(), testing::IsEmpty());
}

TEST_F(Views, LoadingNamesWhatIsWrong) {
    EXPECT_THAT([&] { LoadQml("Needy {}"); }, ThrowsMessage<Error>(HasSubstr("button")));
    EXPECT_THAT([&] { LoadQml<Probe>("Item {}"); }, ThrowsMessage<Error>(HasSubstr("Probe")));
    EXPECT_THAT([&] { Instantiate("Nowhere", Stage::Root()); }, ThrowsMessage<Error>(HasSubstr("Nowhere")));
}

// A template compiled ahead on the loader thread serves copies once it is done, and a copy asked for while it is
// still compiling waits for it; a file that is not there is still named when a copy is asked for.
TEST_F(Views, APreparedTemplateIsCopiedWhetherOrNotItsCompileHasEnded) {
    ViewTree::PrepareTemplate("Badge");
    EXPECT_TRUE(Instantiate("Badge", Stage::Root()));

    ViewTree::PrepareTemplate("Banner");
    Step(30);
    EXPECT_TRUE(Instantiate("Banner", Stage::Root()));

    ViewTree::PrepareTemplate("Nowhere");
    EXPECT_THAT([&] { Instantiate("Nowhere", Stage::Root()); }, ThrowsMessage<Error>(HasSubstr("Nowhere")));
}

// The items of a copy prepared ahead are made in the next frame and left uncompleted; the copy asked for next is that
// one, whose bindings then see the parent that it is given. A template already copied is not made ahead again, and a
// copy that nobody asks for goes at shutdown without a warning (the fixture's clean log).
TEST_F(Views, ACopyMadeAheadIsCompletedUnderTheParentThatAsksForIt) {
    const auto isMadeAhead = [](const QString& file) {
        return QQmlComponentPrivate::get(ViewTree::Template(file))->state.completePending;
    };
    const Ref<QQuickItem> kept = LoadQml("Item { width: 100; height: 100 }");
    QQuickItem* holder = kept.get();
    ViewTree::PrepareInstance("Badge");
    EXPECT_FALSE(isMadeAhead("Badge"));
    Step();
    EXPECT_TRUE(isMadeAhead("Badge"));

    const Ref<QQuickItem> badge = Instantiate("Badge", holder);
    EXPECT_FALSE(isMadeAhead("Badge"));
    EXPECT_EQ(badge->parentItem(), holder);
    EXPECT_DOUBLE_EQ(badge->x(), 100 - 20 + 4);
    EXPECT_NE(Instantiate("Badge", holder), badge);

    ViewTree::PrepareInstance("Badge");
    Step();
    EXPECT_FALSE(isMadeAhead("Badge"));
    // One still compiling on the loader thread is made once its compile has ended, which takes the thread real time.
    ViewTree::PrepareInstance("Banner");
    for (int frame = 0; frame < 100; ++frame) {
        Step();
        QThread::msleep(10);
    }
    EXPECT_TRUE(isMadeAhead("Banner"));
}

TEST_F(Views, ALiftedItemTakesThePointerAboveOtherBranchesAndFollowsItsParent) {
    LoadQml(R"(Item { Item { id: slot; x: 100; y: 100; PointerArea { id: card; width: 50; height: 50 } }
        Item { id: table; x: 300; scale: 2; rotation: 90 } })");
    LoadQml("PointerArea { z: 200; width: 540; height: 960 }");
    auto* card = Find<PointerArea>("card");
    std::vector<QPointF> drops;
    card->OnPointerDown.Subscribe(card, [&] { Reparent(card, Find("table")); });
    card->OnPointerUp.Subscribe(card, [&](QPointF at) { drops.push_back(at); });
    EXPECT_FALSE(CanTap("card"));

    SetSortingOrder(card, 303);
    Find("slot")->setX(245);
    EXPECT_EQ(WorldPosition(card), QPointF(0, -355));
    Drag("slot/card", {270, 580});
    EXPECT_THAT(drops, ElementsAre(QPointF(0, 100)));
    EXPECT_EQ(WorldPosition(card).toPoint(), QPoint(0, -355));
    EXPECT_DOUBLE_EQ(card->scale(), 0.5);

    ClearSortingOrder(card);
    EXPECT_EQ(card->parentItem(), Find("table"));
    EXPECT_FALSE(CanTap("card"));
}

TEST_F(Views, APressSurvivesBeingLiftedAndShowsThroughAShield) {
    LoadQml("Item { PointerArea { id: card; width: 50; height: 50 } }");
    auto* card = Find<PointerArea>("card");
    int clicks = 0;
    card->OnPointerDown.Subscribe(card, [&] { SetSortingOrder(card, 305); });
    card->OnClick.Subscribe(card, [&] { ++clicks; });
    Tap("card");
    Drag("card", {300, 300});
    EXPECT_EQ(clicks, 1);

    LoadQml("PointerArea { z: 900; width: 540; height: 960 }");
    TapAt({25, 25});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Input::PointerPressed());
    Back();
    EXPECT_FALSE(Input::PointerPressed());
    EXPECT_TRUE(Input::BackPressed());
}

TEST_F(Views, QmlAnimationsAndLayoutsFollowTheSteppedClock) {
    LoadQml(
        R"(Column { Rectangle { width: 540; color: "red"; NumberAnimation on height { from: 1; to: 101; duration: 1000 } }
        Item { id: below; width: 1; height: 1 } })");
    Advance(0.5);
    EXPECT_NEAR(Find("below")->y(), 51, 6) << "a QML animation takes up to three frames to begin";
    EXPECT_EQ(Screenshot().pixelColor(10, 10), Qt::red);
    Advance(1);
    EXPECT_EQ(Screenshot().pixelColor(10, 99), Qt::red);
}

}  // namespace
}  // namespace vellmoor

#include "view_test.moc"
