#include "inventory/equipment_library.h"
#include "core/game_services.h"
#include "inventory/i_inventory_service.h"
#include "support/game_test.h"

namespace vellmoor {
namespace {

using EquipmentCatalogue = GameTest;

// A row says where its item's entry lies; the entry is loaded from there when asked for.
TEST_F(EquipmentCatalogue, ARowFoundByItsNumberOrItsNameLoadsItsEntryFromItsSetsArchive) {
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
        EXPECT_EQ(row, library->GetEquipmentLibraryEntry(test.item));
        EXPECT_EQ(row->EquipmentEntry, test.item);
        EXPECT_EQ(row->bundlePath, test.archive);
        EXPECT_EQ(row->Set, test.set);
        EXPECT_EQ(row->SetName, EnumName(test.set));
        const Ref<const EquipmentEntry> entry = Await(row->GetMyEquipmentEntry());
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->Id, test.item);
        EXPECT_EQ(row->Owner, entry->Owner);
        EXPECT_EQ(entry, library->GetEquipmentEntry(test.item)) << "The archive keeps what it has loaded";
    }
    EXPECT_EQ(library->GetEquipmentLibraryEntry(9999), nullptr);
    EXPECT_EQ(library->GetEquipmentLibraryEntry(EquipmentEnum{9999}), nullptr);
}

TEST_F(EquipmentCatalogue, OfTwoRowsWithOneIdTheFirstCountsAndARowOfNoEntryLoadsNothing) {
    Boot();
    EquipmentLibrary library;
    library.LibraryEntries = {{.Id = 4, .EquipmentEntry = EquipmentEnum::Iron_Knuckles, .fileName = "first"},
                              {.Id = 4, .EquipmentEntry = EquipmentEnum::Iron_Knuckles, .fileName = "second"},
                              {.Id = 5,
                               .EquipmentEntry = EquipmentEnum::Iron_Helm,
                               .bundlePath = "equipment/sets/iron",
                               .fileName = "Iron_Gone"}};
    EXPECT_EQ(library.GetEquipmentLibraryEntry(4)->fileName, "first");
    EXPECT_EQ(library.GetEquipmentLibraryEntry(EquipmentEnum::Iron_Knuckles)->fileName, "first");
    EXPECT_EQ(Await(library.GetEquipmentLibraryEntry(5)->GetMyEquipmentEntry()), nullptr);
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
    EXPECT_THAT(MissingErrors(), testing::IsEmpty());

    attribute.MergeIconSpriteName = "no-such-picture";
    Await(attribute.LoadAndCacheIcons());
    EXPECT_EQ(attribute.GetIcon(), "equipment/library/attack");
    ExpectError("No Merge Icon loaded");
    EXPECT_EQ(attribute.GetMergeIcon(), "");
}

}  // namespace
}  // namespace vellmoor
