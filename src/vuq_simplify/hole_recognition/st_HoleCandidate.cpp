/*
 * Groups a body's SFaces into hole candidates by following general-hole parent and child relations
 * outward from a start SFace, then trims the wall faces of each group.
 * st_BuildHoleCandidateRelation weighs and sorts the SFaces, grows a candidate from each one that
 * has children and is not yet used, and adjusts the wall regions only afterwards, because trimming
 * looks at the accepted children of all candidates. Two sets are shared between candidates: the
 * SFaces already used as parents, and the accepted children, which trimming shrinks. Reads that
 * can be done without are logged and skipped; the others raise and end the function with 99.
 */
#include "vuq_simplify/hole_recognition/st_HoleCandidate.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_simplify/hole_recognition/sp_GetFringeFacesBetweenSFaces.h"
#include "vuq_simplify/hole_recognition/st_GeneralHoleMarks.h"
#include "vuq_simplify/hole_recognition/st_HoleArrays.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Multiplied by 0.5 where it is used, so the limit in effect is 15 % of the wall's whole boundary:
// 1.8 for a boundary of length 12.
const double ST_CONVEX_SHARE_RATIO = 0.3;
// Measured against the boundary that has a neighbour, not the whole boundary; a share of exactly
// 0.75 counts as surrounded.
const double ST_SURROUND_RATIO = 0.75;

using RelationReader = int (*)(AX_ELEMENT*, int*, AX_ELEMENT***);

// The relation reader's code; *pv the related SFaces (none on failure).
int st_Related(RelationReader fnRead, AX_ELEMENT* pzSFace, std::vector<AX_ELEMENT*>* pv)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    // A failing reader makes st_Take run with a count of 0, so *pv is replaced by an empty list
    // and never keeps what it held before the call.
    const int iRc = fnRead(pzSFace, &n, &apz);
    *pv = st_Take(iRc == 0 ? n : 0, apz);
    return iRc;
}

// For callers that cannot go on without the list: the raise is turned into 99 by their guard.
// Where an unreadable list may pass for an empty one, st_ChildrenOrNone is used instead.
std::vector<AX_ELEMENT*> st_Children(AX_ELEMENT* pzSFace)
{
    std::vector<AX_ELEMENT*> v;
    if (st_Related(st_GetSFaceGeneralHoleChild, pzSFace, &v) != 0)
        AX_RAISE("st_GetSFaceGeneralHoleChild");
    return v;
}

std::vector<AX_ELEMENT*> st_Parents(AX_ELEMENT* pzSFace)
{
    std::vector<AX_ELEMENT*> v;
    if (st_Related(st_GetSFaceGeneralHoleParent, pzSFace, &v) != 0)
        AX_RAISE("st_GetSFaceGeneralHoleParent");
    return v;
}

// The children, or none after a logged failure.
std::vector<AX_ELEMENT*> st_ChildrenOrNone(const char* acName, AX_ELEMENT* pzSFace)
{
    std::vector<AX_ELEMENT*> v;
    if (const int iRc = st_Related(st_GetSFaceGeneralHoleChild, pzSFace, &v))
        ax_ErrorClear(acName, iRc, "st_GetSFaceGeneralHoleChild", __FILE__, __LINE__);
    return v;
}

// The SFace's faces; a failure raises.
// The faces, or false after a logged failure.
bool st_SFaceFacesOrLog(const char* acName, AX_ELEMENT* pzSFace, std::vector<AX_ELEMENT*>* pvFace)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = ax_GetSFaceAllFace(pzSFace, &n, &apz, nullptr);
    *pvFace = st_Take(iRc == 0 ? n : 0, apz);
    if (iRc != 0) {
        ax_ErrorClear(acName, iRc, "ax_GetSFaceAllFace", __FILE__, __LINE__);
        return false;
    }
    return true;
}

std::vector<AX_ELEMENT*> st_SLoops(AX_ELEMENT* pzSFace)
{
    return st_Collect("ax_GetSFaceAllSLoop",
                      [&](int* pn, AX_ELEMENT*** papz) { return ax_GetSFaceAllSLoop(pzSFace, pn, papz); });
}

