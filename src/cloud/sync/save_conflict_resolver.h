#pragma once

#include "cloud/i_remote_database_service.h"

namespace vellmoor {

// The fixed rules of a save conflict, which look only at the two saves' metadata. The local save wins by itself when
// its lineage is at least as old and its last write at least as recent; the cloud save is taken by itself only over a
// local file that was never written; any other difference is the player's to settle.
class SaveConflictResolver : public IConflictResolver<Save> {
public:
    Task<Ref<IConflictInfo<Save>>> GetConflictInfo(Ref<Save> local, Ref<Save> remote) override;
    // Null when the player has to choose.
    virtual Ref<Save> GetPreferred(const Ref<Save>& local, const Ref<Save>& remote) const;
    virtual bool AreExactMatches(const Save& local, const Save& remote) const;
};

}  // namespace vellmoor
