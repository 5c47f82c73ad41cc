// Seam test of uv curves and point projection through the start-point search.
#include "gr_geometry/routines/intersection/GrGeometryTestSupport.h"
#include "gr_geometry/routines/intersection/ax_CheckDistancePointAndSurface2.h"
#include "gr_geometry/routines/intersection/gr_stptos.h"

#include "nurbs/nf/nf_project.h"

using namespace grtest;

namespace {

// A square tube closed in v: rows j = 0 and j = 4 coincide, so v = 0 and
// v = 1 are the seam.
SurfacePtr Tube()
{
    const double ax[5] = {1, 1, -1, -1, 1}, ay[5] = {0, 1, 1, -1, -1};
    // Row j = 4 reuses corner 0, so both end rows lie at (1, 0) and the tube closes exactly rather
    // than within a tolerance.
    SurfacePtr s = GridSurface(3, 5, [&](int i, int j) {
        const int k = j == 4 ? 0 : j;
        return V4{ax[k], ay[k], 0.5 * i, 1.0};
    });
    // With both pole flags at 0 no pole is collected, and the result rests on the seam distance
    // alone.
    s->upolflg = s->vpolflg = 0;
    return s;
}

CurvePtr Uv(const std::vector<V3>& v)
{
    std::vector<V4> p;
    for (const V3& a : v)
        p.push_back({a[0], a[1], 0.0, 1.0});
    const int n = static_cast<int>(v.size());
    // n zeros followed by n ones for n points is the clamped knot vector of a single Bezier
    // segment, so two points give a straight line over [0, 1].
    std::vector<double> k(n, 0.0);
    k.insert(k.end(), n, 1.0);
    return MakeCurve(n, p, k, 2);
}

class SeamDistance : public EvalTest {};

TEST_F(SeamDistance, CurvesOnAndOffTheSeam)
{
    const SurfacePtr s = Tube();
    // The check measures distance to the line at parameter 0 and does not ask whether the
    // direction is closed. This is why a curve on u = 0 of the open direction still expects 1.
    const struct {
        const char* name;
        std::vector<V3> uv;
        int dir, onSeam;
    } aCase[] = {
        {"along v = 0", {{0, 0, 0}, {1, 0, 0}}, 1, 1},
        {"along v = 0, three points", {{0, 0, 0}, {0.5, 0, 0}, {1, 0, 0}}, 1, 1},
        {"along v = 0.5", {{0, 0.5, 0}, {1, 0.5, 0}}, 1, 0},
        // Both ends map onto the seam; the midpoint does not.
        {"across the tube", {{0.3, 0, 0}, {0.3, 1, 0}}, 1, 0},
        {"u seam of an open direction", {{0, 0.2, 0}, {0, 0.8, 0}}, 0, 1},
        {"away from the u seam", {{0.5, 0.2, 0}, {0.5, 0.8, 0}}, 0, 0},
    };
    for (const auto& c : aCase) {
        const CurvePtr uv = Uv(c.uv);
        // Neither 0 nor 1, so a call that leaves the output unwritten fails the comparison.
        int32_t iOn = -1;
        ASSERT_EQ(0, ax_CheckDistancePointAndSurface2(nullptr, kTol3, 1e-6, 1e-3, 1e-4, s.get(), uv.get(), c.dir,
                                                      &iOn))
            << c.name;
        EXPECT_EQ(c.onSeam, iOn) << c.name;
    }
}

TEST_F(SeamDistance, CurveWhollyAtAPoleIsNoSeamCurve)
{
    // The row u = 0 collapses to the apex.
    SurfacePtr s = GridSurface(3, 3, [](int i, int j) {
        if (i == 0)
            return V4{0.0, 0.0, 1.0, 1.0};
        return V4{0.5 * i, 0.5 * i * (j - 1.0), 1.0 - 0.5 * i, 1.0};
    });
    // Any value other than 0 and -1 makes the check collect the poles of u, which are the ones
    // used for iDir 1.
    s->upolflg = 1;
    s->vpolflg = 0;
    // Its points have u = 0 and map to the apex, as does the seam point (0, 0). The distances are
    // 0, so only the pole test can turn the answer to 0.
    const CurvePtr atPole = Uv({{0, 0, 0}, {0, 1, 0}});
    int32_t iOn = -1;
    ASSERT_EQ(0, ax_CheckDistancePointAndSurface2(nullptr, kTol3, 1e-6, 1e-3, 1e-4, s.get(), atPole.get(), 1, &iOn));
    EXPECT_EQ(0, iOn);
    // This one starts at the apex but ends at (1, -1, 0), about 1.73 away from it, which clears
    // the pole test and leaves a seam curve.
    const CurvePtr fromPole = Uv({{0, 0, 0}, {1, 0, 0}});
    ASSERT_EQ(0,
              ax_CheckDistancePointAndSurface2(nullptr, kTol3, 1e-6, 1e-3, 1e-4, s.get(), fromPole.get(), 1, &iOn));
    EXPECT_EQ(1, iOn);
    EXPECT_NE(0, ax_CheckDistancePointAndSurface2(nullptr, kTol3, 1e-6, 1e-3, 1e-4, s.get(), fromPole.get(), 1,
                                                  nullptr));
}

TEST_F(SeamDistance, PointProjectedThroughTheStartPointSearch)
{
    // The control points form a flat sheet in the plane z = 0, so the foot of the point lies
    // straight below it.
    const SurfacePtr s = GridSurface(3, 3, [](int i, int j) { return V4{0.5 * i, 0.5 * j, 0.0, 1.0}; });
    const double adPoint[3] = {0.25, 0.75, 0.4};
    double adFoot[3] = {9, 9, 9}, u = -1, v = -1, e = 0;
    ASSERT_EQ(0, gr_stptos(kTol3, s.get(), adPoint, adFoot, &u, &v, &e));
    // A start value: near the foot, and the surface point of its own (u, v).
    EXPECT_NEAR(0.25, u, 0.01);
    EXPECT_NEAR(0.75, v, 0.01);
    double S[3];
    // Evaluating at the returned (u, v) ties the foot to its parameters far more tightly than the
    // 0.01 allowed for the start value itself.
    ASSERT_EQ(0, nfSfVect(s.get(), u, v, 0, S, nullptr, nullptr));
    ExpectNear3({S[0], S[1], S[2]}, adFoot, 1e-9);
}

} // namespace
