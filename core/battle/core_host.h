// Where the analysis core meets the windows. The core tells what happened in the reading of a
// log; each host decides how to show it. The main window implements this; the command line
// tool, the tests and the benchmarks use the do-nothing defaults or take what they need.
//
// Texts handed over are UTF-8, already decoded from the log's code page.
#pragma once

#include "battle/war_belt_report.h"

namespace skald {

class CoreHost {
public:
    virtual ~CoreHost() = default;

    // Busy pointer: calls nest; the pointer is busy while more Begin than End calls ran.
    virtual void BeginBusy() {}
    virtual void EndBusy() {}
    // Shows at once what the window holds now (the busy pointer, an emptied list).
    virtual void Repaint() {}

    // The steps of a read, in the order they come. The summary has been read from every line.
    virtual void SummaryRead() {}
    // The players have been read and tallied (the window sets its player captions, refreshes
    // the summary and draws the army table here, before the report).
    virtual void PlayersTallied() {}

    // The War Belt report shown is that of the battle read before: its list is emptied. A
    // repaint follows, so that the emptied list shows while the new report is made.
    virtual void WarBeltReportOutdated() {}
    // The new report is begun and its text is empty: so is the clipboard, until it is ready.
    virtual void WarBeltReportBegun() {}
    // The new report is ready: its lines for the list, its text for the clipboard.
    virtual void WarBeltReportReady(const WarBeltReport& /*report*/) {}
};

// The busy pointer for as long as it lives, given back however the scope is left.
class BusyPointer {
public:
    explicit BusyPointer(CoreHost& host) : host_(host) { host_.BeginBusy(); }
    ~BusyPointer() { host_.EndBusy(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    CoreHost& host_;
};

}  // namespace skald
