// Holes of faces built from labelled edges that lie inside one label's
// region are filled with complement faces.
#include "vuq_topology/wireframe_faces/st_EdgeLoopArrays.h"
#include "vuq_topology/wireframe_faces/st_MakeFacesEnclosedByEdges.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetLoopData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_CopyElementProperties.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/factory/KelAutoTempElement.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/wireframe_faces/KxmAutoNwCurvArray.h"
#include "vuq_topology/wireframe_faces/ax_GetBoundayLoopsOfConnectedFaces.h"
#include "vuq_uv/ax_DivideFaceByLoops.h"
#include "vuq_uv/ax_ReverseFace.h"
#include "vuq_uv/ax_SetPreciseUVCurveToLoop.h"
#include "vuq_uv/ax_cllpar.h"
#include "vuq_uv/query/ax_CheckLoopInclude.h"
#include "vuq_uv/query/ax_CreatePolylineFromLoop.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

using vuq::KtpDirectedEdge;

namespace {

// The type follows the sign of the loop's area in st_CreateComplementSetFaces and is swapped there
// when the loop is reversed.
enum : int { LOOP_TYPE_OUTER = 0, LOOP_TYPE_INNER = 1 };

// Per loop of a face, the range of its polyline curves in the shared array.
using PolylineCache = std::vector<std::pair<int, int>>;

using FaceHolder = std::unique_ptr<KelAutoTempElement>;

// The loops are copied into a vector in the face's own order, so callers can move loops to another
// face while walking it. Index 0 is taken as the outer loop by the inclusion test and by the
// search for holes.
std::vector<AX_ELEMENT*> st_LoopsOf(AX_ELEMENT* pzFace)
{
    st_CallocArray<AX_ELEMENT*> z;
    if (ax_GetFaceAllLoop(pzFace, &z.n, &z.p) != 0)
        AX_RAISE("ax_GetFaceAllLoop");
    return std::vector<AX_ELEMENT*>(z.begin(), z.end());
}

// The loop must leave its present face's list before it joins the target's. It is added at the
// end, so a target that already has loops keeps its first one, which bounds it from outside.
void st_MoveLoop(AX_ELEMENT* pzLoop, AX_ELEMENT* pzTarget)
{
    int bEmpty = 0;
    if (ax_RemoveFromList(pzLoop, AX_LIST_FACE_LOOP, &bEmpty) != 0)
        AX_RAISE("ax_RemoveFromList");
    if (ax_PushBack(pzLoop, pzTarget, AX_LIST_FACE_LOOP) != 0)
        AX_RAISE("ax_PushBack");
}

// The polylines of one loop appended to the shared array; their range.
std::pair<int, int> st_AppendPolyline(AX_ELEMENT* pzLoop, KxmAutoNwCurvArray& zCurves)
{
    int n = 0;
    NW_CURVE** apz = nullptr;
    if (ax_CreatePolylineFromLoop(0, pzLoop, &n, &apz) != 0)
        AX_RAISE("ax_CreatePolylineFromLoop");
    // The range is half open: with 4 curves in the array and 3 added, it is {4, 7}. Ranges hold
    // indices, not pointers, so they stay valid while the shared array grows.
    const int iStart = zCurves.GetNum();
    zCurves.Append(n, apz);
    // Only the array of pointers is freed here; the curves themselves are still needed through
    // zCurves.
    void* pv = apz;
    ax_free(&pv);
    return {iStart, zCurves.GetNum()};
}

// 1 inside, 0 outside; the same loop raises.
int st_Include(AX_ELEMENT* pzLoop, const KxmAutoNwCurvArray& zCurves, const std::pair<int, int>& zRange)
{
    int iResult = 0;
    // The return code has three meanings: positive is a failure, negative means that the polyline
    // is the loop's own, and 0 means that iResult holds the answer. A range {4, 7} passes 3 curves
    // starting at index 4.
    const int iRc = ax_CheckLoopInclude(pzLoop, zRange.second - zRange.first, zCurves.GetArray(zRange.first), &iResult);
    if (iRc > 0)
        AX_RAISE("ax_CheckLoopInclude");
    if (iRc < 0)
        AX_RAISE("the same loop");
    return iResult;
}

// Inside the face's first loop and outside its other loops. Never fails:
// an error answers false.
bool st_IsLoopIncludedInFace(AX_ELEMENT* pzLoop, AX_ELEMENT* pzFace, KxmAutoNwCurvArray& zCurves,
                             PolylineCache& zCache)
{
    bool bInside = false;
    KXU_GUARD_RC("st_IsLoopIncludedInFace", 0, [&] {
        const std::vector<AX_ELEMENT*> vLoop = st_LoopsOf(pzFace);
        // An empty cache means that the face's polylines are not made yet. They are stored in loop
        // order, because the test below pairs loop i with entry i; whoever changes the face's
        // loops has to clear its cache.
        if (zCache.empty())
            for (AX_ELEMENT* p : vLoop)
                zCache.push_back(st_AppendPolyline(p, zCurves));
        for (size_t i = 0; i < vLoop.size() && i < zCache.size(); ++i) {
            const int iIn = st_Include(pzLoop, zCurves, zCache[i]);
            // For a face with one hole the answers must be 1 for entry 0 and 0 for entry 1. The
            // first mismatch settles it, and bInside keeps its initial false, as it does when a
            // raise leaves the lambda early.
            if ((i == 0 && iIn == 0) || (i > 0 && iIn == 1))
                return 0;
        }
        bInside = true;
        return 0;
    });
    return bInside;
}

AX_ELEMENT* st_NewFace(AX_ELEMENT* pzTSur, AX_ELEMENT* pzCopyFrom, KelAutoTempElement& zHolder)
{
    int iFaceId = 0;
    // The new face takes the id after the largest in use, so 8 when that is 7. It stays with
    // zHolder, and the returned pointer is only for use while the holder, or whoever takes the
    // face from it, keeps it.
    if (ax_mxfcid2(&iFaceId) != 0)
        AX_RAISE("ax_mxfcid2");
    if (ax_addfac2(nullptr, pzTSur, iFaceId + 1, 1, 0, 1, 1, 0, -1, zHolder.GetAddress()) != 0)
        AX_RAISE("ax_addfac2");
    if (pzCopyFrom != nullptr && ax_CopyElementProperties(pzCopyFrom, zHolder.Get()) != 0)
        AX_RAISE("ax_CopyElementProperties");
    return zHolder.Get();
}

// The faces of one label's edges alone, divided by their loops; none when
// the edges trace no loop.
std::vector<FaceHolder> st_BuildLabelFaces(const double adTol[3], double dTol, AX_ELEMENT* pzTSur,
                                           NF_SURFACE* pzSurface, AX_ELEMENT* pzCopyFrom,
                                           const std::vector<KtpDirectedEdge>& vEdge)
{
    // The order matters: the vertex data is collected from the edges, then sorted, and the loop
    // tracing works on the sorted data. Only then is there a face with loops to divide.
    st_VertexMap zVertexMap;
    if (st_CollectVertexData(adTol, dTol, pzTSur, vEdge, zVertexMap) != 0)
        AX_RAISE("st_CollectVertexData");
    st_SortVertexData(adTol, dTol, pzSurface, zVertexMap);
    KelAutoTempElement zFace;
    if (st_MakeFaceWithEnclosedEdgeLoops(vEdge, zVertexMap, pzTSur, pzCopyFrom, zFace.GetAddress()) != 0)
        AX_RAISE("st_MakeFaceWithEnclosedEdgeLoops");
    std::vector<FaceHolder> vFace;
    if (st_LoopsOf(zFace.Get()).empty())
        return vFace;
    st_CallocArray<AX_ELEMENT*> zDivided;
    if (ax_DivideFaceByLoops2(zFace.Get(), 0, 1, &zDivided.n, &zDivided.p) != 0)
        AX_RAISE("ax_DivideFaceByLoops2");
    for (AX_ELEMENT* p : zDivided) {
        // The division may return the face it was given as one of the pieces. zFace lets go of it
        // first, so that it ends up with one holder and not two.
        if (p == zFace.Get())
            zFace.Release();
        vFace.push_back(std::make_unique<KelAutoTempElement>(p));
    }
    return vFace;
}

} // namespace

