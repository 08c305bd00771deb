/*
 * Feeds table texts to the loader and checks the rows, fields and log lines that come out. Many
 * tests append rows to kSampleHeader, read them through load() and fetch typed SampleRow objects
 * by id. A LogCapture has to exist before the read whose messages are checked. Further down,
 * LazyRows reaches rows that are kept as text until asked for, and CellParser is compared with the
 * engine's general number parsers.
 */
#include "tests/game/tables/TableTestSupport.h"

#include "engine/text/NumberParse.h"
#include "game/tables/CellParser.h"
#include "game/tables/TableError.h"
#include "game/tables/Value_Table.h"
#include "game/tables/Value_TableItem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

using engine::Debug;
using engine::LogType;
using Game::Table;
using Game::TableLoader;
using tabletest::HasError;
using tabletest::kSampleHeader;
using tabletest::SampleRow;

namespace {

// Keeps a table together with the result of its last read. Cases that need a fresh start declare a
// new one, so rows and columns do not carry over.
struct Loaded {
    Table<SampleRow> table;
    bool ok = false;
};

// Reads under the name "Table/Sample", which the expected log messages quote. The result goes into
// ok instead of being asserted here, so a test can also expect a failed read.
void load(Loaded& loaded, const std::string& text, bool replace = false) {
    loaded.ok = loaded.table.ReadFromString("Table/Sample", text, replace);
}

TEST(TableLoader, CrLfAndLfFilesReadTheSame) {
    std::string lf = kSampleHeader + "1\tone\t0.5\t2\t3\n2\ttwo\t1\t4\t5\n";
    std::string crlf;
    // Each LF becomes CR LF and other characters are copied, so the two texts differ in their line
    // ends alone.
    for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    Loaded a, b;
    load(a, lf);
    load(b, crlf);
    ASSERT_TRUE(a.ok);
    ASSERT_TRUE(b.ok);
    ASSERT_EQ(b.table.ItemCount(), 2);
    EXPECT_EQ(b.table.GetItemByID(2)->name, "two");
    // flags is the last column, next to the line end. A CR left in the cell would show up here.
    EXPECT_EQ(b.table.GetItemByID(2)->flags, 5u);
    EXPECT_EQ(a.table.GetItemByID(1)->weight, b.table.GetItemByID(1)->weight);
}

TEST(TableLoader, EmptyLineRules) {
    struct Case {
        const char* tail;
        bool ok;
    } cases[] = {
        {"1\ta\t1\t1\t1\n\n", true},    // LF LF is one line end
        {"1\ta\t1\t1\t1\r\n\n", false}, // CR LF then LF: a row of one empty cell
        {"1\ta\t1\t1\t1\n\n\n", false}, // a third line end is a row of its own
        {"1\ta\t1\t1\t1\r\r", false},   // CR CR: two line ends
    };
    for (const Case& c : cases) {
        Debug::LogCapture log;
        Loaded loaded;
        // The header ends with a line end, so the tail starts as the first data row.
        load(loaded, kSampleHeader + c.tail);
        EXPECT_EQ(loaded.ok, c.ok) << c.tail;
        if (!c.ok) {
            // The extra empty line is split into one empty cell where the header has five columns,
            // hence 1 against 5 and nothing after "element:".
            EXPECT_TRUE(HasError(
                log, "table[Table/Sample]load id data colume error !data column:1 , title colume5,lase element:"));
            EXPECT_TRUE(HasError(log, "table[Table/Sample]load data error !"));
        }
    }
}

TEST(TableLoader, EmptyLineIsARowOfOneColumnTable) {
    class OneColumn : public Game::TableItem {
    public:
        void CollectFields(Game::FieldPairTable& t) override { t.addField(this, &OneColumn::key, "key"); }
        std::string key;
    };
    Table<OneColumn> single;
    // The data lines are "a", an empty one and "b". With a single column, one empty cell is a
    // complete row, so three rows are built and the middle one has the empty string as its id.
    EXPECT_TRUE(single.ReadFromString("Table/One", "key\nstring\nnote\na\r\n\r\nb\n", false));
    EXPECT_EQ(single.ItemCount(), 3);
    ASSERT_NE(single.GetItemByID(""), nullptr);
}

TEST(TableLoader, RowWithoutFinalLineEndIsDroppedSilently) {
    Debug::LogCapture log;
    Loaded loaded;
    // Row 2 has all five cells but no line end after them, and a row is stored when its line end
    // is reached. A text must therefore close its last row to keep it.
    load(loaded, kSampleHeader + "1\ta\t1\t1\t1\n2\tb\t1\t1\t1");
    EXPECT_TRUE(loaded.ok);
    EXPECT_EQ(loaded.table.ItemCount(), 1);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST(TableLoader, DuplicateIdKeepsTheFirstRow) {
    Debug::LogCapture log;
    Loaded loaded;
    // The second row with id 1 is logged and skipped without failing the read, and row 2 after it
    // is still taken, which leaves two items.
    load(loaded, kSampleHeader + "1\tfirst\t1\t1\t1\n1\tsecond\t1\t1\t1\n2\tnext\t1\t1\t1\n");
    EXPECT_TRUE(loaded.ok);
    EXPECT_EQ(loaded.table.ItemCount(), 2);
    EXPECT_EQ(loaded.table.GetItemByID(1)->name, "first");
    EXPECT_TRUE(HasError(log, "table[Table/Sample]load id 1 error !"));
}

TEST(TableLoader, CellConversions) {
    Debug::LogCapture log;
    Loaded loaded;
    load(loaded, kSampleHeader + "1\t\t\t\t\n" // empty cells read as 0 / empty
                                 "2\tx\t12.5%\t50%abc\t 9 \n"
                                 "3\tx\t%5\t1e3\t-1\n" // a leading '%' and a negative uint fail
                                 "4\tx\t1\t 2.5 \t4294967296\n");
    ASSERT_TRUE(loaded.ok);
    SampleRow* empty = loaded.table.GetItemByID(1);
    EXPECT_EQ(empty->name, "");
    EXPECT_EQ(empty->rate, 0.0f);
    EXPECT_EQ(empty->weight, 0.0);
    EXPECT_EQ(empty->flags, 0u);
    SampleRow* percent = loaded.table.GetItemByID(2);
    // A percent sign divides by 100, so "12.5%" gives 0.125. In "50%abc" the text behind the sign
    // is ignored and the result is 0.5.
    EXPECT_FLOAT_EQ(percent->rate, 0.125f);
    EXPECT_DOUBLE_EQ(percent->weight, 0.5);
    EXPECT_EQ(percent->flags, 9u);
    SampleRow* failed = loaded.table.GetItemByID(3);
    ASSERT_NE(failed, nullptr); // the row is still built
    // A cell that fails to convert leaves its field at the SampleRow default, -1 for rate and 7
    // for flags, while the good weight cell of the same row is still set.
    EXPECT_EQ(failed->rate, -1.0f);
    EXPECT_EQ(failed->flags, 7u);
    EXPECT_DOUBLE_EQ(failed->weight, 1000.0);
    EXPECT_TRUE(HasError(log, "table[Table/Sample]load error:id[3]colume[rate]error msg"));
    EXPECT_TRUE(HasError(log, "table[Table/Sample]load error:id[3]colume[flags]error msg"));
    // 4294967296 is one more than the largest 32-bit unsigned value, so it is refused and not
    // wrapped to 0.
    EXPECT_TRUE(HasError(log, "table[Table/Sample]load error:id[4]colume[flags]error msg"));
    EXPECT_DOUBLE_EQ(loaded.table.GetItemByID(4)->weight, 2.5);
}

TEST(TableLoader, IntColumnsRejectBadAndOutOfRangeNumbers) {
    Debug::LogCapture log;
    Loaded loaded;
    // 2147483648 is one above the largest int and "1x" has a stray letter, so both log an error
    // and leave id at -1. " 12 " converts to 12, which makes two errors in total.
    load(loaded, kSampleHeader + "2147483648\ta\t1\t1\t1\n 12 \tb\t1\t1\t1\n1x\tc\t1\t1\t1\n");
    ASSERT_TRUE(loaded.ok);
    EXPECT_EQ(loaded.table.GetItemByID("2147483648")->id, -1);
    // The lookup key is the cell text with its spaces, although the id field holds the trimmed
    // number.
    EXPECT_EQ(loaded.table.GetItemByID(" 12 ")->id, 12);
    EXPECT_EQ(loaded.table.GetItemByID("1x")->id, -1);
    EXPECT_EQ(log.Count(LogType::Error), 2);
}

TEST(TableLoader, ReplaceFlagTurnsBackslashNIntoLineFeed) {
    Loaded off, on;
    // In the C++ literal "\\n" stands for two characters, a backslash and an n. They stay two with
    // the flag off and become one line feed with it on.
    load(off, kSampleHeader + "1\ta\\nb\t1\t1\t1\n");
    load(on, kSampleHeader + "1\ta\\nb\t1\t1\t1\n", true);
    EXPECT_EQ(off.table.GetItemByID(1)->name, "a\\nb");
    EXPECT_EQ(on.table.GetItemByID(1)->name, "a\nb");
}

TEST(TableLoader, IdsAreTexts) {
    Debug::LogCapture log;
    Loaded loaded;
    load(loaded, kSampleHeader + "007\ta\t1\t1\t1\n5\tb\t1\t1\t1\n05\tc\t1\t1\t1\n");
    // The number is looked up as the text "7", which does not match the stored "007". In the same
    // way 5 finds row "5" and not "05".
    EXPECT_EQ(loaded.table.GetItemByID(7), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Log, "Not Find id:7 in Table/Sample"));
    ASSERT_NE(loaded.table.GetItemByID("007"), nullptr);
    EXPECT_EQ(loaded.table.GetItemByID(5)->name, "b");
    EXPECT_EQ(loaded.table.GetItemByID(-3), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Log, "Not Find id:-3 in Table/Sample"));
}

