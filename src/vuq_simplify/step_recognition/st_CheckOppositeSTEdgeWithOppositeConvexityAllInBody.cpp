/*
 * Looks on each SFace for a convex and a concave STEdge that run opposite each other, and marks
 * the pair when such pairs border nearly the whole SFace, as they do on the wall of a step. For
 * each SFace, the SLoops are copied into temporary loops, a search over these yields uv curve
 * pairs, and the pairs are merged into records per STEdge pair. The records are then filtered by
 * sharpness, convexity, width and angle. The survivors are judged together by a perimeter test,
 * and only if it passes do they become attributes. Pairs and records point into the temporary
 * loops, so these must outlive them.
 */
#include "vuq_simplify/step_recognition/st_CheckOppositeSTEdgeWithOppositeConvexityAllInBody.h"

#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_length.h"
#include "vecmath/hx_vector.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_simplify/step_recognition/st_UvcAtSideOfFaces.h"
#include "vuq_simplify/free_edge_filling/sp_OppositeSideEdgeSearchSettings.h"
#include "vuq_simplify/free_edge_filling/sp_SearchOppositeSideEdgesInLoops.h"
#include "vuq_simplify/step_recognition/sp_CalcUvc3DCurveLength.h"
#include "vuq_simplify/hole_recognition/sp_CheckConvexityBetweenFacesAtOneEdgeWithStrictCheck.h"
#include "vuq_simplify/step_recognition/sp_HandleOppositeUvcPairAttr.h"
#include "vuq_simplify/step_recognition/sp_SetFaceAngleAtEdge.h"
#include "vuq_simplify/step_recognition/st_CreateConvexoConcaveSTEdgePairAttr.h"
#include "vuq_topology/edge_sequence/st_EdgeSequenceHolders.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

const double PI = 3.14159265358979323846;

// The temporary loops of one SFace's check, deleted on every way out.
struct st_TempLoops {
    std::vector<AX_ELEMENT*> vpzLoop;
    st_TempLoops() = default;
    // Not copyable, because two holders of the same loops would both delete them.
    st_TempLoops(const st_TempLoops&) = delete;
    st_TempLoops& operator=(const st_TempLoops&) = delete;
    // A destructor has no return code to give, so a loop that cannot be deleted is logged and the
    // remaining ones are still tried.
    ~st_TempLoops()
    {
        for (AX_ELEMENT* pzLoop : vpzLoop)
            if (pzLoop != nullptr && ax_dellop(1, pzLoop) != 0)
                ax_Warn("st_CheckOppositeSTEdgeWithOppositeConvexityInSFace", 99, "ax_dellop");
    }
};

// The opposite-uv-curve pairs one search made: they name uv curves of the
// temporary loops, so they go with them.
struct st_MadePairs {
    // Holds every pair the search returned, including those that never reached a record, so none
    // stays behind after the check.
    std::vector<AX_ELEMENT*> vpzPair;
    st_MadePairs() = default;
    st_MadePairs(const st_MadePairs&) = delete;
    st_MadePairs& operator=(const st_MadePairs&) = delete;
    ~st_MadePairs()
    {
        for (AX_ELEMENT* pzPair : vpzPair)
            if (pzPair != nullptr && ax_delatr(&pzPair) != 0)
                ax_Warn("st_CheckOppositeSTEdgeWithOppositeConvexityInSFace", 99, "ax_delatr");
    }
};

// Reports failure by raising, so it must be called inside a KXU_GUARD_RC body, which turns the
// raise into a return code. The same holds for the next helpers that use AX_RAISE.
std::vector<AX_ELEMENT*> st_SFaceSLoops(AX_ELEMENT* pzSFace)
{
    int n = 0;
    StAxArrayHolder<AX_ELEMENT*> z;
    if (ax_GetSFaceAllSLoop(pzSFace, &n, &z.p) != 0)
        AX_RAISE("ax_GetSFaceAllSLoop");
    // The count is trusted only when an array came back; a null array gives an empty vector
    // whatever n says. The elements are copied because the holder releases the array on return.
    return std::vector<AX_ELEMENT*>(z.p, z.p + (z.p != nullptr ? n : 0));
}

std::vector<AX_ELEMENT*> st_SLoopSTEdges(AX_ELEMENT* pzSLoop)
{
    int n = 0;
    StAxArrayHolder<AX_ELEMENT*> z;
    if (ax_GetSLoopAllSTEdge(pzSLoop, &n, &z.p) != 0)
        AX_RAISE("ax_GetSLoopAllSTEdge");
    return std::vector<AX_ELEMENT*>(z.p, z.p + (z.p != nullptr ? n : 0));
}

// An unknown convexity on either side answers false, just as two equal ones do.
bool st_IsOpposite(int eA, int eB)
{
    return (eA == AX_SEDGE_CONVEXITY_CONVEX && eB == AX_SEDGE_CONVEXITY_CONCAVE) ||
           (eA == AX_SEDGE_CONVEXITY_CONCAVE && eB == AX_SEDGE_CONVEXITY_CONVEX);
}

// May do more than read: the first call for an SEdge works the convexity out from the faces and
// stores it there.
int st_Convexity(AX_ELEMENT* pzSTEdge)
{
    int eType = AX_SEDGE_CONVEXITY_UNKNOWN;
    if (st_GetSEdgeConvexityTypeFromSTEdge(pzSTEdge, &eType) != 0)
        AX_RAISE("st_GetSEdgeConvexityTypeFromSTEdge");
    return eType;
}

void st_SwapLoc(double aadLoc[2][3])
{
    for (int k = 0; k < 3; ++k)
        std::swap(aadLoc[0][k], aadLoc[1][k]);
}

// A searched pair with its maximum width and the two points where that width was measured, one per
// side. It is filled before the STEdges are looked up so that the pairs can first be sorted by
// width.
struct st_Candidate {
    AX_ELEMENT* pzPair = nullptr;
    double dWidth = 0.0;
    double aadLoc[2][3] = {{0, 0, 0}, {0, 0, 0}};
};

} // namespace

