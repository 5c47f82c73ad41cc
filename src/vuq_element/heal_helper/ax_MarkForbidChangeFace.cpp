#include "vuq_element/heal_helper/ax_MarkForbidChangeFace.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/factory/ax_FaceIsForbidChange.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceAllVertex.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

void st_Mark(AX_ELEMENT* pzElement, int iForbidType)
{
    if (ax_MarkForbidChangeElement(pzElement, iForbidType) != 0)
        AX_RAISE("ax_MarkForbidChangeElement");
}

void st_MarkEdgeAndVertices(AX_ELEMENT* pzEdge, int iForbidType)
{
    AX_CHECK(pzEdge != 0);
    st_Mark(pzEdge, iForbidType);
    AX_ELEMENT* pzStart = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
    if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
        AX_RAISE("ax_GetEdgeVertices");
    // An edge may lack a vertex.
    if (pzStart != nullptr)
        st_Mark(pzStart, iForbidType);
    if (pzEnd != nullptr)
        st_Mark(pzEnd, iForbidType);
}

void st_MarkFaceAndBelow(AX_ELEMENT* pzFace, int iForbidType)
{
    AX_CHECK(pzFace != 0);
    st_Mark(pzFace, iForbidType);
    st_ElementArray zEdge;
    if (ax_CollectAllEdgeInFace(pzFace, zEdge.Count(), zEdge.Out()) != 0)
        AX_RAISE("ax_CollectAllEdgeInFace");
    for (int i = 0; i < zEdge.Size(); ++i)
        st_MarkEdgeAndVertices(zEdge[i], iForbidType);
}

bool st_FaceIsMarked(AX_ELEMENT* pzFace)
{
    int bForbid = 0;
    if (ax_FaceIsForbidChange(pzFace, &bForbid) != 0)
        AX_RAISE("ax_FaceIsForbidChange");
    return bForbid == 1;
}

// The file-local removal of every mark of the element, over all attribute
// owners; shared marks stay for their other elements.
bool st_RemoveForbidChangeAttr(AX_ELEMENT* pzElement)
{
    return ax_UnlinkForbidChangeElementAllOwners(pzElement) == 0;
}

// The start and end vertex, then the edge: 0 or the failed step's code.
int st_RemoveEdgeAndVertices(const char* acName, AX_ELEMENT* pzEdge)
{
    AX_ELEMENT* pzStart = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
    if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
        return ax_Fail(acName, 11, "ax_GetEdgeVertices");
    for (AX_ELEMENT* pzVertex : {pzStart, pzEnd})
        if (pzVertex != nullptr && !st_RemoveForbidChangeAttr(pzVertex))
            return ax_Fail(acName, 12, "st_RemoveForbidChangeAttr");
    if (!st_RemoveForbidChangeAttr(pzEdge))
        return ax_Fail(acName, 13, "st_RemoveForbidChangeAttr");
    return 0;
}

} // namespace

int ax_MarkForbidChangeEdge2(AX_ELEMENT* pzEdge, int iForbidType)
{
    return KXU_GUARD_RC("ax_MarkForbidChangeEdge2", 99, [&] {
        AX_CHECK(pzEdge != 0);
        st_Mark(pzEdge, iForbidType);
        return 0;
    });
}

int ax_MarkForbidChangeEdge(AX_ELEMENT* pzElement)
{
    return ax_MarkForbidChangeEdge2(pzElement, AX_FORBID_TYPE_PLAIN);
}

int ax_MarkForbidChangeFace(AX_ELEMENT* pzElement)
{
    return KXU_GUARD_RC("ax_MarkForbidChangeFace", 99, [&] {
        AX_CHECK(pzElement != 0);
        st_Mark(pzElement, AX_FORBID_TYPE_PLAIN);
        return 0;
    });
}

