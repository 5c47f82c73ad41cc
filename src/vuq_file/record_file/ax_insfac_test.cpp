// Reading face groups: version-2 faces with holes, UV curves whose 2D and
// 3D curves come from carrier records, loop types; version-1 faces whose
// UV curves the relation group made, seams among them; and the records the
// readers refuse.
#include "vuq_file/record_file/ax_insfac.h"

#include "vuq_file/record_file/RecordReadFixtureTestSupport.h"
#include "vuq_file/log/processing/st_RecordElementRead.h"

#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"

#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepUVGeom.h"

#include <gtest/gtest.h>

namespace {

using readtest::MemoryFile;
using readtest::ReadOutcome;
using readtest::RecordReadFixture;

// Five lines that stand before the groups in a body block. Tests that skip them by hand count on
// that number, so adding or removing a line here means changing the loop in
// AFaceThatCannotBeMadeLeavesAnEmptySlotAndReadsOn too.
const char* const s_acBodyHeader = "     104\n       1\n"
                                   "     1.00000E+00     1.00000E+00     1.00000E-02     1.00000E-03     1.00000E-04\n"
                                   "  9\n  99\n";

// A straight curve record from (x0, y0) to (x1, y1) in z = 0.
std::string LineRecord(int iId, double x0, double y0, double x1, double y1)
{
    KelRecordText z;
    z.Format(AX_RECORD_I8 "     302       0       0       0       1       1       0      -1       0\n", iId);
    z.Format("   %.17g %.17g 0.0\n   %.17g %.17g 0.0\n", x0, y0, x1, y1);
    return z.Text();
}

// A carrier of the curve group: a 2D (type code 8) or 3D (10) line.
std::string CarrierRecord(int iId, int iTypeCode, double x0, double y0, double x1, double y1)
{
    // Carriers sit in the curve group next to the real edges and share their ids, so a record id
    // used here must not also be used by a LineRecord of the same group.
    KelRecordText z;
    z.Format(AX_RECORD_I8 "     301       0       0       0       0       0       0       0       0\n", iId);
    // The reals are wrapped three to a line, which is why the fourth one stands alone on the next
    // line.
    z.Format("%8d       0       2       2\n   0.0 0.0 1.0\n   1.0\n", iTypeCode);
    // A 2D line has two numbers a point, four in all, and wraps as three and one. A 3D line has
    // six numbers and fills two lines, with z written as 0.
    if (iTypeCode == AX_CURVE_TYPE_UV)
        z.Format("   %.17g %.17g %.17g\n   %.17g\n", x0, y0, x1, y1);
    else
        z.Format("   %.17g %.17g 0.0\n   %.17g %.17g 0.0\n", x0, y0, x1, y1);
    return z.Text();
}

std::string PointRecord(int iId, double x, double y)
{
    KelRecordText z;
    z.Format(AX_RECORD_I8 "     201       0       1       1       0      -1\n   %.17g %.17g 0.0\n", iId, x, y);
    return z.Text();
}

// A whole group with its count line and its own end line, so it can be appended between two other
// groups. Its one surface has id 1, the id that the face records name first on their second line.
const char* const s_acPlane = "     400       1\n"
                              "       1     402       0       1       1       0      -1\n"
                              "   0.0 0.0 0.0\n   1.0 0.0 0.0\n   0.0 1.0 0.0\n  9\n";

// A square of side 4 with a square hole of side 2 in it: points 1 to 8,
// edges 1 to 4 round the outside, 5 to 8 round the hole.
std::string SquareWithHoleGroups()
{
    // Both rings run counterclockwise: (0,0), (4,0), (4,4), (0,4) outside and (1,1), (3,1), (3,3),
    // (1,3) for the hole. A face that goes round the hole the other way therefore lists its edges
    // negated and in falling order, as -8 -7 -6 -5.
    const double aad[8][2] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {1, 1}, {3, 1}, {3, 3}, {1, 3}};
    std::string str = "     200       8\n";
    for (int i = 0; i < 8; ++i)
        str += PointRecord(i + 1, aad[i][0], aad[i][1]);
    str += "  9\n     300       8\n";
    for (int i = 0; i < 8; ++i) {
        // The index of the next point on the same ring. Outside, i = 3 gives 0, so edge 4 runs
        // from point 4 to point 1. In the hole, i = 4 gives 4 + 1 = 5 and i = 7 gives 4 + 0 = 4,
        // so edge 8 runs from point 8 back to point 5.
        const int j = i < 4 ? (i + 1) % 4 : 4 + (i - 3) % 4;
        str += LineRecord(i + 1, aad[i][0], aad[i][1], aad[j][0], aad[j][1]);
    }
    str += "  9\n";
    str += s_acPlane;
    str += "     501       8\n";
    for (int i = 0; i < 8; ++i) {
        // The same successor rule as for the curves above. The two must agree, since each relation
        // record names the edge and then its start and end point.
        const int j = i < 4 ? (i + 1) % 4 : 4 + (i - 3) % 4;
        KelRecordText z;
        z.Format(AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 "\n", i + 1, i + 1, j + 1);
        str += z.Text();
    }
    str += "  9\n";
    return str;
}

