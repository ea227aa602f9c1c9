#pragma once

#include <QQuickItem>

// Whether the game is at rest: the player has left it alone for a few seconds, and nothing has moved in that time but
// the ambient motion (backdrops, particles, endless tweens, looping clips and clips that have played through). A
// screen at rest is drawn less often, and far less under a popup that dims it.
namespace vellmoor::Rest {

inline constexpr double kAfterSeconds = 4;

// The player touched, pressed or moved something.
void Touched();
// Something that is not ambient moved: a tween with an end, or a clip with an end that has not yet played through.
void Moved();
bool IsResting();

// How many frames go by for each drawing: one while anything but the ambient motion moves. At rest the ambient motion
// looks as well at a fifth of the rate, 12 drawings a second at 60 Hz, as hand-drawn motion on twos: drifting scenery
// and a bobbing island move a pixel or less between two of them, as they would every few frames at the full rate.
// Under a popup that dims the screen it is hardly seen, and a couple of drawings a second still keep a clock on the
// popup going.
int FramesADrawing();
inline constexpr int kFramesADrawingAtRest = 5;
inline constexpr int kFramesADrawingDimmed = 30;

// While it is shown, the screen under it counts as dimmed: `Rectangle { color: Theme.dim; DimsTheScreen {} }`.
class DimsTheScreen : public QQuickItem {
    Q_OBJECT

public:
    explicit DimsTheScreen(QQuickItem* parent = nullptr);
    ~DimsTheScreen() override;

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
};

}  // namespace vellmoor::Rest
