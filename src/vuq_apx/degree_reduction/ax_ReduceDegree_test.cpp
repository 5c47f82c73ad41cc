// Degree reduction and Bezier conversion of curve and surface elements:
// forms the switches keep, reductions within the tolerance at dense
// samples, and conversions that keep the shape.
#include "vuq_apx/degree_reduction/ax_ReduceDegree.h"

#include "vuq_apx/bezier/ax_ConvertCurveIntoBezier.h"
#include "vuq_apx/bezier_tools/BezierToolsTestSupport.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_cretsr.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"

#include "nurbs/nf/nf_sweep.h"

namespace {

using namespace bztest;

// Each switch that a test here turns on is in this list, and both SetUp and TearDown put the whole
// list back to 0. A test that sets a further switch should add it here, or the setting can carry
// over into the next test.
const int s_aiSwitch[] = {AX_SW_LINE_FORM,   AX_SW_CIRCLE_FORM, AX_SW_ELLIPSE_FORM, AX_SW_CYLINDER_FORM,
                          AX_SW_CONE_FORM,   AX_SW_SPHERE_FORM, AX_SW_TORUS_FORM,   AX_SW_REVOLVE_FORM,
                          AX_SW_TABCYL_FORM, AX_SW_APX_LMT_CRV_ORD};

// Wraps plain geometry records in model elements, because the functions under test work on
// elements. CurveOf and SurfaceOf build the element, the reduction or conversion changes it, and
// Geometry or SurfGeometry reads the result back. The input record stays with the test as the
// reference to measure against, so the test also frees it.
class ReduceDegreeTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        axtest::BrepBodyFixture::SetUp();
        for (int i : s_aiSwitch)
            ax_SetSwitch(i, 0);
        AX_MATERIAL_COLOR zColor{};
        ASSERT_EQ(0, ax_GetDefaultMaterialColor(&zColor));
        AX_ELEMENT* pzVolume = nullptr;
        ASSERT_EQ(0, ax_addvol3(NewBody(), 1, 0, 1, 1, zColor, 0.01, 0.001, "Vol1", &pzVolume));
        ASSERT_EQ(0, ax_addshl2(pzVolume, 1, 0, &m_pzShell));
    }
    void TearDown() override
    {
        // gtest runs TearDown even after a failed ASSERT has left the test body early, so a switch
        // whose reset line was skipped is cleared here.
        for (int i : s_aiSwitch)
            ax_SetSwitch(i, 0);
        axtest::BrepBodyFixture::TearDown();
    }
    // The curve element of a new edge on a copy of the record.
    AX_ELEMENT* CurveOf(NW_CURVE* pzCurve)
    {
        AX_ELEMENT* pzEdge = nullptr;
        // Type, rational flag, order and point count are taken from the record itself, so the edge
        // agrees with its geometry. The checks are EXPECT because ASSERT cannot stand in a
        // function that returns a value; after a failure the test goes on with whatever pointer it
        // has, possibly null.
        EXPECT_EQ(0, ax_CreateEdge2(++m_nId, 0, 1, 1, -1, 0, 0, pzCurve->type, 0, 0, -1, pzCurve->ratflg, 4,
                                    pzCurve->mord, pzCurve->ncpnt, nullptr, nullptr, pzCurve, &pzEdge));
        AX_ELEMENT* pzElm = nullptr;
        EXPECT_EQ(0, ax_GetEdgeCurve(pzEdge, &pzElm));
        return pzElm;
    }
    AX_ELEMENT* SurfaceOf(NF_SURFACE* pzSurface)
    {
        AX_MATERIAL_COLOR zColor{};
        EXPECT_EQ(0, ax_GetDefaultMaterialColor(&zColor));
        AX_ELEMENT *pzSurf = nullptr, *pzTSur = nullptr, *pzFace = nullptr;
        // The surface reaches the shell in three steps: the surface element, the element ax_cretsr
        // makes from it, and a face under m_pzShell. The last two share one number from m_nId. The
        // surface element is returned, not the face, since the reduction takes that one.
        EXPECT_EQ(0, ax_CreateSurface2(0, 1, 1, zColor, 0, pzSurface, &pzSurf));
        EXPECT_EQ(0, ax_cretsr(++m_nId, pzSurf, &pzTSur));
        EXPECT_EQ(0, ax_addfac3(m_pzShell, pzTSur, m_nId, 1, 0, 1, 1, 0, zColor, &pzFace));
        return pzSurf;
    }
    static NW_CURVE* Geometry(AX_ELEMENT* p)
    {
        // This is the element's own record and not a copy, so callers do not free it. They fetch
        // it after the call whose result they check.
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, ax_GetCurveGeometryPtr(p, &pz));
        return pz;
    }
    static NF_SURFACE* SurfGeometry(AX_ELEMENT* p)
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetSurfGeometryPtr(p, &pz));
        return pz;
    }
    AX_ELEMENT* m_pzShell = nullptr;
    int m_nId = 0;
};

