/*
 * Checks the sparse matrix functions and the iterative solver against plain dense arithmetic on
 * small matrices. Build turns a dense row-major array into the sparse layout, the function under
 * test works on it, and Dense turns the result back for comparison, while ExpectRowsAscend checks
 * the column order that the dense form cannot show. Sparse releases the arrays when a test ends,
 * also when a failed ASSERT leaves it early. The product tests use small whole numbers and halves,
 * so they compare exactly; the full linear solve needs a tolerance.
 */
#include "vecmath/hx_sparse.h"

#include "vecmath/hx_matrix.h"
#include "vecmath/hx_memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Owns one sparse matrix for the length of a test.
struct Sparse {
    // The empty record lets the destructor run on a matrix that the test never filled or that a
    // call refused to build.
    HX_SMTX z{0, nullptr, nullptr};
    ~Sparse() { hxSMtxFree(&z); }
};

// Builds a sparse matrix row by row from a dense one, with a small capacity
// so that the builders have to grow it.
void Build(const std::vector<double>& zDense, int32_t n, HX_SMTX* pz)
{
    // These n + 1 slots hold the diagonal and the filler but no off-diagonal element, so the first
    // nonzero one forces growth.
    ASSERT_EQ(0, hxSMtxAlloc(n + 1, pz));
    // Must be set before row 0 is stored, since it gives both the dimension and the first
    // off-diagonal slot. For n = 4 the diagonal takes slots 0 to 3, the filler slot 4, and row 0
    // starts at slot 5.
    pz->index[0] = n + 1;
    pz->value[n] = HX_SMTX_FILLER;
    for (int32_t i = 0; i < n; ++i)
        ASSERT_EQ(0, hxSMtxSet1Row(0.0, n, i, zDense.data() + i * n, pz));
}

std::vector<double> Dense(const HX_SMTX& z)
{
    int32_t n = 0;
    double* ad = nullptr;
    EXPECT_EQ(0, hxSMtxToArray(&z, &n, &ad));
    std::vector<double> zOut(ad, ad + static_cast<size_t>(n) * n);
    // hxFree takes the address of a void pointer, so the array is passed through one, after its
    // contents are copied.
    void* p = ad;
    hxFree(&p);
    return zOut;
}

void ExpectRowsAscend(const HX_SMTX& z)
{
    // The record has no field for the dimension; it is recovered from the start of row 0.
    const int32_t n = z.index[0] - 1;
    // Neighbours are compared within one row only, because the columns start again at the next
    // row. Rows with fewer than two elements pass without a comparison.
    for (int32_t i = 0; i < n; ++i)
        for (int32_t k = z.index[i]; k + 1 < z.index[i + 1]; ++k)
            EXPECT_LT(z.index[k], z.index[k + 1]) << "row " << i;
}

// 4 x 4, not symmetric, with zeros on and off the diagonal.
const std::vector<double> c_zA = {4, 0, -1, 0, 1, 0, 0, 2, 0, 3, 5, 0, -2, 0, 1, 6};
const std::vector<double> c_zB = {1, 2, 0, 0, 0, 1, 0, 0, 0, 0, 1, 7, 3, 0, 0, 1};

} // namespace