// Takes dAngleTol in degrees and hands it on in radians. With nTargetSFace of 1 or more only the
// given SFaces are checked, otherwise all SFaces of the body.
int st_CheckOppositeSTEdgeWithOppositeConvexityAllInBody(AX_ELEMENT* pzBody, double dHeightLimit, double dAngleTol,
                                                         int iSearchOption, int nTargetSFace,
                                                         AX_ELEMENT* const* apzTargetSFace)
{
    static const char* const acName = "st_CheckOppositeSTEdgeWithOppositeConvexityAllInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzBody != nullptr);
        // The later width test is a strict "less than", so the limit is raised by the model
        // tolerance to let in a step exactly as high as the limit: with limit 5 and tolerance
        // 0.01, a width of 5.0 passes against 5.01. A negative limit means no limit and must stay
        // negative.
        if (dHeightLimit > 0.0) {
            double dTol0 = 0.0;
            if (ax_GetTolByIndex(0, &dTol0) != 0)
                AX_RAISE("ax_GetTolByIndex");
            dHeightLimit += dTol0;
        }
        // 15 degrees becomes about 0.262. A negative tolerance keeps its sign, which later selects
        // the built-in angle test instead of the caller's.
        const double dAngleRad = dAngleTol * PI / 180.0;
        std::vector<AX_ELEMENT*> vpzSFace;
        if (nTargetSFace >= 1) {
            AX_CHECK(apzTargetSFace != nullptr);
            vpzSFace.assign(apzTargetSFace, apzTargetSFace + nTargetSFace);
        } else {
            int n = 0;
            StAxArrayHolder<AX_ELEMENT*> z;
            if (ax_GetBodyAllSFace(pzBody, &n, &z.p) != 0)
                AX_RAISE("ax_GetBodyAllSFace");
            vpzSFace.assign(z.p, z.p + (z.p != nullptr ? n : 0));
        }
        // A failing SFace is logged and the rest are still checked, so one bad SFace does not make
        // the whole body fail.
        for (AX_ELEMENT* pzSFace : vpzSFace)
            if (const int iRc = st_CheckOppositeSTEdgeWithOppositeConvexityInSFace(pzSFace, dHeightLimit, dAngleRad,
                                                                                   iSearchOption))
                ax_Warn(acName, iRc, "st_CheckOppositeSTEdgeWithOppositeConvexityInSFace");
        return 0;
    });
}

// Here dAngleTol is in radians, unlike in the body function. An SFace that has nothing to mark
// still returns 0.
int st_CheckOppositeSTEdgeWithOppositeConvexityInSFace(AX_ELEMENT* pzSFace, double dHeightLimit, double dAngleTol,
                                                       int iSearchOption)
{
    static const char* const acName = "st_CheckOppositeSTEdgeWithOppositeConvexityInSFace";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzSFace != nullptr);
        // Without both a convex and a concave STEdge no pair can form, so the costly temporary
        // loops and the search are avoided. A failure in this test also reads as "no" and skips
        // the SFace.
        if (!st_IsSFaceWithMixedConvexity(pzSFace))
            return 0;
        const std::vector<AX_ELEMENT*> vpzSLoop = st_SFaceSLoops(pzSFace);
        // The mixed-convexity test stops as soon as it has seen both kinds, so this pass works out
        // and stores the convexity of the STEdges it did not reach. Failures are only logged here.
        for (AX_ELEMENT* pzSLoop : vpzSLoop)
            if (const int iRc = st_FixConvexityFlagInSLoop(pzSLoop))
                ax_Warn("st_FixConvexityFlagInSFace", iRc, "st_FixConvexityFlagInSLoop");
        st_TempLoops zLoops;
        st_Uvc2STEdgeMap zUvc2STEdge;
        // All SLoops fill one shared map, since a pair may join curves from two different loops,
        // such as an outer and an inner one.
        for (AX_ELEMENT* pzSLoop : vpzSLoop) {
            AX_ELEMENT* pzLoop = nullptr;
            const int iRc = ax_CreateSLoopTemporaryLoop(pzSLoop, &pzLoop, &zUvc2STEdge);
            // Taken over before the return code is looked at, so a loop handed back by a failed
            // call is deleted as well.
            if (pzLoop != nullptr)
                zLoops.vpzLoop.push_back(pzLoop);
            if (iRc != 0)
                AX_RAISE("ax_CreateSLoopTemporaryLoop");
        }
        std::vector<st_STEdgePairInfo> vzInfo;
        st_SameConvexityMap zSameConvexity;
        // Must be declared after zLoops: locals are destroyed in reverse order, so the pairs are
        // deleted while the uv curves they refer to still exist.
        st_MadePairs zPairs;
        if (st_GetOppositeSTEdgeFromSFace(dHeightLimit, static_cast<int>(zLoops.vpzLoop.size()),
                                          zLoops.vpzLoop.data(), iSearchOption, zUvc2STEdge, &vzInfo,
                                          &zSameConvexity, &zPairs.vpzPair) != 0)
            AX_RAISE("st_GetOppositeSTEdgeFromSFace");

        std::vector<st_STEdgePairInfo> vzKept;
        for (st_STEdgePairInfo& zInfo : vzInfo) {
            if (!st_IsSTEdge4SharpEdge(zInfo.pzConvexSTEdge) || !st_IsSTEdge4SharpEdge(zInfo.pzConcaveSTEdge))
                continue;
            const int eA = st_Convexity(zInfo.pzConvexSTEdge);
            const int eB = st_Convexity(zInfo.pzConcaveSTEdge);
            if (!st_IsOpposite(eA, eB))
                continue;
            // The width is that of the record's main pair, and merging lets a wider pair take the
            // lead. A record that began with width 3 can thus fail a limit of 5 after a pair of
            // width 8 has joined it. Writing the test as a negated "less than" also drops a width
            // that is not a number.
            if (dHeightLimit >= 0.0 && !(zInfo.dWidth < dHeightLimit))
                continue;
            if (st_IsSTEdgePairWholeLoop(zInfo, zUvc2STEdge))
                continue;
            double adAngle[2] = {0.0, 0.0};
            double dBetween = 0.0;
            const int iAngle =
                st_CalcAngleBetweenWallAndAdjacentFaces(zInfo.pzMainPair, pzSFace, zInfo.aadLoc, adAngle, &dBetween);
            if (iAngle != 0) {
                // A degenerate normal (-1) gives no angle to judge the record by.
                if (iAngle > 0)
                    ax_Warn(acName, iAngle, "st_CalcAngleBetweenWallAndAdjacentFaces");
                continue;
            }
            bool bAccept = true;
            // With a tolerance given, only the angle at the second, concave side is tested against
            // a right angle. For 15 degrees, 80 passes (10 off) and 70 does not (20 off); the
            // angle at the convex side plays no part.
            if (dAngleTol >= 0.0) {
                bAccept = std::fabs(adAngle[1] - PI / 2.0) <= dAngleTol;
            } else {
                // Without a tolerance both sides must be within 20 degrees (PI / 9) of a right
                // angle, or the two neighbouring faces must be nearly parallel. A wall leaning at
                // 60 degrees is 30 off, yet it is accepted when the faces above and below it are
                // parallel.
                for (int i = 0; i < 2; ++i)
                    if (std::fabs(adAngle[i] - PI / 2.0) > PI / 9.0) {
                        // The normals carry no face direction, so parallel neighbours may read as
                        // 0 or as 180 degrees; both ends of the range count, up to 20 and from
                        // 160.
                        bAccept = dBetween <= PI / 9.0 || dBetween >= PI - PI / 9.0;
                        // The angle between the neighbours is the same for both sides, so the
                        // first side that is off already settles the answer.
                        break;
                    }
            }
            if (!bAccept)
                continue;
            // Puts the convex STEdge first, and its location with it, so that both fields and both
            // points keep the same order for the attribute. This has to come after the angle
            // calculation, which matches the locations to the sides of the main pair.
            if (eA == AX_SEDGE_CONVEXITY_CONCAVE) {
                std::swap(zInfo.pzConvexSTEdge, zInfo.pzConcaveSTEdge);
                st_SwapLoc(zInfo.aadLoc);
            }
            vzKept.push_back(zInfo);
        }
        // All or nothing for the SFace: the kept records must together cover its boundary. Records
        // rejected above do not count towards it, so one dropped pair can cost the others their
        // attributes.
        if (st_IsWallSFace(pzSFace, dHeightLimit, vzKept, zSameConvexity))
            for (const st_STEdgePairInfo& zInfo : vzKept)
                if (const int iRc =
                        st_CreateConvexoConcaveSTEdgePairAttr(zInfo, pzSFace, zUvc2STEdge, dHeightLimit, dAngleTol))
                    ax_Warn(acName, iRc, "st_CreateConvexoConcaveSTEdgePairAttr");
        return 0;
    });
}