std::vector<AX_ELEMENT*> st_STEdges(AX_ELEMENT* pzSLoop)
{
    return st_Collect("ax_GetSLoopAllSTEdge",
                      [&](int* pn, AX_ELEMENT*** papz) { return ax_GetSLoopAllSTEdge(pzSLoop, pn, papz); });
}

// Accepts a null element and answers false, so callers can pass the neighbour of an open STEdge
// without testing it first.
bool st_Has(const st_ElementIdSet& set, AX_ELEMENT* pz) { return pz != nullptr && set.count(pz) != 0; }

} // namespace

int st_CalcOuterLoopLengthWithWeightByParent(AX_ELEMENT* pzSFace, double* pdOuterLoopLength)
{
    static const char* const acName = "st_CalcOuterLoopLengthWithWeightByParent";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pdOuterLoopLength);
        *pdOuterLoopLength = 0.0;
        // Summed in a local, so that a raise halfway leaves the 0.0 already written to the output
        // and not a partial length.
        double dLength = 0.0;
        // Only the first loop of each face is measured, so hole loops add nothing: a 3 x 3 plate
        // top with a 1 x 1 hole gives 12, not 16.
        for (AX_ELEMENT* pzFace : sphole::SFaceFaces(pzSFace)) {
            AX_ELEMENT* pzLoop = nullptr;
            if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0)
                AX_RAISE("ax_GetFaceFirstLoop");
            if (pzLoop == nullptr)
                continue;
            for (AX_ELEMENT* pzEdge : st_Collect("ax_GetLoopAllEdge", [&](int* pn, AX_ELEMENT*** papz) {
                     return ax_GetLoopAllEdge(pzLoop, pn, papz);
                 }))
                dLength += sphole::EdgeLength(pzEdge);
        }
        // Positive only when two children share a parent other than this
        // SFace: such parents take precedence as candidate starts.
        bool bShared = false;
        // Collects the other parents over all children; a failed insert means an earlier child had
        // the same parent. With walls 6 and 7 both under top 5 and bottom 0, wall 6 inserts the
        // bottom, wall 7 fails to, and the top weighs +12. If only wall 6 had the bottom as
        // parent, the top would weigh -12.
        st_ElementIdSet setOther;
        for (AX_ELEMENT* pzChild : st_ChildrenOrNone(acName, pzSFace)) {
            std::vector<AX_ELEMENT*> vParent;
            if (const int iRc = st_Related(st_GetSFaceGeneralHoleParent, pzChild, &vParent)) {
                ax_ErrorClear(acName, iRc, "st_GetSFaceGeneralHoleParent", __FILE__, __LINE__);
                continue;
            }
            // A child with fewer than two parents has no parent besides this SFace to share.
            if (vParent.size() < 2)
                continue;
            for (AX_ELEMENT* pzParent : vParent)
                if (pzParent != pzSFace && !setOther.insert(pzParent).second) {
                    bShared = true;
                    break;
                }
            if (bShared)
                break;
        }
        *pdOuterLoopLength = bShared ? dLength : -dLength;
        return 0;
    });
}

int st_CollectBrotherSFace(AX_ELEMENT* pzSFace, st_ElementIdSet* psetBrother)
{
    static const char* const acName = "st_CollectBrotherSFace";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(psetBrother);
        // An unreadable parent list ends the call with 99, but an unreadable child list of one
        // parent costs only that parent's children. The set is added to and never cleared, so
        // callers can gather the brothers of several SFaces in it; an SFace without parents adds
        // nothing.
        for (AX_ELEMENT* pzParent : st_Parents(pzSFace))
            for (AX_ELEMENT* pzChild : st_ChildrenOrNone(acName, pzParent))
                psetBrother->insert(pzChild);
        return 0;
    });
}

bool st_IsParentOfAnotherCurrentParent(AX_ELEMENT* pzSFace, const st_ElementIdSet& setSFace)
{
    return KXU_GUARD("st_IsParentOfAnotherCurrentParent", [&] {
        std::vector<AX_ELEMENT*> vChild;
        if (st_Related(st_GetSFaceGeneralHoleChild, pzSFace, &vChild) != 0)
            return false;
        return std::any_of(vChild.begin(), vChild.end(), [&](AX_ELEMENT* pz) { return st_Has(setSFace, pz); });
    });
}

