#include "standings_report.h"

#include <charconv>
#include <string>
#include <vector>

#include "fixed_width_table.h"
#include "score_ratio.h"
#include "terminal_text.h"
#include "text_rules.h"
#include "unit_csv.h"

namespace skald::cli {

namespace {

std::string ScoreCell(const std::optional<double>& score, std::string_view separator) {
    return score ? PercentText(*score, separator) : std::string();
}

std::string ScoreField(const std::optional<double>& score) {
    return score ? ScoreNumberText(*score) : std::string();
}

// The figure the text shows, as a number; read back without the locale's help.
Json ScoreJson(const std::optional<double>& score) {
    if (!score) return nullptr;
    const std::string text = ScoreNumberText(*score);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::vector<std::string> Figures(const PlayerStanding& p) {
    return {NumberText(p.battles),        NumberText(p.asAttacker),
            NumberText(p.asDefender),     NumberText(p.won),
            NumberText(p.cost),           NumberText(p.worth),
            NumberText(p.victoriousWorth)};
}

std::vector<std::string> TextRow(const PlayerStanding& p, std::string_view separator) {
    std::vector<std::string> row{Printable(p.name)};
    for (std::string& figure : Figures(p)) row.push_back(std::move(figure));
    row.push_back(ScoreCell(p.BattleScore(), separator));
    row.push_back(ScoreCell(p.WarBeltScore(), separator));
    return row;
}

std::string Plural(std::size_t n, std::string_view word) {
    return NumberText(static_cast<long long>(n)) + " " + std::string(word) + (n == 1 ? "" : "s");
}

void WriteLogProblem(const LogStatus& log, std::ostream& out) {
    if (log.outcome == LogOutcome::Failed) {
        out << log.file << ": failed: " << log.reason << '\n';
        return;
    }
    out << log.file << ": read with " << Plural(log.warningCount, "warning") << '\n';
    for (const ReadWarning& w : log.firstWarnings)
        out << "  line " << w.line << ": " << w.message << '\n';
    if (log.warningCount > log.firstWarnings.size())
        out << "  and " << log.warningCount - log.firstWarnings.size() << " more\n";
}

const char* OutcomeName(LogOutcome outcome) {
    switch (outcome) {
        case LogOutcome::Read:
            return "read";
        case LogOutcome::Warned:
            return "warned";
        case LogOutcome::Failed:
            return "failed";
    }
    return "";
}

}  // namespace

void WriteStandingsText(const Standings& standings, std::string_view separator, std::ostream& out) {
    std::vector<std::vector<std::string>> rows{{"Player", "Battles", "Attacker", "Defender", "Won",
                                                "Cost", "Worth", "Vict. worth", "Battle score",
                                                "War Belt score"}};
    for (const PlayerStanding& p : standings.Table()) rows.push_back(TextRow(p, separator));
    for (const std::string& line : FixedWidthLines(rows, {Align::Left})) out << line << '\n';

    bool headed = false;
    for (const LogStatus& log : standings.Logs()) {
        if (log.outcome == LogOutcome::Read) continue;
        if (!headed) out << "\nLogs that warned or failed\n";
        headed = true;
        WriteLogProblem(log, out);
    }
    out << '\n' << LogCountsText(standings.Counts()) << '\n';
}

Json StandingsJson(const Standings& standings) {
    Json players = Json::array();
    for (const PlayerStanding& p : standings.Table())
        players.push_back({
            {"name", p.name},
            {"battles", p.battles},
            {"asAttacker", p.asAttacker},
            {"asDefender", p.asDefender},
            {"won", p.won},
            {"cost", p.cost},
            {"worth", p.worth},
            {"victoriousWorth", p.victoriousWorth},
            {"battleScore", ScoreJson(p.BattleScore())},
            {"warBeltScore", ScoreJson(p.WarBeltScore())},
        });
    Json logs = Json::array();
    for (const LogStatus& log : standings.Logs()) {
        Json warnings = Json::array();
        for (const ReadWarning& w : log.firstWarnings)
            warnings.push_back({{"line", w.line}, {"message", w.message}});
        logs.push_back({{"file", log.file},
                        {"status", OutcomeName(log.outcome)},
                        {"reason", log.reason},
                        {"warnings", std::move(warnings)},
                        {"warningCount", log.warningCount}});
    }
    const LogCounts& counts = standings.Counts();
    return {{"players", std::move(players)},
            {"logs", std::move(logs)},
            {"logsRead", counts.read},
            {"logsWithWarnings", counts.withWarnings},
            {"logsFailed", counts.failed}};
}

void WriteStandingsCsv(const Standings& standings, std::ostream& out) {
    out << CsvLine({"name", "battles", "asAttacker", "asDefender", "won", "cost", "worth",
                    "victoriousWorth", "battleScore", "warBeltScore"});
    for (const PlayerStanding& p : standings.Table()) {
        std::vector<std::string> fields{p.name};
        for (std::string& figure : Figures(p)) fields.push_back(std::move(figure));
        fields.push_back(ScoreField(p.BattleScore()));
        fields.push_back(ScoreField(p.WarBeltScore()));
        out << CsvLine(fields);
    }
}

}  // namespace skald::cli