// Gives each test a body to read into and the version 2 settings. The tests build the groups as
// text, pass them through ReadBlock and then look at the lists that hang on m_pzRead.
class FaceReadTest : public RecordReadFixture {
protected:
    void SetUp() override
    {
        RecordReadFixture::SetUp();
        // The model carries the file version, and the version 1 fixture replaces this setting
        // after calling this SetUp.
        ax_SetModelInputNutFileVer(m_pzModel, 2, 7, 0, 0);
        m_pzRead = ReadBody();
    }
    ReadOutcome ReadBlock(const std::string& strGroups)
    {
        // The caller passes whole groups only; the body header before them and the closing 99 line
        // after them are added here.
        const std::string str = s_acBodyHeader + strGroups + "  99\n";
        QrvWriteFuzzSeed("record_reader", SeedName("block"), uint8_t{1}, str.data(), str.size());
        MemoryFile zFile(str);
        const ReadOutcome z = readtest::ReadBodyBlock(zFile.File(), m_pzRead);
        // The end of the file is checked only for a read that succeeded, because a refused record
        // stops the read partway. On success, leftover text would mean that a record took fewer
        // lines than it has.
        if (z.Ok()) {
            EXPECT_TRUE(zFile.AtEnd());
        }
        return z;
    }
    std::vector<AX_ELEMENT*> List(AX_ELEMENT* p, int iList) { return axtest::BrepListOf(p, iList); }
    static mox::KxmSmartPtr<mox::KxmBrepTEdge> Uvc(AX_ELEMENT* p) { return axtest::BrepObjectOf<mox::KxmBrepTEdge>(p); }
    static int32_t IdOf(AX_ELEMENT* p)
    {
        int32_t i = 0;
        ax_getidx(p, &i);
        return i;
    }
    // Goes from the UV curve to its edge and returns the edge's id, which lets a test compare
    // loops with the edge numbers written in the record.
    static int32_t EdgeIdOf(AX_ELEMENT* pzUvc) { return IdOf(vuq::st_RecordHandle(Uvc(pzUvc)->GetEdge())); }

    _AX_BODY* m_pzRead = nullptr;
};

