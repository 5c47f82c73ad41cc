/*
 * Builds a boss candidate from a torus group when the pad has no side wall of its own to climb.
 * The torus gives the up direction; from it the code finds the top planes, neighbouring side
 * faces, the root fringe, the base with its bottom edges, and a hole going down from the top. One
 * local set of checked faces is shared by these searches and grows on the way, so their order
 * matters: top height before side faces and hole, root radius before the hole trace. Measures and
 * face sets are written only after every test has passed.
 */
#include "vuq_simplify/boss_rib/recognition/st_CollectNoSideFaceBossFaceSet.h"

#include "vuq_simplify/boss_rib/recognition/st_BossFaceCollectors.h"
#include "vuq_simplify/boss_rib/recognition/st_BossFaceSetQueries.h"
#include "vuq_simplify/boss_rib/recognition/st_BossPredicates.h"
#include "vuq_simplify/boss_rib/recognition/st_CalcBossHighestRootCoord.h"
#include "vuq_simplify/boss_rib/recognition/st_CalcBossLowestRootCoord.h"
#include "vuq_simplify/boss_rib/recognition/st_CollectBossHoleFaceSet.h"
#include "vuq_simplify/boss_rib/recognition/st_CollectChamferAndFilletForBottomFace.h"
#include "vuq_simplify/boss_rib/recognition/st_SearchFromRootFaceGroup.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace vuq_private_sp_CheckBoss_cpp {

namespace {

constexpr double ST_INF = std::numeric_limits<double>::infinity();

st_FaceSet st_Union(const st_FaceSet& zA, const st_FaceSet& zB)
{
    st_FaceSet z = zA;
    z.insert(zB.begin(), zB.end());
    return z;
}

} // namespace

