/*
 * Tests the polygon-set text in both directions: sets are written, compared with literal text,
 * read back and written again, and hand-made texts probe what the reader accepts, drops or
 * refuses. WriteText and ReadText wrap one writer or reader per call, while tests about state
 * between reads keep a reader of their own. Many texts are also passed to Seed as input for the
 * fuzz target. Failure tests compare the logged check with its source text, so rewording an
 * assertion in the reader means changing the expectation here.
 */
#include "vuq_qox3/polygon_rep/KelPolygonSetReader.h"
#include "vuq_qox3/polygon_rep/KelPolygonSetWriter.h"

#include "mox_model/polygon/KxmDefaultPolygonSet.h"
#include "mox_model/polygon/KxmPolygonSetTextWriter.h"
#include "mox_utility/base/KxuException.h"
#include "testing/ErrorLogScope.h"
#include "testing/FuzzSeed.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using mox::KxmDefaultPolygonSet;
using namespace vuq;

namespace {

const char* const END = "  99\n";
const char* const ARRAY_END = "    9\n";

// The id goes into the title line only. The reader does not hand it back, so a test that compares
// whole texts has to pass the same id again.
std::string WriteText(const mox::KxmPolygonSet* pzSet, int64_t iId = 0)
{
    KelPolygonSetTextWriter zWriter;
    zWriter.WritePolygonSet(pzSet, iId);
    return zWriter.GetText();
}

// Reads the first element only and gives null when that element holds no set. The set outlives the
// reader, which is gone on return.
std::unique_ptr<KxmDefaultPolygonSet> ReadText(const std::string& str)
{
    KelPolygonSetTextReader zReader;
    zReader.SetPolygonSetText(str);
    std::unique_ptr<KxmDefaultPolygonSet> pzSet;
    zReader.ReadPolygonSet(pzSet);
    return pzSet;
}

// Property texts of polygon sets seed the fuzz target with major type 14.
void Seed(std::string strName, const std::string& str)
{
    // The name is taken by value because it is changed here: "bad long line" ends up as
    // "polygon_set_bad_long_line".
    std::replace(strName.begin(), strName.end(), ' ', '_');
    QrvWriteFuzzSeed("property_value_text", "polygon_set_" + strName, 14, str.data(), str.size());
}

// Builds the header line expected for a set, with kind 0 in front. It asks the set for the other
// three values, so a test that must pin them compares with a literal as well.
std::string Header(const mox::KxmPolygonSet& zSet)
{
    // Four fields of at least 8 characters and the line feed take 33 characters; even four values
    // of 11 characters stay within the buffer.
    char ac[64];
    std::snprintf(ac, sizeof ac, "%8d%8d%8d%8d\n", 0, zSet.GetNormalVectorMode(), zSet.GetDataType(),
                  static_cast<int>(zSet.GetRequiredIndexSize()));
    return ac;
}

// A holed quad and a triangle with t-vertex normals, in one group.
std::unique_ptr<KxmDefaultPolygonSet> MakeHoledSet()
{
    std::unique_ptr<KxmDefaultPolygonSet> pz(new KxmDefaultPolygonSet(mox::KXM_NORM_VEC_MODE_PER_TVERTEX, 2));
    pz->AddVertex({0, 0, 0});
    pz->AddVertex({1, 0, 0});
    pz->AddVertex({1, 1, 0});
    pz->AddVertex({0, 1, 0});
    pz->AddVertex({0.5, 0.5, 0});
    pz->AddVertex({-1, 2, 0});
    pz->AddVector({0, 0, 1});
    const int64_t aiOuter[] = {1, 2, 3, 4};
    const int64_t aiInner[] = {5, 6};
    const int64_t aiTriangle[] = {1, 2, 5};
    // Shared by all three loops: each takes as many entries as it has corners, and each corner
    // refers to the single vector 1.
    const int64_t aiNormal[] = {1, 1, 1, 1};
    pz->AddPolygon(4, aiOuter, aiNormal, nullptr);
    pz->AddInnerLoopToLastPolygon(2, aiInner, aiNormal, nullptr);
    pz->AddPolygon(3, aiTriangle, aiNormal, nullptr);
    // Listed against the order of creation, so that a writer or reader that sorts the group would
    // show up in the text.
    pz->AddPolygonGroup(std::vector<int64_t>{2, 1});
    return pz;
}

// The default set, but the polygon given has no loops at all.
class LooplessPolygonSet : public KxmDefaultPolygonSet {
public:
    LooplessPolygonSet() : KxmDefaultPolygonSet(mox::KXM_NORM_VEC_MODE_NONE, 2) {}
    // Only the loop query is changed. The polygon still counts in the base class and keeps its
    // place in the groups.
    int64_t GetAllLoopIndexInPolygon(int64_t iPolygon, int64_t nAllocatedIndex, int64_t* aiLoop) const override
    {
        return iPolygon == m_iLoopless ? 0
                                       : KxmDefaultPolygonSet::GetAllLoopIndexInPolygon(iPolygon, nAllocatedIndex,
                                                                                        aiLoop);
    }
    // Polygon indices start at 1, so 0 matches none and the set acts like its base until a test
    // picks a polygon.
    int64_t m_iLoopless = 0;
};

} // namespace

