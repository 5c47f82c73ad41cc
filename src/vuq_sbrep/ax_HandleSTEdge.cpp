#include "vuq_sbrep/ax_HandleSTEdge.h"

#include "vuq_sbrep/KsbSbrepAccessorUtil.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_sbrep/st_SbrepGuard.h"

#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"

using Util = vuq::KsbSbrepAccessorUtil;

int ax_DeleteSTEdge(int fKeepSLoop, int fKeepSFace, int fKeepSEdge, int fKeepSEdgeSGeometry,
                    AX_ELEMENT** ppzSTEdge)
{
    return AX_SBREP_GUARD("ax_DeleteSTEdge", [&] {
        KXU_CHECK(ppzSTEdge != 0);
        if (*ppzSTEdge == nullptr)
            return AX_SBREP_RC_OK;
        Util::VerifyAttrType(*ppzSTEdge, AX_STEDGE);
        // The holders are looked up before anything goes.
        AX_ELEMENT* pzSLoop =
            fKeepSLoop == 0 ? Util::GetSbrepParent(*ppzSTEdge, AX_SBREP_KEY_STEDGE, AX_SLOOP) : nullptr;
        AX_ELEMENT* pzSEdge =
            fKeepSEdge == 0 ? Util::GetSbrepChild(*ppzSTEdge, AX_SBREP_KEY_SEDGE, AX_SEDGE) : nullptr;
        AX_SBREP_CALL("ax_delatr", ax_delatr(ppzSTEdge));
        *ppzSTEdge = nullptr;
        if (pzSLoop != nullptr) {
            int nLeft = 0;
            Util::GetSbrepAllChildren(pzSLoop, AX_SBREP_KEY_STEDGE, AX_STEDGE, &nLeft, nullptr);
            if (nLeft == 0)
                AX_SBREP_CALL("ax_DeleteSLoop", ax_DeleteSLoop(fKeepSFace, 1, &pzSLoop));
        }
        if (pzSEdge != nullptr) {
            int nLeft = 0;
            Util::GetSbrepAllParent(pzSEdge, AX_SBREP_KEY_SEDGE, AX_STEDGE, &nLeft, nullptr);
            if (nLeft == 0)
                AX_SBREP_CALL("ax_DeleteSEdge", ax_DeleteSEdge(1, 1, 0, fKeepSEdgeSGeometry, &pzSEdge));
        }
        return AX_SBREP_RC_OK;
    });
}

int ax_GetSTEdgeSLoop(AX_ELEMENT* pzSTEdge, AX_ELEMENT** ppzSLoop)
{
    return AX_SBREP_GUARD("ax_GetSTEdgeSLoop", [&] {
        Util::VerifyAttrType(pzSTEdge, AX_STEDGE);
        KXU_CHECK(ppzSLoop != 0);
        *ppzSLoop = Util::GetSbrepParent(pzSTEdge, AX_SBREP_KEY_STEDGE, AX_SLOOP);
        return AX_SBREP_RC_OK;
    });
}

int ax_GetSTEdgeSEdge(AX_ELEMENT* pzSTEdge, AX_ELEMENT** ppzSEdge)
{
    return AX_SBREP_GUARD("ax_GetSTEdgeSEdge", [&] {
        KXU_CHECK(ppzSEdge != 0);
        Util::VerifyAttrType(pzSTEdge, AX_STEDGE);
        *ppzSEdge = Util::GetSbrepChild(pzSTEdge, AX_SBREP_KEY_SEDGE, AX_SEDGE);
        return AX_SBREP_RC_OK;
    });
}
