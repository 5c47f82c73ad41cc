/*
 * Builds NURBS curves whose shape is known beforehand, asks the recognition functions what they
 * are, and compares the reported type and the parameters of the analytic form with the
 * construction. Most shapes go through nwApNbAn, and the narrower checks are also called directly
 * to pin their return codes and error-stack comments. The fixture owns one curve and one form at a
 * time, so a test that builds another must free the previous one first. It also installs the test
 * tolerances in the thread context and puts the earlier ones back afterwards.
 */
#include "nurbs/nw/nw_recognize.h"

#include "nurbs/nw/nw_analytic.h"
#include "nurbs/nw/nw_conic.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/er_stack_testing.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_tolerance.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

const ZB_TOL kTol = {1e-6, 1e-12, 1e-5};
const double kPi = 3.14159265358979323846;

// Clamped curve from Cartesian points (weight applied here) and its knots.
NW_CURVE* Curve(int32_t nOrd, const std::vector<std::array<double, 4>>& vPoint, const std::vector<double>& vdKnot,
                int32_t iRat = 0)
{
    // Homogeneous layout with four doubles per point, (w x, w y, w z, w), so coordinate c of point
    // i sits at index 4 i + c.
    std::vector<double> vdCpnt;
    for (const auto& p : vPoint)
        vdCpnt.insert(vdCpnt.end(), {p[0] * p[3], p[1] * p[3], p[2] * p[3], p[3]});
    NW_CURVE* pzCurve = nullptr;
    nwStNURB2(nOrd, static_cast<int32_t>(vPoint.size()), vdCpnt.data(), vdKnot.data(), 3, iRat, &pzCurve);
    return pzCurve;
}

// Arc in the plane x = 1 about (1, 2, 3). The axis vectors carry the radius, so the point at angle
// s is (1, 2 + R cos s, 3 + R sin s), with s running from dStart to dEnd in radians.
NW_CURVE* Arc(double dRadius, double dStart, double dEnd)
{
    const double adC[3] = {1, 2, 3};
    const double adU[3] = {0, dRadius, 0};
    const double adV[3] = {0, 0, dRadius};
    NW_CURVE* pzCurve = nullptr;
    nwCvCrNb(&kTol, adC, adU, adV, dStart, dEnd, &pzCurve);
    return pzCurve;
}

using ertest::Top;

class NwRecognize : public ::testing::Test {
protected:
    void SetUp() override
    {
        erClear();
        // The curve projection works under the thread's tolerances.
        m_zSaved = *zbGetThreadContext();
        const double adPair[2] = {kTol.pnttol, kTol.undflw};
        ASSERT_EQ(nfSetTol(adPair, kTol.fittol), 0);
    }
    void TearDown() override
    {
        nwFreNbs(&m_pzCurve);
        nwFreGeo(&m_pForm);
        // The context belongs to the thread and outlives the test, so the tolerances set in SetUp
        // must not leak into later tests. Just the tolerance fields are written back; the rest of
        // the context stays as the test left it.
        ZB_THREAD_CONTEXT* pz = zbGetThreadContext();
        pz->zTol = m_zSaved.zTol;
        pz->prmtol = m_zSaved.prmtol;
        pz->zerotol = m_zSaved.zerotol;
        pz->poletol = m_zSaved.poletol;
        pz->seamtol = m_zSaved.seamtol;
        erClear();
    }
    NW_CURVE* m_pzCurve = nullptr;
    void* m_pForm = nullptr;
    ZB_THREAD_CONTEXT m_zSaved{};
};

