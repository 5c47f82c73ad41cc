// Checks that refuse a merge whose face would close on itself, wrap round a
// pole of its surface or cross the seam of a closed surface.
#include "vuq_simplify/face_merge/sp_CheckMergeableFaces.h"
#include "vuq_simplify/face_merge/st_CheckMergeableFaces.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_element/factory/ax_GetVertexAllFace.h"
#include "vuq_element/factory/ax_RemoveDegenEdge.h"
#include "vuq_geometry/check/gm_CheckNbfOpnClsForDiv.h"
#include "vuq_geometry/interface/query/analytic/gm_ApproximateGeneralSurf2Analytic.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_simplify/face_merge/sp_HandleMergeableFaces.h"
#include "vuq_simplify/framework/sp_MergeFacesTolerance.h"
#include "vuq_topology/edge_sequence/KtpEdgeLoopArrays.h"
#include "vuq_topology/edge_sequence/ax_CreateEdgeLoopsFromFaces.h"
#include "vuq_topology/edge_sequence/ax_CreateTemporaryLoop.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_IsVertexOnSeam.h"
#include "vuq_topology/face_extension/temporary_loop/ax_ConnectTrimmingVertices.h"
#include "vuq_topology/illegal_face/KtpDirectedEdge.h"
#include "vuq_topology/seam_pole/ax_AdjustSeamOfRevSrf3.h"
#include "vuq_uv/ax_CreateDgnCrvOnSurface.h"
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <vector>

namespace {

using ElementVector = std::vector<AX_ELEMENT*>;

// The temporary face of the merged result and its trimmed surface, gone
// when the test ends.
struct TemporaryFace {
    AX_ELEMENT* pzFace = nullptr;
    TemporaryFace() = default;
    TemporaryFace(const TemporaryFace&) = delete;
    TemporaryFace& operator=(const TemporaryFace&) = delete;
    // A failed deletion is only warned about, because the destructor may run while an error is
    // unwinding, and throwing from it would end the program.
    ~TemporaryFace()
    {
        if (pzFace != nullptr && ax_dlfcal(0, pzFace) != 0)
            ax_Warn("st_IsInvalidMerge", 0, "ax_dlfcal");
    }
};

bool st_Has(const ElementVector& v, const AX_ELEMENT* p)
{
    return std::find(v.begin(), v.end(), p) != v.end();
}

void st_AddNoOverlap(ElementVector* pv, AX_ELEMENT* p)
{
    if (!st_Has(*pv, p))
        pv->push_back(p);
}

ElementVector st_List(AX_ELEMENT* pzParent, int iListType)
{
    int n = 0;
    KutAxBlock<AX_ELEMENT*> z;
    if (ax_GetAllElement(pzParent, iListType, &n, z.Out()) != 0)
        AX_RAISE("ax_GetAllElement");
    return ElementVector(z.Get(), z.Get() + (z.Get() != nullptr ? n : 0));
}

bool st_IsDegenerateEdge(AX_ELEMENT* pzEdge)
{
    AX_ELEMENT* pzCurve = nullptr;
    int iDegen = 0;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr ||
        ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
        AX_RAISE("ax_GetCurveDegenFlag");
    return iDegen == 1;
}

// Whether an edge with a degenerate curve ends at the vertex.
bool st_IsRelatedToDegenerateCrv(AX_ELEMENT* pzVertex)
{
    int n = 0;
    KutAxBlock<AX_ELEMENT*> z;
    if (ax_GetVertexAllEdge(pzVertex, &n, z.Out()) != 0)
        AX_RAISE("ax_GetVertexAllEdge");
    for (int i = 0; i < n; ++i)
        if (st_IsDegenerateEdge(z[static_cast<size_t>(i)]))
            return true;
    return false;
}

// The vertices of the degenerate uv-curves on a surface boundary that
// start and end at one vertex, in the first loops of the faces.
ElementVector st_CollectVertexAtPole(const ElementVector& vFace)
{
    ElementVector vPole;
    for (AX_ELEMENT* pzFace : vFace) {
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
            AX_RAISE("ax_GetFaceFirstLoop");
        for (AX_ELEMENT* pzUvc : st_List(pzLoop, AX_LIST_LOOP_UVC)) {
            int bDegen = 0, iBnd = 0;
            if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0 || ax_GetUvcBndFlag(pzUvc, &iBnd) != 0)
                AX_RAISE("st_StoreVertexAtPole");
            // Kept are uv-curves that are degenerate and carry a boundary flag other than 0 and
            // -1, so one shrunk to a point away from the boundary is passed over.
            if (bDegen == 0 || iBnd == 0 || iBnd == -1)
                continue;
            AX_ELEMENT *pzEdge = nullptr, *pzStart = nullptr, *pzEnd = nullptr;
            if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr ||
                ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
                AX_RAISE("st_StoreVertexAtPole");
            // The edge must close on one vertex; that vertex stands for the pole, and two faces
            // meeting there add it once.
            if (pzStart != nullptr && pzStart == pzEnd)
                st_AddNoOverlap(&vPole, pzStart);
        }
    }
    return vPole;
}