// Pins the exact text of a set with holes, normals and a group, then checks that reading it loses
// nothing that the text can express.
TEST(KelPolygonSetText, HoledSetByteForByteAndBack)
{
    std::unique_ptr<KxmDefaultPolygonSet> pzSet = MakeHoledSet();
    // The title gives one header line and the id 7. Each item title below is a key and the number
    // of lines that follow it, so " 1 1" announces vertex 1 with one line of coordinates.
    const std::string strText =
        std::string("   10000 1 7\n") + Header(*pzSet) +
        "   10120 6\n"
        " 1 1\n   0.0000000000000000E+00   0.0000000000000000E+00   0.0000000000000000E+00\n"
        " 2 1\n   1.0000000000000000E+00   0.0000000000000000E+00   0.0000000000000000E+00\n"
        " 3 1\n   1.0000000000000000E+00   1.0000000000000000E+00   0.0000000000000000E+00\n"
        " 4 1\n   0.0000000000000000E+00   1.0000000000000000E+00   0.0000000000000000E+00\n"
        " 5 1\n   5.0000000000000000E-01   5.0000000000000000E-01   0.0000000000000000E+00\n"
        " 6 1\n  -1.0000000000000000E+00   2.0000000000000000E+00   0.0000000000000000E+00\n" +
        ARRAY_END +
        "   10130 1\n"
        " 1 1\n   0.0000000000000000E+00   0.0000000000000000E+00   1.0000000000000000E+00\n" +
        ARRAY_END +
        "   10140 2\n"
        // Two loops with normals: flags 3, 1 + 2 x 2 + 1 lines.
        " 1 6\n       3 2\n 4 2\n 1 2 3 4\n 1 1 1 1\n 5 6\n 1 1\n"
        " 2 3\n       1 3\n 1 2 5\n 1 1 1\n" +
        ARRAY_END +
        "   10150 1\n"
        " 1 2\n 2\n 2 1\n" +
        ARRAY_END + END;
    // The expected text takes its header from the set itself, so this literal is what fixes the
    // values.
    EXPECT_EQ("       0       0       0       4\n", Header(*pzSet));
    EXPECT_EQ(strText, WriteText(pzSet.get(), 7));
    Seed("holed", strText);

    std::unique_ptr<KxmDefaultPolygonSet> pzBack = ReadText(strText);
    ASSERT_NE(nullptr, pzBack);
    EXPECT_EQ(mox::KXM_NORM_VEC_MODE_PER_TVERTEX, pzBack->GetNormalVectorMode());
    EXPECT_EQ(mox::KXM_UV_PARAM_MODE_NONE, pzBack->GetUvParameterMode());
    // The reader does not pass the data type on from the header; the new set must arrive at it
    // through the inner loop that was added.
    EXPECT_EQ(mox::KXM_POLYGON_SET_TYPE_POLYGON_WITH_HOLE, pzBack->GetDataType());
    // With no room and a null buffer the query returns just the number of loops, here the outer
    // and the inner one.
    EXPECT_EQ(2, pzBack->GetAllLoopIndexInPolygon(1, 0, nullptr));
    EXPECT_EQ(-1.0, pzBack->GetVertexCoord(6)[0]);
    EXPECT_EQ(strText, WriteText(pzBack.get(), 7));
}

