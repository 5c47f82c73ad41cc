/*
 * Finds vertices of a body that lie too close together and records them in clusters. The body walk
 * reads all positions, has them sorted into groups, and runs the pair check only on vertices of
 * the same group. The pair check skips pairs that one record already holds, measures the distance
 * and makes the record. Pairs depend on each other through these records: what an earlier pair
 * stored decides whether a later one is skipped.
 */
#include "vuq_check/items/connections/ck_ConnectionItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/ck_GetElementError.h"
#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"
#include "vuq_check/framework/st_CheckArray.h"
#include "vuq_check/items/connections/st_PairPoll.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowProgress.h"
#include "vuq_uv/ax_ClassifyPointsByCod.h"

#include <cmath>
#include <new>
#include <vector>

namespace {

// *pbDone 1 when both vertices already lie in one 126 record.
int st_CheckAttachedError(AX_ELEMENT* pzVertex1, AX_ELEMENT* pzVertex2, int* pbDone)
{
    static const char* const acName = "st_CheckAttachedError";
    if (pbDone == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbDone = 0;
    // A vertex without a record keeps its null here, and two nulls do not count as a common
    // record. If only one vertex is recorded, the pair is not done either and goes on to the
    // distance test.
    AX_ELEMENT* apzRecord[2] = {nullptr, nullptr};
    AX_ELEMENT* apzVertex[2] = {pzVertex1, pzVertex2};
    for (int i = 0; i < 2; ++i) {
        int bHas = 0;
        CkArray<AX_ELEMENT*> zError;
        if (ck_GetElementError(apzVertex[i], AX_CHECK_VERTICES_CONCENTRATED, &bHas, &zError.n, &zError.p) != 0)
            return ax_Fail(acName, 11, "ck_GetElementError");
        // The comparison below needs a single record per vertex, so a second one is an error
        // rather than a choice between them.
        if (zError.n > 1)
            return ax_Fail(acName, 12, "Attribute is duplicated");
        if (zError.n == 1)
            apzRecord[i] = zError.p[0];
    }
    *pbDone = apzRecord[0] != nullptr && apzRecord[0] == apzRecord[1] ? 1 : 0;
    return 0;
}

// *pbSame 1 when the two positions lie strictly closer than dDistance.
int st_IsSamePt(double dDistance, AX_ELEMENT* pzVertex1, AX_ELEMENT* pzVertex2, int* pbSame)
{
    static const char* const acName = "st_IsSamePt";
    if (pbSame == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbSame = 0;
    double a[3], b[3];
    if (ax_GetVertexGeometry(pzVertex1, a) != 0)
        return ax_Fail(acName, 11, "ax_GetVertexGeometry");
    if (ax_GetVertexGeometry(pzVertex2, b) != 0)
        return ax_Fail(acName, 12, "ax_GetVertexGeometry");
    // Vertices at (5.2, 0, 0) and (5, 0.2, 0) are about 0.283 apart and count as the same for a
    // distance of 0.5, while 8 and 8.5 on one axis are exactly 0.5 apart and do not.
    const double d = std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
    *pbSame = d < dDistance ? 1 : 0;
    return 0;
}

} // namespace

int ck_CheckVerticesConcentrated(AX_ELEMENT* pzVertex1, AX_ELEMENT* pzVertex2, double dDistance, int* pbFound)
{
    static const char* const acName = "ck_CheckVerticesConcentrated";
    if (pbFound == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbFound = 0;
    int bMust1 = 0, bMust2 = 0;
    if (ck_ElementMustBeChecked(pzVertex1, &bMust1) != 0)
        return ax_Fail(acName, 3, "ck_ElementMustBeChecked");
    if (ck_ElementMustBeChecked(pzVertex2, &bMust2) != 0)
        return ax_Fail(acName, 4, "ck_ElementMustBeChecked");
    // One vertex that is to be checked is enough to test the pair.
    if (bMust1 == 0 && bMust2 == 0)
        return 0;
    int bDone = 0;
    // Asked before the distance, so that a second run over the same body adds nothing to a cluster
    // that is already complete.
    if (st_CheckAttachedError(pzVertex1, pzVertex2, &bDone) != 0)
        return ax_Fail(acName, 10, "st_CheckAttachedError");
    if (bDone != 0)
        return 0;
    int bSame = 0;
    if (st_IsSamePt(dDistance, pzVertex1, pzVertex2, &bSame) != 0)
        return ax_Fail(acName, 11, "st_IsSamePt");
    if (bSame == 0)
        return 0;
    if (ck_SetErrorVerticesConcentrated(pzVertex1, pzVertex2, nullptr) != 0)
        return ax_Fail(acName, 12, "ck_SetErrorVerticesConcentrated");
    *pbFound = 1;
    return 0;
}

int ck_CheckVerticesConcentratedInBody(AX_ELEMENT* pzBody, double dDistance)
{
    static const char* const acName = "ck_CheckVerticesConcentratedInBody";
    CkArray<AX_ELEMENT*> zVertex;
    if (ax_GetAllElement(pzBody, AX_LIST_BODY_VERTEX, &zVertex.n, &zVertex.p) != 0)
        return ax_Fail(acName, st_StopOr(1), "ax_GetAllElement");
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 2, "ax_GetTol");
    const int n = zVertex.p != nullptr ? zVertex.n : 0;
    // With fewer than two vertices there is no pair, and dPairs below would be 0 as a divisor.
    if (n < 2)
        return 0;
    std::vector<double> vdPoint;
    std::vector<int> viGroup;
    // The two allocations are caught apart so that each has its own return code.
    try {
        vdPoint.resize(3 * static_cast<size_t>(n));
    } catch (const std::bad_alloc&) {
        return ax_Fail(acName, 3, "no memory");
    }
    try {
        viGroup.assign(static_cast<size_t>(n), 0);
    } catch (const std::bad_alloc&) {
        return ax_Fail(acName, 4, "no memory");
    }
    // The positions are packed as x, y, z in list order, so vertex 2 fills places 6 to 8 and a
    // group number belongs to the vertex of the same index.
    for (int i = 0; i < n; ++i)
        if (ax_GetVertexGeometry(zVertex.p[i], &vdPoint[3 * static_cast<size_t>(i)]) != 0)
            return ax_Fail(acName, 11, "ax_GetVertexGeometry");
    // The groups only choose candidates; each pair inside one is still measured by the pair check.
    if (ax_ClassifyPointsByCod(dDistance, n, vdPoint.data(), viGroup.data(), nullptr, nullptr) != 0)
        return ax_Fail(acName, 21, "ax_ClassifyPointsByCod");
    const double dPairs = 0.5 * n * (n - 1.0);
    for (int j = 1; j < n; ++j) {
        // Group 0 is not treated as a cluster. Without this test all vertices numbered 0 would be
        // paired with each other.
        if (viGroup[static_cast<size_t>(j)] == 0)
            continue;
        // Keeping k below j visits each pair once and never a vertex with itself.
        for (int k = 0; k < j; ++k) {
            if (viGroup[static_cast<size_t>(k)] != viGroup[static_cast<size_t>(j)])
                continue;
            // Counts the pairs that come before this one, including those skipped. For four
            // vertices, j = 3 and k = 1 give 1 + 3 = 4 of 6 pairs, shown as 66 percent.
            const double dDone = k + 0.5 * j * (j - 1.0);
            ax_ShowProgressInRange(static_cast<int>(dDone / dPairs * 100.0));
            // An interrupt ends the walk before this pair is tested; records made for earlier
            // pairs stay.
            if (st_PollPair() != 0)
                return ax_Fail(acName, 99, "interrupted");
            int bFound = 0;
            if (ck_CheckVerticesConcentrated(zVertex.p[j], zVertex.p[k], dDistance, &bFound) != 0)
                return ax_Fail(acName, 31, "ck_CheckVerticesConcentrated");
        }
    }
    return 0;
}
