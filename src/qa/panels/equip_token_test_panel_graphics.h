#pragma once

#include "core/constants/character.h"
#include "economy/credits.h"
#include "inventory/equipment_types.h"
#include "platform/text/label.h"
#include "qa/panels/test_panel_graphics.h"
#include "ui/kit/scroll_view.h"

namespace vellmoor {

// One token of one hero: its balance and all that was ever received of it, with a quantity to add (or, below zero,
// to take away) and a reset of both to zero.
class EquipTokenTestEntryGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(Label, tokenNameLabel)
    VIEW_REF(Label, currentValueLabel)
    VIEW_REF(Label, lifetimeValueLabel)
    // A TextInput.
    VIEW_REF(QQuickItem, inputField)
    VIEW_REF(AddSubtractButtons, addSubtractQuantity)
    VIEW_REF(Button, updateValueButton)
    VIEW_REF(Button, resetTokenButton)
    // Says which quantity an update applies when the field holds none, what a negative one does, or why the last
    // update changed nothing; empty otherwise.
    VIEW_REF(Label, messageLabel)

    void Setup(Credits token, Character character, AttributeType attributeType);
    void UpdateText();
    void UpdateTokenValue();
    void ResetTokenValue();
    void InputFieldChanged(const QString& text);
    void ChangeQuantity(int step);

    int Quantity() const { return quantity_; }
    Credits Token() const { return token_; }

private Q_SLOTS:
    void deliverInput();

private:
    void ShowQuantity();
    // What the field and the quantity call for, with no update in view.
    void ShowStandingMessage();
    QString LifetimeKey() const;

    int quantity_ = 1;
    Credits token_ = Credits::None;
    Character character_ = Character::None;
    AttributeType attributeType_ = AttributeType::Attack;
    // Set while the field is written from here, so that the write is not taken for typing.
    bool isShowingQuantity_ = false;
    // Set while the field holds a text that is no quantity, which is kept to be named in the message.
    bool isRefused_ = false;
    QString refusedText_;
};

// Every playable hero's three equip tokens, one row each, with grants of ten tokens drawn at random.
class EquipTokenTestPanelGraphics : public TestPanelGraphics {
    Q_OBJECT

public:
    static constexpr auto kArchive = "qa/panel/equip-token";
    static constexpr auto kTemplate = "EquipTokenTestCanvas";
    static Task<> Open();

    VIEW_REF(QQmlComponent, equipTokenTestEntryTemplate)
    VIEW_REF(ScrollView, holder)
    VIEW_REF(Button, randomButton)
    VIEW_REF(Button, randomTobrenButton)
    VIEW_REF(Button, randomMaelisButton)

    const std::vector<Ref<EquipTokenTestEntryGraphics>>& Entries() const { return entries_; }
    void UpdateEntriesTexts();
    void GiveRandomEquipToken(int amount);
    void GiveRandomEquipTokenForACharacter(int amount, Character character);

protected:
    void Setup() override;

private:
    std::vector<Ref<EquipTokenTestEntryGraphics>> entries_;
};

}  // namespace vellmoor
