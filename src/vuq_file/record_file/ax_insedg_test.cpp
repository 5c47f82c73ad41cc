// Reading the point and curve groups: golden records of every curve form
// read into vertices and edges, the angle rules of circles and ellipses,
// and the inputs the readers refuse.
#include "vuq_file/record_file/ax_insedg.h"

#include "vuq_file/record_file/RecordReadFixtureTestSupport.h"

#include "vuq_file/log/processing/st_RecordElementRead.h"

#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepPoint.h"
#include "mox_model/brep/KxmBrepVertex.h"

#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_analytic.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using readtest::MemoryFile;
using readtest::RecordReadFixture;

// Used once, to turn the quarter turn of the circle test into radians, the unit in which the form
// hands its angles out.
const double s_dPi = 3.141592653589793;

// Holds a model with its input version set and a body to build into, which the readers need before
// the first record. ReadCurve reads a single curve record; the group tests go through
// ReadGroupText or MemoryFile and then look at the lookup table.
class CurveReadTest : public RecordReadFixture {
protected:
    void SetUp() override
    {
        RecordReadFixture::SetUp();
        // The readers ask the model for this version and fail with a code of their own when they
        // can't get it, so it is set before any read. The point test further down replaces it with
        // 3.1.
        ax_SetModelInputNutFileVer(m_pzModel, 2, 7, 0, 0);
        ReadBody();
    }
    // The curve inside the edge's brep object. The tests only look at it and never free it.
    static NW_CURVE* CurveOf(AX_ELEMENT* pzEdge)
    {
        return axtest::BrepObjectOf<mox::KxmBrepEdge>(pzEdge)->GetCurve()->GetGeometryPtr();
    }
    // The point of the curve at the parameter.
    static std::array<double, 3> At(NW_CURVE* pz, double t)
    {
        double adTol[3];
        ax_GetModelCalcTolerances(ax_GetModel(), adTol);
        // Starts at zero so that a failed evaluation still returns a defined point. The failure
        // itself is reported by the EXPECT below; an ASSERT can't be used in a function that
        // returns a value.
        double ad[3] = {0, 0, 0};
        EXPECT_EQ(0, ax_gtptvc(adTol, 0, t, pz, ad, nullptr, nullptr));
        return {ad[0], ad[1], ad[2]};
    }
    static std::array<double, 3> StartOf(NW_CURVE* pz)
    {
        // The parameter is asked of the curve, so a test needs no knowledge of the range a line, a
        // circle or a NURBS curve runs over.
        double t = 0;
        ac_GetNbcStartParam(pz, &t);
        return At(pz, t);
    }
    static std::array<double, 3> EndOf(NW_CURVE* pz)
    {
        double t = 0;
        ac_GetNbcEndParam(pz, &t);
        return At(pz, t);
    }
    // One curve record read; the edge.
    AX_ELEMENT* ReadCurve(const std::string& str, int iExpected = 0)
    {
        // Stays null when the reader fails before handing out an edge, so callers assert on it
        // before they use it.
        AX_ELEMENT* pzEdge = nullptr;
        QrvErrorLogScope zLog;
        bool bAll = false;
        EXPECT_EQ(iExpected, ReadGroupText(str, [&](FILE* p) { return ap_Read1Curve(0, p, &pzEdge); }, &bAll))
            << readtest::ErrorText();
        // A failing reader stops at the line where it fails, so what is left unread says something
        // only after a success.
        if (iExpected == 0) {
            EXPECT_TRUE(bAll) << "every line of the record is read";
        }
        return pzEdge;
    }
};

// Compares each coordinate on its own with a strict absolute bound. A NaN coordinate makes its
// comparison false and so never matches.
MATCHER_P2(Near, p, d, "")
{
    return std::fabs(arg[0] - p[0]) < d && std::fabs(arg[1] - p[1]) < d && std::fabs(arg[2] - p[2]) < d;
}

// Id 7 and code 302 on the head line, then the start and end point, (3, 4, 0) apart and so 5 long.
// The group test repeats this record three times with the same id.
const char* const s_acLine = "       7     302       0       0       3       1       0       2       5       4\n"
                             "   1.0000000000000000E+00   2.0000000000000000E+00   3.0000000000000000E+00\n"
                             "   4.0000000000000000E+00   6.0000000000000000E+00   3.0000000000000000E+00\n";

