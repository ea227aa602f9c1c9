#pragma once

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <csignal>
#include <functional>
#include <initializer_list>

#include "support/game_test.h"
#include "support/test_store.h"

namespace vellmoor {

// Whether the test store took a payment in that data folder.
inline bool WasPaid(const QString& folder) {
    return TestStorePayments(folder) > 0;
}

// For tests that kill the game on chosen frames of a pay-out, each kill in a data folder of its own, and look at what
// the next starts make of it.
class KillTest : public RestartTest {
protected:
    // The launches from now on use the data folder of that case.
    void UseFolder(const QString& name) { options.dataFolder = folder.filePath(name); }

    // Each launch is a process of its own: what one of them finds (the balance before the kill, whether the pay-out had
    // already been made) is kept in the case's data folder for a later launch, or the test itself, to read back.
    void Keep(const QString& name, const QJsonValue& value) {
        QJsonObject kept = KeptValues();
        kept[name] = value;
        QFile file(KeptFile());
        if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(kept).toJson()) < 0) {
            ADD_FAILURE() << "Could not keep " << name.toStdString() << " in " << KeptFile().toStdString();
        }
    }

    // What was kept under that name in this case's folder; the test fails when nothing was.
    QJsonValue Kept(const QString& name) const {
        const QJsonValue value = KeptValues().value(name);
        if (value.isUndefined()) ADD_FAILURE() << "Nothing was kept as " << name.toStdString();
        return value;
    }

    // Whether anything was kept under that name in this case's folder.
    bool WasKept(const QString& name) const { return KeptValues().contains(name); }

    // Plays `play` up to the moment the kill counts from (the tap or the accepted payment), steps `frames` frames more
    // and kills the game.
    void KillAfter(int frames, const std::function<void(GameHarness&)>& play) {
        EXPECT_EQ(ExitCodeOfLaunch([&](GameHarness& game) {
                      play(game);
                      game.Step(frames);
                      raise(SIGKILL);
                  }),
                  128 + SIGKILL)
            << "the game was not killed";
    }

    // For each of those frames, in a data folder of its own: kills the game that many frames after `play` and starts
    // it again with `restart`.
    void KillAfterEachAndRestart(std::initializer_list<int> frames, const std::function<void(GameHarness&)>& play,
                                 const std::function<void(GameHarness&)>& restart) {
        for (const int frame : frames) {
            SCOPED_TRACE(frame);
            UseFolder(QString("frame%1").arg(frame));
            KillAfter(frame, play);
            Launch(restart);
        }
    }

    // KillAfter for a purchase: gives whether the test store had taken the payment.
    bool KilledAfter(int frames, const std::function<void(GameHarness&)>& play) {
        KillAfter(frames, play);
        return WasPaid(options.dataFolder);
    }

private:
    QString KeptFile() const { return options.dataFolder + "/kept.json"; }

    QJsonObject KeptValues() const {
        QFile file(KeptFile());
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject{};
    }
};

}  // namespace vellmoor
