#include "platform/scene/stage.h"

#include <malloc.h>

#include <unistd.h>

#include <QFile>
#include <QPainter>
#include <QThread>
#include <cstdlib>
#include <cstring>
#include <set>

#include "platform/assets/rasters.h"
#include "platform/scene/blurred_copy.h"
#include "support/engine_test.h"

namespace vellmoor {
namespace {

using Stages = EngineTest;

int Channel(QRgb pixel, int channel) {
    return channel == 0 ? qRed(pixel) : channel == 1 ? qGreen(pixel) : qBlue(pixel);
}

// The largest step between neighbours, down one column of the picture.
int LargestStepDown(const QImage& picture, int x) {
    int largest = 0;
    for (int y = 1; y < picture.height(); ++y) {
        for (int channel = 0; channel < 3; ++channel) {
            const int step = Channel(picture.pixel(x, y), channel) - Channel(picture.pixel(x, y - 1), channel);
            largest = std::max(largest, std::abs(step));
        }
    }
    return largest;
}

// A picture that covers the whole of its rectangle keeps no alpha channel, so the renderer draws it without blending
// and leaves out what lies under it. A see-through look of it keeps one.
TEST_F(Stages, AnOpaquePictureIsDrawnWithoutBlending) {
    const auto fill = [](QPainter& painter) { painter.fillRect(0, 0, 8, 8, Qt::red); };
    const auto disc = [](QPainter& painter) {
        painter.setBrush(Qt::red);
        painter.drawEllipse(0, 0, 8, 8);
    };
    EXPECT_FALSE(Rasters::Get("test/fill", {8, 8}, fill)->Image().hasAlphaChannel());
    EXPECT_TRUE(Rasters::Get("test/disc", {8, 8}, disc)->Image().hasAlphaChannel());
    const QImage faded = Rasters::Get("test/fill", {8, 8}, fill, {.tint = QColor(255, 255, 255, 128)})->Image();
    ASSERT_TRUE(faded.hasAlphaChannel());
    EXPECT_EQ(faded.pixelColor(4, 4).alpha(), 128);
}

// A tinted or greyed picture holds its own pixels alone: the plain drawing it is made from is not kept for it. A plain
// one that the cache holds with its pixels is not drawn again for a look.
TEST_F(Stages, ALookKeepsNoPlainCopyOfItsPicture) {
    int drawings = 0;
    const auto white = [&](QPainter& painter) {
        ++drawings;
        painter.fillRect(0, 0, 4, 4, Qt::white);
    };
    constexpr qsizetype kOne = 4 * 4 * 4;
    const QImage red = Rasters::Get("test/icon", {4, 4}, white, {.tint = Qt::red})->Image();
    EXPECT_EQ(red.pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(Rasters::CachedBytes(), kOne);
    Rasters::Get("test/icon", {4, 4}, white, {.greyed = true});
    EXPECT_EQ(drawings, 2);
    EXPECT_EQ(Rasters::CachedBytes(), 2 * kOne);

    Rasters::Get("test/icon", {4, 4}, white);
    const QImage mirrored = Rasters::Get("test/icon", {4, 4}, white, {.tint = Qt::blue, .mirror = true})->Image();
    EXPECT_EQ(drawings, 3);
    EXPECT_EQ(mirrored.pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(Rasters::CachedBytes(), 4 * kOne);
}

// A screen that needs the room lets go of what the screens before it drew and nothing shows any more, but keeps what is
// shown, and what it drew or prepared itself since its mark, drawn ahead or not; what is shown is counted as held.
TEST_F(Stages, LettingGoOfTheScreensGoneByKeepsWhatIsShownAndWhatCameSinceTheMark) {
    const auto fill = [](QPainter& painter) { painter.fillRect(0, 0, 4, 4, Qt::red); };
    const Ref<Raster> shown = Rasters::Get("test/shown", {4, 4}, fill);
    Rasters::Get("test/gone-by", {4, 4}, fill);
    Rasters::Get("test/asked-again", {4, 4}, fill);
    const quint64 mark = Rasters::UsesSoFar();
    Rasters::Get("test/asked-again", {4, 4}, fill);
    Rasters::Get("test/prepared", {4, 4}, fill);
    Rasters::DrawAhead("test/ahead", {4, 4}, fill);
    Step();
    ASSERT_EQ(Rasters::WaitingToBeDrawn(), 0);

    QStringList made;
    const Lifetime watching;
    Rasters::OnMade.Subscribe(watching, [&](const QString& key) { made << key.section('|', 0, 0); });
    Rasters::LetGoUnusedSince(mark);
    EXPECT_EQ(Rasters::CachedBytes(), 4 * (4 * 4 * 4));
    // Of what stays, only what is shown is held.
    EXPECT_EQ(Rasters::HeldBytes(), 4 * 4 * 4);
    for (const char* name : {"test/shown", "test/gone-by", "test/asked-again", "test/prepared", "test/ahead"}) {
        Rasters::Get(name, {4, 4}, fill);
    }
    EXPECT_EQ(made, QStringList{"test/gone-by"});
}

// Drawing ahead keeps, on the real clock, to what each frame's own work left of its first milliseconds, so that a dozen
// slow drawings spread over the frames that follow; stepped play draws them all at the end of the next frame.
TEST(RastersOnScreen, DrawnAheadSpreadOverTheFramesOnTheRealClock) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "There is no display to play on the real clock";
    Harness harness({.isOnScreen = true});
    harness.RunOnRealClock(0.1);
    const auto slow = [](QPainter& painter) {
        QThread::msleep(2);
        painter.fillRect(0, 0, 4, 4, Qt::red);
    };
    const auto ask = [&](const QString& name) {
        for (int drawing = 0; drawing < 12; ++drawing) {
            Rasters::DrawAhead(name + QString::number(drawing), {4, 4}, slow);
        }
    };

    std::set<int> framesThatDrew;
    int frame = 0;
    const Lifetime watching;
    Rasters::OnMade.Subscribe(watching, [&](const QString&) { framesThatDrew.insert(frame); });
    ask("test/real");
    while (Rasters::WaitingToBeDrawn() > 0 && frame < 60) {
        harness.RunOnRealClock(0);
        ++frame;
    }
    EXPECT_EQ(Rasters::WaitingToBeDrawn(), 0);
    EXPECT_GE(framesThatDrew.size(), 3U);

    ask("test/stepped");
    harness.Step();
    EXPECT_EQ(Rasters::WaitingToBeDrawn(), 0);
    ExpectCleanLog(harness);
}

// What the renderer keeps from one drawing to the next may go between two drawings: the next one makes it again and
// looks the same. What waits for a drawing runs at the end of the frame after it, not before.
TEST(RenderingOnScreen, TheDrawingAfterTheRenderersCachesGoLooksTheSame) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "There is no display to draw with OpenGL";
    Harness harness({.isOnScreen = true, .drawsEveryFrames = 1});
    harness.LoadQml<QQuickItem>(R"(Item { width: 540; height: 960
        Rectangle { x: 20; y: 20; width: 300; height: 200; radius: 40; color: "red"; border.width: 6; border.color: "navy" }
        Rectangle { y: 300; width: 540; height: 300; opacity: 0.7
            gradient: Gradient { GradientStop { position: 0; color: "lime" } GradientStop { position: 1; color: "blue" } } }
        Text { y: 700; text: "Vellmoor"; font.pixelSize: 48; color: "white" } })");
    // A window on which nothing changes is not drawn again.
    const auto draw = [&] {
        Stage::Window().update();
        harness.Step();
    };
    draw();
    const QImage before = harness.Screenshot();

