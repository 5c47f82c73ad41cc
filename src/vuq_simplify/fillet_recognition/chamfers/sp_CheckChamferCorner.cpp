/*
 * Decides which faces are chamfer corners and gives them a corner attribute. sp_CheckChamferCorner
 * sends a face that has a chamfer-face attribute to a test of its sides and ends, and another face
 * to a test of its perimeter; both rest on sp_NeighborIsChamfer, which classifies what lies across
 * one uv curve. The body walk marks corners first and strips their chamfer-face attributes
 * afterwards. A corner marked early is seen as a corner by the faces checked after it, so face
 * order matters. The final pass then turns enclosed chamfer faces that lack an end into corners.
 */
#include "vuq_simplify/fillet_recognition/chamfers/sp_CheckChamferCorner.h"

#include "vuq_simplify/fillet_recognition/chamfers/sp_CheckChamfer.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckNeighborOfFilletFace.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_GetFaceNeighborAboutEdge.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"

#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_geometry/check/surface_patch/ax_CheckSurfaceCrease.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_topology/edge_sequence/ax_GetAllUvcBetween2Uvc.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_IsIsoparametric2DCurve.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_eval_entries.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Compared with the surface type that nfApNfAn reports, in the test of general faces.
enum : int { ST_SURFACE_TYPE_PLANE = 1 };
// Ends that run against the longest end at about 135 degrees or more.
constexpr double kMergingCos = -0.7071067811865476;
constexpr double kTangentRatio = 2.0;

// The arguments of sp_CheckChamferCorner, packed so that the face walk can carry them as one
// integer. The record lives on the stack of sp_CheckChamferCornerInBody for the length of the
// walk.
struct StCornerData {
    double dAngleTol;
    int iPass;
    double adWidth[2];
    double adAngle[3];
    double adLength[3];
};

// A chamfer-face attribute read into one place. The uv curves and edges are borrowed from the
// model; the vectors hold nothing but pointers to them.
struct StChamferFace {
    AX_ELEMENT* pzFace = nullptr;
    int iDir = -1;
    // A side may be broken into several parts, stored flat: part i occupies entries 2i and 2i + 1.
    // Two parts give four entries, where First is entry 0 and Last is entry 3.
    std::vector<AX_ELEMENT*> avSide[2];  // pairs (first, last)
    // A missing end is null, so code that uses an end must test it first.
    AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
    AX_ELEMENT* First(int s) const { return avSide[s].empty() ? nullptr : avSide[s].front(); }
    AX_ELEMENT* Last(int s) const { return avSide[s].empty() ? nullptr : avSide[s].back(); }
    // The null test matters: without it, an edge that could not be found would match a missing
    // end.
    bool IsEnd(AX_ELEMENT* pzEdge) const { return pzEdge != nullptr && (pzEdge == apzEnd[0] || pzEdge == apzEnd[1]); }
};

// Returns success, not a property of the face. The widths, angles and lengths are read and
// dropped, since the corner tests work from sides, ends and direction alone.
bool st_Read(AX_ELEMENT* pzAttr, StChamferFace* pz)
{
    int an[2] = {0, 0};
    AX_ELEMENT** aapz[2] = {nullptr, nullptr};
    double adWidth[2], adAngle[4], adLength[4];
    const int iRc = sp_GetInfoChamferFaceAttr(pzAttr, &pz->pzFace, &pz->iDir, adWidth, adAngle, adLength, &an[0],
                                              &aapz[0], &an[1], &aapz[1], pz->apzEnd);
    // Both arrays are handed over even after a failed read, then with a count of 0 so that none of
    // their entries is used. The factor 2 turns the number of parts into the number of stored uv
    // curves.
    for (int s = 0; s < 2; ++s)
        pz->avSide[s] = st_Take(iRc == 0 ? 2 * an[s] : 0, aapz[s]);
    return iRc == 0;
}

// Null stands both for a null uv curve and for a failed query, so callers either report null as an
// error or let it match nothing.
AX_ELEMENT* st_EdgeOf(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzEdge = nullptr;
    if (pzUvc == nullptr || ax_GetUvcEdge(pzUvc, &pzEdge) != 0)
        return nullptr;
    return pzEdge;
}

// The return value tells whether the check worked; the answer itself is in *pbDegen, which is left
// untouched on failure.
bool st_IsDegenerate(AX_ELEMENT* pzUvc, bool* pbDegen)
{
    int b = 0;
    if (ax_CheckUvcDegen(pzUvc, &b) != 0)
        return false;
    *pbDegen = b != 0;
    return true;
}

// The nearest non-degenerate uv curve before (iStep -1) or after (1) pzUvc,
// and the plain neighbour there.
bool st_NearestNonDegenerate(AX_ELEMENT* pzUvc, int iStep, AX_ELEMENT** ppzNear, AX_ELEMENT** ppzPlain)
{
    *ppzNear = *ppzPlain = nullptr;
    // The step comes before the test, so pzUvc itself is not a candidate until the walk has come
    // round. In a loop A, d, B with d degenerate, stepping forward from A gives d as the plain
    // neighbour and B as the near one.
    for (AX_ELEMENT* pz = pzUvc;;) {
        if ((iStep > 0 ? ax_GetUvcNextInLoop(pz, &pz) : ax_GetUvcPrevInLoop(pz, &pz)) != 0 || pz == nullptr)
            return false;
        if (*ppzPlain == nullptr)
            *ppzPlain = pz;
        // Back at the start without a hit: the call succeeds but *ppzNear stays null. Callers must
        // therefore test the pointer as well as the return value.
        if (pz == pzUvc)
            return true;
        bool bDegen = false;
        if (!st_IsDegenerate(pz, &bDegen))
            return false;
        if (!bDegen) {
            *ppzNear = pz;
            return true;
        }
    }
}

