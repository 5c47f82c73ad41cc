/*
 * Answers geometric and topological questions about the surroundings of closed fillet faces. One
 * query judges a curve from its end points and end tangents alone. Another measures how far
 * fillets across given uv curves reach, and the rest gather bordering faces that are not fillets.
 * The gathering runs as nested walks, face to loops to uv curves, that pass one caller-owned
 * vector down and hand the first error code back up. The first two queries raise on failure inside
 * a guard, while the walks return codes.
 */
#include "vuq_simplify/fillet_removal/st_ClosedFilletQueries.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_GetFaceNeighborAboutEdge.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_topology/edge_sequence/ax_GetAllUvcBetween2Uvc.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_QVector.h"

#include "mox_utility/base/KxuGuard.h"
#include "vecmath/hx_vector.h"

#include <memory>
#include <vector>

namespace {

// An ax_calloc array of handles, freed on every way out.
struct StHandles {
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    StHandles() = default;
    StHandles(const StHandles&) = delete;
    StHandles& operator=(const StHandles&) = delete;
    ~StHandles()
    {
        void* pv = apz;
        ax_free(&pv);
    }
    // A null array counts as empty whatever n says, so loops over the handles need no null check
    // of their own.
    int Count() const { return apz != nullptr ? n : 0; }
};

// 100 degrees.
constexpr double ST_ROUNDING_ANGLE = 1.7453292519943295;

}  // namespace

bool st_IsPseudoRoundingCurve(const double adTol[3], NW_CURVE* pzCurve)
{
    return KXU_GUARD("st_IsPseudoRoundingCurve", [&] {
        double adStart[3], adEnd[3], adStartTangent[3], adEndTangent[3];
        // A bool result has no room for an error code, so unreadable terminals are raised and the
        // exception reaches the caller.
        if (gm_GetNbcTerminals(adTol, pzCurve, 1, adStart, adEnd, adStartTangent, adEndTangent) != 0)
            AX_RAISE("gm_GetNbcTerminals");
        const double adChord[3] = {adEnd[0] - adStart[0], adEnd[1] - adStart[1], adEnd[2] - adStart[2]};
        double dAngle = 0;
        // A closed curve ends where it starts, so its chord has no direction; the failed angle
        // then means "no rounding", not an error.
        if (hxVecRad(adTol[1], adChord, adStartTangent, &dAngle) != 0)
            return false;
        if (dAngle < ST_ROUNDING_ANGLE)
            return false;
        // The sign of the dot product tells whether the end tangent has turned back against the
        // start. An arc of 300 degrees has its chord at 150 and its tangents 300 apart, cosine
        // 0.5, so it passes; one of 200 degrees has cosine -0.94 and fails.
        const double dDot = adStartTangent[0] * adEndTangent[0] + adStartTangent[1] * adEndTangent[1] +
                            adStartTangent[2] * adEndTangent[2];
        return !(dDot < 0.0);
    });
}