int st_IsParentOfFaces(AX_ELEMENT* pzSFace, const st_ElementIdSet& setSFace, bool* pbIsParent)
{
    return KXU_GUARD_RC("st_IsParentOfFaces", 99, [&] {
        AX_CHECK(pbIsParent);
        *pbIsParent = false;
        // Unlike st_IsParentOfAnotherCurrentParent, an unreadable child list gives 99 here and not
        // the answer false.
        for (AX_ELEMENT* pzChild : st_Children(pzSFace))
            if (st_Has(setSFace, pzChild)) {
                *pbIsParent = true;
                break;
            }
        return 0;
    });
}

int st_CollectHoleFacesFromOneSFace(AX_ELEMENT* pzBody, AX_ELEMENT* pzSFace, std::vector<ST_HOLE_CANDIDATE>* pvCandidate,
                                    st_ElementIdSet* psetDone, st_ElementIdSet* psetAllChildren)
{
    static const char* const acName = "st_CollectHoleFacesFromOneSFace";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pvCandidate && psetDone && psetAllChildren);
        // The number of SFaces in the body serves only as the limit on growth rounds below.
        const size_t nSFace = st_Collect("ax_GetBodyAllSFace", [&](int* pn, AX_ELEMENT*** papz) {
                                  return ax_GetBodyAllSFace(pzBody, pn, papz);
                              }).size();
        st_ElementIdSet setBrother;
        if (const int iRc = st_CollectBrotherSFace(pzSFace, &setBrother))
            ax_ErrorClear(acName, iRc, "st_CollectBrotherSFace", __FILE__, __LINE__);
        // Built locally and handed over at the end, so a raise or a -1 leaves *pvCandidate and
        // *psetAllChildren untouched. The marks made in *psetDone by then remain.
        ST_HOLE_CANDIDATE zCandidate;
        st_ElementIdSet setAccepted;
        // The growth runs in rounds: the front holds the parents to expand, and setNext gathers
        // the other parents of the children they bring in. For a through hole started at the top,
        // round one accepts the four walls and finds the bottom, and round two expands the bottom
        // and finds nothing new.
        st_ElementIdSet setFront{pzSFace};
        size_t nStep = 0;
        while (!setFront.empty()) {
            st_ElementIdSet setNext;
            for (AX_ELEMENT* pzParent : setFront) {
                if (!zCandidate.m_zParentSFaceSet.insert(pzParent).second)
                    continue;
                psetDone->insert(pzParent);
                for (AX_ELEMENT* pzChild : st_Children(pzParent)) {
                    // An SFace that is already a parent cannot also be a wall of the same
                    // candidate, and children of a parent's own parent belong to the level above,
                    // so both are passed over.
                    if (st_Has(zCandidate.m_zParentSFaceSet, pzChild) || st_Has(setBrother, pzChild))
                        continue;
                    const std::vector<AX_ELEMENT*> vParentOfChild = st_Parents(pzChild);
                    // A child lying under an already accepted child is one level too deep and is
                    // left out. Only children accepted so far are seen, so the order of the child
                    // list matters: if the bottom holds the top and a wall, and the top holds that
                    // wall too, accepting the top first keeps the wall out.
                    if (std::any_of(vParentOfChild.begin(), vParentOfChild.end(),
                                    [&](AX_ELEMENT* pz) { return st_Has(setAccepted, pz); }))
                        continue;
                    setAccepted.insert(pzChild);
                    for (AX_ELEMENT* pzFace : sphole::SFaceFaces(pzChild))
                        zCandidate.m_zFaceSet.insert(pzFace);
                    // The child's remaining parents are further openings of the same hole. One
                    // that has a current parent among its own children is kept out, since it lies
                    // a level above the group.
                    for (AX_ELEMENT* pzOther : vParentOfChild)
                        if (!st_Has(zCandidate.m_zParentSFaceSet, pzOther) &&
                            !st_IsParentOfAnotherCurrentParent(pzOther, zCandidate.m_zParentSFaceSet))
                            setNext.insert(pzOther);
                }
            }
            setFront.clear();
            // The filter runs after the whole round because an SFace noted as a parent may have
            // been accepted as a child later in the same round. Checking *psetDone as well keeps
            // an SFace that already served as a parent in an earlier candidate from joining this
            // one.
            for (AX_ELEMENT* pzNext : setNext) {
                if (st_Has(setAccepted, pzNext) || st_Has(*psetDone, pzNext))
                    continue;
                setFront.insert(pzNext);
                psetDone->insert(pzNext);
                // The new parent's brothers must be known before the next round tests its children
                // against setBrother. A failure is logged and the growth goes on with the brothers
                // gathered so far.
                if (const int iRc = st_CollectBrotherSFace(pzNext, &setBrother))
                    ax_ErrorClear(acName, iRc, "st_CollectBrotherSFace", __FILE__, __LINE__);
            }
            // No SFace enters the front twice, so while the relations stay among the body's SFaces
            // the rounds cannot outnumber them; a plate of ten SFaces allows ten rounds and its
            // through hole takes two. The limit bites only when relations lead outside that list.
            if (++nStep > nSFace)
                return -1;
        }
        psetAllChildren->insert(setAccepted.begin(), setAccepted.end());
        pvCandidate->push_back(std::move(zCandidate));
        return 0;
    });
}

