/*
 * Builds line, circle, ellipse, parabola and hyperbola records, converts them to NURBS curves and
 * tests points of the result against each form's own equation. The records share one fixed frame;
 * after a conversion the tests look at the curve's flags and map points back into that frame with
 * LocalPoint, which CheckConic calls in turn for the two open conics. Converted forms and curves
 * sit in fixture members, so TearDown frees them when an assertion leaves a test early. Refused
 * input is checked by its return code and by the error-stack entry or the untouched output
 * pointer.
 */
#include "nurbs/nw/nw_analytic.h"

#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/er_stack_testing.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const ZB_TOL kTol = {1e-6, 1e-12, 1e-5};
const double kPi = 3.14159265358979323846;

using ertest::Top;

// Curve point at the fraction f of the parameter range, in the frame
// (origin, u, v) of a form: the coordinates along u and v.
void LocalPoint(const NW_CURVE* pz, double f, const double* adO, const double* adU, const double* adV, double* pdX,
                double* pdY)
{
    // A clamped curve of order mord with ncpnt control points is defined from knot mord - 1 to
    // knot ncpnt, so f = 0 and f = 1 give its ends whatever range the converter chose.
    const double t0 = pz->knot[pz->mord - 1];
    const double t1 = pz->knot[pz->ncpnt];
    double adP[3] = {0, 0, 0};
    // A failed ASSERT returns from this helper only, not from the test. The outputs then keep what
    // the caller put in them, so callers must start them with defined values.
    ASSERT_EQ(nwGtPtVc(&kTol, 0, t0 + f * (t1 - t0), pz, adP, nullptr, nullptr), 0);
    double adD[3];
    for (int k = 0; k < 3; ++k)
        adD[k] = adP[k] - adO[k];
    *pdX = adD[0] * adU[0] + adD[1] * adU[1] + adD[2] * adU[2];
    *pdY = adD[0] * adV[0] + adD[1] * adV[1] + adD[2] * adV[2];
}

// Holds at most one curve and one form at a time. A test with several cases must free what it
// replaces before the next case overwrites the member, since TearDown sees just the last value.
class NwAnalytic : public ::testing::Test {
protected:
    void SetUp() override { erClear(); }
    void TearDown() override
    {
        nwFreNbs(&m_pzCurve);
        nwFreGeo(&m_pForm);
        erClear();
    }
    NW_CURVE* m_pzCurve = nullptr;
    void* m_pForm = nullptr;
    // The frame lies in the plane x = 1: local x is world y + 2 and local y is world z - 0.5. A
    // converter that ignored the origin or the axes would give other local coordinates.
    const double m_adO[3] = {1, -2, 0.5};
    const double m_adU[3] = {0, 1, 0};
    const double m_adV[3] = {0, 0, 1};
};

TEST_F(NwAnalytic, ConstructorsNormaliseOnRequest)
{
    const double adDir[3] = {2, 0, 0};
    NW_LINE* pzLine = nullptr;
    ASSERT_EQ(ac_CreateLine2(m_adO, adDir, 0, -1, 3, &pzLine), 0);
    EXPECT_EQ(pzLine->type, NW_TYPE_LINE);
    EXPECT_EQ(pzLine->dirvec[0], 2.0);
    EXPECT_EQ(pzLine->tbgn, -1.0);
    EXPECT_EQ(pzLine->tend, 3.0);
    nwFreGeo(reinterpret_cast<void**>(&pzLine));
    ASSERT_EQ(ac_CreateLine(m_adO, adDir, 0, 1, &pzLine), 0);
    EXPECT_EQ(pzLine->dirvec[0], 1.0);
    nwFreGeo(reinterpret_cast<void**>(&pzLine));

    const double adZero[3] = {0, 0, 0};
    // A marker address that is not dereferenced. If the failing constructor wrote to its output,
    // even a null, the comparison after the call would show it.
    NW_LINE* pzUntouched = reinterpret_cast<NW_LINE*>(&pzLine);
    EXPECT_NE(ac_CreateLine(m_adO, adZero, 0, 1, &pzUntouched), 0);
    EXPECT_EQ(pzUntouched, reinterpret_cast<NW_LINE*>(&pzLine));
    EXPECT_STREQ(Top().acComment, "hxVecUnt");
    EXPECT_EQ(ac_CreateLine(m_adO, adDir, 0, 1, nullptr), 1);
    EXPECT_STREQ(Top().acComment, "NULL pointer for output arg");

    const double adU[3] = {0, 3, 0};
    // Orthogonalised against u this vector would become (1, 0, 0); made unit only, it is about
    // (0.707, 0.707, 0), so the two treatments can be told apart.
    const double adV[3] = {1, 1, 0};
    NW_CIRCLE* pzCircle = nullptr;
    ASSERT_EQ(ac_CreateCircle(m_adO, adU, adV, 2, 0, 1, &pzCircle), 0);
    EXPECT_EQ(pzCircle->type, NW_TYPE_CIRCLE);
    EXPECT_EQ(pzCircle->u_vec[1], 1.0);
    // v is made unit but not orthogonal to u.
    EXPECT_DOUBLE_EQ(pzCircle->v_vec[0], std::sqrt(0.5));
    EXPECT_DOUBLE_EQ(pzCircle->v_vec[1], std::sqrt(0.5));
    nwFreGeo(reinterpret_cast<void**>(&pzCircle));
    NW_ELLIPSE* pzEllipse = nullptr;
    ASSERT_EQ(ac_CreateEllipse(m_adO, adU, adV, 3, 1, 0, 2, &pzEllipse), 0);
    EXPECT_EQ(pzEllipse->type, NW_TYPE_ELLIPSE);
    EXPECT_EQ(pzEllipse->u_rad, 3.0);
    EXPECT_EQ(pzEllipse->v_rad, 1.0);
    nwFreGeo(reinterpret_cast<void**>(&pzEllipse));
}