// Turns the curve pairs found in the loops into two results: records of opposite convexity in
// pvzInfo, and sets of STEdges that face one of their own convexity in pzSameConvexity. The second
// is used later as evidence against a wall. The records keep pointers to the pairs, so the pairs
// must live as long as the records are used.
int st_GetOppositeSTEdgeFromSFace(double dHeightLimit, int nLoop, AX_ELEMENT* const* apzLoop, int iSearchOption,
                                  const st_Uvc2STEdgeMap& zUvc2STEdge, std::vector<st_STEdgePairInfo>* pvzInfo,
                                  st_SameConvexityMap* pzSameConvexity, std::vector<AX_ELEMENT*>* pvzMadePair)
{
    static const char* const acName = "st_GetOppositeSTEdgeFromSFace";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pvzInfo && pzSameConvexity);
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        int nAttr = 0;
        StAxArrayHolder<AX_ELEMENT*> zAttr;
        {
            // The 60 degree tolerance applies to this search alone; the braces end the guard's
            // life right after it, so later code sees the previous setting again.
            const KspAutoRestoreOppositeEdgeAngleTol zAngle(PI / 3.0);
            if (sp_SearchOppositeSideEdgesInLoops(adTol, nLoop, apzLoop, SP_OPPOSITE_SEARCH_PAIR, iSearchOption,
                                                  &nAttr, &zAttr.p) != 0)
                AX_RAISE("sp_SearchOppositeSideEdgesInLoops");
        }
        // Keeps the insertion and the loop below from reading through a null array.
        if (zAttr.p == nullptr)
            nAttr = 0;
        // Handed to the caller before anything else can raise, so that the pairs are deleted even
        // when this function fails later on.
        if (pvzMadePair != nullptr)
            pvzMadePair->insert(pvzMadePair->end(), zAttr.p, zAttr.p + nAttr);

        std::vector<st_Candidate> vzCand;
        for (int i = 0; i < nAttr; ++i) {
            st_Candidate z;
            z.pzPair = zAttr.p[i];
            // A negative code means the pair has no usable width and is passed over quietly; a
            // positive one is a real failure and is logged. Either way the other pairs go on.
            const int iRc = sp_CalcOppositeUvcPairMaxWidth(z.pzPair, dHeightLimit, &z.dWidth, z.aadLoc, nullptr);
            if (iRc < 0)
                continue;
            if (iRc > 0) {
                ax_Warn(acName, iRc, "sp_CalcOppositeUvcPairMaxWidth");
                continue;
            }
            vzCand.push_back(z);
        }
        // Narrow pairs must come first: they open the records, and the crossing test for a wide
        // pair can only compare it with narrower pairs already recorded. The stable sort keeps the
        // search order among equal widths, so results do not vary from run to run.
        std::stable_sort(vzCand.begin(), vzCand.end(),
                         [](const st_Candidate& a, const st_Candidate& b) { return a.dWidth < b.dWidth; });

        for (st_Candidate& z : vzCand) {
            AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
            if (const int iRc = sp_GetInfoOppositeUvcPairAttr(z.pzPair, &apzUvc[0], &apzUvc[1])) {
                ax_Warn(acName, iRc, "sp_GetInfoOppositeUvcPairAttr");
                continue;
            }
            // Both curves must lead back to an STEdge of this SFace; a pair with a curve unknown
            // to the map cannot be judged and is skipped.
            const auto it0 = zUvc2STEdge.find(apzUvc[0]);
            const auto it1 = zUvc2STEdge.find(apzUvc[1]);
            if (it0 == zUvc2STEdge.end() || it1 == zUvc2STEdge.end())
                continue;
            AX_ELEMENT* apzSTEdge[2] = {it0->second, it1->second};
            const int eA = st_Convexity(apzSTEdge[0]);
            const int eB = st_Convexity(apzSTEdge[1]);
            if (eA == AX_SEDGE_CONVEXITY_CONVEX && eB == AX_SEDGE_CONVEXITY_CONCAVE) {
                if (st_AddSTEdgePairInfo2Vector(z.pzPair, apzSTEdge, dHeightLimit, z.dWidth, z.aadLoc, pvzInfo) != 0)
                    AX_RAISE("st_AddSTEdgePairInfo2Vector");
            } else if (eA == AX_SEDGE_CONVEXITY_CONCAVE && eB == AX_SEDGE_CONVEXITY_CONVEX) {
                // The attribute itself is turned round, not just the local arrays. The angle and
                // length functions read the sides from the attribute, and the caller takes side 1
                // as the concave one. If the swap fails the pair is dropped rather than recorded
                // with mixed sides.
                if (const int iRc = sp_SwapOppositeUvcPairSide(z.pzPair)) {
                    ax_Warn(acName, iRc, "sp_SwapOppositeUvcPairSide");
                    continue;
                }
                std::swap(apzSTEdge[0], apzSTEdge[1]);
                st_SwapLoc(z.aadLoc);
                if (st_AddSTEdgePairInfo2Vector(z.pzPair, apzSTEdge, dHeightLimit, z.dWidth, z.aadLoc, pvzInfo) != 0)
                    AX_RAISE("st_AddSTEdgePairInfo2Vector");
            } else if ((eA == AX_SEDGE_CONVEXITY_CONVEX || eA == AX_SEDGE_CONVEXITY_CONCAVE) && eA == eB) {
                // Two convex or two concave STEdges facing each other are grouped by the SLoops
                // they lie on, the same key st_IsWallSFace looks them up by.
                const st_SLoopPair zKey = st_GetSLoopPairFromSTEdgePair(apzSTEdge[0], apzSTEdge[1]);
                if (dHeightLimit >= 0.0) {
                    // Curves that meet at a corner face each other only near it, so they need more
                    // length to count. With limit 4, a curve 5 long disqualifies a neighbouring
                    // pair (5 is below 6) but not a pair of separate curves. A negative limit
                    // turns this filter off.
                    const double dThreshold =
                        st_IsUvcConsequtiveInLoop(apzUvc) ? 1.5 * dHeightLimit : dHeightLimit;
                    bool bShort = false;
                    for (AX_ELEMENT* pzUvc : apzUvc) {
                        const double dLength = sp_CalcUvc3DCurveLength(pzUvc);
                        // Only a positive length can be called short; zero or a negative result
                        // leaves the pair in.
                        if (dLength > 0.0 && dLength < dThreshold)
                            bShort = true;
                    }
                    if (bShort)
                        continue;
                }
                st_ElementIdSet& zSet = (*pzSameConvexity)[zKey];
                zSet.insert(apzSTEdge[0]);
                zSet.insert(apzSTEdge[1]);
            }
        }
        return 0;
    });
}

