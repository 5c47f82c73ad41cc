/*
 * Checks the text form of polygon sets in both directions, with strings in place of files. Sets
 * are built in memory, written, compared with text worked out by hand, read into a second set and
 * in two tests written again, which must give the same text. Other tests feed the reader text that
 * no writer here produced: longer records, unknown arrays, broken values and texts cut short. The
 * two small subclasses at the top supply the line transport that the abstract reader and writer
 * leave open.
 */
#include "mox_model/polygon/KxmPolygonSetTextReader.h"

#include "mox_model/polygon/KxmDefaultPolygonSet.h"
#include "mox_model/polygon/KxmPolygonSetTextWriter.h"
#include "mox_model/scope/KxmPropertyTestHelper.h"
#include "testing/FuzzSeed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace mox {
namespace {

using test::ThrowsWith;

// Appends the lines as they come; they carry their own newlines, so the string is the complete
// text.
class StringTextWriter : public KxmPolygonSetTextWriter {
public:
    void WriteLine(const char* acLine) override { m_str += acLine; }
    std::string m_str;
};

// Serves the lines of a string once, from front to back. It also counts them, so a test can tell
// whether the reader asked for more than it needed.
class StringTextReader : public KxmPolygonSetTextReader {
public:
    explicit StringTextReader(const std::string& str) : m_str(str), m_nPos(0) {}
    bool ReadLine(char* acLine) override
    {
        // The position can be one past the size after a last line without a newline, so the test
        // is >= and not ==.
        if (m_nPos >= m_str.size())
            return false;
        size_t nEnd = m_str.find('\n', m_nPos);
        if (nEnd == std::string::npos)
            nEnd = m_str.size();
        // One character of the buffer is kept for the terminator, so at most 95 characters of a
        // line are copied.
        const size_t n = std::min<size_t>(nEnd - m_nPos, LINE_SIZE - 1);
        std::memcpy(acLine, m_str.data() + m_nPos, n);
        acLine[n] = '\0';
        // Moves past the whole line even when only part of it was copied, so the rest of a long
        // line is dropped and not served as the next line.
        m_nPos = nEnd + 1;
        ++m_nLinesRead;
        return true;
    }
    std::string m_str;
    size_t m_nPos;
    int m_nLinesRead = 0;
};

std::string WriteText(const KxmPolygonSet* pSet, int64_t iId)
{
    StringTextWriter zWriter;
    zWriter.WritePolygonSet(pSet, iId);
    return zWriter.m_str;
}

// Reads into a set the caller supplies, so a test can fill it beforehand and see what the reading
// replaces.
void ReadText(const std::string& str, KxmDefaultPolygonSet& zSet)
{
    StringTextReader zReader(str);
    zReader.ReadPolygonSet(&zSet);
}

// The line that ends one array; the set itself ends with 99.
const char* const s_acEnd = "    9\n";

} // namespace

TEST(KxmPolygonSetTextTest, EmptyAndNullSetsAreHeaderAndEnd)
{
    KxmDefaultPolygonSet zEmpty(2, 2);
    EXPECT_EQ("   10000 1 0\n"
              "       0       2       2       1\n"
              "  99\n",
              WriteText(&zEmpty, 0));
    // A null set differs from an empty one in its header: status and mode are -1, type and index
    // size 0. The negative identifier shows that the sign is kept.
    EXPECT_EQ("   10000 1 -3\n"
              "      -1      -1       0       0\n"
              "  99\n",
              WriteText(nullptr, -3));
    // The target starts with another mode and one vertex, so the checks below pass only if reading
    // replaces both.
    KxmDefaultPolygonSet zBack(0, 2);
    zBack.AddVertex({1, 2, 3});
    ReadText(WriteText(&zEmpty, 0), zBack);
    EXPECT_EQ(KXM_NORM_VEC_MODE_NONE, zBack.GetNormalVectorMode());
    EXPECT_EQ(0, zBack.GetAllVertexIndex(0, nullptr));
    // A header of the end code alone leaves an empty set.
    zBack.AddVertex({1, 2, 3});
    ReadText("  99\n", zBack);
    EXPECT_EQ(0, zBack.GetAllVertexIndex(0, nullptr));
}

