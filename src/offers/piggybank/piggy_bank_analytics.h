#pragma once

#include <QString>

// The piggy bank's life as analytics hears of it. Every event names its level's `PiggyBankLevelName` as "type"; the
// opened and purchased events add the bank's fill in whole percent, cut toward zero, as "status".
namespace vellmoor::PiggyBankAnalytics {

void SendPiggyBankUnlockedEvent(const QString& levelName);
void SendPiggyBankOpenedEvent(const QString& levelName, float fill);
void SendPiggyBankCompletedEvent(const QString& levelName);
void SendPiggyBankPurchasedEvent(const QString& levelName, float fill);
void SendPiggyBankExpiredEvent(const QString& levelName);

// 0.999 is 99; above 1 is above 100.
int TransformDecimalPercentageToInt(float fill);

}  // namespace vellmoor::PiggyBankAnalytics
