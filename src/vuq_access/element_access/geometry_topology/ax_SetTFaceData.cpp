#include "vuq_access/element_access/geometry_topology/ax_SetTFaceData.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/geometry_topology/st_BrepPropertyAccess.h"
#include "vuq_access/element_access/geometry_topology/st_ElementFieldAccess.h"

#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepTFace.h"
#include "mox_utility/base/KxuGuard.h"

using mox::KxmBrepTFace;
using st_brep::NULL_POINTER;

namespace {

// A face's mesh faces the way of its first use when it is made: against
// the surface normal for direction -1, along it otherwise. Every change of
// use direction comes here, so a turn of that side drops the mesh, to be
// made anew when asked for; a kept mesh would face the old way.
void st_DropMeshTurnedBy(AX_ELEMENT* pzTFace, const mox::KxmSmartPtr<KxmBrepTFace>& pz, int iOld, int iNew)
{
    if ((iOld == -1) == (iNew == -1))
        return;
    const mox::KxmSmartPtr<mox::KxmBrepFace> pzFace = pz->GetFace();
    if (pzFace.IsNull())
        return;
    AX_ELEMENT* pzFaceHandle = st_brep::HandleOf(pzFace);
    AX_ELEMENT* pzFirst = nullptr;
    if (ax_GetFaceFirstTFace(pzFaceHandle, &pzFirst) != 0)
        AX_RAISE("ax_GetFaceFirstTFace");
    if (pzFirst == pzTFace && ax_RemoveFaceMesh(pzFaceHandle) != 0)
        AX_RAISE("ax_RemoveFaceMesh");
}

} // namespace

int ax_SetTFaceDirection(AX_ELEMENT* pzTFace, int iDirection)
{
    const char* acName = "ax_SetTFaceDirection";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzTFace == nullptr)
            return st_brep::ShortFail(acName, 1, NULL_POINTER);
        const mox::KxmSmartPtr<KxmBrepTFace> pz = st_brep::ObjectOf<KxmBrepTFace>(pzTFace);
        pz->PrepareChange();
        const int iOld = pz->GetDirectionForVuqInternalUse();
        pz->SetDirectionForVuqInternalUse(iDirection);
        st_DropMeshTurnedBy(pzTFace, pz, iOld, iDirection);
        return 0;
    });
}

int ax_SetTFaceDummy(AX_ELEMENT* pzTFace, int iIndex, int iValue)
{
    return KXU_GUARD_RC("ax_SetTFaceDummy", 99, [&] {
        if (pzTFace == nullptr)
            AX_RAISE(NULL_POINTER);
        const mox::KxmSmartPtr<KxmBrepTFace> pz = st_brep::ObjectOf<KxmBrepTFace>(pzTFace);
        st_field::CheckDummyIndex(iIndex);
        pz->SetUserValueForVuqInternalUse(iIndex, iValue);
        return 0;
    });
}
