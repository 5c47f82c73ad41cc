/*
 * Builds the dense linear system whose solution is the control net of a tensor-product B-spline
 * surface fit. Data points add weighted products of basis values to the matrix, a uniform grid of
 * cells adds products of basis derivatives taken at the cell midpoints, and the points'
 * coordinates go into the right-hand sides. Both matrix routines add through the same block helper
 * and leave what is already in the matrix, so the driver at the end clears it before calling them.
 * FsFitKnots supplies sizes and knots; its Make has to succeed first, because the knot counts are
 * zero until then and the size checks refuse them.
 */
#include "vuq_mosaic/Dravok/fit/fs_LsqAssembly.h"

#include "vuq_mosaic/Dravok/basis/fs_BasicFuncs.h"
#include "vuq_mosaic/Dravok/records/srfit_Records.h"

#include <algorithm>
#include <cmath>

namespace {

// One direction's sizes as the basis routines accept them.
bool st_SizesFit(int32_t iDegree, int32_t nCtrl, int32_t nKnot)
{
    // The sums are formed in 64 bits so that counts near the 32-bit limit cannot wrap and pass.
    // Degree 3 with 5 control points needs exactly 9 knots.
    return iDegree >= 1 && nCtrl > iDegree && int64_t(nCtrl) + iDegree + 1 <= FS_BASIS_WORK_SIZE &&
           int64_t(nKnot) == int64_t(nCtrl) + iDegree + 1;
}

// The indices of the basis functions that may not vanish at x.
void st_Support(int32_t iDegree, int32_t nCtrl, int32_t nKnot, const double* adKnot, double x, int32_t* piFirst,
                int32_t* piEnd)
{
    // A span s carries the degree + 1 functions s - degree to s, returned as a half-open range.
    // Degree 3 and s = 4 with 5 control points give [1, 5). The clamps keep loops over the range
    // inside the net for whatever span index comes back.
    const int32_t s = fs_FindKnotSpan(iDegree + 1, nKnot, adKnot, x);
    *piFirst = std::max(0, s - iDegree);
    *piEnd = std::min(nCtrl, s + 1);
}

// Adds w A(ju, iu) B(jv, iv) at (I, J) over the support box [u0, u1) x
// [v0, v1); A and B are the directions' symmetric basis products.
void st_AddProductBlock(int32_t u0, int32_t u1, int32_t v0, int32_t v1, int32_t nCtrlU, int32_t nCtrlV, double w,
                        const double* adA, const double* adB, double* adMatrix)
{
    // Row length of the matrix, held in 64 bits because the row offset below grows with its
    // square.
    const int64_t nP = int64_t(nCtrlU) * nCtrlV;
    // A and B are read inside the box alone, so a caller need not fill them elsewhere. Their
    // symmetry is what lets the row index stand second in the lookups.
    for (int32_t iv = v0; iv < v1; ++iv)
        for (int32_t iu = u0; iu < u1; ++iu) {
            // Start of the row of unknown iu + nCtrlU iv. On a 5 x 4 net (iu, iv) = (2, 1) is
            // unknown 7, whose row begins at 7 * 20 = 140.
            double* row = adMatrix + (iu + int64_t(nCtrlU) * iv) * nP;
            for (int32_t jv = v0; jv < v1; ++jv)
                for (int32_t ju = u0; ju < u1; ++ju)
                    row[ju + int64_t(nCtrlU) * jv] +=
                        w * adA[int64_t(ju) * nCtrlU + iu] * adB[int64_t(jv) * nCtrlV + iv];
        }
}

} // namespace

