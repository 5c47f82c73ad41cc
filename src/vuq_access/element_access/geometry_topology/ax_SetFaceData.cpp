/*
 * Writes the fields, display data and mesh of a face. The plain fields go through st_WriteField,
 * which answers a null face with 1, while the dummy, display and name setters resolve the face
 * with st_FaceOf inside their own guard. The mesh calls build on each other: an update removes the
 * old mesh and then stores the new one, and a removal fetches, frees and clears the pointer. The
 * face holds the mesh as a bare pointer, so the order of these steps matters.
 */
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"

#include "vuq_access/element_access/body_model/ax_FreeMeshData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/body_model/ax_MeshRecord.h"
#include "vuq_access/element_access/geometry_topology/st_BrepDisplayAccess.h"
#include "vuq_access/element_access/geometry_topology/st_BrepPropertyAccess.h"
#include "vuq_access/element_access/geometry_topology/st_ElementFieldAccess.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"

#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_utility/base/KxuGuard.h"

using mox::KxmBrepFace;
using mox::KxmSmartPtr;
using st_brep::Meaning;
using st_brep::NULL_POINTER;

namespace {

// The display-attribute kinds in the order the shared writer takes them.
const st_display::PairKinds s_zKinds = {
    AX_FACE_DISP_LAYER,    AX_FACE_DISP_DISPLAY,      AX_FACE_DISP_PICK, AX_FACE_DISP_LINE_TYPE,
    AX_FACE_DISP_COLOR_ID, AX_FACE_DISP_TRANSPARENCY, AX_FACE_DISP_LAST};

KxmSmartPtr<KxmBrepFace> st_FaceOf(AX_ELEMENT* pzFace)
{
    return st_display::LiveObjectOf<KxmBrepFace>(pzFace);
}

// One rule for the plain field setters of the code style: 1 null face,
// then write (without change recording).
template <class F>
int st_WriteField(const char* acName, AX_ELEMENT* pzFace, F fnWrite)
{
    // The result of fnWrite is not used, unlike in the curve and edge versions of this helper. A
    // writer can report a failure only by raising, which gives 99.
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzFace == nullptr)
            return ax_Fail(acName, 1, NULL_POINTER);
        fnWrite(*st_brep::ObjectOf<KxmBrepFace>(pzFace));
        return 0;
    });
}

} // namespace

int ax_IncrementFaceModification(AX_ELEMENT* pzFace)
{
    const char* acName = "ax_IncrementFaceModification";
    // The handle and the kind go along with the object because the callbacks are run for the
    // handle. Here they run inside the guard, whereas the curve and edge setters run theirs after
    // it.
    return st_WriteField(acName, pzFace,
                         [&](KxmBrepFace& z) { st_field::RaiseModifyNumbers(z, pzFace, AX_MODIFY_KIND_FACE); });
}

int ax_ResetFaceModification(AX_ELEMENT* pzFace)
{
    // The flag is all that separates this call from ax_ResetFaceAllModification, which passes
    // true.
    return st_WriteField("ax_ResetFaceModification", pzFace,
                         [](KxmBrepFace& z) { st_field::ClearModifyNumbers(z, false); });
}

int ax_ResetFaceAllModification(AX_ELEMENT* pzFace)
{
    return st_WriteField("ax_ResetFaceAllModification", pzFace,
                         [](KxmBrepFace& z) { st_field::ClearModifyNumbers(z, true); });
}

int ax_SetFaceTrimStatus(AX_ELEMENT* pzFace, int iStatus)
{
    return st_WriteField("ax_SetFaceTrimStatus", pzFace,
                         [&](KxmBrepFace& z) { z.SetTrimStatusForVuqInternalUse(iStatus); });
}

int ax_SetFaceCreateStatus(AX_ELEMENT* pzFace, int iStatus)
{
    return st_WriteField("ax_SetFaceCreateStatus", pzFace,
                         [&](KxmBrepFace& z) { z.SetCreateStatusForVuqInternalUse(iStatus); });
}

int ax_SetFaceDummy(AX_ELEMENT* pzFace, int iIndex, int iValue)
{
    return KXU_GUARD_RC("ax_SetFaceDummy", 99, [&] {
        const KxmSmartPtr<KxmBrepFace> pz = st_FaceOf(pzFace);
        // No result is taken from the check, so it can stop the write only by raising. It has to
        // stay ahead of the store.
        st_field::CheckDummyIndex(iIndex);
        pz->SetUserValueForVuqInternalUse(iIndex, iValue);
        return 0;
    });
}

int ax_SetFaceFirstLoop(AX_ELEMENT* pzFace, AX_ELEMENT* pzLoop)
{
    // The list function's code is returned as it is, with no guard or record added here.
    return ax_SetFirstElement(pzFace, AX_LIST_FACE_LOOP, pzLoop);
}