TEST_F(NwAnalytic, LineConvertsToPolynomialSegmentWithForm)
{
    // Already unit (0.36 + 0.64 = 1) and in the u, v plane, so parameter t is the distance from
    // the origin: t = 1 is local (0.6, 0.8) and t = 6 is local (3.6, 4.8), the two ends checked
    // below.
    const double adDir[3] = {0, 0.6, 0.8};
    NW_LINE* pzLine = nullptr;
    ASSERT_EQ(ac_CreateLine(m_adO, adDir, 1, 6, &pzLine), 0);
    m_pForm = pzLine;
    ASSERT_EQ(nwCvAnalNb(&kTol, 1e-6, m_pForm, &m_pzCurve), 0);
    ASSERT_NE(m_pzCurve, nullptr);
    EXPECT_EQ(m_pzCurve->type, NW_TYPE_LINE);
    EXPECT_EQ(m_pzCurve->ratflg, 0);
    EXPECT_EQ(m_pzCurve->clsflg, 0);
    EXPECT_EQ(m_pzCurve->plnflg, 1);
    ASSERT_NE(m_pzCurve->cvgeom, nullptr);
    EXPECT_NE(m_pzCurve->cvgeom, m_pForm);
    EXPECT_EQ(static_cast<NW_LINE*>(m_pzCurve->cvgeom)->tend, 6.0);
    double x = 0, y = 0;
    LocalPoint(m_pzCurve, 0.0, m_adO, m_adU, m_adV, &x, &y);
    EXPECT_NEAR(x, 0.6, 1e-14);
    EXPECT_NEAR(y, 0.8, 1e-14);
    LocalPoint(m_pzCurve, 1.0, m_adO, m_adU, m_adV, &x, &y);
    EXPECT_NEAR(x, 3.6, 1e-14);
    EXPECT_NEAR(y, 4.8, 1e-14);
}

TEST_F(NwAnalytic, CircleConvertsWithClosedness)
{
    struct Case {
        double dEnd;
        int iClosed;
    };
    // A full turn brings the end back onto the start within dClsTol and sets clsflg; after the
    // quarter turn the ends are 2.5 * sqrt(2), about 3.54, apart.
    for (const Case& c : {Case{2 * kPi, 1}, Case{kPi / 2, 0}}) {
        SCOPED_TRACE(c.dEnd);
        NW_CIRCLE* pzCircle = nullptr;
        ASSERT_EQ(ac_CreateCircle(m_adO, m_adU, m_adV, 2.5, 0, c.dEnd, &pzCircle), 0);
        m_pForm = pzCircle;
        ASSERT_EQ(nwCvAnalNb(&kTol, 1e-6, m_pForm, &m_pzCurve), 0);
        EXPECT_EQ(m_pzCurve->type, NW_TYPE_CIRCLE);
        EXPECT_EQ(m_pzCurve->clsflg, c.iClosed);
        EXPECT_EQ(m_pzCurve->plnflg, 1);
        EXPECT_EQ(m_pzCurve->ratflg, 1);
        // f is a fraction of the parameter range, and a rational arc does not run at constant
        // angular speed, so the distance from the centre is compared and not the angle.
        for (double f : {0.0, 0.13, 0.5, 0.77, 1.0}) {
            double x = 0, y = 0;
            LocalPoint(m_pzCurve, f, m_adO, m_adU, m_adV, &x, &y);
            EXPECT_NEAR(std::hypot(x, y), 2.5, 1e-13);
        }
        nwFreNbs(&m_pzCurve);
        nwFreGeo(&m_pForm);
    }
}

