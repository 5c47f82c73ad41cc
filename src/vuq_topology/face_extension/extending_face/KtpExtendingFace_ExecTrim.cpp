/*
 * Applies the trimming edges of an extending face to the face itself, once the trim status asks
 * for it. Where the trimming edges or the reference edges close, the loop that holds the reference
 * edges is swapped for a new one; in other cases, or when that loop passes a seam, the face is
 * re-trimmed by edge data. The swap first chains the edges into a directed loop, then adds and
 * fills the new loop, and deletes the old one only after that. Dropping the mesh and aligning
 * directions come last, as they depend on the finished boundary.
 */
#include "vuq_topology/face_extension/extending_face/KtpExtendingFace.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetLoopData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_element/factory/KelAutoTempElement.h"
#include "vuq_element/factory/ax_GetEdgeUvcCorresponding2Face.h"
#include "vuq_topology/edge_sequence/ax_ClassifyEdgesIntoEdgeLoops.h"
#include "vuq_topology/face_extension/loop_face_tools/st_ExtendingFaceLoopTools.h"
#include "vuq_topology/face_extension/extending_face/st_ExtendingFaceSupport.h"
#include "vuq_topology/seam_pole/ax_AlignLoopAndSurfaceDirection3.h"
#include "vuq_topology/volume_cut/retrim/ax_RetrimFaceByEdgeData.h"

#include "mox_utility/base/KxuGuard.h"

#include <set>

