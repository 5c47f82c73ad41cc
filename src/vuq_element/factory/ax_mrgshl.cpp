#include "vuq_element/factory/ax_mrgshl.h"

#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetTFaceData.h"
#include "vuq_element/qox3_interface/ax_AttachElementToGroup.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/element_ops/properties/ax_RemoveElementProperty.h"
#include "vuq_element/element_ops/properties/ax_VolumeMassProperty.h"
#include "vuq_element/qox3_interface/ax_delshl.h"
#include "vuq_element/brep_edit/add_copy/ax_delvlm.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

namespace {

// An element array of ax_GetAllElement, freed on every way out.
struct st_ElementArray {
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    ~st_ElementArray() { ax_free(reinterpret_cast<void**>(&ap)); }
};

// A face belongs to the body of the shell that uses it, so it leaves the
// source body's lists and tables before its face use moves. Faces share
// edges and vertices: all leave before any joins the target, or a shared
// edge taken along by an earlier face would be foreign to the source.
int st_DetachFaces(const std::vector<AX_ELEMENT*>& vpzFace, _AX_BODY* pzSource)
{
    for (AX_ELEMENT* pzFace : vpzFace)
        if (pzFace != nullptr && ax_DetachElementFromGroup(pzSource, pzFace) != 0)
            return ax_Fail("st_MoveFaceToBody", 1, "ax_DetachElementFromGroup");
    return 0;
}

int st_AttachFaces(const std::vector<AX_ELEMENT*>& vpzFace, _AX_BODY* pzTarget)
{
    for (AX_ELEMENT* pzFace : vpzFace)
        if (pzFace != nullptr && ax_AttachElementToGroup(pzTarget, pzFace) != 0)
            return ax_Fail("st_MoveFaceToBody", 2, "ax_AttachElementToGroup");
    return 0;
}

} // namespace

