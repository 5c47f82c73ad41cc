// Parameters of point sequences: feet against hand-worked parameters on a
// plane, continuation through the thread's reference, poles and seams.
#include "nurbs/uv/uvMkPar3.h"

#include "nurbs/uv/UvCurveTestSupport.h"
#include "nurbs/uv/UvSurfaceFixtures.h"
#include "nurbs/uv/uv_SetOption.h"

#include <gtest/gtest.h>

namespace {

using namespace uvcurvetest;

class PointSequence : public FitTest {};

struct Result {
    std::vector<double> foot, uv;
    double maxgap = 0.0;
    int32_t pole = -1, seam = -1;
    int code = -1;
};

Result Map(int32_t iNext, NF_SURFACE* pzS, int32_t iBnd, const std::vector<V3>& vP)
{
    Result r;
    std::vector<double> vd;
    for (const V3& p : vP)
        vd.insert(vd.end(), p.begin(), p.end());
    r.foot.assign(vd.size(), -7.0);
    r.uv.assign(vd.size(), -7.0);
    r.code = uvMkPar3(iNext, pzS, iBnd, static_cast<int32_t>(vP.size()), vd.data(), r.foot.data(), r.uv.data(),
                      &r.maxgap, &r.pole, &r.seam);
    return r;
}

// Plane [0, 4] x [0, 2]: u = x / 4, v = y / 2.
TEST_F(PointSequence, PlaneGivesTheFootAndItsParameters)
{
    SurfacePtr pzPlane = natest::Plane();
    const Result r = Map(0, pzPlane.get(), 0, {{1, 0.5, 0.3}});
    ASSERT_EQ(0, r.code);
    ExpectNear3({1, 0.5, 0}, r.foot.data(), 1e-9);
    ExpectNear3({0.25, 0.25, 0}, r.uv.data(), 1e-9);
    EXPECT_NEAR(0.3, r.maxgap, 1e-9);
    EXPECT_EQ(0, r.pole);
    EXPECT_EQ(0, r.seam);
    EXPECT_NEAR(0.25, uvGetRefForNext()->u, 1e-9);

    // Continuing on the same surface; the reference moves on.
    const Result s = Map(1, pzPlane.get(), 0, {{2, 1, 0}, {3, 1.5, 0}});
    ASSERT_EQ(0, s.code);
    ExpectNear3({0.5, 0.5, 0}, s.uv.data(), 1e-9);
    ExpectNear3({0.75, 0.75, 0}, s.uv.data() + 3, 1e-9);
    EXPECT_LT(s.maxgap, 1e-9);
    EXPECT_NEAR(0.75, uvGetRefForNext()->v, 1e-9);

    // Continuing on another surface fails before anything is computed.
    SurfacePtr pzOther = natest::Plane();
    const Result t = Map(1, pzOther.get(), 0, {{2, 1, 0}});
    EXPECT_EQ(5, t.code);
    EXPECT_EQ("surf. not same as previous.", TopError().comment);
    EXPECT_EQ(0.0, t.uv[0]);
}

TEST_F(PointSequence, RefusesBadInput)
{
    SurfacePtr pzPlane = natest::Plane();
    const V3 p = {1, 0.5, 0};
    EXPECT_EQ(1, Map(2, pzPlane.get(), 0, {p}).code);
    EXPECT_EQ(2, Map(0, nullptr, 0, {p}).code);
    EXPECT_EQ(3, Map(0, pzPlane.get(), 5, {p}).code);
    EXPECT_EQ(4, Map(0, pzPlane.get(), 0, {}).code);
}

// On the edge v = 0 of the plane the points are projected onto that edge.
TEST_F(PointSequence, BoundaryPointsLieOnTheEdge)
{
    SurfacePtr pzPlane = natest::Plane();
    const Result r = Map(0, pzPlane.get(), 3, {{1, 0.1, 0}, {3, 0, 0}});
    ASSERT_EQ(0, r.code);
    ExpectNear3({0.25, 0, 0}, r.uv.data(), 1e-9);
    ExpectNear3({0.75, 0, 0}, r.uv.data() + 3, 1e-9);
    ExpectNear3({1, 0, 0}, r.foot.data(), 1e-9);
    EXPECT_NEAR(0.1, r.maxgap, 1e-9);
}

// Two points on a sphere are mapped through four; two results come out.
TEST_F(PointSequence, TwoPointsOnSphereGiveTwoResults)
{
    SurfacePtr pzSphere = uvtest::Sphere(2.0);
    const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
    const std::vector<V3> vP = {{2 * c, 2 * s, 0}, {2 * s * c, 2 * c * c, 2 * s}};
    const Result r = Map(0, pzSphere.get(), 0, vP);
    ASSERT_EQ(0, r.code);
    for (int k = 0; k < 2; ++k) {
        EXPECT_LT(Dist(vP[k], {r.foot[3 * k], r.foot[3 * k + 1], r.foot[3 * k + 2]}), 1e-6) << k;
        EXPECT_LT(Dist(vP[k], EvalSurface(pzSphere.get(), r.uv[3 * k], r.uv[3 * k + 1])), 1e-6) << k;
    }
    EXPECT_LT(r.maxgap, 1e-6);
}

// Round a cylinder closed in u (angle 0 at the seam), climbing.
std::vector<V3> Round(const std::vector<double>& vdDeg)
{
    std::vector<V3> v;
    for (size_t i = 0; i < vdDeg.size(); ++i) {
        const double a = vdDeg[i] * M_PI / 180.0;
        v.push_back({2 * std::cos(a), 2 * std::sin(a), 0.5 + 0.3 * i});
    }
    return v;
}

TEST_F(PointSequence, SeamToSeamIsDeterminedInTwoHalves)
{
    SurfacePtr pzCyl = uvtest::Cylinder(2.0, 3.0);
    const std::vector<V3> vP = Round({0, 60, 120, 180, 240, 300, 360});
    const Result r = Map(0, pzCyl.get(), 0, vP);
    ASSERT_EQ(0, r.code);
    for (size_t k = 0; k < vP.size(); ++k)
        EXPECT_LT(Dist(vP[k], EvalSurface(pzCyl.get(), r.uv[3 * k], r.uv[3 * k + 1])), 1e-6) << k;
    EXPECT_EQ(14, r.seam) << "both sides of the u seam";
    EXPECT_EQ(0, r.pole);

    // Back on the seam right after the first point off it.
    const Result q = Map(0, pzCyl.get(), 0, Round({0, 90, 360, 180, 360}));
    EXPECT_EQ(22, q.code);
    EXPECT_EQ("can't decide side of seam.", TopError().comment);
}

// A point on the far side of the cylinder is found by a fresh search when
// the continued one lands far from it.
TEST_F(PointSequence, FarPointIsFoundAgain)
{
    SurfacePtr pzCyl = uvtest::Cylinder(2.0, 3.0);
    const std::vector<V3> vP = Round({30, 40, 200, 210});
    const Result r = Map(0, pzCyl.get(), 0, vP);
    ASSERT_EQ(0, r.code);
    for (size_t k = 0; k < vP.size(); ++k)
        EXPECT_LT(Dist(vP[k], EvalSurface(pzCyl.get(), r.uv[3 * k], r.uv[3 * k + 1])), 1e-6) << k;
    EXPECT_LT(r.maxgap, 1e-6);
}

} // namespace