// Returns nonzero on failure, unlike the bool helpers above; a uv curve without a 2D curve or a
// surface counts as a failure, not as a "no".
int st_IsIsoparametricUv(const double adTol[3], AX_ELEMENT* pzUvc, int iDir, int* pbIso)
{
    *pbIso = 0;
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0 || iStatus == 0 || pz2D == nullptr)
        return 1;
    if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr)
        return 1;
    return ax_IsIsoparametric2DCurve(adTol, adTol[2], pz2D, pzSurface, iDir, pbIso);
}

// Whether a side's uv curve reaches the other side (given by its first and
// last uv curves): its neighbour there is that side's end, with degenerate
// uv curves between or with the uv curve running across the direction.
int st_IsConnectedToAnotherSide(const double adTol[3], AX_ELEMENT* pzUvc, AX_ELEMENT* pzOtherFirst,
                                AX_ELEMENT* pzOtherLast, int iDir, int* pbConnected)
{
    static const char* const acName = "st_IsConnectedToAnotherSide";
    *pbConnected = 0;
    // The neighbour before is tried first, then the one after. The first that belongs to the other
    // side settles the answer, and the remaining direction is not looked at.
    for (int iStep : {-1, 1}) {
        AX_ELEMENT* pzNear = nullptr;
        AX_ELEMENT* pzPlain = nullptr;
        if (!st_NearestNonDegenerate(pzUvc, iStep, &pzNear, &pzPlain))
            return ax_Fail(acName, 11, "ax_GetUvcNextInLoop");
        // A null near curve has to be skipped explicitly, because an empty other side has null
        // First and Last and would otherwise match it.
        if (pzNear == nullptr || (pzNear != pzOtherFirst && pzNear != pzOtherLast))
            continue;
        // Something degenerate was skipped on the way, so the two sides run together in a
        // collapsed edge, and no look at the curve's own direction is needed.
        if (pzPlain != pzNear) {
            *pbConnected = 1;
            return 0;
        }
        // Direct neighbours are less clear: a side may simply touch the other at a vertex. The
        // curve counts as connected when it is not isoparametric in the chamfer's direction.
        int bIso = 0;
        if (st_IsIsoparametricUv(adTol, pzUvc, iDir, &bIso) != 0)
            return ax_Fail(acName, 12, "sp_IsIsoparametricUv");
        *pbConnected = bIso == 0 ? 1 : 0;
        return 0;
    }
    return 0;
}

// Asks the question of st_IsConnectedToAnotherSide for a uv curve on the caller's own chamfer
// face. Without an own chamfer face the answer stays 0.
int st_CheckConnectionOfThisUvc(const double adTol[3], AX_ELEMENT* pzOwn, AX_ELEMENT* pzUvc, int* pbConnected)
{
    static const char* const acName = "st_CheckConnectionOfThisUvc";
    *pbConnected = 0;
    if (pzOwn == nullptr)
        return 0;
    StChamferFace z;
    if (!st_Read(pzOwn, &z))
        return ax_Fail(acName, 11, "sp_GetInfoChamferFaceAttr");
    // Only the outermost uv curves of a side can touch the other side, so a curve inside a side
    // keeps the answer 0. The other side is always 1 - s.
    for (int s = 0; s < 2; ++s)
        if (pzUvc == z.First(s) || pzUvc == z.Last(s)) {
            if (st_IsConnectedToAnotherSide(adTol, pzUvc, z.First(1 - s), z.Last(1 - s), z.iDir, pbConnected) != 0)
                return ax_Fail(acName, 11, "st_IsConnectedToAnotherSide");
            return 0;
        }
    return 0;
}

// The uv curves of a part from its first to its last, in loop order.
bool st_PartUvcs(AX_ELEMENT* pzFirst, AX_ELEMENT* pzLast, std::vector<AX_ELEMENT*>* pv)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    // The output vector is filled before the result is judged, so the returned array is taken over
    // on failure too.
    const int iRc = ax_GetAllUvcBetween2Uvc2(pzFirst, pzLast, 0, &n, &apz);
    *pv = st_Take(n, apz);
    return iRc == 0;
}

