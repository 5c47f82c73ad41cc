#include "vuq_cleaner/topology_repair/ax_CleanFacesDuplicatePartlyInBody.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_topology/face_shell_check/ax_CleanFacesDuplicateInBody.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ax_CleanFacesDuplicatePartlyInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_CleanFacesDuplicatePartlyInBody";
    double dTol = 0.0;
    if (ax_GetModelTolerance(ax_GetModel(), 0, &dTol) != 0)
        return ax_Fail(acName, 11, "ax_GetModelTolerance");
    static const double adMeshTol[2] = {0.1, 30.0};
    // No interfering shell pairs are given: the cleaning finds them itself.
    if (ax_CleanFacesDuplicateInBody(pzBody, dTol, adMeshTol, dTol * dTol, /*bCleanInShell*/ 1,
                                     /*bCleanBetweenShells*/ 0, /*bRemoveSameDirection*/ 0, /*bSkipSheet*/ 0,
                                     /*bSheetWithSolid*/ 0, /*bSkipPreProcess*/ 1, /*bSkipPostProcess*/ 0,
                                     /*nInterfereShellPair*/ 0, nullptr, nullptr, nullptr, nullptr, nullptr) != 0)
        return ax_Fail(acName, 21, "ax_CleanFacesDuplicateInBody");
    return 0;
}

int ax_CleanFacesDuplicatePartlyAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_CleanFacesDuplicatePartlyInBody, AX_WALK_GO_ON);
}