// Every edge at the vertex used twice or more, and every face at it in the
// set.
bool st_IsVtxSurroundedByFaceList(AX_ELEMENT* pzVertex, const ElementVector& vFace)
{
    int nEdge = 0;
    KutAxBlock<AX_ELEMENT*> zEdge;
    if (ax_GetVertexAllEdge(pzVertex, &nEdge, zEdge.Out()) != 0)
        AX_RAISE("st_IsVtxWithManifoldEdges");
    for (int i = 0; i < nEdge; ++i) {
        int nUvc = 0;
        if (ax_GetEdgeNumUvc(zEdge[static_cast<size_t>(i)], &nUvc) != 0)
            AX_RAISE("st_CheckManifoldEdge");
        // An edge with fewer than two uv-curves is a free border, so the faces leave a gap at the
        // vertex and cannot surround it.
        if (nUvc < 2)
            return false;
    }
    int nFace = 0;
    KutAxBlock<AX_ELEMENT*> zFace;
    if (ax_GetVertexAllFace(pzVertex, &nFace, zFace.Out()) != 0)
        AX_RAISE("ax_GetVertexAllFace");
    if (static_cast<size_t>(nFace) > vFace.size())
        return false;
    for (int i = 0; i < nFace; ++i)
        if (!st_Has(vFace, zFace[static_cast<size_t>(i)]))
            return false;
    return true;
}

// Whether the faces merged would make a face of bad shape: boundary loops
// that do not match their holes, a pole they surround, a seam in a first
// loop.
bool st_ExcludeFaceWithSeamsAfterMergingFaces(const ElementVector& vFace)
{
    int nInner = 0;
    for (AX_ELEMENT* pzFace : vFace) {
        int nLoop = 0;
        KutAxBlock<AX_ELEMENT*> zLoop;
        if (ax_GetFaceAllLoop(pzFace, &nLoop, zLoop.Out()) != 0)
            AX_RAISE("ax_GetFaceAllLoop");
        // Counts the loops beyond the first, taken as holes; a face without loops adds 0 rather
        // than -1.
        nInner += std::max(0, nLoop - 1);
    }
    KtpEdgeLoopArrays zLoops;
    ElementVector v = vFace;
    if (ax_CreateEdgeLoopsFromFaces2(static_cast<int>(v.size()), v.data(), 1, &zLoops.n, &zLoops.an,
                                     &zLoops.aap) != 0)
        AX_RAISE("ax_CreateEdgeLoopsFromFaces2");
    // The union may have one outer loop plus the holes its faces already had. Two faces without
    // holes give a limit of 1, so a union with 2 loops, such as a ring, is refused; with one hole
    // each the limit is 3. No loop at all means that the faces leave no border, which is refused
    // too.
    if (zLoops.n <= 0 || zLoops.n > nInner + 1)
        return true;
    // A pole matters only when the set closes round it; it would then lie inside the merged face
    // instead of on its border.
    for (AX_ELEMENT* pzVertex : st_CollectVertexAtPole(vFace))
        if (st_IsVtxSurroundedByFaceList(pzVertex, vFace))
            return true;
    for (AX_ELEMENT* pzFace : vFace) {
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
            AX_RAISE("ax_GetFaceFirstLoop");
        int nSeam = 0;
        KutAxBlock<int32_t> zSeam;
        if (ax_CreateSeamIndexTable(pzLoop, &nSeam, zSeam.Out()) != 0)
            AX_RAISE("ax_CreateSeamIndexTable");
        if (nSeam > 0)
            return true;
    }
    return false;
}