// Position of the uv curve's edge on the neighbour's chamfer face F: 0 not
// on it, 1 on a side, 2 at an end.
int st_EdgeIsSideOfChamfer(const double adTol[3], AX_ELEMENT* pzOwn, AX_ELEMENT* pzUvc, AX_ELEMENT* pzF,
                           int* piPosition)
{
    static const char* const acName = "st_EdgeIsSideOfChamfer";
    if (piPosition == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *piPosition = 0;
    AX_ELEMENT* pzEdge = st_EdgeOf(pzUvc);
    if (pzEdge == nullptr)
        return ax_Fail(acName, 11, "ax_GetUvcEdge");
    StChamferFace z;
    if (!st_Read(pzF, &z))
        return ax_Fail(acName, 21, "sp_GetInfoChamferFaceAttr");
    // The sides are searched before the recorded ends, so an edge listed on a side gets its answer
    // here even if it is also stored as an end.
    for (int s = 0; s < 2; ++s) {
        const std::vector<AX_ELEMENT*>& v = z.avSide[s];
        // Steps over whole parts; the bound i + 1 keeps the second entry of the pair inside the
        // vector.
        for (size_t i = 0; i + 1 < v.size(); i += 2) {
            std::vector<AX_ELEMENT*> vPart;
            if (!st_PartUvcs(v[i], v[i + 1], &vPart))
                return ax_Fail(acName, 22, "ax_GetAllUvcBetween2Uvc2");
            for (AX_ELEMENT* pzS : vPart) {
                // Compared by edge, because pzUvc belongs to the face on this side of the edge and
                // pzS to the neighbour, so the uv curves themselves differ.
                if (st_EdgeOf(pzS) != pzEdge)
                    continue;
                *piPosition = 1;
                // With no own chamfer face there is nothing to compare with, so a side stays a
                // side. The perimeter test for general faces calls it this way.
                if (pzOwn == nullptr)
                    return 0;
                // An edge listed on a side can still be where two chamfer faces meet end to end.
                // That is accepted when the curve reaches the opposite side on both faces; one
                // alone leaves the position at 1.
                int bReaches = 0, bConnected = 0;
                if (st_IsConnectedToAnotherSide(adTol, pzS, z.First(1 - s), z.Last(1 - s), z.iDir, &bReaches) != 0)
                    return ax_Fail(acName, 31, "st_IsConnectedToAnotherSide");
                if (bReaches != 0 && st_CheckConnectionOfThisUvc(adTol, pzOwn, pzUvc, &bConnected) != 0)
                    return ax_Fail(acName, 32, "st_CheckConnectionOfThisUvc");
                if (bReaches != 0 && bConnected != 0)
                    *piPosition = 2;
                return 0;
            }
        }
    }
    if (z.IsEnd(pzEdge)) {
        *piPosition = 2;
        return 0;
    }
    // The edge is in neither list. The next uv curve on the edge is taken as its use on the
    // neighbour, and what stands before and after it there decides.
    AX_ELEMENT* pzMate = nullptr;
    if (ax_GetUvcNextInEdge(pzUvc, &pzMate) != 0 || pzMate == nullptr)
        return ax_Fail(acName, 51, "ax_GetUvcNextInEdge");
    AX_ELEMENT* pzBefore = nullptr;
    AX_ELEMENT* pzAfter = nullptr;
    if (ax_GetUvcPrevInLoop(pzMate, &pzBefore) != 0 || pzBefore == nullptr)
        return ax_Fail(acName, 52, "ax_GetUvcPrevInLoop");
    if (ax_GetUvcNextInLoop(pzMate, &pzAfter) != 0 || pzAfter == nullptr)
        return ax_Fail(acName, 53, "ax_GetUvcNextInLoop");
    // Next to a recorded end, the edge may be a further piece of that end. The tangent check
    // against the direction across the chamfer's own, 1 - iDir, decides between end and neither.
    if (z.IsEnd(st_EdgeOf(pzBefore)) || z.IsEnd(st_EdgeOf(pzAfter))) {
        int bSide = 0;
        if (sp_CheckTangentVectorAndSideFlag(adTol, pzMate, 1 - z.iDir, kTangentRatio, &bSide) != 0)
            return ax_Fail(acName, 54, "sp_CheckTangentVectorAndSideFlag");
        *piPosition = bSide != 0 ? 2 : 0;
        return 0;
    }
    // A curve with the outermost curve of one side before it and that of the other side after it
    // closes the gap between the sides, so it is an end although none was recorded. Both orders
    // are tested because the loop may meet either side first.
    auto isEndOf = [&z](AX_ELEMENT* pz, int s) { return pz == z.First(s) || pz == z.Last(s); };
    if ((isEndOf(pzBefore, 0) && isEndOf(pzAfter, 1)) || (isEndOf(pzBefore, 1) && isEndOf(pzAfter, 0)))
        *piPosition = 2;
    return 0;
}

// Whether the side's parts rest on something other than chamfer ends.
int st_CheckNeighborChamferFace(const double adTol[3], AX_ELEMENT* pzOwn, int nPart, AX_ELEMENT* const* apzPart,
                                int* pbSupported)
{
    static const char* const acName = "st_CheckNeighborChamferFace";
    if (pbSupported == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbSupported = 0;
    // Edges on plain faces, chamfer sides and corners support the side; edges on chamfer ends
    // speak against it, and an inside position counts for neither. The side is supported if the
    // ends make up at most half the supporting length. With 10 of support, ends of 4 pass because
    // 4 <= 5, while ends of 6 do not. A side without parts has no support.
    int nSupport = 0, nEnd = 0;
    double dSupport = 0.0, dEnd = 0.0;
    for (int i = 0; i < nPart; ++i) {
        std::vector<AX_ELEMENT*> vPart;
        if (!st_PartUvcs(apzPart[2 * i], apzPart[2 * i + 1], &vPart))
            return ax_Fail(acName, 23, "ax_GetUvcNextInLoop");
        for (AX_ELEMENT* pzUvc : vPart) {
            int iClass = 0;
            double dLength = 0.0;
            if (sp_NeighborIsChamfer(adTol, pzOwn, pzUvc, &iClass, &dLength) != 0)
                return ax_Fail(acName, 22, "sp_NeighborIsChamfer");
            // One edge with no face beyond it settles the whole side as supported, whatever was
            // counted before.
            if (iClass == SP_CHAMFER_NB_FREE) {
                *pbSupported = 1;
                return 0;
            }
            if (iClass == SP_CHAMFER_NB_PLAIN || iClass == SP_CHAMFER_NB_SIDE || iClass == SP_CHAMFER_NB_CORNER) {
                ++nSupport;
                dSupport += dLength;
            } else if (iClass == SP_CHAMFER_NB_END) {
                ++nEnd;
                dEnd += dLength;
            }
        }
    }
    *pbSupported = nSupport >= 1 && (nEnd == 0 || dEnd <= 0.5 * dSupport) ? 1 : 0;
    return 0;
}

// Gives a unit tangent that follows the loop, so the dot product of two such vectors is the cosine
// of the angle between them.
int st_GetVectorAtMiddlePoint(const double adTol[3], AX_ELEMENT* pzUvc, double adVector[3])
{
    static const char* const acName = "st_GetVectorAtMiddlePoint";
    if (adVector == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    AX_ELEMENT* pzEdge = st_EdgeOf(pzUvc);
    NW_CURVE* pzCurve = nullptr;
    if (pzEdge == nullptr || ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 2, "ax_GetEdgeGeometryPtr");
    double t0 = 0.0, t1 = 0.0, adPoint[3];
    // The middle is taken in parameter, which need not be the middle of the curve's length.
    if (gm_GetCurveParamRange(pzCurve, &t0, &t1) != 0)
        return ax_Fail(acName, 11, "gm_GetCurveParamRange");
    if (ax_gtptvc(adTol, 1, 0.5 * (t0 + t1), pzCurve, adPoint, adVector, nullptr) != 0)
        return ax_Fail(acName, 12, "ax_gtptvc");
    const double d = std::sqrt(adVector[0] * adVector[0] + adVector[1] * adVector[1] + adVector[2] * adVector[2]);
    int iDir = 0;
    // A tangent no longer than the tolerance is refused, since the division below needs a real
    // length.
    if (d <= adTol[1] || ax_getdir(pzUvc, &iDir) != 0)
        return ax_Fail(acName, 13, "hxVecNrm");
    // The edge curve has one direction for all faces on it. Flipping it for a uv curve that runs
    // backwards makes the tangents of one face comparable.
    for (int k = 0; k < 3; ++k)
        adVector[k] = (iDir == -1 ? -adVector[k] : adVector[k]) / d;
    return 0;
}

// A face bounded by more than two chamfer ends, the others running against
// the longest one.
int st_IsCornerAtMergingChamfers(const double adTol[3], AX_ELEMENT* pzFace, int* pbCorner, AX_ELEMENT** ppzLongest)
{
    static const char* const acName = "st_IsCornerAtMergingChamfers";
    *pbCorner = 0;
    if (ppzLongest != nullptr)
        *ppzLongest = nullptr;
    // Only the first loop is examined, so chamfer ends on inner loops do not count.
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
        return ax_Fail(acName, 11, "ax_GetFaceFirstLoop");
    AX_ELEMENT* pzFirst = nullptr;
    if (ax_GetLoopFirstUvc(pzLoop, &pzFirst) != 0 || pzFirst == nullptr)
        return ax_Fail(acName, 12, "ax_GetLoopFirstUvc");
    // Kept uv curves and their lengths run in parallel; the index of the longest is used in both.
    std::vector<AX_ELEMENT*> vKept;
    std::vector<double> vLength;
    for (AX_ELEMENT* pzUvc = pzFirst;;) {
        bool bDegen = false;
        if (!st_IsDegenerate(pzUvc, &bDegen))
            return ax_Fail(acName, 13, "ax_CheckUvcDegen");
        AX_ELEMENT* pzEdge = st_EdgeOf(pzUvc);
        AX_ELEMENT* pzBeyond = nullptr;
        AX_ELEMENT* pzAttr = nullptr;
        // A neighbour lookup that fails here merely leaves the curve out, whereas a failed read of
        // a chamfer-face attribute ends the function with an error.
        if (!bDegen && pzEdge != nullptr && sp_GetFaceNeighborAboutEdge(pzFace, pzEdge, &pzBeyond) == 0 &&
            pzBeyond != nullptr && sp_GetRelatedChamferFaceAttr(pzBeyond, &pzAttr) == 0 && pzAttr != nullptr) {
            StChamferFace z;
            if (!st_Read(pzAttr, &z))
                return ax_Fail(acName, 14, "sp_GetInfoChamferFaceAttr");
            // A chamfer that touches the face along its side is not running into it, so only end
            // edges are kept.
            if (z.IsEnd(pzEdge)) {
                AX_ELEMENT* pzCurve = nullptr;
                double dLength = 0.0;
                if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || ax_clcvln(pzCurve, &dLength) != 0)
                    return ax_Fail(acName, 15, "ax_clcvln");
                vKept.push_back(pzUvc);
                vLength.push_back(dLength);
            }
        }
        if (ax_GetUvcNextInLoop(pzUvc, &pzUvc) != 0 || pzUvc == nullptr)
            return ax_Fail(acName, 16, "ax_GetUvcNextInLoop");
        if (pzUvc == pzFirst)
            break;
    }
    // Two ends or fewer are an ordinary join, and *ppzLongest stays null.
    if (vKept.size() <= 2)
        return 0;
    // Of equally long ends the first in loop order is taken, which also decides the edge that is
    // reported.
    const size_t iLongest = static_cast<size_t>(std::max_element(vLength.begin(), vLength.end()) - vLength.begin());
    double adV[3];
    if (st_GetVectorAtMiddlePoint(adTol, vKept[iLongest], adV) != 0)
        return ax_Fail(acName, 21, "st_GetVectorAtMiddlePoint");
    for (size_t i = 0; i < vKept.size(); ++i) {
        if (i == iLongest)
            continue;
        double adW[3];
        if (st_GetVectorAtMiddlePoint(adTol, vKept[i], adW) != 0)
            return ax_Fail(acName, 21, "st_GetVectorAtMiddlePoint");
        // Tangents follow the loop, so an end facing the longest one runs the opposite way. At 180
        // degrees the cosine is -1 and passes; at 120 degrees it is -0.5, above the limit, and
        // that one end is enough to reject the face.
        if (adV[0] * adW[0] + adV[1] * adW[1] + adV[2] * adW[2] > kMergingCos)
            return 0;
    }
    *pbCorner = 1;
    if (ppzLongest != nullptr)
        *ppzLongest = st_EdgeOf(vKept[iLongest]);
    return 0;
}

// 0 no corner across the end edge; 1 a corner; 2 a corner at merging
// chamfers whose longest end is this edge.
int st_NeighborIsCornerAtMergingFillets(const double adTol[3], AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge, int* piResult)
{
    static const char* const acName = "st_NeighborIsCornerAtMergingFillets";
    *piResult = 0;
    AX_ELEMENT* pzBeyond = nullptr;
    if (sp_GetFaceNeighborAboutEdge(pzFace, pzEdge, &pzBeyond) != 0)
        return ax_Fail(acName, 11, "sp_GetFaceNeighborAboutEdge");
    AX_ELEMENT* pzCorner = nullptr;
    if (pzBeyond != nullptr && sp_GetRelatedChamferCornerAttr(pzBeyond, &pzCorner) != 0)
        return ax_Fail(acName, 12, "sp_GetRelatedChamferCornerAttr");
    // Covers both an edge with nothing beyond it and a neighbour that is not marked as a corner.
    if (pzCorner == nullptr)
        return 0;
    *piResult = 1;
    // The corner attribute does not say how the corner arose, so the neighbour's ends are gathered
    // again to find out.
    int bMerging = 0;
    AX_ELEMENT* pzLongest = nullptr;
    if (st_IsCornerAtMergingChamfers(adTol, pzBeyond, &bMerging, &pzLongest) != 0)
        return ax_Fail(acName, 13, "st_IsCornerAtMergingChamfers");
    if (bMerging != 0 && pzLongest == pzEdge)
        *piResult = 2;
    return 0;
}

// Finds out whether a recognised chamfer face is really a corner, on one of two grounds: a side
// without support, or a short face between two corners of which at least one is a merging corner
// with its longest end here.
int st_CheckChamferFaceIsChamferCorner(const double adTol[3], AX_ELEMENT* pzFace, AX_ELEMENT* pzAttr, int* pbCorner)
{
    static const char* const acName = "st_CheckChamferFaceIsChamferCorner";
    *pbCorner = 0;
    StChamferFace z;
    if (!st_Read(pzAttr, &z))
        return ax_Fail(acName, 12, "sp_GetInfoChamferFaceAttr");
    for (int s = 0; s < 2; ++s) {
        int bSupported = 0;
        if (st_CheckNeighborChamferFace(adTol, pzAttr, static_cast<int>(z.avSide[s].size() / 2), z.avSide[s].data(),
                                        &bSupported) != 0)
            return ax_Fail(acName, 21 + s, "st_CheckNeighborChamferFace");
        // One unsupported side is enough; the other side and the ends are then not looked at.
        if (bSupported == 0) {
            *pbCorner = 1;
            return 0;
        }
    }
    // A missing end keeps its 0, and the condition below then turns the face down.
    int am[2] = {0, 0};
    for (int k = 0; k < 2; ++k)
        if (z.apzEnd[k] != nullptr && st_NeighborIsCornerAtMergingFillets(adTol, pzFace, z.apzEnd[k], &am[k]) != 0)
            return ax_Fail(acName, 23, "st_NeighborIsCornerAtMergingFillets");
    if (!(am[0] > 0 && am[1] != 0 && (am[0] == 2 || am[1] == 2)))
        return 0;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 31, "ax_GetFaceSurfGeometryPtr");
    int iAspect = 0;
    double L1 = 0.0, L2 = 0.0, L3 = 0.0, L4 = 0.0;
    // Only a stubby face passes: twice the larger length of one pair must exceed the larger length
    // of the other, with iDir choosing the pairs. For iDir 0, L3 = L4 = 3 against L1 = L2 = 5
    // gives 6 > 5, a corner; against 8 it gives 6 > 8, which fails, and the face remains a
    // chamfer.
    if (ax_CheckAspectOfSurface(pzSurface, &iAspect, &L1, &L2, &L3, &L4) != 0)
        return ax_Fail(acName, 32, "ax_CheckAspectOfSurface");
    *pbCorner = z.iDir == 0 ? (2.0 * std::max(L3, L4) > std::max(L1, L2)) : (2.0 * std::max(L1, L2) > std::max(L3, L4));
    return 0;
}

int st_CheckGeneralFaceIsChamferCorner(const double adTol[3], AX_ELEMENT* pzFace, int* pbCorner)
{
    static const char* const acName = "st_CheckGeneralFaceIsChamferCorner";
    *pbCorner = 0;
    NF_SURFACE* pzSurface = nullptr;
    int iType = 0;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr ||
        ac_GetNbfType(pzSurface, &iType) != 0)
        return ax_Fail(acName, 11, "ac_GetNbfType");
    // Surfaces of types 0 and -1 are put through shape recognition, and one found to be a plane is
    // no corner. Other types go straight on to the perimeter test.
    if (iType == 0 || iType == -1) {
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        int iFound = 0;
        // A failed recognition is only logged; the face is then judged by its perimeter like any
        // other.
        if (nfApNfAn(&zTol, adTol[2], pzSurface, &iFound, nullptr, nullptr, nullptr) != 0)
            ax_Warn(acName, 12, "nfApNfAn");
        else if (iFound == ST_SURFACE_TYPE_PLANE)
            return 0;
    }
    int nLoop = 0;
    AX_ELEMENT** apzLoop = nullptr;
    if (ax_GetFaceAllLoop(pzFace, &nLoop, &apzLoop) != 0) {
        st_Take(nLoop, apzLoop);
        return ax_Fail(acName, 31, "ax_GetFaceAllLoop");
    }
    // Sums over all loops, inner ones included. Related edges are those on chamfer ends, on
    // corners or at an inside position.
    int nRelated = 0, nFree = 0;
    double dRelated = 0.0, dPerimeter = 0.0;
    for (AX_ELEMENT* pzLoop : st_Take(nLoop, apzLoop)) {
        AX_ELEMENT* pzFirst = nullptr;
        if (ax_GetLoopFirstUvc(pzLoop, &pzFirst) != 0 || pzFirst == nullptr)
            return ax_Fail(acName, 31, "ax_GetLoopFirstUvc");
        for (AX_ELEMENT* pzUvc = pzFirst;;) {
            bool bDegen = false;
            if (!st_IsDegenerate(pzUvc, &bDegen))
                return ax_Fail(acName, 31, "ax_CheckUvcDegen");
            if (!bDegen) {
                int iClass = 0;
                double dLength = 0.0;
                // No own chamfer face is passed, so an edge listed on a neighbour's side stays a
                // side and does not count as related.
                if (sp_NeighborIsChamfer(adTol, nullptr, pzUvc, &iClass, &dLength) != 0)
                    return ax_Fail(acName, 31, "sp_NeighborIsChamfer");
                dPerimeter += dLength;
                // A free edge still adds to the perimeter, but a single one rules the face out in
                // the final condition.
                if (iClass == SP_CHAMFER_NB_FREE) {
                    ++nFree;
                } else if (iClass != SP_CHAMFER_NB_PLAIN && iClass != SP_CHAMFER_NB_SIDE) {
                    ++nRelated;
                    dRelated += dLength;
                }
            }
            if (ax_GetUvcNextInLoop(pzUvc, &pzUvc) != 0 || pzUvc == nullptr)
                return ax_Fail(acName, 31, "ax_GetUvcNextInLoop");
            // The corner needs two related edges or more, at least half the perimeter in related
            // length, and no free edge. With a perimeter of 20, related edges of 6 and 5 make 11
            // and pass; 6 and 3 make 9 and do not.
            if (pzUvc == pzFirst)
                break;
        }
    }
    *pbCorner = nRelated >= 2 && dRelated >= 0.5 * dPerimeter && nFree == 0 ? 1 : 0;
    return 0;
}