    bool hasRun = false;
    Stage::AfterNextDrawing([&] { hasRun = true; });
    harness.Step();
    EXPECT_FALSE(hasRun) << "before a drawing";
    draw();
    EXPECT_FALSE(hasRun) << "in the frame that drew";
    Stage::ReleaseRendererCaches();
    draw();
    EXPECT_TRUE(hasRun);
    EXPECT_EQ(harness.Screenshot(), before);
    ExpectCleanLog(harness);
}

// Stepped play draws the window as the game does: when something on it has asked for a drawing, and every drawing
// is shown. One that is not shown is not waited for by the software renderer, and a run of them piles up its work.
TEST(RenderingOnScreen, SteppedPlayDrawsOnlyWhatHasAskedForADrawingAndShowsEachDrawing) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "There is no display to draw with OpenGL";
    Harness harness({.isOnScreen = true, .drawsEveryFrames = 1});
    harness.LoadQml<QQuickItem>(R"(Item { width: 540; height: 960
        Rectangle { objectName: "box"; width: 100; height: 100; color: "red" } })");
    harness.Step(5);
    int drawings = 0;
    int shown = 0;
    const QObject watching;
    QObject::connect(&Stage::Window(), &QQuickWindow::afterFrameEnd, &watching, [&] { ++drawings; });
    QObject::connect(&Stage::Window(), &QQuickWindow::frameSwapped, &watching, [&] { ++shown; });
    harness.Step(10);
    EXPECT_EQ(drawings, 0) << "with nothing changed";
    harness.Find("box")->setX(50);
    harness.Step(10);
    EXPECT_EQ(drawings, 1);
    EXPECT_EQ(shown, 1);
    ExpectCleanLog(harness);
}

