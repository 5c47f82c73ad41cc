// The tolerance adapters: each reads its model tolerances, hands them to the
// geometry routine in front of the caller's arguments, and without a model
// refuses without calling it.
#include "vuq_geometry/interface/query/analytic/ax_GetCircleParams.h"
#include "vuq_geometry/interface/query/analytic/gm_ApNfAn.h"
#include "vuq_geometry/interface/query/analytic/gm_ApproximateGeneralSurf2Analytic.h"
#include "vuq_geometry/interface/query/analytic/gm_CheckRotDir.h"
#include "vuq_geometry/interface/query/analytic/gm_EvaluateAnalyticSurf.h"
#include "vuq_geometry/interface/query/surface/gm_GetNbfCorner.h"
#include "vuq_geometry/interface/query/surface/gm_GetNbfKnotsScaled.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_RecoverPntSrfChk2_opt.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_geometry/interface/query/analytic/SurfaceElementTestSupport.h"

#include "ts_utility/ts_runtime.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/zb/zb_forms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using geotest::Point3;
using geotest::SurfacePtr;

// The model's calculation tolerances of the fixture: coincidence 0.01 x
// 0.01, underflow 1e-12, fitting 1e-3.
const double kTol[3] = {1e-4, 1e-12, 1e-3};

// Adds two patch builders to the element fixture, from which the tests take the current model
// m_pzModel and the error log m_zLog. Each test gets its own surface, because several of the
// routines may change the one they are given.
class ToleranceAdapterTest : public geotest::SurfaceElementFixture {
protected:
    // Radius 2 about z, a quarter turn along u, height 3 along v; typed as
    // iType with no form.
    static SurfacePtr QuarterCylinder(int iType)
    {
        SurfacePtr p = geotest::CylinderPatch({0, 0, 0}, 2.0, 0.0, M_PI / 2, 0.0, 3.0);
        p->type = iType;
        // With -1 stored here, the rotation test can tell whether gm_CheckRotDir wrote its answer
        // into the surface.
        p->rotprm = -1;
        return p;
    }
    // A biquadratic flat net over [0, 2] x [1, 3] at z = 5, its middle point
    // lifted by h.
    static SurfacePtr Net(double h, int iType)
    {
        std::vector<double> v;
        // The nine control points run fastest in v: i = 2, j = 0 gives (2, 1, 5). Only i = j = 1
        // takes h, so with h = 0 the whole net lies in z = 5.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                v.insert(v.end(), {1.0 * i, 1.0 + j, 5.0 + (i == 1 && j == 1 ? h : 0.0), 1.0});
        // Three control points of order 3 need 3 + 3 = 6 knots; with both ends threefold, each
        // direction is a single span.
        const double adKnot[6] = {0, 0, 0, 1, 1, 1};
        NF_SURFACE* p = nullptr;
        EXPECT_EQ(0, nfStNURB(3, 3, 3, 3, v.data(), adKnot, adKnot, &p));
        geotest::SetFlags(p, 0);
        p->type = iType;
        return SurfacePtr(p);
    }
};

TEST_F(ToleranceAdapterTest, CornersAreTheSurfacesFourCornerPoints)
{
    SurfacePtr pz = geotest::Plane({1, 2, 3}, {4, 0, 0}, {0, 5, 1});
    double aad[4][3] = {};
    ASSERT_EQ(0, gm_GetNbfCorner(pz.get(), aad));
    // The corners run fastest in u: the origin, then the end of u, (1, 2, 3) + (4, 0, 0) = (5, 2,
    // 3), then the end of v, (1, 7, 4), and last both ends, (5, 7, 4).
    const double aadWant[4][3] = {{1, 2, 3}, {5, 2, 3}, {1, 7, 4}, {5, 7, 4}};
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(aad[i][k], aadWant[i][k], 1e-12) << i << " " << k;
}

