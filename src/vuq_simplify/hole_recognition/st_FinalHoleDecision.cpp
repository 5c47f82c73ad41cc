/*
 * Decides whether a connected group of faces is a pocket or a through hole and records the answer
 * as a general-hole attribute. The group is stripped of its fringe faces, must hold a wall and
 * must not exceed a length limit; then its boundary loops are examined, with separate rules for
 * one loop, for two, and for every other number. What the loops settle is gathered in one
 * ST_DECISION, from which the attribute step builds the hole, unless the faces turn out to be
 * circular. A second entry drops the walls by remaining face from a larger group and sends each
 * connected part through the same decision.
 */
#include "vuq_simplify/hole_recognition/st_FinalHoleDecision.h"

#include "vuq_simplify/hole_recognition/sp_CalcHoleLength.h"
#include "vuq_simplify/hole_recognition/sp_CreateGeneralHoleAttr.h"
#include "vuq_simplify/hole_recognition/sp_GetInfoGeneralPocketHoleAttr.h"
#include "vuq_simplify/hole_recognition/sp_GetInfoGeneralThroughHoleAttr.h"
#include "vuq_simplify/hole_recognition/sp_HoleLocalAxis.h"
#include "vuq_simplify/hole_recognition/st_FirstCheckQueries.h"
#include "vuq_simplify/hole_recognition/st_CheckConvexityBetweenFacesAlongEdges.h"
#include "vuq_simplify/hole_recognition/st_FringeFaces.h"
#include "vuq_simplify/hole_recognition/st_GeneralHoleMarks.h"
#include "vuq_simplify/hole_recognition/st_HoleArrays.h"
#include "vuq_simplify/hole_recognition/st_HoleDepthAndRegions.h"
#include "vuq_simplify/hole_recognition/st_IsSurroundedByParentSFace.h"
#include "vuq_simplify/hole_recognition/st_JudgeHoleWithIncompleteConvexBoundary.h"
#include "vuq_simplify/hole_recognition/st_LocalAxis.h"
#include "vuq_simplify/hole_recognition/st_RoundingShape.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_topology/edge_sequence/ax_ClassifyFacesIntoConnectedFaces.h"
#include "vuq_topology/wireframe_faces/ax_GetBoundayLoopsOfConnectedFaces.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>

