// Small builders for battle logs written inside the tests, and a host that records what
// the core asks of the windows.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core_host.h"
#include "read_warnings.h"

namespace skald::test {

// The lines joined, each ended by `eol` (CR LF unless told).
inline std::string Log(std::initializer_list<std::string_view> lines,
                       std::string_view eol = "\r\n") {
    std::string text;
    for (std::string_view line : lines) {
        text += line;
        text += eol;
    }
    return text;
}

inline std::string Log(const std::vector<std::string>& lines, std::string_view eol = "\r\n") {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += eol;
    }
    return text;
}

// A soldier row of 17 tab-separated columns: number, name, honour, column 5, armour,
// weapon, column 11, column 13 and the status in column 17 (columns 14 to 16 empty).
inline std::string SoldierRow(int honour, int armour, int weapon, std::string_view status) {
    return "1\tUlf\t" + std::to_string(honour) + "\t0\t7\t0\t" + std::to_string(armour) + "\t0\t" +
           std::to_string(weapon) + "\t0\t11\t0\t13\t\t\t\t" + std::string(status);
}

// The shortest header: the line that ends it.
inline constexpr std::string_view kHeaderEnd = "Battle Terminated How?:: Rout";

inline std::string Describe(const ReadWarnings& warnings) {
    std::string text;
    for (const ReadWarning& w : warnings.items)
        text += "  line " + std::to_string(w.line) + ": " + w.message + "\n";
    return text.empty() ? "  (no warnings)\n" : text;
}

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

    // The calls with runs of AddWarBeltLine folded into one entry.
    std::vector<std::string> Folded() const {
        std::vector<std::string> folded;
        for (const std::string& c : calls)
            if (folded.empty() || c != "AddWarBeltLine" || folded.back() != c) folded.push_back(c);
        return folded;
    }
};

}  // namespace skald::test
