#include "vuq_cleaner/topology_repair/ax_StitchAllWithTolInBody.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_InitializeAutoSwitchEnv.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/curve_projection/ax_StitchEdges.h"
#include "vuq_topology/edge_sequence/ax_ExtractFreeEdges.h"
#include "vuq_topology/face_shell_check/st_TakeElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cmath>
#include <vector>

namespace {

// True when the model asks for any clean-up around the stitch.
bool st_AnyCleanUpAsked(const _AX_MODEL* pzModel)
{
    for (int i = 0; i < AX_AUTO_STITCH_PRE_PROCESS_NUM; ++i) {
        int iValue = 0;
        if (ax_GetModelPreProcessForAutoStitch(pzModel, i, &iValue) == 0 && iValue != 0)
            return true;
    }
    for (int i = 0; i < AX_AUTO_STITCH_POST_PROCESS_NUM; ++i) {
        int iValue = 0;
        if (ax_GetModelPostProcessForAutoStitch(pzModel, i, &iValue) == 0 && iValue != 0)
            return true;
    }
    return false;
}

} // namespace

int ax_StitchAllWithTolInBody(AX_ELEMENT* pzBody, double dTolerance, int iTolMode)
{
    static const char* const acName = "ax_StitchAllWithTolInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        if (!std::isfinite(dTolerance) || dTolerance <= 0.0)
            return ax_Fail(acName, 2, "Invalid tolerance");
        if (iTolMode != 0)
            return AX_NOT_AVAILABLE(acName);

        int n = 0;
        AX_ELEMENT** apzEdge = nullptr;
        const int iEdges = ax_GetAllElement(pzBody, AX_LIST_BODY_EDGE, &n, &apzEdge);
        // Taken over at once, so that no way out of the stitch can leak it.
        std::vector<AX_ELEMENT*> vEdge = st_Take(iEdges == 0 ? n : 0, apzEdge);
        if (iEdges != 0)
            return ax_Fail(acName, 11, "ax_GetAllElement");
        int nFree = static_cast<int>(vEdge.size());
        if (nFree > 0) {
            if (ax_ExtractFreeEdges(&nFree, vEdge.data()) != 0)
                return ax_Fail(acName, 12, "ax_ExtractFreeEdges");
        }
        if (nFree < 2)
            return 0;
        // The stitch goes on without the clean-up; the log says so.
        if (const _AX_MODEL* pzModel = ax_GetModel(); pzModel != nullptr && st_AnyCleanUpAsked(pzModel))
            ax_ErrorClear(acName, 0, "stitch clean-up options not available yet", __FILE__, __LINE__);
        if (ax_StitchEdgesWithTol(dTolerance, nFree, vEdge.data()) != 0)
            return ax_Fail(acName, 13, "ax_StitchEdgesWithTol");
        return 0;
    });
}
