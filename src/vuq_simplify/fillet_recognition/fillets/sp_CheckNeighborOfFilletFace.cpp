/*
 * Decides whether a face can be a fillet or a corner by sorting the uv curves of its first loop
 * into two sides, two ends and the rest, then checking how the side edges join their neighbours.
 * The sorting starts from the trend of each 2D curve, and later passes take flags away by slope
 * and position before the ends are picked among the curves left unflagged. The neighbour check
 * works on that flag list, drops side curves whose joins do not qualify, and sums lengths per side
 * to see which sides survive. With two surviving sides it hands out side parts and end edges;
 * otherwise it tries the corner rule. Flags, curves and boxes share one index in loop order, so
 * neighbour tests wrap around the ends of the list.
 */
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckNeighborOfFilletFace.h"

#include "vuq_simplify/fillet_recognition/fillets/sp_AddOneUVPairToTable.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_ConnectingEdge.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_GetFaceNeighborAboutEdge.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_IsIsoparametric2DCurve.h"
#include "vuq_simplify/fillet_recognition/fillets/st_CheckEdgeIsG2.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/factory/ax_GetFaceFaceCommonEdges.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/plane_box/gm_CalcWidthOfSurfaceRange.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_uv/range_gap/ax_CalcNbcMinMaxBySample.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/uv/uv_AdjustParamBySurfParamRange.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <set>
#include <vector>

namespace {

// A handle array from ax_calloc taken over into a vector.
std::vector<AX_ELEMENT*> st_Take(int n, AX_ELEMENT** apz)
{
    std::vector<AX_ELEMENT*> v;
    // A null array or a count of zero or less gives an empty vector, so callers can loop over the
    // result without a check of their own.
    if (apz != nullptr && n > 0)
        v.assign(apz, apz + n);
    // Just the array is given back; the element handles in it stay valid. Some callers ignore the
    // vector and call this purely to release an array whose count they needed.
    void* pv = apz;
    ax_free(&pv);
    return v;
}

// A pair table freed unless handed out.
struct st_PairTable {
    int nCapacity = 0;
    int nCount = 0;
    AX_ELEMENT** apz = nullptr;
    st_PairTable() = default;
    // Two copies would free the same array in their destructors, so copying is ruled out.
    st_PairTable(const st_PairTable&) = delete;
    st_PairTable& operator=(const st_PairTable&) = delete;
    ~st_PairTable()
    {
        void* pv = apz;
        ax_free(&pv);
    }
    // Ownership of the array passes to the caller, and the null left behind keeps the destructor
    // from freeing it. The counts are reset too, so nCount has to be read before this call.
    AX_ELEMENT** Release()
    {
        AX_ELEMENT** apzOut = apz;
        apz = nullptr;
        nCapacity = nCount = 0;
        return apzOut;
    }
};

double st_Dot(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// The angle between two lines, in [0, pi/2]; false for a zero vector.
bool st_LineAngle(const double a[3], const double b[3], double* pdAngle)
{
    const double la = std::sqrt(st_Dot(a, a));
    const double lb = std::sqrt(st_Dot(b, b));
    // Written as a negated comparison so that a NaN length is refused along with a zero one,
    // before the division.
    if (!(la > 0.0) || !(lb > 0.0))
        return false;
    // The absolute value makes the sense of either vector irrelevant: directions 150 degrees apart
    // give the same result as directions 30 degrees apart.
    double c = std::fabs(st_Dot(a, b)) / (la * lb);
    // Rounding can push the cosine of parallel vectors slightly above 1, for which acos would
    // return NaN.
    c = std::min(1.0, c);
    *pdAngle = std::acos(c);
    return true;
}

// Wraps an index into [0, n) for a positive n, also below zero, where % alone stays negative: for
// i = -1 and n = 4 the steps are -1, then 3, then 3. With n = 1 both neighbours of a curve are the
// curve itself.
int st_Cyclic(int i, int n)
{
    return ((i % n) + n) % n;
}

// Parameter range of the curve.
void st_CurveRange(const NW_CURVE* pz, double* pt0, double* pt1)
{
    *pt0 = pz->knot[pz->mord - 1];
    *pt1 = pz->knot[pz->ncpnt];
}

// Fills the range as umin, umax, vmin, vmax, read from the knots that bound the valid domain. With
// order 4 and 6 control points there are 10 knots and the range runs from knot 3 to knot 6.
void st_SurfaceRange(const NF_SURFACE* pz, double adRange[4])
{
    adRange[0] = pz->uknot[pz->uord - 1];
    adRange[1] = pz->uknot[pz->ucpnt];
    adRange[2] = pz->vknot[pz->vord - 1];
    adRange[3] = pz->vknot[pz->vcpnt];
}

const char* const s_acTangent = "st_CheckTangentVectorAndSideFlag";

// Isoparametric by the box: a box thin in the circular direction whose 3D
// width that way is small against its width the other way.
int st_IsIsoByBox(const double adTol[3], NW_CURVE* pz2D, NF_SURFACE* pzSurface, int iDirection, int* pbIso)
{
    *pbIso = 0;
    double adMin[3] = {}, adMax[3] = {};
    int32_t aiTrend[3] = {};
    if (ax_CalcNbcMinMaxBySample(adTol, pz2D, adMin, adMax, aiTrend) != 0)
        return ax_Fail(s_acTangent, 13, "ax_CalcNbcMinMaxBySample");
    double adRange[4];
    st_SurfaceRange(pzSurface, adRange);
    // The sampled box is cut to the surface range, so any overshoot does not count towards the
    // extent or reach the width calculation.
    const double umin = std::max(adMin[0], adRange[0]), umax = std::min(adMax[0], adRange[1]);
    const double vmin = std::max(adMin[1], adRange[2]), vmax = std::min(adMax[1], adRange[3]);
    const double E = iDirection == 0 ? umax - umin : vmax - vmin;
    const double R = iDirection == 0 ? adRange[1] - adRange[0] : adRange[3] - adRange[2];
    // Cheap parameter test before the 3D widths: on a circular range of 0 to 1 a box 0.05 wide
    // goes on, one 0.2 wide is not isoparametric. This exit leaves the flag at 0 and is no error.
    if (E > 0.1 * R)
        return 0;
    double dAcross = 0.0, dAlong = 0.0;
    // The width in the circular direction is measured on iso-curves of the
    // other parameter, and the other way round.
    const auto Width = [&](int bIsoU, double* pd) {
        return bIsoU != 0 ? gm_CalcWidthOfSurfaceRange(adTol, pzSurface, 1, umin, umax, vmin, vmax, pd)
                          : gm_CalcWidthOfSurfaceRange(adTol, pzSurface, 0, vmin, vmax, umin, umax, pd);
    };
    // Both widths are computed before either return code is looked at. The curve then counts as
    // isoparametric if its width across is at most a tenth of its width along, for example 0.5
    // against 8, but not 1 against 8.
    const int iRc1 = Width(iDirection == 0 ? 0 : 1, &dAcross);
    const int iRc2 = Width(iDirection == 0 ? 1 : 0, &dAlong);
    if (iRc1 != 0 || iRc2 != 0)
        return ax_Fail(s_acTangent, 14, "gm_CalcWidthOfSurfaceRange");
    *pbIso = dAcross <= 0.1 * dAlong ? 1 : 0;
    return 0;
}

// The tangent test; *pbByTangent tells whether the tangents decided (rather
// than a missing precise curve or an isoparametric one).
int st_CheckTangentVectorAndSideFlag(const double adTol[3], AX_ELEMENT* pzUvc, int iDirection, double dRatio,
                                     int* pbIsSide, int* pbByTangent)
{
    *pbIsSide = 1;
    *pbByTangent = 0;
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
        return ax_Fail(s_acTangent, 11, "ax_GetUvc2DCurveGeometryPtr");
    // Without a precise 2D curve there is nothing to measure, so the answer stays at its default
    // of side, with the tangents reported as not having decided.
    if (iStatus != 1 || pz2D == nullptr)
        return 0;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(s_acTangent, 12, "ax_GetUvcSurfaceGeometryPtr");
    int bIso = 0;
    if (sp_IsIsoparametric2DCurve(adTol, pz2D, pzSurface, iDirection, &bIso) != 0)
        return ax_Fail(s_acTangent, 13, "sp_IsIsoparametric2DCurve");
    if (bIso != 0)
        return 0;
    // Second chance for a curve that is not strictly isoparametric but stays in a narrow strip.
    // Both isoparametric exits answer side without looking at tangents.
    if (const int iRc = st_IsIsoByBox(adTol, pz2D, pzSurface, iDirection, &bIso))
        return iRc;
    if (bIso != 0)
        return 0;
    *pbByTangent = 1;
    NW_CURVE* pz3D = nullptr;
    if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pz3D) != 0 || pz3D == nullptr)
        return ax_Fail(s_acTangent, 15, "ax_GetUvc3DCurveGeometryPtr");
    // From here on the tangents decide, and the caller is told so even if a zero vector ends the
    // loop early.
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double s[2], t[2];
    st_CurveRange(pz2D, &s[0], &s[1]);
    st_CurveRange(pz3D, &t[0], &t[1]);
    // Both ends must pass. The surface point comes from the 2D curve and the tangent from the 3D
    // curve at the end with the same index, so the two curves have to run the same way.
    for (int k = 0; k < 2; ++k) {
        double adUv[3] = {}, adP[3] = {}, adT[3] = {}, adSu[3] = {}, adSv[3] = {};
        // The uv point is adjusted to the surface range before the surface is evaluated there. The
        // second evaluation overwrites adP, which is harmless because just the derivatives are
        // used afterwards.
        if (nwGtPtVc(&zTol, 0, s[k], pz2D, adUv, nullptr, nullptr) != 0 ||
            uvAdjustParamBySurfParamRange(pzSurface, &adUv[0], &adUv[1]) != 0 ||
            nwGtPtVc(&zTol, 1, t[k], pz3D, adP, adT, nullptr) != 0 ||
            nfGtPtVc(&zTol, 3, adUv[0], adUv[1], pzSurface, adP, adSu, adSv) != 0)
            return ax_Fail(s_acTangent, 16, "evaluation");
        double dAngleU = 0.0, dAngleV = 0.0;
        // A vanishing tangent or derivative gives no angle, so the curve keeps the answer side
        // instead of being rejected on no evidence.
        if (!st_LineAngle(adSu, adT, &dAngleU) || !st_LineAngle(adT, adSv, &dAngleV))
            return 0;
        // A side runs across the circular direction, so its tangent must lean away from that
        // derivative. With u circular, ratio 2, and angles of 70 degrees to Su and 20 degrees to
        // Sv, 70 >= 40 holds and the end passes; with 50 and 40, 50 >= 80 fails.
        const bool bSide = iDirection == 0 ? dAngleU >= dRatio * dAngleV : dAngleV >= dRatio * dAngleU;
        if (!bSide) {
            *pbIsSide = 0;
            return 0;
        }
    }
    return 0;
}

