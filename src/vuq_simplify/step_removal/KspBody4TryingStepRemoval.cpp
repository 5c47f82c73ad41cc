/*
 * Decides what is recorded about the faces copied into a trial body, judges that body after a
 * removal, and copies the result back. StoreOptionalInfo and IsAcceptableInternalShape both derive
 * their mode from attributeType, so the type must be set before either runs and stay the same
 * between them, or a check could run without the data stored for it. UpdateResult removes stray
 * isolated edges by the same test that the scoped deleter policy uses, then hands over to the base
 * class. st_MapStepLikeAttrFacesToCopies works apart from the class and uses a mapping array to
 * refill the face lists of copied attributes.
 */
#include "vuq_simplify/step_removal/KspBody4TryingStepRemoval.h"

#include "vuq_simplify/fillet_removal/st_FilletRemovalSupport.h"
#include "vuq_simplify/step_removal/st_GetRemovalCheckMode.h"

#include "vuq_simplify/step_recognition/sp_CreateStepAttr.h"
#include "vuq_simplify/step_removal/st_StepRemovalUtil.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/element_ops/properties/ax_HandleAttributeProperty.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmPropertyKey.h"

#include <vector>
#include "vuq_element/conversion/ax_CollectIsolateEdge.h"
#include "vuq_element/factory/ax_HandleEdgeOfFaceGroupBorder.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

AX_ELEMENT* AsElement(_AX_BODY* pzBody)
{
    return reinterpret_cast<AX_ELEMENT*>(pzBody);
}

} // namespace

// The answer is 1 only if the query succeeds and leaves bBorder at 0. UpdateResult and the deleter
// policy both decide by it, so a change here alters what both of them delete.
int st_IsIsoEdgeToBeDeleted(AX_ELEMENT* pzEdge, const char* acCaller)
{
    int bBorder = 0;
    if (ax_IsEdgeOfFaceGroupBorder(pzEdge, &bBorder, nullptr) != 0) {
        ax_Warn(acCaller, 11, "ax_IsEdgeOfFaceGroupBorder");
        return 0;
    }
    return bBorder == 0 ? 1 : 0;
}

KspBody4TryingStepRemoval::~KspBody4TryingStepRemoval() = default;

bool KspBody4TryingStepRemoval::IsAcceptableInternalShape(int* reason)
{
    static const char* const acName = "KspBody4TryingStepRemoval::IsAcceptableInternalShape";
    return KXU_GUARD(acName, [&]() -> bool {
        if (reason != nullptr)
            *reason = 0;
        const int iMode = st_GetRemovalCheckMode(attributeType);
        struct Check {
            int iBits;
            int iReason;
            const char* acCallee;
            int (KspBody4TryingStepRemoval::*pfCheck)(bool*);
        };
        // A row runs if the mode shares a bit with iBits; iReason is what the caller gets when
        // that check rejects. The fourth row answers to two bits: with mode 32 alone the loop
        // check still runs before the shell check, and a rejection there reports 8, a bit the mode
        // does not hold. With mode 40 (8 and 32) it runs once, not twice.
        static const Check aCheck[] = {
            {ST_STEP_CHECK_FREE_EDGE, ST_STEP_CHECK_FREE_EDGE, "CheckNewCreationFreeEdge",
             &KspBody4TryingStepRemoval::CheckNewCreationFreeEdge},
            {ST_STEP_CHECK_ACUTE_EDGE, ST_STEP_CHECK_ACUTE_EDGE, "CheckNewCreationAcutelyConnectedEdge",
             &KspBody4TryingStepRemoval::CheckNewCreationAcutelyConnectedEdge},
            {ST_STEP_CHECK_LOOPS_INTERSECT, ST_STEP_CHECK_LOOPS_INTERSECT, "CheckNewCreationLoopsIntersect",
             &KspBody4TryingStepRemoval::CheckNewCreationLoopsIntersect},
            {ST_STEP_CHECK_SELF_INTERSECTING_LOOP | ST_STEP_CHECK_SELF_INTERSECTING_SHELL,
             ST_STEP_CHECK_SELF_INTERSECTING_LOOP, "CheckNewCreationSelfIntersectingLoopsEx",
             &KspBody4TryingStepRemoval::CheckNewCreationSelfIntersectingLoopsEx},
            {ST_STEP_CHECK_SELF_INTERSECTING_SHELL, ST_STEP_CHECK_SELF_INTERSECTING_SHELL,
             "CheckNewCreationSelfIntersectingShells", &KspBody4TryingStepRemoval::CheckNewCreationSelfIntersectingShells},
        };
        for (const Check& zCheck : aCheck) {
            if ((iMode & zCheck.iBits) == 0)
                continue;
            bool bOk = false;
            // A nonzero return means the check could not be carried out, so bOk tells nothing and
            // is not looked at; *reason keeps the 0 set on entry.
            if ((this->*zCheck.pfCheck)(&bOk) != 0) {
                ax_Warn(acName, 11, zCheck.acCallee);
                return false;
            }
            if (!bOk) {
                if (reason != nullptr)
                    *reason = zCheck.iReason;
                return false;
            }
        }
        return true;
    });
}

