/*
 * Splits a face whose uses fall into several groups, so that each group ends up with a face of its
 * own. Both public functions run the same routine and differ only in the classifier they hand it,
 * by shell or by volume. The routine counts the uses, has the classifier group them, and then
 * makes one copy of the face for each group after the first. A copy is finished, attributes
 * included, before a use of its group is moved, so a failed copy leaves that group's uses on the
 * given face.
 */
#include "vuq_topology/face_division/ax_UnShareFaceInVolumes.h"

#include "vuq_topology/face_division/ax_ClassifyTFaceByRelatedVol.h"

#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/conversion/KelKeepCurrentBody.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_topology/wireframe_faces/st_UseGroups.h"

namespace {

using wftopo::ClassifyFunction;

int st_CreateUnSharedFace(AX_ELEMENT* pzFace, int nTFace, AX_ELEMENT** apzTFace, AX_ELEMENT** ppzNewFace)
{
    static const char* const acName = "st_CreateUnSharedFace";
    if (nTFace < 1 || apzTFace == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    _AX_BODY* pzBody = nullptr;
    int iRc = ax_GetElementBody(apzTFace[0], &pzBody);
    if (iRc != 0 || pzBody == nullptr)
        return ax_Fail(acName, 11, "ax_GetElementBody");
    _AX_BODY* pzCurrent = nullptr;
    if (ax_GetCurrentBody(&pzCurrent) != 0)
        return ax_Fail(acName, 12, "ax_GetCurrentBody");

    AX_ELEMENT* pzCopy = nullptr;
    {
        // The copy is made in the current body; the caller's body comes back
        // on every exit of this scope.
        vuq::KelKeepCurrentBody zKeep;
        if (ax_SetCurrentBody(pzBody) != 0)
            return ax_Fail(acName, 13, "ax_SetCurrentBody");
        if (ax_CopyFace(pzFace, 0, nullptr, 0, nullptr, &pzCopy) != 0 || pzCopy == nullptr)
            return ax_Fail(acName, 21, "ax_CopyFace");
        if (ax_CopyNonAssemblyAttribute(pzFace, pzCopy) != 0)
            return ax_Fail(acName, 22, "ax_CopyNonAssemblyAttribute");
    }
    // The guard restores the body in its destructor, which returns no code, so the result is
    // checked here. On a mismatch no use of this group has moved yet.
    _AX_BODY* pzBack = nullptr;
    if (ax_GetCurrentBody(&pzBack) != 0 || pzBack != pzCurrent)
        return ax_Fail(acName, 31, "ax_SetCurrentBody");

    // Each use leaves its present face's list before it joins the copy's. Appending in group order
    // keeps that order: B and C moved in turn give the copy the list B, C.
    for (int i = 0; i < nTFace; ++i) {
        int bEmpty = 0;
        if (ax_RemoveFromList(apzTFace[i], AX_LIST_FACE_TFACE, &bEmpty) != 0)
            return ax_Fail(acName, 41, "ax_RemoveFromList");
        if (ax_PushBack(apzTFace[i], pzCopy, AX_LIST_FACE_TFACE) != 0)
            return ax_Fail(acName, 42, "ax_PushBack");
    }
    if (ppzNewFace != nullptr)
        *ppzNewFace = pzCopy;
    return 0;
}

int st_UnShareFace(AX_ELEMENT* pzFace, int nGroup, const int* anSize, AX_ELEMENT*** appzGroup,
                   AX_ELEMENT*** ppzFaces)
{
    static const char* const acName = "st_UnShareFace";
    AX_ELEMENT** apzFaces = nullptr;
    if (ppzFaces != nullptr) {
        void* pv = nullptr;
        // The array starts zeroed, so after a failure on a later group the entries of the copies
        // not made read as null.
        if (ax_calloc(static_cast<size_t>(nGroup), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
            return ax_Fail(acName, 1, "ax_calloc");
        apzFaces = static_cast<AX_ELEMENT**>(pv);
        apzFaces[0] = pzFace;
        // The array is the caller's from here, also after a later failure.
        *ppzFaces = apzFaces;
    }
    // Group 0 is skipped because its uses stay on the given face. The groups {A} and {B, C} thus
    // give one copy and the array {face, copy}.
    for (int i = 1; i < nGroup; ++i) {
        AX_ELEMENT* pzNew = nullptr;
        if (st_CreateUnSharedFace(pzFace, anSize[i], appzGroup[i], &pzNew) != 0)
            return ax_Fail(acName, 11, "st_CreateUnSharedFace");
        if (apzFaces != nullptr)
            apzFaces[i] = pzNew;
    }
    return 0;
}

int st_UnShareFaceInVolOrShl(AX_ELEMENT* pzFace, ClassifyFunction pfClassify, int* pbDone, int* pnGroup,
                             AX_ELEMENT*** ppzFaces)
{
    static const char* const acName = "st_UnShareFaceInVolOrShl";
    if (pbDone == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbDone = 0;
    // Cleared ahead of the counting and the grouping, so that after a failure there the caller
    // finds null and not a stale pointer.
    if (ppzFaces != nullptr)
        *ppzFaces = nullptr;
    int nTFace = 0;
    if (ax_GetAllElement(pzFace, AX_LIST_FACE_TFACE, &nTFace, nullptr) != 0)
        return ax_Fail(acName, 2, "ax_GetAllElement");
    // Fewer than two uses cannot form two groups, so the classifier is not run.
    if (nTFace < 2)
        return 0;

    wftopo::UseGroups zGroups;
    if (pfClassify(pzFace, &zGroups.m_nGroup, &zGroups.m_anSize, &zGroups.m_appzGroup) != 0)
        return ax_Fail(acName, 11, "pUnShareFaceInVolOrShlFunc");
    // With a single group *pnGroup keeps whatever the caller put there; *pbDone at 0 is the sign
    // that nothing was split.
    if (zGroups.m_nGroup > 1) {
        if (st_UnShareFace(pzFace, zGroups.m_nGroup, zGroups.m_anSize, zGroups.m_appzGroup, ppzFaces) != 0)
            return ax_Fail(acName, 12, "st_UnShareFace");
        *pbDone = 1;
        if (pnGroup != nullptr)
            *pnGroup = zGroups.m_nGroup;
    }
    return 0;
}

} // namespace

int ax_UnShareFaceInShells(AX_ELEMENT* pzFace, int* pbDone, int* pnGroup, AX_ELEMENT*** ppzFaces)
{
    return st_UnShareFaceInVolOrShl(pzFace, ax_ClassifyTFaceByRelatedShl, pbDone, pnGroup, ppzFaces);
}

int ax_UnShareFaceInVolumes(AX_ELEMENT* pzFace, int* pbDone, int* pnGroup, AX_ELEMENT*** ppzFaces)
{
    return st_UnShareFaceInVolOrShl(pzFace, ax_ClassifyTFaceByRelatedVol, pbDone, pnGroup, ppzFaces);
}
