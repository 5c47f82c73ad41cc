/*
 * Finds edges of a body that touch or coincide without sharing a vertex and records them pair by
 * pair. The body walk first gives every edge a box, an oriented box and its list of volumes. It
 * then thins out the pairs with cheap tests, from box neighbours over a common volume to the
 * oriented boxes, before the curves themselves are compared. That last step is the pair function,
 * which makes the record and can also be called alone.
 */
#include "vuq_check/items/connections/ck_ConnectionItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"
#include "vuq_check/framework/st_CheckArray.h"
#include "vuq_check/items/connections/st_PairPoll.h"
#include "vuq_geometry/interface/plane_box/st_BoxNeighbours.h"
#include "vuq_check/items/st_CrossingPairs.h"
#include "vuq_element/factory/ax_GetEdgeAllVolume.h"
#include "vuq_geometry/interface/query/curve/gm_CheckDuplicateNbs.h"
#include "vuq_geometry/interface/query/curve/gm_CheckIntersectionOf2Curves.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowProgress.h"

#include "nurbs/vm/vm_obb.h"
#include "nurbs/zb/zb_box.h"

#include <algorithm>
#include <new>
#include <vector>

namespace {

// What the pair walk knows of one edge.
struct EdgeBox {
    double adMin[3];
    double adMax[3];
    VM_OBB zObb;
    std::vector<AX_ELEMENT*> vVolume;  // in id order, for the shared-volume test
};

// An empty list on either side gives false, so an edge without volumes shares none.
bool st_ShareVolume(const EdgeBox& a, const EdgeBox& b)
{
    for (AX_ELEMENT* p : a.vVolume)
        if (std::find(b.vVolume.begin(), b.vVolume.end(), p) != b.vVolume.end())
            return true;
    return false;
}

// One axis with a clear gap is enough to separate the boxes. Boxes that just touch count as
// overlapping, so a borderline pair goes on to the finer tests.
bool st_BoxesOverlap(const EdgeBox& a, const EdgeBox& b)
{
    for (int i = 0; i < 3; ++i)
        if (a.adMax[i] < b.adMin[i] || b.adMax[i] < a.adMin[i])
            return false;
    return true;
}

} // namespace

int ck_CheckEdgesCoincidentPoint(AX_ELEMENT* pzEdge1, AX_ELEMENT* pzEdge2, double dDistance, int* pbFound)
{
    static const char* const acName = "ck_CheckEdgesCoincidentPoint";
    if (pbFound == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbFound = 0;
    int bMust1 = 0, bMust2 = 0;
    if (ck_ElementMustBeChecked(pzEdge1, &bMust1) != 0 || ck_ElementMustBeChecked(pzEdge2, &bMust2) != 0)
        return ax_Fail(acName, 2, "ck_ElementMustBeChecked");
    // One edge that is not to be checked is enough to pass over the pair. The vertex item differs:
    // there the pair is dropped only when neither vertex is to be checked.
    if (bMust1 == 0 || bMust2 == 0)
        return 0;
    // A null end is never matched below, so two edges that both lack a vertex do not count as
    // meeting.
    AX_ELEMENT* apzVertex1[2] = {nullptr, nullptr};
    AX_ELEMENT* apzVertex2[2] = {nullptr, nullptr};
    if (ax_GetEdgeVertices(pzEdge1, &apzVertex1[0], &apzVertex1[1]) != 0 ||
        ax_GetEdgeVertices(pzEdge2, &apzVertex2[0], &apzVertex2[1]) != 0)
        return ax_Fail(acName, 3, "ax_GetEdgeVertices");
    // Edges meeting at a vertex touch there by construction.
    for (AX_ELEMENT* p : apzVertex1)
        if (p != nullptr && (p == apzVertex2[0] || p == apzVertex2[1]))
            return 0;
    NW_CURVE* pzCurve1 = nullptr;
    NW_CURVE* pzCurve2 = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge1, &pzCurve1) != 0 || pzCurve1 == nullptr ||
        ax_GetEdgeGeometryPtr(pzEdge2, &pzCurve2) != 0 || pzCurve2 == nullptr)
        return ax_Fail(acName, 11, "ax_GetEdgeGeometryPtr");
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 12, "ax_GetTol");
    int bDuplicate = 0;
    // Coinciding curves share a whole stretch rather than single points, so they are settled
    // before any intersection is asked for.
    if (gm_CheckDuplicateNbs(adTol, dDistance, pzCurve1, pzCurve2, &bDuplicate) != 0)
        return ax_Fail(acName, 13, "gm_CheckDuplicateNbs");
    if (bDuplicate != 0) {
        // The count 0 is what marks the record as duplicated curves; the log then says so instead
        // of listing parameters.
        if (ck_SetErrorEdgesCoincidentPoint(pzEdge1, pzEdge2, 0, nullptr, nullptr) != 0)
            return ax_Fail(acName, 14, "ck_SetErrorEdgesCoincidentPoint");
        *pbFound = 1;
        return 0;
    }
    const ConnectionFlags zNoConnection = {{0, 0, 0, 0}};
    int32_t n = 0;
    StPairs zPairs;
    if (gm_CheckIntersectionOf2Curves(dDistance, pzCurve1, pzCurve2, zNoConnection, &n, &zPairs.p) != 0)
        return ax_Fail(acName, 21, "gm_CheckIntersectionOf2Curves");
    // A pair without touching points must leave here: recorded with count 0 it would read as
    // duplicated curves.
    if (n <= 0 || zPairs.p == nullptr)
        return 0;
    if (ck_SetErrorEdgesCoincidentPoint(pzEdge1, pzEdge2, n, zPairs.p, nullptr) != 0)
        return ax_Fail(acName, 22, "ck_SetErrorEdgesCoincidentPoint");
    *pbFound = 1;
    return 0;
}

