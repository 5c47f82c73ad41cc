// Curve records: golden text of the line, circle, ellipse, NURBS, UV and
// UV3D records, the rules of the forms, and the scaling by the original
// unit that must leave the model's curves alone.
#include "vuq_file/record_file/ax_wrtcrv.h"

#include "vuq_file/record_file/RecordFileTestSupport.h"

#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepUVGeom.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_analytic.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using rectest::Capture;
using rectest::Lines;

// The analytic forms hold their angles in radians while the records show degrees, so a test stores
// 30.0 * s_dRadian and expects 30.0 in the text.
const double s_dRadian = 3.14159265358979323846 / 180.0;

// Adds to the record fixture what these tests share: the curves of a body by position, a new edge
// on a curve built in the test, and direct access to the record stored in the model, which some
// tests alter before writing.
class CurveRecordTest : public rectest::RecordFileFixture {
protected:
    // The curve elements of the body's edges, in list order.
    std::vector<AX_ELEMENT*> CurvesOf(_AX_BODY* pzBody)
    {
        // The order of the edge list is kept because the tests pick curves by position, such as
        // [0] for a straight side and [2] for the side at the pole.
        std::vector<AX_ELEMENT*> v;
        for (AX_ELEMENT* pzEdge : axtest::BrepListOf(pzBody, AX_LIST_BODY_EDGE))
            v.push_back(axtest::BrepHandleOf(axtest::BrepObjectOf<mox::KxmBrepEdge>(pzEdge)->GetCurve()));
        return v;
    }
    // The curve element of a new edge of the current body on the record.
    AX_ELEMENT* NewEdgeCurve(NW_CURVE* pzCurve, int iType, int iClosed)
    {
        // The curve passed in belongs to this helper from here on and is freed below. A caller
        // must not touch its own pointer afterwards and gets the edge's curve through RecordOf
        // instead.
        AX_ELEMENT* pzEdge = nullptr;
        EXPECT_EQ(0, ax_CreateEdge2(++m_nEdge, 0, 1, 1, -1, 0, 0, iType, 0, iClosed, -1, pzCurve->ratflg, 4,
                                    pzCurve->mord, pzCurve->ncpnt, nullptr, nullptr, pzCurve, &pzEdge));
        nwFreNbs(&pzCurve);
        return axtest::BrepHandleOf(axtest::BrepObjectOf<mox::KxmBrepEdge>(pzEdge)->GetCurve());
    }
    static NW_CURVE* RecordOf(AX_ELEMENT* pzCurve)
    {
        // This is the model's own record and not a copy, so a test that sets a type, a closed flag
        // or an angle through it changes what the writers see next.
        return axtest::BrepObjectOf<mox::KxmBrepCurve>(pzCurve)->GetGeometryPtr();
    }
    // Counted up before use, so the first edge a test makes gets number 101 and the next one 102.
    int m_nEdge = 100;
};

// The reals of a line.
std::vector<double> Reals(const std::string& strLine)
{
    // Works without column widths: strtod skips the blanks between fields, and a conversion that
    // consumes nothing leaves pcEnd at ac, which ends the loop. An empty line therefore gives an
    // empty vector.
    std::vector<double> v;
    const char* ac = strLine.c_str();
    char* pcEnd = nullptr;
    for (double d = std::strtod(ac, &pcEnd); pcEnd != ac; d = std::strtod(ac, &pcEnd)) {
        v.push_back(d);
        ac = pcEnd;
    }
    return v;
}

// Three blanks and 22 characters make one real field of 25 columns, so the golden lines can be put
// together from these pieces.
const char* const s_acZero = "   0.0000000000000000E+00";
const char* const s_acOne = "   1.0000000000000000E+00";

