#pragma once

#include <functional>
#include <typeindex>
#include <vector>

#include "core/game_services.h"

namespace vellmoor {

// The services of one battle screen. The screen registers them here as it builds them, and when it ends they all
// leave GameServices together, so that none outlives its battle for want of being named on a list.
class BattleScope {
public:
    BattleScope() = default;
    BattleScope(const BattleScope&) = delete;
    BattleScope& operator=(const BattleScope&) = delete;
    ~BattleScope() { End(); }

    // Replaces an earlier entry, as GameServices does; a service registered again is still taken away once.
    template <class T>
    void Register(Ref<std::type_identity_t<T>> service) {
        GameServices::RegisterService<T>(std::move(service));
        if (std::ranges::find(entries_, std::type_index(typeid(T)), &Entry::key) != entries_.end()) return;
        entries_.push_back({typeid(T), &GameServices::DeregisterService<T>});
    }

    // Takes the battle's services away, the last registered first. The scope can be filled again afterwards.
    void End();

private:
    struct Entry {
        std::type_index key;
        void (*deregister)();
    };
    std::vector<Entry> entries_;
};

}  // namespace vellmoor
