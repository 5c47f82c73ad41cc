/*
 * Hands a line segment to the curve library for conversion, with the current model's calculation
 * tolerances read first.
 */
#include "vuq_geometry/interface/query/analytic/gm_CnvLineToNURB.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/nw/nw_analytic.h"

int gm_CnvLineToNURB(const NW_LINE* pzLine, NW_CURVE** ppzCurve)
{
    static const char* const acName = "gm_CnvLineToNURB";
    if (pzLine == nullptr || ppzCurve == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    double adTol[3] = {0.0, 0.0, 0.0};
    // A failed read returns code 1, like a null argument, so the zeros above never reach the
    // conversion.
    if (ax_GetModelCalcTolerances(ax_GetModel(), adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    if (nwLineToNURB(&zTol, pzLine, ppzCurve) != 0)
        return ax_Fail(acName, 2, "nwLineToNURB");
    return 0;
}
