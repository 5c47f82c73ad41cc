/*
 * Finds a part of a face that a neighbouring face covers as well, and cuts it away. From a vertex
 * of the face's outer loop the search follows free edges of a neighbour until they meet the loop
 * again, and this chain divides a trial copy in two. If a trial piece matches the neighbour by
 * mesh and touches no further face, the same division is made on the face itself, the matching
 * piece is deleted and the other takes the face's place. One work object holds the trial faces and
 * deletes them on the way out.
 */
#include "vuq_cleaner/topology_repair/st_RemoveDuplicateAreaInBody.h"

#include "mox_utility/base/KxuGuard.h"
#include "ts_utility/ts_runtime.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ac_FreeNbcArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_cleaner/topology_repair/st_DuplicateRemoval.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_CopyElementProperties.h"
#include "vuq_element/brep_edit/add_copy/ax_PushBackUvc.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_element/factory/ax_CollectVerticesInLoop.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_geometry/interface/query/curve/gm_CheckDuplicateNbs.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOnSurf.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/face_shell_check/ax_CheckFacesDuplicateByMesh.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_cllpar.h"
#include "vuq_uv/ax_cluvfc2.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_uv/query/ax_CheckLoopIncludeUVPnt.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Takes null and returns no failure, so clean-up can run from a destructor or an error path
// without replacing the code already on its way to the caller.
void st_LogDelete(const char* acName, AX_ELEMENT* pzFace)
{
    if (pzFace != nullptr && ax_delfac(0, pzFace) != 0)
        ax_ErrorClear(acName, 0, "ax_delfac", __FILE__, __LINE__);
}

// 0 stands for an id that could not be read.
int32_t st_IdOf(AX_ELEMENT* pz)
{
    int32_t iId = 0;
    if (ax_getidx(pz, &iId) != 0)
        return 0;
    return iId;
}

bool st_Has(const std::vector<AX_ELEMENT*>& v, AX_ELEMENT* p)
{
    return std::find(v.begin(), v.end(), p) != v.end();
}

// The start and end vertex of a UV curve in its loop.
int st_EndsOf(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzStart, AX_ELEMENT** ppzEnd)
{
    return ax_GetUvcInfoInLoop(pzUvc, nullptr, nullptr, ppzStart, ppzEnd, nullptr, nullptr);
}

// The walk carries its data as an integer; this turns it back into the stop element, the reverse
// of the cast in st_MakePiece.
int st_RemoveUvcVisitor(AX_ELEMENT* pzUvc, int64_t lStop)
{
    return st_RemoveUvcFromLoop(pzUvc, reinterpret_cast<AX_ELEMENT*>(static_cast<intptr_t>(lStop)));
}

// The sample arrays of the on-surface check, freed on every way out.
struct StSamples {
    int32_t n = 0;
    double* pdParam = nullptr;
    double* pdPoint = nullptr;
    // Pairs of u and v: sample k starts at pdUv[2 * k].
    double* pdUv = nullptr;
    StSamples() = default;
    StSamples(const StSamples&) = delete;
    StSamples& operator=(const StSamples&) = delete;
    ~StSamples()
    {
        for (double** pp : {&pdParam, &pdPoint, &pdUv}) {
            // ts_free wants the address of a void*, hence the local. The members keep their old
            // values, which only the end of the object's life allows.
            void* pv = *pp;
            ts_free(&pv);
        }
    }
};

// What a face's search holds: the face's body, the trial copy by id and the
// pieces not yet handed to the body, deleted on every way out.
struct StAreaWork {
    static constexpr const char* acName = "st_RemoveDuplicateArea";
    AX_ELEMENT* pzBody = nullptr;
    // A non-null entry is a face this object still has to delete. Setting it to null is how a
    // piece is handed over to the body.
    AX_ELEMENT* apzPiece[2] = {nullptr, nullptr};
    // The copy is kept by id and looked up again when it is to be deleted, so no pointer to it has
    // to stay valid in between.
    int32_t iCopyId = 0;
    bool bCopy = false;
    StAreaWork() = default;
    StAreaWork(const StAreaWork&) = delete;
    StAreaWork& operator=(const StAreaWork&) = delete;
    ~StAreaWork() { Clean(); }
    // May run more than once: entries are nulled and the flag dropped, so the destructor after a
    // Fail finds nothing left to delete.
    void Clean()
    {
        for (AX_ELEMENT*& p : apzPiece) {
            st_LogDelete(acName, p);
            p = nullptr;
        }
        if (bCopy) {
            st_LogDelete(acName, st_FindInBody(pzBody, AX_TYPE_FACE, iCopyId));
            bCopy = false;
        }
    }
    int Fail(int iCode, const char* acText)
    {
        // Deletions come first, so the record of the failure itself is written after whatever they
        // did to the error state.
        Clean();
        return ax_Fail(acName, iCode, acText);
    }
};