TEST_F(NwAnalytic, EllipseFollowsEccentricParameters)
{
    struct Case {
        double dEnd;
        int iClosed;
    };
    for (const Case& c : {Case{2 * kPi, 1}, Case{3.0, 0}}) {
        SCOPED_TRACE(c.dEnd);
        NW_ELLIPSE* pzEllipse = nullptr;
        ASSERT_EQ(ac_CreateEllipse(m_adO, m_adU, m_adV, 3, 1, 0, c.dEnd, &pzEllipse), 0);
        m_pForm = pzEllipse;
        ASSERT_EQ(nwCvAnalNb(&kTol, 1e-6, m_pForm, &m_pzCurve), 0);
        EXPECT_EQ(m_pzCurve->type, NW_TYPE_ELLIPSE);
        EXPECT_EQ(m_pzCurve->clsflg, c.iClosed);
        EXPECT_EQ(m_pzCurve->ratflg, 1);
        for (double f : {0.0, 0.3, 0.6, 1.0}) {
            double x = 0, y = 0;
            LocalPoint(m_pzCurve, f, m_adO, m_adU, m_adV, &x, &y);
            EXPECT_NEAR(x * x / 9 + y * y, 1.0, 1e-12);
        }
        // The end point is the form's point at the eccentric end angle.
        double x = 0, y = 0;
        // For dEnd = 3.0 this point is (3 cos 3, sin 3), about (-2.97, 0.14). Seen from the centre
        // it lies at about 3.09 rad, so a converter that took the end angle as a polar angle would
        // miss it.
        LocalPoint(m_pzCurve, 1.0, m_adO, m_adU, m_adV, &x, &y);
        EXPECT_NEAR(x, 3 * std::cos(c.dEnd), 1e-12);
        EXPECT_NEAR(y, std::sin(c.dEnd), 1e-12);
        nwFreNbs(&m_pzCurve);
        nwFreGeo(&m_pForm);
    }
}

// Dense samples of a converted conic in the form's frame: every sample on
// the implicit curve, ends at the form's ends, local x (parabola) or local
// y (hyperbola) moving one way from start to end.
template <class OnCurve>
void CheckConic(const NW_CURVE* pz, const double* adO, const double* adU, const double* adV, OnCurve onCurve,
                double x0, double y0, double x1, double y1, bool bAlongX)
{
    // Lower than every sample, so the first comparison passes and later ones demand strict growth.
    // The implicit equation alone would accept an arc that runs backwards or doubles back.
    double dPrev = -1e300;
    for (int i = 0; i <= 200; ++i) {
        double x = 0, y = 0;
        LocalPoint(pz, i / 200.0, adO, adU, adV, &x, &y);
        EXPECT_NEAR(onCurve(x, y), 0.0, 1e-12 * (1 + std::fabs(x) + std::fabs(y))) << i;
        const double d = bAlongX ? x : y;
        EXPECT_GT(d, dPrev) << i;
        dPrev = d;
    }
    double x = 0, y = 0;
    LocalPoint(pz, 0.0, adO, adU, adV, &x, &y);
    EXPECT_NEAR(x, x0, 1e-11);
    EXPECT_NEAR(y, y0, 1e-11);
    LocalPoint(pz, 1.0, adO, adU, adV, &x, &y);
    EXPECT_NEAR(x, x1, 1e-11);
    EXPECT_NEAR(y, y1, 1e-11);
}

