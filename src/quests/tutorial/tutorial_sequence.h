#pragma once

#include "platform/assets/asset.h"
#include "platform/async/task.h"
#include "quests/tutorial/tutorial_key.h"

namespace vellmoor {

// An illustration with a title and a text. Several tutorials may share a page.
struct TutorialPage : Asset {
    // The name of a QML file.
    QString illustration;
    QString titleLocale;
    QString textLocale;
    RECORD(TutorialPage, illustration, titleLocale, textLocale)
};

struct TutorialSequence : Asset {
    std::vector<Ref<TutorialPage>> sequence;
    bool overrideLastPageButtonCtaLocale = false;
    QString lastPageButtonCtaLocale;
    RECORD(TutorialSequence, sequence, overrideLastPageButtonCtaLocale, lastPageButtonCtaLocale)

    int Length() const { return static_cast<int>(sequence.size()); }
    // Null, with an error in the log, outside the sequence.
    Ref<TutorialPage> GetAt(int index) const;
};

// Which sequence each key opens.
struct TutorialSequenceLibrary : Asset {
    struct Entry {
        TutorialKey Key = TutorialKey::None;
        QString SequenceName;
        RECORD(Entry, Key, SequenceName)
    };

    QString tutorialSequenceBundle;
    std::vector<Entry> entries;
    RECORD(TutorialSequenceLibrary, tutorialSequenceBundle, entries)

    static Task<Ref<TutorialSequenceLibrary>> LoadAsset();
    // Null for a key without an entry.
    Task<Ref<TutorialSequence>> GetTutorial(TutorialKey key) const;
};

}  // namespace vellmoor