// Tells three cases apart: a null set, an element end where an element should be, and a set that
// exists but is empty. Only the last one gives an object.
TEST(KelPolygonSetText, NullAndEmptySets)
{
    const std::string strNull = "   10000 1 0\n      -1      -1       0       0\n  99\n";
    EXPECT_EQ(strNull, WriteText(nullptr));
    Seed("null", strNull);
    // Reading it yields no set and leaves the caller's pointer as it was.
    KelPolygonSetTextReader zReader;
    // Only the first of the two elements is read. The next SetPolygonSetText replaces the text and
    // rewinds, so the second one does not get in the way of the END case.
    zReader.SetPolygonSetText(strNull + strNull);
    // Starts with a set in place, since a pointer that was null before could not show whether the
    // reader had reset it.
    std::unique_ptr<KxmDefaultPolygonSet> pzKept(new KxmDefaultPolygonSet(2, 2));
    KxmDefaultPolygonSet* pzBefore = pzKept.get();
    zReader.ReadPolygonSet(pzKept);
    EXPECT_EQ(pzBefore, pzKept.get());
    // An element end in place of an element gives no set as well.
    zReader.SetPolygonSetText(END);
    zReader.ReadPolygonSet(pzKept);
    EXPECT_EQ(pzBefore, pzKept.get());

    KxmDefaultPolygonSet zEmpty(mox::KXM_NORM_VEC_MODE_PER_VERTEX, 2);
    const std::string strEmpty = WriteText(&zEmpty, -3);
    // An empty set has kind 0 and no arrays at all: the element end follows the header at once.
    // The negative id is written as it is.
    EXPECT_EQ("   10000 1 -3\n       0       1       2       1\n  99\n", strEmpty);
    std::unique_ptr<KxmDefaultPolygonSet> pzBack = ReadText(strEmpty);
    ASSERT_NE(nullptr, pzBack);
    EXPECT_EQ(mox::KXM_NORM_VEC_MODE_PER_VERTEX, pzBack->GetNormalVectorMode());
    EXPECT_EQ(0, pzBack->GetAllVertexIndex(0, nullptr));
}

// Checks the smallest polygon item and the splitting of index lists into lines of four values.
TEST(KelPolygonSetText, PolygonItemsAndIndexArrays)
{
    KxmDefaultPolygonSet zSet(mox::KXM_NORM_VEC_MODE_NONE, 2);
    for (int i = 0; i < 9; ++i)
        zSet.AddVertex({double(i), 0, 0});
    const int64_t aiTriangle[] = {1, 2, 3};
    zSet.AddPolygon(3, aiTriangle, nullptr, nullptr);
    const std::string str = WriteText(&zSet);
    // Key 1 has two lines: flags 0 with 3 corners, and the indices. Flags 0 stand for a single
    // loop without normals.
    EXPECT_NE(std::string::npos, str.find("   10140 1\n 1 2\n       0 3\n 1 2 3\n    9\n"));

    // Four, five and no values take one, two and no lines.
    struct Case {
        std::vector<int64_t> v;
        const char* acText;
    } aCase[] = {
        {{1, 2, 3, 4}, " 1 2 3 4\n"},
        {{1, 2, 3, 4, -5}, " 1 2 3 4\n -5\n"},
        {{}, ""},
    };
    for (const Case& c : aCase) {
        KelPolygonSetTextWriter zWriter;
        zWriter.WriteIndexArray(c.v);
        EXPECT_EQ(c.acText, zWriter.GetText());
        if (!c.v.empty()) {
            KelPolygonSetTextReader zReader;
            // The line behind the list must stay unread. A reader that went on would pick up the 9
            // and end with one value too many.
            zReader.SetPolygonSetText(zWriter.GetText() + " 9\n");
            std::vector<int64_t> vBack;
            // Rounds up to full lines: 4 values give 7 / 4 = 1 line and 5 values give 8 / 4 = 2.
            EXPECT_EQ(static_cast<int64_t>((c.v.size() + 3) / 4), zReader.ReadIndexArray(int64_t(c.v.size()), vBack));
            EXPECT_EQ(c.v, vBack);
        }
    }
}

