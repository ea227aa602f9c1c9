#pragma once

#include <functional>

#include "platform/assets/picture.h"
#include "platform/text/label.h"
#include "store/products/product_confirm_popup_info.h"
#include "ui/popups/popup_graphics.h"

Q_MOC_INCLUDE("ui/hud/button_swappers.h")

namespace vellmoor {

class ButtonSwapperByTransactionType;

// A product with one action button whose look follows the kind of payment. Which of the two actions runs is decided
// after the popup has gone, however it went: a popup removed from outside counts as closed without confirming.
class ProductWithConfirmationPopupGraphics : public CloseablePopupGraphics {
    Q_OBJECT

public:
    VIEW_OPTIONAL_REF(Picture, image)
    VIEW_OPTIONAL_REF(Label, titleLabel)
    VIEW_OPTIONAL_REF(Label, nameLabel)
    VIEW_VALUE(bool, useDetails, false)
    VIEW_OPTIONAL_REF(Label, detailsLabel)
    VIEW_REF(ButtonSwapperByTransactionType, buttonSwapper)
    // What the product holds; hidden when there is nothing to list.
    VIEW_OPTIONAL_REF(Label, contentsLabel)

    const ProductConfirmPopupInfo& Info() const { return info_; }

protected:
    // Whether the player confirmed; it outlives the view.
    using Answer = std::shared_ptr<bool>;

    // Pushes the popup of that name, and once it has gone runs one of the two actions. Completes when pushed.
    template <class T>
    static Task<> OpenWithActions(QString name, ProductConfirmPopupInfo info, std::function<void()> onConfirm,
                                  std::function<void()> onCloseWithoutConfirmation) {
        TaskSource<> pushed;
        RunUntilAnswered(name, Untyped<T>(), info, std::move(onConfirm), std::move(onCloseWithoutConfirmation), pushed);
        co_await UntilEnded(pushed.AsTask());
    }

    void SetupProductAndConfirmation(ProductConfirmPopupInfo info, Answer answer);
    void CloseablePopupAfterOpeningSetup() override;
    void Confirm();

private:
    using Pusher = std::function<Task<>(QString, Arguments<ProductWithConfirmationPopupGraphics>)>;
    template <class T>
    static Pusher Untyped() {
        return [](QString name, Arguments<ProductWithConfirmationPopupGraphics> arguments) -> Task<> {
            return PushAndWait<T>(name, [arguments](T& popup) { arguments(popup); });
        };
    }
    static Task<> RunUntilAnswered(QString name, Pusher push, ProductConfirmPopupInfo info,
                                   std::function<void()> onConfirm, std::function<void()> onCloseWithoutConfirmation,
                                   TaskSource<> pushed);

    ProductConfirmPopupInfo info_;
    Answer answer_;
};

// A product's title, description and details with one button: the purchase, or a call to action.
class ProductInfoWithActionPopupGraphics : public ProductWithConfirmationPopupGraphics {
    Q_OBJECT

public:
    // Completes when the popup is pushed; `onConfirm` runs after it has closed, if the player confirmed.
    static Task<> Open(ProductConfirmPopupInfo info, std::function<void()> onConfirm = {});
};

// A chest's information text with the button that buys it, or a plain one when nothing can buy it now.
class ProductChestInfoWithActionPopupGraphics : public ProductWithConfirmationPopupGraphics {
    Q_OBJECT

public:
    // "\n" written out in the text starts a new line.
    static void Open(QString infoText, ProductTransactionType type, Ref<ProductConfig> product, QString cta,
                     std::function<void()> onConfirm = {});
};

// More about a product, as text.
class ProductInfoPopupGraphics : public CloseablePopupGraphics {
    Q_OBJECT

public:
    VIEW_REF(Label, infoText)
    VIEW_OPTIONAL_REF(Label, contentsLabel)

    // "\n" written out in the text starts a new line. With a product, what it holds is listed under the text.
    static void Open(QString text, Ref<ProductConfig> product = nullptr);

private:
    static Task<> OpenWithContents(QString text, Ref<ProductConfig> product);
};

// The text as shown, with each written-out "\n" made a line break.
QString WithLineBreaks(QString text);

// What a product holds, a line each, in the player's language: a chest's tiers with their chances, or the amount of
// what it grants. Empty for a product without such contents.
Task<QString> DescribeContents(Ref<ProductConfig> product);

// Shows the text in the label, or hides the label when there is none.
void ShowContents(Label* label, const QString& contents);

}  // namespace vellmoor