int ax_SetForbidChangeAttrForEdge2(AX_ELEMENT* pzEdge, int iForbidType)
{
    return KXU_GUARD_RC("ax_SetForbidChangeAttrForEdge2", 99, [&] {
        st_MarkEdgeAndVertices(pzEdge, iForbidType);
        return 0;
    });
}

int ax_SetForbidChangeAttrForEdge(AX_ELEMENT* pzEdge)
{
    return ax_SetForbidChangeAttrForEdge2(pzEdge, AX_FORBID_TYPE_PLAIN);
}

int ax_SetForbidChangeAttrForFace2(AX_ELEMENT* pzFace, int iForbidType)
{
    return KXU_GUARD_RC("ax_SetForbidChangeAttrForFace2", 99, [&] {
        st_MarkFaceAndBelow(pzFace, iForbidType);
        return 0;
    });
}

int ax_SetForbidChangeAttrForFace(AX_ELEMENT* pzFace)
{
    return ax_SetForbidChangeAttrForFace2(pzFace, AX_FORBID_TYPE_PLAIN);
}

int ax_SetFaceForbidChangeAttrRelatedElem(AX_ELEMENT* pzFace)
{
    return KXU_GUARD_RC("ax_SetFaceForbidChangeAttrRelatedElem", 99, [&] {
        AX_CHECK(pzFace != 0);
        if (st_FaceIsMarked(pzFace))
            st_MarkFaceAndBelow(pzFace, AX_FORBID_TYPE_PLAIN);
        return 0;
    });
}

int ax_RemoveForbidChangeAttrForEdge(AX_ELEMENT* pzEdge)
{
    static const char* const acName = "ax_RemoveForbidChangeAttrForEdge";
    if (pzEdge == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return st_RemoveEdgeAndVertices(acName, pzEdge);
}

int ax_RemoveForbidChangeAttrForFace(AX_ELEMENT* pzFace)
{
    static const char* const acName = "ax_RemoveForbidChangeAttrForFace";
    if (pzFace == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    st_ElementArray zEdge;
    if (ax_CollectAllEdgeInFace(pzFace, zEdge.Count(), zEdge.Out()) != 0)
        return ax_Fail(acName, 11, "ax_CollectAllEdgeInFace");
    for (int i = 0; i < zEdge.Size(); ++i)
        if (!st_RemoveForbidChangeAttr(zEdge[i]))
            return ax_Fail(acName, 12, "st_RemoveForbidChangeAttr");
    st_ElementArray zVertex;
    if (ax_GetFaceAllVertex(pzFace, 1, zVertex.Count(), zVertex.Out()) != 0)
        return ax_Fail(acName, 21, "ax_GetFaceAllVertex");
    for (int i = 0; i < zVertex.Size(); ++i)
        if (!st_RemoveForbidChangeAttr(zVertex[i]))
            return ax_Fail(acName, 22, "st_RemoveForbidChangeAttr");
    if (!st_RemoveForbidChangeAttr(pzFace))
        return ax_Fail(acName, 31, "st_RemoveForbidChangeAttr");
    return 0;
}

int ax_RemoveForbidChangeAttrRelatedElem(AX_ELEMENT* pzFace)
{
    static const char* const acName = "ax_RemoveForbidChangeAttrRelatedElem";
    if (pzFace == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int bForbid = 0;
    if (ax_FaceIsForbidChange(pzFace, &bForbid) != 0)
        return ax_Fail(acName, 2, "ax_FaceIsForbidChange");
    if (bForbid != 1)
        return 0;
    st_ElementArray zEdge;
    if (ax_CollectAllEdgeInFace(pzFace, zEdge.Count(), zEdge.Out()) != 0)
        return ax_Fail(acName, 11, "ax_CollectAllEdgeInFace");
    for (int i = 0; i < zEdge.Size(); ++i)
        if (st_RemoveEdgeAndVertices(acName, zEdge[i]) != 0)
            return ax_Fail(acName, 12, "st_RemoveEdgeAndVertices");
    return 0;
}
