/*
 * Checks the dense matrix functions against results small enough to work out by hand. Matrices are
 * flat row-major arrays, and several right-hand sides are interleaved row by row. Status codes are
 * compared too: 0 for success, 1 for bad dimensions or a null matrix, and other codes for singular
 * input that differ between functions. The last case solves one system in three ways, so an error
 * in one path shows up as a disagreement.
 */
#include "vecmath/hx_matrix.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <vector>

TEST(HxMatrix, ElementwiseAndProduct)
{
    const double adA[6] = {1, 2, 3, 4, 5, 6}; // 2 x 3
    double adT[6];
    ASSERT_EQ(0, hxMtxTrn(2, 3, adA, adT));
    const double adT0[6] = {1, 4, 2, 5, 3, 6};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(adT0[k], adT[k]);
    double adP[4];
    ASSERT_EQ(0, hxMtxPrd(2, 3, 2, adA, adT, adP));
    // A times its own transpose: 1 + 4 + 9 = 14, 4 + 10 + 18 = 32 and 16 + 25 + 36 = 77.
    const double adP0[4] = {14, 32, 32, 77};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(adP0[k], adP[k]);
    // a product into its own operand still gives the product
    double adM[4] = {1, 2, 3, 4};
    // Multiplying by this matrix on the right swaps the two columns.
    const double adI[4] = {0, 1, 1, 0};
    ASSERT_EQ(0, hxMtxPrd(2, 2, 2, adM, adI, adM));
    EXPECT_EQ(2, adM[0]);
    EXPECT_EQ(1, adM[1]);
    EXPECT_EQ(4, adM[2]);
    EXPECT_EQ(3, adM[3]);

    double adS[6];
    // The last element is followed through three calls: 6 scales to -12, 6 + (-12) gives -6, and 6
    // - (-6) gives 12. Sum and difference are written over their second operand.
    ASSERT_EQ(0, hxMtxScl(-2.0, 2, 3, adA, adS));
    EXPECT_EQ(-12, adS[5]);
    ASSERT_EQ(0, hxMtxAdd(2, 3, adA, adS, adS));
    EXPECT_EQ(-6, adS[5]);
    ASSERT_EQ(0, hxMtxSub(2, 3, adA, adS, adS));
    EXPECT_EQ(12, adS[5]);
    ASSERT_EQ(0, hxMtxIni(2, 3, adS));
    EXPECT_EQ(0.0, adS[4]);
    EXPECT_EQ(1, hxMtxIni(0, 3, adS));
    EXPECT_EQ(1, hxMtxPrd(2, 3, 2, adA, nullptr, adP));
    EXPECT_EQ(1, hxMtxUnt(0, adS));
}

TEST(HxMatrix, NormsAndColumnMajor)
{
    const double adA[4] = {1, -2, 3, -4};
    struct Case {
        int iKind;
        int iRc;
        double dNorm;
    };
    // Kind 0 is the largest magnitude, kind 1 the sum of all magnitudes and kind 2 the root of the
    // sum of squares, 1 + 4 + 9 + 16. The unknown kind 3 returns 2 and must leave the output at
    // its preset -1.
    const Case aCase[] = {{0, 0, 4.0}, {1, 0, 10.0}, {2, 0, std::sqrt(30.0)}, {3, 2, -1.0}};
    for (const Case& c : aCase) {
        double d = -1.0;
        EXPECT_EQ(c.iRc, hxMtxNorm(2, 2, adA, c.iKind, &d));
        EXPECT_DOUBLE_EQ(c.dNorm, d);
    }
    double d = 0.0;
    EXPECT_EQ(1, hxMtxNorm(-1, 2, adA, 0, &d));

    double adM[6] = {1, 2, 3, 4, 5, 6}; // 2 x 3
    // The reordering happens in the caller's own array, so the second conversion must undo the
    // first exactly.
    ASSERT_EQ(0, hxMtxToColMajor(2, 3, adM));
    const double adCol[6] = {1, 4, 2, 5, 3, 6};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(adCol[k], adM[k]);
    ASSERT_EQ(0, hxMtxFromColMajor(2, 3, adM));
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(k + 1, adM[k]);
    EXPECT_EQ(1, hxMtxToColMajor(2, 3, nullptr));
}