// Each point adds a rank-one term, built as the product of a u part and a v part instead of from a
// basis vector of the whole net. With no points the matrix stays as it was.
int fs_AssembleNormalMatrix(int32_t nPoint, const double* adWeight, const double* adParam, int32_t iDegreeU,
                            int32_t iDegreeV, int32_t nCtrlU, int32_t nCtrlV, int32_t nKnotU, int32_t nKnotV,
                            const double* adKnotU, const double* adKnotV, double* adMatrix)
{
    if (nPoint < 0 || (nPoint > 0 && (adWeight == nullptr || adParam == nullptr)) || adKnotU == nullptr ||
        adKnotV == nullptr || adMatrix == nullptr)
        return 1;
    // Comes before the work arrays, whose lengths are taken from these counts.
    if (!st_SizesFit(iDegreeU, nCtrlU, nKnotU) || !st_SizesFit(iDegreeV, nCtrlV, nKnotV))
        return 2;
    SrfitWork<double> bu(nCtrlU), bv(nCtrlV), uu(int64_t(nCtrlU) * nCtrlU), vv(int64_t(nCtrlV) * nCtrlV);
    for (int32_t p = 0; p < nPoint; ++p) {
        const double u = adParam[2 * p], v = adParam[2 * p + 1], w = adWeight[p];
        int32_t u0, u1, v0, v1;
        st_Support(iDegreeU, nCtrlU, nKnotU, adKnotU, u, &u0, &u1);
        st_Support(iDegreeV, nCtrlV, nKnotV, adKnotV, v, &v0, &v1);
        // The basis routine takes the order, degree + 1, and derivative 0 asks for the function
        // values.
        fs_CalcBasisFuncs(iDegreeU + 1, nCtrlU, 0, adKnotU, u, bu.Get());
        fs_CalcBasisFuncs(iDegreeV + 1, nCtrlV, 0, adKnotV, v, bv.Get());
        // The products are rewritten over the full square for each point, so nothing from the
        // previous point remains in them.
        for (int32_t i = 0; i < nCtrlU; ++i)
            for (int32_t j = 0; j < nCtrlU; ++j)
                uu[int64_t(i) * nCtrlU + j] = bu[i] * bu[j];
        for (int32_t i = 0; i < nCtrlV; ++i)
            for (int32_t j = 0; j < nCtrlV; ++j)
                vv[int64_t(i) * nCtrlV + j] = bv[i] * bv[j];
        // The weight enters here once; folding it into both uu and vv would square it.
        st_AddProductBlock(u0, u1, v0, v1, nCtrlU, nCtrlV, w, uu.Get(), vv.Get(), adMatrix);
    }
    return 0;
}

// Works like a midpoint rule: one sample per cell, multiplied by the cell's area and by weights
// that depend on whether a point fell into the cell. The points decide nothing but that occupancy.
int fs_AddFairnessTerms(int32_t nPoint, const double* adParam, double dWeightA, double dWeightB,
                        double dEmptyWeightA, double dEmptyWeightB, int32_t nCellU, int32_t nCellV,
                        const double adRangeU[2], const double adRangeV[2], int32_t iDegreeU, int32_t iDegreeV,
                        int32_t nCtrlU, int32_t nCtrlV, int32_t nKnotU, int32_t nKnotV, const double* adKnotU,
                        const double* adKnotV, double* adMatrix)
{
    if (nPoint < 0 || (nPoint > 0 && adParam == nullptr) || adRangeU == nullptr || adRangeV == nullptr ||
        adKnotU == nullptr || adKnotV == nullptr || adMatrix == nullptr)
        return 1;
    if (!st_SizesFit(iDegreeU, nCtrlU, nKnotU) || !st_SizesFit(iDegreeV, nCtrlV, nKnotV))
        return 2;
    if (nCellU < 1 || nCellV < 1)
        return 3;
    const double lenU = adRangeU[1] - adRangeU[0], lenV = adRangeV[1] - adRangeV[0];
    // Written as negated comparisons so that a NaN length, which compares false with everything,
    // is refused too.
    if (!(lenU > SRFIT_ZERO) || !(lenV > SRFIT_ZERO) || !std::isfinite(lenU) || !std::isfinite(lenV))
        return 4;
    const double D = lenU / nCellU, E = lenV / nCellV;
    const int64_t nCell = int64_t(nCellU) * nCellV;
    SrfitWork<int32_t> count(nCell);
    SrfitWork<double> cellA(nCell), cellB(nCell);
    std::fill(count.Get(), count.Get() + nCell, 0);
    // Clamped cell index; the comparison in double keeps far-off or
    // non-finite parameters from overflowing the conversion.
    auto cellOf = [](double t, double t0, double step, int32_t nMax) {
        // With t0 = 0, step 0.5 and two cells, t = 0.1 gives 0.2 and cell 0, t = 1.0 gives 2 and
        // is held at cell 1, and t = -0.5 gives -1 and cell 0. NaN fails the first test and also
        // lands in cell 0.
        const double c = (t - t0) / step;
        if (!(c >= 0.0))
            return 0;
        return c >= double(nMax - 1) ? nMax - 1 : int32_t(c);
    };
    for (int32_t p = 0; p < nPoint; ++p) {
        const int32_t cu = cellOf(adParam[2 * p], adRangeU[0], D, nCellU);
        const int32_t cv = cellOf(adParam[2 * p + 1], adRangeV[0], E, nCellV);
        // Cells are numbered u fastest, as the unknowns are; the loop over the cells below uses
        // the same formula.
        ++count[cu + int64_t(nCellU) * cv];
    }
    for (int64_t c = 0; c < nCell; ++c) {
        cellA[c] = count[c] > 0 ? dWeightA : dEmptyWeightA;
        cellB[c] = count[c] > 0 ? dWeightB : dEmptyWeightB;
    }
    SrfitWork<double> a(nCtrlU), b(nCtrlV), mu(int64_t(nCtrlU) * nCtrlU), mv(int64_t(nCtrlV) * nCtrlV);
    // Order 2 is listed twice to give the second-derivative product its factor 2; order 1
    // contributes once.
    static const int32_t kOrders[3] = {2, 1, 2};
    for (int32_t cu = 0; cu < nCellU; ++cu)
        for (int32_t cv = 0; cv < nCellV; ++cv) {
            // Midpoint of the cell: three cells over [0, 3] are sampled at 0.5, 1.5 and 2.5.
            const double uc = adRangeU[0] + 0.5 * D + cu * D, vc = adRangeV[0] + 0.5 * E + cv * E;
            const int64_t c = cu + int64_t(nCellU) * cv;
            int32_t u0, u1, v0, v1;
            st_Support(iDegreeU, nCtrlU, nKnotU, adKnotU, uc, &u0, &u1);
            st_Support(iDegreeV, nCtrlV, nKnotV, adKnotV, vc, &v0, &v1);
            for (int32_t iDeriv : kOrders) {
                fs_CalcBasisFuncs(iDegreeU + 1, nCtrlU, iDeriv, adKnotU, uc, a.Get());
                fs_CalcBasisFuncs(iDegreeV + 1, nCtrlV, iDeriv, adKnotV, vc, b.Get());
                // Cell size and weights are split between the directions, so the block is added
                // with weight 1. D = 2, E = 1, a = 2, b = 3 give 4 and 3, together 12.
                const double fu = D * cellA[c], fv = E * cellB[c];
                // Outside the support box mu and mv keep values of earlier cells. The block helper
                // must therefore get the same box that is filled here.
                for (int32_t i = u0; i < u1; ++i)
                    for (int32_t j = u0; j < u1; ++j)
                        mu[int64_t(i) * nCtrlU + j] = fu * a[i] * a[j];
                for (int32_t i = v0; i < v1; ++i)
                    for (int32_t j = v0; j < v1; ++j)
                        mv[int64_t(i) * nCtrlV + j] = fv * b[i] * b[j];
                st_AddProductBlock(u0, u1, v0, v1, nCtrlU, nCtrlV, 1.0, mu.Get(), mv.Get(), adMatrix);
            }
        }
    return 0;
}

