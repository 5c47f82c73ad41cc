/*
 * Puts the faces of a body that no shell uses yet into new shells of one new volume. The entry
 * function makes the body current and runs a callback over its faces; the first unplaced face
 * creates the volume, and each unplaced face that the callback meets opens a shell. A flood fill
 * then places the faces connected to it across shared edges, so the callback passes over them when
 * it gets to them. After the walk the volume takes over those attributes on which its faces agree.
 * The volume pointer is the only state carried from face to face.
 */
#include "vuq_topology/shell_paths/qv_CreateSkinOneGroupInBody.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetVolumeData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_GetIdentification.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/conversion/KelKeepCurrentBody.h"
#include "vuq_element/factory/ax_uvinfc.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/zb/er_stack.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <set>
#include <vector>

namespace {

const char* const NAME = "qv_CreateSkinOneGroupInBody";

// Takes over an array returned by the element queries: the contents go into a vector and the array
// is freed, even when the count is 0. The caller must not use or free ap afterwards.
template <class T>
std::vector<T> st_Take(int n, T* ap)
{
    std::vector<T> v;
    if (ap != nullptr && n > 0)
        v.assign(ap, ap + n);
    void* pv = ap;
    ax_free(&pv);
    return v;
}

// The UV curves of a face, loop by loop.
int st_UvcsOfFace(AX_ELEMENT* pzFace, std::vector<AX_ELEMENT*>* pvUvc)
{
    // The query returns one count per loop and a single array for all of them, so the length is
    // the sum: loops with 4 and 3 curves give 7. Both arrays are released even if the query
    // failed, and the caller has to check the code.
    int nLoop = 0;
    int32_t* aiCount = nullptr;
    AX_ELEMENT** apzUvc = nullptr;
    const int iRc = ax_uvinfc2(pzFace, &nLoop, &aiCount, &apzUvc);
    int nUvc = 0;
    for (int i = 0; i < nLoop && aiCount != nullptr; ++i)
        nUvc += aiCount[i];
    void* pv = aiCount;
    ax_free(&pv);
    *pvUvc = st_Take(nUvc, apzUvc);
    return iRc;
}

// A face counts as placed once it has a face use. On a failed query the flag is false, so the
// return code must be looked at first.
int st_IsPlaced(AX_ELEMENT* pzFace, bool* pbPlaced)
{
    AX_ELEMENT* pzTFace = nullptr;
    const int iRc = ax_GetFaceFirstTFace(pzFace, &pzTFace);
    *pbPlaced = iRc == 0 && pzTFace != nullptr;
    return iRc;
}

// A curve without a loop, or a loop without a face, is reported as failure, so the face is never
// null when 0 comes back.
int st_FaceOfUvc(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzFace)
{
    AX_ELEMENT* pzLoop = nullptr;
    *ppzFace = nullptr;
    if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0 || pzLoop == nullptr)
        return 1;
    return ax_GetLoopFace(pzLoop, ppzFace) != 0 || *ppzFace == nullptr ? 1 : 0;
}