int ck_CheckEdgesCoincidentPoint(AX_ELEMENT* pzBody, double dDistance)
{
    static const char* const acName = "ck_CheckEdgesCoincidentPoint";
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    CkArray<AX_ELEMENT*> zEdge;
    if (ax_GetAllElement(pzBody, AX_LIST_BODY_EDGE, &zEdge.n, &zEdge.p) != 0)
        return ax_Fail(acName, st_StopOr(11), "ax_GetAllElement");
    // A null list counts as no edges, whatever its count says.
    const int n = zEdge.p != nullptr ? zEdge.n : 0;
    // Fewer than two edges make no pair, and dPairs, the divisor of the progress below, would be
    // 0.
    if (n < 2)
        return 0;
    std::vector<EdgeBox> vBox;
    try {
        vBox.resize(static_cast<size_t>(n));
    } catch (const std::bad_alloc&) {
        return ax_Fail(acName, 21, "no memory");
    }
    const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
    for (int i = 0; i < n; ++i) {
        EdgeBox& z = vBox[static_cast<size_t>(i)];
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(zEdge.p[i], &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(acName, 23, "ax_GetEdgeGeometryPtr");
        if (nwBoxNbs2(&zTol, pzCurve, 3, z.adMin, z.adMax) != 0)
            return ax_Fail(acName, 24, "nwBoxNbs2");
        // Growing the upper side alone is enough, because a gap is always measured from the upper
        // side of one box to the lower side of the other. With a distance of 0.5, a box ending at
        // 1.0 now ends at 1.5: it still meets one starting at 1.3, but not one starting at 1.6.
        for (double& d : z.adMax)
            d += dDistance;
        // Half the distance goes to the oriented box of each edge, so that the two of a pair
        // account for the whole distance together.
        if (vmOBBNbc(&zTol, 0.5 * dDistance, pzCurve, &z.zObb) != 0)
            return ax_Fail(acName, 25, "vmOBBNbc");
    }
    // An edge for which no list comes back keeps an empty vVolume and drops out of the pair walk.
    for (int i = 0; i < n; ++i) {
        CkArray<AX_ELEMENT*> zVolume;
        if (ax_GetEdgeAllVolume(zEdge.p[i], &zVolume.n, &zVolume.p) != 0)
            return ax_Fail(acName, st_StopOr(33), "ax_GetEdgeAllVolume");
        if (zVolume.p != nullptr)
            vBox[static_cast<size_t>(i)].vVolume.assign(zVolume.p, zVolume.p + zVolume.n);
    }
    // Only pairs whose boxes overlap can touch: the box tree gives them for
    // each edge, in the order of the pairs, and the tests below decide.
    std::vector<double> vdBox(6 * static_cast<size_t>(n));
    for (size_t i = 0; i < vBox.size(); ++i)
        for (int c = 0; c < 3; ++c) {
            // Six numbers per edge, the lower corner before the upper: for edge 2 the lower y is
            // at 6 * 2 + 1 = 13 and the upper y at 16.
            vdBox[6 * i + static_cast<size_t>(c)] = vBox[i].adMin[c];
            vdBox[6 * i + 3 + static_cast<size_t>(c)] = vBox[i].adMax[c];
        }
    const StBoxNeighbours zNear(vdBox);
    const double dPairs = 0.5 * n * (n - 1.0);
    for (int k = 0; k < n; ++k) {
        const EdgeBox& a = vBox[static_cast<size_t>(k)];
        if (a.vVolume.empty())
            continue;
        // Polled per edge as well as per pair, so that a long run of edges with no close neighbour
        // can still be interrupted.
        if (st_PollPair() != 0)
            return ax_Fail(acName, 99, "interrupted");
        // The margin is 0.0 because the boxes already contain the distance; adding it here would
        // count it twice.
        for (const size_t iNear : zNear.Of(static_cast<size_t>(k), 0.0)) {
            const int m = static_cast<int>(iNear);
            // Keeping only higher indices tests each pair once and never an edge against itself.
            if (m <= k)
                continue;
            const EdgeBox& b = vBox[static_cast<size_t>(m)];
            if (b.vVolume.empty() || !st_ShareVolume(a, b) || !st_BoxesOverlap(a, b))
                continue;
            int bMeet = 0;
            // Without an answer from the oriented boxes the pair is left out with a warning and
            // not passed to the curve test.
            if (vmOBBsInt(adTol[0], &a.zObb, &b.zObb, &bMeet) != 0) {
                ax_Warn(acName, 0, "vmOBBsInt");
                continue;
            }
            if (bMeet == 0)
                continue;
            ax_ShowProgressInRange(static_cast<int>(std::min(100.0, (m + 0.5 * k * (k - 1.0)) / dPairs * 100.0)));
            if (st_PollPair() != 0)
                return ax_Fail(acName, 99, "interrupted");
            int bFound = 0;
            if (const int iRc = ck_CheckEdgesCoincidentPoint(zEdge.p[k], zEdge.p[m], dDistance, &bFound))
                ax_Warn(acName, iRc, "ck_CheckEdgesCoincidentPoint");
        }
    }
    return 0;
}
