/*
 * Prepares the two sides of a fillet face for intersection. A side is narrowed to its first and
 * last usable uv curves, the uv curves between them are collected with their neighbours, and that
 * group can be thinned to one tangent-continuous run. The order functions then decide whether to
 * work from the other end, which means swapping the two side pairs and giving the face's surface a
 * copy reversed in both directions. st_ReversePartArrayData turns collected groups round to match
 * such a change of order. Failures of called functions come back as positive codes through
 * ax_Fail, while negative results of sp_GetEffectiveUvcOnSide mean that the side offers no usable
 * run.
 */
#include "vuq_simplify/fillet_intersection/sp_GetEffectiveUvcOnSide.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_check/items/continuity/ck_CheckContinuityItems.h"
#include "vuq_element/factory/ax_GetVertexAllFace.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_simplify/fillet_intersection/st_ExtendRelatedSurfaceEnough.h"
#include "vuq_simplify/fillet_intersection/st_GetRelatedFilletFaceAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_BreakG1BlockByConnectivityInLoop.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_NeighborIsFillet.h"
#include "vuq_simplify/fillet_removal/sp_MarkFilletWorkEdge.h"
#include "vuq_topology/edge_sequence/ax_GetAllUvcBetween2Uvc.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/construction/nfCgUvNf.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

// An ax_calloc'd handle array, freed on every way out.
struct StHandles {
    AX_ELEMENT** p = nullptr;
    int n = 0;
    StHandles() = default;
    // Copying is disabled because two holders of the same p would free it twice.
    StHandles(const StHandles&) = delete;
    StHandles& operator=(const StHandles&) = delete;
    ~StHandles()
    {
        // ax_free takes the address of a void pointer, so the array goes in through a local copy.
        void* pv = p;
        ax_free(&pv);
    }
};

// Neighbour classes of a uv curve that make it no place to intersect.
bool st_IsFilletClass(int iClass) { return iClass == 1 || iClass == 2 || iClass == 6; }

// 1 effective, 0 not, or a failure code of sp_GetEffectiveUvcOnSide.
int st_IsEffective(const double adTol[3], int iKind, AX_ELEMENT* pzUvc, const char* acName)
{
    // The neighbour class decides first. The work mark of the edge is asked for only when the
    // class is SP_NEIGHBOR_NONE.
    AX_ELEMENT* pzFace = nullptr;
    AX_ELEMENT* pzOwn = nullptr;
    // ax_Fail hands back the code it is given, and the minus sign keeps failures apart from the
    // verdicts 0 and 1: code 21 leaves here as -21.
    if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || st_GetRelatedFilletFaceAttr(iKind, pzFace, &pzOwn) != 0)
        return -ax_Fail(acName, 21, "st_NeighborIsFillet");
    int iClass = 0;
    double dLength = 0.0;
    if (sp_NeighborIsFillet(adTol, pzOwn, pzUvc, &iClass, &dLength) != 0)
        return -ax_Fail(acName, 21, "st_NeighborIsFillet");
    if (st_IsFilletClass(iClass))
        return 0;
    // A neighbour that has a class outside the fillet ones is accepted at once, whatever mark its
    // edge carries.
    if (iClass != SP_NEIGHBOR_NONE)
        return 1;
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return -ax_Fail(acName, 22, "ax_GetUvcEdge");
    // With no neighbour class, an edge marked as fillet work is passed over and an unmarked one is
    // accepted.
    int bWork = 0;
    if (sp_IsFilletWorkEdge(pzEdge, &bWork) != 0)
        return -ax_Fail(acName, 23, "sp_IsFilletWorkEdge");
    return bWork ? 0 : 1;
}