// Run on each face before the pole search, which finds poles only through degenerate uv-curves in
// the loops. A failure is only warned about, and the checks go on with the curves present.
void st_CreateDegenerateCurves(const double adTol[3], AX_ELEMENT* pzFace)
{
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
        AX_RAISE("ax_GetFaceTSur");
    if (ax_CreateDgnCrvOnSurface(adTol, pzTSur) != 0)
        ax_Warn("sp_CheckClosedResultAfterMergingFaces", 0, "ax_CreateDgnCrvOnSurface");
}

AX_ELEMENT* st_Vertex(AX_ELEMENT* pzEdge, int iEnd)
{
    AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
    if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
        AX_RAISE("ax_GetEdgeVertices");
    return iEnd == 0 ? pzStart : pzEnd;
}

// Removes the common edges at the vertex, then those at the far ends of
// each removed one.
void st_ElliminateEdgesConnectedToVertex(AX_ELEMENT* pzVertex, ElementVector* pvEdge)
{
    ElementVector vRemoved;
    for (AX_ELEMENT* pzEdge : *pvEdge)
        if (st_Vertex(pzEdge, 0) == pzVertex || st_Vertex(pzEdge, 1) == pzVertex)
            vRemoved.push_back(pzEdge);
    // All edges at the vertex leave the list before the recursion starts, so each deeper call sees
    // a shorter list and a chain that closes on itself still ends. With common edges a-b, b-c and
    // x-y, a call at a removes a-b, then b-c through b, and leaves x-y.
    for (AX_ELEMENT* pzEdge : vRemoved)
        pvEdge->erase(std::remove(pvEdge->begin(), pvEdge->end(), pzEdge), pvEdge->end());
    for (AX_ELEMENT* pzEdge : vRemoved) {
        AX_ELEMENT* pzStart = st_Vertex(pzEdge, 0);
        // For an edge that closes on one vertex both ends are the same, so the far end equals
        // pzVertex and is skipped below.
        AX_ELEMENT* pzFar = pzStart == pzVertex ? st_Vertex(pzEdge, 1) : pzStart;
        if (pzFar != nullptr && pzFar != pzVertex)
            st_ElliminateEdgesConnectedToVertex(pzFar, pvEdge);
    }
}

// Common edges chained to the merge edge continue the same contact between the two sides and must
// not count as a second one. What survives in the list is either a separate contact or a chain
// held at a vertex with a degenerate curve.
void st_ElliminateConnectedEdges(AX_ELEMENT* pzMergeEdge, ElementVector* pvEdge)
{
    for (int iEnd = 0; iEnd < 2; ++iEnd) {
        AX_ELEMENT* pzVertex = st_Vertex(pzMergeEdge, iEnd);
        if (pzVertex != nullptr && !st_IsRelatedToDegenerateCrv(pzVertex))
            st_ElliminateEdgesConnectedToVertex(pzVertex, pvEdge);
    }
}

