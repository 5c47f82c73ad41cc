/*
 * Closes cracks along the loops formed by a body's free work edges. The body run collects these
 * edges and sends them through the same loop cleaning twice, first for cracks with one new mid
 * face beside them, then for cracks with two, and finally clears isolated work edges by id. Within
 * a pass each loop is simplified, marked, turned into a temporary loop, cleaned and freed of that
 * loop again before the next one starts. Cleaning can delete edges, so ids rather than pointers
 * decide what is still there, and the edges are collected anew between the passes.
 */
#include "vuq_simplify/fillet_removal/sp_CleanMidFaceOfWorkEdgeLoopInBody.h"

#include "vuq_simplify/fillet_removal/sp_CleanFilletMidFaceAllInBody.h"
#include "vuq_simplify/fillet_removal/sp_FillFilletWorkEdgesInBody3.h"
#include "vuq_simplify/fillet_removal/sp_IsIsolateEdgeToBeRemoved.h"
#include "vuq_simplify/fillet_removal/sp_MarkFilletWorkEdge.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/edge_sequence/ax_ClassifyEdgesIntoEdgeLoops.h"
#include "vuq_topology/edge_sequence/ax_CreateTemporaryLoop.h"
#include "vuq_topology/face_extension/temporary_loop/ax_RemoveTemporaryLoopWithoutSurface.h"
#include "vuq_topology/face_extension/temporary_loop/ax_SimplifyFreeEdgeArray.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"

#include <vector>

namespace {

// The loops of ax_ClassifyEdgesIntoEdgeLoops, freed on every way out.
struct LoopSet {
    int nLoop = 0;
    int* anSize = nullptr;
    AX_ELEMENT*** aapzEdge = nullptr;
    ~LoopSet()
    {
        // The inner arrays go first, because their addresses are held in the outer one. With
        // aapzEdge still null the loop does not run, whatever nLoop says.
        for (int i = 0; aapzEdge != nullptr && i < nLoop; ++i) {
            void* pv = aapzEdge[i];
            ax_free(&pv);
        }
        void* pv = aapzEdge;
        ax_free(&pv);
        pv = anSize;
        ax_free(&pv);
    }
};

// Holds the simplified edge array of one loop. Declared inside the loop body, it frees the array
// at each continue and return; only the pointer array goes, the edges stay in the body.
struct EdgeBlock {
    AX_ELEMENT** apz = nullptr;
    ~EdgeBlock()
    {
        void* pv = apz;
        ax_free(&pv);
    }
};

// A failed lookup is the normal answer for a deleted edge, so its error is cleared and not passed
// on. An empty list gives true, which is why the caller tests for that separately.
bool st_AllEdgesExist(const std::vector<int32_t>& viId)
{
    for (const int32_t iId : viId) {
        AX_ELEMENT* pz = nullptr;
        if (ax_ckegid(iId, &pz) != 0 || pz == nullptr) {
            erClear();
            return false;
        }
    }
    return true;
}

// Fills two parallel vectors, entry i of both standing for the same edge. When nothing is found or
// the collection fails they keep their old content, so callers must pass them in empty.
int st_CollectWorkEdges(AX_ELEMENT* pzBody, std::vector<AX_ELEMENT*>* pvpzEdge, std::vector<int32_t>* pviId)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    int32_t* ai = nullptr;
    const int iRc = sp_CollectAllFreeWorkEdges(pzBody, 0, &n, &apz, &ai);
    if (iRc == 0 && n > 0 && apz != nullptr && ai != nullptr) {
        pvpzEdge->assign(apz, apz + n);
        pviId->assign(ai, ai + n);
    }
    void* pv = apz;
    ax_free(&pv);
    pv = ai;
    ax_free(&pv);
    return iRc;
}

} // namespace