// The chord is (3, 4, 0) with length 5, so the direction is (0.6, 0.8, 0) and the form runs from 0
// to 5. The form's range is therefore a length along the line, not the knot range 0 to 1.
TEST_F(NwRecognize, TwoPointLineGetsChordLengthForm)
{
    m_pzCurve = Curve(2, {{1, 1, 1, 1}, {4, 5, 1, 1}}, {0, 0, 1, 1});
    ASSERT_NE(m_pzCurve, nullptr);
    // Seeded with a value that is no expected answer, so an output the call failed to write cannot
    // pass for a 0 or a type number.
    int iId = -1;
    ASSERT_EQ(nwApNbAn(&kTol, 1e-6, m_pzCurve, &iId, &m_pForm), 0);
    EXPECT_EQ(iId, NW_TYPE_LINE);
    ASSERT_NE(m_pForm, nullptr);
    const NW_LINE* pzLine = static_cast<const NW_LINE*>(m_pForm);
    EXPECT_EQ(pzLine->type, NW_TYPE_LINE);
    EXPECT_DOUBLE_EQ(pzLine->tbgn, 0.0);
    EXPECT_DOUBLE_EQ(pzLine->tend, 5.0);
    EXPECT_DOUBLE_EQ(pzLine->dirvec[0], 0.6);
    EXPECT_DOUBLE_EQ(pzLine->dirvec[1], 0.8);
    EXPECT_EQ(pzLine->origin[0], 1.0);
}

// The bulge is a y offset of the third control point, tried on both sides of the 1e-6 tolerance:
// 1e-7 still counts as a line, 1e-3 gives type 0. A curve that is not recognised is a successful
// call with return 0. The form pointer is null here because just the type is wanted.
TEST_F(NwRecognize, StraightCubicIsALineAndABulgeIsNot)
{
    const std::vector<double> vdKnot = {0, 0, 0, 0, 0.5, 1, 1, 1, 1};
    struct Case {
        double dBulge;
        int iId;
    };
    for (const Case& c : {Case{0.0, NW_TYPE_LINE}, Case{1e-7, NW_TYPE_LINE}, Case{1e-3, 0}}) {
        SCOPED_TRACE(c.dBulge);
        // Uneven spacing along the line is still a line.
        m_pzCurve = Curve(4, {{0, 0, 0, 1}, {0.5, 0, 0, 1}, {2, c.dBulge, 0, 1}, {2.5, 0, 0, 1}, {4, 0, 0, 1}},
                          vdKnot);
        ASSERT_NE(m_pzCurve, nullptr);
        int iId = -1;
        ASSERT_EQ(nwApNbAn(&kTol, 1e-6, m_pzCurve, &iId, nullptr), 0);
        EXPECT_EQ(iId, c.iId);
        // Freed inside the loop because the next pass overwrites the pointer, and TearDown would
        // then free just the last curve.
        nwFreNbs(&m_pzCurve);
    }
}

TEST_F(NwRecognize, ClosedAndVeryShortCurves)
{
    // End points coincide, polygon long: not a line, no failure.
    m_pzCurve = Curve(2, {{0, 0, 0, 1}, {1, 0, 0, 1}, {1, 1, 0, 1}, {0, 0, 0, 1}}, {0, 0, 0.3, 0.6, 1, 1});
    ASSERT_NE(m_pzCurve, nullptr);
    int iLine = -1;
    EXPECT_EQ(nwApNbLn(&kTol, 1e-6, m_pzCurve, &iLine, nullptr), 0);
    EXPECT_EQ(iLine, 0);
    nwFreNbs(&m_pzCurve);

    // The whole curve is 1e-7 long, below the 1e-6 tolerance, so it is an error and not a plain
    // "no". The failure passes up through three levels, each with its own code: 5 from nwApNbLn, 4
    // from ap_CheckCurveOrder2, 3 from nwApNbAn. The top entry then names the outermost function,
    // and its comment names the callee that failed.
    m_pzCurve = Curve(2, {{0, 0, 0, 1}, {1e-7, 0, 0, 1}}, {0, 0, 1, 1});
    ASSERT_NE(m_pzCurve, nullptr);
    EXPECT_EQ(nwApNbLn(&kTol, 1e-6, m_pzCurve, &iLine, nullptr), 5);
    EXPECT_STREQ(Top().acComment, "Very short curve");
    int iId = -1;
    EXPECT_EQ(ap_CheckCurveOrder2(&kTol, 1e-6, m_pzCurve, &iId, nullptr), 4);
    EXPECT_EQ(nwApNbAn(&kTol, 1e-6, m_pzCurve, &iId, nullptr), 3);
    EXPECT_STREQ(Top().acName, "nwApNbAn");
    EXPECT_STREQ(Top().acComment, "ap_CheckCurveOrder2");
}