// Whether the face across the uv curve is a fillet face or corner of the kind.
int st_TouchesFillet(int iKind, AX_ELEMENT* pzUvc, int* pbTouches)
{
    // Errors are recorded under the name of the function this helper serves, which passes the
    // codes on unchanged, so both share one numbering.
    static const char* const acName = "st_IsGood2CalcIntersectionInReverseOrder";
    *pbTouches = 0;
    AX_ELEMENT* pzAcross = nullptr;
    if (ax_GetUvcNextInEdge(pzUvc, &pzAcross) != 0)
        return ax_Fail(acName, 1, "ax_GetUvcNextInEdge");
    // A uv curve that is alone on its edge has no face across it. That counts as touching nothing,
    // not as a failure.
    if (pzAcross == nullptr || pzAcross == pzUvc)
        return 0;
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetUvcFace(pzAcross, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(acName, 2, "ax_GetUvcFace");
    AX_ELEMENT* pzAttr = nullptr;
    if (st_GetRelatedFilletFaceAttr(iKind, pzFace, &pzAttr) != 0)
        return ax_Fail(acName, 3, "st_GetRelatedFilletFaceAttr");
    // The corner attribute is looked up only when the face has no fillet attribute, so having
    // either one counts as a touch.
    if (pzAttr == nullptr && st_GetRelatedFilletCornerAttr(iKind, pzFace, &pzAttr) != 0)
        return ax_Fail(acName, 4, "st_GetRelatedFilletCornerAttr");
    *pbTouches = pzAttr != nullptr ? 1 : 0;
    return 0;
}

// Whether every face at the vertex is a fillet face or corner of the kind.
int st_IsClosedIn(int iKind, AX_ELEMENT* pzVertex, int* pbClosed)
{
    static const char* const acName = "st_IsGood2CalcIntersectionInReverseOrder";
    *pbClosed = 0;
    // A missing vertex is reported as not closed in, and the caller carries on.
    if (pzVertex == nullptr)
        return 0;
    StHandles zFace;
    if (ax_GetVertexAllFace(pzVertex, &zFace.n, &zFace.p) != 0)
        return ax_Fail(acName, 21, "ax_GetVertexAllFace");
    // Without this exit an empty face list would skip the loop below and be reported as closed in.
    if (zFace.n <= 0 || zFace.p == nullptr)
        return 0;
    for (int i = 0; i < zFace.n; ++i) {
        AX_ELEMENT* pzAttr = nullptr;
        if (st_GetRelatedFilletFaceAttr(iKind, zFace.p[i], &pzAttr) != 0)
            return ax_Fail(acName, 22, "st_GetRelatedFilletFaceAttr");
        if (pzAttr == nullptr && st_GetRelatedFilletCornerAttr(iKind, zFace.p[i], &pzAttr) != 0)
            return ax_Fail(acName, 23, "st_GetRelatedFilletCornerAttr");
        // One face with neither attribute settles the answer, so the remaining faces are not
        // looked at.
        if (pzAttr == nullptr)
            return 0;
    }
    *pbClosed = 1;
    return 0;
}

} // namespace

int sp_GetEffectiveUvcOnSide(const double adTol[3], double dTol, double dAngleTol, int iKind, int nPair,
                             AX_ELEMENT* const* apzPair, int iCircularDir, AX_ELEMENT* apzOut[2])
{
    static const char* const acName = "sp_GetEffectiveUvcOnSide";
    if (apzOut == nullptr)
        return ax_Fail(acName, 11, "NULL pointer");
    // Cleared before the first call that can fail, so the caller finds null ends after any of the
    // returns below.
    apzOut[0] = apzOut[1] = nullptr;
    StHandles zBlock;
    if (sp_BreakG1BlockByConnectivityInLoop(adTol, dTol, dAngleTol, nPair, apzPair, 1, iCircularDir, &zBlock.n,
                                            &zBlock.p) != 0)
        return ax_Fail(acName, 11, "sp_BreakG1BlockByConnectivityInLoop");
    // The single block's first and last uv curves sit in p[0] and p[1]. No block, or several,
    // gives -1 without going through ax_Fail.
    if (zBlock.n != 1 || zBlock.p == nullptr)
        return -1;
    StHandles zAll;
    if (ax_GetAllUvcBetween2Uvc(zBlock.p[0], zBlock.p[1], &zAll.n, &zAll.p) != 0)
        return ax_Fail(acName, 12, "ax_GetAllUvcBetween2Uvc");
    // The scan stops at the first effective uv curve. With verdicts 0, 1, 1, 0 it picks index 1,
    // and the backward scan below picks index 2.
    for (int i = 0; i < zAll.n && apzOut[0] == nullptr; ++i) {
        const int iRc = st_IsEffective(adTol, iKind, zAll.p[i], acName);
        // Undoes the negation made in st_IsEffective, so -21 leaves as 21 and cannot be mistaken
        // for the results -1 to -3.
        if (iRc < 0)
            return -iRc;
        if (iRc == 1)
            apzOut[0] = zAll.p[i];
    }
    if (apzOut[0] == nullptr)
        return -2;
    // Scanning from the far end gives the last effective uv curve. When only one is effective,
    // both outputs name that same curve.
    for (int i = zAll.n - 1; i >= 0 && apzOut[1] == nullptr; --i) {
        const int iRc = st_IsEffective(adTol, iKind, zAll.p[i], acName);
        if (iRc < 0) {
            // The first end is withdrawn as well, so the caller gets either both ends or neither.
            apzOut[0] = nullptr;
            return -iRc;
        }
        if (iRc == 1)
            apzOut[1] = zAll.p[i];
    }
    if (apzOut[1] == nullptr) {
        apzOut[0] = nullptr;
        return -3;
    }
    return 0;
}