int st_EdgeLength(AX_ELEMENT* pzEdge, double* pdLength)
{
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return 1;
    return ax_clcvln(pzCurve, pdLength) != 0 ? 2 : 0;
}

const char* const s_acSideFlags = "sp_GetUvcListWithSideFlagOfFace";

// The edge of the uv curve has a use on another face: free edges have none.
int st_IsCandidateOfEndEdge(const double adTol[3], int iCircularDir, const std::vector<AX_ELEMENT*>& vUvc,
                            const std::vector<int>& viFlag, int i, int* pbCandidate)
{
    static const char* const acName = "st_IsCandidateOfEndEdge";
    *pbCandidate = 0;
    const int n = static_cast<int>(vUvc.size());
    int bDegen = 0;
    if (ax_CheckUvcDegen(vUvc[i], &bDegen) != 0)
        return ax_Fail(acName, 1, "ax_CheckUvcDegen");
    // A degenerate curve is accepted at once, since it has collapsed and a direction test would
    // mean nothing for it.
    if (bDegen != 0) {
        *pbCandidate = 1;
        return 0;
    }
    // A curve with side 1 before it and side 2 after it, or the reverse, closes the gap between
    // the sides and needs no slope test. With fewer than three curves the two neighbours are not
    // distinct, so the rule is skipped.
    if (n >= 3) {
        const int fp = viFlag[st_Cyclic(i - 1, n)], fn = viFlag[st_Cyclic(i + 1, n)];
        if ((fp == SP_SIDE_FLAG_SIDE1 && fn == SP_SIDE_FLAG_SIDE2) ||
            (fp == SP_SIDE_FLAG_SIDE2 && fn == SP_SIDE_FLAG_SIDE1)) {
            *pbCandidate = 1;
            return 0;
        }
    }
    AX_ELEMENT* pzNext = nullptr;
    if (ax_GetUvcNextInEdge(vUvc[i], &pzNext) != 0)
        return ax_Fail(acName, 11, "ax_GetUvcNextInEdge");
    // No next use, or a ring that leads back to the same curve, means the edge is used once. Such
    // a free edge is accepted without a slope test.
    if (pzNext == nullptr || pzNext == vUvc[i]) {
        *pbCandidate = 1;
        return 0;
    }
    int bSide = 0, bByTangent = 0;
    // The side test with the directions swapped: an end should run in the circular direction.
    // Ratio 1.0 merely asks that it leans that way at least as much as the other. The default
    // answer of side in that test therefore becomes candidate here.
    if (st_CheckTangentVectorAndSideFlag(adTol, vUvc[i], 1 - iCircularDir, 1.0, &bSide, &bByTangent) != 0)
        return ax_Fail(acName, 12, s_acTangent);
    *pbCandidate = bSide;
    return 0;
}

