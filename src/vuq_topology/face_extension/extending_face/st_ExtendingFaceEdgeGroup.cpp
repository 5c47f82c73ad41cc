/*
 * Reads the edges of edge groups, chains them, counts their edge ends, finds the point of a group
 * nearest to a given point, and marks groups that another group beats on distance. The group
 * functions get their edges through st_GetEdgeGroupEdges, so all see the same member order.
 * Distances travel between calls as a property on the group: st_CalcExtendDistanceToEdgeGroup
 * writes it and st_SkipFarEdgeGroup reads it, so the first must have run on each group with the
 * same points in the same order. Failures surface as the guard's return value, except in
 * st_SkipFarEdgeGroup, which lets the exception out.
 */
#include "vuq_topology/face_extension/extending_face/st_ExtendingFaceEdgeGroup.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"
#include "vuq_geometry/check/routine_entry/gm_Get3DBoxOfCurveCpt.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_IsVertexOnSeam.h"
#include "vuq_topology/face_extension/extending_face/st_ExtendingFaceSupport.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_topology/illegal_face/ax_ExtractConnectedEdges.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/scope/KxmPropertyType.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuMemory.h"

#include <algorithm>
#include <limits>

namespace vuq {

namespace {

const int RC_FAILED = 99;
// Writer and reader of the distances both go through this key; a group measured under another name
// would look as if it had no distances.
const char* const DISTANCE_KEY = "$ExtendDistanceArray";

// A failed cast and a null attribute both raise, so callers use the result without a test of their
// own.
mox::KxmAttribute* st_Qox3Group(AX_ELEMENT* pzGroup)
{
    mox::KxmAttribute* pzAttr = nullptr;
    if (q3_GetAttributeQox3Attribute(pzGroup, &pzAttr) != 0)
        AX_RAISE("q3_GetAttributeQox3Attribute");
    AX_CHECK(pzAttr != nullptr);
    return pzAttr;
}

// The group's distance array; empty when it has none.
std::vector<double> st_ReadDistances(AX_ELEMENT* pzGroup)
{
    // The property call hands out a buffer that is copied and then released here. A missing or
    // empty property leaves the vector empty, which st_SkipFarEdgeGroup takes as "not comparable".
    double* pd = nullptr;
    int32_t n = 0;
    std::vector<double> v;
    if (st_Qox3Group(pzGroup)->GetFloatingPointArrayProperty(DISTANCE_KEY, &pd, &n) && pd != nullptr && n > 0)
        v.assign(pd, pd + n);
    MogFreeMemory(&pd);
    return v;
}

// Turns the result code into an exception, so that a caller inside a guard fails as a whole
// instead of going on with a partial list.
std::vector<AX_ELEMENT*> st_Edges(AX_ELEMENT* pzGroup)
{
    std::vector<AX_ELEMENT*> v;
    if (st_GetEdgeGroupEdges(pzGroup, &v) != 0)
        AX_RAISE("st_GetEdgeGroupEdges");
    return v;
}

// True when Dj is below Di - margin at every sample point.
bool st_NearerEverywhere(const std::vector<double>& vdNear, const std::vector<double>& vdFar, double dMargin)
{
    // The caller must pass arrays of equal, non-zero length: the index runs over vdNear only, and
    // an empty vdNear would give true. Equality passes, so 2 against 3 with margin 1 counts as
    // nearer. The negated comparison makes a NaN count as not nearer.
    for (size_t k = 0; k < vdNear.size(); ++k)
        if (!(vdNear[k] <= vdFar[k] - dMargin))
            return false;
    return true;
}

} // namespace

int st_GetEdgeGroupEdges(AX_ELEMENT* pzGroup, std::vector<AX_ELEMENT*>* pvpzEdge)
{
    return KXU_GUARD_RC("st_GetEdgeGroupEdges", RC_FAILED, [&] {
        AX_CHECK(pvpzEdge != 0);
        // The group's members are the elements that use its attribute.
        *pvpzEdge = st_Collect("ax_GetBodyGroupData",
                               [&](int* pn, AX_ELEMENT*** papz) { return ax_GetAttrAllElements(pzGroup, pn, papz); });
        return 0;
    });
}

int st_GetEdgeGroupEdgeSequence(AX_ELEMENT* pzGroup, std::vector<KtpEdgeSequence>* pvzEdgeSeq)
{
    return KXU_GUARD_RC("st_GetEdgeGroupEdgeSequence", RC_FAILED, [&] {
        AX_CHECK(pvzEdgeSeq != 0);
        const std::vector<AX_ELEMENT*> vpzEdge = st_Edges(pzGroup);
        // Built in a local and moved out last, so the caller's vector keeps its old content when
        // the chaining fails.
        std::vector<KtpEdgeSequence> vzSeq;
        if (ax_CreateEdgeSequenceFromEdges(vpzEdge, true, &vzSeq) != 0)
            AX_RAISE("ax_CreateEdgeSequenceFromEdges");
        *pvzEdgeSeq = std::move(vzSeq);
        return 0;
    });
}

int st_GetEdgeGroupVtxCount(AX_ELEMENT* pzGroup, st_VtxCountMap* pmapVtxCount)
{
    return KXU_GUARD_RC("st_GetEdgeGroupVtxCount", RC_FAILED, [&] {
        AX_CHECK(pmapVtxCount != 0);
        st_VtxCountMap map;
        for (AX_ELEMENT* pzEdge : st_Edges(pzGroup)) {
            AX_ELEMENT* apzVtx[2] = {nullptr, nullptr};
            exface::EdgeVertices(pzEdge, &apzVtx[0], &apzVtx[1], "ax_getEdgeVertices");
            // An edge closed on itself has the same vertex at both ends and counts it twice, so
            // that vertex gets 2 and does not pass for a free end.
            ++map[apzVtx[0]];
            ++map[apzVtx[1]];
        }
        *pmapVtxCount = std::move(map);
        return 0;
    });
}

int st_GetEdgeGroupTerminalVertex(AX_ELEMENT* pzGroup, std::vector<AX_ELEMENT*>* pvpzVertex)
{
    return KXU_GUARD_RC("st_GetEdgeGroupTerminalVertex", RC_FAILED, [&] {
        AX_CHECK(pvpzVertex);
        st_VtxCountMap map;
        if (st_GetEdgeGroupVtxCount(pzGroup, &map) != 0)
            AX_RAISE("st_GetEdgeGroupVtxCount");
        // A count of 1 marks the free end of an open chain. Edges a-b and b-c give a 1, b 2 and c
        // 1, so a and c are appended. The map's ordering makes the result independent of the order
        // of the members.
        for (const auto& zEntry : map)
            if (zEntry.second == 1)
                pvpzVertex->push_back(zEntry.first);
        if (pvpzVertex->empty())
            for (const auto& zEntry : map)
                pvpzVertex->push_back(zEntry.first);
        return 0;
    });
}

bool st_IsConnectedEdges(AX_ELEMENT* pzEdge1, AX_ELEMENT* pzEdge2, NF_SURFACE* pzSurface)
{
    return KXU_GUARD_RC("st_IsConnectedEdges", false, [&] {
        double adTol[3];
        exface::CalcTol(adTol);
        AX_ELEMENT *pzS1 = nullptr, *pzE1 = nullptr, *pzS2 = nullptr, *pzE2 = nullptr;
        exface::EdgeVertices(pzEdge1, &pzS1, &pzE1, "ax_getEdgeVertices");
        exface::EdgeVertices(pzEdge2, &pzS2, &pzE2, "ax_getEdgeVertices");
        // Pieces that meet only at the seam of a closed surface stay apart,
        // unless one of them runs along the seam: then they do not pass
        // from one side of it to the other there, but continue each other,
        // as the pieces of an intersection along a seam do.
        const auto Along = [&](AX_ELEMENT* pzEdge, AX_ELEMENT* pzVertex) {
            // The seam judgement wants the end of the edge, not the vertex: 1 for the start, 2 for
            // the end. A closed edge is judged at its start. A judgement that fails counts as not
            // running along the seam.
            AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
            exface::EdgeVertices(pzEdge, &pzStart, &pzEnd, "ax_getEdgeVertices");
            int32_t fOnSeam = AX_SEAM_SIDE_NONE;
            return ax_JudgeEdgeTerminalOnSeam(adTol, pzSurface, pzStart == pzVertex ? 1 : 2, pzEdge, 1, false,
                                              &fOnSeam) == 0 &&
                   fOnSeam == AX_SEAM_SIDE_ALONG;
        };
        // The cheap answer comes first: off the seam a shared vertex is enough, and the edges'
        // directions are looked at only for a vertex on it.
        const auto Meet = [&](AX_ELEMENT* pzVertex) {
            return !ax_IsVertexOnSeam(adTol, pzSurface, pzVertex) || Along(pzEdge1, pzVertex) ||
                   Along(pzEdge2, pzVertex);
        };
        // Both ends of the first edge are tried, because two edges can share two vertices and a
        // refusal at one on the seam does not settle the other.
        if ((pzS1 == pzS2 || pzS1 == pzE2) && Meet(pzS1))
            return true;
        if ((pzE1 == pzS2 || pzE1 == pzE2) && Meet(pzE1))
            return true;
        return false;
    });
}

int st_CalcNearestPointOnEdgeGroup(AX_ELEMENT* pzGroup, const double adPoint[3], AX_ELEMENT** ppzEdge,
                                   double* pdParam, double adNear[3], double* pdDist, int* piTerminal)
{
    return KXU_GUARD_RC("st_CalcNearestPointOnEdgeGroup", RC_FAILED, [&] {
        double adTol[3];
        exface::CalcTol(adTol);
        const double dTol0 = exface::ModelTol(0);
        const std::vector<AX_ELEMENT*> vpzEdge = st_Edges(pzGroup);
        AX_CHECK(!vpzEdge.empty());

        double dBest = std::numeric_limits<double>::infinity();
        size_t iBest = 0;
        double tBest = 0.0;
        exface::Point zBest{};
        // Projects the point onto each edge's curve and keeps the smallest distance. The first
        // edge skips the box test, since there is no best distance to compare with yet.
        for (size_t i = 0; i < vpzEdge.size(); ++i) {
            NW_CURVE* pzCurve = exface::EdgeCurve(vpzEdge[i]);
            if (i > 0) {
                // The control-point box bounds the curve: an edge whose box is
                // farther than the best distance cannot be nearer.
                double adBox[6];
                if (gm_Get3DBoxOfCurveCpt(adTol[1], dTol0, pzCurve, adBox) != 0)
                    AX_RAISE("gm_Get3DBoxOfCurveCpt");
                bool bFar = false;
                // The box holds the three minima, then the three maxima. A gap on a single axis
                // already bounds the distance from below: with a best of 1, a point at x = 2 and a
                // box starting at x = 5, the gap of 3 rules the edge out.
                for (int k = 0; k < 3; ++k)
                    if (adBox[k] - adPoint[k] > dBest || adPoint[k] - adBox[3 + k] > dBest)
                        bFar = true;
                if (bFar)
                    continue;
            }
            double t = 0.0, g = 0.0;
            exface::Point zFoot{};
            if (ax_cvprp0(adTol, adTol[2], pzCurve, adPoint, &t, zFoot.data(), &g) != 0)
                AX_RAISE("ax_cvprp0");
            // Strictly smaller, so on a tie, as at a vertex shared by two edges, the edge listed
            // first wins.
            if (g < dBest) {
                dBest = g;
                iBest = i;
                tBest = t;
                zBest = zFoot;
            }
        }

        NW_CURVE* pzCurve = exface::EdgeCurve(vpzEdge[iBest]);
        double t0 = 0.0, t1 = 0.0;
        if (gm_GetCurveParamRange(pzCurve, &t0, &t1) != 0)
            AX_RAISE("gm_GetCurveParamRange");
        exface::Point zS{}, zE{};
        if (gm_GetNbcTerminals(adTol, pzCurve, 0, zS.data(), zE.data(), nullptr, nullptr) != 0)
            AX_RAISE("gm_GetNbcTerminals");
        int iTerminal = -1;
        // It is the foot, not the given point, that is compared with the curve's ends. After a
        // snap the parameter, point and distance are all taken from the end, so they agree with
        // each other. The start is tested first, so a closed edge reports 0 at its joint.
        if (exface::Dist(zBest.data(), zS.data()) < dTol0) {
            iTerminal = 0;
            tBest = t0;
            zBest = zS;
            dBest = exface::Dist(adPoint, zS.data());
        } else if (exface::Dist(zBest.data(), zE.data()) < dTol0) {
            iTerminal = 1;
            tBest = t1;
            zBest = zE;
            dBest = exface::Dist(adPoint, zE.data());
        }

        // Outputs are written only after the last call that can fail, so a failure leaves them
        // untouched.
        if (ppzEdge != nullptr)
            *ppzEdge = vpzEdge[iBest];
        if (pdParam != nullptr)
            *pdParam = tBest;
        if (adNear != nullptr)
            std::copy(zBest.begin(), zBest.end(), adNear);
        if (pdDist != nullptr)
            *pdDist = dBest;
        if (piTerminal != nullptr)
            *piTerminal = iTerminal;
        return 0;
    });
}

int st_CalcExtendDistanceToEdgeGroup(AX_ELEMENT* pzGroup, int nPoint, const double (*adPoint)[3])
{
    return KXU_GUARD_RC("st_CalcExtendDistanceToEdgeGroup", RC_FAILED, [&] {
        AX_CHECK(nPoint >= 0 && (nPoint == 0 || adPoint != nullptr));
        std::vector<double> vdDist(static_cast<size_t>(nPoint), 0.0);
        // Entry k belongs to point k. Arrays of two groups can be compared only because both keep
        // this order.
        for (int i = 0; i < nPoint; ++i)
            if (st_CalcNearestPointOnEdgeGroup(pzGroup, adPoint[i], nullptr, nullptr, nullptr, &vdDist[i], nullptr) !=
                0)
                AX_RAISE("st_CalcNearestPointOnEdgeGroup");
        const mox::KxmEnumPropertyType eType(mox::KXM_PROPTYPE_FLOATING_ARRAY);
        st_Qox3Group(pzGroup)->SetFloatingPointArrayProperty(DISTANCE_KEY, vdDist.data(), nPoint, &eType);
        return 0;
    });
}

void st_SkipFarEdgeGroup(double dMargin, int nGroup, AX_ELEMENT* const* apzGroup, std::vector<bool>* pvbSkip)
{
    KXU_GUARD("st_SkipFarEdgeGroup", [&] {
        AX_CHECK(pvbSkip != 0);
        // The flags must be sized by the caller beforehand, one for each group, since they are set
        // by index.
        AX_CHECK(pvbSkip->size() == static_cast<size_t>(nGroup));
        // A negative margin would flag a group that is not nearer anywhere.
        const double dMarginUsed = std::max(dMargin, 0.0);
        std::vector<std::vector<double>> vvdDist;
        for (int i = 0; i < nGroup; ++i)
            vvdDist.push_back(st_ReadDistances(apzGroup[i]));
        for (int i = 0; i < nGroup; ++i) {
            const std::vector<double>& vdI = vvdDist[static_cast<size_t>(i)];
            if (vdI.empty())
                continue;
            // Each pair is visited once and tested in both directions. With margin 0 and equal
            // arrays both tests would hold; the else then flags only the earlier group, so the
            // pair does not lose both. A group already flagged still takes part and can flag
            // others.
            for (int j = i + 1; j < nGroup; ++j) {
                const std::vector<double>& vdJ = vvdDist[static_cast<size_t>(j)];
                // Arrays of different length stem from different sample points and say nothing
                // about each other. This also drops an empty array, since the one of group i is
                // not empty here.
                if (vdJ.size() != vdI.size())
                    continue;
                if (st_NearerEverywhere(vdJ, vdI, dMarginUsed))
                    (*pvbSkip)[static_cast<size_t>(i)] = true;
                else if (st_NearerEverywhere(vdI, vdJ, dMarginUsed))
                    (*pvbSkip)[static_cast<size_t>(j)] = true;
            }
        }
    });
}

} // namespace vuq