namespace vuq {

namespace {

// A loop can also carry the unknown type; ExecTrim then settles it by the loop's place in the
// face.
enum : int {
    ST_LOOP_OUTER = 0,
    ST_LOOP_INNER = 1,
    ST_LOOP_UNKNOWN = -1,
};

// Whether the edges close into exactly one loop that holds them all.
bool st_IsOneClosedLoop(const std::vector<KtpDirectedEdge>& vzTrim)
{
    // Directions are dropped here: the classification gets the bare edges, and
    // st_MakeDirectedClosedLoop deals with direction later.
    std::vector<AX_ELEMENT*> vpzEdge;
    for (const KtpDirectedEdge& z : vzTrim)
        vpzEdge.push_back(z.GetEdge());
    int nLoop = 0;
    int* anSize = nullptr;
    AX_ELEMENT*** apzLoop = nullptr;
    const int rc = ax_ClassifyEdgesIntoEdgeLoops(static_cast<int>(vpzEdge.size()), vpzEdge.data(), 1, &nLoop,
                                                 &anSize, &apzLoop);
    // The loop's size is compared with the number of distinct edges, so an edge listed twice
    // counts once. One loop of three edges out of four distinct ones gives 3 against 4 and is
    // refused.
    const bool bOne = rc == 0 && nLoop == 1 && anSize != nullptr &&
                      anSize[0] == static_cast<int>(std::set<AX_ELEMENT*>(vpzEdge.begin(), vpzEdge.end()).size());
    // The arrays are released whatever the result was: first the edge list of each loop, then the
    // sizes and the outer array. The outer array must go last because it holds the pointers to the
    // lists.
    for (int i = 0; i < nLoop && apzLoop != nullptr; ++i) {
        void* pv = apzLoop[i];
        ax_free(&pv);
    }
    void* pvSize = anSize;
    ax_free(&pvSize);
    void* pvLoop = apzLoop;
    ax_free(&pvLoop);
    return bOne;
}

// A non-degenerate edge met twice (a seam) keeps the loop from being
// replaced as a whole.
bool st_LoopPassesEdgeTwice(AX_ELEMENT* pzLoop)
{
    int n = 0;
    exface::AxBlock<AX_ELEMENT*> zEdge;
    if (ax_GetLoopAllEdge(pzLoop, &n, &zEdge.p) != 0)
        AX_RAISE("ax_GetLoopAllEdge");
    std::set<AX_ELEMENT*> setSeen;
    for (int i = 0; i < n; ++i) {
        AX_ELEMENT* pzCurve = nullptr;
        if (ax_GetEdgeCurve(zEdge.p[i], &pzCurve) != 0)
            AX_RAISE("ax_GetEdgeCurve");
        int iDegen = 0;
        if (pzCurve != nullptr && ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
            AX_RAISE("ax_GetCurveDegenFlag");
        // Edges without a curve or with a degenerate one are skipped, so meeting one of them twice
        // does not count as a seam.
        if (pzCurve == nullptr || iDegen != 0)
            continue;
        // The insertion reports false when the edge is already in the set, which is the second
        // pass.
        if (!setSeen.insert(zEdge.p[i]).second)
            return true;
    }
    return false;
}

} // namespace

int KtpExtendingFace::ExecTrim()
{
    return KXU_GUARD_RC("ExecTrim", 99, [&]() -> int {
        // With another status, or with no trimming edges, the result is 0 and the face stays
        // untouched.
        if (m_iTrimStatus != TRIM_STATUS_TO_TRIM)
            return 0;
        std::vector<KtpDirectedEdge> vzTrim;
        GetTrimEdges(&vzTrim);
        if (vzTrim.empty())
            return 0;

        // Closed reference edges choose the replacement even if the trimming edges do not close;
        // the chaining below then ends the call with -1.
        bool bReplace = st_IsOneClosedLoop(vzTrim) || m_zRefEdges.IsClosed();
        AX_ELEMENT* pzOldLoop = nullptr;
        if (bReplace) {
            // The loop to replace is found through the first reference edge and its uv curve on
            // this face, so at least one reference edge is required.
            const int nOrgEdge = m_zRefEdges.CountEdge();
            AX_CHECK(nOrgEdge > 0);
            AX_ELEMENT* pzUvc = nullptr;
            if (ax_GetEdgeUvcCorresponding2Face(m_zRefEdges.GetDirectedEdge(0).GetEdge(), m_pzFace, &pzUvc) != 0 ||
                pzUvc == nullptr)
                AX_RAISE("ax_GetEdgeUvcCorresponding2Face");
            if (ax_GetUvcLoop(pzUvc, &pzOldLoop) != 0 || pzOldLoop == nullptr)
                AX_RAISE("ax_GetUvcLoop");
            if (st_LoopPassesEdgeTwice(pzOldLoop))
                bReplace = false;
        }

        if (!bReplace) {
            if (ax_RetrimFaceByEdgeData(m_pzFace, vzTrim) != 0)
                AX_RAISE("ax_RetrimFaceByEdgeData");
            if (ax_SetFaceTrimStatus(m_pzFace, 0) != 0)
                AX_RAISE("ax_SetFaceTrimStatus");
            return 0;
        }

        // The new loop takes the number after the one read here.
        int iId = 0;
        if (ax_mxlpid2(&iId) != 0)
            AX_RAISE("ax_mxlpid2");
        int iType = ST_LOOP_UNKNOWN;
        if (ax_GetLoopType(pzOldLoop, &iType) != 0)
            AX_RAISE("ax_GetLoopType");
        AX_ELEMENT* pzFirstLoop = nullptr;
        if (ax_GetFaceFirstLoop(m_pzFace, &pzFirstLoop) != 0)
            AX_RAISE("ax_GetFaceFirstLoop");
        // With an unknown type, the face's first loop counts as outer and any other as inner. This
        // has to be read before the new loop joins the face.
        if (iType == ST_LOOP_UNKNOWN)
            iType = pzOldLoop == pzFirstLoop ? ST_LOOP_OUTER : ST_LOOP_INNER;

        std::vector<KtpDirectedEdge> vzLoop;
        // Nothing has changed yet: edges that cannot be chained round (the
        // chaining logged why) leave the face as it is.
        if (st_MakeDirectedClosedLoop(vzTrim, &vzLoop) != 0)
            return -1;

        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetFaceTSur(m_pzFace, &pzTSur) != 0)
            AX_RAISE("ax_GetFaceTSur");
        // The new loop goes again unless the old one could be replaced.
        KelAutoTempElement zLoop;
        // From here until ax_dellop the face holds both loops.
        if (ax_addlop2(m_pzFace, iId + 1, zLoop.GetAddress()) != 0 || zLoop.Get() == nullptr)
            AX_RAISE("ax_addlop2");
        if (ax_SetLoopType(zLoop.Get(), iType) != 0)
            AX_RAISE("ax_SetLoopType");
        // The uv curves are attached in chain order, which gives the new loop its sequence; a
        // reversed edge is entered with direction -1.
        for (const KtpDirectedEdge& z : vzLoop) {
            AX_ELEMENT* pzNewUvc = nullptr;
            if (ax_adduv2(pzTSur, z.GetEdge(), nullptr, z.IsReversed() ? -1 : 1, -1, 0, 0, 0, nullptr, nullptr,
                          &pzNewUvc) != 0 ||
                pzNewUvc == nullptr)
                AX_RAISE("ax_adduv2");
            if (ax_atlpuv2(zLoop.Get(), pzNewUvc) != 0)
                AX_RAISE("ax_atlpuv2");
        }
        // Only an outer loop is made the first one; replacing an inner loop leaves the first loop
        // as it is.
        if (iType == ST_LOOP_OUTER && ax_SetFaceFirstLoop(m_pzFace, zLoop.Get()) != 0)
            AX_RAISE("ax_SetFaceFirstLoop");
        if (ax_dellop(1, pzOldLoop) != 0)
            AX_RAISE("ax_dellop");
        // Released only once the old loop is gone. A failure after this point still returns 99,
        // but the face keeps its new loop.
        zLoop.Release();
        // The mesh of the old boundary would be measured again.
        if (ax_RemoveFaceMesh(m_pzFace) != 0)
            AX_RAISE("ax_RemoveFaceMesh");
        if (ax_AlignLoopAndSurfaceDirection(m_pzFace, 2) != 0)
            AX_RAISE("ax_AlignLoopAndSurfaceDirection");
        return 0;
    });
}

} // namespace vuq
