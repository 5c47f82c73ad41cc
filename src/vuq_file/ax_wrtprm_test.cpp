// Primitive records: the transformation block written and read back, the
// dummy record, the choice of the kind writer, and body readers that refuse
// what a file cannot hold.
#include "vuq_file/ax_wrtprm.h"

#include "vuq_file/RecordFileTestSupport.h"

#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using rectest::Capture;

// A stream holding the text, at its start.
FILE* StreamOf(const std::string& str)
{
    // Returns null when no temporary file can be opened, so the callers assert on the stream
    // first; they also close it. The rewind is needed between the write and the first read, since
    // both share one file position.
    FILE* pzFile = std::tmpfile();
    if (pzFile != nullptr) {
        std::fputs(str.c_str(), pzFile);
        std::rewind(pzFile);
    }
    return pzFile;
}

// Identity rotation with the translation 10, 20, 30 in entries 3, 7 and 11. Three different
// values, so that a swapped or wrongly scaled entry shows up in the comparison.
const double s_adMatrix[16] = {1, 0, 0, 10, 0, 1, 0, 20, 0, 0, 1, 30, 0, 0, 0, 1};

TEST(PrimitiveRecordTest, TransformationBlockRoundTrip)
{
    int iRc = -1;
    const std::string str = Capture([](FILE* f) { return ax_wrttrns(f, 0.5, s_adMatrix); }, &iRc);
    ASSERT_EQ(0, iRc);
    // With three values to a line, the translation moves one column per row: entry 3 opens the
    // second line (10 * 0.5 = 5), entry 7 is the middle of the third (20 * 0.5 = 10) and entry 11
    // ends the fourth (30 * 0.5 = 15). Entry 15 stands alone on the sixth.
    EXPECT_EQ("   1.0000000000000000E+00   0.0000000000000000E+00   0.0000000000000000E+00\n"
              "   5.0000000000000000E+00   0.0000000000000000E+00   1.0000000000000000E+00\n"
              "   0.0000000000000000E+00   1.0000000000000000E+01   0.0000000000000000E+00\n"
              "   0.0000000000000000E+00   1.0000000000000000E+00   1.5000000000000000E+01\n"
              "   0.0000000000000000E+00   0.0000000000000000E+00   0.0000000000000000E+00\n"
              "   1.0000000000000000E+00\n",
              str)
        << "the translation halved, the rotation kept";
    FILE* pzFile = StreamOf(str);
    ASSERT_NE(nullptr, pzFile);
    double ad[16];
    ASSERT_EQ(0, ax_redtrns(pzFile, ad));
    std::fclose(pzFile);
    // Exact comparison is right here: halves and small whole numbers survive 17 significant digits
    // without rounding. The reader does not undo the scale, so the halved translation is what
    // comes back.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ((i == 3 || i == 7 || i == 11) ? s_adMatrix[i] * 0.5 : s_adMatrix[i], ad[i]) << i;

    // Cut short: one of the first five lines, or the last one, is missing.
    struct Case {
        const char* acName;
        size_t nLines;
        int iRc;
    };
    // Two lines hold 6 values and stop among the first five lines, which gives 2; five lines hold
    // 15 and lack just the 16th value, which gives 3.
    for (const Case& z : {Case{"two lines", 2, 2}, Case{"five lines", 5, 3}}) {
        size_t iCut = 0;
        // Each pass moves the cut just past the next line end, so the text keeps whole lines and
        // the reader meets a missing line, not a broken one.
        for (size_t i = 0; i < z.nLines; ++i)
            iCut = str.find('\n', iCut) + 1;
        FILE* pzShort = StreamOf(str.substr(0, iCut));
        ASSERT_NE(nullptr, pzShort);
        EXPECT_EQ(z.iRc, ax_redtrns(pzShort, ad)) << z.acName;
        std::fclose(pzShort);
    }
}