// Whether the uv-curve's 3D curve crosses the seam, or the vertex before it
// joins opposite sides of the seam.
bool st_CheckUvcCrossingLoop(const double adTol[3], NF_SURFACE* pzSurface, AX_ELEMENT* pzUvc, AX_ELEMENT* pzPrev)
{
    int bDegen = 0;
    if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0)
        AX_RAISE("ax_CheckUvcDegen");
    // A degenerate uv-curve has no extent in space that could cross a seam, so it is passed over.
    if (bDegen != 0)
        return false;
    AX_ELEMENT *pzEdge = nullptr, *pzCurve = nullptr;
    NW_CURVE* pzGeometry = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr || ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 ||
        ax_GetCurveGeometryPtr(pzCurve, &pzGeometry) != 0 || pzGeometry == nullptr)
        AX_RAISE("ax_GetCurveGeometryPtr");
    bool bCrossing = false;
    if (ax_IsCurveCrossingSeamOfNbf(adTol, pzSurface, pzGeometry, &bCrossing) != 0)
        AX_RAISE("ax_IsCurveCrossingSeamOfNbf");
    if (bCrossing)
        return true;
    // In a loop of one uv-curve the predecessor is the curve itself, and there is no joint between
    // two edges to test.
    if (pzPrev == nullptr || pzPrev == pzUvc)
        return false;
    int bPrevDegen = 0;
    if (ax_CheckUvcDegen(pzPrev, &bPrevDegen) != 0)
        AX_RAISE("ax_CheckUvcDegen");
    if (bPrevDegen != 0)
        return false;
    AX_ELEMENT* pzPrevEdge = nullptr;
    int iPrevDir = 0, iDir = 0;
    if (ax_GetUvcEdge(pzPrev, &pzPrevEdge) != 0 || pzPrevEdge == nullptr ||
        ax_GetUvcDirectionFlag(pzPrev, &iPrevDir) != 0 || ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0)
        AX_RAISE("ax_GetUvcDirectionFlag");
    // A curve may stop exactly at the seam without crossing it, so the joint is tested as well,
    // with the previous edge first. A direction flag of 1 gives +1 and any other value -1, which
    // turns both edges to run in loop order.
    return ax_IsVertexConnectingOppositeSideOfSeam(pzSurface, vuq::KtpDirectedEdge(pzPrevEdge, iPrevDir == 1 ? 1 : -1),
                                                   vuq::KtpDirectedEdge(pzEdge, iDir == 1 ? 1 : -1), false);
}

// The return value only tells whether the test ran; the answer is in *pbIsCrossing, which stays
// false until the first crossing settles it. The surface need not be the face's own, which lets
// callers try a candidate surface on existing loops.
int st_IsFaceCrossingSeamOfClosedNbf(AX_ELEMENT* pzFace, NF_SURFACE* pzSurface, bool bOuterOnly, bool* pbIsCrossing)
{
    return KXU_GUARD_RC("st_IsFaceCrossingSeamOfClosedNbf", 99, [&] {
        AX_CHECK(pbIsCrossing);
        *pbIsCrossing = false;
        double adTol[3] = {};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        ElementVector vLoop;
        if (bOuterOnly) {
            AX_ELEMENT* pzLoop = nullptr;
            if (ax_GetFaceFirstOuterLoop(pzFace, &pzLoop) != 0)
                AX_RAISE("ax_GetFaceFirstOuterLoop");
            if (pzLoop != nullptr)
                vLoop.push_back(pzLoop);
        } else {
            vLoop = st_List(pzFace, AX_LIST_FACE_LOOP);
        }
        for (AX_ELEMENT* pzLoop : vLoop) {
            const ElementVector vUvc = st_List(pzLoop, AX_LIST_LOOP_UVC);
            for (size_t i = 0; i < vUvc.size(); ++i) {
                // The predecessor wraps round: with 4 uv-curves, index 0 takes (0 + 4 - 1) % 4 =
                // 3. The size is added before subtracting because 0 - 1 would wrap in size_t.
                AX_ELEMENT* pzPrev = vUvc[(i + vUvc.size() - 1) % vUvc.size()];
                if (st_CheckUvcCrossingLoop(adTol, pzSurface, vUvc[i], pzPrev)) {
                    *pbIsCrossing = true;
                    return 0;
                }
            }
        }
        return 0;
    });
}

// Closed in either direction after the flags are reset and tested again.
bool st_IsClosedCandidate(const double adTol[3], NF_SURFACE* pzSurface)
{
    // The reset writes into the caller's surface, so that the test below does not start from flags
    // set earlier under another tolerance.
    if (ac_SetNbfCloseFlag(pzSurface, 0, -1) != 0 || ac_SetNbfCloseFlag(pzSurface, 1, -1) != 0)
        AX_RAISE("ac_SetNbfCloseFlag");
    int iU = 0, iV = 0;
    if (gm_CheckNbfOpnClsForDiv_opt(adTol, pzSurface, 1, &iU, &iV) != 0)
        AX_RAISE("gm_CheckNbfOpnClsForDiv_opt");
    return iU > 0 || iV > 0;
}