// Five t-vertices with per-t-vertex normals, worked out by hand.
TEST(KxmPolygonSetTextTest, PentagonWithNormalsByteForByte)
{
    // Mode 0 gives each t-vertex its own normal, which is why AddPolygon gets a vector index for
    // each of the five corners.
    KxmDefaultPolygonSet zSet(0, 2);
    zSet.AddVertex({0, 0, 0});
    zSet.AddVertex({1, 0, 0});
    zSet.AddVertex({1, 1, 0});
    zSet.AddVertex({0.5, 2, 0});
    zSet.AddVertex({-1, 1, 0});
    zSet.AddVector({0, 0, 1});
    const int64_t aV[] = {1, 2, 3, 4, 5};
    const int64_t aN[] = {1, 1, 1, 1, 1};
    zSet.AddPolygon(5, aV, aN, nullptr);
    const std::string str = WriteText(&zSet, 7);
    // The polygon title 1 5 announces five lines: one with flags 1 and the corner count 5, two
    // with the vertex indices (four and one) and two with the normal indices, split the same way.
    const std::string strExpected = std::string("   10000 1 7\n"
                                                "       0       0       1       3\n"
                                                "   10120 5\n"
                                                " 1 1\n"
                                                "   0.0000000000000000E+00   0.0000000000000000E+00   0.0000000000000000E+00\n"
                                                " 2 1\n"
                                                "   1.0000000000000000E+00   0.0000000000000000E+00   0.0000000000000000E+00\n"
                                                " 3 1\n"
                                                "   1.0000000000000000E+00   1.0000000000000000E+00   0.0000000000000000E+00\n"
                                                " 4 1\n"
                                                "   5.0000000000000000E-01   2.0000000000000000E+00   0.0000000000000000E+00\n"
                                                " 5 1\n"
                                                "  -1.0000000000000000E+00   1.0000000000000000E+00   0.0000000000000000E+00\n") +
                                    s_acEnd +
                                    "   10130 1\n"
                                    " 1 1\n"
                                    "   0.0000000000000000E+00   0.0000000000000000E+00   1.0000000000000000E+00\n" +
                                    s_acEnd +
                                    "   10140 1\n"
                                    " 1 5\n"
                                    "       1 5\n"
                                    " 1 2 3 4\n"
                                    " 5\n"
                                    " 1 1 1 1\n"
                                    " 1\n" +
                                    s_acEnd + "  99\n";
    EXPECT_EQ(strExpected, str);
    QrvWriteFuzzSeed("polygon_text", "pentagon", str);

    // Built with a different mode from the written set, so the mode checked below must come from
    // the text.
    KxmDefaultPolygonSet zBack(2, 2);
    ReadText(str, zBack);
    EXPECT_EQ(KXM_NORM_VEC_MODE_PER_TVERTEX, zBack.GetNormalVectorMode());
    EXPECT_EQ(KXM_POLYGON_SET_TYPE_POLYGON, zBack.GetDataType());
    // A count of 0 with a null buffer asks only for the number of entries, here the corners of
    // loop 1 in polygon 1.
    EXPECT_EQ(5, zBack.GetAllTVertexIndexInLoop(1, 1, 0, nullptr));
    EXPECT_DOUBLE_EQ(0.5, zBack.GetVertexCoord(4)[0]);
    // Writing the set again compares everything the text holds, including values the single checks
    // above don't look at.
    EXPECT_EQ(str, WriteText(&zBack, 7));
}

