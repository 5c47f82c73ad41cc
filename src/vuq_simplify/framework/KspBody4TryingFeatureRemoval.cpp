/*
 * Runs the optional stores and the acceptance tests of a feature-removal trial from two tables,
 * each row switched on by bits of GetCheckMask(). StoreOptionalInfo records what the copied region
 * is like before the operation; IsAcceptableInternalShape later measures the changed work body
 * against those records. Both walk their table in order and stop at the first row that fails or
 * rejects. UpdateResult then strips loose edges from the work body and has the base class copy it
 * back.
 */
#include "vuq_simplify/framework/KspBody4TryingFeatureRemoval.h"

#include "vuq_simplify/framework/sp_SimplifySettings.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_cleaner/preprocessing/ax_cklpdr.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/conversion/ax_CollectIsolateEdge.h"
#include "vuq_element/factory/ax_HandleEdgeOfFaceGroupBorder.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <functional>
#include <vector>

// Only the two edge stores need the mapping, to get from an original edge to its copy. With a mask
// of 0 no row runs and the result is 0.
int KspBody4TryingFeatureRemoval::StoreOptionalInfo(AX_MAPPING_ARRAY* mapping)
{
    static const char* const acName = "KspBody4TryingFeatureRemoval::StoreOptionalInfo";
    return KXU_GUARD(acName, [&]() -> int {
        struct Store {
            bool bOn;
            int iCode;
            const char* acCallee;
            std::function<int()> run;
        };
        const int iMask = GetCheckMask();
        // The self-intersecting-loop row is on for either of two bits, so the extended bit alone
        // runs both that store and the shell store. Keep these conditions equal to those in
        // IsAcceptableInternalShape: a test whose store did not run has no baseline to compare
        // with.
        const Store aStore[] = {
            {(iMask & SP_CHECK_FREE_EDGES) != 0, 10, "StoreOriginalFreeEdges",
             [&] { return StoreOriginalFreeEdges(mapping); }},
            {(iMask & SP_CHECK_ACUTE_EDGES) != 0, 11, "StoreAcuteConEdges", [&] { return StoreAcuteConEdges(mapping); }},
            {(iMask & SP_CHECK_INTERSECTING_LOOPS) != 0, 12, "StoreLoopsIntersects",
             [&] { return StoreLoopsIntersect(); }},
            {(iMask & (SP_CHECK_SELF_INTERSECTING_LOOPS | SP_CHECK_EXTENDED_SELF_INTERSECTION)) != 0, 13,
             "StoreSelfIntersectingLoops", [&] { return StoreSelfIntersectingLoop(); }},
            {(iMask & SP_CHECK_ACUTE_FACES) != 0, 14, "StoreAcuteConFaces", [&] { return StoreAcuteConFaces(); }},
            {(iMask & SP_CHECK_EXTENDED_SELF_INTERSECTION) != 0, 15, "StoreSelfIntersectingShells",
             [&] { return StoreSelfIntersectingShells(); }},
            {(iMask & SP_CHECK_LOOP_GAP) != 0, 16, "StoreLoopGap", [&] { return StoreLoopGap(); }},
        };
        for (const Store& z : aStore) {
            if (!z.bOn)
                continue;
            const int iRc = z.run();
            if (iRc != 0) {
                // The store's own code goes on the error stack, while the caller gets the row's
                // code: a loop store that fails with 12 in the fourth row makes this method return
                // 13. The rows after it are not run.
                ax_ErrorPush(acName, iRc, z.acCallee, __FILE__, __LINE__);
                return z.iCode;
            }
        }
        return 0;
    });
}

