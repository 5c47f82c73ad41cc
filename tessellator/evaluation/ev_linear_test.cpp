// Fitting parameters worked by hand, and LU solves checked by their
// residuals, band storage against full storage, and the refusals of
// matrices without a usable pivot.
#include "tessellator/evaluation/ev_linear.h"

#include "tessellator/evaluation/ev_points.h"
#include "tessellator/evaluation/ev_storage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

// The fixture keeps the pool alive for the whole test, which matters because an EvMatrix is only a
// header: Full and Band return it by value while its rows stay in the pool. M_LUDCMP overwrites
// those rows, so a test that needs the unfactored matrix again has to keep its own row vectors.
class EvLinear : public ::testing::Test {
protected:
    void SetUp() override { EvClearError(); }
    // BadShapesKindsAndAllocation arms an allocation failure. Resetting it here works even when an
    // ASSERT ends a test early, so the setting can't leak into the next test.
    void TearDown() override { EvFailAllocationAfter(0); }

    // A full matrix in the pool holding the given rows.
    EvMatrix Full(const std::vector<std::vector<double>>& vRow)
    {
        const int32_t n = static_cast<int32_t>(vRow.size()) - 1;
        // The sizes passed are highest indices, not counts: three rows give n = 2 and a block
        // indexed 0..2 both ways.
        double** pp = S_GETR2D(n, n, m_zPool.Get());
        for (int32_t i = 0; i <= n; ++i)
            for (int32_t j = 0; j <= n; ++j)
                pp[i][j] = vRow[i][j];
        return EvMakeMatrix(n, n, pp, EV_MATRIX_FULL, 0);
    }
    // The band of a full row set stored with width w.
    EvMatrix Band(const std::vector<std::vector<double>>& vRow, int32_t w)
    {
        const int32_t n = static_cast<int32_t>(vRow.size()) - 1, e = w / 2;
        double** pp = S_GETR2D(n, 2 * e, m_zPool.Get());
        for (int32_t i = 0; i <= n; ++i)
            for (int32_t q = 0; q <= 2 * e; ++q) {
                // Position e is the diagonal. With w = 3, e = 1 and row 0 has q = 0 at column -1,
                // which lies outside the matrix and is filled with 0, while q = 1 is column 0.
                // Since e = w / 2 rounds down, w = 0 and w = 1 store the same single diagonal.
                const int32_t c = i - e + q;
                pp[i][q] = c >= 0 && c <= n ? vRow[i][c] : 0.0;
            }
        return EvMakeMatrix(n, n, pp, EV_MATRIX_BAND, w);
    }
    // max |A x - b| over the rows and coordinates, in Cartesian form.
    static double Residual(const std::vector<std::vector<double>>& A, const std::vector<EvPoint3>& b,
                           const EvWeightedPoint* x)
    {
        // A has to be the original row set and not the factored matrix, whose rows no longer hold
        // the system. Each row sums A[i][j] x[j] over all columns, zeros included, so the check
        // doesn't depend on how the matrix was stored.
        double dMax = 0.0;
        for (size_t i = 0; i < A.size(); ++i) {
            EvPoint3 s = {0, 0, 0};
            for (size_t j = 0; j < A.size(); ++j)
                EvAccumulate(&s, A[i][j], EvToCartesian(x[j]));
            dMax = std::max(dMax, EvDistance(s, b[i]));
        }
        return dMax;
    }
    EvScopedPool m_zPool;
};