TEST_F(NwAnalytic, ParabolaArcsThroughTheFocalBuilder)
{
    NW_PARABOLA* pzPar = static_cast<NW_PARABOLA*>(nwNewGeo(NW_TYPE_PARABOLA));
    ASSERT_NE(pzPar, nullptr);
    m_pForm = pzPar;
    for (int k = 0; k < 3; ++k) {
        pzPar->origin[k] = m_adO[k];
        pzPar->u_vec[k] = m_adU[k];
        pzPar->v_vec[k] = m_adV[k];
    }
    struct Case {
        double dAlpha, x0, x1;
        int32_t nCpnt;  // one to three segments by the angle about the focus
    };
    // Each quadratic segment after the first adds two control points, so 3, 5 and 7 mean one, two
    // and three segments. The angle about the focus follows from tan(angle / 2) = 2 alpha x: for
    // alpha 0.5, x from -1 to 2 runs from -90 to about 127 degrees, a sweep of 217 in two
    // segments, while 0.1 to 0.3 sweeps about 22 degrees in one.
    const Case aCase[] = {{0.5, -1, 2, 5}, {0.5, 0.1, 0.3, 3}, {-2.0, -0.5, 3, 7}, {-0.25, -4, -1, 3}, {3, -10, 10, 7}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.dAlpha);
        SCOPED_TRACE(c.x0);
        pzPar->alpha = c.dAlpha;
        pzPar->tbgn = c.x0;
        pzPar->tend = c.x1;
        ASSERT_EQ(nwCvAnalNb(&kTol, 1e-6, m_pForm, &m_pzCurve), 0);
        EXPECT_EQ(m_pzCurve->type, NW_TYPE_PARABOLA);
        EXPECT_EQ(m_pzCurve->ratflg, 0);
        EXPECT_EQ(m_pzCurve->clsflg, 0);
        EXPECT_EQ(m_pzCurve->plnflg, 1);
        EXPECT_EQ(m_pzCurve->mord, 3);
        EXPECT_EQ(m_pzCurve->ncpnt, c.nCpnt);
        ASSERT_NE(m_pzCurve->cvgeom, nullptr);
        const double a = c.dAlpha;
        CheckConic(
            m_pzCurve, m_adO, m_adU, m_adV, [a](double x, double y) { return y - a * x * x; }, c.x0, a * c.x0 * c.x0,
            c.x1, a * c.x1 * c.x1, true);
        nwFreNbs(&m_pzCurve);
    }
    // Refused constants and ranges: a code, no curve.
    struct Refusal {
        double dAlpha, x0, x1;
        int iCode;
        const char* acText;
    };
    // 1e-13 is not zero but lies below undflw. NAN fails every ordered comparison, so a plain "too
    // small" test would let it through. The infinite end satisfies tbgn < tend and must be refused
    // all the same.
    const Refusal aRefusal[] = {{0.0, -1, 2, 15, "Invalid constant"},
                                {1e-13, -1, 2, 15, "Invalid constant"},
                                {NAN, -1, 2, 15, "Invalid constant"},
                                {0.5, 2, -1, 20, "Invalid parameter"},
                                {0.5, 1, 1, 20, "Invalid parameter"},
                                {-0.5, 1, 0, 20, "Invalid parameter"},
                                {0.5, -1, INFINITY, 20, "Invalid parameter"}};
    for (const Refusal& r : aRefusal) {
        SCOPED_TRACE(r.iCode);
        pzPar->alpha = r.dAlpha;
        pzPar->tbgn = r.x0;
        pzPar->tend = r.x1;
        EXPECT_EQ(nwParabolaToNURB(&kTol, pzPar, &m_pzCurve), r.iCode);
        EXPECT_STREQ(Top().acComment, r.acText);
        EXPECT_EQ(m_pzCurve, nullptr);
    }
}

