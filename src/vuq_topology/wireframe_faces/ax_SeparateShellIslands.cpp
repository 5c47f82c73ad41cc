/*
 * Peels edge-connected groups of face uses off a shell, one group per pass, until what is left in
 * the given shell hangs together. The public entry clears the outputs, makes the shell's body
 * current for the length of the loop and then packs the collected shells into an array. The loop
 * takes the shell's first face use, asks for its connected set and hands that set to the split
 * step when it is smaller than the shell. The count is read again after each split, because it
 * decides whether another pass is needed.
 */
#include "vuq_topology/wireframe_faces/ax_SeparateShellIslands.h"

#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_CopyElementProperties.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/conversion/KelKeepCurrentBody.h"
#include "vuq_element/factory/ax_GetConnectedTFace.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

namespace {

const char* const NAME = "ax_SeparateShellIslands2";

int st_CountTFace(AX_ELEMENT* pzShell, int* pnTFace)
{
    return ax_GetAllElement(pzShell, AX_LIST_SHELL_TFACE, pnTFace, nullptr);
}

// One new shell holding the given face uses; 0 or the step's code.
int st_SplitOffIsland(AX_ELEMENT* pzShell, int bNewVolume, const std::vector<AX_ELEMENT*>& vpzTFace,
                      AX_ELEMENT** ppzNew)
{
    AX_ELEMENT* pzVolume = nullptr;
    if (ax_GetShellVolume(pzShell, &pzVolume) != 0 || pzVolume == nullptr)
        return ax_Fail(NAME, 14, "ax_GetShellVolume");
    // The new volume replaces pzVolume here, so the shell creation below works the same way in
    // both modes.
    if (bNewVolume) {
        AX_ELEMENT* pzBody = nullptr;
        if (ax_GetVolBody(pzVolume, &pzBody) != 0 || pzBody == nullptr)
            return ax_Fail(NAME, 15, "ax_GetVolBody");
        AX_ELEMENT* pzNewVolume = nullptr;
        if (ax_CopyVolumeSkeleton(pzVolume, pzBody, &pzNewVolume) != 0 || pzNewVolume == nullptr)
            return ax_Fail(NAME, 16, "ax_CopyVolumeSkeleton");
        if (ax_CopyRelationsOfAttribute(pzVolume, pzNewVolume) != 0)
            return ax_Fail(NAME, 17, "ax_CopyRelationsOfAttribute");
        pzVolume = pzNewVolume;
    }
    int iMaxId = 0;
    if (ax_mxshid2(&iMaxId) != 0)
        return ax_Fail(NAME, 21, "ax_mxshid2");
    AX_ELEMENT* pzNew = nullptr;
    if (ax_addshl2(pzVolume, iMaxId + 1, -1, &pzNew) != 0 || pzNew == nullptr)
        return ax_Fail(NAME, 22, "ax_addshl2");
    *ppzNew = pzNew;
    // The new shell is already in *ppzNew at this point, so a failure from here on still lets the
    // caller record it.
    if (ax_CopyElementProperties(pzShell, pzNew) != 0)
        return ax_Fail(NAME, 24, "ax_CopyElementProperties");
    if (ax_CopyRelationsOfAttribute(pzShell, pzNew) != 0)
        return ax_Fail(NAME, 25, "ax_CopyRelationsOfAttribute");
    // A face use leaves the old shell's list before it joins the new one. The caller passes fewer
    // face uses than the shell holds, so the old list does not run empty and bEmpty needs no
    // handling.
    for (AX_ELEMENT* pzTFace : vpzTFace) {
        int bEmpty = 0;
        if (ax_RemoveFromList(pzTFace, AX_LIST_SHELL_TFACE, &bEmpty) != 0)
            return ax_Fail(NAME, 26, "ax_RemoveFromList");
        if (ax_PushBack(pzTFace, pzNew, AX_LIST_SHELL_TFACE) != 0)
            return ax_Fail(NAME, 27, "ax_PushBack");
    }
    return 0;
}

int st_SeparateShellIslands(AX_ELEMENT* pzShell, int bNewVolume, int* pbSeparated, std::vector<AX_ELEMENT*>* pvpzNew)
{
    int nTFace = 0;
    if (st_CountTFace(pzShell, &nTFace) != 0)
        return ax_Fail(NAME, 2, "ax_GetAllElement");
    // Four face uses in groups of 1, 2 and 1 run like this: 1 < 4 splits and leaves 3, 2 < 3
    // splits and leaves 1, and the loop ends. A shell of 0 or 1 face uses is not entered at all.
    while (nTFace >= 2) {
        AX_ELEMENT* pzFirst = nullptr;
        if (ax_GetShellFirstTFace(pzShell, &pzFirst) != 0)
            return ax_Fail(NAME, 11, "ax_GetShellFirstTFace");
        if (pzFirst == nullptr)
            return ax_Fail(NAME, 12, "first T-Face is NULL");
        int nCon = 0;
        AX_ELEMENT** apzCon = nullptr;
        if (ax_GetConnectedTFace(pzFirst, &nCon, &apzCon) != 0)
            return ax_Fail(NAME, 13, "ax_GetConnectedTFace");
        // The set is copied so that the allocated array can be freed before the break and the
        // returns below.
        std::vector<AX_ELEMENT*> vpzCon;
        if (apzCon != nullptr)
            vpzCon.assign(apzCon, apzCon + nCon);
        void* pv = apzCon;
        ax_free(&pv);
        // The connected set covers the whole shell, so the rest stays where it is.
        if (nCon >= nTFace)
            break;
        AX_ELEMENT* pzNew = nullptr;
        const int iRc = st_SplitOffIsland(pzShell, bNewVolume, vpzCon, &pzNew);
        // This comes before the check of iRc, so a shell that was made but not completed still
        // sets the flag.
        if (pzNew != nullptr) {
            *pbSeparated = 1;
            pvpzNew->push_back(pzNew);
        }
        if (iRc != 0)
            return iRc;
        if (st_CountTFace(pzShell, &nTFace) != 0)
            return ax_Fail(NAME, 31, "ax_GetAllElement");
    }
    return 0;
}

} // namespace

