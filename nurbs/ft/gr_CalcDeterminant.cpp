/*
 * Computes the determinant of a row-major n by n matrix by Gaussian elimination with scaled
 * partial pivoting on a copy. The result 0 also stands for null or empty input and a failed
 * allocation, so a caller cannot tell these from a singular matrix.
 */
#include "nurbs/ft/gr_CalcDeterminant.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

double gr_CalcDeterminant(double dTol, int n, const double* adMatrix)
{
    if (adMatrix == nullptr || n < 1)
        return 0.0;
    const double dPivotTol = std::max(dTol, 1e-15);
    std::vector<double> a, vdScale;
    try {
        a.assign(adMatrix, adMatrix + static_cast<size_t>(n) * static_cast<size_t>(n));
        vdScale.resize(static_cast<size_t>(n));
    } catch (const std::bad_alloc&) {
        return 0.0;
    }
    const auto at = [&](int r, int c) -> double& { return a[static_cast<size_t>(r) * n + c]; };
    for (int r = 0; r < n; ++r) {
        double dMax = 0.0;
        for (int c = 0; c < n; ++c)
            dMax = std::max(dMax, std::fabs(at(r, c)));
        // Such a row counts as zero; leaving here also keeps the later division by vdScale away
        // from zero.
        if (dMax < dPivotTol)
            return 0.0;
        vdScale[r] = dMax;
    }
    double dDet = 1.0;
    for (int k = 0; k < n; ++k) {
        // The pivot is the largest entry relative to its row's scale.
        int p = k;
        double dBest = -1.0;
        for (int r = k; r < n; ++r) {
            const double dRel = std::fabs(at(r, k)) / vdScale[r];
            if (dRel > dBest) {
                dBest = dRel;
                p = r;
            }
        }
        if (std::fabs(at(p, k)) < dPivotTol)
            return 0.0;
        // Each exchange of rows flips the sign: for rows (0, 1) and (1, 0) the second row is the
        // pivot and the result is -1.
        if (p != k) {
            for (int c = 0; c < n; ++c)
                std::swap(at(p, c), at(k, c));
            std::swap(vdScale[p], vdScale[k]);
            dDet = -dDet;
        }
        const double dPivot = at(k, k);
        dDet *= dPivot;
        for (int r = k + 1; r < n; ++r) {
            const double f = at(r, k) / dPivot;
            for (int c = k; c < n; ++c)
                at(r, c) -= f * at(k, c);
        }
    }
    return dDet;
}
