/*
 * Takes recognised features out of a body by removing their faces and closing the gap. The hooks
 * for listing, face lookup and removal decide which feature kind is handled, so the same loop
 * serves each kind. st_RemoveHoleInOneWorkBody lists the features, calls the removal hook for
 * each, then merges faces and joins edges around what changed. st_RemoveHole does a single removal
 * under temporarily changed settings that are put back on every way out. Exceptions end at the
 * guard of each entry point and become code 99.
 */
#include "vuq_simplify/hole_removal/st_RemoveHole.h"

#include "vuq_simplify/boss_rib/sp_MergeFacesRelated2ModifiedAndNewFacesAllInBody.h"
#include "vuq_simplify/edge_face_removal/ax_RemoveFacesWithFix.h"
#include "vuq_simplify/fillet_removal/sp_StoreModifiedFaceCB.h"
#include "vuq_simplify/hole_removal/sp_HoleRemovalSettings.h"
#include "vuq_simplify/hole_removal/sp_RemoveHoleInBody.h"
#include "vuq_simplify/step_removal/sp_RemoveAllStep.h"

#include "vuq_access/element_access/body_model/KacElementModifyCallBack.h"
#include "vuq_access/element_access/body_model/KacRollbackCurrentBody.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/qox3_interface/ax_ckatid.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// The free-edge simplification setting held at 0 for a scope.
class FreeEdgeSimplifyOff {
public:
    // The old value is read in the initialiser, before the body overwrites it with 0; the
    // destructor puts it back, also when an exception leaves the scope.
    FreeEdgeSimplifyOff() : m_iSaved(sp_GetFreeEdgeSimplifySetting()) { sp_SetFreeEdgeSimplifySetting(0); }
    ~FreeEdgeSimplifyOff() { sp_SetFreeEdgeSimplifySetting(m_iSaved); }
    // A copy would write the saved value back a second time, at the end of its own life, so
    // copying is ruled out.
    FreeEdgeSimplifyOff(const FreeEdgeSimplifyOff&) = delete;
    FreeEdgeSimplifyOff& operator=(const FreeEdgeSimplifyOff&) = delete;

private:
    int m_iSaved;
};

// The boundary option of the face removal: complex boundaries are filled
// only where a failure cannot reach the original body unchecked.
int BoundaryOption(int iOnWorkBody)
{
    // Any nonzero argument counts as a work body: 0 gives option 2, 1 gives option 0.
    return iOnWorkBody == 0 ? 2 : 0;
}

// Whether the list hook still gives the feature for the body; a listing
// that fails finds nothing.
bool IsStillListed(AX_ELEMENT* pzBody, AX_ELEMENT* pzAttr)
{
    // The handle is only compared with the fresh list and not followed, so it may belong to a
    // feature that has since been deleted.
    int nAttr = 0;
    AX_ELEMENT** apzAttr = nullptr;
    const int iList = sp_GetHoleFeatureListGetter()(pzBody, &nAttr, &apzAttr);
    const std::vector<AX_ELEMENT*> vAttr = st_Take(nAttr, apzAttr);
    return iList == 0 && std::find(vAttr.begin(), vAttr.end(), pzAttr) != vAttr.end();
}

} // namespace

// Works in a fixed order: find the body, make it current, collect the faces and their ids, remove
// the faces, then settle what happens to the feature itself. Failed calls raise and leave through
// the guard, which lets the scope objects restore the setting and the current body.
int st_RemoveHole(AX_ELEMENT* pzAttr, int iOnWorkBody)
{
    static const char* const acName = "st_RemoveHole";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzAttr == nullptr)
            throw KxuRuntimeError("pzAttr", __FILE__, __LINE__);
        FreeEdgeSimplifyOff zFreeEdge;
        _AX_BODY* pzBody = nullptr;
        const int iBody = ax_GetElementBody(pzAttr, &pzBody);
        // A negative code or a null body is not a failure here: the error record is cleared and
        // the current body is used instead.
        if (iBody < 0 || pzBody == nullptr) {
            erClear();
            if (ax_GetCurrentBody(&pzBody) != 0 || pzBody == nullptr)
                AX_RAISE("ax_GetCurrentBody");
        } else if (iBody > 0) {
            AX_RAISE("ax_GetElementBody");
        }
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        vuq::KacRollbackCurrentBody zCurrent(pzBody);

        int nFace = 0;
        AX_ELEMENT** apzFace = nullptr;
        const int iFaces = sp_GetHoleFeatureFaceGetter()(pzAttr, &nFace, &apzFace);
        std::vector<AX_ELEMENT*> vFace = st_Take(nFace, apzFace);
        if (iFaces != 0)
            AX_RAISE("sp_GetInfoHoleAttr");
        // The ids must be read before the removal, because afterwards the face handles may no
        // longer be valid and only the ids can be looked up.
        std::vector<int32_t> viId(vFace.size(), 0);
        for (size_t i = 0; i < vFace.size(); ++i)
            if (vFace[i] == nullptr || ax_getidx(vFace[i], &viId[i]) != 0)
                AX_RAISE("ax_getidx");

        // Read once, so that the removal and the check after it go by the same value.
        const int bKeep = sp_GetKeepRemovedFacesFlag();
        if (ax_RemoveFacesWithFix3(adTol, static_cast<int>(vFace.size()), vFace.empty() ? nullptr : vFace.data(),
                                   sp_GetHoleFillMethod(), BoundaryOption(iOnWorkBody), bKeep, 0, 0, nullptr,
                                   nullptr) != 0)
            AX_RAISE("ax_RemoveFacesWithFix3");

        // The test for an empty list matters: with no faces the loop below would find nothing
        // missing and the feature would be deleted.
        if (bKeep != 0 && !viId.empty()) {
            // The faces were moved aside, not deleted: the feature they made
            // is gone all the same.
            bool bAllFound = true;
            for (int32_t iId : viId) {
                AX_ELEMENT* pzFound = nullptr;
                // One missing face is enough to leave the feature alone. The failed lookup is an
                // expected answer, so its error record is cleared and the function still returns
                // 0.
                if (ax_cmoxid(iId, &pzFound) != 0 || pzFound == nullptr) {
                    erClear();
                    bAllFound = false;
                    break;
                }
            }
            if (bAllFound && ax_delatr(&pzAttr) != 0)
                AX_RAISE("ax_delatr");
        }
        return 0;
    });
}