// Common body of the two walk callbacks. The 0 passed for bEliminate leaves chamfer-face
// attributes in place during the walk, so faces checked later can still be classified against
// them; the removal follows in sp_CheckChamferCornerInBody.
int st_CheckChamferCornerStep(AX_ELEMENT* pzFace, int64_t lData, int bChamferFacesOnly, const char* acName)
{
    const StCornerData* pz = reinterpret_cast<const StCornerData*>(lData);
    int bCorner = 0;
    if (pz == nullptr || sp_CheckChamferCorner(pzFace, pz->dAngleTol, pz->iPass, pz->adWidth, pz->adAngle,
                                               pz->adLength, 0, bChamferFacesOnly, &bCorner) != 0) {
        ax_Warn(acName, 12, "sp_CheckChamferCorner");
        return 12;
    }
    return 0;
}

int st_CheckChamferCorner4All(AX_ELEMENT* pzFace, int64_t lData)
{
    // The walk's callback has no room for the flag, hence one function for each of its values.
    return st_CheckChamferCornerStep(pzFace, lData, 0, "st_CheckChamferCorner4All");
}

int st_CheckChamferCorner4ChamferFace(AX_ELEMENT* pzFace, int64_t lData)
{
    return st_CheckChamferCornerStep(pzFace, lData, 1, "st_CheckChamferCorner4ChamferFace");
}