// A chain found for the face, running from the first to the second end in
// the neighbour's loop order.
struct StChain {
    AX_ELEMENT* pzNeighbour = nullptr;
    // Borrowed from the neighbour's loop, not owned; the neighbour has to stay as it is until the
    // second division has used them.
    std::vector<AX_ELEMENT*> vUvc;
    AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
};

// The walk from one free edge at vertex i. *pbFound when the chain reaches
// a later vertex of the loop and every edge of it lies inside the face.
int st_WalkChain(StAreaWork& w, const double adTol[3], double dTol, AX_ELEMENT* pzFace,
                 const std::vector<AX_ELEMENT*>& vVertex, size_t i, AX_ELEMENT* pzUvc0, AX_ELEMENT* pzNeighbour,
                 StChain* pzChain, bool* pbFound)
{
    *pbFound = false;
    int nEdge = 0;
    KutAxBlock<AX_ELEMENT*> zEdge;
    if (ax_CollectAllEdgeInFace(pzNeighbour, &nEdge, zEdge.Out()) != 0)
        return w.Fail(14, "ax_CollectAllEdgeInFace");
    if (nEdge < 1)
        return 0;
    KutAxBlock<AX_ELEMENT*> zChain;
    {
        void* pv = nullptr;
        if (ax_calloc(static_cast<size_t>(nEdge), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
            return w.Fail(15, "ax_calloc");
        *zChain.Out() = static_cast<AX_ELEMENT**>(pv);
    }
    AX_ELEMENT* pzStart = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
    if (st_EndsOf(pzUvc0, &pzStart, &pzEnd) != 0)
        return w.Fail(16, "ax_GetUvcInfoInLoop");
    // An edge closed on one vertex has no far end to walk to.
    if (pzStart == pzEnd)
        return 0;
    AX_ELEMENT* const pzVi = vVertex[i];
    AX_ELEMENT* pzFar = nullptr;
    bool bReversed = false;
    if (pzStart == pzVi) {
        // The walk goes away from vertex i. If the edge starts there, it follows the neighbour's
        // loop order; if the edge ends there, it runs against that order and the chain has to be
        // turned round at the end.
        pzFar = pzEnd;
    } else if (pzEnd == pzVi) {
        pzFar = pzStart;
        bReversed = true;
    } else {
        // Handled with ax_ErrorClear and 0 instead of a failure, so the search goes on with the
        // next edge.
        ax_ErrorClear(w.acName, 17, "internal error", __FILE__, __LINE__);
        return 0;
    }

    int m = 0;
    AX_ELEMENT* pzCur = pzUvc0;
    AX_ELEMENT* pzCurEnd = pzEnd;  // the end of pzCur in its loop
    // nEdge is both the length of zChain and the limit of steps. As each step stores one curve, m
    // cannot run past the array.
    for (int iStep = 0; iStep < nEdge; ++iStep) {
        zChain[static_cast<size_t>(m++)] = pzCur;
        // Only vertices after i count as an arrival; a chain ending at an earlier vertex could
        // already be met from there. Reaching an earlier one does not stop the walk.
        if (std::find(vVertex.begin() + static_cast<std::ptrdiff_t>(i) + 1, vVertex.end(), pzFar) != vVertex.end()) {
            for (int k = 0; k < m; ++k) {
                AX_ELEMENT* pzEdge = nullptr;
                if (ax_GetUvcEdge(zChain[static_cast<size_t>(k)], &pzEdge) != 0 || pzEdge == nullptr)
                    return w.Fail(31, "ax_GetUvcEdge");
                // The costly geometric test waits until the chain has closed on the loop. One edge
                // outside the face rejects the whole chain; it is not extended to a further
                // vertex.
                int bInside = 0;
                if (st_IsEdgeInsideNoRelatedFace(adTol, dTol, pzEdge, pzFace, &bInside) != 0)
                    return w.Fail(32, "st_IsEdgeInsideNoRelatedFace");
                if (bInside == 0)
                    return 0;
            }
            pzChain->pzNeighbour = pzNeighbour;
            pzChain->vUvc.assign(zChain.Get(), zChain.Get() + m);
            // Example: the loop has vertices A, B, C, i is at A, and the neighbour has curves C to
            // P and P to A. The walk stores P-A, then C-P; reversed they read C-P, P-A, with ends
            // C and A, so the chain again follows the neighbour's loop.
            if (bReversed) {
                std::reverse(pzChain->vUvc.begin(), pzChain->vUvc.end());
                pzChain->apzEnd[0] = pzFar;
                pzChain->apzEnd[1] = pzVi;
            } else {
                pzChain->apzEnd[0] = pzVi;
                pzChain->apzEnd[1] = pzFar;
            }
            *pbFound = true;
            return 0;
        }
        AX_ELEMENT* pzNext = nullptr;
        // Keeps the walk in one sense: leaving through the curve's loop end means the next curve,
        // leaving through its start the previous one.
        const int iRc = pzFar == pzCurEnd ? ax_GetUvcNextInLoop(pzCur, &pzNext) : ax_GetUvcPrevInLoop(pzCur, &pzNext);
        if (iRc != 0)
            return w.Fail(21, "ax_GetUvcPrev/NextInLoop");
        // Back at the first curve, the whole neighbour loop has been walked without an arrival.
        if (pzNext == nullptr || pzNext == pzUvc0)
            return 0;
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(pzNext, &pzEdge) != 0 || pzEdge == nullptr)
            return w.Fail(23, "ax_GetUvcEdge");
        int nUvc = 0;
        if (ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0)
            return w.Fail(24, "ax_GetEdgeNumUvc");
        // An edge with a second UV curve is no free border any more, so the chain breaks off here.
        if (nUvc != 1)
            return 0;
        if (st_EndsOf(pzNext, &pzStart, &pzEnd) != 0)
            return w.Fail(25, "ax_GetUvcInfoInLoop");
        if (pzStart == pzEnd)
            return 0;
        // The vertex shared with the previous curve is the one just reached; the other end becomes
        // the new far end.
        if (pzFar == pzStart) {
            pzFar = pzEnd;
        } else if (pzFar == pzEnd) {
            pzFar = pzStart;
        } else {
            ax_ErrorClear(w.acName, 26, "internal error", __FILE__, __LINE__);
            return 0;
        }
        pzCur = pzNext;
        pzCurEnd = pzEnd;
    }
    return 0;
}

// pzBody is the face's, current until the work is cleaned up.
int st_RemoveDuplicateAreaImpl(AX_ELEMENT* pzFace, AX_ELEMENT* pzBody)
{
    StAreaWork w;
    w.pzBody = pzBody;
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return w.Fail(1, "ax_GetTol");
    double dTol = 0.0;
    if (ax_GetTolByIndex(6, &dTol) != 0)
        return w.Fail(2, "ax_GetTolByIndex");
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetFaceFirstOuterLoop(pzFace, &pzLoop) != 0)
        return w.Fail(3, "ax_GetFaceFirstOuterLoop");
    if (pzLoop == nullptr)
        return 0;
    int nVertex = 0;
    KutAxBlock<AX_ELEMENT*> zVertex;
    if (ax_CollectVerticesInLoop(pzLoop, &nVertex, zVertex.Out(), nullptr) != 0)
        return w.Fail(4, "ax_CollectVerticesInLoop");
    // The order of this list decides what counts as a later vertex in st_WalkChain. A negative
    // count is taken as an empty list.
    const std::vector<AX_ELEMENT*> vVertex(zVertex.Get(), zVertex.Get() + std::max(nVertex, 0));
    int nLoopEdge = 0;
    KutAxBlock<AX_ELEMENT*> zLoopEdge;
    if (ax_CollectAllEdgeInLoop(pzLoop, &nLoopEdge, zLoopEdge.Out()) != 0)
        return w.Fail(5, "ax_CollectAllEdgeInLoop");
    const std::vector<AX_ELEMENT*> vLoopEdge(zLoopEdge.Get(), zLoopEdge.Get() + std::max(nLoopEdge, 0));

    StChain zChain;
    bool bFound = false;
    // The last vertex has no later one to reach, so it is never a starting point: with four
    // vertices i runs from 0 to 2.
    for (size_t i = 0; !bFound && i + 1 < vVertex.size(); ++i) {
        int nEdge = 0;
        KutAxBlock<AX_ELEMENT*> zEdge;
        if (ax_GetVertexAllEdge(vVertex[i], &nEdge, zEdge.Out()) != 0)
            return w.Fail(11, "ax_GetVertexAllEdge");
        for (int e = 0; !bFound && e < nEdge; ++e) {
            AX_ELEMENT* pzEdge = zEdge[static_cast<size_t>(e)];
            // Only edges that leave the outer loop at this vertex can begin a chain; the loop's
            // own edges are its border.
            if (st_Has(vLoopEdge, pzEdge))
                continue;
            int nUvc = 0;
            KutAxBlock<AX_ELEMENT*> zUvc;
            if (ax_GetEdgeAllUvc(pzEdge, &nUvc, zUvc.Out()) != 0)
                return w.Fail(12, "ax_GetEdgeAllUvc");
            // Exactly one UV curve means a free edge, and zUvc[0] then names the only face on it.
            if (nUvc != 1)
                continue;
            AX_ELEMENT* pzNeighbour = nullptr;
            if (ax_GetUvcFace(zUvc[0], &pzNeighbour) != 0 || pzNeighbour == nullptr)
                return w.Fail(13, "ax_GetUvcFace");
            if (pzNeighbour == pzFace)
                continue;
            const int iRc = st_WalkChain(w, adTol, dTol, pzFace, vVertex, i, zUvc[0], pzNeighbour, &zChain, &bFound);
            if (iRc != 0)
                return iRc;
        }
    }
    // The search stops at the first chain found. If its trial comes to nothing below, the face is
    // left alone and no second chain is tried in this call.
    if (!bFound)
        return 0;

    const int m = static_cast<int>(zChain.vUvc.size());
    AX_ELEMENT* pzNeighbour = zChain.pzNeighbour;
    AX_ELEMENT* pzCopy = nullptr;
    // The trial runs on a copy, so the face keeps its loops while the pieces are still being
    // judged.
    if (ax_CopyFace(pzFace, 0, nullptr, 1, nullptr, &pzCopy) != 0 || pzCopy == nullptr)
        return w.Fail(41, "ax_CopyFace");
    w.iCopyId = st_IdOf(pzCopy);
    w.bCopy = true;
    int bDivided = 0;
    // With bShell 0 the trial pieces are not put into the face's shell and get no attributes or
    // properties.
    if (st_DivideFaceByEdge(pzCopy, m, zChain.vUvc.data(), zChain.apzEnd, 0, &bDivided, w.apzPiece) != 0)
        return w.Fail(42, "st_DivideFaceByEdge");
    if (bDivided == 0)
        return 0;

    int iDuplicate = -1;
    // Each piece is compared alone with the whole neighbour. The first match wins, so piece 0 is
    // taken even if piece 1 would match too.
    for (int p = 0; p < 2 && iDuplicate < 0; ++p) {
        int bDuplicate = 0;
        if (ax_CheckFacesDuplicateByMesh(g_adDuplicateMeshTol, 1, &w.apzPiece[p], 1, &pzNeighbour, dTol,
                                         &bDuplicate) != 0)
            return w.Fail(43, "ax_CheckFacesDuplicateByMesh");
        if (bDuplicate != 0)
            iDuplicate = p;
    }
    if (iDuplicate < 0)
        return 0;

    // The piece may only touch the face, its copies and the neighbour.
    const std::vector<AX_ELEMENT*> vAllowed = {pzFace, pzCopy, pzNeighbour, w.apzPiece[0], w.apzPiece[1]};
    int nDupEdge = 0;
    KutAxBlock<AX_ELEMENT*> zDupEdge;
    if (ax_CollectAllEdgeInFace(w.apzPiece[iDuplicate], &nDupEdge, zDupEdge.Out()) != 0)
        return w.Fail(51, "ax_CollectAllEdgeInFace");
    // Looks at every UV curve on the edges of the piece, because a face joined there would lose
    // its connection when the piece is deleted.
    for (int e = 0; e < nDupEdge; ++e) {
        int nUvc = 0;
        KutAxBlock<AX_ELEMENT*> zUvc;
        if (ax_GetEdgeAllUvc(zDupEdge[static_cast<size_t>(e)], &nUvc, zUvc.Out()) != 0)
            return w.Fail(52, "ax_GetEdgeAllUvc");
        for (int u = 0; u < nUvc; ++u) {
            AX_ELEMENT* pzUvcFace = nullptr;
            if (ax_GetUvcFace(zUvc[static_cast<size_t>(u)], &pzUvcFace) != 0)
                return w.Fail(53, "ax_GetUvcFace");
            // One foreign face is enough to give up. The return is 0, since keeping the area is a
            // regular result, and the work object's destructor removes the trial faces.
            if (!st_Has(vAllowed, pzUvcFace))
                return 0;
        }
    }

    // The trial pieces and the copy must go before the next division, which overwrites apzPiece;
    // otherwise their pointers would be lost and the faces would stay in the body.
    w.Clean();
    // Read before the division, as the old face is looked up by id once the duplicate has been
    // deleted.
    const int32_t iFaceId = st_IdOf(pzFace);
    // Chain and ends are those of the trial, so index iDuplicate names the same side again. bShell
    // 1 now puts both pieces into the face's shell.
    if (st_DivideFaceByEdge(pzFace, m, zChain.vUvc.data(), zChain.apzEnd, 1, &bDivided, w.apzPiece) != 0)
        return w.Fail(61, "st_DivideFaceByEdge");
    if (bDivided == 0)
        return 0;
    // The kept piece stays held until the duplicate is gone, so that a
    // failed deletion leaves the face alone rather than beside its piece.
    AX_ELEMENT* pzDuplicate = w.apzPiece[iDuplicate];
    w.apzPiece[iDuplicate] = nullptr;
    if (ax_delfac(0, pzDuplicate) != 0)
        return w.Fail(62, "ax_delfac");
    // The duplicate is gone: the kept piece leaves the work object here and is no longer deleted
    // on return.
    w.apzPiece[1 - iDuplicate] = nullptr;
    // The old face goes last, when its remaining part already stands in the shell. Trouble at this
    // point does not turn the result into a failure.
    AX_ELEMENT* pzOld = st_FindInBody(w.pzBody, AX_TYPE_FACE, iFaceId);
    if (pzOld == nullptr || ax_dlfcal(0, pzOld) != 0)
        ax_ErrorClear(w.acName, 0, "ax_dlfcal", __FILE__, __LINE__);
    return 0;
}

