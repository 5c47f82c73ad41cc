/*
 * Judges whether a chain of faces is the riser of a step, and which of the two face groups beside
 * it belongs to the step. The entry function gathers the faces beyond each of the chain's two edge
 * rows, drops the chain unless the two groups run near parallel, and then branches on the chain
 * type. Open chains are judged by the side faces and the faces beyond each group, half-closed and
 * closed chains by how the edge row fills a group face's first loop. A positive answer goes to
 * st_AttachStepAttribute, except for an open chain where both groups qualify, which is put on the
 * deferred list. "No step" is a plain return of 0, so callers can't tell it from a step by the
 * code.
 */
#include "vuq_simplify/step_recognition/st_CheckStepFromFaceChain.h"

#include "vuq_simplify/step_recognition/st_StepElementLists.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_IsFaceFaceConnected.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>

namespace {

// Used in two ways: as the largest angle between normals that count as parallel, and as the
// largest deviation from a right angle for groups that are likely to intersect.
constexpr double kParallel = 0.5235987755982988;   // 30 degrees
constexpr double kUndulate = 0.7853981633974483;   // 45 degrees
constexpr double kHalfPi = 1.5707963267948966;

// False when hxVecRad gives no angle. The parallel test takes that as "not parallel", while the
// right-angle tests report it as a failure.
bool st_Angle(double dTol, const std::array<double, 3>& a, const std::array<double, 3>& b, double* pd)
{
    return hxVecRad(dTol, a.data(), b.data(), pd) == 0;
}

// Matches each sample point of one group with the nearest sample point of the other and compares
// the normals there. One bad match settles the answer, so normals at 25 degrees pass, while 30
// degrees exactly or opposed normals at 180 do not.
int st_IsFaceGroupFaceGroupNearParallelAlongEdgeChain(const std::array<StElementList, 2>& avGroup,
                                                      const std::array<StElementList, 2>& avEdge, bool* pbParallel)
{
    static const char* const acName = "st_IsFaceGroupFaceGroupNearParallelAlongEdgeChain";
    *pbParallel = true;
    StVector3List avPoint[2], avNormal[2];
    for (size_t k = 0; k < 2; ++k)
        if (st_GetNormalVectorsOfFaceGroupAlongEdgeChain(avGroup[k], avEdge[k], &avPoint[k], &avNormal[k]) != 0)
            return ax_Fail(acName, 20, "st_GetNormalVectorsOfFaceGroupAlongEdgeChain");
    // The group with fewer points is the probe, group 1 on a tie. Each of its points needs a
    // partner, but points of the longer list may stay unmatched or be used more than once.
    const size_t iProbe = avPoint[0].size() < avPoint[1].size() ? 0 : 1;
    const size_t iOther = 1 - iProbe;
    // The probe is the shorter list, so this catches either group being without points, and the
    // chain is then dropped.
    if (avPoint[iProbe].empty()) {
        *pbParallel = false;
        return 0;
    }
    double dTol1 = 0.0;
    if (ax_GetTolByIndex(1, &dTol1) != 0)
        return ax_Fail(acName, 30, "ax_GetTolByIndex");
    for (size_t i = 0; i < avPoint[iProbe].size(); ++i) {
        const std::array<double, 3>& p = avPoint[iProbe][i];
        // Distances are compared squared, so this start value means that a partner must lie less
        // than 1000 length units away. Without one, iBest keeps the list size as its "none found"
        // mark.
        double dBest = 1000000.0;
        size_t iBest = avPoint[iOther].size();
        for (size_t j = 0; j < avPoint[iOther].size(); ++j) {
            const std::array<double, 3>& q = avPoint[iOther][j];
            const double d = (p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) + (p[2] - q[2]) * (p[2] - q[2]);
            if (d < dBest) {
                dBest = d;
                iBest = j;
            }
        }
        double dAngle = 0.0;
        // The index test has to come first, because the next operand reads the normal at iBest.
        // The negated comparison also turns down an angle that is not a number.
        if (iBest == avPoint[iOther].size() ||
            !st_Angle(dTol1, avNormal[iProbe][i], avNormal[iOther][iBest], &dAngle) || !(dAngle < kParallel)) {
            *pbParallel = false;
            return 0;
        }
    }
    return 0;
}

// Returns 1 without reporting, so that each caller can log the failure under its own name and
// number.
int st_LoopsOf(AX_ELEMENT* pzFace, StElementList* pv)
{
    return st_Get([&](int* pn, AX_ELEMENT*** papz) { return ax_GetFaceAllLoop(pzFace, pn, papz); }, pv) ? 0 : 1;
}

// Every loop after the first is a hole.
int st_InnerLoopsAreHoles(const StElementList& vLoop, bool* pbHoles)
{
    *pbHoles = true;
    // Starts at 1 because loop 0 is taken as the outer boundary. A face with a single loop
    // therefore passes with nothing to check.
    for (size_t i = 1; i < vLoop.size(); ++i) {
        int bHole = 0;
        if (st_IsLoopHole(vLoop[i], &bHole) != 0)
            return 1;
        if (!bHole) {
            *pbHoles = false;
            return 0;
        }
    }
    return 0;
}

// Relation 1 when two faces together fill the closed edge row: each edge of their first loops lies
// either on the row or between the two faces. For a disc split in halves, the arcs are on the row
// and the dividing edge is shared, giving 1. Any group size other than two gives 0.
int st_MultiFaceGroupClosedEdgeChainRelation(const StElementList& vGroup, const StElementList& vEdgeChain,
                                            int* piRelation)
{
    static const char* const acName = "st_MultiFaceGroupClosedEdgeChainRelation";
    *piRelation = 0;
    if (vGroup.size() != 2)
        return 0;
    for (AX_ELEMENT* pzFace : vGroup) {
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0)
            return ax_Fail(acName, 10, "ax_GetFaceFirstLoop");
        if (pzLoop == nullptr)
            return ax_Fail(acName, 15, "no first loop");
        StElementList vEdge;
        if (!st_Get([&](int* pn, AX_ELEMENT*** papz) { return ax_GetLoopAllEdge(pzLoop, pn, papz); }, &vEdge))
            return ax_Fail(acName, 20, "ax_GetLoopAllEdge");
        for (AX_ELEMENT* pzEdge : vEdge) {
            if (st_Has(vEdgeChain, pzEdge))
                continue;
            StElementList vFace;
            if (!st_Get([&](int* pn, AX_ELEMENT*** papz) { return ax_GetEdgeAllFace(pzEdge, pn, papz); }, &vFace))
                return ax_Fail(acName, 40, "ax_GetEdgeAllFace");
            // Both faces of the edge must be in the group and differ. The last test turns down an
            // edge that lists the same face twice, which doesn't join the two halves.
            if (vFace.size() != 2 || !st_Has(vGroup, vFace[0]) || !st_Has(vGroup, vFace[1]) || vFace[0] == vFace[1])
                return 0;
        }
    }
    *piRelation = 1;
    return 0;
}