TEST_F(FaceReadTest, AFaceWithAHoleHasAnOuterAndAnInnerLoop)
{
    // The second line names surface 1, 8 edge uses and 2 loops, and its fourth number 1 announces
    // a line of loop types. Then come the loop sizes 4 and 4, the types 1 and 0, and the eight
    // signed uses. The seventh number of the first line, 25, is the transparency checked at the
    // end.
    const std::string strFace = "     601       1\n"
                                "       1       0       1       1       0      -1      25\n"
                                "       1       8       2       1       1       0       0\n"
                                "       4       4\n"
                                "       1       0\n"
                                "       1       2       3       4      -8      -7      -6      -5\n"
                                "  9\n";
    QrvErrorLogScope zLog;
    const ReadOutcome z = ReadBlock(SquareWithHoleGroups() + strFace);
    ASSERT_TRUE(z.Ok()) << z.strStep << " " << z.iRc << readtest::ErrorText();
    const std::vector<AX_ELEMENT*> vFace = List(m_pzRead, AX_LIST_BODY_FACE);
    ASSERT_EQ(1u, vFace.size());
    const std::vector<AX_ELEMENT*> vLoop = List(vFace[0], AX_LIST_FACE_LOOP);
    ASSERT_EQ(2u, vLoop.size());
    // The type in the record and the type in the model differ: 1 in the record becomes 0 for the
    // outer loop, and 0 becomes 1 for the inner one.
    EXPECT_EQ(0, axtest::BrepObjectOf<mox::KxmBrepLoop>(vLoop[0])->GetLoopTypeForVuqInternalUse()) << "outer";
    EXPECT_EQ(1, axtest::BrepObjectOf<mox::KxmBrepLoop>(vLoop[1])->GetLoopTypeForVuqInternalUse()) << "inner";
    const std::vector<AX_ELEMENT*> vInner = List(vLoop[1], AX_LIST_LOOP_UVC);
    ASSERT_EQ(4u, vInner.size());
    // The uses keep their order in the record and the sign becomes the direction, so the first use
    // of the hole, -8, is edge 8 with direction -1.
    EXPECT_EQ(8, EdgeIdOf(vInner[0]));
    EXPECT_EQ(-1, Uvc(vInner[0])->GetDirectionForVuqInternalUse());
    EXPECT_EQ(1, Uvc(List(vLoop[0], AX_LIST_LOOP_UVC)[0])->GetDirectionForVuqInternalUse());
    vuq::KelRecordDisplay zDisplay;
    ASSERT_EQ(0, vuq::st_ReadRecordDisplay(vFace[0], vuq::ST_STYLE_LINE_TYPE, &zDisplay));
    EXPECT_EQ(25, zDisplay.iTransparency);
    EXPECT_EQ(nullptr, ax_GetRednutElementTable(AX_REDNUT_TABLE_FACE)->apzElement) << "the tables are released";
}

TEST_F(FaceReadTest, LoopTypesAndEmptyLaterLoops)
{
    // Type 7 is no loop type; the second loop of no use is left out, the
    // third takes the next loop id.
    const std::string strFace = "     601       1\n"
                                "       1       0       1       1       0      -1\n"
                                "       1       8       3       1       1       0       0\n"
                                "       4       0       4\n"
                                "       7       0       0\n"
                                "       1       2       3       4      -8      -7      -6      -5\n"
                                "  9\n";
    QrvErrorLogScope zLog;
    const ReadOutcome z = ReadBlock(SquareWithHoleGroups() + strFace);
    ASSERT_TRUE(z.Ok()) << z.strStep << readtest::ErrorText();
    const std::vector<AX_ELEMENT*> vLoop = List(List(m_pzRead, AX_LIST_BODY_FACE)[0], AX_LIST_FACE_LOOP);
    ASSERT_EQ(2u, vLoop.size());
    // The unknown type 7 does not fail the read; the loop is made and holds -1.
    EXPECT_EQ(-1, axtest::BrepObjectOf<mox::KxmBrepLoop>(vLoop[0])->GetLoopTypeForVuqInternalUse());
    EXPECT_EQ(2, IdOf(vLoop[1]));
}

