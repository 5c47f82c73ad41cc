// The file header, the body information block and the preview block: the
// golden text of each, the switch characters, the unit scaling and the
// failures that must not pass for success.
#include "vuq_file/record_file/ax_WriteHeaderRecords.h"

#include "vuq_file/record_file/RecordFileTestSupport.h"
#include "vuq_file/record_file/ax_ReadPreviewData.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/qox3_interface/ax_CreateMeshNFaceWithInnerLoopForBody.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"

#include "mox_model/polygon/KxmMeshNPolygonSet.h"
#include "mox_model/rep/KxmPolygonVolume.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using rectest::Capture;
using rectest::Lines;

// Adds nothing to the shared fixture. It names the suite, and each test gets its model in
// m_pzModel and its bodies from NewCubeBody.
class HeaderRecordTest : public rectest::RecordFileFixture {};

// One switch line at rest: a character per switch, 80 to the line. Switch n stands on line n / 80
// at column n % 80, so switch 319 is the last character of the fourth line.
const char* const s_acZeros80 = "00000000000000000000000000000000000000000000000000000000000000000000000000000000";

TEST_F(HeaderRecordTest, FileHeaderGoldenText)
{
    int iRc = -1;
    // Capture returns the text that was written and stores the writer's return code through the
    // pointer. The code starts at -1, so a call that never ran cannot look like the expected 0.
    const std::string str = Capture([](FILE* p) { return ax_wrthed(p); }, &iRc);
    ASSERT_EQ(0, iRc);
    std::vector<std::string> vExpected = {
        " 103   1   2   7   0 20240131 123456    103211   5  1  2",
        "     1.00000E+00     1.00000E+00     0.00000E+00     0.00000E+00     1.00000E+20",
        "   1   7   2   1 20240131 123457   103   121",
        s_acZeros80,
        s_acZeros80,
        s_acZeros80,
        s_acZeros80,
        "     1.00000E-02     1.00000E-12     1.00000E-03     1.00000E+00",
        "     0.00000E+00     1.00000E-02     1.00000E-02     0.00000E+00",
        "     0.00000E+00     0.00000E+00     0.00000E+00     0.00000E+00",
        "     0.00000E+00     0.00000E+00     0.00000E+00     0.00000E+00",
    };
    // The literal holds 11 lines. With these 8 blank ones, the two integer lines and the 9 blank
    // ones at the end, the header comes to its 30 lines, so blank lines count as part of the
    // layout.
    for (int i = 0; i < 8; ++i)
        vExpected.push_back("");
    vExpected.push_back("         0         0         0         0");
    vExpected.push_back("         0         0         0         0");
    for (int i = 0; i < 9; ++i)
        vExpected.push_back("");
    EXPECT_EQ(vExpected, Lines(str));
    EXPECT_EQ(30u, Lines(str).size());
}

TEST_F(HeaderRecordTest, SwitchesAboveThirtyFiveKeepTheirValues)
{
    // The four values cover both forms of a switch. 12 and 35 fit one character, a digit or a
    // letter, with 35 as the last that fits. 40 and 130 do not fit. They also spread over three of
    // the four lines, which checks the line and column of each.
    ax_SetSwitch(12, 12);
    ax_SetSwitch(40, 40);
    ax_SetSwitch(140, 130);
    ax_SetSwitch(319, 35);
    const std::vector<std::string> v = Lines(Capture([](FILE* p) { return ax_wrthed(p); }));
    ASSERT_EQ(30u, v.size());
    std::string strFirst(s_acZeros80);
    // Letters go on after 9, so 10 is a, 12 is c and 35 is z.
    strFirst[12] = 'c';
    strFirst[40] = '*';
    // A value above 35 leaves a star in its column and is appended after the 80 characters as two
    // hexadecimal digits: 40 gives 28, and 130 on the next line gives 82.
    EXPECT_EQ(strFirst + "28", v[3]) << "40 is no longer written as 0";
    std::string strSecond(s_acZeros80);
    strSecond[140 - 80] = '*';
    EXPECT_EQ(strSecond + "82", v[4]);
    std::string strLast(s_acZeros80);
    strLast[79] = 'z';
    EXPECT_EQ(strLast, v[6]);

    // Read back, every switch has its value.
    for (int iLine = 0; iLine < 4; ++iLine) {
        // The four switch lines start at the fourth line of the header, hence the offset of 3.
        // Comparing with the live switches also covers those the test did not set.
        int32_t ai[AX_RECORD_SWITCHES_PER_LINE];
        ASSERT_EQ(AX_RECORD_OK, ax_ParseSwitchLine(v[3 + iLine].c_str(), ai));
        for (int i = 0; i < AX_RECORD_SWITCHES_PER_LINE; ++i) {
            int iValue = 0;
            ax_GetSwitch(iLine * AX_RECORD_SWITCHES_PER_LINE + i, &iValue);
            EXPECT_EQ(iValue, ai[i]) << iLine * AX_RECORD_SWITCHES_PER_LINE + i;
        }
    }
}

