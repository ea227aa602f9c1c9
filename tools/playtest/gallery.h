#pragma once

#include <boost/config.hpp>

#include "support/battle_harness.h"

// Adds a picture to the gallery. The body is given `game`, booted on a fresh save in a process of its own, and brings
// it into the state to be shown:
//     GALLERY_SHOT("settings") { game.Tap("settingsButton"); }
#define GALLERY_SHOT(name) GALLERY_SHOT_WITH(name, true)

// The same with a game that has not been started, for example to `game.Start({...})` a battle.
#define GALLERY_SHOT_BEFORE_BOOT(name) GALLERY_SHOT_WITH(name, false)

#define GALLERY_SHOT_WITH(name, boots)                                                                        \
    static void BOOST_JOIN(Pose, __LINE__)(::vellmoor::BattleHarness&);                                       \
    static const ::vellmoor::GalleryShot BOOST_JOIN(shot, __LINE__)(name, boots, BOOST_JOIN(Pose, __LINE__)); \
    static void BOOST_JOIN(Pose, __LINE__)([[maybe_unused]] ::vellmoor::BattleHarness & game)

namespace vellmoor {

struct GalleryShot {
    GalleryShot(const QString& name, bool boots, std::function<void(BattleHarness&)> pose);

    // For a shot that is several pages: saves the screen as "<name>-<page>.png", in place of the one closing picture.
    // Each page needs a name of its own.
    static void SavePage(GameHarness& game, const QString& page);
    // The web engine draws a page on its own time, which stepped frames do not give it: this waits, in real time,
    // until the page on show has drawn its content and stopped changing.
    static void LetThePageDraw(GameHarness& game);

    bool boots;
    std::function<void(BattleHarness&)> pose;
};

}  // namespace vellmoor
