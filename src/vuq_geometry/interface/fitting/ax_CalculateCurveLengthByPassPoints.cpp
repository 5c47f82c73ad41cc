/*
 * Measures curve length in three ways. The whole curve is approximated by summing chords between
 * points sampled in each knot span, while the length between two parameters and that of one
 * segment are delegated to library routines whose return codes are passed on.
 */
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"

#include "nurbs/nw/nw_length.h"

#include "gr_geometry/routines/evaluation/ax_CheckOneSegCurveLengthIsSmall.h"

#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"

#include <cmath>
#include <vector>

int ax_CalculateCurveLengthByPassPoints(const double adTol[3], const NW_CURVE* pzCurve, double* pdLength)
{
    static const char* const acName = "ax_CalculateCurveLengthByPassPoints";
    if (adTol == nullptr || pzCurve == nullptr || pdLength == nullptr) {
        erPush(acName, 1, "NULL pointer");
        return 1;
    }
    // This guarantees that the knot range read below, from mord - 1 to ncpnt, has at least two
    // entries.
    if (pzCurve->knot == nullptr || pzCurve->mord < 1 || pzCurve->ncpnt < pzCurve->mord) {
        erPush(acName, 2, "nwGetDbl");
        return 2;
    }
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    std::vector<double> vKnot;
    // A knot is kept only if it exceeds the last kept one by more than the tolerance, so repeats
    // add no empty spans.
    for (int32_t i = pzCurve->mord - 1; i <= pzCurve->ncpnt; ++i)
        if (vKnot.empty() || pzCurve->knot[i] - vKnot.back() > zTol.undflw)
            vKnot.push_back(pzCurve->knot[i]);
    const int n = pzCurve->mord;
    double dLength = 0.0, adPrev[3] = {0.0, 0.0, 0.0};
    bool bFirst = true;
    for (size_t i = 0; i < vKnot.size(); ++i) {
        // Each span gives n points from its start and leaves its end to the next span; the last
        // knot adds one. A cubic with two spans gives 4 + 4 + 1 = 9 points, so 8 chords.
        for (int j = 0; j < (i + 1 < vKnot.size() ? n : 1); ++j) {
            const double t = i + 1 < vKnot.size() ? vKnot[i] + j * (vKnot[i + 1] - vKnot[i]) / n : vKnot[i];
            double adP[3];
            if (nwGtPtVc(&zTol, 0, t, pzCurve, adP, nullptr, nullptr) != 0) {
                erPush(acName, 3, "nwGtPtVc");
                return 3;
            }
            if (!bFirst)
                dLength += std::sqrt((adP[0] - adPrev[0]) * (adP[0] - adPrev[0]) +
                                     (adP[1] - adPrev[1]) * (adP[1] - adPrev[1]) +
                                     (adP[2] - adPrev[2]) * (adP[2] - adPrev[2]));
            for (int k = 0; k < 3; ++k)
                adPrev[k] = adP[k];
            bFirst = false;
        }
    }
    *pdLength = dLength;
    return 0;
}

int ax_CalculatePartCurveLengthByPassPoints(const double adTol[3], const NW_CURVE* pzCurve, double t0, double t1,
                                            double* pdLength)
{
    if (adTol == nullptr || pzCurve == nullptr || pdLength == nullptr) {
        erPush("ax_CalculatePartCurveLengthByPassPoints", 1, "NULL pointer");
        return 1;
    }
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    return nwLenNbs2(&zTol, t0, t1, pzCurve, pdLength);
}

int ax_CalculateOneSegCurveLength(const double adTol[3], NW_CURVE* pzCurve, double t0, double t1, int nPass,
                                  double* pdLength)
{
    // No argument is checked here; -1.0 and the null pointer are fixed inputs to the shared
    // routine.
    return ax_CheckOneSegCurveLengthIsSmall(adTol, -1.0, pzCurve, t0, t1, nPass, nullptr, pdLength);
}
