// The field lists of the records: each names every field of its record once, so that what
// goes through them (clearing, printing, writing) misses none.
#include "read/record_fields.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>

namespace skald {
namespace {

// Converts to any field's type; only ever named in unevaluated operands.
struct AnyField {
    template <typename T>
    operator T() const;
};

template <typename T, std::size_t... I>
constexpr bool InitializableWith(std::index_sequence<I...>) {
    return requires {
        T{(void(I), AnyField{})...};
    };
}

// The number of fields of an aggregate: the most initializers its braces take.
template <typename T, std::size_t N = 0>
constexpr std::size_t DeclaredFieldCount() {
    if constexpr (!InitializableWith<T>(std::make_index_sequence<N + 1>()))
        return N;
    else
        return DeclaredFieldCount<T, N + 1>();
}

// Gives the k-th field of the list the value k (as a number or as its text); the slots of a
// table have lists of their own.
template <typename Record>
void Number(Record& record) {
    int k = 0;
    ForEachField(record, [&k](std::string_view, auto& field) {
        ++k;
        if constexpr (TextField<decltype(field)>)
            field = std::to_string(k);
        else if constexpr (NumberField<decltype(field)>)
            field = static_cast<std::remove_cvref_t<decltype(field)>>(k);
    });
}

template <typename Record>
void ExpectEveryFieldListedOnce(const char* record) {
    SCOPED_TRACE(record);
    EXPECT_EQ(kFieldCount<Record>, DeclaredFieldCount<Record>())
        << "a field of the record is missing from its list in record_fields.h";

    // Were a field listed twice, its first place would read the value of its second.
    auto numbered = std::make_unique<Record>();
    Number(*numbered);
    int k = 0;
    std::set<std::string_view> names;
    ForEachField(*numbered, [&](std::string_view name, const auto& field) {
        ++k;
        EXPECT_TRUE(names.insert(name).second) << name << " is listed twice";
        if constexpr (TextField<decltype(field)>) {
            EXPECT_EQ(field, std::to_string(k)) << name;
        } else if constexpr (NumberField<decltype(field)>) {
            EXPECT_EQ(field, k) << name;
        }
    });
}

TEST(RecordFields, ListEveryFieldOfEachRecordOnce) {
    ExpectEveryFieldListedOnce<BattleSummary>("BattleSummary");
    ExpectEveryFieldListedOnce<SoldierRecord>("SoldierRecord");
    ExpectEveryFieldListedOnce<UnitRecord>("UnitRecord");
    ExpectEveryFieldListedOnce<PlayerRecord>("PlayerRecord");
    ExpectEveryFieldListedOnce<UnitProdRecord>("UnitProdRecord");
}

TEST(RecordFields, ClearFieldsEmptiesEveryFieldAndKeepsTheTextsMemory) {
    UnitProdRecord row;
    Number(row);
    row.column1 = std::string(100, 'x');
    const std::size_t capacity = row.column1.capacity();

    ClearFields(row);

    EXPECT_EQ(row, UnitProdRecord{});
    EXPECT_EQ(row.column1.capacity(), capacity);
}

TEST(RecordFields, ForEachFieldOfBothWalksTwoRecordsSideBySide) {
    SoldierRecord a, b;
    a.status = "DEAD";
    b.status = "VICTORIOUS";
    b.weapon = 3;
    std::string differ;
    ForEachFieldOfBoth(a, b, [&](std::string_view name, const auto& x, const auto& y) {
        if (x != y) differ += std::string(name) + " ";
    });
    EXPECT_EQ(differ, "status weapon ");
}

}  // namespace
}  // namespace skald
