/*
 * Removes spikes: places where a loop runs along an edge and straight back, so that two UV curves
 * of one edge are neighbours once degenerate ones are skipped. One routine does the search for a
 * single edge, and the loop and face functions repeat it over their members. The hard part is to
 * tell a spike from the real seam of a closed surface, above all at a pole, where the two sides of
 * a seam also become neighbours. Deletion can take the edge or a whole face with it, so pointers
 * are passed by address and set to null when nothing usable is left.
 */
#include "vuq_element/factory/ax_RemoveUVCInSameLoop.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/add_copy/ax_ckbdid.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

typedef std::vector<std::array<double, 3>> st_Points;

// Owns the array that a list query allocates, not the elements in it. It must not be copied, as
// both copies would free the same array.
struct st_Array {
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    ~st_Array() { ax_free(reinterpret_cast<void**>(&ap)); }
};

// A UV curve is degenerate when its edge's curve carries the flag 1.
bool st_CheckUvcDegen(AX_ELEMENT* pzUvc)
{
    // A null UV curve or a failed lookup counts as not degenerate, so callers may pass a neighbour
    // pointer without testing it.
    AX_ELEMENT* pzEdge = nullptr;
    int bDegen = 0;
    return pzUvc != nullptr && ax_GetUvcEdge(pzUvc, &pzEdge) == 0 && pzEdge != nullptr &&
           ax_IsEdgeDegenCurve(pzEdge, &bDegen) == 0 && bDegen != 0;
}