TEST_F(CurveRecordTest, LineRecordAndItsGeneralForm)
{
    _AX_BODY* pzBody = NewPatchBody(rectest::PatchKind::Plane);
    (void)pzBody;
    AX_ELEMENT* pzCurve = CurvesOf(pzBody)[0];
    ASSERT_EQ(NW_TYPE_LINE, RecordOf(pzCurve)->type);
    ax_SetSwitch(AX_SW_LINE_FORM, 1);
    // Starts at -1, which is not a success code, so the check for 0 below proves that the writer's
    // result really arrived.
    int iRc = -1;
    std::string str = Capture([&](FILE* p) { return ax_wrtcrv(p, 7, pzCurve); }, &iRc);
    ASSERT_EQ(0, iRc);
    // The line form holds the two end points only, (0, 0, 0.5) and (2, 0, 0.5), one to a line
    // after the head. Neither knots nor weights appear.
    EXPECT_EQ("       7     302       0       0       0       1       1       0      -1       0\n"
              "   0.0000000000000000E+00   0.0000000000000000E+00   5.0000000000000000E-01\n"
              "   2.0000000000000000E+00   0.0000000000000000E+00   5.0000000000000000E-01\n",
              str);

    // Without the line form: a 301 record that keeps the line's type code.
    ax_SetSwitch(AX_SW_LINE_FORM, 0);
    str = Capture([&](FILE* p) { return ax_wrtcrv(p, 7, pzCurve); }, &iRc);
    ASSERT_EQ(0, iRc);
    // The second line reads type code 2, rational 1, order 2, 2 points. The points run on across
    // line ends: x y z w of both are eight reals, broken as 0 0 0.5, then 1 2 0, then 0.5 1.
    EXPECT_EQ(std::string("       7     301       0       0       0       1       1       0      -1       0\n"
                          "       2       1       2       2\n") +
                  s_acZero + s_acZero + s_acOne + "\n" + s_acOne + "\n" + s_acZero + s_acZero +
                  "   5.0000000000000000E-01\n" + s_acOne + "   2.0000000000000000E+00" + s_acZero + "\n" +
                  "   5.0000000000000000E-01" + s_acOne + "\n",
              str)
        << "four knots: a full line and one value; rational points with their weights";
}

TEST_F(CurveRecordTest, ClosedCircleGoesOnceRound)
{
    NewRecordBody();
    const double adO[3] = {1, 2, 3}, adU[3] = {1, 0, 0}, adV[3] = {0, 1, 0};
    NW_CIRCLE* pzForm = nullptr;
    ASSERT_EQ(0, ac_CreateCircle(adO, adU, adV, 2.0, 0.0, 2.0 * 3.14159265358979323846, &pzForm));
    const ZB_TOL zTol{1e-6, 1e-12, 1e-3};
    NW_CURVE* pzNurbs = nullptr;
    ASSERT_EQ(0, nwCircleToNURB(&zTol, 1e-6, pzForm, &pzNurbs));
    // The NURBS curve has been made from the form by now, so the form is freed. nwFreGeo takes the
    // address of a void pointer, hence the detour through pv.
    void* pv = pzForm;
    nwFreGeo(&pv);
    AX_ELEMENT* pzCurve = NewEdgeCurve(pzNurbs, NW_TYPE_CIRCLE, 1);
    NW_CURVE* p = RecordOf(pzCurve);
    ASSERT_EQ(NW_TYPE_CIRCLE, p->type);
    // A closed circle whatever its stored end angle.
    NW_CIRCLE* pzAttached = nullptr;
    // Returns the form attached to the record itself, so the two assignments below change what the
    // writer reads.
    ASSERT_EQ(0, ac_GetNbcCircle(p, reinterpret_cast<void**>(&pzAttached)));
    // The stored arc of 30 to 100 degrees contradicts the closed flag on purpose. The flag has to
    // win: the end is written as 30 + 360 = 390 and not as 100.
    pzAttached->bgnang = 30.0 * s_dRadian;
    pzAttached->endang = 100.0 * s_dRadian;
    p->clsflg = 1;
    int iRc = -1;
    const std::vector<std::string> v = Lines(Capture([&](FILE* f) { return ax_wrtcir(f, 3, pzCurve); }, &iRc));
    ASSERT_EQ(0, iRc);
    ASSERT_EQ(5u, v.size());
    // The third field is the closed flag, 1 here and 0 in the open ellipse's head line below.
    EXPECT_EQ("       3     303       1       0       0       1       1       0      -1       0", v[0]);
    EXPECT_EQ("   1.0000000000000000E+00   2.0000000000000000E+00   3.0000000000000000E+00", v[1]);
    const std::vector<double> vdLast = Reals(v[4]);
    ASSERT_EQ(3u, vdLast.size());
    EXPECT_EQ(2.0, vdLast[0]);
    EXPECT_NEAR(30.0, vdLast[1], 1e-12);
    EXPECT_NEAR(390.0, vdLast[2], 1e-12) << "start + 360";

    // Through the edge-curve writer with the circle form on: a 303 record.
    ax_SetSwitch(AX_SW_CIRCLE_FORM, 1);
    // The same curve through the general entry, to prove that the switch leads it to the circle
    // writer and not to a 301 record.
    const std::vector<std::string> vFull = Lines(Capture([&](FILE* f) { return ax_wrtcrv(f, 3, pzCurve); }, &iRc));
    ASSERT_EQ(0, iRc);
    ASSERT_EQ(5u, vFull.size());
    // Head fields are 8 columns wide, so the second one, the record code, starts at column 8.
    EXPECT_EQ("     303", vFull[0].substr(8, 8));
}