// Runs in three stages: record the starting state, remove feature by feature, tidy up the faces
// and edges. Failures in the first stage end the call with their code; later ones are only
// warnings, so the result is 0 even if no feature could be removed.
int st_RemoveHoleInOneWorkBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "st_RemoveHoleInOneWorkBody";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzBody == nullptr)
            throw KxuRuntimeError("pzBody", __FILE__, __LINE__);
        // Declared before the callback that holds its address, so the set outlives the callback on
        // every way out.
        SpModifiedFaceSet setModified;
        vuq::KacElementModifyCallBack zCallback;
        zCallback.Set(AX_MODIFY_KIND_FACE, sp_StoreModifiedFaceCB, &setModified);

        // Taken before any removal: a face with a larger index afterwards is a new one, which is
        // how the merging and joining steps can tell new faces from old.
        int32_t iMaxFace = 0;
        if (ax_GetMaxElementIndexOwner(pzBody, AX_TYPE_FACE, &iMaxFace) != 0)
            return ax_Fail(acName, 21, "ax_GetMaxElementIndexOwner");

        int nAttr = 0;
        AX_ELEMENT** apzAttr = nullptr;
        const int iList = sp_GetHoleFeatureListGetter()(pzBody, &nAttr, &apzAttr);
        const std::vector<AX_ELEMENT*> vAttr = st_Take(nAttr, apzAttr);
        if (iList != 0)
            return ax_Fail(acName, 11, "sp_GetAllHoleAttrInBody");

        // Ids, not handles: removing one feature may delete or replace
        // another. The copies a trial makes in its work body carry no id
        // (-1); those are found again among the features still listed.
        struct Entry {
            int32_t iId;
            AX_ELEMENT* pzAttr;
        };
        // All ids are read before the first removal, so a return with code 12 happens while the
        // body still has all its features.
        std::vector<Entry> vEntry;
        for (AX_ELEMENT* pzAttr : vAttr) {
            if (pzAttr == nullptr)
                continue;
            int32_t iId = 0;
            if (ax_getidx(pzAttr, &iId) != 0)
                return ax_Fail(acName, 12, "ax_getidx");
            vEntry.push_back({iId, pzAttr});
        }

        for (const Entry& zEntry : vEntry) {
            AX_ELEMENT* pzAttr = nullptr;
            if (zEntry.iId > 0) {
                // Example: with ids 5 and 6 listed, if removing 5 also deletes 6, the lookup of 6
                // fails, its error is cleared and the loop goes on.
                if (ax_CheckAttrIdInOwner(zEntry.iId, pzBody, &pzAttr) != 0 || pzAttr == nullptr) {
                    erClear();
                    continue;
                }
            } else if (IsStillListed(pzBody, zEntry.pzAttr)) {
                pzAttr = zEntry.pzAttr;
            } else {
                erClear();
                continue;
            }
            // The 1 tells the hook that it runs inside a work body. A failure here does not stop
            // the loop.
            if (sp_GetHoleFeatureRemover()(pzAttr, 1) != 0)
                ax_Warn(acName, 13, "st_RemoveHole");
        }

        const int iFill = sp_GetHoleFillMethod();
        // Other fill methods skip the merge through the short circuit, but the edge joining below
        // runs in any case.
        if ((iFill == 0 || iFill == 1) &&
            sp_MergeFacesRelated2ModifiedAndNewFacesAllInBody(reinterpret_cast<_AX_BODY*>(pzBody), setModified,
                                                              iMaxFace, 0) != 0)
            ax_Warn(acName, 14, "sp_MergeFacesRelated2ModifiedAndNewFacesAllInBody");
        // Recording ends here, so the set of modified faces does not change while the edge joining
        // reads it.
        zCallback.Clear();
        if (st_JoinEdgesSplitAtOldCorners(reinterpret_cast<_AX_BODY*>(pzBody), setModified, iMaxFace) != 0)
            ax_Warn(acName, 15, "st_JoinEdgesSplitAtOldCorners");
        return 0;
    });
}

// The group is added to, not cleared, so calls for several features can share one group, and a
// face given twice is kept once. Null faces are skipped, and if the hook fails the group stays as
// it was.
int st_CollectHoleFaces(AX_ELEMENT* pzAttr, ST_HOLE_FACE_GROUP* psetGroup)
{
    static const char* const acName = "st_CollectHoleFaces";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (psetGroup == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        int nFace = 0;
        AX_ELEMENT** apzFace = nullptr;
        const int iFaces = sp_GetHoleFeatureFaceGetter()(pzAttr, &nFace, &apzFace);
        const std::vector<AX_ELEMENT*> vFace = st_Take(nFace, apzFace);
        if (iFaces != 0)
            return ax_Fail(acName, 11, "sp_GetInfoHoleAttr");
        for (AX_ELEMENT* pzFace : vFace)
            if (pzFace != nullptr)
                psetGroup->insert(pzFace);
        return 0;
    });
}