double st_Distance(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The near-pole tolerance: model tolerance 0 or the fitting tolerance.
int st_PoleTolerance(double* pdTol)
{
    double adTol[3] = {0, 0, 0};
    double dTol0 = 0.0;
    // The larger of the two is used: with 0.001 and 0.01 a point counts as near a pole up to 0.01.
    if (ax_GetTolByIndex(0, &dTol0) != 0 || ax_GetTol(adTol) != 0)
        return ax_Fail("st_PoleTolerance", 1, "ax_GetTol");
    *pdTol = std::max(dTol0, adTol[2]);
    return 0;
}

// Pole points of the surface: corner control points on the pole sides.
int st_GetNbfDgnPnt(NF_SURFACE* pzSurface, st_Points* pvPoint, int* piUPole, int* piVPole)
{
    static const char* const acName = "st_GetNbfDgnPnt";
    // Cleared first, because callers take an empty list to mean that the surface has no pole.
    pvPoint->clear();
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    int iU = 0, iV = 0;
    if (gm_CheckNbfPole(adTol, pzSurface, &iU, &iV) != 0)
        return ax_Fail(acName, 2, "gm_CheckNbfPole");
    *piUPole = iU;
    *piVPole = iV;
    if (iU != 0 && iV != 0)
        return ax_Fail(acName, 3, "Surface is degenerated in both direction!?");
    int nU = 0, nV = 0;
    if (ac_GetNbfNumCpt(pzSurface, 0, &nU) != 0 || ac_GetNbfNumCpt(pzSurface, 1, &nV) != 0)
        return ax_Fail(acName, 4, "ac_GetNbfNumCpt");
    std::vector<std::pair<int, int>> vIndex;
    // The codes are 1 for a pole at the start of the direction, 2 at the end, 3 at both. With iU 3
    // and nU 5 the indices are (0, 0) and (4, 0). One control point per side is enough, since the
    // whole side falls on one point.
    if (iU == 1 || iU == 3)
        vIndex.emplace_back(0, 0);
    if (iU == 2 || iU == 3)
        vIndex.emplace_back(nU - 1, 0);
    if (iV == 1 || iV == 3)
        vIndex.emplace_back(0, 0);
    if (iV == 2 || iV == 3)
        vIndex.emplace_back(0, nV - 1);
    for (const auto& z : vIndex) {
        std::array<double, 3> a{};
        if (ac_GetNbfCptOrd(adTol[1], pzSurface, z.first, z.second, a.data()) != 0)
            return ax_Fail(acName, 5, "ac_GetNbfCptOrd");
        pvPoint->push_back(a);
    }
    return 0;
}

// Near a pole: its start or end point, or its first or last vertex, lies
// closer than dTol to a pole point.
int st_CheckDistToDgnPnt(AX_ELEMENT* pzUvc, const st_Points& vPoint, double dTol, bool* pbNear)
{
    *pbNear = false;
    AX_ELEMENT *pzFirst = nullptr, *pzLast = nullptr;
    double adStart[3], adEnd[3];
    if (ax_GetUvcInfoInLoop(pzUvc, nullptr, nullptr, &pzFirst, &pzLast, adStart, adEnd) != 0)
        return ax_Fail("st_CheckDistToDgnPnt", 1, "ax_GetUvcInfoInLoop");
    // Curve ends and vertices are both tried, as they may differ slightly. A missing vertex, or
    // one without a position, is left out, so two to four points are compared.
    std::vector<std::array<double, 3>> vOwn = {{adStart[0], adStart[1], adStart[2]}, {adEnd[0], adEnd[1], adEnd[2]}};
    for (AX_ELEMENT* pzVertex : {pzFirst, pzLast}) {
        std::array<double, 3> a{};
        if (pzVertex != nullptr && ax_GetVertexGeometry(pzVertex, a.data()) == 0)
            vOwn.push_back(a);
    }
    // The comparison is strict, so a distance of exactly dTol is not near.
    for (const auto& p : vPoint)
        for (const auto& q : vOwn)
            if (st_Distance(p.data(), q.data()) < dTol) {
                *pbNear = true;
                return 0;
            }
    return 0;
}

// Both near a pole; U2 is not looked at when U1 is not.
int st_BothNearPole(AX_ELEMENT* pzUvc1, AX_ELEMENT* pzUvc2, const st_Points& vPoint, bool* pbNear)
{
    double dTol = 0.0;
    if (st_PoleTolerance(&dTol) != 0)
        return 1;
    bool bNear1 = false, bNear2 = false;
    // *pbNear is written only on success, so callers set their flag to false beforehand.
    if (st_CheckDistToDgnPnt(pzUvc1, vPoint, dTol, &bNear1) != 0)
        return 2;
    if (bNear1 && st_CheckDistToDgnPnt(pzUvc2, vPoint, dTol, &bNear2) != 0)
        return 3;
    *pbNear = bNear1 && bNear2;
    return 0;
}

bool st_InSet(int i, std::initializer_list<int> z)
{
    return std::find(z.begin(), z.end(), i) != z.end();
}

// Decides whether two neighbouring UV curves of one edge are a spike that may go or a seam that
// must stay. The tests run from the surfaces that cannot have a seam to the doubtful cases at a
// pole, and the answer stays false unless a test clears the pair.
int st_CheckRemovable(int bPoleAnalysis, AX_ELEMENT* pzUvc1, AX_ELEMENT* pzUvc2, bool* pbRemovable)
{
    static const char* const acName = "st_CheckRemovable";
    *pbRemovable = false;
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetUvcFace(pzUvc1, &pzFace) != 0)
        return ax_Fail(acName, 1, "ax_GetUvcFace");
    // Without a face there is no surface and so no seam to protect.
    if (pzFace == nullptr) {
        *pbRemovable = true;
        return 0;
    }
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 2, "ax_GetFaceSurfGeometryPtr");
    int iClosedU = 0, iClosedV = 0;
    if (ac_GetNbfOpnCls(pzSurface, 0, &iClosedU) != 0 || ac_GetNbfOpnCls(pzSurface, 1, &iClosedV) != 0)
        return ax_Fail(acName, 3, "ac_GetNbfOpnCls");
    const bool bClosedU = iClosedU == 1 || iClosedU == 2;
    const bool bClosedV = iClosedV == 1 || iClosedV == 2;
    // A surface open in both directions has no seam, so an edge used twice in a row there is a
    // spike.
    if (!bClosedU && !bClosedV) {
        *pbRemovable = true;
        return 0;
    }
    // On a closed surface the pair might be a seam, and without the pole analysis it is kept.
    if (bPoleAnalysis == 0)
        return 0;
    st_Points vPoint;
    int iUPole = 0, iVPole = 0;
    if (st_GetNbfDgnPnt(pzSurface, &vPoint, &iUPole, &iVPole) != 0)
        return ax_Fail(acName, 4, "st_GetNbfDgnPnt");
    // On a closed surface without poles, such as a cylinder, the two sides of a seam are separated
    // in the loop by the end edges. Neighbours are therefore not a seam.
    if (vPoint.empty()) {
        *pbRemovable = true;
        return 0;
    }
    bool bNear = false;
    if (st_BothNearPole(pzUvc1, pzUvc2, vPoint, &bNear) != 0)
        return ax_Fail(acName, 5, "st_CheckDistToDgnPnt");
    // Away from a pole the same reasoning holds. The other two cases need the poles at both ends
    // of the closed direction itself; a surface closed in u with poles at both v ends does not
    // match and goes on to the flags.
    if (!bNear || (bClosedU && iUPole == 3 && !bClosedV) || (!bClosedU && bClosedV && iVPole == 3)) {
        *pbRemovable = true;
        return 0;
    }
    // Near a pole the boundary flags decide. Flags 3 and 4, the two opposite u sides, match no
    // pair below, so that seam stays; 3 and 3 lie on the same side and are removable. One flag of
    // 0 is enough to allow removal, while -1 matches nothing unless the other flag is 0.
    int iB1 = 0, iB2 = 0;
    if (ax_GetUvcBndFlag(pzUvc1, &iB1) != 0 || ax_GetUvcBndFlag(pzUvc2, &iB2) != 0)
        return ax_Fail(acName, 6, "ax_GetUvcBndFlag");
    *pbRemovable = iB1 == 0 || iB2 == 0 || (st_InSet(iB1, {3, 6, 13}) && st_InSet(iB2, {1, 5, 11})) ||
                   (st_InSet(iB1, {1, 5, 11}) && st_InSet(iB2, {3, 6, 13})) ||
                   (st_InSet(iB1, {3, 13}) && st_InSet(iB2, {3, 13})) ||
                   (st_InSet(iB1, {4, 14}) && st_InSet(iB2, {4, 14})) ||
                   (st_InSet(iB1, {1, 11}) && st_InSet(iB2, {1, 11})) ||
                   (st_InSet(iB1, {2, 12}) && st_InSet(iB2, {2, 12}));
    return 0;
}

