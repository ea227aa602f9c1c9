#pragma once

#include <functional>

#include "platform/assets/picture.h"
#include "platform/assets/picture_ref.h"
#include "platform/text/label.h"
#include "store/ui/equipment_product_controller.h"
#include "ui/popups/popup_graphics.h"

namespace vellmoor {

struct ProductConfig;

// Celebrates what was just bought: its title and picture, with one button that closes.
class PurchaseSuccessConfirmationGraphics : public CloseablePopupGraphics {
    Q_OBJECT

public:
    // Completes when the popup has been pushed; `onClose` runs once, after it has closed or was removed. Without a
    // picture it shows the coin purse of the shortage pack.
    static Task<> Open(QString title, PictureRef picture, std::function<void()> onClose = {},
                       Ref<ProductConfig> product = nullptr);

    VIEW_REF(Label, productTitleText)
    VIEW_REF(Picture, productImage)
    VIEW_VALUE(QString, notEnoughtScImage, "ui/art/coin_pile")
    VIEW_REF(Button, okButton)
    // An equipment product shows the item's tile in place of its picture.
    VIEW_OPTIONAL_REF(StoreEquipIconAssembler, equipIconAssembler)

private:
    void CloseablePopupAfterOpeningSetup() override;
    void ShowEquipmentTile();

    QString productTitle_;
    PictureRef productSprite_;
    Ref<ProductConfig> product_;
};

}  // namespace vellmoor