// Relation 1 when the group is bounded by the edge row alone. A single face needs a first loop
// identical to the row and only holes besides; larger groups go to the two-face check.
int st_FaceGroupClosedEdgeChainRelation(const StElementList& vGroup, const StElementList& vEdgeChain, int* piRelation)
{
    static const char* const acName = "st_FaceGroupClosedEdgeChainRelation";
    *piRelation = 0;
    if (vGroup.empty())
        return 0;
    if (vGroup.size() > 1) {
        if (st_MultiFaceGroupClosedEdgeChainRelation(vGroup, vEdgeChain, piRelation) != 0)
            return ax_Fail(acName, 60, "st_MultiFaceGroupClosedEdgeChainRelation");
        return 0;
    }
    StElementList vLoop;
    if (st_LoopsOf(vGroup[0], &vLoop) != 0)
        return ax_Fail(acName, 10, "ax_GetFaceAllLoop");
    if (vLoop.empty())
        return 0;
    int bIdentical = 0;
    // Only loop 0 is compared. A face that surrounds the chain has the row as an inner loop, and
    // so gets relation 0.
    if (st_IsEdgeChainLoopIdentical(vEdgeChain, vLoop[0], &bIdentical) != 0)
        return ax_Fail(acName, 20, "st_IsEdgeChainLoopIdentical");
    if (!bIdentical)
        return 0;
    bool bHoles = false;
    if (st_InnerLoopsAreHoles(vLoop, &bHoles) != 0)
        return ax_Fail(acName, 50, "st_IsLoopHole");
    *piRelation = bHoles ? 1 : 0;
    return 0;
}

