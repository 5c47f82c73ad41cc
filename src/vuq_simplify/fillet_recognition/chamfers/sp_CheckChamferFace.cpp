/*
 * Decides whether a face is a chamfer and, if so, records it in a chamfer-face attribute.
 * sp_CheckChamferFace applies cheap exclusions first, then sp_CheckChamferFaceCondition2 tries the
 * two parameter directions and keeps the narrower find. For one direction,
 * sp_CheckChamferFaceCondition asks for straight iso curves and measures the face along sampled
 * ones, and sp_CheckNeighborOfChamferFace judges these samples against side flags, convexity and
 * limits. A face that is no chamfer yields return code 0 with the found flag at 0, while nonzero
 * codes mean a failed step. Side lists travel as ax_calloc arrays of (first, last) pairs, which
 * the receiver frees.
 */
#include "vuq_simplify/fillet_recognition/chamfers/sp_CheckChamferFace.h"

#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_GetFaceNeighborAboutEdge.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckNeighborOfFilletFace.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_MarkInvalidChamferFace.h"
#include "vuq_simplify/fillet_recognition/chamfers/sp_RotatePlaneAxis4ChamferCheck.h"
#include "vuq_simplify/fillet_recognition/chamfers/st_CheckChamferFaceSteps.h"

#include "gr_geometry/routines/intersection/gm_CheckNbfLinearIso.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/factory/ax_CheckConvexConcave.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnSurface.h"
#include "vuq_topology/edge_sequence/ax_ExtractIsoCrvInLoopArea.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/uv_curve/ax_GetUvValue.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Angles are measured and used for the leg lengths in radians, but stored and compared with the
// limits in degrees.
constexpr double kRadToDeg = 180.0 / M_PI;
constexpr double kSideFactor = 2.0;
enum : int { ST_SURFACE_SAMPLES = 4, ST_UVC_SUBDIVISIONS = 4, ST_RULING_SAMPLES = 4 };
// These values are compared directly with the flags that sp_GetUvcListWithSideFlagOfFace delivers,
// so they must stay equal to the ones it writes. 0 must remain free, because st_SetResultOfSide
// uses it for "no run open".
enum : int { ST_FLAG_SIDE1 = 1, ST_FLAG_SIDE2 = 2, ST_FLAG_END1 = 3, ST_FLAG_END2 = 4 };

// What one direction found.
struct StChamfer {
    int bFound = 0;
    // Smallest and largest width over the judged samples.
    double adWidth[2] = {0.0, 0.0};
    // Degrees: smallest and largest at side 1 in [0] and [1], the same at side 2 in [2] and [3].
    // adLength is laid out the same way.
    double adAngle[4] = {0.0, 0.0, 0.0, 0.0};
    double adLength[4] = {0.0, 0.0, 0.0, 0.0};
    std::vector<AX_ELEMENT*> vSide1, vSide2;  // pairs (first, last)
    AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
    int iConvexity = 0;
};

// A side list for the caller (ax_calloc); null for an empty one.
int st_HandOver(const std::vector<AX_ELEMENT*>& v, int* pn, AX_ELEMENT*** papz)
{
    // The count is in pairs, not pointers: a side made of one run has two entries in v and gives
    // 1. It is set before the allocation, so after a failure it can be positive while the array is
    // null.
    if (pn != nullptr)
        *pn = static_cast<int>(v.size() / 2);
    if (papz == nullptr)
        return 0;
    *papz = nullptr;
    if (v.empty())
        return 0;
    void* pv = nullptr;
    if (ax_calloc(v.size(), sizeof(AX_ELEMENT*), &pv) != 0)
        return 1;
    std::copy(v.begin(), v.end(), static_cast<AX_ELEMENT**>(pv));
    *papz = static_cast<AX_ELEMENT**>(pv);
    return 0;
}

// The reverse of st_HandOver: copies the 2 * n pointers into a vector and frees the array, so the
// caller must not touch apz afterwards. The uv curves themselves are not owned and stay as they
// are.
std::vector<AX_ELEMENT*> st_Adopt(int n, AX_ELEMENT** apz)
{
    std::vector<AX_ELEMENT*> v;
    // A null array with a positive count can arrive when st_HandOver ran out of memory; it gives
    // an empty vector.
    if (apz != nullptr && n > 0)
        v.assign(apz, apz + 2 * n);
    void* pv = apz;
    ax_free(&pv);
    return v;
}

// The uv curves of a loop in loop order; false when the walk fails.
bool st_LoopUvcs(AX_ELEMENT* pzLoop, std::vector<AX_ELEMENT*>* pv)
{
    pv->clear();
    AX_ELEMENT* pzFirst = nullptr;
    if (ax_GetLoopFirstUvc(pzLoop, &pzFirst) != 0)
        return false;
    // The walk ends at a null successor or on returning to the first uv curve, so both open and
    // closed chains terminate. On a failure the curves gathered so far remain in the list.
    for (AX_ELEMENT* pz = pzFirst; pz != nullptr;) {
        pv->push_back(pz);
        if (ax_GetUvcNextInLoop(pz, &pz) != 0)
            return false;
        if (pz == pzFirst)
            break;
    }
    return true;
}

// The non-degenerate ones of them; false when a test fails.
bool st_NonDegenerate(const std::vector<AX_ELEMENT*>& vIn, std::vector<AX_ELEMENT*>* pvOut)
{
    pvOut->clear();
    for (AX_ELEMENT* pz : vIn) {
        int bDegen = 0;
        if (ax_CheckUvcDegen(pz, &bDegen) != 0)
            return false;
        if (bDegen == 0)
            pvOut->push_back(pz);
    }
    return true;
}