TEST_F(HeaderRecordTest, VersionOneFormAndOriginalUnit)
{
    // The unit 25.4 and the fit tolerance 2.54 are chosen so that their quotient is a plain 0.1,
    // which makes a missing or doubled division easy to see.
    ASSERT_EQ(0, ax_SetModelOutputNutFileVer(m_pzModel, 1, 0, 0, 0));
    ASSERT_EQ(0, ax_SetModelOrgUnit(m_pzModel, 25.4));
    ASSERT_EQ(0, ax_SetModelTolFitOrg(m_pzModel, 2.54));
    std::vector<std::string> v = Lines(Capture([](FILE* p) { return ax_wrthed(p); }));
    ASSERT_EQ(30u, v.size());
    EXPECT_EQ("     1.00000E+00     0.00000E+00     2.54000E+00     1.00000E+20", v[1]) << "four reals, unscaled";
    // With the switch on, the line carries the original unit itself and the lengths are divided by
    // it: 2.54 / 25.4 = 0.1 and 1E+20 / 25.4 = 3.93701E+18. With it off, the unit is written as 1
    // and nothing is divided.
    ax_SetSwitch(AX_SW_RESERVE_ORG_UNIT, 1);
    v = Lines(Capture([](FILE* p) { return ax_wrthed(p); }));
    EXPECT_EQ("     2.54000E+01     0.00000E+00     1.00000E-01     3.93701E+18", v[1]);
    // Every tolerance but index 3 (an angle) divided by the unit.
    EXPECT_EQ("     3.93701E-04     3.93701E-14     3.93701E-05     1.00000E+00", v[7]);
}

TEST_F(HeaderRecordTest, CadIdsAndProductId)
{
    // The expected lines are those of the golden text, so 166 must leave no trace in the
    // destination id or in the product id.
    ax_SetModelDstCadId(m_pzModel, 166);
    std::vector<std::string> v = Lines(Capture([](FILE* p) { return ax_wrthed(p); }));
    EXPECT_EQ(" 103   1   2   7   0 20240131 123456    103211   5  1  2", v[0]) << "166 is written as 121";
    EXPECT_EQ("   1   7   2   1 20240131 123457   103   121", v[2]);

    // The product id follows both ids. It goes from 103211 to 201231 when the origin changes from
    // 103 to 201 and the destination from 121 to 123.
    ax_SetModelOrgCadId(m_pzModel, 201);
    ax_SetModelDstCadId(m_pzModel, 123);
    v = Lines(Capture([](FILE* p) { return ax_wrthed(p); }));
    EXPECT_EQ(" 201   1   2   7   0 20240131 123456    201231   5  1  2", v[0]);
    // With the variable set, the origin is written as 103 although the model holds 201, while the
    // destination 123 stays. It is removed right after the capture, because the environment
    // belongs to the process and would reach later tests.
    setenv("WRITE_MODIFIED_HEADER", "1", 1);
    v = Lines(Capture([](FILE* p) { return ax_wrthed(p); }));
    unsetenv("WRITE_MODIFIED_HEADER");
    EXPECT_EQ(" 103   1   2   7   0 20240131 123456    103231   5  1  2", v[0]);
    EXPECT_EQ("   1   7   2   1 20240131 123457   103   123", v[2]);
}

TEST_F(HeaderRecordTest, ARecordWithALineBreakIsRefused)
{
    // The model accepts the text with the break, so the refusal has to come from the header
    // writer. The return code starts at 0 here because 2 is expected.
    ASSERT_EQ(0, ax_SetModelKernelRecord(m_pzModel, 2, "two\nlines"));
    int iRc = 0;
    const std::string str = Capture([](FILE* p) { return ax_wrthed(p); }, &iRc);
    EXPECT_EQ(2, iRc);
    EXPECT_EQ("", str) << "nothing of the header is written";
}

