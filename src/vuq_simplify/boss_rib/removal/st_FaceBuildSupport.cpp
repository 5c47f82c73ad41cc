/*
 * Builds replacement faces piece by piece: the old face's trimmed surface carries a new empty
 * face, which gets loops, which are filled with copied uv-curves and new ones on connecting edges.
 * A failing step raises at once, and cleaning up is left to the caller's undo object. The order of
 * the append calls becomes the order of the curves in the loop.
 */
#include "vuq_simplify/boss_rib/removal/st_FaceBuildSupport.h"

#include "vuq_simplify/boss_rib/removal/st_AttachFace2SameShell.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/add_copy/ax_PushBackUvc.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/element_ops/properties/ax_CopyUvc.h"
#include "vuq_topology/edge_sequence/ax_GetAllUvcBetween2Uvc.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace bossrib {

AX_ELEMENT* FaceTSur(AX_ELEMENT* pzFace)
{
    AX_ELEMENT* pzTSur = nullptr;
    // Success with a null surface counts as failure too, so callers need no null check.
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
        AX_RAISE("ax_GetFaceTSur");
    return pzTSur;
}

// Errors are only logged here, since raising during stack unwinding would end the program. Loops
// go before faces, so no held loop is touched after its face is gone.
MadeUndo::~MadeUndo()
{
    for (AX_ELEMENT* pzLoop : m_vpzLoop)
        if (ax_dellop(1, pzLoop) != 0)
            ax_ErrorClearHere("MadeUndo", 0, "ax_dellop");
    for (AX_ELEMENT* pzFace : m_vpzFace)
        if (ax_delfac(0, pzFace) != 0)
            ax_ErrorClearHere("MadeUndo", 0, "ax_delfac");
}

AX_ELEMENT* NewFaceLike(AX_ELEMENT* pzFace, AX_ELEMENT* pzTSur, MadeUndo* pzUndo)
{
    AX_ELEMENT* pzNew = nullptr;
    if (ax_CopyFaceSkeleton(pzFace, pzTSur, &pzNew) != 0 || pzNew == nullptr)
        AX_RAISE("ax_CopyFaceSkeleton");
    // Held before attaching, so a raise in the next step still deletes the face.
    pzUndo->HoldFace(pzNew);
    if (st_AttachFace2SameShell(pzFace, pzNew) != 0)
        AX_RAISE("st_AttachFace2SameShell");
    return pzNew;
}

// With a largest id of 7, Next() gives 8, then 9. Loops added by other means are not noticed, so
// one object should serve a whole operation.
LoopIds::LoopIds()
{
    if (ax_mxlpid2(&m_iLast) != 0)
        AX_RAISE("ax_mxlpid2");
}

// The loop is not registered for undo; when its face is not held either, the caller must hold the
// loop.
AX_ELEMENT* AddLoop(AX_ELEMENT* pzFace, LoopIds* pzIds)
{
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_addlop2(pzFace, pzIds->Next(), &pzLoop) != 0 || pzLoop == nullptr)
        AX_RAISE("ax_addlop2");
    return pzLoop;
}

namespace {

// A uv-curve in no loop would stay on its edge as a use of no face.
void PushBackOrDelete(AX_ELEMENT* pzUvc, AX_ELEMENT* pzLoop)
{
    if (ax_PushBackUvc(pzUvc, pzLoop) == 0)
        return;
    if (ax_deluvc(1, pzUvc) != 0)
        ax_ErrorClearHere("PushBackOrDelete", 0, "ax_deluvc");
    AX_RAISE("ax_PushBackUvc");
}

} // namespace

// The originals stay in their own loop, so the old face remains whole until the caller deletes it.
void AppendCopies(AX_ELEMENT* pzLoop, const std::vector<AX_ELEMENT*>& vUvc)
{
    for (AX_ELEMENT* pzUvc : vUvc) {
        AX_ELEMENT* pzCopy = nullptr;
        if (ax_CopyUvc(pzUvc, &pzCopy) != 0 || pzCopy == nullptr)
            AX_RAISE("ax_CopyUvc");
        PushBackOrDelete(pzCopy, pzLoop);
    }
}

// iSense is the direction along the edge: after A-B and B-C, an edge made from A to C needs -1 to
// lead back to A.
void AppendEdge(AX_ELEMENT* pzTSur, AX_ELEMENT* pzLoop, AX_ELEMENT* pzEdge, int iSense)
{
    AX_ELEMENT* pzUvc = nullptr;
    if (ax_adduv2(pzTSur, pzEdge, nullptr, iSense, -1, 0, 0, 0, nullptr, nullptr, &pzUvc) != 0 || pzUvc == nullptr)
        AX_RAISE("ax_adduv2");
    PushBackOrDelete(pzUvc, pzLoop);
}

std::vector<AX_ELEMENT*> UvcsBetween(AX_ELEMENT* pzFirst, AX_ELEMENT* pzLast)
{
    return st_Collect("ax_GetAllUvcBetween2Uvc2", [&](int* pn, AX_ELEMENT*** papz) {
        return ax_GetAllUvcBetween2Uvc2(pzFirst, pzLast, 1, pn, papz);
    });
}

} // namespace bossrib