double st_Distance(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Collects the parameter values at which the face is to be measured: the surface's own samples in
// direction iSampleDir, plus the ends and even subdivisions of each non-degenerate uv curve of the
// first loop. The boundary values matter because a trimmed face may cover just a small part of its
// surface, where few or no surface samples fall.
int st_GetSampleUVParamOnFace(const double adTol[3], AX_ELEMENT* pzFace, NF_SURFACE* pzSurface, int iSampleDir,
                              int nSurfaceSample, int nSubdivision, std::vector<double>* pvSample)
{
    static const char* const acName = "st_GetSampleUVParamOnFace";
    pvSample->clear();
    int32_t nU = 0, nV = 0;
    double* adU = nullptr;
    double* adV = nullptr;
    // Both directions are sampled in one call; the array of the direction not wanted is simply
    // released below.
    const int iRc = gm_SamplePointsOnSurface(adTol, pzSurface, 0, nSurfaceSample, nSurfaceSample, &nU, &adU, &nV,
                                             &adV);
    if (iRc == 0) {
        const double* ad = iSampleDir == 0 ? adU : adV;
        const int32_t n = iSampleDir == 0 ? nU : nV;
        if (ad != nullptr && n > 0)
            pvSample->assign(ad, ad + n);
    }
    // Both arrays are released before the return code is looked at, so the failure exits below
    // have nothing left to free.
    void* pv = adU;
    ax_free(&pv);
    pv = adV;
    ax_free(&pv);
    if (iRc != 0)
        return ax_Fail(acName, 11, "gm_SamplePointsOnSurface");
    if (pvSample->empty())
        return ax_Fail(acName, 12, "failed to get sample parameters on surface");
    // st_AddToParamTable finds its place by binary search and needs the table in ascending order
    // from the first insertion on.
    std::sort(pvSample->begin(), pvSample->end());

    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
        return ax_Fail(acName, 12, "ax_GetFaceFirstLoop");
    std::vector<AX_ELEMENT*> vAll, vUvc;
    if (!st_LoopUvcs(pzLoop, &vAll) || !st_NonDegenerate(vAll, &vUvc))
        return ax_Fail(acName, 21, "ax_GetUvcNextInLoop");
    for (AX_ELEMENT* pzUvc : vUvc) {
        double adStart[2], adEnd[2];
        if (ax_GetUvValue(0, pzUvc, adStart) != 0)
            return ax_Fail(acName, 31, "ax_GetUvValue");
        if (ax_GetUvValue(1, pzUvc, adEnd) != 0)
            return ax_Fail(acName, 32, "ax_GetUvValue");
        const double h = adStart[iSampleDir], g = adEnd[iSampleDir];
        // With 4 subdivisions, a uv curve running from 0 to 2 offers 0, 0.5, 1, 1.5 and 2. A curve
        // of constant parameter offers the same value five times, and the table takes it at most
        // once.
        for (int i = 0; i <= nSubdivision; ++i) {
            // The last value is the end itself, not a sum that may miss it.
            const double t = i < nSubdivision ? h + i * (g - h) / nSubdivision : g;
            int bAdded = 0;
            st_AddToParamTable(adTol[1], pvSample, t, &bAdded);
        }
    }
    return 0;
}

// Per sample: the uv-curve pair and the two end points of its iso curve.
struct StSamples {
    // Sample k owns entries 2k and 2k + 1 here and the six coordinates from 6k in vPoint, first
    // end point then second.
    std::vector<AX_ELEMENT*> vUvc;  // 2 per sample, null when not crossing
    std::vector<double> vPoint;     // 6 per sample
};

// Cuts the face at each sample value, stores the two boundary uv curves and the 3D end points of
// the piece, and keeps the smallest and largest straight distance between these ends. Returns -1
// as soon as a width exceeds dLimit; the later samples are then left unfilled, so the caller must
// drop the whole direction.
int st_CheckFaceWidth(const double adTol[3], double dLimit, AX_ELEMENT* pzFace, NF_SURFACE* pzSurface,
                      int iIsoDir, const std::vector<double>& vSample, double adWidth[2], StSamples* pzSamples)
{
    static const char* const acName = "st_CheckFaceWidth";
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
        return ax_Fail(acName, 12, "ax_GetFaceFirstLoop");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    bool bFirst = true;
    for (size_t k = 0; k < vSample.size(); ++k) {
        const double t = vSample[k];
        double dStart = 0.0, dEnd = 0.0;
        AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
        const int iRc = ax_ExtractIsoCrvInLoopArea(pzSurface, iIsoDir, t, pzLoop, 0, nullptr, &dStart, &dEnd, apzUvc);
        // No usable piece at this parameter: the pair stays null, which makes the later judging
        // skip the sample instead of failing the face.
        if (iRc < 0)
            continue;
        if (iRc > 0)
            return ax_Fail(acName, 21, "ax_ExtractIsoCrvInLoopArea");
        double* p0 = &pzSamples->vPoint[6 * k];
        double* p1 = p0 + 3;
        const bool bAtU = iIsoDir == AX_ISO_AT_U;
        // For an iso curve at fixed u the sample value is u and the extracted range runs in v;
        // otherwise the two swap places.
        if (nfGtPtVc(&zTol, 0, bAtU ? t : dStart, bAtU ? dStart : t, pzSurface, p0, nullptr, nullptr) != 0)
            return ax_Fail(acName, 31, "nfGtPtVc");
        if (nfGtPtVc(&zTol, 0, bAtU ? t : dEnd, bAtU ? dEnd : t, pzSurface, p1, nullptr, nullptr) != 0)
            return ax_Fail(acName, 32, "nfGtPtVc");
        pzSamples->vUvc[2 * k] = apzUvc[0];
        pzSamples->vUvc[2 * k + 1] = apzUvc[1];
        const double w = st_Distance(p0, p1);
        adWidth[0] = bFirst ? w : std::min(adWidth[0], w);
        adWidth[1] = bFirst ? w : std::max(adWidth[1], w);
        bFirst = false;
        if (adWidth[1] > dLimit)
            return -1;
    }
    return 0;
}

// Judges one sample: its width, convexity, the angles (degrees) of its
// two sides and the leg lengths. -1 when it cannot be judged.
int st_CheckAboutFixedParam(const double adTol[3], int /*iConvexMode*/, AX_ELEMENT* const apzUvc[2],
                            const double* adPoint, int* piConvexity, double* pdWidth, double adAngle[2],
                            double adLength[2])
{
    static const char* const acName = "st_CheckAboutFixedParam";
    *piConvexity = 0;
    *pdWidth = st_Distance(adPoint, adPoint + 3);
    // Each end of the sample is judged at its own edge, with the point that the width measurement
    // stored for it.
    int aiConvex[2] = {0, 0};
    double adRad[2] = {0.0, 0.0};
    for (int i = 0; i < 2; ++i) {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(apzUvc[i], &pzEdge) != 0 || pzEdge == nullptr)
            return ax_Fail(acName, 11, "ax_GetUvcEdge");
        const int iRc = ax_CheckConvexConcaveAtPoints(adTol, pzEdge, 1, adPoint + 3 * i, &aiConvex[i], &adRad[i]);
        // A negative code makes the caller skip this one sample, unlike the convexity 0 below,
        // which makes it reject the direction.
        if (iRc < 0)
            return -1;
        if (iRc > 0)
            return ax_Fail(acName, 12, "ax_CheckConvexConcaveAtPoints");
        // Leaving with convexity 0 is a verdict, not an error: the caller compares it with the
        // nonzero convexity of the side edges and gives up the direction.
        if (aiConvex[i] == 0)
            return 0;
    }
    adAngle[0] = adRad[0] * kRadToDeg;
    adAngle[1] = adRad[1] * kRadToDeg;
    // The radian values go in here, not the degrees just stored in adAngle.
    const int iRc = st_ChamferLegLengths(adTol[1], *pdWidth, adRad, adLength);
    if (iRc > 0)
        return ax_Fail(acName, 21, "invalid angle between surfaces");
    // The two legs do not meet, so there is no corner that the chamfer could have cut off;
    // convexity is still 0 and the caller rejects.
    if (iRc < 0)
        return 0;
    *piConvexity = aiConvex[0] == aiConvex[1] ? aiConvex[0] : 0;
    return 0;
}