int KspBody4TryingStepRemoval::StoreOptionalInfo(AX_MAPPING_ARRAY* mapping)
{
    static const char* const acName = "KspBody4TryingStepRemoval::StoreOptionalInfo";
    return KXU_GUARD(acName, [&]() -> int {
        const int iMode = st_GetRemovalCheckMode(attributeType);
        // The bit is tested first and && stops there, so a store that is not selected is not
        // called. The first store that fails ends the method and leaves the later ones undone.
        if ((iMode & ST_STEP_CHECK_FREE_EDGE) != 0 && StoreOriginalFreeEdges(mapping) != 0)
            return ax_Fail(acName, 10, "StoreOriginalFreeEdges");
        if ((iMode & ST_STEP_CHECK_ACUTE_EDGE) != 0 && StoreAcuteConEdges(mapping) != 0)
            return ax_Fail(acName, 11, "StoreAcuteConEdges");
        if ((iMode & ST_STEP_CHECK_LOOPS_INTERSECT) != 0 && StoreLoopsIntersect() != 0)
            return ax_Fail(acName, 12, "StoreLoopsIntersect");
        if ((iMode & ST_STEP_CHECK_ACUTE_FACE) != 0 && StoreAcuteConFaces() != 0)
            return ax_Fail(acName, 14, "StoreAcuteConFaces");
        // This condition matches the fourth row of the check table: mode 32 alone needs the loop
        // data too, because the loop check runs for either bit. The two places must change
        // together.
        if ((iMode & (ST_STEP_CHECK_SELF_INTERSECTING_LOOP | ST_STEP_CHECK_SELF_INTERSECTING_SHELL)) != 0 &&
            StoreSelfIntersectingLoop() != 0)
            return ax_Fail(acName, 13, "StoreSelfIntersectingLoop");
        if ((iMode & ST_STEP_CHECK_SELF_INTERSECTING_SHELL) != 0 && StoreSelfIntersectingShells() != 0)
            return ax_Fail(acName, 15, "StoreSelfIntersectingShells");
        return 0;
    });
}

int KspBody4TryingStepRemoval::UpdateResult()
{
    static const char* const acName = "KspBody4TryingStepRemoval::UpdateResult";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        st_OwnedAxArray<AX_ELEMENT*> zEdge;
        int nEdge = 0;
        // The edges are removed before the copy back, since one still in the work body could be
        // carried into the original. They are collected into an array first, so deleting does not
        // disturb the walk.
        if (ax_CollectIsolateEdgeInBody(AsElement(workBody), &nEdge, zEdge.Out()) != 0)
            return ax_Fail(acName, 11, "ax_CollectIsolateEdgeInBody");
        for (int i = 0; i < nEdge; ++i) {
            if (zEdge[i] == nullptr || st_IsIsoEdgeToBeDeleted(zEdge[i], acName) == 0)
                continue;
            // A failed deletion is only logged: a leftover edge does not keep the other edges from
            // being deleted or the result from being copied back.
            if (ax_dlegal(zEdge[i]) != 0)
                ax_Warn(acName, 13, "ax_dlegal");
        }
        if (KelBody4Trial::UpdateResult(false, -1) != 0)
            return ax_Fail(acName, 12, "KelBody4Trial::UpdateResult");
        return 0;
    });
}

bool KspAutoIsoEdgeExcept4BorderDeleterPolicy::OnIsTargetElement(AX_ELEMENT* pzEdge)
{
    return KXU_GUARD("KspAutoIsoEdgeExcept4BorderDeleterPolicy::OnIsTargetElement", [&]() -> bool {
        // Only the border mark is asked about here; whether the edge is new or isolated is not
        // tested by this method.
        return st_IsIsoEdgeToBeDeleted(pzEdge, "KspAutoIsoEdgeExcept4BorderDeleterPolicy::OnIsTargetElement") != 0;
    });
}

