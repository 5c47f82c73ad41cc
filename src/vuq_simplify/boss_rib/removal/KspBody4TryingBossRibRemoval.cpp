/*
 * Decides what is recorded about a body before a trial removal, whether the changed body is
 * acceptable, and how it is tidied before being copied back. Storing and testing both read the
 * global check mask at the time they run, so the mask has to stay the same between them. Each
 * method runs its work inside a guard under its own name. The copy back comes last, after stray
 * edges have been deleted from the work body.
 */
#include "vuq_simplify/boss_rib/removal/KspBody4TryingBossRibRemoval.h"

#include "vuq_simplify/framework/sp_SimplifySettings.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/conversion/ax_CollectIsolateEdge.h"
#include "vuq_element/factory/ax_HandleEdgeOfFaceGroupBorder.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <vector>

KspBody4TryingBossRibRemoval::~KspBody4TryingBossRibRemoval() = default;

bool KspBody4TryingBossRibRemoval::IsAcceptableInternalShape()
{
    static const char* const acName = " KspBody4TryingBossRibRemoval::IsAcceptableInternalShape";
    return KXU_GUARD(acName, [&]() -> bool {
        const int iFlags = sp_GetBossRibRemovalCheckMask();
        struct Check {
            int iBit;
            const char* acText;
            int (KspBody4TryingSimplification::*pfCheck)(bool*);
        };
        // Table order is the order of testing. Mask 0x05 runs the free-edge and the
        // loop-intersection tests; mask 0 runs none and accepts the shape. The two stored-only
        // bits have no row, so they never reject.
        static const Check aCheck[] = {
            {SP_CHECK_FREE_EDGES, "KspBody4TryingBossRibRemoval::CheckNewCreationFreeEdge",
             &KspBody4TryingSimplification::CheckNewCreationFreeEdge},
            {SP_CHECK_ACUTE_EDGES, "KspBody4TryingBossRibRemoval::CheckNewCreationAcutelyConnectedEdges",
             &KspBody4TryingSimplification::CheckNewCreationAcutelyConnectedEdge},
            {SP_CHECK_INTERSECTING_LOOPS, "KspBody4TryingBossRibRemoval::CheckNewCreationLoopsIntersect",
             &KspBody4TryingSimplification::CheckNewCreationLoopsIntersect},
            {SP_CHECK_SELF_INTERSECTING_LOOPS, "KspBody4TryingBossRibRemoval::CheckNewCreationSelfIntersecingLoops",
             &KspBody4TryingSimplification::CheckNewCreationSelfIntersectingLoops},
        };
        for (const Check& zCheck : aCheck) {
            if ((iFlags & zCheck.iBit) == 0)
                continue;
            // Starts as false, so a test that succeeds without writing its verdict counts as a
            // rejection.
            bool bOk = false;
            // A nonzero return means the test could not be carried out, which is logged; a plain
            // rejection below is silent. Both give false.
            if ((this->*zCheck.pfCheck)(&bOk) != 0) {
                ax_Fail(acName, 1, zCheck.acText);
                return false;
            }
            if (!bOk)
                return false;
        }
        return true;
    });
}

int KspBody4TryingBossRibRemoval::StoreOptionalInfo(AX_MAPPING_ARRAY* mapping)
{
    static const char* const acName = " KspBody4TryingBossRibRemoval::StoreOptionalInfo";
    return KXU_GUARD(acName, [&]() -> int {
        const int iFlags = sp_GetBossRibRemovalCheckMask();
        // The bit is tested first, so a store runs only when asked for. A failing store raises,
        // and the later ones are then not reached.
        if ((iFlags & SP_CHECK_FREE_EDGES) != 0 && StoreOriginalFreeEdges(mapping) != 0)
            AX_RAISE("StoreOriginalFreeEdges");
        if ((iFlags & SP_CHECK_ACUTE_EDGES) != 0 && StoreAcuteConEdges(mapping) != 0)
            AX_RAISE("StoreAcuteConEdges");
        if ((iFlags & SP_CHECK_INTERSECTING_LOOPS) != 0 && StoreLoopsIntersect() != 0)
            AX_RAISE("StoreLoopsIntersect");
        if ((iFlags & SP_CHECK_SELF_INTERSECTING_LOOPS) != 0 && StoreSelfIntersectingLoop() != 0)
            AX_RAISE("StoreSelfIntersectingLoops");
        if ((iFlags & SP_CHECK_ACUTE_FACES) != 0 && StoreAcuteConFaces() != 0)
            AX_RAISE("StoreAcuteConFaces");
        if ((iFlags & SP_CHECK_EXTENDED_SELF_INTERSECTION) != 0 && StoreSelfIntersectingShells() != 0)
            AX_RAISE("StoreSelfIntersectingShells");
        return 0;
    });
}

int KspBody4TryingBossRibRemoval::UpdateResult()
{
    static const char* const acName = " KspBody4TryingBossRibRemoval::UpdateResult";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        int nEdge = 0;
        AX_ELEMENT** apzEdge = nullptr;
        const int iRc = ax_CollectIsolateEdgeInBody(reinterpret_cast<AX_ELEMENT*>(workBody), &nEdge, &apzEdge);
        // The list is copied and its array freed before the return code is looked at, so a failed
        // query does not leak it. The copy also keeps the loop independent of that array while
        // edges are deleted.
        std::vector<AX_ELEMENT*> vEdge;
        if (apzEdge != nullptr && nEdge > 0)
            vEdge.assign(apzEdge, apzEdge + nEdge);
        void* pv = apzEdge;
        ax_free(&pv);
        if (iRc != 0)
            AX_RAISE("ax_CollectIsolateEdgeInBody");
        for (AX_ELEMENT* pzEdge : vEdge) {
            if (pzEdge == nullptr)
                continue;
            int bBorder = 0;
            if (ax_IsEdgeOfFaceGroupBorder(pzEdge, &bBorder, nullptr) != 0) {
                // Keep it: deleting an edge we could not judge may lose a
                // border of the result.
                ax_Warn(acName, 11, "ax_IsEdgeOfFaceGroupBorder");
                continue;
            }
            if (bBorder != 0)
                continue;
            // A failed deletion is only a warning: the edge stays, the loop goes on and the result
            // is still copied back.
            if (ax_dlegal(pzEdge) != 0)
                ax_Warn(acName, 12, "ax_dlegal");
        }
        // The qualified name calls the trial base's own version directly. Run any earlier, it
        // would carry the isolated edges into the result.
        if (KelBody4Trial::UpdateResult(false, -1) != 0)
            AX_RAISE("UpdateResult");
        return 0;
    });
}
