/*
 * Turns a rational curve whose weights agree into an equivalent non-rational copy. Both outputs
 * are cleared first; a curve that is not rational, or whose weights differ, is a normal outcome
 * with return 0 and *piDone still 0. Only after these tests is the curve copied, its points
 * divided by the first weight and its rational flag cleared, so these steps never touch the input.
 * The outputs are set after the last step that can fail, and a failure during the conversion frees
 * the copy.
 */
#include "vuq_geometry/check/curve/gm_UnrationalizeNbcWithSameWeights.h"

#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcRational.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>

int gm_UnrationalizeNbcWithSameWeights(const double adTol[3], const NW_CURVE* pzCurve, int* piDone,
                                       NW_CURVE** ppzCurve)
{
    static const char* const NAME = "gm_UnrationalizeNbcWithSameWeights";
    if (piDone == nullptr || ppzCurve == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *piDone = 0;
    *ppzCurve = nullptr;
    if (adTol == nullptr || pzCurve == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    int bRational = 0;
    if (gm_CheckNbcRational(adTol[1], pzCurve, &bRational) != 0)
        return ax_Fail(NAME, 11, "gm_CheckNbcRational");
    if (bRational == 0)
        return 0;
    double q[4];
    if (pzCurve->ncpnt < 1 || nwGetXYZW(pzCurve, 0, q) != 0)
        return ax_Fail(NAME, 12, "nwGtXYZW");
    const double w = q[3];
    for (int32_t i = 1; i < pzCurve->ncpnt; ++i) {
        if (nwGetXYZW(pzCurve, i, q) != 0)
            return ax_Fail(NAME, 12, "nwGtXYZW");
        // Compared with the first weight, not the previous one, so a slow drift cannot add up: at
        // a tolerance of 0.01 the weights 1, 1.008, 1.016 stop at the third.
        if (std::fabs(q[3] - w) > adTol[1])
            return 0;
    }
    if (std::fabs(w) < adTol[1])
        return ax_Fail(NAME, 12, "weight is zero");
    NW_CURVE* pzNew = nullptr;
    if (nwCpyNbs(pzCurve, &pzNew) != 0 || pzNew == nullptr)
        return ax_Fail(NAME, 13, "nwCpyNbs");
    // Stored coordinates carry the weight: divide it out.
    for (int32_t i = 0; i < pzNew->ncpnt; ++i) {
        if (nwGetXYZW(pzNew, i, q) != 0) {
            nwFreNbs(&pzNew);
            return ax_Fail(NAME, 13, "nwGtXYZW");
        }
        // With w = 2 a stored (4, 6, 0, 2) becomes (2, 3, 0, 1), the same point in space.
        const double adXYZW[4] = {q[0] / w, q[1] / w, q[2] / w, 1.0};
        if (nwStXYZW(pzNew, i, adXYZW) != 0) {
            nwFreNbs(&pzNew);
            return ax_Fail(NAME, 13, "nwStXYZW");
        }
    }
    if (ac_SetNbcRational(pzNew, 0) != 0) {
        nwFreNbs(&pzNew);
        return ax_Fail(NAME, 13, "ac_SetNbcRational");
    }
    *ppzCurve = pzNew;
    *piDone = 1;
    return 0;
}