int ax_AddSurfaceAreaToMergeVolumes(AX_ELEMENT* pzVolume1, AX_ELEMENT* pzVolume2)
{
    static const char* const acName = "ax_AddSurfaceAreaToMergeVolumes";
    static const char* const acKey = "SURFACE_AREA";
    if (pzVolume1 == nullptr || pzVolume2 == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    double dArea2 = -1.0;
    if (ax_GetVolumeSurfaceArea2(pzVolume2, 1, &dArea2) > 0)
        return ax_Fail(acName, 11, "ax_GetVolumeSurfaceArea2");
    if (dArea2 < 0.0)
        return 0;
    double dArea1 = -1.0;
    if (ax_GetVolumeSurfaceArea2(pzVolume1, 1, &dArea1) > 0)
        return ax_Fail(acName, 12, "ax_GetVolumeSurfaceArea2");
    // A missing area is no part of the sum (never -1 added to it).
    const double dSum = dArea1 >= 0.0 ? dArea1 + dArea2 : dArea2;
    // Stored values are never overwritten: the surviving volume's old value
    // makes room for the sum, and comes back when the sum cannot be stored.
    if (dArea1 >= 0.0 && ax_RemoveElementProperty(pzVolume1, acKey) != 0)
        return ax_Fail(acName, 13, "ax_RemoveElementProperty");
    if (ax_SetVolumeSurfaceArea(pzVolume1, dSum) != 0) {
        if (dArea1 >= 0.0)
            ax_SetVolumeSurfaceArea(pzVolume1, dArea1);
        return ax_Fail(acName, 14, "ax_SetVolumeSurfaceArea");
    }
    if (ax_RemoveElementProperty(pzVolume2, acKey) != 0)
        return ax_Fail(acName, 13, "ax_RemoveElementProperty");
    return 0;
}

int ax_MergeShell(int bKeepDirection, AX_ELEMENT* pzShell1, AX_ELEMENT** ppzShell2)
{
    static const char* const acName = "ax_MergeShell";
    if (pzShell1 == nullptr || ppzShell2 == nullptr || *ppzShell2 == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    AX_ELEMENT* pzShell2 = *ppzShell2;
    if (pzShell2 == pzShell1)
        return 0;
    _AX_BODY* pzBody1 = nullptr;
    _AX_BODY* pzBody2 = nullptr;
    if (ax_GetElementBody(pzShell1, &pzBody1) != 0)
        return ax_Fail(acName, 2, "ax_GetElementBody");
    if (ax_GetElementBody(pzShell2, &pzBody2) != 0)
        return ax_Fail(acName, 3, "ax_GetElementBody");

    st_ElementArray zTFaces;
    if (ax_GetAllElement(pzShell2, AX_LIST_SHELL_TFACE, &zTFaces.n, &zTFaces.ap) != 0)
        return ax_Fail(acName, 4, "ax_GetAllElement");
    std::vector<AX_ELEMENT*> vpzFace;
    if (pzBody2 != pzBody1) {
        for (int i = 0; i < zTFaces.n; ++i) {
            AX_ELEMENT* pzFace = nullptr;
            if (ax_GetTFaceFace(zTFaces.ap[i], &pzFace) != 0)
                return ax_Fail(acName, 10, "ax_GetTFaceFace");
            vpzFace.push_back(pzFace);
        }
        if (st_DetachFaces(vpzFace, pzBody2) != 0)
            return ax_Fail(acName, 11, "st_MoveFaceToBody");
    }
    // A failure while the face uses move leaves no face outside a body:
    // faces whose use moved join the survivor's body, the others go back.
    auto fail = [&](int iMoved, int iCode, const char* acCallee) {
        if (!vpzFace.empty()) {
            st_AttachFaces(std::vector<AX_ELEMENT*>(vpzFace.begin(), vpzFace.begin() + iMoved), pzBody1);
            st_AttachFaces(std::vector<AX_ELEMENT*>(vpzFace.begin() + iMoved, vpzFace.end()), pzBody2);
        }
        return ax_Fail(acName, iCode, acCallee);
    };
    for (int i = 0; i < zTFaces.n; ++i) {
        AX_ELEMENT* pzTFace = zTFaces.ap[i];
        int fEmpty = 0;
        if (ax_RemoveFromList(pzTFace, AX_LIST_SHELL_TFACE, &fEmpty) != 0)
            return fail(i, 5, "ax_RemoveFromList");
        if (ax_PushBack(pzTFace, pzShell1, AX_LIST_SHELL_TFACE) != 0) {
            ax_PushBack(pzTFace, pzShell2, AX_LIST_SHELL_TFACE);
            return fail(i, 6, "ax_PushBack");
        }
        if (bKeepDirection == 0 && ax_SetTFaceDirection(pzTFace, 0) != 0)
            return fail(i + 1, 7, "ax_SetTFaceDirection");
    }
    // Every face use is in the survivor now: its faces join the survivor's
    // body before anything else can fail.
    if (st_AttachFaces(vpzFace, pzBody1) != 0)
        return ax_Fail(acName, 11, "st_MoveFaceToBody");

    AX_ELEMENT* pzVolume2 = nullptr;
    if (ax_GetShellVolume(pzShell2, &pzVolume2) != 0)
        return ax_Fail(acName, 8, "ax_GetShellVolume");
    if (ax_delshl(pzShell2) != 0)
        return ax_Fail(acName, 9, "ax_delshl");
    *ppzShell2 = nullptr;

    if (pzVolume2 == nullptr)
        return 0;
    int nShell = 0;
    if (ax_GetAllElement(pzVolume2, AX_LIST_VOLUME_SHELL, &nShell, nullptr) != 0)
        return ax_Fail(acName, 12, "ax_GetAllElement");
    if (nShell > 0)
        return 0;
    AX_ELEMENT* pzVolume1 = nullptr;
    if (ax_GetShellVolume(pzShell1, &pzVolume1) == 0 && pzVolume1 != nullptr &&
        ax_AddSurfaceAreaToMergeVolumes(pzVolume1, pzVolume2) != 0)
        ax_ErrorClearHere(acName, 13, "ax_AddSurfaceAreaToMergeVolumes");
    if (ax_delvlm(pzVolume2) != 0)
        return ax_Fail(acName, 14, "ax_delvlm");
    return 0;
}

int ax_mrgshl(AX_ELEMENT* pzShell1, AX_ELEMENT** ppzShell2)
{
    return ax_MergeShell(0, pzShell1, ppzShell2);
}
