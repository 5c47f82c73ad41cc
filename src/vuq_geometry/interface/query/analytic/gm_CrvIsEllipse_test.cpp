// Ellipse recognition, the analytic forms attached to typed curves, the
// tolerance adapters' reads and the point utilities of the surfaces.
#include "vuq_geometry/interface/query/analytic/gm_CrvIsEllipse.h"

#include "vuq_geometry/interface/query/curve/CurveFitTestSupport.h"
#include "vuq_geometry/interface/query/analytic/gm_AnalyticCurve.h"
#include "vuq_geometry/interface/query/analytic/gm_CalcPointOnPlane.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveSurfMaxGap3_opt.h"
#include "vuq_geometry/interface/query/tolerances/st_GetTol.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/utility/gm_ProjectPntOntoSrf.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_env/environment/ax_GetModel.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/zb_forms.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using fittest::kCalcTol;
using geotest::Point3;

// The tests rely on the base fixture for a current model, whose tolerance 0 is 0.01.
class CrvIsEllipseTest : public fittest::CurveFitFixture {};

TEST_F(CrvIsEllipseTest, AnArcIsAnEllipseOfItsRadiusAndALineIsNot)
{
    geotest::CurvePtr pzArc = geotest::Arc({1, 2, 3}, 2.5, 0.0, M_PI / 2, 1);
    // Neither answer is -1, so the start value shows whether the call wrote the flag.
    int bEllipse = -1;
    double adC[3], adA1[3], adA2[3], r1 = 0, r2 = 0, a0 = 0, a1 = 0;
    ASSERT_EQ(0, gm_CrvIsEllipse(kCalcTol, pzArc.get(), &bEllipse, adC, adA1, adA2, &r1, &r2, &a0, &a1));
    ASSERT_EQ(1, bEllipse);
    EXPECT_NEAR(adC[0], 1.0, 1e-9);
    EXPECT_NEAR(adC[1], 2.0, 1e-9);
    EXPECT_NEAR(adC[2], 3.0, 1e-9);
    EXPECT_NEAR(r1, 2.5, 1e-9);
    EXPECT_NEAR(r2, 2.5, 1e-9);
    // Only the size of the sweep is compared, a quarter turn, so the test does not depend on which
    // axis the angles are counted from or in which direction.
    EXPECT_NEAR(std::fabs(a1 - a0), M_PI / 2, 1e-7);
    // A squared length of 1 shows that the axis comes back as a unit vector, with the radius
    // reported separately.
    EXPECT_NEAR(adA1[0] * adA1[0] + adA1[1] * adA1[1] + adA1[2] * adA1[2], 1.0, 1e-12);

    geotest::CurvePtr pzLine = geotest::Line({0, 0, 0}, {1, 1, 0});
    bEllipse = -1;
    ASSERT_EQ(0, gm_CrvIsEllipse(kCalcTol, pzLine.get(), &bEllipse, adC, adA1, adA2, &r1, &r2, &a0, &a1));
    EXPECT_EQ(0, bEllipse);
    // A null curve is refused with code 1, whereas the line above is a successful call with the
    // answer 0.
    EXPECT_EQ(1, gm_CrvIsEllipse(kCalcTol, nullptr, &bEllipse, adC, adA1, adA2, &r1, &r2, &a0, &a1));
}

TEST_F(CrvIsEllipseTest, AnEllipticConicBelowToleranceZeroIsNoEllipse)
{
    // Radius 0.005 lies below model tolerance 0 (0.01).
    geotest::CurvePtr pzArc = geotest::Arc({0, 0, 0}, 0.005, 0.0, M_PI / 2, 1);
    int bEllipse = -1;
    double adC[3], adA1[3], adA2[3], r1 = 0, r2 = 0, a0 = 0, a1 = 0;
    // The arc has the same shape as in the test before, so only its size can turn the answer. The
    // return code stays 0 because being too small is not a failure.
    ASSERT_EQ(0, gm_CrvIsEllipse(kCalcTol, pzArc.get(), &bEllipse, adC, adA1, adA2, &r1, &r2, &a0, &a1));
    EXPECT_EQ(0, bEllipse);
}