TEST_F(FaceReadTest, CarriersGiveTheirCurvesAndGo)
{
    // Edge 1 with a 2D carrier (record 2) and a 3D carrier (record 3).
    std::string str = "     200       2\n" + PointRecord(1, 0, 0) + PointRecord(2, 4, 0) + "  9\n";
    str += "     300       3\n" + LineRecord(1, 0, 0, 4, 0) + CarrierRecord(2, AX_CURVE_TYPE_UV, 0.0, 0.0, 0.4, 0.0) +
           CarrierRecord(3, AX_CURVE_TYPE_UV3D, 0, 0, 4, 0) + "  9\n";
    str += s_acPlane;
    str += "     501       1\n       1       1       2\n  9\n";
    // The sixth number, 2, announces two carrier lists, first 2D and then 3D, and the seventh, 1,
    // a list of boundary flags. After loop size 1, loop type 1 and use 1, the last three lines are
    // therefore 2D carrier 2, 3D carrier 3 and flag 1.
    str += "     601       1\n"
           "       1       0       1       1       0      -1\n"
           "       1       1       1       1       1       2       1\n"
           "       1\n       1\n       1\n       2\n       3\n       1\n  9\n";
    QrvErrorLogScope zLog;
    const ReadOutcome z = ReadBlock(str);
    ASSERT_TRUE(z.Ok()) << z.strStep << readtest::ErrorText();
    // The curve group holds three records, but only edge 1 may stay in the body: a carrier lives
    // just until its curve has been taken.
    EXPECT_EQ(1u, List(m_pzRead, AX_LIST_BODY_EDGE).size()) << "the carriers are deleted";
    const std::vector<AX_ELEMENT*> vUvc =
        List(List(List(m_pzRead, AX_LIST_BODY_FACE)[0], AX_LIST_FACE_LOOP)[0], AX_LIST_LOOP_UVC);
    ASSERT_EQ(1u, vUvc.size());
    const mox::KxmSmartPtr<mox::KxmBrepTEdge> pz = Uvc(vUvc[0]);
    EXPECT_EQ(1, pz->GetGeometryStatusForVuqInternalUse());
    EXPECT_EQ(1, pz->GetBoundaryForVuqInternalUse());
    ASSERT_FALSE(pz->GetUVGeom().IsNull());
    EXPECT_NE(nullptr, pz->GetUVGeom()->GetUVCurveForVuqInternalUse());
    EXPECT_NE(nullptr, pz->GetUVGeom()->Get3DCurveForVuqInternalUse());
}

TEST_F(FaceReadTest, NotKeepUv3dStillDeletesTheCarrier)
{
    // With this switch on, the 3D curve is dropped while the 2D curve is still taken from its
    // carrier.
    ax_SetSwitch(AX_SW_NOT_KEEP_UV3D, 1);
    std::string str = "     300       3\n" + LineRecord(1, 0, 0, 4, 0) +
                      CarrierRecord(2, AX_CURVE_TYPE_UV, 0.0, 0.0, 0.4, 0.0) +
                      CarrierRecord(3, AX_CURVE_TYPE_UV3D, 0, 0, 4, 0) + "  9\n";
    str += s_acPlane;
    str += "     601       1\n"
           "       1       0       1       1       0      -1\n"
           "       1       1       1       1       1       2       0\n"
           "       1\n       1\n       1\n       2\n       3\n  9\n";
    QrvErrorLogScope zLog;
    const ReadOutcome z = ReadBlock(str);
    // The switch is put back before the first ASSERT, which would leave the test on failure and
    // let the setting reach the tests that follow.
    ax_SetSwitch(AX_SW_NOT_KEEP_UV3D, 0);
    ASSERT_TRUE(z.Ok()) << z.strStep << readtest::ErrorText();
    // Dropping the 3D curve must not keep carrier 3 alive; as with the switch off, one edge is
    // left of three curve records.
    EXPECT_EQ(1u, List(m_pzRead, AX_LIST_BODY_EDGE).size());
    const std::vector<AX_ELEMENT*> vUvc =
        List(List(List(m_pzRead, AX_LIST_BODY_FACE)[0], AX_LIST_FACE_LOOP)[0], AX_LIST_LOOP_UVC);
    ASSERT_EQ(1u, vUvc.size());
    EXPECT_EQ(nullptr, Uvc(vUvc[0])->GetUVGeom()->Get3DCurveForVuqInternalUse());
}