// These two weigh what the system's allocator holds and gives back; under the sanitizers another allocator stands in
// for it, which keeps what is freed for its own checks and gives no figures.
#if defined(__SANITIZE_ADDRESS__)
#define VELLMOOR_SYSTEM_ALLOCATOR 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELLMOOR_SYSTEM_ALLOCATOR 0
#endif
#endif
#ifndef VELLMOOR_SYSTEM_ALLOCATOR
#define VELLMOOR_SYSTEM_ALLOCATOR 1
#endif

#if VELLMOOR_SYSTEM_ALLOCATOR
// The renderer keeps every batch that it has made for the drawings after, each with its buffers grown to the most that
// it has carried, and hands them on to whatever it draws next. Once its caches go, it holds what the screen on show
// needs, and not what a screen gone by drew.
TEST(RenderingOnScreen, TheBuffersOfWhatIsNoLongerShownGoWithTheRenderersCaches) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "There is no display to draw with OpenGL";
    Harness harness({.isOnScreen = true, .drawsEveryFrames = 1});
    // 51,200 letters, four corners and six indices each: some 4.5 MB of buffers.
    harness.LoadQml<QQuickItem>(R"(Item { width: 540; height: 960
        Text { objectName: "page"; width: 540; font.pixelSize: 6; wrapMode: Text.WrapAnywhere
            text: "Vellmoor".repeat(6400) }
        Rectangle { x: 20; y: 900; width: 100; height: 40; radius: 8; color: "teal" } })");
    const auto draw = [&] {
        Stage::Window().update();
        harness.Step();
    };
    const auto inUse = [] {
        const struct mallinfo2 heap = mallinfo2();
        return static_cast<qint64>(heap.uordblks + heap.hblkhd);
    };
    draw();
    harness.Find("page")->setVisible(false);
    draw();
    const QImage shown = harness.Screenshot();
    const qint64 before = inUse();

    Stage::ReleaseRendererCaches();
    draw();
    // What the renderer let go of before goes, some 3 MB, and so do the buffers that the batch kept in the driver.
    EXPECT_LT(inUse(), before - (11 << 19)) << "of " << before << " bytes in use";
    EXPECT_EQ(harness.Screenshot(), shown);
    ExpectCleanLog(harness);
}

// Resident memory of this process, in kB.
qint64 ResidentKilobytes() {
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    return statm.readAll().split(' ').value(1).toLongLong() * (sysconf(_SC_PAGESIZE) / 1024);
}

// What the renderer, and anything else, freed in the middle of the heap goes back to the system when the renderer drops
// its caches, rather than staying resident between the blocks that live on.
TEST_F(Stages, WhatWasFreedBetweenLiveBlocksGoesBackWhenTheRenderersCachesGo) {
    // Blocks of a size that the heap serves, as the renderer's batches and small textures are, each touched; every
    // other one is freed, and the heap's top is held by a block that lives on, so that nothing of it shrinks by itself.
    constexpr std::size_t kBlockBytes = 32 * 1024;
    constexpr int kBlocks = 2048;
    std::vector<void*> blocks;
    for (int i = 0; i < kBlocks; ++i) blocks.push_back(std::memset(std::malloc(kBlockBytes), 1, kBlockBytes));
    void* top = std::malloc(64);
    for (int i = 0; i < kBlocks; i += 2) std::free(std::exchange(blocks[i], nullptr));
    const qint64 before = ResidentKilobytes();
    Stage::ReleaseRendererCaches();
    const qint64 after = ResidentKilobytes();
    for (void* block : blocks) std::free(block);
    std::free(top);
    // Half the blocks, 32 MB, were freed; nearly all of their pages go.
    EXPECT_LT(after, before - 28 * 1024) << "before " << before << " kB, after " << after << " kB";
}
#endif