TEST(HxMatrix, LuDecompositionKeepsRowsInPlace)
{
    // Row 1 has the larger scaled pivot in column 0, so order is (1, 0).
    double adA[4] = {1, 2, 3, 4};
    int32_t aiOrder[2];
    double dDet = 0.0;
    // Relative to the largest entry of its row, column 0 offers 1/2 against 3/4, which picks row
    // 1. The determinant is 3 * (2 - 4/3) = 2 with its sign turned by the exchange.
    ASSERT_EQ(0, hxMtxLUD(1e-15, 2, adA, aiOrder, &dDet));
    EXPECT_EQ(1, aiOrder[0]);
    EXPECT_EQ(0, aiOrder[1]);
    EXPECT_DOUBLE_EQ(-2.0, dDet);
    // stored row 0 holds the multiplier 1/3 and U(1,1) = 2 - 4/3
    EXPECT_DOUBLE_EQ(1.0 / 3.0, adA[0]);
    EXPECT_DOUBLE_EQ(2.0 - 4.0 / 3.0, adA[1]);
    // The pivot row keeps its stored place and values; aiOrder alone tells in which order the rows
    // are used.
    EXPECT_EQ(3.0, adA[2]);
    EXPECT_EQ(4.0, adA[3]);

    double adZeroRow[4] = {1, 2, 0, 0};
    EXPECT_EQ(9, hxMtxLUD(1e-15, 2, adZeroRow, aiOrder, &dDet));
    EXPECT_EQ(0.0, dDet);
    EXPECT_EQ(1, hxMtxLUD(1e-15, 0, adA, aiOrder, &dDet));
}

TEST(HxMatrix, DeterminantAndPivotOrderedFactor)
{
    // 3x3 by cofactors: 2(3*2 - 1*0) - 1(1*2 - 1*4) + 0 = 12 + 2 = 14
    const double adA[9] = {2, 1, 0, 1, 3, 1, 4, 0, 2};
    double adCopy[9];
    std::copy(adA, adA + 9, adCopy);
    EXPECT_NEAR(14.0, hxMtxDet(0.0, 3, adA), 1e-12);
    EXPECT_TRUE(std::equal(adA, adA + 9, adCopy));  // caller's matrix unchanged
    // a row exchange turns the sign
    const double adSwap[9] = {1, 3, 1, 2, 1, 0, 4, 0, 2};
    EXPECT_NEAR(-14.0, hxMtxDet(1e-15, 3, adSwap), 1e-12);
    const double adSingular[9] = {1, 2, 3, 2, 4, 6, 0, 1, 1};
    // Row 1 is twice row 0. Singular, empty and null input all give 0.0, so the return value alone
    // does not tell them apart.
    EXPECT_EQ(0.0, hxMtxDet(1e-12, 3, adSingular));
    EXPECT_EQ(0.0, hxMtxDet(1e-12, 0, adA));
    EXPECT_EQ(0.0, hxMtxDet(1e-12, 3, nullptr));

    // The pivot-ordered factor: L U equals the rows of A in pivot order.
    double adLU[9];
    std::copy(adA, adA + 9, adLU);
    int32_t aiPerm[3];
    double dSign = 0.0;
    ASSERT_EQ(0, hxLuDcmp(1e-15, 3, adLU, aiPerm, &dSign));
    double dProd = dSign;
    for (int k = 0; k < 3; ++k)
        dProd *= adLU[k * 3 + k];
    EXPECT_NEAR(14.0, dProd, 1e-12);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            double v = 0.0;
            // L has an implied unit diagonal and U starts at its diagonal, so only terms up to
            // min(i, j) count and the stored diagonal belongs to U.
            for (int k = 0; k <= std::min(i, j); ++k)
                v += (k == i ? 1.0 : adLU[i * 3 + k]) * adLU[k * 3 + j];
            // Row i of the product is row aiPerm[i] of the original matrix, because this factor is
            // stored in pivot order.
            EXPECT_NEAR(adA[aiPerm[i] * 3 + j], v, 1e-12) << i << "," << j;
        }
    double adZero[4] = {0, 0, 0, 0};
    EXPECT_EQ(9, hxLuDcmp(1e-15, 2, adZero, aiPerm, &dSign));
}

