#include "site/battle_site.h"

#include <algorithm>

#include "battle/army_table.h"
#include "battle/battle_log.h"
#include "battle/summary_fields.h"
#include "battle/unit_outcome.h"
#include "battle/war_belt_report.h"
#include "read/file_bytes.h"
#include "read/record_fields.h"
#include "read/text_rules.h"
#include "read/windows_1252.h"
#include "season/battle_digest.h"
#include "season/battle_series.h"
#include "season/clan_tag.h"
#include "season/standings_cells.h"
#include "season/standings_table.h"
#include "site/html_text.h"
#include "site/png_image.h"
#include "site/site_html.h"
#include "site/svg_chart.h"

namespace skald {

namespace {

constexpr std::string_view kSeparator = ".";  // the site reads the same in every locale

std::string Heading(std::string_view level, std::string_view text) {
    return "<" + std::string(level) + ">" + HtmlEscaped(text) + "</" + std::string(level) + ">";
}

std::string Shown(std::string_view logText) {
    return DecodeWindows1252(logText);
}

// A text of the standings cut past the most a page shows, and the memory of the rest given
// back.
void CutForPage(std::string& text) {
    if (text.size() <= kPageTextLimit + 1) return;
    text.resize(kPageTextLimit + 1);
    text.shrink_to_fit();
}

// Every text of `record` cut past the most a page shows: once the standings have counted a
// log, its pages are made from records that hold no copy of a huge value. One byte of the log
// is one character, so the cut keeps all that a page shows.
template <DescribedRecord Record>
void CutForPages(Record& record) {
    ForEachField(record, [](std::string_view, auto& field) {
        if constexpr (TextField<decltype(field)>)
            CutForPage(field);
        else if constexpr (TableField<decltype(field)>)
            for (auto& slot : field) CutForPages(slot);
    });
}

std::vector<PlayerBattle> PageBattles(std::vector<PlayerBattle> battles) {
    for (PlayerBattle& b : battles)
        for (std::string* text : {&b.date, &b.time, &b.battleName, &b.stance}) CutForPage(*text);
    return battles;
}

std::vector<UnitStanding> PageUnits(std::vector<UnitStanding> units) {
    for (UnitStanding& u : units) {
        CutForPage(u.owner);
        CutForPage(u.unitType);
    }
    return units;
}

// A table of texts; the columns from `figuresFrom` on sort by their figure.
std::string TextTableHtml(const std::vector<std::string_view>& headings,
                          const std::vector<std::vector<std::string>>& rows,
                          std::size_t figuresFrom,
                          const std::function<std::string(std::size_t, std::size_t)>& linkOf) {
    std::string html = "<div class=\"scroll\"><table class=\"sortable\"><thead><tr>";
    for (std::size_t c = 0; c < headings.size(); ++c)
        html += std::string(c < figuresFrom ? "<th class=\"text\" scope=\"col\">"
                                            : "<th scope=\"col\">") +
                "<button type=\"button\">" + HtmlEscaped(headings[c]) + "</button></th>";
    html += "</tr></thead><tbody>";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        html += "<tr>";
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const std::string& text = rows[r][c];
            if (c < figuresFrom)
                html += "<td class=\"text\">";
            else
                html += "<td data-sort=\"" +
                        (text.empty() ? std::string("-1") : HtmlEscaped(text)) + "\">";
            const std::string link = linkOf ? linkOf(r, c) : "";
            html += (link.empty() ? HtmlEscaped(text) : LinkHtml(link, text)) + "</td>";
        }
        html += "</tr>";
    }
    return html + "</tbody></table></div>";
}

// The cell of the army table's first row: the unit's picture above its name, or its name
// alone when it has none.
std::string UnitNameCell(const std::string& name, const std::optional<std::string>& picture) {
    std::string cell = "<th scope=\"col\">";
    if (picture)
        cell += "<img class=\"unit\" src=\"../" + HtmlEscaped(*picture) +
                "\" width=\"48\" height=\"48\" alt=\"\">";
    return cell + HtmlEscaped(name) + "</th>";
}