// Brings a marked face back to a single role. Removal goes through sp_RemoveChamferFaceAttr, not a
// bare delete, so the chamfer that ran over the face is split and formed again. A face without a
// chamfer-face attribute needs nothing.
int st_RemoveChamferFaceAttrOnChamferCorner(double dAngleTol, AX_ELEMENT* pzCorner)
{
    static const char* const acName = "st_RemoveChamferFaceAttrOnChamferCorner";
    AX_ELEMENT* pzFace = nullptr;
    if (sp_GetInfoChamferCornerAttr(pzCorner, &pzFace) != 0)
        return ax_Fail(acName, 11, "sp_GetInfoChamferCornerAttr");
    AX_ELEMENT* pzAttr = nullptr;
    if (pzFace != nullptr && sp_GetRelatedChamferFaceAttr(pzFace, &pzAttr) != 0)
        return ax_Fail(acName, 12, "sp_GetRelatedChamferFaceAttr");
    if (pzAttr != nullptr && sp_RemoveChamferFaceAttr(dAngleTol, &pzAttr) != 0)
        return ax_Fail(acName, 13, "sp_RemoveChamferFaceAttr");
    return 0;
}

// A single loop all of whose uv curves lie against chamfer faces or corners.
int st_IsSurroundedByChamferFaceAndCorner(AX_ELEMENT* pzFace, int* pbSurrounded)
{
    static const char* const acName = "st_IsSurroundedByChamferFaceAndCorner";
    *pbSurrounded = 0;
    int nLoop = 0;
    if (ax_gnlpfc(pzFace, &nLoop) != 0)
        return ax_Fail(acName, 11, "ax_gnlpfc");
    AX_ELEMENT* pzLoop = nullptr;
    // A face with a hole, or with no first loop, is answered with "not surrounded" and not with an
    // error.
    if (nLoop != 1 || ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
        return 0;
    AX_ELEMENT* pzFirst = nullptr;
    if (ax_GetLoopFirstUvc(pzLoop, &pzFirst) != 0 || pzFirst == nullptr)
        return ax_Fail(acName, 12, "ax_GetLoopFirstUvc");
    for (AX_ELEMENT* pzUvc = pzFirst;;) {
        bool bDegen = false;
        if (!st_IsDegenerate(pzUvc, &bDegen))
            return ax_Fail(acName, 13, "ax_CheckUvcDegen");
        if (!bDegen) {
            AX_ELEMENT* pzMate = nullptr;
            AX_ELEMENT* pzMateFace = nullptr;
            AX_ELEMENT* pzA = nullptr;
            AX_ELEMENT* pzC = nullptr;
            // A uv curve that is null or itself as the next on its edge has no partner, so the
            // edge is open there and the face is not enclosed.
            if (ax_GetUvcNextInEdge(pzUvc, &pzMate) != 0 || pzMate == nullptr || pzMate == pzUvc ||
                ax_GetUvcFace(pzMate, &pzMateFace) != 0 || pzMateFace == nullptr)
                return 0;
            if (sp_GetRelatedChamferFaceAttr(pzMateFace, &pzA) != 0 ||
                sp_GetRelatedChamferCornerAttr(pzMateFace, &pzC) != 0)
                return ax_Fail(acName, 14, "sp_GetRelatedChamferFaceAttr");
            // Either attribute will do, so a face that the final pass has just turned into a
            // corner still helps to enclose its neighbours.
            if (pzA == nullptr && pzC == nullptr)
                return 0;
        }
        if (ax_GetUvcNextInLoop(pzUvc, &pzUvc) != 0 || pzUvc == nullptr)
            return ax_Fail(acName, 15, "ax_GetUvcNextInLoop");
        if (pzUvc == pzFirst)
            break;
    }
    *pbSurrounded = 1;
    return 0;
}

// Converts a chamfer face that is enclosed by chamfers and corners but lacks at least one end.
// With both ends recorded it stays a chamfer face however it is enclosed.
int st_MarkChamferFaceSorroundedByChamferAsCorner(double dAngleTol, AX_ELEMENT* pzAttr, int* pbCorner)
{
    static const char* const acName = "st_MarkChamferFaceSorroundedByChamferAsCorner";
    *pbCorner = 0;
    AX_ELEMENT* pzFace = nullptr;
    AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
    if (sp_GetInfoChamferFaceAttr(pzAttr, &pzFace, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, apzEnd) != 0 ||
        pzFace == nullptr)
        return ax_Fail(acName, 11, "sp_GetInfoChamferFaceAttr");
    int bSurrounded = 0;
    if (st_IsSurroundedByChamferFaceAndCorner(pzFace, &bSurrounded) != 0)
        return ax_Fail(acName, 12, "st_IsSurroundedByChamferFaceAndCorner");
    if (bSurrounded == 0 || (apzEnd[0] != nullptr && apzEnd[1] != nullptr))
        return 0;
    // The face was read beforehand because this call deletes the attribute and clears the pointer.
    // That pointer is a local copy, so the caller's own variable keeps its old value and must not
    // be used again.
    if (sp_RemoveChamferFaceAttr(dAngleTol, &pzAttr) != 0)
        return ax_Fail(acName, 13, "sp_RemoveChamferFaceAttr");
    AX_ELEMENT* pzCorner = nullptr;
    if (sp_CreateChamferCornerAttr(pzFace, &pzCorner) != 0)
        return ax_Fail(acName, 14, "sp_CreateChamferCornerAttr");
    *pbCorner = 1;
    return 0;
}

} // namespace

