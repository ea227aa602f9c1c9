#pragma once

#include "analytics/analytics_parameter.h"
#include "platform/async/task.h"

namespace vellmoor {

// An event gathers its parameters when it is sent, not when it is built.
//
//     struct HeroChosenEvent : NamedEvent<"hero_chosen"> {
//         explicit HeroChosenEvent(Character hero) : hero(hero) {}
//         Task<AnalyticsParameters> GenerateParams() override { co_return {{"hero", EnumName(hero)}, {"level", 3}}; }
//         Character hero;
//     };
//
//     SendAnalytics<HeroChosenEvent>(hero);
class AnalyticsEvent : public Shared {
public:
    virtual QString Name() const = 0;

protected:
    virtual Task<AnalyticsParameters> GenerateParams() { return {}; }
    // Runs even if the event was rejected for breaking a limit.
    virtual Task<> OnEventSent() { return {}; }
    virtual Task<> Send();

    friend Task<> SendAnalytics(const Ref<AnalyticsEvent>& event);
};

class ConditionalAnalyticsEvent : public AnalyticsEvent {
protected:
    virtual Task<bool> ShouldSendEvent() = 0;
    Task<> Send() override;
};

// Sent at most once for a save.
class OneTimeAnalyticsEvent : public ConditionalAnalyticsEvent {
public:
    // The key of the sent flag in IPersistentData.
    virtual QString PersistentDataKey() const = 0;

protected:
    virtual Task<bool> ShouldSendNonPersistenceCheck() { return Task<bool>::Completed(true); }
    Task<> OnEventSent() override;

private:
    Task<bool> ShouldSendEvent() final;
    Task<> Send() final;
};

template <std::size_t Size>
struct EventNameLiteral {
    consteval EventNameLiteral(const char (&literal)[Size]) { std::ranges::copy(literal, text); }
    char text[Size]{};
};

// An event of any of the three kinds whose name is fixed. One without parameters is just an alias:
//     using StoreOpenedEvent = NamedEvent<"store_opened">;
// The parameters may be given when it is built, for an event that knows them by then:
//     SendAnalytics<GdprConsentChangedEvent>(AnalyticsParameters{{"old_consent", 0}, {"new_consent", 1}});
template <EventNameLiteral kName, class Kind = AnalyticsEvent>
struct NamedEvent : Kind {
    NamedEvent() = default;
    explicit NamedEvent(AnalyticsParameters parameters) : parameters_(std::move(parameters)) {}

    QString Name() const override { return kName.text; }

protected:
    Task<AnalyticsParameters> GenerateParams() override { return Task<AnalyticsParameters>::Completed(parameters_); }

private:
    AnalyticsParameters parameters_;
};

// Sends the event, a conditional one if its test allows. Await the task or drop it: the sending goes on either way.
Task<> SendAnalytics(const Ref<AnalyticsEvent>& event);

template <std::derived_from<AnalyticsEvent> T, class... Arguments>
Task<> SendAnalytics(Arguments&&... arguments) {
    return SendAnalytics(std::make_shared<T>(std::forward<Arguments>(arguments)...));
}

}  // namespace vellmoor