// The non-degenerate uv curve next to (iStep 1) or before (-1) pzUvc.
bool st_NextNonDegenerate(AX_ELEMENT* pzUvc, int iStep, AX_ELEMENT** ppzOut)
{
    *ppzOut = nullptr;
    for (AX_ELEMENT* pz = pzUvc;;) {
        if ((iStep > 0 ? ax_GetUvcNextInLoop(pz, &pz) : ax_GetUvcPrevInLoop(pz, &pz)) != 0 || pz == nullptr)
            return false;
        // Back at the start without finding another non-degenerate curve: this counts as success,
        // with a null result.
        if (pz == pzUvc)
            return true;
        int bDegen = 0;
        if (ax_CheckUvcDegen(pz, &bDegen) != 0)
            return false;
        if (bDegen == 0) {
            *ppzOut = pz;
            return true;
        }
    }
}

// The neighbour of pzUvc in its loop that passes through the point.
int st_SearchAnotherCandidate(const double adTol[3], const double adPoint[3], AX_ELEMENT* pzUvc,
                              AX_ELEMENT** ppzCandidate)
{
    static const char* const acName = "st_SearchAnotherCandidate";
    if (ppzCandidate == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzCandidate = nullptr;
    AX_ELEMENT* apz[2] = {nullptr, nullptr};
    if (!st_NextNonDegenerate(pzUvc, 1, &apz[0]))
        return ax_Fail(acName, 11, "ax_GetUvcNextInLoop");
    if (!st_NextNonDegenerate(pzUvc, -1, &apz[1]))
        return ax_Fail(acName, 12, "ax_GetUvcPrevInLoop");
    // The large start value stands for "not measured". A neighbour without an edge or curve, or
    // whose projection fails, keeps it and so cannot win, and the search itself does not fail.
    double adDist[2] = {1e10, 1e10};
    for (int i = 0; i < 2; ++i) {
        AX_ELEMENT* pzEdge = nullptr;
        NW_CURVE* pzCurve = nullptr;
        double t = 0.0, adFoot[3], d = 0.0;
        if (apz[i] != nullptr && ax_GetUvcEdge(apz[i], &pzEdge) == 0 && pzEdge != nullptr &&
            ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) == 0 && pzCurve != nullptr &&
            ax_cvprp0(adTol, adTol[0], pzCurve, adPoint, &t, adFoot, &d) == 0)
            adDist[i] = d;
    }
    // Being near means within ten times adTol[2]: with 0.001 there, distances below 0.01 count.
    const double dNear = 10.0 * adTol[2];
    if (adDist[0] < dNear)
        *ppzCandidate = apz[0];
    // The previous curve wins only when strictly closer, so a tie goes to the next one. When
    // neither is near, the candidate stays null and the return code is still 0.
    if (adDist[1] < dNear && adDist[1] < adDist[0])
        *ppzCandidate = apz[1];
    return 0;
}

