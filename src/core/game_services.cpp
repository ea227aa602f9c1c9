#include "core/game_services.h"

#include <boost/core/demangle.hpp>
#include <unordered_map>

#include "platform/system/error.h"

namespace vellmoor {
namespace {

// Never destroyed: services last until the process ends, and would otherwise outlive the engine in their destructors.
std::unordered_map<std::type_index, Ref<void>>& ServiceMap() {
    static auto* serviceMap = new std::unordered_map<std::type_index, Ref<void>>;
    return *serviceMap;
}

}  // namespace

void GameServices::Store(std::type_index key, Ref<void> service) {
    // The replaced service goes only once the map is in order again; its destructor may look for others.
    ServiceMap()[key].swap(service);
}

Ref<void> GameServices::Find(std::type_index key) {
    const auto entry = ServiceMap().find(key);
    return entry == ServiceMap().end() ? nullptr : entry->second;
}

void GameServices::FailMissing(std::type_index key) {
    throw Error(QString("No service is registered as %1").arg(boost::core::demangle(key.name()).c_str()));
}

}  // namespace vellmoor
