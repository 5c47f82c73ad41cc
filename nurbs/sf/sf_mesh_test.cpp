/*
 * Checks the interpolation of point rows and meshes by evaluating the resulting curves and
 * surfaces at the given parameters. Smaller checks cover the end conditions, the knots, straight
 * rows and the return codes for refused input. The fixture sets the tolerances first, because the
 * solver's stopping limit depends on them, and small holders free meshes even when an assertion
 * leaves a test early.
 */
#include "nurbs/sf/sf_mesh.h"

#include "nurbs/analysis/na_tol_scope.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_eval_testing.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_tolerance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

using namespace evaltest;

namespace {

struct CvMeshPtr {
    cvmesh* p = nullptr;
    ~CvMeshPtr() { sfFreCmh(&p); }
};
struct SfMeshPtr {
    sfmesh* p = nullptr;
    ~SfMeshPtr() { sfFreSmh(&p); }
};

// Runs each test under fixed tolerances, so the error bounds below do not depend on what the
// thread had set before.
class SfMesh : public EvalTest {
protected:
    void SetUp() override
    {
        EvalTest::SetUp();
        const double adPair[2] = {1e-6, 1e-12};
        ASSERT_EQ(0, nfSetTol(adPair, 1e-5));
    }

private:
    na::ThreadTolScope m_zKeep; // the caller's tolerances come back
};

// Needs at least two parameters and no fewer points than parameters, since the expectation on the
// allocation does not stop the function. The returned pointer is empty when *piRc reports a
// failure.
CurvePtr Interpolate(const std::vector<double>& vT, const std::vector<V3>& vP, int* piRc)
{
    CvMeshPtr m;
    EXPECT_EQ(0, sfAlcCmh(static_cast<int32_t>(vT.size()), &m.p));
    for (size_t k = 0; k < vT.size(); ++k) {
        m.p->pnt[k].t = vT[k];
        for (int c = 0; c < 3; ++c)
            m.p->pnt[k].xyz[c] = vP[k][c];
    }
    NW_CURVE* pz = nullptr;
    *piRc = sfMkNubs(m.p, &pz);
    return CurvePtr(pz);
}

// Drops the weight, which is 1 for the curves built here.
V3 Cp(const NW_CURVE* pz, int i)
{
    double h[4];
    nwGetXYZW(pz, i, h);
    return {h[0], h[1], h[2]};
}

} // namespace

// With two points both rows are end conditions, and each inner control point becomes the mean of
// its neighbours. In x the first sweep gives 2.5 and 3.25, the second 2.125 and 3.0625, tending to
// 2 and 3.
TEST_F(SfMesh, TwoPointsGiveTheStraightSegment)
{
    int rc = -1;
    CurvePtr c = Interpolate({0.5, 2.0}, {{1, 2, 3}, {4, 6, 3}}, &rc);
    ASSERT_EQ(0, rc);
    ASSERT_EQ(4, c->ncpnt);
    EXPECT_EQ(std::vector<double>(c->knot, c->knot + 8), (std::vector<double>{0.5, 0.5, 0.5, 0.5, 2, 2, 2, 2}));
    // Tests that the points lie on the line, not how they are spaced along it.
    for (int i = 0; i < 4; ++i) {
        const V3 p = Cp(c.get(), i);
        // on the line through the two points: (x - 1) / 3 == (y - 2) / 4, z = 3
        EXPECT_NEAR(4.0 * (p[0] - 1.0), 3.0 * (p[1] - 2.0), 1e-6) << i;
        EXPECT_NEAR(3.0, p[2], 1e-12) << i;
    }
}

// Random rows: through every point at its parameter, no second derivative
// at either end, and a straight row keeps every control point on its line.
TEST_F(SfMesh, RowsPassThroughTheirPointsWithNaturalEnds)
{
    // A fixed seed repeats the same rows on each run, and steps of at least 0.2 keep the
    // parameters strictly increasing.
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> U(-3.0, 3.0), Step(0.2, 1.5);
    for (int iCase = 0; iCase < 10; ++iCase) {
        // Rows of 3 to 12 points, so from one inner knot up to ten.
        const int n = 3 + iCase;
        std::vector<double> vT{0.0};
        std::vector<V3> vP;
        for (int k = 0; k < n; ++k) {
            if (k > 0)
                vT.push_back(vT.back() + Step(rng));
            vP.push_back({U(rng), U(rng), U(rng)});
        }
        int rc = -1;
        CurvePtr c = Interpolate(vT, vP, &rc);
        ASSERT_EQ(0, rc) << iCase;
        ASSERT_EQ(n + 2, c->ncpnt);
        for (int k = 0; k < n; ++k) {
            double q[3];
            ASSERT_EQ(0, nwGtPtVc(&kTol, 0, vT[k], c.get(), q, nullptr, nullptr));
            ExpectNear3(vP[k], q, 1e-5, "point");
        }
        // The bound is looser than for the points because a second derivative magnifies what the
        // sweeps leave over: for a first step of 0.2 the factor A[1] is 6 / 0.04 = 150.
        for (double t : {vT.front(), vT.back()}) {
            double q[3], d1[3], d2[3];
            ASSERT_EQ(0, nwCvDiff(&kTol, 2, t, c.get(), q, d1, d2));
            ExpectNear3({0, 0, 0}, d2, 1e-4, "second derivative at an end");
        }
    }
    int rc = -1;
    // The parameters equal x, so the exact control points have x = 0, 1/3, 4/3, 8/3, 11/3, 4
    // despite the uneven steps.
    CurvePtr l = Interpolate({0, 1, 3, 4}, {{0, 0, 0}, {1, 2, 0}, {3, 6, 0}, {4, 8, 0}}, &rc);
    ASSERT_EQ(0, rc);
    for (int i = 0; i < l->ncpnt; ++i) {
        const V3 p = Cp(l.get(), i);
        EXPECT_NEAR(2.0 * p[0], p[1], 1e-5) << i;
        EXPECT_NEAR(0.0, p[2], 1e-12) << i;
    }
}