std::vector<ChartPoint> ChartPoints(const std::vector<PlayerBattle>& battles,
                                    const std::function<std::string(const std::string&)>& pageOf) {
    std::vector<ChartPoint> points;
    for (const ScorePoint& p : ScoreSeries(battles))
        points.push_back(
            {p.label, p.warBeltScore, p.battleScore, "../" + pageOf(battles[p.battle].file)});
    return points;
}

}  // namespace

std::string PlayerPagePath(std::string_view name) {
    return "players/" + SiteSlug(name) + ".html";
}

std::string ClanPagePath(std::string_view tag) {
    return "clans/" + SiteSlug(tag) + ".html";
}

BattleSite::BattleSite(SiteWriter& writer, Aliases aliases, std::string workingFolder)
    : writer_(writer),
      workingFolder_(std::move(workingFolder)),
      standings_(std::move(aliases)),
      records_(std::make_unique<BattleRecords>()) {}

BattleSite::~BattleSite() = default;

void BattleSite::Write(const std::string& path, std::string_view bytes) {
    if (!writer_.Write(path, bytes)) writeFailed_ = true;
}

void BattleSite::AddLog(const std::string& path) {
    FileBytes file = ReadFileBytes(path);
    if (file.status != FileStatus::Read) {
        standings_.AddFailure(path, file.reason);
        return;
    }
    // Each log from fresh records, as skald-report reads it.
    if (!records_) records_ = std::make_unique<BattleRecords>();
    records_->summary = BattleSummary{};
    CoreHost quiet;
    const std::vector<ReadWarning> warnings = ReadBattleLogBytes(file.bytes, *records_, quiet);
    std::string().swap(file.bytes);  // the pages are written from the records
    // The standings take the log's texts over once its records are cut for the pages, so
    // that a huge value is held twice at most: in the records, then in the digest.
    LogDigest digest = DigestBattle(path, *records_, warnings);
    CutForPages(records_->summary);
    for (PlayerRecord& player : *records_->players) CutForPages(player);
    standings_.Add(std::move(digest));

    std::string_view name = LogFileName(path);
    if (name.size() > 4 && name.substr(name.size() - 4) == ".log") name.remove_suffix(4);
    std::string page = "battles/" + SiteSlug(name) + ".html";
    for (int n = 2; !pagesTaken_.insert(page).second; ++n)
        page = "battles/" + SiteSlug(name) + "-" + std::to_string(n) + ".html";
    pageOfFile_.emplace(path, page);

    const BattleSummary& s = records_->summary;
    Battle battle{
        page, path, Shown(s.date), Shown(s.time), Shown(s.battleName), Shown(s.victoryFor), {}};
    for (int slot = 0; slot < kShownPlayers; ++slot)
        if ((*records_->players)[slot].InUse())
            battle.players.push_back(Shown((*records_->players)[slot].name));
    battles_.push_back(std::move(battle));
    Write(page, BattlePage(path, warnings));
}

std::string BattleSite::PageOfBattle(const std::string& file) const {
    const auto found = pageOfFile_.find(file);
    return found == pageOfFile_.end() ? std::string() : found->second;
}

std::optional<std::string> BattleSite::Picture(const std::string& unitType) {
    const auto known = pictures_.find(unitType);
    if (known != pictures_.end()) return known->second;
    std::optional<std::string> picture;
    if (const std::optional<std::string> bmp = UnitPicturePath(unitType)) {
        const FileBytes file = ReadFileBytes(workingFolder_ + "/" + *bmp);
        if (file.status == FileStatus::Read) {
            if (const std::optional<RgbImage> image = DecodeBmp(file.bytes)) {
                picture = "pictures/" + SiteSlug(unitType) + ".png";
                Write(*picture, EncodePng(*image));
            }
        }
    }
    pictures_.emplace(unitType, picture);
    return picture;
}