TEST(PrimitiveRecordTest, FaceListBodies)
{
    std::string strMatrix;
    strMatrix = Capture([](FILE* f) { return ax_wrttrns(f, 1.0, s_adMatrix); });
    struct Case {
        const char* acName;
        std::string strBody;
        int iRc;
        int32_t iKind;
        int32_t nId;
    };
    // Every body is face type and count, then the ids, then the matrix. Ids stand ten to a line,
    // so eleven of them force the reader on to a second line. The count 9999999 must give 5, while
    // a count of 3 with two ids present is small enough to pass that check and fails later with 2.
    const Case azCase[] = {
        {"trimmed surfaces", "       1       2\n       4       5\n" + strMatrix, 0, AX_TYPE_TSUR, 2},
        {"faces over two lines",
         "       2      11\n       1       2       3       4       5       6       7       8       9      10\n"
         "      11\n" +
             strMatrix,
         0, AX_TYPE_FACE, 11},
        {"no id", "       2       0\n" + strMatrix, 0, AX_TYPE_FACE, 0},
        {"face type 3", "       3       1\n       1\n" + strMatrix, 99, 0, 0},
        {"a count the file cannot hold", "       2 9999999\n       1\n" + strMatrix, 5, 0, 0},
        {"a short id line", "       2       3\n       1       2\n" + strMatrix, 2, 0, 0},
        {"no transformation", "       1       1\n       4\n", 3, 0, 0},
    };
    for (const Case& z : azCase) {
        FILE* pzFile = StreamOf(z.strBody);
        ASSERT_NE(nullptr, pzFile);
        int32_t iKind = 0;
        // Starts at -1 so that the case without ids proves the reader stored the 0 itself.
        int32_t nId = -1;
        int32_t* aiId = nullptr;
        double ad[16];
        EXPECT_EQ(z.iRc, ax_redasf(pzFile, &iKind, &nId, &aiId, ad)) << z.acName;
        std::fclose(pzFile);
        if (z.iRc == 0) {
            EXPECT_EQ(z.iKind, iKind) << z.acName;
            ASSERT_EQ(z.nId, nId) << z.acName;
            // The two trimmed surfaces have the ids 4 and 5, hence i + 4; the eleven faces are
            // numbered from 1. The null test covers the case without ids, where no block is handed
            // out.
            for (int32_t i = 0; i < nId && aiId != nullptr; ++i)
                EXPECT_EQ(z.nId == 2 ? i + 4 : i + 1, aiId[i]) << z.acName;
        } else {
            EXPECT_EQ(nullptr, aiId) << z.acName << ": nothing handed out";
        }
        // Runs for the failed cases too, with a null pointer in the variable whose address is
        // passed.
        void* pv = aiId;
        ax_free(&pv);
    }
}

TEST(PrimitiveRecordTest, NumberBodies)
{
    const std::string strMatrix = Capture([](FILE* f) { return ax_wrttrns(f, 1.0, s_adMatrix); });
    FILE* pzFile = StreamOf("   5.0000000000000000E+01   2.0000000000000000E+00   1.0000000000000000E+00\n" +
                            strMatrix);
    ASSERT_NE(nullptr, pzFile);
    double adValue[3];
    double ad[16];
    ASSERT_EQ(0, ax_redcyl(pzFile, adValue, ad));
    std::fclose(pzFile);
    EXPECT_EQ(50.0, adValue[0]);
    EXPECT_EQ(1.0, adValue[2]);
    // Entry 11 is the z translation, so 30 shows that the matrix was read from the line right
    // after the three radii and height values, unscaled.
    EXPECT_EQ(30.0, ad[11]);
    pzFile = StreamOf("       7\n" + strMatrix);
    ASSERT_NE(nullptr, pzFile);
    int32_t iIndex = 0;
    ASSERT_EQ(0, ax_redmcr(pzFile, &iIndex, ad));
    std::fclose(pzFile);
    EXPECT_EQ(7, iIndex);
    EXPECT_EQ(1, ax_redsph(nullptr, nullptr, nullptr, ad)) << "null outputs";
}

class PrimitiveWriterTest : public rectest::RecordFileFixture {};

TEST_F(PrimitiveWriterTest, TheKindWriterByType)
{
    _AX_BODY* pzBody = NewCubeBody();
    _AX_PRIMITIVE* pzPrimitive = AddPrimitive(pzBody, 1);
    pzPrimitive->iColor = 4;
    pzPrimitive->iPrimitiveType = AX_PRM_DUMMY;
    int iRc = -1;
    EXPECT_EQ("       3\n     899       4\n", Capture([&](FILE* f) { return ax_wrtprm(f, 3, pzPrimitive); }, &iRc));
    EXPECT_EQ(0, iRc);
    pzPrimitive->iPrimitiveType = 20;
    // 20 lies between the last kind of the table (19) and the dummy (99). The empty capture shows
    // that the type is checked before the id line goes out.
    EXPECT_EQ("", Capture([&](FILE* f) { return ax_wrtprm(f, 3, pzPrimitive); }, &iRc));
    EXPECT_EQ(30, iRc) << "Illegal type";
    // A kind whose data cannot be read is refused, not written in part.
    pzPrimitive->iPrimitiveType = AX_PRM_CYLINDER;
    EXPECT_EQ("", Capture([&](FILE* f) { return ax_wrtprm(f, 3, pzPrimitive); }, &iRc));
    EXPECT_EQ(2, iRc);
}

} // namespace
