// Growing face sets outward from seed faces, written once for every
// predicate of the boss recognition: one ring of neighbours, a region
// grown through accepted faces, neighbours across edges of one convexity
// continued over fillets; with the ordering of seeds, the extent of faces
// about an axis and the grouping of faces by coincident axes.
//
// Seeds are walked in ascending element id and each face's edges in the
// face's order, so that the results do not depend on the input order.
#ifndef ST_BOSS_FACE_COLLECTORS_H
#define ST_BOSS_FACE_COLLECTORS_H

#include "vuq_simplify/boss_rib/recognition/st_BossCheckError.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/factory/ax_CheckConvexConcave.h"
#include "vuq_simplify/boss_rib/recognition/st_BossFaceSetQueries.h"
#include "vuq_simplify/boss_rib/recognition/st_BossRecognitionData.h"
#include "vuq_simplify/boss_rib/recognition/st_CheckFilletType.h"
#include "vuq_uv/ax_stfcpu.h"

#include <vector>

namespace vuq_private_sp_CheckBoss_cpp {

// The members of the set in ascending element id.
void st_CopySetToVectorAndSort(const st_FaceSet& zSet, std::vector<AX_ELEMENT*>& vOut);

// The edges of one face, freed on every way out.
class st_FaceEdges {
public:
    st_FaceEdges(const char* acName, AX_ELEMENT* pzFace);
    ~st_FaceEdges();
    st_FaceEdges(const st_FaceEdges&) = delete;
    st_FaceEdges& operator=(const st_FaceEdges&) = delete;
    int Count() const { return m_nEdge; }
    AX_ELEMENT* operator[](int i) const { return m_apzEdge[i]; }

private:
    int m_nEdge = 0;
    AX_ELEMENT** m_apzEdge = nullptr;
};

// Direct neighbours of the seeds that the predicate accepts, less the
// excluded faces; the edge set (may be null) gets the first edge reaching
// each. Both outputs are cleared first. The tolerances are not used.
template <class P>
void st_CollectConnectedFacesIf(const double* /*adTol*/, const st_FaceSet& zSeeds, const st_FaceSet& zExcluded,
                                P& rzPredicate, st_FaceSet* pzConnectedFaceSet, st_EdgeSet* pzEdgeSet)
{
    KXU_GUARD("st_CollectConnectedFacesIf", [&] {
        KXU_CHECK(pzConnectedFaceSet != 0);
        pzConnectedFaceSet->clear();
        if (pzEdgeSet != nullptr)
            pzEdgeSet->clear();
        std::vector<AX_ELEMENT*> vSeeds;
        st_CopySetToVectorAndSort(zSeeds, vSeeds);
        for (AX_ELEMENT* pzFace : vSeeds) {
            const st_FaceEdges zEdges("st_CollectConnectedFacesIf", pzFace);
            for (int i = 0; i < zEdges.Count(); ++i) {
                AX_ELEMENT* pzEdge = zEdges[i];
                AX_ELEMENT* pzNext = st_GetFaceNeighbor(pzFace, pzEdge);
                if (pzNext == nullptr || zExcluded.count(pzNext) != 0 || pzConnectedFaceSet->count(pzNext) != 0)
                    continue;
                if (!rzPredicate(pzNext, pzEdge))
                    continue;
                pzConnectedFaceSet->insert(pzNext);
                if (pzEdgeSet != nullptr)
                    pzEdgeSet->insert(pzEdge);
            }
        }
    });
}

// Grows a region from the seeds through faces the predicate accepts
// (asked with no edge). Neither set is cleared. A refused seed is not
// marked checked, so another accepted face may reach it again.
template <class P>
void st_CollectConnectedFacesRecursivelyIf(const double* adTol, st_FaceSet zSeeds, P& rzPredicate,
                                           st_FaceSet* pzCheckedFaceSet, st_FaceSet* pzCollectedFaceSet)
{
    KXU_GUARD("st_CollectConnectedFacesRecursivelyIf", [&] {
        KXU_CHECK(pzCheckedFaceSet != 0);
        KXU_CHECK(pzCollectedFaceSet != 0);
        while (!zSeeds.empty()) {
            std::vector<AX_ELEMENT*> vSeeds;
            st_CopySetToVectorAndSort(zSeeds, vSeeds);
            st_FaceSet zAccepted;
            for (AX_ELEMENT* pzFace : vSeeds) {
                if (rzPredicate(pzFace, nullptr))
                    zAccepted.insert(pzFace);
            }
            if (zAccepted.empty())
                break;
            pzCollectedFaceSet->insert(zAccepted.begin(), zAccepted.end());
            pzCheckedFaceSet->insert(zAccepted.begin(), zAccepted.end());
            st_CollectConnectedFaces(adTol, zAccepted, *pzCheckedFaceSet, &zSeeds, nullptr);
        }
    });
}

// The step over one fillet K reached over pzOrgEdge: when K is a fillet of
// kind 1 and every edge of its opposite side leads to a face the predicate
// accepts, K is listed in pvFilletFace, those faces are collected and the
// opposite edges recorded. Otherwise nothing changes. The excluded set is
// carried for the callers and not consulted.
template <class P>
void st_GetEdgeConnectedFacesOverFilletIf(const double* adTol, double dP1, double dP2, double dP3, AX_ELEMENT* pzFace,
                                          AX_ELEMENT* pzOrgEdge, const st_FaceSet& /*zExcluded*/, P& rzPredicate,
                                          st_EdgeSet* pzEdgeSet, st_FaceSet* pzConnectedFaceSet,
                                          std::vector<AX_ELEMENT*>* pvFilletFace)
{
    KXU_GUARD("st_GetEdgeConnectedFacesOverFilletIf", [&] {
        KXU_CHECK(pzFace != 0);
        KXU_CHECK(pzOrgEdge != 0);
        KXU_CHECK(pzConnectedFaceSet != 0);
        KXU_CHECK(pvFilletFace != 0);
        ST_BOSS_CALL("ax_stfcpu", ax_stfcpu(pzFace));
        st_EdgeSet zOpposite;
        const int iKind = st_CheckFilletType(adTol, dP1, dP2, dP3, pzFace, pzOrgEdge, nullptr, nullptr, &zOpposite);
        if (iKind != 1)
            return;
        std::vector<AX_ELEMENT*> vOpposite;
        st_CopySetToVectorAndSort(zOpposite, vOpposite);
        std::vector<AX_ELEMENT*> vNoted;
        for (AX_ELEMENT* pzEdge : vOpposite) {
            AX_ELEMENT* pzNext = st_GetFaceNeighbor(pzFace, pzEdge);
            if (pzNext == nullptr || !rzPredicate(pzNext, pzEdge))
                return;
            vNoted.push_back(pzNext);
        }
        pvFilletFace->push_back(pzFace);
        pzConnectedFaceSet->insert(vNoted.begin(), vNoted.end());
        if (pzEdgeSet != nullptr)
            pzEdgeSet->insert(zOpposite.begin(), zOpposite.end());
    });
}

// Neighbours of the seeds across edges of convexity iConvexForCheck (1 or
// -1), or across tangent edges: with bAcceptTangent directly, otherwise
// over a fillet (kind 1) to the faces beyond it. p2 is the angle tolerance
// of the edge classification; p1..p3 go to the fillet check. All three
// outputs are cleared first; the fillets themselves are only listed.
template <class P>
void st_CollectConnectedFacesWithConvexityOverFilletIf(const double* adTol, double dP1, double dP2, double dP3,
                                                       int fConvexForCheck, bool bAcceptTangent,
                                                       const st_FaceSet& zSeeds, const st_FaceSet& zExcluded,
                                                       P& rzPredicate, st_EdgeSet* pzEdgeSet,
                                                       st_FaceSet* pzConnectedFaceSet,
                                                       std::vector<AX_ELEMENT*>* pvFilletFace)
{
    static const char* const acName = "st_CollectConnectedFacesWithConvexityOverFilletIf";
    KXU_GUARD(acName, [&] {
        KXU_CHECK(fConvexForCheck == 1 || fConvexForCheck == -1);
        KXU_CHECK(pzConnectedFaceSet != 0);
        KXU_CHECK(pvFilletFace != 0);
        if (pzEdgeSet != nullptr)
            pzEdgeSet->clear();
        pzConnectedFaceSet->clear();
        pvFilletFace->clear();
        std::vector<AX_ELEMENT*> vSeeds;
        st_CopySetToVectorAndSort(zSeeds, vSeeds);
        for (AX_ELEMENT* pzFace : vSeeds) {
            const st_FaceEdges zEdges(acName, pzFace);
            for (int i = 0; i < zEdges.Count(); ++i) {
                AX_ELEMENT* pzEdge = zEdges[i];
                if (Ax_IsEdgeDegenCurve(pzEdge))
                    continue;
                AX_ELEMENT* pzNext = st_GetFaceNeighbor(pzFace, pzEdge);
                if (pzNext == nullptr || zExcluded.count(pzNext) != 0)
                    continue;
                if (pzEdgeSet == nullptr && pzConnectedFaceSet->count(pzNext) != 0)
                    continue;
                int iConvex = 0, bSmooth = 0;
                const int iRc = ax_CheckConvexConcave2(adTol, dP2, pzEdge, &iConvex, nullptr, &bSmooth, nullptr);
                if (iRc > 0)
                    throw KxuRuntimeErrorWithMsg("ax_CheckConvexConcave2", __FILE__, __LINE__);
                if (iRc < 0)
                    continue;
                if (bSmooth != 0 && !bAcceptTangent) {
                    const st_AutoRestorSimpConvexFlag zFlag(fConvexForCheck == 1 ? 1u : 2u);
                    st_GetEdgeConnectedFacesOverFilletIf(adTol, dP1, dP2, dP3, pzNext, pzEdge, zExcluded, rzPredicate,
                                                         pzEdgeSet, pzConnectedFaceSet, pvFilletFace);
                    continue;
                }
                if ((bSmooth != 0 || iConvex == fConvexForCheck) && rzPredicate(pzNext, pzEdge)) {
                    pzConnectedFaceSet->insert(pzNext);
                    if (pzEdgeSet != nullptr)
                        pzEdgeSet->insert(pzEdge);
                }
            }
        }
    });
}

// Axial and radial ranges (minimum, maximum) of the sample points of every
// loop of the faces; both start as (+inf, -inf). A point nearer than dTol
// to the axis counts with radius 0.
void st_GetFacesMinMaxCylindricalCod(double dTol, const st_AxisData& zAxis, const st_FaceSet& zFaces,
                                     double adAxialRange[2], double adRadialRange[2]);
void st_GetFacesMinMaxCylindricalCod(double dTol, const st_AxisData& zAxis,
                                     std::vector<AX_ELEMENT*>::const_iterator itBegin,
                                     std::vector<AX_ELEMENT*>::const_iterator itEnd, double adAxialRange[2],
                                     double adRadialRange[2]);

// Groups the faces by coincident axes of their cylinders and cones (and
// tori when bWithTorus): a face joins the first group, in creation order,
// whose axis is the same within dDistLimit and dAngleLimitDeg. Faces with
// no usable axis go to pvOthers (may be null; cleared first).
void st_MakeSurfaceGroupByAxisCoincidence(const double adTol[3], double dDistLimit, double dAngleLimitDeg, int nFace,
                                          AX_ELEMENT* const* apzFace, bool bWithTorus,
                                          st_SurfaceGroupVector* pvGroups, std::vector<AX_ELEMENT*>* pvOthers);

// Appends the trimmed surface of each face of the range.
void st_AppendFaceTSurs(std::vector<AX_ELEMENT*>::const_iterator itBegin,
                        std::vector<AX_ELEMENT*>::const_iterator itEnd, std::vector<AX_ELEMENT*>& vTSurs);

} // namespace vuq_private_sp_CheckBoss_cpp

#endif
