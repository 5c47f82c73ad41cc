/*
 * Creates, deletes, queries and fills SLoops by reading and writing keyed links between sbrep
 * attributes through KsbSbrepAccessorUtil. The links run downward, from SFace to SLoop to STEdge
 * to SEdge, so finding a holder is a parent lookup. The public functions run their body as a
 * lambda under AX_SBREP_GUARD, which turns a failed check or call into a result code. Deletion
 * here and ax_DeleteSTEdge call each other, and the keep flags they pass end the recursion. An
 * SEdge enters a loop through ax_InsertSLoopSEdge, which wraps it in a new STEdge.
 */
#include "vuq_sbrep/ax_HandleSLoop.h"

#include "vuq_sbrep/KsbSbrepAccessorUtil.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_sbrep/st_SbrepArray.h"
#include "vuq_sbrep/st_SbrepGuard.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/object/KxmAttribute.h"

#include <vector>

using Util = vuq::KsbSbrepAccessorUtil;

namespace {

// The STEdges of the loop that pass the test, in loop order.
template <class Keep>
void st_FilterSTEdges(AX_ELEMENT* pzSLoop, int* pnSTEdge, AX_ELEMENT*** papzSTEdge, Keep&& fnKeep)
{
    // A null count is refused, while a null papzSTEdge asks for the count alone. The count stays 0
    // until the end, so if fnKeep raises, the caller sees 0 and an untouched *papzSTEdge.
    KXU_CHECK(pnSTEdge != 0);
    *pnSTEdge = 0;
    st_SbrepBlock<AX_ELEMENT*> zAll;
    Util::VerifyAttrType(pzSLoop, AX_SLOOP);
    Util::GetSbrepAllChildren(pzSLoop, AX_SBREP_KEY_STEDGE, AX_STEDGE, zAll.Count(), zAll.Out());
    // How many STEdges pass is known only after fnKeep has run on them, so they are gathered here
    // before the output array is made.
    std::vector<AX_ELEMENT*> vpzKept;
    for (int i = 0; i < zAll.Size(); ++i)
        if (fnKeep(zAll[i]))
            vpzKept.push_back(zAll[i]);
    st_SbrepBlock<AX_ELEMENT*> zOut;
    if (papzSTEdge != nullptr) {
        // Detach leaves the array to the caller, who has to free it.
        zOut.Assign(vpzKept);
        *papzSTEdge = zOut.Detach();
    }
    *pnSTEdge = static_cast<int>(vpzKept.size());
}

} // namespace

int ax_CreateEmptySLoop(AX_ELEMENT* pzSFace, AX_ELEMENT** ppzSLoop)
{
    static const char* const acName = "ax_CreateEmptySLoop";
    return AX_SBREP_GUARD(acName, [&] {
        // Checked before anything is created. The output is written only once the SLoop hangs in
        // the SFace, so a failure leaves the caller's pointer as it was.
        KXU_CHECK(ppzSLoop != 0);
        AX_ELEMENT* pzBody = nullptr;
        AX_SBREP_CALL("ax_GetSFaceBody", ax_GetSFaceBody(pzSFace, &pzBody));
        AX_ELEMENT* pzNew = Util::CreateSbrepSkeleton(pzBody, AX_SLOOP);
        if (ax_AddSFaceSLoop(pzSFace, pzNew) != 0) {
            // An SLoop of no SFace would be left to nobody.
            if (ax_delatr(&pzNew) != 0)
                ax_ErrorClear(acName, AX_SBREP_RC_FAILED, "ax_delatr", __FILE__, __LINE__);
            // Raised whether or not the cleanup worked: a failed ax_delatr is only logged, and the
            // caller still gets the failure to attach.
            AX_RAISE("ax_AddSFaceSLoop");
        }
        *ppzSLoop = pzNew;
        return AX_SBREP_RC_OK;
    });
}

