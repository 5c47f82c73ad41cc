/*
 * Joins pairs of edges that continue each other across the loops of a set of faces, then tidies
 * the curves of the edges this produced. The work runs in three passes over one body: vertex ids
 * are gathered from the loops, each id is looked up again and its vertex offered to
 * ax_Connect2Curves, and finally the body's edges are walked once. The passes share only the
 * sorted id list and the largest edge id, read before the first join. Failed queries raise out to
 * the guard in the public entry, while failed joins are logged and passed over.
 */
#include "vuq_topology/illegal_face/ax_ConnectTanCrvInFaces.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/ax_CollectVerticesInLoop.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/illegal_face/ax_ApproximateConnectedEdge.h"
#include "vuq_topology/illegal_face/ax_Connect2Curves.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <set>
#include <vector>

namespace {

const char* const NAME = "ax_ConnectTanCrvInFaces2";
constexpr char VERTEX_TYPE = 0;

// An ax_calloc array taken over into a vector.
template <class T>
std::vector<T> TakeArray(T* apz, int n)
{
    // The elements are copied before the array is released, so callers can raise or leave a loop
    // early without leaking it. The array is freed even when the count is zero.
    std::vector<T> v;
    if (apz != nullptr && n > 0)
        v.assign(apz, apz + n);
    void* pv = apz;
    if (pv != nullptr)
        ax_free(&pv);
    return v;
}

int32_t st_GetElemIndex(AX_ELEMENT* pzVertex)
{
    int32_t iId = 0;
    if (ax_getidx(pzVertex, &iId) != 0)
        AX_RAISE("ax_getidx");
    return iId;
}

// The ids of the faces an edge bounds, each once and ascending.
std::vector<int32_t> FaceIdsOf(AX_ELEMENT* pzEdge)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetEdgeAllFace(pzEdge, &n, &apz) != 0)
        AX_RAISE("ax_GetEdgeAllFace");
    std::vector<int32_t> vId;
    for (AX_ELEMENT* pzFace : TakeArray(apz, n)) {
        int32_t iId = 0;
        if (ax_getidx(pzFace, &iId) != 0)
            AX_RAISE("ax_getidx");
        vId.push_back(iId);
    }
    // Sorting and removing repeats makes two results comparable with a plain !=, whatever order
    // the faces were listed in.
    std::sort(vId.begin(), vId.end());
    vId.erase(std::unique(vId.begin(), vId.end()), vId.end());
    return vId;
}

// Edges made after the call began carry ids above the body's largest one
// at its start.
int st_ApproximateConnectedEdge(AX_ELEMENT* pzEdge, int64_t lMaxEdgeId)
{
    return ax_ApproximateConnectedEdge(pzEdge, static_cast<int>(lMaxEdgeId));
}