TEST_F(CurveReadTest, ALineRecordIsALineEdgeOfTheId)
{
    AX_ELEMENT* pzEdge = ReadCurve(s_acLine);
    ASSERT_NE(nullptr, pzEdge);
    int32_t iId = 0;
    ax_getidx(pzEdge, &iId);
    EXPECT_EQ(7, iId);
    NW_CURVE* pz = CurveOf(pzEdge);
    EXPECT_EQ(NW_TYPE_LINE, pz->type);
    EXPECT_THAT(StartOf(pz), Near(std::array<double, 3>{1, 2, 3}, 1e-12));
    EXPECT_THAT(EndOf(pz), Near(std::array<double, 3>{4, 6, 3}, 1e-12));
}

// Both points are (1, 2, 3), so the length is 0. ax_redlin answers 1 for such a line but still
// hands out a curve; the record must nevertheless succeed with code 0 and give an edge. The curve
// type is left unchecked because the line form is missing here.
TEST_F(CurveReadTest, ALineShorterThanTheToleranceStillBecomesAnEdge)
{
    AX_ELEMENT* pzEdge = ReadCurve("       1     302       0       0       0       1       1       0      -1       0\n"
                                   "   1.0 2.0 3.0\n"
                                   "   1.0 2.0 3.0\n");
    EXPECT_NE(nullptr, pzEdge);
}

TEST_F(CurveReadTest, ACircleRecordIsTheArcWithItsForm)
{
    // Centre (1, 1, 0), radius 2, from 0 to 90 degrees.
    AX_ELEMENT* pzEdge = ReadCurve("       1     303      -1       1       0       1       1       0      -1       0\n"
                                   "   1.0000000000000000E+00   1.0000000000000000E+00   0.0000000000000000E+00\n"
                                   "   1.0000000000000000E+00   0.0000000000000000E+00   0.0000000000000000E+00\n"
                                   "   0.0000000000000000E+00   1.0000000000000000E+00   0.0000000000000000E+00\n"
                                   "   2.0000000000000000E+00   0.0000000000000000E+00   9.0000000000000000E+01\n");
    ASSERT_NE(nullptr, pzEdge);
    NW_CURVE* pz = CurveOf(pzEdge);
    EXPECT_EQ(NW_TYPE_CIRCLE, pz->type);
    // The record's closed code is -1, so the flag comes from the geometry: the ends (3, 1, 0) and
    // (1, 3, 0) lie about 2.83 apart, which is no closed arc.
    EXPECT_EQ(0, pz->clsflg) << "an open quarter";
    EXPECT_THAT(StartOf(pz), Near(std::array<double, 3>{3, 1, 0}, 1e-9));
    EXPECT_THAT(EndOf(pz), Near(std::array<double, 3>{1, 3, 0}, 1e-9));
    void* pForm = nullptr;
    // Has to succeed before pForm is used below, since pForm is null until then.
    ASSERT_EQ(0, ac_GetNbcConstCircle(pz, &pForm));
    double adC[3], adU[3], adV[3], dR = 0, dS = 0, dE = 0;
    ASSERT_EQ(0, nwGetCir(static_cast<const NW_CIRCLE*>(pForm), adC, adU, adV, &dR, &dS, &dE));
    EXPECT_DOUBLE_EQ(2.0, dR);
    // The record gives 0 and 90 degrees while the form gives radians. Only the sweep is compared,
    // so the test doesn't depend on where the form places its start angle.
    EXPECT_NEAR(s_dPi / 2, dE - dS, 1e-12);
}

// The closed code -1 is decided from the arc: a full turn closes it.
struct ClosedCase {
    const char* acName;
    // Both angles are in degrees, as they stand in the record.
    double dStart;
    double dEnd;
    // The clsflg expected on the built curve.
    int iClosed;
};

class CircleClosedTest : public CurveReadTest, public ::testing::WithParamInterface<ClosedCase> {};

