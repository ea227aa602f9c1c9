#pragma once

#include <functional>

#include <QString>

namespace vellmoor {

// A channel for one kind of game event, raised with a quantity. One name always gives the same channel, so an
// objective that listens hears whatever any raiser raises.
class QuestProgressEvent {
public:
    using Listener = std::function<void(int quantity)>;

    // The one channel of that name, made on first use; it lives as long as the program.
    static QuestProgressEvent& Find(const QString& name);

    const QString& Name() const { return name_; }
    // A listener is known by its owner: one already there is added again.
    void RegisterListener(const void* owner, Listener listener);
    // Removes the first entry of that owner.
    void UnregisterListener(const void* owner);
    // Calls the listeners that were registered when it began, in their order, even one that goes meanwhile; one
    // registered during the raise does not hear it.
    void Raise(int quantity);

private:
    struct Entry {
        const void* owner;
        // Shared, so that a raise can still call one that has been unregistered.
        std::shared_ptr<Listener> listener;
    };

    explicit QuestProgressEvent(QString name) : name_(std::move(name)) {}

    QString name_;
    std::vector<Entry> listeners_;
};

}  // namespace vellmoor