// The recognised circle measures its angles from the start of the arc: bgnang is 0, endang is the
// sweep, and the frame is turned to match. For the arc from 0.3 over 100 degrees, endang is about
// 1.745 and not 2.045, while u_vec is (0, cos 0.3, sin 0.3). The cases go from a quarter turn to
// the full circle, whose end points coincide.
TEST_F(NwRecognize, ExactArcsAreCircles)
{
    struct Case {
        double dStart, dEnd;
    };
    for (const Case& c : {Case{0, kPi / 2}, Case{0.3, 0.3 + 100.0 * kPi / 180.0}, Case{0, 2 * kPi}, Case{1, 4.5}}) {
        SCOPED_TRACE(c.dEnd);
        m_pzCurve = Arc(2.5, c.dStart, c.dEnd);
        ASSERT_NE(m_pzCurve, nullptr);
        int iId = -1;
        ASSERT_EQ(nwApNbAn(&kTol, 1e-6, m_pzCurve, &iId, &m_pForm), 0);
        EXPECT_EQ(iId, NW_TYPE_CIRCLE);
        ASSERT_NE(m_pForm, nullptr);
        const NW_CIRCLE* pz = static_cast<const NW_CIRCLE*>(m_pForm);
        EXPECT_NEAR(pz->rad, 2.5, 1e-12);
        EXPECT_NEAR(pz->origin[0], 1.0, 1e-12);
        EXPECT_NEAR(pz->origin[1], 2.0, 1e-12);
        EXPECT_NEAR(pz->origin[2], 3.0, 1e-12);
        EXPECT_EQ(pz->bgnang, 0.0);
        EXPECT_NEAR(pz->endang, c.dEnd - c.dStart, 1e-12);
        // u towards the start point, the arc turning from u to v.
        EXPECT_NEAR(pz->u_vec[1], std::cos(c.dStart), 1e-12);
        EXPECT_NEAR(pz->u_vec[2], std::sin(c.dStart), 1e-12);
        EXPECT_NEAR(pz->v_vec[1], -std::sin(c.dStart), 1e-12);
        EXPECT_NEAR(pz->v_vec[2], std::cos(c.dStart), 1e-12);
        nwFreGeo(&m_pForm);
        nwFreNbs(&m_pzCurve);
    }
}

TEST_F(NwRecognize, PerturbedArcIsNotACircle)
{
    // Index 4 + 1 is the weighted y of control point 1 and 4 + 3 its weight. Adding 1e-3 times the
    // weight moves the Cartesian y by exactly that 1e-3, from 4.5 to 4.501, and leaves the weight
    // alone.
    m_pzCurve = Arc(2.5, 0, kPi / 2);
    ASSERT_NE(m_pzCurve, nullptr);
    // The middle control point moved out by 1e-3 in its weighted form.
    m_pzCurve->cpnt[4 + 1] += 1e-3 * m_pzCurve->cpnt[4 + 3];
    int iCircle = -1;
    ASSERT_EQ(nwApNbCr(&kTol, 1e-6, m_pzCurve, &iCircle, nullptr), 0);
    EXPECT_EQ(iCircle, 0);
    // A loose tolerance accepts it.
    ASSERT_EQ(nwApNbCr(&kTol, 1e-2, m_pzCurve, &iCircle, nullptr), 0);
    EXPECT_EQ(iCircle, 1);
}

TEST_F(NwRecognize, LineOfOrderThreeIsNoCircle)
{
    // Collinear control points: no circle through three points; the error
    // stack is cleared and the answer is no.
    m_pzCurve = Curve(3, {{0, 0, 0, 1}, {1, 1, 1, 1}, {2, 2, 2, 1}}, {0, 0, 0, 1, 1, 1});
    ASSERT_NE(m_pzCurve, nullptr);
    int iCircle = -1;
    ASSERT_EQ(nwApNbCr(&kTol, 1e-6, m_pzCurve, &iCircle, nullptr), 0);
    EXPECT_EQ(iCircle, 0);
    // The dispatch must get past the failed circle test: the same order 3 curve is still reported
    // as a line, with a form.
    int iId = -1;
    ASSERT_EQ(nwApNbAn(&kTol, 1e-6, m_pzCurve, &iId, &m_pForm), 0);
    EXPECT_EQ(iId, NW_TYPE_LINE);
    EXPECT_NE(m_pForm, nullptr);
}