int ax_SetFaceDispAttr(AX_ELEMENT* pzFace, int iKind, int iValue)
{
    return KXU_GUARD_RC("ax_SetFaceDispAttr", 99, [&] {
        const KxmSmartPtr<KxmBrepFace> pz = st_FaceOf(pzFace);
        // The shared writer gets two ways back into this face: one stores a layer through
        // ax_SetFaceLayer, the other reads an attribute. The reader is needed because the legacy
        // colour pair is stored together, so writing one half means fetching the other.
        st_display::WritePairDispAttr(
            pz, iKind, iValue, s_zKinds, "ax_SetFaceLayer", [&](int iLayer) { return ax_SetFaceLayer(pzFace, iLayer); },
            "Invalid font value", "ax_GetFaceDispAttr",
            [&](int iOther, int* piOther) { return ax_GetFaceDispAttr(pzFace, iOther, piOther); });
        return 0;
    });
}

int ax_SetFaceLayer(AX_ELEMENT* pzFace, int iLayer)
{
    return KXU_GUARD_RC("ax_SetFaceLayer", 99, [&] {
        st_brep::SetLayer(st_FaceOf(pzFace), iLayer, NULL_POINTER);
        return 0;
    });
}

int ax_SetFaceLayerText(AX_ELEMENT* pzFace, const char* acText)
{
    return KXU_GUARD_RC("ax_SetFaceLayerText", 99, [&] {
        const KxmSmartPtr<KxmBrepFace> pz = st_FaceOf(pzFace);
        // Only a null pointer removes the property. An empty text is not null and goes to
        // SetLayerText like any other.
        if (acText == nullptr)
            pz->OnRemovePropertyForVuqInternalUse(mox::KxmPropertyKey(st_brep::LAYER_TEXT_KEY));
        else
            st_brep::SetLayerText(pz, acText, NULL_POINTER);
        return 0;
    });
}

int ax_SetFaceMaterialColor(AX_ELEMENT* pzFace, const AX_MATERIAL_COLOR* pzColor)
{
    return KXU_GUARD_RC("ax_SetFaceMaterialColor", 99, [&] {
        const KxmSmartPtr<KxmBrepFace> pz = st_FaceOf(pzFace);
        st_display::SetElementColor(pz, pzColor);
        return 0;
    });
}

int ax_RemoveFaceMaterialColor(AX_ELEMENT* pzFace)
{
    return KXU_GUARD_RC("ax_RemoveFaceMaterialColor", 99, [&] {
        st_brep::RemoveProperty(st_FaceOf(pzFace), Meaning::COLOR);
        return 0;
    });
}

int ax_SetFaceName(AX_ELEMENT* pzFace, const char* acName)
{
    return KXU_GUARD_RC("ax_SetFaceName", 99, [&] {
        st_brep::SetName(st_FaceOf(pzFace), acName);
        return 0;
    });
}

int ax_SetFaceMesh(AX_ELEMENT* pzFace, AX_MESH* pzMesh)
{
    // The face keeps the pointer itself, not a copy of the mesh. The caller must not free the mesh
    // while the face holds it, since ax_RemoveFaceMesh will free that same pointer later. Null is
    // accepted and is how the removal clears the field.
    return st_WriteField("ax_SetFaceMesh", pzFace,
                         [&](KxmBrepFace& z) { z.SetMeshDataForVuqInternalUse(pzMesh); });
}

int ax_RemoveFaceMesh(AX_ELEMENT* pzFace)
{
    const char* acName = "ax_RemoveFaceMesh";
    AX_MESH* pzMesh = nullptr;
    int iRc = ax_GetFaceMesh(pzFace, &pzMesh);
    // Whatever code the getter gave, the caller sees 1. Nothing has been freed or changed at this
    // point.
    if (iRc != 0) {
        ax_ErrorPush(acName, 1, "ax_GetFaceMesh", __FILE__, __LINE__);
        return 1;
    }
    // The free call works on a local copy of the pointer, so the face still holds the old address
    // afterwards. The store of null below must therefore follow, or a later removal would free the
    // same mesh again.
    void* pMesh = pzMesh;
    if (ax_FreeMeshData(&pMesh) != 0)
        return ax_Fail(acName, 2, "ax_FreeMeshData");
    if (ax_SetFaceMesh(pzFace, nullptr) != 0)
        return ax_Fail(acName, 3, "ax_SetFaceMesh");
    return 0;
}

int ax_UpdateFaceMesh(AX_ELEMENT* pzFace, AX_MESH* pzMesh)
{
    const char* acName = "ax_UpdateFaceMesh";
    // The mesh the face holds already must not be freed under it.
    AX_MESH* pzHeld = nullptr;
    // A null pzMesh skips this test and runs on, which makes the update a plain removal. A failed
    // getter also runs on, and the removal then reports the failure as 1.
    if (pzMesh != nullptr && ax_GetFaceMesh(pzFace, &pzHeld) == 0 && pzHeld == pzMesh)
        return 0;
    if (ax_RemoveFaceMesh(pzFace) != 0)
        return ax_Fail(acName, 1, "ax_RemoveFaceMesh");
    // The old mesh is gone by now. If this store fails, the face is left without a mesh and pzMesh
    // has not been handed over, so it remains the caller's to free.
    if (ax_SetFaceMesh(pzFace, pzMesh) != 0)
        return ax_Fail(acName, 2, "ax_SetFaceMesh");
    return 0;
}