// A polygon without loops has nothing to rebuild: the writer leaves it out
// of the polygons and of its groups, and the keys behind it close up, so the
// text read back writes the same bytes. Texts that still hold such an item
// read, the groups losing its key. An empty group and a loop without
// vertices survive the trip.
TEST(KelPolygonSetText, EmptyPolygonsLoopsAndGroups)
{
    LooplessPolygonSet zSet;
    zSet.AddVertex({0, 0, 0});
    // One vertex used for all corners is enough, as these cases are about counts and keys and not
    // about shape.
    const int64_t aiVertex[] = {1, 1, 1};
    zSet.AddPolygon(3, aiVertex, nullptr, nullptr);
    zSet.AddPolygon(3, aiVertex, nullptr, nullptr);
    zSet.AddPolygon(3, aiVertex, nullptr, nullptr);
    zSet.AddPolygonGroup(std::vector<int64_t>{3, 1, 2});
    zSet.AddPolygonGroup(std::vector<int64_t>{1});
    zSet.m_iLoopless = 1;
    std::string str = WriteText(&zSet);
    // With polygon 1 left out, polygons 2 and 3 are written as 1 and 2. The group 3, 1, 2
    // therefore becomes "2 1", and the group that held only polygon 1 stays as an empty one with
    // count 0.
    EXPECT_NE(std::string::npos,
              str.find("   10140 2\n 1 2\n       0 3\n 1 1 1\n 2 2\n       0 3\n 1 1 1\n    9\n"
                       "   10150 2\n 1 2\n 2\n 2 1\n 2 1\n 0\n    9\n"))
        << str;
    // The header keeps the index size that the set itself reports; from the
    // arrays on, the set read back writes the same bytes.
    auto fnArrays = [](const std::string& strText) { return strText.substr(strText.find("   10120")); };
    std::unique_ptr<KxmDefaultPolygonSet> pzBack = ReadText(str);
    ASSERT_NE(nullptr, pzBack);
    // The polygon without loops is gone for good after the trip, so two of the three remain.
    EXPECT_EQ(2, pzBack->GetAllPolygonIndex(0, nullptr));
    EXPECT_EQ(fnArrays(str), fnArrays(WriteText(pzBack.get())));
    Seed("loopless left out", str);

    // Loopless in the middle: only the keys behind it move.
    zSet.m_iLoopless = 2;
    str = WriteText(&zSet);
    // Now polygon 1 keeps its key and polygon 3 becomes 2. The first group again reads "2 1", but
    // the second one keeps its only member.
    EXPECT_NE(std::string::npos, str.find("   10150 2\n 1 2\n 2\n 2 1\n 2 2\n 1\n 1\n    9\n")) << str;
    pzBack = ReadText(str);
    ASSERT_NE(nullptr, pzBack);
    EXPECT_EQ(fnArrays(str), fnArrays(WriteText(pzBack.get())));

    // An older text with the item, flags 2 and no loops, named by a group.
    const std::string strOld = "   10000 1 0\n       0       2       2       2\n"
                               "   10120 1\n 1 1\n 0 0 0\n    9\n"
                               "   10140 2\n 1 1\n       2 0\n 2 2\n       0 3\n 1 1 1\n    9\n"
                               "   10150 1\n 1 2\n 2\n 1 2\n    9\n  99\n";
    pzBack = ReadText(strOld);
    ASSERT_NE(nullptr, pzBack);
    EXPECT_EQ(1, pzBack->GetAllPolygonIndex(0, nullptr));
    EXPECT_EQ(1, pzBack->GetAllPolygonIndexInPolygonGroup(1, 0, nullptr));
    Seed("loopless in an older text", strOld);

    // An empty group is its count line alone.
    KxmDefaultPolygonSet zEmptyGroup(mox::KXM_NORM_VEC_MODE_NONE, 2);
    zEmptyGroup.AddPolygonGroup(std::vector<int64_t>{});
    str = WriteText(&zEmptyGroup);
    EXPECT_NE(std::string::npos, str.find("   10150 1\n 1 1\n 0\n    9\n"));
    pzBack = ReadText(str);
    ASSERT_NE(nullptr, pzBack);
    EXPECT_EQ(0, pzBack->GetAllPolygonIndexInPolygonGroup(1, 0, nullptr));
    EXPECT_EQ(str, WriteText(pzBack.get()));
    Seed("empty group", str);

    KxmDefaultPolygonSet zEmptyLoop(mox::KXM_NORM_VEC_MODE_NONE, 2);
    // No corner is read from the array, but one is passed all the same because the set wants a
    // pointer even for a count of 0.
    zEmptyLoop.AddPolygon(0, aiVertex, nullptr, nullptr);
    str = WriteText(&zEmptyLoop);
    // Flags 0 with count 0 mean one loop without vertices, unlike flags 2 with count 0, which mean
    // no loop. That is why this polygon survives and the other does not.
    EXPECT_NE(std::string::npos, str.find("   10140 1\n 1 1\n       0 0\n    9\n"));
    pzBack = ReadText(str);
    ASSERT_NE(nullptr, pzBack);
    // The loop can still be asked for by its index and reports no corners.
    EXPECT_EQ(0, pzBack->GetAllTVertexIndexInLoop(1, 1, 0, nullptr));
    EXPECT_EQ(str, WriteText(pzBack.get()));
    Seed("empty loop", str);
}