namespace {

// Shared by the helpers below and by the recovery at the end, so that log entries of this decision
// carry one name wherever they are written.
const char* const ST_FINAL_DECISION = "st_DetectHoleTypeOfOneConnectedFaces4FinalDecision";

// A group of three or more loops is a through hole when the loops that
// could not be judged make less than this share of their whole length.
const double ST_FAILED_LENGTH_SHARE = 0.2;

// The rounding test of this decision never judges against a plane.
const bool ST_ROUND_USE_PLANE = false;

// The boundary loops of a group, each a vector of edges, in the order the
// reader gives them.
std::vector<std::vector<AX_ELEMENT*>> st_BoundaryLoops(std::vector<AX_ELEMENT*> vFace)
{
    int nLoop = 0;
    int* anSize = nullptr;
    AX_ELEMENT*** aapzLoop = nullptr;
    const int iRc =
        ax_GetBoundayLoopsOfConnectedFaces(static_cast<int>(vFace.size()), vFace.data(), &nLoop, &anSize, &aapzLoop);
    std::vector<std::vector<AX_ELEMENT*>> vvLoop;
    // The inner arrays are taken over even when the reader failed, and the outer ones are freed
    // before the failure is raised, because nothing after the raise would run. Only the collecting
    // of loops depends on the code.
    for (int i = 0; i < nLoop && aapzLoop != nullptr; ++i) {
        std::vector<AX_ELEMENT*> v = sphole::Take(anSize != nullptr ? anSize[i] : 0, aapzLoop[i]);
        if (iRc == 0)
            vvLoop.push_back(std::move(v));
    }
    void* pv = aapzLoop;
    ax_free(&pv);
    pv = anSize;
    ax_free(&pv);
    if (iRc != 0)
        KxuThrowCallFailure(ST_FINAL_DECISION, iRc, "ax_GetBoundayLoopsOfConnectedFaces", __FILE__, __LINE__);
    return vvLoop;
}

// The loop's convexity class; *pbFailed after a logged failure.
int st_LoopClass(const std::vector<AX_ELEMENT*>& vGroup, const std::vector<AX_ELEMENT*>& vLoop, bool* pbFailed)
{
    int eClass = 0;
    const int iRc = st_CheckConvexityBetweenFacesAlongEdges(static_cast<int>(vGroup.size()), vGroup.data(),
                                                           static_cast<int>(vLoop.size()), vLoop.data(), &eClass);
    *pbFailed = iRc != 0;
    // The 0 returned here is not a verdict on the loop. A caller that must tell a failure from a
    // class has to read *pbFailed.
    if (*pbFailed) {
        ax_Warn(ST_FINAL_DECISION, iRc, "st_CheckConvexityBetweenFacesAlongEdges");
        return 0;
    }
    return eClass;
}

// The rounding answer (1 round); *piRc the callee's code.
int st_Rounding(const std::vector<AX_ELEMENT*>& vGroup, const std::vector<AX_ELEMENT*>& vLoop, bool bAllowTwoParents,
                ST_LOCAL_AXIS* pzAxis, int* piRc)
{
    int fIsRounding = 0;
    *piRc = st_IsRoundingFaceGroupBoundary(static_cast<int>(vGroup.size()), vGroup.data(),
                                           static_cast<int>(vLoop.size()), vLoop.data(), bAllowTwoParents,
                                           &fIsRounding, pzAxis, nullptr, ST_ROUND_USE_PLANE);
    // Unlike the other helpers this one does not log, because whether a failure matters depends on
    // the caller: the branch for two loops stays silent when the loop is already known to be
    // surrounded.
    return *piRc == 0 ? fIsRounding : 0;
}

// Whether a face of the group rises above the parent; a failure is logged
// and counts as no face above.
bool st_FaceAbove(const std::vector<AX_ELEMENT*>& vFace, const ST_LOCAL_AXIS& zAxis)
{
    bool bAbove = false;
    // Callers pass the full face list and not the reduced group, so a fringe face that rises above
    // the parent counts as well.
    const int iRc = st_CheckFaceExistenceAboveParent(static_cast<int>(vFace.size()), vFace.data(), zAxis, &bAbove);
    if (iRc != 0) {
        ax_Warn(ST_FINAL_DECISION, iRc, "st_CheckFaceExistenceAboveParent");
        return false;
    }
    return bAbove;
}

// The judgement of a loop that is convex only in stretches; *piRc its code,
// positive codes logged.
bool st_Judge(const std::vector<AX_ELEMENT*>& vAll, const std::vector<AX_ELEMENT*>& vGroup, double dValue,
              std::vector<AX_ELEMENT*> vLoop, bool bCreate, AX_ELEMENT** ppzAttr, st_ElementIdSet* psetFace,
              int* piRc)
{
    bool bJudged = false;
    *piRc = st_JudgeHoleWithIncompleteConvexBoundary(static_cast<int>(vAll.size()), vAll.data(),
                                                     static_cast<int>(vGroup.size()), vGroup.data(), dValue,
                                                     static_cast<int>(vLoop.size()), vLoop.data(), bCreate, &bJudged,
                                                     ppzAttr, psetFace);
    // A negative code is not logged, yet it still makes the answer false. Callers that treat
    // "could not be judged" differently from "no" must therefore look at *piRc.
    if (*piRc > 0)
        ax_Warn(ST_FINAL_DECISION, *piRc, "st_JudgeHoleWithIncompleteConvexBoundary");
    return *piRc == 0 && bJudged;
}

// A false answer is either a plain no, with *piRc 0, or a failure, with *piRc set. The branch for
// three or more loops goes on after the first and gives up after the second.
bool st_Surrounded(const std::vector<AX_ELEMENT*>& vGroup, const std::vector<AX_ELEMENT*>& vLoop, int* piRc)
{
    bool bSurrounded = false;
    *piRc = st_IsSurroundedByParentSFace(static_cast<int>(vGroup.size()), vGroup.data(),
                                         static_cast<int>(vLoop.size()), vLoop.data(), &bSurrounded);
    if (*piRc != 0)
        ax_Warn(ST_FINAL_DECISION, *piRc, "st_IsSurroundedByParentSFace");
    return *piRc == 0 && bSurrounded;
}

// What the loop examination settled on before the attribute step.
struct ST_DECISION {
    int iType = 0; // 0 not a hole, else the general-hole attribute type
    // Axes of the loops found round, in loop order. There may be fewer axes than loops, since a
    // loop can also be accepted without being round.
    std::vector<ST_LOCAL_AXIS> vAxis;
    // Faces met while judging an almost convex second loop. They are passed to the new attribute
    // as related faces and do not become faces of the hole.
    std::vector<AX_ELEMENT*> vRelated;
    // Faces of the region behind a concave second loop. They become faces of the hole, and the
    // pocket attributes they had are dropped.
    st_ElementIdSet setAdditional;
};

// The pocket attributes the faces belong to, each once.
std::vector<AX_ELEMENT*> st_PocketAttrsOf(const st_ElementIdSet& setFace)
{
    std::vector<AX_ELEMENT*> vAttr;
    for (AX_ELEMENT* pzFace : setFace) {
        AX_ELEMENT* pzAttr = nullptr;
        const int iRc = sp_GetRelatedGeneralPocketHoleAttr(pzFace, &pzAttr);
        // A face whose lookup fails is logged and passed over. Several faces may share one
        // attribute, and the search keeps it from being listed, and later deleted, twice.
        if (iRc != 0)
            ax_Warn(ST_FINAL_DECISION, iRc, "sp_GetRelatedGeneralPocketHoleAttr");
        else if (pzAttr != nullptr && std::find(vAttr.begin(), vAttr.end(), pzAttr) == vAttr.end())
            vAttr.push_back(pzAttr);
    }
    return vAttr;
}

} // namespace