TEST_F(FaceReadTest, ACarrierNamedTwiceIsTakenOnceAndNeverFoundDeleted)
{
    // Both uses name carrier 2: the first takes it, the second finds
    // nothing (the deleted carrier is no longer in the table).
    std::string str = "     300       3\n" + LineRecord(1, 0, 0, 4, 0) + LineRecord(3, 4, 0, 4, 4) +
                      CarrierRecord(2, AX_CURVE_TYPE_UV, 0.0, 0.0, 0.4, 0.0);
    str = "     300       3\n" + LineRecord(1, 0, 0, 4, 0) + LineRecord(2, 4, 0, 4, 4) +
          CarrierRecord(3, AX_CURVE_TYPE_UV, 0.0, 0.0, 0.4, 0.0) + "  9\n";
    str += s_acPlane;
    // Two uses, of edges 1 and 2, and one carrier list in which both name record 3. The first use
    // takes the 2D curve and record 3 goes; the second use must still get a UV curve, only without
    // geometry.
    str += "     601       1\n"
           "       1       0       1       1       0      -1\n"
           "       1       2       1       1       1       1       0\n"
           "       2\n       1\n       1       2\n       3       3\n  9\n";
    QrvErrorLogScope zLog;
    const ReadOutcome z = ReadBlock(str);
    ASSERT_TRUE(z.Ok()) << z.strStep << readtest::ErrorText();
    const std::vector<AX_ELEMENT*> vUvc =
        List(List(List(m_pzRead, AX_LIST_BODY_FACE)[0], AX_LIST_FACE_LOOP)[0], AX_LIST_LOOP_UVC);
    ASSERT_EQ(2u, vUvc.size());
    // The geometry status tells the two apart: 1 for the use that got the 2D curve, 0 for the one
    // that found no carrier.
    EXPECT_EQ(1, Uvc(vUvc[0])->GetGeometryStatusForVuqInternalUse());
    EXPECT_EQ(0, Uvc(vUvc[1])->GetGeometryStatusForVuqInternalUse());
}

TEST_F(FaceReadTest, AUvCurveNamingItsOwnEdgeAsCarrierIsLeftOut)
{
    std::string str = "     300       1\n" + LineRecord(1, 0, 0, 4, 0) + "  9\n";
    str += s_acPlane;
    // The use is edge 1 and the carrier list names record 1 as well. Taking it as a carrier would
    // delete the edge that the UV curve is to lie on, so this use is dropped and the loop stays
    // with an empty list.
    str += "     601       1\n"
           "       1       0       1       1       0      -1\n"
           "       1       1       1       1       1       1       0\n"
           "       1\n       1\n       1\n       1\n  9\n";
    QrvErrorLogScope zLog;
    const ReadOutcome z = ReadBlock(str);
    ASSERT_TRUE(z.Ok()) << z.strStep << readtest::ErrorText();
    EXPECT_EQ(1u, List(m_pzRead, AX_LIST_BODY_EDGE).size()) << "the edge stays";
    EXPECT_TRUE(
        List(List(List(m_pzRead, AX_LIST_BODY_FACE)[0], AX_LIST_FACE_LOOP)[0], AX_LIST_LOOP_UVC).empty());
}

