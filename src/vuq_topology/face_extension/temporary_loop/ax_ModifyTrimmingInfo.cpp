/*
 * Swaps a run of a face's loop for up to three new edges, or leaves that loop alone and covers the
 * area between with an extra face. A record is first turned into a list of edges with senses that
 * leads from the run's start to its end, and both ways of applying it use that list and the
 * collected run. A loop change depends on its order: find the uv-curve behind the run, refuse a
 * run that contains it, insert before it, delete the run last. Chained records follow by recursion
 * in the same mode.
 */
#include "vuq_topology/face_extension/temporary_loop/ax_ModifyTrimmingInfo.h"

#include "vuq_topology/edge_sequence/KtpStepError.h"
#include "vuq_topology/edge_sequence/ax_GetAllUvcBetween2Uvc.h"
#include "vuq_topology/face_extension/temporary_loop/ax_CopyUvc2NewLoop.h"
#include "vuq_topology/face_extension/temporary_loop/ax_IsFreeEdgeArrayOfFaceGroupBorder.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/add_copy/ax_PushBackUvc.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/factory/ax_CreateFaceFromOuterLoop.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <vector>

namespace {

const char* const NAME = "ax_ModifyTrimmingInfo";
const char* const FILL = "st_CreateNewFace2FillArea";

// An edge to lay into a loop, with iDir 1 to run along it and -1 to run against it.
struct NewEdge {
    AX_ELEMENT* pzEdge;
    int iDir;
};

// The uv-curves from the first to the last, in loop order.
std::vector<AX_ELEMENT*> st_Run(AX_ELEMENT* pzFirst, AX_ELEMENT* pzLast)
{
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    if (ax_GetAllUvcBetween2Uvc(pzFirst, pzLast, &n, &ap) != 0)
        KTP_RAISE(12, "ax_GetAllUvcBetween2Uvc");
    // The array is copied so that it can be freed here; a null array gives an empty run.
    std::vector<AX_ELEMENT*> v(ap, ap + (ap != nullptr ? n : 0));
    void* pv = ap;
    ax_free(&pv);
    return v;
}

// A new face on the trimmed surface of the run's face, in the same shells,
// whose loop runs along the new edges and back along the run.
int st_CreateNewFace2FillArea(const std::vector<AX_ELEMENT*>& vRun, const std::vector<NewEdge>& vNew)
{
    return KTP_STEP_GUARD(FILL, [&] {
        if (vRun.empty())
            KTP_RAISE(1, "no UVC");
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetUvcFace(vRun[0], &pzFace) != 0 || pzFace == nullptr)
            KTP_RAISE(11, "ax_GetUvcFace");
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
            KTP_RAISE(12, "ax_GetFaceTSur");
        int iLoopId = 0;
        if (ax_mxlpid2(&iLoopId) != 0)
            KTP_RAISE(13, "ax_mxlpid2");
        AX_ELEMENT* pzNewFace = nullptr;
        if (ax_CopyFaceSkeleton(pzFace, pzTSur, &pzNewFace) != 0 || pzNewFace == nullptr)
            KTP_RAISE(21, "ax_CopyFaceSkeleton");
        if (ax_CopyFaceTFaceRelation(pzFace, pzNewFace) != 0)
            KTP_RAISE(41, "ax_CopyFaceTFaceRelation");
        AX_ELEMENT* pzLoop = nullptr;
        // The loop's id is one past the value ax_mxlpid2 gave.
        if (ax_addlop2(pzNewFace, iLoopId + 1, &pzLoop) != 0 || pzLoop == nullptr)
            KTP_RAISE(22, "ax_addlop2");
        for (const NewEdge& z : vNew) {
            AX_ELEMENT* pzUvc = nullptr;
            if (ax_adduv2(pzTSur, z.pzEdge, nullptr, z.iDir, -1, 0, 0, 0, nullptr, nullptr, &pzUvc) != 0 ||
                pzUvc == nullptr)
                KTP_RAISE(31, "ax_adduv2");
            // A uv-curve that could not be appended belongs to no loop yet, so it is deleted
            // before the error is raised; a failed deletion is cleared so that code 32 is still
            // the one reported.
            if (ax_PushBackUvc(pzUvc, pzLoop) != 0) {
                if (ax_deluvc(1, pzUvc) != 0)
                    ax_ErrorClearHere(FILL, 32, "ax_deluvc");
                KTP_RAISE(32, "ax_PushBackUvc");
            }
        }
        const int64_t lLoop = reinterpret_cast<int64_t>(pzLoop);
        for (AX_ELEMENT* pzUvc : vRun)
            if (ax_CopyUvc2NewLoopInReversedOrder(pzUvc, lLoop) != 0)
                KTP_RAISE(33, "ax_CopyUvc2NewLoopInReversedOrder");
        return 0;
    });
}