TEST_P(CircleClosedTest, AnUnknownClosedCodeIsDecidedFromTheAngles)
{
    const ClosedCase& z = GetParam();
    KelRecordText zText;
    zText.Line("       1     303      -1       1       0       1       1       0      -1       0");
    zText.Line("   0.0 0.0 0.0");
    zText.Line("   1.0 0.0 0.0");
    zText.Line("   0.0 1.0 0.0");
    // Radius, start and end angle. Seventeen significant digits bring a double back unchanged, so
    // the angle read is exactly the one in the table.
    zText.Format("   1.0 %.17g %.17g\n", z.dStart, z.dEnd);
    AX_ELEMENT* pzEdge = ReadCurve(zText.Text());
    ASSERT_NE(nullptr, pzEdge);
    EXPECT_EQ(z.iClosed, CurveOf(pzEdge)->clsflg);
}

// At radius 1 an arc of 359 degrees leaves a gap of 2 sin(0.5 degrees), about 0.017, which must
// count as open. The range 30 to 800 spans 770 degrees and is cut to 30 to 390, one full turn, so
// it closes.
INSTANTIATE_TEST_SUITE_P(Angles, CircleClosedTest,
                         ::testing::Values(ClosedCase{"FullTurn", 0, 360, 1}, ClosedCase{"OneDegreeShort", 0, 359, 0},
                                           ClosedCase{"TwoTurnsCutToOne", 30, 800, 1}),
                         [](const ::testing::TestParamInfo<ClosedCase>& z) { return std::string(z.param.acName); });

// Two rows show the shift alone, their ranges being under one turn: 400 to 500 ends above 360 and
// loses 360 at both ends, giving 40 to 140; -400 to -380 gains 360 and gives -40 to -20.
TEST(AngleRangeTest, WholeTurnsComeOffBothEnds)
{
    struct Row {
        double dStart, dEnd, dWantStart, dWantEnd;
    };
    // A start below 0 above -360 is not shifted; 300 to 780 is cut to one
    // turn, then brought down.
    for (const Row& z : {Row{-90, 90, -90, 90}, Row{300, 780, -60, 300}, Row{10, 20, 10, 20},
                         Row{400, 500, 40, 140}, Row{-400, -380, -40, -20}}) {
        double dS = 0, dE = 0;
        st_NormalizeAngleRange(z.dStart, z.dEnd, &dS, &dE);
        EXPECT_DOUBLE_EQ(z.dWantStart, dS) << z.dStart << " " << z.dEnd;
        EXPECT_DOUBLE_EQ(z.dWantEnd, dE) << z.dStart << " " << z.dEnd;
    }
}

// The last four numbers, two radii and two angles, are laid three to a line, so the end angle
// stands alone on the last line. With closed code 1 that end angle doesn't limit the curve.
TEST_F(CurveReadTest, AClosedEllipseIsBuiltWholeFromItsStart)
{
    // Closed code 1 with angles 10 and 20: a full ellipse from 10 degrees.
    AX_ELEMENT* pzEdge = ReadCurve("       1     304       1       1       0       1       1       0      -1       0\n"
                                   "   0.0 0.0 0.0\n"
                                   "   1.0 0.0 0.0\n"
                                   "   0.0 1.0 0.0\n"
                                   "   3.0 1.0 10.0\n"
                                   "   20.0\n");
    ASSERT_NE(nullptr, pzEdge);
    NW_CURVE* pz = CurveOf(pzEdge);
    EXPECT_EQ(NW_TYPE_ELLIPSE, pz->type);
    const std::array<double, 3> aStart = StartOf(pz);
    const std::array<double, 3> aEnd = EndOf(pz);
    // An arc that really stopped at 20 degrees would end near (2.82, 0.34), well away from its
    // start near (2.95, 0.17).
    EXPECT_THAT(aStart, Near(aEnd, 1e-9)) << "a full turn";
    // On the ellipse x = 3 cos t, y = sin t.
    EXPECT_NEAR(1.0, aStart[0] * aStart[0] / 9 + aStart[1] * aStart[1], 1e-9);
    // At 10 degrees y is sin 10, about 0.17. A curve begun at angle 0 would have y = 0 and still
    // pass the ellipse equation above.
    EXPECT_GT(aStart[1], 0.0);
}

