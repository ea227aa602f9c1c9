#pragma once

#include "platform/records/enum_names.h"

namespace vellmoor {

// The music of a battle. EnumName gives the name of the sound.
NAMED_ENUM(BGMSoundName, BGMWorld1Song1, BGMWorld1Song2, BGMWorld2Song1, BGMWorld2Song2, BGMWorld3Song1, BGMWorld3Song2,
           BGMWorld4Song1, BGMWorld4Song2, BGMWorld5Song1, BGMWorld5Song2, BGMWorld4Song3Wind, BGMBoss);

}  // namespace vellmoor
