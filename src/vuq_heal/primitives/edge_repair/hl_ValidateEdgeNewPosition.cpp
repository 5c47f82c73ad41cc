/*
 * Tests whether an edge can move to a new curve without crossing or passing over other edges of
 * the given faces. For each face the loops are sampled into polylines, a mean plane is laid
 * through the samples, and the polylines are compared in the plane's 2D coordinates. The new curve
 * is checked first if asked for, then trace lines from the old curve to the new one; if a trace
 * crosses, the current curve is checked too, to tell a jump from an edge that already crosses its
 * loops. The plane has to be built in the order centre, normal, U and V before any 2D coordinate
 * can be used.
 */
#include "vuq_heal/primitives/edge_repair/hl_ValidateEdgeNewPosition.h"

#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/it/itCvCv2d.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const char* const NAME = "hl_ValidateEdgeNewPosition";
const char* const NAME_FACE = "st_ValidateEdgeNewPositionForOneFace";
// A fraction of a segment's length, not a distance: on a segment of length 10 a crossing within
// 0.1 of either end is ignored. This keeps polylines that merely touch at their ends from counting
// as crossing.
constexpr double kMargin = 0.01;
// Has to stay above 1, because the trace parameter is divided by kTraceCount - 1.
constexpr int kTraceCount = 8;
// Sampling factor for the old and new curve, against 1 for loop edges. For a non-rational curve of
// order 4 the sampler is asked for 5 * 4 * 2 = 40 instead of 8.
constexpr int kCurveFactor = 5;

// adProjected and adUv mean nothing until st_Project has filled them. The tag of a polyline's
// first sample stands for the whole polyline when the edge's own samples are to be skipped.
struct Sample {
    double adPoint[3] = {0, 0, 0};
    const AX_ELEMENT* pzTag = nullptr;  // the edge sampled, null for a free curve
    double adProjected[3] = {0, 0, 0};
    double adUv[2] = {0, 0};
};
using Polyline = std::vector<Sample>;
using LoopSamples = std::vector<std::vector<Polyline>>;

// Once filled, adNormal, adU and adV are unit vectors at right angles, with adV = adNormal x adU,
// so counter-clockwise in the 2D coordinates is counter-clockwise seen against the normal.
struct Plane {
    double adCentre[3] = {0, 0, 0};
    double adNormal[3] = {0, 0, 0};
    double adU[3] = {0, 0, 0};
    double adV[3] = {0, 0, 0};
};

// Holds a list from the element layer until the end of the scope.
template <class T>
struct Freed {
    T* p = nullptr;
    int n = 0;
    Freed() = default;
    Freed(const Freed&) = delete;
    Freed& operator=(const Freed&) = delete;
    ~Freed()
    {
        void* pv = p;
        if (pv != nullptr)
            ax_free(&pv);
    }
};

// Owns a curve made by nwCpyNbs and releases it on each way out, early error returns included;
// copying is barred because two owners would free the same curve twice.
struct CurveCopy {
    NW_CURVE* p = nullptr;
    CurveCopy() = default;
    CurveCopy(const CurveCopy&) = delete;
    CurveCopy& operator=(const CurveCopy&) = delete;
    ~CurveCopy()
    {
        if (p != nullptr)
            nwFreNbs(&p);
    }
};

