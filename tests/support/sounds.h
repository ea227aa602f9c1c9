#pragma once

#include <QStringList>
#include <algorithm>

#include "core/audio/i_audio_service.h"
#include "core/audio/i_audio_wrapper_service.h"
#include "core/audio/sound_group.h"
#include "core/audio/sound_player.h"
#include "core/game_services.h"

namespace vellmoor {

// Whether a sound effect is playing now that has any of those clips among its own.
inline bool IsEffectPlaying(const QStringList& names) {
    const auto& group = Get<IAudioService>()->SoundGroups().at(SoundConstants::SFXSoundGroup);
    return std::ranges::any_of(group->PlayingSounds(), [&](const Ref<SoundPlayer>& player) {
        return std::ranges::any_of(names, [&](const QString& name) { return player->AudioNames().contains(name); });
    });
}

}  // namespace vellmoor