int st_BuildHoleCandidateRelation(AX_ELEMENT* pzBody, std::vector<ST_HOLE_CANDIDATE>* pvCandidate)
{
    static const char* const acName = "st_BuildHoleCandidateRelation";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pvCandidate);
        std::vector<std::pair<AX_ELEMENT*, double>> vWeighted;
        for (AX_ELEMENT* pzSFace : st_Collect("ax_GetBodyAllSFace", [&](int* pn, AX_ELEMENT*** papz) {
                 return ax_GetBodyAllSFace(pzBody, pn, papz);
             })) {
            double dWeight = 0.0;
            // One weight that cannot be computed ends the whole build, because the starting order
            // depends on all of them.
            if (st_CalcOuterLoopLengthWithWeightByParent(pzSFace, &dWeight) != 0)
                AX_RAISE("st_CalcOuterLoopLengthWithWeightByParent");
            vWeighted.emplace_back(pzSFace, dWeight);
        }
        // Positive weights first by decreasing length, then negative ones by
        // decreasing length; ties keep the body's order.
        std::stable_sort(vWeighted.begin(), vWeighted.end(), [](const auto& a, const auto& b) {
            // Two negative weights need the reversed comparison: 8, -8 and -12 must come out as 8,
            // -12, -8, while a plain descending order would put -8 before -12.
            if (a.second < 0.0 && b.second < 0.0)
                return std::fabs(a.second) > std::fabs(b.second);
            return a.second > b.second;
        });
        st_ElementIdSet setDone, setAllChildren;
        // Entries the caller already had in the vector are not adjusted again; the loop at the end
        // begins here.
        const size_t nBefore = pvCandidate->size();
        for (const auto& zPair : vWeighted) {
            std::vector<AX_ELEMENT*> vChild;
            if (const int iRc = st_Related(st_GetSFaceGeneralHoleChild, zPair.first, &vChild)) {
                ax_ErrorClear(acName, iRc, "st_GetSFaceGeneralHoleChild", __FILE__, __LINE__);
                continue;
            }
            // An SFace without children opens no hole, and one already marked was a parent in an
            // earlier candidate, so the opposite opening of a through hole does not start a second
            // one.
            if (vChild.empty() || st_Has(setDone, zPair.first))
                continue;
            // The -1 of a growth that does not settle raises as well. The build then ends with 99
            // before any wall region is adjusted, and the candidates appended so far stay
            // untrimmed.
            if (st_CollectHoleFacesFromOneSFace(pzBody, zPair.first, pvCandidate, &setDone, &setAllChildren) != 0)
                AX_RAISE("st_CollectHoleFacesFromOneSFace");
        }
        // Runs after all candidates are grown, so that setAllChildren is complete. Each call may
        // remove walls from that set, so later candidates no longer examine a wall dropped for an
        // earlier one.
        for (size_t i = nBefore; i < pvCandidate->size(); ++i)
            if (const int iRc = st_AdjustWallRegion(&(*pvCandidate)[i], &setAllChildren))
                ax_ErrorClear(acName, iRc, "st_AdjustWallRegion", __FILE__, __LINE__);
        return 0;
    });
}