// The knots of u on a two-span half cylinder: 0, 1/2, 1, the ends at full
// multiplicity; scaled, the middle one sits at half the length.
TEST_F(ToleranceAdapterTest, SurfaceKnotsComeOnceWithTheirMultiplicities)
{
    SurfacePtr pz = geotest::Cylinder({0, 0, 0}, 2.0, 0.0, M_PI, 0.0, 3.0, 2);
    // Mode 0 returns the knots as they are, mode 1 scales them to lengths; values and
    // multiplicities go through the same checks in both.
    for (int iMode : {0, 1}) {
        SCOPED_TRACE(iMode);
        int32_t n = 0;
        double* ad = nullptr;
        int32_t* ai = nullptr;
        ASSERT_EQ(0, gm_GetNbfKnotsScaled(1e-9, pz.get(), 0, iMode, &n, &ad, &ai));
        ASSERT_EQ(n, 3);
        // Scaled, the values are lengths along the middle iso-curve (the
        // library's pass-point length, between the chord 4 and the arc 2 pi).
        const double dLast = iMode == 1 ? ad[2] : 1.0;
        if (iMode == 1) {
            EXPECT_GT(dLast, 4.0);
            EXPECT_LE(dLast, 2.0 * M_PI + 1e-9);
        }
        EXPECT_NEAR(ad[0], 0.0, 1e-9);
        // Both spans cover a quarter turn, so the middle knot is at half of the last value in
        // either mode, 0.5 when unscaled.
        EXPECT_NEAR(ad[1], 0.5 * dLast, 1e-9);
        EXPECT_NEAR(ad[2], dLast, 1e-9);
        // Order 3 gives threefold ends, and the joint of the two arcs is a double knot; 3 + 2 + 3
        // = 8 knots belong to five control points.
        EXPECT_EQ(ai[0], 3);
        EXPECT_EQ(ai[1], 2);
        EXPECT_EQ(ai[2], 3);
        // The arrays belong to the caller. They are released inside the loop because the next pass
        // declares new pointers.
        ts_free(reinterpret_cast<void**>(&ad));
        ts_free(reinterpret_cast<void**>(&ai));
    }
    int32_t n = 0;
    double* ad = nullptr;
    // Directions are 0 and 1, so 2 is refused; the code 6 comes with a log entry that names both
    // the adapter and the geometry routine.
    EXPECT_EQ(6, gm_GetNbfKnotsScaled(1e-9, pz.get(), 2, 0, &n, &ad, nullptr));
    EXPECT_TRUE(m_zLog.Has("gm_GetNbfKnotsScaled", "gr_GetNbfKnotsScaled"));
}

// The lower size bound is model tolerance 2 (1e-3 here), the upper one the
// caller's.
TEST_F(ToleranceAdapterTest, ACylinderOutsideTheBoundsIsBad)
{
    const double o[3] = {0, 0, 0}, u[3] = {1, 0, 0}, v[3] = {0, 1, 0}, n[3] = {0, 0, 1};
    // A radius passes from model tolerance 2 up to dUpper: 5e-4 is under 1e-3, 2e-3 is inside, and
    // 2.0 is over a bound of 1.0. The plane row hands in the same kind of cylinder form with
    // radius 5e-4, so it shows that iType decides whether a size is looked at.
    const struct {
        const char* acName;
        int iType;
        double dRadius, dUpper;
        int bBad;
    } azCases[] = {{"radius 2, bound 100", NF_TYPE_CYLINDER, 2.0, 100.0, 0},
                   {"radius 5e-4 below tolerance 2", NF_TYPE_CYLINDER, 5e-4, 100.0, 1},
                   {"radius 2e-3 above it", NF_TYPE_CYLINDER, 2e-3, 100.0, 0},
                   {"radius 2 beyond bound 1", NF_TYPE_CYLINDER, 2.0, 1.0, 1},
                   {"a plane is never bad", NF_TYPE_PLANE, 5e-4, 1.0, 0}};
    for (const auto& c : azCases) {
        SCOPED_TRACE(c.acName);
        NF_CYLINDER* pzForm = nullptr;
        ASSERT_EQ(0, ac_CreateCylinder(o, u, v, n, c.dRadius, 0.0, M_PI / 2, 0.0, 0.5, &pzForm));
        int bBad = -1;
        EXPECT_EQ(0, gm_EvaluateAnalyticSurf(c.dUpper, c.iType, pzForm, &bBad));
        EXPECT_EQ(bBad, c.bBad);
        // nfFreGeo takes the address of a void pointer, so the typed form pointer is first copied
        // into one.
        void* p = pzForm;
        nfFreGeo(&p);
    }
    // The radius 2e-3 passed in the table against 1e-3. With model tolerance 2 raised to 1e-2 the
    // same radius is too small, which a fixed lower bound would not show.
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 2, 1e-2));
    NF_CYLINDER* pzForm = nullptr;
    ASSERT_EQ(0, ac_CreateCylinder(o, u, v, n, 2e-3, 0.0, M_PI / 2, 0.0, 0.5, &pzForm));
    int bBad = -1;
    EXPECT_EQ(0, gm_EvaluateAnalyticSurf(100.0, NF_TYPE_CYLINDER, pzForm, &bBad));
    EXPECT_EQ(bBad, 1) << "the bound follows the model";
    void* p = pzForm;
    nfFreGeo(&p);
}