TEST_F(FaceReadTest, AFaceThatCannotBeMadeLeavesAnEmptySlotAndReadsOn)
{
    // Trimmed surface 9 does not exist: the face is left out, its lists are
    // read, the second face is made.
    const std::string strFace = "     601       2\n"
                                "       1       0       1       1       0      -1\n"
                                "       9       4       1       1       1       0       0\n"
                                "       4\n       1\n       1       2       3       4\n"
                                "       2       0       1       1       0      -1\n"
                                "       1       4       1       1       1       0       0\n"
                                "       4\n       1\n      -8      -7      -6      -5\n"
                                "  9\n";
    ax_SetRednutElement(AX_REDNUT_TABLE_FACE, 0, nullptr);
    QrvErrorLogScope zLog;
    MemoryFile zFile(s_acBodyHeader + SquareWithHoleGroups() + strFace + "  99\n");
    // Read the groups up to the faces, then the faces with the table kept.
    vuq::KelRecordLineReader zIn(zFile.File());
    // The groups are read here without ReadBlock, so the test itself names the body that they go
    // into.
    ax_SetCurrentBody(m_pzRead);
    // Skips the five lines of s_acBodyHeader and leaves the next read at the first group line.
    for (int i = 0; i < 5; ++i)
        zIn.Next();
    int32_t ai[2];
    int n = 0;
    // Reads one group after another until the count line of the face group, whose second number,
    // 2, is then in ai[1]. Lines are taken in turn through zIn and through the group readers on
    // the same FILE, so zIn must not read past the line it returns.
    while (readtest::NextInts(zIn, ai, &n) && !(n == 2 && ai[0] == AX_RECORD_GROUP_FACE_V2))
        ASSERT_TRUE(readtest::ReadGroup(zFile.File(), ai[0], ai[1], m_pzRead).Ok()) << readtest::ErrorText();
    // The face reader is called directly because a full block read releases the tables, and the
    // slots could then no longer be looked at.
    ASSERT_EQ(0, ax_insfac2(0, zFile.File(), ai[1])) << readtest::ErrorText();
    const AX_REDNUT_ELEMENT_TABLE* pzTable = ax_GetRednutElementTable(AX_REDNUT_TABLE_FACE);
    // The face that was left out keeps its place as a null slot, so position 1 still belongs to
    // the second record.
    ASSERT_EQ(2, pzTable->nCount);
    EXPECT_EQ(nullptr, pzTable->apzElement[0]);
    EXPECT_NE(nullptr, pzTable->apzElement[1]);
    // Nothing else releases the tables after a direct call, and their entries would reach into the
    // next test.
    ax_FreeRednutElementTables();
}

// A face group that must be refused and the code expected from ax_insfac2. The code tells at which
// step the reader stopped, so a case that fails for some other reason does not pass; acName
// becomes part of the test's name.
struct BadFaceCase {
    const char* acName;
    const char* acFace;
    int iCode;
};

class BadFaceTest : public FaceReadTest, public ::testing::WithParamInterface<BadFaceCase> {};

TEST_P(BadFaceTest, IsRefusedWithItsCode)
{
    QrvErrorLogScope zLog;
    const ReadOutcome z = ReadBlock(SquareWithHoleGroups() + GetParam().acFace);
    // The step is checked as well as the code, since the groups before the face are valid and a
    // refusal by one of them would hide the case.
    EXPECT_EQ("ax_insfac2", z.strStep);
    EXPECT_EQ(GetParam().iCode, z.iRc) << readtest::ErrorText();
}

// NegativeLoopSize has sizes 8 and -4, whose sum is the 4 uses, so a check of the total alone
// would let it through; LoopSizesBeyondTheUses has 4 + 4 = 8 for 4 uses. EdgeListCut gives two of
// its four uses, and UseCountBeyondTheFile claims 9999999 uses with no list at all. NoGroupEnd has
// a good face followed by a 700 line where the 9 should be.
INSTANTIATE_TEST_SUITE_P(
    Records, BadFaceTest,
    ::testing::Values(
        BadFaceCase{"LoopSizesBeyondTheUses",
                    "     601       1\n       1       0       1       1       0      -1\n"
                    "       1       4       2       0       1       0       0\n       4       4\n"
                    "       1       2       3       4\n  9\n",
                    42},
        BadFaceCase{"NegativeLoopSize",
                    "     601       1\n       1       0       1       1       0      -1\n"
                    "       1       4       2       0       1       0       0\n       8      -4\n"
                    "       1       2       3       4\n  9\n",
                    42},
        BadFaceCase{"EdgeListCut",
                    "     601       1\n       1       0       1       1       0      -1\n"
                    "       1       4       1       0       1       0       0\n       4\n       1       2\n  9\n",
                    62},
        BadFaceCase{"UseCountBeyondTheFile",
                    "     601       1\n       1       0       1       1       0      -1\n"
                    "       1 9999999       1       0       1       0       0\n       4\n  9\n",
                    61},
        BadFaceCase{"LineTwoWithoutItsNumbers",
                    "     601       1\n       1       0       1       1       0      -1\n       1       4\n  9\n", 12},
        BadFaceCase{"NoGroupEnd",
                    "     601       1\n       1       0       1       1       0      -1\n"
                    "       1       4       1       0       1       0       0\n       4\n"
                    "       1       2       3       4\n     700       0\n",
                    51}),
    [](const ::testing::TestParamInfo<BadFaceCase>& z) { return std::string(z.param.acName); });