// The side parts from the flags: maximal runs of flag 1 and of flag 2,
// counted from the first flag that differs from the first side flag met,
// so that a run across the end of the list is one part. -1 when the flags
// do not form two sides.
int st_SetResultOfSide(const std::vector<AX_ELEMENT*>& vUvc, const std::vector<int>& viFlag,
                       std::vector<AX_ELEMENT*>* pvSide1, std::vector<AX_ELEMENT*>* pvSide2)
{
    pvSide1->clear();
    pvSide2->clear();
    // Example with flags 1, 1, 3, 2, 4, 1: the first side flag is 1 and the first differing one is
    // at index 3, so the scan starts there. Side 2 becomes the pair (3, 3) and side 1 becomes (5,
    // 1), joined across the end of the list. Starting at index 0 would have split side 1 in two.
    const size_t n = vUvc.size();
    int iFirstFlag = 0;
    size_t iStart = n;
    for (size_t i = 0; i < n && iStart == n; ++i) {
        if (viFlag[i] != ST_FLAG_SIDE1 && viFlag[i] != ST_FLAG_SIDE2)
            continue;
        if (iFirstFlag == 0)
            iFirstFlag = viFlag[i];
        else if (viFlag[i] != iFirstFlag)
            iStart = i;
    }
    // At most one kind of side flag occurs, so there are no two opposite sides.
    if (iStart == n)
        return -1;
    int iRun = 0;
    // One step more than there are curves: the extra step carries flag 0 and closes a run that
    // reaches the end of the scan.
    for (size_t j = 0; j <= n; ++j) {
        const size_t i = (iStart + j) % n;
        const int iFlag = j < n ? viFlag[i] : 0;
        if (iRun != 0 && iFlag != iRun) {
            // The run ended at the uv curve before this one.
            std::vector<AX_ELEMENT*>* pv = iRun == ST_FLAG_SIDE1 ? pvSide1 : pvSide2;
            pv->push_back(vUvc[(i + n - 1) % n]);
            iRun = 0;
        }
        // Tested after the closing step, so that a direct change from flag 1 to flag 2 ends one
        // run and opens the next at the same curve. A run of a single curve is stored as first and
        // last alike.
        if (j < n && iRun == 0 && (iFlag == ST_FLAG_SIDE1 || iFlag == ST_FLAG_SIDE2)) {
            iRun = iFlag;
            (iFlag == ST_FLAG_SIDE1 ? pvSide1 : pvSide2)->push_back(vUvc[i]);
        }
    }
    return 0;
}

// The end edges: the edge of the first flag-3 (flag-4) uv curve, null
// when a later one lies against another face.
int st_CheckEnd(AX_ELEMENT* pzFace, const std::vector<AX_ELEMENT*>& vUvc, const std::vector<int>& viFlag,
                AX_ELEMENT* apzEndEdge[2])
{
    static const char* const acName = "st_CheckEnd";
    apzEndEdge[0] = apzEndEdge[1] = nullptr;
    // Once an end is cleared it stays cleared, even if a later curve again borders the first
    // neighbour.
    bool abSeen[2] = {false, false}, abCleared[2] = {false, false};
    AX_ELEMENT* apzBeyond[2] = {nullptr, nullptr};
    for (size_t i = 0; i < vUvc.size(); ++i) {
        const int k = viFlag[i] == ST_FLAG_END1 ? 0 : viFlag[i] == ST_FLAG_END2 ? 1 : -1;
        if (k < 0 || abCleared[k])
            continue;
        AX_ELEMENT* pzEdge = nullptr;
        AX_ELEMENT* pzBeyond = nullptr;
        // The codes are 11 and 12 for the first end, 21 and 22 for the second.
        if (ax_GetUvcEdge(vUvc[i], &pzEdge) != 0 || pzEdge == nullptr)
            return ax_Fail(acName, 11 + 10 * k, "ax_GetUvcEdge");
        if (sp_GetFaceNeighborAboutEdge(pzFace, pzEdge, &pzBeyond) != 0)
            return ax_Fail(acName, 12 + 10 * k, "sp_GetFaceNeighborAboutEdge");
        // The first curve of an end sets both the edge and the face beyond it. Further curves
        // against the same face leave that edge in place, so an end split into several edges is
        // represented by its first one.
        if (!abSeen[k]) {
            abSeen[k] = true;
            apzEndEdge[k] = pzEdge;
            apzBeyond[k] = pzBeyond;
        } else if (pzBeyond != apzBeyond[k]) {
            apzEndEdge[k] = nullptr;
            abCleared[k] = true;
        }
    }
    return 0;
}

// Position in the list or -1. Degenerate uv curves were filtered out of the list the caller
// searches, so they come back as -1 too.
int st_Index(const std::vector<AX_ELEMENT*>& v, AX_ELEMENT* pz)
{
    const auto it = std::find(v.begin(), v.end(), pz);
    return it == v.end() ? -1 : static_cast<int>(it - v.begin());
}

} // namespace

// Inserts dValue into the ascending table unless an entry lies closer than dTol, and keeps the
// order. With the table 0, 0.5, 1 and a tolerance of 0.01, the value 0.505 is dropped and 0.6 goes
// in between 0.5 and 1.
void st_AddToParamTable(double dTol, std::vector<double>* pvTable, double dValue, int* pbAdded)
{
    *pbAdded = 0;
    std::vector<double>& v = *pvTable;
    // The first entry greater than the value; in a sorted table only this one and its predecessor
    // can be the nearest, so no others are tested.
    const auto it = std::upper_bound(v.begin(), v.end(), dValue);
    if (it != v.begin() && std::fabs(*(it - 1) - dValue) < dTol)
        return;
    // With a tolerance of 0 the strict comparison above lets an equal value through; this line
    // still keeps duplicates out.
    if (it != v.begin() && *(it - 1) == dValue)
        return;
    if (it != v.end() && std::fabs(*it - dValue) < dTol)
        return;
    v.insert(it, dValue);
    *pbAdded = 1;
}

// Solves the triangle whose base is the chamfer width and whose base angles, in radians, are those
// at the two sides; the results are the lengths of the other two edges. For width 1.414 and two
// angles of 45 degrees the cotangents sum to 2, the height is 0.707 and both legs are 1.
int st_ChamferLegLengths(double dZero, double dWidth, const double adAngle[2], double adLength[2])
{
    const double s1 = std::sin(adAngle[0]), s2 = std::sin(adAngle[1]);
    // Angles close to 0 or 180 degrees would make the divisions below blow up; this is reported as
    // an error, unlike the case of legs that do not meet.
    if (s1 < dZero || s2 < dZero)
        return 21;
    // The cotangent sum is positive only while the two angles add up to less than 180 degrees. For
    // 120 and 90 degrees it is about -0.577 and the result is -1.
    const double dCotSum = std::tan(M_PI / 2.0 - adAngle[0]) + std::tan(M_PI / 2.0 - adAngle[1]);
    if (dCotSum < dZero)
        return -1;
    const double h = dWidth / dCotSum;
    adLength[0] = h / s1;
    adLength[1] = h / s2;
    return 0;
}

