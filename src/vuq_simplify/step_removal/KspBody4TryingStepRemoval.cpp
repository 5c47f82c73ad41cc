#include "vuq_simplify/step_removal/KspBody4TryingStepRemoval.h"

#include "vuq_simplify/fillet_removal/st_FilletRemovalSupport.h"
#include "vuq_simplify/step_removal/st_GetRemovalCheckMode.h"

#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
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
        if ((iMode & ST_STEP_CHECK_FREE_EDGE) != 0 && StoreOriginalFreeEdges(mapping) != 0)
            return ax_Fail(acName, 10, "StoreOriginalFreeEdges");
        if ((iMode & ST_STEP_CHECK_ACUTE_EDGE) != 0 && StoreAcuteConEdges(mapping) != 0)
            return ax_Fail(acName, 11, "StoreAcuteConEdges");
        if ((iMode & ST_STEP_CHECK_LOOPS_INTERSECT) != 0 && StoreLoopsIntersect() != 0)
            return ax_Fail(acName, 12, "StoreLoopsIntersect");
        if ((iMode & ST_STEP_CHECK_ACUTE_FACE) != 0 && StoreAcuteConFaces() != 0)
            return ax_Fail(acName, 14, "StoreAcuteConFaces");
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
        if (ax_CollectIsolateEdgeInBody(AsElement(workBody), &nEdge, zEdge.Out()) != 0)
            return ax_Fail(acName, 11, "ax_CollectIsolateEdgeInBody");
        for (int i = 0; i < nEdge; ++i) {
            if (zEdge[i] == nullptr || st_IsIsoEdgeToBeDeleted(zEdge[i], acName) == 0)
                continue;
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
        return st_IsIsoEdgeToBeDeleted(pzEdge, "KspAutoIsoEdgeExcept4BorderDeleterPolicy::OnIsTargetElement") != 0;
    });
}