// ---- Version 1 ----

class FaceReadVersionOneTest : public FaceReadTest {
protected:
    void SetUp() override
    {
        // The base SetUp comes first because it sets version 2.7, which would otherwise overwrite
        // the version 1 set below.
        FaceReadTest::SetUp();
        ax_SetModelInputNutFileVer(m_pzModel, 1, 0, 0, 0);
    }
};

TEST_F(FaceReadVersionOneTest, TheFacePicksTheUvCurvesOfTheRelationGroup)
{
    std::string str = SquareWithHoleGroups();
    // Relations of version 1: each edge once on trimmed surface 1.
    const size_t iRelation = str.find("     501");
    // Cuts off the version 2 relation group, which is the last one in the text, so that a version
    // 1 group can take its place.
    str = str.substr(0, iRelation);
    str += "     500       4\n";
    for (int i = 1; i <= 4; ++i) {
        KelRecordText z;
        // Edge, start point, end point, the number of surfaces and two zeros, with the surface ids
        // on the next line. The end point wraps: i = 4 gives 4 % 4 + 1 = 1. The hole's edges 5 to
        // 8 get no relation and the face does not use them.
        z.Format(AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 "       1       0       0\n       1\n", i, i, i % 4 + 1);
        str += z.Text();
    }
    str += "  9\n";
    // A version 1 face has four numbers on its second line and no lists of types, carriers or
    // flags after the sizes and uses; its UV curves must already exist.
    str += "     600       1\n"
           "       1       0       1       1       0      -1\n"
           "       1       4       1       1\n"
           "       4\n"
           "       1       2       3       4\n"
           "  9\n";
    QrvErrorLogScope zLog;
    const ReadOutcome z = ReadBlock(str);
    ASSERT_TRUE(z.Ok()) << z.strStep << " " << z.iRc << readtest::ErrorText();
    const std::vector<AX_ELEMENT*> vUvc =
        List(List(List(m_pzRead, AX_LIST_BODY_FACE)[0], AX_LIST_FACE_LOOP)[0], AX_LIST_LOOP_UVC);
    ASSERT_EQ(4u, vUvc.size());
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(static_cast<int32_t>(i + 1), EdgeIdOf(vUvc[i]));
        EXPECT_EQ(1, Uvc(vUvc[i])->GetDirectionForVuqInternalUse());
    }
    // The flag stays 0 because each of the four uses found a UV curve on surface 1; a curve made
    // in its place would raise it.
    EXPECT_EQ(0, ax_GetRednutInvalidUvFlag());
}