// Classifies what lies across the edge of one uv curve. The length is optional and is set before
// the classification, so it is valid for every class that is returned, free edges included.
// pzOwnChamferFace may be null, in which case a side cannot be raised to an end.
int sp_NeighborIsChamfer(const double adTol[3], AX_ELEMENT* pzOwnChamferFace, AX_ELEMENT* pzUvc, int* piClass,
                         double* pdLength)
{
    static const char* const acName = "sp_NeighborIsChamfer";
    if (piClass == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *piClass = SP_CHAMFER_NB_PLAIN;
    AX_ELEMENT* pzEdge = st_EdgeOf(pzUvc);
    if (pzEdge == nullptr)
        return ax_Fail(acName, 11, "ax_GetUvcEdge");
    if (pdLength != nullptr) {
        *pdLength = 0.0;
        AX_ELEMENT* pzCurve = nullptr;
        if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(acName, 12, "ax_GetEdgeCurve");
        if (ax_clcvln(pzCurve, pdLength) != 0)
            return ax_Fail(acName, 13, "ax_clcvln");
    }
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(acName, 14, "ax_GetUvcFace");
    AX_ELEMENT* pzBeyond = nullptr;
    if (sp_GetFaceNeighborAboutEdge(pzFace, pzEdge, &pzBeyond) != 0)
        return ax_Fail(acName, 15, "sp_GetFaceNeighborAboutEdge");
    // Having no face beyond the edge is an answer of its own, apart from a plain neighbour.
    if (pzBeyond == nullptr) {
        *piClass = SP_CHAMFER_NB_FREE;
        return 0;
    }
    AX_ELEMENT* pzCorner = nullptr;
    if (sp_GetRelatedChamferCornerAttr(pzBeyond, &pzCorner) != 0)
        return ax_Fail(acName, 31, "sp_GetRelatedChamferCornerAttr");
    // Corners are tested before chamfer faces: during the body walk a face can have both
    // attributes, and then it has to count as a corner.
    if (pzCorner != nullptr) {
        *piClass = SP_CHAMFER_NB_CORNER;
        return 0;
    }
    AX_ELEMENT* pzF = nullptr;
    if (sp_GetRelatedChamferFaceAttr(pzBeyond, &pzF) != 0)
        return ax_Fail(acName, 21, "sp_GetRelatedChamferFaceAttr");
    // Keeps the plain class set at the top.
    if (pzF == nullptr)
        return 0;
    int iPosition = 0;
    if (st_EdgeIsSideOfChamfer(adTol, pzOwnChamferFace, pzUvc, pzF, &iPosition) != 0)
        return ax_Fail(acName, 22, "st_EdgeIsSideOfChamfer");
    *piClass = iPosition == 0 ? SP_CHAMFER_NB_INSIDE : iPosition == 1 ? SP_CHAMFER_NB_SIDE : SP_CHAMFER_NB_END;
    return 0;
}

int sp_CheckChamferCorner(AX_ELEMENT* pzFace, double dAngleTol, int /*iPass*/, const double* /*adWidthLimit*/,
                          const double* /*adAngleLimit*/, const double* /*adLengthLimit*/, int bEliminate,
                          int bChamferFacesOnly, int* pbIsCorner)
{
    static const char* const acName = "sp_CheckChamferCorner";
    if (pbIsCorner == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbIsCorner = 0;
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 2, "ax_GetTol");
        AX_ELEMENT* pzCorner = nullptr;
        if (sp_GetRelatedChamferCornerAttr(pzFace, &pzCorner) != 0)
            return ax_Fail(acName, 3, "sp_GetRelatedChamferCornerAttr");
        // A face already marked reports 1 at once, so repeated calls do not add a second corner
        // attribute.
        if (pzCorner != nullptr) {
            *pbIsCorner = 1;
            return 0;
        }
        AX_ELEMENT* pzAttr = nullptr;
        if (sp_GetRelatedChamferFaceAttr(pzFace, &pzAttr) != 0)
            return ax_Fail(acName, 11, "sp_GetRelatedChamferFaceAttr");
        int bCorner = 0;
        // The attribute chooses the test. A face without one is left alone when bChamferFacesOnly
        // is set, and the flag stays 0.
        if (pzAttr != nullptr) {
            if (st_CheckChamferFaceIsChamferCorner(adTol, pzFace, pzAttr, &bCorner) != 0)
                return ax_Fail(acName, 12, "st_CheckChamferFaceIsChamferCorner");
        } else if (bChamferFacesOnly == 0) {
            if (st_CheckGeneralFaceIsChamferCorner(adTol, pzFace, &bCorner) != 0)
                return ax_Fail(acName, 13, "st_CheckGeneralFaceIsChamferCorner");
        }
        if (bCorner == 0)
            return 0;
        // The chamfer-face attribute goes before the corner is made. With bEliminate 0 the face
        // keeps both attributes, and the caller has to remove the older one later.
        if (bEliminate != 0 && pzAttr != nullptr && sp_RemoveChamferFaceAttr(dAngleTol, &pzAttr) != 0)
            return ax_Fail(acName, 31, "sp_RemoveChamferFaceAttr");
        AX_ELEMENT* pzNewCorner = nullptr;
        if (sp_CreateChamferCornerAttr(pzFace, &pzNewCorner) != 0)
            return ax_Fail(acName, 32, "sp_CreateChamferCornerAttr");
        *pbIsCorner = 1;
        return 0;
    });
}

