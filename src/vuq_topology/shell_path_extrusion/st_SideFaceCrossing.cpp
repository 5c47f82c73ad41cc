// Crossings of intersection chains on one side face: where two chains on a
// face cross, the face is cut off beyond the crossing and a third chain
// starts there between the two other faces.
#include "vuq_topology/shell_path_extrusion/st_ExtrusionSideFaceIntersection.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/analysis/na_curve_projection_global.h"
#include "nurbs/it/itCvCv2d.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/brep_edit/body_marks/ax_mrgvtx.h"
#include "vuq_file/record_file/gm_SetNbfFlags.h"
#include "vuq_geometry/check/routine_entry/ax_GetSurfaceDegenPoints.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/uv_curve/ax_CalculateUvcForNbc.h"

#include <vector>

namespace {

// One UV-curve slot per edge of a sequence, filled on first use.
class UvCurveCache {
public:
    // A count of zero or less gives an empty cache. A null slot means not computed yet, which is
    // the state st_Prepare2DCurve tests for.
    explicit UvCurveCache(int n) : m_vCurve(static_cast<size_t>(n > 0 ? n : 0), nullptr) {}
    // The destructor frees the curves, so a copy would free each of them a second time.
    UvCurveCache(const UvCurveCache&) = delete;
    UvCurveCache& operator=(const UvCurveCache&) = delete;
    ~UvCurveCache()
    {
        // Slots that were never filled are still null and are skipped, so a search that stops
        // early frees just what it computed.
        for (NW_CURVE*& p : m_vCurve)
            if (p != nullptr)
                nwFreNbs(&p);
    }
    // The vector keeps its size after construction, so the returned address stays valid for the
    // life of the cache. An index outside the range throws from at().
    NW_CURVE** Slot(int i) { return &m_vCurve.at(static_cast<size_t>(i)); }

private:
    std::vector<NW_CURVE*> m_vCurve;
};

// Fills the slot only when it is empty, so callers may ask again for the same edge at no cost. The
// curve belongs to whoever owns the slot, here UvCurveCache.
void st_Prepare2DCurve(const double adTol[3], NF_SURFACE* pzSurf, NW_CURVE* pz3DNbc, NW_CURVE** ppz2DNbc)
{
    KxuLogRethrow("st_Prepare2DCurve", __FILE__, __LINE__, [&] {
        if (ppz2DNbc == nullptr)
            AX_RAISE("ppz2DNbc != 0");
        // The null test comes first and skips the calculation for a filled slot. A zero return
        // code that leaves the slot null is treated as a failure as well.
        if (*ppz2DNbc == nullptr &&
            (ax_CalculateUvcForNbc(adTol, pz3DNbc, pzSurf, ppz2DNbc) != 0 || *ppz2DNbc == nullptr))
            AX_RAISE("ax_CalculateUvcForNbc");
    });
}

// Projects the point onto both curves and accepts it only if it lies near both. The two parameters
// are written on success alone; on false the caller's values stay as they were.
bool st_IntersectCurveCurveAtPoint(double dModelTol, NW_CURVE* pzCurveA, NW_CURVE* pzCurveB, const double adPoint[3],
                                   double* pdParamA, double* pdParamB)
{
    return KxuLogRethrow("st_IntersectCurveCurveAtPoint", __FILE__, __LINE__, [&] {
        double F[3], tA = 0.0, tB = 0.0, dA = 0.0, dB = 0.0;
        int iEnd = 0;
        // The foot point F and iEnd are overwritten by the second call and not used; only the
        // parameters and distances matter here.
        if (nwCvPrp0(pzCurveA, adPoint, F, &tA, &dA, &iEnd) > 0 || nwCvPrp0(pzCurveB, adPoint, F, &tB, &dB, &iEnd) > 0)
            AX_RAISE("nwCvPrp0");
        // The comparison is strict and written in negated form, so a NaN distance is rejected too.
        // With dModelTol 0.01, distances 0.004 and 0.01 give false, because 0.01 is not below
        // 0.01.
        if (!(dA < dModelTol) || !(dB < dModelTol))
            return false;
        *pdParamA = tA;
        *pdParamB = tB;
        return true;
    });
}

// Chains meeting at a pole of the surface cross at the pole point: their
// UV curves need not meet there.
bool st_IntersectCurveCurveOnNbfAtPole(const double adTol[3], double dModelTol, NF_SURFACE* pzSurf,
                                       NW_CURVE* pzCurveA, NW_CURVE* pzCurveB, double* pdParamA, double* pdParamB)
{
    return KxuLogRethrow("st_IntersectCurveCurveOnNbfAtPole", __FILE__, __LINE__, [&] {
        // The pole flags are set on the surface before ac_GetNbfPoleFlags reads them, so these two
        // steps must keep their order.
        if (gm_SetNbfPoleFlag(adTol, pzSurf) != 0)
            AX_RAISE("gm_SetNbfPoleFlag");
        int iU = 0, iV = 0;
        if (ac_GetNbfPoleFlags(pzSurf, &iU, &iV) != 0)
            AX_RAISE("ac_GetNbfPoleFlags");
        // Without a pole in either direction there is no point to test, and the caller goes on to
        // the UV intersection.
        if (iU <= 0 && iV <= 0)
            return false;
        int32_t nPoint = 0, aiFlag[4] = {0, 0, 0, 0};
        double aadPoint[4][3];
        if (ax_GetSurfaceDegenPoints(adTol, pzSurf, iU, iV, &nPoint, aiFlag, aadPoint) != 0)
            AX_RAISE("ax_GetSurfaceDegenPoints");
        // aadPoint has room for four points, so the index is bounded by 4 as well as by nPoint.
        // The first pole near both curves wins.
        for (int32_t i = 0; i < nPoint && i < 4; ++i)
            if (st_IntersectCurveCurveAtPoint(dModelTol, pzCurveA, pzCurveB, aadPoint[i], pdParamA, pdParamB))
                return true;
        return false;
    });
}

} // namespace