// The edge is fetched before its UV curve is deleted, because afterwards there is no way back to
// it. It is deleted too only when no other UV curve uses it. Failures are not reported.
void st_DeleteDegenUvc(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzEdge = nullptr;
    ax_GetUvcEdge(pzUvc, &pzEdge);
    ax_deluvc(1, pzUvc);
    AX_ELEMENT* pzLeft = nullptr;
    if (pzEdge != nullptr && ax_GetEdgeFirstUvc(pzEdge, &pzLeft) == 0 && pzLeft == nullptr)
        ax_dlegal(pzEdge);
}

// Only the one degenerate UV curve directly between the two goes.
void st_RemoveDegenUvcInBetween(AX_ELEMENT* pzUvc1, AX_ELEMENT* pzUvc2)
{
    // Looks backwards first and returns after a deletion, so the forward look runs only when
    // nothing was found. Two degenerate UV curves in a row are left alone, as the second step does
    // not then reach pzUvc2.
    AX_ELEMENT *pzPrev = nullptr, *pzPrevPrev = nullptr;
    if (ax_GetUvcPrevInLoop(pzUvc1, &pzPrev) == 0 && st_CheckUvcDegen(pzPrev) &&
        ax_GetUvcPrevInLoop(pzPrev, &pzPrevPrev) == 0 && pzPrevPrev == pzUvc2) {
        st_DeleteDegenUvc(pzPrev);
        return;
    }
    AX_ELEMENT *pzNext = nullptr, *pzNextNext = nullptr;
    if (ax_GetUvcNextInLoop(pzUvc1, &pzNext) == 0 && st_CheckUvcDegen(pzNext) &&
        ax_GetUvcNextInLoop(pzNext, &pzNextNext) == 0 && pzNextNext == pzUvc2)
        st_DeleteDegenUvc(pzNext);
}

