#pragma once

#include <QStringList>

#include "platform/async/lifetime.h"

namespace vellmoor {

// Sees to it that enemies of one kind do not all say the same line in one turn.
class ISpeechService : public Service {
public:
    // False for a text that has been shown since the last reset.
    virtual bool CheckAndStoreSpeech(const QString& text) = 0;
    virtual void ResetSpokenSpeech() = 0;
};

class SpeechService : public ISpeechService {
public:
    bool CheckAndStoreSpeech(const QString& text) override {
        if (spokenSpeech_.contains(text)) return false;
        spokenSpeech_ << text;
        return true;
    }

    void ResetSpokenSpeech() override { spokenSpeech_.clear(); }

private:
    QStringList spokenSpeech_;
};

}  // namespace vellmoor