// Semi-axes 3 along x and 1 along y, over the angles 0.2 to 1.4. The circle test has to answer no
// without failing before the conic test can name the ellipse. The radii are compared as larger and
// smaller, so the test does not depend on which axis the form calls u.
TEST_F(NwRecognize, QuadraticEllipseArcThroughConicTest)
{
    const double adC[3] = {0, 0, 0};
    const double adU[3] = {3, 0, 0};
    const double adV[3] = {0, 1, 0};
    ASSERT_EQ(nwCvElNb(&kTol, adC, adU, adV, 0.2, 1.4, &m_pzCurve), 0);
    int iCircle = -1;
    ASSERT_EQ(nwApNbCr(&kTol, 1e-6, m_pzCurve, &iCircle, nullptr), 0);
    EXPECT_EQ(iCircle, 0);
    int iId = -1;
    ASSERT_EQ(nwApNbAn(&kTol, 1e-6, m_pzCurve, &iId, &m_pForm), 0);
    EXPECT_EQ(iId, NW_TYPE_ELLIPSE);
    ASSERT_NE(m_pForm, nullptr);
    const NW_ELLIPSE* pz = static_cast<const NW_ELLIPSE*>(m_pForm);
    EXPECT_NEAR(std::fmax(pz->u_rad, pz->v_rad), 3.0, 1e-6);
    EXPECT_NEAR(std::fmin(pz->u_rad, pz->v_rad), 1.0, 1e-6);
}

// Each refusal has its own return code, so the codes are part of the contract. The arc is of
// neither order 2 nor order 4 and above, which makes both order-specific checks refuse it with 3.
// A plnflg of 7 makes the conic step of the order 3 check fail.
TEST_F(NwRecognize, RefusalsOfTheDispatch)
{
    int iId = -1;
    EXPECT_EQ(nwApNbAn(&kTol, 1e-6, nullptr, &iId, nullptr), 1);
    EXPECT_STREQ(Top().acComment, "illegal inputs ( curvp )");
    m_pzCurve = Arc(1, 0, 1);
    ASSERT_NE(m_pzCurve, nullptr);
    EXPECT_EQ(nwApNbAn(&kTol, 1e-6, m_pzCurve, nullptr, nullptr), 2);
    EXPECT_EQ(ap_CheckCurveOrder2(&kTol, 1e-6, m_pzCurve, &iId, nullptr), 3);
    EXPECT_STREQ(Top().acComment, "order is not 2");
    EXPECT_EQ(ap_CheckCurveOrderGeneral(&kTol, 1e-6, m_pzCurve, &iId, nullptr), 3);
    EXPECT_STREQ(Top().acComment, "order is less than 4");
    m_pzCurve->plnflg = 7;
    EXPECT_EQ(ap_CheckCurveOrder3(&kTol, 1e-6, m_pzCurve, &iId, nullptr), 6);
    EXPECT_STREQ(Top().acComment, "ap_GetConicData");
    const double adC[3] = {0, 0, 0};
    // Emptied so that the entry read below can come from the next call alone. That entry carries
    // code 0 although the function returns 1, so the two numbers must not be taken for the same
    // thing.
    erClear();
    EXPECT_EQ(ap_CheckPointOnCircle(&kTol, 1e-6, adC, nullptr, 1, 0, m_pzCurve, nullptr), 1);
    EXPECT_EQ(Top().iCode, 0);
    EXPECT_STREQ(Top().acComment, "Input error (pfOnCircle) ");
}

