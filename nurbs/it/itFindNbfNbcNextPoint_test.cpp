/*
 * Drives the march of a curve toward a surface through three situations: a line that pierces a
 * flat patch, calls that can find nothing, and lines laid along the normals of random surfaces.
 * Walk makes the call with the unit square as search box and gathers the outputs in one record,
 * which the cases compare with crossings known beforehand from how each line was built.
 */
#include "nurbs/it/itFindNbfNbcNextPoint.h"

#include "nurbs/analysis/NurbsAnalysisTestSupport.h"
#include "nurbs/it/IntersectTestSupport.h"
#include "nurbs/nf/nf_project.h"

namespace {

using namespace ittest;

class MarchStep : public IntersectTest {};

// The start values lie outside what the cases accept: rc -99 fails the check against -1, and found
// -1 equals neither 0 nor 1.
struct March {
    int rc = -99;
    double reached = -1;
    int32_t found = -1;
    double uv[2] = {-1, -1}, s[3] = {0, 0, 0}, t = -1, q[3] = {0, 0, 0};
};

March Walk(NF_SURFACE* pzSrf, const NW_CURVE* pzCrv, const double uv0[2], double ts, double b, int32_t nBudget)
{
    March m;
    const double box[4] = {0, 0, 1, 1};
    m.rc = itFindNbfNbcNextPoint(&kTol, kTol.pnttol, pzSrf, uv0, box, pzCrv, ts, b, nBudget, &m.reached, &m.found,
                                 m.uv, m.s, &m.t, m.q);
    return m;
}

SurfacePtr Square()
{
    // The points are listed with v running fastest, so the patch is (u, v, 0) and an expected (u,
    // v) can be read straight off x and y.
    return MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {0, 1, 0, 1}, {1, 0, 0, 1}, {1, 1, 0, 1}}, {0, 0, 1, 1},
                       {0, 0, 1, 1});
}

TEST_F(MarchStep, LineThroughAPlaneIsFoundAtItsCrossing)
{
    SurfacePtr s = Square();
    CurvePtr c = Line({0.2, 0.3, -0.5}, {0.6, 0.7, 0.5});
    const double uv0[2] = {0.2, 0.3};
    const March m = Walk(s.get(), c.get(), uv0, 0.0, 1.0, 100);
    ASSERT_GE(m.rc, -1);
    ASSERT_EQ(1, m.found);
    // The line's height is -0.5 + t, zero at t = 0.5, where x = 0.2 + 0.4 * 0.5 = 0.4 and y = 0.3
    // + 0.4 * 0.5 = 0.5.
    EXPECT_NEAR(0.5, m.t, 1e-5);
    EXPECT_NEAR(0.4, m.uv[0], 1e-5);
    EXPECT_NEAR(0.5, m.uv[1], 1e-5);
    EXPECT_LT(std::fabs(m.q[2]), kTol.pnttol);
    EXPECT_GE(m.reached, m.t);
}

TEST_F(MarchStep, NoBudgetAndNoApproach)
{
    SurfacePtr s = Square();
    CurvePtr c = Line({0.2, 0.3, -0.5}, {0.6, 0.7, 0.5});
    const double uv0[2] = {0.2, 0.3};
    const March m = Walk(s.get(), c.get(), uv0, 0.0, 1.0, 0);
    EXPECT_EQ(-1, m.rc);
    EXPECT_EQ(0, m.found);
    EXPECT_EQ(0.0, m.reached);
    // Parallel to the plane one unit above it: nothing is found.
    CurvePtr a = Line({0.1, 0.1, 1}, {0.9, 0.8, 1});
    const March n = Walk(s.get(), a.get(), uv0, 0.0, 1.0, 200);
    EXPECT_GE(n.rc, -1);
    EXPECT_EQ(0, n.found);
}

// Random rational surface and lines crossing it steeply: the march from the
// start reports a point on both within pnttol.
TEST_F(MarchStep, RandomCrossingsAreFound)
{
    std::mt19937 gen(5);
    std::uniform_real_distribution<double> r(0.2, 0.8);
    int nFound = 0, nTried = 0;
    for (unsigned uSeed : {3u, 8u}) {
        natest::SurfacePtr s = natest::RandomSurface(uSeed);
        natest::NormaliseSurface(s.get());
        for (int k = 0; k < 10; ++k) {
            const double u = r(gen), v = r(gen);
            V3 p, su, sv;
            ASSERT_EQ(0, nfSfVect(s.get(), u, v, 3, p.data(), su.data(), sv.data()));
            const double n[3] = {su[1] * sv[2] - su[2] * sv[1], su[2] * sv[0] - su[0] * sv[2],
                                 su[0] * sv[1] - su[1] * sv[0]};
            // Dividing n by l leaves a vector of length 0.3, so the line runs from 0.3 on one side
            // of p to 0.3 on the other and meets p at t = 0.5.
            const double l = std::sqrt(Dot3(n, n)) / 0.3;
            CurvePtr c = Line({p[0] - n[0] / l, p[1] - n[1] / l, p[2] - n[2] / l},
                              {p[0] + n[0] / l, p[1] + n[1] / l, p[2] + n[2] / l});
            // Start at the foot of the curve's start.
            const double uv0[2] = {u, v};
            ++nTried;
            const March m = Walk(s.get(), c.get(), uv0, 0.0, 1.0, 400);
            ASSERT_GE(m.rc, -1) << "seed " << uSeed << " case " << k;
            if (m.found != 1)
                continue;
            ++nFound;
            V3 g;
            ASSERT_EQ(0, nfSfVect(s.get(), m.uv[0], m.uv[1], 0, g.data(), nullptr, nullptr));
            const double d[3] = {g[0] - m.q[0], g[1] - m.q[1], g[2] - m.q[2]};
            EXPECT_LT(std::sqrt(Dot3(d, d)), kTol.pnttol);
            EXPECT_NEAR(0.5, m.t, 1e-3) << "seed " << uSeed << " case " << k;
        }
    }
    // A missed crossing skips its own checks above but still fails here, because nTried has
    // already counted it.
    EXPECT_EQ(nTried, nFound);
}

} // namespace