// Merges a pair into the first record that shares a main STEdge with it, or opens a new record.
// The caller must pass the convex STEdge first and the concave one second, with the locations in
// the same order, because they are stored as given.
int st_AddSTEdgePairInfo2Vector(AX_ELEMENT* pzPairAttr, AX_ELEMENT* const apzSTEdge[2], double dHeightLimit,
                                double dWidth, const double aadLoc[2][3], std::vector<st_STEdgePairInfo>* pvzInfo)
{
    static const char* const acName = "st_AddSTEdgePairInfo2Vector";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzPairAttr && apzSTEdge && aadLoc && pvzInfo);
        AX_ELEMENT* const pzX = apzSTEdge[0];
        AX_ELEMENT* const pzY = apzSTEdge[1];
        double adLine[2] = {0, 0}, adSide[2] = {0, 0};
        if (st_CalcLineLengthConnectingUvcPair(pzPairAttr, adLine, adSide) != 0)
            AX_RAISE("st_CalcLineLengthConnectingUvcPair");
        st_STEdgePairInfo* pzR = nullptr;
        // Only the two main STEdges of a record are compared, not the whole set zSTEdges. An
        // STEdge that lost its main place no longer draws new pairs to the record. The first match
        // wins, even if a later record would fit too.
        for (st_STEdgePairInfo& z : *pvzInfo)
            if (z.pzConvexSTEdge == pzX || z.pzConvexSTEdge == pzY || z.pzConcaveSTEdge == pzX ||
                z.pzConcaveSTEdge == pzY) {
                pzR = &z;
                break;
            }
        if (pzR == nullptr) {
            st_STEdgePairInfo z;
            z.pzMainPair = pzPairAttr;
            z.pzConvexSTEdge = pzX;
            z.pzConcaveSTEdge = pzY;
            z.zSTEdges.insert(pzX);
            z.zSTEdges.insert(pzY);
            z.vpzPairs.push_back(pzPairAttr);
            z.dWidth = dWidth;
            for (int i = 0; i < 2; ++i) {
                for (int k = 0; k < 3; ++k)
                    z.aadLoc[i][k] = aadLoc[i][k];
                z.adLineLength[i] = adLine[i];
                z.adSideLength[i] = adSide[i];
            }
            pvzInfo->push_back(z);
            return 0;
        }
        bool bWider = dWidth > pzR->dWidth;
        // Maximum widths less than 0.2 apart are treated as a draw, and the minimum widths decide
        // instead. For a record of maximum 5.0 and minimum 4.8, a new pair of 5.1 and 3.0 does not
        // count as wider. If a minimum cannot be had, or the two differ by no more than the
        // tolerance, the maximum widths decide after all.
        if (std::fabs(dWidth - pzR->dWidth) < 0.2) {
            double dMinR = 0.0, dMinP = 0.0, dTol0 = 0.0;
            if (sp_CalcOppositeUvcPairMaxWidth(pzR->pzMainPair, dHeightLimit, nullptr, nullptr, &dMinR) == 0 &&
                sp_CalcOppositeUvcPairMaxWidth(pzPairAttr, dHeightLimit, nullptr, nullptr, &dMinP) == 0 &&
                ax_GetTolByIndex(0, &dTol0) == 0 && std::fabs(dMinP - dMinR) > dTol0)
                bWider = dMinP > dMinR;
        }
        // Leaves zSTEdges alone, so the former main STEdges still count in the perimeter test of
        // st_IsWallSFace.
        const auto fnMakeMain = [&] {
            pzR->pzMainPair = pzPairAttr;
            pzR->dWidth = dWidth;
            pzR->pzConvexSTEdge = pzX;
            pzR->pzConcaveSTEdge = pzY;
            for (int i = 0; i < 2; ++i) {
                for (int k = 0; k < 3; ++k)
                    pzR->aadLoc[i][k] = aadLoc[i][k];
                pzR->adSideLength[i] += adSide[i];
            }
        };
        // zSTEdges is a set, so an STEdge shared by several pairs is held once and its length is
        // later counted once.
        const auto fnAdd = [&] {
            pzR->zSTEdges.insert(pzX);
            pzR->zSTEdges.insert(pzY);
            pzR->vpzPairs.push_back(pzPairAttr);
        };
        // The same two STEdges in either order: the new pair comes from another piece of the same
        // edges and adds no STEdge to the record, so it can only take over as main pair.
        const bool bSame = (pzR->pzConvexSTEdge == pzX && pzR->pzConcaveSTEdge == pzY) ||
                           (pzR->pzConvexSTEdge == pzY && pzR->pzConcaveSTEdge == pzX);
        if (bSame) {
            if (bWider)
                fnMakeMain();
            return 0;
        }
        // A narrower pair widens the record's set of STEdges but leaves its width and main pair as
        // they are.
        if (!bWider) {
            fnAdd();
            return 0;
        }
        // Letting a pair above the limit take the lead would get the whole record thrown out later
        // by the width test. With limit 5, a record of width 3 and a new pair of width 8 whose one
        // side is only 4 long, the new pair is left out, provided it also crosses a recorded pair.
        if (dHeightLimit >= 0.0 && dWidth > dHeightLimit &&
            (dHeightLimit > adSide[0] || dHeightLimit > adSide[1]) &&
            st_IsHighPairCrossingSmallerOne2BeIgnored(pzPairAttr, apzSTEdge, *pvzInfo))
            return 0;
        fnMakeMain();
        fnAdd();
        return 0;
    });
}