// The direction a face use of the face of pzUvc takes so that it agrees
// with a placed neighbour across the edge: two UV curves that run the same
// way along the edge belong to faces of opposite directions.
// *pbTwoUses tells whether exactly two UV curves use the edge.
int st_JudgeFaceDirection(AX_ELEMENT* pzEdge, AX_ELEMENT* pzUvc, int* piDirection, int* pbTwoUses)
{
    static const char* const FN = "st_JudgeFaceDirection";
    *piDirection = 0;
    *pbTwoUses = 0;
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    if (ax_GetEdgeAllUvc(pzEdge, &n, &ap) != 0)
        return ax_Fail(FN, 11, "ax_GetEdgeAllUvc");
    const std::vector<AX_ELEMENT*> vUvc = st_Take(n, ap);
    *pbTwoUses = vUvc.size() == 2 ? 1 : 0;
    for (AX_ELEMENT* pzOther : vUvc) {
        if (pzOther == pzUvc)
            continue;
        AX_ELEMENT* pzFace = nullptr;
        if (st_FaceOfUvc(pzOther, &pzFace) != 0)
            return ax_Fail(FN, 13, "ax_GetLoopFace");
        AX_ELEMENT* pzTFace = nullptr;
        if (ax_GetFaceFirstTFace(pzFace, &pzTFace) != 0)
            return ax_Fail(FN, 14, "ax_GetFaceFirstTFace");
        // An unplaced neighbour has no direction to compare with, so the search goes on to the
        // next use of the edge.
        if (pzTFace == nullptr)
            continue;
        int iOther = 0, iThis = 0, iNeighbour = 0;
        if (ax_getdir(pzOther, &iOther) != 0)
            return ax_Fail(FN, 22, "ax_getdir");
        if (ax_getdir(pzUvc, &iThis) != 0)
            return ax_Fail(FN, 23, "ax_getdir");
        if (ax_GetTFaceDirection(pzTFace, &iNeighbour) != 0)
            return ax_Fail(FN, 24, "ax_GetTFaceDirection");
        // With both curves at 1 and the neighbour used with 1, the result is -1; with the curves
        // at 1 and -1 it is 1, the neighbour's own direction.
        if (iOther == iThis)
            *piDirection = iNeighbour == 1 ? -1 : 1;
        else
            *piDirection = iNeighbour;
        return 0;
    }
    // Reached when no other use of the edge belongs to a placed face. *pbTwoUses is already set by
    // then, so the caller can still read it.
    return ax_Fail(FN, 21, "internal error");
}

// Flood fill from an unplaced face into the shell across edges that two or
// more UV curves use; the edge list is the work queue and the set of known
// edges at once.
int st_AttachRelatedFaceToShell(AX_ELEMENT* pzStart, AX_ELEMENT* pzShell)
{
    static const char* const FN = "st_AttachRelatedFaceInGroupToShell";
    std::vector<AX_ELEMENT*> vUvc;
    if (st_UvcsOfFace(pzStart, &vUvc) != 0)
        return ax_Fail(FN, 3, "ax_uvinfc");
    if (vUvc.empty())
        return 0;
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementBody(pzStart, &pzBody) != 0)
        return ax_Fail(FN, 9, "ax_GetElementBody");

    std::vector<AX_ELEMENT*> vQueue{pzStart};
    // Remembers the faces already handled. The placed test is not enough for this, because a face
    // of another body is visited without being placed and would otherwise come back at each of its
    // edges.
    std::set<AX_ELEMENT*> zQueued{pzStart};
    // The start face gets direction 1 and serves as the reference for the whole shell. It must be
    // placed before the flood begins, since the first neighbours take their direction from it.
    if (ax_addtfc(pzStart, pzShell, 1, nullptr) != 0)
        return ax_Fail(FN, 8, "ax_addtfc");
    std::vector<AX_ELEMENT*> vEdge;
    std::set<AX_ELEMENT*> zKnown;
    auto addEdgesOf = [&](const std::vector<AX_ELEMENT*>& v) {
        for (AX_ELEMENT* pzUvc : v) {
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0)
                return false;
            // The insertion into the set succeeds once per edge, so each edge enters the queue a
            // single time and the flood comes to an end.
            if (pzEdge != nullptr && zKnown.insert(pzEdge).second)
                vEdge.push_back(pzEdge);
        }
        return true;
    };
    if (!addEdgesOf(vUvc))
        return ax_Fail(FN, 6, "ax_GetUvcEdge");

    // The list grows while it is being walked. An index stays valid when push_back moves the
    // storage, which an iterator would not.
    for (size_t k = 0; k < vEdge.size(); ++k) {
        int n = 0;
        AX_ELEMENT** ap = nullptr;
        if (ax_GetEdgeAllUvc(vEdge[k], &n, &ap) != 0)
            return ax_Fail(FN, 4, "ax_GetEdgeAllUvc");
        const std::vector<AX_ELEMENT*> vEdgeUvc = st_Take(n, ap);
        // An edge with a single use is a free border, so there is no face to spread to.
        if (vEdgeUvc.size() == 1)
            continue;
        for (AX_ELEMENT* pzEdgeUvc : vEdgeUvc) {
            AX_ELEMENT* pzFace = nullptr;
            if (st_FaceOfUvc(pzEdgeUvc, &pzFace) != 0)
                return ax_Fail(FN, 4, "ax_GetLoopFace");
            bool bPlaced = false;
            if (st_IsPlaced(pzFace, &bPlaced) != 0)
                return ax_Fail(FN, 4, "ax_GetFaceFirstTFace");
            if (bPlaced || zQueued.count(pzFace) != 0)
                continue;
            std::vector<AX_ELEMENT*> vFaceUvc;
            if (st_UvcsOfFace(pzFace, &vFaceUvc) != 0)
                return ax_Fail(FN, 5, "ax_uvinfc");
            int iDirection = 0;
            // Only edges of faces visited earlier can tell the direction, and degenerate curves
            // are left out. The search stops at an edge with exactly two uses, where the neighbour
            // is unambiguous; an edge with three uses gives a direction that a later edge may
            // replace.
            for (AX_ELEMENT* pzUvc : vFaceUvc) {
                AX_ELEMENT* pzEdge = nullptr;
                int iDegen = 0;
                if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || ax_GetUvcCurveDegenFlag(pzUvc, &iDegen) != 0)
                    return ax_Fail(FN, 5, "ax_GetUvcCurveDegenFlag");
                if (zKnown.count(pzEdge) == 0 || iDegen == 1)
                    continue;
                int bTwoUses = 0;
                // A failed judgement gives only a warning and sets the direction back to 0, so one
                // odd edge does not stop the flood.
                if (st_JudgeFaceDirection(pzEdge, pzUvc, &iDirection, &bTwoUses) != 0) {
                    ax_Warn(FN, 0, "st_JudgeFaceDirection");
                    iDirection = 0;
                }
                if (bTwoUses)
                    break;
            }
            // The face's own edges join the known ones only after its direction has been found.
            // Added earlier, its outer edges would pass the test above although no placed face
            // lies across them.
            if (!addEdgesOf(vFaceUvc))
                return ax_Fail(FN, 6, "ax_GetUvcEdge");
            vQueue.push_back(pzFace);
            zQueued.insert(pzFace);
            _AX_BODY* pzFaceBody = nullptr;
            if (ax_GetElementBody(pzFace, &pzFaceBody) != 0)
                return ax_Fail(FN, 9, "ax_GetElementBody");
            // Faces of another body are not added to the shell, but their edges are already
            // queued, so the flood can pass through them.
            if (pzFaceBody == pzBody && ax_addtfc(pzFace, pzShell, iDirection, nullptr) != 0)
                return ax_Fail(FN, 8, "ax_addtfc");
        }
    }
    return 0;
}

