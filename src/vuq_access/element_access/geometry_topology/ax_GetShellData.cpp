/*
 * Reads a shell mostly through the shared list access: downwards to its face uses, sideways to
 * neighbouring shells in the body or volume, and upwards to its volume as the parent in the
 * volume's shell list. Faces are not listed directly but reached by asking each face use for its
 * face. The open/closed state and the dummy fields come from the KxmBrepShell behind the handle,
 * under a guard that returns 99 for a raise.
 */
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/st_BrepPropertyAccess.h"
#include "vuq_access/element_access/geometry_topology/st_ElementFieldAccess.h"
#include "vuq_access/element_access/geometry_topology/st_ShellOpenClose.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"

#include "mox_model/brep/KxmBrepShell.h"
#include "mox_utility/base/KxuGuard.h"

using mox::KxmBrepShell;
using st_brep::NULL_POINTER;

// Uses the caller's own output array as working space: ax_GetShellAllTFace fills it with face
// uses, which are then overwritten one by one. The count is that of the face uses and is not
// changed by the conversion.
int ax_GetShellAllFace(AX_ELEMENT* pzShell, int* pnFace, AX_ELEMENT*** ppzFaces)
{
    const char* acName = "ax_GetShellAllFace";
    if (ax_GetShellAllTFace(pzShell, pnFace, ppzFaces) != 0)
        return st_brep::ShortFail(acName, 1, "ax_GetShellAllTFace Error");
    // With no face uses, or only the count wanted, there is no array to convert.
    if (*pnFace == 0 || ppzFaces == nullptr)
        return 0;
    // Each face use gives way to its face in place.
    AX_ELEMENT** apz = *ppzFaces;
    // If the second of three lookups fails, entry 0 is already a face while entries 1 and 2 are
    // still face uses. After code 2 the entries must therefore not be read as faces.
    for (int i = 0; i < *pnFace; ++i) {
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetTFaceFace(apz[i], &pzFace) != 0)
            return st_brep::ShortFail(acName, 2, "ax_GetTFaceFace Error");
        apz[i] = pzFace;
    }
    return 0;
}

int ax_GetShellAllTFace(AX_ELEMENT* pzShell, int* pnTFace, AX_ELEMENT*** ppzTFaces)
{
    return ax_GetAllElement(pzShell, AX_LIST_SHELL_TFACE, pnTFace, ppzTFaces);
}

int ax_GetShellFirstTFace(AX_ELEMENT* pzShell, AX_ELEMENT** ppzTFace)
{
    return ax_GetFirstElement(pzShell, AX_LIST_SHELL_TFACE, ppzTFace);
}

int ax_GetShellDummy(AX_ELEMENT* pzShell, int iIndex, int* piValue)
{
    // The pointers are checked before the handle is resolved, and the index before the field is
    // read, so *piValue is written only for a valid request.
    return KXU_GUARD_RC("ax_GetShellDummy", 99, [&] {
        if (pzShell == nullptr || piValue == nullptr)
            AX_RAISE(NULL_POINTER);
        const mox::KxmSmartPtr<KxmBrepShell> pz = st_brep::ObjectOf<KxmBrepShell>(pzShell);
        st_field::CheckDummyIndex(iIndex);
        *piValue = pz->GetUserValueForVuqInternalUse(iIndex);
        return 0;
    });
}

int ax_GetShellNextInBody(AX_ELEMENT* pzShell, AX_ELEMENT** ppzNext)
{
    return ax_GetNextElement(pzShell, AX_LIST_BODY_SHELL, ppzNext);
}

int ax_GetShellPrevInBody(AX_ELEMENT* pzShell, AX_ELEMENT** ppzPrev)
{
    return ax_GetPrevElement(pzShell, AX_LIST_BODY_SHELL, ppzPrev);
}

int ax_GetShellNextInVolume(AX_ELEMENT* pzShell, AX_ELEMENT** ppzNext)
{
    return ax_GetNextElement(pzShell, AX_LIST_VOLUME_SHELL, ppzNext);
}

int ax_GetShellPrevInVolume(AX_ELEMENT* pzShell, AX_ELEMENT** ppzPrev)
{
    return ax_GetPrevElement(pzShell, AX_LIST_VOLUME_SHELL, ppzPrev);
}

int ax_GetShellOpenClose(AX_ELEMENT* pzShell, int* piState)
{
    const char* acName = "ax_GetShellOpenClose";
    // The stored state is not handed out raw: InterfaceOpenClose maps it to the codes promised in
    // the header, so a change of the stored values belongs there.
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzShell == nullptr)
            return st_brep::ShortFail(acName, 1, NULL_POINTER);
        if (piState == nullptr)
            return st_brep::ShortFail(acName, 2, NULL_POINTER);
        *piState = st_shell::InterfaceOpenClose(
            st_brep::ObjectOf<KxmBrepShell>(pzShell)->GetOpenCloseForVuqInternalUse());
        return 0;
    });
}

int ax_GetShellVolume(AX_ELEMENT* pzShell, AX_ELEMENT** ppzVolume)
{
    return ax_GetParentElement(pzShell, AX_LIST_VOLUME_SHELL, ppzVolume);
}
