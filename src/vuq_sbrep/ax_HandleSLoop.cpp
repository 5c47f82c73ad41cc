#include "vuq_sbrep/ax_HandleSLoop.h"

#include "vuq_sbrep/KsbSbrepAccessorUtil.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_sbrep/st_SbrepArray.h"
#include "vuq_sbrep/st_SbrepGuard.h"

#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"

using Util = vuq::KsbSbrepAccessorUtil;

int ax_DeleteSLoop(int fKeepSFace, int fKeepSEdges, AX_ELEMENT** ppzSLoop)
{
    return AX_SBREP_GUARD("ax_DeleteSLoop", [&] {
        KXU_CHECK(ppzSLoop != 0);
        if (*ppzSLoop == nullptr)
            return AX_SBREP_RC_OK;
        Util::VerifyAttrType(*ppzSLoop, AX_SLOOP);
        AX_ELEMENT* pzSFace =
            fKeepSFace == 0 ? Util::GetSbrepParent(*ppzSLoop, AX_SBREP_KEY_SLOOP, AX_SFACE) : nullptr;
        st_SbrepBlock<AX_ELEMENT*> zSTEdge;
        Util::GetSbrepAllChildren(*ppzSLoop, AX_SBREP_KEY_STEDGE, AX_STEDGE, zSTEdge.Count(), zSTEdge.Out());
        for (int i = 0; i < zSTEdge.Size(); ++i) {
            AX_ELEMENT* pzSTEdge = zSTEdge[i];
            AX_SBREP_CALL("ax_DeleteSTEdge", ax_DeleteSTEdge(1, 1, fKeepSEdges, fKeepSEdges, &pzSTEdge));
        }
        AX_SBREP_CALL("ax_delatr", ax_delatr(ppzSLoop));
        *ppzSLoop = nullptr;
        if (pzSFace != nullptr) {
            int nLeft = 0;
            Util::GetSbrepAllChildren(pzSFace, AX_SBREP_KEY_SLOOP, AX_SLOOP, &nLeft, nullptr);
            if (nLeft == 0)
                AX_SBREP_CALL("ax_DeleteSFace", ax_DeleteSFace(1, 1, &pzSFace));
        }
        return AX_SBREP_RC_OK;
    });
}

int ax_GetSLoopAllSTEdge(AX_ELEMENT* pzSLoop, int* pnSTEdge, AX_ELEMENT*** papzSTEdge)
{
    return AX_SBREP_GUARD("ax_GetSLoopAllSTEdge", [&] {
        Util::VerifyAttrType(pzSLoop, AX_SLOOP);
        Util::GetSbrepAllChildren(pzSLoop, AX_SBREP_KEY_STEDGE, AX_STEDGE, pnSTEdge, papzSTEdge);
        return AX_SBREP_RC_OK;
    });
}

int ax_GetSLoopSFace(AX_ELEMENT* pzSLoop, AX_ELEMENT** ppzSFace)
{
    return AX_SBREP_GUARD("ax_GetSLoopSFace", [&] {
        Util::VerifyAttrType(pzSLoop, AX_SLOOP);
        KXU_CHECK(ppzSFace != 0);
        *ppzSFace = Util::GetSbrepParent(pzSLoop, AX_SBREP_KEY_SLOOP, AX_SFACE);
        return AX_SBREP_RC_OK;
    });
}