// Two pairs cross when, going round the SLoop, their ends alternate. In the loop X, a, Y, b the
// pair X-Y crosses a recorded pair a-b, while in X, a, b, Y it does not. Inside the guard 0 stands
// for "crosses"; a failure ends up as false, so the pair is then not ignored.
bool st_IsHighPairCrossingSmallerOne2BeIgnored(AX_ELEMENT* pzPairAttr, AX_ELEMENT* const apzSTEdge[2],
                                               const std::vector<st_STEdgePairInfo>& vzInfo)
{
    const int iRc = KXU_GUARD_RC("st_IsHighPairCrossingSmallerOne2BeIgnored", 99, [&] {
        AX_CHECK(pzPairAttr && apzSTEdge);
        AX_ELEMENT* apzSLoop[2] = {nullptr, nullptr};
        for (int i = 0; i < 2; ++i)
            if (ax_GetSTEdgeSLoop(apzSTEdge[i], &apzSLoop[i]) != 0)
                AX_RAISE("ax_GetSTEdgeSLoop");
        // Alternation only makes sense on one closed loop, so pairs between two SLoops never count
        // as crossing.
        if (apzSLoop[0] != apzSLoop[1] || apzSLoop[0] == nullptr)
            return 1;
        std::vector<AX_ELEMENT*> vpz = st_SLoopSTEdges(apzSLoop[0]);
        const auto itX = std::find(vpz.begin(), vpz.end(), apzSTEdge[0]);
        if (itX == vpz.end())
            return 1;
        // Starts the cycle at the first STEdge, so that everything before the second one lies on
        // one arc and everything after it on the other.
        std::rotate(vpz.begin(), itX, vpz.end());
        st_ElementIdSet zPartner;
        size_t i = 1;
        // Collects the recorded partners of the STEdges on the first arc. If the second STEdge is
        // not in the loop, the index runs to the end and the search below has nothing to look at.
        for (; i < vpz.size() && vpz[i] != apzSTEdge[1]; ++i)
            for (const st_STEdgePairInfo& z : vzInfo) {
                if (z.pzConvexSTEdge == vpz[i])
                    zPartner.insert(z.pzConcaveSTEdge);
                else if (z.pzConcaveSTEdge == vpz[i])
                    zPartner.insert(z.pzConvexSTEdge);
            }
        if (zPartner.empty())
            return 1;
        // The increment steps over the second STEdge itself; a partner found beyond it proves that
        // the pairs cross.
        for (++i; i < vpz.size(); ++i)
            if (zPartner.count(vpz[i]) != 0)
                return 0;
        return 1;
    });
    return iRc == 0;
}

// Gives the 3D lengths of both curves, and the straight distances between their facing ends, which
// stand in for the short sides that close the strip between the curves.
int st_CalcLineLengthConnectingUvcPair(AX_ELEMENT* pzPairAttr, double adLineLength[2], double adSideLength[2])
{
    return KXU_GUARD_RC("st_CalcLineLengthConnectingUvcPair", 99, [&] {
        AX_CHECK(adLineLength && adSideLength);
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
        if (sp_GetInfoOppositeUvcPairAttr(pzPairAttr, &apzUvc[0], &apzUvc[1]) != 0)
            AX_RAISE("sp_GetInfoOppositeUvcPairAttr");
        NW_CURVE* apzCurve[2] = {nullptr, nullptr};
        double aadRange[2][2] = {{0, 0}, {0, 0}};
        for (int i = 0; i < 2; ++i) {
            if (ax_GetUvc3DCurveGeometryPtr(apzUvc[i], &apzCurve[i]) != 0 || apzCurve[i] == nullptr)
                AX_RAISE("ax_GetUvc3DCurveGeometryPtr");
            if (gm_GetCurveParamRange(apzCurve[i], &aadRange[i][0], &aadRange[i][1]) != 0)
                AX_RAISE("gm_GetCurveParamRange");
            // Measured over the rising parameter range, and therefore before the range of the
            // second curve may be reversed below.
            if (nwLenNbs(&zTol, aadRange[i][0], aadRange[i][1], apzCurve[i], &adSideLength[i]) != 0)
                AX_RAISE("nwLenNbs");
        }
        double dStart = 0.0, dEnd = 0.0;
        if (sp_GetOppositeUvcPairTerminalParam(pzPairAttr, 1, SP_OUP_TERMINAL_START, &dStart) > 0 ||
            sp_GetOppositeUvcPairTerminalParam(pzPairAttr, 1, SP_OUP_TERMINAL_END, &dEnd) > 0)
            AX_RAISE("sp_GetOppositeUvcPairTerminalParam");
        // If the pair runs backwards along the second curve, its range is reversed so that facing
        // ends are joined. With both ranges 0 to 1 and terminals 0.9 and 0.1, the start of the
        // first curve is measured to the end of the second; unswapped, the lines would run across
        // the strip diagonally.
        if (dStart > dEnd)
            std::swap(aadRange[1][0], aadRange[1][1]);
        for (int j = 0; j < 2; ++j) {
            double aadPoint[2][3];
            for (int i = 0; i < 2; ++i)
                if (ax_gtptvc(adTol, 0, aadRange[i][j], apzCurve[i], aadPoint[i], nullptr, nullptr) != 0)
                    AX_RAISE("ax_gtptvc");
            const double adD[3] = {aadPoint[1][0] - aadPoint[0][0], aadPoint[1][1] - aadPoint[0][1],
                                   aadPoint[1][2] - aadPoint[0][2]};
            adLineLength[j] = std::sqrt(adD[0] * adD[0] + adD[1] * adD[1] + adD[2] * adD[2]);
        }
        return 0;
    });
}