double st_Dist(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

void st_Cross(const double a[3], const double b[3], double c[3])
{
    c[0] = a[1] * b[2] - a[2] * b[1];
    c[1] = a[2] * b[0] - a[0] * b[2];
    c[2] = a[0] * b[1] - a[1] * b[0];
}

double st_Dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Sample points of a curve at the parameters of its knot spans.
int st_CreateSamplePointsOnCurve(const double adTol[3], const NW_CURVE* pzCurve, const AX_ELEMENT* pzTag, int nFactor,
                                 bool bDropFirst, bool bDropLast, Polyline* pvOut)
{
    static const char* const acName = "st_CreateSamplePointsOnCurve";
    int iOrder = 0, bRational = 0;
    if (ac_GetNbcOrder(pzCurve, &iOrder) != 0 || ac_GetNbcRational(pzCurve, &bRational) != 0)
        return ax_Fail(acName, 12, "ac_GetNbcOrder");
    NW_CURVE* pzMutable = const_cast<NW_CURVE*>(pzCurve);  // read only by the sampler and the evaluator
    Freed<double> zParam;
    if (gm_SamplePointsOnCurve(adTol[1], pzMutable, nFactor * iOrder * (bRational ? 4 : 2), &zParam.n, &zParam.p) !=
        0)
        return ax_Fail(acName, 13, "gm_SamplePointsOnCurve");
    pvOut->clear();
    for (int i = 0; i < zParam.n; ++i) {
        // Dropping both ends of a curve with two samples leaves an empty polyline, which is why
        // later code checks for empty before it reads the first sample.
        if ((i == 0 && bDropFirst) || (i == zParam.n - 1 && bDropLast))
            continue;
        Sample z;
        z.pzTag = pzTag;
        if (ax_gtptvc(adTol, 0, zParam.p[i], pzMutable, z.adPoint, nullptr, nullptr) != 0)
            return ax_Fail(acName, 14, "ax_gtptvc");
        pvOut->push_back(z);
    }
    return 0;
}

// Builds one polyline for each non-degenerate edge use, in loop order and loop direction. The edge
// under test is sampled as well: its points help to place the plane, and its tag keeps it out of
// the crossing tests.
int st_CreateSamplePointsOnFaceLoops(const double adTol[3], AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge, LoopSamples* pz)
{
    static const char* const acName = "st_CreateSamplePointsOnFaceLoops";
    Freed<AX_ELEMENT*> zLoop;
    if (ax_GetFaceAllLoop(pzFace, &zLoop.n, &zLoop.p) != 0 || zLoop.n <= 0 || zLoop.p == nullptr)
        return ax_Fail(acName, 12, "face without any loop");
    AX_ELEMENT *pzV1 = nullptr, *pzV2 = nullptr;
    if (ax_GetEdgeVertices(pzEdge, &pzV1, &pzV2) != 0)
        return ax_Fail(acName, 27, "ax_GetEdgeVertices");
    // Vertices are compared by identity, not by position. Neighbours lose their sample at a vertex
    // shared with the tested edge, so the contact there is not taken for a crossing.
    auto own = [&](AX_ELEMENT* pzV) { return pzV != nullptr && (pzV == pzV1 || pzV == pzV2); };
    for (int l = 0; l < zLoop.n; ++l) {
        Freed<AX_ELEMENT*> zUvc;
        if (ax_GetAllElement(zLoop.p[l], AX_LIST_LOOP_UVC, &zUvc.n, &zUvc.p) != 0)
            return ax_Fail(acName, 21, "ax_GetAllElement");
        std::vector<Polyline> vLoop;
        for (int i = 0; i < zUvc.n; ++i) {
            int iDir = 0;
            if (ax_GetUvcDirectionFlag(zUvc.p[i], &iDir) != 0)
                return ax_Fail(acName, 22, "ax_GetUvcDirectionFlag");
            AX_ELEMENT* pzOf = nullptr;
            if (ax_GetUvcEdge(zUvc.p[i], &pzOf) != 0 || pzOf == nullptr)
                return ax_Fail(acName, 23, "ax_GetUvcEdge");
            AX_ELEMENT* pzCurveElement = nullptr;
            NW_CURVE* pzCurve = nullptr;
            int iDegen = 0;
            if (ax_GetEdgeCurve(pzOf, &pzCurveElement) != 0 || pzCurveElement == nullptr ||
                ax_GetCurveDegenFlag(pzCurveElement, &iDegen) != 0 || ax_GetEdgeGeometryPtr(pzOf, &pzCurve) != 0 ||
                pzCurve == nullptr)
                return ax_Fail(acName, 26, "ax_GetEdgeGeometryPtr");
            // A degenerate edge adds no polyline, so a loop can hold fewer polylines than UV
            // curves.
            if (iDegen == 1)
                continue;
            AX_ELEMENT *pzS = nullptr, *pzE = nullptr;
            if (ax_GetEdgeVertices(pzOf, &pzS, &pzE) != 0)
                return ax_Fail(acName, 27, "ax_GetEdgeVertices");
            Polyline v;
            // The ends are dropped while the samples still run along the curve, so the start
            // vertex belongs to the first sample. After the reversal below the two flags would
            // have to change places.
            if (st_CreateSamplePointsOnCurve(adTol, pzCurve, pzOf, 1, own(pzS), own(pzE), &v) != 0)
                return ax_Fail(acName, 28, "st_CreateSamplePointsOnCurve");
            // The samples have to follow the loop, because both the sign of the plane normal and
            // the left and right sides in the trace test come from their order.
            if (iDir == -1)
                std::reverse(v.begin(), v.end());
            else if (iDir != 1)
                return ax_Fail(acName, 29, "this case is not supported");
            vLoop.push_back(std::move(v));
        }
        pz->push_back(std::move(vLoop));
    }
    return 0;
}

// Averages the samples, leaving out any that lies within adTol[0] of the last one counted, so the
// common end of two successive edges does not weigh double. For x values 0, 0, 1 the centre is
// 0.5, not 1/3. Without samples the centre is the origin.
void st_CalcCentralPoint(const double adTol[3], const LoopSamples& z, double adCentre[3])
{
    const Sample* pzLast = nullptr;
    double adSum[3] = {0, 0, 0};
    int n = 0;
    for (const std::vector<Polyline>& vLoop : z)
        for (const Polyline& v : vLoop)
            for (const Sample& s : v)
                if (pzLast == nullptr || st_Dist(s.adPoint, pzLast->adPoint) >= adTol[0]) {
                    pzLast = &s;
                    for (int k = 0; k < 3; ++k)
                        adSum[k] += s.adPoint[k];
                    ++n;
                }
    for (int k = 0; k < 3; ++k)
        adCentre[k] = n > 0 ? adSum[k] / n : 0.0;
}

// The mean turning direction of the loop samples around the centre; false
// when it vanishes (collinear samples, a face seen edge-on).
bool st_CalcNormalVecForSamplePoints(const double adTol[3], const LoopSamples& z, const double adCentre[3],
                                     double adNormal[3])
{
    double adSum[3] = {0, 0, 0};
    int n = 0;
    for (const std::vector<Polyline>& vLoop : z)
        for (const Polyline& v : vLoop) {
            if (v.empty())
                continue;
            const Sample* pzPrev = &v[0];
            for (size_t i = 1; i < v.size(); ++i) {
                const Sample& c = v[i];
                double d1[3], d2[3];
                for (int k = 0; k < 3; ++k) {
                    d1[k] = c.adPoint[k] - pzPrev->adPoint[k];
                    d2[k] = c.adPoint[k] - adCentre[k];
                }
                const double l1 = std::sqrt(st_Dot(d1, d1)), l2 = std::sqrt(st_Dot(d2, d2));
                // pzPrev stays where it is on a skipped sample, so a run of very short steps adds
                // up until the chord is long enough to give a direction.
                if (l1 < adTol[0] || l2 < adTol[0])
                    continue;
                for (int k = 0; k < 3; ++k) {
                    d1[k] /= l1;
                    d2[k] /= l2;
                }
                double c3[3];
                // Radius cross travel points to the side from which the loop runs
                // counter-clockwise. With the centre at the origin, a step from (1, 0) to (1, 1)
                // has the radius (0.71, 0.71) and the travel (0, 1), which gives +0.71 along z.
                // Both vectors have unit length, so long steps do not outweigh short ones.
                st_Cross(d2, d1, c3);
                for (int k = 0; k < 3; ++k)
                    adSum[k] += c3[k];
                ++n;
                pzPrev = &c;
            }
        }
    if (n == 0)
        return false;
    for (int k = 0; k < 3; ++k)
        adSum[k] /= n;
    const double l = std::sqrt(st_Dot(adSum, adSum));
    // Contributions of opposite sense cancel, so a short mean says that the loops have no clear
    // turning direction; dividing by it would give an arbitrary normal.
    if (l < adTol[0] || l < adTol[1])
        return false;
    for (int k = 0; k < 3; ++k)
        adNormal[k] = adSum[k] / l;
    return true;
}

// Drops the point along the unit normal and measures its foot from the centre. With centre (0, 0,
// 1), normal z, U = x and V = y, the point (2, 3, 5) has height 4, foot (2, 3, 1) and coordinates
// (2, 3).
void st_Project(const Plane& zPlane, Sample& s)
{
    double d[3];
    for (int k = 0; k < 3; ++k)
        d[k] = s.adPoint[k] - zPlane.adCentre[k];
    const double h = st_Dot(d, zPlane.adNormal);
    for (int k = 0; k < 3; ++k) {
        s.adProjected[k] = s.adPoint[k] - h * zPlane.adNormal[k];
        d[k] = s.adProjected[k] - zPlane.adCentre[k];
    }
    s.adUv[0] = st_Dot(d, zPlane.adU);
    s.adUv[1] = st_Dot(d, zPlane.adV);
}

// Points U at the first sample whose foot is clear of the centre. Which sample that is does not
// matter, since turning the axes in the plane changes neither crossings nor sides. It fails only
// when no foot is at least adTol[0] away.
bool st_ChooseUvDirectionsOnPlane(const double adTol[3], const LoopSamples& z, Plane* pzPlane)
{
    for (const std::vector<Polyline>& vLoop : z)
        for (const Polyline& v : vLoop)
            for (Sample s : v) {
                if (st_Dist(s.adPoint, pzPlane->adCentre) < adTol[0])
                    continue;
                // U and V are still zero here, so only adProjected is of use; s is a copy and the
                // loop samples stay unprojected.
                st_Project(*pzPlane, s);
                const double l = st_Dist(s.adProjected, pzPlane->adCentre);
                if (l < adTol[0])
                    continue;
                for (int k = 0; k < 3; ++k)
                    pzPlane->adU[k] = (s.adProjected[k] - pzPlane->adCentre[k]) / l;
                st_Cross(pzPlane->adNormal, pzPlane->adU, pzPlane->adV);
                return true;
            }
    return false;
}

// Plain counts a crossing within the margins. Trace also looks at where the second polyline point
// ends up relative to the loop segment, so it suits only lines that run from the old position to
// the new.
enum class Mode { Plain, Trace };

// Whether two polylines cross in the plane coordinates, with margins at
// the ends of each segment.
int st_IntersectTwoPolylines(const double adTol[3], const Polyline& a, const Polyline& b, double dMarginA,
                             double dMarginB, Mode eMode, bool* pbCross)
{
    static const char* const acName = "st_IntersectTwoPolylines";
    *pbCross = false;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    auto len = [](const double* p, const double* q) { return std::hypot(q[0] - p[0], q[1] - p[1]); };
    for (size_t i = 1; i < a.size(); ++i) {
        const double* p0 = a[i - 1].adUv;
        const double* p1 = a[i].adUv;
        // This also passes over a trace whose two points coincide, as where the new curve does not
        // move the edge.
        if (len(p0, p1) < adTol[0])
            continue;
        for (size_t j = 1; j < b.size(); ++j) {
            const double* q0 = b[j - 1].adUv;
            const double* q1 = b[j].adUv;
            if (len(q0, q1) < adTol[0])
                continue;
            const double adSeg1[4] = {p0[0], p0[1], p1[0], p1[1]};
            const double adSeg2[4] = {q0[0], q0[1], q1[0], q1[1]};
            double s = 0, t = 0, adPnt[2] = {0, 0};
            int32_t bCollinear = 0, bFound = 0;
            const int iRc = itLineLine2D_2(adSeg1, adSeg2, 0.0, 0.0, &zTol, &s, &t, adPnt, &bCollinear, &bFound);
            // The answer -1 means no usable intersection for this pair and the search goes on;
            // other non-zero codes end the test.
            if (iRc == -1)
                continue;
            if (iRc != 0)
                return ax_Fail(acName, 11, "itLineLine2D_2");
            // s runs along the segment of a and t along that of b, each from 0 to 1. With a margin
            // of 0.01 a crossing at s = 0.005 is dropped and one at s = 0.5 counts; with a margin
            // of 0 the segment's end points count too.
            if (bCollinear || !bFound || s < dMarginA || s > 1.0 - dMarginA || t < dMarginB || t > 1.0 - dMarginB)
                continue;
            if (eMode == Mode::Plain) {
                *pbCross = true;
                return 0;
            }
            // A trace ending on the loop segment's line moves onto it, not
            // over it; one that ends on its right-hand side crosses.
            const double adDir[2] = {q1[0] - q0[0], q1[1] - q0[1]};
            double adFoot[2], dDist = 0.0;
            if (hxPntLineDist2D(adTol[1], p1, q0, adDir, adFoot, &dDist) != 0)
                return ax_Fail(acName, 12, "hxPntLineDist2D");
            if (adTol[2] > dDist)
                continue;
            const double adTrace[3] = {p1[0] - p0[0], p1[1] - p0[1], 0.0};
            const double adFirst[3] = {adDir[0], adDir[1], 0.0};
            const double adLeft[3] = {-adDir[1], adDir[0], 0.0};
            double dAngle = 0.0;
            // The angle is taken from the segment's direction towards its left side. For a segment
            // along (1, 0), a trace along (0, -1) has 3/2 pi and crosses, while one along (0, 1)
            // has pi/2 and does not. On a counter-clockwise loop that means leaving the enclosed
            // area counts and entering it does not.
            if (hxVecRad2(adTol[1], adTrace, adFirst, adLeft, &dAngle) != 0)
                return ax_Fail(acName, 13, "hxVecRad2");
            if (dAngle > M_PI) {
                *pbCross = true;
                return 0;
            }
        }
    }
    return 0;
}

int st_IntersectPolylineWithEdges(const double adTol[3], const Polyline& v, const LoopSamples& z,
                                  const AX_ELEMENT* pzEdge, double dMarginA, double dMarginB, Mode eMode,
                                  bool* pbCross)
{
    static const char* const acName = "st_IntersectPolylineWithEdges";
    *pbCross = false;
    for (const std::vector<Polyline>& vLoop : z)
        for (const Polyline& w : vLoop) {
            // Without the tag test the edge would be found crossing itself. A closed face can use
            // the same edge twice in its loops, and both uses are passed over.
            if (w.empty() || w[0].pzTag == pzEdge)
                continue;
            if (st_IntersectTwoPolylines(adTol, v, w, dMarginA, dMarginB, eMode, pbCross) != 0)
                return ax_Fail(acName, 25, "st_IntersectTwoPolylines");
            if (*pbCross)
                return 0;
        }
    return 0;
}

// Eight trace lines from the current curve to the new one at equal
// normalised parameters, on copies so that neither curve is touched.
int st_CreateTraceLinesForNewPosition(const double adTol[3], AX_ELEMENT* pzEdge, const NW_CURVE* pzNewCurve,
                                      std::vector<Polyline>* pvTrace)
{
    static const char* const acName = "st_CreateTraceLinesForNewPosition";
    NW_CURVE* pzCurrent = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurrent) != 0 || pzCurrent == nullptr)
        return ax_Fail(acName, 21, "ax_GetEdgeGeometryPtr");
    CurveCopy zOld, zNew;
    // Normalising changes the curve it is given, hence the copies: the edge's geometry and the
    // caller's curve have to keep their parameters.
    if (nwCpyNbs(pzCurrent, &zOld.p) != 0 || ax_NormalizeCurve(zOld.p) != 0)
        return ax_Fail(acName, 31, "ax_NormalizeCurve");
    if (nwCpyNbs(pzNewCurve, &zNew.p) != 0 || ax_NormalizeCurve(zNew.p) != 0)
        return ax_Fail(acName, 34, "ax_NormalizeCurve");
    double t0 = 0, t1 = 1, s0 = 0, s1 = 1;
    ac_GetNbcParamRange(zOld.p, &t0, &t1);
    ac_GetNbcParamRange(zNew.p, &s0, &s1);
    for (int k = 0; k < kTraceCount; ++k) {
        // f runs 0, 1/7, 2/7 up to 1, so both curve ends are traced. Points are paired by
        // parameter, so the new curve has to run the same way as the old; a reversed one would tie
        // each start to the other end.
        const double f = static_cast<double>(k) / (kTraceCount - 1);
        // The old position comes first and the new one second; the trace test judges the side by
        // the second point.
        Polyline v(2);
        if (ax_gtptvc(adTol, 0, t0 + f * (t1 - t0), zOld.p, v[0].adPoint, nullptr, nullptr) != 0)
            return ax_Fail(acName, 32, "ax_gtptvc");
        if (ax_gtptvc(adTol, 0, s0 + f * (s1 - s0), zNew.p, v[1].adPoint, nullptr, nullptr) != 0)
            return ax_Fail(acName, 35, "ax_gtptvc");
        pvTrace->push_back(std::move(v));
    }
    return 0;
}