// Shared by all callback calls of one run. The volume stays null until an unplaced face turns up,
// so a body whose faces are all placed gets no empty volume.
struct SkinGroup {
    AX_ELEMENT* pzVolume = nullptr;
};

// Callback for one face of the body; lData carries the address of the SkinGroup. A placed face
// returns 0, which covers those that an earlier flood has already put into a shell.
int st_AddFaceToShell(AX_ELEMENT* pzFace, int64_t lData)
{
    static const char* const FN = "st_AddFaceToShell";
    SkinGroup* pz = reinterpret_cast<SkinGroup*>(lData);
    bool bPlaced = false;
    if (st_IsPlaced(pzFace, &bPlaced) != 0)
        return ax_Fail(FN, 1, "ax_GetFaceFirstTFace");
    if (bPlaced)
        return 0;
    if (pz->pzVolume == nullptr) {
        int iVolumeId = 0;
        if (ax_mxvlid2(&iVolumeId) != 0)
            return ax_Fail(FN, 11, "ax_mxvlid2");
        _AX_BODY* pzBody = nullptr;
        int32_t iBodyId = 0;
        if (ax_GetElementBody(pzFace, &pzBody) != 0 || pzBody == nullptr || ax_getidx(pzBody, &iBodyId) != 0)
            return ax_Fail(FN, 12, "ax_GetElementBody");
        // For a body with index 12 the name is Skin_Group12. It is a first name only, which a
        // common identification of the faces may replace later.
        char acName[64];
        std::snprintf(acName, sizeof acName, "Skin_Group%" PRId32, iBodyId);
        if (ax_addvol2(pzBody, iVolumeId + 1, 0, 1, 1, -1, -1.0, -1.0, acName, &pz->pzVolume) != 0)
            return ax_Fail(FN, 3, "ax_addvol2");
    }
    // Each face that gets this far belongs to no shell built so far, so it starts a new one. The
    // new id is one above the value returned: 7 leads to 8.
    int iShellId = 0;
    if (ax_mxshid2(&iShellId) != 0)
        return ax_Fail(FN, 4, "ax_mxshid2");
    AX_ELEMENT* pzShell = nullptr;
    if (ax_addshl2(pz->pzVolume, iShellId + 1, -1, &pzShell) != 0)
        return ax_Fail(FN, 5, "ax_addshl2");
    if (st_AttachRelatedFaceToShell(pzFace, pzShell) != 0)
        return ax_Fail(FN, 6, "st_AttachRelatedFaceToShell");
    return 0;
}

