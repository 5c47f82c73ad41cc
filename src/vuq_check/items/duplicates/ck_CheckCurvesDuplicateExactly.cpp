/*
 * Finds edges whose curves coincide within a distance tolerance and joins them into group records.
 * Control narrows from a body to its edge list, then to the pairs a topology search hands back,
 * and ends in a pair function that decides about recording. That last function can also be called
 * alone, in which case it can compare the two curves itself. Group records already on the edges
 * are the shared state: they are consulted before a pair is recorded, so the order of the pairs
 * does not lead to repeated records.
 */
#include "vuq_check/items/duplicates/ck_CheckDuplicateExactly.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_DuplicateErrorRecords.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/items/duplicates/st_DuplicateCheckSupport.h"
#include "vuq_geometry/interface/query/curve/gm_CheckDuplicateNbs.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/edge_sequence/ax_CheckCurvesDuplicateExactly.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <vector>

int ck_CheckCurvesDuplicateExactlyInBody(AX_ELEMENT* pzBody, double dTol)
{
    static const char* const acName = "ck_CheckCurvesDuplicateExactlyInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        int nEdge = 0;
        KutAxBlock<AX_ELEMENT*> zEdge;
        if (ax_GetAllElement(pzBody, AX_LIST_BODY_EDGE, &nEdge, zEdge.Out()) != 0)
            return ax_Fail(acName, 1, "ax_GetAllElement");
        if (ck_CheckCurvesDuplicateExactlyInCurveArray(nEdge, zEdge.Get(), dTol) != 0)
            return ax_Fail(acName, 11, "ck_CheckCurvesDuplicateExactlyInCurveArray");
        return 0;
    });
}

int ck_CheckCurvesDuplicateExactlyInCurveArray(int nEdge, AX_ELEMENT* const* apzEdge, double dTol)
{
    static const char* const acName = "ck_CheckCurvesDuplicateExactlyInCurveArray";
    return KXU_GUARD_RC(acName, 99, [&] {
        // An edge list too short to form a pair, or a null one, is a finished check and not a
        // failure, so the body check needs no test of its own for a body without edges.
        if (nEdge < 2 || apzEdge == nullptr)
            return 0;
        // The search takes a writable pointer array while the caller's is const; the copy keeps
        // anything done to it away from the caller's list.
        std::vector<AX_ELEMENT*> vpzEdge(apzEdge, apzEdge + nEdge);
        int nPair = 0;
        KutAxBlock<AX_EDGE_PAIR> zPair;
        if (ax_CheckCurvesDuplicateExactlyInCurveArray(dTol, nEdge, vpzEdge.data(), &nPair, zPair.Out()) != 0)
            return ax_Fail(acName, 11, "ax_CheckCurvesDuplicateExactlyInCurveArray");
        // The search compared the curves already.
        for (int k = 0; k < nPair && zPair.Get() != nullptr; ++k) {
            int bFound = 0;
            // With bCompare 0 the geometry is skipped, but the selection and group tests still
            // apply. For the pairs (a, b), (b, c), (a, c), the last one records nothing once the
            // first two have put all three edges in one group. An unrecorded pair is no failure,
            // so bFound is not looked at.
            if (ck_CheckCurvesDuplicateExactly(zPair[static_cast<size_t>(k)][0], zPair[static_cast<size_t>(k)][1],
                                               dTol, 0, &bFound) != 0)
                return ax_Fail(acName, 12, "ck_CheckCurvesDuplicateExactly");
        }
        return 0;
    });
}

int ck_CheckCurvesDuplicateExactly(AX_ELEMENT* pzEdgeA, AX_ELEMENT* pzEdgeB, double dTol, int bCompare,
                                   int* pbFound)
{
    static const char* const acName = "ck_CheckCurvesDuplicateExactly";
    // Tested before the guarded part because the flag is cleared right after it; every later
    // return then leaves a defined value.
    if (pbFound == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbFound = 0;
    return KXU_GUARD_RC(acName, 99, [&] {
        double adTol[3] = {0.0, 0.0, 0.0};
        // Read even when bCompare is 0, so unreadable tolerances end the pair in both modes.
        if (ax_GetTol(adTol) != 0) {
            ax_ErrorPush(acName, 0, "ax_GetTol", __FILE__, __LINE__);
            return 0;
        }
        int bMustA = 0, bMustB = 0;
        if (ck_ElementMustBeChecked2(pzEdgeA, AX_CHECK_CURVES_DUPLICATE_EXACTLY, 0, &bMustA) != 0)
            return ax_Fail(acName, 3, "ck_ElementMustBeChecked2");
        if (ck_ElementMustBeChecked2(pzEdgeB, AX_CHECK_CURVES_DUPLICATE_EXACTLY, 0, &bMustB) != 0)
            return ax_Fail(acName, 4, "ck_ElementMustBeChecked2");
        // One selected edge is enough: a duplicate is reported even when its partner lies outside
        // the selection. The pair is dropped only when neither edge is selected.
        if (bMustA == 0 && bMustB == 0)
            return 0;
        int bGrouped = 0;
        if (st_AlreadyGrouped(pzEdgeA, pzEdgeB, AX_CHECK_CURVES_DUPLICATE_EXACTLY, &bGrouped) != 0)
            return ax_Fail(acName, 10, "st_AlreadyGrouped");
        // The flag stays 0 here, so it tells a new record, not whether the edges are duplicates.
        if (bGrouped != 0)
            return 0;
        if (bCompare != 0) {
            NW_CURVE* pzA = nullptr;
            NW_CURVE* pzB = nullptr;
            if (ax_GetEdgeGeometryPtr(pzEdgeA, &pzA) != 0 || ax_GetEdgeGeometryPtr(pzEdgeB, &pzB) != 0)
                return ax_Fail(acName, 11, "ax_GetEdgeGeometryPtr");
            int bSame = 0;
            // Shares code 11 with the geometry access above; the logged callee name tells the two
            // apart.
            if (gm_CheckDuplicateNbs(adTol, dTol, pzA, pzB, &bSame) != 0)
                return ax_Fail(acName, 11, "gm_CheckDuplicateNbs");
            if (bSame == 0)
                return 0;
        }
        if (ck_SetErrorCurvesDuplicateExactly(pzEdgeA, pzEdgeB, nullptr) != 0)
            return ax_Fail(acName, 12, "ck_SetErrorCurvesDuplicateExactly");
        *pbFound = 1;
        return 0;
    });
}