ElementVector st_GroupFaces(AX_ELEMENT* pzFace, AX_ELEMENT* pzAttr)
{
    if (pzAttr == nullptr)
        return {pzFace};
    int n = 0;
    KutAxBlock<AX_ELEMENT*> z;
    if (sp_GetInfoMergeableFaces(pzAttr, &n, z.Out(), nullptr) != 0)
        AX_RAISE("sp_GetInfoMergeableFaces");
    return ElementVector(z.Get(), z.Get() + n);
}

// Mode 0: a temporary face on the candidate surface bounded by the union's
// outer loops must not cross the surface's seam.
bool st_IsInvalidMergeByTemporaryFace(const double adTol[3], AX_ELEMENT* const apzFace[2],
                                      AX_ELEMENT* const apzAttr[2], NF_SURFACE** ppzSurface)
{
    // The first face's trimmed surface serves as the pattern and the copy takes the candidate
    // surface, so the loops built below refer to the candidate rather than to the old surface.
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetFaceTSur(apzFace[0], &pzTSur) != 0 || pzTSur == nullptr)
        AX_RAISE("ax_GetFaceTSur");
    AX_ELEMENT* pzNewTSur = nullptr;
    if (ax_CopyTSurAndSurfaceSkeleton(pzTSur, *ppzSurface, &pzNewTSur) != 0 || pzNewTSur == nullptr)
        AX_RAISE("ax_CopyTSurAndSurfaceSkeleton");
    int iMaxFace = 0;
    // The new id is one above the highest face id, so the temporary face does not clash with an
    // existing one.
    if (ax_mxfcid2(&iMaxFace) != 0)
        AX_RAISE("ax_mxfcid2");
    TemporaryFace zFace;
    if (ax_addfac2(nullptr, pzNewTSur, iMaxFace + 1, 1, 0, 1, 1, 0, 0, &zFace.pzFace) != 0 || zFace.pzFace == nullptr)
        AX_RAISE("ax_addfac2");
    ElementVector vFace;
    for (int i = 0; i < 2; ++i)
        for (AX_ELEMENT* p : st_GroupFaces(apzFace[i], apzAttr != nullptr ? apzAttr[i] : nullptr))
            st_AddNoOverlap(&vFace, p);
    KtpEdgeLoopArrays zLoops;
    if (ax_CreateEdgeLoopsFromFaces2(static_cast<int>(vFace.size()), vFace.data(), 1, &zLoops.n, &zLoops.an,
                                     &zLoops.aap) != 0)
        AX_RAISE("ax_CreateEdgeLoopsFromFaces2");
    for (int i = 0; i < zLoops.n; ++i) {
        AX_ELEMENT* pzLoop = nullptr;
        int bOpen = 0;
        if (ax_CreateTemporaryLoop2(zLoops.an[i], zLoops.aap[i], pzNewTSur, &pzLoop, &bOpen) != 0 ||
            pzLoop == nullptr)
            AX_RAISE("ax_CreateTemporaryLoop2");
        if (ax_PushBack(pzLoop, zFace.pzFace, AX_LIST_FACE_LOOP) != 0)
            AX_RAISE("ax_PushBack");
    }
    // Degenerate edges taken over with the old faces' loops go first; degenerate curves are then
    // made anew for the candidate surface, whose poles may lie elsewhere.
    if (ax_RemoveDegenEdgeInFace(zFace.pzFace) != 0)
        AX_RAISE("ax_RemoveDegenEdgeInFace");
    if (ax_CreateDgnCrvOnSurface(adTol, pzNewTSur) != 0)
        ax_Warn("st_IsInvalidMerge", 0, "ax_CreateDgnCrvOnSurface");

    grh::SurfaceHolder zAnalytic;
    int bReplaced = 0;
    if (gm_ApproximateGeneralSurf2Analytic2(adTol, *ppzSurface, 0, 62, &bReplaced, &zAnalytic.p) != 0) {
        ax_Warn("st_IsInvalidMerge", 0, "gm_ApproximateGeneralSurf2Analytic2");
        nfFreNbf(&zAnalytic.p);
    }
    NF_SURFACE* pzSeamSurface = zAnalytic.p != nullptr ? zAnalytic.p : *ppzSurface;
    int bChanged = 0;
    grh::SurfaceHolder zMoved;
    // The place of the seam on a closed surface can be chosen, so a crossing is judged only after
    // trying to move the seam out of the face's way. If that fails, the test goes on with the seam
    // where it is.
    if (ax_AdjustSeamToFace2(pzSeamSurface, zFace.pzFace, 0, &bChanged, &zMoved.p) != 0) {
        ax_Warn("st_IsInvalidMerge", 0, "ax_AdjustSeamToFace2");
    } else if (bChanged != 0 && zMoved.p != nullptr) {
        // Ownership of the moved surface passes to the caller: the old candidate is freed and
        // replaced, so no copy of the old pointer may be used after this.
        nfFreNbf(ppzSurface);
        *ppzSurface = zMoved.p;
        zMoved.p = nullptr;
    }
    bool bCrossing = false;
    if (st_IsFaceCrossingSeamOfClosedNbf(zFace.pzFace, *ppzSurface, false, &bCrossing) != 0)
        AX_RAISE("st_IsFaceCrossingSeamOfClosedNbf");
    return bCrossing;
}

}  // namespace

