/*
 * Loads each figure and backdrop drawing through its own class and requires the parts it must
 * have: a body and a fixed set of named clips for a figure, at least one group for a backdrop.
 */
#include "platform/animation/backdrop_view.h"
#include "platform/animation/rig.h"
#include "playtest/content_check.h"

namespace vellmoor {

CONTENT_CHECK("figures") {
    for (const auto& [address, file] : content.Files(".figure.svg")) {
        const Ref<const Rig> rig = Rig::Load(address);
        content.Require(rig->Art().IndexOf("body") >= 0, address, "has no body");
        // Missing clips are gathered first, so a figure without cheer and walk gets one message
        // naming both.
        QStringList missing;
        for (const QString clip : {"ambient", "idle", "idle_2", "Idle_blocked", "attack", "attack_special", "damage",
                                   "death", "transform", "respawn", "turn_around", "cheer", "walk"}) {
            if (rig->Find(clip) == nullptr) missing << clip;
        }
        content.Require(missing.isEmpty(), address, "lacks the clips " + missing.join(", "));
    }
}

CONTENT_CHECK("backdrops") {
    for (const auto& [address, file] : content.Files(".backdrop.svg")) {
        content.Require(!BackdropView::Load(address)->groups.empty(), address, "has no layers");
    }
}

}  // namespace vellmoor
