#include "vuq_element/factory/ax_HandleElemGeometryOrigin.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_list/ax_ElementType.h"

#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_utility/base/KxuGuard.h"

namespace {

const char* const s_acOriginKey = "$GeometryOrigin";

// The object-model element of an edge, UV curve or trimmed surface.
mox::KxmSmartPtr<mox::KxmElement> st_GetElementForGeometryOrigin(AX_ELEMENT* pzElement)
{
    AX_CHECK(pzElement != nullptr);
    char cType = 0;
    if (ax_GetElementType(pzElement, &cType) != 0)
        AX_RAISE("ax_GetElementType");
    const int iType = static_cast<unsigned char>(cType);
    if (iType != AX_TYPE_EDGE && iType != AX_TYPE_UVCRV && iType != AX_TYPE_TSUR)
        AX_RAISE("element type is not appropriate");
    return vuq::st_BrepOrRaise<mox::KxmElement>(pzElement, "VuqQox2ToKxmBrep");
}

int st_GetElemGeometryOrigin(const char* acName, AX_ELEMENT* pzElement, int* pbExist, int* piOrigin)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pbExist != nullptr);
        AX_CHECK(piOrigin != nullptr);
        const mox::KxmSmartPtr<mox::KxmElement> pz = st_GetElementForGeometryOrigin(pzElement);
        int32_t iOrigin = 0;
        const bool bFound = pz->GetIntegerProperty(mox::KxmPropertyKey(s_acOriginKey), &iOrigin);
        *pbExist = bFound ? 1 : 0;
        *piOrigin = bFound ? iOrigin : -1;
        return 0;
    });
}

int st_SetElemGeometryOrigin(const char* acName, AX_ELEMENT* pzElement, int iOrigin)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        st_GetElementForGeometryOrigin(pzElement)->SetIntegerProperty(mox::KxmPropertyKey(s_acOriginKey), iOrigin);
        return 0;
    });
}

int st_RemoveElemGeometryOrigin(const char* acName, AX_ELEMENT* pzElement)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        st_GetElementForGeometryOrigin(pzElement)->OnRemovePropertyForVuqInternalUse(
            mox::KxmPropertyKey(s_acOriginKey));
        return 0;
    });
}

} // namespace

int ax_GetEdgeGeometryOrigin(AX_ELEMENT* pzEdge, int* pbExist, int* piOrigin)
{
    return st_GetElemGeometryOrigin("ax_GetEdgeGeometryOrigin", pzEdge, pbExist, piOrigin);
}

int ax_GetTSurGeometryOrigin(AX_ELEMENT* pzTSur, int* pbExist, int* piOrigin)
{
    return st_GetElemGeometryOrigin("ax_GetTSurGeometryOrigin", pzTSur, pbExist, piOrigin);
}

int ax_GetUvcGeometryOrigin(AX_ELEMENT* pzUvc, int* pbExist, int* piOrigin)
{
    return st_GetElemGeometryOrigin("ax_GetUvcGeometryOrigin", pzUvc, pbExist, piOrigin);
}

int ax_SetEdgeGeometryOrigin(AX_ELEMENT* pzEdge, int iOrigin)
{
    return st_SetElemGeometryOrigin("ax_SetEdgeGeometryOrigin", pzEdge, iOrigin);
}

int ax_SetTSurGeometryOrigin(AX_ELEMENT* pzTSur, int iOrigin)
{
    return st_SetElemGeometryOrigin("ax_SetTSurGeometryOrigin", pzTSur, iOrigin);
}

int ax_SetUvcGeometryOrigin(AX_ELEMENT* pzUvc, int iOrigin)
{
    return st_SetElemGeometryOrigin("ax_SetUvcGeometryOrigin", pzUvc, iOrigin);
}

int ax_RemoveEdgeGeometryOrigin(AX_ELEMENT* pzEdge)
{
    return st_RemoveElemGeometryOrigin("ax_RemoveEdgeGeometryOrigin", pzEdge);
}

int ax_RemoveTSurGeometryOrigin(AX_ELEMENT* pzTSur)
{
    return st_RemoveElemGeometryOrigin("ax_RemoveTSurGeometryOrigin", pzTSur);
}

int ax_RemoveUvcGeometryOrigin(AX_ELEMENT* pzUvc)
{
    return st_RemoveElemGeometryOrigin("ax_RemoveUvcGeometryOrigin", pzUvc);
}