int ax_SeparateShellIslands2(AX_ELEMENT* pzShell, int bNewVolume, int* pbSeparated, int* pnShell,
                             AX_ELEMENT*** ppzShells)
{
    if (pzShell == nullptr || pbSeparated == nullptr)
        return ax_Fail(NAME, 1, "NULL input");
    *pbSeparated = 0;
    if (pnShell != nullptr)
        *pnShell = 0;
    if (ppzShells != nullptr)
        *ppzShells = nullptr;

    // New shells take ids of the shell's own body, so that body is the
    // current one while they are made.
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementBody(pzShell, &pzBody) != 0 || pzBody == nullptr)
        return ax_Fail(NAME, 32, "ax_GetElementBody");
    std::vector<AX_ELEMENT*> vpzShell;
    int iRc = 0;
    {
        // The keeper restores the caller's current body when this scope ends, also on the early
        // return.
        vuq::KelKeepCurrentBody zKeep;
        _AX_BODY* pzCurrent = nullptr;
        // A failed query counts as "not current", so the body is then set anyway.
        if ((ax_GetCurrentBody(&pzCurrent) != 0 || pzCurrent != pzBody) && ax_SetCurrentBody(pzBody) != 0)
            return ax_Fail(NAME, 32, "ax_SetCurrentBody");
        iRc = st_SeparateShellIslands(pzShell, bNewVolume, pbSeparated, &vpzShell);
    }
    if (iRc != 0)
        return iRc;
    // With the given shell added the list holds at least one entry, so the allocation size is
    // never zero.
    vpzShell.push_back(pzShell);

    if (ppzShells != nullptr) {
        void* pv = nullptr;
        if (ax_calloc(vpzShell.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
            return ax_Fail(NAME, 3, "ax_calloc");
        AX_ELEMENT** apz = static_cast<AX_ELEMENT**>(pv);
        for (size_t i = 0; i < vpzShell.size(); ++i)
            apz[i] = vpzShell[i];
        *ppzShells = apz;
    }
    // Written last, so a failed allocation leaves the count at 0 beside the null array.
    if (pnShell != nullptr)
        *pnShell = static_cast<int>(vpzShell.size());
    return 0;
}

int ax_SeparateShellIslands(AX_ELEMENT* pzShell, int bNewVolume, int* pbSeparated)
{
    return ax_SeparateShellIslands2(pzShell, bNewVolume, pbSeparated, nullptr, nullptr);
}
