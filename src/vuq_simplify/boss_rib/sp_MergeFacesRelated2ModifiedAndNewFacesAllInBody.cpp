/*
 * Gathers the touched faces of one body and merges them by one of two routes. With bInFaceGroup
 * set, the whole list goes to the group merge, whose failure ends the call with an error.
 * Otherwise a check first turns the faces and their surroundings into attributes, which are then
 * merged one by one. The guard object at the top has to outlive both routes, since it decides
 * which body receives the merged faces.
 */
#include "vuq_simplify/boss_rib/sp_MergeFacesRelated2ModifiedAndNewFacesAllInBody.h"

#include "vuq_simplify/boss_rib/removal/st_MergeFacesInEachFaceGroup.h"
#include "vuq_simplify/boss_rib/sp_CollectNewAndModifiedFacesInBody.h"
#include "vuq_simplify/face_merge/sp_CheckMergeableFaces.h"
#include "vuq_simplify/face_merge/sp_MergeMergeableFaces.h"

#include "vuq_access/element_access/body_model/KacRollbackCurrentBody.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <vector>

int sp_MergeFacesRelated2ModifiedAndNewFacesAllInBody(_AX_BODY* pzBody, const SpModifiedFaceSet& setModified,
                                                      int32_t iMaxFaceIdBefore, int bInFaceGroup)
{
    static const char* const acName = "sp_MergeFacesRelated2ModifiedAndNewFacesAllInBody";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        // The merged faces are made in the current body: it must be this
        // one (a trial's work body is merged while the original body is
        // current, whose index tables then kept the merged face).
        vuq::KacRollbackCurrentBody zCurrent(pzBody);
        int nFace = 0;
        AX_ELEMENT** apzFace = nullptr;
        const int iCollect = sp_CollectNewAndModifiedFacesInBody(pzBody, setModified, iMaxFaceIdBefore, &nFace,
                                                                 &apzFace);
        // The array goes to st_Take before the return code is tested, so it is handed over on the
        // failure path too, with a count of 0 so that no entry is read.
        std::vector<AX_ELEMENT*> vFace = st_Take(iCollect == 0 ? nFace : 0, apzFace);
        if (iCollect != 0)
            AX_RAISE("sp_CollectNewAndModifiedFacesInBody");
        if (bInFaceGroup != 0) {
            // When nothing was collected, either route is still called, with a count of 0 and a
            // data() pointer that may be null.
            if (st_MergeFacesInEachFaceGroup(static_cast<int>(vFace.size()), vFace.data()) != 0)
                AX_RAISE("st_MergeFacesInEachFaceGroup");
            return 0;
        }
        double dAngle = 0.0;
        if (ax_GetTolByIndex(3, &dAngle) != 0)
            AX_RAISE("ax_GetTolByIndex");
        int nAttr = 0;
        AX_ELEMENT** apzAttr = nullptr;
        // The one angle read above fills both angle arguments.
        const int iCheck = sp_CheckAllMergeableFaceAroundFaces(dAngle, dAngle, static_cast<int>(vFace.size()),
                                                               vFace.data(), &nAttr, &apzAttr);
        std::vector<AX_ELEMENT*> vAttr = st_Take(iCheck == 0 ? nAttr : 0, apzAttr);
        if (iCheck != 0)
            AX_RAISE("sp_CheckAllMergeableFaceAroundFaces");
        // The loop variable is a reference because the merge takes the entry's address: it works
        // on the slot in vAttr, not on a copy of the pointer. Empty slots are passed over.
        for (AX_ELEMENT*& pzAttr : vAttr) {
            if (pzAttr == nullptr)
                continue;
            if (sp_MergeMergeableFaces4(&pzAttr, nullptr, nullptr, 0, 0, 1, 1) != 0)
                ax_Warn(acName, 1, "sp_MergeMergeableFaces");
        }
        return 0;
    });
}
