/*
 * Declares a service that answers how many tries an encounter or a battle has taken, and that
 * records new tries and victories. A change to the stored data is expressed as a plain function on
 * an EncounterTriesDao, handed to Update together with the encounter it concerns.
 */
#pragma once

#include "run/i_encounter_tries_service.h"

namespace vellmoor {

struct EncounterTriesDao;

class EncounterTriesService : public IEncounterTriesService {
public:
    void IgnoreFirstEncounterIncrement() override { shouldIgnoreFirstEncounterIncrement_ = true; }
    Task<int> GetEncounterTriesToBeat(EncounterSpecification encounter) override;
    Task<int> GetEncounterTries(EncounterSpecification encounter) override;
    Task<> IncrementTries(EncounterSpecification encounter) override;
    Task<> IncrementTriesForCurrentBattle() override;
    EncounterSpecification GetCurrentEncounterSpecification() const override;
    Task<int> GetBattleTries(BattleSpecification battle) override;
    Task<int> GetBattleTries(Character character) override;
    Task<> TryToMarkCurrentEncounterAsBeaten() override;
    Task<bool> IsEncounterBeaten(EncounterSpecification encounter) override;

private:
    using Change = void (*)(EncounterTriesDao&);

    // Change is a plain function pointer, so a lambda converts to it only if it captures nothing.
    Task<> Update(EncounterSpecification encounter, Change change);
    // Static, so it has no `this`: all that it works with comes in as arguments.
    static Task<> UpdateAfter(Task<> earlier, EncounterSpecification encounter, Change change);

    bool shouldIgnoreFirstEncounterIncrement_ = false;
    Task<> lastUpdate_;
};

}  // namespace vellmoor
