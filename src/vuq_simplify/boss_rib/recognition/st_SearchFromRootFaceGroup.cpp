/*
 * Follows a boss or a hole from its root side group to its tip, one level per turn of a loop. A
 * turn checks the taper of the newest level, then looks for a side group touching it, then for a
 * flat top, and last for a wall standing on that top; a new side group starts the next turn. The
 * checked set marks faces already dealt with, the collected set gathers the candidate's faces, and
 * the steps record them level by level. When no usable top is found, a closing stage looks for
 * spherical faces instead. The caller must put the root group into the traced list beforehand.
 */
#include "vuq_simplify/boss_rib/recognition/st_SearchFromRootFaceGroup.h"

#include "vuq_simplify/boss_rib/recognition/st_BossCheckError.h"
#include "vuq_simplify/boss_rib/recognition/st_BossFaceCollectors.h"
#include "vuq_simplify/boss_rib/recognition/st_BossFaceSetQueries.h"
#include "vuq_simplify/boss_rib/recognition/st_BossPredicates.h"
#include "vuq_simplify/boss_rib/recognition/st_CheckFilletType.h"
#include "vuq_simplify/boss_rib/recognition/st_IsParallelEdgeToAxis.h"

#include "vuq_access/element_access/geometry_topology/ac_GetAnalyticFormData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/factory/ax_GetFaceFaceCommonEdges.h"
#include "vuq_topology/edge_sequence/ax_ClassifyFacesIntoConnectedFaces.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <vector>

namespace vuq_private_sp_CheckBoss_cpp {

namespace {

// Used for the open end of the axial window and for the inverted start values of the minimum and
// maximum ranges.
constexpr double ST_INF = std::numeric_limits<double>::infinity();
// Angle limits of the top search: the tip's candidates and the faces
// joined to them (the angle tolerance when the check is strict), and the
// slot test of the walls.
constexpr double ST_TOP_CANDIDATE_DEG = 80.0;
constexpr double ST_TOP_JOINED_DEG = 10.0;
constexpr double ST_SLOT_EDGE_DEG = 20.0;

// Takes ownership of an array allocated by an ax_ call: the handles are copied and the array is
// freed, so callers can loop, skip or throw without holding it. A null array or a count of zero
// gives an empty vector.
std::vector<AX_ELEMENT*> st_Take(int n, AX_ELEMENT** apz)
{
    std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr && n > 0 ? n : 0));
    void* pv = apz;
    ax_free(&pv);
    return v;
}

void st_Remove(const st_FaceSet& zFaces, st_FaceSet* pzFrom)
{
    for (AX_ELEMENT* pzFace : zFaces)
        pzFrom->erase(pzFace);
}

st_EdgeSet st_CommonEdges(const st_FaceSet& zA, const st_FaceSet& zB)
{
    std::vector<AX_ELEMENT*> v;
    st_GetCommonEdgesOfFaceSets(zA, zB, v);
    return st_EdgeSet(v.begin(), v.end());
}

// The faces excluded from the top search above a torus level: the faces
// round every edge of its fillet faces that is not on the fillet's far side.
st_FaceSet st_ExcludedAboveTorus(const double adTol[3], double dFilletTol, double dConvexAngle, double dFilletLength,
                                 const st_SideFaceGroup& zLevel, const st_SideFaceGroup& zBelow)
{
    static const char* const acName = "st_SearchFromRootFaceGroup";
    st_FaceSet zExcluded;
    std::vector<AX_ELEMENT*> vBelow(zBelow.m_zFaces.begin(), zBelow.m_zFaces.end());
    for (AX_ELEMENT* pzFace : zLevel.m_zFaces) {
        int nCommon = 0;
        AX_ELEMENT** apzCommon = nullptr;
        AX_ELEMENT* apzOne[1] = {pzFace};
        ST_BOSS_CALL("ax_Get2FaceGroupsCommonEdges",
                     ax_Get2FaceGroupsCommonEdges(1, apzOne, static_cast<int>(vBelow.size()), vBelow.data(), &nCommon,
                                                  &apzCommon));
        const std::vector<AX_ELEMENT*> vCommon = st_Take(nCommon, apzCommon);
        // A fillet face that shares no edge with the level below gives no edge to classify it
        // from, so it excludes nothing.
        if (vCommon.empty())
            continue;
        // Only the first shared edge is handed over as the starting edge, even when the two levels
        // share several.
        st_EdgeSet zFarSide;
        st_CheckFilletType(adTol, dFilletTol, dConvexAngle, dFilletLength, pzFace, vCommon[0], nullptr, nullptr,
                           &zFarSide);
        if (zFarSide.empty())
            continue;
        const st_FaceEdges zEdges(acName, pzFace);
        for (int i = 0; i < zEdges.Count(); ++i) {
            if (zFarSide.count(zEdges[i]) != 0)
                continue;
            int nFace = 0;
            AX_ELEMENT** apzFace = nullptr;
            // The faces of an edge include the fillet face itself, so it is excluded along with
            // its neighbours. The top can then be reached only across the far side.
            ST_BOSS_CALL("ax_GetEdgeAllFace", ax_GetEdgeAllFace(zEdges[i], &nFace, &apzFace));
            for (AX_ELEMENT* pz : st_Take(nFace, apzFace))
                zExcluded.insert(pz);
        }
    }
    return zExcluded;
}

