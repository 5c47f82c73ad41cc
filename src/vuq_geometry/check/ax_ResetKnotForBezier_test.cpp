// Knots of piecewise Bezier curves and surfaces reset so the parameter
// speed matches at the joints, with the fallbacks; hand-worked knots.
#include "vuq_geometry/check/ax_ResetKnotForBezier.h"
#include "vuq_geometry/check/gm_IsBezierCrv.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "nurbs/nw/nw_eval_testing.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using evaltest::CurvePtr;
using evaltest::SurfacePtr;
using evaltest::V4;

// A straight cubic along x through the given abscissae (7 control points,
// two segments), uniform knots.
CurvePtr TwoCubics(const std::vector<double>& vdX)
{
    std::vector<V4> v;
    for (double x : vdX)
        v.push_back({x, 0, 0, 1});
    CurvePtr p = evaltest::MakeCurve(4, v, {0, 0, 0, 0, 0.5, 0.5, 0.5, 1, 1, 1, 1});
    // Type 0 matters: the Bezier test turns down a curve of type 1, and the reset would then
    // return -1.
    p->type = 0;
    return p;
}

std::vector<double> KnotsOf(const NW_CURVE* pz)
{
    // Order plus point count is the knot count, 4 + 7 = 11 for TwoCubics.
    return std::vector<double>(pz->knot, pz->knot + pz->mord + pz->ncpnt);
}

class BezierKnotResetTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }
    // Passed straight to the Bezier tests; the reset functions fetch their own tolerances through
    // ax_GetTol.
    double m_adTol[3] = {};
};

// The cases take three different ways through ax_ResetKnotForBezierNbs: weights from the joint
// legs, weights from polygon lengths, and the early return that keeps the knots.
TEST_F(BezierKnotResetTest, CurveKnotsFollowTheSegments)
{
    struct Case {
        const char* acName;
        std::vector<double> vdX;
        // Expected value of the triple knot at the joint; the other knots are 0 or 1.
        double dJoint;
    };
    const Case acCase[] = {
        // Legs 1 | 2 at the joint: spans 1 : 2.
        {"speed matched at the joint", {0, 1, 2, 3, 5, 7, 9}, 1.0 / 3},
        // The last leg before the joint is null: spans by polygon lengths 2 : 6.
        {"a null leg at the joint", {0, 1, 2, 2, 4, 6, 8}, 0.25},
        // The polygon is shorter than the coincidence tolerance 0.01.
        {"a polygon too short", {0, 0.001, 0.002, 0.003, 0.004, 0.005, 0.006}, 0.5},
    };
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        CurvePtr p = TwoCubics(c.vdX);
        NW_CURVE* pzNew = nullptr;
        ASSERT_EQ(0, ax_ResetKnotForBezierCurve(p.get(), &pzNew));
        // Takes ownership at once, so a failing assertion further on still frees the curve.
        CurvePtr pNew(pzNew);
        const std::vector<double> v = KnotsOf(pzNew);
        // The third polygon adds up to 0.006, below 0.01, so its joint stays at the incoming 0.5.
        const std::vector<double> vWant = {0, 0, 0, 0, c.dJoint, c.dJoint, c.dJoint, 1, 1, 1, 1};
        ASSERT_EQ(vWant.size(), v.size());
        for (size_t i = 0; i < v.size(); ++i)
            EXPECT_NEAR(vWant[i], v[i], 1e-15) << i;
        EXPECT_EQ(KnotsOf(p.get()), std::vector<double>({0, 0, 0, 0, 0.5, 0.5, 0.5, 1, 1, 1, 1})) << "input kept";
        // Seven points of four components; they must match exactly because the reset rewrites just
        // the knots.
        for (int i = 0; i < 7 * 4; ++i)
            EXPECT_EQ(p->cpnt[i], pzNew->cpnt[i]);
    }
}