TEST_F(FaceReadVersionOneTest, TheSidesOfASeamGoWhereTheirBoundaryFlagsFit)
{
    // Edge 1 is used twice on surface 1 (a seam); the relation lists the
    // side of flag 2 first, both with 2D curves along u.
    std::string str = "     200       2\n" + PointRecord(1, 0, 0) + PointRecord(2, 0, 4) + "  9\n";
    str += "     300       3\n" + LineRecord(1, 0, 0, 0, 4) + CarrierRecord(2, AX_CURVE_TYPE_UV, 0, 0, 0.4, 0) +
           CarrierRecord(3, AX_CURVE_TYPE_UV, 0, 0, 0.4, 0) + "  9\n";
    str += s_acPlane;
    // Two surfaces, both 1, make the seam. The two ones that end the first line bring two further
    // lists: boundary flags 2 and 1, then carriers 2 and 3. So the side with flag 2 comes from
    // carrier 2 and the side with flag 1 from carrier 3.
    str += "     500       1\n"
           "       1       1       2       2       1       1\n"
           "       1       1\n"
           "       2       1\n"
           "       2       3\n"
           "  9\n";
    str += "     600       1\n"
           "       1       0       1       1       0      -1\n"
           "       1       2       1       1\n"
           "       2\n"
           "       1      -1\n"
           "  9\n";
    QrvErrorLogScope zLog;
    const ReadOutcome z = ReadBlock(str);
    ASSERT_TRUE(z.Ok()) << z.strStep << " " << z.iRc << readtest::ErrorText();
    const std::vector<AX_ELEMENT*> vUvc =
        List(List(List(m_pzRead, AX_LIST_BODY_FACE)[0], AX_LIST_FACE_LOOP)[0], AX_LIST_LOOP_UVC);
    ASSERT_EQ(2u, vUvc.size());
    // Taking the sides in the order of the relation would give flag 2 to the first use. Use 1 gets
    // the side with flag 1 and use -1 the side with flag 2, so the match goes by direction and
    // flag.
    EXPECT_EQ(1, Uvc(vUvc[0])->GetBoundaryForVuqInternalUse()) << "rising u with a positive use";
    EXPECT_EQ(2, Uvc(vUvc[1])->GetBoundaryForVuqInternalUse());
    EXPECT_EQ(1, Uvc(vUvc[0])->GetSeamForVuqInternalUse());
    EXPECT_EQ(1, Uvc(vUvc[1])->GetSeamForVuqInternalUse());
}

TEST_F(FaceReadVersionOneTest, AnEdgeWithoutUvCurvesOnTheSurfaceGetsOneAndTheFlag)
{
    std::string str = "     300       1\n" + LineRecord(1, 0, 0, 4, 0) + "  9\n";
    str += "     400       2\n"
           "       1     402       0       1       1       0      -1\n   0 0 0\n   1 0 0\n   0 1 0\n"
           "       2     402       0       1       1       0      -1\n   0 0 1\n   1 0 0\n   0 1 0\n  9\n";
    // The relation puts edge 1 on surface 2; the face is on surface 1.
    str += "     500       1\n       1       0       0       1       0       0\n       2\n  9\n";
    str += "     600       1\n       1       0       1       1       0      -1\n       1       1       1       1\n"
           "       1\n       1\n  9\n";
    QrvErrorLogScope zLog;
    const ReadOutcome z = ReadBlock(str);
    ASSERT_TRUE(z.Ok()) << z.strStep << readtest::ErrorText();
    EXPECT_EQ(1, ax_GetRednutInvalidUvFlag());
    // The flag outlives the read, so it is cleared here for the tests that expect 0.
    ax_SetRednutInvalidUvFlag(0);
    // The relation's curve on surface 2 stays on the edge, and the one made for the face on
    // surface 1 is added to it.
    EXPECT_EQ(2u, List(List(m_pzRead, AX_LIST_BODY_EDGE)[0], AX_LIST_EDGE_UVC).size());
}

TEST_F(FaceReadVersionOneTest, ALoopSizeLineIsReadAlsoForNoLoop)
{
    std::string str = s_acPlane;
    // No uses and no loops, yet a size line with 0 follows. A reader that skipped it would meet
    // this 0 where it looks for the group end. The face is made even without a loop.
    str += "     600       1\n       1       0       1       1       0      -1\n       1       0       0       0\n"
           "       0\n  9\n";
    QrvErrorLogScope zLog;
    const ReadOutcome z = ReadBlock(str);
    ASSERT_TRUE(z.Ok()) << z.strStep << readtest::ErrorText();
    EXPECT_EQ(1u, List(m_pzRead, AX_LIST_BODY_FACE).size());
}

} // namespace