TEST_F(HeaderRecordTest, BodyHeaderGoldenText)
{
    _AX_BODY* pzBody = NewCubeBody();
    // The three values set here are fields 1, 2 and 5 of the block's line of reals. Fields 3 and 4
    // are what the new body already holds.
    ASSERT_EQ(0, ax_SetBodyOrgUnit(pzBody, 25.4));
    ASSERT_EQ(0, ax_SetBodyWeightUnit(pzBody, 1.0));
    ASSERT_EQ(0, ax_SetBodyShortestCurve(pzBody, 0.5));
    int iRc = -1;
    const std::string str = Capture([&](FILE* p) { return ax_WriteBodyHeader(pzBody, p); }, &iRc);
    ASSERT_EQ(0, iRc);
    // The "  9" closes the information block and the "  99" closes the whole body header. With the
    // preview switch off, nothing stands between them.
    EXPECT_EQ("     104\n"
              "       1\n"
              "     2.54000E+01     1.00000E+00     1.00000E-02     1.00000E-03     5.00000E-01\n"
              "  9\n"
              "  99\n",
              str);
}

TEST_F(HeaderRecordTest, AFailedWriteOfTheBodyHeaderIsReported)
{
    _AX_BODY* pzBody = NewCubeBody();
    // Writes to this device fail for lack of space, but stdio may notice that at the write or not
    // before the flush. Both codes are therefore accepted; returning 0 is the failure. Platforms
    // without the device skip the test.
    FILE* pzFull = std::fopen("/dev/full", "w");
    if (pzFull == nullptr)
        GTEST_SKIP() << "/dev/full not available";
    const int iRc = ax_WriteBodyHeader(pzBody, pzFull);
    std::fclose(pzFull);
    EXPECT_TRUE(iRc == 41 || iRc == 42) << iRc;
}

// A triangle and a square with a triangular hole, in one mesh face.
KelPreviewMesh PreviewOfTwoPolygons()
{
    KelPreviewMesh z;
    // Points 0 to 3 are the corners of the unit square and 4 to 6 the triangular hole. The first
    // polygon reuses corners 0 to 2, so points are shared between polygons.
    z.vzPoint = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0.25, 0.25, 0}, {0.5, 0.25, 0}, {0.25, 0.5, 0}};
    KelPreviewPolygon zTriangle;
    zTriangle.aiAttr = {1, 2, 3, 4, 5};
    zTriangle.vvLoop = {{0, 1, 2}};
    KelPreviewPolygon zHoled;
    // The first loop is the outline and the second the hole. The attributes keep their default of
    // 0, which shows that they are written even when nobody set them.
    zHoled.vvLoop = {{0, 1, 2, 3}, {4, 5, 6}};
    z.vzPolygon = {zTriangle, zHoled};
    z.vvFace = {{0, 1}};
    return z;
}

TEST_F(HeaderRecordTest, PreviewBlockGoldenText)
{
    const KelPreviewMesh zMesh = PreviewOfTwoPolygons();
    KelRecordText zText;
    // Indexes count from 0 in memory and from 1 in the text: loop {4, 5, 6} becomes "5 6 7". Loop
    // numbers start again at 1 in each polygon, as the second polygon shows.
    ax_FormatPreviewBlock(zMesh, true, &zText);
    const std::string strPoints =
        "       1       2\n"
        "       7\n"
        "       1   0.00000000000000E+00   0.00000000000000E+00   0.00000000000000E+00\n"
        "       2   1.00000000000000E+00   0.00000000000000E+00   0.00000000000000E+00\n"
        "       3   1.00000000000000E+00   1.00000000000000E+00   0.00000000000000E+00\n"
        "       4   0.00000000000000E+00   1.00000000000000E+00   0.00000000000000E+00\n"
        "       5   2.50000000000000E-01   2.50000000000000E-01   0.00000000000000E+00\n"
        "       6   5.00000000000000E-01   2.50000000000000E-01   0.00000000000000E+00\n"
        "       7   2.50000000000000E-01   5.00000000000000E-01   0.00000000000000E+00\n";
    const std::string strFacets =
        "       2       4\n"
        "       2\n"
        "       1       1       1       2       3       4       5\n"
        "       1       3\n"
        "       1       2       3\n"
        "       2       2       0       0       0       0       0\n"
        "       1       4\n"
        "       1       2       3       4\n"
        "       2       3\n"
        "       5       6       7\n";
    const std::string strFaces =
        "       3       6\n"
        "       1\n"
        "       1       2\n"
        "       1       2\n";
    EXPECT_EQ("     105       3\n" + strPoints + strFacets + strFaces + "  9\n", zText.Text());

    // Before version 2.6 the faces stay out.
    zText.Clear();
    // The formatter appends, so the text has to be cleared before the second call. Without faces
    // the sub-record count in the head drops from 3 to 2 along with the sub-record.
    ax_FormatPreviewBlock(zMesh, false, &zText);
    EXPECT_EQ("     105       2\n" + strPoints + strFacets + "  9\n", zText.Text());
}

