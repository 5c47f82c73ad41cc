/*
 * Settles faces in order of growing distance from the start face, then walks the remembered
 * predecessors back from the end face. Distances live in a table local to one search and points in
 * a cache the caller passes in, while the visited mark and the predecessor sit in integer slots on
 * the faces themselves. Those slots dictate the order of work: claim the body, clear the slots,
 * search, read the path back, and only then release the claim.
 */
#include "vuq_simplify/hole_recognition/st_ShortestFacePath.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/factory/ax_CollectVerticesInLoop.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_simplify/fillet_removal/sp_FaceGroupSideUvc.h"
#include "vuq_simplify/hole_recognition/st_FaceGroupQueries.h"
#include "vuq_simplify/hole_recognition/st_GeneralHoleMarks.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_uv/ax_GenerateSamplingPointsOnFace2.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <set>

namespace {

// Bodies whose trace slots a search holds. Recognition is single-threaded;
// the lock only keeps the registry itself sound.
std::mutex g_mtxTraceSlots;
std::set<const _AX_BODY*> g_setTraceSlotsInUse;

// Slot numbers used for the clearing here; they have to match the slots behind
// st_SetFaceAsVisited, st_IsVisitedFace and the previous-face functions, or marks of an earlier
// search would survive into the next.
enum : int { ST_SLOT_VISITED_INDEX = 0, ST_SLOT_PREVIOUS_INDEX = 1 };

int st_ClearFaceTrace(AX_ELEMENT* pzFace, int64_t /*lUserData*/)
{
    if (ax_SetFaceDummy(pzFace, ST_SLOT_VISITED_INDEX, 0) != 0)
        return 1;
    return ax_SetFaceDummy(pzFace, ST_SLOT_PREVIOUS_INDEX, 0) != 0 ? 1 : 0;
}

double st_Distance(const std::array<double, 3>& a, const std::array<double, 3>& b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

} // namespace

// insert().second is false when the body is already registered, so a second holder is still
// constructed but owns nothing; the caller has to ask Held() before it touches a slot.
st_FaceTraceSlotsHolder::st_FaceTraceSlotsHolder(const _AX_BODY* pzBody) : m_pzBody(pzBody), m_bHeld(false)
{
    std::lock_guard<std::mutex> zLock(g_mtxTraceSlots);
    m_bHeld = g_setTraceSlotsInUse.insert(m_pzBody).second;
}

st_FaceTraceSlotsHolder::~st_FaceTraceSlotsHolder()
{
    // A refused holder must leave the registry alone: the entry belongs to the holder that got in
    // first, and erasing it would let a third search in while that one still runs.
    if (!m_bHeld)
        return;
    std::lock_guard<std::mutex> zLock(g_mtxTraceSlots);
    g_setTraceSlotsInUse.erase(m_pzBody);
}

int st_ClearFaceTraceInfo(_AX_BODY* pzBody, int /*nFace*/, AX_ELEMENT* const* /*apzFace*/)
{
    // Every face of the body, since the search may pass any of them.
    return ax_DoForAllWithData(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_FACE, st_ClearFaceTrace, 1, 0);
}

// Each vertex weighs the same whatever the shape. For an L with corners (0,0) (4,0) (4,1) (2,1)
// (2,2) (0,2) the sums 12 and 6 over six corners give (2, 1), where the centroid of the area would
// be at about (1.67, 0.83). The output is written only on success.
int st_CalculatePoint2RepresentFace(AX_ELEMENT* pzFace, double adRepresentativePoint[3])
{
    return KXU_GUARD_RC("st_CalculatePoint2RepresentFace", 99, [&] {
        AX_CHECK(adRepresentativePoint);
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
            AX_RAISE("ax_GetFaceFirstLoop");
        int nVertex = 0;
        KutAxBlock<AX_ELEMENT*> zVertex;
        if (ax_CollectVerticesInLoop(pzLoop, &nVertex, zVertex.Out(), nullptr) != 0)
            AX_RAISE("ax_CollectVerticesInLoop");
        if (nVertex <= 0 || zVertex.Get() == nullptr)
            return -1;
        double adSum[3] = {0, 0, 0};
        for (int i = 0; i < nVertex; ++i) {
            double adXyz[3] = {0, 0, 0};
            if (ax_GetVertexGeometry(zVertex[static_cast<size_t>(i)], adXyz) != 0)
                AX_RAISE("ax_GetVertexGeometry");
            for (int k = 0; k < 3; ++k)
                adSum[k] += adXyz[k];
        }
        for (int k = 0; k < 3; ++k)
            adRepresentativePoint[k] = adSum[k] / nVertex;
        return 0;
    });
}

int st_GetDistanceFromStartFace(AX_ELEMENT* pzNeighbor, AX_ELEMENT* pzCurr, st_FacePointCache* pmapPoint,
                                st_FaceDistanceTable* pmapDistance, double dCurrDistance)
{
    return KXU_GUARD_RC("st_GetDistanceFromStartFace", 99, [&] {
        AX_CHECK(pmapPoint);
        AX_CHECK(pmapDistance);
        const auto itCurr = pmapPoint->find(pzCurr);
        if (itCurr == pmapPoint->end())
            AX_RAISE("point of the current face");
        const std::array<double, 3> adCurr = itCurr->second;
        auto itNeighbor = pmapPoint->find(pzNeighbor);
        if (itNeighbor == pmapPoint->end()) {
            // Computed once per face and kept, so later steps and later searches with the same
            // cache measure from the same point. A neighbour without vertices ends here as a
            // failure, not as a face to skip.
            std::array<double, 3> adPoint = {0, 0, 0};
            if (st_CalculatePoint2RepresentFace(pzNeighbor, adPoint.data()) != 0)
                AX_RAISE("st_CalculatePoint2RepresentFace");
            itNeighbor = pmapPoint->emplace(pzNeighbor, adPoint).first;
        }
        const double d = st_Distance(itNeighbor->second, adCurr) + dCurrDistance;
        const auto itDist = pmapDistance->find(pzNeighbor);
        // An equal distance changes nothing, so the predecessor found first stays. With 2.0 in the
        // table, a route of 1.5 plus a step of 0.5 is dropped, while 1.5 plus 0.4 replaces it with
        // 1.9.
        if (itDist != pmapDistance->end() && itDist->second <= d)
            return 0;
        (*pmapDistance)[pzNeighbor] = d;
        // Goes with the table entry just written: distance and predecessor must describe the same
        // route, or the walk back would return a path other than the one measured.
        if (st_RegisterPreviousFaceInPath(pzNeighbor, pzCurr) != 0)
            AX_RAISE("st_RegisterPreviousFaceInPath");
        return 0;
    });
}

int st_GetUndeterminedFaceWithShortestDistance(const st_FaceDistanceTable& mapDistance, AX_ELEMENT** ppzCurrFace)
{
    return KXU_GUARD_RC("st_GetUndeterminedFaceWithShortestDistance", 99, [&] {
        AX_CHECK(ppzCurrFace);
        *ppzCurrFace = nullptr;
        double dBest = 0;
        for (const auto& z : mapDistance) {
            // Settled faces stay in the table and are passed over by their mark; without this the
            // start face, at distance 0, would be chosen again each time.
            if (st_IsVisitedFace(z.first))
                continue;
            // Strictly smaller: the first in table order keeps a tie.
            if (*ppzCurrFace == nullptr || z.second < dBest) {
                *ppzCurrFace = z.first;
                dBest = z.second;
            }
        }
        return *ppzCurrFace != nullptr ? 0 : -1;
    });
}

int st_GetFacePath(AX_ELEMENT* pzStart, AX_ELEMENT* pzEnd, int nLimit, std::vector<AX_ELEMENT*>* pvPath)
{
    return KXU_GUARD_RC("st_GetFacePath", 99, [&] {
        AX_CHECK(pvPath);
        // Built aside so that a walk that does not arrive leaves the path alone.
        std::vector<AX_ELEMENT*> vBack = {pzEnd};
        // One check more than there are steps: nLimit 3 allows a path of four faces. The bound
        // also ends a walk caught in a cycle of predecessors.
        for (int i = 0; i <= nLimit; ++i) {
            if (vBack.back() == pzStart) {
                pvPath->insert(pvPath->end(), vBack.rbegin(), vBack.rend());
                return 0;
            }
            AX_ELEMENT* pzPrevious = nullptr;
            if (st_GetPreviousFaceInPath(vBack.back(), &pzPrevious) != 0)
                AX_RAISE("st_GetPreviousFaceInPath");
            if (pzPrevious == nullptr)
                return -1;
            vBack.push_back(pzPrevious);
        }
        return -1;
    });
}

int st_GetShortestPathBetweenFaces(AX_ELEMENT* pzStart, AX_ELEMENT* pzEnd, int nFace, AX_ELEMENT* const* apzFace,
                                   st_FacePointCache* pmapPoint, std::vector<AX_ELEMENT*>* pvPath)
{
    return KXU_GUARD_RC("st_GetShortestPathBetweenFaces", 99, [&] {
        AX_CHECK(pzStart != nullptr && pzEnd != nullptr);
        AX_CHECK(nFace >= 0 && (nFace == 0 || apzFace != nullptr));
        AX_CHECK(pmapPoint);
        AX_CHECK(pvPath);
        // Answered before the body is claimed, so slots and point cache stay untouched. The null
        // check above keeps two null faces from passing as equal.
        if (pzStart == pzEnd) {
            pvPath->push_back(pzStart);
            return 0;
        }
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(pzStart, &pzBody) != 0 || pzBody == nullptr)
            AX_RAISE("ax_GetElementBody");
        // Taken before the clearing, so that a refused search does not wipe the marks of the
        // running one, and held until return because st_GetFacePath still reads the slots.
        const st_FaceTraceSlotsHolder zSlots(pzBody);
        if (!zSlots.Held())
            AX_RAISE("the trace slots of the body are held by another search");
        int nBodyFace = 0;
        if (ax_GetBodyFaceNum(pzBody, &nBodyFace) != 0)
            AX_RAISE("ax_GetBodyFaceNum");
        if (st_ClearFaceTraceInfo(pzBody, nFace, apzFace) != 0)
            AX_RAISE("st_ClearFaceTraceInfo");

        st_FaceDistanceTable mapDistance;
        mapDistance[pzStart] = 0;
        // A point already in the cache is used as it stands, whether sampled, given by the caller
        // or a vertex centroid from an earlier search.
        if (pmapPoint->find(pzStart) == pmapPoint->end()) {
            double adPoint[3] = {0, 0, 0};
            double adUv[2] = {0, 0};
            if (ax_GenerateSamplingPointsOnFace(pzStart, 1, adPoint, adUv) != 0)
                AX_RAISE("ax_GenerateSamplingPointsOnFace");
            (*pmapPoint)[pzStart] = {adPoint[0], adPoint[1], adPoint[2]};
        }
        if (st_SetFaceAsVisited(pzStart) != 0)
            AX_RAISE("st_SetFaceAsVisited");

        AX_ELEMENT* pzCurr = pzStart;
        bool bArrived = false;
        // Each full round settles one further face, so the number of faces in the body is enough
        // rounds to reach whatever can be reached.
        for (int iRound = 0; iRound < nBodyFace && !bArrived; ++iRound) {
            // With the current face alone as the group, the uv-curve on the outside belongs to the
            // face across the edge.
            const st_ElementIdSet setCurr = {pzCurr};
            for (AX_ELEMENT* pzEdge : st_Collect("ax_CollectAllEdgeInFace", [&](int* pn, AX_ELEMENT*** papz) {
                     return ax_CollectAllEdgeInFace(pzCurr, pn, papz);
                 })) {
                AX_ELEMENT* pzUvc = nullptr;
                const int iRc = sp_GetUvcAtSpecifiedSideOfFaceGroup(pzEdge, setCurr, ST_GROUP_SIDE_OUTSIDE, &pzUvc);
                // The edge has no uv-curve outside the current face, hence no neighbour to step
                // to.
                if (iRc == -1 || (iRc == 0 && pzUvc == nullptr))
                    continue;
                if (iRc != 0)
                    AX_RAISE("sp_GetUvcAtSpecifiedSideOfFaceGroup");
                AX_ELEMENT* pzNeighbor = nullptr;
                if (ax_GetUvcFace(pzUvc, &pzNeighbor) != 0)
                    AX_RAISE("ax_GetUvcFace");
                // A visited face already has its final distance, since steps are never negative
                // and faces are settled nearest first.
                if (pzNeighbor == nullptr || st_IsVisitedFace(pzNeighbor))
                    continue;
                if (st_GetDistanceFromStartFace(pzNeighbor, pzCurr, pmapPoint, &mapDistance, mapDistance[pzCurr]) != 0)
                    AX_RAISE("st_GetDistanceFromStartFace");
            }
            const int iRc = st_GetUndeterminedFaceWithShortestDistance(mapDistance, &pzCurr);
            if (iRc == -1)
                return -1; // nothing left to reach: the end face lies elsewhere
            if (iRc != 0)
                AX_RAISE("st_GetUndeterminedFaceWithShortestDistance");
            if (st_SetFaceAsVisited(pzCurr) != 0)
                AX_RAISE("st_SetFaceAsVisited");
            // Arrival counts when the end face is settled, not when it is first seen: seen at 5.0,
            // it may still drop to 4.5 through a face settled at 4.0 that lies 0.5 away.
            bArrived = pzCurr == pzEnd;
        }
        if (!bArrived)
            return -1;
        // A path without repeats has fewer steps than the body has faces, so this limit cannot cut
        // off a valid one.
        const int iRc = st_GetFacePath(pzStart, pzEnd, nBodyFace, pvPath);
        if (iRc == -1)
            return -1;
        if (iRc != 0)
            AX_RAISE("st_GetFacePath");
        return 0;
    });
}