TEST(TableLoader, NulRestartsTheCell) {
    Loaded loaded;
    // The length is passed because a std::string made from the bare literal would end at the NUL
    // after "ab". Counting 15 characters also takes in the literal's own terminator, behind the
    // last line end.
    load(loaded, kSampleHeader + std::string("1\tab\0cd\t1\t1\t1\n", 15));
    ASSERT_TRUE(loaded.ok);
    EXPECT_EQ(loaded.table.GetItemByID(1)->name, "cd");
}

TEST(TableLoader, EmptyTextIsAnEmptyTableAndNoneIsAnError) {
    Debug::LogCapture log;
    Loaded loaded;
    // An empty text is a successful read with no columns and no rows. A missing text, passed as
    // nullopt below, returns false and logs that the table is empty.
    load(loaded, "");
    EXPECT_TRUE(loaded.ok);
    EXPECT_EQ(loaded.table.ColumnCount(), 0);
    EXPECT_EQ(loaded.table.ItemCount(), 0);
    EXPECT_FALSE(loaded.table.ReadFromString("Table/None", std::nullopt, false));
    EXPECT_TRUE(HasError(log, "Table/None is empty!"));
}

TEST(TableLoader, BrokenHeaders) {
    // extra is a further message expected for the case, or null when the two general errors are
    // all that is checked. A header needs three lines, names, types and notes, with as many types
    // as names.
    struct Case {
        std::string text;
        const char* extra;
    } cases[] = {
        {"id\tname\nint\tstring\n", nullptr},        // two lines
        {"id\tname\nint\nnote\tnote\n", nullptr},    // a short type line
        {"id\nint\tint\nnote\n", nullptr},           // a long type line
        {"id\nInt\nnote\n", "not convert type:Int"}, // type words are case-sensitive
        {"id\tv\nint\tlong\nn\tn\n1\t2\n", "not convert type:long"},
    };
    for (const Case& c : cases) {
        Debug::LogCapture log;
        // The table is made anew for each case, so columns accepted from one broken header cannot
        // affect the next.
        Table<Game::Value_TableItem> table;
        EXPECT_FALSE(table.ReadFromString("Table/Bad", c.text, false)) << c.text;
        EXPECT_TRUE(HasError(log, "[Table/Bad] ReadType error!"));
        EXPECT_TRUE(HasError(log, "table[Table/Bad]load data error !"));
        if (c.extra) {
            EXPECT_TRUE(HasError(log, c.extra));
        }
    }
}

