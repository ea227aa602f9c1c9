/*
 * Lets testers copy, upload, load and delete snapshots of the save. The menu fills two drop-downs
 * from the service's local and remote lists; choosing in one clears the other and fills a single
 * details view, whose buttons act on that record. Longer work goes to the service with a callback,
 * and one shared popup shows its progress and result, each message dropping the listeners of the
 * one before. Callbacks hold views by QPointer and test them first, as the menu may close
 * meanwhile. The service must exist before the menu is made.
 */
#include "qa/saved_state_menu_ui.h"

#include <QPointer>

#include "core/game_services.h"
#include "platform/animation/animator.h"
#include "platform/scene/stage.h"
#include "platform/system/application.h"
#include "qa/tools_panel/qa_tools.h"
#include "storage/i_database_service.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {
namespace {

// Over popups, as the testers' tools stand over the game.
constexpr qreal kMenuZ = 800;

// Lets a callback that comes after the menu has gone do nothing.
template <class T>
bool IsThere(const QPointer<T>& view) {
    // The pointer turns null only when the object is deleted, so IsDestroyed is asked too, for a
    // view that is finished but still in memory.
    return view && !view->IsDestroyed();
}

// The first option of a list: no snapshot chosen.
constexpr int kNone = 0;

// The testers' menu speaks English only, as every tool of the panel does.
QString TrueOrFalse(bool result) {
    return result ? "True" : "False";
}

// Throws rather than returning null, so callers use the result untested. The Ref they hold keeps
// the service alive for as long as they or their lambdas need it.
Ref<SavedStateService> TheService() {
    const Ref<SavedStateService> service = SavedStateService::Instance();
    if (!service) throw Error("The saved-state menu has no service to work with");
    return service;
}

// Initialised at program start for the sake of the call alone, which declares the command; nothing
// reads the value.
[[maybe_unused]] const bool kDeclared =
    QaTools::Declare(QaTools::MakeCommand<&SavedStatedQATools::OpenSaveSelectionMenu>("OpenSaveSelectionMenu"),
                     {QaTools::CategoryLevelButtonTag{"Saved State Menu", std::nullopt}});

}  // namespace

// Tells how the copy went, once it has been written.
static Routine ShowCopy(Task<bool> copy, QPointer<SavedStateMenuUI> menu, QString name) {
    // The test of the menu has to follow the wait, during which the menu may have been closed. The
    // list is rebuilt after a failed copy as well.
    const bool isCopied = co_await copy;
    if (!IsThere(menu)) co_return;
    menu->savedStatePopup->SetupOkPopUp(isCopied
                                            ? "Created Save with name " + name + " locally"
                                            : "Could not keep a copy named \"" + name +
                                                  "\". A name must not be empty, \".\" or \"..\", nor hold / or \\.");
    menu->RebuildLocalList();
}

void SavedStateDropDown::OnCreate() {
    opener->OnClick.Subscribe(this, [this] { SetOpen(!optionsPanel->isVisible()); });
    SetOpen(false);
    Rebuild();
}

// Zero is valid here even when offersNone is false, because LeastValue is 0 for an empty list.
// OnValueChanged is not raised, so a caller that refills the list does not set off a selection.
void SavedStateDropDown::ClearOptions() {
    options_.clear();
    value_ = kNone;
    Rebuild();
}

// Appends, so a caller that wants to replace the options clears them first. With offersNone false,
// the first names added raise the value from 0 to 1, again without raising OnValueChanged.
void SavedStateDropDown::AddOptions(const QStringList& names) {
    options_ << names;
    value_ = std::max(value_, LeastValue());
    Rebuild();
}

// Reports the value as clamped, not the index asked for: 9 among three options reports 3. The
// event is raised even when the value has not changed.
void SavedStateDropDown::SetValue(int index) {
    SetValueWithoutNotify(index);
    OnValueChanged(value_);
}

// The lower bound cannot exceed the upper one, which std::clamp requires: three options give 0 to
// 3, or 1 to 3 without "none", and an empty list gives 0 to 0.
void SavedStateDropDown::SetValueWithoutNotify(int index) {
    value_ = std::clamp(index, LeastValue(), static_cast<int>(options_.size()));
    SetOpen(false);
    ShowValue();
}