int st_AdjustWallRegion(ST_HOLE_CANDIDATE* pzCandidate, st_ElementIdSet* psetAllChildren)
{
    static const char* const acName = "st_AdjustWallRegion";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzCandidate && psetAllChildren);
        if (const int iRc = st_ExcludeSuperfluousWallBetweenParents(pzCandidate, psetAllChildren))
            ax_ErrorClear(acName, iRc, "st_ExcludeSuperfluousWallBetweenParents", __FILE__, __LINE__);
        // Taken from the faces that are left after the exclusion above, so excluded walls no
        // longer take part in the next two steps. Faces without an SFace are skipped.
        st_ElementIdSet setWall;
        for (AX_ELEMENT* pzFace : pzCandidate->m_zFaceSet) {
            AX_ELEMENT* pzSFace = nullptr;
            if (ax_GetFaceSFace(pzFace, &pzSFace) == 0 && pzSFace != nullptr)
                setWall.insert(pzSFace);
        }
        if (const int iRc = st_CheckGrandChildIsCurrentParent(pzCandidate, setWall))
            ax_ErrorClear(acName, iRc, "st_CheckGrandChildIsCurrentParent", __FILE__, __LINE__);
        // Done last so that the fringe is sought between the walls that survived the exclusion:
        // with a plate's top and back as walls, the fillet strip between them joins the faces.
        // setWall is not rebuilt after the grandchild step, so walls dropped there still count in
        // this search.
        st_ElementIdSet setFringe;
        if (sp_GetFringeFacesBetweenSFaces(setWall, &setFringe, nullptr) != 0)
            AX_RAISE("sp_GetFringeFacesBetweenSFaces");
        pzCandidate->m_zFaceSet.insert(setFringe.begin(), setFringe.end());
        return 0;
    });
}

int st_ExcludeSuperfluousWallBetweenParents(ST_HOLE_CANDIDATE* pzCandidate, st_ElementIdSet* psetAllChildren)
{
    static const char* const acName = "st_ExcludeSuperfluousWallBetweenParents";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzCandidate && psetAllChildren);
        // A copy made before the loop, so a wall excluded in this call still counts as related
        // when the other walls are judged.
        st_ElementIdSet setRelated = pzCandidate->m_zParentSFaceSet;
        setRelated.insert(psetAllChildren->begin(), psetAllChildren->end());
        std::vector<AX_ELEMENT*> vExcluded;
        // Goes over the accepted children of all candidates, not just this one's; erasing faces
        // the candidate does not hold changes nothing. Failures lean different ways: an unreadable
        // first test keeps the wall, while an unreadable second test counts as not surrounded and
        // lets the exclusion go ahead.
        for (AX_ELEMENT* pzWall : *psetAllChildren) {
            bool bBetween = false;
            if (const int iRc = st_IsConvexConcaveFaceBetweenParents(pzWall, *pzCandidate, &bBetween)) {
                ax_ErrorClear(acName, iRc, "st_IsConvexConcaveFaceBetweenParents", __FILE__, __LINE__);
                bBetween = false;
            }
            if (!bBetween)
                continue;
            bool bSurrounded = false;
            if (const int iRc = st_IsSurroundedByRelatedSFace(pzWall, setRelated, &bSurrounded)) {
                ax_ErrorClear(acName, iRc, "st_IsSurroundedByRelatedSFace", __FILE__, __LINE__);
                bSurrounded = false;
            }
            if (bSurrounded)
                continue;
            std::vector<AX_ELEMENT*> vFace;
            // If the faces cannot be read, the wall stays both in the candidate and in the shared
            // set, so the two remain in step.
            if (!st_SFaceFacesOrLog(acName, pzWall, &vFace))
                continue;
            for (AX_ELEMENT* pzFace : vFace)
                pzCandidate->m_zFaceSet.erase(pzFace);
            vExcluded.push_back(pzWall);
        }
        // Erased only now because removing an element inside the loop above would invalidate the
        // iterator that walks the same set.
        for (AX_ELEMENT* pzWall : vExcluded)
            psetAllChildren->erase(pzWall);
        return 0;
    });
}