// Type 1, not rational, order 3, 4 points. That makes 4 + 3 = 7 knots, three to a line and so on
// three lines, followed by four points of three coordinates.
const char* const s_acNurbs = "       3     301       0       1       0       1       1       0      -1       0\n"
                              "       1       0       3       4\n"
                              "   0.0 0.0 0.0\n"
                              "   0.5 1.0 1.0\n"
                              "   1.0\n"
                              "   0.0 0.0 0.0\n"
                              "   1.0 2.0 0.0\n"
                              "   2.0 2.0 0.0\n"
                              "   3.0 0.0 0.0\n";

TEST_F(CurveReadTest, ANurbsRecordKeepsItsControlPoints)
{
    AX_ELEMENT* pzEdge = ReadCurve(s_acNurbs);
    ASSERT_NE(nullptr, pzEdge);
    NW_CURVE* pz = CurveOf(pzEdge);
    EXPECT_EQ(3, pz->mord);
    EXPECT_EQ(4, pz->ncpnt);
    // The first and last knots are repeated three times, as often as the order, so the curve
    // begins and ends exactly on its outer control points.
    EXPECT_THAT(StartOf(pz), Near(std::array<double, 3>{0, 0, 0}, 1e-12));
    EXPECT_THAT(EndOf(pz), Near(std::array<double, 3>{3, 0, 0}, 1e-12));
}

// Each point has four numbers but a line holds three, so points run across line ends: the 12
// numbers read as (1, 0, 0, 1), (0.707, 0.707, 0, 0.707) and (0, 1, 0, 1).
TEST_F(CurveReadTest, RationalPointsAreTakenHomogeneous)
{
    // A quarter circle of radius 1 as the writer stores it: the middle point
    // (1, 1) with weight 1/sqrt(2), its coordinates times the weight.
    AX_ELEMENT* pzEdge = ReadCurve("       1     301       0       1       0       1       1       0      -1       0\n"
                                   "       1       1       3       3\n"
                                   "   0.0 0.0 0.0\n"
                                   "   1.0 1.0 1.0\n"
                                   "   1.0 0.0 0.0\n"
                                   "   1.0 0.7071067811865476 0.7071067811865476\n"
                                   "   0.0 0.7071067811865476 0.0\n"
                                   "   1.0 0.0 1.0\n");
    ASSERT_NE(nullptr, pzEdge);
    // The basis values here are 0.25, 0.5 and 0.25, so x is 0.6036 / 0.8536 = 0.7071, and y the
    // same. Multiplying the middle point by its weight a second time would give 0.5858 for both, a
    // radius of about 0.83.
    const std::array<double, 3> a = At(CurveOf(pzEdge), 0.5);
    EXPECT_NEAR(1.0, std::hypot(a[0], a[1]), 1e-12) << "on the unit circle";
}

TEST_F(CurveReadTest, TheCurveGroupFillsTheEdgeTableInRecordOrder)
{
    const std::string str = "       1     302       0       0       0       1       1       0      -1       0\n"
                            "   0.0 0.0 0.0\n   1.0 0.0 0.0\n" +
                            std::string(s_acNurbs) + "  9\n";
    QrvErrorLogScope zLog;
    // Start at -1 so that the zeros expected below prove that the reader writes both counts even
    // when no such record occurs.
    int nUvc = -1, nUv3d = -1;
    bool bAll = false;
    ASSERT_EQ(0, ReadGroupText(str, [&](FILE* p) { return ax_insedg(0, p, 2, &nUvc, &nUv3d); }, &bAll))
        << readtest::ErrorText();
    EXPECT_TRUE(bAll);
    EXPECT_EQ(0, nUvc);
    EXPECT_EQ(0, nUv3d);
    const AX_REDNUT_ELEMENT_TABLE* pzTable = ax_GetRednutElementTable(AX_REDNUT_TABLE_EDGE);
    ASSERT_EQ(2, pzTable->nCount);
    AX_ELEMENT* pzFound = nullptr;
    // Record 2 carries id 3, yet the search answers id 2 from the table.
    ASSERT_EQ(0, ax_SearchElementById(0, AX_TYPE_EDGE, 2, &pzFound));
    // Record k sits at index k - 1, so id 2 is entry 1. The order of 3 checked next shows that it
    // is the NURBS record and not the line.
    EXPECT_EQ(pzTable->apzElement[1], pzFound);
    EXPECT_EQ(3, CurveOf(pzFound)->mord);
}

