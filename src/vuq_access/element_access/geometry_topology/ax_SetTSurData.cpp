/*
 * Changes the modification numbers, flags, dummy values and mesh pointer of a trimmed surface, and
 * passes layer and layer text on to the surface holder beneath it. The setters that raise go
 * through two helpers, one giving the trimmed surface's object and one its surface holder, and
 * their guards turn a raise into 99. The mesh functions return their own codes instead and build
 * on each other: an update removes the old mesh, which means get, free and clear, and then stores
 * the new pointer.
 */
#include "vuq_access/element_access/geometry_topology/ax_SetTSurData.h"

#include "vuq_access/element_access/body_model/ax_FreeMeshData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/body_model/ax_MeshRecord.h"
#include "vuq_access/element_access/geometry_topology/ax_SetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/st_BrepPropertyAccess.h"
#include "vuq_access/element_access/geometry_topology/st_ElementFieldAccess.h"

#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_utility/base/KxuGuard.h"

using mox::KxmBrepTSurface;
using mox::KxmSmartPtr;
using st_brep::NULL_POINTER;

namespace {

// Raises on a null element instead of returning a code, so it has to be called inside a guard.
// ax_SetTSurMesh does not use it, because a null trimmed surface gives 1 there and not 99.
KxmSmartPtr<KxmBrepTSurface> st_TSurOf(AX_ELEMENT* pzTSur)
{
    if (pzTSur == nullptr)
        AX_RAISE(NULL_POINTER);
    return st_brep::ObjectOf<KxmBrepTSurface>(pzTSur);
}

// Makes no null check of its own: a failing getter code is turned into a raise, and which code it
// was is lost to the caller.
AX_ELEMENT* st_SurfaceOrRaise(AX_ELEMENT* pzTSur)
{
    AX_ELEMENT* pzSurface = nullptr;
    if (ax_GetTSurSurface(pzTSur, &pzSurface) != 0)
        AX_RAISE("ax_GetTSurSurface");
    return pzSurface;
}

// The trimmed surface's numbers first; the holder's reset is not looked
// at (a missing holder leaves its own record and still gives 0).
int st_Reset(AX_ELEMENT* pzTSur, bool bAll)
{
    // Stands before the search for the surface holder, so when that search raises, the result is
    // 99 but the trimmed surface's own numbers are already cleared.
    st_field::ClearModifyNumbers(*st_TSurOf(pzTSur), bAll);
    AX_ELEMENT* pzSurface = st_SurfaceOrRaise(pzTSur);
    if (bAll)
        ax_ResetSurfAllModification(pzSurface);
    else
        ax_ResetSurfModification(pzSurface);
    return 0;
}

} // namespace

int ax_IncrementTSurModification(AX_ELEMENT* pzTSur)
{
    return KXU_GUARD_RC("ax_IncrementTSurModification", 99, [&] {
        st_field::RaiseModifyNumbers(*st_TSurOf(pzTSur), pzTSur, AX_MODIFY_KIND_TSUR);
        return 0;
    });
}

int ax_ResetTSurModification(AX_ELEMENT* pzTSur)
{
    return KXU_GUARD_RC("ax_ResetTSurModification", 99, [&] { return st_Reset(pzTSur, false); });
}

int ax_ResetTSurAllModification(AX_ELEMENT* pzTSur)
{
    return KXU_GUARD_RC("ax_ResetTSurAllModification", 99, [&] { return st_Reset(pzTSur, true); });
}

int ax_SetTSurApxFlag(AX_ELEMENT* pzTSur, int iFlag)
{
    return KXU_GUARD_RC("ax_SetTSurApxFlag", 99, [&] {
        st_TSurOf(pzTSur)->SetApproximationFlagForVuqInternalUse(iFlag);
        return 0;
    });
}

int ax_SetTSurDummy(AX_ELEMENT* pzTSur, int iIndex, int iValue)
{
    return KXU_GUARD_RC("ax_SetTSurDummy", 99, [&] {
        const KxmSmartPtr<KxmBrepTSurface> pz = st_TSurOf(pzTSur);
        st_field::CheckDummyIndex(iIndex);
        pz->SetUserValueForVuqInternalUse(iIndex, iValue);
        return 0;
    });
}

int ax_SetTSurLayer(AX_ELEMENT* pzTSur, int iLayer)
{
    return KXU_GUARD_RC("ax_SetTSurLayer", 99, [&] {
        // The holder's setter reports by code, which is raised again here; the caller sees 99
        // whatever that code was.
        if (ax_SetSurfLayer(st_SurfaceOrRaise(pzTSur), iLayer) != 0)
            AX_RAISE("ax_SetSurfLayer");
        return 0;
    });
}

int ax_SetTSurLayerText(AX_ELEMENT* pzTSur, const char* acText)
{
    return KXU_GUARD_RC("ax_SetTSurLayerText", 99, [&] {
        if (ax_SetSurfLayerText(st_SurfaceOrRaise(pzTSur), acText) != 0)
            AX_RAISE("ax_SetSurfLayerText");
        return 0;
    });
}

int ax_SetTSurMesh(AX_ELEMENT* pzTSur, AX_MESH* pzMesh)
{
    const char* acName = "ax_SetTSurMesh";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzTSur == nullptr)
            return ax_Fail(acName, 1, NULL_POINTER);
        // The pointer itself is kept, not a copy, so the mesh must outlive its stay here. A later
        // ax_RemoveTSurMesh frees it.
        st_brep::ObjectOf<KxmBrepTSurface>(pzTSur)->SetMeshDataForVuqInternalUse(pzMesh);
        return 0;
    });
}

int ax_RemoveTSurMesh(AX_ELEMENT* pzTSur)
{
    const char* acName = "ax_RemoveTSurMesh";
    AX_MESH* pzMesh = nullptr;
    if (ax_GetTSurMesh(pzTSur, &pzMesh) != 0)
        return ax_Fail(acName, 1, "ax_GetTSurMesh");
    // ax_FreeMeshData gets the address of this local variable, so the trimmed surface still holds
    // the old address until ax_SetTSurMesh clears it below.
    void* pMesh = pzMesh;
    if (ax_FreeMeshData(&pMesh) != 0)
        return ax_Fail(acName, 2, "ax_FreeMeshData");
    // Comes after the freeing so that a failed free (code 2) returns with the pointer still in
    // place.
    if (ax_SetTSurMesh(pzTSur, nullptr) != 0)
        return ax_Fail(acName, 3, "ax_SetTSurMesh");
    return 0;
}

int ax_UpdateTSurMesh(AX_ELEMENT* pzTSur, AX_MESH* pzMesh)
{
    const char* acName = "ax_UpdateTSurMesh";
    // The mesh the trimmed surface holds already must not be freed under it.
    AX_MESH* pzHeld = nullptr;
    // If the getter fails, the test is simply false and the removal below reports the failure as
    // 1. A null pzMesh skips the comparison and ends as a plain removal.
    if (pzMesh != nullptr && ax_GetTSurMesh(pzTSur, &pzHeld) == 0 && pzHeld == pzMesh)
        return 0;
    if (ax_RemoveTSurMesh(pzTSur) != 0)
        return ax_Fail(acName, 1, "ax_RemoveTSurMesh");
    // Reached only once the old mesh is gone; a failure here therefore leaves no mesh stored, and
    // pzMesh stays with the caller.
    if (ax_SetTSurMesh(pzTSur, pzMesh) != 0)
        return ax_Fail(acName, 2, "ax_SetTSurMesh");
    return 0;
}
