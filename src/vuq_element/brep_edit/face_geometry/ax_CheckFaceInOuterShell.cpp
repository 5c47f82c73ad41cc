/*
 * Answers three questions about a face's place in its volume by walking links of the brep model
 * from an element handle. The two face queries begin at the first entry of the face's use list and
 * ignore later uses. The outer-shell test climbs from that use to its shell and volume, then
 * compares the shell with the first one in the volume's list. The surface query goes the other
 * way, from a surface through its trimmed surface down to a face.
 */
#include "vuq_element/brep_edit/face_geometry/ax_CheckFaceInOuterShell.h"

#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"

#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"

#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepShell.h"
#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/brep/KxmBrepTFace.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_model/rep/KxmBrepVolume.h"

using mox::KxmSmartPtr;

namespace {

enum : int { AX_OUTER_TFACE = 110, AX_OUTER_SHELL = 120, AX_OUTER_VOLUME = 130, AX_OUTER_FIRST_SHELL = 140 };
enum : int { AX_DIRECTION_USE = 1, AX_DIRECTION_VALUE = 2 };
enum : int { AX_FACE_OF_SURFACE_TSUR = 110, AX_FACE_OF_SURFACE_FACE = 120 };

// Gives null both when the lookup fails and when the face has no use, so a caller that must tell
// these apart has to read the list itself, as ax_GetFaceDirectionInShell does.
KxmSmartPtr<mox::KxmBrepTFace> st_FirstUse(AX_ELEMENT* pzFace)
{
    AX_ELEMENT* pzTFace = nullptr;
    if (ax_GetFirstElement(pzFace, AX_LIST_FACE_TFACE, &pzTFace) != 0)
        return nullptr;
    return vuq::st_BrepOf<mox::KxmBrepTFace>(pzTFace);
}

} // namespace

int ax_CheckFaceInOuterShell(AX_ELEMENT* pzFace, int* pbOuter)
{
    static const char* const acName = "ax_CheckFaceInOuterShell";
    if (pbOuter == nullptr || vuq::st_BrepOf<mox::KxmBrepFace>(pzFace).IsNull())
        return ax_Fail(acName, AX_OUTER_TFACE, "ax_GetFaceFirstTFace");
    *pbOuter = 1;
    KxmSmartPtr<mox::KxmBrepTFace> pzUse = st_FirstUse(pzFace);
    if (pzUse.IsNull())
        return ax_Fail(acName, AX_OUTER_TFACE, "ax_GetFaceFirstTFace");
    KxmSmartPtr<mox::KxmBrepShell> pzShell = pzUse->GetShell();
    if (pzShell.IsNull())
        return ax_Fail(acName, AX_OUTER_SHELL, "ax_GetTFaceShell");
    KxmSmartPtr<mox::KxmBrepVolume> pzVolume = pzShell->GetVolume();
    if (pzVolume.IsNull())
        return ax_Fail(acName, AX_OUTER_VOLUME, "ax_GetShellVolume");
    AX_ELEMENT* pzFirst = nullptr;
    if (ax_GetFirstElement(vuq::st_HandleOf(pzVolume), AX_LIST_VOLUME_SHELL, &pzFirst) != 0 || pzFirst == nullptr)
        return ax_Fail(acName, AX_OUTER_FIRST_SHELL, "ax_GetVolFirstShell");
    // Being outer is purely a matter of list order: no geometry is looked at, so reordering the
    // volume's shells changes the answer. The failures above leave *pbOuter at 1, so the return
    // code must be read first.
    if (pzFirst != vuq::st_HandleOf(pzShell))
        *pbOuter = 0;
    return 0;
}

int ax_GetFaceDirectionInShell(AX_ELEMENT* pzFace, int* pbHasUse, int* piDirection)
{
    static const char* const acName = "ax_GetFaceDirectionInShell";
    // Both outputs get their start values before any check, so they are defined even when the call
    // fails.
    if (pbHasUse != nullptr)
        *pbHasUse = 0;
    if (piDirection != nullptr)
        *piDirection = 1;
    AX_ELEMENT* pzTFace = nullptr;
    if (vuq::st_BrepOf<mox::KxmBrepFace>(pzFace).IsNull() ||
        ax_GetFirstElement(pzFace, AX_LIST_FACE_TFACE, &pzTFace) != 0)
        return ax_Fail(acName, AX_DIRECTION_USE, "ax_GetFaceFirstTFace");
    // A face without a use is a normal result here, whereas ax_CheckFaceInOuterShell returns 110
    // for it. The direction then stays at its start value 1, and only has-use 0 shows that it was
    // not read.
    if (pzTFace == nullptr)
        return 0;
    if (pbHasUse != nullptr)
        *pbHasUse = 1;
    KxmSmartPtr<mox::KxmBrepTFace> pzUse = vuq::st_BrepOf<mox::KxmBrepTFace>(pzTFace);
    if (pzUse.IsNull())
        return ax_Fail(acName, AX_DIRECTION_VALUE, "ax_GetTFaceDirection");
    if (piDirection != nullptr)
        *piDirection = pzUse->GetDirectionForVuqInternalUse();
    return 0;
}

int sm_GetFaceOfSurface(AX_ELEMENT* pzSurface, AX_ELEMENT** ppzFace)
{
    static const char* const acName = "sm_GetFaceOfSurface";
    KxmSmartPtr<mox::KxmBrepSurface> pz = vuq::st_BrepOf<mox::KxmBrepSurface>(pzSurface);
    // A null or wrong-kind handle ends as a null trimmed surface, so one test covers it and a
    // surface without one.
    KxmSmartPtr<mox::KxmBrepTSurface> pzTSur = pz.IsNull() ? nullptr : pz->GetTSurface();
    if (pzTSur.IsNull() || ppzFace == nullptr)
        return ax_Fail(acName, AX_FACE_OF_SURFACE_TSUR, "ax_GetSurfTSur");
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetFirstElement(vuq::st_HandleOf(pzTSur), AX_LIST_TSUR_FACE, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(acName, AX_FACE_OF_SURFACE_FACE, "ax_GetTSurFirstFace");
    *ppzFace = pzFace;
    return 0;
}