// Null stands both for a failed lookup and for a UV curve without a face.
AX_ELEMENT* st_FaceOfUvc(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzFace = nullptr;
    return ax_GetUvcFace(pzUvc, &pzFace) == 0 ? pzFace : nullptr;
}

// Walk callback: -1 stops the walk and means found, 0 goes on. The face pointer travels as the
// integer argument.
int st_IsUvcRelatedToFace(AX_ELEMENT* pzUvc, int64_t lFace)
{
    AX_ELEMENT* pzFace = st_FaceOfUvc(pzUvc);
    return pzFace != nullptr && pzFace == reinterpret_cast<AX_ELEMENT*>(lFace) ? -1 : 0;
}

// Every UV curve of the first loop has its edge among the second's edges.
int st_IsIncludedInLoop(AX_ELEMENT* pzUvc, int64_t lLoop)
{
    // Here the sense is reversed: 0 means the edge was found and the walk goes on, while -1 for a
    // missing edge or 1 for a failure ends it and makes the loops different.
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0)
        return 1;
    st_Array zOther;
    if (ax_GetAllElement(reinterpret_cast<AX_ELEMENT*>(lLoop), AX_LIST_LOOP_UVC, &zOther.n, &zOther.ap) != 0)
        return 1;
    for (int i = 0; i < zOther.n; ++i) {
        AX_ELEMENT* pzOtherEdge = nullptr;
        if (ax_GetUvcEdge(zOther.ap[i], &pzOtherEdge) == 0 && pzOtherEdge == pzEdge)
            return 0;
    }
    return -1;
}

bool st_IsSameLoop(AX_ELEMENT* pzLoop1, AX_ELEMENT* pzLoop2)
{
    // The inclusion test runs one way only, so the counts must match first: a loop of edges a, b
    // would otherwise pass against a, b, c.
    int n1 = 0, n2 = 0;
    if (ax_GetAllElement(pzLoop1, AX_LIST_LOOP_UVC, &n1, nullptr) != 0 ||
        ax_GetAllElement(pzLoop2, AX_LIST_LOOP_UVC, &n2, nullptr) != 0 || n1 != n2)
        return false;
    return ax_DoForAllWithData(pzLoop1, AX_LIST_LOOP_UVC, st_IsIncludedInLoop, 1,
                               reinterpret_cast<int64_t>(pzLoop2)) == 0;
}

// A face that uses the edge twice and whose two loops are built from the
// same edges is a sliver with a hole: it goes. The first face that uses the
// edge twice ends the test.
int st_CheckSliverFaceWithHole(AX_ELEMENT* pzEdge)
{
    AX_ELEMENT *pzFirst = nullptr, *pzLast = nullptr;
    // The UV curves of an edge form a ring, so the one before the first is the last. If both are
    // the same, the edge has a single use and no face can use it twice.
    if (ax_GetEdgeFirstUvc(pzEdge, &pzFirst) != 0 || pzFirst == nullptr ||
        ax_GetUvcPrevInEdge(pzFirst, &pzLast) != 0 || pzLast == nullptr || pzLast == pzFirst)
        return 0;
    for (AX_ELEMENT* pzUvc = pzFirst; pzUvc != nullptr && pzUvc != pzLast;) {
        AX_ELEMENT* pzNext = nullptr;
        if (ax_GetUvcNextInEdge(pzUvc, &pzNext) != 0 || pzNext == nullptr)
            return 0;
        AX_ELEMENT* pzFace = st_FaceOfUvc(pzUvc);
        // Searches the uses after this one for the same face. With uses in faces A, B, A the first
        // pass finds A again at the third.
        if (pzFace != nullptr && ax_DoForRange(pzNext, pzLast, AX_LIST_EDGE_UVC, st_IsUvcRelatedToFace, 1,
                                               reinterpret_cast<int64_t>(pzFace)) < 0) {
            st_Array zLoops;
            if (ax_GetFaceAllLoop(pzFace, &zLoops.n, &zLoops.ap) == 0 && zLoops.n == 2 &&
                st_IsSameLoop(zLoops.ap[0], zLoops.ap[1])) {
                // The id is read before the deletion because the message below still needs it.
                int32_t iId = 0;
                ax_getidx(pzFace, &iId);
                if (ax_delfac(0, pzFace) != 0)
                    return ax_Fail("st_CheckSliverFaceWithHole", 1, "ax_delfac");
                if (ax_GetDebugLevel() > 0) {
                    ax_ShowMessageById(AX_MESSAGE_STATUS, 1, 145, 0, nullptr);
                    ax_ShowIdMessage(AX_MESSAGE_STATUS, 3, iId);
                }
            }
            return 0;
        }
        pzUvc = pzNext;
    }
    return 0;
}