// The faces of the volume's face uses, shell by shell.
int st_FacesOfVolume(AX_ELEMENT* pzVolume, std::vector<AX_ELEMENT*>* pvFace)
{
    // Appends to *pvFace without clearing it, and on failure may leave it partly filled. A face
    // with two uses in the volume is listed twice, which makes no difference to the agreement
    // tests.
    int nShell = 0;
    AX_ELEMENT** apShell = nullptr;
    if (ax_GetAllElement(pzVolume, AX_LIST_VOLUME_SHELL, &nShell, &apShell) != 0)
        return 1;
    for (AX_ELEMENT* pzShell : st_Take(nShell, apShell)) {
        int nTFace = 0;
        AX_ELEMENT** apTFace = nullptr;
        if (ax_GetAllElement(pzShell, AX_LIST_SHELL_TFACE, &nTFace, &apTFace) != 0)
            return 1;
        for (AX_ELEMENT* pzTFace : st_Take(nTFace, apTFace)) {
            AX_ELEMENT* pzFace = nullptr;
            if (ax_GetTFaceFace(pzTFace, &pzFace) != 0 || pzFace == nullptr)
                return 1;
            pvFace->push_back(pzFace);
        }
    }
    return 0;
}

// Layer, display, pick, colour and identification of the volume from its
// faces where they all agree; the colour otherwise the default one.
int st_ResetVolumeAttributeFromFace(AX_ELEMENT* pzVolume)
{
    static const char* const FN = "st_ResetVolumeAttributeFromFace";
    std::vector<AX_ELEMENT*> vFace;
    if (st_FacesOfVolume(pzVolume, &vFace) != 0)
        return ax_Fail(FN, 10, "st_GetCommonAttrFace");
    // The three attributes are judged separately, so a common layer is kept even if the pick
    // settings differ.
    for (int iKind : {AX_FACE_DISP_LAYER, AX_FACE_DISP_DISPLAY, AX_FACE_DISP_PICK}) {
        int iCommon = -1;
        for (AX_ELEMENT* pzFace : vFace) {
            int iValue = -1;
            const int iRc = iKind == AX_FACE_DISP_LAYER ? ax_GetFaceLayer(pzFace, &iValue)
                                                        : ax_GetFaceDispAttr(pzFace, iKind, &iValue);
            if (iRc != 0)
                return ax_Fail(FN, 10, "st_GetCommonAttrFace");
            // A negative value counts as not set and ends the search. Layers 3, 3, 3 give 3,
            // whereas 3, 3, 5 give -1 and the volume's own setting is left alone.
            if (iValue < 0 || (iCommon >= 0 && iValue != iCommon)) {
                iCommon = -1;
                break;
            }
            iCommon = iValue;
        }
        if (iCommon >= 0 && ax_SetVolDispAttr(pzVolume, iKind, iCommon) != 0)
            return ax_Fail(FN, 11, "ax_SetVolDispAttr");
    }

    AX_MATERIAL_COLOR zColor;
    bool bColor = false;
    for (AX_ELEMENT* pzFace : vFace) {
        int iColorId = -1;
        if (ax_GetFaceDispAttr(pzFace, AX_FACE_DISP_COLOR_ID, &iColorId) != 0)
            return ax_Fail(FN, 12, "ax_GetFaceDispAttr");
        AX_MATERIAL_COLOR zFaceColor;
        int bOk = 0;
        if (iColorId != -1 && ax_GetFaceMaterialColor(pzFace, &zFaceColor, &bOk) != 0)
            return ax_Fail(FN, 13, "ax_GetFaceMaterialColor");
        // Starts as equal because the first face has nothing to be compared with; the comparison
        // runs only once a colour has been stored.
        int bEqual = 1;
        if (iColorId != -1 && bOk && bColor && ax_IsEqualRgbColor(zColor, zFaceColor, &bEqual) != 0)
            return ax_Fail(FN, 14, "ax_IsEqualRgbColor");
        // One face without a colour of its own is enough to give up the common colour, even if all
        // the others match, and the volume then gets the default one.
        if (iColorId == -1 || !bOk || !bEqual) {
            bColor = false;
            break;
        }
        if (!bColor) {
            zColor = zFaceColor;
            bColor = true;
        }
    }
    if (!bColor && ax_GetDefaultMaterialColor(&zColor) != 0)
        return ax_Fail(FN, 12, "ax_GetDefaultMaterialColor");
    if (ax_SetVolMaterialColor(pzVolume, &zColor) != 0)
        return ax_Fail(FN, 12, "ax_SetVolMaterialColor");

    char acCommon[AX_IDENTIFICATION_SIZE] = {0};
    bool bName = false;
    for (AX_ELEMENT* pzFace : vFace) {
        char acText[AX_IDENTIFICATION_SIZE] = {0};
        const int iRc = ax_GetIdentification(pzFace, acText);
        if (iRc > 0)
            return ax_Fail(FN, 20, "st_GetCommonIDFace");
        // A negative code or an empty text means that the face has no identification, which rules
        // out a common name but is no failure. The error stack is therefore cleared before leaving
        // the loop.
        if (iRc < 0 || acText[0] == '\0' || (bName && std::strcmp(acText, acCommon) != 0)) {
            bName = false;
            erClear();
            break;
        }
        if (!bName) {
            std::memcpy(acCommon, acText, sizeof acCommon);
            bName = true;
        }
    }
    // Without a common identification nothing is set, and the volume keeps the name it was created
    // with.
    if (bName && ax_SetVolName(pzVolume, acCommon) != 0)
        return ax_Fail(FN, 21, "ax_SetVolName");
    return 0;
}

} // namespace