TEST_F(CurveReadTest, AGroupEndingBeforeItsCountSucceedsAndReadsTheEndOnce)
{
    const std::string str = std::string(s_acLine) + s_acLine + s_acLine + "  9\n     400       0\n";
    // Opened directly because the test goes on reading from the same file after the group reader
    // returns.
    MemoryFile zFile(str);
    ASSERT_EQ(0, ax_insedg(0, zFile.File(), 5));
    // All three records carry id 7 and still take three entries, because the place in the table
    // comes from the record order.
    EXPECT_EQ(3, ax_GetRednutElementTable(AX_REDNUT_TABLE_EDGE)->nCount);
    std::string strNext;
    // The end line was already consumed when it turned up in place of the fourth record. Reading a
    // closing line again would swallow this head of the next group.
    ASSERT_EQ(AX_RECORD_OK, ax_ReadRecordLine(zFile.File(), &strNext));
    EXPECT_EQ("     400       0", strNext) << "the end line is not read twice";
}

TEST_F(CurveReadTest, UvAndUv3dCarriersAreCounted)
{
    // Type code 8 with order 2 and 2 points: four knots on two lines, then points of two
    // coordinates, so the four numbers are (0, 0) and (1, 0).
    const char* acUv = "       1     301       0       0       0       0       0       0       0       0\n"
                       "       8       0       2       2\n"
                       "   0.0 0.0 1.0\n   1.0\n"
                       "   0.0 0.0 1.0\n   0.0\n";
    // Type code 10 has three coordinates a point, so its two points fill two whole lines.
    const char* acUv3d = "       2     301       0       0       0       0       0       0       0       0\n"
                         "      10       0       2       2\n"
                         "   0.0 0.0 1.0\n   1.0\n"
                         "   0.0 0.0 0.0\n   0.0 0.0 1.0\n";
    int nUvc = 0, nUv3d = 0;
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ReadGroupText(std::string(acUv) + acUv3d + "  9\n",
                               [&](FILE* p) { return ax_insedg(0, p, 2, &nUvc, &nUv3d); }))
        << readtest::ErrorText();
    EXPECT_EQ(1, nUvc);
    EXPECT_EQ(1, nUv3d);
}

TEST_F(CurveReadTest, SkipModeReadsPastTheRecordsAndBuildsNothing)
{
    // A rational body of 4 points of order 2: 2 knot lines and 6 point lines.
    std::string str = "       1     301       0       0       0       1       1       0      -1       0\n"
                      "       1       1       2       4\n";
    // The values don't matter, since nothing is built from them; only the number of lines does.
    // Six knots take 2 lines, and 4 points of 4 numbers make 16, which take 6. The last line has
    // two numbers more than needed.
    for (int i = 0; i < 8; ++i)
        str += "   1.0 1.0 1.0\n";
    str += "  9\n";
    bool bAll = false;
    ASSERT_EQ(0, ReadGroupText(str, [&](FILE* p) { return ax_insedg(1, p, 1); }, &bAll));
    // Skipping must pass over exactly as many lines as building would, or the next group would
    // start at the wrong line.
    EXPECT_TRUE(bAll);
    // The array itself is null, so skipping doesn't even set up the table.
    EXPECT_EQ(nullptr, ax_GetRednutElementTable(AX_REDNUT_TABLE_EDGE)->apzElement);
}

TEST_F(CurveReadTest, PointsOfAVersionThreePointOneFileHaveNoLayer)
{
    // Replaces the 2.7 set in SetUp and must come before the read, as ax_insvtx asks the model for
    // the version.
    ax_SetModelInputNutFileVer(m_pzModel, 3, 1, 0, 0);
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ReadGroupText("       1     201       5       1       1       0      -1\n"
                               "   1.0 2.0 3.0\n  9\n",
                               [&](FILE* p) { return ax_insvtx(0, p, 1); }))
        << readtest::ErrorText();
    AX_ELEMENT* pzVertex = ax_GetRednutElementTable(AX_REDNUT_TABLE_VERTEX)->apzElement[0];
    ASSERT_NE(nullptr, pzVertex);
    int32_t iLayer = 0;
    EXPECT_FALSE(axtest::BrepObjectOf<mox::KxmBrepVertex>(pzVertex)->GetPoint()->GetIntegerProperty("$Layer", &iLayer))
        << "a layer of -1 stores none";
    const double* ad = axtest::BrepObjectOf<mox::KxmBrepVertex>(pzVertex)->GetPoint()->GetCoord();
    // The third coordinate shows that the line after the head was taken as the position.
    EXPECT_EQ(3.0, ad[2]);
}