TEST_F(Stages, AWideWindowShowsTheScreenOnItsSidesSmoothlyBlurredAndUpToDate) {
    // On the left, red above the middle and blue below; green on the right.
    LoadQml(R"(Item { width: 540; height: 960
        Rectangle { width: 270; height: 480; color: "red" }
        Rectangle { y: 480; width: 270; height: 480; color: "blue" }
        Rectangle { objectName: "right"; x: 270; width: 270; height: 960; color: "lime" } })");
    Stage::Window().resize(1280, 720);
    Step();
    QImage shot = Screenshot();
    ASSERT_EQ(shot.size(), QSize(1280, 720));
    EXPECT_EQ(Stage::Root()->scale(), 0.75);
    EXPECT_EQ(Stage::Root()->x(), qRound((1280 - 405) / 2.0));

    const QColor high = shot.pixelColor(100, 100);
    const QColor low = shot.pixelColor(100, 620);
    const QColor right = shot.pixelColor(1180, 360);
    EXPECT_GT(high.red(), 60) << "dimmed, not black";
    EXPECT_GT(high.red(), 3 * high.blue());
    EXPECT_GT(low.blue(), 3 * low.red());
    EXPECT_GT(right.green(), 3 * right.red());
    // Enlarged in blocks, a side would change colour at once where the halves meet.
    EXPECT_LE(LargestStepDown(shot, 100), 6);

    Find("right")->setProperty("color", QColor(Qt::red));
    Step();
    shot = Screenshot();
    EXPECT_GT(shot.pixelColor(1180, 360).red(), 3 * shot.pixelColor(1180, 360).green())
        << "the sides follow the screen";
}

TEST_F(Stages, TheWindowShrinksNoFurtherThanTheSmallestTextReads) {
    EXPECT_EQ(Stage::Window().minimumSize(), QSize(405, 720));
    const struct {
        QSize asked, held;
        QPointF place;
    } cases[] = {
        {{200, 300}, {405, 720}, {0, 0}},
        {{1280, 500}, {1280, 720}, {qRound((1280 - 405) / 2.0), 0}},
    };
    for (const auto& [asked, held, place] : cases) {
        SCOPED_TRACE(testing::Message() << asked.width() << "x" << asked.height());
        Stage::Window().resize(asked);
        EXPECT_EQ(Stage::Root()->scale(), 0.75) << "the text reads while the window grows back";
        Step();
        EXPECT_EQ(Stage::Window().size(), held);
        EXPECT_EQ(Stage::Root()->scale(), 0.75);
        EXPECT_EQ(Stage::Root()->position(), place);
    }
}

TEST(BlurredCopies, SpreadAnEdgeEvenlyAndKeepFlatColours) {
    QImage picture(9, 1, QImage::Format_ARGB32_Premultiplied);
    for (int x = 0; x < 9; ++x) picture.setPixel(x, 0, x < 4 ? qRgb(0, 0, 0) : qRgb(240, 240, 240));
    const QImage blurred = BlurredCopy::Blur(picture, 1);
    EXPECT_EQ(blurred.pixel(0, 0), qRgb(0, 0, 0)) << "beyond the blur's reach";
    EXPECT_EQ(blurred.pixel(8, 0), qRgb(240, 240, 240)) << "the edges repeat outwards";
    for (int x = 1; x < 9; ++x) EXPECT_GE(qRed(blurred.pixel(x, 0)), qRed(blurred.pixel(x - 1, 0)));
    EXPECT_GT(qRed(blurred.pixel(3, 0)), 0);
    EXPECT_LT(qRed(blurred.pixel(4, 0)), 240);
    EXPECT_NEAR(qRed(blurred.pixel(3, 0)) + qRed(blurred.pixel(4, 0)), 240, 2) << "symmetric about the edge";
}

}  // namespace
}  // namespace vellmoor