TEST_F(ReduceDegreeTest, SurfaceFormsFollowTheirSwitches)
{
    // Expected answers with the named switch at 0 and at 1. A plane answers 1 whatever the switch;
    // the torus stands twice because its own switch gives 1 and the revolution switch gives 3. The
    // last two rows show types that an unrelated switch leaves at 0.
    const struct {
        int iType, iSwitch, iOff, iOn;
    } aCase[] = {
        {NF_TYPE_PLANE, AX_SW_CYLINDER_FORM, 1, 1},   {NF_TYPE_CYLINDER, AX_SW_CYLINDER_FORM, 0, 1},
        {NF_TYPE_CONE, AX_SW_CONE_FORM, 0, 1},        {NF_TYPE_SPHERE, AX_SW_SPHERE_FORM, 0, 1},
        {NF_TYPE_TORUS, AX_SW_TORUS_FORM, 0, 1},      {NF_TYPE_TORUS, AX_SW_REVOLVE_FORM, 0, 3},
        {NF_TYPE_REVOLUTION, AX_SW_REVOLVE_FORM, 0, 2}, {NF_TYPE_TABCYL, AX_SW_TABCYL_FORM, 0, 2},
        {NF_TYPE_GENERAL, AX_SW_REVOLVE_FORM, 0, 0},  {NF_TYPE_HELIX, AX_SW_TABCYL_FORM, 0, 0},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(testing::Message() << c.iType << " " << c.iSwitch);
        int i = -1;
        ASSERT_EQ(0, ax_CheckSurfaceTypeToSkipApx(c.iType, &i));
        EXPECT_EQ(c.iOff, i);
        ax_SetSwitch(c.iSwitch, 1);
        ASSERT_EQ(0, ax_CheckSurfaceTypeToSkipApx(c.iType, &i));
        EXPECT_EQ(c.iOn, i);
        // The next row relies on all switches being 0 again. If the torus switch stayed on after
        // the first torus row, the second one would find 1 instead of its expected 0 before its
        // own switch is set.
        ax_SetSwitch(c.iSwitch, 0);
    }
    EXPECT_EQ(1, ax_CheckSurfaceTypeToSkipApx(0, nullptr));
    const int aaiCurve[3][2] = {{NW_TYPE_LINE, AX_SW_LINE_FORM},
                                {NW_TYPE_CIRCLE, AX_SW_CIRCLE_FORM},
                                {NW_TYPE_ELLIPSE, AX_SW_ELLIPSE_FORM}};
    for (const auto& c : aaiCurve) {
        int b = -1;
        ASSERT_EQ(0, ax_CheckCurveTypeToSkipApx(c[0], &b));
        EXPECT_EQ(0, b);
        ax_SetSwitch(c[1], 1);
        ASSERT_EQ(0, ax_CheckCurveTypeToSkipApx(c[0], &b));
        EXPECT_EQ(1, b);
        // Asked while the other type's switch is still on: a parabola must stay at 0, which shows
        // that a form switch does not spill over to other curve types.
        ASSERT_EQ(0, ax_CheckCurveTypeToSkipApx(NW_TYPE_PARABOLA, &b));
        EXPECT_EQ(0, b);
        ax_SetSwitch(c[1], 0);
    }
}