// The start point, in loop order, of the uv curve's 2D curve.
int st_LoopStartPoint(AX_ELEMENT* pzUvc, NW_CURVE* pz2D, const double adTol[3], double adUv[3])
{
    int iSense = 0;
    if (ax_GetUvcDirectionFlag(pzUvc, &iSense) != 0)
        return 1;
    double t0 = 0.0, t1 = 0.0;
    st_CurveRange(pz2D, &t0, &t1);
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    // A curve that runs against its loop starts, in loop order, at the end of its own parameter
    // range.
    return nwGtPtVc(&zTol, 0, iSense == AX_DIR_AGAINST ? t1 : t0, pz2D, adUv, nullptr, nullptr) != 0 ? 2 : 0;
}

} // namespace

// Checked entry to the tangent test for other callers. A result of 1 can also mean that the curve
// was isoparametric or could not be judged, a difference this entry does not pass on.
int sp_CheckTangentVectorAndSideFlag(const double adTol[3], AX_ELEMENT* pzUvc, int iDirection, double dRatio,
                                     int* pbIsSide)
{
    if (adTol == nullptr || pzUvc == nullptr || pbIsSide == nullptr)
        return ax_Fail("sp_CheckTangentVectorAndSideFlag", 1, "NULL pointer");
    int bByTangent = 0;
    return st_CheckTangentVectorAndSideFlag(adTol, pzUvc, iDirection, dRatio, pbIsSide, &bByTangent);
}

