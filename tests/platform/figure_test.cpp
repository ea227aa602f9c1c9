/*
 * Checks how a figure made from an SVG drawing and a JSON rig looks and moves, by reading single
 * pixels of screenshots. The fixture provides the drawing and its rigs as archives before it loads
 * the figure, whose source names them. Its tests step the harness's clock by hand, while the
 * on-screen one runs on the real clock to reach the shader path. The last test feeds broken
 * drawings straight to the parser.
 */
#include "platform/animation/figure.h"

#include "platform/animation/part_node.h"

#include "platform/assets/archive.h"
#include "support/engine_test.h"

namespace vellmoor {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// A red body, 40 x 100, whose green eye, or blue one when hurt, hangs from a bone that comes later in the file.
constexpr char kDoll[] = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -100 100 100" data-plan="doll">
    <g id="body"><rect x="-20" y="-100" width="40" height="100" fill="#f00"/></g>
    <g id="eyes_hurt" data-parent="eyes" data-skin="hurt"><circle cy="-80" r="8" fill="#00f"/></g>
    <g id="eyes" data-parent="body" data-skin="calm"><circle cy="-80" r="8" fill="#0f0"/></g></svg>)";

class Figures : public EngineTest {
protected:
    void SetUp() override {
        Archives::Provide("dolls", {{"doll.figure.svg", kDoll}});
        // The doll's rig builds on the base one and replaces only the body's track of lean, so the
        // length of 0.5 and the eyes' track stay. A track is pairs of time and value, where time 1
        // is the end of the clip.
        Archives::Provide("rigs", {{"base.json", R"({"type": "RigConfig", "Clips": {"idle": {"Length": 1},
            "lean": {"Length": 0.5, "Tracks": {"body.rotate": [0, -45], "eyes,tail.y": [0, 0, 1, 30]}}}})"},
                                   {"doll.json", R"({"type": "RigConfig", "Base": "@base",
            "Clips": {"lean": {"Tracks": {"body.rotate": [0, 0, 1, 90]}}}})"}});
        figure = LoadQml<Figure>("Figure { source: 'dolls/doll'; x: 150; y: 200 }");
    }

    // Counted from the feet.
    QColor ColourAt(int x, int y) { return Screenshot().pixelColor(200 + x, 300 + y); }

    Ref<Figure> figure;
};

TEST_F(Figures, BonesFollowTheirParentsInEverySkinAndAClipHoldsItsLastFrame) {
    Step(3);
    EXPECT_EQ(Rasters::CachedBytes(), 0) << "Nothing is rasterised before it is drawn";
    EXPECT_EQ(ColourAt(0, -80), Qt::green);

    figure->SetSkin("hurt");
    Await(figure->PlayAndWait("lean"));
    Advance(1);
    // A turn of 90 degrees about the feet takes height 80 to 80 on the right. The eyes' track
    // lowers them by 30, so they end at 50. The hurt eyes follow because their parent is the eyes'
    // bone, though its calm skin is not shown.
    EXPECT_EQ(ColourAt(50, 0), Qt::blue);
    EXPECT_EQ(ColourAt(80, 0), Qt::red);
    EXPECT_NE(ColourAt(0, -80), Qt::red);
}

TEST_F(Figures, AFlashCoversOnlyTheFigureAndGivesWayToItsTint) {
    // Three pixels left of the body's edge at -20, yet inside the figure's box, so a flash over
    // the whole box would show here.
    const QColor background = ColourAt(-23, -50);
    figure->SetTint(Qt::black);
    figure->Flash();
    Step();
    // Neither the red body nor the black tint has any green, so this comes from the flash.
    EXPECT_GT(ColourAt(0, -50).green(), 200);
    EXPECT_EQ(ColourAt(-23, -50), background);
    Advance(1);
    EXPECT_EQ(ColourAt(0, -50), Qt::black);
}

// With shaders the flash and the tint are drawn from the part's own texture, so that they make no picture of their own.
// The tests' own window draws in software, so this needs a display with OpenGL, such as the one of xvfb-run.
TEST(FiguresOnScreen, AFlashAndATintAreDrawnOverTheFigureWithoutAPictureOfTheirOwn) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "There is no display to draw with OpenGL";
    Harness harness({.isOnScreen = true});
    Archives::Provide("dolls", {{"doll.figure.svg", kDoll}});
    Archives::Provide("rigs", {{"doll.json", R"({"type": "RigConfig", "Clips": {"idle": {"Length": 1}}})"}});
    const Ref<Figure> figure = harness.LoadQml<Figure>("Figure { source: 'dolls/doll'; x: 150; y: 200 }");
    harness.RunOnRealClock(0.3);
    ASSERT_TRUE(PartNode::WashesByShader());
    const auto colourAt = [&](int x, int y) { return harness.Screenshot().pixelColor(200 + x, 300 + y); };
    const QColor background = colourAt(-23, -50);
    EXPECT_EQ(colourAt(0, -50), Qt::red);

    QStringList made;
    const Lifetime watching;
    // Subscribed only after the first frames, so that the pictures of the figure itself are not
    // counted.
    Rasters::OnMade.Subscribe(watching, [&](const QString& key) { made << key; });
    figure->SetTint(QColor(0, 0, 255, 128));
    figure->Flash();
    harness.RunOnRealClock(0.01);
    const QColor flashed = colourAt(0, -50);
    EXPECT_GT(flashed.green(), 200);
    EXPECT_GT(flashed.blue(), 200);
    EXPECT_EQ(colourAt(-23, -50), background);
    harness.RunOnRealClock(0.3);
    // Half blue over red, as a silhouette laid over the part.
    const QColor tinted = colourAt(0, -50);
    EXPECT_NEAR(tinted.red(), 127, 2);
    EXPECT_EQ(tinted.green(), 0);
    EXPECT_NEAR(tinted.blue(), 128, 2);
    EXPECT_THAT(made, testing::IsEmpty());
    ExpectCleanLog(harness);
}

TEST_F(Figures, FitsItsBoxAndReturnsToRestAfterPerforming) {
    figure->fit = true;
    figure->setSize({300, 50});
    // The 100 x 100 drawing shrinks to the height of 50 and is centred in the width: (300 - 50) /
    // 2 = 125.
    EXPECT_EQ(figure->Bounds(), QRectF(125, 0, 50, 50));
    figure->Perform("lean");
    Advance(0.6);
    EXPECT_EQ(figure->CurrentState(), "idle");
}

TEST_F(Figures, AMissingFigureIsReportedAndHoldsNobodyUp) {
    ExpectError("nobody");
    figure->SetSource("dolls/nobody");
    EXPECT_TRUE(figure->PlayAndWait("lean").IsCompleted());
    Step();
    EXPECT_NE(ColourAt(0, -50), Qt::red);
}

TEST_F(Figures, MalformedDrawingsAreRefusedByName) {
    // In turn: parents in a circle, a parent that does not exist, one id used twice, a pivot of
    // one number, a shape outside any group, and a group left open.
    for (const QByteArray inside :
         {"<g id='a' data-parent='b'/><g id='b' data-parent='a'/>", "<g id='a' data-parent='b'/>",
          "<g id='a'/><g id='a'/>", "<g id='a' data-pivot='1'/>", "<rect/>", "<g id='a'>"}) {
        EXPECT_THAT([&] { Drawing::Parse("bad/doll", "<svg viewBox='0 0 9 9'>" + inside + "</svg>"); },
                    ThrowsMessage<Error>(HasSubstr("bad/doll")))
            << inside.data();
    }
}

}  // namespace
}  // namespace vellmoor