// Looks at pairs of UV curves of the edge that are neighbours in one loop. With bCheck the first
// removable pair ends the call with *pbSpike 1 before it is deleted; otherwise such pairs are
// deleted and the search goes on. *ppzEdge becomes null when the edge itself is deleted.
int st_CheckOrRemoveNonSeamSpikeEdge(bool bCheck, int bPoleAnalysis, AX_ELEMENT** ppzEdge, int* pbSpike)
{
    static const char* const acName = "st_CheckOrRemoveNonSeamSpikeEdge";
    if (ppzEdge == nullptr || *ppzEdge == nullptr || (bCheck && pbSpike == nullptr))
        return ax_Fail(acName, 1, "NULL pointer");
    if (pbSpike != nullptr)
        *pbSpike = 0;
    AX_ELEMENT* pzEdge = *ppzEdge;
    st_Array zUvcs;
    if (ax_GetAllElement(pzEdge, AX_LIST_EDGE_UVC, &zUvcs.n, &zUvcs.ap) != 0)
        return ax_Fail(acName, 2, "ax_GetAllElement");
    // An edge that had no UV curve from the start is left in place, since the deletion at the end
    // is not reached.
    if (zUvcs.n == 0)
        return 0;
    // A working copy of the list in which deleted UV curves are set to null, so that later passes
    // skip them.
    std::vector<AX_ELEMENT*> vpzUvc(zUvcs.ap, zUvcs.ap + zUvcs.n);
    for (size_t i = 0; i + 1 < vpzUvc.size(); ++i) {
        if (vpzUvc[i] == nullptr)
            continue;
        AX_ELEMENT *pzLoop = nullptr, *pzPrev = nullptr, *pzNext = nullptr;
        if (ax_GetUvcLoop(vpzUvc[i], &pzLoop) != 0)
            return ax_Fail(acName, 3, "ax_GetUvcLoop");
        // The neighbours are taken once for each i. That is enough, because the inner loop ends as
        // soon as this UV curve is deleted.
        if (ax_GetNonDegenNeighborInLoop(vpzUvc[i], &pzPrev, &pzNext) != 0)
            return ax_Fail(acName, 4, "ax_GetNonDegenNeighborInLoop");
        for (size_t j = i + 1; j < vpzUvc.size() && vpzUvc[i] != nullptr; ++j) {
            AX_ELEMENT* pzOther = vpzUvc[j];
            if (pzOther == nullptr || (pzOther != pzPrev && pzOther != pzNext))
                continue;
            AX_ELEMENT* pzOtherLoop = nullptr;
            if (ax_GetUvcLoop(pzOther, &pzOtherLoop) != 0)
                return ax_Fail(acName, 3, "ax_GetUvcLoop");
            if (pzOtherLoop != pzLoop)
                continue;
            bool bRemovable = false;
            if (st_CheckRemovable(bPoleAnalysis, vpzUvc[i], pzOther, &bRemovable) != 0)
                return ax_Fail(acName, 5, "st_CheckRemovable");
            if (!bRemovable)
                continue;
            if (bCheck) {
                *pbSpike = 1;
                return 0;
            }
            // Must come before the two deletions, as it follows the loop links of the first UV
            // curve to find what lies between.
            st_RemoveDegenUvcInBetween(vpzUvc[i], pzOther);
            ax_deluvc(0, vpzUvc[i]);
            ax_deluvc(0, pzOther);
            // Both entries are cleared. If uses 0 and 1 were a pair, the next i of 1 is skipped
            // and 2 is compared with 3.
            vpzUvc[i] = nullptr;
            vpzUvc[j] = nullptr;
        }
    }
    if (vpzUvc.size() > 1 && st_CheckSliverFaceWithHole(pzEdge) != 0)
        return ax_Fail(acName, 6, "st_CheckSliverFaceWithHole");
    AX_ELEMENT* pzLeft = nullptr;
    // Asked again from the model, because the pairs and a sliver face may have taken the last uses
    // of the edge.
    if (ax_GetEdgeFirstUvc(pzEdge, &pzLeft) != 0)
        return ax_Fail(acName, 7, "ax_GetEdgeFirstUvc");
    if (pzLeft == nullptr) {
        if (ax_deledg(ppzEdge) != 0)
            return ax_Fail(acName, 8, "ax_deledg");
        *ppzEdge = nullptr;
    }
    return 0;
}