// Several rejections return without touching the boss face set, so the caller has to pass it in
// empty for a rejection to show. The torus group must carry its bottom and top heights and radii,
// since everything else is measured from them.
void st_CollectNoSideFaceBossFaceSet(const double adTol[3], double dDistTol, double dAngleTol, double dFilletTol,
                                     double dConvexAngle, const st_BossCheckOption* pzOption,
                                     const st_AxisData& zAxis, const st_SideFaceGroup& zGroup,
                                     const st_FaceSet& zSideFaceSet, st_SideFaceGroupList* pzInnerSideFaceGroupList,
                                     st_FaceSet* pzBossFaceSet, st_FaceSet* pzTopFaceSet, st_FaceSet* pzHoleFaceSet,
                                     st_FaceSet* pzRootChamferAndFilletSet, st_EdgeSet* pzBottomEdgeSet,
                                     st_MeasuredParams* pzMeasuredParams)
{
    KXU_GUARD("st_CollectNoSideFaceBossFaceSet", [&] {
        KXU_CHECK(pzInnerSideFaceGroupList != 0);
        KXU_CHECK(pzBossFaceSet != 0);
        KXU_CHECK(pzHoleFaceSet != 0);
        KXU_CHECK(pzRootChamferAndFilletSet != 0);
        KXU_CHECK(pzBottomEdgeSet != 0);
        KXU_CHECK(pzMeasuredParams != 0);
        KXU_CHECK(pzOption != 0);
        // Cleared before the first test, so a candidate rejected early leaves no bottom edges from
        // a previous run.
        pzBottomEdgeSet->clear();
        const double e = dDistTol, a = dAngleTol, t0 = adTol[0], t1 = adTol[1];
        const double dFilletLength = pzOption->m_dFilletLength, dChamferLength = pzOption->m_dChamferLength;
        const st_SideFaceGroup& G = zGroup;
        // Heights are coordinates along the axis as stored, not along the up vector. Later
        // comparisons therefore come in pairs, one for each sign of s.
        const double h0 = G.m_dBottom, h1 = G.m_dTop, r0 = G.m_dBottomRadius, r1 = G.m_dTopRadius;
        // The pad grows the way its rim narrows.
        const int s = r0 > r1 ? 1 : -1;
        // With radii 6 at the bottom and 4 at the top, s is 1 and up is the axis direction; with 4
        // and 6, or with equal radii, s is -1 and up is reversed.
        const double adUp[3] = {s * zAxis.m_adDirection[0], s * zAxis.m_adDirection[1], s * zAxis.m_adDirection[2]};
        const bool bConvex = G.m_iTorusSense == 1;
        // Holds every face the searches must not return to, starting with the torus. A convex
        // torus also counts as a boss face, while a concave one is taken as the root fringe
        // further down.
        st_FaceSet zChecked = G.m_zFaces;
        st_FaceSet zCollected = bConvex ? G.m_zFaces : st_FaceSet();

        // Top planes across the torus.
        double adMid[3] = {0.0, 0.0, 0.0};
        // The reference point lies on the axis halfway up the torus, so planes are judged against
        // the middle of the torus and not against one of its rims.
        zAxis.GetPointFromCylindricalCoord(0.5 * (h0 + h1), 0.0, 0.0, adMid);
        st_IsParallelPlaneOverPlane zOverPlane(adTol, a, adMid, adUp);
        st_FaceSet zTopPlanes;
        st_EdgeSet zTopEdges;
        st_CollectConnectedFacesIf(adTol, G.m_zFaces, zChecked, zOverPlane, &zTopPlanes, &zTopEdges);
        if (zTopPlanes.empty()) {
            pzBossFaceSet->clear();
            pzHoleFaceSet->clear();
            pzRootChamferAndFilletSet->clear();
            if (pzTopFaceSet != nullptr)
                pzTopFaceSet->clear();
            return;
        }

        // Top height: the top must reach the torus' upper end.
        double X = 0.0, dTopRadius = 0.0;
        // The edges shared by the torus and the top planes give both the top height X and the top
        // radius.
        st_GetRadiusFromEdgeSet(adTol, e, zAxis, s, zTopEdges, &X, &dTopRadius);
        // For s = 1 and an upper end at 10, X = 9.5 is rejected and X = 10 passes. For s = -1 the
        // upper end is h0, and X must not lie above it in axis coordinates.
        if ((s == 1 && X - h1 < -t0) || (s == -1 && h0 - X < -t0))
            return;
        zChecked.insert(zTopPlanes.begin(), zTopPlanes.end());

        // Hole entrance: faces joined to the top over fillets near the axis.
        const st_IsNearEdgeFromAxis zNearEdge(adTol, G.CalcRadiusByTopHeight(X) - e, zAxis);
        // Returns the inner group reached from the top planes, or the list's end when there is
        // none; the fillets crossed go to pvFillet. It reads the checked faces by reference, so a
        // later call sees those added in between.
        const auto FindHole = [&](st_FaceSet* pzJoined, std::vector<AX_ELEMENT*>* pvFillet) {
            st_IsNearEdgeFromAxis zNear = zNearEdge;
            st_CollectConnectedFacesWithConvexityOverFilletIf(adTol, dFilletTol, dConvexAngle, dFilletLength, 1,
                                                              false, zTopPlanes, zChecked, zNear, nullptr, pzJoined,
                                                              pvFillet);
            auto it = pzInnerSideFaceGroupList->end();
            st_FindConnectedFaceGroup(it, *pzJoined, pzInnerSideFaceGroupList, -1, nullptr);
            return it;
        };
        // In mode 2 a hole at the top rejects the candidate; in the other modes the same search
        // runs again below to trace and measure it.
        if (pzOption->m_iHoleMode == 2) {
            st_FaceSet zJoined;
            std::vector<AX_ELEMENT*> vFillet;
            if (FindHole(&zJoined, &vFillet) != pzInnerSideFaceGroupList->end())
                return;
        }

        // Side faces next to the top must not reach above it.
        st_FaceSet zNext;
        st_CollectConnectedFaces(adTol, st_Union(zCollected, zTopPlanes), zChecked, &zNext, nullptr);
        st_FaceSet zSide;
        // Both sets must be sorted by element id for this algorithm, hence the explicit
        // comparator.
        std::set_intersection(zNext.begin(), zNext.end(), zSideFaceSet.begin(), zSideFaceSet.end(),
                              std::inserter(zSide, zSide.end()), KelCompareIdElementPtr());
        if (!zSide.empty()) {
            double adAxial[2] = {ST_INF, -ST_INF}, adRadial[2] = {ST_INF, -ST_INF};
            st_GetFacesMinMaxCylindricalCod(t1, zAxis, zSide, adAxial, adRadial);
            // The range starts inverted, and the first condition skips the test if nothing was
            // measured. With s = 1, X = 10 and a tolerance of 0.01, a side face reaching 10.02
            // rejects the candidate.
            if (adAxial[1] >= adAxial[0] && ((s == 1 && adAxial[1] > X + e) || (s == -1 && adAxial[0] < X - e)))
                return;
            zCollected.insert(zSide.begin(), zSide.end());
        }

        // Root fringe, corners and the base below them.
        st_FaceSet zFringe, zCorner;
        if (bConvex) {
            // The ring search adds its finds to the checked faces, which keeps the fringe out of
            // the base search below.
            st_CollectChamferAndFilletForBottomFace(adTol, a, dFilletTol, dConvexAngle, dFilletLength,
                                                    dChamferLength, zAxis, zCollected, &zChecked, &zFringe);
            st_CollectCornerFacesAroundRootFringe(adTol, dConvexAngle, G.m_zFaces, st_Union(zCollected, zTopPlanes),
                                                  zFringe, &zCorner);
        } else {
            zFringe = G.m_zFaces;
        }
        st_FaceSet zSeeds = st_Union(zFringe, zCorner);
        // A convex torus may stand on the base with no fringe at all; the torus itself then
        // borders the base.
        if (zSeeds.empty())
            zSeeds = G.m_zFaces;
        st_FaceSet zBase;
        st_EdgeSet zBottomEdges;
        // The seeds are excluded as well because corner faces were not added to the checked set
        // and would otherwise be taken for base faces.
        st_CollectConnectedFaces(adTol, zSeeds, st_Union(zChecked, zSeeds), &zBase, &zBottomEdges);
        *pzBottomEdgeSet = zBottomEdges;

        // Root height and radius.
        double dRootCoord = 0.0, dRootRadius = 0.0;
        // The highest root is scanned from the boss faces without the fringe. For a concave torus
        // these are at most side faces, so the top planes are added, and the torus passes its
        // minor radius and faces along.
        if (pzOption->m_bUseHighestRoot != 0) {
            st_FaceSet zScan;
            std::set_difference(zCollected.begin(), zCollected.end(), zFringe.begin(), zFringe.end(),
                                std::inserter(zScan, zScan.end()), KelCompareIdElementPtr());
            if (bConvex) {
                st_CalcBossHighestRootCoord(adTol, dFilletTol, dConvexAngle, dFilletLength, s, &zAxis, zTopPlanes, X,
                                            zScan, false, -1.0, st_FaceSet(), &dRootCoord, &dRootRadius);
            } else {
                zScan.insert(zTopPlanes.begin(), zTopPlanes.end());
                st_CalcBossHighestRootCoord(adTol, dFilletTol, dConvexAngle, dFilletLength, s, &zAxis, zTopPlanes, X,
                                            zScan, false, G.m_dMinorRadius, G.m_zFaces, &dRootCoord, &dRootRadius);
            }
        } else if (!st_CalcBossLowestRootCoord(adTol, e, a, pzOption->m_bLowestRootFlag != 0, s, &zAxis, &G, zBase,
                                               *pzBottomEdgeSet, &dRootCoord, &dRootRadius)) {
            pzBossFaceSet->clear();
            return;
        }

        // Hole down from the top.
        st_FaceSet zHole;
        double dHoleDepth = 0.0, dHoleRootDiameter = 0.0;
        if (pzOption->m_iHoleMode != 2) {
            st_FaceSet zJoined;
            std::vector<AX_ELEMENT*> vFillet;
            const auto itHole = FindHole(&zJoined, &vFillet);
            if (itHole != pzInnerSideFaceGroupList->end()) {
                // Copied because the search below receives the list itself, and the group is still
                // needed as the start of the trace.
                const st_SideFaceGroup zHoleGroup = *itHole;
                zChecked.insert(zHoleGroup.m_zFaces.begin(), zHoleGroup.m_zFaces.end());
                zChecked.insert(vFillet.begin(), vFillet.end());
                zHole = zHoleGroup.m_zFaces;
                zHole.insert(vFillet.begin(), vFillet.end());
                st_FaceSet zInnerFaces;
                for (const st_SideFaceGroup& g : *pzInnerSideFaceGroupList)
                    zInnerFaces.insert(g.m_zFaces.begin(), g.m_zFaces.end());
                st_SideFaceGroupList zTraced{zHoleGroup};
                st_FaceSet zHoleBottom;
                double dHoleBottom = 0.0;
                // The trace runs against the up direction, hence -s, starting from the entrance
                // group and bounded by the root radius found above.
                if (!st_SearchFromRootFaceGroup(adTol, e, a, dFilletTol, dConvexAngle, dFilletLength, dRootRadius,
                                                false, false, false, -s, &zAxis, &zInnerFaces,
                                                pzInnerSideFaceGroupList, &zTraced, nullptr, &zChecked, &zHole,
                                                &zHoleBottom, &dHoleBottom, nullptr, nullptr)) {
                    pzHoleFaceSet->clear();
                    return;
                }
                const st_SideFaceGroup* pzWall = nullptr;
                // The first traced group that is no chamfer is taken as the wall, so an entrance
                // chamfer does not widen the measured diameter.
                for (const st_SideFaceGroup& g : zTraced) {
                    if (!g.IsChamfer(adTol, a, dChamferLength, 0)) {
                        pzWall = &g;
                        break;
                    }
                }
                if (pzWall == nullptr) {
                    pzHoleFaceSet->clear();
                    return;
                }
                double adAxial[2] = {ST_INF, -ST_INF}, adRadial[2] = {ST_INF, -ST_INF};
                st_GetMinMaxCylindricalCodOfFaceSet(t1, zAxis, zHoleBottom, adAxial, adRadial);
                // The deepest point counts: with s = 1, X = 10, a traced bottom at 4 and bottom
                // faces reaching 3.5, the depth is 6.5. A range left at its infinite start values
                // changes nothing.
                dHoleBottom = s == 1 ? std::min(dHoleBottom, adAxial[0]) : std::max(dHoleBottom, adAxial[1]);
                // The wall is evaluated at the top height, so a tapered hole gets its diameter
                // where it would meet the top plane.
                dHoleRootDiameter = 2.0 * pzWall->CalcRadiusByTopHeight(X);
                dHoleDepth = std::fabs(X - dHoleBottom);
            }
        }

        // Measures along the up vector.
        st_MeasuredParams& M = *pzMeasuredParams;
        // Radii 6 and 4 give a diameter of 12 for a convex torus and 8 for a concave one. With no
        // side wall to measure, the top diameter repeats it and the taper is zero.
        M.m_dRootDiameter = 2.0 * (bConvex ? std::max(r0, r1) : std::min(r0, r1));
        M.m_dTopDiameter = M.m_dRootDiameter;
        M.m_dHeight = std::fabs(X - dRootCoord);
        // Expressed along the up vector: X = -3 with s = -1 becomes 3, matching the direction
        // stored below.
        M.m_dTopCoord = s == 1 ? X : -X;
        M.m_dTopAreaHalfWidth = dTopRadius;
        M.m_dTaperAngle = 0.0;
        for (int k = 0; k < 3; ++k) {
            M.m_adAxisOrigin[k] = zAxis.m_adOrigin[k];
            M.m_adAxisDirection[k] = adUp[k];
        }
        M.m_dHoleDepth = dHoleDepth;
        M.m_dHoleRootDiameter = dHoleRootDiameter;

        *pzRootChamferAndFilletSet = st_Union(zFringe, zCorner);
        *pzBossFaceSet = st_Union(st_Union(zCollected, zTopPlanes), *pzRootChamferAndFilletSet);
        *pzHoleFaceSet = zHole;
        if (pzTopFaceSet != nullptr)
            *pzTopFaceSet = zTopPlanes;
    });
}

} // namespace vuq_private_sp_CheckBoss_cpp