// One piece of the division: a copy of the face whose outer loop keeps the
// part from the other end to end iPiece and is closed along the chain.
int st_MakePiece(AX_ELEMENT* pzFace, int m, AX_ELEMENT* const* apzChain, AX_ELEMENT* const apzEnd[2], int iPiece,
                 int bShell, AX_ELEMENT** ppzPiece)
{
    static const char* const acName = "st_DivideFaceByEdge";
    AX_ELEMENT* pzCopy = nullptr;
    if (ax_CopyFace(pzFace, 0, nullptr, 1, nullptr, &pzCopy) != 0 || pzCopy == nullptr)
        return ax_Fail(acName, 21, "ax_CopyFace");
    *ppzPiece = pzCopy;
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetFaceFirstOuterLoop(pzCopy, &pzLoop) != 0 || pzLoop == nullptr)
        return ax_Fail(acName, 22, "ax_GetFaceFirstOuterLoop");
    AX_ELEMENT* apzLeave[2] = {nullptr, nullptr};
    // The copy has UV curves of its own, so the curve leaving each end is looked up in the copy's
    // loop. The original's vertices are used for this, which relies on the copy sharing them.
    for (int e = 0; e < 2; ++e) {
        int n = 0;
        KutAxBlock<AX_ELEMENT*> zUvc;
        if (st_CollectAllNextUvcFromLoopAndVertex(pzLoop, apzEnd[e], &n, zUvc.Out()) != 0 || n != 1)
            return ax_Fail(acName, 23, "st_CollectAllNextUvcFromLoopAndVertex");
        apzLeave[e] = zUvc[0];
    }
    AX_ELEMENT* const pzStop = apzLeave[1 - iPiece];
    // The walk begins at the first element of the loop's list, so the list is turned to start at
    // the curve leaving end iPiece. For piece 0 everything from end 0 up to end 1 is then removed,
    // and the part from end 1 back to end 0 stays.
    if (ax_SetFirstElement(pzLoop, AX_LIST_LOOP_UVC, apzLeave[iPiece]) != 0)
        return ax_Fail(acName, 24, "ax_SetFirstElement");
    const int iWalk = ax_DoForAllWithDataByTableCheck(pzLoop, AX_LIST_LOOP_UVC, st_RemoveUvcVisitor, 2,
                                                      static_cast<int64_t>(reinterpret_cast<intptr_t>(pzStop)));
    // -1 is the visitor's sign that it has reached pzStop, the normal end of this walk; other
    // non-zero codes are failures.
    if (iWalk != 0 && iWalk != -1)
        return ax_Fail(acName, 25, "ax_DoForAllWithDataByTableCheck");
    AX_ELEMENT* pzTSur = nullptr;
    // The chain's UV curves belong to the neighbour. Only their edges and directions are taken
    // over, and new curves are made on the copy's own trimmed surface.
    if (ax_GetFaceTSur(pzCopy, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(acName, 26, "ax_GetFaceTSur");
    AX_ELEMENT* pzBefore = pzStop;
    for (int j = 0; j < m; ++j) {
        // Each new curve goes before the one inserted last, so the chain is fed in backwards. With
        // m = 3, piece 0 inserts 2, 1, 0 and the loop reads 0, 1, 2, pzStop, from end 0 to end 1.
        // Piece 1 inserts 0, 1, 2 and reads 2, 1, 0, pzStop, from end 1 to end 0.
        AX_ELEMENT* pzUvc = apzChain[iPiece == 0 ? m - 1 - j : j];
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
            return ax_Fail(acName, 31, "ax_GetUvcEdge");
        int iFlag = 0;
        if (ax_GetUvcDirectionFlag(pzUvc, &iFlag) != 0)
            return ax_Fail(acName, 32, "ax_GetUvcDirectionFlag");
        // Piece 1 passes the chain from its second end to its first, against the neighbour's
        // order, so each direction is turned round: 1 becomes -1 and anything else becomes 1.
        if (iPiece == 1)
            iFlag = iFlag == 1 ? -1 : 1;
        AX_ELEMENT* pzNew = nullptr;
        if (ax_adduv2(pzTSur, pzEdge, nullptr, iFlag, -1, -1, -1, -1, nullptr, nullptr, &pzNew) != 0 ||
            pzNew == nullptr)
            return ax_Fail(acName, 33, "ax_adduv2");
        if (ax_InsertBeforeUvc(pzBefore, pzNew) != 0)
            return ax_Fail(acName, 34, "ax_InsertBeforeUvc");
        pzBefore = pzNew;
    }
    // Shell and direction come from the original's first TFace, so the original must still be in
    // its shell when the pieces are made.
    if (bShell != 0) {
        AX_ELEMENT* pzTFace = nullptr;
        if (ax_GetFaceFirstTFace(pzFace, &pzTFace) != 0 || pzTFace == nullptr)
            return ax_Fail(acName, 41, "ax_GetFaceFirstTFace");
        AX_ELEMENT* pzShell = nullptr;
        if (ax_GetTFaceShell(pzTFace, &pzShell) != 0 || pzShell == nullptr)
            return ax_Fail(acName, 42, "ax_GetTFaceShell");
        int iDirection = 0;
        if (ax_GetTFaceDirection(pzTFace, &iDirection) != 0)
            return ax_Fail(acName, 43, "ax_GetTFaceDirection");
        if (ax_addtfc(pzCopy, pzShell, iDirection, nullptr) != 0)
            return ax_Fail(acName, 44, "ax_addtfc");
        if (ax_CopyRelationsOfAttribute(pzFace, pzCopy) != 0)
            return ax_Fail(acName, 45, "ax_CopyRelationsOfAttribute");
        if (ax_CopyElementProperties(pzFace, pzCopy) != 0)
            return ax_Fail(acName, 46, "ax_CopyElementProperties");
    }
    return 0;
}

} // namespace

int st_RemoveDuplicateAreaInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "st_RemoveDuplicateAreaInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        // The visitor adds and deletes faces of the very list being walked; another way of walking
        // it would have to withstand that.
        return ax_DoForAllByTableCheck(pzBody, AX_LIST_BODY_FACE, st_RemoveDuplicateArea, 0);
    });
}

// 0 also covers a face without any duplicate area; the caller cannot tell from the code whether
// something was removed.
int st_RemoveDuplicateArea(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_RemoveDuplicateArea";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzFace == nullptr)
            return ax_Fail(acName, 3, "NULL pointer");
        // New elements take their ids from the current body, and the face
        // and its copy are found again by id: the face's own body must be
        // current.
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(pzFace, &pzBody) != 0 || pzBody == nullptr)
            return ax_Fail(acName, 3, "ax_GetElementBody");
        // Outlives the work object inside the call below, whose destructor therefore deletes its
        // faces while this body is still current.
        const StBodyCurrent zCurrent(reinterpret_cast<AX_ELEMENT*>(pzBody));
        if (!zCurrent.Ok())
            return ax_Fail(acName, 3, "ax_SetCurrentBody");
        return st_RemoveDuplicateAreaImpl(pzFace, reinterpret_cast<AX_ELEMENT*>(pzBody));
    });
}