// An empty list stays shut, so the opener does nothing until there are options.
void SavedStateDropDown::SetOpen(bool isOpen) {
    optionsPanel->setVisible(isOpen && !options_.isEmpty());
}

int SavedStateDropDown::LeastValue() const {
    return offersNone || options_.isEmpty() ? kNone : 1;
}

// Makes a button for each index, where 0 is "none" and index n stands for options_[n - 1]. Two
// names give buttons 0, 1 and 2, or only 1 and 2 when "none" is not offered. Neither value_ nor
// the listeners of OnValueChanged are touched.
void SavedStateDropDown::Rebuild() {
    optionsList->Clear();
    for (int index = offersNone ? kNone : 1; index <= options_.size(); ++index) {
        const auto option = optionsList->Add<Button>(optionTemplate);
        option->setObjectName(QString("option%1").arg(index));
        if (index == kNone) {
            option->SetCaptionKey(placeholderKey);
        } else {
            option->SetCaption(options_[index - 1]);
        }
        option->OnClick.Subscribe(this, [this, index] { SetValue(index); });
    }
    ShowValue();
}

void SavedStateDropDown::ShowValue() {
    if (value_ == kNone) return valueLabel->SetKey(placeholderKey);
    valueLabel->SetText(options_[value_ - 1]);
}

// A fresh Lifetime ends the subscriptions of the last message, so a button cannot also run an
// earlier callback. The routine is stopped for the same reason: it would go on writing progress
// and reveal OK under a new message. The popup's own visibility is left to the caller.
void SavedStatePopup::ClearPopup() {
    listeners_.emplace();
    progressRoutine_.Stop();
    for (Button* button : {confirmButton, negateButton, okButton}) button->setVisible(false);
    progressTxt->setVisible(false);
}

void SavedStatePopup::SetupProgressPopUp(QString header, std::function<bool()> isFinished,
                                         std::function<float()> progress) {
    ClearPopup();
    headerTxt->SetText(header);
    progressTxt->setVisible(true);
    setVisible(true);
    // Subscribed at once, but the button stays hidden until FollowProgress sees the end, so a
    // running operation cannot be dismissed here.
    okButton->OnClick.Subscribe(*listeners_, [this] { Hide(); });
    progressRoutine_ = Start(FollowProgress(std::move(isFinished), std::move(progress)));
}

// Polls once a frame until the work is done, then offers OK. If the operation's callback puts up
// its own message first, ClearPopup stops this routine and OK comes from that message instead.
Routine SavedStatePopup::FollowProgress(std::function<bool()> isFinished, std::function<float()> progress) {
    for (;;) {
        // Asked before the progress is read, so the last text written comes from a reading taken
        // after the end. Asked afterwards, the loop could stop on a figure from before it.
        const bool isDone = isFinished();
        progressTxt->SetText(QString::number(progress()));
        if (isDone) break;
        co_await NextFrame();
    }
    okButton->setVisible(true);
}

void SavedStatePopup::SetupOkPopUp(QString header, std::function<void()> action) {
    ClearPopup();
    headerTxt->SetText(header);
    okButton->setVisible(true);
    setVisible(true);
    // Hiding comes first, so that a message put up by the action stays visible.
    okButton->OnClick.Subscribe(*listeners_, [this, action] {
        Hide();
        if (action) action();
    });
}

// Neither button hides the popup, so the callback must either hide it or set up the next message.
void SavedStatePopup::SetupConfirmPopup(QString header, std::function<void(bool)> callback) {
    ClearPopup();
    headerTxt->SetText(header);
    confirmButton->setVisible(true);
    negateButton->setVisible(true);
    setVisible(true);
    confirmButton->OnClick.Subscribe(*listeners_, [callback] { callback(true); });
    negateButton->OnClick.Subscribe(*listeners_, [callback] { callback(false); });
}

