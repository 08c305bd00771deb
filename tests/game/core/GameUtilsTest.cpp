/*
 * Pins down the GameUtils helpers for formatting, time, JSON, random order, text checks, the text
 * cipher and the JSON file store, together with the date limits of DateRange. Formatting and
 * conversion tests mostly compare calls with fixed values. Tests that replace process-wide state,
 * such as the random sources, the rename hook or the TZ variable, put it back in teardown or at
 * their end, since later tests in the process would see it. The file store tests write into a
 * folder of their own and follow a save through its temporary file to the load that reads it back.
 */
#include "game/core/utils/GameUtils.h"

#include "engine/core/AndroidBridge.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/SystemRandom.h"
#include "engine/testing/TestEngine.h"
#include "engine/text/Base64.h"
#include "engine/text/Crypto.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/utils/AtomicFileWriter.h"
#include "game/core/utils/DateRange.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>

namespace Game {
namespace {

namespace fs = std::filesystem;
using engine::TimeSpan;

TEST(GameUtilsFormat, TimeSpanUnderADay) {
    struct Case {
        TimeSpan span;
        const char* text;
    };
    // A negative span of whole seconds or days prints as nothing, while -400 ms prints as zero
    // although its total is negative too.
    const Case cases[] = {
        {TimeSpan(0, 5, 7, 9), "05:07:09"},    {TimeSpan::Zero, "00:00:00"},
        {TimeSpan(0, 23, 59, 59), "23:59:59"}, {TimeSpan::FromSeconds(-30), ""},
        {TimeSpan(-2, 0, 0, 0), ""},           {TimeSpan::FromMilliseconds(-400), "00:00:00"}, // seconds component is 0
    };
    for (const Case& c : cases) EXPECT_EQ(GameUtils::FormatTimeSpan(c.span), c.text) << c.span.Ticks();
}

TEST(GameUtilsFormat, TimeSpanOfDaysShowsDaysAndHoursOnly) {
    // The unit words come from the same localization keys the formatter uses, so the test does not
    // depend on the language.
    const std::string day = LocalizationMgr::GetText("time_unit_day");
    const std::string hour = LocalizationMgr::GetText("time_unit_hour");
    EXPECT_EQ(GameUtils::FormatTimeSpan(TimeSpan(1, 2, 3, 0)), "1" + day + "2" + hour);
    // Zero hours are still written, while the 59 minutes and 59 seconds are dropped and not
    // rounded up.
    EXPECT_EQ(GameUtils::FormatTimeSpan(TimeSpan(12, 0, 59, 59)), "12" + day + "0" + hour);
}

TEST(GameUtilsFormat, Seconds) {
    struct Case {
        int32_t seconds;
        const char* text;
    };
    // The hours field appears from 3600 seconds on and does not wrap at a day: 25 * 3600 + 61
    // seconds is 25:01:01.
    const Case cases[] = {
        {0, "00:00"}, {59, "00:59"}, {3599, "59:59"}, {3600, "01:00:00"}, {25 * 3600 + 61, "25:01:01"}};
    for (const Case& c : cases) EXPECT_EQ(GameUtils::FormatSeconds(c.seconds), c.text) << c.seconds;
}

TEST(GameUtilsFormat, PercentSizesAndCounts) {
    EXPECT_EQ(GameUtils::FormatPercent(0.125f, 0), "12%"); // halves to even
    EXPECT_EQ(GameUtils::FormatPercent(0.135f, 0), "14%");
    // The digit count is an upper limit: a zero decimal is dropped here, whereas FormatKiloMega
    // below keeps it in 1.0K.
    EXPECT_EQ(GameUtils::FormatPercent(0.5f, 1), "50%");
    EXPECT_EQ(GameUtils::FormatPercent(0.1234f, 1), "12.3%");
    EXPECT_EQ(GameUtils::FormatKilobytes(1536), "1.50kb");
    EXPECT_EQ(GameUtils::FormatKilobytes(0), "0.00kb");
    // 1572864 bytes / 1048576 = 1.5; sizes divide by powers of 1024.
    EXPECT_FLOAT_EQ(GameUtils::BytesToMegabytes(3 * 1048576 / 2), 1.5f);
    // Counts step by 1000 and not by 1024, so 999 is the last one written in full.
    EXPECT_EQ(GameUtils::FormatKiloMega(999), "999");
    EXPECT_EQ(GameUtils::FormatKiloMega(1000), "1.0K");
    EXPECT_EQ(GameUtils::FormatKiloMega(2500000), "2.5M");
}

TEST(GameUtilsFormat, HexBothWays) {
    // Output is in upper case, while reading accepts both cases, even mixed within one text.
    EXPECT_EQ(GameUtils::BytesToHex({0x00, 0xAB, 0x7F}), "00AB7F");
    EXPECT_EQ(GameUtils::HexToBytes("00ab7F"), (std::vector<uint8_t>{0x00, 0xAB, 0x7F}));
}

TEST(GameUtilsFormat, HexRejectsOddLengthAndNonHex) {
    // An odd length leaves half a byte over; the whole text is refused and no partial result is
    // given.
    EXPECT_THROW(GameUtils::HexToBytes("ABC"), std::invalid_argument);
    EXPECT_THROW(GameUtils::HexToBytes("ZZ"), std::invalid_argument);
}

TEST(GameUtilsTime, UnixDayArithmeticTruncatesTowardZero) {
    // Second -1 belongs to the day before the epoch, yet -1 / 86400 truncates to day 0, the same
    // day as second 0.
    EXPECT_EQ(GameUtils::DaysBetween(int64_t{-1}, int64_t{0}), 0);
    // Each stamp becomes a day number before the subtraction: 259205 / 86400 = 3 and 86399 / 86400
    // = 0, so the answer is 3. Dividing the difference of 172806 seconds would give 2.
    EXPECT_EQ(GameUtils::DaysBetween(int64_t{86400 * 3 + 5}, int64_t{86399}), 3);
    // Rounding down would give -2 here.
    EXPECT_EQ(GameUtils::SecondsToDays(-86401), -1);
}

TEST(GameUtilsTime, FromUnixSecondsClampsToRepresentableDates) {
    // The extremes of the integer type are far outside the calendar; they are clamped to its ends
    // and do not overflow.
    EXPECT_EQ(GameUtils::FromUnixSeconds(std::numeric_limits<int64_t>::max()), engine::DateTime::MaxValue);
    EXPECT_EQ(GameUtils::FromUnixSeconds(std::numeric_limits<int64_t>::min()), engine::DateTime::MinValue);
}

TEST(GameUtilsTime, FromUnixSecondsNeverThrowsAroundTheLatestSecond) {
    engine::testing::TestEngine engine;
    // In UTC the ends of the calendar fall exactly on the seconds below; another zone would shift
    // them by its offset.
    engine.SetTimeZone("UTC");
    EXPECT_EQ(GameUtils::FromUnixSeconds(253402300799).Second(), 59);
    // One second past 9999-12-31 23:59:59, the first value that has no date and must be clamped.
    EXPECT_EQ(GameUtils::FromUnixSeconds(253402300800), engine::DateTime::MaxValue);
    // This is 0001-01-01 00:00:00 exactly; the next line goes one second earlier and clamps to the
    // same date.
    EXPECT_EQ(GameUtils::FromUnixSeconds(-62135596800), engine::DateTime::MinValue);
    EXPECT_EQ(GameUtils::FromUnixSeconds(-62135596801), engine::DateTime::MinValue);
}

TEST(GameUtilsTime, DatesWithoutRoomForTheGamesArithmeticAreAbsent) {
    engine::testing::TestEngine engine;
    engine.SetTimeZone("UTC");
    EXPECT_FALSE(DateRange::FromUnixSeconds(253402300800));
    EXPECT_FALSE(DateRange::FromUnixSeconds(253402300799)); // 9999-12-31: a day later does not exist
    // One second after the earliest date is refused for lack of room, although the earliest date
    // itself passes on the next line because records use it as a marker.
    EXPECT_FALSE(DateRange::FromUnixSeconds(-62135596799));
    EXPECT_EQ(DateRange::FromUnixSeconds(-62135596800), engine::DateTime::MinValue); // a record's "never"
    // Within the usable range the result is the same as that of the clamping conversion.
    EXPECT_EQ(DateRange::FromUnixSeconds(1700000000), GameUtils::FromUnixSeconds(1700000000));
    // Adding an offset of this size would leave the calendar from nearly any date, while ten
    // years, as in the last check, is accepted.
    EXPECT_FALSE(DateRange::IsUsableOffset(engine::TimeSpan(std::numeric_limits<int64_t>::max())));
    EXPECT_FALSE(DateRange::IsUsableOffset(engine::TimeSpan(std::numeric_limits<int64_t>::min())));
    EXPECT_TRUE(DateRange::IsUsableOffset(engine::TimeSpan::FromDays(3650)));
}

TEST(GameUtilsTime, UnixSecondsRoundTripOnLocalClock) {
    // Holds whole seconds and no fraction, so the trip through integer seconds loses nothing.
    const engine::DateTime date(2024, 3, 10, 12, 30, 15, engine::DateTimeKind::Local);
    const int64_t seconds = GameUtils::ToUnixSeconds(date);
    EXPECT_EQ(GameUtils::FromUnixSeconds(seconds), date);
    EXPECT_EQ(GameUtils::ToUnixSeconds(GameUtils::FromUnixSeconds(0)), 0);
    EXPECT_EQ(GameUtils::JsonToLocalDateTime(engine::Json(seconds)), date);
}

TEST(GameUtilsTime, EpochSecondsIgnoreTheZone) {
    // The fields are taken as they stand, so one day is 86400 seconds in whatever zone the process
    // runs. ToUnixSeconds, by contrast, applies the local offset.
    EXPECT_EQ(GameUtils::ToEpochSeconds(engine::DateTime(1970, 1, 2)), 86400);
    EXPECT_EQ(GameUtils::FromEpochSeconds(90), engine::DateTime(1970, 1, 1, 0, 1, 30));
}

TEST(GameUtilsJson, JsonToLongTakesOnlyIntegers) {
    EXPECT_EQ(GameUtils::JsonToLong(engine::Json(5)), 5);
    // A value above 32 bits has to come through uncut.
    EXPECT_EQ(GameUtils::JsonToLong(engine::Json(int64_t{1} << 40)), int64_t{1} << 40);
    EXPECT_EQ(GameUtils::JsonToLong(engine::Json("12")), 0);
    // The stored type decides and not the value: 3.0 is a floating-point number, so it gives 0
    // just like text does.
    EXPECT_EQ(GameUtils::JsonToLong(engine::Json(3.0)), 0);
}

TEST(GameUtilsJson, JsonToFloatParsesTextOrLogs) {
    EXPECT_FLOAT_EQ(GameUtils::JsonToFloat(engine::Json("2.5")), 2.5f);
    EXPECT_FLOAT_EQ(GameUtils::JsonToFloat(engine::Json(1.25)), 1.25f);
    // The capture must exist before the failing call, as it is what the log check below reads.
    engine::Debug::LogCapture capture;
    // Text that is no number gives 0 and an error entry that quotes it, not an exception.
    EXPECT_EQ(GameUtils::JsonToFloat(engine::Json("abc")), 0.0f);
    EXPECT_TRUE(capture.Contains(engine::LogType::Error, "abc"));
}

struct ShelfRecord {
    std::string name;
    std::vector<int> counts;
};
// This function and from_json are found by argument-dependent lookup, so they have to stay in the
// namespace of ShelfRecord. Both must use the same member names, or reading back fails in at().
void to_json(engine::Json& json, const ShelfRecord& record) {
    json = {{"name", record.name}, {"counts", record.counts}};
}
void from_json(const engine::Json& json, ShelfRecord& record) {
    json.at("name").get_to(record.name);
    json.at("counts").get_to(record.counts);
}

TEST(GameUtilsCopy, DeepCopyReadsBackAnIndependentValue) {
    const ShelfRecord original{"top", {1, 2, 3}};
    ShelfRecord copy = GameUtils::DeepCopy(original);
    EXPECT_EQ(copy.name, "top");
    EXPECT_EQ(copy.counts, original.counts);
    // Growing the copy's vector shows that the two records share no storage.
    copy.counts.push_back(4);
    EXPECT_EQ(original.counts.size(), 3u);
}

// ---- Random helpers ----

class GameUtilsRandom : public ::testing::Test {
protected:
    // Empty functions remove the sources a test has set. One of them captures a local vector by
    // reference, so it must not be called after its test has ended.
    void TearDown() override {
        engine::Random::SetIntSource({});
        engine::SystemRandom::SetSeedSource({});
    }
};

TEST_F(GameUtilsRandom, SplitEvenly) {
    EXPECT_EQ(GameUtils::SplitEvenly(10, 3), (std::vector<int32_t>{4, 3, 3}));
    EXPECT_EQ(GameUtils::SplitEvenly(2, 3), (std::vector<int32_t>{1, 1, 0}));
    // Zero parts give an empty list and no division by zero.
    EXPECT_EQ(GameUtils::SplitEvenly(5, 0), std::vector<int32_t>{});
    EXPECT_EQ(GameUtils::SplitEvenly(-7, 2), (std::vector<int32_t>{-3, -3})); // truncation toward zero
}

TEST_F(GameUtilsRandom, InPlaceShuffleNeverDrawsTheLastIndex) {
    std::vector<int32_t> one{42};
    // A non-const vector selects the overload that works in place and returns the same vector by
    // reference.
    EXPECT_EQ(&GameUtils::Shuffle(one), &one);
    EXPECT_EQ(one, std::vector<int32_t>{42});
    for (int seed = 0; seed < 20; ++seed) {
        engine::SystemRandom::SetSeedSource([seed] { return seed; });
        std::vector<int32_t> two{1, 2};
        // With two elements the draw can give index 0 and nothing else, so the pair is swapped for
        // every seed.
        EXPECT_EQ(GameUtils::Shuffle(two), (std::vector<int32_t>{2, 1}));
        std::vector<int32_t> many{1, 2, 3, 4, 5, 6};
        GameUtils::Shuffle(many);
        std::vector<int32_t> sorted = many;
        std::sort(sorted.begin(), sorted.end());
        // Sorting the result back to 1..6 shows that no element was lost or doubled.
        EXPECT_EQ(sorted, (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
    }
}

TEST_F(GameUtilsRandom, InsertionShuffleDrawsPositionsBelowLength) {
    const std::vector<std::string> two{"A", "B"};
    // A const vector or a temporary selects the overload that builds a new list. Each further
    // element is inserted before some element already there, so the first one stays at the end.
    EXPECT_EQ(GameUtils::Shuffle(two), (std::vector<std::string>{"B", "A"}));
    for (int i = 0; i < 20; ++i) EXPECT_EQ(GameUtils::Shuffle(std::vector<char>{'A', 'B', 'C'}).back(), 'A');

    std::vector<std::pair<int, int>> ranges;
    // Takes the highest position allowed and notes the bounds asked for. From 1 the list grows to
    // 2 1, then 2 3 1, then 2 3 4 1. The first element needs no draw, hence three ranges for four
    // elements.
    engine::Random::SetIntSource([&](int lo, int hi) {
        ranges.emplace_back(lo, hi);
        return hi - 1;
    });
    EXPECT_EQ(GameUtils::Shuffle(std::vector<int>{1, 2, 3, 4}), (std::vector<int>{2, 3, 4, 1}));
    EXPECT_EQ(ranges, (std::vector<std::pair<int, int>>{{0, 1}, {0, 2}, {0, 3}}));
}

TEST_F(GameUtilsRandom, RandomRangeExcludesMax) {
    for (int seed = 0; seed < 50; ++seed) {
        engine::SystemRandom::SetSeedSource([seed] { return seed; });
        const int32_t value = GameUtils::RandomRange(3, 6);
        EXPECT_GE(value, 3);
        EXPECT_LT(value, 6);
    }
    // An empty range gives back its lower bound.
    EXPECT_EQ(GameUtils::RandomRange(4, 4), 4);
}

// ---- Texts ----

TEST(GameUtilsText, EmojiFilter) {
    struct Case {
        const char* text;
        bool emoji;
        const char* cleaned;
    };
    const Case cases[] = {
        {"Player123", false, "Player123"}, {"ab\u2702c", true, "abc"},
        {"ok\u2705", true, "ok"},          {"hi😀there", true, "hithere"}, // outside the Basic Multilingual Plane
        {"x\uE000y", true, "xy"},                                         // private use
        {"a\u0378b", true, "ab"},                                         // unassigned
        {"名字", false, "名字"},           {"\u27B1", false, "\u27B1"},   // just past the dingbat range
    };
    // Both functions run over the same table because they have to agree: where no emoji is found,
    // the text must come back unchanged.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GameUtils::ContainsEmoji(c.text), c.emoji);
        EXPECT_EQ(GameUtils::RemoveEmoji(c.text), c.cleaned);
    }
}

TEST(GameUtilsText, CharacterClassChecks) {
    EXPECT_TRUE(GameUtils::IsWordText("abc_123"));
    // One line break at the end is tolerated, while a space inside the text is not.
    EXPECT_TRUE(GameUtils::IsWordText("abc\n"));
    EXPECT_FALSE(GameUtils::IsWordText(""));
    EXPECT_FALSE(GameUtils::IsWordText("a b"));
    // Empty text passes here because no character breaks the rule, whereas IsWordText above asks
    // for at least one character.
    EXPECT_TRUE(GameUtils::IsAllNumbers(""));
    EXPECT_TRUE(GameUtils::IsAllNumbers("12\u00BD\u0663")); // other and Arabic-Indic digits
    EXPECT_FALSE(GameUtils::IsAllNumbers("12a"));
    EXPECT_TRUE(GameUtils::IsAllLetters("abcÄ名"));
    EXPECT_FALSE(GameUtils::IsAllLetters("ab1"));
    // This letter lies above U+FFFF and is examined as two UTF-16 units, neither of which counts
    // as a letter.
    EXPECT_FALSE(GameUtils::IsAllLetters("𝒜")); // surrogate units are not letters
}

TEST(GameUtilsMath, FloatModTruncatesTheQuotient) {
    EXPECT_DOUBLE_EQ(GameUtils::FloatMod(7.5, 2.0), 1.5);
    // -7.5 / 2 = -3.75 truncates to -3, and -7.5 + 6 = -1.5, so the result has the sign of the
    // dividend. Rounding the quotient down would give 0.5.
    EXPECT_DOUBLE_EQ(GameUtils::FloatMod(-7.5, 2.0), -1.5);
    EXPECT_EQ(GameUtils::ScaleVector({1, 2, 3}, {2, 3, 4}), engine::Vector3(2, 6, 12));
}

// ---- AES text cipher ----

TEST(GameUtilsCipher, EmptyTextIsOnePaddingBlock) {
    const std::string key = "0123456789abcdef";
    const auto cipher = GameUtils::EncryptText("", key);
    ASSERT_TRUE(cipher) << cipher.Error();
    // Padding fills a whole block even for empty text: 16 bytes become 24 Base64 characters, the
    // last two of them equals signs.
    EXPECT_EQ(cipher.Value().size(), 24u);
    EXPECT_TRUE(cipher.Value().ends_with("=="));
    EXPECT_EQ(GameUtils::DecryptText(cipher.Value(), key).Value(), "");
}

TEST(GameUtilsCipher, RoundTripIsDeterministicAndUtf8) {
    const auto key = GameUtils::TextCipherKey();
    ASSERT_TRUE(key) << key.Error();
    ASSERT_EQ(key.Value().size(), 16u);
    // The texts cover input shorter than a block, characters of several bytes, and exactly 16
    // bytes, where padding adds a full block.
    for (const char* text : {"a", "{\"coins\":12}", "玩家名字 😀", "exactly16bytes!!"}) {
        const auto once = GameUtils::EncryptText(text, key.Value());
        ASSERT_TRUE(once);
        // The same text and key must give the same cipher text, so nothing random enters the
        // result.
        EXPECT_EQ(once.Value(), GameUtils::EncryptText(text, key.Value()).Value());
        EXPECT_EQ(GameUtils::DecryptText(once.Value(), key.Value()).Value(), text);
    }
}

TEST(GameUtilsCipher, FailuresReachTheCaller) {
    const std::string key = "0123456789abcdef";
    // Failures come back as a result without a value and not as an exception; here the key has 5
    // bytes and not 16.
    EXPECT_FALSE(GameUtils::EncryptText("x", "short"));
    EXPECT_FALSE(GameUtils::DecryptText("not base64!", key));
    const auto cipher = GameUtils::EncryptText("hello", key);
    const auto wrongKey = GameUtils::DecryptText(cipher.Value(), "fedcba9876543210");
    // A wrong key may be noticed through the padding or may yield other text, so both outcomes are
    // accepted as long as the original does not appear.
    if (wrongKey) {
        EXPECT_NE(wrongKey.Value(), "hello"); // padding may pass by chance
    }
    // Valid Base64, but it decodes to 3 bytes and a block has 16.
    EXPECT_FALSE(GameUtils::DecryptText("AAAA", key)); // not a whole block
}

// ---- JSON file store ----

class JsonFileStore : public ::testing::Test {
protected:
    void SetUp() override {
        // The random number keeps runs at the same time out of each other's files. The folder has
        // to be made here, because saving does not create one.
        folder_ = fs::temp_directory_path() / ("store-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder_);
        path_ = (folder_ / "data.json").string();
    }
    void TearDown() override {
        // The hook is shared by the whole process, so it is reset even when a test stops early at
        // a failed assertion.
        AtomicFileWriter::SetBeforeRenameHook({});
        fs::remove_all(folder_);
    }
    // Binary mode hands back the exact bytes, the byte-order mark included.
    std::string ReadRaw(const std::string& path) const {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    void WriteRaw(const std::string& path, const std::string& bytes) const {
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before the next call reads it.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    engine::Json Sample() const { return engine::Json{{"name", "Bo"}, {"coins", 120}, {"sets", {1, 2, 3}}}; }

    fs::path folder_;
    std::string path_;
};

TEST_F(JsonFileStore, RoundTripPlainAndCiphered) {
    const engine::Json value = Sample();
    for (bool cipher : {false, true}) {
        SCOPED_TRACE(cipher);
        ASSERT_TRUE(GameUtils::SaveJsonFile(&value, path_, cipher));
        // The flag must match the one used for saving; the file is not asked which form it has.
        const auto loaded = GameUtils::LoadJsonFile(path_, cipher);
        ASSERT_TRUE(loaded.has_value());
        EXPECT_EQ(*loaded, value);
        // An object sorted by name would begin with coins.
        EXPECT_EQ(loaded->begin().key(), "name"); // member order kept
    }
}

TEST_F(JsonFileStore, FileIsByteOrderMarkThenJsonText) {
    const engine::Json value = Sample();
    ASSERT_TRUE(GameUtils::SaveJsonFile(&value, path_, false));
    EXPECT_EQ(ReadRaw(path_), "\xEF\xBB\xBF" + engine::WriteJson(value));
    // The temporary file has been renamed to the target, so none is left after a successful save.
    EXPECT_FALSE(fs::exists(AtomicFileWriter::TempPathFor(path_)));

    WriteRaw(path_, engine::WriteJson(value)); // without a byte-order mark
    EXPECT_EQ(GameUtils::LoadJsonFile(path_, false), value);
}

TEST_F(JsonFileStore, MissingValueWritesNothing) {
    // A null pointer stands for no value; it is reported as false, before a file comes into being.
    EXPECT_FALSE(GameUtils::SaveJsonFile(nullptr, path_, false));
    EXPECT_FALSE(fs::exists(path_));
    EXPECT_FALSE(GameUtils::ToJsonText(nullptr, true).has_value());
}

TEST_F(JsonFileStore, CrashBetweenWriteAndRenameKeepsPreviousFile) {
    const engine::Json oldValue = Sample();
    ASSERT_TRUE(GameUtils::SaveJsonFile(&oldValue, path_, true));
    // Not derived from std::exception, so a handler for that type cannot catch it and turn it into
    // a save error.
    struct Crash {};
    // The hook runs when the temporary file is written but not yet renamed, so throwing here
    // leaves the disk as a crash at that moment would.
    AtomicFileWriter::SetBeforeRenameHook([](const std::string&) { throw Crash{}; });
    const engine::Json newValue{{"name", "Cy"}};
    EXPECT_THROW(GameUtils::SaveJsonFile(&newValue, path_, true), Crash);
    // Without this reset the save further down would throw as well.
    AtomicFileWriter::SetBeforeRenameHook({});

    EXPECT_TRUE(fs::exists(AtomicFileWriter::TempPathFor(path_))); // the stale temporary file
    EXPECT_EQ(GameUtils::LoadJsonFile(path_, true), oldValue);
    ASSERT_TRUE(GameUtils::SaveJsonFile(&newValue, path_, true)); // the next save replaces it
    EXPECT_EQ(GameUtils::LoadJsonFile(path_, true), newValue);
}

TEST_F(JsonFileStore, StaleTemporaryFileDoesNotDisturbLoadOrSave) {
    const engine::Json value = Sample();
    ASSERT_TRUE(GameUtils::SaveJsonFile(&value, path_, false));
    // Half a JSON text in the temporary file: loading must read the target alone, and saving must
    // overwrite the leftover.
    WriteRaw(AtomicFileWriter::TempPathFor(path_), "{\"half\":");
    EXPECT_EQ(GameUtils::LoadJsonFile(path_, false), value);
    ASSERT_TRUE(GameUtils::SaveJsonFile(&value, path_, false));
    EXPECT_EQ(GameUtils::LoadJsonFile(path_, false), value);
}

TEST_F(JsonFileStore, WriteFailureRaisesSaveError) {
    const engine::Json value = Sample();
    const std::string nowhere = (folder_ / "no-such-folder" / "data.json").string();
    try {
        GameUtils::SaveJsonFile(&value, nowhere, false);
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        // Searching backwards from position 0 can match at the start alone, so this checks that
        // the message begins with the prefix.
        EXPECT_EQ(std::string(error.what()).rfind("SaveJsonToFile ------>\n", 0), 0u) << error.what();
    }
    EXPECT_FALSE(fs::exists(folder_ / "no-such-folder")); // no directory is made
}

TEST_F(JsonFileStore, LoadFailuresLogAndGiveNothing) {
    engine::Debug::LogCapture capture;
    EXPECT_FALSE(GameUtils::LoadJsonFile(path_, false).has_value());
    EXPECT_TRUE(capture.Contains(engine::LogType::Error, "Json File Not found!!  Path: " + path_));

    const engine::Json value = Sample();
    ASSERT_TRUE(GameUtils::SaveJsonFile(&value, path_, true));
    // Drops the entry of the missing file above, so the count of two belongs to the one failed
    // load that follows.
    capture.Clear();
    EXPECT_FALSE(GameUtils::LoadJsonFile(path_, false).has_value()); // ciphered file read plain
    EXPECT_EQ(capture.Count(engine::LogType::Error), 2);
    EXPECT_TRUE(capture.Contains(engine::LogType::Error, "Json Error: " + path_));

    WriteRaw(path_, "{broken");
    EXPECT_FALSE(GameUtils::LoadJsonFile(path_, false).has_value());
    EXPECT_FALSE(GameUtils::LoadJsonFile(path_, true).has_value()); // not Base64
}

TEST_F(JsonFileStore, FileCipheredWithAnotherKeyGivesNothing) {
    const auto other = GameUtils::EncryptText(engine::WriteJson(Sample()), "another-key-16b!");
    ASSERT_TRUE(other);
    // Written directly, since SaveJsonFile offers no choice of key. The other key also has 16
    // bytes, so the file is well formed and just the key differs.
    WriteRaw(path_, other.Value());
    engine::Debug::LogCapture capture;
    // Decryption may fail or may give bytes that are no JSON; the caller sees nothing loaded and
    // an error entry either way.
    EXPECT_FALSE(GameUtils::LoadJsonFile(path_, true).has_value());
    EXPECT_TRUE(capture.Contains(engine::LogType::Error, "Json Error: "));
}

TEST_F(JsonFileStore, TextFormsBothWays) {
    const engine::Json value = Sample();
    const auto plain = GameUtils::ToJsonText(&value, false);
    ASSERT_TRUE(plain);
    EXPECT_EQ(*plain, engine::WriteJson(value));
    const auto ciphered = GameUtils::ToJsonText(&value, true);
    ASSERT_TRUE(ciphered);
    EXPECT_EQ(GameUtils::ParseJsonText(*ciphered, true), value);
    EXPECT_EQ(GameUtils::ParseJsonText(*plain, false), value);
    // Empty text counts as no value, not as an empty object.
    EXPECT_FALSE(GameUtils::ParseJsonText("", false).has_value());
    engine::Debug::LogCapture capture;
    EXPECT_FALSE(GameUtils::ParseJsonText("[1,", false).has_value());
    EXPECT_TRUE(capture.Contains(engine::LogType::Error, "Json Error: "));
}

} // namespace
} // namespace Game

namespace Game {
namespace {

// Changing the variable is not enough by itself: tzset makes the C library read it again.
void SetZone(const char* zone) {
    ::setenv("TZ", zone, 1);
    ::tzset();
}

TEST(GameUtilsZone, UnixSecondsFollowAChangeOfTheProcessZone) {
    const char* saved = std::getenv("TZ");
    // Copied at once, because setenv may invalidate the pointer that getenv returned. The pointer
    // itself later serves just to tell a set variable from an unset one.
    const std::string previous = saved ? saved : "";
    // Made before the zone is set: the date holds its clock fields, and the offset is applied when
    // it is converted.
    const engine::DateTime localMidnight(1970, 1, 2, 0, 0, 0, engine::DateTimeKind::Local);
    SetZone("UTC");
    EXPECT_EQ(GameUtils::ToUnixSeconds(localMidnight), 86400);
    SetZone("Asia/Kolkata");
    // This zone is 5 hours 30 minutes ahead of UTC, 19800 seconds, so its midnight comes that much
    // earlier, at 66600.
    EXPECT_EQ(GameUtils::ToUnixSeconds(localMidnight), 86400 - 19800);
    // Going back to the first zone shows that no offset was kept from an earlier conversion.
    SetZone("UTC");
    EXPECT_EQ(GameUtils::ToUnixSeconds(localMidnight), 86400);
    if (saved)
        SetZone(previous.c_str());
    else {
        ::unsetenv("TZ");
        ::tzset();
    }
}

} // namespace
} // namespace Game

namespace Game {
namespace {

// The engine supplies the data folder and is built anew for the test, which changes the platform
// and the asset path.
class GameUtilsShippedFiles : public ::testing::Test {
protected:
    engine::testing::TestEngine engine;
};

TEST_F(GameUtilsShippedFiles, DesktopFilesAreReadWithoutLineBreaksAndArchivedOnesComeFromTheActivity) {
    const std::filesystem::path folder = std::filesystem::path(engine.dataPath()) / "StreamingAssets";
    std::filesystem::create_directories(folder);
    // Holds one line break of two characters in the middle and one of a single character at the
    // end; reading removes both.
    std::ofstream(folder / "config.json", std::ios::binary) << "{\"a\":\r\n1}\n";
    engine::Application::SetStreamingAssetsPath(folder.string());
    EXPECT_EQ(GameUtils::ReadStreamingAssetText("config.json"), "{\"a\":1}");
    EXPECT_EQ(GameUtils::ReadStreamingAssetText("missing.json"), std::nullopt);

    // Inside the Android archive the activity reads the file by its name.
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    // A path into the archive is no file the file system can open, so the read has to go through
    // the activity.
    engine::Application::SetStreamingAssetsPath("jar:file:///data/app/base.apk!/assets");
    // With no method registered the answer is the same as for a missing file.
    EXPECT_EQ(GameUtils::ReadStreamingAssetText("config.json"), std::nullopt); // no such method
    std::vector<std::string> asked;
    engine::AndroidBridge::SetActivityMethod("x_ReadFile", [&](const std::vector<std::string>& arguments) {
        asked = arguments;
        return std::string("{\"b\":2}");
    });
    EXPECT_EQ(GameUtils::ReadStreamingAssetText("config.json"), "{\"b\":2}");
    // The activity receives the bare file name, without the archive path.
    EXPECT_EQ(asked, std::vector<std::string>{"config.json"});
    engine::Debug::LogCapture log;
    const engine::Object* context = nullptr;
    GameUtils::LogFormat(context, "{0}", 1); // the wrappers stay silent
    EXPECT_TRUE(log.entries().empty());
}

} // namespace
} // namespace Game
