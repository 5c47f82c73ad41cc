/*
 * Asks for the sliver face check only when the caller's flag is set and model tolerances 5 and 6
 * both exceed five times tolerance 0: with 0.001 there, both must lie above 0.005.
 */
#include "vuq_heal/primitives/vertex_terminal/ax_IsNeedCheckSliverFaceInRefineVertexCod.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ax_IsNeedCheckSliverFaceInRefineVertexCod(int bFlag, int* pbNeed)
{
    static const char* const acName = "ax_IsNeedCheckSliverFaceInRefineVertexCod";
    if (pbNeed == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbNeed = 0;
    // A zero flag answers 0 without reading the model.
    if (bFlag == 0)
        return 0;
    double adTol[3] = {0.0, 0.0, 0.0};
    const int aiIndex[3] = {0, 5, 6};
    for (int i = 0; i < 3; ++i)
        if (ax_GetModelTolerance(ax_GetModel(), aiIndex[i], &adTol[i]) != 0)
            return ax_Fail(acName, 11 + i, "ax_GetModelTolerance");
    *pbNeed = adTol[1] > 5.0 * adTol[0] && adTol[2] > 5.0 * adTol[0] ? 1 : 0;
    return 0;
}