int st_CleanMidFacesRelatedToEdges(const double adTol[3], double dTol, double dAngle, int iSimpMode, int iCrackMode,
                                   int nEdge, AX_ELEMENT** apzEdge)
{
    static const char* const acName = "st_CleanMidFacesRelatedToEdges";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        // Also covers a body without work edges, where the caller's empty vector may hand over a
        // null array.
        if (nEdge <= 0)
            return 0;
        LoopSet zLoops;
        if (ax_ClassifyEdgesIntoEdgeLoops(nEdge, apzEdge, 1, &zLoops.nLoop, &zLoops.anSize, &zLoops.aapzEdge) != 0)
            return ax_Fail(acName, 11, "ax_ClassifyEdgesIntoEdgeLoops");
        if (zLoops.nLoop <= 0 || zLoops.anSize == nullptr || zLoops.aapzEdge == nullptr)
            return 0;
        // Ids first: cleaning one loop may delete the edges of a later one.
        std::vector<std::vector<int32_t>> vviId(static_cast<size_t>(zLoops.nLoop));
        for (int i = 0; i < zLoops.nLoop; ++i)
            for (int j = 0; j < zLoops.anSize[i]; ++j) {
                int32_t iId = -1;
                if (ax_getidx(zLoops.aapzEdge[i][j], &iId) != 0)
                    return ax_Fail(acName, 14, "ax_getidx");
                vviId[static_cast<size_t>(i)].push_back(iId);
            }
        for (int i = 0; i < zLoops.nLoop; ++i) {
            const std::vector<int32_t>& viId = vviId[static_cast<size_t>(i)];
            // One lost edge drops the whole loop, since the rest no longer closes. The pointers in
            // aapzEdge[i] may be used only after this test: if loop 0 consumed an edge of loop 2,
            // loop 2 is passed over here.
            if (viId.empty() || !st_AllEdgesExist(viId))
                continue;
            int nSimple = 0;
            EdgeBlock zSimple;
            if (ax_SimplifyFreeEdgeArray(adTol, zLoops.anSize[i], zLoops.aapzEdge[i], iSimpMode, &nSimple,
                                         &zSimple.apz) != 0) {
                // A loop that cannot be simplified stays unmarked and does not stop the others.
                ax_Warn(acName, 0, "ax_SimplifyFreeEdgeArray");
                continue;
            }
            if (nSimple <= 0 || zSimple.apz == nullptr)
                continue;
            // The marks go on the simplified edges, which need not be the collected ones. They are
            // set before the temporary loop exists and stay even if the cleaning then fails.
            for (int j = 0; j < nSimple; ++j) {
                int bWork = 0;
                if (sp_IsFilletWorkEdge(zSimple.apz[j], &bWork) != 0)
                    return ax_Fail(acName, 12, "sp_IsFilletWorkEdge");
                if (bWork == 0 && sp_MarkFilletWorkEdge(zSimple.apz[j], 1) != 0)
                    return ax_Fail(acName, 13, "sp_MarkFilletWorkEdge");
            }
            AX_ELEMENT* pzLoop = nullptr;
            // Starts as open, so the crack cleaning runs only when the call reports a closed loop.
            int bOpen = 1;
            if (ax_CreateTemporaryLoop(nSimple, zSimple.apz, &pzLoop, &bOpen) != 0 || pzLoop == nullptr)
                return ax_Fail(acName, 21, "ax_CreateTemporaryLoop");
            // The temporary loop goes also when the cleaning failed: a faceless
            // loop left behind would break the shell.
            if (bOpen == 0)
                if (const int iRc = sp_CleanMidFaceCrackInTemporaryLoop(pzLoop, dTol, dAngle, iCrackMode))
                    ax_Warn(acName, iRc, "sp_CleanMidFaceCrackInTemporaryLoop");
            if (ax_RemoveTemporaryLoopWithoutSurface(pzLoop, 0) != 0)
                return ax_Fail(acName, 23, "ax_RemoveTemporaryLoopWithoutSurface");
        }
        return 0;
    });
}

int sp_CleanMidFaceOfWorkEdgeLoopInBody(_AX_BODY* pzBody, double dTol, double dAngle)
{
    static const char* const acName = "sp_CleanMidFaceOfWorkEdgeLoopInBody";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 1, "ax_GetTol");
        AX_ELEMENT* const pzBodyElm = reinterpret_cast<AX_ELEMENT*>(pzBody);
        std::vector<AX_ELEMENT*> vpzEdge;
        std::vector<int32_t> viId;
        if (st_CollectWorkEdges(pzBodyElm, &vpzEdge, &viId) != 0)
            return ax_Fail(acName, 11, "sp_CollectAllFreeWorkEdges");
        if (st_CleanMidFacesRelatedToEdges(adTol, dTol, dAngle, 0, 0, static_cast<int>(vpzEdge.size()),
                                           vpzEdge.data()) != 0)
            return ax_Fail(acName, 12, "st_CleanMidFacesRelatedToEdges");
        // The first pass may have deleted, merged or newly marked edges, so both vectors are
        // emptied and filled again; the old pointers must not reach the second pass.
        vpzEdge.clear();
        viId.clear();
        if (st_CollectWorkEdges(pzBodyElm, &vpzEdge, &viId) != 0)
            return ax_Fail(acName, 13, "sp_CollectAllFreeWorkEdges");
        if (st_CleanMidFacesRelatedToEdges(adTol, dTol, dAngle, 0, 1, static_cast<int>(vpzEdge.size()),
                                           vpzEdge.data()) != 0)
            return ax_Fail(acName, 14, "st_CleanMidFacesRelatedToEdges");
        // Takes the ids of the second collection, not its pointers, as the second pass may have
        // deleted some of those edges.
        if (st_CleanWorkEdges(pzBodyElm, SP_ISO_MODE_TEMP_LOOP, viId) != 0)
            return ax_Fail(acName, 13, "st_CleanWorkEdges");
        return 0;
    });
}