// The number of connected pieces of a face set.
int st_CountPieces(const st_FaceSet& zFaces)
{
    std::vector<AX_ELEMENT*> v(zFaces.begin(), zFaces.end());
    int nGroup = 0;
    int* anSize = nullptr;
    AX_ELEMENT*** aapzGroup = nullptr;
    const int iRc =
        ax_ClassifyFacesIntoConnectedFaces(static_cast<int>(v.size()), v.data(), &nGroup, &anSize, &aapzGroup);
    // The groups and sizes are released before the return code is tested, so a failed call does
    // not leak them.
    ax_FreePointerArray(nGroup, reinterpret_cast<void***>(&aapzGroup));
    void* pv = anSize;
    ax_free(&pv);
    if (iRc != 0)
        throw KxuRuntimeErrorWithMsg("ax_ClassifyFacesIntoConnectedFaces", __FILE__, __LINE__);
    return nGroup;
}

} // namespace

bool st_IsTaperedInDirection(double dTol, const st_SideFaceGroup& zGroup, int iSense)
{
    const double r0 = zGroup.m_dBottomRadius, r1 = zGroup.m_dTopRadius;
    if (std::fabs(r1 - r0) < dTol || iSense == 0)
        return false;
    // Any non-zero sense other than 1 is read as top to bottom. With a tolerance of 0.01, radii
    // 1.0 and 2.0 are tapered for sense 1 but not for -1, and 1.0 and 1.005 for neither.
    return iSense == 1 ? r1 > r0 : r0 > r1;
}

void st_GetSphereData(AX_ELEMENT* pzFace, double adCenter[3], double* pdRadius)
{
    KXU_GUARD("st_GetSphereData", [&] {
        KXU_CHECK(pzFace != 0);
        KXU_CHECK(adCenter != 0);
        KXU_CHECK(pdRadius != 0);
        NF_SURFACE* pzSurface = nullptr;
        ST_BOSS_CALL("ax_GetFaceSurfGeometryPtr", ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface));
        const NF_SPHERE* pzSphere = nullptr;
        // The sphere is a const pointer into the surface's data and is not freed here. The search
        // calls this only for a face that st_IsSphere has accepted.
        ST_BOSS_CALL("ac_GetNbfSphere", ac_GetNbfConstSphere(pzSurface, &pzSphere));
        ST_BOSS_CALL("ac_GetSphereOrigin", ac_GetSphereOrigin(pzSphere, adCenter));
        ST_BOSS_CALL("ac_GetSphereRadius", ac_GetSphereRadius(pzSphere, pdRadius));
    });
}

