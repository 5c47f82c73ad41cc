/*
 * Puts the S-faces of a body into a processing order, in one of two ways. Both sorts split the
 * input by whether an S-face holds any faces; one that holds none is treated as degenerate and
 * goes ahead of the others. Degenerate S-faces are then ranked by what their neighbours offer, the
 * rest by boundary length or by input order. Entries are gathered in local vectors and copied out
 * at the end, and no state is kept between calls.
 */
#include "vuq_simplify/cuboid_approximation/sface_planes/st_SortSFace.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_simplify/cuboid_approximation/records/KspACSharedRecords.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/planes_edges/KspACPlanesEdges.h"
#include "vuq_simplify/cuboid_utilities/planes_edges/KspACPlanesEdges.h"
#include "vuq_simplify/hole_removal/qf_AxArrays.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

namespace {

const char* const ST_SORT_NAME = "st_SortSFace";

int st_FaceCount(AX_ELEMENT* pzSFace)
{
    qfarr::ElementList zFace;
    if (ax_GetSFaceAllFace(pzSFace, &zFace.n, zFace.a.Out(), nullptr) != 0)
        AX_RAISE("ax_GetSFaceAllFace");
    return zFace.Count();
}

// The number of sides of a degenerate S-face whose first neighbour (by
// element id) bears faces; -1 when the neighbours cannot be read.
int st_FaceBearingSides(AX_ELEMENT* pzSFace)
{
    // The call fills pairs of sets, one entry per side; only the neighbour pair is used here.
    st_ElementIdSet aCurr[2], aNeighborSTEdge[2], aNeighbor[2], aFillet[2];
    const int iRc = st_GetNeighborSFaceOfDegenerateSFace(pzSFace, nullptr, nullptr, nullptr, nullptr, aCurr,
                                                         aNeighborSTEdge, aNeighbor, aFillet);
    // A positive code is passed to ax_ErrorClear, a negative one is not. Both end as -1 rather
    // than as a raise, so that one unreadable S-face does not stop the whole sort.
    if (iRc != 0) {
        if (iRc > 0)
            ax_ErrorClear(ST_SORT_NAME, iRc, "st_GetNeighborSFaceOfDegenerateSFace", __FILE__, __LINE__);
        return -1;
    }
    // The result is 0, 1 or 2. An empty set counts as a side without faces, and only the first
    // element of a set is looked at.
    int k = 0;
    for (const st_ElementIdSet& z : aNeighbor)
        if (!z.empty() && st_FaceCount(*z.begin()) > 0)
            ++k;
    return k;
}

// The sum runs over all S-loops of the S-face, so the edges of inner loops lengthen the boundary
// too.
double st_BoundaryLength(AX_ELEMENT* pzSFace)
{
    qfarr::ElementList zSLoop;
    if (ax_GetSFaceAllSLoop(pzSFace, &zSLoop.n, zSLoop.a.Out()) != 0)
        AX_RAISE("ax_GetSFaceAllSLoop");
    double dSum = 0.0;
    for (int i = 0; i < zSLoop.Count(); ++i) {
        qfarr::ElementList zSTEdge;
        if (ax_GetSLoopAllSTEdge(zSLoop.a[i], &zSTEdge.n, zSTEdge.a.Out()) != 0)
            AX_RAISE("ax_GetSLoopAllSTEdge");
        for (int k = 0; k < zSTEdge.Count(); ++k)
            dSum = vuq::st_AddSTEdgeLength(dSum, zSTEdge.a[k]);
    }
    return dSum;
}

void st_CheckOutputs(const int* pnSorted, AX_ELEMENT* const* apzSorted)
{
    if (pnSorted == nullptr || apzSorted == nullptr)
        AX_RAISE("pnAllSFace && apzSFace");
}

} // namespace