// Tries the poles first, then intersects the UV curves and carries the result back to the 3D
// curves. The parameters returned belong to pzCurveA and pzCurveB, not to their UV curves, because
// the caller breaks the edges with them. They are left alone when the result is false.
bool st_IntersectCurveCurveOnNbf(const double adTol[3], double dModelTol, NF_SURFACE* pzSurf, NW_CURVE* pzCurveA,
                                 NW_CURVE* pzUvCurveA, NW_CURVE* pzCurveB, NW_CURVE* pzUvCurveB, double* pdParamA,
                                 double* pdParamB)
{
    return KxuLogRethrow("st_IntersectCurveCurveOnNbf", __FILE__, __LINE__, [&] {
        if (st_IntersectCurveCurveOnNbfAtPole(adTol, dModelTol, pzSurf, pzCurveA, pzCurveB, pdParamA, pdParamB))
            return true;
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        // nSolution goes in as 2, matching the four doubles of adPair, and comes back as the
        // number found. Only the first pair is used: adPair[0] on curve A and adPair[1] on curve
        // B.
        int32_t nSolution = 2;
        double adPair[4] = {0, 0, 0, 0};
        if (itCvCv2d(pzUvCurveA, pzUvCurveB, &zTol, &nSolution, adPair) > 0)
            AX_RAISE("itCvCv2d");
        if (nSolution <= 0)
            return false;
        double adUvA[3], adUvB[3], PA[3], PB[3];
        if (nwGtPtVc(&zTol, 0, adPair[0], pzUvCurveA, adUvA, nullptr, nullptr) != 0 ||
            nwGtPtVc(&zTol, 0, adPair[1], pzUvCurveB, adUvB, nullptr, nullptr) != 0)
            AX_RAISE("nwGtPtVc");
        // Each UV point is evaluated on the surface separately, since the two UV curves may meet
        // only within tolerance and so give slightly different points.
        if (ax_sfvect(adTol, 0, adUvA[0], adUvA[1], pzSurf, PA, nullptr, nullptr) != 0 ||
            ax_sfvect(adTol, 0, adUvB[0], adUvB[1], pzSurf, PB, nullptr, nullptr) != 0)
            AX_RAISE("ax_sfvect");
        // The midpoint treats both curves alike. For PA = (0, 0, 0) and PB = (0.02, 0, 0) it is
        // (0.01, 0, 0).
        const double M[3] = {0.5 * (PA[0] + PB[0]), 0.5 * (PA[1] + PB[1]), 0.5 * (PA[2] + PB[2])};
        double F[3], d = 0.0;
        int iEnd = 0;
        // M is projected back onto each 3D curve, with the UV parameter from the pair passed
        // along. This step is needed because a UV curve and its 3D curve need not share a
        // parametrization.
        if (nwCvPrp1(pzCurveA, M, adPair[0], F, pdParamA, &d, &iEnd) > 0 ||
            nwCvPrp1(pzCurveB, M, adPair[1], F, pdParamB, &d, &iEnd) > 0)
            AX_RAISE("nwCvPrp1");
        return true;
    });
}