bool st_IsWallSFace(AX_ELEMENT* pzSFace, double dHeightLimit, const std::vector<st_STEdgePairInfo>& vzInfo,
                    const st_SameConvexityMap& zSameConvexity)
{
    const int iRc = KXU_GUARD_RC("st_IsWallSFace", 99, [&] {
        if (vzInfo.empty())
            return 1;
        double dPerimeter = 0.0;
        for (AX_ELEMENT* pzSLoop : st_SFaceSLoops(pzSFace))
            for (AX_ELEMENT* pzSTEdge : st_SLoopSTEdges(pzSLoop)) {
                const double d = st_CalcSTEdgeLength(pzSTEdge);
                // A negative length is a failure mark, not a length; adding it would shrink the
                // perimeter and make the test easier to pass.
                if (d < 0.0)
                    AX_RAISE("st_CalcSTEdgeLength");
                dPerimeter += d;
            }
        double dCovered = 0.0;
        double dMaxWidth = -1.0;
        for (const st_STEdgePairInfo& z : vzInfo) {
            const st_SLoopPair zKey = st_GetSLoopPairFromSTEdgePair(z.pzConvexSTEdge, z.pzConcaveSTEdge);
            const auto itSame = zSameConvexity.find(zKey);
            bool bTouched = false;
            for (AX_ELEMENT* pzSTEdge : z.zSTEdges) {
                // An STEdge that also faces one of its own convexity between the same SLoops
                // speaks against a plain wall strip. The record's count stops here, and its
                // connecting line is not added either.
                if (itSame != zSameConvexity.end() && itSame->second.count(pzSTEdge) != 0) {
                    bTouched = true;
                    break;
                }
                const double d = st_CalcSTEdgeLength(pzSTEdge);
                if (d < 0.0)
                    AX_RAISE("st_CalcSTEdgeLength");
                dCovered += d;
            }
            if (!bTouched)
                dCovered += std::max(z.adLineLength[0], z.adLineLength[1]);
            dMaxWidth = std::max(dMaxWidth, z.dWidth);
        }
        // Added once for the whole SFace, for the second short end; each record above contributed
        // only one connecting line.
        dCovered += dMaxWidth;
        // With a limit, an uncovered rest of up to twice the limit is allowed, roughly two short
        // ends of full height, whatever the size of the SFace. Without one, the rest must stay
        // below a tenth of the perimeter.
        const bool bWall = dHeightLimit >= 0.0 ? dCovered > dPerimeter - 2.0 * dHeightLimit
                                               : dCovered > 0.9 * dPerimeter;
        return bWall ? 0 : 1;
    });
    return iRc == 0;
}

// Stops at the first moment both kinds have been seen. In the guard 0 stands for yes, so a
// failure, which gives 99, reads as no.
bool st_IsSFaceWithMixedConvexity(AX_ELEMENT* pzSFace)
{
    const int iRc = KXU_GUARD_RC("st_IsSFaceWithMixedConvexity", 99, [&] {
        bool bConvex = false, bConcave = false;
        for (AX_ELEMENT* pzSLoop : st_SFaceSLoops(pzSFace))
            for (AX_ELEMENT* pzSTEdge : st_SLoopSTEdges(pzSLoop)) {
                const int e = st_Convexity(pzSTEdge);
                bConvex = bConvex || e == AX_SEDGE_CONVEXITY_CONVEX;
                bConcave = bConcave || e == AX_SEDGE_CONVEXITY_CONCAVE;
                if (bConvex && bConcave)
                    return 0;
            }
        return 1;
    });
    return iRc == 0;
}

// Called for its side effect: the query stores each convexity on its SEdge, and the value returned
// here is not used. A failing STEdge is logged and the next one is tried.
int st_FixConvexityFlagInSLoop(AX_ELEMENT* pzSLoop)
{
    static const char* const acName = "st_FixConvexityFlagInSLoop";
    return KXU_GUARD_RC(acName, 99, [&] {
        for (AX_ELEMENT* pzSTEdge : st_SLoopSTEdges(pzSLoop)) {
            int eType = 0;
            if (const int iRc = st_GetSEdgeConvexityTypeFromSTEdge(pzSTEdge, &eType))
                ax_Warn(acName, iRc, "st_GetSEdgeConvexityTypeFromSTEdge");
        }
        return 0;
    });
}

// Answers from the value stored on the SEdge if there is one; otherwise it combines the convexity
// of every edge under the STEdge and stores the result. Since "unknown" also means "not worked out
// yet", an STEdge without a clear convexity is worked out anew on each call.
int st_GetSEdgeConvexityTypeFromSTEdge(AX_ELEMENT* pzSTEdge, int* peType)
{
    return KXU_GUARD_RC("st_GetSEdgeConvexityTypeFromSTEdge", 99, [&] {
        AX_CHECK(peType != nullptr);
        AX_CHECK(pzSTEdge != nullptr);
        AX_ELEMENT* pzSEdge = nullptr;
        if (ax_GetSTEdgeSEdge(pzSTEdge, &pzSEdge) != 0 || pzSEdge == nullptr)
            AX_RAISE("ax_GetSTEdgeSEdge");
        int eCached = AX_SEDGE_CONVEXITY_UNKNOWN;
        if (ax_GetSEdgeConvexityType(pzSEdge, &eCached) != 0)
            AX_RAISE("ax_GetSEdgeConvexityType");
        if (eCached != AX_SEDGE_CONVEXITY_UNKNOWN) {
            *peType = eCached;
            return 0;
        }
        AX_ELEMENT* pzSFace = nullptr;
        if (ax_GetSTEdgeSFace(pzSTEdge, &pzSFace) != 0 || pzSFace == nullptr)
            AX_RAISE("ax_GetSTEdgeSFace");
        int nFace = 0;
        StAxArrayHolder<AX_ELEMENT*> zFace;
        StAxArrayHolder<int> zFaceDir;
        if (ax_GetSFaceAllFace(pzSFace, &nFace, &zFace.p, &zFaceDir.p) != 0)
            AX_RAISE("ax_GetSFaceAllFace");
        int nUvc = 0;
        StAxArrayHolder<AX_ELEMENT*> zUvc;
        StAxArrayHolder<int> zUvcDir;
        if (ax_GetSTEdgeAllUVCrvWithDirection(pzSTEdge, &nUvc, &zUvc.p, &zUvcDir.p) != 0)
            AX_RAISE("ax_GetSTEdgeAllUVCrvWithDirection");
        int eType = AX_SEDGE_CONVEXITY_UNKNOWN;
        for (int i = 0; i < nUvc && zUvc.p != nullptr; ++i) {
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_GetUvcEdge(zUvc.p[i], &pzEdge) != 0 || pzEdge == nullptr)
                AX_RAISE("ax_GetUvcEdge");
            int nEdgeFace = 0;
            StAxArrayHolder<AX_ELEMENT*> zEdgeFace;
            if (ax_GetEdgeAllFace(pzEdge, &nEdgeFace, &zEdgeFace.p) != 0)
                AX_RAISE("ax_GetEdgeAllFace");
            // Convexity is defined between exactly two faces. A free edge with one face, or an
            // edge where three or more meet, makes the whole STEdge unknown.
            if (nEdgeFace != 2) {
                eType = AX_SEDGE_CONVEXITY_UNKNOWN;
                break;
            }
            int eEdge = 0;
            if (sp_CheckConvexityBetweenFacesAtOneEdgeWithStrictCheck(pzEdge, nFace, zFace.p, &eEdge) != 0)
                AX_RAISE("sp_CheckConvexityBetweenFacesAtOneEdgeWithStrictCheck");
            // Folds every other answer of the check, such as a smooth transition, into unknown, so
            // that only three values are compared and stored.
            if (eEdge != AX_SEDGE_CONVEXITY_CONVEX && eEdge != AX_SEDGE_CONVEXITY_CONCAVE)
                eEdge = AX_SEDGE_CONVEXITY_UNKNOWN;
            if (eType == AX_SEDGE_CONVEXITY_UNKNOWN)
                eType = eEdge;
            else if (eType != eEdge) {
                // One STEdge cannot be convex on one piece and concave on another, so a
                // contradiction ends the loop with unknown.
                eType = AX_SEDGE_CONVEXITY_UNKNOWN;
                break;
            }
        }
        if (ax_SetSEdgeConvexityType(pzSEdge, eType) != 0)
            AX_RAISE("ax_SetSEdgeConvexityType");
        *peType = eType;
        return 0;
    });
}

