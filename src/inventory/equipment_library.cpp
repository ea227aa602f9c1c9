/*
 * Finds rows of the equipment catalogue and loads what they point to from the archives. A request
 * for an item goes from its id to its row, and from there to LoadEntry, which puts the result into
 * state shared by the row and the running load; later lookups read it from there without waiting.
 * Attribute pictures take a separate path: LoadAssetDependencies fills them in, and the getters
 * log an error for as long as they are empty. The lookups return pointers into the library's own
 * vectors, so these must not be resized while such a pointer or a load of pictures is in use.
 */
#include "inventory/equipment_library.h"

#include <set>

#include "content/archives/bundle_resources.h"
#include "content/localization/i_localization.h"
#include "core/logging/i_logger.h"
#include "economy/gacha/equipment_gacha_entry.h"
#include "inventory/item_giveaway_config.h"
#include "platform/assets/asset_types.h"

namespace vellmoor {
namespace {

// The address of the picture once it is found in the archive; empty otherwise.
Task<PictureRef> LoadPicture(QString bundlePath, QString name) {
    // An attribute with no picture named gets an empty reference without a request to the archive.
    if (name.isEmpty()) co_return PictureRef();
    // The file is loaded only to learn whether it exists; what is returned is its path. Both
    // strings are parameters by value, so they survive the wait.
    const auto file = co_await BundleResources::LoadAssetAsync<FileAsset>(bundlePath, name);
    co_return file ? PictureRef(bundlePath + '/' + name) : PictureRef();
}

// The entry is the library's, which outlives the loading.
Task<> LoadIcons(EquipmentAttributeEntry* entry) {
    // Each picture is stored as soon as it arrives, so during the loading the first may be there
    // while the others are still empty.
    entry->icon = co_await LoadPicture(entry->bundlePath, entry->IconSpriteName);
    entry->frameIcon = co_await LoadPicture(entry->bundlePath, entry->FrameIconSpriteName);
    entry->mergeIcon = co_await LoadPicture(entry->bundlePath, entry->MergeIconSpriteName);
}

// The state outlives the row, so that a catalogue let go halfway through is not written to.
Task<Ref<const EquipmentEntry>> LoadEntry(QString bundlePath, QString fileName,
                                          Ref<EquipmentLibraryEntry::LoadedEntry> loaded) {
    Ref<const EquipmentEntry> entry =
        co_await BundleResources::LoadAssetAsync<const EquipmentEntry>(bundlePath, fileName);
    // A null result is stored as well, which leaves the entry looking unloaded, so the next
    // request starts a new load.
    loaded->entry = entry;
    co_return entry;
}

// Takes the tasks by value to keep them alive across the waits. They were started before they got
// here, so waiting for them in turn does not make them load in turn.
Task<> AwaitEach(std::vector<Task<Ref<const EquipmentEntry>>> loads) {
    for (const auto& load : loads) co_await load;
}

// Logs at each call that finds the picture empty, and still returns the empty reference, so the
// caller carries on without a picture.
PictureRef Loaded(const PictureRef& picture, const char* error) {
    if (picture.isEmpty()) LogError(LoggerTags::Equipments, error);
    return picture;
}

}  // namespace

QString EquipmentAttributeEntry::Name() const {
    return Localize(nameLocalization);
}

Task<> EquipmentAttributeEntry::LoadAndCacheIcons() {
    return LoadIcons(this);
}

PictureRef EquipmentAttributeEntry::GetIcon() const {
    return Loaded(icon, "No Icon loaded. Load not called or failed to load from Bundle");
}

PictureRef EquipmentAttributeEntry::GetFrameIcon() const {
    return Loaded(frameIcon, "No Frame Icon loaded. Load not called or failed to load from Bundle");
}

PictureRef EquipmentAttributeEntry::GetMergeIcon() const {
    return Loaded(mergeIcon, "No Merge Icon loaded. Load not called or failed to load from Bundle");
}

Task<Ref<const EquipmentEntry>> EquipmentLibraryEntry::GetMyEquipmentEntry() const {
    // The row is const to its callers, hence the mutable state. Copies of a row made after this
    // point share the state; a copy made earlier gets its own.
    if (!loaded) loaded = std::make_shared<LoadedEntry>();
    if (loaded->entry) return Task<Ref<const vellmoor::EquipmentEntry>>::Completed(loaded->entry);
    // A load that found nothing, or failed, is tried again.
    if (!loaded->loading || loaded->loading->IsCompleted()) loaded->loading = LoadEntry(bundlePath, fileName, loaded);
    // Returns a copy of the stored task, so that everyone who asks during the load waits for the
    // same one.
    return *loaded->loading;
}

// Only looks; it does not start a load.
Ref<const EquipmentEntry> EquipmentLibraryEntry::LoadedEquipmentEntry() const {
    return loaded ? loaded->entry : nullptr;
}

Task<> EquipmentLibrary::LoadAssetDependencies() {
    // The loop variable has to be a reference: a copy would receive the pictures and be thrown
    // away with them.
    for (EquipmentAttributeEntry& attribute : EquipmentAttributeLibrary) co_await attribute.LoadAndCacheIcons();
}

// Not a coroutine itself: the ids are read to the end before it returns, so the caller's list need
// not outlive the call.
Task<> EquipmentLibrary::LoadEquipmentEntries(const std::vector<EquipmentEnum>& ids) const {
    std::set<EquipmentEnum> asked;
    std::vector<Task<Ref<const vellmoor::EquipmentEntry>>> loads;
    for (const EquipmentEnum id : ids) {
        // A repeated id is skipped: {1, 1, 2} with 2 already loaded leaves one load to wait for.
        if (!asked.insert(id).second) continue;
        const EquipmentLibraryEntry* row = GetEquipmentLibraryEntry(id);
        // An item still loading has no entry yet, so it is included too and joins the load under
        // way.
        if (row && !row->LoadedEquipmentEntry()) loads.push_back(row->GetMyEquipmentEntry());
    }
    if (loads.empty()) return {};
    return AwaitEach(std::move(loads));
}

Task<Ref<const EquipmentEntry>> EquipmentLibrary::LoadEquipmentEntry(EquipmentEnum id) const {
    const EquipmentLibraryEntry* row = GetEquipmentLibraryEntry(id);
    // Null can mean either that the catalogue has no such row or that the archive had no entry for
    // it.
    return row ? row->GetMyEquipmentEntry() : Task<Ref<const vellmoor::EquipmentEntry>>::Completed(nullptr);
}

// Searches by the plain number, where the overload below compares the enum field. Both scan the
// rows from the front.
const EquipmentLibraryEntry* EquipmentLibrary::GetEquipmentLibraryEntry(int id) const {
    const auto entry = std::ranges::find(LibraryEntries, id, &EquipmentLibraryEntry::Id);
    return entry == LibraryEntries.end() ? nullptr : &*entry;
}

const EquipmentLibraryEntry* EquipmentLibrary::GetEquipmentLibraryEntry(EquipmentEnum id) const {
    const auto entry = std::ranges::find(LibraryEntries, id, &EquipmentLibraryEntry::EquipmentEntry);
    return entry == LibraryEntries.end() ? nullptr : &*entry;
}

Ref<const EquipmentEntry> EquipmentLibrary::GetLoadedEquipmentEntry(EquipmentEnum id) const {
    const EquipmentLibraryEntry* row = GetEquipmentLibraryEntry(id);
    return row ? row->LoadedEquipmentEntry() : nullptr;
}

const EquipmentAttributeEntry* EquipmentLibrary::GetEquipmentAttributeEntry(AttributeType attribute) const {
    const auto entry = std::ranges::find(EquipmentAttributeLibrary, attribute, &EquipmentAttributeEntry::Type);
    return entry == EquipmentAttributeLibrary.end() ? nullptr : &*entry;
}

const EquipmentRarity* EquipmentLibrary::GetEquipmentRarityEntry(EquipmentTier tier) const {
    const auto entry = std::ranges::find(EquipmentRarities, tier, &EquipmentRarity::Tier);
    return entry == EquipmentRarities.end() ? nullptr : &*entry;
}

REGISTER_ASSETS(EquipmentLibrary, ItemGiveawayConfig);

}  // namespace vellmoor
