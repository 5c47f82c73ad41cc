/*
 * Checks the assembly routines against values that can be worked out by hand or by a plain
 * reference loop. The cases cover points at the corners of the domain, fairness terms on a
 * bilinear patch and on a net with unequal sides, the sorting of points into cells, and refused
 * input. A shared helper builds clamped knots, so the tests state just degree, continuity and
 * breakpoints. Matrices start at zero because the routines under test add to them.
 */
#include "vuq_mosaic/Dravok/fit/fs_LsqAssembly.h"

#include "vuq_mosaic/Dravok/basis/fs_BasicFuncs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <vector>

namespace {

// Clamped knots over breakpoints; the control-point count comes back.
int32_t Knots(int32_t p, int32_t c, const std::vector<double>& bp, std::vector<double>* pk)
{
    // The knot vector is sized to exactly n + p + 1, the length the assembly routines insist on.
    // The check below is an EXPECT because ASSERT cannot be used in a function that returns a
    // value.
    const int32_t n = fs_CalcCtrlPntCount(p, c, int32_t(bp.size()));
    pk->assign(size_t(n + p + 1), 0.0);
    int32_t m = 0;
    EXPECT_EQ(0, fs_MakeKnotVector(p, c, int32_t(bp.size()), bp.data(), &m, pk->data()));
    return n;
}

} // namespace

TEST(FsLsqAssembly, PointAtACornerAddsItsWeightToThatControlPointOnly)
{
    std::vector<double> ku, kv;
    // Two cubic C2 spans and three quadratic C1 spans both give 5 control points, so the net has
    // 25 unknowns.
    const int32_t nu = Knots(3, 2, {0, 1, 2}, &ku), nv = Knots(2, 1, {1, 2, 3, 4}, &kv);
    const int32_t nP = nu * nv;
    // The two passes place the point at (0, 1) and (2, 4), the first and last corner of the
    // domain.
    for (const double corner : {0.0, 1.0}) {
        const double uv[2] = {corner * 2.0, 1.0 + corner * 3.0}, w = 2.5, x[3] = {1, -2, 3};
        // The right-hand side starts at 7 to show that its routine clears it, whereas the matrix
        // has to be handed in as zeros.
        std::vector<double> m(size_t(nP * nP), 0.0), b(size_t(3 * nP), 7.0);
        ASSERT_EQ(0, fs_AssembleNormalMatrix(1, &w, uv, 3, 2, nu, nv, int32_t(ku.size()), int32_t(kv.size()),
                                             ku.data(), kv.data(), m.data()));
        ASSERT_EQ(0, fs_AssembleRightHandSides(1, &w, x, uv, 3, 2, nu, nv, ku.data(), kv.data(), b.data()));
        // At a clamped corner one basis function is 1 and the others are 0, so the exact
        // comparisons below hold.
        const int32_t I = corner == 0.0 ? 0 : nP - 1;
        for (int32_t r = 0; r < nP; ++r)
            for (int32_t c = 0; c < nP; ++c)
                EXPECT_EQ(r == I && c == I ? w : 0.0, m[size_t(r * nP + c)]) << r << " " << c;
        // k / nP picks the coordinate block and k % nP the unknown; the three nonzero values are
        // 2.5, -5 and 7.5.
        for (int32_t k = 0; k < 3 * nP; ++k)
            EXPECT_EQ(k % nP == I ? w * x[k / nP] : 0.0, b[size_t(k)]) << k;
    }
}

TEST(FsLsqAssembly, BilinearFairnessIsTheMixedFirstDerivativeTermPerCell)
{
    // Degree 1 over [0, 2] x [0, 1]: N' = (-1/2, 1/2) in u and (-1, 1) in v,
    // second derivatives vanish, so a cell of size D x E adds D E a b g g^T
    // with g = (1/2, -1/2, -1/2, 1/2).
    std::vector<double> ku, kv;
    const int32_t nu = Knots(1, 0, {0, 2}, &ku), nv = Knots(1, 0, {0, 1}, &kv);
    const double ru[2] = {0, 2}, rv[2] = {0, 1}, g[4] = {0.5, -0.5, -0.5, 0.5};
    struct Case {
        int32_t nPoint;
        double expectFactor;
    };
    // One cell (D = 2, E = 1): with a point the pair (2, 3), empty (20, 30).
    for (const Case& cs : {Case{1, 2.0 * 1.0 * 2.0 * 3.0}, Case{0, 2.0 * 1.0 * 20.0 * 30.0}}) {
        // Passed in both cases, but with nPoint = 0 it is not counted and the cell stays empty.
        // The expected factors are 12 and 1200.
        const double uv[2] = {0.3, 0.6};
        std::vector<double> m(16, 0.0);
        ASSERT_EQ(0, fs_AddFairnessTerms(cs.nPoint, uv, 2.0, 3.0, 20.0, 30.0, 1, 1, ru, rv, 1, 1, nu, nv,
                                         int32_t(ku.size()), int32_t(kv.size()), ku.data(), kv.data(), m.data()));
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                EXPECT_NEAR(cs.expectFactor * g[r] * g[c], m[size_t(4 * r + c)], 1e-12) << r << " " << c;
    }
}