// Checks one direction from the boundary inwards: side flags, one run per side, common convexity,
// then each sample against the limits. The widths, angles, lengths, end edges and convexity are
// written only when a chamfer is found, so callers must look at *pbFound before reading them.
int sp_CheckNeighborOfChamferFace(const double adTol[3], int /*iPass*/, int iConvexMode, const double adWidthLimit[2],
                                  const double adAngleLimit[2], const double adLengthLimit[2], AX_ELEMENT* pzFace,
                                  int iDir, int nSample, const double* /*adSample*/, AX_ELEMENT* const* apzSampleUvc,
                                  const double* adSamplePoint, double adWidth[2], double adAngle[4],
                                  double adLength[4], int* pnSide1, AX_ELEMENT*** papzSide1, int* pnSide2,
                                  AX_ELEMENT*** papzSide2, AX_ELEMENT* apzEndEdge[2], int* piConvexity,
                                  int* pbFound)
{
    static const char* const acName = "sp_CheckNeighborOfChamferFace";
    if (pbFound == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbFound = 0;
    if (iDir != 0 && iDir != 1)
        return ax_Fail(acName, 2, "invalid input");
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        // Side flags of the non-degenerate uv curves.
        int nAll = 0;
        AX_ELEMENT** apzAll = nullptr;
        int* aiAll = nullptr;
        const int iFlagRc = sp_GetUvcListWithSideFlagOfFace(adTol, pzFace, iDir, kSideFactor, &nAll, &apzAll, &aiAll);
        std::vector<AX_ELEMENT*> vAll;
        std::vector<int> viAll;
        if (iFlagRc == 0 && nAll > 0 && apzAll != nullptr && aiAll != nullptr) {
            vAll.assign(apzAll, apzAll + nAll);
            viAll.assign(aiAll, aiAll + nAll);
        }
        // Copied and released before the return code is tested, so the many exits below need no
        // cleanup.
        void* pv = apzAll;
        ax_free(&pv);
        pv = aiAll;
        ax_free(&pv);
        if (iFlagRc != 0)
            return ax_Fail(acName, 11, "sp_GetUvcListWithSideFlagOfFace");
        std::vector<AX_ELEMENT*> vUvc;
        std::vector<int> viFlag;
        // Curves and flags are filtered together; the same index must keep naming a curve and its
        // flag in the two lists.
        for (size_t i = 0; i < vAll.size(); ++i) {
            int bDegen = 0;
            if (ax_CheckUvcDegen(vAll[i], &bDegen) != 0)
                return ax_Fail(acName, 12, "ax_CheckUvcDegen");
            if (bDegen == 0) {
                vUvc.push_back(vAll[i]);
                viFlag.push_back(viAll[i]);
            }
        }
        auto has = [&](int iFlag) { return std::find(viFlag.begin(), viFlag.end(), iFlag) != viFlag.end(); };
        // Both sides are required but one end is enough, which admits a face that runs to a point
        // at its other end.
        if (!has(ST_FLAG_SIDE1) || !has(ST_FLAG_SIDE2) || (!has(ST_FLAG_END1) && !has(ST_FLAG_END2)))
            return 0;

        StChamfer z;
        if (st_SetResultOfSide(vUvc, viFlag, &z.vSide1, &z.vSide2) != 0)
            return 0;
        // Two entries are one (first, last) pair, so each side must be a single unbroken run. A
        // side interrupted by an end curve would have four entries and is refused.
        if (z.vSide1.size() != 2 || z.vSide2.size() != 2)
            return 0;

        // Every side edge joins two faces the same way.
        int iConvexity = 0;
        for (size_t i = 0; i < vUvc.size(); ++i) {
            if (viFlag[i] != ST_FLAG_SIDE1 && viFlag[i] != ST_FLAG_SIDE2)
                continue;
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_GetUvcEdge(vUvc[i], &pzEdge) != 0 || pzEdge == nullptr)
                return ax_Fail(acName, 31, "ax_GetUvcEdge");
            int nEdgeUvc = 0;
            AX_ELEMENT** apzEdgeUvc = nullptr;
            const int iRc = ax_GetEdgeAllUvc(pzEdge, &nEdgeUvc, &apzEdgeUvc);
            // Just the number of uv curves is of interest, so the list goes at once.
            pv = apzEdgeUvc;
            ax_free(&pv);
            if (iRc != 0)
                return ax_Fail(acName, 32, "ax_GetEdgeAllUvc");
            // A side edge must join exactly two uv curves: an open edge has no neighbour to make
            // an angle with, and more than two leave it unclear which one counts.
            if (nEdgeUvc != 2)
                return 0;
            int iConvex = 0;
            const int iCvRc = ax_CheckConvexConcave2(adTol, -1.0, pzEdge, &iConvex, nullptr, nullptr, nullptr);
            if (iCvRc > 0)
                return ax_Fail(acName, 33, "ax_CheckConvexConcave2");
            // An edge without a definite convexity, or one that differs from the earlier side
            // edges, ends the check. Past this loop iConvexity is nonzero, since both sides have
            // at least one edge.
            if (iCvRc < 0 || iConvex == 0 || (iConvexity != 0 && iConvex != iConvexity))
                return 0;
            iConvexity = iConvex;
        }
        // Positive convexity takes the first limit, negative the second, and a negative limit
        // switches that kind off. With limits 2 and -1, positive chamfers up to width 2 are
        // accepted and negative ones not at all.
        const double dWidthLimit = iConvexity > 0 ? adWidthLimit[0] : adWidthLimit[1];
        if (dWidthLimit < 0.0)
            return 0;
        double dTol0 = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            return ax_Fail(acName, 40, "ax_GetTolByIndex");

        int nJudged = 0;
        // Samples that cannot be used are skipped; a usable one that breaks a rule rejects the
        // whole direction.
        for (int k = 0; k < nSample; ++k) {
            AX_ELEMENT* apzPair[2] = {apzSampleUvc[2 * k], apzSampleUvc[2 * k + 1]};
            if (apzPair[0] == nullptr || apzPair[1] == nullptr)
                continue;
            const double* adPoint = adSamplePoint + 6 * k;
            bool bPlaced = true;
            // The first end of a sample must lie on side 1 and the second on side 2. An iso curve
            // that ends at a corner of the face may have been assigned to the adjoining end curve,
            // so a neighbour through the same point is accepted when it carries the wanted flag.
            for (int s = 0; s < 2 && bPlaced; ++s) {
                const int iWanted = s == 0 ? ST_FLAG_SIDE1 : ST_FLAG_SIDE2;
                const int i = st_Index(vUvc, apzPair[s]);
                if (i >= 0 && viFlag[static_cast<size_t>(i)] == iWanted)
                    continue;
                AX_ELEMENT* pzCandidate = nullptr;
                // Here a failed search costs this sample alone and is not passed on as an error.
                if (i < 0 || st_SearchAnotherCandidate(adTol, adPoint + 3 * s, apzPair[s], &pzCandidate) != 0) {
                    bPlaced = false;
                    continue;
                }
                const int j = st_Index(vUvc, pzCandidate);
                if (j >= 0 && viFlag[static_cast<size_t>(j)] == iWanted)
                    apzPair[s] = pzCandidate;
                else
                    bPlaced = false;
            }
            if (!bPlaced)
                continue;
            int iSampleConvexity = 0;
            double dWidth = 0.0, adA[2] = {0.0, 0.0}, adL[2] = {0.0, 0.0};
            const int iRc = st_CheckAboutFixedParam(adTol, iConvexMode, apzPair, adPoint, &iSampleConvexity, &dWidth,
                                                    adA, adL);
            if (iRc == -1)
                continue;
            if (iRc != 0)
                return ax_Fail(acName, 41, "st_CheckAboutFixedParam");
            if (iSampleConvexity != iConvexity)
                return 0;
            // The first judged sample sets both bounds; otherwise the initial zeros would remain
            // as the minimum. Widths 2, 1.5 and 2.5 give the range 1.5 to 2.5.
            const bool bFirst = nJudged++ == 0;
            auto range = [bFirst](double* ad, double d) {
                ad[0] = bFirst ? d : std::min(ad[0], d);
                ad[1] = bFirst ? d : std::max(ad[1], d);
            };
            range(z.adWidth, dWidth);
            range(z.adAngle, adA[0]);
            range(z.adAngle + 2, adA[1]);
            range(z.adLength, adL[0]);
            range(z.adLength + 2, adL[1]);
            // The ranges only widen, so a limit broken now stays broken and the remaining samples
            // need not be judged.
            if (z.adWidth[1] > dTol0 + dWidthLimit)
                return 0;
            // Angle limits are in degrees and compared without tolerance; a limit of 0 or less
            // means no limit. The lower one is held against the minima of both sides, the upper
            // one below against the maxima.
            if (adAngleLimit[0] > 0.0 && (z.adAngle[0] < adAngleLimit[0] || z.adAngle[2] < adAngleLimit[0]))
                return 0;
            if (adAngleLimit[1] > 0.0 && (z.adAngle[1] > adAngleLimit[1] || z.adAngle[3] > adAngleLimit[1]))
                return 0;
            // Length limits are switched off by 0 or less in the same way, but have the model
            // tolerance as slack: with a lower limit of 1 and a tolerance of 0.001, a leg of
            // 0.9995 passes.
            if (adLengthLimit[0] > 0.0 &&
                (z.adLength[0] < adLengthLimit[0] - dTol0 || z.adLength[2] < adLengthLimit[0] - dTol0))
                return 0;
            if (adLengthLimit[1] > 0.0 &&
                (z.adLength[1] > adLengthLimit[1] + dTol0 || z.adLength[3] > adLengthLimit[1] + dTol0))
                return 0;
        }
        // Without a single judged sample the ranges are still zeros and prove nothing, so this is
        // no chamfer.
        if (nJudged == 0)
            return 0;
        if (st_CheckEnd(pzFace, vUvc, viFlag, z.apzEnd) != 0)
            return ax_Fail(acName, 51, "st_CheckEnd");
        // The allocations are the last step that can fail, so the numeric outputs are not written
        // before they succeed.
        if (st_HandOver(z.vSide1, pnSide1, papzSide1) != 0 || st_HandOver(z.vSide2, pnSide2, papzSide2) != 0) {
            // The first list may already have been handed over when the second fails; it is taken
            // back so that the caller does not receive half a result.
            if (papzSide1 != nullptr) {
                pv = *papzSide1;
                ax_free(&pv);
                *papzSide1 = nullptr;
            }
            return ax_Fail(acName, 21, "ax_calloc");
        }
        std::copy(z.adWidth, z.adWidth + 2, adWidth);
        std::copy(z.adAngle, z.adAngle + 4, adAngle);
        std::copy(z.adLength, z.adLength + 4, adLength);
        apzEndEdge[0] = z.apzEnd[0];
        apzEndEdge[1] = z.apzEnd[1];
        *piConvexity = iConvexity;
        *pbFound = 1;
        return 0;
    });
}