// The half-closed form of the relation: the row need not fill the whole outer loop, but every
// remaining edge must touch one of the chain's end faces. Only a group of one face can get
// relation 1.
int st_FaceGroupHalfClosedEdgeChainRelation(const StElementList& vGroup, const StElementList& vEdgeChain,
                                            const st_ElementIdSet& sEndFace, int* piRelation)
{
    static const char* const acName = "st_FaceGroupHalfClosedEdgeChainRelation";
    *piRelation = 0;
    if (vGroup.size() != 1)
        return 0;
    StElementList vLoop;
    if (st_LoopsOf(vGroup[0], &vLoop) != 0)
        return ax_Fail(acName, 40, "ax_GetFaceAllLoop");
    if (vLoop.empty())
        return 0;
    bool bHoles = false;
    if (st_InnerLoopsAreHoles(vLoop, &bHoles) != 0)
        return ax_Fail(acName, 50, "st_IsLoopHole");
    if (!bHoles)
        return 0;
    StElementList vEdge;
    if (!st_Get([&](int* pn, AX_ELEMENT*** papz) { return ax_GetLoopAllEdge(vLoop[0], pn, papz); }, &vEdge))
        return ax_Fail(acName, 60, "ax_GetLoopAllEdge");
    for (AX_ELEMENT* pzEdge : vEdge) {
        if (st_Has(vEdgeChain, pzEdge))
            continue;
        StElementList vFace;
        if (!st_Get([&](int* pn, AX_ELEMENT*** papz) { return ax_GetEdgeAllFace(pzEdge, pn, papz); }, &vFace))
            return ax_Fail(acName, 80, "ax_GetEdgeAllFace");
        // One end face on the edge is enough, whatever its other face is. With a row of three
        // edges on a four-sided face, the fourth edge must border an end face.
        if (std::none_of(vFace.begin(), vFace.end(), [&](AX_ELEMENT* pz) { return sEndFace.count(pz) != 0; }))
            return 0;
    }
    *piRelation = 1;
    return 0;
}

// Every pair of normals, one of each group, stands about at a right angle.
int st_TwoFaceGroupsLikelyToIntersect(const StElementList& vA, const StElementList& vB, bool* pbLikely)
{
    static const char* const acName = "st_TwoFaceGroupsLikelyToIntersect";
    *pbLikely = true;
    // All normals of both groups are taken, not just those along an edge row, so one tilted face
    // in either group is enough to answer no.
    StVector3List vNa, vNb;
    if (st_GetNormalVectorsOfFaceGroup(vA, nullptr, &vNa) != 0 || st_GetNormalVectorsOfFaceGroup(vB, nullptr, &vNb) != 0)
        return ax_Fail(acName, 40, "st_GetNormalVectorsOfFaceGroup");
    double dTol1 = 0.0;
    if (ax_GetTolByIndex(1, &dTol1) != 0)
        return ax_Fail(acName, 30, "ax_GetTolByIndex");
    for (const auto& a : vNa)
        for (const auto& b : vNb) {
            double d = 0.0;
            if (!st_Angle(dTol1, a, b, &d))
                return ax_Fail(acName, 100, "hxVecRad");
            // Passes angles from 60 to 120 degrees: 75 is 15 off a right angle and stays likely,
            // 50 is 40 off and ends the search.
            if (std::fabs(d - kHalfPi) > kParallel) {
                *pbLikely = false;
                return 0;
            }
        }
    return 0;
}