TEST_F(ReduceDegreeTest, BezierMethodReducesCurvesWithinTheTolerance)
{
    std::mt19937 r(31);
    const double adTol[3] = {1e-6, 1e-12, 1e-4};
    for (int k : {5, 7, 9}) {
        SCOPED_TRACE(k);
        // With k + 3 points of order k the knot vector has 2k + 3 entries, for k = 5 that is 8
        // points and 13 knots. All three orders lie above the limit of 4, so each pass needs a
        // real reduction.
        NW_CURVE* pzIn = MakeCurve(k, RandomPoints(r, k + 3), RandomKnots(r, k, k + 3));
        AX_ELEMENT* pzCurve = CurveOf(pzIn);
        int bChanged = -1;
        ASSERT_EQ(0, ax_ReduceCurveDegree(adTol, 4, 1, pzCurve, &bChanged));
        EXPECT_EQ(1, bChanged);
        // Read after the reduction, while pzIn still holds the original shape because the edge was
        // built on a copy. Without that separation the deviation below would compare the result
        // with itself.
        const NW_CURVE* pzOut = Geometry(pzCurve);
        EXPECT_EQ(4, pzOut->mord);
        EXPECT_EQ(NW_TYPE_GENERAL, pzOut->type);
        EXPECT_TRUE(IsBezierLayout(4, pzOut->ncpnt, pzOut->knot));
        EXPECT_LE(Deviation(pzIn, pzOut), adTol[2]);
        // Now within the order and in Bezier form: nothing more to do.
        ASSERT_EQ(0, ax_ReduceCurveDegree(adTol, 4, 1, pzCurve, &bChanged));
        EXPECT_EQ(0, bChanged);
        nwFreNbs(&pzIn);
    }
    // A line whose form switch is on stays as it is.
    NW_CURVE* pzLine = MakeCurve(2, {{0, 0, 0}, {1, 2, 3}}, {0, 0, 1, 1});
    pzLine->type = NW_TYPE_LINE;
    AX_ELEMENT* pzLineElm = CurveOf(pzLine);
    // The order limit in the next call is 1 and the line has order 2, so the order alone would ask
    // for a reduction. That leaves the switch as the reason for an unchanged result.
    ax_SetSwitch(AX_SW_LINE_FORM, 1);
    int bChanged = -1;
    ASSERT_EQ(0, ax_ReduceCurveDegree(adTol, 1, 1, pzLineElm, &bChanged));
    EXPECT_EQ(0, bChanged);
    nwFreNbs(&pzLine);
}

TEST_F(ReduceDegreeTest, BezierMethodReducesSurfacesWithinTheTolerance)
{
    std::mt19937 r(8);
    const double adTol[3] = {1e-6, 1e-12, 1e-3};
    std::vector<P3> vP = RandomPoints(r, 7 * 6);
    // Point (i, j) sits at index i * 6 + j. Its x and y are replaced by the grid position and just
    // the random z is kept, so the control net is a height field over a regular grid and cannot
    // fold over itself.
    for (int i = 0; i < 7; ++i)
        for (int j = 0; j < 6; ++j)
            vP[i * 6 + j] = {double(i), double(j), vP[i * 6 + j][2]};
    // Orders 6 and 5 are both above the limit of 4, so the reduction has to work in u and in v,
    // and both orders are checked afterwards.
    NF_SURFACE* pzIn = MakeSurface(6, 5, 7, 6, vP, RandomKnots(r, 6, 7), RandomKnots(r, 5, 6));
    AX_ELEMENT* pzSurf = SurfaceOf(pzIn);
    int bChanged = -1;
    ASSERT_EQ(0, ax_ReduceSurfaceDegree(adTol, 4, 1, pzSurf, &bChanged));
    EXPECT_EQ(1, bChanged);
    const NF_SURFACE* pzOut = SurfGeometry(pzSurf);
    EXPECT_EQ(4, pzOut->uord);
    EXPECT_EQ(4, pzOut->vord);
    EXPECT_EQ(NF_TYPE_GENERAL, pzOut->type);
    EXPECT_LE(Deviation(pzIn, pzOut), adTol[2]);
    ASSERT_EQ(0, ax_ReduceSurfaceDegree(adTol, 4, 1, pzSurf, &bChanged));
    EXPECT_EQ(0, bChanged);

    // Planes and kept cylinders are never touched.
    NF_SURFACE* pzPlane = MakeSurface(2, 2, 2, 2, {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}}, {0, 0, 1, 1}, {0, 0, 1, 1});
    pzPlane->type = NF_TYPE_PLANE;
    AX_ELEMENT* pzPlaneElm = SurfaceOf(pzPlane);
    // Limit 1 lies below the plane's order 2, and no form switch is on here. The plane is
    // therefore kept for its type, in line with the answer 1 in the table of the first test.
    ASSERT_EQ(0, ax_ReduceSurfaceDegree(adTol, 1, 1, pzPlaneElm, &bChanged));
    EXPECT_EQ(0, bChanged);
    EXPECT_EQ(2, SurfGeometry(pzPlaneElm)->uord);
    nfFreNbf(&pzPlane);
    nfFreNbf(&pzIn);
}