// One face: 0 with *piState 0, 1, 2 or -1 (the current curve already
// crosses the loops); -1 as the result when no plane can be fitted.
int st_ValidateEdgeNewPositionForOneFace(const double adTol[3], AX_ELEMENT* pzEdge, const NW_CURVE* pzNewCurve,
                                         int bCheckCurve, AX_ELEMENT* pzFace, int* piState)
{
    *piState = HL_POSITION_ACCEPTABLE;
    LoopSamples zLoops;
    if (st_CreateSamplePointsOnFaceLoops(adTol, pzFace, pzEdge, &zLoops) != 0)
        return ax_Fail(NAME_FACE, 11, "st_CreateSamplePointsOnFaceLoops");
    Plane zPlane;
    st_CalcCentralPoint(adTol, zLoops, zPlane.adCentre);
    // Not reported as an error: the caller takes -1 for an undecided face and goes on.
    if (!st_CalcNormalVecForSamplePoints(adTol, zLoops, zPlane.adCentre, zPlane.adNormal))
        return -1;
    if (!st_ChooseUvDirectionsOnPlane(adTol, zLoops, &zPlane))
        return ax_Fail(NAME_FACE, 25, "can not choose UV directions on the plane");
    // The edge's own polylines keep zero coordinates. That does no harm as long as
    // st_IntersectPolylineWithEdges skips the same tag, so the two conditions have to stay alike.
    for (std::vector<Polyline>& vLoop : zLoops)
        for (Polyline& v : vLoop)
            if (!v.empty() && v[0].pzTag != pzEdge)
                for (Sample& s : v)
                    st_Project(zPlane, s);
    // Serves the new and the current curve alike; iSample and iTest are only the error codes, so a
    // failure still tells which of the two was being examined. Margins on both sides let a curve
    // touch a loop edge at its end.
    auto crossesLoops = [&](const NW_CURVE* pzCurve, int iSample, int iTest, bool* pbCross) {
        Polyline v;
        if (st_CreateSamplePointsOnCurve(adTol, pzCurve, nullptr, kCurveFactor, false, false, &v) != 0)
            return ax_Fail(NAME_FACE, iSample, "st_CreateSamplePointsOnCurve");
        for (Sample& s : v)
            st_Project(zPlane, s);
        if (st_IntersectPolylineWithEdges(adTol, v, zLoops, pzEdge, kMargin, kMargin, Mode::Plain, pbCross) != 0)
            return ax_Fail(NAME_FACE, iTest, "st_IntersectPolylineWithEdges");
        return 0;
    };
    if (bCheckCurve) {
        bool bCross = false;
        if (const int iRc = crossesLoops(pzNewCurve, 31, 33, &bCross))
            return iRc;
        if (bCross) {
            *piState = HL_POSITION_CROSSES_EDGE;
            return 0;
        }
    }
    std::vector<Polyline> vTrace;
    if (st_CreateTraceLinesForNewPosition(adTol, pzEdge, pzNewCurve, &vTrace) != 0)
        return ax_Fail(NAME_FACE, 41, "st_CreateTraceLinesForNewPosition");
    bool bCross = false;
    for (Polyline& v : vTrace) {
        for (Sample& s : v)
            st_Project(zPlane, s);
        // The trace keeps its margin, since it may start on a neighbouring edge. The loop side has
        // none, because a trace through the corner between two segments would otherwise slip past
        // both.
        if (st_IntersectPolylineWithEdges(adTol, v, zLoops, pzEdge, kMargin, 0.0, Mode::Trace, &bCross) != 0)
            return ax_Fail(NAME_FACE, 43, "st_IntersectTraceLinesWithEdges");
        if (bCross)
            break;
    }
    if (!bCross)
        return 0;
    NW_CURVE* pzCurrent = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurrent) != 0 || pzCurrent == nullptr)
        return ax_Fail(NAME_FACE, 51, "ax_GetEdgeGeometryPtr");
    // An edge that crosses its loops before the move gives no sound side to start from, so a
    // crossing trace proves no jump and the face stays undecided.
    bool bAlready = false;
    if (const int iRc = crossesLoops(pzCurrent, 52, 54, &bAlready))
        return iRc;
    *piState = bAlready ? HL_POSITION_UNDECIDED : HL_POSITION_JUMPS_EDGE;
    return 0;
}

}  // namespace