int st_ModifyOne(AX_TRIMMING_INFO* pzInfo, int iMode)
{
    return KTP_STEP_GUARD(NAME, [&] {
        if (pzInfo->pzLastUvc == nullptr)
            return 0;
        std::vector<NewEdge> vNew;
        // The path goes out along the start edge, across the connecting edge and back against the
        // end edge.
        const NewEdge aSame[3] = {
            {pzInfo->pzStartIntEdgeUsed, 1}, {pzInfo->pzConnectEdge, 1}, {pzInfo->pzEndIntEdgeUsed, -1}};
        // The same path walked from the other end: order and senses are both reversed. With an end
        // edge (2, 2) to (0.5, 1.8), a connecting edge (2, 1) to (0.5, 1.8) and no start edge, the
        // loop runs (2, 2), (0.5, 1.8), (2, 1).
        const NewEdge aOpposite[3] = {
            {pzInfo->pzEndIntEdgeUsed, 1}, {pzInfo->pzConnectEdge, -1}, {pzInfo->pzStartIntEdgeUsed, -1}};
        for (const NewEdge& z : pzInfo->fSameDirection ? aSame : aOpposite)
            if (z.pzEdge != nullptr)
                vNew.push_back(z);
        AX_ELEMENT* pzN = nullptr;
        // The uv-curve behind the run is the anchor for the insertions, so it is found while the
        // run is still in place.
        if (ax_GetUvcNextInLoop(pzInfo->pzLastUvc, &pzN) != 0 || pzN == nullptr)
            KTP_RAISE(11, "ax_GetUvcNextInLoop");
        const std::vector<AX_ELEMENT*> vRun = st_Run(pzInfo->pzFirstUvc, pzInfo->pzLastUvc);
        if (iMode == AX_MODIFY_TRIM_MAY_FILL) {
            std::vector<AX_ELEMENT*> vEdge;
            for (AX_ELEMENT* pzUvc : vRun) {
                AX_ELEMENT* pzEdge = nullptr;
                if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
                    KTP_RAISE(14, "ax_GetUvcEdge");
                vEdge.push_back(pzEdge);
            }
            int bAll = 0;
            // If the border test itself fails, only a warning is given and the loop is changed as
            // in the other mode.
            if (ax_IsFreeEdgeArrayOfFaceGroupBorder(static_cast<int>(vEdge.size()), vEdge.data(), &bAll) != 0) {
                ax_Warn(NAME, 0, "ax_IsFreeEdgeArrayOfFaceGroupBorder");
            } else if (bAll) {
                if (st_CreateNewFace2FillArea(vRun, vNew) != 0)
                    KTP_RAISE(15, FILL);
                return 0;
            }
        }
        // When the run goes all the way round, its follower is its own first uv-curve, and the
        // anchor would be deleted with the run. The check stands before the first change to the
        // loop.
        if (std::find(vRun.begin(), vRun.end(), pzN) != vRun.end()) {
            ax_ErrorPushHere(NAME, 0, "Removing whole loop?");
            return 20;
        }
        // The new uv-curves first: the run's deletion must not empty the
        // loop, and a failure here leaves the loop as it was but for the
        // new uv-curves already in it.
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetUvcTSur(pzN, &pzTSur) != 0 || pzTSur == nullptr)
            KTP_RAISE(31, "ax_GetUvcTSur");
        // Each insertion lands directly before the anchor, so the list keeps its order: after A, B
        // and C the loop reads run, A, B, C, anchor.
        for (const NewEdge& z : vNew) {
            AX_ELEMENT* pzUvc = nullptr;
            if (ax_adduv2(pzTSur, z.pzEdge, nullptr, z.iDir, -1, 0, 0, 0, nullptr, nullptr, &pzUvc) != 0 ||
                pzUvc == nullptr)
                KTP_RAISE(32, "ax_adduv2");
            if (ax_InsertBeforeUvc(pzN, pzUvc) != 0) {
                if (ax_deluvc(1, pzUvc) != 0)
                    ax_ErrorClearHere(NAME, 33, "ax_deluvc");
                KTP_RAISE(33, "ax_InsertBeforeUvc");
            }
        }
        // The edge and its use count are read before the deletion, as the uv-curve is gone
        // afterwards. A count of 1 means this was the last use and the edge goes too; an edge also
        // used by the temporary loop has 2 and stays.
        for (AX_ELEMENT* pzUvc : vRun) {
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
                KTP_RAISE(21, "ax_GetUvcEdge");
            int nUvc = 0;
            if (ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0)
                KTP_RAISE(22, "ax_GetEdgeNumUvc");
            if (ax_deluvc(1, pzUvc) != 0)
                KTP_RAISE(23, "ax_deluvc");
            if (nUvc == 1 && ax_dlegal(pzEdge) != 0)
                KTP_RAISE(24, "ax_dlegal");
        }
        return 0;
    });
}

} // namespace

int ax_ModifyTrimmingInfo(AX_TRIMMING_INFO* pzInfo, int iMode)
{
    if (pzInfo == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    // The record's own failure keeps its code and stops the chain before the next record is
    // touched.
    if (const int iRc = st_ModifyOne(pzInfo, iMode); iRc != 0)
        return iRc;
    // A failure further down the chain comes back as 41 whatever its own code was, so a 20 from
    // the second record is seen as 41 by the caller of the first.
    if (pzInfo->bHasNext && pzInfo->pzNext != nullptr && ax_ModifyTrimmingInfo(pzInfo->pzNext, iMode) != 0)
        return ax_Fail(NAME, 41, NAME);
    return 0;
}