// Finds the regions enclosed by the given faces but not covered by them. The boundary loops around
// the faces are rebuilt as loops on the same surface, and those that bound holes are reversed so
// that they bound faces of their own. Without a hole it returns 0 with a count of 0; otherwise the
// caller takes over the array and its faces.
int st_CreateComplementSetFaces(const double adTol[3], AX_ELEMENT* pzTSur, AX_ELEMENT* pzCopyFrom, int nFace,
                                AX_ELEMENT* const* apzFace, int* pnComplementFace, AX_ELEMENT*** papzComplementFace)
{
    return KXU_GUARD_RC("st_CreateComplementSetFaces", 99, [&] {
        KXU_ASSERT(pnComplementFace);
        KXU_ASSERT(papzComplementFace);
        *pnComplementFace = 0;
        *papzComplementFace = nullptr;
        std::vector<AX_ELEMENT*> vFace(apzFace, apzFace + nFace);
        StEdgeLoopArrays zBnd;
        if (ax_GetBoundayLoopsOfConnectedFaces(nFace, vFace.data(), &zBnd.n, &zBnd.pnSize, &zBnd.ppEdge) != 0)
            AX_RAISE("ax_GetBoundayLoopsOfConnectedFaces");
        // A single boundary loop is the outside of the faces, so there is no hole to fill.
        if (zBnd.n <= 1)
            return 0;
        KelAutoTempElement zGather, zComplement;
        // Loops are first made under zGather because their type is unknown until their area is
        // measured. Those that bound the complement move to zComplement later, and the outer ones
        // stay behind with the temporary face.
        st_NewFace(pzTSur, pzCopyFrom, zGather);
        st_NewFace(pzTSur, pzCopyFrom, zComplement);
        std::vector<AX_ELEMENT*> vOuter, vInner;
        for (int l = 0; l < zBnd.n; ++l) {
            AX_ELEMENT* pzLoop = nullptr;
            if (st_CreateNewLoopFromEdgeLoop(zBnd.pnSize[l], zBnd.ppEdge[l], nFace, vFace.data(), zGather.Get(),
                                             &pzLoop) != 0)
                AX_RAISE("st_CreateNewLoopFromEdgeLoop");
            // The loop needs its precise parameter curves before the area is taken, as the sign of
            // that area decides between outer and inner.
            if (ax_SetPreciseUVCurveToLoop(adTol, adTol[2], pzLoop) != 0)
                AX_RAISE("ax_SetPreciseUVCurveToLoop");
            double dArea = 0.0;
            if (ax_cllpar(2, pzLoop, &dArea) != 0)
                AX_RAISE("ax_cllpar");
            const int iType = dArea > 0.0 ? LOOP_TYPE_OUTER : LOOP_TYPE_INNER;
            if (ax_SetLoopType(pzLoop, iType) != 0)
                AX_RAISE("ax_SetLoopType");
            (iType == LOOP_TYPE_OUTER ? vOuter : vInner).push_back(pzLoop);
        }
        if (vInner.empty())
            return 0;
        // An outer loop inside another (an island in a hole) bounds the
        // complement from inside.
        KxmAutoNwCurvArray zCurves;
        std::vector<std::pair<int, int>> vRange;
        for (AX_ELEMENT* p : vOuter)
            vRange.push_back(st_AppendPolyline(p, zCurves));
        std::vector<bool> vbOuter(vOuter.size(), true);
        // Take a 10 by 10 outline with a 6 by 6 hole and a 2 by 2 island in it. The outline and
        // the island both start as outer; the island is found inside the outline and joins the
        // hole in vInner. After the reversal the hole is the outer boundary and the island the
        // inner one, leaving 36 - 4 = 32 to fill.
        for (size_t j = 0; j < vOuter.size(); ++j)
            for (size_t k = 0; k < vOuter.size(); ++k) {
                // A loop that was already reclassified is passed over both as container and as
                // candidate, so it cannot enter vInner twice.
                if (j == k || !vbOuter[j] || !vbOuter[k])
                    continue;
                if (st_Include(vOuter[k], zCurves, vRange[j]) == 1) {
                    vbOuter[k] = false;
                    vInner.push_back(vOuter[k]);
                }
            }
        for (AX_ELEMENT* pzLoop : vInner) {
            st_MoveLoop(pzLoop, zComplement.Get());
            if (ax_ReverseLoop(pzLoop) != 0)
                AX_RAISE("ax_ReverseLoop");
            int iType = -1;
            if (ax_GetLoopType(pzLoop, &iType) != 0)
                AX_RAISE("ax_GetLoopType");
            // Seen from the complement, a hole's boundary is an outer loop and an island's an
            // inner one, so the type has to turn together with the direction. The division that
            // follows relies on loops that are consistent in this way.
            if (iType == LOOP_TYPE_OUTER || iType == LOOP_TYPE_INNER)
                if (ax_SetLoopType(pzLoop, iType == LOOP_TYPE_OUTER ? LOOP_TYPE_INNER : LOOP_TYPE_OUTER) != 0)
                    AX_RAISE("ax_SetLoopType");
        }
        if (ax_DivideFaceByLoops2(zComplement.Get(), 0, 0, pnComplementFace, papzComplementFace) != 0)
            AX_RAISE("ax_DivideFaceByLoops2");
        // When nothing had to be split, the result is the temporary face itself. The holder gives
        // it up because the caller's array now carries it.
        if (*pnComplementFace == 1 && (*papzComplementFace)[0] == zComplement.Get())
            zComplement.Release();
        return 0;
    });
}

