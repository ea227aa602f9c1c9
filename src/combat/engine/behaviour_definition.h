#pragma once

#include <concepts>
#include <vector>

#include "platform/async/lifetime.h"
#include "platform/async/task.h"

namespace vellmoor {

class JsonReader;
class View;

// A behaviour with its modifier. In JSON it is a behaviour written in place with a "Modifier" among its fields,
// {"Behaviour": "@name", "Modifier": 2}, or just "@name". Without a "Modifier" it is 1.
template <class BehaviourType>
struct BehaviourDefinition {
    int Modifier = 1;
    Ref<BehaviourType> Behaviour;

    Routine ExecuteBehaviour(Ref<View> gameObj) const { return Behaviour->Execute(std::move(gameObj), Modifier); }

    template <std::same_as<JsonReader> Reader>
    void FromJson(const Reader& json) {
        if (!json.Value().isObject()) {
            json.Read(Behaviour);
        } else if (const auto named = json.Field("Behaviour"); named && !json.Field("type")) {
            json.RejectFieldsOtherThan({"Behaviour", "Modifier"});
            named->Read(Behaviour);
        } else {
            json.Without({"Modifier"}).Read(Behaviour);
        }
        if (!Behaviour) json.Fail("a step needs a behaviour");
        if (!json.Value().isObject()) return;
        if (const auto modifier = json.Field("Modifier")) modifier->Read(Modifier);
    }
};

// Runs the steps one after another, each to its end.
template <class Definition>
Routine ExecuteBehaviours(std::vector<Definition> steps, Ref<View> gameObj) {
    for (const Definition& step : steps) co_await step.ExecuteBehaviour(gameObj);
}

}  // namespace vellmoor
