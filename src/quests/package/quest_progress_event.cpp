/*
 * Keeps a program-wide table of named channels and passes a raised quantity to the listeners of
 * one channel.
 */
#include "quests/package/quest_progress_event.h"

#include <map>

namespace vellmoor {

QuestProgressEvent& QuestProgressEvent::Find(const QString& name) {
    static std::map<QString, std::unique_ptr<QuestProgressEvent>> channels;
    auto& channel = channels[name];
    // The constructor is private, so std::make_unique could not call it.
    if (!channel) channel.reset(new QuestProgressEvent(name));
    return *channel;
}

void QuestProgressEvent::RegisterListener(const void* owner, Listener listener) {
    listeners_.push_back({owner, std::make_shared<Listener>(std::move(listener))});
}

void QuestProgressEvent::UnregisterListener(const void* owner) {
    const auto entry = std::ranges::find(listeners_, owner, &Entry::owner);
    if (entry != listeners_.end()) listeners_.erase(entry);
}

void QuestProgressEvent::Raise(int quantity) {
    // A listener may unregister itself while it runs, as a completed objective does, which would
    // upset a loop over listeners_ itself.
    const std::vector<Entry> snapshot = listeners_;
    for (const Entry& entry : snapshot) {
        if (*entry.listener) (*entry.listener)(quantity);
    }
}

}  // namespace vellmoor
