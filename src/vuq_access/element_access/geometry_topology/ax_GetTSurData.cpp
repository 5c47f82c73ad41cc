#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"

#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/body_model/ax_MeshRecord.h"
#include "vuq_access/element_access/geometry_topology/st_BrepPropertyAccess.h"
#include "vuq_access/element_access/geometry_topology/st_ElementFieldAccess.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"

#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_utility/base/KxuGuard.h"

using mox::KxmBrepTSurface;
using mox::KxmSmartPtr;
using st_brep::NULL_POINTER;

namespace {

// The trimmed surface of a handle, raising "NULL pointer" for a null
// handle, a gone object or a null output.
KxmSmartPtr<KxmBrepTSurface> st_TSurOf(AX_ELEMENT* pzTSur, const void* pOut)
{
    if (pzTSur == nullptr || pOut == nullptr)
        AX_RAISE(NULL_POINTER);
    return st_brep::ObjectOf<KxmBrepTSurface>(pzTSur);
}

// The surface holder for the functions that work through it; a trimmed
// surface without holder gives null, which the holder's accessor refuses.
AX_ELEMENT* st_SurfaceOrRaise(AX_ELEMENT* pzTSur)
{
    AX_ELEMENT* pzSurface = nullptr;
    if (ax_GetTSurSurface(pzTSur, &pzSurface) != 0)
        AX_RAISE("ax_GetTSurSurface");
    return pzSurface;
}

} // namespace

int ax_CopyTSurGeometry(AX_ELEMENT* pzTSur, NF_SURFACE** ppzCopy)
{
    const char* acName = "ax_CopyTSurGeometry";
    AX_ELEMENT* pzSurface = nullptr;
    int iRc = ax_GetTSurSurface(pzTSur, &pzSurface);
    if (iRc != 0)
        return ax_Fail(acName, iRc, "ax_GetTSurSurface");
    iRc = ax_CopySurfGeometry(pzSurface, ppzCopy);
    if (iRc != 0)
        return ax_Fail(acName, iRc, "ax_CopySurfGeometry");
    return 0;
}

int ax_GetTSurAllFace(AX_ELEMENT* pzTSur, int* pnFace, AX_ELEMENT*** ppzFaces)
{
    return ax_GetAllElement(pzTSur, AX_LIST_TSUR_FACE, pnFace, ppzFaces);
}

int ax_GetTSurFirstFace(AX_ELEMENT* pzTSur, AX_ELEMENT** ppzFace)
{
    return ax_GetFirstElement(pzTSur, AX_LIST_TSUR_FACE, ppzFace);
}

int ax_GetTSurModifyNum(AX_ELEMENT* pzTSur, int* piNum)
{
    return KXU_GUARD_RC("ax_GetTSurModifyNum", 99, [&] {
        *piNum = st_TSurOf(pzTSur, piNum)->GetModifyNumberForVuqInternalUse();
        return 0;
    });
}

int ax_GetTSurAllModifyNum(AX_ELEMENT* pzTSur, int* piNum)
{
    return KXU_GUARD_RC("ax_GetTSurAllModifyNum", 99, [&] {
        *piNum = st_TSurOf(pzTSur, piNum)->GetAllModifyNumberForVuqInternalUse();
        return 0;
    });
}

int ax_GetTSurApxFlag(AX_ELEMENT* pzTSur, int* piFlag)
{
    return KXU_GUARD_RC("ax_GetTSurApxFlag", 99, [&] {
        *piFlag = st_TSurOf(pzTSur, piFlag)->GetApproximationFlagForVuqInternalUse();
        return 0;
    });
}

int ax_GetTSurDummy(AX_ELEMENT* pzTSur, int iIndex, int* piValue)
{
    return KXU_GUARD_RC("ax_GetTSurDummy", 99, [&] {
        const KxmSmartPtr<KxmBrepTSurface> pz = st_TSurOf(pzTSur, piValue);
        st_field::CheckDummyIndex(iIndex);
        *piValue = pz->GetUserValueForVuqInternalUse(iIndex);
        return 0;
    });
}

int ax_GetTSurGeometryPtr(AX_ELEMENT* pzTSur, NF_SURFACE** ppzGeometry)
{
    const char* acName = "ax_GetTSurGeometryPtr";
    AX_ELEMENT* pzSurface = nullptr;
    int iRc = ax_GetTSurSurface(pzTSur, &pzSurface);
    if (iRc != 0)
        return ax_Fail(acName, iRc, "ax_GetTSurSurface");
    iRc = ax_GetSurfGeometryPtr(pzSurface, ppzGeometry);
    if (iRc != 0)
        return ax_Fail(acName, iRc, "ax_GetSurfGeometryPtr");
    return 0;
}

int ax_GetTSurLayer(AX_ELEMENT* pzTSur, int* piLayer)
{
    return KXU_GUARD_RC("ax_GetTSurLayer", 99, [&] {
        if (ax_GetSurfLayer(st_SurfaceOrRaise(pzTSur), piLayer) != 0)
            AX_RAISE("ax_GetSurfLayer");
        return 0;
    });
}

int ax_GetTSurLayerText(AX_ELEMENT* pzTSur, char** ppacText)
{
    return KXU_GUARD_RC("ax_GetTSurLayerText", 99, [&] {
        const int iRc = ax_GetSurfLayerText(st_SurfaceOrRaise(pzTSur), ppacText);
        if (iRc != 0 && iRc != -1)
            AX_RAISE("ax_GetSurfLayerText");
        return iRc;
    });
}

int ax_GetTSurMesh(AX_ELEMENT* pzTSur, AX_MESH** ppzMesh)
{
    const char* acName = "ax_GetTSurMesh";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzTSur == nullptr)
            return ax_Fail(acName, 1, NULL_POINTER);
        if (ppzMesh == nullptr)
            return ax_Fail(acName, 2, NULL_POINTER);
        *ppzMesh = static_cast<AX_MESH*>(st_brep::ObjectOf<KxmBrepTSurface>(pzTSur)->GetMeshDataForVuqInternalUse());
        return 0;
    });
}

int ax_GetTSurSurface(AX_ELEMENT* pzTSur, AX_ELEMENT** ppzSurface)
{
    return KXU_GUARD_RC("ax_GetTSurSurface", 99, [&] {
        const KxmSmartPtr<KxmBrepTSurface> pz = st_TSurOf(pzTSur, ppzSurface);
        *ppzSurface = st_brep::HandleOf(pz->GetSurface());
        return 0;
    });
}

int ax_GetTSurNextInBody(AX_ELEMENT* pzTSur, AX_ELEMENT** ppzNext)
{
    return ax_GetNextElement(pzTSur, AX_LIST_BODY_TSUR, ppzNext);
}

int ax_GetTSurPrevInBody(AX_ELEMENT* pzTSur, AX_ELEMENT** ppzPrev)
{
    return ax_GetPrevElement(pzTSur, AX_LIST_BODY_TSUR, ppzPrev);
}
