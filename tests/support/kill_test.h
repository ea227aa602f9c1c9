#pragma once

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <csignal>

#include "platform/services/local_billing.h"
#include "support/game_test.h"

namespace vellmoor {

// Whether the test store took a payment in that data folder.
inline bool WasPaid(const QString& folder) {
    QFile file(folder + "/" + LocalBilling::kFileName);
    return file.open(QIODevice::ReadOnly) &&
           QJsonDocument::fromJson(file.readAll()).object().value("next").toInteger(1) > 1;
}

// For tests that kill the game on chosen frames of a purchase, each kill in a data folder of its own, and look at what
// the next starts make of it.
class KillTest : public RestartTest {
protected:
    // The launches from now on use the data folder of that case.
    void UseFolder(const QString& name) { options.dataFolder = folder.filePath(name); }

    // Plays `play` up to the moment the kill counts from (the player has just accepted the payment), steps `frames`
    // frames more and kills the game. Gives whether the test store had taken the payment.
    bool KilledAfter(int frames, const std::function<void(GameHarness&)>& play) {
        EXPECT_EQ(ExitCodeOfLaunch([&](GameHarness& game) {
                      play(game);
                      game.Step(frames);
                      raise(SIGKILL);
                  }),
                  128 + SIGKILL)
            << "the game was not killed";
        return WasPaid(options.dataFolder);
    }
};

}  // namespace vellmoor