// Builds both pieces from copies and leaves pzFace itself in place; removing it is up to the
// caller. A result of 0 with *pbDivided 0 means the chain's ends do not fit the loop. The entries
// of apzPiece are written only when both pieces are complete.
int st_DivideFaceByEdge(AX_ELEMENT* pzFace, int m, AX_ELEMENT* const* apzChain, AX_ELEMENT* const apzEnd[2],
                        int bShell, int* pbDivided, AX_ELEMENT* apzPiece[2])
{
    static const char* const acName = "st_DivideFaceByEdge";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pbDivided == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *pbDivided = 0;
        if (pzFace == nullptr || m < 1 || apzChain == nullptr || apzEnd == nullptr || apzPiece == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetFaceFirstOuterLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
            return ax_Fail(acName, 11, "ax_GetFaceFirstOuterLoop");
        for (int e = 0; e < 2; ++e) {
            int n = 0;
            if (st_CollectAllNextUvcFromLoopAndVertex(pzLoop, apzEnd[e], &n, nullptr) != 0)
                return ax_Fail(acName, 12, "st_CollectAllNextUvcFromLoopAndVertex");
            // Each end must be left by exactly one curve of the loop. With 0 the vertex is not
            // usable on this loop, with 2 the loop passes it twice and the place to cut would be
            // ambiguous.
            if (n != 1)
                return 0;
        }
        AX_ELEMENT* apzMade[2] = {nullptr, nullptr};
        for (int p = 0; p < 2; ++p) {
            const int iRc = st_MakePiece(pzFace, m, apzChain, apzEnd, p, bShell, &apzMade[p]);
            if (iRc != 0) {
                // st_MakePiece hands out its copy before it can fail any further, so a half-made
                // piece is in apzMade too and is deleted along with a finished one.
                for (AX_ELEMENT* pz : apzMade)
                    st_LogDelete(acName, pz);
                return iRc;
            }
        }
        apzPiece[0] = apzMade[0];
        apzPiece[1] = apzMade[1];
        *pbDivided = 1;
        return 0;
    });
}