int ax_DeleteSLoop(int fKeepSFace, int fKeepSEdges, AX_ELEMENT** ppzSLoop)
{
    return AX_SBREP_GUARD("ax_DeleteSLoop", [&] {
        KXU_CHECK(ppzSLoop != 0);
        if (*ppzSLoop == nullptr)
            return AX_SBREP_RC_OK;
        // The type is checked before the first deletion, so a handle of another kind is refused
        // with the model unchanged.
        Util::VerifyAttrType(*ppzSLoop, AX_SLOOP);
        // The SFace has to be found while the SLoop still exists, since the link is gone after
        // ax_delatr. Null here means the SFace is kept or there is none, and the last step is then
        // skipped.
        AX_ELEMENT* pzSFace =
            fKeepSFace == 0 ? Util::GetSbrepParent(*ppzSLoop, AX_SBREP_KEY_SLOOP, AX_SFACE) : nullptr;
        st_SbrepBlock<AX_ELEMENT*> zSTEdge;
        Util::GetSbrepAllChildren(*ppzSLoop, AX_SBREP_KEY_STEDGE, AX_STEDGE, zSTEdge.Count(), zSTEdge.Out());
        for (int i = 0; i < zSTEdge.Size(); ++i) {
            // ax_DeleteSTEdge nulls the handle it is given, so it gets a local copy.
            AX_ELEMENT* pzSTEdge = zSTEdge[i];
            // The first 1 keeps the SLoop. With 0, removing the last STEdge would make
            // ax_DeleteSTEdge delete this same SLoop from within, and the ax_delatr below would
            // meet a dead handle. fKeepSEdges is passed twice, so an SEdge left without STEdge and
            // its SGeometry are kept or dropped together.
            AX_SBREP_CALL("ax_DeleteSTEdge", ax_DeleteSTEdge(1, 1, fKeepSEdges, fKeepSEdges, &pzSTEdge));
        }
        AX_SBREP_CALL("ax_delatr", ax_delatr(ppzSLoop));
        *ppzSLoop = nullptr;
        if (pzSFace != nullptr) {
            int nLeft = 0;
            // A null array asks for the number only. An SFace that had two SLoops gives 1 here and
            // stays; one that had a single SLoop gives 0 and goes.
            Util::GetSbrepAllChildren(pzSFace, AX_SBREP_KEY_SLOOP, AX_SLOOP, &nLeft, nullptr);
            if (nLeft == 0)
                AX_SBREP_CALL("ax_DeleteSFace", ax_DeleteSFace(1, 1, &pzSFace));
        }
        return AX_SBREP_RC_OK;
    });
}

int ax_GetBodyAllSLoop(AX_ELEMENT* pzOwner, int* pnSLoop, AX_ELEMENT*** papzSLoop)
{
    // pzOwner gets no type check here, as it may be of several kinds. The search is left to
    // ax_GetAllAttributeTypeOwner, whose result code is returned directly.
    return AX_SBREP_GUARD("ax_GetBodyAllSLoop",
                          [&] { return ax_GetAllAttributeTypeOwner(pzOwner, AX_SLOOP, pnSLoop, papzSLoop); });
}

int ax_GetSLoopAllSTEdge(AX_ELEMENT* pzSLoop, int* pnSTEdge, AX_ELEMENT*** papzSTEdge)
{
    return AX_SBREP_GUARD("ax_GetSLoopAllSTEdge", [&] {
        Util::VerifyAttrType(pzSLoop, AX_SLOOP);
        Util::GetSbrepAllChildren(pzSLoop, AX_SBREP_KEY_STEDGE, AX_STEDGE, pnSTEdge, papzSTEdge);
        return AX_SBREP_RC_OK;
    });
}

int ax_GetSLoopAllNonDegenSTEdge(AX_ELEMENT* pzSLoop, int* pnSTEdge, AX_ELEMENT*** papzSTEdge)
{
    return AX_SBREP_GUARD("ax_GetSLoopAllNonDegenSTEdge", [&] {
        st_FilterSTEdges(pzSLoop, pnSTEdge, papzSTEdge, [](AX_ELEMENT* pzSTEdge) {
            AX_ELEMENT* pzSEdge = nullptr;
            // A failed call raises out of the filter and ends the whole query, so no shortened
            // list is handed out.
            AX_SBREP_CALL("ax_GetSTEdgeSEdge", ax_GetSTEdgeSEdge(pzSTEdge, &pzSEdge));
            int eType = AX_SEDGE_TYPE_NONE;
            AX_SBREP_CALL("ax_GetSEdgeType", ax_GetSEdgeType(pzSEdge, &eType));
            // Only the degenerate type is dropped; an SEdge of type AX_SEDGE_TYPE_NONE counts as
            // non-degenerate.
            return eType != AX_SEDGE_TYPE_DEGENERATE;
        });
        return AX_SBREP_RC_OK;
    });
}

