/*
 * Puts the fixed check tolerances on a model and on the calling thread's NURBS settings, walking
 * two index/value tables and stopping at the first setter that refuses.
 */
#include "vuq_env/environment/ax_SetCheckTolerances.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/zb/zb_tolerance.h"

namespace {

struct CheckTolerance {
    // The tolerance number handed to the setter, so a table may leave gaps: 4 is missing from the
    // model table and is not set.
    int iIndex;
    double dValue;
};

// Tolerance 0 before 2: setting 2 raises 0 to twice its value, which 0.01
// already is.
const CheckTolerance s_azModel[] = {{0, 0.01}, {1, 1e-12}, {2, 0.005}, {3, 3.0}, {5, 0.01}, {6, 0.01}};
const CheckTolerance s_azUv[] = {{0, 1e-5}, {1, 1e-12}};
const double s_adThreadPair[2] = {1e-4, 1e-12};
const double s_dThreadFit = 0.005;

} // namespace

int ax_SetCheckTolerances(_AX_MODEL* pzModel)
{
    static const char* const NAME = "ax_SetCheckTolerances";
    if (pzModel == nullptr)
        return ax_Fail(NAME, 1, "NULL input");
    for (const CheckTolerance& z : s_azModel)
        if (ax_SetModelTolerance(pzModel, z.iIndex, z.dValue) != 0)
            return ax_Fail(NAME, 2, "ax_SetModelTolerance");
    for (const CheckTolerance& z : s_azUv)
        if (ax_SetModelUVTolerance(pzModel, z.iIndex, z.dValue) != 0)
            return ax_Fail(NAME, 3, "ax_SetModelUVTolerance");
    // Runs last, so a refused model or UV value leaves the thread's tolerances unset.
    if (nfSetTol(s_adThreadPair, s_dThreadFit) != 0)
        return ax_Fail(NAME, 4, "nfSetTol");
    return 0;
}