// Keys need not start at 1 nor follow each other; unknown arrays are
// skipped item by item and surplus lines of an item are dropped.
TEST(KelPolygonSetText, ReaderTranslatesKeysAndSkipsWhatItDoesNotKnow)
{
    // The title announces two header lines, and the second is dropped. The data type 9 does no
    // harm because the reader scans it without using it. Array 19999 has an item of three lines
    // that are not even numbers, and array 10170 has one of no lines.
    const std::string strText = "   10000 2 0\n       0       2       9      12\n a later header line\n"
                                "   10120 3\n"
                                " 30 2\n 0 0 0\n surplus\n"
                                " 10 1\n 1 0 0\n"
                                " -7 1\n 0 1 0\n" +
                                std::string(ARRAY_END) +
                                "   10170 2\n 1 2\n       1\n       1\n 2 0\n" + ARRAY_END +
                                "   19999 1\n 5 3\n a\n b\n c\n" + ARRAY_END +
                                "   10140 2\n"
                                " 100 4\n       0 3\n 10 -7 30\n surplus\n surplus\n"
                                " 50 2\n       0 3\n 30 10 -7\n" +
                                ARRAY_END + "   10150 1\n 8 3\n 3\n 50 100 50\n surplus\n" + ARRAY_END + END;
    Seed("keys", strText);
    std::unique_ptr<KxmDefaultPolygonSet> pzBack = ReadText(strText);
    ASSERT_NE(nullptr, pzBack);
    EXPECT_EQ(3, pzBack->GetAllVertexIndex(0, nullptr));
    EXPECT_EQ(0, pzBack->GetAllTriStripIndex(0, nullptr)) << "strips are no part of this text";
    // Renumbered in the order read: key 10 became vertex 2, key -7 vertex 3.
    EXPECT_EQ(2, pzBack->GetTVertexVertexIndex(1, 1, 1));
    EXPECT_EQ(3, pzBack->GetTVertexVertexIndex(1, 1, 2));
    std::vector<int64_t> vGroup(3);
    ASSERT_EQ(3, pzBack->GetAllPolygonIndexInPolygonGroup(1, 3, vGroup.data()));
    // The group names 50, 100, 50. Key 50 was read second and is polygon 2, so the result is 2, 1,
    // 2 with the repeated member kept.
    EXPECT_EQ((std::vector<int64_t>{2, 1, 2}), vGroup);
    const std::string strAgain = WriteText(pzBack.get());
    EXPECT_NE(std::string::npos, strAgain.find(" 1 2\n       0 3\n 2 3 1\n"));
    // The first writing has already replaced the odd keys by consecutive ones, so from here on
    // reading and writing change nothing.
    EXPECT_EQ(strAgain, WriteText(ReadText(strAgain).get()));
}

// The object model's own text of a set with strips and fans reads as the
// same polygons, without the strips.
TEST(KelPolygonSetText, ObjectModelTextReadsWithoutItsStrips)
{
    class StringWriter : public mox::KxmPolygonSetTextWriter {
    public:
        // Lines are joined as they come, without adding a line feed, so each has to bring its own.
        void WriteLine(const char* acLine) override { m_str += acLine; }
        std::string m_str;
    } zMox;
    std::unique_ptr<KxmDefaultPolygonSet> pzSet = MakeHoledSet();
    const int64_t aiCorner[] = {1, 2, 3, 4};
    const int64_t aiNormal[] = {1, 1, 1, 1};
    pzSet->AddTriStrip(2, aiCorner, aiNormal);
    pzSet->AddTriFan(2, aiCorner, aiNormal);
    zMox.WritePolygonSet(pzSet.get(), 7);
    // Makes sure that the text holds such an array; without it the test would pass and prove
    // nothing.
    ASSERT_NE(std::string::npos, zMox.m_str.find("   10180 1\n"));
    const std::string strOwn = WriteText(pzSet.get(), 7);
    EXPECT_EQ(std::string::npos, strOwn.find("   10170"));
    std::unique_ptr<KxmDefaultPolygonSet> pzBack = ReadText(zMox.m_str);
    ASSERT_NE(nullptr, pzBack);
    EXPECT_EQ(0, pzBack->GetAllTriStripIndex(0, nullptr));
    EXPECT_EQ(0, pzBack->GetAllTriFanIndex(0, nullptr));
    // Compares with the text of the original set, which leaves strips and fans out as well, so
    // both sides describe the same polygons and groups.
    EXPECT_EQ(strOwn, WriteText(pzBack.get(), 7));
}