TEST_F(EvLinear, FitParametersByHand)
{
    // The steps have lengths 1, 4, 3 and 4, in total 12, which gives the chord parameters 1/12,
    // 5/12 and 8/12. The centripetal case takes the first three points only: the roots 1 and 2 of
    // the lengths put the middle one at 1/3.
    const EvPoint3 aLine[5] = {{0, 0, 0}, {1, 0, 0}, {5, 0, 0}, {5, 3, 0}, {5, 3, 4}};
    const EvPoint3 aSame[2] = {{1, 2, 3}, {1, 2, 3}};
    const EvPoint3 aTwo[2] = {{1, 2, 3}, {1, 2, 5}};
    // The weight counts in the distance only where both points carry one,
    // and z only where both have it.
    const EvWeightedPoint aW[4] = {
        {0, 0, 0, 1}, {3, 0, 0, 1}, {3, 0, 0, 5}, {3, 4, 0, kEvNoWeight}};
    // Both steps measure 5 in x and y, because the z of 9 has no partner on either side; hence the
    // middle parameter 0.5. In aW the steps are 3, then 4 from the weights alone (1 to 5), then 4
    // in y with the weight left out: 3/11 and 7/11.
    const EvWeightedPoint aPlanar[3] = {{0, 0, kEvNoZ, kEvNoWeight}, {3, 4, 9, kEvNoWeight}, {6, 8, kEvNoZ, 1}};
    struct Case {
        const char* acName;
        const void* pPoints;
        int32_t n;
        int16_t iKind, iMethod;
        std::vector<double> vExpect;
    };
    // Kind 77 names no point type. The uniform method has to accept it, as it spaces the values by
    // index alone.
    const Case aCase[] = {
        {"uniform ignores the points", aLine, 4, 77, EV_PARAM_UNIFORM, {0, 0.25, 0.5, 0.75, 1}},
        {"chord length", aLine, 4, EV_POINTS_CARTESIAN, EV_PARAM_CHORD, {0, 1.0 / 12, 5.0 / 12, 8.0 / 12, 1}},
        {"centripetal", aLine, 2, EV_POINTS_CARTESIAN, EV_PARAM_CENTRIPETAL, {0, 1.0 / 3, 1}},
        {"two distinct points", aTwo, 1, EV_POINTS_CARTESIAN, EV_PARAM_CHORD, {0, 1}},
        {"weighted four-dimensional", aW, 3, EV_POINTS_WEIGHTED, EV_PARAM_CHORD, {0, 3.0 / 11, 7.0 / 11, 1}},
        {"planar points skip z", aPlanar, 2, EV_POINTS_WEIGHTED, EV_PARAM_CHORD, {0, 0.5, 1}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        // Starting at -1, which is no valid parameter, makes an entry that was not written show
        // up.
        std::vector<double> v(c.n + 1, -1.0);
        ASSERT_EQ(0, N_FITCPA(c.pPoints, c.n, c.iKind, c.iMethod, v.data()));
        for (int32_t i = 0; i <= c.n; ++i)
            EXPECT_NEAR(c.vExpect[i], v[i], 1e-15) << i;
        // The ends are compared exactly, unlike the inner values: a sum of quotients could miss 1
        // by a rounding step.
        EXPECT_EQ(0.0, v[0]);
        EXPECT_EQ(1.0, v[c.n]);
    }

    // Coincident points have total length 0, so no quotient can be formed. A single point is
    // refused even for the uniform method, since n = 0 leaves no interval to divide.
    const Case aBad[] = {
        {"coincident, chord", aSame, 1, EV_POINTS_CARTESIAN, EV_PARAM_CHORD, {}},
        {"coincident, centripetal", aSame, 1, EV_POINTS_CARTESIAN, EV_PARAM_CENTRIPETAL, {}},
        {"one point", aLine, 0, EV_POINTS_CARTESIAN, EV_PARAM_UNIFORM, {}},
        {"unknown method", aLine, 4, EV_POINTS_CARTESIAN, 4, {}},
        {"unknown point kind", aLine, 4, 3, EV_PARAM_CHORD, {}},
    };
    for (const Case& c : aBad) {
        SCOPED_TRACE(c.acName);
        EvClearError();
        double ad[5];
        EXPECT_EQ(1, N_FITCPA(c.pPoints, c.n, c.iKind, c.iMethod, ad));
        EXPECT_EQ(EV_ERR_SELECTOR, EvGetError());
        EXPECT_STREQ("N_FITCPA", EvGetLastError().acTag);
    }
}

TEST_F(EvLinear, HandWorkedFactorsAndSolution)
{
    // Row 1 minus 2 times row 0 leaves (0, -8, -2); row 2 plus row 0 leaves (0, 8, 3), and adding
    // the new row 1 leaves (0, 0, 1). The multipliers 2, -1 and -1 are what the factored matrix
    // keeps below its diagonal.
    const std::vector<std::vector<double>> A = {{2, 1, 1}, {4, -6, 0}, {-2, 7, 2}};
    EvMatrix z = Full(A);
    ASSERT_EQ(0, M_LUDCMP(&z));
    // L = (1; 2 1; -1 -1 1), U = (2 1 1; -8 -2; 1).
    const double aExpect[3][3] = {{2, 1, 1}, {2, -8, -2}, {-1, -1, 1}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_DOUBLE_EQ(aExpect[i][j], z.ppdRow[i][j]) << i << "," << j;
    // x = (1, 1, 2), (0, 1, -1), (3, 0, 0) as the three coordinates.
    const EvPoint3 b[3] = {{5, 0, 6}, {-2, -6, 12}, {9, 5, -6}};
    EvWeightedPoint x[3];
    ASSERT_EQ(0, M_FORBAC(&z, b, EV_POINTS_CARTESIAN, x, m_zPool.Get()));
    // The three solutions are read across here: point i gathers member i of each, so x[0] is (1,
    // 0, 3).
    const EvPoint3 aX[3] = {{1, 0, 3}, {1, 1, 0}, {2, -1, 0}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(0.0, EvDistance(aX[i], EvToCartesian(x[i])), 1e-14) << i;
        EXPECT_EQ(kEvNoWeight, x[i].w);
    }
    // The scratch went back to the pool: only the matrix is listed.
    EXPECT_EQ(nullptr, m_zPool.Get()->apzHead[EV_LIST_P1D]);
}

TEST_F(EvLinear, RandomSystemsSolveWithSmallResiduals)
{
    // The fixed seed repeats the same systems on each run, so a failure can be reproduced from the
    // traced n and w.
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> dEntry(-1.0, 1.0), dCoord(-10.0, 10.0), dWeight(0.5, 2.0);
    for (int32_t n = 0; n <= 14; ++n) {
        // Small n with w = 7 covers bands wider than the matrix itself, where most positions of a
        // row hang over its edges.
        for (int32_t w : {0, 1, 3, 5, 7}) {
            SCOPED_TRACE(::testing::Message() << "n " << n << " band width " << w);
            const int32_t e = w / 2;
            // Diagonally dominant inside the band, zero outside it.
            std::vector<std::vector<double>> A(n + 1, std::vector<double>(n + 1, 0.0));
            for (int32_t i = 0; i <= n; ++i) {
                double dSum = 0.0;
                for (int32_t j = std::max(0, i - e); j <= std::min(n, i + e); ++j)
                    if (j != i) {
                        A[i][j] = dEntry(rng);
                        dSum += std::fabs(A[i][j]);
                    }
                // The diagonal exceeds the sum of the other magnitudes in its row by at least 0.5.
                // Elimination keeps that dominance, so no pivot gets near zero although rows are
                // never exchanged. The random sign brings in negative pivots as well.
                A[i][i] = (dEntry(rng) < 0 ? -1.0 : 1.0) * (dSum + 0.5 + std::fabs(dEntry(rng)));
            }
            std::vector<EvPoint3> vB(n + 1);
            std::vector<EvWeightedPoint> vBW(n + 1);
            for (int32_t i = 0; i <= n; ++i) {
                vB[i] = {dCoord(rng), dCoord(rng), dCoord(rng)};
                const double wt = dWeight(rng);
                vBW[i] = {wt * vB[i].x, wt * vB[i].y, wt * vB[i].z, wt};
            }
            // Both storages are filled from the same A before either is factored, so their
            // solutions may differ by rounding only.
            EvMatrix zFull = Full(A), zBand = Band(A, w);
            ASSERT_EQ(0, M_LUDCMP(&zFull));
            ASSERT_EQ(0, M_LUDCMP(&zBand));
            std::vector<EvWeightedPoint> xFull(n + 1), xBand(n + 1), xW(n + 1);
            ASSERT_EQ(0, M_FORBAC(&zFull, vB.data(), EV_POINTS_CARTESIAN, xFull.data(), m_zPool.Get()));
            ASSERT_EQ(0, M_FORBAC(&zBand, vB.data(), EV_POINTS_CARTESIAN, xBand.data(), m_zPool.Get()));
            EXPECT_LT(Residual(A, vB, xFull.data()), 1e-12);
            for (int32_t i = 0; i <= n; ++i)
                EXPECT_NEAR(0.0, EvDistance(EvToCartesian(xFull[i]), EvToCartesian(xBand[i])), 1e-12) << i;
            // Weighted right-hand sides: every member solved alike, so that
            // the weight column is A^-1 w.
            ASSERT_EQ(0, M_FORBAC(&zBand, vBW.data(), EV_POINTS_WEIGHTED, xW.data(), m_zPool.Get()));
            for (int32_t i = 0; i <= n; ++i) {
                // Starting from -b and adding A x leaves the residual itself in r. It is taken on
                // the raw four members, because dividing by the weight first would mix the weight
                // column into the other three.
                double r[4] = {-vBW[i].x, -vBW[i].y, -vBW[i].z, -vBW[i].w};
                for (int32_t j = 0; j <= n; ++j) {
                    r[0] += A[i][j] * xW[j].x;
                    r[1] += A[i][j] * xW[j].y;
                    r[2] += A[i][j] * xW[j].z;
                    r[3] += A[i][j] * xW[j].w;
                }
                for (double d : r)
                    EXPECT_NEAR(0.0, d, 1e-12) << i;
            }
        }
    }
}

TEST_F(EvLinear, PlanarRightHandSidesSolveToZEqualZero)
{
    const std::vector<std::vector<double>> A = {{4, 1, 0}, {1, 4, 1}, {0, 1, 4}};
    EvMatrix z = Band(A, 3);
    ASSERT_EQ(0, M_LUDCMP(&z));
    // The right-hand side carries the no-z mark in each point, so a solve that took the mark for a
    // number would spoil the result.
    const EvWeightedPoint b[3] = {{1, 2, kEvNoZ, kEvNoWeight}, {3, 4, kEvNoZ, kEvNoWeight}, {5, 6, kEvNoZ, kEvNoWeight}};
    EvWeightedPoint x[3];
    ASSERT_EQ(0, M_FORBAC(&z, b, EV_POINTS_WEIGHTED, x, m_zPool.Get()));
    for (int i = 0; i < 3; ++i) {
        // The neighbour index is clamped at the ends only to stay inside x; the sums below drop
        // the clamped point again. They restate row i of the matrix, x[i-1] + 4 x[i] + x[i+1] =
        // b[i].
        const EvPoint3 p0 = EvToCartesian(x[i > 0 ? i - 1 : 0]), p = EvToCartesian(x[i]);
        const EvPoint3 p2 = EvToCartesian(x[i < 2 ? i + 1 : 2]);
        EXPECT_NEAR(b[i].x, (i > 0 ? p0.x : 0.0) + 4 * p.x + (i < 2 ? p2.x : 0.0), 1e-14);
        EXPECT_NEAR(b[i].y, (i > 0 ? p0.y : 0.0) + 4 * p.y + (i < 2 ? p2.y : 0.0), 1e-14);
        EXPECT_EQ(0.0, p.z);
        EXPECT_EQ(kEvNoWeight, x[i].w);
    }
}

TEST_F(EvLinear, MatricesWithoutAUsablePivotAreRefused)
{
    struct Case {
        const char* acName;
        std::vector<std::vector<double>> A;
        int iFactor;  // status of M_LUDCMP
        int iSolve;   // status of M_FORBAC after a factorisation that passed
    };
    // In {{1, 2}, {2, 4}} the multiplier 2 leaves 4 - 4 = 0 as the last pivot. Factoring never
    // divides by that one, so it passes, and the back substitution is the first to need it. The
    // same value 1e-10 is therefore refused by M_LUDCMP in first place and by M_FORBAC in last
    // place. iSolve is not read for cases that fail to factor.
    const Case aCase[] = {
        // No pivoting: a zero leading entry fails though the matrix is regular.
        {"zero leading entry", {{0, 1}, {1, 0}}, 1, 0},
        {"dependent first rows", {{1, 2, 3}, {2, 4, 6}, {1, 0, 1}}, 1, 0},
        // The last pivot has no row below it: the solve refuses it.
        {"dependent last row", {{1, 2}, {2, 4}}, 0, 1},
        {"one zero entry", {{0}}, 0, 1},
        // Singular, the last pivot left as rounding noise.
        {"noise pivot", {{0.1, 0.2, 0.3}, {0.4, 0.5, 0.6}, {0.7, 0.8, 0.9}}, 0, 1},
        {"tiny last pivot", {{1, 0}, {0, 1e-10}}, 0, 1},
        {"tiny first pivot", {{1e-10, 0}, {1, 1}}, 1, 0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        EvClearError();
        EvMatrix z = Full(c.A);
        const EvStatus iFactor = M_LUDCMP(&z);
        EXPECT_EQ(c.iFactor, iFactor);
        // A refused matrix may be left partly eliminated, so it is not handed on to the solve.
        if (iFactor != 0) {
            EXPECT_EQ(EV_ERR_OVERFLOW, EvGetError());
            EXPECT_STREQ("M_LUDCMP", EvGetLastError().acTag);
            continue;
        }
        std::vector<EvPoint3> vB(c.A.size(), EvPoint3{1, 1, 1});
        // The fill value is finite, so the check at the end fails only if the solve wrote an
        // infinity or a NaN before refusing.
        std::vector<EvWeightedPoint> vX(c.A.size(), EvWeightedPoint{7, 7, 7, 7});
        EXPECT_EQ(c.iSolve, M_FORBAC(&z, vB.data(), EV_POINTS_CARTESIAN, vX.data(), m_zPool.Get()));
        EXPECT_EQ(EV_ERR_OVERFLOW, EvGetError());
        EXPECT_STREQ("M_FORBAC", EvGetLastError().acTag);
        for (const EvWeightedPoint& x : vX)
            EXPECT_TRUE(std::isfinite(x.x));
    }
}

TEST_F(EvLinear, BadShapesKindsAndAllocation)
{
    // Twice the unit matrix has sound pivots, so a refusal can come only from the shape, the kind
    // or the allocation. It is also its own LU form: the cases can share these rows although one
    // of them factors them in place, and the matrix after the loop can be solved without
    // factoring.
    double ad[2][2] = {{2, 0}, {0, 2}};
    double* pp[2] = {ad[0], ad[1]};
    const EvPoint3 b[2] = {{1, 1, 1}, {2, 2, 2}};
    EvWeightedPoint x[2];
    struct Case {
        const char* acName;
        EvMatrix z;
        int16_t iKind;
        int32_t iFactorCode, iSolveCode;
    };
    const Case aCase[] = {
        {"not square", EvMakeMatrix(1, 2, pp, EV_MATRIX_FULL, 0), 1, EV_ERR_INCONSISTENT, EV_ERR_INCONSISTENT},
        {"unknown storage", EvMakeMatrix(1, 1, pp, 1, 0), 1, EV_ERR_SIZES, EV_ERR_SIZES},
        {"negative band", EvMakeMatrix(1, 1, pp, EV_MATRIX_BAND, -3), 1, EV_ERR_SIZES, EV_ERR_SIZES},
        {"unknown right-hand side", EvMakeMatrix(1, 1, pp, EV_MATRIX_FULL, 0), 3, EV_OK, EV_ERR_SELECTOR},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        // The case is const and M_LUDCMP wants a writable matrix. The copy covers the header only;
        // the rows stay shared.
        EvMatrix z = c.z;
        EvClearError();
        EXPECT_EQ(c.iFactorCode == EV_OK ? 0 : 1, M_LUDCMP(&z));
        EXPECT_EQ(c.iFactorCode, EvGetError());
        // Without clearing, a code left by M_LUDCMP could pass for the one M_FORBAC has to set.
        EvClearError();
        EXPECT_EQ(1, M_FORBAC(&z, b, c.iKind, x, m_zPool.Get()));
        EXPECT_EQ(c.iSolveCode, EvGetError());
        EXPECT_STREQ("M_FORBAC", EvGetLastError().acTag);
    }
    EvMatrix z = EvMakeMatrix(1, 1, pp, EV_MATRIX_FULL, 0);
    for (int16_t iKind : {EV_POINTS_CARTESIAN, EV_POINTS_WEIGHTED}) {
        // Armed anew for each kind, so that the Cartesian and the weighted solve both have to
        // report a failed scratch allocation.
        EvFailAllocationAfter(1);
        EvClearError();
        const EvWeightedPoint bw[2] = {{1, 1, 1, 1}, {2, 2, 2, 1}};
        // The cast gives the two branches a common type, as pointers to the two point types don't
        // convert to each other.
        EXPECT_EQ(1, M_FORBAC(&z, iKind == EV_POINTS_CARTESIAN ? static_cast<const void*>(b) : bw, iKind, x,
                              m_zPool.Get()));
        EXPECT_EQ(EV_ERR_MEMORY, EvGetError());
    }
}

} // namespace
