/*
 * Builds a straight order-2 curve between two points, and derives the parameter step that moves a
 * given curve by about pnttol. The step comes from one knot span: nwGetIs finds it, four
 * evaluations measure its length by chords, and the ratio of parameter width to length scales the
 * tolerance. Both functions push a record on failure and return its code.
 */
#include "nurbs/construction/nw_line_step.h"

#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"

#include <algorithm>
#include <cmath>

extern "C" {

int nwCreateLinearNbc(const double adStart[3], const double adEnd[3], NW_CURVE** ppzCurve)
{
    const char* const acName = "nwCreateLinearNbc";
    if (adStart == nullptr || adEnd == nullptr) {
        erPush(acName, 1, "NULL pointer");
        return 1;
    }
    const double adCpnt[8] = {adStart[0], adStart[1], adStart[2], 1.0, adEnd[0], adEnd[1], adEnd[2], 1.0};
    const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
    const int iRc = nwStNURB2(2, 2, adCpnt, adKnot, 3, 0, ppzCurve);
    if (iRc != 0)
        erPush(acName, static_cast<uint32_t>(iRc), "err in nwStNURB()");
    return iRc;
}

int nwStEPST(const ZB_TOL* pzTol, double t, const NW_CURVE* pzCurve, double* pdStep)
{
    const char* const acName = "nwStEPST";
    int32_t s = 0;
    if (pzTol == nullptr || pzCurve == nullptr || pdStep == nullptr || nwGetIs(pzTol, t, &s, pzCurve) != 0) {
        erPush(acName, 1, "err in nwGetIs()                 ");
        return 1;
    }
    const double a = pzCurve->knot[s], b = pzCurve->knot[s + 1], h = b - a;
    double adP[4][3];
    for (int i = 0; i < 4; ++i) {
        // The last sample takes b itself, since a + h * 3 / 3.0 may round to a value past the end
        // of the knot range.
        const double u = i == 3 ? b : a + h * i / 3.0;
        if (nwGtPtVc(pzTol, 0, u, pzCurve, adP[i], nullptr, nullptr) != 0) {
            erPush(acName, static_cast<uint32_t>(2 + i), "err in nwGtPtVc()                ");
            return 2 + i;
        }
    }
    // For a straight span of width 1 and length 5 with pnttol 1e-4, L = 5 and the step is 1 * 1e-4
    // / 5 = 2e-5.
    double L = 0.0;
    for (int i = 1; i < 4; ++i)
        L += std::sqrt((adP[i][0] - adP[i - 1][0]) * (adP[i][0] - adP[i - 1][0]) +
                       (adP[i][1] - adP[i - 1][1]) * (adP[i][1] - adP[i - 1][1]) +
                       (adP[i][2] - adP[i - 1][2]) * (adP[i][2] - adP[i - 1][2]));
    // A span that does not move the curve gives no scale: step 1.
    const double dStep = L > pzTol->undflw ? h * pzTol->pnttol / L : 1.0;
    *pdStep = std::max(dStep, pzTol->undflw);
    return 0;
}

} // extern "C"