int st_MapStepLikeAttrFacesToCopies(_AX_BODY* pzOriginalBody, int iAttrType, const AX_MAPPING_ARRAY& zMapping)
{
    static const char* const acName = "st_MapStepLikeAttrFacesToCopies";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        // The type picks the lists to carry over. Any type other than these two returns 0 before
        // the mapping is read.
        std::vector<const char*> vKey;
        if (iAttrType == ST_STEP_TYPE_GENERAL_STEP)
            vKey = {SP_KEY_STEP_WALL_FACE, SP_KEY_STEP_CONVEX_SIDE_FACE, SP_KEY_STEP_CONCAVE_SIDE_FACE,
                    SP_KEY_STEP_EXPANDED_CONVEX_SIDE_FACE, SP_KEY_STEP_EXPANDED_CONCAVE_SIDE_FACE};
        else if (iAttrType == ST_STEP_TYPE_GROOVE)
            vKey = {SP_KEY_GROOVE_WALL_FACE, SP_KEY_GROOVE_BOTTOM_FACE, SP_KEY_GROOVE_TOP_FACE};
        else
            return 0;
        const std::vector<AX_ELEMENT*> vOfType = steprm::AttributesOfType(pzOriginalBody, iAttrType);
        int nEntry = 0;
        int32_t* aiId = nullptr;
        AX_ELEMENT** apzCopy = nullptr;
        try {
            zMapping.GetAllStoredEntityMaps(AX_MAPPING_ARRAY::ATTRIBUTE, &nEntry, &aiId, &apzCopy);
        } catch (...) {
            AX_RAISE("GetAllStoredEntityMaps");
        }
        // Both arrays are copied into vectors and freed before the loop, because a raise further
        // down would leave without freeing them. A null array gives an empty vector whatever
        // nEntry says.
        const std::vector<int32_t> viId(aiId, aiId + (aiId != nullptr ? nEntry : 0));
        const std::vector<AX_ELEMENT*> vCopy(apzCopy, apzCopy + (apzCopy != nullptr ? nEntry : 0));
        ax_free(reinterpret_cast<void**>(&aiId));
        ax_free(reinterpret_cast<void**>(&apzCopy));
        for (size_t i = 0; i < viId.size() && i < vCopy.size(); ++i) {
            // The mapping gives the original's id, not its pointer, so the original is looked up
            // in its body. Entries without a copy, or whose original is not of the requested type,
            // are passed over.
            AX_ELEMENT* const pzOriginal = steprm::FindById(pzOriginalBody, AX_TYPE_ATTRIBUTE, viId[i]);
            if (pzOriginal == nullptr || vCopy[i] == nullptr || !steprm::Contains(vOfType, pzOriginal))
                continue;
            const mox::KxmSmartPtr<mox::KxmAttribute> pzFrom = vuq::KelElementCast::GetQox3Attribute(pzOriginal);
            const mox::KxmSmartPtr<mox::KxmAttribute> pzTo = vuq::KelElementCast::GetQox3Attribute(vCopy[i]);
            if (pzFrom.IsNull() || pzTo.IsNull())
                AX_RAISE("GetQox3Attribute");
            for (const char* acKey : vKey) {
                // Copies the list into a vector and frees the returned array, so its users have
                // nothing to release. A null array reads as an empty list.
                const auto Read = [&](const mox::KxmSmartPtr<mox::KxmAttribute>& pz) {
                    int nFace = 0;
                    AX_ELEMENT** apzFace = nullptr;
                    Ax_GetElementPropertyWithKey(pz, mox::KxmPropertyKey(acKey), &nFace, &apzFace);
                    std::vector<AX_ELEMENT*> v(apzFace, apzFace + (apzFace != nullptr ? nFace : 0));
                    ax_free(reinterpret_cast<void**>(&apzFace));
                    return v;
                };
                // vStale is what the copy lists now; vNew holds the copies of the original's faces
                // in the original's order. If the original lists F1, F2 and F3 and F2 has no copy,
                // vNew holds the copies of F1 and F3.
                std::vector<AX_ELEMENT*> vStale = Read(pzTo);
                std::vector<AX_ELEMENT*> vNew;
                for (AX_ELEMENT* pzFace : Read(pzFrom))
                    if (AX_ELEMENT* pzFaceCopy = zMapping.Find(AX_MAPPING_ARRAY::FACE, pzFace))
                        vNew.push_back(pzFaceCopy);
                // Skipped only when both are empty. With entries in vStale and none in vNew the
                // call still runs, so that the old entries do not stay in the copy's list.
                if (vStale.empty() && vNew.empty())
                    continue;
                if (ax_ReplaceElementPropertyWithKey(vCopy[i], acKey, static_cast<int>(vStale.size()),
                                                     vStale.empty() ? nullptr : vStale.data(),
                                                     static_cast<int>(vNew.size()),
                                                     vNew.empty() ? nullptr : vNew.data()) != 0)
                    AX_RAISE("ax_ReplaceElementPropertyWithKey");
            }
        }
        return 0;
    });
}