TEST_F(CurveRecordTest, EllipseAnglesComeDownByWholeTurns)
{
    NewRecordBody();
    const double adO[3] = {0, 0, 0}, adU[3] = {1, 0, 0}, adV[3] = {0, 1, 0};
    NW_ELLIPSE* pzForm = nullptr;
    ASSERT_EQ(0, ac_CreateEllipse(adO, adU, adV, 2.0, 1.0, 0.0, 0.5 * 3.14159265358979323846, &pzForm));
    const ZB_TOL zTol{1e-6, 1e-12, 1e-3};
    NW_CURVE* pzNurbs = nullptr;
    ASSERT_EQ(0, nwEllipseToNURB(&zTol, 1e-6, pzForm, &pzNurbs));
    void* pv = pzForm;
    nwFreGeo(&pv);
    AX_ELEMENT* pzCurve = NewEdgeCurve(pzNurbs, NW_TYPE_ELLIPSE, 0);
    NW_CURVE* p = RecordOf(pzCurve);
    NW_ELLIPSE* pzStored = nullptr;
    // Both angles lie beyond one turn: 400 and 500 degrees are to be written as 40 and 140, which
    // keeps the sweep of 100 degrees.
    ASSERT_EQ(0, ac_CreateEllipse(adO, adU, adV, 2.0, 1.0, 400.0 * s_dRadian, 500.0 * s_dRadian, &pzStored));
    ASSERT_EQ(0, ac_UpdateNbcAnalytic(p, pzStored));
    // Type and closed flag are set by hand after the form was exchanged, so that the writer meets
    // an open ellipse whatever the exchange did to them.
    p->type = NW_TYPE_ELLIPSE;
    p->clsflg = 0;
    int iRc = -1;
    const std::vector<std::string> v = Lines(Capture([&](FILE* f) { return ax_wrtell(f, 4, pzCurve); }, &iRc));
    ASSERT_EQ(0, iRc);
    // Head, three lines of vectors, then the two radii with the start angle, and the end angle
    // alone on the sixth line because three reals fill a line.
    ASSERT_EQ(6u, v.size());
    EXPECT_EQ("       4     304       0       0       0       1       1       0      -1       0", v[0]);
    const std::vector<double> vdRadii = Reals(v[4]);
    ASSERT_EQ(3u, vdRadii.size());
    EXPECT_EQ(2.0, vdRadii[0]);
    EXPECT_EQ(1.0, vdRadii[1]);
    EXPECT_NEAR(40.0, vdRadii[2], 1e-9) << "400 less a whole turn";
    ASSERT_EQ(1u, Reals(v[5]).size());
    EXPECT_NEAR(140.0, Reals(v[5])[0], 1e-9);

    // A curve without a form of the kind: nothing written.
    ASSERT_EQ(0, ac_UpdateNbcAnalytic(p, nullptr));
    EXPECT_EQ("", Capture([&](FILE* f) { return ax_wrtell(f, 4, pzCurve); }, &iRc));
    EXPECT_EQ(AX_WRTCRV_NO_FORM, iRc);
}