// Tests one parameter direction, from the straightness of the iso curves to the judging of the
// neighbours. The side counts and arrays are not reset here, and the early exits leave them alone,
// so the caller must set them to zero and null beforehand.
int sp_CheckChamferFaceCondition(const double adTol[3], int iPass, int iConvexMode, const double adWidthLimit[2],
                                 const double adAngleLimit[2], const double adLengthLimit[2], AX_ELEMENT* pzFace,
                                 int iDir, int* pbFlag, double adWidth[2], double adAngle[4], double adLength[4],
                                 int* pnSide1, AX_ELEMENT*** papzSide1, int* pnSide2, AX_ELEMENT*** papzSide2,
                                 AX_ELEMENT* apzEndEdge[2], int* piConvexity, int* pbFound)
{
    static const char* const acName = "sp_CheckChamferFaceCondition";
    if (iDir != 0 && iDir != 1)
        return ax_Fail(acName, 1, "invalid input");
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pbFlag != nullptr)
            *pbFlag = 0;
        *pbFound = 0;
        apzEndEdge[0] = apzEndEdge[1] = nullptr;
        double dTol0 = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            return ax_Fail(acName, 11, "ax_GetTolByIndex");
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
            return ax_Fail(acName, 11, "ax_GetFaceTSur");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 12, "ax_GetTSurGeometryPtr");

        // Straightness is judged more loosely than other distances: the third tolerance becomes
        // ten times the larger of the model tolerance and the one passed in.
        const double adIsoTol[3] = {adTol[0], adTol[1], 10.0 * std::max(dTol0, adTol[2])};
        int bStraight = 0;
        if (gm_CheckNbfLinearIso(adIsoTol, pzSurface, iDir, ST_RULING_SAMPLES, &bStraight, nullptr) != 0)
            return ax_Fail(acName, 21, "gm_CheckNbfLinearIso");
        if (bStraight == 0)
            return 0;

        // Fixing values of one parameter gives iso curves that run along the other, so the samples
        // are taken in the direction opposite to iDir.
        const int iSampleDir = iDir == 0 ? 1 : 0;
        std::vector<double> vSample;
        if (st_GetSampleUVParamOnFace(adTol, pzFace, pzSurface, iSampleDir, ST_SURFACE_SAMPLES, ST_UVC_SUBDIVISIONS,
                                      &vSample) != 0)
            return ax_Fail(acName, 31, "st_GetSampleUVParamOnFace");
        StSamples zSamples;
        // Null pairs are the mark of a sample without a crossing, so the arrays must be cleared to
        // full size before the width check fills them.
        zSamples.vUvc.assign(2 * vSample.size(), nullptr);
        zSamples.vPoint.assign(6 * vSample.size(), 0.0);

        double adFaceWidth[2] = {0.0, 0.0};
        // The convexity is not known yet, so the larger of the two limits serves as a first
        // filter. With limits 1 and 3, a face of width 2 passes here and is refused later if its
        // convexity turns out positive.
        const int iWidth = st_CheckFaceWidth(adTol, dTol0 + std::max(adWidthLimit[0], adWidthLimit[1]), pzFace,
                                             pzSurface, iSampleDir, vSample, adFaceWidth, &zSamples);
        if (iWidth == -1)
            return 0;
        if (iWidth != 0)
            return ax_Fail(acName, 41, "st_CheckFaceWidth");
        if (sp_CheckNeighborOfChamferFace(adTol, iPass, iConvexMode, adWidthLimit, adAngleLimit, adLengthLimit, pzFace,
                                          iDir, static_cast<int>(vSample.size()), vSample.data(),
                                          zSamples.vUvc.data(), zSamples.vPoint.data(), adWidth, adAngle, adLength,
                                          pnSide1, papzSide1, pnSide2, papzSide2, apzEndEdge, piConvexity,
                                          pbFound) != 0)
            return ax_Fail(acName, 44, "sp_CheckNeighborOfChamferFace");
        return 0;
    });
}