// Returns 0 also when there was nothing to place. Failures of the walk and of the attribute step
// have codes of their own, 2 and 7, and a null body gives 1.
int qv_CreateSkinOneGroupInBody(AX_ELEMENT* pzBody, int bProgress)
{
    return KXU_GUARD_RC(NAME, 99, [&]() -> int {
        if (pzBody == nullptr)
            return ax_Fail(NAME, 1, "NULL pointer");
        // New volumes and shells go into the current body.
        vuq::KelKeepCurrentBody zKeep;
        _AX_BODY* pzCurrent = nullptr;
        // The body is switched only if another one is current or the current one cannot be read.
        if ((ax_GetCurrentBody(&pzCurrent) != 0 || pzCurrent != pzBody) &&
            ax_SetCurrentBody(static_cast<_AX_BODY*>(pzBody)) != 0)
            AX_RAISE("ax_SetCurrentBody");
        SkinGroup zGroup;
        // The group's address travels through an integer argument, so zGroup has to stay alive
        // until the walk is over. Without progress display both ends of the range are -1 instead
        // of 0 and 100.
        if (ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_FACE, st_AddFaceToShell, 1,
                                  reinterpret_cast<int64_t>(&zGroup), bProgress ? 0 : -1, bProgress ? 100 : -1) != 0)
            return ax_Fail(NAME, 2, "st_FaceAddToShell");
        // Must follow the walk, because the attributes are read from the faces in the finished
        // shells. It is skipped when no volume was created.
        if (zGroup.pzVolume != nullptr && st_ResetVolumeAttributeFromFace(zGroup.pzVolume) != 0)
            return ax_Fail(NAME, 7, "st_ResetVolumeAttributeFromFace");
        return 0;
    });
}
