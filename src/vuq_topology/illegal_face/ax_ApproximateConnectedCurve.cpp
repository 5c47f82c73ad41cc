/*
 * Turns a curve into a tidied copy in two stages: knots are removed as far as the model's
 * tolerances allow, and the reduced curve is refitted only when it still has knots of too low
 * continuity or cusps. One working copy, pzCopy, passes through both stages, and after it is made
 * an exit either frees it or hands it to the caller. Missing tolerances, a failed knot removal or
 * a failed cusp count do not fail the call; the working copy is used as it stands.
 */
#include "vuq_topology/illegal_face/ax_ApproximateConnectedCurve.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_apx/ax_RemoveKnotsFromCurve.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/ax_ckktdp.h"
#include "vuq_geometry/check/mcApNb36.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <vector>

namespace {

const char* const NAME = "ax_ApproximateConnectedCurve";

// Whether a distinct interior knot of the curve has multiplicity of at
// least iLimit; -1 when the curve cannot be read.
int HasLowContinuityKnot(double dUnderflow, const NW_CURVE* pzCurve, int iLimit)
{
    // A knot vector holds n + k values, control points plus order, so another count marks a curve
    // that cannot be judged.
    int32_t k = 0, n = 0, nKnot = 0;
    if (nwGetInt(pzCurve, &k, &n, &nKnot) != 0 || nKnot != n + k)
        return -1;
    std::vector<double> vKnot(static_cast<size_t>(nKnot));
    if (nwGetDbl(pzCurve, nullptr, vKnot.data()) != 0)
        return -1;
    const double t0 = vKnot.front(), t1 = vKnot.back();
    for (int i = 0; i < nKnot;) {
        int j = i;
        // Knots within the underflow tolerance of the first of a run count as one knot. For 0 0 0
        // 0 0.5 0.5 1 1 1 1 the run at 0.5 has i = 4 and j = 5, a multiplicity of 2; the runs at 0
        // and 1 are the ends and do not count.
        while (j + 1 < nKnot && vKnot[j + 1] - vKnot[i] <= dUnderflow)
            ++j;
        const bool bInterior = vKnot[i] - t0 > dUnderflow && t1 - vKnot[i] > dUnderflow;
        if (bInterior && j - i + 1 >= iLimit)
            return 1;
        i = j + 1;
    }
    return 0;
}

} // namespace

int ax_ApproximateConnectedCurve(const NW_CURVE* pzCurve, NW_CURVE** ppzResult)
{
    if (ppzResult == nullptr)
        return ax_Fail(NAME, 1, "null pointer");
    *ppzResult = nullptr;
    if (pzCurve == nullptr)
        return ax_Fail(NAME, 1, "null pointer");
    NW_CURVE* pzCopy = nullptr;
    if (nwCpyNbs(pzCurve, &pzCopy) != 0 || pzCopy == nullptr)
        return ax_Fail(NAME, 11, "nwCpyNbs");
    int32_t iOrder = 0, nPoint = 0;
    if (nwGetInt(pzCopy, &iOrder, &nPoint, nullptr) != 0) {
        nwFreNbs(&pzCopy);
        return ax_Fail(NAME, 12, "nwGetInt");
    }
    if (nPoint == 2) {
        *ppzResult = pzCopy;
        return 0;
    }
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0) {
        // Without the model's tolerances nothing can be judged: the copy.
        erClear();
        *ppzResult = pzCopy;
        return 0;
    }
    {
        int nRemoved = 0;
        NW_CURVE* pzReduced = nullptr;
        if (ax_RemoveKnotsFromCurve(adTol, pzCopy, &nRemoved, &pzReduced) == 0 && nRemoved > 0 &&
            pzReduced != nullptr) {
            nwFreNbs(&pzCopy);
            pzCopy = pzReduced;
        } else {
            if (pzReduced != nullptr)
                nwFreNbs(&pzReduced);
            erClear();
        }
    }

    // What calls for a re-approximation: knots of too low continuity when
    // a continuity is required, else cusps.
    bool bReapproximate = false;
    int iContinuity = 0;
    ax_GetSwitch(AX_SW_REQUIRED_CRV_CONTINUITY, &iContinuity);
    if (iContinuity > 0) {
        // The order is read again because pzCopy may be the reduced curve by now.
        if (nwGetInt(pzCopy, &iOrder, nullptr, nullptr) != 0) {
            nwFreNbs(&pzCopy);
            return ax_Fail(NAME, 21, "nwGetInt");
        }
        // A knot of multiplicity m in a curve of order k has continuity k - 1 - m, which is below
        // c once m reaches k - c. Order 4 with continuity 2 required gives a limit of 2, so a
        // double knot calls for a refit and a simple one does not.
        const int iLow = HasLowContinuityKnot(adTol[1], pzCopy, iOrder - iContinuity);
        if (iLow < 0) {
            nwFreNbs(&pzCopy);
            return ax_Fail(NAME, 22, "gm_GetNbcKnots2");
        }
        bReapproximate = iLow == 1;
    } else {
        int nCusp = 0;
        if (ax_ckktdp(adTol, -1.0, pzCopy, &nCusp) != 0) {
            // Without the count the reduced copy is the safer answer.
            ax_Warn(NAME, 23, "ax_ckktdp");
            *ppzResult = pzCopy;
            return 0;
        }
        bReapproximate = nCusp > 0;
    }
    if (bReapproximate) {
        NW_CURVE* pzFit = nullptr;
        // -1 hands back a plain copy where the model forbids approximation.
        const int iFit = mcApNb36(adTol, pzCopy, &pzFit);
        if ((iFit != 0 && iFit != -1) || pzFit == nullptr) {
            if (pzFit != nullptr)
                nwFreNbs(&pzFit);
            nwFreNbs(&pzCopy);
            return ax_Fail(NAME, 31, "mcApNb36");
        }
        nwFreNbs(&pzCopy);
        *ppzResult = pzFit;
        return 0;
    }
    *ppzResult = pzCopy;
    return 0;
}