TEST_F(CrvIsEllipseTest, TypedCurvesGetTheirFormOrDropToGeneral)
{
    // Each row puts a type on a quarter arc and names the type and the presence of a form expected
    // afterwards. The shape is circular throughout, so the line type contradicts it and drops to
    // general, while the ellipse type gets a form because a circle is an ellipse with equal radii.
    const struct {
        const char* acName;
        double r;
        int iType;
        int iTypeAfter;
        bool bForm;
    } azCases[] = {
        {"circle", 2.0, NW_TYPE_CIRCLE, NW_TYPE_CIRCLE, true},
        {"ellipse form of a circle", 2.0, NW_TYPE_ELLIPSE, NW_TYPE_ELLIPSE, true},
        {"polyline kept without form", 2.0, NW_TYPE_POLYLINE, NW_TYPE_POLYLINE, false},
        {"parabola kept without form", 2.0, NW_TYPE_PARABOLA, NW_TYPE_PARABOLA, false},
        {"hyperbola kept without form", 2.0, NW_TYPE_HYPERBOLA, NW_TYPE_HYPERBOLA, false},
        {"undecided untouched", 2.0, -1, -1, false},
        {"general untouched", 2.0, NW_TYPE_GENERAL, NW_TYPE_GENERAL, false},
        {"an arc is no line", 2.0, NW_TYPE_LINE, NW_TYPE_GENERAL, false},
        // Model tolerance 2 is 1e-3.
        {"radius below model tolerance 2", 5e-4, NW_TYPE_CIRCLE, NW_TYPE_GENERAL, false},
    };
    for (const auto& z : azCases) {
        SCOPED_TRACE(z.acName);
        geotest::CurvePtr pz = geotest::Arc({0, 0, 0}, z.r, 0.0, M_PI / 2, 1);
        // The declared type steers the attach: the same arc of radius 2 gains a form, stays as it
        // is or drops to general depending on this field.
        pz->type = z.iType;
        ASSERT_EQ(0, gm_AttachAnalyticCurve(kCalcTol, pz.get()));
        EXPECT_EQ(z.iTypeAfter, pz->type);
        EXPECT_EQ(z.bForm, pz->cvgeom != nullptr);
    }
    // A curve that has its form is not touched again.
    geotest::CurvePtr pz = geotest::Arc({0, 0, 0}, 2.0, 0.0, M_PI / 2, 1);
    pz->type = NW_TYPE_CIRCLE;
    ASSERT_EQ(0, gm_AttachAnalyticCurve(kCalcTol, pz.get()));
    const void* pForm = pz->cvgeom;
    // The address is compared and not the content, because a form built anew from the same arc
    // would hold equal values.
    ASSERT_EQ(0, gm_AttachAnalyticCurve(kCalcTol, pz.get()));
    EXPECT_EQ(pForm, pz->cvgeom);
}

TEST_F(CrvIsEllipseTest, AHugeCircleIsUnusable)
{
    // Coincidence tolerance 1e-2 (model tolerance 0 = 1): upper bound 1e11.
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 1.0));
    // Radius 1e14 is a thousand times the upper bound, so the attach still returns 0 but leaves no
    // form and resets the type to general.
    geotest::CurvePtr pz = geotest::Arc({0, 0, 0}, 1e14, 0.0, M_PI / 2, 1);
    pz->type = NW_TYPE_CIRCLE;
    const double adTol[3] = {1e-2, 1e-10, 1e-2};
    ASSERT_EQ(0, gm_AttachAnalyticCurve(adTol, pz.get()));
    EXPECT_EQ(NW_TYPE_GENERAL, pz->type);
    EXPECT_EQ(nullptr, pz->cvgeom);
    int bBad = -1;
    // An int is passed where a form record is expected, which works only as long as the check does
    // not read the record of a line.
    int iLine = 0;
    EXPECT_EQ(0, gm_EvaluateAnalyticCurve(1.0, NW_TYPE_LINE, &iLine, &bBad));
    EXPECT_EQ(0, bBad);
}

TEST_F(CrvIsEllipseTest, ACurvePointGivesItsPrincipalNormal)
{
    // On the circle of radius 2 about the origin the normal points inwards.
    geotest::CurvePtr pz = geotest::Arc({0, 0, 0}, 2.0, 0.0, M_PI / 2, 1);
    double adP[3], adD1[3], adN[3];
    ASSERT_EQ(0, ax_gtptvc(kCalcTol, 2, 0.5, pz.get(), adP, adD1, adN));
    // The distance from the origin checks the radius and also scales the expected normal: for a
    // point (1.414, 1.414) it is 2, which gives the inward unit vector (-0.707, -0.707).
    const double r = std::hypot(adP[0], adP[1]);
    EXPECT_NEAR(r, 2.0, 1e-12);
    EXPECT_NEAR(adN[0], -adP[0] / r, 1e-9);
    EXPECT_NEAR(adN[1], -adP[1] / r, 1e-9);
    EXPECT_NEAR(adN[2], 0.0, 1e-12);
    geotest::CurvePtr pzLine = geotest::Line({0, 0, 0}, {1, 1, 0});
    ASSERT_EQ(0, ax_gtptvc(kCalcTol, 2, 0.5, pzLine.get(), adP, adD1, adN));
    // A straight line has no curvature and so no principal normal. The call must succeed and give
    // an exact zero vector, which the sum of absolute values tests in one go.
    EXPECT_EQ(0.0, std::fabs(adN[0]) + std::fabs(adN[1]) + std::fabs(adN[2]));
}