int st_ConnectTanCrvInFaces2(int nFace, AX_ELEMENT** apzFace, int bNoFaceCheck, int nKeep,
                             AX_ELEMENT** apzKeepVertex)
{
    if (nFace <= 0 || apzFace == nullptr)
        return 0;
    // The first face alone decides the body in which every vertex id is later searched.
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementBody(apzFace[0], &pzBody) != 0 || pzBody == nullptr)
        AX_RAISE("ax_GetElementBody");
    // This must be read before any join, since the last pass tells new edges from old ones by it:
    // with a maximum of 8, an edge with id 9 counts as new.
    int32_t iMaxEdge = 0;
    if (ax_GetBodyMaxElementIndex(pzBody, AX_TYPE_EDGE, &iMaxEdge) != 0)
        AX_RAISE("ax_GetBodyMaxElementIndex");

    std::vector<int32_t> vId;
    for (int i = 0; i < nFace; ++i) {
        int nLoop = 0;
        AX_ELEMENT** apzLoop = nullptr;
        if (apzFace[i] == nullptr || ax_GetFaceAllLoop(apzFace[i], &nLoop, &apzLoop) != 0)
            AX_RAISE("ax_GetFaceAllLoop");
        for (AX_ELEMENT* pzLoop : TakeArray(apzLoop, nLoop)) {
            int nVertex = 0;
            AX_ELEMENT** apzVertex = nullptr;
            if (ax_CollectVerticesInLoop(pzLoop, &nVertex, &apzVertex, nullptr) != 0)
                AX_RAISE("ax_CollectVerticesInLoop");
            for (AX_ELEMENT* pzVertex : TakeArray(apzVertex, nVertex))
                vId.push_back(st_GetElemIndex(pzVertex));
        }
    }
    // A vertex shared by several loops or faces is gathered once for each, so repeats are dropped
    // to visit it only once.
    std::sort(vId.begin(), vId.end());
    vId.erase(std::unique(vId.begin(), vId.end()), vId.end());

    std::set<int32_t> zKeep;
    for (int i = 0; i < nKeep && apzKeepVertex != nullptr; ++i) {
        int32_t iId = -1;
        // An unusable keep entry is skipped rather than failing the call, and the error it left is
        // cleared.
        if (apzKeepVertex[i] == nullptr || ax_getidx(apzKeepVertex[i], &iId) != 0 || iId < 0) {
            erClear();
            continue;
        }
        zKeep.insert(iId);
    }

    const int bBuildUv = ax_GetSwitch(AX_SW_BREAK_CUSP_IN_UVC, nullptr) == 0 ? 1 : 0;
    for (int32_t iId : vId) {
        if (zKeep.count(iId) != 0)
            continue;
        AX_ELEMENT* pzVertex = nullptr;
        // An earlier join may have deleted this vertex, so not finding it is no failure.
        if (ax_SearchElementByIdInBody(pzBody, VERTEX_TYPE, iId, &pzVertex) != 0 || pzVertex == nullptr) {
            erClear();
            continue;
        }
        // The edges are read afresh for each vertex because earlier joins replace them. In a chain
        // 0-1-2-3, joining at 1 leaves an edge 0-2, which vertex 2 then finds beside 2-3.
        int nEdge = 0;
        AX_ELEMENT** apzEdge = nullptr;
        if (ax_GetVertexAllEdge(pzVertex, &nEdge, &apzEdge) != 0)
            AX_RAISE("ax_GetVertexAllEdge");
        const std::vector<AX_ELEMENT*> vEdge = TakeArray(apzEdge, nEdge);
        // Faces {4, 7} on both edges pass; {4} against {4, 7} does not. Two edges without faces
        // compare equal and go on to the join.
        if (vEdge.size() != 2 || FaceIdsOf(vEdge[0]) != FaceIdsOf(vEdge[1]))
            continue;
        int bConnected = 0;
        if (const int iRc = ax_Connect2Curves(pzVertex, -1.0, AX_CONNECT_KIND_TANGENT, 0, 0, 1, 0, bNoFaceCheck, 0,
                                              bBuildUv, 0, &bConnected, nullptr);
            iRc != 0)
            ax_ErrorClearHere(NAME, iRc, "ax_Connect2Curves");
    }

    // A failure here is only logged under 61, and the call still returns 0.
    if (ax_DoForAllWithData(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_EDGE, st_ApproximateConnectedEdge,
                            0, static_cast<int64_t>(iMaxEdge)) != 0)
        ax_ErrorClearHere(NAME, 61, "ax_DoForAllWithData(st_ApproximateConnectedEdge)");
    return 0;
}

} // namespace

int ax_ConnectTanCrvInFaces2(int nFace, AX_ELEMENT** apzFace, int bNoFaceCheck, int nKeep,
                             AX_ELEMENT** apzKeepVertex)
{
    return KXU_GUARD_RC(NAME, 99, [&] {
        return st_ConnectTanCrvInFaces2(nFace, apzFace, bNoFaceCheck, nKeep, apzKeepVertex);
    });
}

int ax_ConnectTanCrvInFaces(int nFace, AX_ELEMENT** apzFace)
{
    return ax_ConnectTanCrvInFaces2(nFace, apzFace, 0, 0, nullptr);
}