TEST_F(HeaderRecordTest, ABodyWithoutPreviewMeshHasNoPreviewBlock)
{
    _AX_BODY* pzBody = NewCubeBody();
    ax_SetSwitch(AX_SW_WRITE_PREVIEW_DATA, 1);
    // The switch alone does not produce a block. The five lines are those of the plain body
    // header, so no empty block is written either.
    const std::string str = Capture([&](FILE* p) { return ax_WriteBodyHeader(pzBody, p); });
    EXPECT_EQ(std::string::npos, str.find("     105"));
    EXPECT_EQ(5u, Lines(str).size());
}

// The preview block of a body header: from "     105" to its "  9".
std::string PreviewBlockOf(const std::string& strHeader)
{
    const size_t iBegin = strHeader.find("     105");
    if (iBegin == std::string::npos)
        return std::string();
    // The search starts at the head because the information block before it ends with the same "
    // 9" line. The terminator is five characters long with its two line breaks, and adding 5 keeps
    // it in the result.
    const size_t iEnd = strHeader.find("\n  9\n", iBegin);
    return iEnd == std::string::npos ? std::string() : strHeader.substr(iBegin, iEnd + 5 - iBegin);
}

TEST_F(HeaderRecordTest, PreviewOfAMeshWithPolygonsAndFacesRoundTrips)
{
    // The mesh of PreviewOfTwoPolygons, made the way the readers make it.
    _AX_BODY* pzBody = NewCubeBody();
    // The arrays are flat. Polygon 0 has 1 loop and polygon 1 has 2; those loops have 3, 4 and 3
    // vertices, which makes the 10 entries of aiVertex. Each attribute array holds one value per
    // polygon, so polygon 0 gets 1 to 5 and polygon 1 zeros.
    const double adPoint[21] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0.25, 0.25, 0, 0.5, 0.25, 0, 0.25, 0.5, 0};
    const int anLoop[2] = {1, 2};
    const int anVertex[3] = {3, 4, 3};
    const int aiVertex[10] = {0, 1, 2, 0, 1, 2, 3, 4, 5, 6};
    const int anFacePolygon[1] = {2};
    const int aiFace0[2] = {0, 1};
    const int* const aaiFace[1] = {aiFace0};
    const int aiAttr0[2] = {1, 0}, aiAttr1[2] = {2, 0}, aiAttr2[2] = {3, 0}, aiAttr3[2] = {4, 0},
              aiAttr4[2] = {5, 0};
    ASSERT_EQ(0, ax_SetMeshNFaceWithInnerLoopForBody(pzBody, nullptr, 7, adPoint, nullptr, nullptr, 2, anLoop,
                                                     anVertex, aiVertex, 1, anFacePolygon, aaiFace, aiAttr0, aiAttr1,
                                                     aiAttr2, aiAttr3, aiAttr4));
    int bHas = -1;
    KelPreviewMesh zMesh;
    ASSERT_EQ(0, ax_ReadBodyPreviewMesh(pzBody, &bHas, &zMesh));
    EXPECT_EQ(1, bHas);
    KelRecordText zExpected;
    // The expected block comes from the formatter, whose text is pinned by the golden test above.
    // This test therefore covers the way from the body to KelPreviewMesh and back.
    ax_FormatPreviewBlock(PreviewOfTwoPolygons(), true, &zExpected);

    ax_SetSwitch(AX_SW_WRITE_PREVIEW_DATA, 1);
    int iRc = -1;
    const std::string strFirst =
        PreviewBlockOf(Capture([&](FILE* p) { return ax_WriteBodyHeader(pzBody, p); }, &iRc));
    ASSERT_EQ(0, iRc);
    EXPECT_EQ(zExpected.Text(), strFirst) << "polygons with their attributes and loops, and the mesh face";

    // Read into a body without preview, written again: the same bytes.
    _AX_BODY* pzCopy = NewCubeBody();
    FILE* pzFile = std::tmpfile();
    ASSERT_NE(nullptr, pzFile);
    // The reader is called with the stream behind the "     105" line and takes the sub-record
    // count, 3, as an argument. That line is cut off here.
    const size_t iHead = strFirst.find('\n') + 1;
    std::fputs(strFirst.substr(iHead).c_str(), pzFile);
    std::rewind(pzFile);
    EXPECT_EQ(0, ax_ReadPreviewData(pzCopy, 0, pzFile, 3));
    std::fclose(pzFile);
    const std::string strSecond =
        PreviewBlockOf(Capture([&](FILE* p) { return ax_WriteBodyHeader(pzCopy, p); }, &iRc));
    EXPECT_EQ(0, iRc);
    EXPECT_EQ(strFirst, strSecond);
}

