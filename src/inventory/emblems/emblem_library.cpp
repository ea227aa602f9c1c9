/*
 * Looks up the content and behaviour of an emblem type and turns levels into icons, tier names and
 * descriptions. Lookups go through GetEntry, and a missing half of an entry is reported in the log
 * and returned as null, so callers choose whether that is an error.
 */
#include "inventory/emblems/emblem_library.h"

#include "content/localization/i_localization.h"
#include "content/localization/string_formatter.h"
#include "core/logging/i_logger.h"
#include "inventory/emblems/emblem_behaviour.h"
#include "platform/assets/asset_types.h"

namespace vellmoor {
namespace {

// Levels count from 1 and the array from 0, so level 2 reads values[1], while 0 and 4 give the
// fallback.
QString ByLevel(int level, const std::array<QString, 3>& values, const QString& otherwise) {
    return level >= 1 && level <= std::ssize(values) ? values[level - 1] : otherwise;
}

void ReportMissing(const EmblemLibrary& library, const QString& what, EmblemType type) {
    if (library.emblemEntryList.empty()) return;
    LogError(LoggerTags::Equipments, QString("No Emblem %1 found for type %2").arg(what, EnumName(type)));
}

}  // namespace

QString EmblemIconSet::GetIconByLevel(int level) const {
    return ByLevel(level, {Bronze, Silver, Gold}, Blank);
}

// One address yields all four, so "a/b" becomes "a/b_blank", "a/b_bronze", "a/b_silver" and
// "a/b_gold".
void EmblemIconSet::FromJson(const JsonReader& json) {
    QString address;
    json.Read(address);
    *this = {address + "_blank", address + "_bronze", address + "_silver", address + "_gold"};
}

QString EmblemContent::LocalizedName() const {
    return Localize(EmblemName);
}

QString EmblemContent::LocalizedDescription() const {
    return Localize(EmblemDescription);
}

QString EmblemContent::LocalizedTooltip() const {
    return Localize(EmblemTooltipDescription);
}

// Needs both halves of the entry and a value for each of the three levels, since a level without
// one is an Error too.
QString EmblemLibraryEntry::GetLocalizedDescription() const {
    if (!content || !behaviour) throw Error("The emblem " + EnumName(emblemType) + " is incomplete");
    return StringFormatter::TryFormat(content->LocalizedDescription(), behaviour->GetBonusValueOnLevel(1),
                                      behaviour->GetBonusValueOnLevel(2), behaviour->GetBonusValueOnLevel(3));
}

// A linear search that reads through each element, so the list must hold no null entries.
Ref<const EmblemLibraryEntry> EmblemLibrary::GetEntry(EmblemType type) const {
    const auto entry = std::ranges::find(emblemEntryList, type, &EmblemLibraryEntry::emblemType);
    return entry == emblemEntryList.end() ? nullptr : *entry;
}

// The pointer leads into the entry that the library holds, so it must not outlive the library.
const EmblemContent* EmblemLibrary::GetEmblemContent(EmblemType type) const {
    if (const auto entry = GetEntry(type); entry && entry->content) return &*entry->content;
    ReportMissing(*this, "Content", type);
    return nullptr;
}

Ref<const EmblemBehaviour> EmblemLibrary::GetEmblemBehaviour(EmblemType type) const {
    if (const auto entry = GetEntry(type); entry && entry->behaviour) return entry->behaviour;
    ReportMissing(*this, "Behaviour", type);
    return nullptr;
}

QString EmblemLibrary::GetTierNameLocalizedByLevel(int level) const {
    return Localize(ByLevel(level, {copperTierTextKey, silverTierTextKey, goldTierTextKey}, {}));
}

REGISTER_ASSETS(EmblemLibrary, EmblemLibraryEntry);

}  // namespace vellmoor
