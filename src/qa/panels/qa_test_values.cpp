/*
 * Keeps one shared set of testers' values read from a JSON resource. A load swaps in a whole new
 * set, and the getters and AddCurrency work from the fields of the set they are called on.
 */
#include "qa/panels/qa_test_values.h"

#include <QFile>

#include "cards/card_config.h"
#include "combat/enemies/enemy_config.h"
#include "core/game_services.h"
#include "economy/i_credits.h"

namespace vellmoor {
namespace {

std::shared_ptr<QATestValues>& Loaded() {
    static std::shared_ptr<QATestValues> instance;
    return instance;
}

}  // namespace

// The reference is to the shared slot itself, so it follows later loads; copy the pointer to hold
// on to one set.
const std::shared_ptr<QATestValues>& QATestValues::Instance() {
    return Loaded();
}

Task<> QATestValues::LoadRuntimeTestValues() {
    co_await LoadRuntimeTestValues(kResource);
}

Task<> QATestValues::LoadRuntimeTestValues(QString resourcePath) {
    co_await NextFrame();
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly)) {
        // Drops the values of an earlier load too, so a resource that cannot be opened leaves
        // Instance null.
        Loaded().reset();
        co_return;
    }
    const JsonSource source{resourcePath, false, {}};
    Loaded() = std::make_shared<QATestValues>(FromJsonText<QATestValues>(QString::fromUtf8(file.readAll()), source));
}

Task<Ref<EnemyConfig>> QATestValues::GetTestEnemy() const {
    return testEnemyLoader.Load<EnemyConfig>();
}

Task<Ref<CardConfig>> QATestValues::GetTestCard() const {
    return testCardLoader.Load<CardConfig>();
}

void QATestValues::AddCurrency() const {
    Get<ICredits>()->AddCredits(EnumName(credit), currencyQuantity, "QA");
}

}  // namespace vellmoor