// Compares the riser's normals along this edge row with every normal of the group. A group that
// keeps roughly square to the riser doesn't undulate; one that bends towards the riser's own
// direction does.
int st_IsFaceGroupUndulate(const StElementList& vGroup, const StElementList& vChain, const StElementList& vEdgeChain,
                           bool* pbUndulates)
{
    static const char* const acName = "st_IsFaceGroupUndulate";
    *pbUndulates = false;
    StVector3List vNc, vNg;
    if (st_GetNormalVectorsOfFaceGroupAlongEdgeChain(vChain, vEdgeChain, nullptr, &vNc) != 0)
        return ax_Fail(acName, 20, "st_GetNormalVectorsOfFaceGroupAlongEdgeChain");
    if (st_GetNormalVectorsOfFaceGroup(vGroup, nullptr, &vNg) != 0)
        return ax_Fail(acName, 40, "st_GetNormalVectorsOfFaceGroup");
    double dTol1 = 0.0;
    if (ax_GetTolByIndex(1, &dTol1) != 0)
        return ax_Fail(acName, 15, "ax_GetTolByIndex");
    for (const auto& a : vNc)
        for (const auto& b : vNg) {
            double d = 0.0;
            if (!st_Angle(dTol1, a, b, &d))
                return ax_Fail(acName, 100, "hxVecRad");
            // The band is wider than in the intersection test, 45 to 135 degrees. A normal at 100
            // degrees to the riser is accepted, one at 140 is 50 off and counts as undulation.
            if (std::fabs(d - kHalfPi) > kUndulate) {
                *pbUndulates = true;
                return 0;
            }
        }
    return 0;
}

// A group is removable when it has faces and each of them has a loop 0 with nothing but holes
// after it. An empty group is not removable.
int st_IsRemovableFaceGroup(const StElementList& vGroup, bool* pbRemovable)
{
    static const char* const acName = "st_IsRemovableFaceGroup";
    *pbRemovable = !vGroup.empty();
    for (AX_ELEMENT* pzFace : vGroup) {
        StElementList vLoop;
        if (st_LoopsOf(pzFace, &vLoop) != 0)
            return ax_Fail(acName, 20, "ax_GetFaceAllLoop");
        bool bHoles = false;
        // The loop list is tested before the hole check because that check would answer true for
        // an empty list. A face without loops must end as not removable.
        if (!vLoop.empty() && st_InnerLoopsAreHoles(vLoop, &bHoles) != 0)
            return ax_Fail(acName, 50, "st_IsLoopHole");
        if (vLoop.empty() || !bHoles) {
            *pbRemovable = false;
            return 0;
        }
    }
    return 0;
}

// The group whose far face lies nearer the riser; group 1 on a tie.
int st_WhichFaceGroupIsLessSignificant(const StElementList& vChain, const std::array<StElementList, 2>& avFar,
                                       int* piIndex)
{
    static const char* const acName = "st_WhichFaceGroupIsLessSignificant";
    *piIndex = -1;
    StElementList vChainVertex;
    if (st_GetFaceGroupAllVertices(vChain, &vChainVertex) != 0)
        return ax_Fail(acName, 20, "st_GetFaceGroupAllVertices");
    std::vector<std::array<double, 3>> vChainPoint;
    for (AX_ELEMENT* pzVertex : vChainVertex) {
        std::array<double, 3> a;
        if (ax_GetVertexGeometry(pzVertex, a.data()) != 0)
            return ax_Fail(acName, 60, "ax_GetVertexGeometry");
        vChainPoint.push_back(a);
    }
    // Smallest squared distance from each far group's vertices to the riser's vertices; only the
    // order matters, so no root is taken. A far group without vertices keeps 1e32 and loses to one
    // that has any. With 9 and 4, group 1 is chosen.
    double ad[2] = {1e32, 1e32};
    for (size_t k = 0; k < 2; ++k) {
        StElementList vVertex;
        if (st_GetFaceGroupAllVertices(avFar[k], &vVertex) != 0)
            return ax_Fail(acName, 20, "st_GetFaceGroupAllVertices");
        for (AX_ELEMENT* pzVertex : vVertex) {
            std::array<double, 3> a;
            if (ax_GetVertexGeometry(pzVertex, a.data()) != 0)
                return ax_Fail(acName, 100, "ax_GetVertexGeometry");
            for (const auto& b : vChainPoint) {
                const double d = (a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]);
                ad[k] = std::min(ad[k], d);
            }
        }
    }
    *piIndex = ad[1] <= ad[0] ? 1 : 0;
    return 0;
}