int st_GetMaxDisplacementOfNeighborFillet(AX_ELEMENT* pzFace, int nUvc, AX_ELEMENT* const* apzUvc,
                                          double* pdSideFilletDisplacement)
{
    return KXU_GUARD_RC("st_GetMaxDisplacementOfNeighborFillet", 99, [&] {
        if (pdSideFilletDisplacement == nullptr)
            AX_RAISE("pdSideFilletDisplacement");
        *pdSideFilletDisplacement = -1.0;
        if (nUvc > 0 && apzUvc == nullptr)
            AX_RAISE("apzUvc");
        for (int i = 0; i < nUvc; ++i) {
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_GetUvcEdge(apzUvc[i], &pzEdge) != 0)
                AX_RAISE("ax_GetUvcEdge");
            if (pzEdge == nullptr)
                continue;
            AX_ELEMENT* pzNeighbor = nullptr;
            if (sp_GetFaceNeighborAboutEdge(pzFace, pzEdge, &pzNeighbor) != 0)
                AX_RAISE("sp_GetFaceNeighborAboutEdge");
            if (pzNeighbor == nullptr)
                continue;
            AX_ELEMENT* pzAttr = nullptr;
            if (sp_GetRelatedFilletFaceAttr(pzNeighbor, &pzAttr) != 0)
                AX_RAISE("sp_GetRelatedFilletFaceAttr");
            if (pzAttr == nullptr)
                continue;
            double dRadius = 0, dAngle = 0;
            // Declared inside the loop, so both side arrays are freed before the next uv curve and
            // also when a query raises.
            StHandles azSide[2];
            if (sp_GetInfoFilletFaceAttr(pzAttr, nullptr, nullptr, nullptr, &dRadius, &dAngle, &azSide[0].n,
                                         &azSide[0].apz, &azSide[1].n, &azSide[1].apz, nullptr) != 0)
                AX_RAISE("sp_GetInfoFilletFaceAttr");
            bool bTouches = false;
            for (int s = 0; s < 2 && !bTouches; ++s) {
                // The count is of runs, not handles: run k takes two entries, its first uv curve
                // at 2k and its last at 2k + 1.
                for (int k = 0; k < azSide[s].Count() && !bTouches; ++k) {
                    StHandles zRun;
                    if (ax_GetAllUvcBetween2Uvc(azSide[s].apz[2 * k], azSide[s].apz[2 * k + 1], &zRun.n,
                                                &zRun.apz) != 0)
                        AX_RAISE("ax_GetAllUvcBetween2Uvc");
                    for (int j = 0; j < zRun.Count() && !bTouches; ++j) {
                        AX_ELEMENT* pzRunEdge = nullptr;
                        if (ax_GetUvcEdge(zRun.apz[j], &pzRunEdge) != 0)
                            AX_RAISE("ax_GetUvcEdge");
                        // Edges are compared because the two faces have different uv curves on the
                        // edge they share. A fillet met only across one of its end arcs finds no
                        // match and is left out.
                        bTouches = pzRunEdge == pzEdge;
                    }
                }
            }
            // Radius times arc angle is the arc length across the fillet: radius 0.4 over a
            // quarter turn gives about 0.628.
            if (bTouches && dRadius * dAngle > *pdSideFilletDisplacement)
                *pdSideFilletDisplacement = dRadius * dAngle;
        }
        return 0;
    });
}

namespace {

// Adapter for the list walk, whose integer argument carries the vector's address.
int st_VisitUvc(AX_ELEMENT* pzUvc, int64_t lData)
{
    return st_CollectNeighborFacesOfUvc(pzUvc, reinterpret_cast<QVector*>(lData));
}

int st_VisitLoop(AX_ELEMENT* pzLoop, int64_t lData)
{
    return st_CollectNeighborFacesOfLoop(pzLoop, reinterpret_cast<QVector*>(lData));
}

// Error mode 1: the first failure ends the walk.
constexpr int ST_STOP_AT_FIRST_FAILURE = 1;

}  // namespace

int st_CollectNeighborFaces(AX_ELEMENT* pzFace, QVector* pzNeighborFaces)
{
    return ax_DoForAllWithData(pzFace, AX_LIST_FACE_LOOP, st_VisitLoop, ST_STOP_AT_FIRST_FAILURE,
                               reinterpret_cast<int64_t>(pzNeighborFaces));
}

int st_CollectNeighborFacesOfLoop(AX_ELEMENT* pzLoop, QVector* pzNeighborFaces)
{
    return ax_DoForAllWithData(pzLoop, AX_LIST_LOOP_UVC, st_VisitUvc, ST_STOP_AT_FIRST_FAILURE,
                               reinterpret_cast<int64_t>(pzNeighborFaces));
}

int st_CollectNeighborFacesOfUvc(AX_ELEMENT* pzUvc, QVector* pzNeighborFaces)
{
    static const char* const acName = "st_CollectNeighborFacesOfUvc";
    AX_ELEMENT* pzNext = nullptr;
    if (ax_GetUvcNextInEdge(pzUvc, &pzNext) != 0)
        return ax_Fail(acName, 11, "ax_GetUvcNextInEdge");
    // An edge with no second uv curve has no face across it, which is success, so the walk goes
    // on. On a seam the next uv curve belongs to the same face, which is then collected as its own
    // neighbour.
    if (pzNext == nullptr || pzNext == pzUvc)
        return 0;
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetUvcFace(pzNext, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(acName, 12, "ax_GetUvcFace");
    AX_ELEMENT* pzAttr = nullptr;
    if (sp_GetRelatedFilletFaceAttr(pzFace, &pzAttr) != 0)
        return ax_Fail(acName, 13, "sp_GetRelatedFilletFaceAttr");
    if (pzAttr != nullptr)
        return 0;
    // Several uv curves can lead to the same face, so the handle is added only if absent.
    if (ax_QVectorPushBackNoOverlap(pzNeighborFaces, &pzFace, nullptr) != 0)
        return ax_Fail(acName, 14, "ax_QVectorPushBackNoOverlap");
    return 0;
}