TEST_F(HeaderRecordTest, APreviewMeshWithACountButNoArrayIsLeftOut)
{
    _AX_BODY* pzBody = NewCubeBody();
    const double adPoint[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    const int anVertex[1] = {3};
    const int aiVertex[3] = {0, 1, 2};
    ASSERT_EQ(0, ax_SetMeshNForBody(pzBody, nullptr, 3, adPoint, nullptr, nullptr, 1, anVertex, aiVertex, nullptr,
                                    nullptr, nullptr, nullptr, nullptr));
    mox::KxmPolygonVolume* pzVolume = nullptr;
    ASSERT_EQ(0, ax_GetBodyMeshN(pzBody, &pzVolume));
    ASSERT_NE(nullptr, pzVolume);
    // The face count can be set on the concrete polygon set, so the cast is needed to put the mesh
    // into an inconsistent state that the normal setters do not build.
    auto* pzSet = dynamic_cast<mox::KxmMeshNPolygonSet*>(pzVolume->GetPolygonSet());
    ASSERT_NE(nullptr, pzSet);
    // A face count without faces: the faces cannot be written as they are.
    pzSet->SetFaceCount(1);
    int bHas = -1;
    KelPreviewMesh zMesh;
    EXPECT_EQ(3, ax_ReadBodyPreviewMesh(pzBody, &bHas, &zMesh));
    EXPECT_EQ(0, bHas);
    ax_SetSwitch(AX_SW_WRITE_PREVIEW_DATA, 1);
    int iRc = -1;
    const std::string str = Capture([&](FILE* p) { return ax_WriteBodyHeader(pzBody, p); }, &iRc);
    // An unusable preview does not fail the body header. The block is dropped and the rest is
    // written with return code 0.
    EXPECT_EQ(0, iRc);
    EXPECT_EQ(std::string::npos, str.find("     105")) << "no preview of made-up faces";
    // The count matches the missing face array again before anything else walks or releases the
    // mesh.
    pzSet->SetFaceCount(0);
}

TEST_F(HeaderRecordTest, ALoopOfNoVertexKeepsItsVertexLine)
{
    KelPreviewMesh z;
    z.vzPoint = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    KelPreviewPolygon zPolygon;
    // The empty loop comes first on purpose: a mistake in its lines would shift the loop that
    // follows.
    zPolygon.vvLoop = {{}, {0, 1, 2}};
    z.vzPolygon = {zPolygon};
    KelRecordText zText;
    ax_FormatPreviewBlock(z, false, &zText);
    // The blank line is the vertex line of the empty loop. A reader that expects one vertex line
    // per loop would otherwise take "2 3" as vertices.
    EXPECT_NE(std::string::npos, zText.Text().find("       1       0\n\n       2       3\n       1       2       3\n"))
        << zText.Text();
    // The reader takes that line and the loop after it whole.
    _AX_BODY* pzBody = NewCubeBody();
    FILE* pzFile = std::tmpfile();
    ASSERT_NE(nullptr, pzFile);
    const std::string& str = zText.Text();
    std::fputs(str.substr(str.find('\n') + 1).c_str(), pzFile);
    std::rewind(pzFile);
    // The count is 2 because the block was formatted without faces.
    EXPECT_EQ(0, ax_ReadPreviewData(pzBody, 0, pzFile, 2));
    std::fclose(pzFile);
    int bHas = 0;
    KelPreviewMesh zRead;
    ASSERT_EQ(0, ax_ReadBodyPreviewMesh(pzBody, &bHas, &zRead));
    ASSERT_EQ(1u, zRead.vzPolygon.size());
    EXPECT_EQ(zPolygon.vvLoop, zRead.vzPolygon[0].vvLoop);
}

} // namespace