int st_GetRelatedFaces(double dTol0, double dAngleTol, AX_ELEMENT* pzFirst, AX_ELEMENT* pzLast, int iCircularDir,
                       int bOmitG1, SP_RELATED_FACE_GROUP* pzGroup)
{
    static const char* const acName = "st_GetRelatedFaces";
    if (pzGroup == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetUvcLoop(pzFirst, &pzLoop) != 0 || pzLoop == nullptr)
        return ax_Fail(acName, 11, "ax_GetUvcLoop");
    StHandles zLoop;
    if (ax_GetLoopAllUVc(pzLoop, &zLoop.n, &zLoop.p) != 0)
        return ax_Fail(acName, 12, "ax_GetLoopAllUVc");
    // Sized by the whole loop, because the range from pzFirst to pzLast cannot hold more uv curves
    // than the loop does. The count is kept separately and starts at zero.
    if (sp_AllocRelatedFaceGroup(zLoop.n, pzGroup) != 0)
        return ax_Fail(acName, 13, "ax_calloc");
    pzGroup->nCount = 0;
    // The group's address travels to the callback st_StoreFaceAndUvData as a 64-bit integer
    // argument, so the group must stay in place until the walk is over.
    if (ax_DoForRange(pzFirst, pzLast, AX_LIST_LOOP_UVC, st_StoreFaceAndUvData, 1, reinterpret_cast<int64_t>(pzGroup)) != 0)
        return ax_Fail(acName, 21, "ax_DoForRange");
    if (bOmitG1 && st_OmitG1Discontinuity(dTol0, dAngleTol, iCircularDir, pzGroup) != 0)
        return ax_Fail(acName, 22, "st_OmitG1Discontinuity");
    return 0;
}