// Inverted for the walk: a walk result of 0 means that every UV curve of the loop is degenerate.
int st_IsUvcNotDegen(AX_ELEMENT* pzUvc)
{
    return st_CheckUvcDegen(pzUvc) ? 0 : -1;
}

int st_RemoveNonSeamSpikeEdgeInLoop(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzEdge = nullptr;
    // A UV curve without a readable edge is passed over, so one bad member does not stop the
    // clean-up of its loop.
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return 0;
    return ax_RemoveNonSeamSpikeEdge(1, &pzEdge);
}

// Gives -1 on failure, which lets ax_RemoveSpikeUvcFromLoop skip its passes altogether.
int st_CountUvc(AX_ELEMENT* pzLoop)
{
    int n = 0;
    return ax_GetAllElement(pzLoop, AX_LIST_LOOP_UVC, &n, nullptr) == 0 ? n : -1;
}

void st_RemoveSpikeUvcFromLoopOneTrial(AX_ELEMENT** ppzLoop)
{
    // The id is kept because the walk may delete the loop. Afterwards the old pointer is only
    // compared, not followed.
    int32_t iId = 0;
    ax_getidx(*ppzLoop, &iId);
    AX_ELEMENT* pzFirst = nullptr;
    if (ax_GetFirstElement(*ppzLoop, AX_LIST_LOOP_UVC, &pzFirst) != 0 || pzFirst == nullptr)
        return;
    // Every UV curve degenerate: nothing to walk (the loop stays).
    if (ax_DoForAll(*ppzLoop, AX_LIST_LOOP_UVC, st_IsUvcNotDegen, 1) == 0) {
        *ppzLoop = nullptr;
        return;
    }
    // One call can delete the partner further on in the same loop, so members of the list may be
    // gone before the walk reaches them.
    ax_DoForAllByTableCheck(*ppzLoop, AX_LIST_LOOP_UVC, st_RemoveNonSeamSpikeEdgeInLoop, 0);
    AX_ELEMENT* pzFound = nullptr;
    // Not finding the loop is an expected outcome here, so the error is cleared and the null
    // pointer tells the caller.
    if (ax_SearchLoopById(iId, &pzFound) != 0 || pzFound != *ppzLoop) {
        erClear();
        *ppzLoop = nullptr;
    }
}

} // namespace

// Without the pole analysis, so on closed surfaces every pair stays.
int ax_RemoveUVCInSameLoop(AX_ELEMENT** ppzEdge)
{
    return ax_RemoveNonSeamSpikeEdge(0, ppzEdge);
}

int ax_RemoveNonSeamSpikeEdge(int bPoleAnalysis, AX_ELEMENT** ppzEdge)
{
    return st_CheckOrRemoveNonSeamSpikeEdge(false, bPoleAnalysis, ppzEdge, nullptr);
}

int ax_IsNonSeamSpikeEdge(AX_ELEMENT* pzEdge, int bPoleAnalysis, int* pbSpike)
{
    return st_CheckOrRemoveNonSeamSpikeEdge(true, bPoleAnalysis, &pzEdge, pbSpike);
}

