/*
 * Sets the modification numbers, dummy values, status, name and first use of a vertex, and passes
 * layer and layer text on to its point. The resets also go on to the point, after the vertex
 * itself. Failures are reported in different ways: the increment and the resets return codes with
 * a record, the dummy and status setters return bare codes, and the layer and name setters raise
 * and end as 99.
 */
#include "vuq_access/element_access/geometry_topology/ax_SetVertexData.h"

#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/body_model/ax_SetPointData.h"
#include "vuq_access/element_access/geometry_topology/st_BrepPropertyAccess.h"
#include "vuq_access/element_access/geometry_topology/st_ElementFieldAccess.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"

#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_utility/base/KxuGuard.h"

using mox::KxmBrepVertex;
using st_brep::NULL_POINTER;

namespace {

// The vertex's numbers are cleared before its point is looked for; the
// point's reset is not looked at.
int st_Reset(const char* acName, AX_ELEMENT* pzVertex, bool bAll)
{
    // The caller's name is passed in so that a record shows the public reset that failed and not
    // this helper.
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzVertex == nullptr)
            return ax_Fail(acName, 1, NULL_POINTER);
        st_field::ClearModifyNumbers(*st_brep::ObjectOf<KxmBrepVertex>(pzVertex), bAll);
        AX_ELEMENT* pzPoint = nullptr;
        const int iRc = ax_GetVertexPoint(pzVertex, &pzPoint);
        // The getter's own code is passed on. By then the vertex's numbers are cleared, so a
        // failed reset may still have changed the vertex.
        if (iRc != 0)
            return ax_Fail(acName, iRc, "ax_GetVertexPoint");
        if (bAll)
            ax_ResetPointAllModification(pzPoint);
        else
            ax_ResetPointModification(pzPoint);
        return 0;
    });
}

// Must run inside a guard, since both a null vertex and a failed point lookup are raised.
AX_ELEMENT* st_PointOrRaise(AX_ELEMENT* pzVertex)
{
    if (pzVertex == nullptr)
        AX_RAISE(NULL_POINTER);
    AX_ELEMENT* pzPoint = nullptr;
    if (ax_GetVertexPoint(pzVertex, &pzPoint) != 0)
        AX_RAISE("ax_GetVertexPoint");
    return pzPoint;
}

} // namespace

int ax_IncrementVertexModification(AX_ELEMENT* pzVertex)
{
    const char* acName = "ax_IncrementVertexModification";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzVertex == nullptr)
            return ax_Fail(acName, 1, NULL_POINTER);
        // The object carries the numbers; the element handle goes along with the kind for the
        // callbacks.
        st_field::RaiseModifyNumbers(*st_brep::ObjectOf<KxmBrepVertex>(pzVertex), pzVertex, AX_MODIFY_KIND_VERTEX);
        return 0;
    });
}

int ax_ResetVertexModification(AX_ELEMENT* pzVertex)
{
    return st_Reset("ax_ResetVertexModification", pzVertex, false);
}

int ax_ResetVertexAllModification(AX_ELEMENT* pzVertex)
{
    return st_Reset("ax_ResetVertexAllModification", pzVertex, true);
}

int ax_SetVertexDummy(AX_ELEMENT* pzVertex, int iIndex, int iValue)
{
    return KXU_GUARD_RC("ax_SetVertexDummy", 99, [&] {
        if (pzVertex == nullptr)
            return 1;
        // Tested with IsDummyIndex, which answers instead of raising, because a bad index has to
        // give 2 here. The vertex check comes first, so a null vertex with a bad index gives 1.
        if (!st_field::IsDummyIndex(iIndex))
            return 2;
        st_brep::ObjectOf<KxmBrepVertex>(pzVertex)->SetUserValueForVuqInternalUse(iIndex, iValue);
        return 0;
    });
}

int ax_SetVertexStatus(AX_ELEMENT* pzVertex, int iStatus)
{
    return KXU_GUARD_RC("ax_SetVertexStatus", 99, [&] {
        if (pzVertex == nullptr)
            return 1;
        st_brep::ObjectOf<KxmBrepVertex>(pzVertex)->SetStatusForVuqInternalUse(iStatus);
        return 0;
    });
}

int ax_SetVertexFirstVtxEdg(AX_ELEMENT* pzVertex, AX_ELEMENT* pzVxe)
{
    const char* acName = "ax_SetVertexFirstVtxEdg";
    if (pzVertex == nullptr)
        return 1;
    // Runs without a guard of its own. pzVxe is handed on unchecked, and a refusal by the list
    // call comes back as that call's code.
    const int iRc = ax_SetFirstElement(pzVertex, AX_LIST_VERTEX_VXE, pzVxe);
    if (iRc != 0)
        return ax_Fail(acName, iRc, "ax_SetFirstElement");
    return 0;
}

int ax_SetVertexLayer(AX_ELEMENT* pzVertex, int iLayer)
{
    return KXU_GUARD_RC("ax_SetVertexLayer", 99, [&] {
        // The layer lives on the point, so vertices that share a point would also share its layer.
        // Any failure code of the point's setter becomes 99.
        if (ax_SetPointLayer(st_PointOrRaise(pzVertex), iLayer) != 0)
            AX_RAISE("ax_SetPointLayer");
        return 0;
    });
}

int ax_SetVertexLayerText(AX_ELEMENT* pzVertex, const char* acText)
{
    return KXU_GUARD_RC("ax_SetVertexLayerText", 99, [&] {
        if (ax_SetPointLayerText(st_PointOrRaise(pzVertex), acText) != 0)
            AX_RAISE("ax_SetPointLayerText");
        return 0;
    });
}

int ax_SetVertexNameProperty(AX_ELEMENT* pzVertex, const char* acName)
{
    return KXU_GUARD_RC("ax_SetVertexNameProperty", 99, [&] {
        if (pzVertex == nullptr)
            AX_RAISE(NULL_POINTER);
        // In this function acName is the text to store, not the function name used for records as
        // elsewhere in these setters.
        st_brep::SetName(st_brep::ObjectOf<KxmBrepVertex>(pzVertex), acName);
        return 0;
    });
}