// *piState is written only when a face has no plane or shows a crossing or a jump, so the caller
// has to preset it, as hl_ValidateEdgeJumping does with HL_POSITION_ACCEPTABLE.
int hl_ValidateEdgeNewPosition(const double adTol[3], AX_ELEMENT* pzEdge, const NW_CURVE* pzNewCurve, int bCheckCurve,
                               int nFace, AX_ELEMENT* const* apzFace, int* piState)
{
    return KXU_GUARD_RC(NAME, 99, [&] {
        if (adTol == nullptr || pzEdge == nullptr || pzNewCurve == nullptr || apzFace == nullptr || nFace < 1 ||
            apzFace[0] == nullptr || piState == nullptr)
            return ax_Fail(NAME, 11, "illegal input");
        for (int i = 0; i < nFace; ++i) {
            // Null entries are skipped from the second on; a null first entry is refused above as
            // illegal input.
            if (apzFace[i] == nullptr)
                continue;
            int iFace = HL_POSITION_ACCEPTABLE;
            const int iRc = st_ValidateEdgeNewPositionForOneFace(adTol, pzEdge, pzNewCurve, bCheckCurve, apzFace[i],
                                                                 &iFace);
            // The loop goes on, because a later face can still prove a crossing or a jump, which
            // then replaces the undecided state.
            if (iRc == -1) {
                *piState = HL_POSITION_UNDECIDED;
                continue;
            }
            if (iRc != 0)
                return ax_Fail(NAME, 15, "st_ValidateEdgeNewPositionForOneFace");
            // The first face with a definite objection settles the result. With faces that answer
            // no plane, acceptable and jump in this order, the state ends as a jump.
            if (iFace == HL_POSITION_CROSSES_EDGE || iFace == HL_POSITION_JUMPS_EDGE) {
                *piState = iFace;
                return 0;
            }
        }
        return 0;
    });
}