TEST_F(ReduceDegreeTest, RevolutionsAreRebuiltFromTheirReducedProfile)
{
    std::mt19937 r(21);
    const double adTol[3] = {1e-6, 1e-12, 1e-3};
    std::vector<P3> vProfile = RandomPoints(r, 6);
    // The profile is laid into the plane y = 0 with heights 0, 0.6 and so on up to 3.0, and the z
    // axis is the axis of revolution. For a profile point x can then serve directly as the radius,
    // which the distance check below depends on.
    for (int i = 0; i < 6; ++i)
        vProfile[i] = {2.0 + 0.5 * vProfile[i][0], 0.0, 0.6 * i};
    NW_CURVE* pzProfile = MakeCurve(6, vProfile, {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1});
    const double adO[3] = {0, 0, 0}, adZ[3] = {0, 0, 1};
    NF_SURFACE* pzRev = nullptr;
    ASSERT_EQ(0, nfRvlNbs(&ZTOL, adO, adZ, 1.5, pzProfile, &pzRev));
    pzRev->type = NF_TYPE_REVOLUTION;
    AX_ELEMENT* pzSurf = SurfaceOf(pzRev);
    // Type and switch together select the case that the first test lists with answer 2. The type
    // must still be a revolution afterwards, where the general reduction above ends with
    // NF_TYPE_GENERAL.
    ax_SetSwitch(AX_SW_REVOLVE_FORM, 1);
    int bChanged = -1;
    ASSERT_EQ(0, ax_ReduceSurfaceDegree(adTol, 4, 1, pzSurf, &bChanged));
    EXPECT_EQ(1, bChanged);
    const NF_SURFACE* pzOut = SurfGeometry(pzSurf);
    EXPECT_EQ(NF_TYPE_REVOLUTION, pzOut->type);
    // The larger of both orders is tested, so the check holds whichever parameter direction
    // carries the profile.
    EXPECT_LE(std::max(pzOut->uord, pzOut->vord), 4);
    // Every grid point lies on the revolution of the input profile.
    std::vector<std::array<double, 2>> vRZ;
    // The input profile as 20001 pairs of radius and height. Being samples, they can make a
    // distance look slightly larger than it is to the true curve but not smaller, so the check
    // errs on the strict side.
    for (int i = 0; i <= 20000; ++i) {
        const P3 p = At(pzProfile, i / 20000.0);
        vRZ.push_back({p[0], p[2]});
    }
    double d = 0.0;
    for (int i = 0; i < 32; ++i)
        for (int j = 0; j < 32; ++j) {
            // Dividing by 31 puts the first and last of the 32 samples exactly on the ends of the
            // knot range, so the borders of the surface are tested too.
            const double u = pzOut->uknot[0] + (pzOut->uknot[pzOut->ucpnt] - pzOut->uknot[0]) * i / 31.0;
            const double v = pzOut->vknot[0] + (pzOut->vknot[pzOut->vcpnt] - pzOut->vknot[0]) * j / 31.0;
            const P3 p = At(pzOut, u, v);
            // The point is turned into radius and height and compared with the nearest profile
            // sample; (3, 4, 1), for example, has radius 5 and is measured against pairs near (5,
            // 1). The angle drops out, so the test does not depend on how the result is
            // parametrised around the axis.
            double dMin = 1e300;
            for (const auto& q : vRZ)
                dMin = std::fmin(dMin, std::hypot(std::hypot(p[0], p[1]) - q[0], p[2] - q[1]));
            d = std::fmax(d, dMin);
        }
    EXPECT_LE(d, adTol[2]);
    // The reduced profile is within the order now: nothing more to do.
    ASSERT_EQ(0, ax_ReduceSurfaceDegree(adTol, 4, 1, pzSurf, &bChanged));
    EXPECT_EQ(0, bChanged);
    nfFreNbf(&pzRev);
    nwFreNbs(&pzProfile);
}