TEST_F(NwAnalytic, HyperbolaArcsThroughTheFocalBuilder)
{
    NW_HYPERBOLA* pzHyp = static_cast<NW_HYPERBOLA*>(nwNewGeo(NW_TYPE_HYPERBOLA));
    ASSERT_NE(pzHyp, nullptr);
    m_pForm = pzHyp;
    for (int k = 0; k < 3; ++k) {
        pzHyp->origin[k] = m_adO[k];
        pzHyp->u_vec[k] = m_adU[k];
        pzHyp->v_vec[k] = m_adV[k];
    }
    struct Case {
        double dAlpha, dBeta, p0, p1;
    };
    // The third case comes close to the poles at -pi/2 and pi/2 (tan 1.45 is about 8.2) and has a
    // negative beta; the last one ends at the vertex, phi = 0, where local x equals alpha.
    const Case aCase[] = {{2, 1.5, -0.8, 1.1}, {1, 1, 0.1, 0.2}, {0.5, -3, -1.4, 1.45}, {3, 0.2, -0.3, 0}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.p0);
        pzHyp->alpha = c.dAlpha;
        pzHyp->beta = c.dBeta;
        pzHyp->bgnang = c.p0;
        pzHyp->endang = c.p1;
        ASSERT_EQ(nwCvAnalNb(&kTol, 1e-6, m_pForm, &m_pzCurve), 0);
        EXPECT_EQ(m_pzCurve->type, NW_TYPE_HYPERBOLA);
        EXPECT_EQ(m_pzCurve->ratflg, 1);
        EXPECT_EQ(m_pzCurve->plnflg, 1);
        const double a = c.dAlpha, b = c.dBeta;
        // y / b = tan phi rises with phi: checked on y / b.
        const double adVb[3] = {m_adV[0] * (b > 0 ? 1 : -1), m_adV[1] * (b > 0 ? 1 : -1),
                                m_adV[2] * (b > 0 ? 1 : -1)};
        // With beta -3, y along v falls from about 17.4 to -24.7 while phi goes from -1.4 to 1.45.
        // Along the flipped axis it climbs from -17.4 to 24.7, so one rising check serves both
        // signs and the expected ends use |b|.
        CheckConic(
            m_pzCurve, m_adO, m_adU, adVb,
            [a, b](double x, double y) { return (x * x / (a * a) - y * y / (b * b) - 1.0) * a; },
            a / std::cos(c.p0), std::fabs(b) * std::tan(c.p0), a / std::cos(c.p1), std::fabs(b) * std::tan(c.p1),
            false);
        nwFreNbs(&m_pzCurve);
    }
    struct Refusal {
        double dAlpha, dBeta, p0, p1;
        int iCode;
        const char* acText;
    };
    // The limits -pi/2 and pi/2 are refused themselves, not just angles past them. Equal angles
    // are not out of order, so they get past the angle check and the empty arc is refused as 19
    // under the name of nwCvHpNb; a falling pair already stops with 4.
    const Refusal aRefusal[] = {{2, 1.5, -1.6, 1, 4, "Invalid parameter"},
                                {2, 1.5, -kPi / 2, 1, 4, "Invalid parameter"},
                                {2, 1.5, 0, kPi / 2, 4, "Invalid parameter"},
                                {2, 1.5, 0.5, 0.2, 4, "Invalid parameter"},
                                {0, 1.5, -0.5, 0.5, 5, "Invalid constant"},
                                {-2, 1.5, -0.5, 0.5, 5, "Invalid constant"},
                                {2, 0, -0.5, 0.5, 6, "Invalid constant"},
                                {2, 1.5, 0.5, 0.5, 19, "nwCvHpNb"}};
    for (const Refusal& r : aRefusal) {
        SCOPED_TRACE(r.iCode);
        pzHyp->alpha = r.dAlpha;
        pzHyp->beta = r.dBeta;
        pzHyp->bgnang = r.p0;
        pzHyp->endang = r.p1;
        EXPECT_EQ(nwHyperbolaToNURB(&kTol, pzHyp, &m_pzCurve), r.iCode);
        EXPECT_STREQ(Top().acComment, r.acText);
        EXPECT_EQ(m_pzCurve, nullptr);
    }
}

TEST_F(NwAnalytic, DispatchRefusals)
{
    EXPECT_EQ(nwCvAnalNb(&kTol, 1e-6, nullptr, &m_pzCurve), 1);
    EXPECT_STREQ(Top().acComment, "Input Error : Not an Analytical Geometry");
    NW_LINE* pzLine = nullptr;
    const double adDir[3] = {1, 0, 0};
    ASSERT_EQ(ac_CreateLine(m_adO, adDir, 0, 1, &pzLine), 0);
    m_pForm = pzLine;
    EXPECT_EQ(nwCvAnalNb(&kTol, 1e-6, m_pForm, nullptr), 2);
    for (int32_t iType : {NW_TYPE_POLYLINE, NW_TYPE_GENERAL}) {
        pzLine->type = iType;
        EXPECT_EQ(nwCvAnalNb(&kTol, 1e-6, m_pForm, &m_pzCurve), 21);
        EXPECT_STREQ(Top().acComment, "Not Support this Type of Analytical Geometry");
        EXPECT_EQ(m_pzCurve, nullptr);
    }
    // The true code goes back before TearDown frees the record through an untyped pointer. The
    // loop above uses EXPECT and not ASSERT, so this line is reached even when a check fails.
    pzLine->type = NW_TYPE_LINE;
}

} // namespace