int st_OmitG1Discontinuity(double dTol0, double dAngleTol, int iCircularDir, SP_RELATED_FACE_GROUP* pzGroup)
{
    static const char* const acName = "st_OmitG1Discontinuity";
    if (pzGroup == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    const int n = pzGroup->nCount;
    if (n < 2)
        return 0;
    // Runs [first, end) of G1-connected uv curves and their lengths; the
    // group changes only once every run is measured.
    const double adThreshold[3] = {dTol0, dAngleTol, 360.0};
    // Holds the index at which each run starts. Breaks at 2 and 5 in a group of 7 give {0, 2, 5},
    // hence the runs [0, 2), [2, 5) and [5, 7).
    std::vector<int> viStart = {0};
    // Index 0 is not checked, since it opens the first run whatever precedes it in the loop.
    for (int i = 1; i < n; ++i) {
        unsigned bFound = 0;
        if (ck_CheckEdgesG1Con(pzGroup->apzUvc[i], 1, adThreshold, &bFound) != 0)
            return ax_Fail(acName, 24, "ck_CheckEdgesG1Con");
        if (bFound != 0)
            viStart.push_back(i);
    }
    const int nRun = static_cast<int>(viStart.size());
    if (nRun == 1)
        return 0;
    std::vector<double> vdLength(static_cast<size_t>(nRun), 0.0);
    for (int r = 0; r < nRun; ++r) {
        // The last run has no following start to end at, so it ends at the group's count.
        const int iEnd = r + 1 < nRun ? viStart[static_cast<size_t>(r) + 1] : n;
        for (int i = viStart[static_cast<size_t>(r)]; i < iEnd; ++i) {
            // The length is measured on the curve of the edge, which is reached through the uv
            // curve, and summed over the run.
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_GetUvcEdge(pzGroup->apzUvc[i], &pzEdge) != 0 || pzEdge == nullptr)
                return ax_Fail(acName, 21, "ax_GetUvcEdge");
            AX_ELEMENT* pzCurve = nullptr;
            if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
                return ax_Fail(acName, 22, "ax_GetEdgeCurve");
            double dLength = 0.0;
            if (ax_clcvln(pzCurve, &dLength) != 0)
                return ax_Fail(acName, 23, "ax_clcvln");
            vdLength[static_cast<size_t>(r)] += dLength;
        }
    }
    // The first matching single-curve run, unless another matching run
    // follows it; otherwise the longest run (the earliest of equals).
    int iChosen = -1;
    // Set when a second matching run shows up after a candidate. It also ends the scan, since the
    // lengths then decide.
    bool bFallBack = false;
    for (int r = 0; r < nRun && !bFallBack; ++r) {
        int iFlag = 0;
        // Only the first uv curve of a run is asked for its boundary flag, and it speaks for the
        // whole run.
        if (ax_GetUvcBndFlag(pzGroup->apzUvc[viStart[static_cast<size_t>(r)]], &iFlag) != 0)
            return ax_Fail(acName, iChosen < 0 ? 31 : 32, "ax_GetUvcBndFlag");
        const bool bAlongDir1 = iFlag == 1 || iFlag == 2 || iFlag == 11 || iFlag == 12;
        const bool bAlongDir0 = iFlag == 3 || iFlag == 4 || iFlag == 13 || iFlag == 14;
        // A circular direction other than 0 or 1 matches no run, which leaves the choice to the
        // lengths.
        const bool bMatch = iCircularDir == 0 ? bAlongDir0 : iCircularDir == 1 && bAlongDir1;
        if (!bMatch)
            continue;
        const int nInRun = (r + 1 < nRun ? viStart[static_cast<size_t>(r) + 1] : n) - viStart[static_cast<size_t>(r)];
        // Once there is a candidate, a further matching run of any size cancels it, while longer
        // matching runs before the candidate are passed over. Matching runs of 3 and 1 curves
        // choose the second; runs of 3, 1 and 2 curves fall back to the lengths.
        if (iChosen >= 0)
            bFallBack = true;
        else if (nInRun == 1)
            iChosen = r;
    }
    if (iChosen < 0 || bFallBack) {
        iChosen = 0;
        // The strict comparison keeps the earlier run on a tie: lengths 4, 9 and 9 choose run 1.
        for (int r = 1; r < nRun; ++r)
            if (vdLength[static_cast<size_t>(r)] > vdLength[static_cast<size_t>(iChosen)])
                iChosen = r;
    }
    const int iFirst = viStart[static_cast<size_t>(iChosen)];
    const int iEnd = iChosen + 1 < nRun ? viStart[static_cast<size_t>(iChosen) + 1] : n;
    // Moves the chosen run to the front of the three parallel arrays. Each entry is written at or
    // before the place it is read from, so going upwards overwrites nothing still needed. With
    // iFirst 2 and iEnd 5, entries 2, 3 and 4 move to 0, 1 and 2, and the count becomes 3.
    for (int i = iFirst; i < iEnd; ++i) {
        pzGroup->apzUvc[i - iFirst] = pzGroup->apzUvc[i];
        pzGroup->apzNeighborUvc[i - iFirst] = pzGroup->apzNeighborUvc[i];
        pzGroup->apzNeighborFace[i - iFirst] = pzGroup->apzNeighborFace[i];
    }
    pzGroup->nCount = iEnd - iFirst;
    return 0;
}