TEST_F(CurveRecordTest, DegenerateCurvesAreTypeSeven)
{
    _AX_BODY* pzBody = NewPatchBody(rectest::PatchKind::Sphere);
    const std::vector<AX_ELEMENT*> v = CurvesOf(pzBody);
    ASSERT_EQ(4u, v.size());
    // Both analytic switches are on to show that a side shrunk to a point is written as neither a
    // line nor a circle, but as a 301 record with type code 7.
    ax_SetSwitch(AX_SW_LINE_FORM, 1);
    ax_SetSwitch(AX_SW_CIRCLE_FORM, 1);
    // The side at the pole.
    const std::vector<std::string> vLine = Lines(Capture([&](FILE* f) { return ax_wrtcrv(f, 3, v[2]); }));
    ASSERT_GE(vLine.size(), 2u);
    EXPECT_EQ("       3     301", vLine[0].substr(0, 16));
    EXPECT_EQ("       7       1       3       3", vLine[1]);
}

TEST_F(CurveRecordTest, UvCurvesWriteTheirWeightsOnlyWhenRational)
{
    _AX_BODY* pzBody = NewPatchBody(rectest::PatchKind::Plane);
    std::vector<AX_ELEMENT*> vUvc;
    for (AX_ELEMENT* pzEdge : axtest::BrepListOf(pzBody, AX_LIST_BODY_EDGE))
        for (AX_ELEMENT* pzUvc : axtest::BrepListOf(pzEdge, AX_LIST_EDGE_UVC))
            vUvc.push_back(pzUvc);
    // The patch has one loop of four sides, and the tests below rely on positions 0 and 1 of this
    // list.
    ASSERT_EQ(4u, vUvc.size());
    int iRc = -1;
    // (1, 0) to (1, 1): two values a point, three to a line.
    std::string str = Capture([&](FILE* f) { return ax_wrtuvcrv(f, 13, vUvc[1]); }, &iRc);
    ASSERT_EQ(0, iRc);
    // Type code 8 and rational 0. The four knots 0 0 1 1 break after the third, and so do the four
    // coordinates 1 0 1 1 of the two points.
    EXPECT_EQ(std::string("      13     301      -1       0       0       0       0       0       0       0\n"
                          "       8       0       2       2\n") +
                  s_acZero + s_acZero + s_acOne + "\n" + s_acOne + "\n" + s_acOne + s_acZero + s_acOne + "\n" +
                  s_acOne + "\n",
              str);

    // A rational UV curve: x, y and w, one point a line.
    const double adPoint[12] = {0, 0, 0, 1, 0.5, 0.25, 0, 0.5, 1, 1, 0, 1};
    const double adKnot[6] = {0, 0, 0, 1, 1, 1};
    NW_CURVE* pz2D = nullptr;
    ASSERT_EQ(0, nwStNURB2(3, 3, adPoint, adKnot, 2, 1, &pz2D));
    ASSERT_EQ(0, ax_AttachUvcGeometry(vUvc[0], pz2D, 1));
    nwFreNbs(&pz2D);
    const std::vector<std::string> v = Lines(Capture([&](FILE* f) { return ax_wrtuvcrv(f, 14, vUvc[0]); }, &iRc));
    ASSERT_EQ(0, iRc);
    // Head, counts, two lines for six knots and three lines for three points.
    ASSERT_EQ(7u, v.size());
    EXPECT_EQ("       8       1       3       3", v[1]);
    EXPECT_EQ(std::string(s_acZero) + s_acZero + s_acZero, v[2]) << "six knots fill two lines";
    EXPECT_EQ(std::string(s_acOne) + s_acOne + s_acOne, v[3]);
    EXPECT_EQ(std::string(s_acZero) + s_acZero + s_acOne, v[4]);
    EXPECT_EQ("   5.0000000000000000E-01   2.5000000000000000E-01   5.0000000000000000E-01", v[5])
        << "as the record stores it";

    // No UV3D curve: refused, nothing written.
    EXPECT_EQ("", Capture([&](FILE* f) { return ax_wrtuv3dcrv(f, 15, vUvc[0]); }, &iRc));
    EXPECT_EQ(1, iRc);
}