// Runs the one-direction check for direction 0, 1 or both and hands out the better result.
// iDirChoice 0 or 1 restricts it to that direction; other values try both. Outputs are reset
// first, so they are defined even when nothing is found, and the caller frees the two side arrays.
int sp_CheckChamferFaceCondition2(const double adTol[3], int iPass, int iConvexMode, const double adWidthLimit[2],
                                  const double adAngleLimit[2], const double adLengthLimit[2], AX_ELEMENT* pzFace,
                                  int iDirChoice, int* piDir, int* pbFlag, double adWidth[2], double adAngle[4],
                                  double adLength[4], int* pnSide1, AX_ELEMENT*** papzSide1, int* pnSide2,
                                  AX_ELEMENT*** papzSide2, AX_ELEMENT* apzEndEdge[2], int* piConvexity, int* pbFound)
{
    static const char* const acName = "sp_CheckChamferFaceCondition2";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        *piDir = -1;
        if (pbFlag != nullptr)
            *pbFlag = 0;
        std::fill(adWidth, adWidth + 2, 0.0);
        std::fill(adAngle, adAngle + 4, 0.0);
        std::fill(adLength, adLength + 4, 0.0);
        *pnSide1 = *pnSide2 = 0;
        *papzSide1 = *papzSide2 = nullptr;
        apzEndEdge[0] = apzEndEdge[1] = nullptr;
        *piConvexity = 0;
        *pbFound = 0;

        StChamfer az[2];
        for (int d = 0; d < 2; ++d) {
            if ((d == 0 && iDirChoice == 1) || (d == 1 && iDirChoice == 0))
                continue;
            // Fresh zeros and nulls for each direction: a check that ends early does not write
            // them, and st_Adopt would otherwise free an array twice.
            int n1 = 0, n2 = 0;
            AX_ELEMENT** apz1 = nullptr;
            AX_ELEMENT** apz2 = nullptr;
            StChamfer& z = az[d];
            const int iRc = sp_CheckChamferFaceCondition(adTol, iPass, iConvexMode, adWidthLimit, adAngleLimit,
                                                         adLengthLimit, pzFace, d, pbFlag, z.adWidth, z.adAngle,
                                                         z.adLength, &n1, &apz1, &n2, &apz2, z.apzEnd,
                                                         &z.iConvexity, &z.bFound);
            // Taken over before the return code is tested, so the arrays are freed on the failure
            // path as well.
            z.vSide1 = st_Adopt(n1, apz1);
            z.vSide2 = st_Adopt(n2, apz2);
            // A failed step in one direction fails the whole call, even if the other direction
            // already found a chamfer.
            if (iRc != 0)
                return ax_Fail(acName, 21 + d, "sp_CheckChamferFaceCondition");
        }
        if (az[0].bFound == 0 && az[1].bFound == 0)
            return 0;
        int iChosen = az[0].bFound != 0 ? 0 : 1;
        // When both directions qualify, the one with the smaller maximum width is taken as running
        // across the chamfer: widths of 2 in direction 0 and 5 in direction 1 choose 0. Equal
        // widths choose 1.
        if (az[0].bFound != 0 && az[1].bFound != 0)
            iChosen = az[1].adWidth[1] > az[0].adWidth[1] ? 0 : 1;
        const StChamfer& z = az[iChosen];
        if (st_HandOver(z.vSide1, pnSide1, papzSide1) != 0)
            return ax_Fail(acName, 21 + iChosen, "ax_calloc");
        if (st_HandOver(z.vSide2, pnSide2, papzSide2) != 0) {
            // The caller is not expected to free anything after a failure, so the first list is
            // withdrawn together with its count.
            void* pv = *papzSide1;
            ax_free(&pv);
            *papzSide1 = nullptr;
            *pnSide1 = 0;
            return ax_Fail(acName, 21 + iChosen, "ax_calloc");
        }
        std::copy(z.adWidth, z.adWidth + 2, adWidth);
        std::copy(z.adAngle, z.adAngle + 4, adAngle);
        std::copy(z.adLength, z.adLength + 4, adLength);
        apzEndEdge[0] = z.apzEnd[0];
        apzEndEdge[1] = z.apzEnd[1];
        *piConvexity = z.iConvexity;
        *piDir = iChosen;
        *pbFound = 1;
        return 0;
    });
}

