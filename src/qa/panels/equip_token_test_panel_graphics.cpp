/*
 * Lets testers give, take and reset the equip tokens of each hero and attribute. A row keeps the
 * last valid quantity typed or stepped, applies it through the currency tracker, and then reads
 * its labels again from the stored balance. The panel builds the rows and adds random grants,
 * after which it refreshes them all. A message under a row explains a refused text or the outcome
 * of an update.
 */
#include "qa/panels/equip_token_test_panel_graphics.h"

#include <QRegularExpression>

#include "core/game_services.h"
#include "economy/i_credits.h"
#include "economy/i_currency_tracker.h"
#include "heroes/i_hero_content_service.h"
#include "platform/text/format.h"
#include "qa/tools_panel/qa_tools.h"
#include "storage/i_persistent_data.h"

namespace vellmoor {
namespace {

constexpr int kRandomGrant = 10;

[[maybe_unused]] const bool kArchive =
    TestPanelGraphics::DeclareArchive(EquipTokenTestPanelGraphics::kArchive, EquipTokenTestPanelGraphics::kTemplate);
[[maybe_unused]] const bool kTool =
    QaTools::DeclareTool({"qa.panels.tokens.title", [] { EquipTokenTestPanelGraphics::Open(); }, {}});

AddCurrencyAnalyticsData FromTesters() {
    return AddCurrencyAnalyticsData(AnalyticsSourceType::QATools, {}, {});
}

}  // namespace

void EquipTokenTestEntryGraphics::Setup(Credits token, Character character, AttributeType attributeType) {
    token_ = token;
    character_ = character;
    attributeType_ = attributeType;
    setObjectName(EnumName(token));
    tokenNameLabel->SetText(EnumName(token));
    ShowQuantity();
    UpdateText();
    addSubtractQuantity->OnChange.Subscribe(this, &EquipTokenTestEntryGraphics::ChangeQuantity);
    // The field is a plain QQuickItem here, so its signal is connected by name at run time. The
    // compiler does not check either name: renaming deliverInput without this line would break the
    // typing.
    connect(inputField, SIGNAL(textChanged()), this, SLOT(deliverInput()));
    updateValueButton->OnClick.Subscribe(this, &EquipTokenTestEntryGraphics::UpdateTokenValue);
    resetTokenButton->OnClick.Subscribe(this, &EquipTokenTestEntryGraphics::ResetTokenValue);
}

// Passes on only what the tester types; a text that ShowQuantity writes raises the same signal and
// is skipped.
void EquipTokenTestEntryGraphics::deliverInput() {
    if (!isShowingQuantity_) InputFieldChanged(inputField->property("text").toString());
}

// UpdateText reads the lifetime total under this key and ResetTokenValue clears it, so both must
// use the same one.
QString EquipTokenTestEntryGraphics::LifetimeKey() const {
    return "cumulative_" + EnumName(token_);
}

void EquipTokenTestEntryGraphics::UpdateText() {
    const auto lifetime = Get<IPersistentData>()->GetValue<qint64>(LifetimeKey(), 0);
    const double balance = Get<ICredits>()->GetCreditValue(EnumName(token_));
    // The balance is a double and is cut to a whole number: 12.7 shows as 12.
    currentValueLabel->SetText(Format("Current Value:\n{0}", static_cast<qint64>(balance)));
    lifetimeValueLabel->SetText(Format("Lifetime Value:\n{0}", lifetime));
}

void EquipTokenTestEntryGraphics::InputFieldChanged(const QString& text) {
    bool parsed = false;
    // Fails on an empty text, on letters and on a number outside the range of int: " 12 " gives
    // 12, while "3000000000" is refused.
    const int value = text.trimmed().toInt(&parsed);
    // Otherwise the quantity stays as it was, and the field keeps what was typed.
    if (parsed) quantity_ = value;
    isRefused_ = !parsed;
    refusedText_ = parsed ? QString() : text;
    ShowStandingMessage();
}

void EquipTokenTestEntryGraphics::ChangeQuantity(int step) {
    quantity_ = AddSubtractButtons::Stepped(quantity_, step);
    ShowQuantity();
}

void EquipTokenTestEntryGraphics::ShowQuantity() {
    // Setting the property raises textChanged before setProperty returns, so the flag needs to be
    // up only around this call.
    isShowingQuantity_ = true;
    inputField->setProperty("text", QString::number(quantity_));
    isShowingQuantity_ = false;
    // The field now holds the valid quantity, so an earlier refusal no longer applies.
    isRefused_ = false;
    refusedText_.clear();
    ShowStandingMessage();
}

// Explains the field as it stands. The order matters: the pattern is tried only on a text that
// toInt has refused, so digits alone mean a number out of range. "99999999999" is too large, "5x"
// is not a number, and spaces count as empty.
void EquipTokenTestEntryGraphics::ShowStandingMessage() {
    static const QRegularExpression kWholeNumber(R"(^\s*[+-]?\d+\s*$)");
    if (isRefused_ && refusedText_.trimmed().isEmpty()) {
        messageLabel->SetKey("qa.panels.quantity_empty", quantity_);
    } else if (isRefused_ && kWholeNumber.match(refusedText_).hasMatch()) {
        messageLabel->SetKey("qa.panels.quantity_too_large", refusedText_.trimmed(), quantity_);
    } else if (isRefused_) {
        messageLabel->SetKey("qa.panels.quantity_not_number", refusedText_, quantity_);
    } else if (quantity_ < 0) {
        // Widened before the minus, because the lowest int, -2147483648, has no positive
        // counterpart in an int.
        messageLabel->SetKey("qa.panels.quantity_negative", quantity_, -static_cast<qint64>(quantity_));
    } else {
        messageLabel->SetText({});
    }
}

// Whether anything was applied is read from the balance, which the tracker leaves as it was when it refuses.
void EquipTokenTestEntryGraphics::UpdateTokenValue() {
    const auto balance = [this] { return Get<ICredits>()->GetCreditValue(EnumName(token_)); };
    const double before = balance();
    // Applies the last valid quantity, even if the field now holds a refused text: after "5" and
    // then "5x" it still adds 5, the quantity that the refusal message is given.
    Get<ICurrencyTracker>()->AddEquipToken(character_, attributeType_, quantity_, FromTesters(), false);
    if (balance() != before) {
        ShowStandingMessage();
    } else if (quantity_ == 0) {
        messageLabel->SetKey("qa.panels.quantity_zero");
    } else {
        // If taking 50 from a balance of 30 is refused, the message gets 30 and 50.
        messageLabel->SetKey("qa.panels.tokens_not_enough", static_cast<qint64>(before),
                             -static_cast<qint64>(quantity_));
    }
    UpdateText();
}

// Clears the balance and the lifetime total together, then replaces any message left by the last
// update before the labels are read again.
void EquipTokenTestEntryGraphics::ResetTokenValue() {
    Get<ICredits>()->SetCredits(EnumName(token_), 0, "QATools");
    Get<IPersistentData>()->SetValue<qint64>(LifetimeKey(), 0);
    ShowStandingMessage();
    UpdateText();
}

Task<> EquipTokenTestPanelGraphics::Open() {
    co_await InstantiatePanel(kArchive, kTemplate);
}

void EquipTokenTestPanelGraphics::Setup() {
    entries_.clear();
    for (const Character hero : Get<IHeroContentService>()->GetAllValidCharacters()) {
        // One row for each pair of hero and attribute, grouped by hero: 3 heroes with 4 attributes
        // would make 12 rows.
        for (const AttributeType attribute : EnumValues<AttributeType>()) {
            const auto entry = holder->Add<EquipTokenTestEntryGraphics>(equipTokenTestEntryTemplate);
            entry->Setup(GetEquipTokenCredit(hero, attribute), hero, attribute);
            entries_.push_back(entry);
        }
    }
    randomButton->OnClick.Subscribe(this, [this] { GiveRandomEquipToken(kRandomGrant); });
    randomTobrenButton->OnClick.Subscribe(
        this, [this] { GiveRandomEquipTokenForACharacter(kRandomGrant, Character::Swordsman); });
    randomMaelisButton->OnClick.Subscribe(
        this, [this] { GiveRandomEquipTokenForACharacter(kRandomGrant, Character::Witch); });
}

void EquipTokenTestPanelGraphics::UpdateEntriesTexts() {
    for (const auto& entry : entries_) entry->UpdateText();
}

// The grant does not tell here which token was drawn, so every row reads its values again.
void EquipTokenTestPanelGraphics::GiveRandomEquipToken(int amount) {
    Get<ICurrencyTracker>()->AddRandomEquipToken(amount, FromTesters());
    UpdateEntriesTexts();
}

void EquipTokenTestPanelGraphics::GiveRandomEquipTokenForACharacter(int amount, Character character) {
    Get<ICurrencyTracker>()->AddRandomEquipTokenForACharacter(character, amount, FromTesters());
    UpdateEntriesTexts();
}

REGISTER_QML_TYPES(EquipTokenTestEntryGraphics, EquipTokenTestPanelGraphics);

}  // namespace vellmoor
