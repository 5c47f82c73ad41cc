/*
 * Feeds the parser from memory through ChunkFile, which limits the size of each read, and records
 * its callbacks as rows with RowRecorder. Small reads matter because the parser must see quotes
 * and separators whole even when they arrive in pieces. The MogReadCsvFile tests use real files
 * and also check which error is thrown and logged.
 */
#include "mox_utility/misc/KxuCsvParser.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/file/KxuFile.h"
#include "mox_utility/misc/misc_test_log.h"
#include "mox_utility/misc/misc_test_tempdir.h"
#include "testing/FuzzSeed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

typedef std::vector<std::vector<std::string>> Rows;

// Bytes served at most nChunk at a time, CR bytes kept, as a pipe would.
class ChunkFile : public mox::KxuFile {
public:
    ChunkFile(std::string strBytes, uint64_t nChunk) : m_strBytes(std::move(strBytes)), m_nChunk(nChunk) {}

    uint64_t OnRead(void* pBuf, uint64_t nCount) override
    {
        // At the end of the bytes this becomes 0, which the parser takes as the end of input;
        // nChunk must therefore not be 0.
        uint64_t n = std::min<uint64_t>({nCount, m_nChunk, m_strBytes.size() - m_nPos});
        std::memcpy(pBuf, m_strBytes.data() + m_nPos, n);
        m_nPos += n;
        return n;
    }
    void OnWrite(const void*, uint64_t) override {}
    // Does not move: the parser only reads forward.
    int64_t OnSeek(int64_t, int32_t) override { return static_cast<int64_t>(m_nPos); }
    int64_t OnGetPosition() override { return static_cast<int64_t>(m_nPos); }
    void OnFlush() override {}
    int64_t OnGetLength() override { return static_cast<int64_t>(m_strBytes.size()); }

private:
    std::string m_strBytes;
    uint64_t m_nChunk;
    uint64_t m_nPos = 0;
};

// Records the events: a field as its text, a line end as a new row.
class RowRecorder : public KxuCsvParser {
public:
    explicit RowRecorder(std::vector<std::string> vecSeparators = {"\n", "\r\n"})
        : m_vecSeparators(std::move(vecSeparators))
    {
    }
    void OnField(const std::string& strText) override
    {
        // The row is started by the field after a line end, so "c\n" leaves no empty row behind.
        if (m_bNewRow)
            m_zRows.emplace_back();
        m_bNewRow = false;
        m_zRows.back().push_back(strText);
    }
    void OnEndOfLine() override
    {
        m_bNewRow = true;
        ++m_nLineEnds;
    }
    // Replaces the default list, so a test can choose its own separators.
    std::vector<std::string> GetLineSeparators() override { return m_vecSeparators; }

    Rows m_zRows;
    int m_nLineEnds = 0;

private:
    std::vector<std::string> m_vecSeparators;
    bool m_bNewRow = true;
};

// The default chunk is far larger than the texts used here, so a read is then limited only by what
// the parser asks for.
Rows ParseText(const std::string& str, uint64_t nChunk = 1u << 20)
{
    ChunkFile zFile(str, nChunk);
    RowRecorder zParser;
    zParser.Parse(&zFile);
    return zParser.m_zRows;
}

} // namespace

TEST(KxuCsvParser, Dialect)
{
    struct Case {
        std::string strIn;
        Rows zRows;
    };
    // "\n\n" gives two rows with one empty field each and no third, as nothing follows the last
    // separator. A lone CR stays in the field, because only "\n" and "\r\n" end a line.
    const Case azCase[] = {
        {"a,b\nc\n", {{"a", "b"}, {"c"}}},
        {"a,b\nc", {{"a", "b"}, {"c"}}},
        {"a,,b", {{"a", "", "b"}}},
        {"a,", {{"a", ""}}},
        {"\n\n", {{""}, {""}}},
        {"", {}},
        {"\"x,y \"\"q\"\"\",z", {{"x,y \"q\"", "z"}}},
        {"a,\"open\nrest,of\n", {{"a", "open\nrest,of\n"}}}, // never closed
        {"\"", {{""}}},                                      // a lone opening quote is a field
        {"a\r\nb", {{"a"}, {"b"}}},
        {"a\rb", {{"a\rb"}}},
        {"ab\"c,d\"e", {{"abc,de"}}},
        {" a , b ", {{" a ", " b "}}},
        {"\"\"", {{""}}},
        {"\"a\"\"\"", {{"a\""}}},
        {"x,\"\n\",y\n", {{"x", "\n", "y"}}},
    };
    int n = 0;
    for (const Case& c : azCase) {
        // The running number gives each case a seed name of its own, from dialect0.csv on.
        QrvWriteFuzzSeed("csv", "dialect" + std::to_string(n++) + ".csv", c.strIn);
        EXPECT_EQ(ParseText(c.strIn), c.zRows) << c.strIn;
        // Reads that return one byte at a time see the same rows.
        EXPECT_EQ(ParseText(c.strIn, 1), c.zRows) << c.strIn;
    }
}

