/*
 * Chains the valid directed edges into one open run, finds a loop of the face that passes through
 * both ends of the run, and replaces it by the run plus the loop's own stretch from the run's end
 * back to its start. Every refusal comes before the first change to the model, so a refused face
 * stays as it was. The new loop is completed before the old one is deleted, because the edges
 * common to both must still belong to the face when unused edges are removed. Aligning loop and
 * surface directions comes last.
 */
#include "vuq_topology/volume_cut/ax_RetrimFaceByEdgeData.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetLoopData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/factory/KelAutoTempElement.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_topology/seam_pole/ax_AlignLoopAndSurfaceDirection3.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <set>

namespace {

const char* const NAME = "ax_RetrimFaceByEdgeData";

enum : int {
    RC_NULL = 1,
    RC_FAILED = 99,
};

struct st_UvcUse {
    AX_ELEMENT* pzUvc;
    AX_ELEMENT* pzEdge;
    int iDir;
    AX_ELEMENT* pzStart;
    AX_ELEMENT* pzEnd;
};

// The UV curves of the loop in loop order, with their vertices by direction.
std::vector<st_UvcUse> st_LoopUses(AX_ELEMENT* pzLoop)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetLoopAllUVc(pzLoop, &n, &apz) != 0)
        AX_RAISE("ax_GetLoopAllUVc");
    // The array is copied and released at once, so a raise further down cannot leak it. A null
    // array gives an empty vector.
    std::vector<AX_ELEMENT*> vpzUvc(apz, apz + (apz != nullptr ? n : 0));
    void* pv = apz;
    ax_free(&pv);
    std::vector<st_UvcUse> v;
    for (AX_ELEMENT* pzUvc : vpzUvc) {
        st_UvcUse z{pzUvc, nullptr, 1, nullptr, nullptr};
        if (ax_GetUvcEdge(pzUvc, &z.pzEdge) != 0 || z.pzEdge == nullptr)
            AX_RAISE("ax_GetUvcEdge");
        if (ax_GetUvcDirectionFlag(pzUvc, &z.iDir) != 0)
            AX_RAISE("ax_GetUvcDirectionFlag");
        AX_ELEMENT *pzS = nullptr, *pzE = nullptr;
        if (ax_GetEdgeVertices(z.pzEdge, &pzS, &pzE) != 0)
            AX_RAISE("ax_GetEdgeVertices");
        // With direction -1 the curve runs against its edge: for an edge from P to Q the use
        // starts at Q and ends at P. The search for the kept part relies on these swapped
        // vertices.
        z.pzStart = z.iDir == -1 ? pzE : pzS;
        z.pzEnd = z.iDir == -1 ? pzS : pzE;
        v.push_back(z);
    }
    return v;
}

// Makes a uv-curve for the edge and attaches it to the loop right away, so callers must add the
// edges in loop order.
AX_ELEMENT* st_AddUvc(AX_ELEMENT* pzTSur, AX_ELEMENT* pzLoop, AX_ELEMENT* pzEdge, int iDir)
{
    AX_ELEMENT* pzUvc = nullptr;
    if (ax_adduv2(pzTSur, pzEdge, nullptr, iDir, -1, 0, 0, 0, nullptr, nullptr, &pzUvc) != 0 || pzUvc == nullptr)
        AX_RAISE("ax_adduv2");
    if (ax_atlpuv2(pzLoop, pzUvc) != 0)
        AX_RAISE("ax_atlpuv2");
    return pzUvc;
}

} // namespace