TEST(TableLoader, StringListIsRecordedAsString) {
    Table<Game::Value_TableItem> table;
    ASSERT_TRUE(table.ReadFromString("Table/V", "id\tvalue\nstring\tstringlist\na\tb\nk\t1|2\n", false));
    // The type word is normalised: the column was declared "stringlist" but is stored as "string",
    // and the cell "1|2" stays one unsplit text. _note comes from the third header line, here "b".
    EXPECT_EQ(table.GetTableTypes()[1]._type, "string");
    EXPECT_EQ(table.GetTableTypes()[1].mType, Game::eColumType::eString);
    EXPECT_EQ(table.GetTableTypes()[1]._note, "b");
    EXPECT_EQ(table.GetItemByID("k")->value, "1|2");
}

TEST(TableLoader, ShortAndLongRows) {
    {
        Debug::LogCapture log;
        Loaded loaded;
        // Row 2 has three cells for five columns. The column check fails the whole table, so the
        // well-formed rows 1 and 3 are not built either.
        load(loaded, kSampleHeader + "1\ta\t1\t1\t1\n2\tb\tlast\n3\tc\t1\t1\t1\n");
        EXPECT_FALSE(loaded.ok);
        EXPECT_TRUE(HasError(
            log, "table[Table/Sample]load id data colume error !data column:3 , title colume5,lase element:last"));
        EXPECT_EQ(loaded.table.ItemCount(), 0); // nothing is built
    }
    {
        Debug::LogCapture log;
        Loaded loaded;
        // Six cells for five columns are rejected like too few; the surplus cell is not dropped.
        load(loaded, kSampleHeader + "1\ta\t1\t1\t1\textra\n");
        EXPECT_FALSE(loaded.ok);
        EXPECT_TRUE(HasError(log, "load [Table/Sample]error!"));
    }
}