// Called again on the same view whenever another snapshot is chosen. Renewing listeners_ drops the
// earlier subscriptions, without which one click would act as many times as Setup had run. Upload
// is hidden for a snapshot that is already in the remote store.
void SavedMetadataUI::Setup(SavedMetadata savedMetadata, SavedStatePopup* savedStatePopup,
                            SavedStateMenuUI* savedStateMenuUI, bool isRemoteSave) {
    savedMetadata_ = std::move(savedMetadata);
    savedStatePopup_ = savedStatePopup;
    savedStateMenuUI_ = savedStateMenuUI;
    isRemoteSave_ = isRemoteSave;
    listeners_.emplace();
    fileName->SetText("File Name: " + savedMetadata_.FileName);
    gameVersion->SetText("File saved using version: " + savedMetadata_.GameVersion);
    creationDate->SetText("Creation Date: " + savedMetadata_.CreationDate);
    lastUpdateDate->SetText("Last Update: " + savedMetadata_.LastUpdateDate);
    sizeLabel->SetText(
        QString("%1 kB, checksum %2").arg(QString::number(savedMetadata_.Size, 'f', 1), savedMetadata_.ValidationID));
    upload->setVisible(!isRemoteSave_);
    upload->OnClick.Subscribe(*listeners_, [this] { Upload(); });
    deleteButton->OnClick.Subscribe(*listeners_, [this] { Delete(); });
    selectSave->OnClick.Subscribe(*listeners_, [this] { Select(); });
}

void SavedMetadataUI::Upload() {
    const QPointer<SavedStatePopup> popup = savedStatePopup_;
    const auto answered = [popup](bool result) {
        if (!IsThere(popup)) return;
        popup->SetupOkPopUp(result ? "Save uploaded with sucess" : "Save uploaded with fail. Please try again");
    };
    const Ref<SavedStateService> service = TheService();
    const Task<bool> upload = service->UploadLocalSave(savedMetadata_, answered);
    // A task that ended within the call has already shown its result through the callback, and a
    // progress message would replace it. The other operations of this menu test for the same
    // reason.
    if (upload.IsCompleted()) return;
    // The file name is also the key under which the service records this upload's progress, so the
    // two must match. The lambda's Ref keeps the service alive while the popup polls it.
    savedStatePopup_->SetupProgressPopUp(
        "Uploading file with name " + savedMetadata_.FileName, [upload] { return upload.IsCompleted(); },
        [service, name = savedMetadata_.FileName] { return service->RemoteOperationProgress(name); });
}

// Asks first and acts in the callback, by which time the details view or the popup may be gone;
// hence both are tested there.
void SavedMetadataUI::Delete() {
    const QPointer<SavedStatePopup> popup = savedStatePopup_;
    const QPointer<SavedMetadataUI> self = this;
    savedStatePopup_->SetupConfirmPopup("Are you sure?", [popup, self](bool isConfirmed) {
        if (!IsThere(popup) || !IsThere(self)) return;
        if (!isConfirmed) return popup->Hide();
        const Ref<SavedStateService> service = TheService();
        const SavedMetadata record = self->savedMetadata_;
        if (self->isRemoteSave_) {
            // No callback is passed, so the progress message stays up and offers OK when the task
            // ends. Progress can only be 0 or 1, as the service records none for a deletion.
            const Task<bool> deletion = service->DeleteFileRemote(record.FileName);
            popup->SetupProgressPopUp(
                "Delete Result", [deletion] { return deletion.IsCompleted(); },
                [deletion] { return deletion.IsCompleted() ? 1.0f : 0.0f; });
            return;
        }
        service->DeleteFileLocal(record);
        // Held apart from the details view, which the action itself closes: SetValue(kNone) raises
        // the event, whose handler calls Select with 0, closes the details and rebuilds the list
        // without the deleted file.
        const QPointer<SavedStateMenuUI> menu = self->savedStateMenuUI_;
        popup->SetupOkPopUp("Deleted file with name " + record.FileName + " locally", [menu] {
            if (IsThere(menu)) menu->LocalSavesDropDown()->SetValue(kNone);
        });
    });
}