int fs_AssembleRightHandSides(int32_t nPoint, const double* adWeight, const double* adPoint, const double* adParam,
                              int32_t iDegreeU, int32_t iDegreeV, int32_t nCtrlU, int32_t nCtrlV,
                              const double* adKnotU, const double* adKnotV, double* adRhs)
{
    if (nPoint < 0 || (nPoint > 0 && (adWeight == nullptr || adPoint == nullptr || adParam == nullptr)) ||
        adKnotU == nullptr || adKnotV == nullptr || adRhs == nullptr)
        return 1;
    // The knot counts are derived, not passed, so the caller's knot arrays must have these
    // lengths.
    const int32_t nKnotU = nCtrlU + iDegreeU + 1, nKnotV = nCtrlV + iDegreeV + 1;
    if (!st_SizesFit(iDegreeU, nCtrlU, nKnotU) || !st_SizesFit(iDegreeV, nCtrlV, nKnotV))
        return 2;
    const int64_t nP = int64_t(nCtrlU) * nCtrlV;
    // Unlike the matrix routines, this one clears its output itself.
    std::fill(adRhs, adRhs + 3 * nP, 0.0);
    SrfitWork<double> bu(nCtrlU), bv(nCtrlV);
    for (int32_t p = 0; p < nPoint; ++p) {
        const double* x = adPoint + 3 * int64_t(p);
        fs_CalcBasisFuncs(iDegreeU + 1, nCtrlU, 0, adKnotU, adParam[2 * p], bu.Get());
        fs_CalcBasisFuncs(iDegreeV + 1, nCtrlV, 0, adKnotV, adParam[2 * p + 1], bv.Get());
        for (int32_t iv = 0; iv < nCtrlV; ++iv)
            for (int32_t iu = 0; iu < nCtrlU; ++iu) {
                const double e = bu[iu] * bv[iv] * adWeight[p];
                // Skips functions that vanish at the point. A zero weight ends here as well,
                // before the coordinates are touched.
                if (e == 0.0)
                    continue;
                const int64_t I = iu + int64_t(nCtrlU) * iv;
                // The three blocks lie nP apart: on a 5 x 4 net unknown 7 uses entries 7, 27 and
                // 47.
                adRhs[I] += e * x[0];
                adRhs[nP + I] += e * x[1];
                adRhs[2 * nP + I] += e * x[2];
            }
    }
    return 0;
}