TEST_F(CurveRecordTest, TheOriginalUnitScalesACopyOnly)
{
    _AX_BODY* pzBody = NewCubeBody();
    AX_ELEMENT* pzCurve = CurvesOf(pzBody)[0];
    const NW_CURVE* p = axtest::BrepObjectOf<mox::KxmBrepCurve>(pzCurve)->GetCurveForVuqInternalUse();
    // Four reals are stored for each control point, weight included, even though the record of
    // this curve shows three. The whole array is copied to be compared after the write.
    const std::vector<double> vdBefore(p->cpnt, p->cpnt + 4 * p->ncpnt);
    // With an original unit of 4 the lengths are written times 1 / 4, so the cube edge that ends
    // at x = 1 must show 0.25.
    ASSERT_EQ(0, ax_SetModelOrgUnit(m_pzModel, 4.0));
    ax_SetSwitch(AX_SW_RESERVE_ORG_UNIT, 1);
    int iRc = -1;
    const std::string strFirst = Capture([&](FILE* f) { return ax_wrtcrv(f, 1, pzCurve); }, &iRc);
    ASSERT_EQ(0, iRc);
    const std::vector<std::string> v = Lines(strFirst);
    // Head, counts, two lines for the four knots and one line for each of the two points, which
    // makes v[4] and v[5] the end points.
    ASSERT_EQ(6u, v.size());
    EXPECT_EQ(std::string(s_acZero) + s_acZero + s_acZero, v[4]);
    EXPECT_EQ("   2.5000000000000000E-01" + std::string(s_acZero) + s_acZero, v[5]) << "1 / 4";
    // Fetched again rather than reusing p, so that a curve exchanged during the write would be
    // noticed too.
    const NW_CURVE* pAfter = axtest::BrepObjectOf<mox::KxmBrepCurve>(pzCurve)->GetCurveForVuqInternalUse();
    EXPECT_EQ(vdBefore, std::vector<double>(pAfter->cpnt, pAfter->cpnt + 4 * pAfter->ncpnt))
        << "the model's curve is not scaled";
    EXPECT_EQ(strFirst, Capture([&](FILE* f) { return ax_wrtcrv(f, 1, pzCurve); })) << "the same bytes again";
}

// The reals of the lines from the given one on.
std::vector<double> RealsFrom(const std::vector<std::string>& vLine, size_t iFirst)
{
    // Joins all reals into one list so that a whole record can be compared without regard to where
    // its lines break.
    std::vector<double> v;
    for (size_t i = iFirst; i < vLine.size(); ++i)
        for (double d : Reals(vLine[i]))
            v.push_back(d);
    return v;
}

