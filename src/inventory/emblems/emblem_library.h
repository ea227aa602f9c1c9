#pragma once

#include <optional>

#include "inventory/emblem_types.h"
#include "platform/assets/asset.h"

namespace vellmoor {

// What an emblem does is in emblem_behaviour.h.
struct EmblemBehaviour;

class JsonReader;

// Picture addresses. In JSON it is the one address that the packer draws in the four metals.
struct EmblemIconSet {
    // Blank for anything but the levels 1 to 3.
    QString GetIconByLevel(int level) const;
    void FromJson(const JsonReader& json);

    QString Blank;
    QString Bronze;
    QString Silver;
    QString Gold;
    RECORD(EmblemIconSet, Blank, Bronze, Silver, Gold)
};

struct EmblemContent {
    QString LocalizedName() const;
    // A pattern for the values of the three levels.
    QString LocalizedDescription() const;
    // A pattern for the value of one level.
    QString LocalizedTooltip() const;

    QString EmblemName;
    QString EmblemDescription;
    QString EmblemTooltipDescription;
    EmblemIconSet IconSet;
    RECORD(EmblemContent, EmblemName, EmblemDescription, EmblemTooltipDescription, IconSet)
};

struct EmblemLibraryEntry : Asset {
    // With the values of the three levels filled in.
    QString GetLocalizedDescription() const;

    EmblemType emblemType = EmblemType::None;
    Ref<const EmblemBehaviour> behaviour;
    std::optional<EmblemContent> content;
    RECORD(EmblemLibraryEntry, emblemType, behaviour, content)
};

// Ties each emblem type to its behaviour, texts and icons. The first entry of a type counts.
struct EmblemLibrary : Asset {
    static constexpr auto kArchive = "equipment-emblem-config";
    static constexpr auto kAssetName = "EmblemLibrary";

    Ref<const EmblemLibraryEntry> GetEntry(EmblemType type) const;
    // Null when it is missing, which is logged unless the library is empty.
    const EmblemContent* GetEmblemContent(EmblemType type) const;
    Ref<const EmblemBehaviour> GetEmblemBehaviour(EmblemType type) const;
    // Any level but 1 to 3 reads the empty key.
    QString GetTierNameLocalizedByLevel(int level) const;

    QString copperTierTextKey;
    QString silverTierTextKey;
    QString goldTierTextKey;
    std::vector<Ref<const EmblemLibraryEntry>> emblemEntryList;
    RECORD(EmblemLibrary, copperTierTextKey, silverTierTextKey, goldTierTextKey, emblemEntryList)
};

}  // namespace vellmoor
