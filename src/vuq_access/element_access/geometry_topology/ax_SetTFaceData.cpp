/*
 * Writes the direction and the two dummy values of a face use. A raised failure leaves either
 * setter as 99 through its guard; the direction setter gives 1 for a null use by itself. Changing
 * the direction also concerns the mesh of the owning face, so that write stands between reading
 * the face's side and the mesh upkeep that compares against it.
 */
#include "vuq_access/element_access/geometry_topology/ax_SetTFaceData.h"

#include "vuq_access/element_access/geometry_topology/st_BrepPropertyAccess.h"
#include "vuq_access/element_access/geometry_topology/st_ElementFieldAccess.h"
#include "vuq_access/element_access/geometry_topology/st_FaceMeshUpkeep.h"

#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepTFace.h"
#include "mox_utility/base/KxuGuard.h"

using mox::KxmBrepTFace;
using st_brep::NULL_POINTER;

int ax_SetTFaceDirection(AX_ELEMENT* pzTFace, int iDirection)
{
    const char* acName = "ax_SetTFaceDirection";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzTFace == nullptr)
            return st_brep::ShortFail(acName, 1, NULL_POINTER);
        const mox::KxmSmartPtr<KxmBrepTFace> pz = st_brep::ObjectOf<KxmBrepTFace>(pzTFace);
        pz->PrepareChange();
        // A turn of the face's first use leaves its mesh facing the old way.
        const mox::KxmSmartPtr<mox::KxmBrepFace> pzFace = pz->GetFace();
        AX_ELEMENT* pzFaceHandle = pzFace.IsNull() ? nullptr : st_brep::HandleOf(pzFace);
        int iSide = 1;
        // Must come before the direction is written: afterwards the earlier side could no longer
        // be read, and DropWhenTurned needs it to notice a turn. Without a face or a handle for
        // it, both mesh steps are skipped and the direction alone is stored.
        if (pzFaceHandle != nullptr && st_mesh::SideOf(pzFaceHandle, &iSide) != 0)
            AX_RAISE("st_mesh::SideOf");
        pz->SetDirectionForVuqInternalUse(iDirection);
        // The direction is stored by now, so a failure here gives 99 with the new direction in
        // place.
        if (pzFaceHandle != nullptr && st_mesh::DropWhenTurned(pzFaceHandle, iSide) != 0)
            AX_RAISE("st_mesh::DropWhenTurned");
        return 0;
    });
}

int ax_SetTFaceDummy(AX_ELEMENT* pzTFace, int iIndex, int iValue)
{
    return KXU_GUARD_RC("ax_SetTFaceDummy", 99, [&] {
        if (pzTFace == nullptr)
            AX_RAISE(NULL_POINTER);
        const mox::KxmSmartPtr<KxmBrepTFace> pz = st_brep::ObjectOf<KxmBrepTFace>(pzTFace);
        // Raises before the write, so a refused index changes nothing.
        st_field::CheckDummyIndex(iIndex);
        pz->SetUserValueForVuqInternalUse(iIndex, iValue);
        return 0;
    });
}
