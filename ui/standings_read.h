// The reading of a folder's battle logs for the standings, on a thread of its own so that the
// windows stay responsive: the folder is listed, its alias file read, then the logs are read
// on every core, each into records that belong to this read alone (never the main window's),
// and added to the standings in the order of their names.
//
// Until finished() the outcome belongs to the reading thread; after it, to whoever holds the
// read. Destroying a read that is still going cancels it and waits for it.
#pragma once

#include <QThread>
#include <atomic>
#include <functional>
#include <string>

#include "season/aliases.h"
#include "season/standings.h"

namespace skald::ui {

struct StandingsOutcome {
    std::string listingFailure;  // why the folder could not be listed; empty when it was
    int total = 0;               // the logs listed
    bool stopped = false;        // cancelled before the last log
    AliasFile aliases;           // the folder's skald-aliases.txt, if there is one
    Standings standings;         // every log read so far, with its status
};

class StandingsRead : public QThread {
    Q_OBJECT
public:
    // Runs on a reading thread before log `index` (0-based) is read; a test holds the read
    // there to look at the windows while it goes on.
    using BeforeEachLog = std::function<void(int index)>;

    explicit StandingsRead(std::string folder, BeforeEachLog beforeEachLog = {},
                           QObject* parent = nullptr);
    ~StandingsRead() override;

    // Asks the read to stop before its next log; from any thread.
    void Cancel() { cancelled_ = true; }
    // Valid once finished() was told.
    const StandingsOutcome& Outcome() const { return outcome_; }
    StandingsOutcome& Outcome() { return outcome_; }

signals:
    // The folder was listed: `total` logs are to be read.
    void listed(int total);
    // `done` logs of the total have been read (or failed).
    void progressed(int done);

protected:
    void run() override;

private:
    const std::string folder_;
    const BeforeEachLog beforeEachLog_;
    std::atomic<bool> cancelled_ = false;
    StandingsOutcome outcome_;
};

}  // namespace skald::ui
