#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"

#include "vuq_access/element_access/body_model/ax_GetPointData.h"
#include "vuq_access/element_access/geometry_topology/st_BrepPropertyAccess.h"
#include "vuq_access/element_access/geometry_topology/st_ElementFieldAccess.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>

using mox::KxmBrepVertex;
using mox::KxmSmartPtr;
using st_brep::NULL_POINTER;

namespace {

// One rule for the silent field getters: 1 for a null vertex or output.
template <class F>
int st_ReadSilent(const char* acName, AX_ELEMENT* pzVertex, int* piValue, F fnRead)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzVertex == nullptr || piValue == nullptr)
            return 1;
        *piValue = fnRead(*st_brep::ObjectOf<KxmBrepVertex>(pzVertex));
        return 0;
    });
}

// The point of the vertex for the layer functions, raising as they do.
AX_ELEMENT* st_PointOrRaise(AX_ELEMENT* pzVertex, const void* pOut)
{
    if (pzVertex == nullptr || pOut == nullptr)
        AX_RAISE(NULL_POINTER);
    AX_ELEMENT* pzPoint = nullptr;
    if (ax_GetVertexPoint(pzVertex, &pzPoint) != 0)
        AX_RAISE("ax_GetVertexPoint");
    return pzPoint;
}

} // namespace

int ax_GetVertexAllEdge2(AX_ELEMENT* pzVertex, int* pnEdge, AX_ELEMENT*** ppzEdges, int** ppiConnections)
{
    return KXU_GUARD_RC("ax_GetVertexAllEdge2", 99, [&] {
        if (pnEdge == nullptr)
            AX_RAISE(NULL_POINTER);
        int nUse = 0;
        st_field::Block<AX_ELEMENT*> zUses;
        if (ax_GetVertexAllVxe(pzVertex, &nUse, &zUses.Get()) != 0)
            AX_RAISE("ax_GetVertexAllVxe");
        st_field::Block<int> zConnections;
        if (nUse > 0) {
            void* pv = nullptr;
            if (ax_calloc(static_cast<size_t>(nUse), sizeof(int), &pv) != 0 || pv == nullptr)
                AX_RAISE("ax_calloc");
            zConnections.Get() = static_cast<int*>(pv);
        }
        // The use array becomes the edge array in place.
        for (int i = 0; i < nUse; ++i) {
            AX_ELEMENT* pzUse = zUses.Get()[i];
            if (ax_GetVxeConnection(pzUse, &zConnections.Get()[i]) != 0)
                AX_RAISE("ax_GetVxeConnection");
            if (ax_GetVxeEdge(pzUse, &zUses.Get()[i]) != 0)
                AX_RAISE("ax_GetVxeEdge");
        }
        *pnEdge = nUse;
        if (ppzEdges != nullptr)
            *ppzEdges = zUses.Release();
        if (ppiConnections != nullptr)
            *ppiConnections = zConnections.Release();
        return 0;
    });
}

int ax_GetVertexAllEdge(AX_ELEMENT* pzVertex, int* pnEdge, AX_ELEMENT*** ppzEdges)
{
    return ax_GetVertexAllEdge2(pzVertex, pnEdge, ppzEdges, nullptr);
}

int ax_CollectAllEdgesAroundVertex(AX_ELEMENT* pzVertex, int* pnEdge, AX_ELEMENT*** ppzEdges)
{
    const char* acName = "ax_CollectAllEdgesAroundVertex";
    // Both outputs are required: the edges are made unique in the array.
    if (pnEdge == nullptr || ppzEdges == nullptr)
        return ax_Fail(acName, 1, NULL_POINTER);
    if (ax_GetVertexAllEdge(pzVertex, pnEdge, ppzEdges) != 0)
        return ax_Fail(acName, 1, "ax_GetVertexAllEdge Error");
    AX_ELEMENT** apz = *ppzEdges;
    int nKept = 0;
    for (int i = 0; i < *pnEdge; ++i) {
        if (std::find(apz, apz + nKept, apz[i]) == apz + nKept)
            apz[nKept++] = apz[i];
    }
    *pnEdge = nKept;
    return 0;
}

int ax_GetVertexAllVxe(AX_ELEMENT* pzVertex, int* pnVxe, AX_ELEMENT*** ppzVxes)
{
    const char* acName = "ax_GetVertexAllVxe";
    if (pzVertex == nullptr || pnVxe == nullptr)
        return ax_Fail(acName, 1, "NULL data");
    const int iRc = ax_GetAllElement(pzVertex, AX_LIST_VERTEX_VXE, pnVxe, ppzVxes);
    if (iRc != 0)
        return ax_Fail(acName, iRc, "ax_GetAllElementInList");
    return 0;
}

int ax_GetVertexFirstVtxEdg(AX_ELEMENT* pzVertex, AX_ELEMENT** ppzVxe)
{
    return ax_GetFirstElement(pzVertex, AX_LIST_VERTEX_VXE, ppzVxe);
}

int ax_GetVertexBody(AX_ELEMENT* pzVertex, AX_ELEMENT** ppzBody)
{
    return ax_GetParentElement(pzVertex, AX_LIST_BODY_VERTEX, ppzBody);
}

