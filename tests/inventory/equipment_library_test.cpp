/*
 * Checks how the equipment catalogue finds its rows and loads what they point to. A lookup by
 * number or by name leads to one row, whose entry is fetched from an archive on a later frame and
 * then kept. Failed lookups and loads end in null, and a failed load is tried afresh on the next
 * call. The last test applies the same idea to the attributes' pictures, which are empty until
 * loaded.
 */
#include "inventory/equipment_library.h"
#include "core/game_services.h"
#include "inventory/i_inventory_service.h"
#include "support/game_test.h"

namespace vellmoor {
namespace {

using EquipmentCatalogue = GameTest;

// A row says where its item's entry lies; the entry is loaded from there when first asked for, and kept: those who
// ask while it loads share the load, and those who ask later have it at once.
TEST_F(EquipmentCatalogue, ARowFoundByItsNumberOrItsNameLoadsItsEntryFromItsSetsArchiveOnFirstDemand) {
    Boot();
    const auto library = Get<IInventoryService>()->GetEquipmentLibrary();
    struct Case {
        EquipmentEnum item;
        const char* archive;
        EquipmentSet set;
    };
    for (const Case test :
         {Case{EquipmentEnum::Iron_Knuckles, "equipment/sets/iron", EquipmentSet::Iron},
          {EquipmentEnum::Big_Bad_Gnoll_s_Collar, "equipment/sets/bigbadgnoll", EquipmentSet::BigBadGnoll},
          {EquipmentEnum::Zodiac_Sword, "equipment/sets/zodiac", EquipmentSet::Zodiac}}) {
        SCOPED_TRACE(EnumName(test.item).toStdString());
        const EquipmentLibraryEntry* row = library->GetEquipmentLibraryEntry(static_cast<int>(test.item));
        ASSERT_NE(row, nullptr);
        // Both lookups must give the same row object and not merely an equal one, since the loaded
        // entry is kept with the row.
        EXPECT_EQ(row, library->GetEquipmentLibraryEntry(test.item));
        EXPECT_EQ(row->EquipmentEntry, test.item);
        EXPECT_EQ(row->bundlePath, test.archive);
        EXPECT_EQ(row->Set, test.set);
        EXPECT_EQ(row->SetName, EnumName(test.set));
        // These two checks have to come before the first load, and looking up a row must not start
        // one.
        EXPECT_EQ(row->LoadedEquipmentEntry(), nullptr) << "nothing has asked for it yet";
        EXPECT_EQ(library->GetLoadedEquipmentEntry(test.item), nullptr);
        // Both requests are made before either is awaited. Once the first has finished, the second
        // must be complete with the same entry, which shows that they shared one load.
        const auto first = row->GetMyEquipmentEntry();
        const auto second = library->LoadEquipmentEntry(test.item);
        EXPECT_FALSE(first.IsCompleted()) << "an archive is read on a later frame";
        const Ref<const EquipmentEntry> entry = Await(first);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->Id, test.item);
        EXPECT_EQ(row->Owner, entry->Owner);
        ASSERT_TRUE(second.IsCompleted());
        EXPECT_EQ(second.Result(), entry);
        const auto later = row->GetMyEquipmentEntry();
        ASSERT_TRUE(later.IsCompleted()) << "a loaded entry costs no frame";
        EXPECT_EQ(later.Result(), entry);
        EXPECT_EQ(library->GetLoadedEquipmentEntry(test.item), entry);
    }
    // An unknown item gives null in both lookups, and its load still completes, with null as the
    // result.
    EXPECT_EQ(library->GetEquipmentLibraryEntry(9999), nullptr);
    EXPECT_EQ(library->GetEquipmentLibraryEntry(EquipmentEnum{9999}), nullptr);
    EXPECT_EQ(Await(library->LoadEquipmentEntry(EquipmentEnum{9999})), nullptr);
}

TEST_F(EquipmentCatalogue, OfTwoRowsWithOneIdTheFirstCountsAndARowOfNoEntryLoadsNothing) {
    Boot();
    EquipmentLibrary library;
    // The two rows differ in their file name alone, which tells which of them a lookup has found.
    library.LibraryEntries = {{.Id = 4, .EquipmentEntry = EquipmentEnum::Iron_Knuckles, .fileName = "first"},
                              {.Id = 4, .EquipmentEntry = EquipmentEnum::Iron_Knuckles, .fileName = "second"},
                              {.Id = 5,
                               .EquipmentEntry = EquipmentEnum::Iron_Helm,
                               .bundlePath = "equipment/sets/iron",
                               .fileName = "Iron_Gone"}};
    EXPECT_EQ(library.GetEquipmentLibraryEntry(4)->fileName, "first");
    EXPECT_EQ(library.GetEquipmentLibraryEntry(EquipmentEnum::Iron_Knuckles)->fileName, "first");
    const EquipmentLibraryEntry& gone = *library.GetEquipmentLibraryEntry(5);
    EXPECT_EQ(Await(gone.GetMyEquipmentEntry()), nullptr);
    // A null result is not kept, so the call starts a new load that cannot be complete at once.
    EXPECT_FALSE(gone.GetMyEquipmentEntry().IsCompleted()) << "an entry that was not there is looked for again";
    // A missing entry and an unknown item in one list must not keep the whole load from finishing.
    Await(library.LoadEquipmentEntries({EquipmentEnum::Iron_Helm, EquipmentEnum{9999}}));
    EXPECT_EQ(library.GetLoadedEquipmentEntry(EquipmentEnum::Iron_Helm), nullptr);
}

// The attributes' pictures are there once the catalogue has loaded them; asked before, or when one is missing from
// the archive, the picture is empty and the log says which.
TEST_F(EquipmentCatalogue, AnAttributesPicturesAreEmptyWithAnErrorUntilLoaded) {
    Boot();
    const EquipmentAttributeEntry* shipped =
        Get<IInventoryService>()->GetEquipmentLibrary()->GetEquipmentAttributeEntry(AttributeType::Attack);
    ASSERT_NE(shipped, nullptr);
    EXPECT_EQ(shipped->GetIcon(), "equipment/library/attack");
    EXPECT_EQ(shipped->GetFrameIcon(), "equipment/library/gloves");
    EXPECT_EQ(shipped->GetMergeIcon(), "equipment/library/gloves");

    // The test works on a copy, so clearing the pictures leaves the catalogue's own attribute
    // intact.
    EquipmentAttributeEntry attribute = *shipped;
    attribute.icon = attribute.frameIcon = attribute.mergeIcon = {};
    for (const char* error : {"No Icon loaded. Load not called or failed to load from Bundle",
                              "No Frame Icon loaded. Load not called or failed to load from Bundle",
                              "No Merge Icon loaded. Load not called or failed to load from Bundle"}) {
        ExpectError(error);
    }
    EXPECT_EQ(attribute.GetIcon(), "");
    EXPECT_EQ(attribute.GetFrameIcon(), "");
    EXPECT_EQ(attribute.GetMergeIcon(), "");
    // Nothing may be left over here: each of the three getters has to log its own message.
    EXPECT_THAT(MissingErrors(), testing::IsEmpty());

    // Just the merge picture gets a wrong name, which shows that one failure does not stop the
    // others from loading.
    attribute.MergeIconSpriteName = "no-such-picture";
    Await(attribute.LoadAndCacheIcons());
    EXPECT_EQ(attribute.GetIcon(), "equipment/library/attack");
    // The error is logged by the getter and not by the load, so it is expected after
    // LoadAndCacheIcons has run.
    ExpectError("No Merge Icon loaded");
    EXPECT_EQ(attribute.GetMergeIcon(), "");
}

}  // namespace
}  // namespace vellmoor