// A return of 0 covers both answers; *pbIsHole tells them apart. *pvCreated is only appended to,
// so one vector can collect the holes of many groups. *pbIsCircular may be null and is written
// only once the attribute step is reached, so a caller that reads it should give it a value first.
int st_DetectHoleTypeOfOneConnectedFaces4FinalDecision(int nFace, AX_ELEMENT* const* apzFace, double dValue,
                                                       bool bCircularHoleFlag, bool* pbIsHole, bool* pbIsCircular,
                                                       std::vector<AX_ELEMENT*>* pvCreated)
{
    const char* const acName = ST_FINAL_DECISION;
    return KXU_GUARD_RC(acName, 99, [&] {
        // Cleared before the other arguments are checked, so that a refused call also leaves "no
        // hole" behind.
        KXU_CHECK(pbIsHole);
        *pbIsHole = false;
        AX_CHECK(pvCreated);
        AX_CHECK(nFace >= 0);
        AX_CHECK(nFace == 0 || apzFace != nullptr);
        const std::vector<AX_ELEMENT*> vAll(apzFace, apzFace + nFace);
        // A group made up entirely of walls by remaining face is turned away, but one other face
        // is enough to go on.
        if (vAll.empty() || std::all_of(vAll.begin(), vAll.end(), st_IsWallByRemainingFace))
            return 0;

        int nReduced = 0;
        AX_ELEMENT** apzReduced = nullptr;
        const int iRcReduce = st_ExcludeFringeFaceAtAllBoundary(nFace, apzFace, &nReduced, &apzReduced);
        // The array is taken over before the return code is looked at, since a raise from the next
        // line would otherwise leave it behind. From here on vGroup serves the loop tests, while
        // vAll still holds the fringe faces for the test above the parent and for the attribute.
        const std::vector<AX_ELEMENT*> vGroup = sphole::Take(nReduced, apzReduced);
        KXU_CALL(acName, "st_ExcludeFringeFaceAtAllBoundary", iRcReduce);
        bool bHasWall = false;
        for (AX_ELEMENT* pzFace : vGroup) {
            int iType = ST_SEARCH_NONE;
            KXU_CALL(acName, "st_GetHoleSearchType", st_GetHoleSearchType(pzFace, &iType));
            bHasWall = bHasWall || iType == ST_SEARCH_WALL;
        }
        // Also ends the case in which no face is left after the fringe was removed.
        if (!bHasWall)
            return 0;

        const std::vector<std::vector<AX_ELEMENT*>> vvLoop = st_BoundaryLoops(vGroup);
        double dExtent = 0;
        for (const std::vector<AX_ELEMENT*>& vLoop : vvLoop) {
            double dLength = 0;
            KXU_CALL(acName, "sp_CalcHoleLength",
                     sp_CalcHoleLength(static_cast<int>(vLoop.size()), vLoop.data(), nullptr, &dLength));
            // The longest loop decides: with lengths 4 and 7 the extent is 7, and a dValue of 5
            // rejects the group. An extent equal to dValue passes. The same extent is later stored
            // with the attribute.
            dExtent = std::max(dExtent, dLength);
        }
        if (dExtent > dValue)
            return 0;

        ST_DECISION z;
        int iRc = 0;
        bool bFailed = false;
        // One loop means one opening. If it is convex it must also be round with a single parent,
        // and no face may rise above that parent; the result is a pocket. Any other loop is left
        // to the judgement, which creates the attribute itself.
        if (vvLoop.size() == 1) {
            const std::vector<AX_ELEMENT*>& vLoop = vvLoop[0];
            const int eClass = st_LoopClass(vGroup, vLoop, &bFailed);
            if (eClass == ST_LOOP_CONVEX) {
                ST_LOCAL_AXIS zAxis{};
                const int fRound = st_Rounding(vGroup, vLoop, false, &zAxis, &iRc);
                if (iRc != 0)
                    ax_Warn(acName, iRc, "st_IsRoundingFaceGroupBoundary");
                if (fRound != 1 || st_FaceAbove(vAll, zAxis))
                    return 0;
                z.iType = SP_ATTR_TYPE_GENERAL_POCKET_HOLE;
                z.vAxis.push_back(zAxis);
            } else {
                AX_ELEMENT* pzAttr = nullptr;
                st_ElementIdSet setPath;
                // The judgement is asked to create the attribute here, so this path returns on its
                // own and never reaches the attribute step below. A yes without an attribute
                // counts as no hole.
                if (!st_Judge(vAll, vGroup, dExtent, vLoop, true, &pzAttr, &setPath, &iRc) || pzAttr == nullptr)
                    return 0;
                int iType = 0;
                KXU_CALL(acName, "ax_GetAttrType", ax_GetAttrType(pzAttr, &iType));
                if (iType == SP_ATTR_TYPE_GENERAL_POCKET_HOLE) {
                    ST_LOCAL_AXIS zAxis{};
                    iRc = sp_GetHoleLocalAxisProperty(pzAttr, 0, zAxis.m_adOrigin, zAxis.m_adAxisX, zAxis.m_adAxisY,
                                                      zAxis.m_adAxisZ);
                    // Only a positive code is raised. With a negative one there is no axis to test
                    // against, so the attribute is kept without the test above the parent.
                    KXU_CALL(acName, "sp_GetHoleLocalAxisProperty", iRc > 0 ? iRc : 0);
                    if (iRc == 0 && st_FaceAbove(vAll, zAxis)) {
                        // The attribute already exists at this point, so it has to be deleted
                        // before the answer can be "no hole".
                        KXU_CALL(acName, "ax_delatr", ax_delatr(&pzAttr));
                        return 0;
                    }
                }
                *pbIsHole = true;
                pvCreated->push_back(pzAttr);
                return 0;
            }
        } else if (vvLoop.size() == 2) {
            int aeClass[2] = {0, 0};
            bool abFlag[2] = {false, false};
            // A failure at loop 0 leaves both flags false, so no open loop is found and the group
            // is not a hole. A failure at loop 1 leaves loop 0 fully examined, and it can still
            // serve as the open one.
            for (int k = 0; k < 2; ++k) {
                aeClass[k] = st_LoopClass(vGroup, vvLoop[k], &bFailed);
                if (bFailed)
                    break;
                const bool bSurrounded = st_Surrounded(vGroup, vvLoop[k], &iRc);
                if (iRc != 0)
                    break;
                ST_LOCAL_AXIS zAxis{};
                // Asked even when the loop is surrounded, because a round loop also yields an axis
                // for the attribute. A failure here does not end the examination; it merely leaves
                // the flag to bSurrounded.
                const int fRound = st_Rounding(vGroup, vvLoop[k], true, &zAxis, &iRc);
                if (iRc != 0 && !bSurrounded)
                    ax_Warn(acName, iRc, "st_IsRoundingFaceGroupBoundary");
                if (fRound == 1)
                    z.vAxis.push_back(zAxis);
                abFlag[k] = bSurrounded || fRound == 1;
            }
            // The open loop is the first that is convex and either surrounded or round. At least
            // one is needed; the class of the other loop then decides between pocket and through
            // hole.
            int iOpen = -1;
            for (int k = 0; k < 2 && iOpen < 0; ++k)
                if (aeClass[k] == ST_LOOP_CONVEX && abFlag[k])
                    iOpen = k;
            if (iOpen < 0)
                return 0;
            const int iOther = 1 - iOpen;
            AX_CHECK(iOther == 0 || iOther == 1);
            const std::vector<AX_ELEMENT*>& vOther = vvLoop[static_cast<size_t>(iOther)];
            switch (aeClass[iOther]) {
            case ST_LOOP_CONVEX:
                // Two convex loops make a through hole only if both are accepted. When iOpen is 1,
                // a convex loop 0 is bound to fail here, as it would have been chosen first had
                // its flag been set.
                if (!abFlag[iOther])
                    return 0;
                z.iType = SP_ATTR_TYPE_GENERAL_THROUGH_HOLE;
                break;
            // The group ends at a concave loop, so it is open at one end only. It becomes a pocket
            // together with the region found behind that loop, and without such a region it is no
            // hole.
            case ST_LOOP_CONCAVE: {
                bool bRegion = false;
                st_ElementIdSet setRegion;
                iRc = st_IsRegionWithHoleParentAndChild(static_cast<int>(vGroup.size()), vGroup.data(),
                                                        static_cast<int>(vOther.size()), vOther.data(), &bRegion,
                                                        &setRegion);
                if (iRc != 0)
                    ax_Warn(acName, iRc, "st_IsRegionWithHoleParentAndChild");
                if (iRc != 0 || !bRegion)
                    return 0;
                z.iType = SP_ATTR_TYPE_GENERAL_POCKET_HOLE;
                z.setAdditional = std::move(setRegion);
                break;
            }
            case ST_LOOP_MIXED: {
                bool bAlmost = false;
                iRc = st_IsAlmostConvexLoop(static_cast<int>(vGroup.size()), vGroup.data(),
                                            static_cast<int>(vOther.size()), vOther.data(), &bAlmost);
                if (iRc != 0)
                    ax_Warn(acName, iRc, "st_IsAlmostConvexLoop");
                if (iRc != 0 || !bAlmost)
                    return 0;
                // An almost convex loop that is surrounded or round needs no more proof. Otherwise
                // it must pass the judgement, this time without creating an attribute, since the
                // common step below does that.
                if (!abFlag[iOther]) {
                    st_ElementIdSet setPath;
                    if (!st_Judge(vAll, vGroup, dValue, vOther, false, nullptr, &setPath, &iRc))
                        return 0;
                    z.vRelated.assign(setPath.begin(), setPath.end());
                }
                z.iType = SP_ATTR_TYPE_GENERAL_THROUGH_HOLE;
                break;
            }
            default:
                return 0;
            }
            // Each axis found is tested, and one face above its parent rejects the whole group. A
            // failed test is only logged and does not count against the hole.
            for (const ST_LOCAL_AXIS& zAxis : z.vAxis) {
                bool bAbove = false;
                iRc = st_CheckFaceExistenceAboveParent(nFace, apzFace, zAxis, &bAbove);
                if (iRc != 0)
                    ax_Warn(acName, iRc, "st_CheckFaceExistenceAboveParent");
                else if (bAbove)
                    return 0;
            }
        } else {
            // Also reached with no loop at all, as for a closed group. Both sums then stay 0 and
            // the share test at the end rejects it.
            double dTotal = 0;
            double dFailed = 0;
            bool bStopped = false;
            for (const std::vector<AX_ELEMENT*>& vLoop : vvLoop) {
                double dLength = 0;
                iRc = st_CalcLengthOfEdgeLoop(static_cast<int>(vLoop.size()), vLoop.data(), &dLength);
                if (iRc != 0) {
                    ax_Warn(acName, iRc, "st_CalcLengthOfEdgeLoop");
                    // A loop whose length is unknown weighs nothing, either in the total or among
                    // the failed ones, but it is still examined.
                    dLength = 0;
                }
                dTotal += dLength;
                const int eClass = st_LoopClass(vGroup, vLoop, &bFailed);
                if (bFailed || (eClass != ST_LOOP_CONVEX && eClass != ST_LOOP_MIXED)) {
                    bStopped = true;
                    break;
                }
                // The answer is read before the code: surrounded settles the loop at once, and
                // only a "no" needs the check for a failure, which ends the examination.
                if (st_Surrounded(vGroup, vLoop, &iRc))
                    continue;
                if (iRc != 0) {
                    bStopped = true;
                    break;
                }
                ST_LOCAL_AXIS zAxis{};
                const int fRound = st_Rounding(vGroup, vLoop, true, &zAxis, &iRc);
                if (iRc != 0) {
                    ax_Warn(acName, iRc, "st_IsRoundingFaceGroupBoundary");
                    // A failed rounding test does not reject the group. The loop's length goes to
                    // the failed share, and its verdict is left open.
                    dFailed += dLength;
                    continue;
                }
                if (fRound == 1) {
                    z.vAxis.push_back(zAxis);
                    continue;
                }
                st_ElementIdSet setPath;
                const bool bJudged = st_Judge(vAll, vGroup, dValue, vLoop, false, nullptr, &setPath, &iRc);
                if (iRc != 0) {
                    dFailed += dLength;
                    continue;
                }
                // Here the judgement worked and said no. One such loop rejects the group, however
                // short it is, whereas a judgement that failed only adds to the failed share.
                if (!bJudged) {
                    bStopped = true;
                    break;
                }
            }
            // With a total of 100, failed loops of 19 pass because 20 > 19, while 20 is already
            // too much. The strict comparison also rejects a total of 0.
            if (bStopped || !(ST_FAILED_LENGTH_SHARE * dTotal > dFailed))
                return 0;
            z.iType = SP_ATTR_TYPE_GENERAL_THROUGH_HOLE;
        }

        // The attribute step. The pocket attributes of the added faces go
        // only once the new attribute stands with its axes, so that a
        // failure leaves them as they were.
        std::vector<AX_ELEMENT*> vHoleFace = vAll;
        std::vector<AX_ELEMENT*> vOldAttr;
        if (!z.setAdditional.empty()) {
            // Collected before the new hole is created. The added faces will belong to that hole
            // too, so a later lookup could return the new attribute and dropOld would delete it.
            vOldAttr = st_PocketAttrsOf(z.setAdditional);
            for (AX_ELEMENT* pzFace : z.setAdditional) {
                int iType = ST_SEARCH_NONE;
                iRc = st_GetHoleSearchType(pzFace, &iType);
                if (iRc != 0)
                    ax_Warn(acName, iRc, "st_GetHoleSearchType");
                else if (iType == ST_SEARCH_WALL && (iRc = st_EraseWallRelatedMarkFromFace(pzFace)) != 0)
                    ax_Warn(acName, iRc, "st_EraseWallRelatedMarkFromFace");
                // An added face may already be in the group: {a, b} with {b, c} added gives {a, b,
                // c}.
                if (std::find(vHoleFace.begin(), vHoleFace.end(), pzFace) == vHoleFace.end())
                    vHoleFace.push_back(pzFace);
            }
        }
        // Meant to run once per call, as its pointers are of no use after the deletion. The
        // circular path calls it and returns; the general path calls it after the axes are set. A
        // failed deletion is logged and the others still go.
        const auto dropOld = [&] {
            for (AX_ELEMENT* pzAttr : vOldAttr)
                if ((iRc = ax_delatr(&pzAttr)) != 0)
                    ax_Warn(acName, iRc, "ax_delatr");
        };
        const int nHoleFace = static_cast<int>(vHoleFace.size());
        bool bCircular = st_IsSubsetOfCircularHole(nHoleFace, vHoleFace.data());
        AX_ELEMENT* pzRoundHole = nullptr;
        // The region test runs only when the faces are not already part of a circular hole, so
        // pzRoundHole stays null in that case. If the test fails, the group is treated as a
        // general hole.
        if (!bCircular && (iRc = st_IsCircularHoleRegion(nHoleFace, vHoleFace.data(), &bCircular, &pzRoundHole)) != 0) {
            ax_Warn(acName, iRc, "st_IsCircularHoleRegion");
            bCircular = false;
            pzRoundHole = nullptr;
        }
        if (pbIsCircular != nullptr)
            *pbIsCircular = bCircular;
        if (bCircular) {
            dropOld();
            // With bCircularHoleFlag set the caller gets *pbIsCircular true but *pbIsHole false.
            // Without it the round hole, if one was found, is changed to take these faces and the
            // answer is yes. Neither way adds anything to *pvCreated.
            if (bCircularHoleFlag)
                return 0;
            if (pzRoundHole != nullptr)
                KXU_CALL(acName, "st_ModifyCircularHoleRegion",
                         st_ModifyCircularHoleRegion(&pzRoundHole, nHoleFace, vHoleFace.data()));
            *pbIsHole = true;
            return 0;
        }
        AX_ELEMENT* pzHole = nullptr;
        KXU_CALL(acName, "sp_CreateGeneralHoleAttr",
                 sp_CreateGeneralHoleAttr(nHoleFace, vHoleFace.data(), static_cast<int>(z.vRelated.size()),
                                          z.vRelated.data(), z.iType, dExtent, &pzHole));
        for (const ST_LOCAL_AXIS& zAxis : z.vAxis) {
            iRc = sp_SetHoleLocalAxisProperty(pzHole, zAxis.m_adOrigin, zAxis.m_adAxisX, zAxis.m_adAxisY,
                                              zAxis.m_adAxisZ);
            // The half-finished hole is deleted before the raise. The raise then skips dropOld and
            // the entry in *pvCreated, so the old pocket attributes stay in place.
            if (iRc != 0) {
                // No hole without its axes.
                if (ax_delatr(&pzHole) != 0)
                    ax_Warn(acName, 99, "ax_delatr");
                KxuThrowCallFailure(acName, iRc, "sp_SetHoleLocalAxisProperty", __FILE__, __LINE__);
            }
        }
        dropOld();
        *pbIsHole = true;
        pvCreated->push_back(pzHole);
        return 0;
    });
}