// Collects the curves of the loop that start at pzVertex, leaving out degenerate ones. The array
// is optional: with a null pppzUvc only the count is given.
int st_CollectAllNextUvcFromLoopAndVertex(AX_ELEMENT* pzLoop, AX_ELEMENT* pzVertex, int* pnUvc,
                                          AX_ELEMENT*** pppzUvc)
{
    static const char* const acName = "st_CollectAllNextUvcFromLoopAndVertex";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzLoop == nullptr || pnUvc == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *pnUvc = 0;
        int n = 0;
        KutAxBlock<AX_ELEMENT*> zAll;
        if (ax_GetAllNonDegenUvcInLoop(pzLoop, &n, zAll.Out()) != 0)
            return ax_Fail(acName, 11, "ax_GetAllNonDegenUvcInLoop");
        std::vector<AX_ELEMENT*> vTaken;
        for (int k = 0; k < n; ++k) {
            AX_ELEMENT* pzStart = nullptr;
            AX_ELEMENT* pzEnd = nullptr;
            if (st_EndsOf(zAll[static_cast<size_t>(k)], &pzStart, &pzEnd) != 0)
                return ax_Fail(acName, 13, "ax_GetUvcInfoInLoop");
            // A curve closed on the vertex both arrives and leaves there, so it is not counted as
            // a way onwards.
            if (pzStart != pzEnd && pzStart == pzVertex)
                vTaken.push_back(zAll[static_cast<size_t>(k)]);
        }
        // Without a match *pppzUvc is left untouched and only the count says so. Otherwise the
        // block belongs to the caller.
        if (pppzUvc != nullptr && !vTaken.empty()) {
            void* pv = nullptr;
            if (ax_calloc(vTaken.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
                return ax_Fail(acName, 12, "ax_calloc");
            std::copy(vTaken.begin(), vTaken.end(), static_cast<AX_ELEMENT**>(pv));
            *pppzUvc = static_cast<AX_ELEMENT**>(pv);
        }
        *pnUvc = static_cast<int>(vTaken.size());
        return 0;
    });
}