std::string BattleSite::ArmyHtml(int slot) {
    const Players& players = *records_->players;
    const PlayerRecord& player = players[slot];
    const ArmyTable table = BuildArmyTable(players, slot, kSeparator);
    std::vector<int> columns;  // the units in use, then the totals
    for (int u = 0; u < kShownUnits; ++u)
        if (player.units[u].InUse()) columns.push_back(u + 1);
    columns.push_back(kTotalsColumn);

    std::string html =
        "<div class=\"scroll\"><table class=\"army\"><thead><tr><th class=\"text\" scope=\"row\">" +
        HtmlEscaped(table.cells[kUnitNameRow][0]) + "</th>";
    for (const int c : columns) {
        if (c == kTotalsColumn) {
            html += "<th scope=\"col\">" + HtmlEscaped(table.cells[kUnitNameRow][c]) + "</th>";
            continue;
        }
        const std::string unitType = Shown(player.units[c - 1].unitType);
        html += UnitNameCell(unitType, Picture(unitType));
    }
    html += "</tr></thead><tbody>";
    for (int r = kUnitNameRow + 1; r < kArmyRows; ++r) {
        html += "<tr><th class=\"text\" scope=\"row\">" + HtmlEscaped(table.cells[r][0]) + "</th>";
        for (const int c : columns) html += "<td>" + HtmlEscaped(table.cells[r][c]) + "</td>";
        html += "</tr>";
    }
    html += "</tbody></table></div>";
    const std::string name = Shown(player.name);
    html += FatesChartSvg(UnitOutcomes(player), "Fates of the soldiers of " + name);
    return html;
}

std::string BattleSite::BattlePage(const std::string& path,
                                   const std::vector<ReadWarning>& warnings) {
    const BattleSummary& s = records_->summary;
    std::string body = "<dl class=\"summary\">";
    for (const SummaryField& field : SummaryFields(s))
        body += "<dt>" + HtmlEscaped(field.caption.empty() ? "Ended" : field.caption) +
                "</dt><dd>" + HtmlEscaped(field.value) + "</dd>";
    body += "<dt>Attackers</dt><dd>" + HtmlEscaped(Shown(s.attackers)) + "</dd>";
    body += "<dt>Defenders</dt><dd>" + HtmlEscaped(Shown(s.defenders)) + "</dd>";
    body += "<dt>Log</dt><dd>" + HtmlEscaped(std::string(LogFileName(path))) + "</dd></dl>";

    const Players& players = *records_->players;
    for (int slot = 0; slot < kShownPlayers; ++slot) {
        const PlayerRecord& player = players[slot];
        if (!player.InUse()) continue;
        const std::string name = Shown(player.name);
        const std::string counted = standings_.AliasesApplied().NameOf(name);
        body += "<h2>" + LinkHtml("../" + PlayerPagePath(counted), name);
        if (!player.stance.empty()) body += ", " + HtmlEscaped(Shown(player.stance));
        if (const std::string_view clan = ClanOf(counted); !clan.empty())
            body += " (" + LinkHtml("../" + ClanPagePath(clan), std::string(clan)) + ")";
        body += "</h2>" + ArmyHtml(slot);
    }

    body += Heading("h2", "War Belt report") + "<pre>";
    for (const std::string& line : BuildWarBeltReport(players, kSeparator).listLines)
        body += HtmlEscaped(line) + "\n";
    body += "</pre>";
    if (!warnings.empty()) {
        body += Heading("h2", "Read with warnings") + "<ul>";
        for (const ReadWarning& w : warnings)
            body += "<li>" + HtmlEscaped("line " + NumberText(w.line) + ": " + w.message) + "</li>";
        body += "</ul>";
    }
    const std::string title =
        s.battleName.empty() ? std::string(LogFileName(path)) : Shown(s.battleName);
    return PageHtml({title, "../", body, false});
}

std::string BattleSite::BattlesOfHtml(const std::vector<PlayerBattle>& battles,
                                      std::string_view title) {
    std::vector<std::vector<std::string>> rows;
    for (const PlayerBattle& b : battles) {
        const auto cells = PlayerBattleCells(b, kSeparator);
        rows.emplace_back(cells.begin(), cells.end());
    }
    std::vector<std::string_view> headings(kPlayerBattleHeadings.begin(),
                                           kPlayerBattleHeadings.end());
    const auto linkOf = [&](std::size_t r, std::size_t c) {
        return c == 0 ? "../" + PageOfBattle(battles[r].file) : std::string();
    };
    std::string html = ScoreChartSvg(
        ChartPoints(battles, [this](const std::string& f) { return PageOfBattle(f); }),
        std::string(title) + ": War Belt score and Battle score per battle");
    return html + TextTableHtml(headings, rows, kPlayerBattleCostColumn, linkOf);
}