// The control counts are declared before the knot arrays and so are ready when these are sized. A
// count that is not positive still gets one element, which leaves the refusal to Make.
FsFitKnots::FsFitKnots(int32_t iDegreeU, int32_t iContinuityU, int32_t nBreakU, int32_t iDegreeV,
                       int32_t iContinuityV, int32_t nBreakV)
    : degreeU(iDegreeU), continuityU(iContinuityU), breakCountU(nBreakU), degreeV(iDegreeV),
      continuityV(iContinuityV), breakCountV(nBreakV), ctrlCountU(fs_CalcCtrlPntCount(iDegreeU, iContinuityU, nBreakU)),
      ctrlCountV(fs_CalcCtrlPntCount(iDegreeV, iContinuityV, nBreakV)),
      knotU(ctrlCountU > 0 ? int64_t(ctrlCountU) + iDegreeU + 1 : 1),
      knotV(ctrlCountV > 0 ? int64_t(ctrlCountV) + iDegreeV + 1 : 1)
{
}

int FsFitKnots::Make(const double* adBreakU, const double* adBreakV)
{
    // The u direction goes first, and a failure there leaves v unbuilt. A code 1 from the knot
    // routine becomes 11 for u and 21 for v.
    if (const int iRc = fs_MakeKnotVector(degreeU, continuityU, breakCountU, adBreakU, &knotCountU, knotU.Get()))
        return 10 + iRc;
    if (const int iRc = fs_MakeKnotVector(degreeV, continuityV, breakCountV, adBreakV, &knotCountV, knotV.Get()))
        return 20 + iRc;
    return 0;
}

int fs_AssembleFitSystem(int32_t nPoint, const double* adWeight, const double* adPoint, const double* adParam,
                         const FsFitKnots& knots, const double* adBreakU, int32_t nCellFactorU, double dFairU,
                         const double* adBreakV, int32_t nCellFactorV, double dFairV, double* adMatrix,
                         double* adRhs)
{
    const int64_t N = int64_t(knots.ctrlCountU) * knots.ctrlCountV;
    // Needed because the next two routines add to the matrix. After an error return the matrix may
    // be partly assembled.
    std::fill(adMatrix, adMatrix + N * N, 0.0);
    if (const int iRc = fs_AssembleNormalMatrix(nPoint, adWeight, adParam, knots.degreeU, knots.degreeV,
                                                knots.ctrlCountU, knots.ctrlCountV, knots.knotCountU,
                                                knots.knotCountV, knots.knotU.Get(), knots.knotV.Get(), adMatrix))
        return 30 + iRc;
    const double rangeU[2] = {adBreakU[0], adBreakU[knots.breakCountU - 1]},
                 rangeV[2] = {adBreakV[0], adBreakV[knots.breakCountV - 1]};
    // Both weights are raised tenfold and a cell's term carries their product, so an empty cell
    // counts a hundred times as much as an occupied one. Factor 3 with 3 breakpoints makes 3 * 2 =
    // 6 cells in that direction.
    if (const int iRc = fs_AddFairnessTerms(nPoint, adParam, dFairU, dFairV, 10.0 * dFairU, 10.0 * dFairV,
                                            nCellFactorU * (knots.breakCountU - 1),
                                            nCellFactorV * (knots.breakCountV - 1), rangeU, rangeV, knots.degreeU,
                                            knots.degreeV, knots.ctrlCountU, knots.ctrlCountV, knots.knotCountU,
                                            knots.knotCountV, knots.knotU.Get(), knots.knotV.Get(), adMatrix))
        return 40 + iRc;
    if (const int iRc = fs_AssembleRightHandSides(nPoint, adWeight, adPoint, adParam, knots.degreeU, knots.degreeV,
                                                  knots.ctrlCountU, knots.ctrlCountV, knots.knotU.Get(),
                                                  knots.knotV.Get(), adRhs))
        return 50 + iRc;
    return 0;
}