TEST(HxSparse, LayoutOfUnitAndRows)
{
    Sparse s;
    ASSERT_EQ(0, hxSMtxUnit(3, &s.z));
    EXPECT_EQ(6, s.z.capacity);
    // Equal starts mean empty rows: each one begins at slot 4 and ends before it.
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(4, s.z.index[k]);
    const double adV[4] = {1, 1, 1, 999};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(adV[k], s.z.value[k]);
    EXPECT_EQ(1, hxSMtxUnit(0, &s.z));

    Sparse r;
    ASSERT_EQ(0, hxSMtxAlloc(4, &r.z)); // room for n + 1 only: the row must grow it
    r.z.index[0] = 4;
    r.z.value[3] = HX_SMTX_FILLER;
    // The 2 goes to the diagonal slot 0, the 0 is dropped, and the -1 goes to slot 4 with column
    // 2, so row 1 starts at slot 5.
    const double adRow[3] = {2, 0, -1};
    ASSERT_EQ(0, hxSMtxSet1Row(0.0, 3, 0, adRow, &r.z));
    EXPECT_EQ(2.0, r.z.value[0]);
    EXPECT_EQ(5, r.z.index[1]);
    EXPECT_EQ(2, r.z.index[4]);
    EXPECT_EQ(-1.0, r.z.value[4]);
    EXPECT_EQ(8, r.z.capacity);
    // The odd start value shows that a miss really writes 0.
    double d = 7.0;
    EXPECT_EQ(0, hxSMtxGetElem(&r.z, 0, 2, &d));
    EXPECT_EQ(-1.0, d);
    EXPECT_EQ(-1, hxSMtxGetElem(&r.z, 0, 1, &d));
    EXPECT_EQ(0.0, d);
    EXPECT_EQ(1, hxSMtxGetElem(&r.z, 0, 1, nullptr));

    // The capacity starts at 5 to show that a refused allocation resets it to 0.
    HX_SMTX zBad{5, nullptr, nullptr};
    EXPECT_EQ(2, hxSMtxAlloc(0, &zBad));
    EXPECT_EQ(0, zBad.capacity);
    EXPECT_EQ(1, hxSMtxAlloc(4, nullptr));
    // The matrix already has 8 slots; asking for the same number is expected to be refused.
    EXPECT_EQ(2, hxSMtxExpand(8, &r.z));
}

TEST(HxSparse, BuildCopyTransposeAgainstDense)
{
    Sparse a;
    Build(c_zA, 4, &a.z);
    EXPECT_EQ(c_zA, Dense(a.z));
    double adRow[4];
    ASSERT_EQ(0, hxSMtxGet1Row(&a.z, 3, adRow));
    EXPECT_EQ(std::vector<double>(c_zA.begin() + 12, c_zA.end()), std::vector<double>(adRow, adRow + 4));

    Sparse c;
    ASSERT_EQ(0, hxSMtxCopy(&a.z, &c.z));
    EXPECT_EQ(c_zA, Dense(c.z));
    // The copy must have arrays of its own, as both records are freed at the end of the test.
    EXPECT_NE(a.z.index, c.z.index);

    Sparse t;
    ASSERT_EQ(0, hxSMtxTrn(&a.z, &t.z));
    std::vector<double> zT(16);
    hxMtxTrn(4, 4, c_zA.data(), zT.data());
    EXPECT_EQ(zT, Dense(t.z));
    ExpectRowsAscend(t.z);

    // a diagonal matrix transposes to a plain copy
    Sparse u, ut;
    ASSERT_EQ(0, hxSMtxUnit(3, &u.z));
    ASSERT_EQ(0, hxSMtxTrn(&u.z, &ut.z));
    EXPECT_EQ(u.z.capacity, ut.z.capacity);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(u.z.index[k], ut.z.index[k]);
}

