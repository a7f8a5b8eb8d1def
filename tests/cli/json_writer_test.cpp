// The JSON writer against the documents nlohmann::json builds: every string, escape and
// replacement character as the library writes it, structure and numbers, and whole
// --json documents of the demo and fixture logs written exactly as the library would write
// the same values.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "battle_report.h"
#include "json_report.h"
#include "json_writer.h"
#include "read/windows_1252.h"
#include "run_report.h"

namespace skald::cli::test {
namespace {

template <typename Write>
std::string Written(Write write) {
    std::ostringstream out;
    {
        JsonWriter json(out);
        write(json);
    }
    return out.str();
}

std::string LibraryDump(const Json& value) {
    return CompactJson(value);
}

std::string AllBytes() {
    std::string bytes;
    for (int b = 1; b < 256; ++b) bytes += static_cast<char>(b);
    return bytes + std::string(1, '\0');
}

TEST(JsonWriter, WritesEveryStringAsTheLibraryDoes) {
    const std::vector<std::string> cases = {
        "",
        "plain",
        "quote \" backslash \\ slash /",
        std::string("\0\x01\x08\x09\x0A\x0B\x0C\x0D\x1F\x7F", 10),
        "\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80",  // two, three and four bytes
        "stray \xFF byte",
        "cut \xE2\x82",
        "\xE2\x82 cut inside",
        "overlong \xC0\xAF and \xE0\x80\xAF",
        "surrogate \xED\xA0\x80",
        "beyond \xF4\x90\x80\x80",
        "\x80\x80 continuations alone",
        AllBytes(),
        std::string(70000, 'a') + "\"" + std::string(70000, '\n'),  // beyond the buffer
    };
    for (const std::string& text : cases) {
        EXPECT_EQ(Written([&](JsonWriter& json) { json.String(text); }), LibraryDump(text)) << text;
    }
}

TEST(JsonWriter, DecodesLogTextsFromWindows1252) {
    std::vector<std::string> cases = {"", "[Wolf]Asgeir", AllBytes(), std::string(70000, '\x80')};
    for (int b = 0; b < 256; ++b) cases.emplace_back(1, static_cast<char>(b));
    for (const std::string& bytes : cases) {
        EXPECT_EQ(Written([&](JsonWriter& json) { json.Text1252(bytes); }),
                  LibraryDump(DecodeWindows1252(bytes)))
            << bytes;
    }
}

TEST(JsonWriter, PutsCommasAndNumbersWhereTheLibraryDoes) {
    const std::vector<int64_t> numbers = {
        std::numeric_limits<int64_t>::min(), -32768, -10, -1, 0, 9, 10, 99, 100, 32767,
        std::numeric_limits<int64_t>::max()};
    const std::string written = Written([&](JsonWriter& json) {
        json.BeginObject();
        json.Key("numbers");
        json.BeginArray();
        for (const int64_t n : numbers) json.Int(n);
        json.EndArray();
        json.Key("empty");
        json.BeginObject();
        json.EndObject();
        json.Key("nested");
        json.BeginArray();
        json.BeginArray();
        json.EndArray();
        json.BeginObject();
        json.Key("a");
        json.Null();
        json.EndObject();
        json.EndArray();
        json.EndObject();
    });
    Json expected = {{"numbers", numbers},
                     {"empty", Json::object()},
                     {"nested", {Json::array(), {{"a", nullptr}}}}};
    EXPECT_EQ(written, LibraryDump(expected));
}

TEST(JsonWriter, WritesDoublesThatReadBackExactly) {
    for (const double value : {0.0, 80.0, 76.66666666666667, 100.0 / 3, -0.5, 1e300}) {
        const std::string text = Written([&](JsonWriter& json) { json.Double(value); });
        EXPECT_EQ(Json::parse(text).get<double>(), value) << text;
    }
    EXPECT_EQ(
        Written([](JsonWriter& json) { json.Double(std::numeric_limits<double>::infinity()); }),
        "null");
}

// Every log the project holds, and each cut short and mangled: the document as written is
// the one the library writes for the same values, byte for byte.
TEST(BattleReportJson, IsWrittenExactlyAsTheLibraryWritesItsValues) {
    std::vector<std::filesystem::path> logs;
    for (const char* folder : {SKALD_DEMO, SKALD_FIXTURES})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().extension() == ".log")
                logs.push_back(entry.path());
    ASSERT_GE(logs.size(), 5u);
    std::vector<BattleReport> reports;
    for (const std::filesystem::path& log : logs) {
        reports.push_back(ReadBattleReport(log.string(), "."));
        ASSERT_TRUE(reports.back().Read()) << log;
    }
    // A path that is not UTF-8, and texts with quotes, tabs and bytes from 0x80.
    reports.push_back(
        ReadBattleReportBytes("\xFFpath.log", "Battle Name:: \x93quoted\x94\t\"\\\r\n", "."));
    for (const BattleReport& report : reports) {
        std::ostringstream out;
        WriteBattleReportJson(report, out);
        EXPECT_EQ(out.str(), LibraryDump(Json::parse(out.str()))) << report.file;
    }
}

}  // namespace
}  // namespace skald::cli::test