// pzStop itself stays in the loop. The -1 ends the walk and is not recorded as an error, unlike a
// failed deletion.
int st_RemoveUvcFromLoop(AX_ELEMENT* pzUvc, AX_ELEMENT* pzStop)
{
    if (pzUvc == pzStop)
        return -1;
    if (ax_deluvc(1, pzUvc) != 0)
        return ax_Fail("st_RemoveUvcFromLoop", 11, "ax_deluvc");
    return 0;
}

// Answers 1 when the edge's curve lies on the face's surface, its samples pass the test of each
// loop, and it does not coincide with an edge of those loops. A curve that misses one of these
// gives 0 in *pbInside with return code 0.
int st_IsEdgeInsideNoRelatedFace(const double adTol[3], double dTol, AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace,
                                 int* pbInside)
{
    static const char* const acName = "st_IsEdgeInsideNoRelatedFace";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (adTol == nullptr || pzEdge == nullptr || pzFace == nullptr || pbInside == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *pbInside = 0;
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(acName, 1, "ax_GetEdgeGeometryPtr");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 2, "ax_GetFaceSurfGeometryPtr");
        int bOnSurf = 0;
        StSamples z;
        if (gm_CheckCurveOnSurf3(adTol, dTol, pzCurve, pzSurface, nullptr, nullptr, &bOnSurf, nullptr, nullptr, &z.n,
                                 &z.pdParam, &z.pdPoint, &z.pdUv) != 0)
            return ax_Fail(acName, 11, "gm_CheckCurveOnSurf3");
        // Without UV samples there is nothing to hold against the loops, so the edge counts as not
        // inside.
        if (bOnSurf == 0 || z.n < 1 || z.pdUv == nullptr)
            return 0;
        if (ax_stfcpu(pzFace) != 0)
            return ax_Fail(acName, 21, "ax_stfcpu");
        if (ax_cluvfc(pzFace) != 0)
            ax_ErrorClear(acName, 0, "ax_cluvfc", __FILE__, __LINE__);
        int nLoop = 0;
        KutAxBlock<AX_ELEMENT*> zLoop;
        if (ax_GetFaceAllLoop(pzFace, &nLoop, zLoop.Out()) != 0)
            return ax_Fail(acName, 22, "ax_GetFaceAllLoop");
        for (int l = 0; l < nLoop; ++l) {
            int bIn = 0;
            // All loops have to agree. A loop that cannot be tested counts against the edge
            // instead of failing the whole search.
            if (st_IsEdgeInsideNoRelatedLoop(adTol, z.n, z.pdUv, zLoop[static_cast<size_t>(l)], &bIn) != 0) {
                ax_ErrorClear(acName, 0, "st_IsEdgeInsideNoRelatedLoop", __FILE__, __LINE__);
                return 0;
            }
            if (bIn == 0)
                return 0;
        }
        // The loop test rejects a sample on one side only, so a curve running along a border may
        // pass it. Such a curve would divide nothing and is sorted out here by comparing it with
        // every loop edge.
        for (int l = 0; l < nLoop; ++l) {
            int nEdge = 0;
            KutAxBlock<AX_ELEMENT*> zEdge;
            if (ax_CollectAllEdgeInLoop(zLoop[static_cast<size_t>(l)], &nEdge, zEdge.Out()) != 0)
                return ax_Fail(acName, 31, "ax_CollectAllEdgeInLoop");
            for (int e = 0; e < nEdge; ++e) {
                NW_CURVE* pzOther = nullptr;
                if (ax_GetEdgeGeometryPtr(zEdge[static_cast<size_t>(e)], &pzOther) != 0 || pzOther == nullptr)
                    return ax_Fail(acName, 32, "ax_GetEdgeGeometryPtr");
                int bDuplicate = 0;
                if (gm_CheckDuplicateNbs2(adTol, dTol, pzOther, pzCurve, &bDuplicate) != 0)
                    return ax_Fail(acName, 33, "gm_CheckDuplicateNbs2");
                if (bDuplicate != 0)
                    return 0;
            }
        }
        *pbInside = 1;
        return 0;
    });
}

