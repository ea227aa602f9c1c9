#pragma once

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <functional>

// The window and the portrait canvas in it, which is scaled to fit.
namespace vellmoor::Stage {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr QPointF kCentre(kWidth / 2.0, kHeight / 2.0);
// The smallest text is 14 px on the canvas. At three quarters of the canvas's size it is still 10.5 px on the screen,
// the least that reads comfortably, so the window is never smaller.
constexpr QSize kMinimumWindow(kWidth * 3 / 4, kHeight * 3 / 4);

// The parent of scenes and of persistent items.
QQuickItem* Root();
// Made, hidden, the first time it is asked for.
QQuickWindow& Window();
bool HasWindow();
QQmlEngine& Qml();

// Device pixels to a design pixel: what pictures and text are rasterised at.
qreal PixelScale();

// Settles the positions that rows, columns and layouts give their items. This happens at the end of every frame.
void UpdateLayout();

// Runs `action` at the end of the frame after the window's next drawing: for what may go only once a new screen has
// been drawn, and so has asked for every picture that it shows. A window that is never drawn never runs it.
void AfterNextDrawing(std::function<void()> action);
// Has the renderer drop what it keeps from one drawing to the next for what it has drawn: its batches, with their
// buffers, each grown to the most that it has carried, and the pipelines and shader programs, with the variants that
// the graphics driver compiled for them. What the screen on show needs is made again as it is next drawn. Then the
// pages that this and anything else freed between blocks that live on go back to the system, rather than staying
// resident in the heap's holes, which would otherwise grow from one screen to the next.
void ReleaseRendererCaches();

// Runs `whenMade` on the window once it is made, which is when it is first asked for: a start whose first work needs no
// window is then not kept waiting while the graphics driver is loaded.
void MakeWindowWhenAsked(std::function<void(QQuickWindow&)> whenMade);
// Builds the canvas and the scenes' engine in the window, which it makes if nothing has yet.
void Create();
void Close();

}  // namespace vellmoor::Stage