TEST(HxMatrix, InverseByHandAndSingular)
{
    const double adA2[4] = {4, 7, 2, 6}; // det 10
    double adInv[9];
    ASSERT_EQ(0, hxMtxInv(0.0, 2, adA2, adInv));
    const double adInv2[4] = {0.6, -0.7, -0.2, 0.4};
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(adInv2[k], adInv[k], 1e-15);

    // det 1e-16 is below the floored tolerance
    const double adTiny[4] = {1e-8, 0, 0, 1e-8};
    EXPECT_EQ(9, hxMtxInv(0.0, 2, adTiny, adInv));

    // [[2,0,1],[1,1,0],[0,3,1]]: det 5, inverse by cofactors
    const double adA3[9] = {2, 0, 1, 1, 1, 0, 0, 3, 1};
    ASSERT_EQ(0, hxMtxInv(1e-12, 3, adA3, adInv));
    const double adInv3[9] = {0.2, 0.6, -0.2, -0.2, 0.4, 0.2, 0.6, -1.2, 0.4};
    for (int k = 0; k < 9; ++k)
        EXPECT_NEAR(adInv3[k], adInv[k], 1e-15) << k;

    const double adSing[9] = {1, 2, 3, 2, 4, 6, 1, 0, 1};
    EXPECT_EQ(9, hxMtxInv(1e-12, 3, adSing, adInv));
    EXPECT_EQ(1, hxMtxInv(1e-12, 0, adA3, adInv));
    EXPECT_EQ(1, hxMtxInv(1e-12, 3, nullptr, adInv));
    // in place: the output may be the input
    double adInPlace[4] = {4, 7, 2, 6};
    ASSERT_EQ(0, hxMtxInv(0.0, 2, adInPlace, adInPlace));
    EXPECT_NEAR(0.6, adInPlace[0], 1e-15);
}

TEST(HxMatrix, GaussWithRefinement)
{
    const double adI[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    const double adB[3] = {1, 2, 3};
    // Preset to 9 so that an output left unwritten fails the comparison.
    double adX[3] = {9, 9, 9};
    ASSERT_EQ(0, hxLEqGauss(3, 1, adI, adB, adX));
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(adB[k], adX[k]);

    // Solution (1, -2, 3) of a system that needs pivoting; two right-hand sides.
    const double adA[9] = {0, 2, 1, 1, 1, 1, 4, 0, -1};
    const double adX0[3] = {1, -2, 3};
    double adB2[6];
    for (int i = 0; i < 3; ++i) {
        // Column 0 becomes A x = (-1, 2, 1) and column 1 its double, so the second solution must
        // be twice the first.
        double v = 0.0;
        for (int k = 0; k < 3; ++k)
            v += adA[i * 3 + k] * adX0[k];
        adB2[i * 2] = v;
        adB2[i * 2 + 1] = 2.0 * v;
    }
    // Copies taken before the call show that this solver leaves A and B alone, unlike
    // hxSolveLEqGauss.
    const std::vector<double> zA(adA, adA + 9);
    const std::vector<double> zB(adB2, adB2 + 6);
    double adX2[6];
    ASSERT_EQ(0, hxLEqGauss(3, 2, adA, adB2, adX2));
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(adX0[i], adX2[i * 2], 1e-14);
        EXPECT_NEAR(2.0 * adX0[i], adX2[i * 2 + 1], 1e-14);
    }
    EXPECT_EQ(zA, std::vector<double>(adA, adA + 9));
    EXPECT_EQ(zB, std::vector<double>(adB2, adB2 + 6));

    const double adSing[9] = {1, 2, 3, 2, 4, 6, 1, 0, 1};
    EXPECT_EQ(31, hxLEqGauss(3, 1, adSing, adB, adX));
    EXPECT_EQ(1, hxLEqGauss(3, 1, nullptr, adB, adX));
}

TEST(HxMatrix, LuSubstitutionRejectsZeroPivot)
{
    // U(1,1) is zero, so back substitution would divide by zero; the call must return 10 instead.
    const double adLU[4] = {1, 2, 0.5, 0};
    double adB[2] = {1, 1}, adX[2];
    EXPECT_EQ(10, hxLEqLUSubst(2, 1, adLU, adB, adX));
    // L = [[1,0],[0.5,1]], U = [[2,1],[0,3]]; L U x = (2, 4) gives x = (0.5, 1)
    const double adLU2[4] = {2, 1, 0.5, 3};
    double adB2[2] = {2, 4};
    // Forward substitution gives (2, 4 - 0.5 * 2) = (2, 3); going back, x1 = 3 / 3 = 1 and x0 = (2
    // - 1) / 2 = 0.5.
    ASSERT_EQ(0, hxLEqLUSubst(2, 1, adLU2, adB2, adX));
    EXPECT_DOUBLE_EQ(0.5, adX[0]);
    EXPECT_DOUBLE_EQ(1.0, adX[1]);
    // The right-hand side is overwritten during the solve: its first entry now holds x0.
    EXPECT_DOUBLE_EQ(0.5, adB2[0]);
}