// Taking out the walls by remaining face can split the group, so what is left is sorted into
// connected parts and each is decided alone. The caller learns of new general holes through
// *pvCreated; the yes or no of a part is not passed on.
int st_RecoverHoleByMinimalRegion(int nFace, AX_ELEMENT* const* apzFace, double dValue, bool bCircularHoleFlag,
                                  std::vector<AX_ELEMENT*>* pvCreated)
{
    static const char* const acName = "st_RecoverHoleByMinimalRegion";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pvCreated);
        AX_CHECK(nFace >= 0);
        AX_CHECK(nFace == 0 || apzFace != nullptr);
        std::vector<AX_ELEMENT*> vKept;
        for (int i = 0; i < nFace; ++i)
            if (!st_IsWallByRemainingFace(apzFace[i]))
                vKept.push_back(apzFace[i]);
        if (vKept.empty())
            return 0;
        int nGroup = 0;
        int* anSize = nullptr;
        AX_ELEMENT*** aapzGroup = nullptr;
        const int iRc = ax_ClassifyFacesIntoConnectedFaces(static_cast<int>(vKept.size()), vKept.data(), &nGroup,
                                                           &anSize, &aapzGroup);
        std::vector<std::vector<AX_ELEMENT*>> vvPart;
        // Same order as for the boundary loops: take over every inner array, free the outer ones,
        // and only then let KXU_CALL act on the code.
        for (int i = 0; i < nGroup && aapzGroup != nullptr; ++i) {
            std::vector<AX_ELEMENT*> v = sphole::Take(anSize != nullptr ? anSize[i] : 0, aapzGroup[i]);
            if (iRc == 0)
                vvPart.push_back(std::move(v));
        }
        void* pv = aapzGroup;
        ax_free(&pv);
        pv = anSize;
        ax_free(&pv);
        KXU_CALL(acName, "ax_ClassifyFacesIntoConnectedFaces", iRc);
        for (const std::vector<AX_ELEMENT*>& vPart : vvPart) {
            // Needed although it is not read afterwards, because the decision insists on a place
            // for its answer. The circular flag may be null, and is.
            bool bDecided = false;
            const int iRcPart = st_DetectHoleTypeOfOneConnectedFaces4FinalDecision(
                static_cast<int>(vPart.size()), vPart.data(), dValue, bCircularHoleFlag, &bDecided, nullptr,
                pvCreated);
            // A part that fails is logged and the remaining parts are still decided, so the return
            // stays 0 and holes already created are kept.
            if (iRcPart != 0)
                ax_Warn(acName, iRcPart, ST_FINAL_DECISION);
        }
        return 0;
    });
}