TEST(KxmPolygonSetTextTest, HolesGroupsAndStripsRoundTrip)
{
    // Mode 2 carries no normals, so null is passed wherever vector indices could stand.
    KxmDefaultPolygonSet zSet(2, 2);
    for (int i = 0; i < 9; ++i)
        zSet.AddVertex({double(i), double(i % 3), 0.25});
    const int64_t aOuter[] = {1, 2, 3, 4};
    const int64_t aInner[] = {5, 6, 7};
    zSet.AddPolygon(4, aOuter, nullptr, nullptr);
    zSet.AddInnerLoopToLastPolygon(3, aInner, nullptr, nullptr);
    const int64_t aCorner[] = {6, 7, 8, 9};
    // Two triangles over four corners become polygons 2 and 3, after the holed polygon 1.
    const int64_t iHead = zSet.AddTriStrip(2, aCorner, nullptr);
    // The members are unsorted and repeat 3 and 1, so the test fails if the order is changed or
    // duplicates are merged.
    zSet.AddPolygonGroup(std::vector<int64_t>{3, 1, 2, 1, 3});
    const std::string str = WriteText(&zSet, 1);
    // The holed polygon: flags 2, two loops, the loop sizes, then the loops.
    EXPECT_NE(std::string::npos, str.find(" 1 4\n       2 2\n 4 3\n 1 2 3 4\n 5 6 7\n"));
    // Five group members: title count 3, the count line, two index lines.
    EXPECT_NE(std::string::npos, str.find(" 1 3\n 5\n 3 1 2 1\n 3\n"));
    // The strip is stored as ordinal 1 with its first and last polygon, 2 and 3, not as a list of
    // corners.
    EXPECT_NE(std::string::npos, str.find("   10170 1\n 1 2\n       2\n       3\n    9\n"));
    QrvWriteFuzzSeed("polygon_text", "holes", str);

    KxmDefaultPolygonSet zBack(2, 2);
    ReadText(str, zBack);
    EXPECT_EQ(KXM_POLYGON_SET_TYPE_POLYGON_WITH_HOLE, zBack.GetDataType());
    EXPECT_EQ(2, zBack.GetAllLoopIndexInPolygon(1, 0, nullptr));
    EXPECT_EQ(5, zBack.GetAllPolygonIndexInPolygonGroup(1, 0, nullptr));
    EXPECT_EQ(2, zBack.GetTriStripPolygon(iHead, 0, nullptr));
    EXPECT_EQ(str, WriteText(&zBack, 1));
}

TEST(KxmPolygonSetTextTest, ReaderTakesLongerRecordsAndSkipsUnknownArrays)
{
    const std::string strHead = "   10000 1 0\n       0       2       1       3\n";
    // Vertex 1 announces three lines but needs one, so the reader must skip the two extra ones
    // before it looks for vertex 2.
    const std::string strVertices = "   10120 3\n"
                                    " 1 3\n 0 0 0\n extra\n extra\n"
                                    " 2 1\n 1 0 0\n"
                                    " 3 1\n 0 1 0\n    9\n";
    // A quad: exactly four values on one line, and two extra record lines.
    const std::string strPolygon = "   10140 1\n 1 4\n       0 3\n 1 2 3\n junk\n junk\n    9\n";
    // No array the reader handles has the code 10160. Its items can still be skipped by their
    // title counts: three lines for the first, none for the second.
    const std::string strUnknown = "   10160 2\n 1 3\n a\n b\n c\n 2 0\n    9\n";
    KxmDefaultPolygonSet zBack(2, 2);
    // The unknown array stands before the polygons, so skipping one line too many or too few would
    // spoil the polygon that follows.
    StringTextReader zReader(strHead + strVertices + strUnknown + strPolygon + "  99\n");
    zReader.ReadPolygonSet(&zBack);
    EXPECT_EQ(3, zBack.GetAllVertexIndex(0, nullptr));
    EXPECT_EQ(1, zBack.GetAllPolygonIndex(0, nullptr));
    EXPECT_EQ(3, zBack.GetTVertexVertexIndex(1, 1, 3));

    // Exactly four values: the reader asks for no further line.
    StringTextReader zList(" 1 2 3 4\n 5\n");
    std::vector<int64_t> v;
    EXPECT_EQ(1, zList.ReadIndexArray(4, v));
    EXPECT_EQ((std::vector<int64_t>{1, 2, 3, 4}), v);
    // Eight values fill two lines exactly. The third line must stay unread, as it would belong to
    // the next record; the line counter shows this, which the returned number alone could not.
    StringTextReader zList8(" 1 2 3 4\n 5 6 7 8\n 9\n");
    EXPECT_EQ(2, zList8.ReadIndexArray(8, v));
    EXPECT_EQ(2, zList8.m_nLinesRead);
}