int st_CalcSTEdgeLength(AX_ELEMENT* pzSTEdge, double* pdLenCurr)
{
    return KXU_GUARD_RC("st_CalcSTEdgeLength", 99, [&] {
        AX_CHECK(pdLenCurr);
        *pdLenCurr = 0.0;
        double dLength = 0.0;
        for (AX_ELEMENT* pzUvc : st_Collect("ax_GetSTEdgeAllUVCrvWithDirection", [&](int* pn, AX_ELEMENT*** papz) {
                 return ax_GetSTEdgeAllUVCrvWithDirection(pzSTEdge, pn, papz, nullptr);
             })) {
            AX_ELEMENT* pzEdge = nullptr;
            // A uv-curve without an edge raises like a failed read, since leaving it out would
            // give a length that is too short.
            if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
                AX_RAISE("ax_GetUvcEdge");
            dLength += sphole::EdgeLength(pzEdge);
        }
        *pdLenCurr = dLength;
        return 0;
    });
}

int st_IsConvexConcaveFaceBetweenParents(AX_ELEMENT* pzSFace, const ST_HOLE_CANDIDATE& zCandidate,
                                         bool* pbIsFace2BeExcluded)
{
    static const char* const acName = "st_IsConvexConcaveFaceBetweenParents";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pbIsFace2BeExcluded);
        *pbIsFace2BeExcluded = false;
        // A concave contact with the wall's own parent says nothing about lying between two
        // parents, so own parents are left out of setConcave below.
        const std::vector<AX_ELEMENT*> vOwnParentList = st_Parents(pzSFace);
        const st_ElementIdSet setOwnParent(vOwnParentList.begin(), vOwnParentList.end());
        double dTotal = 0.0, dConvex = 0.0;
        st_ElementIdSet setConvex, setConcave;
        for (AX_ELEMENT* pzSLoop : st_SLoops(pzSFace))
            for (AX_ELEMENT* pzSTEdge : st_STEdges(pzSLoop)) {
                double dLength = 0.0;
                if (st_CalcSTEdgeLength(pzSTEdge, &dLength) != 0)
                    AX_RAISE("st_CalcSTEdgeLength");
                // Added before the neighbour is looked up, so open STEdges and those whose reads
                // fail still count in the total and make the convex share smaller.
                dTotal += dLength;
                AX_ELEMENT* pzPartner = nullptr;
                AX_ELEMENT* pzNeighbour = nullptr;
                if (const int iRc = ax_GetSTEdgeNeighborSFace(pzSTEdge, &pzPartner, &pzNeighbour)) {
                    ax_ErrorClear(acName, iRc, "ax_GetSTEdgeNeighborSFace", __FILE__, __LINE__);
                    continue;
                }
                if (!st_Has(zCandidate.m_zParentSFaceSet, pzNeighbour))
                    continue;
                AX_ELEMENT* pzSEdge = nullptr;
                if (const int iRc = ax_GetSTEdgeSEdge(pzSTEdge, &pzSEdge)) {
                    ax_ErrorClear(acName, iRc, "ax_GetSTEdgeSEdge", __FILE__, __LINE__);
                    continue;
                }
                int eConvexity = AX_SEDGE_CONVEXITY_UNKNOWN;
                if (const int iRc = ax_GetSEdgeConvexityType(pzSEdge, &eConvexity)) {
                    ax_ErrorClear(acName, iRc, "ax_GetSEdgeConvexityType", __FILE__, __LINE__);
                    continue;
                }
                if (eConvexity == AX_SEDGE_CONVEXITY_CONVEX) {
                    dConvex += dLength;
                    setConvex.insert(pzNeighbour);
                } else if (eConvexity == AX_SEDGE_CONVEXITY_CONCAVE && !st_Has(setOwnParent, pzNeighbour)) {
                    setConcave.insert(pzNeighbour);
                }
            }
        if (setConvex.empty() || setConcave.empty())
            return 0;
        // A parent touched both convexly and concavely does not tell two sides apart and is struck
        // from both sets; one parent must remain on each side. Its length stays in dConvex. With a
        // boundary of 12 and a convex contact of 1, the limit is 1.8 and the wall is excluded;
        // with 8 and 2, the limit is 1.2 and it is kept.
        st_ElementIdSet setBoth;
        for (AX_ELEMENT* pz : setConvex)
            if (st_Has(setConcave, pz))
                setBoth.insert(pz);
        for (AX_ELEMENT* pz : setBoth) {
            setConvex.erase(pz);
            setConcave.erase(pz);
        }
        *pbIsFace2BeExcluded =
            !setConvex.empty() && !setConcave.empty() && dConvex < ST_CONVEX_SHARE_RATIO * 0.5 * dTotal;
        return 0;
    });
}

