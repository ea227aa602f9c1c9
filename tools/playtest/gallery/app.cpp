#include "core/game_services.h"
#include "engagement/i_privacy_policy_gdpr.h"
#include "hub/main_menu/main_menu_graphics.h"
#include "platform/records/sql_connection.h"
#include "platform/system/application.h"
#include "platform/system/files.h"
#include "playtest/gallery.h"
#include "storage/data_migration.h"
#include "support/tutorials.h"

GALLERY_SHOT_BEFORE_BOOT("loading") {
    game.Start();
}

GALLERY_SHOT_BEFORE_BOOT("loading-damaged-save") {
    ::vellmoor::WriteWholeFile(::vellmoor::Application::DataFolder() + "/CloudData.db", QByteArray(4096, 'x'));
    game.Start();
}

// A save that a later version of the game wrote: only an update plays it.
GALLERY_SHOT_BEFORE_BOOT("loading-newer-save") {
    {
        ::vellmoor::SqlConnection save(::vellmoor::Application::DataFolder() + "/CloudData.db");
        save.CreateTable(::vellmoor::SchemaOf<::vellmoor::DataMigrationDao>());
        save.InsertOrReplace(::vellmoor::DataMigrationDao{::vellmoor::DataMigration::kApplication, "99.0.0"});
    }
    game.ExpectError("newer than this one");
    game.Start();
}

// The sign-in kept on the device could not be read: the notice waits for the first screen.
GALLERY_SHOT_BEFORE_BOOT("notice-lost-sign-in") {
    ::vellmoor::WriteWholeFile(::vellmoor::Application::DataFolder() + "/sign-in.json", "{\"account\": ");
    game.Boot();
    game.Await(::vellmoor::Get<::vellmoor::IPrivacyPolicyGDPR>()->SetConsent(true));
    // A returning player's, which no introduction covers.
    ::vellmoor::MarkAllTutorialsSeen();
    game.Await(::vellmoor::MainMenuGraphics::Open());
    game.RunUntil([&] { return game.Find("GenericInfoPopup") != nullptr; }, "the notice");
    game.Advance(1.2);
}
