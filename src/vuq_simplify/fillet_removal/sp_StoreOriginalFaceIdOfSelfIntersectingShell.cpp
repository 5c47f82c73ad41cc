/*
 * Runs the self-intersection check on the shells of a body and turns the error attributes into a
 * symmetric map from a face id to the ids of the faces it intersects. Attributes already present
 * are noted first, so that st_NewErrorAttrs deletes only the added ones on leaving. Pairs gather
 * in a local map and reach the caller's map at the end, after every query has been made. A shell
 * whose check fails, or an attribute whose details cannot be read, is logged and passed over.
 */
#include "vuq_simplify/fillet_removal/sp_StoreOriginalFaceIdOfSelfIntersectingShell.h"

#include "vuq_simplify/framework/sp_IsShellSelfintersectionBySelfIntersectingLoop.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_check/framework/records/solids/ck_ErrorRecordsOfSolids.h"
#include "vuq_check/items/solids/ck_CheckShellSelfIntersect.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_CheckInterrupt.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

const int ST_CHECK_SHELL_SELF_INTERSECTION = 174;
const double ST_TOLERANCE_FACTOR = 1.01;
const int ST_INTERRUPT_ABORTED = 2;
const int ST_RC_INTERRUPTED = 99;

// Copies the non-null entries and frees the array, so the caller must not use apz afterwards. A
// null array gives an empty vector whatever n says.
std::vector<AX_ELEMENT*> st_Take(int n, AX_ELEMENT** apz)
{
    std::vector<AX_ELEMENT*> v;
    for (int i = 0; apz != nullptr && i < n; ++i) {
        if (apz[i] != nullptr)
            v.push_back(apz[i]);
    }
    void* pv = apz;
    ax_free(&pv);
    return v;
}

// The check's error attributes on the body; raises when they cannot be
// listed.
std::vector<AX_ELEMENT*> st_ErrorAttrs(_AX_BODY* pzBody)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetAllAttributeTypeOwner(pzBody, ST_CHECK_SHELL_SELF_INTERSECTION, &n, &apz) != 0)
        AX_RAISE("ax_GetAllAttributeTypeOwner");
    return st_Take(n, apz);
}

// Deletes the error attributes the checks made (those that were on the
// body before stay), on every way out.
class st_NewErrorAttrs {
public:
    st_NewErrorAttrs(_AX_BODY* pzBody, std::vector<AX_ELEMENT*> vpzBefore)
        : m_pzBody(pzBody), m_vpzBefore(std::move(vpzBefore))
    {
    }
    st_NewErrorAttrs(const st_NewErrorAttrs&) = delete;
    st_NewErrorAttrs& operator=(const st_NewErrorAttrs&) = delete;
    ~st_NewErrorAttrs()
    {
        // Listing and deleting can raise, and an exception leaving a destructor during unwinding
        // would end the program, so the work runs inside a guard.
        KXU_GUARD_CLEAR("sp_StoreOriginalFaceIdOfSelfIntersectingShell", "the check's error attributes stay", [&] {
            // The list is read afresh because the checks ran after construction. With attributes A
            // and B before and A, B and C now, only C is deleted.
            for (AX_ELEMENT* pzAttr : st_ErrorAttrs(m_pzBody)) {
                if (std::find(m_vpzBefore.begin(), m_vpzBefore.end(), pzAttr) == m_vpzBefore.end() &&
                    ax_delatr(&pzAttr) != 0)
                    AX_RAISE("ax_delatr");
            }
        });
    }

private:
    _AX_BODY* m_pzBody;
    std::vector<AX_ELEMENT*> m_vpzBefore;
};

} // namespace

int sp_StoreOriginalFaceIdOfSelfIntersectingShell(_AX_BODY* pzBody, KspSelfIntersectingFacePairs* pzPairs)
{
    static const char* const acName = "sp_StoreOriginalFaceIdOfSelfIntersectingShell";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzBody != nullptr);
        AX_CHECK(pzPairs != nullptr);
        double dTol0 = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            AX_RAISE("ax_GetTolByIndex");
        int nShell = 0;
        AX_ELEMENT** apzShell = nullptr;
        if (ax_GetAllElement(pzBody, AX_LIST_BODY_SHELL, &nShell, &apzShell) != 0)
            AX_RAISE("ax_GetAllElement");
        const std::vector<AX_ELEMENT*> vpzShell = st_Take(nShell, apzShell);
        // Must stand before the first check, since the attributes listed here are the ones that
        // survive. As a local object it also cleans up after an interrupt or a raise.
        const st_NewErrorAttrs zCleanUp(pzBody, st_ErrorAttrs(pzBody));
        for (AX_ELEMENT* pzShell : vpzShell) {
            int bFound = 0;
            // The tolerance is widened by one percent: a model tolerance of 0.001 makes the check
            // run at 0.00101.
            if (ck_CheckShellSelfIntersect2(pzShell, ST_TOLERANCE_FACTOR * dTol0, 1, &bFound) != 0)
                ax_Warn(acName, 11, "ck_CheckShellSelfIntersect2");
            // Asked after each shell, so that no pairs are read from the attributes of an
            // interrupted run.
            if (ax_GetInterruptStatus() == ST_INTERRUPT_ABORTED)
                return ax_Fail(acName, ST_RC_INTERRUPTED, "user interrupt");
        }
        KspSelfIntersectingFacePairs zPairs;
        for (AX_ELEMENT* pzAttr : st_ErrorAttrs(pzBody)) {
            int bExplained = 0;
            if (sp_IsShellSelfintersectionBySelfIntersectingLoop(pzAttr, &bExplained) != 0) {
                ax_Warn(acName, 21, "sp_IsShellSelfintersectionBySelfIntersectingLoop");
                continue;
            }
            if (bExplained != 0)
                continue;
            AX_ELEMENT* pzShell = nullptr;
            AX_ELEMENT* pzFace1 = nullptr;
            AX_ELEMENT* pzFace2 = nullptr;
            double dDistance = 0.0;
            double adUv1[2] = {0.0, 0.0};
            double adUv2[2] = {0.0, 0.0};
            if (ck_GetErrorInfoShellSelfIntersect(pzAttr, &pzShell, &pzFace1, &pzFace2, &dDistance, adUv1, adUv2) !=
                0) {
                ax_Warn(acName, 22, "ck_GetErrorInfoShellSelfIntersect");
                continue;
            }
            int32_t iId1 = -1;
            int32_t iId2 = -1;
            if (ax_getidx(pzFace1, &iId1) != 0 || ax_getidx(pzFace2, &iId2) != 0)
                AX_RAISE("ax_getidx");
            // Entered both ways so that a look-up works from either face: faces 7 and 12 give 7 ->
            // {12} and 12 -> {7}.
            zPairs[iId1].insert(iId2);
            zPairs[iId2].insert(iId1);
        }
        // Merges rather than assigns, so pairs the caller's map already holds are kept.
        for (const auto& z : zPairs)
            (*pzPairs)[z.first].insert(z.second.begin(), z.second.end());
        return 0;
    });
}