int st_IsSurroundedByRelatedSFace(AX_ELEMENT* pzSFace, const st_ElementIdSet& setRelated, bool* pbIsSurrounded)
{
    return KXU_GUARD_RC("st_IsSurroundedByRelatedSFace", 99, [&] {
        AX_CHECK(pbIsSurrounded);
        *pbIsSurrounded = false;
        // The wall's own children count in the total but not as related. On a boundary of 8 with
        // front and back of 3 each, making those two its children leaves only 2 related, so the
        // wall is not surrounded.
        const std::vector<AX_ELEMENT*> vChildList = st_Children(pzSFace);
        const st_ElementIdSet setChild(vChildList.begin(), vChildList.end());
        double dTotal = 0.0, dRelated = 0.0;
        for (AX_ELEMENT* pzSLoop : st_SLoops(pzSFace))
            for (AX_ELEMENT* pzSTEdge : st_STEdges(pzSLoop)) {
                double dLength = 0.0;
                if (st_CalcSTEdgeLength(pzSTEdge, &dLength) != 0)
                    AX_RAISE("st_CalcSTEdgeLength");
                AX_ELEMENT* pzPartner = nullptr;
                AX_ELEMENT* pzNeighbour = nullptr;
                if (ax_GetSTEdgeNeighborSFace(pzSTEdge, &pzPartner, &pzNeighbour) != 0)
                    AX_RAISE("ax_GetSTEdgeNeighborSFace");
                // Open STEdges are left out of the total here, unlike in
                // st_IsConvexConcaveFaceBetweenParents. A wall with no neighbour at all has both
                // sums at 0, and 0 is not less than 0, so it counts as surrounded and is kept. For
                // a total of 8 the limit is 6: 7 related is enough, 5 is not.
                if (pzNeighbour == nullptr)
                    continue;
                dTotal += dLength;
                if (st_Has(setRelated, pzNeighbour) && !st_Has(setChild, pzNeighbour))
                    dRelated += dLength;
            }
        *pbIsSurrounded = !(dRelated < ST_SURROUND_RATIO * dTotal);
        return 0;
    });
}

int st_CollectSEdgeInSLoop(AX_ELEMENT* pzSLoop, st_ElementIdSet* psetSEdge)
{
    return KXU_GUARD_RC("st_CollectSEdgeInSLoop", 99, [&] {
        AX_CHECK(psetSEdge);
        // Adds to the set without clearing it, which lets st_CollectSEdgeInSFace gather all SLoops
        // of an SFace in one set.
        for (AX_ELEMENT* pzSTEdge : st_STEdges(pzSLoop)) {
            AX_ELEMENT* pzSEdge = nullptr;
            if (ax_GetSTEdgeSEdge(pzSTEdge, &pzSEdge) != 0)
                AX_RAISE("ax_GetSTEdgeSEdge");
            if (pzSEdge != nullptr)
                psetSEdge->insert(pzSEdge);
        }
        return 0;
    });
}

int st_CollectSEdgeInSFace(AX_ELEMENT* pzSFace, st_ElementIdSet* psetSEdge)
{
    return KXU_GUARD_RC("st_CollectSEdgeInSFace", 99, [&] {
        AX_CHECK(psetSEdge);
        for (AX_ELEMENT* pzSLoop : st_SLoops(pzSFace))
            if (st_CollectSEdgeInSLoop(pzSLoop, psetSEdge) != 0)
                AX_RAISE("st_CollectSEdgeInSLoop");
        return 0;
    });
}