TEST(HxSparse, ProductsAndCombinationAgainstDense)
{
    Sparse a, b;
    Build(c_zA, 4, &a.z);
    Build(c_zB, 4, &b.z);
    std::vector<double> zBt(16), zABt(16), zAAt(16), zAt(16);
    // The dense product needs B transposed beforehand, while hxSMtxPrdTrn takes B itself.
    hxMtxTrn(4, 4, c_zB.data(), zBt.data());
    hxMtxPrd(4, 4, 4, c_zA.data(), zBt.data(), zABt.data());
    hxMtxTrn(4, 4, c_zA.data(), zAt.data());
    hxMtxPrd(4, 4, 4, c_zA.data(), zAt.data(), zAAt.data());

    Sparse p;
    ASSERT_EQ(0, hxSMtxPrdTrn(0.0, &a.z, &b.z, &p.z));
    EXPECT_EQ(zABt, Dense(p.z));
    ExpectRowsAscend(p.z);

    Sparse q;
    // Passing one matrix as both operands gives A A^T, which must come out symmetric.
    ASSERT_EQ(0, hxSMtxPrdTrn(0.0, &a.z, &a.z, &q.z));
    EXPECT_EQ(zAAt, Dense(q.z));
    ExpectRowsAscend(q.z);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < i; ++j) {
            // Comparing the return codes as well catches an element stored on one side of the
            // diagonal and missing on the other.
            double dLow = 0.0, dUp = 0.0;
            EXPECT_EQ(hxSMtxGetElem(&q.z, i, j, &dLow), hxSMtxGetElem(&q.z, j, i, &dUp));
            EXPECT_EQ(dLow, dUp);
        }

    Sparse s;
    ASSERT_EQ(0, hxSMtxCombine(0.0, 2.0, -1.0, &a.z, &b.z, &s.z));
    std::vector<double> zS(16);
    for (int k = 0; k < 16; ++k)
        zS[k] = 2.0 * c_zA[k] - c_zB[k];
    EXPECT_EQ(zS, Dense(s.z));
    ExpectRowsAscend(s.z);
    // cancelling elements are dropped, the diagonal stays
    Sparse zero;
    ASSERT_EQ(0, hxSMtxCombine(0.0, 1.0, -1.0, &a.z, &a.z, &zero.z));
    // A last row end of n + 1 = 5 means that no off-diagonal slot is in use.
    EXPECT_EQ(5, zero.z.index[4]);

    Sparse u3, bad;
    ASSERT_EQ(0, hxSMtxUnit(3, &u3.z));
    // Dimensions 4 and 3 do not match, and the output record must stay empty.
    EXPECT_EQ(11, hxSMtxCombine(0.0, 1.0, 1.0, &a.z, &u3.z, &bad.z));
    EXPECT_EQ(nullptr, bad.z.index);
    EXPECT_EQ(11, hxSMtxPrdTrn(0.0, &a.z, &u3.z, &bad.z));

    const double adX[4] = {1, -1, 2, 0.5};
    double adY[4], adYt[4];
    ASSERT_EQ(0, hxSMtxPrdVec(4, &a.z, adX, adY));
    ASSERT_EQ(0, hxSMtxTrnPrdVec(4, &a.z, adX, adYt));
    for (int i = 0; i < 4; ++i) {
        double v = 0.0, vt = 0.0;
        for (int k = 0; k < 4; ++k) {
            v += c_zA[i * 4 + k] * adX[k];
            // The swapped indices walk down column i, which gives the product with the transpose.
            vt += c_zA[k * 4 + i] * adX[k];
        }
        EXPECT_EQ(v, adY[i]);
        EXPECT_EQ(vt, adYt[i]);
    }
    EXPECT_EQ(2, hxSMtxPrdVec(3, &a.z, adX, adY));
}

TEST(HxSparse, ResizeShrinksAndCutsColumns)
{
    Sparse a;
    Build(c_zA, 4, &a.z);
    // Cutting to 3 removes row 3 and also the 2 that row 1 holds in column 3.
    ASSERT_EQ(0, hxSMtxResize(3, &a.z));
    EXPECT_EQ(4, a.z.index[0]);
    const std::vector<double> zExpected = {4, 0, -1, 1, 0, 0, 0, 3, 5};
    EXPECT_EQ(zExpected, Dense(a.z));
    // Growing back adds a zero row and column; the elements cut before do not return.
    ASSERT_EQ(0, hxSMtxResize(4, &a.z));
    const std::vector<double> zGrown = {4, 0, -1, 0, 1, 0, 0, 0, 0, 3, 5, 0, 0, 0, 0, 0};
    EXPECT_EQ(zGrown, Dense(a.z));
    EXPECT_EQ(2, hxSMtxResize(0, &a.z));
    EXPECT_EQ(1, hxSMtxResize(2, nullptr));
}