// Despite the name, SEdges marked degenerate or carrying no type pass as well; any other type is
// refused, and so is an STEdge whose type cannot be read.
bool st_IsSTEdge4SharpEdge(AX_ELEMENT* pzSTEdge)
{
    const int iRc = KXU_GUARD_RC("st_IsSTEdge4SharpEdge", 99, [&] {
        AX_ELEMENT* pzSEdge = nullptr;
        if (ax_GetSTEdgeSEdge(pzSTEdge, &pzSEdge) != 0 || pzSEdge == nullptr)
            AX_RAISE("ax_GetSTEdgeSEdge");
        int eType = AX_SEDGE_TYPE_NONE;
        if (ax_GetSEdgeType(pzSEdge, &eType) != 0)
            AX_RAISE("ax_GetSEdgeType");
        return eType == AX_SEDGE_TYPE_SHARP || eType == AX_SEDGE_TYPE_DEGENERATE || eType == AX_SEDGE_TYPE_NONE ? 0
                                                                                                             : 1;
    });
    return iRc == 0;
}

// Measures, at each side's location, the angle between the wall's normal and that of the face
// beyond the edge, then the angle between the two outer faces. aadLoc[i] must belong to side i of
// the pair. It returns -1 when a normal degenerates, and it also writes each angle to its edge, so
// a call changes the model.
int st_CalcAngleBetweenWallAndAdjacentFaces(AX_ELEMENT* pzPairAttr, AX_ELEMENT* pzWallSFace,
                                            const double aadLoc[2][3], double adAngle[2],
                                            double* pdAngleBetweenSides)
{
    return KXU_GUARD_RC("st_CalcAngleBetweenWallAndAdjacentFaces", 99, [&] {
        AX_CHECK(adAngle && pdAngleBetweenSides);
        AX_CHECK(aadLoc != nullptr);
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        int nFace = 0;
        StAxArrayHolder<AX_ELEMENT*> zFace;
        StAxArrayHolder<int> zFaceDir;
        if (ax_GetSFaceAllFace(pzWallSFace, &nFace, &zFace.p, &zFaceDir.p) != 0)
            AX_RAISE("ax_GetSFaceAllFace");
        const st_ElementIdSet zWallFace(zFace.p, zFace.p + (zFace.p != nullptr ? nFace : 0));
        AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
        if (sp_GetInfoOppositeUvcPairAttr(pzPairAttr, &apzUvc[0], &apzUvc[1]) != 0)
            AX_RAISE("sp_GetInfoOppositeUvcPairAttr");
        double aadNeighbour[2][3];
        for (int i = 0; i < 2; ++i) {
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_GetUvcEdge(apzUvc[i], &pzEdge) != 0 || pzEdge == nullptr)
                AX_RAISE("ax_GetUvcEdge");
            double aadNormal[2][3];
            // Side 1 is the wall's own uv curve at the edge and side 2 the neighbour's; only the
            // neighbour's normal is carried on to the final comparison.
            for (int iSide = 1; iSide <= 2; ++iSide) {
                AX_ELEMENT* pzUvc = nullptr;
                if (st_GetUvcAtSideOfFaces(pzEdge, zWallFace, iSide, &pzUvc) != 0 || pzUvc == nullptr)
                    AX_RAISE("st_GetUvcAtSideOfFaces");
                NF_SURFACE* pzSurf = nullptr;
                if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurf) != 0 || pzSurf == nullptr)
                    AX_RAISE("ax_GetUvcSurfaceGeometryPtr");
                double adFoot[3], adUv[2], dDist = 0.0;
                int iStatus = 0;
                // The location is a point in space, so it is projected onto each surface to get
                // the uv values at which the normal is taken. Only a positive code is treated as
                // failure.
                if (nfSfPrp0(pzSurf, aadLoc[i], adFoot, &adUv[0], &adUv[1], &dDist, &iStatus) > 0)
                    AX_RAISE("nfSfPrp0");
                double adPoint[3], adSu[3], adSv[3], adNormal[3];
                // These are normals of the bare surfaces, with no face direction applied. An angle
                // may therefore come out as its supplement, 70 for 110 degrees, which is why the
                // caller's tests are symmetric about a right angle.
                if (gm_GetVectorsOnSrf(adTol, pzSurf, adUv, adPoint, adSu, adSv, adNormal) != 0 ||
                    hxVecUnt(adTol[1], adNormal, aadNormal[iSide - 1]) != 0)
                    return -1; // no normal to measure an angle against
            }
            double dAngle = 0.0;
            if (hxVecRad(adTol[1], aadNormal[0], aadNormal[1], &dAngle) != 0)
                AX_RAISE("hxVecRad");
            adAngle[i] = dAngle;
            if (sp_SetFaceAngleAtEdge(pzEdge, dAngle) != 0)
                AX_RAISE("sp_SetFaceAngleAtEdge");
            for (int k = 0; k < 3; ++k)
                aadNeighbour[i][k] = aadNormal[1][k];
        }
        if (hxVecRad(adTol[1], aadNeighbour[0], aadNeighbour[1], pdAngleBetweenSides) != 0)
            AX_RAISE("hxVecRad");
        return 0;
    });
}