TEST_F(NwRecognize, LinearControlPolygon)
{
    const std::vector<double> vdKnot = {0, 0, 0, 0, 0.5, 1, 1, 1, 1};
    struct Case {
        std::array<double, 4> aMid;
        int iLine;
        double dMaxDev;
    };
    // The deviation is the distance of the control points from the chord, here 0.5 for a middle
    // point at y = 0.5. In the last case the x values run 0, 1, 0.2, 3, 4: the deviation is 0, yet
    // the step back from 1 to 0.2 makes the answer no.
    const Case aCase[] = {
        {{2, 0, 0, 1}, 1, 0.0},
        {{2, 0.5, 0, 1}, 0, 0.5},
        // On the line but doubling back: refused by the monotonicity test.
        {{0.2, 0, 0, 1}, 0, 0.0},
    };
    for (const Case& c : aCase) {
        m_pzCurve = Curve(4, {{0, 0, 0, 1}, {1, 0, 0, 1}, c.aMid, {3, 0, 0, 1}, {4, 0, 0, 1}}, vdKnot);
        ASSERT_NE(m_pzCurve, nullptr);
        int iLine = -1;
        double adEnds[2][3], adDir[3], dMaxDev = -1;
        ASSERT_EQ(gm_IsLinearCurve(&kTol, 1e-6, m_pzCurve, &iLine, adEnds, adDir, &dMaxDev), 0);
        EXPECT_EQ(iLine, c.iLine);
        EXPECT_DOUBLE_EQ(dMaxDev, c.dMaxDev);
        // The direction is the plain difference of the end points, 4 - 0, and is not normalised.
        EXPECT_EQ(adDir[0], 4.0);
        EXPECT_EQ(adEnds[1][0], 4.0);
        nwFreNbs(&m_pzCurve);
    }
    int iLine = 0;
    double adDir[3], dMaxDev;
    EXPECT_EQ(gm_IsLinearCurve(&kTol, 1e-6, nullptr, &iLine, nullptr, adDir, &dMaxDev), 1);
    EXPECT_STREQ(Top().acComment, "null pointer");
}

// Round trip from form to NURBS curve and back to form. The recovered values must agree to 1e-9,
// much closer than the 1e-6 tolerance given to the recognition.
TEST_F(NwRecognize, ConvertedConicsAreRecognisedAgain)
{
    const double adO[3] = {1, -2, 0.5};
    const double adU[3] = {0, 1, 0};
    const double adV[3] = {0, 0, 1};

    NW_PARABOLA* pzPar = static_cast<NW_PARABOLA*>(nwNewGeo(NW_TYPE_PARABOLA));
    ASSERT_NE(pzPar, nullptr);
    for (int k = 0; k < 3; ++k) {
        pzPar->origin[k] = adO[k];
        pzPar->u_vec[k] = adU[k];
        pzPar->v_vec[k] = adV[k];
    }
    pzPar->alpha = 0.5;
    pzPar->tbgn = -1;
    pzPar->tend = 2;
    ASSERT_EQ(nwParabolaToNURB(&kTol, pzPar, &m_pzCurve), 0);
    nwFreGeo(reinterpret_cast<void**>(&pzPar));
    // The converted curve carries the form; recognition must not rely on it.
    nwFreGeo(&m_pzCurve->cvgeom);
    // The type and plane flag are hints left by the conversion as well. Set to -1, they leave the
    // recognition nothing but control points and knots to work from.
    m_pzCurve->type = -1;
    m_pzCurve->plnflg = -1;
    int iId = -1;
    ASSERT_EQ(nwApNbAn(&kTol, 1e-6, m_pzCurve, &iId, &m_pForm), 0);
    EXPECT_EQ(iId, NW_TYPE_PARABOLA);
    ASSERT_NE(m_pForm, nullptr);
    const NW_PARABOLA* pzP = static_cast<const NW_PARABOLA*>(m_pForm);
    EXPECT_NEAR(pzP->alpha, 0.5, 1e-9);
    EXPECT_NEAR(pzP->tbgn, -1.0, 1e-9);
    EXPECT_NEAR(pzP->tend, 2.0, 1e-9);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(pzP->origin[k], adO[k], 1e-9);
    // Both members are used again for the hyperbola, so the parabola's curve and form have to go
    // first.
    nwFreGeo(&m_pForm);
    nwFreNbs(&m_pzCurve);

    NW_HYPERBOLA* pzHyp = static_cast<NW_HYPERBOLA*>(nwNewGeo(NW_TYPE_HYPERBOLA));
    ASSERT_NE(pzHyp, nullptr);
    for (int k = 0; k < 3; ++k) {
        pzHyp->origin[k] = adO[k];
        pzHyp->u_vec[k] = adU[k];
        pzHyp->v_vec[k] = adV[k];
    }
    pzHyp->alpha = 2;
    pzHyp->beta = 1.5;
    pzHyp->bgnang = -0.8;
    pzHyp->endang = 1.1;
    ASSERT_EQ(nwHyperbolaToNURB(&kTol, pzHyp, &m_pzCurve), 0);
    nwFreGeo(reinterpret_cast<void**>(&pzHyp));
    nwFreGeo(&m_pzCurve->cvgeom);
    m_pzCurve->type = -1;
    m_pzCurve->plnflg = -1;
    ASSERT_EQ(nwApNbAn(&kTol, 1e-6, m_pzCurve, &iId, &m_pForm), 0);
    EXPECT_EQ(iId, NW_TYPE_HYPERBOLA);
    ASSERT_NE(m_pForm, nullptr);
    const NW_HYPERBOLA* pzH = static_cast<const NW_HYPERBOLA*>(m_pForm);
    EXPECT_NEAR(pzH->alpha, 2.0, 1e-9);
    EXPECT_NEAR(pzH->beta, 1.5, 1e-9);
    EXPECT_NEAR(pzH->bgnang, -0.8, 1e-9);
    EXPECT_NEAR(pzH->endang, 1.1, 1e-9);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(pzH->origin[k], adO[k], 1e-9);
}

