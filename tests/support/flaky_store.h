#pragma once

#include <QRandomGenerator>
#include <map>

#include "support/web_dav_server.h"

namespace vellmoor {

// A file store that misbehaves now and then, as a player's connection does: every few seconds of play it changes,
// at random, to working, failing, stalled or offline on the game's side, or to a server that refuses downloads,
// refuses uploads or sends slowly.
class FlakyStore {
public:
    FlakyStore(WebDavServer& server, quint32 seed) : server_(server), dice_(seed) {}

    // Call between a player's actions.
    void Shake();
    // Back to a store that works.
    void Settle();

    int changes = 0;
    // How often each kind of trouble came.
    std::map<QString, int> kinds;

private:
    WebDavServer& server_;
    QRandomGenerator dice_;
    double nextChangeAt_ = 0;
};

}  // namespace vellmoor
