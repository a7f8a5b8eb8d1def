// A host that takes the window's place and records, in order, every call the core makes to
// it, and keeps the War Belt list and the clipboard as the window fills them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/core_host.h"

namespace skald::test {

// Records every call in order; the list and the clipboard are emptied and filled as the
// window empties and fills them.
class RecordingHost : public CoreHost {
public:
    std::vector<std::string> calls;
    std::vector<std::string> warBeltLines;
    std::string clipboard;
    int busy = 0;

    void BeginBusy() override {
        ++busy;
        calls.push_back("BeginBusy");
    }
    void EndBusy() override {
        --busy;
        calls.push_back("EndBusy");
    }
    void Repaint() override { calls.push_back("Repaint"); }
    void SummaryRead() override { calls.push_back("SummaryRead"); }
    void PlayersTallied() override { calls.push_back("PlayersTallied"); }
    void WarBeltReportOutdated() override {
        warBeltLines.clear();
        calls.push_back("WarBeltReportOutdated");
    }
    void WarBeltReportBegun() override {
        clipboard.clear();
        calls.push_back("WarBeltReportBegun");
    }
    void WarBeltReportReady(const WarBeltReport& report) override {
        warBeltLines.insert(warBeltLines.end(), report.listLines.begin(), report.listLines.end());
        clipboard = report.clipboardText;
        calls.push_back("WarBeltReportReady");
    }
};

}  // namespace skald::test