std::string BattleSite::PlayerPage(const PlayerStanding& player) {
    const std::string& name = player.name;
    std::string body;
    if (const std::string_view clan = ClanOf(name); !clan.empty())
        body += "<p>Clan " + LinkHtml("../" + ClanPagePath(clan), std::string(clan)) + "</p>";
    body += StandingsTableHtml(PlayersTable({player}));
    body += Heading("h2", "Battles") + BattlesOfHtml(PageBattles(standings_.BattlesOf(name)), name);
    body += Heading("h2", "Units across the battles") +
            StandingsTableHtml(
                UnitsTable(PageUnits(standings_.UnitsOfPlayer(name)), UnitOwner::Player));
    return PageHtml({name, "../", body, true});
}

std::string BattleSite::ClanPage(const ClanStanding& clan) {
    std::string body = "<p>Members: ";
    for (std::size_t i = 0; i < clan.members.size(); ++i)
        body +=
            (i ? ", " : "") + LinkHtml("../" + PlayerPagePath(clan.members[i]), clan.members[i]);
    body += "</p>" + StandingsTableHtml(ClansTable({clan}));
    body += Heading("h2", "Battles") +
            BattlesOfHtml(PageBattles(standings_.ClanBattlesOf(clan.name)), clan.name);
    body += Heading("h2", "Units across the battles") +
            StandingsTableHtml(
                UnitsTable(PageUnits(standings_.UnitsOfClan(clan.name)), UnitOwner::Clan));
    return PageHtml({"Clan " + clan.name, "../", body, true});
}

std::string BattleSite::IndexPage() {
    const std::vector<PlayerStanding> players = standings_.Table();
    const std::vector<ClanStanding> clans = standings_.Clans();
    std::string body = Heading("h2", "Players");
    body += StandingsTableHtml(PlayersTable(players), [&](std::size_t r, std::size_t c) {
        return c == 0 ? PlayerPagePath(players[r].name) : std::string();
    });
    body += Heading("h2", "Clans");
    body += StandingsTableHtml(ClansTable(clans), [&](std::size_t r, std::size_t c) {
        return c == 0 ? ClanPagePath(clans[r].name) : std::string();
    });

    // The battles in the order the score charts take them: by date, then time.
    std::vector<PlayerBattle> dated;
    for (const Battle& b : battles_) {
        PlayerBattle battle;
        battle.date = b.date;
        battle.time = b.time;
        dated.push_back(std::move(battle));
    }
    std::vector<const Battle*> byDate;
    for (const ScorePoint& p : ScoreSeries(dated)) byDate.push_back(&battles_[p.battle]);
    std::vector<std::vector<std::string>> rows;
    for (const Battle* b : byDate) {
        std::string names;
        for (const std::string& n : b->players) names += (names.empty() ? "" : ", ") + n;
        rows.push_back({b->date, b->time,
                        b->battleName.empty() ? std::string(LogFileName(b->file)) : b->battleName,
                        b->winners, names});
    }
    body += Heading("h2", "Battles");
    body += TextTableHtml(
        {"Date", "Time", "Battle", "Winners", "Players"}, rows, 5,
        [&](std::size_t r, std::size_t c) { return c == 2 ? byDate[r]->page : std::string(); });

    std::vector<std::string> problems;
    for (const LogStatus& log : standings_.Logs())
        for (const std::string& line : LogProblemLines(log)) problems.push_back(line);
    if (!problems.empty()) {
        body += Heading("h2", kLogProblemsHeading) + "<ul>";
        for (const std::string& line : problems) body += "<li>" + HtmlEscaped(line) + "</li>";
        body += "</ul>";
    }
    if (const std::size_t n = standings_.AliasesApplied().Count())
        body += "<p>" + NumberText(static_cast<long long>(n)) + (n == 1 ? " alias" : " aliases") +
                " applied.</p>";
    return PageHtml({"Battle archive", "", body, true});
}

bool BattleSite::Finish() {
    // The pages left are made from the standings; the last log's records would only be held
    // beside them.
    records_.reset();
    for (const PlayerStanding& p : standings_.Table()) Write(PlayerPagePath(p.name), PlayerPage(p));
    for (const ClanStanding& c : standings_.Clans()) Write(ClanPagePath(c.name), ClanPage(c));
    Write("index.html", IndexPage());
    return !writeFailed_;
}

}  // namespace skald