int ax_RetrimFaceByEdgeData(AX_ELEMENT* pzFace, const std::vector<vuq::KtpDirectedEdge>& vzEdgeData)
{
    if (pzFace == nullptr)
        return ax_Fail(NAME, RC_NULL, "NULL pointer");
    return KXU_GUARD_RC(NAME, static_cast<int>(RC_FAILED), [&]() -> int {
        // The run: the valid entries chained end to start.
        std::vector<vuq::KtpDirectedEdge> vzIn;
        for (const vuq::KtpDirectedEdge& z : vzEdgeData) {
            if (z.IsValid())
                vzIn.push_back(z);
        }
        if (vzIn.empty())
            return 0;
        // The run begins at the edge whose start vertex is not the end of another. For the input
        // 2-3, 1-2 the ends are {3, 2}, so the second edge, starting at 1, is first. Two such
        // edges mean several runs, none means a closed run, and both are refused.
        std::set<AX_ELEMENT*> setEnd;
        for (const vuq::KtpDirectedEdge& z : vzIn)
            setEnd.insert(z.GetEndVertex());
        int iFirst = -1;
        for (size_t i = 0; i < vzIn.size(); ++i) {
            if (setEnd.count(vzIn[i].GetStartVertex()) == 0) {
                if (iFirst >= 0)
                    return AX_NOT_AVAILABLE(NAME);
                iFirst = static_cast<int>(i);
            }
        }
        if (iFirst < 0)
            return AX_NOT_AVAILABLE(NAME);
        std::vector<vuq::KtpDirectedEdge> vzRun{vzIn[static_cast<size_t>(iFirst)]};
        std::vector<bool> vbUsed(vzIn.size(), false);
        vbUsed[static_cast<size_t>(iFirst)] = true;
        // Appends an unused edge that starts where the run ends and rescans from the beginning, so
        // the input may be in any order. It stops when a full scan finds nothing to add.
        for (bool bGrown = true; bGrown;) {
            bGrown = false;
            for (size_t i = 0; i < vzIn.size(); ++i) {
                if (!vbUsed[i] && vzIn[i].GetStartVertex() == vzRun.back().GetEndVertex()) {
                    vzRun.push_back(vzIn[i]);
                    vbUsed[i] = true;
                    bGrown = true;
                    break;
                }
            }
        }
        // Edges left over belong to a branch or to a separate closed ring beside the run. For A-B,
        // B-C, B-D the run takes A-B-C, and 2 of 3 edges leads to a refusal.
        if (vzRun.size() != vzIn.size())
            return AX_NOT_AVAILABLE(NAME);
        AX_ELEMENT* pzA = vzRun.front().GetStartVertex();
        AX_ELEMENT* pzB = vzRun.back().GetEndVertex();
        if (pzA == pzB)
            return AX_NOT_AVAILABLE(NAME);

        // The loop that holds both ends, and its part from b back to a.
        int nLoop = 0;
        AX_ELEMENT** apzLoop = nullptr;
        if (ax_GetFaceAllLoop(pzFace, &nLoop, &apzLoop) != 0)
            AX_RAISE("ax_GetFaceAllLoop");
        std::vector<AX_ELEMENT*> vpzLoop(apzLoop, apzLoop + (apzLoop != nullptr ? nLoop : 0));
        void* pvLoop = apzLoop;
        ax_free(&pvLoop);
        AX_ELEMENT* pzOldLoop = nullptr;
        std::vector<st_UvcUse> vzKept;
        std::vector<st_UvcUse> vzOld;
        for (AX_ELEMENT* pzLoop : vpzLoop) {
            const std::vector<st_UvcUse> v = st_LoopUses(pzLoop);
            const size_t n = v.size();
            // Starts at a curve leaving b and walks forward until one arrives at a. For a loop
            // a-p-b-q-a and a run from a to b, this keeps b-q and q-a. The index wraps with the
            // modulo, and the walk covers at most one turn.
            for (size_t ib = 0; ib < n && pzOldLoop == nullptr; ++ib) {
                if (v[ib].pzStart != pzB)
                    continue;
                std::vector<st_UvcUse> vzPart;
                for (size_t j = 0; j < n; ++j) {
                    const st_UvcUse& z = v[(ib + j) % n];
                    vzPart.push_back(z);
                    if (z.pzEnd == pzA) {
                        pzOldLoop = pzLoop;
                        vzKept = vzPart;
                        vzOld = v;
                        break;
                    }
                }
            }
            if (pzOldLoop != nullptr)
                break;
        }
        if (pzOldLoop == nullptr)
            return AX_NOT_AVAILABLE(NAME);

        int iType = -1;
        if (ax_GetLoopType(pzOldLoop, &iType) != 0)
            AX_RAISE("ax_GetLoopType");
        AX_ELEMENT* pzFirstLoop = nullptr;
        if (ax_GetFaceFirstLoop(pzFace, &pzFirstLoop) != 0)
            AX_RAISE("ax_GetFaceFirstLoop");
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetFaceTSur(pzFace, &pzTSur) != 0)
            AX_RAISE("ax_GetFaceTSur");
        int iId = 0;
        if (ax_mxlpid2(&iId) != 0)
            AX_RAISE("ax_mxlpid2");
        KelAutoTempElement zLoop;
        if (ax_addlop2(pzFace, iId + 1, zLoop.GetAddress()) != 0 || zLoop.Get() == nullptr)
            AX_RAISE("ax_addlop2");
        if (ax_SetLoopType(zLoop.Get(), iType) != 0)
            AX_RAISE("ax_SetLoopType");
        // The run ends at b, where the kept part begins, so adding the run first and the kept part
        // second gives a closed loop.
        for (const vuq::KtpDirectedEdge& z : vzRun)
            st_AddUvc(pzTSur, zLoop.Get(), z.GetEdge(), z.IsReversed() ? -1 : 1);
        for (const st_UvcUse& z : vzKept)
            st_AddUvc(pzTSur, zLoop.Get(), z.pzEdge, z.iDir == -1 ? -1 : 1);
        AX_ELEMENT* pzNewLoop = zLoop.Release();
        // Must precede the deletion, so that the loop being deleted is no longer the face's first
        // loop.
        if (pzOldLoop == pzFirstLoop && ax_SetFaceFirstLoop(pzFace, pzNewLoop) != 0)
            AX_RAISE("ax_SetFaceFirstLoop");
        if (ax_dellop(1, pzOldLoop) != 0)
            AX_RAISE("ax_dellop");

        // Edges of the cut-off part that no face uses any more go.
        std::set<AX_ELEMENT*> setSeen;
        // Goes through all edges of the old loop. Those in the kept part already have a uv-curve
        // in the new loop and so still count a face. An edge used twice in the loop is handled
        // once, since the second visit could find it already deleted.
        for (const st_UvcUse& z : vzOld) {
            if (!setSeen.insert(z.pzEdge).second)
                continue;
            int nFace = 0;
            AX_ELEMENT** apzFace = nullptr;
            if (ax_GetEdgeAllFace(z.pzEdge, &nFace, &apzFace) != 0)
                AX_RAISE("ax_GetEdgeAllFace");
            void* pvFace = apzFace;
            ax_free(&pvFace);
            AX_ELEMENT* pzEdge = z.pzEdge;
            if (nFace == 0 && ax_dlegal(pzEdge) != 0)
                AX_RAISE("ax_dlegal");
        }
        if (ax_AlignLoopAndSurfaceDirection(pzFace, 2) != 0)
            AX_RAISE("ax_AlignLoopAndSurfaceDirection");
        return 0;
    });
}