// Loading replaces the save file and closes its connections for the rest of the run, which is why
// OK after a success quits the game. A local snapshot needs no download, so it shows no progress
// message.
void SavedMetadataUI::Select() {
    const QPointer<SavedStatePopup> popup = savedStatePopup_;
    const auto answered = [popup](bool result) {
        if (!IsThere(popup)) return;
        if (result) {
            return popup->SetupOkPopUp("Saved loaded with sucess, please restart the game",
                                       [] { Application::Quit(); });
        }
        popup->SetupOkPopUp("Could not select the file, please try again.");
    };
    const Ref<SavedStateService> service = TheService();
    if (!isRemoteSave_) {
        service->SelectLocalDatabase(savedMetadata_, answered);
        return;
    }
    const Task<> download = service->SelectRemoteDatabase(savedMetadata_.FileName, answered);
    if (download.IsCompleted()) return;
    savedStatePopup_->SetupProgressPopUp(
        "Downloading file with name " + savedMetadata_.FileName, [download] { return download.IsCompleted(); },
        [download] { return download.IsCompleted() ? 1.0f : 0.0f; });
}

// Tested before anything is made, because OnCreate reaches TheService, which throws when there is
// none.
Ref<SavedStateMenuUI> SavedStateMenuUI::Open() {
    if (!SavedStateService::Instance()) return nullptr;
    const auto menu = Instantiate<SavedStateMenuUI>("SavedStateMenu", Stage::Root());
    menu->setZ(kMenuZ);
    return menu;
}

void SavedStateMenuUI::OnCreate() {
    closeButton->OnClick.Subscribe(this, [this] { Destroy(this); });
    // The back key closes the menu rather than acting on the screen under it.
    Get<IScreenFlowController>()->PushBackButtonAction(this, [this] { Destroy(this); });
    refreshButton->OnClick.Subscribe(this, &SavedStateMenuUI::Refresh);
    uploadButton->OnClick.Subscribe(this, &SavedStateMenuUI::Upload);
    createCopyButton->OnClick.Subscribe(this, &SavedStateMenuUI::CreateCopy);
    remoteSavesDropDown->OnValueChanged.Subscribe(this, [this](int index) { Select(index, true); });
    localSavesDropDown->OnValueChanged.Subscribe(this, [this](int index) {
        // The index belongs to the list the drop-down was filled from, so the record is looked up
        // before the rebuild replaces that list. The rebuild sets the value without notifying,
        // which keeps this handler from calling itself.
        Select(index, false);
        RebuildLocalList();
    });
    if (auto* animator = frame->property("animator").value<Animator*>()) animator->Play("in");
    RebuildLocalList();
    Refresh();
}

QString SavedStateMenuUI::TypedName(QQuickItem* field) {
    return field->property("text").toString();
}

// Rescans the folder, stores the result in the service and refills the drop-down. The choice is
// read before ClearOptions resets it and is kept by position: with index 3 chosen and two names
// left, it falls back to none.
void SavedStateMenuUI::RebuildLocalList() {
    const Ref<SavedStateService> service = TheService();
    service->SetLocalProjectMetadata(service->CreateLocalProjectMetadata());
    QStringList names;
    for (const SavedMetadata& record : service->LocalProjectMetadata().ProjectSavedMetadatas) names << record.FileName;
    const int chosen = localSavesDropDown->Value();
    localSavesDropDown->ClearOptions();
    localSavesDropDown->AddOptions(names);
    localSavesDropDown->SetValueWithoutNotify(chosen <= names.size() ? chosen : kNone);
}

void SavedStateMenuUI::Refresh() {
    const Ref<SavedStateService> service = TheService();
    const QPointer<SavedStateMenuUI> menu = this;
    const auto fetched = [menu, service](bool result) {
        if (!IsThere(menu)) return;
        // Read from the service whatever the result, so after a failed fetch the drop-down shows
        // the list that the service still holds.
        QStringList names;
        for (const SavedMetadata& record : service->RemoteProjectMetadata().ProjectSavedMetadatas) {
            names << record.FileName;
        }
        menu->remoteSavesDropDown->ClearOptions();
        menu->savedStatePopup->SetupOkPopUp("Fetch Remote Project Metadata with result " + TrueOrFalse(result));
        menu->remoteSavesDropDown->AddOptions(names);
    };
    const Task<bool> fetch = service->FetchRemoteProjectMetadata(fetched);
    if (fetch.IsCompleted()) return;
    savedStatePopup->SetupProgressPopUp(
        "Fetching Project Metadata from remote server", [fetch] { return fetch.IsCompleted(); },
        [service] { return service->RemoteOperationProgress(SavedStateService::kProgressOfTheList); });
}

