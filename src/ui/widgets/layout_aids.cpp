/*
 * Small views that put a layout in order as it comes up, sharing no state. Scaling, clipping and
 * the removal of preview items happen straight in OnEnable or OnCreate. Centring and hiding an
 * empty shelf run as coroutines that first wait for the next frame.
 */
#include "ui/widgets/layout_aids.h"

#include "platform/scene/placement.h"
#include "platform/scene/stage.h"

namespace vellmoor {

float CanvasScalerResolutionMatchUpdater::MatchFor(QSizeF screen) {
    constexpr float canvasScalerFactor = 0.65F;
    const float ratio = static_cast<float>(screen.width()) / static_cast<float>(screen.height());
    // The two exact ratios, about 0.695 and 0.698, lie below the general limit: 820 by 1180
    // reduces to 41/59 and gives 1, while 800 by 1180 gives 0.65.
    const bool isTablet = ratio == 41.0F / 59 || ratio == 139.0F / 199 || ratio >= 0.75F;
    return isTablet ? 1 : ratio <= 0.5625F ? 0 : canvasScalerFactor;
}

void CanvasScalerResolutionMatchUpdater::OnEnable() {
    const QSizeF screen = ParentOf(canvasScaler)->size();
    const float match = MatchFor(screen);
    // The exponents add up to 1, so a parent twice the design size both ways gives a scale of 2
    // whatever the match.
    canvasScaler->setScale(std::pow(screen.width() / Stage::kWidth, 1 - match) *
                           std::pow(screen.height() / Stage::kHeight, match));
}

Routine RectTransformSelfCentralizer::Centre() {
    co_await NextFrame();
    if (referenceCanvas) SetWorldPosition(this, WorldPosition(referenceCanvas));
}

void MaskEnabler::OnCreate() {
    if (mask) mask->setClip(true);
}

void PlaceHolderElementsDeleter::OnCreate() {
    for (QQuickItem* element : std::exchange(placeholderElementsToDelete, {})) Destroy(element);
}

Routine ShelfGraphics::HideIfEmpty() {
    co_await NextFrame();
    // Under a hidden parent every child looks hidden, which says nothing about the shelf.
    co_await Until([this] { return isVisible(); });
    // Also true of a shelf with no children at all.
    if (std::ranges::none_of(ChildrenOf(this), &QQuickItem::isVisible)) setVisible(false);
}

REGISTER_QML_TYPES(CanvasScalerResolutionMatchUpdater, RectTransformSelfCentralizer, MaskEnabler,
                   PlaceHolderElementsDeleter, ShelfGraphics, SelectionBase);

}  // namespace vellmoor