TEST(TableLoader, ClearForgetsEverything) {
    Loaded loaded;
    load(loaded, kSampleHeader + "1\ta\t1\t1\t1\n");
    loaded.table.Clear();
    EXPECT_EQ(loaded.table.ItemCount(), 0);
    EXPECT_EQ(loaded.table.ColumnCount(), 0);
    EXPECT_EQ(loaded.table.FileName(), "");
    // -1 is the answer for an unknown column. Indexes start at 0, so flags, the fifth column, is
    // at 4 after the second read.
    EXPECT_EQ(loaded.table.getColumIndex("id"), -1);
    // A second read starts again.
    load(loaded, kSampleHeader + "2\tb\t1\t1\t1\n");
    EXPECT_EQ(loaded.table.ItemCount(), 1);
    EXPECT_EQ(loaded.table.getColumIndex("flags"), 4);
}

TEST(TableLoader, ToInt) {
    EXPECT_EQ(TableLoader::toInt("123"), 123);
    // A minus sign takes effect on the digits before it, so "-5" gives 5 and "5-" gives -5. A
    // letter discards the digits before it, so "12a3" gives 3.
    EXPECT_EQ(TableLoader::toInt("-5"), 5);
    EXPECT_EQ(TableLoader::toInt("5-"), -5);
    EXPECT_EQ(TableLoader::toInt("12a3"), 3);
    // 4294967297 is 2^32 + 1, and 1 is what remains in 32 bits.
    EXPECT_EQ(TableLoader::toInt("4294967297"), 1); // wraps around
    EXPECT_THROW(TableLoader::toInt("1\xC3\xA9"), Game::TableError);
}

TEST(TableLoader, ColumnOfAnUnknownKindRejectsTheRow) {
    Table<SampleRow> table;
    // Reading the header alone sets up the column types that GenerateDataByLine needs, without
    // adding any rows.
    ASSERT_TRUE(table.ReadFromString("Table/S", tabletest::kSampleHeader, false));
    std::vector<Game::TableItem::_DataItem> datas;
    std::vector<std::string> cells{"1", "a", "1", "2", "3"};
    EXPECT_TRUE(table.GenerateDataByLine(cells, datas));
    auto types = table.GetTableTypes();
    // Column 2 is rate. The cast gives it a kind for which there is no conversion, and the whole
    // row is then refused.
    types[2].mType = static_cast<Game::eColumType>(9);
    table.SetTableTypes(&types);
    // The cells are filled again so that the second call gets the same input as the first,
    // whatever the first call did to the vector.
    cells = {"1", "a", "1", "2", "3"};
    EXPECT_FALSE(table.GenerateDataByLine(cells, datas));
}

// True when some log line holds a control byte as it stands.
bool LogsRawControlBytes(const Debug::LogCapture& log) {
    // The cast to unsigned char matters where char is signed: UTF-8 bytes from 0x80 up would be
    // negative there and count as control bytes. 0x7f is DEL, which lies outside the range below
    // 0x20.
    for (const engine::LogEntry& entry : log.entries())
        for (const char c : entry.message)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return true;
    return false;
}