TEST_F(CrvIsEllipseTest, ToleranceReadsAnswerTheAccessorsCode)
{
    // The four outputs are optional, so asking for none of them is a valid call.
    EXPECT_EQ(0, st_GetTol(nullptr, nullptr, nullptr, nullptr));
    double d0 = 0, d3 = 0, d11 = 0, dUv = 0;
    ASSERT_EQ(0, st_GetTol(&d0, &d3, &d11, &dUv));
    // The comparison is exact because the adapter must hand the tolerance on unchanged.
    EXPECT_EQ(fittest::kTol0, d0);

    geotest::CurvePtr pzLine = geotest::Line({0, 0, 0}, {1, 0, 0});
    geotest::SurfacePtr pzPlane = geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    // Without a current model every accessor refuses: its code comes back.
    _AX_MODEL* pzNone = nullptr;
    ax_SetModel(pzNone);
    double dExpected = 0.0;
    // The expected code is taken from the accessor itself, so the test checks that the adapters
    // pass it through without fixing its number.
    const int iAccessor = ax_GetTolByIndex(0, &dExpected);
    ASSERT_NE(0, iAccessor);
    double dGap = -1.0;
    EXPECT_EQ(iAccessor, st_GetTol(&d0, nullptr, nullptr, nullptr));
    EXPECT_EQ(iAccessor, gm_CheckCurveSurfMaxGap3(kCalcTol, -1.0, -1.0, pzLine.get(), pzPlane.get(), nullptr, 0,
                                                  &dGap, nullptr, nullptr, nullptr));
    EXPECT_EQ(iAccessor, gm_CheckCurveSurfMaxGap3_opt(kCalcTol, 1e-3, -1.0, pzLine.get(), pzPlane.get(), nullptr, 0,
                                                      nullptr, 0, &dGap, nullptr));
    // The gap still holds its start value, which shows that the refused calls left the output
    // alone.
    EXPECT_EQ(-1.0, dGap);
    // The current model is shared state, so it is put back before the fixture's teardown runs.
    ax_SetModel(m_pzModel);
}

TEST_F(CrvIsEllipseTest, APointIsProjectedFromItsStartAndThePlanePointIsTheOrigin)
{
    // The plane's sides are 2 long, so the foot (1, 0.5, 1) has the parameters 1/2 = 0.5 and 0.5/2
    // = 0.25, and its distance from the point is 4 - 1 = 3.
    geotest::SurfacePtr pzPlane = geotest::Plane({0, 0, 1}, {2, 0, 0}, {0, 2, 0});
    const double adP[3] = {1.0, 0.5, 4.0}, adStart[2] = {0.4, 0.4};
    double adFoot[3], adUv[2], d = -1.0;
    int iStatus = -1;
    // One round starts from a guess near the foot and one has no start; both must reach the same
    // result. The cast is needed because a bare nullptr would give the list two different types.
    for (const double* pdStart : {adStart, static_cast<const double*>(nullptr)}) {
        ASSERT_EQ(0, gm_ProjectPntOntoSrf(kCalcTol, 10.0, pzPlane.get(), adP, pdStart, adFoot, adUv, &d, &iStatus));
        EXPECT_NEAR(adFoot[0], 1.0, 1e-9);
        EXPECT_NEAR(adFoot[1], 0.5, 1e-9);
        EXPECT_NEAR(adFoot[2], 1.0, 1e-9);
        EXPECT_NEAR(adUv[0], 0.5, 1e-9);
        EXPECT_NEAR(adUv[1], 0.25, 1e-9);
        EXPECT_NEAR(d, 3.0, 1e-9);
    }
    const double adO[3] = {1, 2, 3}, adX[3] = {1, 0, 0}, adY[3] = {0, 1, 0};
    double adQ[3];
    // With both factors 0 the origin must come back exactly, so no tolerance is allowed in the
    // comparisons.
    gm_CalcPointOnPlane(adO, 0.0, adX, 0.0, adY, adQ);
    EXPECT_EQ(adQ[0], 1.0);
    EXPECT_EQ(adQ[1], 2.0);
    EXPECT_EQ(adQ[2], 3.0);
    // The point is (1, 2, 3) + 2 (1, 0, 0) - 1 (0, 1, 0) = (3, 1, 3); small whole numbers like
    // these are exact in a double.
    gm_CalcPointOnPlane(adO, 2.0, adX, -1.0, adY, adQ);
    EXPECT_EQ(adQ[0], 3.0);
    EXPECT_EQ(adQ[1], 1.0);
}

} // namespace