// Uploads the live save under the typed name. An unusable name is refused by the service, which
// answers false before sending anything.
void SavedStateMenuUI::Upload() {
    const QString name = TypedName(uploadSaveName);
    const QPointer<SavedStatePopup> popup = savedStatePopup;
    const auto answered = [popup, name](bool result) {
        if (!IsThere(popup)) return;
        if (result) {
            return popup->SetupOkPopUp("Upload State Result: " + TrueOrFalse(true) + ". The game need to be restarted",
                                       [] { Application::Quit(); });
        }
        popup->SetupOkPopUp("Could not upload file, please try again.");
    };
    const Ref<SavedStateService> service = TheService();
    const Task<bool> upload = service->UploadCurrentSave(name, answered);
    if (upload.IsCompleted()) return;
    savedStatePopup->SetupProgressPopUp(
        "Uploading " + name + " to remote server", [upload] { return upload.IsCompleted(); },
        [service, name] { return service->RemoteOperationProgress(name); });
}

void SavedStateMenuUI::CreateCopy() {
    const QString name = TypedName(copySaveName);
    const QPointer<SavedStateMenuUI> menu = this;
    const Task<bool> copy = TheService()->CreateSaveCopy(name);
    Start(ShowCopy(copy, menu, name));
}

// The reference is emptied so that the next Select makes a new view instead of filling the
// destroyed one.
void SavedStateMenuUI::CloseDetails() {
    Destroy(currentSelectedSavedMetadata_);
    currentSelectedSavedMetadata_.reset();
}

// The other drop-down is reset without notifying; its event would call Select with 0 and close the
// details being opened.
void SavedStateMenuUI::Select(int index, bool isRemote) {
    (isRemote ? localSavesDropDown : remoteSavesDropDown)->SetValueWithoutNotify(kNone);
    if (index == kNone) return CloseDetails();
    const Ref<SavedStateService> service = TheService();
    const ProjectMetadata& list = isRemote ? service->RemoteProjectMetadata() : service->LocalProjectMetadata();
    // The list may have become shorter since the drop-down was filled, so the index is checked
    // against the list as it is now.
    if (index > static_cast<int>(list.ProjectSavedMetadatas.size())) return CloseDetails();
    if (!currentSelectedSavedMetadata_) {
        currentSelectedSavedMetadata_ = Instantiate<SavedMetadataUI>(savedMetadataUITemplate, parentTransform);
    }
    // Index 0 means none, so option 1 is record 0. The record is passed by value, and the view
    // keeps its own copy when the list is replaced.
    currentSelectedSavedMetadata_->Setup(list.ProjectSavedMetadatas[index - 1], savedStatePopup, this, isRemote);
}

void SavedStatedQATools::OpenSaveSelectionMenu() {
    if (!SavedStateService::Instance()) {
        SavedStateConfig config{.remoteProjectPath = "/testers/saved-state/", .saveExtension = ".sav"};
        config.storageConfig.timeOut = 30;
        config.storageConfig.retryCount = 2;
        // SavedStateService keeps only a weak reference to itself, so this static is what holds
        // the service made here until the program ends. A service that someone else already holds
        // is used instead.
        static Ref<SavedStateService> made;
        made = SavedStateService::Create(config, Get<IDatabaseService>()->GetDatabaseProvider());
    }
    SavedStateMenuUI::Open();
}

REGISTER_QML_TYPES(SavedStateDropDown, SavedStatePopup, SavedMetadataUI, SavedStateMenuUI);

}  // namespace vellmoor