// Sets a flag for each group that could go with the riser and picks one index, or leaves -1 when
// neither qualifies. The flags matter to the caller as well: both set means the choice is only a
// preference and the step is deferred.
int st_WhichFaceGroupToSelectAsPartOfStep(const StF1Chain& zChain, const std::array<StElementList, 2>& avGroup,
                                          const std::array<StElementList, 2>& avFar, bool abFlag[2], int* piIndex)
{
    static const char* const acName = "st_WhichFaceGroupToSelectAsPartOfStep";
    abFlag[0] = abFlag[1] = true;
    *piIndex = -1;
    bool abLikely[2] = {false, false};
    // The pairing is crossed: each group is tested against the face beyond the opposite group.
    // Result 0 therefore speaks about far face 1, and result 1 about far face 0.
    if (st_TwoFaceGroupsLikelyToIntersect(avGroup[0], avFar[1], &abLikely[0]) != 0 ||
        st_TwoFaceGroupsLikelyToIntersect(avGroup[1], avFar[0], &abLikely[1]) != 0)
        return ax_Fail(acName, 20, "st_TwoFaceGroupsLikelyToIntersect");
    bool abUndulates[2] = {false, false}, abRemovable[2] = {false, false};
    for (size_t k = 0; k < 2; ++k) {
        if (st_IsFaceGroupUndulate(avGroup[k], zChain.vFace, zChain.avEdge[k], &abUndulates[k]) != 0)
            return ax_Fail(acName, 30, "st_IsFaceGroupUndulate");
        if (st_IsRemovableFaceGroup(avGroup[k], &abRemovable[k]) != 0)
            return ax_Fail(acName, 25, "st_IsRemovableFaceGroup");
    }
    // Group 0 takes abLikely[1] because that result concerns its own far face, the one group 1
    // would have to meet. The size test also rules out an empty far list, for which the normal
    // comparison alone proves nothing.
    abFlag[0] = abLikely[1] && !abUndulates[0] && abRemovable[0] && avFar[0].size() == 1;
    abFlag[1] = abLikely[0] && !abUndulates[1] && abRemovable[1] && avFar[1].size() == 1;
    if (abFlag[0] && abFlag[1]) {
        if (st_WhichFaceGroupIsLessSignificant(zChain.vFace, avFar, piIndex) != 0)
            return ax_Fail(acName, 40, "st_WhichFaceGroupIsLessSignificant");
        if (*piIndex < 0)
            *piIndex = 0;
    } else if (abFlag[0]) {
        *piIndex = 0;
    } else if (abFlag[1]) {
        *piIndex = 1;
    }
    return 0;
}

// Stops at the first face of the group that shares something with pzFace. An empty group is never
// connected, which st_CheckOpenChain relies on once it has cleared a far list.
int st_FaceConnectedToGroup(AX_ELEMENT* pzFace, const StElementList& vGroup, bool* pbConnected)
{
    *pbConnected = false;
    for (AX_ELEMENT* pz : vGroup) {
        int n = 0;
        if (ax_IsFaceFaceConnected(pzFace, pz, &n) != 0)
            return 1;
        if (n > 0) {
            *pbConnected = true;
            return 0;
        }
    }
    return 0;
}

