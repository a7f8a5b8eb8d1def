// A host that takes the window's place and records, in order, every call the core makes to
// it, with the texts handed over.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "read/core_host.h"

namespace skald::test {

// Records every call in order, with the text handed over where there is one.
class RecordingHost : public CoreHost {
public:
    std::vector<std::string> calls;
    std::vector<std::string> warBeltLines;
    std::string clipboard;
    std::vector<std::string> messages;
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
    void ClearWarBeltList() override {
        warBeltLines.clear();
        calls.push_back("ClearWarBeltList");
    }
    void AddWarBeltLine(std::string_view line) override {
        warBeltLines.emplace_back(line);
        calls.push_back("AddWarBeltLine");
    }
    void ClearClipboard() override {
        clipboard.clear();
        calls.push_back("ClearClipboard");
    }
    void SetClipboardText(std::string_view text) override {
        clipboard = text;
        calls.push_back("SetClipboardText");
    }
    void ShowMessage(std::string_view text) override {
        messages.emplace_back(text);
        calls.push_back("ShowMessage");
    }
    void SummaryRead() override { calls.push_back("SummaryRead"); }
    void PlayersTallied() override { calls.push_back("PlayersTallied"); }

    // How many times the core made the call named `call`.
    int Count(std::string_view call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }

    // The calls with runs of AddWarBeltLine folded into one entry.
    std::vector<std::string> Folded() const {
        std::vector<std::string> folded;
        for (const std::string& c : calls)
            if (folded.empty() || c != "AddWarBeltLine" || folded.back() != c) folded.push_back(c);
        return folded;
    }
};

}  // namespace skald::test