// Sums the 3D lengths of all uv curves of the STEdge. It returns -1 on failure, which callers must
// check before adding; an STEdge without curves has length 0.
double st_CalcSTEdgeLength(AX_ELEMENT* pzSTEdge)
{
    double dLength = -1.0;
    const int iRc = KXU_GUARD_RC("st_CalcSTEdgeLength", 99, [&] {
        int nUvc = 0;
        StAxArrayHolder<AX_ELEMENT*> zUvc;
        StAxArrayHolder<int> zDir;
        if (ax_GetSTEdgeAllUVCrvWithDirection(pzSTEdge, &nUvc, &zUvc.p, &zDir.p) != 0)
            AX_RAISE("ax_GetSTEdgeAllUVCrvWithDirection");
        double dSum = 0.0;
        for (int i = 0; i < nUvc && zUvc.p != nullptr; ++i) {
            const double d = sp_CalcUvc3DCurveLength(zUvc.p[i]);
            if (d < 0.0)
                AX_RAISE("sp_CalcUvc3DCurveLength");
            dSum += d;
        }
        // Set only once every curve has been measured, so a partial sum is never returned.
        dLength = dSum;
        return 0;
    });
    return iRc == 0 ? dLength : -1.0;
}

// A convex and a concave STEdge that make up the whole loop between them,
// however many edges each is cut into, bound a face that narrows to
// nothing at either end, such as the tread of a step cut into a
// cylinder's end between the wall and the rim (the rim cut at the side's
// seam vertex or anywhere else): its width runs across the face, not up a
// wall, and read as a wall it would take the tread from the step's lower
// side. The walk goes once round the loop of the main pair's first curve;
// every curve met must stand for one of the two STEdges. A failure says no.
bool st_IsSTEdgePairWholeLoop(const st_STEdgePairInfo& zInfo, const st_Uvc2STEdgeMap& zUvc2STEdge)
{
    const int iRc = KXU_GUARD_RC("st_IsSTEdgePairWholeLoop", 99, [&] {
        AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
        if (sp_GetInfoOppositeUvcPairAttr(zInfo.pzMainPair, &apzUvc[0], &apzUvc[1]) != 0)
            AX_RAISE("sp_GetInfoOppositeUvcPairAttr");
        AX_ELEMENT* apzLoop[2] = {nullptr, nullptr};
        for (int i = 0; i < 2; ++i)
            if (ax_GetUvcLoop(apzUvc[i], &apzLoop[i]) != 0)
                AX_RAISE("ax_GetUvcLoop");
        // Two curves on different loops cannot make up a single loop between them, so the walk is
        // not needed.
        if (apzLoop[0] == nullptr || apzLoop[0] != apzLoop[1])
            return 1;
        // The map holds every curve of the SFace's loops: a walk longer
        // than that has left the loop.
        bool abMet[2] = {false, false};
        AX_ELEMENT* pzUvc = apzUvc[0];
        for (size_t n = 0; n < zUvc2STEdge.size(); ++n) {
            const auto it = zUvc2STEdge.find(pzUvc);
            if (it == zUvc2STEdge.end())
                return 1;
            if (it->second == zInfo.pzConvexSTEdge)
                abMet[0] = true;
            else if (it->second == zInfo.pzConcaveSTEdge)
                abMet[1] = true;
            else
                return 1;
            AX_ELEMENT* pzNext = nullptr;
            if (ax_GetNonDegenUvcNextInLoop(pzUvc, &pzNext) != 0)
                AX_RAISE("ax_GetNonDegenUvcNextInLoop");
            // Back at the start, the loop is closed; both STEdges must have been met, since a loop
            // made of one alone is not a pair.
            if (pzNext == apzUvc[0])
                return abMet[0] && abMet[1] ? 0 : 1;
            if (pzNext == nullptr)
                return 1;
            pzUvc = pzNext;
        }
        return 1;
    });
    return iRc == 0;
}

// True when the second curve directly precedes or follows the first in its loop. Looking at the
// first curve's neighbours is enough, because adjacency is mutual. A failure reads as not
// adjacent, which gives the caller the smaller length threshold.
bool st_IsUvcConsequtiveInLoop(AX_ELEMENT* const apzUvc[2])
{
    const int iRc = KXU_GUARD_RC("st_IsUvcConsequtiveInLoop", 99, [&] {
        AX_CHECK(apzUvc);
        AX_ELEMENT* pzPrev = nullptr;
        AX_ELEMENT* pzNext = nullptr;
        if (ax_GetNonDegenUvcPrevInLoop(apzUvc[0], &pzPrev) != 0 ||
            ax_GetNonDegenUvcNextInLoop(apzUvc[0], &pzNext) != 0)
            AX_RAISE("ax_GetNonDegenUvcInLoop");
        return apzUvc[1] == pzPrev || apzUvc[1] == pzNext ? 0 : 1;
    });
    return iRc == 0;
}

// Has no guard of its own: a failure is raised to the caller, who must be inside one.
st_SLoopPair st_GetSLoopPairFromSTEdgePair(AX_ELEMENT* pzSTEdge0, AX_ELEMENT* pzSTEdge1)
{
    AX_ELEMENT* apzSLoop[2] = {nullptr, nullptr};
    if (ax_GetSTEdgeSLoop(pzSTEdge0, &apzSLoop[0]) != 0 || ax_GetSTEdgeSLoop(pzSTEdge1, &apzSLoop[1]) != 0)
        AX_RAISE("ax_GetSTEdgeSLoop");
    // Ordered by element id, so that the pairs A, B and B, A give the same map key; otherwise a
    // lookup could miss a set stored from the other side. Two STEdges of one SLoop give a key with
    // that SLoop twice.
    if (KelCompareIdElementPtr()(apzSLoop[1], apzSLoop[0]))
        std::swap(apzSLoop[0], apzSLoop[1]);
    return st_SLoopPair(apzSLoop[0], apzSLoop[1]);
}
