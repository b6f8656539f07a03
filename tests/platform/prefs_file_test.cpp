/*
 * Pins down the text format of the preferences and how much of a damaged file is still used. Fixed
 * cases and random values go through formatPrefs and back through parsePrefs. A table of faults
 * then separates damage that spoils the whole file, which is Unusable and yields no values, from
 * damage to single lines, which is Salvaged and keeps the others. Random edits of a good file
 * finally check that whatever was accepted can be written and read again.
 */
#include "platform/store/prefs_file.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>

namespace sr {
namespace {

using Quality = ParsedPrefs::Quality;

std::string file(std::string_view body) {
    return std::string(kPrefsHeader) + "\n" + std::string(body) + std::string(kPrefsEnd) + "\n";
}

TEST(PrefsFile, WritesSortedLinesBetweenHeaderAndEnd) {
    // Given out of order on purpose: sorting goes by byte value, so "Altin" comes before "altin".
    // The two extremes of 32 bits must survive as text.
    const PrefsValues values{{"yildiz2", 3}, {"altin", INT32_MAX}, {"Altin", INT32_MIN}, {"ses", 0}};
    EXPECT_EQ(formatPrefs(values),
              "# sparkrun preferences 1\n"
              "Altin -2147483648\n"
              "altin 2147483647\n"
              "ses 0\n"
              "yildiz2 3\n"
              "# end\n");
    EXPECT_EQ(formatPrefs({}), "# sparkrun preferences 1\n# end\n");
}

TEST(PrefsFile, ReadsBackWhatItWrites) {
    // A fixed seed, so that a failing round can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        PrefsValues values;
        const int count = std::uniform_int_distribution<int>(0, 60)(random);
        for (int i = 0; i < count; ++i) {
            std::string key;
            const int length = std::uniform_int_distribution<int>(1, 12)(random);
            for (int c = 0; c < length; ++c)
                key.push_back(static_cast<char>(std::uniform_int_distribution<int>(0x21, 0x7E)(random)));
            // The range 0x21 to 0x7E leaves out the space but includes '#', which a key may hold
            // anywhere except in front.
            if (key[0] == '#') key[0] = 'k';
            values[key] = static_cast<std::int32_t>(random());
        }
        const ParsedPrefs parsed = parsePrefs(formatPrefs(values));
        ASSERT_EQ(parsed.quality, Quality::Clean);
        ASSERT_TRUE(parsed.problems.empty());
        ASSERT_EQ(parsed.values, values);
    }
}

TEST(PrefsFile, KeysMustBePrintableWithoutSpacesOrLeadingHash) {
    for (std::string_view good : {"altin", "yildiz30", "A", "a#b", "~!x"}) EXPECT_EQ(prefsKeyProblem(good), "") << good;
    for (std::string_view bad : {"", " ", "my key", "#end", "tab\tkey", "line\nkey", "caf\xC3\xA9"}) {
        EXPECT_NE(prefsKeyProblem(bad), "") << bad;
    }
    // The explicit length of 7 keeps the zero byte and what follows it; without it the view would
    // end after "nul".
    EXPECT_NE(prefsKeyProblem(std::string_view("nul\0key", 7)), "");
}

struct BadFile {
    const char* name;
    std::string text;
    Quality quality;
    PrefsValues values;  // what is still trusted
    int line;            // of the first problem
    const char* expected;
};

// Lets GoogleTest show a case by its name instead of dumping the bytes of the struct.
void PrintTo(const BadFile& param, std::ostream* out) { *out << param.name; }

class PrefsFileFaults : public ::testing::TestWithParam<BadFile> {};

TEST_P(PrefsFileFaults, AreReportedWithLineAndWhatWasExpected) {
    const BadFile& bad = GetParam();
    const ParsedPrefs parsed = parsePrefs(bad.text);
    EXPECT_EQ(parsed.quality, bad.quality);
    EXPECT_EQ(parsed.values, bad.values);
    // Must stop the test here, since front() on an empty list is undefined.
    ASSERT_FALSE(parsed.problems.empty());
    EXPECT_EQ(parsed.problems.front().line, bad.line);
    EXPECT_NE(parsed.problems.front().expected.find(bad.expected), std::string::npos)
        << parsed.problems.front().expected;
}

INSTANTIATE_TEST_SUITE_P(
    Table, PrefsFileFaults,
    ::testing::Values(
        BadFile{"Empty", "", Quality::Unusable, {}, 1, "found an empty file"},
        BadFile{"ZeroFilled", std::string(48, '\0'), Quality::Unusable, {}, 1, "byte 0x00"},
        BadFile{"CutMidLine",
                "# sparkrun preferences 1\naltin 15\nlevelsayisi 1",
                Quality::Unusable,
                {},
                3,
                "line feed at the end"},
        BadFile{
            "CutAtLineEnd", "# sparkrun preferences 1\naltin 15\n", Quality::Unusable, {}, 2, "closing line \"# end\""},
        BadFile{"HeaderOnly", "# sparkrun preferences 1\n", Quality::Unusable, {}, 1, "closing line"},
        BadFile{"BinaryJunk", file("altin 15\n\x7F\x45LF\x02\x01\n"), Quality::Unusable, {}, 3, "byte 0x7F"},
        BadFile{"HighBytes", file("ses 1\nm\xC3\xBCzik 1\n"), Quality::Unusable, {}, 3, "byte 0xC3"},
        BadFile{"LoneCarriageReturn", file("ses 1\rmuzik 1\n"), Quality::Unusable, {}, 2, "byte 0x0D"},
        BadFile{"OtherFormat", "altin 15\n# end\n", Quality::Unusable, {}, 1, "expected the header"},
        BadFile{"NewerVersion",
                "# sparkrun preferences 2\naltin 15\n# end\n",
                Quality::Unusable,
                {},
                1,
                "found '# sparkrun preferences 2'"},
        BadFile{"KeyWithSpace",
                file("altin 15\nmy key 3\nses 1\n"),
                Quality::Salvaged,
                {{"altin", 15}, {"ses", 1}},
                3,
                "keys have no spaces"},
        BadFile{"NoValue", file("altin\nses 1\n"), Quality::Salvaged, {{"ses", 1}}, 2, "expected \"key value\""},
        BadFile{"BlankLine", file("ses 1\n\n"), Quality::Salvaged, {{"ses", 1}}, 3, "expected \"key value\""},
        BadFile{"EmptyKey", file(" 5\nses 1\n"), Quality::Salvaged, {{"ses", 1}}, 2, "expected a key"},
        BadFile{"BeyondInt32", file("altin 2147483648\nses 1\n"), Quality::Salvaged, {{"ses", 1}}, 2, "within 32 bits"},
        BadFile{"BelowInt32", file("altin -2147483649\nses 1\n"), Quality::Salvaged, {{"ses", 1}}, 2, "within 32 bits"},
        BadFile{"HugeNumber", file("altin 99999999999999999999999\n"), Quality::Salvaged, {}, 2, "within 32 bits"},
        BadFile{"NotANumber", file("altin 1.5\nses x\nmuzik +1\n"), Quality::Salvaged, {}, 2, "whole number"},
        BadFile{"DuplicateKey",
                file("altin 15\nses 1\naltin 900\n"),
                Quality::Salvaged,
                {{"ses", 1}},
                4,
                "first on line 2"},
        BadFile{"DuplicateOfBadLine",
                file("altin x\naltin 900\nses 1\n"),
                Quality::Salvaged,
                {{"ses", 1}},
                2,
                "whole number"},
        BadFile{"CrlfLineEnds",
                "# sparkrun preferences 1\r\naltin 15\r\nses 1\r\n# end\r\n",
                Quality::Salvaged,
                {{"altin", 15}, {"ses", 1}},
                1,
                "carriage return"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(PrefsFile, ManyFaultsAreCountedBeyondTheListed) {
    std::string body;
    for (int i = 0; i < 100; ++i) body += "bad line " + std::to_string(i) + "\n";
    const ParsedPrefs parsed = parsePrefs(file(body + "ses 1\n"));
    EXPECT_EQ(parsed.quality, Quality::Salvaged);
    EXPECT_EQ(parsed.values, (PrefsValues{{"ses", 1}}));
    // Each of the 100 lines counts as one problem. The list itself is capped and moreProblems
    // holds the rest, so the sum must still be 100.
    EXPECT_EQ(parsed.problems.size() + static_cast<std::size_t>(parsed.moreProblems), 100u);
    EXPECT_LT(parsed.problems.size(), 100u);
}

// Damage of any kind to a good file: whatever is trusted must write back to a clean file
// holding exactly those values.
TEST(PrefsFile, AnyDamageReadsAsTrustedValuesOnly) {
    const std::string good = formatPrefs({{"altin", 1500}, {"levelsayisi", 12}, {"ses", 1}, {"yildiz3", 2}});
    std::mt19937 random(11);
    for (int round = 0; round < 5000; ++round) {
        std::string text = good;
        const int edits = std::uniform_int_distribution<int>(1, 4)(random);
        // Stops once the text is empty, because size() - 1 would wrap round and give a huge range.
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const std::size_t at = std::uniform_int_distribution<std::size_t>(0, text.size() - 1)(random);
            switch (random() % 4) {
                case 0: text[at] = static_cast<char>(random()); break;
                case 1: text.erase(at, 1); break;
                // The literal holds 15 characters that matter to the format, so the index never
                // picks its closing zero byte.
                case 2: text.insert(at, 1, " \n\r#-0123456789"[random() % 15]); break;
                case 3: text.resize(at); break;
            }
        }
        // An edit can turn 1500 into another valid number and still read as Clean, so the values
        // are not compared with the original ones but only with their own second reading.
        const ParsedPrefs parsed = parsePrefs(text);
        if (parsed.quality == Quality::Unusable) {
            ASSERT_TRUE(parsed.values.empty());
            continue;
        }
        const ParsedPrefs again = parsePrefs(formatPrefs(parsed.values));
        ASSERT_EQ(again.quality, Quality::Clean) << text;
        ASSERT_EQ(again.values, parsed.values) << text;
    }
}

}  // namespace
}  // namespace sr
