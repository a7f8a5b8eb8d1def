// Where the analysis core meets the windows. The main window implements this; the command
// line tool, the tests and the benchmarks use the do-nothing defaults or a fake.
//
// Texts handed over are UTF-8, already decoded from the log's code page.
#pragma once

#include <string_view>

namespace skald {

class CoreHost {
public:
    virtual ~CoreHost() = default;

    // Busy pointer: calls nest; the pointer is busy while more Begin than End calls ran.
    virtual void BeginBusy() {}
    virtual void EndBusy() {}
    // Shows at once what the window holds now (the busy pointer, a cleared list).
    virtual void Repaint() {}

    virtual void ClearWarBeltList() {}
    virtual void AddWarBeltLine(std::string_view /*line*/) {}
    virtual void ClearClipboard() {}
    virtual void SetClipboardText(std::string_view /*text*/) {}

    // A message box with an OK button.
    virtual void ShowMessage(std::string_view /*text*/) {}

    // Steps of the loading sequence the window takes part in: the summary has been read
    // from every line; the players have been read and tallied (the window sets its player
    // captions, refreshes the summary and draws the army table here, before the report).
    virtual void SummaryRead() {}
    virtual void PlayersTallied() {}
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
