/*
 * Extends a clamped curve at its start and reverses it, both in place. Only the start can be
 * extended directly; for the end, reverse the curve, extend it and reverse it back.
 */
#include "vuq_mosaic/Dravok/curve/fs_CurveExtend.h"

#include <algorithm>
#include <cmath>

int fs_ExtendCurveStart(double x, int32_t iOrder, int32_t nKnot, double* adKnot, int32_t nCtrl, double* adCtrl)
{
    if (!(x > 0.0) || !std::isfinite(x))
        return 1;
    const int32_t k = iOrder;
    if (k < 2 || nCtrl < k || nKnot != nCtrl + k || adKnot == nullptr || adCtrl == nullptr)
        return 2;
    const double s = adKnot[k - 1] - x;
    // Inverse of inserting the old start k - 1 times into the extended curve.
    for (int32_t j = 1; j <= k - 1; ++j)
        for (int32_t i = 0; i <= k - 1 - j; ++i) {
            // With knots 0, 0, 1, 3, 3 and x = 0.7, alpha is 0.7 / 1.7, and a first point at 0
            // with its neighbour at 1 moves to -0.7. Ascending i keeps p[i + 1] at its value from
            // the previous round.
            const double alpha = x / (adKnot[k + i] - s);
            double* p = adCtrl + 3 * i;
            const double* q = p + 3;
            for (int c = 0; c < 3; ++c)
                p[c] = (p[c] - alpha * q[c]) / (1.0 - alpha);
        }
    for (int32_t i = 0; i < k; ++i)
        adKnot[i] = s;
    return 0;
}

int fs_ReverseCurve(int32_t nCtrl, double* adCtrl, int32_t nWeight, double* adWeight, int32_t nKnot, double* adKnot)
{
    if (nCtrl < 0 || nWeight < 0 || nKnot < 0 || (nCtrl > 0 && adCtrl == nullptr) ||
        (nWeight > 0 && adWeight == nullptr) || (nKnot > 0 && adKnot == nullptr))
        return 1;
    for (int32_t i = 0; i < nCtrl / 2; ++i)
        for (int c = 0; c < 3; ++c)
            std::swap(adCtrl[3 * i + c], adCtrl[3 * (nCtrl - 1 - i) + c]);
    for (int32_t i = 0; i < nWeight / 2; ++i)
        std::swap(adWeight[i], adWeight[nWeight - 1 - i]);
    std::reverse(adKnot, adKnot + nKnot);
    // Reversing alone would leave the knots descending; the negation makes them ascend again.
    for (int32_t i = 0; i < nKnot; ++i)
        adKnot[i] = -adKnot[i];
    return 0;
}
