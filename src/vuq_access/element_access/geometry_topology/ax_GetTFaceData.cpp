/*
 * Reads a face use, which links a face to a shell and is a member of a list in each. The list type
 * passed to the shared list access decides the side: the parent in the face's list is the face,
 * the parent in the shell's list is the shell, and the neighbours follow the same choice.
 * Direction and dummy fields are read from the KxmBrepTFace itself under a guard.
 */
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"

#include "vuq_access/element_access/geometry_topology/st_BrepPropertyAccess.h"
#include "vuq_access/element_access/geometry_topology/st_ElementFieldAccess.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"

#include "mox_model/brep/KxmBrepTFace.h"
#include "mox_utility/base/KxuGuard.h"

using mox::KxmBrepTFace;
using st_brep::NULL_POINTER;

int ax_GetTFaceDirection(AX_ELEMENT* pzTFace, int* piDirection)
{
    const char* acName = "ax_GetTFaceDirection";
    // The two null cases return their own codes, 1 and 2, from inside the guard; 99 is left for a
    // raise.
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzTFace == nullptr)
            return st_brep::ShortFail(acName, 1, NULL_POINTER);
        if (piDirection == nullptr)
            return st_brep::ShortFail(acName, 2, NULL_POINTER);
        *piDirection = st_brep::ObjectOf<KxmBrepTFace>(pzTFace)->GetDirectionForVuqInternalUse();
        return 0;
    });
}

int ax_GetTFaceDummy(AX_ELEMENT* pzTFace, int iIndex, int* piValue)
{
    return KXU_GUARD_RC("ax_GetTFaceDummy", 99, [&] {
        if (pzTFace == nullptr || piValue == nullptr)
            AX_RAISE(NULL_POINTER);
        const mox::KxmSmartPtr<KxmBrepTFace> pz = st_brep::ObjectOf<KxmBrepTFace>(pzTFace);
        st_field::CheckDummyIndex(iIndex);
        *piValue = pz->GetUserValueForVuqInternalUse(iIndex);
        return 0;
    });
}

// ax_GetShellAllFace calls this for every face use it lists, and treats any non-zero code as
// failure.
int ax_GetTFaceFace(AX_ELEMENT* pzTFace, AX_ELEMENT** ppzFace)
{
    return ax_GetParentElement(pzTFace, AX_LIST_FACE_TFACE, ppzFace);
}

int ax_GetTFaceNextInFace(AX_ELEMENT* pzTFace, AX_ELEMENT** ppzNext)
{
    return ax_GetNextElement(pzTFace, AX_LIST_FACE_TFACE, ppzNext);
}

int ax_GetTFacePrevInFace(AX_ELEMENT* pzTFace, AX_ELEMENT** ppzPrev)
{
    return ax_GetPrevElement(pzTFace, AX_LIST_FACE_TFACE, ppzPrev);
}

int ax_GetTFaceShell(AX_ELEMENT* pzTFace, AX_ELEMENT** ppzShell)
{
    return ax_GetParentElement(pzTFace, AX_LIST_SHELL_TFACE, ppzShell);
}

// The next use in the shell generally belongs to another face; to stay on the same face use
// ax_GetTFaceNextInFace.
int ax_GetTFaceNextInShell(AX_ELEMENT* pzTFace, AX_ELEMENT** ppzNext)
{
    return ax_GetNextElement(pzTFace, AX_LIST_SHELL_TFACE, ppzNext);
}

int ax_GetTFacePrevInShell(AX_ELEMENT* pzTFace, AX_ELEMENT** ppzPrev)
{
    return ax_GetPrevElement(pzTFace, AX_LIST_SHELL_TFACE, ppzPrev);
}
