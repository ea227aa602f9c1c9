#pragma once

#include "cloud/i_remote_database_service.h"
#include "platform/text/label.h"
#include "ui/kit/button.h"

namespace vellmoor {

// The panel that describes one save: when it was last played, how far it got and what it holds.
class ISaveDataGraphics : public View {
    Q_OBJECT

public:
    // Shows where the save comes from, then its figures.
    virtual void Setup(Ref<Save> saveData, std::function<void()> chooseAction, bool isRemoteSave) = 0;
    // Fills the figures in by itself, reading the save's own database; the caller does not wait for it.
    virtual void Setup(Ref<Save> saveData, std::function<void()> chooseAction) = 0;
    virtual QString GetFormattedDateTime(const QDateTime& dateTime) const = 0;
};

class SaveDataGraphics : public ISaveDataGraphics {
    Q_OBJECT

public:
    // The database of a save that the figures are read from.
    static constexpr auto CloudDatabaseName = "CloudDatabase";

    VIEW_REF(QQuickItem, cloudSaveIcon)
    VIEW_REF(QQuickItem, localSaveIcon)
    VIEW_REF(Label, lastPlayLabel)
    VIEW_REF(Label, playerAdventuresLabel)
    VIEW_REF(Label, highscoreLabel)
    VIEW_REF(Label, coinsLabel)
    VIEW_REF(Label, gemsLabel)
    VIEW_REF(Button, chooseSaveButton)
    VIEW_VALUE(QString, dateTimeFormat, "dd/MM/yyyy H:mm:ss")
    VIEW_VALUE(QString, progressRegionKey, "cloudsave_best_progress_region")
    VIEW_VALUE(QString, progressBattleKey, "cloudsave_best_progress_battle")

    void Setup(Ref<Save> saveData, std::function<void()> chooseAction, bool isRemoteSave) override;
    void Setup(Ref<Save> saveData, std::function<void()> chooseAction) override;
    QString GetFormattedDateTime(const QDateTime& dateTime) const override;

    // The figures have been read and shown.
    bool IsFilledIn() const { return isFilledIn_; }

private:
    Routine ShowFigures(Ref<Save> saveData);

    bool isFilledIn_ = false;
};

}  // namespace vellmoor