int sp_CheckChamferCornerInBody(AX_ELEMENT* pzBody, double dAngleTol, int iPass, const double adWidthLimit[2],
                                const double adAngleLimit[3], const double adLengthLimit[3], int bChamferFacesOnly)
{
    static const char* const acName = "sp_CheckChamferCornerInBody";
    // The limits are copied by value, and the address of this local record is what the callbacks
    // receive.
    StCornerData z{dAngleTol,
                   iPass,
                   {adWidthLimit[0], adWidthLimit[1]},
                   {adAngleLimit[0], adAngleLimit[1], adAngleLimit[2]},
                   {adLengthLimit[0], adLengthLimit[1], adLengthLimit[2]}};
    // The walk has to finish before any attribute is removed, because removal would change how the
    // faces still to come are classified.
    if (ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_FACE,
                              bChamferFacesOnly != 0 ? st_CheckChamferCorner4ChamferFace : st_CheckChamferCorner4All, 0,
                              reinterpret_cast<int64_t>(&z), 0, 100) != 0)
        return ax_Fail(acName, 11, "ax_DoForAllWithDataPB");
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (sp_GetAllChamferCornerAttrInBody(pzBody, &n, &apz) != 0) {
        st_Take(n, apz);
        return ax_Fail(acName, 12, "sp_GetAllChamferCornerAttrInBody");
    }
    // Covers all corners of the body, including those marked before this call; null entries in the
    // list are passed over. The removal also forms the shortened chamfers again, which is why it
    // needs the angle tolerance.
    for (AX_ELEMENT* pzCorner : st_Take(n, apz))
        if (pzCorner != nullptr && st_RemoveChamferFaceAttrOnChamferCorner(dAngleTol, pzCorner) != 0)
            return ax_Fail(acName, 13, "st_RemoveChamferFaceAttrOnChamferCorner");
    return 0;
}

int sp_CheckChamferCornerInBodyFinal(AX_ELEMENT* pzBody, double dAngleTol)
{
    static const char* const acName = "sp_CheckChamferCornerInBodyFinal";
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (sp_GetAllChamferFaceAttrInBody(pzBody, &n, &apz) != 0) {
        st_Take(n, apz);
        return ax_Fail(acName, 11, "sp_GetAllChamferFaceAttrInBody");
    }
    // The list is taken once, before any change. An entry that is converted loses its attribute,
    // but its own turn is then over, and the removal deletes no other chamfer-face attribute.
    for (AX_ELEMENT* pzAttr : st_Take(n, apz)) {
        int bCorner = 0;
        // A failure is logged with code 0 and the loop continues, so the function reports success
        // once the list has been read.
        if (pzAttr != nullptr && st_MarkChamferFaceSorroundedByChamferAsCorner(dAngleTol, pzAttr, &bCorner) != 0)
            ax_Warn(acName, 0, "st_MarkChamferFaceSorroundedByChamferAsCorner");
    }
    return 0;
}