// The reading templates serve other readers of the same lines too.
TEST(KelPolygonSetText, ReadingTemplatesServeOtherElements)
{
    KelPolygonSetTextReader zReader;
    zReader.SetPolygonSetText("   11130 2\n 4 1\n 1 2 3\n 9 2\n 4 5 6\n extra\n    9\n   11999 1\n 1 0\n    9\n  99\n");
    std::vector<int64_t> vKey;
    std::vector<int32_t> vCode;
    ReadArraysInElement(zReader, [&](KelPolygonSetTextReader& r, int32_t iCode, uint64_t nCount) {
        vCode.push_back(iCode);
        if (iCode != 11130) {
            // A handler must consume its array down to the array end. If it returned at once, the
            // next item title would be taken for an array title.
            r.SkipArray(iCode, nCount);
            return;
        }
        ReadArray(r, nCount, [&](KelPolygonSetTextReader& rr, int64_t iKey, uint64_t nLine) {
            vKey.push_back(iKey);
            // The same holds for an item: its lines have to be read here, two of them for key 9,
            // before the next item title can be found.
            rr.SkipLine(nLine);
        });
    });
    EXPECT_EQ((std::vector<int32_t>{11130, 11999}), vCode);
    EXPECT_EQ((std::vector<int64_t>{4, 9}), vKey);
}

