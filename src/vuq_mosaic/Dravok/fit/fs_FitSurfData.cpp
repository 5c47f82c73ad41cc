/*
 * Turns weighted points with known parameters into the control points of a tensor-product spline
 * by solving normal equations. Knots are planned first, then the net is taken from the caller or
 * rebuilt with zeros, then one N x N matrix and three right-hand sides are assembled, where N is
 * the number of control points. The fill of the matrix picks conjugate gradients or elimination.
 * Solved coordinates reach the surface only after the solver has succeeded, and the point
 * distances are measured last, on the finished surface.
 */
#include "vuq_mosaic/Dravok/fit/fs_FitSurfData.h"

#include "vuq_mosaic/Dravok/basis/fs_BasicFuncs.h"
#include "vuq_mosaic/Dravok/fit/fs_LsqAssembly.h"
#include "vuq_mosaic/Dravok/linalg/fs_DenseSolve.h"
#include "vuq_mosaic/Dravok/linalg/fs_SparseMatrix.h"
#include "vuq_mosaic/Dravok/project/fs_ProjectPoint.h"
#include "vuq_mosaic/Dravok/surface/fs_SurfConvert.h"
#include "vuq_mosaic/Dravok/surface/fs_SurfOps.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Frees the matrix on the early returns of the sparse branch too: a failed build, a solver error
// or a refused coordinate.
struct st_SparseHolder {
    FsSparseMatrix z;
    ~st_SparseHolder() { fs_FreeSparseMatrix(&z); }
};

// A record over the planned net with zero control points.
int st_RebuildSurface(int32_t iDegreeU, int32_t nKnotU, const double* adKnotU, int32_t nCtrlU, int32_t iDegreeV,
                      int32_t nKnotV, const double* adKnotV, int32_t nCtrlV, int32_t nSpanU, int32_t nSpanV,
                      FitSurfaceData* pzData)
{
    // The old contents go first, so the record must be cleared or filled on entry, not raw memory.
    srfitFreeSurfData(pzData);
    int iRc = srfitAllocSurfData(nCtrlU, nCtrlV, 0, 0, nSpanU, nSpanV, nKnotU, nKnotV, pzData);
    if (iRc == 0) {
        SrfitWork<double> zero(3 * int64_t(nCtrlU) * nCtrlV);
        std::fill(zero.Get(), zero.Get() + 3 * int64_t(nCtrlU) * nCtrlV, 0.0);
        iRc = fs_SetSurfData(iDegreeU, iDegreeV, nKnotU, adKnotU, nKnotV, adKnotV, nCtrlU, nCtrlV, zero.Get(), 0, 0,
                             nullptr, pzData);
    }
    // A record that could not be filled is released, so the caller does not receive a half-built
    // surface.
    if (iRc != 0)
        srfitFreeSurfData(pzData);
    return iRc;
}

} // namespace