// Inputs the readers refuse, with the code they refuse them with.
struct BadCurveCase {
    const char* acName;
    const char* acText;
    // The count the group's head line would claim, which need not agree with the records in the
    // text.
    int iCount;
    int iCode;
};

class BadCurveGroupTest : public CurveReadTest, public ::testing::WithParamInterface<BadCurveCase> {};

TEST_P(BadCurveGroupTest, IsRefusedWithItsCode)
{
    const BadCurveCase& z = GetParam();
    // The seed gets the head line put back in front, while the reader below receives only the text
    // after it, as a group reader is called once its head has been read.
    const std::string strSeed = "     300 " + std::to_string(z.iCount) + "\n" + z.acText;
    QrvWriteFuzzSeed("record_reader", SeedName("curves"), uint8_t{5}, strSeed.data(), strSeed.size());
    QrvErrorLogScope zLog;
    EXPECT_EQ(z.iCode, ReadGroupText(z.acText, [&](FILE* p) { return ax_insedg(0, p, z.iCount); }));
    // The code alone isn't enough: each refusal must also leave an entry in the error log, which
    // zLog captures from before the read.
    EXPECT_GT(QrvErrorLogScope::Count(), 0) << "the failure is recorded";
}

// A body that fails comes back as 11 for a 301 record and 13 for a 302 record, whatever the body
// reader's own code was. The huge point count must be refused before it sizes anything. With one
// record more than the count, the second head line stands where the closing line belongs, hence 4.
// A million records can't fit in the few bytes of the last row, hence 3.
INSTANTIATE_TEST_SUITE_P(
    Inputs, BadCurveGroupTest,
    ::testing::Values(
        BadCurveCase{"UnknownCode", "       1     305       0\n  9\n", 1, 1},
        BadCurveCase{"TruncatedLine", "       1     302       0       0\n   0.0 0.0 0.0\n", 1, 13},
        BadCurveCase{"BadNumber", "       1     302       0       0\n   0.0 x 0.0\n   1.0 0.0 0.0\n  9\n", 1, 13},
        BadCurveCase{"NotANumber", "       1     302       0       0\n   0.0 nan 0.0\n   1.0 0.0 0.0\n  9\n", 1, 13},
        BadCurveCase{"TruncatedKnots", "       1     301       0       0\n       1       0       2       2\n   0.0\n", 1,
                     11},
        BadCurveCase{"HugeCount", "       1     301       0       0\n       1       0       2 99999999\n   0.0\n", 1,
                     11},
        BadCurveCase{"NegativeOrder", "       1     301       0       0\n       1       0      -2       2\n", 1, 11},
        BadCurveCase{"MissingEnd", "       1     302       0       0\n   0.0 0.0 0.0\n   1.0 0.0 0.0\n", 1, 4},
        BadCurveCase{"MoreRecordsThanTheHead",
                     "       1     302       0       0\n   0.0 0.0 0.0\n   1.0 0.0 0.0\n"
                     "       2     302       0       0\n   0.0 0.0 0.0\n   1.0 0.0 0.0\n  9\n",
                     1, 4},
        BadCurveCase{"CountBeyondTheFile", "  9\n", 1000000, 3}),
    [](const ::testing::TestParamInfo<BadCurveCase>& z) { return std::string(z.param.acName); });

TEST_F(CurveReadTest, APointGroupCutShortIsAFailure)
{
    QrvErrorLogScope zLog;
    // The text ends after the head line, so the coordinates and the closing line are both absent.
    EXPECT_EQ(1, ReadGroupText("       1     201       0       1       1       0      -1\n",
                               [&](FILE* p) { return ax_insvtx(0, p, 1); }));
    // The log entry must carry the reader's own name and the same code it returned.
    EXPECT_TRUE(readtest::HasRecord("ax_insvtx", 1)) << readtest::ErrorText();
}

} // namespace