TEST(FsLsqAssembly, FairnessCellsClampPointsAndTreatEmptyCellsApart)
{
    std::vector<double> ku, kv;
    const int32_t nu = Knots(3, 2, {0, 0.5, 1}, &ku), nv = Knots(3, 2, {0, 1}, &kv);
    const int32_t nP = nu * nv;
    const double ru[2] = {0, 1}, rv[2] = {0, 1};
    // One point on a grid of two u cells and one v cell. The whole matrix is returned, so two
    // placements of the point can be compared entry by entry.
    auto fair = [&](double u, double a, double b) {
        std::vector<double> m(size_t(nP * nP), 0.0);
        const double uv[2] = {u, 0.5};
        EXPECT_EQ(0, fs_AddFairnessTerms(1, uv, a, b, 10 * a, 10 * b, 2, 1, ru, rv, 3, 3, nu, nv, int32_t(ku.size()),
                                         int32_t(kv.size()), ku.data(), kv.data(), m.data()));
        return m;
    };
    // The border point belongs to the last cell, a point left of uMin to the first.
    EXPECT_EQ(fair(0.9, 1.0, 2.0), fair(1.0, 1.0, 2.0));
    // (-0.5 - 0) / 0.5 = -1 is clamped to cell 0, the cell of 0.1.
    EXPECT_EQ(fair(0.1, 1.0, 2.0), fair(-0.5, 1.0, 2.0));
    // Guards the two equalities above: if occupancy had no effect, they would hold for no good
    // reason.
    EXPECT_NE(fair(0.1, 1.0, 2.0), fair(0.9, 1.0, 2.0));
    // All weights zero: nothing is added.
    EXPECT_EQ(std::vector<double>(size_t(nP * nP), 0.0), fair(0.3, 0.0, 0.0));
}

TEST(FsLsqAssembly, DegenerateInputsAreRefusedAndHugeGridsThrow)
{
    std::vector<double> ku, kv;
    const int32_t nu = Knots(2, 1, {0, 1}, &ku), nv = Knots(2, 1, {0, 1}, &kv);
    std::vector<double> m(size_t(nu * nv * nu * nv), 0.0);
    // The array named zero is the range [1, 1], whose length is zero, not a pair of zeros.
    const double r[2] = {0, 1}, zero[2] = {1, 1}, uv[2] = {0.5, 0.5}, w = 1.0;
    const int32_t mu = int32_t(ku.size()), mv = int32_t(kv.size());
    EXPECT_EQ(4, fs_AddFairnessTerms(1, uv, 1, 1, 1, 1, 3, 3, zero, r, 2, 2, nu, nv, mu, mv, ku.data(), kv.data(),
                                     m.data()));
    EXPECT_EQ(3, fs_AddFairnessTerms(1, uv, 1, 1, 1, 1, 0, 3, r, r, 2, 2, nu, nv, mu, mv, ku.data(), kv.data(),
                                     m.data()));
    // One knot too many breaks the rule m = n + p + 1.
    EXPECT_EQ(2, fs_AddFairnessTerms(1, uv, 1, 1, 1, 1, 3, 3, r, r, 2, 2, nu, nv, mu + 1, mv, ku.data(), kv.data(),
                                     m.data()));
    // Degree 0 is below the smallest degree accepted.
    EXPECT_EQ(2, fs_AssembleNormalMatrix(1, &w, uv, 2, 0, nu, nv, mu, mv, ku.data(), kv.data(), m.data()));
    EXPECT_EQ(1, fs_AssembleNormalMatrix(1, nullptr, uv, 2, 2, nu, nv, mu, mv, ku.data(), kv.data(), m.data()));
    // The refusals come before anything is added, so the matrix is still zero after the calls
    // above.
    EXPECT_EQ(std::vector<double>(m.size(), 0.0), m);
    // Nets beyond the basis routines' fixed work area are refused.
    std::vector<double> bigBp, kBig;
    for (int k = 0; k < 2048; ++k)
        bigBp.push_back(k);
    // 2047 quadratic C1 spans give 2049 control points and 2052 knots.
    const int32_t nBig = Knots(2, 1, bigBp, &kBig);
    EXPECT_EQ(2, fs_AssembleNormalMatrix(1, &w, uv, 2, 2, nBig, nv, int32_t(kBig.size()), mv, kBig.data(), kv.data(),
                                         m.data()));
    std::vector<double> rhs(size_t(3 * nBig * nv));
    const double kPoint[3] = {0, 0, 0};
    EXPECT_EQ(2, fs_AssembleRightHandSides(1, &w, kPoint, uv, 2, 2, nBig, nv, kBig.data(), kv.data(), rhs.data()));
    // Cell counts whose product overflows are refused by the allocator.
    EXPECT_THROW(fs_AddFairnessTerms(1, uv, 1, 1, 1, 1, INT32_MAX, INT32_MAX, r, r, 2, 2, nu, nv, mu, mv, ku.data(),
                                     kv.data(), m.data()),
                 std::bad_alloc);
}