// Gives each curve a first side flag from the trend of its 2D curve along the side direction, and
// records its curve pointer and box. The arrays must hold nUvc entries, adBox six doubles for
// each. adLoopBox is widened but never initialised here, so the caller must seed it with an
// inverted box.
int sp_GetPreliminaryInformationOfLoop(const double adTol[3], int iCircularDir, int nUvc, AX_ELEMENT* const* apzUvc,
                                       int* aiSideFlag, NW_CURVE** apz2DCurve, double* adBox, double adLoopBox[4])
{
    static const char* const acName = "sp_GetPreliminaryInformationOfLoop";
    if (nUvc <= 0 || apzUvc == nullptr)
        return ax_Fail(acName, 1, "No Uvc");
    if (adTol == nullptr || aiSideFlag == nullptr || apz2DCurve == nullptr || adBox == nullptr || adLoopBox == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // All entries are reset before the real work, so after a failure halfway the remaining ones
    // read as unflagged, null and zero instead of old memory.
    for (int i = 0; i < nUvc; ++i) {
        aiSideFlag[i] = SP_SIDE_FLAG_NONE;
        apz2DCurve[i] = nullptr;
        std::fill(adBox + 6 * i, adBox + 6 * i + 6, 0.0);
    }
    for (int i = 0; i < nUvc; ++i) {
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        if (ax_GetUvc2DCurveGeometryPtr(apzUvc[i], &iStatus, &pz2D) != 0)
            return ax_Fail(acName, 11, "ax_GetUvc2DCurveGeometryPtr");
        // Stricter than the tangent test, which lets a curve without precise geometry through.
        // Here it fails the whole loop, because without a trend and a box the later passes have
        // nothing to work on.
        if (iStatus != 1 || pz2D == nullptr)
            return ax_Fail(acName, 22, "Uvc is not precise");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetUvcSurfaceGeometryPtr(apzUvc[i], &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 12, "ax_GetUvcSurfaceGeometryPtr");
        // Each box is a minimum point followed by a maximum point, three doubles each: curve 2 has
        // its minimum at index 12 and its maximum at index 15.
        double* adMin = adBox + 6 * i;
        double* adMax = adBox + 6 * i + 3;
        int32_t aiTrend[3] = {};
        if (ax_CalcNbcMinMaxBySample(adTol, pz2D, adMin, adMax, aiTrend) != 0)
            return ax_Fail(acName, 13, "ax_CalcNbcMinMaxBySample");
        if (uvAdjustParamBySurfParamRange(pzSurface, &adMin[0], &adMin[1]) != 0 ||
            uvAdjustParamBySurfParamRange(pzSurface, &adMax[0], &adMax[1]) != 0)
            return ax_Fail(acName, 14, "uvAdjustParamBySurfParamRange");
        int iSense = 0;
        if (ax_GetUvcDirectionFlag(apzUvc[i], &iSense) != 0)
            return ax_Fail(acName, 21, "ax_GetUvcDirectionFlag");
        // The trend was sampled along the curve's own parameter. Turning it round gives the trend
        // in loop order, which is what the side rule below depends on.
        if (iSense == AX_DIR_AGAINST) {
            aiTrend[0] = -aiTrend[0];
            aiTrend[1] = -aiTrend[1];
        }
        // For a loop running counterclockwise in uv, side 1 is the low side of the circular
        // direction. With v circular the bottom runs towards +u and becomes side 1, the top runs
        // back and becomes side 2. With u circular the right side runs towards +v and is side 2. A
        // trend other than 1 or -1 leaves the curve unflagged.
        if (iCircularDir == 1)
            aiSideFlag[i] = aiTrend[0] == 1 ? SP_SIDE_FLAG_SIDE1 : aiTrend[0] == -1 ? SP_SIDE_FLAG_SIDE2 : 0;
        else
            aiSideFlag[i] = aiTrend[1] == 1 ? SP_SIDE_FLAG_SIDE2 : aiTrend[1] == -1 ? SP_SIDE_FLAG_SIDE1 : 0;
        apz2DCurve[i] = pz2D;
        // The loop box is ordered umin, umax, vmin, vmax, unlike the point pairs in adBox.
        adLoopBox[0] = std::min(adLoopBox[0], adMin[0]);
        adLoopBox[1] = std::max(adLoopBox[1], adMax[0]);
        adLoopBox[2] = std::min(adLoopBox[2], adMin[1]);
        adLoopBox[3] = std::max(adLoopBox[3], adMax[1]);
    }
    return 0;
}

// Builds the flag list in five passes whose order matters, since each reads the flags the previous
// one left. On success the caller owns both arrays, which come from ax_calloc. On any other return
// the count is 0 and both pointers are null. A return of -1 means that the loop has no usable
// curve, which the neighbour check treats as no fillet instead of an error.
int sp_GetUvcListWithSideFlagOfFace(const double adTol[3], AX_ELEMENT* pzFace, int iCircularDir, double dSideFactor,
                                    int* pnUvc, AX_ELEMENT*** papzUvc, int** paiSideFlag)
{
    if (adTol == nullptr || pzFace == nullptr || pnUvc == nullptr || papzUvc == nullptr || paiSideFlag == nullptr)
        return ax_Fail(s_acSideFlags, 1, "NULL pointer");
    *pnUvc = 0;
    *papzUvc = nullptr;
    *paiSideFlag = nullptr;
    if (iCircularDir != 0 && iCircularDir != 1)
        return ax_Fail(s_acSideFlags, 1, "invalid direction");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(s_acSideFlags, 1, "ax_GetFaceSurfGeometryPtr");
    // Just the first loop of the face is sorted; curves of further loops get no flag and do not
    // appear in the output list.
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0)
        return ax_Fail(s_acSideFlags, 11, "ax_GetFaceFirstLoop");
    if (pzLoop == nullptr)
        return ax_Fail(s_acSideFlags, 12, "face has no loops");
    int nUvc = 0;
    AX_ELEMENT** apzUvc = nullptr;
    if (ax_GetAllNonDegenUvcInLoop(pzLoop, &nUvc, &apzUvc) != 0)
        return ax_Fail(s_acSideFlags, 12, "ax_GetAllNonDegenUvcInLoop");
    const std::vector<AX_ELEMENT*> vUvc = st_Take(nUvc, apzUvc);
    const int n = static_cast<int>(vUvc.size());
    if (n == 0) {
        ax_Warn(s_acSideFlags, -1, "No effective Uvc in face");
        return -1;
    }

    // 1. Preliminary flags, 2D curves and boxes.
    std::vector<int> viFlag(n, 0);
    std::vector<NW_CURVE*> vpz2D(n, nullptr);
    std::vector<double> vdBox(6 * static_cast<size_t>(n), 0.0);
    // The box starts inverted, so the first curve replaces all four limits.
    double adLoopBox[4] = {DBL_MAX, -DBL_MAX, DBL_MAX, -DBL_MAX};
    if (sp_GetPreliminaryInformationOfLoop(adTol, iCircularDir, n, vUvc.data(), viFlag.data(), vpz2D.data(),
                                           vdBox.data(), adLoopBox) != 0)
        return ax_Fail(s_acSideFlags, 21, "sp_GetPreliminaryInformationOfLoop");
    const auto BoxMin = [&](int i, int k) { return vdBox[6 * static_cast<size_t>(i) + k]; };
    const auto BoxMax = [&](int i, int k) { return vdBox[6 * static_cast<size_t>(i) + 3 + k]; };

    // 2. Slope test: a flagged curve that cannot run along the side loses
    // its flag; a lone tangent-judged curve between two different sides too.
    std::vector<int> vbByTangent(n, 0);
    for (int i = 0; i < n; ++i) {
        if (viFlag[i] == 0)
            continue;
        int bSide = 1;
        if (st_CheckTangentVectorAndSideFlag(adTol, vUvc[i], iCircularDir, dSideFactor, &bSide, &vbByTangent[i]) !=
            0) {
            // If the slope cannot be judged, the curve keeps the flag its trend gave it.
            ax_Warn(s_acSideFlags, 22, s_acTangent);
            continue;
        }
        if (bSide == 0)
            viFlag[i] = 0;
    }
    {
        // Neighbours are read from a copy, so the outcome does not depend on where the loop starts
        // or on flags cleared earlier in this pass.
        const std::vector<int> viOld = viFlag;
        for (int i = 0; i < n; ++i) {
            const int p = st_Cyclic(i - 1, n), q = st_Cyclic(i + 1, n);
            // Both neighbours carry different side flags that the tangents did not decide, while
            // this curve passed on its tangents alone. For example, side 1, then a slanted curve
            // flagged side 1, then side 2: the slanted one bridges the two sides and becomes free
            // to be an end.
            if (vbByTangent[i] != 0 && vbByTangent[p] == 0 && vbByTangent[q] == 0 && viOld[p] != 0 &&
                viOld[q] != 0 && viOld[p] != viOld[q])
                viFlag[i] = 0;
        }
    }

    // 3. Location test: side 1 lies on the low half in the circular
    // direction, side 2 on the high half.
    {
        const int k = iCircularDir == 1 ? 1 : 0;
        // Middle of the loop box in the circular direction, used as the border between the low and
        // the high half.
        const double c = k == 1 ? 0.5 * (adLoopBox[2] + adLoopBox[3]) : 0.5 * (adLoopBox[0] + adLoopBox[1]);
        const std::vector<int> viOld = viFlag;
        for (int i = 0; i < n; ++i) {
            const int p = st_Cyclic(i - 1, n), q = st_Cyclic(i + 1, n);
            // A curve that shares its flag with a neighbour is kept wherever it lies; the position
            // is tested just for isolated ones. In a loop of one curve the neighbour is the curve
            // itself, so it is never tested.
            if (viOld[i] == viOld[p] || viOld[i] == viOld[q])
                continue;
            // The whole box must lie in the wrong half. With the middle at 0.5, a lone side 1
            // curve spanning 0.6 to 0.9 loses its flag, while one spanning 0.4 to 0.9 keeps it.
            if ((viOld[i] == SP_SIDE_FLAG_SIDE1 && BoxMin(i, k) > c) ||
                (viOld[i] == SP_SIDE_FLAG_SIDE2 && BoxMax(i, k) < c))
                viFlag[i] = 0;
        }
    }

    // 4. Extent of what is not side.
    double adExtent[4] = {adLoopBox[1], adLoopBox[0], adLoopBox[3], adLoopBox[2]};
    // The extent starts with minimum and maximum exchanged, so it is empty until the first point
    // arrives. If nothing is added, all curves carry a side flag and the search for ends finds no
    // curve to try.
    const auto Grow = [&](double u, double v) {
        adExtent[0] = std::min(adExtent[0], u);
        adExtent[1] = std::max(adExtent[1], u);
        adExtent[2] = std::min(adExtent[2], v);
        adExtent[3] = std::max(adExtent[3], v);
    };
    for (int i = 0; i < n; ++i) {
        if (viFlag[i] == 0) {
            Grow(BoxMin(i, 0), BoxMin(i, 1));
            Grow(BoxMax(i, 0), BoxMax(i, 1));
            continue;
        }
        const int p = st_Cyclic(i - 1, n);
        // Two different sides that meet directly have no end curve between them. Their common
        // point, the start of the later curve in loop order, then marks how far the face reaches.
        if (viFlag[p] != 0 && viFlag[p] != viFlag[i]) {
            double adUv[3] = {};
            if (st_LoopStartPoint(vUvc[i], vpz2D[i], adTol, adUv) != 0)
                return ax_Fail(s_acSideFlags, 24, "start point");
            Grow(adUv[0], adUv[1]);
        }
    }

    // 5. The ends: the longest end candidate at each extreme of the side
    // direction.
    {
        // The index now names the side direction, the opposite of the choice made in the location
        // test.
        const int k = iCircularDir == 1 ? 0 : 1;
        const double dLow = adExtent[2 * k], dHigh = adExtent[2 * k + 1];
        // The first end is settled before the second. A curve that holds the first end is no
        // longer unflagged, so it cannot hold the second one as well.
        for (const int iEnd : {SP_SIDE_FLAG_FIRST_END, SP_SIDE_FLAG_SECOND_END}) {
            int iHolder = -1;
            double dHolderLength = -1.0;
            for (int i = 0; i < n; ++i) {
                if (viFlag[i] != 0 || vpz2D[i] == nullptr)
                    continue;
                // The margin of 0.001 is an absolute distance in parameter space, not scaled to
                // the surface range. A curve need only touch the extreme, not lie along it.
                const bool bAtExtreme =
                    iEnd == SP_SIDE_FLAG_FIRST_END ? BoxMin(i, k) < dLow + 0.001 : BoxMax(i, k) > dHigh - 0.001;
                if (!bAtExtreme)
                    continue;
                int bCandidate = 0;
                // The candidate test reads the flags as they change, so a neighbour that was just
                // made an end no longer counts as unflagged. A failure here costs only this
                // candidate, whereas a failed length below ends the whole call.
                if (st_IsCandidateOfEndEdge(adTol, iCircularDir, vUvc, viFlag, i, &bCandidate) != 0) {
                    ax_Warn(s_acSideFlags, 25, "st_IsCandidateOfEndEdge");
                    continue;
                }
                if (bCandidate == 0)
                    continue;
                AX_ELEMENT* pzEdge = nullptr;
                double dLength = 0.0;
                if (ax_GetUvcEdge(vUvc[i], &pzEdge) != 0 || pzEdge == nullptr || st_EdgeLength(pzEdge, &dLength) != 0)
                    return ax_Fail(s_acSideFlags, 11, "ax_clcvln");
                // At most one curve holds each end. With candidate lengths 2, 5 and 3, the 2 takes
                // the flag, the 5 takes it over and clears the first, and the 3 changes nothing.
                // On equal lengths the earlier curve stays, and the start value of -1 lets even a
                // zero length hold the end.
                if (dLength > dHolderLength) {
                    if (iHolder >= 0)
                        viFlag[iHolder] = 0;
                    iHolder = i;
                    dHolderLength = dLength;
                    viFlag[i] = iEnd;
                }
            }
        }
    }

    void* pvUvc = nullptr;
    void* pvFlag = nullptr;
    if (ax_calloc(static_cast<size_t>(n), sizeof(AX_ELEMENT*), &pvUvc) != 0 ||
        ax_calloc(static_cast<size_t>(n), sizeof(int), &pvFlag) != 0 || pvUvc == nullptr || pvFlag == nullptr) {
        // Either allocation may have failed, so both pointers are released; the outputs have not
        // been touched yet and still read as empty.
        ax_free(&pvUvc);
        ax_free(&pvFlag);
        return ax_Fail(s_acSideFlags, 13, "ax_calloc");
    }
    std::memcpy(pvUvc, vUvc.data(), sizeof(AX_ELEMENT*) * static_cast<size_t>(n));
    std::memcpy(pvFlag, viFlag.data(), sizeof(int) * static_cast<size_t>(n));
    *pnUvc = n;
    *papzUvc = static_cast<AX_ELEMENT**>(pvUvc);
    *paiSideFlag = static_cast<int*>(pvFlag);
    return 0;
}