TEST_F(ToleranceAdapterTest, TheRotationRunsAlongTheCylindersCircle)
{
    SurfacePtr pz = QuarterCylinder(NF_TYPE_CYLINDER);
    // The start value -5 is no direction, so the 0 expected below, for u, must come from the call.
    int32_t iDir = -5;
    ASSERT_EQ(0, gm_CheckRotDir(kTol, pz.get(), &iDir));
    EXPECT_EQ(iDir, 0);
    EXPECT_EQ(pz->rotprm, -1) << "the direction is not stored";
}

TEST_F(ToleranceAdapterTest, CircleParametersOfAQuarterArc)
{
    geotest::CurvePtr pz = geotest::Arc({1, -1, 2}, 3.0, 0.0, M_PI / 2, 1);
    double c[3], u[3], n[3], dAngle = 0.0, dRadius = 0.0;
    ASSERT_EQ(0, ax_GetCircleParams(pz.get(), c, u, n, &dAngle, &dRadius));
    // The rows are the centre, the direction from the centre to the start of the arc, and the
    // normal. The arc starts at angle 0, hence (1, 0, 0).
    const double aadWant[3][3] = {{1, -1, 2}, {1, 0, 0}, {0, 0, 1}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(c[k], aadWant[0][k], 1e-9);
        EXPECT_NEAR(u[k], aadWant[1][k], 1e-9);
        EXPECT_NEAR(n[k], aadWant[2][k], 1e-9);
    }
    EXPECT_NEAR(dRadius, 3.0, 1e-9);
    geotest::CurvePtr pzLine = geotest::Line({0, 0, 0}, {1, 0, 0});
    // A line is no circle, so the geometry routine itself fails here, and the log has to name it
    // beside the adapter. The angle and radius slots are left null.
    EXPECT_NE(0, ax_GetCircleParams(pzLine.get(), c, u, n, nullptr, nullptr));
    EXPECT_TRUE(m_zLog.Has("ax_GetCircleParams", "gr_GetCircleParams"));
}

// A general surface that is a cylinder is replaced by one carrying the
// form; the caller's surface keeps its type; a mask without cylinders
// replaces nothing.
TEST_F(ToleranceAdapterTest, AGeneralCylinderIsApproximatedByItsForm)
{
    SurfacePtr pz = QuarterCylinder(NF_TYPE_GENERAL);
    int bReplaced = -1;
    NF_SURFACE* pzNew = nullptr;
    ASSERT_EQ(0, gm_ApproximateGeneralSurf2Analytic(kTol, pz.get(), 0, &bReplaced, &pzNew));
    // The holder takes the new surface before any ASSERT can leave the test, so it is freed on
    // every path; pzNew stays usable as a plain pointer.
    SurfacePtr pzHold(pzNew);
    ASSERT_EQ(bReplaced, 1);
    ASSERT_NE(pzNew, nullptr);
    EXPECT_EQ(pzNew->type, NF_TYPE_CYLINDER);
    NF_CYLINDER* pzForm = nullptr;
    ASSERT_EQ(0, ac_GetNbfCylinder(pzNew, &pzForm));
    ASSERT_NE(pzForm, nullptr);
    EXPECT_NEAR(pzForm->rad, 2.0, 1e-6);
    EXPECT_EQ(pz->type, NF_TYPE_GENERAL);
    // The mask admits planes only. bReplaced still holds 1 and pzNew the first result, so the 0
    // and the null pointer below show that both outputs are reset; pzHold keeps the first surface
    // alive.
    EXPECT_EQ(0, gm_ApproximateGeneralSurf2Analytic3(kTol, 1e-3, 1, pz.get(), 0, GM_APX_ALLOW_PLANE, &bReplaced,
                                                     &pzNew));
    EXPECT_EQ(bReplaced, 0);
    EXPECT_EQ(pzNew, nullptr);
}

