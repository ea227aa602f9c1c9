#include "platform/scene/painted_view.h"

#include <QPainter>

#include "platform/scene/qml_types.h"
#include "support/engine_test.h"

namespace vellmoor {
namespace {

// A rounded panel with no blue in it, opaque but for its antialiased corners, in stripes that change colour from each
// pixel to the next, so that a pixel taken from the wrong place of its picture shows.
class RampPanel : public PaintedView {
    Q_OBJECT

public:
    static constexpr QSize kSize{200, 120};

    static void PaintPanel(QPainter& painter) {
        QLinearGradient ramp(0, 0, 7, 5);
        ramp.setSpread(QGradient::RepeatSpread);
        ramp.setColorAt(0, QColor(0, 250, 0));
        ramp.setColorAt(1, QColor(250, 0, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(ramp);
        painter.drawRoundedRect(QRectF(QPointF(), kSize), 18, 18);
    }

protected:
    void Paint(QPainter& painter) override { PaintPanel(painter); }
};

REGISTER_QML_TYPES(RampPanel);

// A panel with an opaque middle is drawn as that middle, in the renderer's opaque pass, and the rim around it: on
// screen it must look as its picture does, pixel for pixel, faded, turned and scaled as well. The tests' own window
// draws in software, in one piece, so this needs a display with OpenGL, such as the one of xvfb-run.
TEST(PaintedViewsOnScreen, APanelWithAnOpaqueMiddleLooksAsItsPictureDoes) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "There is no display to draw with OpenGL";
    Harness harness({.isOnScreen = true});
    harness.LoadQml(R"(Rectangle {
        width: 540; height: 960
        color: "blue"
        RampPanel { x: 100; y: 100; width: 200; height: 120 }
        RampPanel { x: 100; y: 300; width: 200; height: 120; opacity: 0.5 }
        RampPanel { x: 100; y: 500; width: 200; height: 120; scale: 0.95; rotation: 3 }
    })");
    harness.RunOnRealClock(0.3);
    const QImage screen = harness.Screenshot().convertToFormat(QImage::Format_ARGB32);
    QImage picture(RampPanel::kSize, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setRenderHints(QPainter::Antialiasing);
        RampPanel::PaintPanel(painter);
    }

    const QColor blue(Qt::blue);
    int wrong = 0;
    for (const auto& [top, opacity] : {std::pair{100, 1.0}, {300, 0.5}}) {
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb painted = picture.pixel(x, y);
                const double cover = opacity * qAlpha(painted) / 255;
                const auto over = [&](int panel, int background) { return opacity * panel + (1 - cover) * background; };
                const QColor shown = screen.pixelColor(100 + x, top + y);
                const bool isRight = std::abs(shown.red() - over(qRed(painted), blue.red())) <= 1.5 &&
                                     std::abs(shown.green() - over(qGreen(painted), blue.green())) <= 1.5 &&
                                     std::abs(shown.blue() - over(qBlue(painted), blue.blue())) <= 1.5;
                if (!isRight && ++wrong <= 5) ADD_FAILURE() << "At " << x << ", " << y << " of the panel at " << top;
            }
        }
    }
    EXPECT_EQ(wrong, 0);

    // Turned and scaled, no seam lets the blue behind show through the middle.
    const QTransform turned = QTransform::fromTranslate(200, 560).rotate(3).scale(0.95, 0.95).translate(-100, -60);
    for (int y = 20; y < 100; ++y) {
        for (int x = 20; x < 180; ++x) {
            const QPoint at = turned.map(QPointF(x, y)).toPoint();
            ASSERT_EQ(screen.pixelColor(at).blue(), 0) << "at " << x << ", " << y << " of the turned panel";
        }
    }
    ExpectCleanLog(harness);
}

}  // namespace
}  // namespace vellmoor

#include "painted_view_test.moc"
