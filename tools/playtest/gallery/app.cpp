#include "playtest/gallery.h"

GALLERY_SHOT_BEFORE_BOOT("loading") {
    game.Start();
}