TEST_F(ToleranceAdapterTest, RecognitionFindsTheCylinder)
{
    SurfacePtr pz = QuarterCylinder(NF_TYPE_GENERAL);
    // The two forms differ in three further switches, all 1 here, and must then recognise the same
    // cylinder.
    for (int iForm : {2, 3}) {
        SCOPED_TRACE(iForm);
        int iType = -5, iRot = -5, iNrm = -5;
        void* pForm = nullptr;
        const int iRc = iForm == 2 ? gm_ApNfAn2(kTol, 1e-3, 1, pz.get(), &iType, &pForm, &iRot, &iNrm)
                                   : gm_ApNfAn3(kTol, 1e-3, 1, 1, 1, 1, pz.get(), &iType, &pForm, &iRot, &iNrm);
        ASSERT_EQ(0, iRc);
        EXPECT_EQ(iType, NF_TYPE_CYLINDER);
        EXPECT_EQ(iRot, 0);
        ASSERT_NE(pForm, nullptr);
        EXPECT_NEAR(static_cast<NF_CYLINDER*>(pForm)->rad, 2.0, 1e-6);
        // The recognised form belongs to the caller and is freed in each pass, before the next one
        // starts with a null pointer.
        nfFreGeo(&pForm);
    }
}

// gr_AttachAnalyticSurface2 under the model's angle tolerance: a plane gets
// its plane; a flat net typed as a cylinder has no cylinder, and keeps its
// type only when asked.
TEST_F(ToleranceAdapterTest, AttachKeepsTheTypeOnlyWhenAsked)
{
    // A missing form is reported as -1 whether or not the type is kept; bKeep only decides between
    // NF_TYPE_CYLINDER and NF_TYPE_GENERAL afterwards.
    const struct {
        const char* acName;
        int iType, bKeep, iRc, iTypeAfter, bHas;
    } azCases[] = {{"a plane", NF_TYPE_PLANE, 0, 0, NF_TYPE_PLANE, 1},
                   {"no cylinder, type dropped", NF_TYPE_CYLINDER, 0, -1, NF_TYPE_GENERAL, 0},
                   {"no cylinder, type kept", NF_TYPE_CYLINDER, 1, -1, NF_TYPE_CYLINDER, 0}};
    for (const auto& c : azCases) {
        SCOPED_TRACE(c.acName);
        SurfacePtr pz = Net(0.0, c.iType);
        EXPECT_EQ(c.iRc, gm_AttachAnalyticSurface2(kTol, c.bKeep, pz.get()));
        EXPECT_EQ(pz->type, c.iTypeAfter);
        int bHas = -1;
        ASSERT_EQ(0, ac_CheckNbfAnalytic(pz.get(), &bHas));
        EXPECT_EQ(bHas, c.bHas);
        // Only the plane row has a form whose values can be compared.
        if (c.bHas != 1)
            continue;
        NF_PLANE* pzPlane = nullptr;
        ASSERT_EQ(0, ac_GetNbfPlane(pz.get(), &pzPlane));
        ASSERT_NE(pzPlane, nullptr);
        // The normal may point to either side of the plane, so only the size of its z component is
        // compared. The origin may be any point of the plane, so only its height 5 is checked.
        EXPECT_NEAR(std::fabs(pzPlane->n_vec[2]), 1.0, 1e-9);
        EXPECT_NEAR(pzPlane->origin[2], 5.0, 1e-9);
    }
}

// A point above the plane, handed in with a far reference and a large
// distance: the recovery finds the foot straight below.
TEST_F(ToleranceAdapterTest, RecoveryFindsTheNearerFoot)
{
    SurfacePtr pz = geotest::Plane({0, 0, 0}, {2, 0, 0}, {0, 2, 0});
    const double adPoint[3] = {1.5, 0.5, 1.0};
    int bRecovered = -1, iStatus = -1;
    double adFoot[3], u = -1, v = -1, d = -1;
    // The reference parameters (0, 1) are the corner (0, 2, 0), and the distance 10 is larger than
    // the true 1. The foot is (1.5, 0.5, 0), which over edges of length 2 gives u = 0.75 and v =
    // 0.25.
    ASSERT_EQ(0, gm_RecoverPntSrfChk2_opt(kTol, pz.get(), 0, adPoint, 0.0, 1.0, 10.0, &bRecovered, adFoot, &u, &v,
                                          &d, &iStatus));
    ASSERT_EQ(bRecovered, 1);
    EXPECT_NEAR(u, 0.75, 1e-6);
    EXPECT_NEAR(v, 0.25, 1e-6);
    EXPECT_NEAR(d, 1.0, 1e-9);
    EXPECT_NEAR(adFoot[2], 0.0, 1e-9);
}