// Finds the first crossing of the two sequences on the face, breaks both there and returns the one
// vertex they then share. Null means no crossing was found or a break gave no vertex. Both
// sequences are changed in place, so the caller passes copies.
AX_ELEMENT* st_CalculateEdgeSequenceIntersection(const double adTol[3], double dModelTol, AX_ELEMENT* pzFace,
                                                 vuq::KtpEdgeSequence* pzSequenceA,
                                                 vuq::KtpEdgeSequence* pzSequenceB)
{
    return KxuLogRethrow("st_CalculateEdgeSequenceIntersection", __FILE__, __LINE__, [&]() -> AX_ELEMENT* {
        NF_SURFACE* pzSurf = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurf) != 0 || pzSurf == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        // Each edge is compared with many others but gets its UV curve once. For 3 edges against 4
        // that is at most 7 curves, where computing them per pair would take up to 24.
        UvCurveCache zCacheA(pzSequenceA->CountEdge()), zCacheB(pzSequenceB->CountEdge());
        int jA = -1, iB = -1;
        double tA = -1.0, tB = -1.0;
        // Both loops also test jA, so the search ends at the first hit, in the order of sequence A
        // and then of B.
        for (int j = 0; j < pzSequenceA->CountEdge() && jA < 0; ++j) {
            for (int i = 0; i < pzSequenceB->CountEdge() && jA < 0; ++i) {
                NW_CURVE *pzA = nullptr, *pzB = nullptr;
                if (ax_GetEdgeGeometryPtr(pzSequenceA->GetDirectedEdge(j).GetEdge(), &pzA) != 0 || pzA == nullptr ||
                    ax_GetEdgeGeometryPtr(pzSequenceB->GetDirectedEdge(i).GetEdge(), &pzB) != 0 || pzB == nullptr)
                    AX_RAISE("ax_GetEdgeGeometryPtr");
                st_Prepare2DCurve(adTol, pzSurf, pzA, zCacheA.Slot(j));
                st_Prepare2DCurve(adTol, pzSurf, pzB, zCacheB.Slot(i));
                if (st_IntersectCurveCurveOnNbf(adTol, dModelTol, pzSurf, pzA, *zCacheA.Slot(j), pzB,
                                                *zCacheB.Slot(i), &tA, &tB))
                    jA = j, iB = i;
            }
        }
        if (jA < 0)
            return nullptr;
        AX_ELEMENT *pzVertexA = nullptr, *pzVertexB = nullptr;
        // Breaking waits until the search is over, because it changes the sequences that jA and iB
        // index.
        pzSequenceA->BreakEdge(jA, tA, dModelTol, &pzVertexA, nullptr);
        pzSequenceB->BreakEdge(iB, tB, dModelTol, &pzVertexB, nullptr);
        if (pzVertexA == nullptr || pzVertexB == nullptr) {
            ax_ErrorClearHere("st_CalculateEdgeSequenceIntersection", 0, "Failed to break edge sequence");
            return nullptr;
        }
        // The two breaks may give separate vertices at one place. Merging them joins the chains in
        // the topology; it is skipped when both breaks already gave the same vertex.
        if (pzVertexA != pzVertexB && ax_mrgvtx(pzVertexA, &pzVertexB) != 0)
            AX_RAISE("ax_mrgvtx");
        return pzVertexA;
    });
}

