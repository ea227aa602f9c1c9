#pragma once

#include "platform/scene/view.h"

namespace vellmoor {

// Scales a canvas of the design size to its parent, by width, by height or in between, as suits the parent's shape.
class CanvasScalerResolutionMatchUpdater : public View {
    Q_OBJECT

public:
    VIEW_REF(QQuickItem, canvasScaler)

    // 0 matches the width, 1 the height.
    static float MatchFor(QSizeF screen);

protected:
    void OnEnable() override;
};

// Moves itself to the middle of `referenceCanvas`, once everything has been laid out.
class RectTransformSelfCentralizer : public View {
    Q_OBJECT

public:
    VIEW_OPTIONAL_REF(QQuickItem, referenceCanvas)

protected:
    void OnStart() override { Start(Centre()); }

private:
    Routine Centre();
};

// Makes `mask` clip its children.
class MaskEnabler : public View {
    Q_OBJECT

public:
    VIEW_OPTIONAL_REF(QQuickItem, mask)

protected:
    void OnCreate() override;
};

// Removes items that are there only to preview a layout.
class PlaceHolderElementsDeleter : public View {
    Q_OBJECT

public:
    VIEW_LIST(QQuickItem, placeholderElementsToDelete)

protected:
    void OnCreate() override;
};

// Marks the item that stands for its whole group of children; it does nothing of its own.
class SelectionBase : public View {
    Q_OBJECT
};

// A shelf that hides itself when nothing stands on it.
class ShelfGraphics : public View {
    Q_OBJECT

protected:
    void OnStart() override { Start(HideIfEmpty()); }

private:
    Routine HideIfEmpty();
};

}  // namespace vellmoor
