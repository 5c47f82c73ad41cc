/*
 * Changes a curve in place with tolerances taken from the current model at each call. The two
 * setters share one conversion that alters one property and passes the other through, while the
 * knot change has its own path and return codes.
 */
#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/nw/nw_planar.h"
#include "nurbs/nw/nw_terminal.h"
#include "nurbs/zb/er_stack.h"

namespace {

// The current model's calculation tolerances; false without them.
bool st_ModelTolerances(ZB_TOL* pzTol, int* piCode)
{
    double adTol[3] = {0.0, 0.0, 0.0};
    *piCode = ax_GetModelCalcTolerances(ax_GetModel(), adTol);
    // On failure *pzTol is not written, so callers must return before using it.
    if (*piCode != 0)
        return false;
    *pzTol = ZB_TOL{adTol[0], adTol[1], adTol[2]};
    return true;
}

int st_Convert(const char* acName, NW_CURVE* pzCurve, bool bDimension, int iValue)
{
    if (pzCurve == nullptr) {
        erPush(acName, 1, "NULL pointer");
        return 1;
    }
    ZB_TOL zTol;
    int iCode = 0;
    if (!st_ModelTolerances(&zTol, &iCode))
        return ax_Fail(acName, 21, "ax_GetModelCalcTolerances");
    // Exactly one of the two values comes from the caller. Asking for dimension 2 on a curve with
    // rational flag 1 converts with 2 and 1.
    const int32_t iDim = bDimension ? iValue : pzCurve->dim;
    const int32_t iRat = bDimension ? pzCurve->ratflg : iValue;
    return nwMdDmRtCp(&zTol, iDim, iRat, pzCurve);
}

} // namespace

int ac_SetNbcDimension(NW_CURVE* pzCurve, int iDimension)
{
    return st_Convert("ac_SetNbcDimension", pzCurve, true, iDimension);
}

int ac_SetNbcRational(NW_CURVE* pzCurve, int iRational)
{
    return st_Convert("ac_SetNbcRational", pzCurve, false, iRational);
}

int ax_NormalizeCurve(NW_CURVE* pzCurve)
{
    const char* acName = "ax_NormalizeCurve";
    if (pzCurve == nullptr) {
        ax_ErrorPush(acName, 11, "NULL pointer", __FILE__, __LINE__);
        return 11;
    }
    ZB_TOL zTol;
    int iCode = 0;
    if (!st_ModelTolerances(&zTol, &iCode)) {
        // The record keeps the tolerance reader's code, while the caller sees 21.
        ax_ErrorPush(acName, iCode, "ax_GetModelCalcTolerances", __FILE__, __LINE__);
        return 21;
    }
    if (const int iRc = nwStdKnt(&zTol, pzCurve)) {
        ax_ErrorPush(acName, iRc, "nwStdKnt", __FILE__, __LINE__);
        return 31;
    }
    return 0;
}