int ax_RemoveSpikeUvcFromLoop(AX_ELEMENT** ppzLoop)
{
    if (ppzLoop == nullptr || *ppzLoop == nullptr)
        return ax_Fail("ax_RemoveSpikeUvcFromLoop", 1, "NULL pointer");
    const int n0 = st_CountUvc(*ppzLoop);
    // Removing one spike can bring the next pair together: in a, b, b, a, c the two a become
    // neighbours once both b are gone. Passes repeat until the count stops changing, with the
    // first count as the upper limit.
    for (int i = 0; i < n0 && *ppzLoop != nullptr; ++i) {
        const int nBefore = st_CountUvc(*ppzLoop);
        st_RemoveSpikeUvcFromLoopOneTrial(ppzLoop);
        if (*ppzLoop == nullptr || st_CountUvc(*ppzLoop) == nBefore)
            break;
    }
    return 0;
}

int ax_RemoveSpikeUvcFromFace(AX_ELEMENT** ppzFace)
{
    static const char* const acName = "ax_RemoveSpikeUvcFromFace";
    if (ppzFace == nullptr || *ppzFace == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    st_Array zLoops;
    if (ax_GetFaceAllLoop(*ppzFace, &zLoops.n, &zLoops.ap) != 0)
        return ax_Fail(acName, 2, "ax_GetFaceAllLoop");
    bool bAnyLeft = false;
    for (int i = 0; i < zLoops.n; ++i) {
        AX_ELEMENT* pzLoop = zLoops.ap[i];
        if (ax_RemoveSpikeUvcFromLoop(&pzLoop) != 0)
            return ax_Fail(acName, 3, "ax_RemoveSpikeUvcFromLoop");
        // pzLoop is a local copy that the call sets to null when the loop is gone or has nothing
        // but degenerate UV curves.
        bAnyLeft = bAnyLeft || pzLoop != nullptr;
    }
    // Only the caller's pointer is cleared here. A face without loops ends up here as well.
    if (!bAnyLeft)
        *ppzFace = nullptr;
    return 0;
}

int ax_CheckEdgeIsInnerSeamRoughly(AX_ELEMENT* pzUvc1, AX_ELEMENT* pzUvc2, int* pbSeam)
{
    static const char* const acName = "ax_CheckEdgeIsInnerSeamRoughly";
    if (pzUvc1 == nullptr || pzUvc2 == nullptr || pbSeam == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbSeam = 0;
    AX_ELEMENT *pzEdge1 = nullptr, *pzEdge2 = nullptr;
    if (ax_GetUvcEdge(pzUvc1, &pzEdge1) != 0 || ax_GetUvcEdge(pzUvc2, &pzEdge2) != 0)
        return ax_Fail(acName, 2, "ax_GetUvcEdge");
    // The question makes no sense for one UV curve or for two different edges. This is answered
    // with -1 and no error entry, and *pbSeam stays 0.
    if (pzUvc1 == pzUvc2 || pzEdge1 != pzEdge2)
        return -1;
    AX_ELEMENT *pzPrev = nullptr, *pzNext = nullptr;
    if (ax_GetNonDegenNeighborInLoop(pzUvc1, &pzPrev, &pzNext) != 0)
        return ax_Fail(acName, 3, "ax_GetNonDegenNeighborInLoop");
    if (pzUvc2 != pzPrev && pzUvc2 != pzNext)
        return 0;
    AX_ELEMENT* pzFace = st_FaceOfUvc(pzUvc1);
    NF_SURFACE* pzSurface = nullptr;
    if (pzFace == nullptr || ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 4, "ax_GetFaceSurfGeometryPtr");
    st_Points vPoint;
    int iUPole = 0, iVPole = 0;
    if (st_GetNbfDgnPnt(pzSurface, &vPoint, &iUPole, &iVPole) != 0)
        return ax_Fail(acName, 5, "st_GetNbfDgnPnt");
    // Without poles being neighbours is enough. Unlike st_CheckRemovable, this test does not ask
    // whether the surface is closed.
    if (vPoint.empty()) {
        *pbSeam = 1;
        return 0;
    }
    bool bNear = false;
    // Near a pole the two may be the sides of a seam that runs into it, so being neighbours proves
    // nothing and the answer is 0.
    if (st_BothNearPole(pzUvc1, pzUvc2, vPoint, &bNear) != 0)
        return ax_Fail(acName, 6, "st_CheckDistToDgnPnt");
    *pbSeam = bNear ? 0 : 1;
    return 0;
}