TEST_F(SfMesh, MeshesGiveBicubicSurfacesThroughTheirPoints)
{
    // The 2 x 2 mesh has no inner knots in either direction; the other sizes differ in u and v, so
    // swapped indices would show.
    for (const auto& size : {std::pair<int, int>{2, 2}, {5, 4}, {7, 3}}) {
        SfMeshPtr m;
        ASSERT_EQ(0, sfAlcSmh(size.first, size.second, &m.p));
        for (int j = 0; j < size.second; ++j)
            for (int i = 0; i < size.first; ++i) {
                SF_MESH_POINT& q = m.p->pnt[i + j * size.first];
                // Here u depends on i alone and v on j alone, as the surface needs with its single
                // knot vector for each direction. The v steps are uneven: 0, 0.8, 1.8, 3.0.
                q.u = i * 1.5;
                q.v = j * 0.7 + 0.1 * j * j;
                q.xyz[0] = q.u;
                q.xyz[1] = 2.0 * q.v;
                q.xyz[2] = std::sin(q.u) * std::cos(q.v);
            }
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, sfMkNbSf(m.p, &pz));
        // Takes ownership before the checks, so a failed assertion still frees the surface.
        SurfacePtr s(pz);
        EXPECT_EQ(size.first + 2, s->ucpnt);
        EXPECT_EQ(size.second + 2, s->vcpnt);
        EXPECT_EQ(4, s->uord);
        for (int j = 0; j < size.second; ++j)
            for (int i = 0; i < size.first; ++i) {
                const SF_MESH_POINT& q = m.p->pnt[i + j * size.first];
                double p[3];
                ASSERT_EQ(0, nfGtPtVc(&kTol, 0, q.u, q.v, s.get(), p, nullptr, nullptr));
                ExpectNear3({q.xyz[0], q.xyz[1], q.xyz[2]}, p, 1e-5, "mesh point");
            }
    }
}

TEST_F(SfMesh, RefusesWhatItCannotInterpolate)
{
    sfmesh* pzS = nullptr;
    // The u count is tested first, and the output stays null after both refusals.
    EXPECT_EQ(1, sfAlcSmh(1, 3, &pzS));
    EXPECT_EQ(2, sfAlcSmh(3, 1, &pzS));
    EXPECT_EQ(nullptr, pzS);
    cvmesh* pzC = nullptr;
    EXPECT_EQ(1, sfAlcCmh(1, &pzC));
    EXPECT_EQ(nullptr, pzC);
    NW_CURVE* pzCrv = nullptr;
    EXPECT_EQ(1, sfMkNubs(nullptr, &pzCrv));
    NF_SURFACE* pzSrf = nullptr;
    EXPECT_EQ(1, sfMkNbSf(nullptr, &pzSrf));
    // equal parameters would divide by zero
    int rc = -1;
    CurvePtr c = Interpolate({0, 1, 1, 2}, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, &rc);
    EXPECT_EQ(8, rc);
    EXPECT_EQ(nullptr, c.get());
    // and a mesh whose column has them fails with the curve code, nothing left
    SfMeshPtr m;
    ASSERT_EQ(0, sfAlcSmh(2, 3, &m.p));
    // The index k splits into column k % 2 and row k / 2. The rows get v = 0, 1, 1, so the first
    // column already fails with code 8 inside, which the surface routine reports as 3.
    for (int k = 0; k < 6; ++k) {
        m.p->pnt[k].u = k % 2;
        m.p->pnt[k].v = k / 2 == 2 ? 1.0 : k / 2;
    }
    EXPECT_EQ(3, sfMkNbSf(m.p, &pzSrf));
    EXPECT_EQ(nullptr, pzSrf);
}