bool KspBody4TryingFeatureRemoval::IsAcceptableInternalShape(int* reason)
{
    static const char* const acName = "KspBody4TryingFeatureRemoval::IsAcceptableInternalShape";
    return KXU_GUARD(acName, [&]() -> bool {
        if (reason != nullptr)
            *reason = 0;
        struct Test {
            bool bOn;
            // The bit reported when this row rejects. The self-intersecting-loop row reports
            // SP_CHECK_SELF_INTERSECTING_LOOPS even when only the extended bit switched it on, so
            // the reason can be a bit that the mask does not hold.
            int iReason;
            const char* acCallee;
            std::function<int(bool*)> run;
        };
        const int iMask = GetCheckMask();
        const Test aTest[] = {
            {(iMask & SP_CHECK_FREE_EDGES) != 0, SP_CHECK_FREE_EDGES,
             "KspBody4TryingFeatureRemoval::CheckNewCreationFreeEdge",
             [&](bool* p) { return CheckNewCreationFreeEdge(p); }},
            {(iMask & SP_CHECK_ACUTE_EDGES) != 0, SP_CHECK_ACUTE_EDGES,
             "KspBody4TryingFeatureRemoval::CheckNewCreationAcutelyConnectedEdges",
             [&](bool* p) { return CheckNewCreationAcutelyConnectedEdge(p); }},
            {(iMask & SP_CHECK_INTERSECTING_LOOPS) != 0, SP_CHECK_INTERSECTING_LOOPS,
             "KspBody4TryingFeatureRemoval::CheckNewCreationLoopsIntersect",
             [&](bool* p) { return CheckNewCreationLoopsIntersect(p); }},
            {(iMask & (SP_CHECK_SELF_INTERSECTING_LOOPS | SP_CHECK_EXTENDED_SELF_INTERSECTION)) != 0,
             SP_CHECK_SELF_INTERSECTING_LOOPS, "KspBody4TryingFeatureRemoval::CheckNewCreationSelfIntersecingLoops",
             [&](bool* p) { return CheckNewCreationSelfIntersectingLoops(p); }},
            {(iMask & SP_CHECK_ACUTE_FACES) != 0, SP_CHECK_ACUTE_FACES,
             "KspBody4TryingFeatureRemoval::CheckNewCreationAcutelyConnectedFaces",
             [&](bool* p) -> int {
                 // This step changes the work body, so the order of rows matters: the loop-gap and
                 // shell tests below it see the body with its loop directions already fixed.
                 if (ax_FixLoopDirectionInBody(workBody, 1, 0) != 0) {
                     ax_ErrorPush(acName, 1, "ax_FixLoopDirectionInBody", __FILE__, __LINE__);
                     return -1;
                 }
                 return CheckNewCreationAcutelyConnectedFaces(p);
             }},
            {(iMask & SP_CHECK_LOOP_GAP) != 0, SP_CHECK_LOOP_GAP, "KspBody4TryingFeatureRemoval::CheckNewCreationLoopGap",
             [&](bool* p) { return CheckNewCreationLoopGap(p); }},
            {(iMask & SP_CHECK_EXTENDED_SELF_INTERSECTION) != 0, SP_CHECK_EXTENDED_SELF_INTERSECTION,
             "KspBody4TryingFeatureRemoval::CheckNewCreationSelfIntersectingShells",
             [&](bool* p) { return CheckNewCreationSelfIntersectingShells(p); }},
        };
        for (const Test& z : aTest) {
            if (!z.bOn)
                continue;
            // Set anew for each row, so a test that returns 0 without writing its answer counts as
            // a rejection and cannot inherit the acceptance of the row before.
            bool bOk = false;
            const int iRc = z.run(&bOk);
            if (iRc != 0) {
                // -1: the loop-direction fix failed and is pushed already.
                if (iRc > 0)
                    ax_ErrorPush(acName, iRc, z.acCallee, __FILE__, __LINE__);
                return false;
            }
            if (!bOk) {
                if (reason != nullptr)
                    *reason = z.iReason;
                return false;
            }
        }
        return true;
    });
}

int KspBody4TryingFeatureRemoval::UpdateResult()
{
    static const char* const acName = "KspBody4TryingFeatureRemoval::UpdateResult";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        int nEdge = 0;
        AX_ELEMENT** apzEdge = nullptr;
        if (ax_CollectIsolateEdgeInBody(workBody, &nEdge, &apzEdge) != 0) {
            if (apzEdge != nullptr)
                ax_free(reinterpret_cast<void**>(&apzEdge));
            return ax_Fail(acName, 11, "ax_CollectIsolateEdgeInBody");
        }
        // The pointers are copied so that the array can be freed before any edge is deleted. A
        // null array gives an empty list, whatever nEdge holds.
        std::vector<AX_ELEMENT*> vpzEdge(apzEdge, apzEdge + (apzEdge != nullptr ? nEdge : 0));
        if (apzEdge != nullptr)
            ax_free(reinterpret_cast<void**>(&apzEdge));
        for (AX_ELEMENT* pzEdge : vpzEdge) {
            int bBorder = 0;
            // A query that fails is only a warning, and the edge is then treated as no border,
            // which means it is deleted below.
            if (ax_IsEdgeOfFaceGroupBorder(pzEdge, &bBorder, nullptr) != 0) {
                ax_Warn(acName, 1, "ax_IsEdgeOfFaceGroupBorder");
                bBorder = 0;
            }
            if (!bBorder && ax_dlegal(pzEdge) != 0)
                ax_Warn(acName, 2, "ax_dlegal");
        }
        // The qualified name calls KelBody4Trial's version directly, without virtual dispatch. It
        // is reached even if some edges could not be deleted, since those failures are only
        // warnings.
        if (KelBody4Trial::UpdateResult(false, -1) != 0)
            return ax_Fail(acName, 12, "KelBody4Trial::UpdateResult");
        return 0;
    });
}