TEST_F(CurveRecordTest, ACubicOfTwoSpansIsWrittenAsTwoBezierSegments)
{
    // Knots 0 0 0 0 1 2 2 2 2, points (0,0) (3,0) (6,6) (9,0) (12,0). Knot 1
    // inserted twice (Boehm, both times with alpha 1/2): (3,0)-(6,6) gives
    // (4.5,3), (6,6)-(9,0) gives (7.5,3), and those two give (6,3), the
    // point at which the two Bezier segments meet.
    const double adPoint[20] = {0, 0, 0, 1, 3, 0, 0, 1, 6, 6, 0, 1, 9, 0, 0, 1, 12, 0, 0, 1};
    const double adKnot[9] = {0, 0, 0, 0, 1, 2, 2, 2, 2};
    NW_CURVE* pzNurbs = nullptr;
    // Order 4 and 5 points need 4 + 5 = 9 knots. The last two arguments ask for three dimensions
    // and no weights.
    ASSERT_EQ(0, nwStNURB2(4, 5, adPoint, adKnot, 3, 0, &pzNurbs));
    pzNurbs->type = NW_TYPE_GENERAL;
    NewCubeBody();
    AX_ELEMENT* pzCurve = NewEdgeCurve(pzNurbs, NW_TYPE_GENERAL, 0);
    ax_SetSwitch(AX_SW_NURBS_CV_BEZIER, 1);
    int iRc = -1;
    const std::string str = Capture([&](FILE* f) { return ax_wrtcrv(f, 1, pzCurve); }, &iRc);
    ASSERT_EQ(0, iRc);
    const std::vector<std::string> v = Lines(str);
    ASSERT_LE(2u, v.size());
    EXPECT_EQ("       9       0       4       7", v[1]) << "Bezier type code, not rational, order 4, 7 points";
    // The edge keeps its curve over 0 to 1: the inner knot is 0.5.
    EXPECT_EQ(std::vector<double>({0, 0, 0, 0, 0.5, 0.5, 0.5, 1, 1, 1, 1, 0, 0, 0, 3, 0, 0, 4.5, 3, 0, 6, 3, 0, 7.5, 3,
                                   0, 9, 0, 0, 12, 0, 0}),
              RealsFrom(v, 2));
    // The knots fill v[2] to v[5], so this second knot line holds the last 0 and two of the three
    // inner knots. The points start at v[6], and v[9] is the fourth, where the segments meet.
    EXPECT_EQ("   0.0000000000000000E+00   5.0000000000000000E-01   5.0000000000000000E-01", v[3]);
    EXPECT_EQ("   6.0000000000000000E+00   3.0000000000000000E+00   0.0000000000000000E+00", v[9]);
    EXPECT_EQ(5, RecordOf(pzCurve)->ncpnt) << "the model's curve is not changed";
    EXPECT_EQ(str, Capture([&](FILE* f) { return ax_wrtcrv(f, 1, pzCurve); })) << "the same bytes again";

    // The pass before writing converts the model's curve itself; the record
    // written afterwards is the same.
    const double adTol[3] = {1e-6, 1e-12, 1e-3};
    // Unlike the writer, this call works on the model's curve in place, so the point count read
    // from the record goes from 5 to 7, one for each inserted knot.
    ASSERT_EQ(0, ax_PrepareCurveGeometryForWritingQox(adTol, pzCurve, 1, 1));
    EXPECT_EQ(7, RecordOf(pzCurve)->ncpnt);
    EXPECT_EQ(str, Capture([&](FILE* f) { return ax_wrtcrv(f, 1, pzCurve); }));

    // Without the switch the curve is written as it is now.
    ax_SetSwitch(AX_SW_NURBS_CV_BEZIER, 0);
    const std::vector<std::string> vPlain = Lines(Capture([&](FILE* f) { return ax_wrtcrv(f, 1, pzCurve); }));
    ASSERT_LE(2u, vPlain.size());
    // The curve still has its 7 points but is now announced with the general type code 1 instead
    // of 9, so the code depends on the switch and not on the shape of the knots.
    EXPECT_EQ("       1       0       4       7", vPlain[1]);
}