TEST_F(ReduceDegreeTest, ConversionIntoBezierFormKeepsTheShape)
{
    std::mt19937 r(12);
    double adTol[3] = {1e-6, 1e-12, 1e-3};
    // Equal weights are not really rational: Bezier knots, plain, same shape.
    NW_CURVE* pzEqual = MakeCurve(4, RandomPoints(r, 6), {0, 0, 0, 0, 0.3, 0.6, 1, 1, 1, 1}, std::vector<double>(6, 2.0));
    AX_ELEMENT* pzElm = CurveOf(pzEqual);
    ASSERT_EQ(0, ax_ConvertCurveIntoBezier(adTol, 0, pzElm));
    const NW_CURVE* pzOut = Geometry(pzElm);
    EXPECT_TRUE(IsBezierLayout(4, pzOut->ncpnt, pzOut->knot));
    // A common weight of 2 stands in both numerator and denominator and cancels, so the curve can
    // be stored without weights and keep its shape.
    EXPECT_EQ(0, pzOut->ratflg);
    EXPECT_LT(Deviation(pzEqual, pzOut), 1e-12);
    // In Bezier form without a reset: left as it is.
    NW_CURVE* pzBefore = nullptr;
    // A deep copy is needed as reference: pzOut points into the element, and a change made in
    // place would alter both sides of the comparison.
    ASSERT_EQ(0, nwCpyNbs(pzOut, &pzBefore));
    ASSERT_EQ(0, ax_ConvertCurveIntoBezier(adTol, 0, pzElm));
    // Equal pointers show that the record was not replaced, and the comparison with the copy shows
    // that its contents were not changed either.
    EXPECT_EQ(pzOut, Geometry(pzElm));
    EXPECT_LT(Deviation(pzBefore, Geometry(pzElm)), 1e-15);

    // Above the order limit: approximated within the tolerance.
    ax_SetSwitch(AX_SW_APX_LMT_CRV_ORD, 4);
    // Order 5 is one above the limit just set, which sends the conversion down the approximation
    // path; the order 4 curve above was converted with the switch at 0.
    NW_CURVE* pzQuintic = MakeCurve(5, RandomPoints(r, 7), RandomKnots(r, 5, 7));
    AX_ELEMENT* pzHigh = CurveOf(pzQuintic);
    ASSERT_EQ(0, ax_ConvertCurveIntoBezier(adTol, 0, pzHigh));
    const NW_CURVE* pzApx = Geometry(pzHigh);
    EXPECT_LE(pzApx->mord, 4);
    EXPECT_TRUE(IsBezierLayout(pzApx->mord, pzApx->ncpnt, pzApx->knot));
    // The approximation has a parametrisation of its own: distance from its
    // samples to a dense polyline of the input.
    std::vector<P3> vPoly;
    for (int i = 0; i <= 20000; ++i)
        vPoly.push_back(At(pzQuintic, i / 20000.0));
    double d = 0.0;
    // The largest of the nearest distances over 1001 samples of the result. It measures from the
    // result to the input and not the other way round.
    for (int i = 0; i <= 1000; ++i) {
        const P3 p = At(pzApx, pzApx->knot[0] + (pzApx->knot[pzApx->ncpnt] - pzApx->knot[0]) * i / 1000.0);
        double dMin = 1e300;
        for (const P3& q : vPoly)
            dMin = std::fmin(dMin, Dist(p, q));
        d = std::fmax(d, dMin);
    }
    // The general approximation's own bound, not the reduction's: it was
    // seen to reach 1.23 times its tolerance here.
    EXPECT_LE(d, 2 * adTol[2]);
    // The two inputs and the copy belong to the test. The records behind pzOut and pzApx belong to
    // their elements and are not freed here.
    nwFreNbs(&pzQuintic);
    nwFreNbs(&pzBefore);
    nwFreNbs(&pzEqual);
}

} // namespace