// Gives one broken text for each check and expects exactly that check to be logged, no set to come
// out and an exception to be thrown.
TEST(KelPolygonSetText, BadTextFailsWithItsCheck)
{
    // A sound start shared by many cases: kind 0, a normal mode without normals and a small index
    // size. Each case then breaks something behind it.
    const std::string strHead = "   10000 1 0\n       0       2       2       3\n";
    // Defines vertex key 1 alone, so an index of 2 in a polygon is unknown.
    const std::string strVertex = "   10120 1\n 1 1\n 0 0 0\n    9\n";
    // Ninety digits and a line feed make 91 characters, more than the 82 that a line buffer can
    // take besides its terminator.
    const std::string strLong(90, '1');
    struct Case {
        const char* acName;
        std::string strText;
        // The logged text to look for: in most cases the failed condition as written in the
        // source, otherwise the message of the exception.
        const char* acCheck;
    } aCase[] = {
        {"empty", "", "!zText.empty()"},
        {"two title values", "   10000 1\n", "iRcF == 3"},
        {"wrong element", "   10001 1 0\n       0       2       2       3\n  99\n", "iType == 10000"},
        {"no header line", "   10000 0 0\n       0       2       2       3\n  99\n", "nLine > 0"},
        {"short header", "   10000 1 0\n       0       2\n", "iRcF == 4"},
        {"kind 1", "   10000 1 0\n       1       2       2       3\n  99\n", "iType == 0"},
        {"null set without end", "   10000 1 0\n      -1      -1       0       0\n    9\n", "iEndCode == iCode"},
        // A mode too wide for its field would run into the next one when written.
        {"unknown mode", "   10000 1 0\n       0      2147483647       2       2\n  99\n",
         "eNormalVectorMode >= mox::KXM_NORM_VEC_MODE_PER_TVERTEX && eNormalVectorMode <= mox::KXM_NORM_VEC_MODE_NONE"},
        {"set of no mode", "   10000 1 0\n       0      -1       2       2\n  99\n",
         "eNormalVectorMode >= mox::KXM_NORM_VEC_MODE_PER_TVERTEX && eNormalVectorMode <= mox::KXM_NORM_VEC_MODE_NONE"},
        // An index line that gives more or fewer values than the loop has.
        {"surplus index value", strHead + strVertex + "   10140 1\n 1 2\n       0 3\n 1 1 1 1\n    9\n  99\n",
         "nValue == nCount"},
        {"missing index value", strHead + strVertex + "   10140 1\n 1 3\n       0 5\n 1 1\n    9\n  99\n",
         "nValue == nCount"},
        {"index size 64", "   10000 1 0\n       0       2       2      64\n  99\n",
         "This polygon model is too large and this program cannot open it."},
        {"negative index size", "   10000 1 0\n       0       2       2      -1\n  99\n",
         "This polygon model is too large and this program cannot open it."},
        {"cut off", strHead + "   10120 2\n 1 1\n 0 0 0\n", "ReadLine"},
        {"no element end", strHead + strVertex, "ReadLine"},
        {"bad array title", strHead + "   10120\n", "iRcF == 2"},
        {"more items than titled", strHead + "   10120 0\n 1 1\n 0 0 0\n    9\n  99\n",
         "nElementRead == nElementInTitle"},
        {"fewer items than titled", strHead + "   10120 2\n 1 1\n 0 0 0\n    9\n  99\n",
         "nElementRead == nElementInTitle"},
        {"bad item title", strHead + "   10120 1\n x\n", "iRcF == 2"},
        {"vertex of no line", strHead + "   10120 1\n 1 0\n    9\n  99\n", "nLine > 0"},
        {"vertex of two numbers", strHead + "   10120 1\n 1 1\n 0 0\n    9\n  99\n", "iRcF == 3"},
        {"polygon of no line", strHead + strVertex + "   10140 1\n 1 0\n    9\n  99\n", "nLine > 0"},
        {"polygon flags", strHead + strVertex + "   10140 1\n 1 1\n       0\n    9\n  99\n", "iRcF == 2"},
        {"lines beyond the title", strHead + strVertex + "   10140 1\n 1 1\n       0 3\n 1 1 1\n    9\n  99\n",
         "nLineRead <= nLine"},
        {"unknown vertex", strHead + strVertex + "   10140 1\n 1 2\n       0 3\n 1 1 2\n    9\n  99\n",
         "itFound != zIndexMap.end()"},
        {"index line of no value", strHead + strVertex + "   10140 1\n 1 2\n       0 3\n x\n    9\n  99\n",
         "nRead > 0"},
        {"negative loop size", strHead + strVertex + "   10140 1\n 1 2\n       0 -3\n 1\n    9\n  99\n",
         "nSize >= 0"},
        {"negative loop count", strHead + strVertex + "   10140 1\n 1 2\n       2 -3\n 1\n    9\n  99\n",
         "nCount >= 0"},
        {"normals short of vertices",
         "   10000 1 0\n       0       0       2       3\n" + strVertex +
             "   10130 1\n 1 1\n 0 0 1\n    9\n   10140 1\n 1 3\n       1 3\n 1 1 1\n 1 1\n    9\n  99\n",
         "nValue == nCount"},
        // In normal mode 1 the vertices and vectors pair up by index.
        {"vectors short of vertices",
         "   10000 1 0\n       0       1       2       3\n   10120 2\n 1 1\n 0 0 0\n 2 1\n 1 0 0\n    9\n"
         "   10130 1\n 1 1\n 0 0 1\n    9\n   10140 1\n 1 2\n       0 2\n 1 2\n    9\n  99\n",
         "m_zCoordinates.size() == m_zVectors.size()"},
        {"group of no line", strHead + "   10150 1\n 1 0\n 0\n    9\n  99\n", "nLine > 0"},
        {"group of one line", strHead + strVertex + "   10140 1\n 1 2\n       0 3\n 1 1 1\n    9\n"
                                        "   10150 1\n 1 1\n 1\n 1\n    9\n  99\n",
         "nLineRead <= nLine"},
        {"group count", strHead + "   10150 1\n 1 2\n x\n    9\n  99\n", "nRead == 1"},
        {"unknown polygon", strHead + "   10150 1\n 1 2\n 1\n 4\n    9\n  99\n", "itFound != zIndexMap.end()"},
        {"long line", strHead + "   10120 1\n 1 1\n" + strLong + "\n    9\n  99\n",
         "iEndPos - m_iNextPos + 1 < LINE_BUFFER_SIZE"},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        // A new scope for each case, so that a check logged by one text cannot satisfy the next.
        QrvErrorLogScope zLog;
        std::unique_ptr<KxmDefaultPolygonSet> pzOut;
        bool bThrown = false;
        try {
            KelPolygonSetTextReader zReader;
            // Inside the try block because the empty text is refused here, before any reading
            // starts.
            zReader.SetPolygonSetText(c.strText);
            zReader.ReadPolygonSet(pzOut);
        } catch (const KxuException&) {
            bThrown = true;
        }
        EXPECT_TRUE(bThrown);
        // Holds even for texts that fail in their last array, since the reader gives the set away
        // only at the end.
        EXPECT_EQ(nullptr, pzOut);
        EXPECT_TRUE(zLog.HasExact(nullptr, c.acCheck));
        // Broken texts are useful seeds too, as they lead the fuzz target straight to the checks.
        Seed(std::string("bad ") + c.acName, c.strText);
    }
    // 63 bits still fit.
    EXPECT_NE(nullptr, ReadText("   10000 1 0\n       0       2       2      63\n  99\n"));
}