int st_CountCommonSLoopBetweenSFace(AX_ELEMENT* pzSFaceA, AX_ELEMENT* pzSFaceB, bool* pbIsTouchingAtMultipleSLoop)
{
    return KXU_GUARD_RC("st_CountCommonSLoopBetweenSFace", 99, [&] {
        AX_CHECK(pbIsTouchingAtMultipleSLoop);
        *pbIsTouchingAtMultipleSLoop = false;
        const std::vector<AX_ELEMENT*> avSLoop[2] = {st_SLoops(pzSFaceA), st_SLoops(pzSFaceB)};
        // Touching at several SLoops needs an SFace with at least two of them, so two single-SLoop
        // SFaces are settled without reading any SEdge.
        if (avSLoop[0].size() <= 1 && avSLoop[1].size() <= 1)
            return 0;
        st_ElementIdSet setA, setB;
        if (st_CollectSEdgeInSFace(pzSFaceA, &setA) != 0 || st_CollectSEdgeInSFace(pzSFaceB, &setB) != 0)
            AX_RAISE("st_CollectSEdgeInSFace");
        st_ElementIdSet setCommon;
        for (AX_ELEMENT* pz : setA)
            if (st_Has(setB, pz))
                setCommon.insert(pz);
        // Two SLoops are expected to touch through different SEdges, so a single common SEdge
        // already answers no.
        if (setCommon.size() < 2)
            return 0;
        // Either SFace may be the one with several touching SLoops, so both are tried and the
        // order of the arguments does not matter. If A holds e1 and e2 in separate SLoops and B
        // holds both in one, A reaches two and the answer is true; if A holds both in one SLoop,
        // it stays false.
        for (const std::vector<AX_ELEMENT*>& vSLoop : avSLoop) {
            if (vSLoop.size() < 2)
                continue;
            int nTouching = 0;
            for (AX_ELEMENT* pzSLoop : vSLoop) {
                st_ElementIdSet setInLoop;
                if (st_CollectSEdgeInSLoop(pzSLoop, &setInLoop) != 0)
                    AX_RAISE("st_CollectSEdgeInSLoop");
                // The counter moves only for an SLoop that holds a common SEdge, however many it
                // holds, and the search stops at the second such SLoop.
                if (std::any_of(setInLoop.begin(), setInLoop.end(), [&](AX_ELEMENT* pz) { return st_Has(setCommon, pz); }) &&
                    ++nTouching >= 2) {
                    *pbIsTouchingAtMultipleSLoop = true;
                    return 0;
                }
            }
        }
        return 0;
    });
}

int st_CheckGrandChildIsCurrentParent(ST_HOLE_CANDIDATE* pzCandidate, const st_ElementIdSet& setWallSFace)
{
    static const char* const acName = "st_CheckGrandChildIsCurrentParent";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzCandidate);
        std::vector<AX_ELEMENT*> vOwnGrandchild;
        // Looks for the cycle wall, child, wall. The cycle alone is not enough: the wall must also
        // touch that child at several SLoops, otherwise it keeps its faces. Child lists that
        // cannot be read count as empty, and a failed touch test counts as no, so failures keep
        // the wall.
        for (AX_ELEMENT* pzWall : setWallSFace) {
            bool bFound = false;
            for (AX_ELEMENT* pzChild : st_ChildrenOrNone(acName, pzWall)) {
                for (AX_ELEMENT* pzGrandchild : st_ChildrenOrNone(acName, pzChild)) {
                    if (pzGrandchild != pzWall)
                        continue;
                    bool bMultiple = false;
                    if (const int iRc = st_CountCommonSLoopBetweenSFace(pzWall, pzChild, &bMultiple)) {
                        ax_ErrorClear(acName, iRc, "st_CountCommonSLoopBetweenSFace", __FILE__, __LINE__);
                        bMultiple = false;
                    }
                    if (bMultiple) {
                        bFound = true;
                        break;
                    }
                }
                if (bFound)
                    break;
            }
            if (bFound)
                vOwnGrandchild.push_back(pzWall);
        }
        // Only the faces leave the candidate; the parent set and the wall set passed in stay as
        // they are. A wall whose faces cannot be read is logged and left in place.
        for (AX_ELEMENT* pzWall : vOwnGrandchild) {
            std::vector<AX_ELEMENT*> vFace;
            if (!st_SFaceFacesOrLog(acName, pzWall, &vFace))
                continue;
            for (AX_ELEMENT* pzFace : vFace)
                pzCandidate->m_zFaceSet.erase(pzFace);
        }
        return 0;
    });
}