int st_IsEdgeInsideNoRelatedLoop(const double adTol[3], int nPoint, const double* adUv, AX_ELEMENT* pzLoop,
                                 int* pbInside)
{
    static const char* const acName = "st_IsEdgeInsideNoRelatedLoop";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (adTol == nullptr || pzLoop == nullptr || pbInside == nullptr || (nPoint > 0 && adUv == nullptr))
            return ax_Fail(acName, 1, "NULL pointer");
        *pbInside = 0;
        int iType = -1;
        if (ax_GetLoopType(pzLoop, &iType) != 0)
            return ax_Fail(acName, 11, "ax_GetLoopType");
        // A loop without a type gets one from its signed area: 2.5 gives type 0, while -2.5 and
        // 0.0 both give type 1.
        if (iType == -1) {
            double dArea = 0.0;
            if (ax_cllpar(AX_CLLPAR_SIGNED_AREA, pzLoop, &dArea) != 0)
                return ax_Fail(acName, 12, "ax_cllpar");
            iType = dArea > 0.0 ? 0 : 1;
        }
        if (iType == 2)
            return 0;
        // The polylines go into each call and come back from it, so they are kept across all
        // points and freed once after the loop. That is why a failure breaks out instead of
        // returning.
        int nPolyline = 0;
        NW_CURVE** apzPolyline = nullptr;
        int iRc = 0;
        bool bFails = false;
        for (int k = 0; k < nPoint && !bFails; ++k) {
            int iPos = 0;
            if (ax_CheckLoopIncludeUVPnt2(adUv + 2 * k, pzLoop, &iPos, &nPolyline, &apzPolyline) != 0) {
                iRc = 13;
                break;
            }
            // Which side rejects depends on the loop. For type 0 a position of 1 fails while -1
            // and 0 pass; for the other types -1 fails. The first failing point ends the loop.
            bFails = (iType == 0 && iPos == 1) || (iType != 0 && iPos == -1);
        }
        if (apzPolyline != nullptr)
            ac_FreeNbcArray2(nPolyline, &apzPolyline);
        if (iRc != 0)
            return ax_Fail(acName, iRc, "ax_CheckLoopIncludeUVPnt2");
        // With no points at all the answer would be 1; st_IsEdgeInsideNoRelatedFace rules that out
        // by asking for at least one sample.
        if (!bFails)
            *pbInside = 1;
        return 0;
    });
}