// Follows the message shown to the user, which comes in addition to the exception.
TEST(KelPolygonSetText, TooLargeASetIsShownAsAnError)
{
    // Static, because the callback is a plain function pointer: the lambda cannot capture anything
    // but may use a static variable.
    static std::vector<std::string> s_vShown;
    // The vector lives on between runs of the test in one process, so entries of an earlier run
    // have to go.
    s_vShown.clear();
    AX_MESSAGE_CALLBACK pfBefore = ax_SetMessageCallback([](int iKind, int iLevel, const char* acText) {
        s_vShown.push_back(std::to_string(iKind) + " " + std::to_string(iLevel) + " " + acText);
        return 0;
    });
    QrvErrorLogScope zLog;
    EXPECT_THROW(ReadText("   10000 1 0\n       0       2       2      64\n  99\n"), KxuException);
    // Puts the earlier callback back before the comparison, so later tests do not report into this
    // vector.
    ax_SetMessageCallback(pfBefore);
    // One entry of kind 3 and level 1 means that the message was shown exactly once.
    EXPECT_EQ(std::vector<std::string>{"3 1 This polygon model is too large and this program cannot open it."},
              s_vShown);
}

// Checks both null arguments first and then a proper call on the same reader.
TEST(KelPolygonSetText, ReadingIntoASetNeedsTheSetAndTheGroupMap)
{
    KelPolygonSetTextReader zReader;
    // One line is enough for three calls: the two with a null argument fail before they read
    // anything, so the element end is still there for the last one.
    zReader.SetPolygonSetText(END);
    KxmDefaultPolygonSet zSet(2, 2);
    KelPolygonSetReader::IndexMap zMap;
    // An entry from before, which has to be gone at the end although the set read has no groups.
    zMap[5] = 5;
    QrvErrorLogScope zLog;
    EXPECT_THROW(zReader.ReadDefaultPolygonSet(nullptr, &zMap), KxuException);
    EXPECT_TRUE(zLog.Raised("pzPolySet != 0"));
    EXPECT_THROW(zReader.ReadDefaultPolygonSet(&zSet, nullptr), KxuException);
    EXPECT_TRUE(zLog.Raised("pzPolygonGroupMap != 0"));
    // The caller's map is emptied before it takes the keys of this set.
    zReader.ReadDefaultPolygonSet(&zSet, &zMap);
    EXPECT_TRUE(zMap.empty());
}

// The keys of one set are not seen by the next one read with the same reader.
TEST(KelPolygonSetText, KeysDoNotCarryOverToTheNextSet)
{
    // Defines vertex key 7, which becomes vertex 1 of the first set.
    const std::string strFirst =
        "   10000 1 0\n       0       2       2       3\n   10120 1\n 7 1\n 0 0 0\n    9\n  99\n";
    // Uses key 7 without a vertex array of its own. If the map of the first read were still
    // filled, the key would be found and the polygon would point to a vertex that this set does
    // not have.
    const std::string strSecond =
        "   10000 1 0\n       0       2       2       3\n   10140 1\n 1 2\n       0 3\n 7 7 7\n    9\n  99\n";
    KelPolygonSetTextReader zReader;
    zReader.SetPolygonSetText(strFirst + strSecond);
    std::unique_ptr<KxmDefaultPolygonSet> pzFirst;
    zReader.ReadPolygonSet(pzFirst);
    ASSERT_NE(nullptr, pzFirst);
    std::unique_ptr<KxmDefaultPolygonSet> pzSecond;
    QrvErrorLogScope zLog;
    // The position carries on behind the first element end, unlike the keys, so this call reads
    // the second element.
    EXPECT_THROW(zReader.ReadPolygonSet(pzSecond), KxuException);
    EXPECT_TRUE(zLog.Raised("itFound != zIndexMap.end()"));
    EXPECT_EQ(nullptr, pzSecond);
}

// Cuts a full text behind each of its lines in turn. A prefix lacks at least the element end, so
// it must not pass for a smaller set.
TEST(KelPolygonSetText, EveryTruncationIsRefused)
{
    std::unique_ptr<KxmDefaultPolygonSet> pzSet = MakeHoledSet();
    const std::string str = WriteText(pzSet.get(), 3);
    // Starts with the title line alone. The condition n + 1 < str.size() leaves out the last line
    // feed, because that cut would give the whole valid text.
    for (size_t n = str.find('\n'); n + 1 < str.size(); n = str.find('\n', n + 1)) {
        QrvErrorLogScope zLog;
        // The offset of the cut is printed on failure, which tells where the text was accepted too
        // early.
        EXPECT_THROW(ReadText(str.substr(0, n + 1)), KxuException) << n;
    }
}