TEST_F(NwRecognize, ArcCheckAgainstAGivenCircle)
{
    m_pzCurve = Arc(2.5, 0, kPi / 2);
    ASSERT_NE(m_pzCurve, nullptr);
    const double adC[3] = {1, 2, 3};
    const double adU[3] = {0, 1, 0};
    const double adV[3] = {0, 0, 1};
    struct Case {
        double dRadius, dAngle;
        int iCircle;
    };
    // Wrong radius fails the curve-on-circle half, a longer arc the
    // circle-on-curve half.
    for (const Case& c : {Case{2.5, kPi / 2, 1}, Case{2.5001, kPi / 2, 0}, Case{2.5, kPi, 0}}) {
        // The radius 2.5001 is off by 1e-4, a hundred times the tolerance. With the angle pi the
        // quarter arc lies on the circle, but the second quarter of the circle has no curve near
        // it.
        int iCircle = -1;
        ASSERT_EQ(nwCheckNbs2CirApx(&kTol, 1e-6, m_pzCurve, adC, adU, adV, c.dRadius, c.dAngle, &iCircle), 0);
        EXPECT_EQ(iCircle, c.iCircle);
    }
    int iCircle = -1;
    // The same vector given twice spans no plane, so the call is refused with 2 instead of
    // answering no.
    EXPECT_EQ(nwCheckNbs2CirApx(&kTol, 1e-6, m_pzCurve, adC, adU, adU, 2.5, kPi / 2, &iCircle), 2);
    EXPECT_EQ(Top().iCode, 0);
    EXPECT_STREQ(Top().acComment, "1st and 2nd vector is illegal");
    // The point check alone, with and without the plane condition.
    const double adOff[3] = {1, 0, 0};
    int iOn = -1;
    ASSERT_EQ(ap_CheckPointOnCircle(&kTol, 1e-6, adC, adOff, 2.5, 0.5, m_pzCurve, &iOn), 0);
    EXPECT_EQ(iOn, 1);
    // This normal lies in the arc's own plane. Points of the quarter arc are at least 1.77 away
    // from the centre along it, so the plane condition fails. Without a normal, just the distance
    // 2.5 from the centre counts, and the same point passes.
    const double adTilted[3] = {0, std::sqrt(0.5), std::sqrt(0.5)};
    ASSERT_EQ(ap_CheckPointOnCircle(&kTol, 1e-6, adC, adTilted, 2.5, 0.5, m_pzCurve, &iOn), 0);
    EXPECT_EQ(iOn, 0);
    ASSERT_EQ(ap_CheckPointOnCircle(&kTol, 1e-6, adC, nullptr, 2.5, 0.5, m_pzCurve, &iOn), 0);
    EXPECT_EQ(iOn, 1);
}

} // namespace