int st_CheckOpenChain(const StF1Chain& zChain, std::array<StElementList, 2>& avGroup, StDeferredStepList* pvRecord)
{
    // Failures are reported under the entry function's name. The numbers in the three chain checks
    // and the entry don't overlap, so a number still tells the place.
    static const char* const acName = "st_CheckStepFromFaceChain";
    StElementList vSide;
    if (st_GetFaceGroupsAllConnectedFaces({zChain.vFace, avGroup[0], avGroup[1]}, &vSide) != 0)
        return ax_Fail(acName, 110, "st_GetFaceGroupsAllConnectedFaces");
    // An open chain needs exactly two side faces, one for each end. Any other count is no step,
    // not a failure.
    if (vSide.size() != 2)
        return 0;
    int nShared = 0;
    if (ax_IsFaceFaceConnected(vSide[0], vSide[1], &nShared) != 0)
        return ax_Fail(acName, 130, "ax_IsFaceFaceConnected");
    // The two sides must stay apart; if they touch each other, the chain is not treated as an open
    // riser between them.
    if (nShared > 0)
        return 0;
    std::array<StElementList, 2> avFar;
    for (size_t k = 0; k < 2; ++k) {
        StElementList vFar;
        if (st_GetFaceGroupsAllConnectedFaces({vSide, avGroup[k]}, &vFar) != 0)
            return ax_Fail(acName, 140, "st_GetFaceGroupsAllConnectedFaces");
        // The riser's own faces are taken out, since they too border the sides and the group and
        // would otherwise be counted as far faces.
        for (AX_ELEMENT* pz : vFar)
            if (!st_Has(zChain.vFace, pz))
                avFar[k].push_back(pz);
        // A far list is kept only if it reaches both side faces. Missing one clears the whole
        // list, which disqualifies that group through its size.
        for (AX_ELEMENT* pzSide : vSide) {
            bool bConnected = false;
            if (st_FaceConnectedToGroup(pzSide, avFar[k], &bConnected) != 0)
                return ax_Fail(acName, 160, "ax_IsFaceFaceConnected");
            if (!bConnected)
                avFar[k].clear();
        }
    }
    // Goes on when at least one group has a single far face. The other may have none or several;
    // its flag then stays false in the selection.
    if (avFar[0].size() != 1 && avFar[1].size() != 1)
        return 0;
    bool abFlag[2] = {false, false};
    int iIndex = -1;
    if (st_WhichFaceGroupToSelectAsPartOfStep(zChain, avGroup, avFar, abFlag, &iIndex) != 0)
        return ax_Fail(acName, 180, "st_WhichFaceGroupToSelectAsPartOfStep");
    if (iIndex < 0)
        return 0;
    // Both groups qualify, so nothing is attached yet: the record keeps both groups with the
    // preferred index, and the decision is left to whoever works through the list.
    if (abFlag[0] && abFlag[1]) {
        pvRecord->push_back({zChain.vFace, avGroup[0], avGroup[1], iIndex});
        return 0;
    }
    if (st_AttachStepAttribute(zChain.vFace, &avGroup[static_cast<size_t>(iIndex)], nullptr, true) != 0)
        return ax_Fail(acName, 200, "st_AttachStepAttribute");
    return 0;
}

// At least one group must have the half-closed relation. The step then takes no group when both
// rows lie on the same faces, the smaller one when both qualify, or else the single one that does.
int st_CheckHalfClosedChain(const StF1Chain& zChain, const std::array<StElementList, 2>& avGroup)
{
    static const char* const acName = "st_CheckStepFromFaceChain";
    int aiRel[2] = {0, 0};
    for (size_t k = 0; k < 2; ++k)
        if (st_FaceGroupHalfClosedEdgeChainRelation(avGroup[k], zChain.avEdge[k], zChain.sEndFace, &aiRel[k]) != 0)
            return ax_Fail(acName, 210, "st_FaceGroupHalfClosedEdgeChainRelation");
    if (aiRel[0] != 1 && aiRel[1] != 1)
        return 0;
    // Equal sizes plus containment one way prove equal sets only because the entry function puts
    // each face into a group once.
    const bool bSame = avGroup[0].size() == avGroup[1].size() &&
                       std::all_of(avGroup[0].begin(), avGroup[0].end(),
                                   [&](AX_ELEMENT* pz) { return st_Has(avGroup[1], pz); });
    if (bSame) {
        if (st_AttachStepAttribute(zChain.vFace, nullptr, nullptr, true) != 0)
            return ax_Fail(acName, 220, "st_AttachStepAttribute");
        return 0;
    }
    if (aiRel[0] == 1 && aiRel[1] == 1) {
        double ad[2] = {0.0, 0.0};
        if (st_CalcFaceGroupArea(avGroup[0], &ad[0]) != 0)
            return ax_Fail(acName, 230, "st_CalcFaceGroupArea");
        if (st_CalcFaceGroupArea(avGroup[1], &ad[1]) != 0)
            return ax_Fail(acName, 235, "st_CalcFaceGroupArea");
        // Equal areas go to group 0. Areas 40 and 25 attach group 1, areas 25 and 40 group 0.
        // Group 0 is handed over as the second argument and group 1 as the third, with null in the
        // other place.
        const int iRc = !(ad[1] < ad[0]) ? st_AttachStepAttribute(zChain.vFace, &avGroup[0], nullptr, false)
                                         : st_AttachStepAttribute(zChain.vFace, nullptr, &avGroup[1], false);
        if (iRc != 0)
            return ax_Fail(acName, 240, "st_AttachStepAttribute");
        return 0;
    }
    // Exactly one relation is 1 here, as the earlier branches took the cases of none and both, so
    // exactly one of the two pointers is not null.
    if (st_AttachStepAttribute(zChain.vFace, aiRel[0] == 1 ? &avGroup[0] : nullptr,
                               aiRel[1] == 1 ? &avGroup[1] : nullptr, false) != 0)
        return ax_Fail(acName, 250, "st_AttachStepAttribute");
    return 0;
}