// The answer is in *pbClosed, 0 or 1; the return value reports errors. A count other than two
// faces is answered as not closed. Without apzAttr only the shape of the two faces together is
// tested and pzEdge may be null; with it each side may stand for a whole group, and the borders
// the two sides share are examined as well.
int sp_CheckClosedResultAfterMergingFaces(const double adTol[3], double, AX_ELEMENT* pzEdge, int nFace,
                                          AX_ELEMENT* const* apzFace, AX_ELEMENT* const* apzAttr, int* pbClosed)
{
    static const char* const acName = "sp_CheckClosedResultAfterMergingFaces";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pbClosed);
        *pbClosed = 0;
        if (nFace != 2)
            return 0;
        AX_CHECK(adTol && apzFace && apzFace[0] && apzFace[1]);
        if (apzAttr == nullptr) {
            for (int i = 0; i < 2; ++i)
                st_CreateDegenerateCurves(adTol, apzFace[i]);
            *pbClosed = st_ExcludeFaceWithSeamsAfterMergingFaces({apzFace[0], apzFace[1]}) ? 1 : 0;
            return 0;
        }
        AX_CHECK(pzEdge);
        ElementVector vFace, avEdge[2];
        for (int i = 0; i < 2; ++i) {
            for (AX_ELEMENT* p : st_GroupFaces(apzFace[i], apzAttr[i])) {
                st_AddNoOverlap(&vFace, p);
                st_CreateDegenerateCurves(adTol, p);
            }
            int n = 0;
            KutAxBlock<AX_ELEMENT*> z;
            // A lone face gives all its edges, a group only its outer loop, so edges between faces
            // of the same group are left out.
            if (apzAttr[i] == nullptr) {
                if (ax_CollectAllEdgeInFace(apzFace[i], &n, z.Out()) != 0)
                    return ax_Fail(acName, 16, "ax_CollectAllEdgeInFace");
            } else if (sp_GetMergeableFacesOuterLoop(apzAttr[i], &n, z.Out()) != 0) {
                return ax_Fail(acName, 14, "sp_GetMergeableFacesOuterLoop");
            }
            avEdge[i].assign(z.Get(), z.Get() + (z.Get() != nullptr ? n : 0));
        }
        if (st_ExcludeFaceWithSeamsAfterMergingFaces(vFace)) {
            *pbClosed = 1;
            return 0;
        }
        ElementVector vCommon;
        for (AX_ELEMENT* p : avEdge[0])
            if (p != pzEdge && !st_IsDegenerateEdge(p) && st_Has(avEdge[1], p))
                st_AddNoOverlap(&vCommon, p);
        // The merge edge is then the only contact, and one contact does not close the union into a
        // ring.
        if (vCommon.empty())
            return 0;
        // This must run before the loop below. With merge edge a-b and common edges b-c and c-d,
        // the edge c-d touches neither a nor b and would be taken for a second contact, although
        // it only continues the first.
        st_ElliminateConnectedEdges(pzEdge, &vCommon);
        AX_ELEMENT* apzMergeVertex[2] = {st_Vertex(pzEdge, 0), st_Vertex(pzEdge, 1)};
        for (AX_ELEMENT* p : vCommon) {
            AX_ELEMENT* apzVertex[2] = {st_Vertex(p, 0), st_Vertex(p, 1)};
            bool bShared = false;
            for (AX_ELEMENT* q : apzVertex)
                bShared = bShared || q == apzMergeVertex[0] || q == apzMergeVertex[1];
            // A remaining edge that touches neither merge vertex is a separate contact. With merge
            // edge a-b and a common edge r-s left over, the two sides meet twice and the union
            // closes on itself.
            if (!bShared) {
                *pbClosed = 1;
                return 0;
            }
            // An edge can still touch the merge edge where its chain was not followed, at a vertex
            // with a degenerate curve. One such vertex on either edge is enough to count the union
            // as closing round a pole.
            for (AX_ELEMENT* q : {apzMergeVertex[0], apzMergeVertex[1], apzVertex[0], apzVertex[1]})
                if (q != nullptr && st_IsRelatedToDegenerateCrv(q)) {
                    *pbClosed = 1;
                    return 0;
                }
        }
        return 0;
    });
}