// Tests the chains that have pzFace on side 0 against those that have it on side 1. Each crossing
// shortens no list but may append new chains to pvzIntResult, and these are registered in
// pmapTarget. A crossing from which no chain can start leaves its vertex in the seed group for
// st_CalculateIntersectionFromVertex.
void st_ProcessIntersectionResultCrossing(const double adTol[3], double dModelTol, const st_ExtrudeOption& zOption,
                                          AX_ELEMENT* pzFace, st_IntResultList* pvzIntResult,
                                          const std::vector<int>& viIntResult,
                                          st_IntResultPairSet* pzCrossingProcessedIntResultPair,
                                          const st_SideFaceContext& zContext,
                                          const KtpTempVertexGroup::Ptr& pzIntSeedVertexGroup,
                                          st_FaceIntResultMap* pmapTarget)
{
    KxuLogRethrow("st_ProcessIntersectionResultCrossing", __FILE__, __LINE__, [&] {
        if (pvzIntResult == nullptr)
            AX_RAISE("pvzIntResult != 0");
        if (pzCrossingProcessedIntResultPair == nullptr)
            AX_RAISE("pzCrossingProcessedIntResultPair != 0");
        if (pzIntSeedVertexGroup.IsNull())
            AX_RAISE("!pzIntSeedVertexGroup.IsNull()");
        std::vector<int> viA, viB;
        // An entry k >= 0 is a chain with this face as apzFace[0]; a negative one is ~k, with the
        // face as apzFace[1]. So {3, -6} gives viA = {3} and viB = {5}.
        for (const int k : viIntResult)
            (k >= 0 ? viA : viB).push_back(k >= 0 ? k : ~k);
        // A negative distance extrudes against adDirection, so the new chains must run the
        // opposite way too.
        const double s = zOption.dDistance < 0.0 ? -1.0 : 1.0;
        const double adDir[3] = {s * zOption.adDirection[0], s * zOption.adDirection[1], s * zOption.adDirection[2]};
        for (const int k : viA) {
            // The list grows while chains start from crossings: by index.
            vuq::KtpEdgeSequence zWorking = (*pvzIntResult)[static_cast<size_t>(k)].zEdgeSequence;
            for (const int m : viB) {
                // The pair is recorded before the test, so it is tried once whether it crosses or
                // not, even though later rounds pass the same entries again. Ordering by min and
                // max makes (5, 3) and (3, 5) one key.
                if (!pzCrossingProcessedIntResultPair->insert({std::min(k, m), std::max(k, m)}).second)
                    continue;
                vuq::KtpEdgeSequence zOther = (*pvzIntResult)[static_cast<size_t>(m)].zEdgeSequence;
                AX_ELEMENT* pzVertex =
                    st_CalculateEdgeSequenceIntersection(adTol, dModelTol, pzFace, &zWorking, &zOther);
                if (pzVertex == nullptr)
                    continue;
                (*pvzIntResult)[static_cast<size_t>(k)].zEdgeSequence = zWorking;
                (*pvzIntResult)[static_cast<size_t>(m)].zEdgeSequence = zOther;
                st_IntSeed zSeed;
                zSeed.pzVertex = pzVertex;
                zSeed.adDirection = {{adDir[0], adDir[1], adDir[2]}};
                // Chain m has pzFace on side 1 and chain k has it on side 0, so these are the two
                // faces other than pzFace. If k lies between F and R and m between L and F, the
                // new chain runs between L and R.
                zSeed.apzFace[0] = (*pvzIntResult)[static_cast<size_t>(m)].apzFace[0];
                zSeed.apzFace[1] = (*pvzIntResult)[static_cast<size_t>(k)].apzFace[1];
                if (!(zSeed.IsComplete() && st_ConstructIntersectionResultStructure(adTol, dModelTol, zSeed, zContext,
                                                                                  pvzIntResult, pmapTarget)))
                    pzIntSeedVertexGroup->AddElement(reinterpret_cast<_AX_VERTEX*>(pzVertex));
            }
        }
    });
}