int ax_GetSLoopAllSTEdgeWithUvc(AX_ELEMENT* pzSLoop, int* pnSTEdge, AX_ELEMENT*** papzSTEdge)
{
    static const char* const acName = "ax_GetSLoopAllSTEdgeWithUvc";
    return AX_SBREP_GUARD(acName, [&] {
        st_FilterSTEdges(pzSLoop, pnSTEdge, papzSTEdge, [](AX_ELEMENT* pzSTEdge) {
            int nUvc = 0;
            // Both arrays are null because only the number of uv-curves matters.
            const int iRc = ax_GetSTEdgeAllUVCrvWithDirection(pzSTEdge, &nUvc, nullptr, nullptr);
            if (iRc != 0) {
                // Unlike in the non-degenerate query, a failure here is logged and counts as
                // having no uv-curve, so the other STEdges are still returned.
                ax_ErrorClear(acName, iRc, "ax_GetSTEdgeAllUVCrvWithDirection", __FILE__, __LINE__);
                return false;
            }
            return nUvc > 0;
        });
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

int ax_InsertSLoopSTEdge(AX_ELEMENT* pzSLoop, AX_ELEMENT* pzPosition, AX_ELEMENT* pzSTEdge)
{
    return AX_SBREP_GUARD("ax_InsertSLoopSTEdge", [&] {
        // The three handles are resolved and type-checked before the loop is touched. A null
        // position stays null and means the end of the list.
        mox::KxmAttribute* pzLoop = Util::GetQox3Attribute(pzSLoop, AX_SLOOP);
        mox::KxmAttribute* pzPositionAttr =
            pzPosition != nullptr ? Util::GetQox3Attribute(pzPosition, AX_STEDGE) : nullptr;
        mox::KxmAttribute* pzNew = Util::GetQox3Attribute(pzSTEdge, AX_STEDGE);
        // A position outside this loop is refused before anything changes.
        if (pzPosition != nullptr) {
            AX_ELEMENT* pzHolder = Util::GetSbrepParent(pzPosition, AX_SBREP_KEY_STEDGE, AX_SLOOP);
            KXU_CHECK(pzHolder == pzSLoop);
        }
        // The property is an ordered list: with S1, S2 in it and S2 as position, the result is S1,
        // new, S2.
        pzLoop->InsertElementProperty(AX_SBREP_KEY_STEDGE, mox::KxmSmartPtr<mox::KxmElement>(pzPositionAttr),
                                      mox::KxmSmartPtr<mox::KxmElement>(pzNew));
        return AX_SBREP_RC_OK;
    });
}

int ax_InsertSLoopSEdge(AX_ELEMENT* pzSLoop, AX_ELEMENT* pzPosition, AX_ELEMENT* pzSEdge, int eDir,
                        AX_ELEMENT** ppzSTEdge)
{
    static const char* const acName = "ax_InsertSLoopSEdge";
    return AX_SBREP_GUARD(acName, [&] {
        AX_ELEMENT* pzBody = Util::GetSbrepBody(pzSLoop, AX_SLOOP);
        // Loop and SEdge must share a body, as the new STEdge is created in it and links the two.
        // The spelling of this condition, inner spaces included, is the text
        // RefusedInsertionsMakeNothing looks for.
        KXU_CHECK(pzBody == Util::GetSbrepBody( pzSEdge, AX_SEDGE ));
        // Position, SEdge and direction are checked before the skeleton exists, so these refusals
        // need no cleanup.
        if (pzPosition != nullptr)
            Util::VerifyAttrType(pzPosition, AX_STEDGE);
        Util::VerifyAttrType(pzSEdge, AX_SEDGE);
        if (!ax_IsSbrepDirection(eDir))
            AX_RAISE("invalid direction");
        AX_ELEMENT* pzNew = Util::CreateSbrepSkeleton(pzBody, AX_STEDGE);
        // The chain stops at the first step that fails and keeps its number, 1 to 3, so that the
        // cleanup runs once and the raise below can still name the step.
        const int iRc = ax_InsertSLoopSTEdge(pzSLoop, pzPosition, pzNew) != 0 ? 1
                        : ax_SetSTEdgeDirection(pzNew, eDir) != 0    ? 2
                        : ax_SetSTEdgeSEdge(pzNew, pzSEdge) != 0     ? 3
                                                                     : 0;
        if (iRc != 0) {
            // After a failure in step 2 or 3 the STEdge already sits in the loop, so it has to be
            // deleted, not just forgotten.
            if (ax_delatr(&pzNew) != 0)
                ax_ErrorClear(acName, AX_SBREP_RC_FAILED, "ax_delatr", __FILE__, __LINE__);
            AX_RAISE(iRc == 1 ? "ax_InsertSLoopSTEdge" : iRc == 2 ? "ax_SetSTEdgeDirection" : "ax_SetSTEdgeSEdge");
        }
        if (ppzSTEdge != nullptr)
            *ppzSTEdge = pzNew;
        return AX_SBREP_RC_OK;
    });
}

int ax_AddSLoopSEdge(AX_ELEMENT* pzSLoop, AX_ELEMENT* pzSEdge, int eDir, AX_ELEMENT** ppzSTEdge)
{
    return AX_SBREP_GUARD("ax_AddSLoopSEdge", [&] {
        // A null position appends, so repeated calls build the loop in call order.
        AX_SBREP_CALL("ax_InsertSLoopSEdge", ax_InsertSLoopSEdge(pzSLoop, nullptr, pzSEdge, eDir, ppzSTEdge));
        return AX_SBREP_RC_OK;
    });
}

int ax_CreateSLoopTemporaryLoop(AX_ELEMENT* pzSLoop, AX_ELEMENT** ppzTempLoop,
                                std::map<AX_ELEMENT*, AX_ELEMENT*>* pmapUvcSTEdge)
{
    return AX_SBREP_GUARD("ax_CreateSLoopTemporaryLoop", [&] {
        KXU_CHECK(ppzTempLoop);
        *ppzTempLoop = nullptr;
        st_SbrepBlock<AX_ELEMENT*> zSTEdge;
        AX_SBREP_CALL("ax_GetSLoopAllSTEdge", ax_GetSLoopAllSTEdge(pzSLoop, zSTEdge.Count(), zSTEdge.Out()));
        AX_ELEMENT* pzLoop = nullptr;
        AX_SBREP_CALL("ax_addlop2", ax_addlop2(nullptr, -1, &pzLoop));
        *ppzTempLoop = pzLoop;
        for (int i = 0; i < zSTEdge.Size(); ++i) {
            st_SbrepBlock<AX_ELEMENT*> zUvc;
            st_SbrepBlock<int> zDir;
            // zUvc and zDir run in parallel: zDir[j] is the sense of zUvc[j] relative to the
            // STEdge.
            Util::GetSbrepChildUVCrv(zSTEdge[i], zUvc.Count(), zUvc.Out(), zDir.Out());
            for (int j = 0; j < zUvc.Size(); ++j) {
                int eFlag = 0;
                // ax_getdir is used because it also settles a flag not yet determined; a raw 0
                // would match neither sense.
                AX_SBREP_CALL("ax_getdir", ax_getdir(zUvc[j], &eFlag));
                AX_ELEMENT* pzEdge = nullptr;
                if (ax_GetUvcEdge(zUvc[j], &pzEdge) != 0 || pzEdge == nullptr)
                    AX_RAISE("ax_GetUvcEdge");
                AX_ELEMENT* pzNew = nullptr;
                // Two senses are combined: uv-curve against STEdge and uv-curve against edge. If
                // they are equal, the STEdge runs along the edge: 1 and 1, or -1 and -1, give
                // ALONG, while 1 and -1 give AGAINST.
                const int eNewDir = zDir[j] == eFlag ? AX_SBREP_DIR_ALONG : AX_SBREP_DIR_AGAINST;
                AX_SBREP_CALL("ax_adduv2",
                              ax_adduv2(nullptr, pzEdge, nullptr, eNewDir, 0, 0, 0, 0, nullptr, nullptr, &pzNew));
                // Appending in this nested order makes the loop follow the STEdges, and the
                // uv-curves within an STEdge.
                AX_SBREP_CALL("ax_atlpuv2", ax_atlpuv2(pzLoop, pzNew));
                if (pmapUvcSTEdge != nullptr)
                    (*pmapUvcSTEdge)[pzNew] = zSTEdge[i];
            }
        }
        return AX_SBREP_RC_OK;
    });
}