// Makes the complement faces of all given faces and keeps those lying inside a face built from one
// label's edges alone. A hole that appears only because edges of several labels were used together
// is thus filled, while one that is open in the label's own region stays open.
int st_FillInnerBoundaryLoop(const double adTol[3], double dTol, AX_ELEMENT* pzTSur, AX_ELEMENT* pzCopyFrom,
                             int nFace, AX_ELEMENT* const* apzFace, const std::vector<KtpDirectedEdge>& vEdge,
                             const std::vector<int>& viLabel, std::vector<AX_ELEMENT*>* pvOut)
{
    return KXU_GUARD_RC("st_FillInnerBoundaryLoop", 99, [&] {
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetTSurGeometryPtr");
        st_CallocArray<AX_ELEMENT*> zComplementArray;
        if (st_CreateComplementSetFaces(adTol, pzTSur, pzCopyFrom, nFace, apzFace, &zComplementArray.n,
                                        &zComplementArray.p) != 0)
            AX_RAISE("st_CreateComplementSetFaces");
        // Without complement faces pvOut is left as the caller passed it, since it is cleared only
        // at the end.
        if (zComplementArray.n == 0)
            return 0;
        // Each complement face gets a holder before anything else can raise, so faces that are not
        // handed out go with the vector.
        std::vector<FaceHolder> vComplement;
        for (AX_ELEMENT* p : zComplementArray)
            vComplement.push_back(std::make_unique<KelAutoTempElement>(p));

        // An edge may carry several labels: one listed under 1 and again under 2 maps to {1, 2},
        // and both are then tried. The second map gathers the edges from which a label's faces are
        // built.
        std::map<AX_ELEMENT*, std::set<int>, KelCompareIdElementPtr> zLabelsOfEdge;
        std::map<int, std::vector<KtpDirectedEdge>> zEdgesOfLabel;
        for (size_t i = 0; i < vEdge.size() && i < viLabel.size(); ++i) {
            zLabelsOfEdge[vEdge[i].GetEdge()].insert(viLabel[i]);
            zEdgesOfLabel[viLabel[i]].push_back(vEdge[i]);
        }
        std::map<int, std::vector<FaceHolder>> zLabelFaces;
        // One curve array serves all label faces and complement faces. It only grows, so clearing
        // a cache drops the ranges of a face without disturbing those of the others.
        KxmAutoNwCurvArray zCurves;
        std::map<AX_ELEMENT*, PolylineCache> zCache;
        std::vector<bool> vbKept(vComplement.size(), false);

        for (size_t c = 0; c < vComplement.size(); ++c) {
            AX_ELEMENT* const pzK = vComplement[c]->Get();
            AX_ELEMENT* pzFirst = nullptr;
            if (ax_GetFaceFirstLoop(pzK, &pzFirst) != 0 || pzFirst == nullptr)
                AX_RAISE("ax_GetFaceFirstLoop");
            st_CallocArray<AX_ELEMENT*> zUvc;
            if (ax_GetLoopAllUVc(pzFirst, &zUvc.n, &zUvc.p) != 0)
                AX_RAISE("ax_GetLoopAllUVc");
            // Only labels with an edge on the complement face's first loop are considered. The set
            // drops repeats and gives them in ascending order, and the first label whose face
            // contains the loop decides.
            std::set<int> zCandidate;
            for (AX_ELEMENT* pzUvc : zUvc) {
                AX_ELEMENT* pzEdge = nullptr;
                if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0)
                    AX_RAISE("ax_GetUvcEdge");
                const auto it = zLabelsOfEdge.find(pzEdge);
                if (it != zLabelsOfEdge.end())
                    zCandidate.insert(it->second.begin(), it->second.end());
            }
            for (int t : zCandidate) {
                std::vector<FaceHolder>& vLabelFace = zLabelFaces[t];
                // A label's faces are built when first needed and then reused for later complement
                // faces that touch the same label.
                if (vLabelFace.empty())
                    vLabelFace = st_BuildLabelFaces(adTol, dTol, pzTSur, pzSurface, pzCopyFrom, zEdgesOfLabel[t]);
                for (const FaceHolder& zF : vLabelFace) {
                    AX_ELEMENT* const pzF = zF->Get();
                    if (!st_IsLoopIncludedInFace(pzFirst, pzF, zCurves, zCache[pzF]))
                        continue;
                    // The label face's holes inside the complement face
                    // become the complement face's.
                    const std::vector<AX_ELEMENT*> vLoopF = st_LoopsOf(pzF);
                    // This cache is local because pzK may gain loops right below. The holes to
                    // move are collected first, so each is tested against pzK as it was before any
                    // of them joined it.
                    PolylineCache zCacheK;
                    std::vector<AX_ELEMENT*> vMove;
                    // Index 0 is skipped: it is the outer loop of the label face, and only holes
                    // may move.
                    for (size_t i = 1; i < vLoopF.size(); ++i)
                        if (st_IsLoopIncludedInFace(vLoopF[i], pzK, zCurves, zCacheK))
                            vMove.push_back(vLoopF[i]);
                    for (AX_ELEMENT* p : vMove)
                        st_MoveLoop(p, pzK);
                    // The moved loops no longer belong to the cached face.
                    zCache[pzF].clear();
                    vbKept[c] = true;
                    break;
                }
                if (vbKept[c])
                    break;
            }
        }
        if (pvOut != nullptr) {
            pvOut->clear();
            // Release passes the kept faces to the caller. The others stay with their holders, as
            // do the label faces, which served only for the inclusion test. With a null pvOut no
            // face is handed out.
            for (size_t c = 0; c < vComplement.size(); ++c)
                if (vbKept[c])
                    pvOut->push_back(vComplement[c]->Release());
        }
        return 0;
    });
}