namespace {

const char* const s_acCheck = "sp_CheckNeighborOfFilletFace";

// Returns 11 if the edge cannot be had and 12 if the neighbour search fails, codes that one caller
// passes on as its own. A null face with return 0 is a valid result, so callers test the pointer
// separately.
int st_FaceAcross(AX_ELEMENT* pzFace, AX_ELEMENT* pzUvc, AX_ELEMENT** ppzAcross)
{
    AX_ELEMENT* pzEdge = nullptr;
    *ppzAcross = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return 11;
    return sp_GetFaceNeighborAboutEdge(pzFace, pzEdge, ppzAcross) != 0 ? 12 : 0;
}

// A face with a seam: on a closed surface, the first side curve whose edge
// the loop uses twice has its partner later in the list on the other side.
int st_IsFaceWithSeam(const double adTol[3], AX_ELEMENT* pzFace, const std::vector<AX_ELEMENT*>& vUvc,
                      const std::vector<int>& viFlag, bool* pbSeam)
{
    static const char* const acName = "st_IsFaceWithSeam";
    *pbSeam = false;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 1, "ax_GetFaceSurfGeometryPtr");
    int iU = 0, iV = 0;
    if (gm_CheckNbfOpnClsQuery(adTol, adTol[0], pzSurface, &iU, &iV) != 0)
        return ax_Fail(acName, 2, "gm_CheckNbfOpnCls");
    // Unless one parameter direction reports 1 or 2, the surface cannot carry a seam and the edges
    // need not be compared.
    if (iU != 1 && iU != 2 && iV != 1 && iV != 2)
        return 0;
    const int n = static_cast<int>(vUvc.size());
    std::vector<AX_ELEMENT*> vpzEdge(n, nullptr);
    for (int i = 0; i < n; ++i)
        if (ax_GetUvcEdge(vUvc[i], &vpzEdge[i]) != 0)
            return ax_Fail(acName, 11, "ax_GetUvcEdge");
    for (int i = 0; i < n; ++i) {
        if (viFlag[i] != SP_SIDE_FLAG_SIDE1 && viFlag[i] != SP_SIDE_FLAG_SIDE2)
            continue;
        for (int j = 0; j < n; ++j) {
            // The first side curve with a partner settles the question. With edges A, B, A, C
            // flagged side 1, end, side 2, end, index 0 finds index 2, and 3 - 1 = 2 confirms the
            // opposite side. The subtraction relies on the side flags being 1 and 2.
            if (j == i || vpzEdge[j] != vpzEdge[i])
                continue;
            *pbSeam = j > i && viFlag[j] == 3 - viFlag[i];
            return 0;
        }
    }
    return 0;
}