int st_SortSFaceByBoundaryLength(_AX_BODY*, int nSFace, AX_ELEMENT* const* apzSFace, int* pnSorted,
                                 AX_ELEMENT** apzSorted)
{
    return KXU_GUARD_RC(ST_SORT_NAME, 99, [&] {
        st_CheckOutputs(pnSorted, apzSorted);
        AX_CHECK(nSFace >= 0 && (nSFace == 0 || apzSFace != nullptr));
        std::vector<AX_ELEMENT*> vA, vB;
        // (length, id, S-face): equal lengths go by element id, so that the
        // order does not follow the order the S-faces were listed in.
        std::vector<std::tuple<double, int32_t, AX_ELEMENT*>> vLength;
        for (int i = 0; i < nSFace; ++i) {
            AX_ELEMENT* const pzSFace = apzSFace[i];
            double adPnt[3], adBox[6];
            int eAxis = 0, iSign = 1;
            // Leaving the S-face out here means that *pnSorted can end up smaller than nSFace.
            if (st_GetSFacePlaneData(pzSFace, adPnt, adBox, &eAxis, &iSign) != 0)
                continue;
            // An S-face without faces is placed by its neighbours instead of by length. Unreadable
            // neighbours (-1) put it in vB, together with those that have no face-bearing side.
            if (st_FaceCount(pzSFace) == 0) {
                (st_FaceBearingSides(pzSFace) > 0 ? vA : vB).push_back(pzSFace);
                continue;
            }
            int32_t iId = 0;
            if (ax_getidx(pzSFace, &iId) != 0)
                AX_RAISE("ax_getidx");
            vLength.emplace_back(st_BoundaryLength(pzSFace), iId, pzSFace);
        }
        // Longest first, then lowest id: (10, id 7), (8, id 2), (10, id 4) come out as ids 4, 7,
        // 2.
        std::sort(vLength.begin(), vLength.end(), [](const auto& a, const auto& b) {
            return std::get<0>(a) != std::get<0>(b) ? std::get<0>(a) > std::get<0>(b) : std::get<1>(a) < std::get<1>(b);
        });
        // Writing starts after every call that can raise, so a failure in the loop above leaves
        // both outputs untouched, and input and output may be the same array.
        int n = 0;
        for (AX_ELEMENT* p : vA)
            apzSorted[n++] = p;
        for (AX_ELEMENT* p : vB)
            apzSorted[n++] = p;
        for (const auto& z : vLength)
            apzSorted[n++] = std::get<2>(z);
        *pnSorted = n;
        return 0;
    });
}

int st_SortSFace(_AX_BODY*, int nSFace, AX_ELEMENT* const* apzSFace, int* pnSorted, AX_ELEMENT** apzSorted)
{
    return KXU_GUARD_RC(ST_SORT_NAME, 99, [&] {
        st_CheckOutputs(pnSorted, apzSorted);
        AX_CHECK(nSFace >= 0 && (nSFace == 0 || apzSFace != nullptr));
        // The groups are written in index order: 0 and 1 for degenerate S-faces put first, 2 and 3
        // for those without a held range, 4 for S-faces with faces. Within a group the input order
        // stays.
        std::vector<AX_ELEMENT*> avGroup[5];
        for (int i = 0; i < nSFace; ++i) {
            AX_ELEMENT* const pzSFace = apzSFace[i];
            if (st_FaceCount(pzSFace) > 0) {
                avGroup[4].push_back(pzSFace);
                continue;
            }
            const int k = st_FaceBearingSides(pzSFace);
            if (k < 0) {
                avGroup[1].push_back(pzSFace);
                continue;
            }
            // An error in this test reads as false, so a degenerate S-face without plane data
            // lands in group 2 or 3 and is kept, unlike in the sort by length.
            const bool bLimited = st_IsSFaceWithLimitedRangeByNeighbors(pzSFace);
            avGroup[bLimited ? (k > 0 ? 0 : 1) : (k > 0 ? 2 : 3)].push_back(pzSFace);
        }
        int n = 0;
        for (const auto& v : avGroup)
            for (AX_ELEMENT* p : v)
                apzSorted[n++] = p;
        *pnSorted = n;
        return 0;
    });
}

bool st_IsSFaceWithLimitedRangeByNeighbors(AX_ELEMENT* pzSFace)
{
    return KXU_GUARD_RC("st_IsSFaceWithLimitedRangeByNeighbors", false, [&] {
        qfarr::ElementList zSTEdge;
        if (ax_CollectAllSTEdgeInSFace(pzSFace, &zSTEdge.n, zSTEdge.a.Out()) != 0)
            AX_RAISE("ax_CollectAllSTEdgeInSFace");
        double adPnt[3], adBox[6];
        int eAxis = 0, iSign = 1;
        if (st_GetSFacePlaneData(pzSFace, adPnt, adBox, &eAxis, &iSign) != 0)
            AX_RAISE("st_GetSFacePlaneData");
        // The range is taken along the axis of the S-face's own plane, which is why missing plane
        // data is an error here. One valid end is enough.
        KSP_AC_LIMITED_RANGE zRange;
        if (st_GetLimitedBndBoxByNeighborSTEdge(eAxis, zSTEdge.Count(), zSTEdge.a.Get(), &zRange) != 0)
            AX_RAISE("st_GetLimitedBndBoxByNeighborSTEdge");
        return zRange.abValid[0] || zRange.abValid[1];
    });
}
