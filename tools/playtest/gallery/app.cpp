#include "platform/system/application.h"
#include "platform/system/files.h"
#include "playtest/gallery.h"

GALLERY_SHOT_BEFORE_BOOT("loading") {
    game.Start();
}

GALLERY_SHOT_BEFORE_BOOT("loading-damaged-save") {
    ::vellmoor::WriteWholeFile(::vellmoor::Application::DataFolder() + "/CloudData.db", QByteArray(4096, 'x'));
    game.Start();
}