int st_ReversePartArrayData(int nGroup, SP_RELATED_FACE_GROUP** papzGroup)
{
    static const char* const acName = "st_ReversePartArrayData";
    // A null array is accepted only together with a group count of zero.
    if (papzGroup == nullptr || nGroup < 0 || (nGroup > 0 && *papzGroup == nullptr))
        return ax_Fail(acName, 1, "NULL pointer");
    if (nGroup == 0)
        return 0;
    SP_RELATED_FACE_GROUP* azOld = *papzGroup;
    void* pv = nullptr;
    // The new array is completed beside the old one, so a failed allocation leaves *papzGroup as
    // it was.
    if (ax_calloc(static_cast<size_t>(nGroup), sizeof(SP_RELATED_FACE_GROUP), &pv) != 0 || pv == nullptr)
        return ax_Fail(acName, 11, "ax_calloc");
    SP_RELATED_FACE_GROUP* azNew = static_cast<SP_RELATED_FACE_GROUP*>(pv);
    for (int i = 0; i < nGroup; ++i) {
        const SP_RELATED_FACE_GROUP& zOld = azOld[nGroup - 1 - i];
        // An empty group still asks for one slot, so the allocation is never requested with size
        // zero.
        if (sp_AllocRelatedFaceGroup(std::max<int32_t>(zOld.nCount, 1), &azNew[i]) != 0) {
            // The groups after i are still as ax_calloc left them when the whole array is released
            // here.
            sp_FreeRelatedFaceGroupArray(nGroup, &azNew);
            return ax_Fail(acName, 11, "ax_calloc");
        }
        // Records the true count, so an empty group shows capacity 0 despite its one slot.
        azNew[i].nCapacity = zOld.nCount;
        azNew[i].nCount = zOld.nCount;
        for (int32_t k = 0; k < zOld.nCount; ++k) {
            // All three arrays use the same mirrored index, which keeps each uv curve with its own
            // neighbour. With three entries, slots 0, 1 and 2 take entries 2, 1 and 0.
            azNew[i].apzUvc[k] = zOld.apzUvc[zOld.nCount - 1 - k];
            azNew[i].apzNeighborUvc[k] = zOld.apzNeighborUvc[zOld.nCount - 1 - k];
            azNew[i].apzNeighborFace[k] = zOld.apzNeighborFace[zOld.nCount - 1 - k];
        }
    }
    sp_FreeRelatedFaceGroupArray(nGroup, papzGroup);
    *papzGroup = azNew;
    return 0;
}