int fs_FitSurfDataToPoints(int32_t nPoint, const double* adWeight, const double* adPoint, const double* adParam,
                           int32_t iDegreeU, int32_t iContinuityU, int32_t nBreakU, const double* adBreakU,
                           int32_t nCellFactorU, double dSmoothingU, int32_t iDegreeV, int32_t iContinuityV,
                           int32_t nBreakV, const double* adBreakV, int32_t nCellFactorV, double dSmoothingV,
                           int32_t bStart, int32_t* piStatus, FitSurfaceData* pzData, double* adDistance,
                           double* adParamOut)
{
    // Null point arrays are accepted when nPoint is 0. This return comes before the status is
    // written, so *piStatus keeps the caller's value here.
    if (piStatus == nullptr || pzData == nullptr || adBreakU == nullptr || adBreakV == nullptr || nPoint < 0 ||
        (nPoint > 0 && (adWeight == nullptr || adPoint == nullptr || adParam == nullptr || adDistance == nullptr ||
                        adParamOut == nullptr)))
        return 2;
    *piStatus = FS_FIT_NOT_SOLVED;
    FsFitKnots knots(iDegreeU, iContinuityU, nBreakU, iDegreeV, iContinuityV, nBreakV);
    // The code already carries its 10 or 20 offset. The surface has not been touched yet.
    if (const int iRc = knots.Make(adBreakU, adBreakV))
        return iRc;
    const int32_t nCtrlU = knots.ctrlCountU, nCtrlV = knots.ctrlCountV;
    const int32_t nKnotU = knots.knotCountU, nKnotV = knots.knotCountV;
    const SrfitWork<double>& knotU = knots.knotU;
    const SrfitWork<double>& knotV = knots.knotV;
    // The parameters come back unchanged, since the points are not projected anew. They are
    // written even if a later step fails.
    std::copy(adParam, adParam + 2 * int64_t(nPoint), adParamOut);
    const int64_t N = int64_t(nCtrlU) * nCtrlV;
    // The evaluator's order limit: a surface it cannot evaluate is no fit.
    if (nCellFactorU < 1 || nCellFactorV < 1 || iDegreeU >= FS_MAX_ORDER || iDegreeV >= FS_MAX_ORDER ||
        N > std::numeric_limits<int32_t>::max() ||
        int64_t(nCellFactorU) * (nBreakU - 1) > std::numeric_limits<int32_t>::max() ||
        int64_t(nCellFactorV) * (nBreakV - 1) > std::numeric_limits<int32_t>::max())
        return 2;
    // A start surface keeps its own degrees and knots, and the final evaluation uses them. The
    // caller must therefore pass one built over the same degrees and breakpoints as planned here.
    if (bStart) {
        if (int64_t(pzData->ctrlCountU) * pzData->ctrlCountV != N || pzData->ctrl == nullptr)
            return 1;
    } else if (const int iRc = st_RebuildSurface(iDegreeU, nKnotU, knotU.Get(), nCtrlU, iDegreeV, nKnotV, knotV.Get(),
                                                 nCtrlV, nBreakU - 1, nBreakV - 1, pzData)) {
        return 100 + iRc;
    }

    // Starting values and, later, the solution: x, y and z blocks.
    SrfitWork<double> sol(3 * N);
    // Interleaved points become coordinate blocks, as the solvers take one right-hand side per
    // coordinate. With N = 25 the height of point 3 moves from ctrl[11] to sol[53].
    for (int64_t k = 0; k < N; ++k)
        for (int c = 0; c < 3; ++c)
            sol[c * N + k] = pzData->ctrl[3 * k + c];
    SrfitWork<double> matrix(N * N), rhs(3 * N);
    if (const int iRc = fs_AssembleFitSystem(nPoint, adWeight, adPoint, adParam, knots, adBreakU, nCellFactorU,
                                             dSmoothingU, adBreakV, nCellFactorV, dSmoothingV, matrix.Get(), rhs.Get()))
        return iRc;

    // Count and copy must use the same threshold, or the triplet arrays would not match nnz.
    int64_t nnz = 0;
    for (int64_t k = 0; k < N * N; ++k)
        if (std::fabs(matrix[k]) >= 1e-30)
            ++nnz;
    // In a 22 x 22 biquadratic net the points couple a control point with at most 5 x 5, itself
    // included: 25 / 484 is about 5 percent, so it goes sparse. A 5 x 5 bicubic net is mostly full
    // and is eliminated.
    if (double(nnz) / double(N * N) < 0.2 && nnz <= std::numeric_limits<int32_t>::max()) {
        SrfitWork<int32_t> rows(nnz), cols(nnz);
        SrfitWork<double> values(nnz);
        int64_t t = 0;
        for (int64_t i = 0; i < N; ++i)
            for (int64_t j = 0; j < N; ++j)
                if (std::fabs(matrix[i * N + j]) >= 1e-30) {
                    rows[t] = int32_t(i);
                    cols[t] = int32_t(j);
                    values[t] = matrix[i * N + j];
                    ++t;
                }
        st_SparseHolder sparse;
        if (const int iRc = fs_BuildSparseMatrix(FS_SPARSE_ROWS, int32_t(nnz), rows.Get(), cols.Get(), values.Get(),
                                                 int32_t(N), &sparse.z))
            return 60 + iRc;
        // A height field: the heights carry the shape, x and y of a start
        // net stay. Without a start every coordinate is solved.
        int32_t nWorst = FS_FIT_SOLVED;
        for (int c = bStart ? 2 : 0; c < 3; ++c) {
            int32_t bConverged = 0, nIter = 0;
            double dLast = 0.0, dRatio = 0.0;
            if (const int iRc = fs_SolvePCG(int32_t(N), &sparse.z, rhs.Get() + c * N, int32_t(2 * N), 1e-4,
                                            sol.Get() + c * N, &bConverged, &nIter, &dLast, &dRatio))
                return 70 + iRc;
            // An unconverged coordinate still counts if its ratio is below 0.05, and then marks
            // the whole fit as partly converged. The negated test also refuses a NaN ratio.
            // Returning here drops the coordinates solved before, since the surface has not been
            // written.
            if (!bConverged) {
                if (!(dRatio < 0.05))
                    return 0;
                nWorst = FS_FIT_PARTLY_CONVERGED;
            }
        }
        *piStatus = nWorst;
    } else {
        // Elimination ignores the starting values and solves the three coordinates together, so x
        // and y of a start surface move here, unlike in the sparse branch.
        if (const int iRc = fs_SolveLinearSystem(int32_t(N), matrix.Get(), 3, rhs.Get()))
            return 80 + iRc;
        // Elimination passes a NaN or an overflow on; it is no solution.
        if (!std::all_of(rhs.Get(), rhs.Get() + 3 * N, [](double d) { return std::isfinite(d); }))
            return 6;
        std::copy(rhs.Get(), rhs.Get() + 3 * N, sol.Get());
        *piStatus = FS_FIT_SOLVED;
    }
    for (int64_t k = 0; k < N; ++k)
        for (int c = 0; c < 3; ++c)
            pzData->ctrl[3 * k + c] = sol[c * N + k];
    for (int32_t p = 0; p < nPoint; ++p) {
        double s[3];
        // An evaluator error comes after the new control points and the status are stored, so both
        // stay, along with the distances already computed.
        if (const int iRc = srfitEvalSurfData(pzData, adParam + 2 * p, s))
            return 90 + iRc;
        adDistance[p] = fs_PointDistance(adPoint + 3 * p, s);
    }
    return 0;
}