TEST(KxuCsvParser, LineEndEvents)
{
    // The first read ends right after "c", so the line separator comes with the next one.
    ChunkFile zFile("a\nb,c\n\nd", 5);
    RowRecorder zParser;
    zParser.Parse(&zFile);
    // Three line ends but four rows: "d" has no separator behind it.
    EXPECT_EQ(zParser.m_nLineEnds, 3);
    EXPECT_EQ(zParser.m_zRows, (Rows{{"a"}, {"b", "c"}, {""}, {"d"}}));
}

TEST(KxuCsvParser, OwnSeparators)
{
    // A separator longer than the default window is still found whole.
    const std::string strLong = "<<end-of-the-record>>";
    // With reads of 3 bytes the 21-byte separator has to be put together from several of them.
    ChunkFile zFile("a,b" + strLong + "c" + strLong, 3);
    RowRecorder zParser({"", strLong}); // the empty one is ignored
    zParser.Parse(&zFile);
    EXPECT_EQ(zParser.m_zRows, (Rows{{"a", "b"}, {"c"}}));

    ChunkFile zNoSep("a\nb", 100);
    // Without separators a line break is ordinary data and the whole text is one field.
    RowRecorder zNone(std::vector<std::string>{});
    zNone.Parse(&zNoSep);
    EXPECT_EQ(zNone.m_zRows, (Rows{{"a\nb"}}));
}

TEST(KxuCsvParser, NullInput)
{
    MiscTestLogOn zLog;
    RowRecorder zParser;
    EXPECT_THROW(zParser.Parse(nullptr), KxuRuntimeError);
    EXPECT_TRUE(MiscTestLogOn::Has("KxuRuntimeError", "pzInput != NULL,"));
    EXPECT_TRUE(MiscTestLogOn::HasName("KxuCsvParser::Parse"));
}

TEST(MogReadCsvFile, ReadsAFileIntoRows)
{
    MiscTestTempDir zDir;
    ASSERT_TRUE(zDir.Ok());
    // The file uses "\r\n", so a CR that was not consumed with the separator would show up in
    // "name".
    std::string strPath = zDir.Write("t.csv", "id,name\r\n1,\"Smith, J.\"\r\n2,\"say \"\"hi\"\"\"\r\n");
    // Filled beforehand to show that old rows do not survive.
    Rows zRows{{"stale"}};
    MogReadCsvFile(strPath.c_str(), &zRows);
    EXPECT_EQ(zRows, (Rows{{"id", "name"}, {"1", "Smith, J."}, {"2", "say \"hi\""}}));

    std::string strEmpty = zDir.Write("e.csv", "");
    MogReadCsvFile(strEmpty.c_str(), &zRows);
    EXPECT_TRUE(zRows.empty());
}

TEST(MogReadCsvFile, Failures)
{
    MiscTestTempDir zDir;
    ASSERT_TRUE(zDir.Ok());
    MiscTestLogOn zLog;
    Rows zRows;
    // A missing file, and a directory where the file belongs (which Linux
    // would open and read as empty), cannot be opened.
    const std::string strMissing = zDir.File("missing.csv");
    for (const std::string& strPath : {strMissing, zDir.Path().string()}) {
        SCOPED_TRACE(strPath);
        zRows = {{"stale"}};
        // Emptied in each round, so that the entry checked below cannot come from the path before.
        MiscTestLogOn::Clear();
        try {
            MogReadCsvFile(strPath.c_str(), &zRows);
            FAIL() << "no exception";
        } catch (const KxuFileException& e) {
            // Both paths must report the same cause, the directory like the missing file.
            EXPECT_EQ(e.GetCause(), KXU_FILE_GENERIC);
            EXPECT_EQ(e.GetFileName(), strPath);
        }
        EXPECT_TRUE(MiscTestLogOn::HasName("MogReadCsvFile"));
    }
    EXPECT_THROW(MogReadCsvFile(nullptr, &zRows), KxuRuntimeError);
    EXPECT_TRUE(MiscTestLogOn::Has("KxuRuntimeError", "pcFileName != NULL,"));
    // The file is missing as well, yet the log names pzOutput: the pointers are checked before the
    // file is opened.
    EXPECT_THROW(MogReadCsvFile(strMissing.c_str(), nullptr), KxuRuntimeError);
    EXPECT_TRUE(MiscTestLogOn::Has("KxuRuntimeError", "pzOutput != NULL,"));
}