int ax_GetVertexNextInBody(AX_ELEMENT* pzVertex, AX_ELEMENT** ppzNext)
{
    return ax_GetNextElement(pzVertex, AX_LIST_BODY_VERTEX, ppzNext);
}

int ax_GetVertexPrevInBody(AX_ELEMENT* pzVertex, AX_ELEMENT** ppzPrev)
{
    return ax_GetPrevElement(pzVertex, AX_LIST_BODY_VERTEX, ppzPrev);
}

AX_ELEMENT* ax_VertexNextInBody(AX_ELEMENT* pzVertex)
{
    AX_ELEMENT* pzNext = nullptr;
    return ax_GetNextElement(pzVertex, AX_LIST_BODY_VERTEX, &pzNext) == 0 ? pzNext : nullptr;
}

AX_ELEMENT* ax_VertexPrevInBody(AX_ELEMENT* pzVertex)
{
    AX_ELEMENT* pzPrev = nullptr;
    return ax_GetPrevElement(pzVertex, AX_LIST_BODY_VERTEX, &pzPrev) == 0 ? pzPrev : nullptr;
}

int ax_GetVertexGeometry(AX_ELEMENT* pzVertex, double adXyz[3])
{
    const char* acName = "ax_GetVertexGeometry";
    if (pzVertex == nullptr)
        return ax_Fail(acName, 1, "NULL");
    AX_ELEMENT* pzPoint = nullptr;
    if (ax_GetVertexPoint(pzVertex, &pzPoint) != 0 || pzPoint == nullptr)
        return ax_Fail(acName, 2, "ax_GetVertexPoint");
    const int iRc = ax_GetPointGeometry(pzPoint, adXyz);
    if (iRc != 0)
        return ax_Fail(acName, iRc, "ax_GetPointGeometry");
    return 0;
}

int ax_gtcdvx(AX_ELEMENT* pzVertex, double adXyz[3])
{
    return ax_GetVertexGeometry(pzVertex, adXyz);
}

int ax_GetVertexPoint(AX_ELEMENT* pzVertex, AX_ELEMENT** ppzPoint)
{
    return KXU_GUARD_RC("ax_GetVertexPoint", 99, [&] {
        if (pzVertex == nullptr || ppzPoint == nullptr)
            return 1;
        *ppzPoint = st_brep::HandleOf(st_brep::ObjectOf<KxmBrepVertex>(pzVertex)->GetPoint());
        return 0;
    });
}

int ax_GetVertexLayer(AX_ELEMENT* pzVertex, int* piLayer)
{
    return KXU_GUARD_RC("ax_GetVertexLayer", 99, [&] {
        if (ax_GetPointLayer(st_PointOrRaise(pzVertex, piLayer), piLayer) != 0)
            AX_RAISE("ax_GetPointLayer");
        return 0;
    });
}

int ax_GetVertexLayerText(AX_ELEMENT* pzVertex, char** ppacText)
{
    return KXU_GUARD_RC("ax_GetVertexLayerText", 99, [&] {
        const int iRc = ax_GetPointLayerText(st_PointOrRaise(pzVertex, ppacText), ppacText);
        if (iRc != 0 && iRc != -1)
            AX_RAISE("ax_GetPointLayerText");
        return iRc;
    });
}

int ax_GetVertexModifyNum(AX_ELEMENT* pzVertex, int* piNum)
{
    return st_ReadSilent("ax_GetVertexModifyNum", pzVertex, piNum,
                         [](const KxmBrepVertex& z) { return z.GetModifyNumberForVuqInternalUse(); });
}

int ax_GetVertexAllModifyNum(AX_ELEMENT* pzVertex, int* piNum)
{
    return st_ReadSilent("ax_GetVertexAllModifyNum", pzVertex, piNum,
                         [](const KxmBrepVertex& z) { return z.GetAllModifyNumberForVuqInternalUse(); });
}

int ax_GetVertexStatus(AX_ELEMENT* pzVertex, int* piStatus)
{
    return st_ReadSilent("ax_GetVertexStatus", pzVertex, piStatus,
                         [](const KxmBrepVertex& z) { return z.GetStatusForVuqInternalUse(); });
}

int ax_GetVertexDummy(AX_ELEMENT* pzVertex, int iIndex, int* piValue)
{
    return KXU_GUARD_RC("ax_GetVertexDummy", 99, [&] {
        if (pzVertex == nullptr || piValue == nullptr)
            return 1;
        if (iIndex != 0 && iIndex != 1)
            return 2;
        *piValue = st_brep::ObjectOf<KxmBrepVertex>(pzVertex)->GetUserValueForVuqInternalUse(iIndex);
        return 0;
    });
}

int ax_GetVertexNameProperty(AX_ELEMENT* pzVertex, int nBuffer, int* piLength, char* acBuffer, int* pbOk)
{
    return KXU_GUARD_RC("ax_GetVertexNameProperty", 99, [&] {
        if (pzVertex == nullptr)
            AX_RAISE(NULL_POINTER);
        AX_CHECK(pbOk != 0);
        st_brep::GetName(st_brep::ObjectOf<KxmBrepVertex>(pzVertex), nBuffer, piLength, acBuffer, pbOk);
        return 0;
    });
}