// A closed chain is a step when just one of its groups is filled by its edge row. For a round boss
// on a plate, the top face's outer loop is the row and gets 1, the plate's outer loop is its own
// boundary and gets 0, so the top goes with the riser.
int st_CheckClosedChain(const StF1Chain& zChain, const std::array<StElementList, 2>& avGroup)
{
    static const char* const acName = "st_CheckStepFromFaceChain";
    int aiRel[2] = {0, 0};
    for (size_t k = 0; k < 2; ++k)
        if (st_FaceGroupClosedEdgeChainRelation(avGroup[k], zChain.avEdge[k], &aiRel[k]) != 0)
            return ax_Fail(acName, 30, "st_FaceGroupClosedEdgeChainRelation");
    // Both groups filled, or neither, leaves no way to choose, and the loop ends without attaching
    // anything.
    for (size_t k = 0; k < 2; ++k)
        if (aiRel[k] == 1 && aiRel[1 - k] != 1) {
            if (st_AttachStepAttribute(zChain.vFace, &avGroup[k], nullptr, false) != 0)
                return ax_Fail(acName, 60, "st_AttachStepAttribute");
            return 0;
        }
    return 0;
}

} // namespace

int st_CheckStepFromFaceChain(const StF1Chain& zChain, StDeferredStepList* pvRecord)
{
    static const char* const acName = "st_CheckStepFromFaceChain";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        std::array<StElementList, 2> avGroup;
        // Group k is every face on the edges of row k that is not part of the chain, in the order
        // met. Each face is entered once even if it borders several edges, because the later
        // checks read the group size as a number of faces.
        for (size_t k = 0; k < 2; ++k)
            for (AX_ELEMENT* pzEdge : zChain.avEdge[k]) {
                StElementList vFace;
                if (!st_Get([&](int* pn, AX_ELEMENT*** papz) { return ax_GetEdgeAllFace(pzEdge, pn, papz); }, &vFace))
                    return ax_Fail(acName, 10, "ax_GetEdgeAllFace");
                for (AX_ELEMENT* pz : vFace)
                    if (!st_Has(zChain.vFace, pz) && !st_Has(avGroup[k], pz))
                        avGroup[k].push_back(pz);
            }
        bool bParallel = false;
        // This gate comes before the type switch because all three checks assume it. It also drops
        // a chain for which either row gave no sample points.
        if (st_IsFaceGroupFaceGroupNearParallelAlongEdgeChain(avGroup, zChain.avEdge, &bParallel) != 0)
            return ax_Fail(acName, 50, "st_IsFaceGroupFaceGroupNearParallelAlongEdgeChain");
        if (!bParallel)
            return 0;
        switch (zChain.iType) {
        case ST_F1_CHAIN_OPEN:
            return st_CheckOpenChain(zChain, avGroup, pvRecord);
        case ST_F1_CHAIN_HALF_CLOSED:
            return st_CheckHalfClosedChain(zChain, avGroup);
        case ST_F1_CHAIN_CLOSED:
            return st_CheckClosedChain(zChain, avGroup);
        default:
            return 0;
        }
    });
}