TEST(HxMatrix, LapackSolveOverwritesInputs)
{
    double adA[9] = {0, 2, 1, 1, 1, 1, 4, 0, -1};
    double adB[3] = {-1, 2, 1}; // A (1, -2, 3)
    ASSERT_EQ(0, hxSolveLEqGauss(3, 1, adA, adB));
    EXPECT_NEAR(1.0, adB[0], 1e-14);
    EXPECT_NEAR(-2.0, adB[1], 1e-14);
    EXPECT_NEAR(3.0, adB[2], 1e-14);
    const double adOrig[9] = {0, 2, 1, 1, 1, 1, 4, 0, -1};
    bool bChanged = false;
    for (int k = 0; k < 9; ++k)
        bChanged = bChanged || adA[k] != adOrig[k];
    EXPECT_TRUE(bChanged);

    double adS[4] = {1, 2, 2, 4};
    double adBs[2] = {1, 1};
    EXPECT_EQ(10, hxSolveLEqGauss(2, 1, adS, adBs));
    EXPECT_EQ(1, hxSolveLEqGauss(2, 1, nullptr, adBs));
    double adA2[4] = {1, 0, 0, 1};
    EXPECT_EQ(2, hxSolveLEqGauss(2, 1, adA2, nullptr));
}

TEST(HxMatrix, ThreeSolversAgreeOnAGradedMatrix)
{
    // rows of very different scales, so that scaled pivoting matters
    const int32_t n = 6;
    std::vector<double> zA(n * n), zB(n * 2);
    unsigned uSeed = 12345u;
    auto next = [&uSeed] {
        uSeed = uSeed * 1103515245u + 12345u;
        // Remainders 0 to 2000 map to -1.0 to 1.0 in steps of 0.001.
        return static_cast<double>((uSeed >> 8) % 2001) / 1000.0 - 1.0;
    };
    for (int i = 0; i < n; ++i) {
        // Row factors run from 0.001 for row 0 to 100 for row 5. B gets the same factor, so the
        // exact solution does not depend on it.
        const double dScale = std::pow(10.0, i - 3);
        for (int j = 0; j < n; ++j)
            zA[i * n + j] = dScale * (next() + (i == j ? 3.0 : 0.0));
        zB[i * 2] = dScale * next();
        zB[i * 2 + 1] = dScale * next();
    }
    std::vector<double> zX(n * 2);
    ASSERT_EQ(0, hxLEqGauss(n, 2, zA.data(), zB.data(), zX.data()));
    std::vector<double> zInv(n * n), zXi(n * 2), zAi(n * n);
    ASSERT_EQ(0, hxMtxInv(1e-15, n, zA.data(), zInv.data()));
    ASSERT_EQ(0, hxMtxPrd(n, n, 2, zInv.data(), zB.data(), zXi.data()));
    // This solver overwrites both arguments, and zA is still needed for the inverse check below.
    std::vector<double> zAl = zA, zBl = zB;
    ASSERT_EQ(0, hxSolveLEqGauss(n, 2, zAl.data(), zBl.data()));
    for (int k = 0; k < n * 2; ++k) {
        // The bound is relative for large components and absolute near zero; the route through the
        // inverse is allowed a hundred times more error.
        EXPECT_NEAR(zBl[k], zX[k], 1e-12 * (1.0 + std::fabs(zBl[k])));
        EXPECT_NEAR(zBl[k], zXi[k], 1e-10 * (1.0 + std::fabs(zBl[k])));
    }
    ASSERT_EQ(0, hxMtxPrd(n, n, n, zInv.data(), zA.data(), zAi.data()));
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            EXPECT_NEAR(i == j ? 1.0 : 0.0, zAi[i * n + j], 1e-12);
}
