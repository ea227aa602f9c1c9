#pragma once

#include "platform/text/label.h"
#include "qa/saved_state_service.h"
#include "ui/kit/button.h"
#include "ui/kit/scroll_view.h"

namespace vellmoor {

class SavedStateMenuUI;

// A button that shows one choice among options and opens their list. The first option stands for no choice, and
// stays through every rebuild.
class SavedStateDropDown : public View {
    Q_OBJECT

public:
    VIEW_REF(Button, opener)
    VIEW_REF(Label, valueLabel)
    VIEW_REF(QQuickItem, optionsPanel)
    VIEW_REF(ScrollView, optionsList)
    VIEW_REF(QQmlComponent, optionTemplate)
    VIEW_VALUE(QString, placeholderKey, "")
    // Whether "none", the placeholder, is a choice too. Without it the placeholder shows only while there are no
    // options, and the first one is chosen in its place.
    VIEW_VALUE(bool, offersNone, true)

    int Value() const { return value_; }
    // The options after the first.
    const QStringList& Options() const { return options_; }
    void ClearOptions();
    void AddOptions(const QStringList& names);
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    void SetOpen(bool isOpen);

    // The index chosen, 0 for none.
    Event<int> OnValueChanged;

protected:
    void OnCreate() override;

private:
    int LeastValue() const;
    void Rebuild();
    void ShowValue();

    QStringList options_;
    int value_ = 0;
};

// The one message of the menu, over it: an operation's progress, a question, or what came of it.
class SavedStatePopup : public View {
    Q_OBJECT

public:
    VIEW_REF(Label, headerTxt)
    VIEW_REF(Button, confirmButton)
    VIEW_REF(Button, negateButton)
    VIEW_REF(Button, okButton)
    VIEW_REF(Label, progressTxt)

    void SetupProgressPopUp(QString header, std::function<bool()> isFinished, std::function<float()> progress);
    // OK hides the message, then runs the action.
    void SetupOkPopUp(QString header, std::function<void()> action = {});
    // The answer leaves the message up, for what follows it.
    void SetupConfirmPopup(QString header, std::function<void(bool)> callback);
    void ClearPopup();
    void Hide() { setVisible(false); }

protected:
    void OnCreate() override { Hide(); }

private:
    Routine FollowProgress(std::function<bool()> isFinished, std::function<float()> progress);

    std::optional<Lifetime> listeners_;
    RoutineHandle progressRoutine_;
};

// The chosen snapshot, with what can be done with it.
class SavedMetadataUI : public View {
    Q_OBJECT

public:
    VIEW_REF(Label, fileName)
    VIEW_REF(Label, gameVersion)
    VIEW_REF(Label, creationDate)
    VIEW_REF(Label, lastUpdateDate)
    VIEW_REF(Label, sizeLabel)
    VIEW_REF(Button, deleteButton)
    VIEW_REF(Button, selectSave)
    VIEW_REF(Button, upload)

    void Setup(SavedMetadata savedMetadata, SavedStatePopup* savedStatePopup, SavedStateMenuUI* savedStateMenuUI,
               bool isRemoteSave);

private:
    void Upload();
    void Delete();
    void Select();

    SavedMetadata savedMetadata_;
    SavedStatePopup* savedStatePopup_ = nullptr;
    SavedStateMenuUI* savedStateMenuUI_ = nullptr;
    bool isRemoteSave_ = false;
    std::optional<Lifetime> listeners_;
};

// The testers' saved-state menu: a copy of the save kept here or uploaded, the snapshots of this device and of the
// file store, and the chosen one's details. It stands over every screen until it is closed.
class SavedStateMenuUI : public View {
    Q_OBJECT

public:
    // The menu over the service made last; null when there is none.
    static Ref<SavedStateMenuUI> Open();

    VIEW_REF(QQuickItem, frame)
    VIEW_REF(QQuickItem, uploadSaveName)
    VIEW_REF(QQuickItem, copySaveName)
    VIEW_REF(Button, uploadButton)
    VIEW_REF(Button, createCopyButton)
    VIEW_REF(Button, refreshButton)
    VIEW_REF(Button, closeButton)
    VIEW_REF(SavedStatePopup, savedStatePopup)
    VIEW_REF(SavedStateDropDown, localSavesDropDown)
    VIEW_REF(SavedStateDropDown, remoteSavesDropDown)
    VIEW_REF(QQmlComponent, savedMetadataUITemplate)
    VIEW_REF(QQuickItem, parentTransform)

    SavedStateDropDown* LocalSavesDropDown() const { return localSavesDropDown; }
    SavedStateDropDown* RemoteSavesDropDown() const { return remoteSavesDropDown; }
    void RebuildLocalList();
    void Refresh();
    SavedMetadataUI* CurrentSelectedSavedMetadata() const { return currentSelectedSavedMetadata_.get(); }
    void CloseDetails();

protected:
    void OnCreate() override;

private:
    void Upload();
    void CreateCopy();
    void Select(int index, bool isRemote);
    static QString TypedName(QQuickItem* field);

    Ref<SavedMetadataUI> currentSelectedSavedMetadata_;
};

namespace SavedStatedQATools {

// Opens the menu, over a service of the game's save when none has been made.
void OpenSaveSelectionMenu();

}  // namespace SavedStatedQATools
}  // namespace vellmoor