// Mode 1 tests the two faces' own outer loops against the candidate surface and uses neither
// pzEdge nor the groups; any other mode checks how the groups touch and then builds a temporary
// merged face. The candidate's closed flags are rewritten either way, and outside mode 1
// *ppzSurface may be freed and replaced, so callers must read it again afterwards.
int st_IsInvalidMerge(const double adTol[3], AX_ELEMENT* pzEdge, AX_ELEMENT* const apzFace[2],
                      AX_ELEMENT* const apzAttr[2], NF_SURFACE** ppzSurface, bool* pbIsInvalid)
{
    return KXU_GUARD_RC("st_IsInvalidMerge", 99, [&] {
        AX_CHECK(pbIsInvalid);
        *pbIsInvalid = false;
        AX_CHECK(ppzSurface && *ppzSurface);
        if (sp_GetMergeFacesSeamCheckMode() == 1) {
            // A surface open in both directions has no seam to cross, so the merge is accepted at
            // once.
            if (!st_IsClosedCandidate(adTol, *ppzSurface))
                return 0;
            for (int i = 0; i < 2; ++i) {
                bool bCrossing = false;
                if (st_IsFaceCrossingSeamOfClosedNbf(apzFace[i], *ppzSurface, true, &bCrossing) != 0)
                    AX_RAISE("st_IsFaceCrossingSeamOfClosedNbf");
                if (bCrossing) {
                    *pbIsInvalid = true;
                    return 0;
                }
            }
            return 0;
        }
        // Only the closed test sees this array, whose third tolerance is twice the merge
        // tolerance: 0.01 gives 0.02. The later steps get adTol unchanged.
        const double adTol2[3] = {adTol[0], adTol[1], 2.0 * sp_GetMergeFacesTolerance()};
        if (!st_IsClosedCandidate(adTol2, *ppzSurface))
            return 0;
        int bClosed = 0;
        // Runs before the temporary face is built, so a merge refused here creates none and leaves
        // *ppzSurface in place.
        if (sp_CheckClosedResultAfterMergingFaces(adTol, 0.0, pzEdge, 2, apzFace, apzAttr, &bClosed) != 0)
            AX_RAISE("sp_CheckClosedResultAfterMergingFaces");
        if (bClosed != 0) {
            *pbIsInvalid = true;
            return 0;
        }
        *pbIsInvalid = st_IsInvalidMergeByTemporaryFace(adTol, apzFace, apzAttr, ppzSurface);
        return 0;
    });
}