// The entry for one face; *piResult becomes 1 when the face carries a chamfer-face attribute, be
// it an earlier one or one made here. The tests on attributes and loops come first because they
// are cheap and spare the geometric work.
int sp_CheckChamferFace(AX_ELEMENT* pzFace, int iPass, const double adWidthLimit[2], const double adAngleLimit[2],
                        const double adLengthLimit[2], int iDirChoice, double dAngleSetting, int* piResult)
{
    static const char* const acName = "sp_CheckChamferFace";
    if (piResult == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *piResult = 0;
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 1, "ax_GetTol");
        AX_ELEMENT* pzAttr = nullptr;
        if (sp_GetRelatedChamferFaceAttr(pzFace, &pzAttr) != 0)
            return ax_Fail(acName, 2, "sp_GetRelatedChamferFaceAttr");
        // An existing attribute settles the matter; the face is not measured again against the
        // limits of this call.
        if (pzAttr != nullptr) {
            *piResult = 1;
            return 0;
        }
        int nLoop = 0;
        if (ax_gnlpfc(pzFace, &nLoop) != 0)
            return ax_Fail(acName, 3, "ax_gnlpfc");
        // A face with inner loops is not considered. The sampling and width steps read the first
        // loop alone and would overlook a hole.
        if (nLoop > 1)
            return 0;
        AX_ELEMENT* pzCorner = nullptr;
        if (sp_GetRelatedChamferCornerAttr(pzFace, &pzCorner) != 0)
            return ax_Fail(acName, 4, "sp_GetRelatedChamferCornerAttr");
        if (pzCorner != nullptr)
            return 0;
        int bInvalid = 0;
        if (sp_IsInvalidChamferFace(pzFace, &bInvalid) != 0)
            return ax_Fail(acName, 5, "sp_IsInvalidChamferFace");
        if (bInvalid != 0)
            return 0;
        // A failure here is only a warning and the check goes on. The call must stay ahead of the
        // geometric tests, which depend on the parameter directions of the surface.
        if (const int iRc = sp_RotatePlaneAxis4ChamferCheck(pzFace))
            ax_Warn(acName, iRc, "sp_RotatePlaneAxis4ChamferCheck");

        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
            return ax_Fail(acName, 11, "ax_GetFaceTSur");
        NF_SURFACE* pzSurface = nullptr;
        // This just makes sure that a geometry exists; the pointer is fetched anew in
        // sp_CheckChamferFaceCondition.
        if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 12, "ax_GetTSurGeometryPtr");

        int iDir = -1, bFound = 0, iConvexity = 0, n1 = 0, n2 = 0;
        double adWidth[2], adAngle[4], adLength[4];
        AX_ELEMENT** apz1 = nullptr;
        AX_ELEMENT** apz2 = nullptr;
        AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
        const int iRc = sp_CheckChamferFaceCondition2(adTol, iPass, 0, adWidthLimit, adAngleLimit, adLengthLimit,
                                                      pzFace, iDirChoice, &iDir, nullptr, adWidth, adAngle, adLength,
                                                      &n1, &apz1, &n2, &apz2, apzEnd, &iConvexity, &bFound);
        // From here the vectors own the lists, so each return below releases them.
        const std::vector<AX_ELEMENT*> vSide1 = st_Adopt(n1, apz1), vSide2 = st_Adopt(n2, apz2);
        if (iRc != 0)
            return ax_Fail(acName, 21, "sp_CheckChamferFaceCondition2");
        if (bFound == 0)
            return 0;
        // The two side angles and the angle at the cut-off corner sum to 180 degrees, so this
        // demands at least dAngleSetting at that corner. With a setting of 60, maxima of 45 and 45
        // pass, while 70 and 70 exceed 120 and are refused. The maxima may come from different
        // samples. Settings outside 0 to 180 turn the test off.
        if (dAngleSetting > 0.0 && dAngleSetting < 180.0 && adAngle[1] + adAngle[3] > 180.0 - dAngleSetting)
            return 0;
        AX_ELEMENT* pzNew = nullptr;
        // n1 and n2 count pairs, so the vectors hold twice as many pointers.
        if (sp_CreateChamferFaceAttr(pzFace, iDir, adWidth, adAngle, adLength, n1, vSide1.data(), n2, vSide2.data(),
                                     apzEnd, iConvexity, &pzNew) != 0)
            return ax_Fail(acName, 31, "sp_CreateChamferFaceAttr");
        *piResult = 1;
        return 0;
    });
}

// The variant without a corner-angle demand: -1.0 lies outside the range in which that test
// applies.
int sp_CheckChamferFace(AX_ELEMENT* pzFace, int iPass, const double adWidthLimit[2], const double adAngleLimit[2],
                        const double adLengthLimit[2], int iDirChoice, int* piResult)
{
    return sp_CheckChamferFace(pzFace, iPass, adWidthLimit, adAngleLimit, adLengthLimit, iDirChoice, -1.0, piResult);
}