TEST(HxSparse, IterativeSolveMatchesDenseSolve)
{
    // symmetric positive definite, tridiagonal with one far element
    const int32_t n = 5;
    std::vector<double> zM(n * n, 0.0);
    for (int i = 0; i < n; ++i) {
        zM[i * n + i] = 4.0 + i;
        if (i + 1 < n)
            zM[i * n + i + 1] = zM[(i + 1) * n + i] = -1.0;
    }
    zM[0 * n + 4] = zM[4 * n + 0] = 0.5;
    Sparse a;
    Build(zM, n, &a.z);
    const double adB[n] = {1, -2, 3, 0.5, 4};
    double adX[n];
    ASSERT_EQ(0, hxLEqBCGSTAB(n, &a.z, adB, 1e-12, adX));
    std::vector<double> zA = zM;
    // The dense solver leaves its solution in the right-hand side array, so it gets a copy.
    std::vector<double> zB(adB, adB + n);
    ASSERT_EQ(0, hxSolveLEqGauss(n, 1, zA.data(), zB.data()));
    for (int i = 0; i < n; ++i)
        EXPECT_NEAR(zB[i], adX[i], 1e-10);

    // b = 0: x = 0 at once
    const double adZero[n] = {0, 0, 0, 0, 0};
    // A nonzero start shows that the solver writes the zero solution itself.
    adX[0] = 5.0;
    ASSERT_EQ(0, hxLEqBCGSTAB(n, &a.z, adZero, 1e-12, adX));
    EXPECT_EQ(0.0, adX[0]);

    // a diagonal system is solved by the first iteration, even with tolerance 1e-300
    Sparse d;
    ASSERT_EQ(0, hxSMtxUnit(3, &d.z));
    d.z.value[0] = 2.0;
    d.z.value[1] = 4.0;
    d.z.value[2] = 8.0;
    const double adBd[3] = {2, 2, 2};
    double adXd[3];
    ASSERT_EQ(0, hxLEqBCGSTAB(3, &d.z, adBd, 1e-300, adXd));
    EXPECT_EQ(1.0, adXd[0]);
    EXPECT_EQ(0.5, adXd[1]);
    EXPECT_EQ(0.25, adXd[2]);

    // a long chain (1D Laplacian, condition about 6e4) needs far more than
    // 100 iterations for 1e-12
    const int32_t nLong = 400;
    Sparse l;
    ASSERT_EQ(0, hxSMtxAlloc(nLong + 1, &l.z));
    l.z.index[0] = nLong + 1;
    l.z.value[nLong] = HX_SMTX_FILLER;
    std::vector<double> zRow(nLong, 0.0);
    for (int32_t i = 0; i < nLong; ++i) {
        std::fill(zRow.begin(), zRow.end(), 0.0);
        zRow[i] = 2.0;
        if (i > 0)
            zRow[i - 1] = -1.0;
        if (i + 1 < nLong)
            zRow[i + 1] = -1.0;
        ASSERT_EQ(0, hxSMtxSet1Row(0.0, nLong, i, zRow.data(), &l.z));
    }
    std::vector<double> zOnes(nLong, 1.0), zXl(nLong, 0.0);
    EXPECT_EQ(-100, hxLEqBCGSTAB(nLong, &l.z, zOnes.data(), 1e-12, zXl.data()));
    // The exact solution is i (401 - i) / 2 for i = 1 to 400, about 20100 in the middle, so a
    // positive value shows that the iterate was written over the zeros.
    EXPECT_GT(zXl[nLong / 2], 0.0); // the last iterate is kept

    EXPECT_EQ(1, hxLEqBCGSTAB(0, &a.z, adB, 1e-12, adX));
    // The matrix has dimension 5, so a call with n = 4 is refused.
    EXPECT_EQ(2, hxLEqBCGSTAB(4, &a.z, adB, 1e-12, adX));
}

TEST(HxSparse, ProductThresholdKeepsSmallDiagonalsOut)
{
    // p_01 = a_00 b_10 only: with a_00 below the threshold nothing contributes
    Sparse a, b;
    Build({1e-9, 0, 0, 1}, 2, &a.z);
    Build({1, 0, 1, 1}, 2, &b.z);
    Sparse p, q;
    ASSERT_EQ(0, hxSMtxPrdTrn(1e-12, &a.z, &b.z, &p.z));
    double d = 0.0;
    EXPECT_EQ(0, hxSMtxGetElem(&p.z, 0, 1, &d));
    EXPECT_EQ(1e-9, d);
    // The product 1e-9 passes the threshold 1e-12 above but not 1e-6 here, so the element is not
    // stored.
    ASSERT_EQ(0, hxSMtxPrdTrn(1e-6, &a.z, &b.z, &q.z));
    EXPECT_EQ(-1, hxSMtxGetElem(&q.z, 0, 1, &d));
    // the diagonal term a_00 b_00 always counts
    EXPECT_EQ(0, hxSMtxGetElem(&q.z, 0, 0, &d));
    EXPECT_EQ(1e-9, d);
}