// The end edges: the edge of the flagged end curve; an end whose curves
// lead to different faces is none.
int st_CheckEnd(AX_ELEMENT* pzFace, const std::vector<AX_ELEMENT*>& vUvc, const std::vector<int>& viFlag,
                AX_ELEMENT* apzEndEdge[2], AX_ELEMENT* apzEndUvc[2])
{
    static const char* const acName = "st_CheckEnd";
    for (int e = 0; e < 2; ++e) {
        const int iFlag = e == 0 ? SP_SIDE_FLAG_FIRST_END : SP_SIDE_FLAG_SECOND_END;
        AX_ELEMENT* pzEdge = nullptr;
        AX_ELEMENT* pzUvc = nullptr;
        AX_ELEMENT* pzAcross = nullptr;
        bool bCleared = false;
        for (size_t i = 0; i < vUvc.size() && !bCleared; ++i) {
            if (viFlag[i] != iFlag)
                continue;
            int bDegen = 0;
            if (ax_CheckUvcDegen(vUvc[i], &bDegen) != 0)
                return ax_Fail(acName, 2, "ax_CheckUvcDegen");
            // A degenerate end curve is passed over, so an end made of nothing else reports no
            // edge.
            if (bDegen != 0)
                continue;
            AX_ELEMENT* pzThisEdge = nullptr;
            if (ax_GetUvcEdge(vUvc[i], &pzThisEdge) != 0 || pzThisEdge == nullptr)
                return ax_Fail(acName, e == 0 ? 11 : 21, "ax_GetUvcEdge");
            AX_ELEMENT* pzThisAcross = nullptr;
            if (sp_GetFaceNeighborAboutEdge(pzFace, pzThisEdge, &pzThisAcross) != 0)
                return ax_Fail(acName, e == 0 ? 12 : 22, "sp_GetFaceNeighborAboutEdge");
            // Null takes part in this comparison too: a curve leading to no face and one leading
            // to a face disagree and clear the end. If several curves agree, the first one
            // supplies the edge.
            if (pzEdge != nullptr && pzThisAcross != pzAcross) {
                bCleared = true;
                break;
            }
            if (pzEdge == nullptr) {
                pzEdge = pzThisEdge;
                pzUvc = vUvc[i];
                pzAcross = pzThisAcross;
            }
        }
        apzEndEdge[e] = bCleared ? nullptr : pzEdge;
        if (apzEndUvc != nullptr)
            apzEndUvc[e] = bCleared ? nullptr : pzUvc;
    }
    return 0;
}

// Both sides against the same faces: a face between two faces is no fillet.
int st_ValidateSideFacesAndSideFlags(AX_ELEMENT* pzFace, const std::vector<AX_ELEMENT*>& vUvc,
                                     const std::vector<int>& viFlag, bool* pbValid)
{
    static const char* const acName = "st_ValidateSideFacesAndSideFlags";
    // Sets ignore order and repetition, so a side broken into several edges against one face
    // counts that face once. {A, B} against {A} is valid, {A} against {A} is not. Two empty sets
    // are equal as well, so sides without any neighbouring face are refused.
    std::set<AX_ELEMENT*> asFace[2];
    for (size_t i = 0; i < vUvc.size(); ++i) {
        if (viFlag[i] != SP_SIDE_FLAG_SIDE1 && viFlag[i] != SP_SIDE_FLAG_SIDE2)
            continue;
        AX_ELEMENT* pzAcross = nullptr;
        if (const int iRc = st_FaceAcross(pzFace, vUvc[i], &pzAcross))
            return ax_Fail(acName, iRc, iRc == 11 ? "ax_GetUvcEdge" : "sp_GetFaceNeighborAboutEdge");
        if (pzAcross != nullptr)
            asFace[viFlag[i] - 1].insert(pzAcross);
    }
    *pbValid = asFace[0] != asFace[1];
    return 0;
}

// The side parts: runs of one side flag, split where the face across
// changes to one that shares no edge with the previous one.
int st_SetResultOfSide(AX_ELEMENT* pzFace, std::vector<AX_ELEMENT*> vUvc, std::vector<int> viFlag,
                       st_PairTable azSide[2])
{
    static const char* const acName = "st_SetResultOfSide";
    const int n = static_cast<int>(vUvc.size());
    int iFirst = -1;
    for (int i = 1; i < n && iFirst < 0; ++i)
        if (viFlag[i] != viFlag[0])
            iFirst = i;
    // Without a change of flag there is no place where a run begins. The caller asks for curves on
    // both sides first, so it does not arrive here with a uniform list.
    if (iFirst < 0) {
        ax_Warn(acName, -1, "Only a side was found");
        return -1;
    }
    // Starting at a change of flag keeps a run that crosses the end of the list in one piece.
    // Flags 1, 1, end, 2, 1 become end, 2, 1, 1, 1, so side 1 is one run of three instead of two.
    std::rotate(vUvc.begin(), vUvc.begin() + iFirst, vUvc.end());
    std::rotate(viFlag.begin(), viFlag.begin() + iFirst, viFlag.end());
    for (int i = 0; i < n;) {
        int j = i;
        while (j + 1 < n && viFlag[j + 1] == viFlag[i])
            ++j;
        if (viFlag[i] == SP_SIDE_FLAG_SIDE1 || viFlag[i] == SP_SIDE_FLAG_SIDE2) {
            st_PairTable& z = azSide[viFlag[i] - 1];
            std::vector<int> viBreak;
            bool bSplitOk = true;
            AX_ELEMENT* pzPrevAcross = nullptr;
            for (int k = i; k <= j && bSplitOk; ++k) {
                AX_ELEMENT* pzAcross = nullptr;
                if (st_FaceAcross(pzFace, vUvc[k], &pzAcross) != 0) {
                    bSplitOk = false;
                    break;
                }
                // The comparison is with the last face actually found, so a free edge in between
                // neither causes a break nor hides one. Two different faces that share an edge
                // continue the same part.
                if (pzAcross != nullptr && pzPrevAcross != nullptr && pzAcross != pzPrevAcross) {
                    int nCommon = 0;
                    AX_ELEMENT** apzCommon = nullptr;
                    if (ax_GetFaceFaceCommonEdges(pzPrevAcross, pzAcross, &nCommon, &apzCommon) != 0) {
                        bSplitOk = false;
                        break;
                    }
                    st_Take(nCommon, apzCommon);
                    if (nCommon == 0)
                        viBreak.push_back(k);
                }
                if (pzAcross != nullptr)
                    pzPrevAcross = pzAcross;
            }
            // Splitting is a refinement: if it fails, the breaks found so far are dropped and the
            // run is stored as one part.
            if (!bSplitOk) {
                ax_Warn(acName, 11, "splitting a side");
                viBreak.clear();
            }
            int iStart = i;
            // The end of the run closes the last part. For a run from 2 to 5 with a break at 4 the
            // list is 4, 6, which stores the pairs (2, 3) and (4, 5); without a break it stores
            // (2, 5).
            viBreak.push_back(j + 1);
            for (const int b : viBreak) {
                if (sp_AddOneUVPairToTable(&z.nCapacity, &z.nCount, &z.apz, vUvc[iStart], vUvc[b - 1]) != 0)
                    return ax_Fail(acName, 21, "sp_AddOneUVPairToTable");
                iStart = b;
            }
        }
        i = j + 1;
    }
    return 0;
}