TEST(FsLsqAssembly, FairnessOnANetOfUnequalSidesIsTheClosedFormSumOverCells)
{
    // Cubic u (5 points) by quadratic v (4 points), 3 x 2 cells, two of them
    // holding a point: every cell adds D E a b (2 g2 g2^T + g1 g1^T) with
    // unknowns u fastest; a u/v index mix-up shows on a net this uneven.
    std::vector<double> ku, kv;
    // The sides have 5 and 4 control points, so swapping nu and nv in an index changes which entry
    // is hit.
    const int32_t nu = Knots(3, 2, {0, 1, 3}, &ku), nv = Knots(2, 1, {1, 2, 4}, &kv);
    const int32_t nP = nu * nv;
    const double ru[2] = {0, 3}, rv[2] = {1, 4};
    const int cu = 3, cv = 2;
    // The pairs (0.2, 1.5) and (2.7, 3.9) fall into cells (0, 0) and (2, 1); the other four cells
    // are empty.
    const double pts[4] = {0.2, 1.5, 2.7, 3.9};
    std::vector<double> m(size_t(nP * nP), 0.0), ref(size_t(nP * nP), 0.0);
    ASSERT_EQ(0, fs_AddFairnessTerms(2, pts, 2.0, 3.0, 20.0, 30.0, cu, cv, ru, rv, 3, 2, nu, nv, int32_t(ku.size()),
                                     int32_t(kv.size()), ku.data(), kv.data(), m.data()));
    // Cell sizes by hand: 3 / 3 = 1 in u and 3 / 2 = 1.5 in v.
    const double D = 1.0, E = 1.5;
    for (int a = 0; a < cu; ++a)
        for (int b = 0; b < cv; ++b) {
            const double uc = ru[0] + D * (a + 0.5), vc = rv[0] + E * (b + 0.5);
            bool has = false;
            for (int p = 0; p < 2; ++p) {
                int ia = std::min(cu - 1, std::max(0, int((pts[2 * p] - ru[0]) / D)));
                int ib = std::min(cv - 1, std::max(0, int((pts[2 * p + 1] - rv[0]) / E)));
                has = has || (ia == a && ib == b);
            }
            const double wa = has ? 2.0 : 20.0, wb = has ? 3.0 : 30.0;
            std::vector<double> u1(nu), u2(nu), v1(nv), v2(nv);
            // The first argument is the order, so 4 stands for the cubic and 3 for the quadratic
            // direction.
            fs_CalcBasisFuncs(4, nu, 1, ku.data(), uc, u1.data());
            fs_CalcBasisFuncs(4, nu, 2, ku.data(), uc, u2.data());
            fs_CalcBasisFuncs(3, nv, 1, kv.data(), vc, v1.data());
            fs_CalcBasisFuncs(3, nv, 2, kv.data(), vc, v2.data());
            // Runs over all pairs of unknowns without using the support, so an entry wrongly left
            // out of the support box would show up as well.
            for (int I = 0; I < nP; ++I)
                for (int J = 0; J < nP; ++J) {
                    // Undoes I = iu + nu iv: with nu = 5, I = 7 gives iu = 2 and iv = 1.
                    const int iu = I % nu, iv = I / nu, ju = J % nu, jv = J / nu;
                    const double g2 = u2[iu] * v2[iv] * u2[ju] * v2[jv], g1 = u1[iu] * v1[iv] * u1[ju] * v1[jv];
                    ref[size_t(I * nP + J)] += D * E * wa * wb * (2 * g2 + g1);
                }
        }
    // The tolerance is relative for large entries and absolute near zero.
    for (size_t k = 0; k < ref.size(); ++k)
        EXPECT_NEAR(ref[k], m[k], 1e-10 * (1 + std::fabs(ref[k]))) << k;
}