// Without a model each adapter returns its code, logs the accessor and
// writes nothing.
TEST_F(ToleranceAdapterTest, WithoutAModelNothingIsCalled)
{
    SurfacePtr pz = QuarterCylinder(NF_TYPE_GENERAL);
    geotest::CurvePtr pzArc = geotest::Arc({0, 0, 0}, 1.0, 0.0, 1.0, 1);
    // These start values are shared by all the cases below and checked after each call, so a write
    // by one adapter shows up under its own name.
    int iOut = -5;
    void* pForm = nullptr;
    NF_SURFACE* pzNew = nullptr;
    double adOut[3] = {7, 7, 7};
    // The initialiser sets only the first coordinate to 7 and the rest to 0, so the first one is
    // the value checked afterwards.
    double aadCorner[4][3] = {{7}};
    int32_t n = -5;
    double* ad = nullptr;
    const struct {
        const char* acName;
        int iWant; // 0: any non-zero code
        // The lambdas capture by reference and therefore act on the shared outputs, not on copies,
        // which the checks after the call rely on.
        std::function<int()> f;
    } azCases[] = {
        {"gm_GetNbfKnotsScaled", 0, [&] { return gm_GetNbfKnotsScaled(1e-9, pz.get(), 0, 0, &n, &ad, nullptr); }},
        {"gm_GetNbfCorner", 11, [&] { return gm_GetNbfCorner(pz.get(), aadCorner); }},
        {"gm_AttachAnalyticSurface2", 0, [&] { return gm_AttachAnalyticSurface2(kTol, 0, pz.get()); }},
        {"gm_ApproximateGeneralSurf2Analytic", 0,
         [&] { return gm_ApproximateGeneralSurf2Analytic(kTol, pz.get(), 0, &iOut, &pzNew); }},
        {"gm_ApproximateGeneralSurf2Analytic3", 0,
         [&] { return gm_ApproximateGeneralSurf2Analytic3(kTol, 1e-3, 1, pz.get(), 0, 127, &iOut, &pzNew); }},
        {"gm_ApNfAn2", 0, [&] { return gm_ApNfAn2(kTol, 1e-3, 1, pz.get(), &iOut, &pForm, nullptr, nullptr); }},
        {"gm_ApNfAn3", 0,
         [&] { return gm_ApNfAn3(kTol, 1e-3, 1, 1, 1, 1, pz.get(), &iOut, &pForm, nullptr, nullptr); }},
        {"gm_EvaluateAnalyticSurf", 0, [&] { return gm_EvaluateAnalyticSurf(1.0, NF_TYPE_PLANE, nullptr, &iOut); }},
        {"gm_CheckRotDir", 0,
         [&] {
             // The routine writes an int32_t, so a local takes it and is copied to iOut, where the
             // common check finds it.
             int32_t i = -5;
             const int iRc = gm_CheckRotDir(kTol, pz.get(), &i);
             iOut = i;
             return iRc;
         }},
        {"ax_GetCircleParams", 0,
         [&] { return ax_GetCircleParams(pzArc.get(), adOut, adOut, adOut, nullptr, nullptr); }},
        {"gm_RecoverPntSrfChk2_opt", 0, [&] {
             const double p[3] = {0, 0, 5};
             return gm_RecoverPntSrfChk2_opt(kTol, pz.get(), 0, p, 0, 0, 10, &iOut, adOut, nullptr, nullptr, nullptr,
                                             nullptr);
         }}};
    for (const auto& c : azCases) {
        SCOPED_TRACE(c.acName);
        // Clearing first makes sure that a matching log entry comes from this case and not from an
        // earlier one.
        m_zLog.Clear();
        // The model is taken away for the one call only and put back before the checks, so the
        // next case and the fixture's clean-up find it again.
        ax_SetModel(nullptr);
        const int iRc = c.f();
        ax_SetModel(m_pzModel);
        // Of these adapters only gm_GetNbfCorner is held to a fixed code, 11; for the others any
        // non-zero code will do.
        if (c.iWant != 0)
            EXPECT_EQ(iRc, c.iWant);
        else
            EXPECT_NE(iRc, 0);
        EXPECT_TRUE(m_zLog.Has(c.acName, "")) << "the adapter named";
        // The failing accessor is logged either under the adapter's own name or under st_GetTol,
        // when the adapter reads its tolerances through that function.
        EXPECT_TRUE(m_zLog.Has(c.acName, "ax_") || m_zLog.Has("st_GetTol", "ax_")) << "the accessor named";
        EXPECT_EQ(iOut, -5);
        EXPECT_EQ(pForm, nullptr);
        EXPECT_EQ(pzNew, nullptr);
        EXPECT_EQ(n, -5);
        EXPECT_EQ(adOut[0], 7.0);
        EXPECT_EQ(aadCorner[0][0], 7.0);
    }
    // The attach and approximation calls were given this surface, so its unchanged type shows that
    // none of them reached the geometry.
    EXPECT_EQ(pz->type, NF_TYPE_GENERAL);
}

} // namespace