TEST(TableLoader, ErrorsEchoCellBytesEscaped) {
    // shown is the escaped form expected in the log, such as \x1B for byte 0x1B. The third text is
    // split into two literals because a hex escape takes in every hex digit that follows, and
    // would swallow the b.
    struct Case {
        std::string text;
        std::string shown;
    } cases[] = {
        {kSampleHeader + "\x1b[2J\ta\t1\t1\t1\n\x1b[2J\tb\t1\t1\t1\n", "load id \\x1B[2J error !"},
        {"id\tname\nint\tstr\x07\nn\tn\n", "not convert type:str\\x07"},
        {kSampleHeader + "1\ta\x01"
                         "b\n",
         ",lase element:a\\x01b"},
        {kSampleHeader + "4\x02\tx\t1\x03\t1\t1\n", "load error:id[4\\x02]colume[rate]error msg"},
        {"id\tna\x1bme\nint\tstring\nn\tn\n1\tx\n", "column:[na\\x1Bme] Has not been used!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        Debug::LogCapture log;
        Loaded loaded;
        load(loaded, c.text);
        // The cases log at different levels, so either level is accepted. The check after it
        // covers the complete log, not just the expected line.
        EXPECT_TRUE(log.Contains(LogType::Error, c.shown) || log.Contains(LogType::Warning, c.shown));
        EXPECT_FALSE(LogsRawControlBytes(log));
    }
}

TEST(TableLoader, ConstantValueErrorsEchoTheValueEscaped) {
    Debug::LogCapture log;
    Game::Value_Table table;
    // The read succeeds although the value does not convert; the trouble shows only in the log,
    // with the escape byte written out.
    ASSERT_TRUE(table.ReadFromString("Table/ConstValues",
                                     "id\tvalue\nstring\tstring\nn\tn\ninit_player_power\t12\x1b[0m\n", false));
    EXPECT_TRUE(log.Contains(LogType::Error, "id:init_player_power.value:12\\x1B[0m"));
    EXPECT_FALSE(LogsRawControlBytes(log));
}

} // namespace

namespace {

// A loader that keeps its rows as text and makes a row object only when asked for one.
class LazyRows : public TableLoader {
public:
    std::unique_ptr<Game::TableItem> GenerateItem() override { return std::make_unique<SampleRow>(); }
    // The text of the row's cell at `column`, as the row is converted.
    std::string CellOf(const std::string& id, std::size_t column) {
        // Converting the row fills catchDatas, which the next line reads, so this call has to come
        // first. False means that the id has no usable row.
        if (!createItemByRowDatas(id)) return "no row";
        // std::get throws unless the cell was converted to a string, so column must name a string
        // column such as name, at index 1. An index past the end makes at() throw.
        return std::get<std::string>(catchDatas.at(column).dataValue);
    }
};

TEST(TableLoader, RowsKeptAsTextOutliveTheTextTheyWereReadFrom) {
    LazyRows read;
    LazyRows analysed;
    {
        std::string text = kSampleHeader + "1\ta name longer than a short string\t1\t1\t1\n";
        ASSERT_TRUE(read.ReadFromString("Table/Lazy", text, false));
        ASSERT_TRUE(analysed.Analyse(text));
        // Overwriting the text in place, and then leaving the scope, exposes a loader that kept
        // views into the caller's string: it would return x characters or read freed memory.
        text.assign(text.size(), 'x');
    }
    EXPECT_EQ(read.CellOf("1", 1), "a name longer than a short string");
    EXPECT_EQ(analysed.CellOf("1", 1), "a name longer than a short string");
}

TEST(TableLoader, NumberCellsReadAsTheGeneralParserReadsThem) {
    const char* cells[] = {"0",          "7",           "-0",         "123456789", "-987654321", "1234567890",
                           "2147483647", "-2147483648", "+5",         " 5",        "5 ",         "1.5",
                           "-3.25",      "0.1",         "12345678.9", "0.000001",  "1.",         ".5",
                           "1,000",      "1e3",         "",           "-",         "4294967295", "99999999999999.5",
                           "0.3",        "-0.0",        "2.675",      "0.1234567", "1.25",       "9007199254740993"};
    // Each text goes through both parsers, and a refusal by the general one must be an empty
    // optional here. Results are compared with ==, so floats must match exactly, while 0.0 and
    // -0.0 count as equal. The list includes the int limits and 2^53 + 1, which a double cannot
    // hold.
    for (const char* cell : cells) {
        SCOPED_TRACE(cell);
        std::string error;
        int i = 0;
        const bool isInt = engine::TryParseInt(cell, i);
        EXPECT_EQ(Game::CellParser::Int32(cell, error), isInt ? std::optional<int>(i) : std::nullopt);
        std::int64_t l = 0;
        // The expected unsigned value is parsed as a 64-bit number first, so that negative and too
        // large values can be told apart before the narrowing cast.
        const bool isUInt = engine::TryParseLong(cell, l) && l >= 0 && l <= 4294967295LL;
        EXPECT_EQ(Game::CellParser::UInt32(cell, error),
                  isUInt ? std::optional<std::uint32_t>(static_cast<std::uint32_t>(l)) : std::nullopt);
        float f = 0;
        const bool isFloat = engine::TryParseFloat(cell, f);
        EXPECT_EQ(Game::CellParser::Float(cell, error), isFloat ? std::optional<float>(f) : std::nullopt);
        double d = 0;
        const bool isDouble = engine::TryParseDouble(cell, d);
        EXPECT_EQ(Game::CellParser::Double(cell, error), isDouble ? std::optional<double>(d) : std::nullopt);
    }
}

} // namespace