TEST_F(CurveRecordTest, AnalyticCurvesBecomeGeneralBezierRecords)
{
    _AX_BODY* pzBody = NewPatchBody(rectest::PatchKind::Plane);
    ax_SetSwitch(AX_SW_NURBS_CV_BEZIER, 1);
    int iRc = -1;
    // The line (weights all 1): a general record of one segment, no longer
    // rational.
    AX_ELEMENT* pzLine = CurvesOf(pzBody)[0];
    const std::vector<std::string> v = Lines(Capture([&](FILE* f) { return ax_wrtcrv(f, 1, pzLine); }, &iRc));
    ASSERT_EQ(0, iRc);
    ASSERT_LE(2u, v.size());
    // The first test wrote the same kind of side with rational 1. Its weights are all 1, so
    // dropping them changes nothing and the flag falls to 0.
    EXPECT_EQ("       9       0       2       2", v[1]);
    // A circle is rational: it is approximated into a plain Bezier curve and
    // written under the Bezier code without weights.
    const double adO[3] = {0, 0, 0}, adU[3] = {1, 0, 0}, adV[3] = {0, 1, 0};
    NW_CIRCLE* pzForm = nullptr;
    ASSERT_EQ(0, ac_CreateCircle(adO, adU, adV, 1.0, 0.0, 90.0 * s_dRadian, &pzForm));
    const ZB_TOL zTol{1e-6, 1e-12, 1e-3};
    NW_CURVE* pzCircle = nullptr;
    ASSERT_EQ(0, nwCircleToNURB(&zTol, 1e-6, pzForm, &pzCircle));
    void* pv = pzForm;
    nwFreGeo(&pv);
    AX_ELEMENT* pzCurve = NewEdgeCurve(pzCircle, NW_TYPE_CIRCLE, 0);
    const std::vector<std::string> vArc = Lines(Capture([&](FILE* f) { return ax_wrtcrv(f, 1, pzCurve); }, &iRc));
    ASSERT_EQ(0, iRc);
    ASSERT_LE(2u, vArc.size());
    int iCode = 0, iRational = -1, iOrder = 0, nPoint = 0;
    // Parsed instead of compared as text because the number of points depends on how many spans
    // the approximation needs.
    ASSERT_EQ(4, std::sscanf(vArc[1].c_str(), "%d %d %d %d", &iCode, &iRational, &iOrder, &nPoint));
    EXPECT_EQ(9, iCode);
    EXPECT_EQ(0, iRational);
    EXPECT_EQ(4, iOrder);
    // Segments of order 4 share their end points, so the counts that fit are 4, 7, 10 and so on: 7
    // % 3 - 1 is 0, while 8 would leave 1.
    EXPECT_EQ(0, nPoint % (iOrder - 1) - 1) << "every span a Bezier segment";

    // The pass before writing approximates the model's rational curve: a
    // plain Bezier curve on the unit circle at 1001 samples.
    NW_CURVE* pzArc = nullptr;
    ASSERT_EQ(0, ac_CreateCircle(adO, adU, adV, 1.0, 0.0, 90.0 * s_dRadian, &pzForm));
    ASSERT_EQ(0, nwCircleToNURB(&zTol, 1e-6, pzForm, &pzArc));
    pv = pzForm;
    nwFreGeo(&pv);
    // The same quarter circle, now stored as a general curve, so that the conversion has to cope
    // with the weights and cannot rely on a circle form.
    AX_ELEMENT* pzModelCurve = NewEdgeCurve(pzArc, NW_TYPE_GENERAL, 0);
    const double adTol[3] = {1e-6, 1e-12, 1e-3};
    ASSERT_EQ(0, ax_PrepareCurveGeometryForWritingQox(adTol, pzModelCurve, 1, 1));
    // Read after the conversion, since the record may have been replaced by it.
    const NW_CURVE* p = RecordOf(pzModelCurve);
    EXPECT_EQ(0, p->ratflg);
    // The knot vector has ncpnt + mord entries, so this takes the first and the last as the range
    // to sample.
    const double t0 = p->knot[0], t1 = p->knot[p->ncpnt + p->mord - 1];
    double dMax = 0.0;
    for (int m = 0; m <= 1000; ++m) {
        double a[3];
        ASSERT_EQ(0, nwGtPtVc(&zTol, 0, t0 + (t1 - t0) * m / 1000.0, p, a, nullptr, nullptr));
        // The circle lies in the plane z = 0 around the origin with radius 1, so the distance from
        // the origin in x and y, less 1, is the error of the approximation.
        dMax = std::fmax(dMax, std::fabs(std::hypot(a[0], a[1]) - 1.0));
    }
    EXPECT_LE(dMax, adTol[2]);
}

TEST_F(CurveRecordTest, AFailedWriteIsReported)
{
    _AX_BODY* pzBody = NewCubeBody();
    // On Linux this device opens normally and refuses every write as if the disk were full. Where
    // it cannot be opened the test is skipped.
    FILE* pzFull = std::fopen("/dev/full", "w");
    if (pzFull == nullptr)
        GTEST_SKIP() << "/dev/full not available";
    // Without a buffer the refusal reaches the writer during its own write. With one it might only
    // show at fclose, after the writer had returned 0.
    std::setvbuf(pzFull, nullptr, _IONBF, 0);
    EXPECT_EQ(41, ax_wrtcrv(pzFull, 1, CurvesOf(pzBody)[0]));
    std::fclose(pzFull);
}

} // namespace