// Builds a seed from the chains that end at the vertex and go on to a new face on one side. It
// needs exactly one such chain per side; otherwise the seed goes back unfilled and the caller's
// IsComplete test decides.
st_IntSeed st_CalculateIntersectionFrom1Vertex(AX_ELEMENT* pzVertex, const st_IntResultList& vzIntResult,
                                               const double adDir[3])
{
    std::vector<AX_ELEMENT*> avNext[2];
    for (const st_IntResult& z : vzIntResult) {
        if (z.zEdgeSequence.CountEdge() == 0 || z.zEdgeSequence.GetEndVertex() != pzVertex)
            continue;
        // Chains with both next faces or with neither are passed over, as they do not tell which
        // single side changes.
        if ((z.apzNextFace[0] != nullptr) == (z.apzNextFace[1] != nullptr))
            continue;
        const int iSide = z.apzNextFace[0] != nullptr ? 0 : 1;
        avNext[iSide].push_back(z.apzNextFace[iSide]);
    }
    st_IntSeed zSeed;
    // A chain with next faces (F, null) and another with (null, G) give the seed (F, G). A second
    // candidate on either side would make the choice ambiguous, so no seed is filled.
    if (avNext[0].size() == 1 && avNext[1].size() == 1) {
        zSeed.pzVertex = pzVertex;
        zSeed.adDirection = {{adDir[0], adDir[1], adDir[2]}};
        zSeed.apzFace[0] = avNext[0][0];
        zSeed.apzFace[1] = avNext[1][0];
    }
    return zSeed;
}

// Retries the vertices set aside at crossings, now that more chains may end there. A vertex leaves
// the group once a chain starts from it; the others stay for the next round.
void st_CalculateIntersectionFromVertex(const double adTol[3], double dModelTol,
                                        const KtpTempVertexGroup::Ptr& pzIntSeedVtxGroup,
                                        st_IntResultList* pvzIntResult, const double adDir[3],
                                        const st_SideFaceContext& zContext, st_FaceIntResultMap* pmapFaceIntResult)
{
    KxuLogRethrow("st_CalculateIntersectionFromVertex", __FILE__, __LINE__, [&] {
        if (pzIntSeedVtxGroup.IsNull())
            AX_RAISE("!pzIntSeedVtxGroup.IsNull()");
        if (pvzIntResult == nullptr)
            AX_RAISE("pvzIntResult != 0");
        int nVertex = 0;
        _AX_VERTEX** apzVertex = nullptr;
        pzIntSeedVtxGroup->GetAllElement(&nVertex, &apzVertex);
        // The members are copied and the array freed first, so RemoveElement can change the group
        // while the loop runs over the copy.
        const std::vector<_AX_VERTEX*> vVertex(apzVertex, apzVertex + nVertex);
        KtpTempVertexGroup::FreeArray(&apzVertex);
        for (_AX_VERTEX* pzVertex : vVertex) {
            AX_ELEMENT* pz = reinterpret_cast<AX_ELEMENT*>(pzVertex);
            // The list is read afresh for each vertex, so chains added for an earlier vertex count
            // for the later ones.
            const st_IntSeed zSeed = st_CalculateIntersectionFrom1Vertex(pz, *pvzIntResult, adDir);
            if (zSeed.IsComplete() && st_ConstructIntersectionResultStructure(adTol, dModelTol, zSeed, zContext,
                                                                            pvzIntResult, pmapFaceIntResult))
                pzIntSeedVtxGroup->RemoveElement(pzVertex);
        }
    });
}
