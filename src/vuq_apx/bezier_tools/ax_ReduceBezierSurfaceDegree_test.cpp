// Degree reduction of surfaces: random NURBS surfaces reduced within the
// allowance on a 32 x 32 grid and along their boundaries, what is left
// alone, and rational surfaces approximated instead.
#include "vuq_apx/bezier_tools/ax_ReduceBezierSurfaceDegree.h"

#include "vuq_apx/bezier_tools/BezierToolsTestSupport.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

namespace {

using namespace bztest;

class ReduceBezierSurfaceDegreeTest : public axtest::BrepBodyFixture {};

// Net points are stored row by row, with point (i, j) at index i * nv + j, so nv is the stride.
// The caller frees the surface with nfFreNbf.
NF_SURFACE* RandomSurface(std::mt19937& r, int ku, int kv, int nu, int nv)
{
    // A height field over a grid keeps the net from folding.
    std::vector<P3> v = RandomPoints(r, nu * nv);
    for (int i = 0; i < nu; ++i)
        for (int j = 0; j < nv; ++j) {
            P3& p = v[static_cast<size_t>(i * nv + j)];
            // Only a fifth of the random x and y is added to the grid index, while z takes the
            // random value in full.
            p = {i + 0.2 * p[0], j + 0.2 * p[1], p[2]};
        }
    return MakeSurface(ku, kv, nu, nv, v, RandomKnots(r, ku, nu), RandomKnots(r, kv, nv));
}

// Largest distance along the four boundaries at 1000 samples each.
double BoundaryDeviation(const NF_SURFACE* pzA, const NF_SURFACE* pzB)
{
    double d = 0.0;
    for (int i = 0; i <= 1000; ++i) {
        const double s = i / 1000.0;
        // For i = 250, s is 0.25 and the pair is measured at (0.25, 0), (0.25, 1), (0, 0.25) and
        // (1, 0.25). Because i reaches 1000, the corners are sampled too.
        for (const auto& uv : {std::array<double, 2>{s, 0.0}, {s, 1.0}, {0.0, s}, {1.0, s}})
            d = std::fmax(d, Dist(At(pzA, uv[0], uv[1]), At(pzB, uv[0], uv[1])));
    }
    return d;
}

TEST_F(ReduceBezierSurfaceDegreeTest, RandomSurfacesStayWithinTheAllowance)
{
    // One generator with a fixed seed feeds all cases in turn, so adding or reordering a case
    // changes the surfaces of those after it.
    std::mt19937 r(99);
    const struct {
        int ku, kv, nu, nv, target;
        double dTol;
    } aCase[] = {
        {6, 6, 8, 7, 4, 1e-3}, {5, 7, 5, 9, 4, 1e-3}, {6, 3, 9, 5, 4, 1e-3},
        {8, 5, 10, 6, 5, 1e-4}, {5, 5, 9, 9, 4, 1e-5}, {7, 4, 7, 4, 4, 1e-2},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(testing::Message() << c.ku << " x " << c.kv << " to " << c.target << " tol " << c.dTol);
        NF_SURFACE* pz = RandomSurface(r, c.ku, c.kv, c.nu, c.nv);
        // Only the allowed deviation varies between cases.
        const double adTol[3] = {1e-6, 1e-12, c.dTol};
        int bDone = 0;
        NF_SURFACE* pzOut = nullptr;
        ASSERT_EQ(0, ax_ReduceBezierSurfaceDegree(adTol, pz, c.target, 2, &bDone, &pzOut));
        ASSERT_EQ(1, bDone);
        // A direction already below the target keeps its order: 6 x 3 with target 4 must give 4 x
        // 3.
        EXPECT_EQ(std::min(c.ku, c.target), pzOut->uord);
        EXPECT_EQ(std::min(c.kv, c.target), pzOut->vord);
        EXPECT_TRUE(IsBezierLayout(pzOut->uord, pzOut->ucpnt, pzOut->uknot));
        EXPECT_TRUE(IsBezierLayout(pzOut->vord, pzOut->vcpnt, pzOut->vknot));
        EXPECT_LE(Deviation(pz, pzOut), c.dTol);
        EXPECT_LE(BoundaryDeviation(pz, pzOut), c.dTol);
        // Corners must agree far more closely than the allowance, 1e-12 against 1e-5 at the
        // tightest, because the reduction keeps end points.
        for (const auto& uv : {std::array<double, 2>{0, 0}, {0, 1}, {1, 0}, {1, 1}})
            EXPECT_LT(Dist(At(pz, uv[0], uv[1]), At(pzOut, uv[0], uv[1])), 1e-12);
        nfFreNbf(&pzOut);
        nfFreNbf(&pz);
    }
}

TEST_F(ReduceBezierSurfaceDegreeTest, WhatIsLeftAloneAndWhatIsApproximated)
{
    std::mt19937 r(4);
    // Within the order: nothing, even out of Bezier form.
    NF_SURFACE* pzCubic = RandomSurface(r, 4, 4, 6, 5);
    // Starting from -1 shows that the call itself writes the 0 expected below.
    int bDone = -1;
    NF_SURFACE* pzOut = nullptr;
    ASSERT_EQ(0, ax_ReduceBezierSurfaceDegree(TOL, pzCubic, 4, 2, &bDone, &pzOut));
    EXPECT_EQ(0, bDone);
    EXPECT_EQ(nullptr, pzOut);
    EXPECT_EQ(1, ax_ReduceBezierSurfaceDegree(TOL, pzCubic, 4, 2, nullptr, &pzOut));

    // Rational in v only: the Bezier form of its approximation.
    const double w = std::sqrt(0.5);
    std::vector<P3> vP;
    std::vector<double> vW;
    for (int i = 0; i < 2; ++i)
        for (const auto& c : {std::array<double, 3>{1, 0, 1}, {1, 1, w}, {0, 1, 1}}) {
            // Each of the two rows holds (2, 0), (2, 2), (0, 2), giving a quarter cylinder of
            // radius 2 between z = 0 and z = 3.
            vP.push_back({2 * c[0], 2 * c[1], 3.0 * i});
            vW.push_back(c[2]);
        }
    NF_SURFACE* pzCyl = MakeSurface(2, 3, 2, 3, vP, {0, 0, 1, 1}, {0, 0, 0, 1, 1, 1}, vW);
    // Orders 2 and 3 are already within 6, so a result here comes from the surface being rational
    // and not from its degree.
    ASSERT_EQ(0, ax_ReduceBezierSurfaceDegree(TOL, pzCyl, 6, 2, &bDone, &pzOut));
    EXPECT_EQ(1, bDone);
    ASSERT_NE(nullptr, pzOut);
    EXPECT_TRUE(IsBezierLayout(pzOut->uord, pzOut->ucpnt, pzOut->uknot));
    EXPECT_TRUE(IsBezierLayout(pzOut->vord, pzOut->vcpnt, pzOut->vknot));
    for (int i = 0; i < 32; ++i)
        for (int j = 0; j < 32; ++j) {
            // Samples span the result's own knot range, ends included, since i / 31 runs from 0 to
            // 1.
            const double u = pzOut->uknot[0] + (pzOut->uknot[pzOut->ucpnt] - pzOut->uknot[0]) * i / 31.0;
            const double v = pzOut->vknot[0] + (pzOut->vknot[pzOut->vcpnt] - pzOut->vknot[0]) * j / 31.0;
            const P3 p = At(pzOut, u, v);
            // Checking the distance from the z axis instead of matching points keeps the test
            // independent of how the approximation is parametrised.
            EXPECT_NEAR(2.0, std::hypot(p[0], p[1]), TOL[2]);
        }
    nfFreNbf(&pzOut);
    nfFreNbf(&pzCyl);
    nfFreNbf(&pzCubic);
}

} // namespace