// Running totals for one side. nCount and dLength cover the curves accepted so far, dCandidate the
// length of edges with two uses whether accepted or not, and dWithin the accepted length whose
// join reports bWithinAngle. The non-tangent totals are part of nCount and dLength until step 4
// takes them out again.
struct st_SideSums {
    int nCount = 0;
    int nG2 = 0;
    int nNonTangent = 0;
    double dLength = 0.0;
    double dCandidate = 0.0;
    double dWithin = 0.0;
    double dNonTangent = 0.0;
};

} // namespace

// A return of 0 with the status still NONE means the face was examined and is neither a fillet nor
// a corner; a failed call returns the code from ax_Fail. The part tables belong to the caller once
// they are handed out. Only apzEndUvc may be null.
int sp_CheckNeighborOfFilletFace(const double adTol[3], double dAngleTol, double dNeighborAngle, AX_ELEMENT* pzFace,
                                 int iCircularDir, double dMaxArcAngle, double dSideFactor, int bG2,
                                 int bFreeEdges, int bNoG1Test, int bPartialSides, int* pnSide1Part,
                                 AX_ELEMENT*** papzSide1Part, int* pbSide1AllG1, int* pnSide2Part,
                                 AX_ELEMENT*** papzSide2Part, int* pbSide2AllG1, AX_ELEMENT* apzEndEdge[2],
                                 AX_ELEMENT* apzEndUvc[2], int* piStatus)
{
    if (adTol == nullptr || pzFace == nullptr || pnSide1Part == nullptr || papzSide1Part == nullptr ||
        pbSide1AllG1 == nullptr || pnSide2Part == nullptr || papzSide2Part == nullptr || pbSide2AllG1 == nullptr ||
        apzEndEdge == nullptr || piStatus == nullptr)
        return ax_Fail(s_acCheck, 1, "NULL pointer");
    *piStatus = SP_FILLET_STATUS_NONE;
    *pnSide1Part = *pnSide2Part = 0;
    *papzSide1Part = *papzSide2Part = nullptr;
    *pbSide1AllG1 = *pbSide2AllG1 = 0;
    apzEndEdge[0] = apzEndEdge[1] = nullptr;
    if (apzEndUvc != nullptr)
        apzEndUvc[0] = apzEndUvc[1] = nullptr;
    if (iCircularDir != 0 && iCircularDir != 1)
        return ax_Fail(s_acCheck, 2, "invalid input");

    // 1. Side flags; a tube whose sides are the two uses of one seam is no
    // fillet face.
    int nUvc = 0;
    AX_ELEMENT** apzUvc = nullptr;
    int* aiFlag = nullptr;
    const int iRcFlags = sp_GetUvcListWithSideFlagOfFace(adTol, pzFace, iCircularDir, dSideFactor, &nUvc, &apzUvc,
                                                         &aiFlag);
    // Both arrays are taken over or freed before the return code is examined, so no exit below has
    // to release them.
    const std::vector<AX_ELEMENT*> vUvc = st_Take(nUvc, apzUvc);
    std::vector<int> viFlag;
    if (aiFlag != nullptr && nUvc > 0)
        viFlag.assign(aiFlag, aiFlag + nUvc);
    void* pvFlag = aiFlag;
    ax_free(&pvFlag);
    if (iRcFlags > 0)
        return ax_Fail(s_acCheck, 11, "sp_GetUvcListWithSideFlagOfFace");
    if (iRcFlags < 0 || vUvc.empty())
        return 0;
    const int n = static_cast<int>(vUvc.size());
    bool bSeam = false;
    if (st_IsFaceWithSeam(adTol, pzFace, vUvc, viFlag, &bSeam) != 0)
        return ax_Fail(s_acCheck, 12, "st_IsFaceWithSeam");
    if (bSeam)
        return 0;

    // 2.-3. The side curves, their joins and lengths.
    std::vector<char> vbNonTangent(bPartialSides != 0 ? n : 0, 0);
    std::vector<char> vbG2(n, 0);
    st_SideSums az[2];
    int anEnd[2] = {0, 0};
    for (int i = 0; i < n; ++i) {
        if (viFlag[i] == SP_SIDE_FLAG_FIRST_END || viFlag[i] == SP_SIDE_FLAG_SECOND_END) {
            // Ends are counted for the corner rule in step 7. The index relies on the second end
            // flag being one above the first.
            ++anEnd[viFlag[i] - SP_SIDE_FLAG_FIRST_END];
            continue;
        }
        if (viFlag[i] != SP_SIDE_FLAG_SIDE1 && viFlag[i] != SP_SIDE_FLAG_SIDE2)
            continue;
        st_SideSums& s = az[viFlag[i] - 1];
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(vUvc[i], &pzEdge) != 0 || pzEdge == nullptr)
            return ax_Fail(s_acCheck, 21, "ax_GetUvcEdge");
        AX_ELEMENT* pzCurve = nullptr;
        if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(s_acCheck, 24, "ax_GetEdgeCurve");
        double L = 0.0;
        if (ax_clcvln(pzCurve, &L) != 0)
            return ax_Fail(s_acCheck, 25, "ax_clcvln");
        int nEdgeUvc = 0;
        AX_ELEMENT** apzEdgeUvc = nullptr;
        if (ax_GetEdgeAllUvc(pzEdge, &nEdgeUvc, &apzEdgeUvc) != 0)
            return ax_Fail(s_acCheck, 22, "ax_GetEdgeAllUvc");
        // Just the number of uses matters, so the array is released straight away.
        st_Take(nEdgeUvc, apzEdgeUvc);
        bool bSide = false;
        ST_EDGE_CONTINUITY zJoin;
        // An edge with one use has no neighbour to join, so it is accepted as it stands unless
        // bFreeEdges is set. It adds to the side's length but not to its candidates. An edge with
        // three or more uses matches neither branch and leaves the side.
        if (nEdgeUvc == 1 && bFreeEdges == 0) {
            bSide = true;
        } else if (nEdgeUvc == 2) {
            if (bNoG1Test != 0) {
                zJoin.bG1 = 1;
            } else if (st_CheckEdgeIsG2(adTol, dAngleTol, dNeighborAngle, pzFace, pzEdge, bG2, &zJoin) != 0) {
                return ax_Fail(s_acCheck, 23, "st_CheckEdgeIsG2");
            }
            // Counted before the verdict on the join, so that step 5 can compare what was accepted
            // with what was on offer.
            s.dCandidate += L;
            if (zJoin.bG1 != 0) {
                bSide = true;
            } else if (bPartialSides != 0) {
                // The curve is accepted for now and remembered, because whether it may stay
                // depends on the totals of both sides.
                vbNonTangent[i] = 1;
                s.dNonTangent += L;
                ++s.nNonTangent;
                bSide = true;
            }
        }
        if (!bSide) {
            // The flag itself is cleared, so the later steps and the result tables no longer see
            // this curve as side.
            viFlag[i] = SP_SIDE_FLAG_NONE;
            continue;
        }
        ++s.nCount;
        s.dLength += L;
        if (zJoin.bG2 != 0) {
            ++s.nG2;
            vbG2[i] = 1;
        }
        if (zJoin.bWithinAngle != 0)
            s.dWithin += L;
    }

    // 4. Non-tangent parts stay on one side at most: the one that is less
    // tangent; insignificant ones leave their side.
    bool abKeep[2] = {false, false};
    if (bPartialSides != 0) {
        bool abSignificant[2];
        // Non-tangent length matters from a tenth of the side upwards: 1 of 10 is significant, 0.5
        // of 10 is not.
        for (int k = 0; k < 2; ++k)
            abSignificant[k] = az[k].nNonTangent > 0 && az[k].dNonTangent >= 0.1 * az[k].dLength;
        if (abSignificant[0] && abSignificant[1]) {
            // The tangent share of a side. With 4 of 10 non-tangent on side 1 and 2 of 10 on side
            // 2 the shares are 0.6 and 0.8, so side 1 keeps its non-tangent curves. On equal
            // shares side 2 keeps them.
            const auto Fraction = [&](int k) { return (az[k].dLength - az[k].dNonTangent) / az[k].dLength; };
            abKeep[Fraction(0) < Fraction(1) ? 0 : 1] = true;
        } else {
            abKeep[0] = abSignificant[0];
            abKeep[1] = abSignificant[1];
        }
        for (int k = 0; k < 2; ++k) {
            if (abKeep[k] || az[k].nNonTangent == 0)
                continue;
            for (int i = 0; i < n; ++i)
                if (vbNonTangent[i] != 0 && viFlag[i] == k + 1)
                    viFlag[i] = SP_SIDE_FLAG_NONE;
            // The totals follow the cleared flags, since the tests below read the totals and the
            // result tables are built from the flags.
            az[k].dLength -= az[k].dNonTangent;
            az[k].nCount -= az[k].nNonTangent;
        }
    }

    // 5. A side much shorter than its candidates is none.
    for (st_SideSums& s : az)
        if (s.dLength < 0.1 * s.dCandidate)
            s.nCount = 0;

    // A side with 10 of candidate length and 0.9 accepted has just been set to zero curves, which
    // sends the face to the corner rule. Its flags are left in place and are still read there. A
    // side made purely of free edges has no candidate length and therefore passes.
    if (az[0].nCount > 0 && az[1].nCount > 0) {
        // 6. Both sides.
        if (az[0].nG2 > 0 && az[1].nG2 > 0)
            return 0;
        // When a neighbour angle is given and partial sides are not allowed, each side needs at
        // least a tenth of its candidate length within that angle. A maximum arc above 0 and up to
        // 150 degrees waives this: pi / 2 does, while 0 or pi does not.
        if (dNeighborAngle > 0.0 && bPartialSides == 0 &&
            (az[0].dWithin < 0.1 * az[0].dCandidate || az[1].dWithin < 0.1 * az[1].dCandidate) &&
            !(dMaxArcAngle > 0.0 && dMaxArcAngle <= 5.0 * M_PI / 6.0))
            return 0;
        // End results are held in locals, so an exit before the last step leaves the caller's
        // outputs null.
        AX_ELEMENT* apzEdge[2] = {nullptr, nullptr};
        AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
        if (st_CheckEnd(pzFace, vUvc, viFlag, apzEdge, apzEnd) != 0)
            return ax_Fail(s_acCheck, 31, "st_CheckEnd");
        bool bValid = false;
        if (st_ValidateSideFacesAndSideFlags(pzFace, vUvc, viFlag, &bValid) != 0)
            return ax_Fail(s_acCheck, 32, "st_ValidateSideFacesAndSideFlags");
        if (!bValid)
            return 0;
        // Every curve of a side G2 makes the G2 status.
        const int iStatus = (az[0].nG2 == az[0].nCount || az[1].nG2 == az[1].nCount) ? SP_FILLET_STATUS_G2_SIDE
                                                                                       : SP_FILLET_STATUS_FACE;
        // If building the parts fails, the destructors free whatever the tables hold. Below, each
        // count is read before its Release resets it.
        st_PairTable azSide[2];
        if (st_SetResultOfSide(pzFace, vUvc, viFlag, azSide) != 0)
            return ax_Fail(s_acCheck, 51, "st_SetResultOfSide");
        *pnSide1Part = azSide[0].nCount;
        *pnSide2Part = azSide[1].nCount;
        *papzSide1Part = azSide[0].Release();
        *papzSide2Part = azSide[1].Release();
        *pbSide1AllG1 = abKeep[0] ? 0 : 1;
        *pbSide2AllG1 = abKeep[1] ? 0 : 1;
        apzEndEdge[0] = apzEdge[0];
        apzEndEdge[1] = apzEdge[1];
        if (apzEndUvc != nullptr) {
            apzEndUvc[0] = apzEnd[0];
            apzEndUvc[1] = apzEnd[1];
        }
        *piStatus = iStatus;
        return 0;
    }

    // 7. At most one side: a corner when the connecting edge bounds the face
    // at an end.
    AX_ELEMENT* pzConnecting = sp_GetConnectingEdge();
    // The corner rule needs both a positive neighbour angle and a connecting edge to compare with;
    // otherwise the status stays NONE.
    if (dNeighborAngle <= 0.0 || pzConnecting == nullptr)
        return 0;
    const auto IsSide = [](int f) { return f == SP_SIDE_FLAG_SIDE1 || f == SP_SIDE_FLAG_SIDE2; };
    const auto IsEnd = [](int f) { return f == SP_SIDE_FLAG_FIRST_END || f == SP_SIDE_FLAG_SECOND_END; };
    for (int i = 0; i < n; ++i) {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(vUvc[i], &pzEdge) != 0)
            return ax_Fail(s_acCheck, 21, "ax_GetUvcEdge");
        if (pzEdge != pzConnecting)
            continue;
        const int fp = viFlag[st_Cyclic(i - 1, n)], fn = viFlag[st_Cyclic(i + 1, n)];
        // Either the connecting edge is itself an end, or the loop has three curves and it is the
        // unflagged one between a side and an end. Flags cleared in steps 3 and 4 count as
        // unflagged here, so a side curve that failed the join test can still match.
        const bool bMatch = IsEnd(viFlag[i]) || (n == 3 && viFlag[i] == SP_SIDE_FLAG_NONE &&
                                                 ((IsSide(fp) && IsEnd(fn)) || (IsEnd(fp) && IsSide(fn))));
        // The position alone is not enough: one side must have survived and at least one end must
        // exist. If that fails, the loop goes on to the next curve.
        if (bMatch && (az[0].nCount > 0 || az[1].nCount > 0) && anEnd[0] + anEnd[1] > 0) {
            *piStatus = SP_FILLET_STATUS_CORNER;
            return 0;
        }
    }
    return 0;
}
