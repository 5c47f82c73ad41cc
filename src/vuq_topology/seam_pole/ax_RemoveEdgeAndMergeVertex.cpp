#include "vuq_topology/seam_pole/ax_RemoveEdgeAndMergeVertex.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_element/brep_edit/body_marks/ax_mrrkdx.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_utility/base/KxuGuard.h"

#include <vector>

namespace {

// Holds a vertex alive across the deletion, so that it can be asked
// afterwards whether it went with its last use.
mox::KxmSmartPtr<mox::KxmElement> Hold(AX_ELEMENT* p)
{
    mox::KxmSmartPtr<mox::KxmElement> pz;
    if (p != nullptr)
        mox::KxmSmartPtr<mox::KxmObject>(reinterpret_cast<mox::KxmObjectHeader*>(p)).DynamicCast(pz);
    return pz;
}

bool IsLive(const mox::KxmSmartPtr<mox::KxmElement>& pz)
{
    return !pz.IsNull() && !pz->IsDeletedObject();
}

}  // namespace

int ax_RemoveEdgeAndMergeVertex(int iOption, AX_ELEMENT** ppzEdge)
{
    static const char* const NAME = "ax_RemoveEdgeAndMergeVertex";
    return KXU_GUARD_RC(NAME, 99, [&] {
        if (ppzEdge == nullptr || *ppzEdge == nullptr)
            return ax_Fail(NAME, 1, "NULL pointer");
        AX_ELEMENT* pzEdge = *ppzEdge;
        AX_ELEMENT* pzStart = nullptr;
        AX_ELEMENT* pzEnd = nullptr;
        if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
            return ax_Fail(NAME, 1, "NULL pointer");
        const mox::KxmSmartPtr<mox::KxmElement> pzHoldStart = Hold(pzStart);
        const mox::KxmSmartPtr<mox::KxmElement> pzHoldEnd = Hold(pzEnd);
        int nUvc = 0;
        AX_ELEMENT** apzUvc = nullptr;
        if (ax_GetEdgeAllUvc(pzEdge, &nUvc, &apzUvc) != 0)
            return ax_Fail(NAME, 2, "ax_GetEdgeAllUvc");
        const std::vector<AX_ELEMENT*> vUvc(apzUvc, apzUvc + nUvc);
        void* pv = apzUvc;
        ax_free(&pv);
        for (AX_ELEMENT* pzUvc : vUvc)
            if (int iRc = ax_deluv2(1, 1, pzUvc); iRc != 0)
                return ax_Fail(NAME, iRc, "ax_deluv2");
        if (int iRc = ax_deledg(ppzEdge); iRc != 0)
            return ax_Fail(NAME, iRc, "ax_deledg");
        *ppzEdge = nullptr;
        // A vertex whose last use was the edge went with it: nothing to merge.
        if (pzStart != pzEnd && IsLive(pzHoldStart) && IsLive(pzHoldEnd)) {
            AX_ELEMENT* pzMerged = pzEnd;
            if (int iRc = ax_mrrkdx(pzStart, &pzMerged); iRc != 0)
                return ax_Fail(NAME, iRc, "ax_mrrkdx");
        }
        return 0;
    });
}