TEST_F(BezierKnotResetTest, OneSegmentIsCopiedAndNonBezierRefused)
{
    std::vector<V4> v = {{0, 0, 0, 1}, {1, 1, 0, 1}, {2, 0, 0, 1}, {3, 1, 0, 1}};
    // With one segment the knots are left alone, so the end value 2 must survive and not become 1.
    CurvePtr p = evaltest::MakeCurve(4, v, {0, 0, 0, 0, 2, 2, 2, 2});
    p->type = 0;
    NW_CURVE* pzNew = nullptr;
    ASSERT_EQ(0, ax_ResetKnotForBezierCurve(p.get(), &pzNew));
    CurvePtr pNew(pzNew);
    EXPECT_EQ(KnotsOf(p.get()), KnotsOf(pzNew));

    std::vector<V4> v5 = {{0, 0, 0, 1}, {1, 1, 0, 1}, {2, 0, 0, 1}, {3, 1, 0, 1}, {4, 0, 0, 1}};
    // Order 4 needs a triple knot at a joint; 0.5 occurs once here, so this is an ordinary spline.
    CurvePtr pSpline = evaltest::MakeCurve(4, v5, {0, 0, 0, 0, 0.5, 1, 1, 1, 1});
    pSpline->type = 0;
    int f = -1;
    ASSERT_EQ(0, gm_IsBezierCrv(m_adTol, pSpline.get(), &f));
    EXPECT_EQ(0, f);
    // A non-null filler that is not dereferenced: the null check below then proves that the
    // function cleared the pointer.
    pzNew = reinterpret_cast<NW_CURVE*>(this);
    EXPECT_EQ(-1, ax_ResetKnotForBezierCurve(pSpline.get(), &pzNew));
    EXPECT_EQ(nullptr, pzNew);

    // An analytic form is not Bezier unless the knots are asked.
    p->type = 1;
    ASSERT_EQ(0, gm_IsBezierCrv(m_adTol, p.get(), &f));
    EXPECT_EQ(0, f);
    ASSERT_EQ(0, gm_IsBezierCrv2(m_adTol, 1, p.get(), &f));
    EXPECT_EQ(1, f);
}

TEST_F(BezierKnotResetTest, SurfaceKnotsPerDirection)
{
    // Linear in u through x = 0, 1, 4 (legs 1 : 3), one linear span in v.
    std::vector<V4> v;
    for (double x : {0.0, 1.0, 4.0})
        for (double y : {0.0, 1.0})
            v.push_back({x, y, 0, 1});
    // Order 2 makes each leg a segment: legs 1 and 3 in u give weights 1 and 3, so the joint moves
    // from 0.5 to 1 / 4.
    SurfacePtr p = evaltest::MakeSurface(2, 2, 3, 2, v, {0, 0, 0.5, 1, 1}, {0, 0, 1, 1});
    p->type = 0;
    p->uclsflg = p->vclsflg = p->upolflg = p->vpolflg = 0;
    NF_SURFACE* pzNew = nullptr;
    ASSERT_EQ(0, ax_ResetKnotForBezierSurface(p.get(), &pzNew));
    SurfacePtr pNew(pzNew);
    const std::vector<double> vU(pzNew->uknot, pzNew->uknot + 5), vV(pzNew->vknot, pzNew->vknot + 4);
    const std::vector<double> vWantU = {0, 0, 0.25, 1, 1};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(vWantU[i], vU[i], 1e-15) << i;
    // v has a single segment and skips the reset, so its knots compare exactly.
    EXPECT_EQ((std::vector<double>{0, 0, 1, 1}), vV);
    EXPECT_EQ(0, pzNew->upolflg);

    SurfacePtr pPatch = evaltest::MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {0, 1, 0, 1}, {1, 0, 0, 1}, {1, 1, 0, 1}},
                                              {0, 0, 1, 1}, {0, 0, 1, 1});
    pPatch->type = 0;
    // pNew already owns the earlier surface, so reusing pzNew loses nothing.
    EXPECT_EQ(-1, ax_ResetKnotForBezierSurface(pPatch.get(), &pzNew)) << "a single patch";
    EXPECT_EQ(nullptr, pzNew);
}

} // namespace