TEST(KxmPolygonSetTextTest, BadTextFailsWithItsCheck)
{
    // A valid header, put in front of the cases that are meant to fail further on.
    const std::string strHead = "   10000 1 0\n       0       2       1       3\n";
    const std::string strVertex = "   10120 1\n 1 1\n 0 0 0\n    9\n";
    // acCheck is text expected in the exception, such as the condition iType == 10000 as the
    // reader's source spells it. Renaming a variable in such a condition therefore means changing
    // the case here too.
    struct Case {
        const char* acName;
        std::string strText;
        const char* acCheck;
    } aCase[] = {
        {"wrong type", "   10001 1 0\n       0       2       1       3\n  99\n", "iType == 10000"},
        {"two fields", "   10000 1\n", "iRcF == 3"},
        {"short values", "   10000 1 0\n       0       2\n", "iRcF == 4"},
        {"cut off", strHead + "   10120 2\n 1 1\n 0 0 0\n", "ReadLine"},
        {"bad end", strHead + "   10120 1\n 1 1\n 0 0 0\n   10\n", "iEndCode == iCode"},
        // A mode too wide for its field would run into the next one when written.
        {"unknown mode", "   10000 1 0\n       0      2147483647       1       3\n  99\n",
         "eNormalVectorMode >= KXM_NORM_VEC_MODE_UNKNOWN && eNormalVectorMode <= KXM_NORM_VEC_MODE_NONE"},
        {"index size", "   10000 1 0\n       0       2       1      64\n  99\n",
         "This polygon model is too large and this program cannot open it."},
        // A list shorter than its count must not size the loop.
        {"short list", strHead + strVertex + "   10140 1\n 1 2\n       0 5\n 1 1\n    9\n  99\n",
         "static_cast<int64_t>(vVertex.size()) == n"},
        // A fifth value on a line of four is refused as a missing one is.
        {"long list", strHead + strVertex + "   10140 1\n 1 2\n       0 4\n 1 1 1 1 1\n    9\n  99\n",
         "static_cast<int64_t>(vVertex.size()) == n"},
        {"long group", strHead + "   10150 1\n 1 2\n 4\n 1 2 3 4 5\n    9\n  99\n", "vPolygon.size() == nCount"},
        {"no lines", strHead + strVertex + "   10140 1\n 1 0\n", "nLine >= 1"},
        {"read too much", strHead + strVertex + "   10140 1\n 1 1\n       0 3\n 1 1 1\n    9\n  99\n",
         "m_nReadLineInPolygon <= m_nLineInPolygon"},
        {"group count", strHead + "   10150 1\n 1 2\n 3\n 1 2\n    9\n  99\n", "vPolygon.size() == nCount"},
        {"unknown vertex", strHead + "   10140 1\n 1 2\n       0 3\n 1 1 1\n    9\n  99\n",
         "itFound != zIndexMap.end()"},
        // Strip polygons no record introduced map to 0 and are refused.
        {"strip outside", strHead + strVertex + "   10170 1\n 1 2\n       4\n       9\n    9\n  99\n",
         "vRuns.back().first < range.first"},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        // Each case gets a new set, so nothing left by a failed read can affect the next one.
        KxmDefaultPolygonSet zBack(2, 2);
        EXPECT_TRUE(ThrowsWith([&] { ReadText(c.strText, zBack); }, c.acCheck));
        // The case name becomes part of the seed name, with blanks replaced: wrong type gives
        // bad_wrong_type.
        std::string strName = std::string("bad_") + c.acName;
        std::replace(strName.begin(), strName.end(), ' ', '_');
        QrvWriteFuzzSeed("polygon_text", strName, c.strText);
    }
}

// Every text cut at a line end short of the set end is refused.
TEST(KxmPolygonSetTextTest, EveryTruncationIsRefused)
{
    // The set has vertices, vectors, a holed polygon, a strip and a group, so the cuts fall inside
    // each of these arrays as well as between them.
    KxmDefaultPolygonSet zSet(0, 2);
    for (int i = 0; i < 5; ++i)
        zSet.AddVertex({double(i), 1.0, 2.0});
    const int64_t iN = zSet.AddVector({0, 0, 1});
    const int64_t aV[] = {1, 2, 3, 4, 5};
    const int64_t aN[] = {iN, iN, iN, iN, iN};
    zSet.AddPolygon(5, aV, aN, nullptr);
    // The inner loop uses corners of the outer one again. The shape makes no sense as geometry,
    // but only the structure of the records matters here.
    zSet.AddInnerLoopToLastPolygon(3, aV, aN, nullptr);
    zSet.AddTriStrip(2, aV, aN);
    zSet.AddPolygonGroup(std::vector<int64_t>{2, 1});
    const std::string str = WriteText(&zSet, 3);
    // Stops before the last newline, because the text up to there is complete and would be read
    // without error.
    for (size_t n = str.find('\n'); n + 1 < str.size(); n = str.find('\n', n + 1)) {
        KxmDefaultPolygonSet zBack(2, 2);
        // Keeps the newline, so the text ends with a whole line and the failure comes from the
        // lines that are gone. The position is printed to show which cut was accepted.
        EXPECT_THROW(ReadText(str.substr(0, n + 1), zBack), KxuException) << n;
    }
}

} // namespace mox