// iDirection has to be +1 or -1: it is compared with 1 to choose the window and the level's end,
// but also multiplied into the up direction and the height of a dome.
bool st_SearchFromRootFaceGroup(const double adTol[3], double dDistTol, double dAngleTol, double dFilletTol,
                                double dConvexAngle, double dFilletLength, double dMaxDiameter, bool bStrict,
                                bool bOuter, bool bCheck, int iDirection, const st_AxisData* pzAxis,
                                const st_FaceSet* pzOuterSideFaces, st_SideFaceGroupList* pzSideFaceGroupList,
                                st_SideFaceGroupList* pzTracedSideFaceGroupList,
                                std::vector<st_OuterStepInfo>* pvzOuterStepInfo, st_FaceSet* pzCheckedFaceSet,
                                st_FaceSet* pzCollectedFaceSet, st_FaceSet* pzLastCheckedFaceSet, double* pdTipHeight,
                                double* pdTipRadius, bool* pbSpherical)
{
    return KXU_GUARD("st_SearchFromRootFaceGroup", [&]() -> bool {
        KXU_CHECK(pzSideFaceGroupList != 0);
        KXU_CHECK(pzTracedSideFaceGroupList != 0);
        KXU_CHECK(pzCheckedFaceSet != 0);
        KXU_CHECK(pzCollectedFaceSet != 0);
        KXU_CHECK(pzLastCheckedFaceSet != 0);
        KXU_CHECK(pdTipHeight != 0);
        KXU_CHECK(pzAxis != nullptr && pzOuterSideFaces != nullptr);
        KXU_CHECK(!pzTracedSideFaceGroupList->empty());
        if (pdTipRadius != nullptr)
            *pdTipRadius = 0.0;
        if (pbSpherical != nullptr)
            *pbSpherical = false;
        const double e = dDistTol;
        std::vector<st_OuterStepInfo> vStep;
        // The first step is built from the whole traced list and takes over the faces collected so
        // far; later steps start from a single group.
        vStep.emplace_back(*pzTracedSideFaceGroupList);
        vStep.back().m_zStepFaces.insert(pzCollectedFaceSet->begin(), pzCollectedFaceSet->end());
        // Only the collected set is emptied. The checked set keeps its faces, and groups a boss
        // has moved out of the side list are not put back.
        const auto reject = [&]() {
            pzCollectedFaceSet->clear();
            return false;
        };
        // A group taken by the climb: out of the side list for a boss, a copy
        // for a hole.
        const auto climb = [&](st_SideFaceGroupList::iterator itGroup) {
            // Splicing moves the list node without copying it, so the iterator and references to
            // the group stay valid.
            if (bOuter)
                pzTracedSideFaceGroupList->splice(pzTracedSideFaceGroupList->end(), *pzSideFaceGroupList, itGroup);
            else
                pzTracedSideFaceGroupList->push_back(*itGroup);
        };
        int iSense = iDirection;
        // bFacing tells whether the top sought looks along the direction of travel, as on a boss,
        // or back against it, as on the floor of a hole. bNarrowing is set once a level's radii
        // differ by the tolerance, or when a hole turns.
        bool bFacing = bOuter, bNarrowing = false;
        bool bTip = false; // the loop left for the dome or the last level
        while (true) {
            st_SideFaceGroup& zLevel = pzTracedSideFaceGroupList->back();
            const double r0 = zLevel.m_dBottomRadius, r1 = zLevel.m_dTopRadius;
            // True means that the level widens in the sense iSense. A boss going up with radius
            // 0.5 at the bottom and 1.0 at the top is dropped here.
            if (st_IsTaperedInDirection(e, zLevel, iSense)) {
                if (bOuter)
                    return reject();
                // A hole that has turned is dropped when a level narrows again. One that has not
                // turned but has narrowed ends before the widening level: going down, a level from
                // 1.0 to 0.5 is kept and a following one from 0.5 to 1.0 is given back.
                if (bNarrowing) {
                    if (bFacing)
                        return reject();
                    // The faces have to be removed before pop_back, which destroys the group that
                    // zLevel refers to.
                    st_Remove(zLevel.m_zFaces, pzCheckedFaceSet);
                    st_Remove(zLevel.m_zFaces, pzCollectedFaceSet);
                    pzTracedSideFaceGroupList->pop_back();
                    bTip = true;
                    break;
                }
                // A hole that widens inwards turns once.
                bFacing = true;
                // With the sense reversed, the taper test now reports levels that narrow along the
                // direction of travel.
                iSense = -iDirection;
                bNarrowing = true;
            } else {
                // A cylinder leaves the flag alone, so a hole with a straight first level can
                // still turn at a later one.
                if (!bNarrowing && std::fabs(r1 - r0) >= e)
                    bNarrowing = true;
                if (bOuter && bCheck) {
                    // A side edge along the axis between the wall and a
                    // fillet is a slot cut into the wall.
                    st_AcceptAnyFace zAny;
                    st_FaceSet zBeyond;
                    std::vector<AX_ELEMENT*> vFillet;
                    // An empty set is passed in place of the checked set, so faces visited earlier
                    // are considered too.
                    st_CollectConnectedFacesWithConvexityOverFilletIf(adTol, dFilletTol, dConvexAngle, dFilletLength,
                                                                      1, false, zLevel.m_zFaces, st_FaceSet(), zAny,
                                                                      nullptr, &zBeyond, &vFillet);
                    // Only edges shared directly with the wall are tested. The circular edge
                    // between a cylinder and its flat top runs at 90 degrees to the axis and
                    // passes.
                    for (AX_ELEMENT* pzEdge : st_CommonEdges(zLevel.m_zFaces, zBeyond))
                        if (st_IsParallelEdgeToAxis(adTol, ST_SLOT_EDGE_DEG, pzEdge, *pzAxis))
                            return reject();
                }
            }
            st_FaceSet zTouching;
            st_CollectConnectedFaces(adTol, zLevel.m_zFaces, *pzCheckedFaceSet, &zTouching, nullptr);
            const double dMid = 0.5 * (zLevel.m_dBottom + zLevel.m_dTop);
            // The window covers the half line from the middle of the level onwards. For a level
            // from 2.0 to 3.0 it is 2.5 to infinity going up, and minus infinity to 2.5 going
            // down.
            const double adWindow[2] = {iDirection == 1 ? dMid : -ST_INF, iDirection == 1 ? ST_INF : dMid};
            auto itNext = pzSideFaceGroupList->end();
            st_FindConnectedFaceGroup(itNext, zTouching, pzSideFaceGroupList, 0, adWindow);
            if (itNext != pzSideFaceGroupList->end()) {
                // The faces are marked before the next turn so that the search from the new level
                // does not lead back to them.
                pzCheckedFaceSet->insert(itNext->m_zFaces.begin(), itNext->m_zFaces.end());
                pzCollectedFaceSet->insert(itNext->m_zFaces.begin(), itNext->m_zFaces.end());
                // This must come before the new step is appended, because vStep.back() still has
                // to be the step that ends at this boundary. The shared edges give that step its
                // top coordinate.
                const st_EdgeSet zBoundary = st_CommonEdges(vStep.back().m_zStepFaces, itNext->m_zFaces);
                st_GetRadiusFromEdgeSet(adTol, e, *pzAxis, iDirection, zBoundary, &vStep.back().m_dTopCoord, nullptr);
                vStep.emplace_back(*itNext);
                climb(itNext);
                continue;
            }

            // No wall goes on: look for the top.
            double adUp[3];
            // For a hole traced down a +z axis, iDirection is -1 and the result is +z, since the
            // floor looks back to the opening. After the turn it is -z.
            for (int k = 0; k < 3; ++k)
                adUp[k] = pzAxis->m_adDirection[k] * (bFacing ? iDirection : -iDirection);
            st_FaceSet zExcluded;
            // Needs a level below the torus to tell the near side of its fillet faces from the far
            // side, hence the size test.
            if (zLevel.m_uSurfaceKind == 5 && pzTracedSideFaceGroupList->size() > 1)
                zExcluded = st_ExcludedAboveTorus(adTol, dFilletTol, dConvexAngle, dFilletLength, zLevel,
                                                  *std::prev(pzTracedSideFaceGroupList->end(), 2));
            // Besides filtering faces, this predicate keeps the axial extent that the test for
            // separate pieces reads later.
            st_IsVerticalPlaneToAxis zFlat(adTol, bStrict ? dAngleTol : ST_TOP_CANDIDATE_DEG, adUp);
            zFlat.m_zExcludedFaces = zExcluded;
            const int iTopSense = bFacing ? 1 : -1;
            // The top is sought across edges of sense 1 when it faces along the travel and -1
            // otherwise. Tangent transitions are admitted only if the level's torus sense agrees.
            const bool bAcceptTangent = iTopSense == zLevel.m_iTorusSense;
            st_FaceSet zCandidates;
            st_EdgeSet zTipEdges;
            std::vector<AX_ELEMENT*> vFillet;
            st_CollectConnectedFacesWithConvexityOverFilletIf(adTol, dFilletTol, dConvexAngle, dFilletLength,
                                                              iTopSense, bAcceptTangent, zLevel.m_zFaces,
                                                              *pzCheckedFaceSet, zFlat, &zTipEdges, &zCandidates,
                                                              &vFillet);
            // A second attempt uses the angle tolerance as the convexity limit, so that shallower
            // edges can count as well. It is pointless unless that tolerance is the smaller of the
            // two; with both at 1.0 it is skipped.
            if (!bAcceptTangent && zCandidates.empty() && dAngleTol < dConvexAngle)
                st_CollectConnectedFacesWithConvexityOverFilletIf(adTol, dFilletTol, dAngleTol, dFilletLength,
                                                                  iTopSense, bAcceptTangent, zLevel.m_zFaces,
                                                                  *pzCheckedFaceSet, zFlat, &zTipEdges, &zCandidates,
                                                                  &vFillet);
            if (zCandidates.empty()) {
                bTip = true;
                break;
            }
            // Candidates and fillets are marked first, so that the neighbour search below does not
            // return them.
            pzCheckedFaceSet->insert(zCandidates.begin(), zCandidates.end());
            pzCheckedFaceSet->insert(vFillet.begin(), vFillet.end());
            st_GetRadiusFromEdgeSet(adTol, e, *pzAxis, iDirection, zTipEdges, &vStep.back().m_dTopCoord, nullptr);
            pzCollectedFaceSet->insert(vFillet.begin(), vFillet.end());
            // Fillets between the wall and its top belong to the step below the top, unlike
            // shoulder fillets, which go to the step above.
            vStep.back().m_zStepFaces.insert(vFillet.begin(), vFillet.end());
            // The faces joined to the candidates that lie flat as well.
            st_IsVerticalPlaneToAxis zFlatter(adTol, bStrict ? dAngleTol : ST_TOP_JOINED_DEG, adUp);
            zFlatter.m_zExcludedFaces = zExcluded;
            // zTop starts with the candidates, so they stay even if they would fail the tighter
            // limit. When not strict, candidates are judged by 80 degrees and the faces joined to
            // them by 10.
            st_FaceSet zJoined, zTop = zCandidates;
            st_CollectConnectedFaces(adTol, zCandidates, *pzCheckedFaceSet, &zJoined, nullptr);
            st_CollectConnectedFacesRecursivelyIf(adTol, zJoined, zFlatter, pzCheckedFaceSet, &zTop);
            pzCollectedFaceSet->insert(zTop.begin(), zTop.end());
            vStep.back().m_zTopFaces.insert(zTop.begin(), zTop.end());
            vStep.back().m_zStepFaces.insert(zTop.begin(), zTop.end());
            // Separate pieces are accepted at one height, as when a groove divides the top. Pieces
            // at 3.0 and 3.2 with a tolerance of 0.01 are not: a boss is dropped, and a hole gives
            // up this top and ends at its wall.
            if (st_CountPieces(zTop) > 1 && zFlat.m_dMaxAxial - zFlat.m_dMinAxial > e) {
                if (bOuter)
                    return reject();
                st_Remove(zTop, pzCheckedFaceSet);
                st_Remove(zTop, pzCollectedFaceSet);
                bTip = true;
                break;
            }
            if (!bOuter) {
                double adAxial[2] = {ST_INF, -ST_INF}, adRadial[2] = {ST_INF, -ST_INF};
                st_GetMinMaxCylindricalCodOfFaceSet(adTol[1], *pzAxis, zTop, adAxial, adRadial);
                // A floor must not reach beyond the smaller wall radius: for a cone from 1.0 to
                // 0.5 and a tolerance of 0.01, an outer radius of 0.5 passes and 0.6 does not.
                // After the turn the face must lie outside the larger radius instead; with a wall
                // of 1.0, one starting at 0.8 is refused.
                const bool bRejected = bFacing ? (std::max(r0, r1) - adRadial[0] > e || dMaxDiameter < adRadial[1])
                                               : adRadial[1] > std::min(r0, r1) + e;
                if (bRejected) {
                    st_Remove(zTop, pzCheckedFaceSet);
                    st_Remove(zTop, pzCollectedFaceSet);
                    bTip = true;
                    break;
                }
            }
            // A wall standing on the top makes it a shoulder.
            st_IsInFaceSet zInOuter{{adTol[0], adTol[1], adTol[2]}, *pzOuterSideFaces};
            st_FaceSet zWalls;
            std::vector<AX_ELEMENT*> vShoulderFillet;
            // The convexity sought is the reverse of the one that led to the top: on a boss the
            // wall below meets the top at a convex edge, and a wall standing on it at a concave
            // one.
            st_CollectConnectedFacesWithConvexityOverFilletIf(adTol, dFilletTol, dConvexAngle, dFilletLength,
                                                              bFacing ? -1 : 1, true, zTop, *pzCheckedFaceSet,
                                                              zInOuter, nullptr, &zWalls, &vShoulderFillet);
            auto itUpper = pzSideFaceGroupList->end();
            st_FindConnectedFaceGroup(itUpper, zWalls, pzSideFaceGroupList, 1, nullptr);
            if (itUpper == pzSideFaceGroupList->end()) {
                *pzLastCheckedFaceSet = zTop;
                // Height and radius come from the edges between the wall and the top, so a
                // cylinder of radius 1.0 ending at 3.5 gives 3.5 and 1.0. bTip stays false and the
                // closing stage is skipped.
                st_GetRadiusFromEdgeSet(adTol, e, *pzAxis, iDirection, zTipEdges, pdTipHeight, pdTipRadius);
                break;
            }
            pzCheckedFaceSet->insert(vShoulderFillet.begin(), vShoulderFillet.end());
            pzCollectedFaceSet->insert(vShoulderFillet.begin(), vShoulderFillet.end());
            pzCheckedFaceSet->insert(itUpper->m_zFaces.begin(), itUpper->m_zFaces.end());
            pzCollectedFaceSet->insert(itUpper->m_zFaces.begin(), itUpper->m_zFaces.end());
            // The step below keeps the height of the shoulder as its top: cylinders of height 1.0
            // and 1.0 on a base at 2.0 give steps ending at 3.0 and 4.0.
            vStep.emplace_back(*itUpper);
            vStep.back().m_zRootFringeFaces.insert(vShoulderFillet.begin(), vShoulderFillet.end());
            vStep.back().m_zStepFaces.insert(vShoulderFillet.begin(), vShoulderFillet.end());
            climb(itUpper);
        }
        if (bTip) {
            // A strict search accepts nothing but a flat top, so neither a dome nor a bare wall
            // end will do.
            if (bStrict)
                return reject();
            pzLastCheckedFaceSet->clear();
            if (!pzTracedSideFaceGroupList->empty()) {
                const st_SideFaceGroup& zLevel = pzTracedSideFaceGroupList->back();
                *pdTipHeight = iDirection == 1 ? zLevel.m_dTop : zLevel.m_dBottom;
                // Provisional: the level's own end in the direction of travel, replaced below if a
                // sphere is found.
                vStep.back().m_dTopCoord = *pdTipHeight;
                st_IsG1ContinuousEdge zSmooth{{adTol[0], adTol[1], adTol[2]}, dAngleTol, 0};
                st_FaceSet zSmoothFaces, zSpheres;
                // A dome must join the wall smoothly. Smooth neighbours only seed the walk, and
                // those that are not spheres are left out; faces already checked are not
                // considered.
                st_CollectConnectedFacesIf(adTol, zLevel.m_zFaces, *pzCheckedFaceSet, zSmooth, &zSmoothFaces,
                                           nullptr);
                st_IsSphere zSphere{{adTol[0], adTol[1], adTol[2]}};
                st_CollectConnectedFacesRecursivelyIf(adTol, zSmoothFaces, zSphere, pzCheckedFaceSet, &zSpheres);
                if (!zSpheres.empty()) {
                    pzCollectedFaceSet->insert(zSpheres.begin(), zSpheres.end());
                    vStep.back().m_zStepFaces.insert(zSpheres.begin(), zSpheres.end());
                    *pzLastCheckedFaceSet = zSpheres;
                    double adCentre[3] = {0, 0, 0}, dRadius = 0.0, dAxial = 0.0;
                    // One face is enough for the measurement because the pieces of a dome are
                    // taken to lie on the same sphere.
                    st_GetSphereData(*zSpheres.begin(), adCentre, &dRadius);
                    pzAxis->GetCylindricalCoord(adTol[1], adCentre, &dAxial, nullptr, nullptr);
                    *pdTipHeight = dAxial + iDirection * dRadius;
                    // The tip is the sphere's extreme point along the travel: with the centre at
                    // 3.0 and radius 1.0 it is 4.0 going up and 2.0 going down.
                    vStep.back().m_dTopCoord = *pdTipHeight;
                    if (pbSpherical != nullptr)
                        *pbSpherical = true;
                } else {
                    *pzLastCheckedFaceSet = zLevel.m_zFaces;
                }
            }
        }
        // The steps are built locally and handed over only here, so a rejected search or an
        // exception leaves the caller's vector as it was.
        if (pvzOuterStepInfo != nullptr)
            *pvzOuterStepInfo = std::move(vStep);
        return true;
    });
}

} // namespace vuq_private_sp_CheckBoss_cpp