int st_IsGood2CalcIntersectionInReverseOrder(int iKind, AX_ELEMENT* apzSide0[2], AX_ELEMENT* apzSide1[2],
                                             int* pbReverse)
{
    static const char* const acName = "st_IsGood2CalcIntersectionInReverseOrder";
    if (pbReverse == nullptr || apzSide0 == nullptr || apzSide1 == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbReverse = 0;
    AX_ELEMENT** aapzSide[2] = {apzSide0, apzSide1};
    // The end a side starts from should not be hemmed in by fillets.
    for (int s = 0; s < 2; ++s) {
        AX_ELEMENT** apz = aapzSide[s];
        // A side of one uv curve has the same neighbour at both ends, so this test could not tell
        // them apart. Such a side is left to the vertex test below.
        if (apz[0] == apz[1])
            continue;
        int bFirst = 0, bLast = 0;
        if (const int iRc = st_TouchesFillet(iKind, apz[0], &bFirst))
            return iRc;
        if (const int iRc = st_TouchesFillet(iKind, apz[1], &bLast))
            return iRc;
        // Side 0 starts at its first uv curve and side 1 at its last, hence the mirrored
        // conditions. If both ends touch a fillet, or neither does, the side gives no verdict.
        if ((s == 0 && bFirst && !bLast) || (s == 1 && bLast && !bFirst)) {
            *pbReverse = 1;
            return 0;
        }
    }
    // This second round runs only when the first found no reason to reverse. It compares the
    // vertex where the side begins with the one where it ends, and so can also judge a side of one
    // uv curve.
    for (int s = 0; s < 2; ++s) {
        AX_ELEMENT** apz = aapzSide[s];
        AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
        if (ax_GetUvcInfoInLoop(apz[0], nullptr, nullptr, &pzStart, nullptr, nullptr, nullptr) != 0)
            return ax_Fail(acName, 11, "ax_GetUvcInfoInLoop");
        if (ax_GetUvcInfoInLoop(apz[1], nullptr, nullptr, nullptr, &pzEnd, nullptr, nullptr) != 0)
            return ax_Fail(acName, 12, "ax_GetUvcInfoInLoop");
        int bStart = 0, bEnd = 0;
        if (const int iRc = st_IsClosedIn(iKind, pzStart, &bStart))
            return iRc;
        if (const int iRc = st_IsClosedIn(iKind, pzEnd, &bEnd))
            return iRc;
        if ((s == 0 && bStart && !bEnd) || (s == 1 && bEnd && !bStart)) {
            *pbReverse = 1;
            return 0;
        }
    }
    return 0;
}

int st_ModifyOrder4CalcIntersection(const double adTol[3], int iKind, int iCircularDir, AX_ELEMENT* pzFace,
                                    int iOrder, AX_ELEMENT* apzSide0[2], AX_ELEMENT* apzSide1[2])
{
    static const char* const acName = "st_ModifyOrder4CalcIntersection";
    if (adTol == nullptr || pzFace == nullptr || apzSide0 == nullptr || apzSide1 == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (iOrder == 0) {
        int bReverse = 0;
        // Whatever code the test returns, such as 21 for the faces at a vertex, is reported from
        // here as 22.
        if (st_IsGood2CalcIntersectionInReverseOrder(iKind, apzSide0, apzSide1, &bReverse) != 0)
            return ax_Fail(acName, 22, "st_IsGood2CalcIntersectionInReverseOrder");
        if (!bReverse)
            return 0;
    } else if (!((iOrder == -1 && iCircularDir != 0) || (iOrder == 1 && iCircularDir == 0))) {
        // A forced order meant for the other circular direction is a success without effect:
        // iOrder 1 with direction 1 changes nothing.
        return 0;
    }
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(acName, 23, "ax_GetFaceTSur");
    // pzSurface is the element that receives the new geometry, and pzGeometry is the data the
    // reversed copy is made from.
    AX_ELEMENT* pzSurface = nullptr;
    NF_SURFACE* pzGeometry = nullptr;
    if (ax_GetTSurSurface(pzTSur, &pzSurface) != 0 || pzSurface == nullptr ||
        ax_GetTSurGeometryPtr(pzTSur, &pzGeometry) != 0 || pzGeometry == nullptr)
        return ax_Fail(acName, 24, "ax_GetTSurSurface");
    // The model's surface is never reversed in place: a reversed copy
    // replaces it.
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    NF_SURFACE* pzRaw = nullptr;
    const int iRc = nfCgUvNf(&zTol, 4, pzGeometry, &pzRaw);
    // Ownership is taken before iRc is tested, so a surface handed back together with an error
    // code is freed too.
    std::unique_ptr<NF_SURFACE, SpSurfaceFree> pzReversed(pzRaw);
    if (iRc != 0 || pzReversed == nullptr)
        return ax_Fail(acName, 25, "nfCgUvNf");
    // get() leaves ownership with pzReversed, so the copy is freed on return whether or not the
    // replacement succeeds.
    if (ax_ReplaceSurfaceGeometry(pzSurface, pzReversed.get()) != 0)
        return ax_Fail(acName, 26, "ax_ReplaceSurfaceGeometry");
    // Swapping only after the replacement keeps the pairs in step with the surface. The order
    // inside a pair is kept: (a, b) and (c, d) become (c, d) and (a, b).
    std::swap(apzSide0[0], apzSide1[0]);
    std::swap(apzSide0[1], apzSide1[1]);
    return 0;
}
