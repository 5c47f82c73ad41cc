/*
 * Decides whether the seam of a face's base surface lies badly against the face's own edges and
 * vertices, and turns the surface until it does not. sm_CheckSeamRotateNeccesity2 drives this: it
 * asks sp_CheckSeamRotateNeccesity, takes the next angle from sp_GetRotationDegree, rotates and
 * asks again. The question goes to checks chosen by surface form, then to
 * sp_CheckDuplicateSeamSphere if those found nothing. The checks report failure by return value
 * and their answer through a flag they clear beforehand. They build the seam curves anew, so the
 * curves follow the surface's current position.
 */
#include "vuq_seam/sm_CheckSeamRotateNeccesity.h"

#include "vuq_access/element_access/geometry_topology/ac_FreeNbcArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/factory/ax_GetAllNonDegenUvcInLoop.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceAllVertex.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceCloseFlag.h"
#include "vuq_geometry/interface/query/curve/gm_CheckDuplicateNbs.h"
#include "vuq_geometry/interface/query/curve/gm_CheckOnNbs.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/check/gm_ItNbNb2.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_seam/sm_CheckNeighborSeamPoint.h"
#include "vuq_seam/sm_CreateSeamCurveOnSurface.h"
#include "vuq_seam/sm_IsPointOnLoop.h"
#include "vuq_seam/sm_RotateBaseSurface.h"
#include "vuq_seam/sm_SeamGeometry.h"
#include "vuq_seam/st_ModifyIntersection.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_seam/sm_PutBackBaseSurface.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuLocale.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vec3_internal.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// Most pairs Meetings can take from one intersection; its stack buffer holds two parameters a
// pair, 200 doubles.
const int MAX_MEETINGS = 100;
const double PI = 3.14159265358979323846;
const int CURVE_FORM_LINE = 1;

// Owns an array handed out by the ax_ getters and frees it on every return path. Do not copy it:
// two holders of one pointer would free it twice.
template <class T> struct AxArray {
    T* p = nullptr;
    ~AxArray() { ax_free(reinterpret_cast<void**>(&p)); }
};

// Owns the result of sm_CreateSeamCurveOnSurface. The curves are freed by count, so n must stay
// the number that belongs to ap; like AxArray it must not be copied.
struct SeamCurves {
    int n = 0;
    NW_CURVE** ap = nullptr;
    int* aiDir = nullptr;
    ~SeamCurves()
    {
        ac_FreeNbcArray2(n, &ap);
        ax_free(reinterpret_cast<void**>(&aiDir));
    }
};

// The nearest distance of a point from the seam curves.
int DistanceToSeams(const SeamCurves& s, const double adPoint[3], double* pd)
{
    *pd = -1.0;
    // Without any curve the result stays -1. Callers therefore test dist >= 0 before they compare
    // with their limit, or a face without seam curves would look like a hit.
    for (int i = 0; i < s.n; ++i) {
        double d = 0.0;
        if (sm_PointCurveDistance(s.ap[i], adPoint, &d) != 0)
            return 1;
        if (*pd < 0.0 || d < *pd)
            *pd = d;
    }
    return 0;
}

// The uv-curves of all loops of the face, in loop order.
int FaceUvcs(AX_ELEMENT* pzFace, std::vector<AX_ELEMENT*>* pv, int iLoopCode, int iUvcCode, const char* acName)
{
    // Failures are logged under the caller's name with the codes it passed in, so callers return
    // the result unchanged instead of logging again.
    int nLoop = 0;
    AxArray<AX_ELEMENT*> loops;
    if (ax_GetFaceAllLoop(pzFace, &nLoop, &loops.p) != 0)
        return ax_Fail(acName, iLoopCode, "ax_GetFaceAllLoop");
    for (int l = 0; l < nLoop; ++l) {
        int nUvc = 0;
        AxArray<AX_ELEMENT*> uvcs;
        if (ax_GetLoopAllUVc(loops.p[l], &nUvc, &uvcs.p) != 0)
            return ax_Fail(acName, iUvcCode, "ax_GetLoopAllUVc");
        pv->insert(pv->end(), uvcs.p, uvcs.p + nUvc);
    }
    return 0;
}

using hx::Dot;

// Meetings of two curves, each refined.
int Meetings(const double adTol[3], const NW_CURVE* pzC1, const NW_CURVE* pzC2, std::vector<std::array<double, 2>>* pv)
{
    // n goes in as the capacity of adPairs and comes back as the number of pairs found. Pair k
    // sits at 2k (parameter on pzC1) and 2k + 1 (parameter on pzC2).
    int n = MAX_MEETINGS;
    double adPairs[2 * MAX_MEETINGS];
    if (gm_ItNbNb2(adTol[2], -1.0, pzC1, pzC2, &n, adPairs) != 0)
        return 1;
    for (int k = 0; k < n; ++k) {
        double t1 = adPairs[2 * k], t2 = adPairs[2 * k + 1];
        // The return value is not looked at: the pair is kept with whatever parameters the call
        // leaves in t1 and t2.
        st_ModifyIntersection(adTol, pzC1, pzC2, &t1, &t2);
        pv->push_back({t1, t2});
    }
    return 0;
}

// The points of an edge's start and end vertices. 0; 1 the vertices; 2 a
// vertex point.
int st_GetEdgeVertexCod(AX_ELEMENT* pzEdge, double adStart[3], double adEnd[3])
{
    AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
    if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0 || pzStart == nullptr || pzEnd == nullptr)
        return 1;
    if (ax_GetVertexGeometry(pzStart, adStart) != 0 || ax_GetVertexGeometry(pzEnd, adEnd) != 0)
        return 2;
    return 0;
}

} // namespace

// Distance from a point to the unbounded line through A and B. Coinciding A and B give no
// direction and fail with 1.
int sp_PointLineDist(const double adPoint[3], const double adA[3], const double adB[3], double* pdDist)
{
    double adDir[3], adRel[3];
    for (int k = 0; k < 3; ++k) {
        adDir[k] = adB[k] - adA[k];
        adRel[k] = adPoint[k] - adA[k];
    }
    const double dLen2 = Dot(adDir, adDir);
    if (dLen2 <= 0.0)
        return ax_Fail("sp_PointLineDist", 1, "direction vector is zero");
    // s is not clamped to 0..1, so the foot may lie outside the segment. For A (0,0,0), B (2,0,0)
    // and point (5,3,0), s = 10 / 4 = 2.5, the foot is (5,0,0) and the distance 3.
    const double s = Dot(adRel, adDir) / dLen2;
    double adFoot[3];
    for (int k = 0; k < 3; ++k)
        adFoot[k] = adA[k] + s * adDir[k];
    *pdDist = sm_Distance(adPoint, adFoot);
    return 0;
}

// Sets 1 for the start of the curve, 2 for its end and 0 for a place in between. The parameter is
// compared first with adTol[1]; only if that misses are points evaluated and compared with
// adTol[0], which catches a t that differs clearly but lies at almost the same place.
int sp_GetTerminalFlag(const double adTol[3], const NW_CURVE* pzCurve, double t, int* piFlag)
{
    static const char* const NAME = "sp_GetTerminalFlag";
    *piFlag = 0;
    double t0 = 0.0, t1 = 0.0;
    if (ac_GetNbcStartParam(pzCurve, &t0) != 0 || ac_GetNbcEndParam(pzCurve, &t1) != 0)
        return ax_Fail(NAME, 110, "ac_GetNbcStartParam");
    if (std::fabs(t - t0) < adTol[1]) {
        *piFlag = 1;
        return 0;
    }
    if (std::fabs(t - t1) < adTol[1]) {
        *piFlag = 2;
        return 0;
    }
    // Only the end in t's half of the range is tried, so a closed curve still gets a definite end.
    // Unlike in sm_CheckIntersectCurveTerminate, the exact middle counts to the end.
    const bool bEnd = t >= 0.5 * (t0 + t1);
    double adEnd[3], adAt[3];
    if (sm_CurvePoint(adTol, bEnd ? t1 : t0, pzCurve, adEnd) != 0 || sm_CurvePoint(adTol, t, pzCurve, adAt) != 0)
        return ax_Fail(NAME, 120, "nwGtPtVc");
    if (sm_Distance(adEnd, adAt) < adTol[0])
        *piFlag = bEnd ? 2 : 1;
    return 0;
}

// Looks for a place where two curves meet almost tangentially and run along each other. Meetings
// at a clear angle are passed over; the first nearly parallel one decides the answer.
int sp_CheckBadCurve(const double adTol[3], const NW_CURVE* pzC1, const NW_CURVE* pzC2, int* pbBad)
{
    static const char* const NAME = "sp_CheckBadCurve";
    *pbBad = 0;
    std::vector<std::array<double, 2>> vMeet;
    if (Meetings(adTol, pzC1, pzC2, &vMeet) != 0)
        return ax_Fail(NAME, 110, "gm_ItNbNb2");
    for (const auto& m : vMeet) {
        double p[3], d1[3], d2[3];
        if (sm_CurvePoint(adTol, m[0], pzC1, p, d1) != 0)
            return ax_Fail(NAME, 210, "nwGtPtVc");
        if (sm_CurvePoint(adTol, m[1], pzC2, p, d2) != 0)
            return ax_Fail(NAME, 220, "nwGtPtVc");
        const double n1 = std::sqrt(Dot(d1, d1)), n2 = std::sqrt(Dot(d2, d2));
        // A derivative this short has no usable direction, and dividing by its length would make
        // the angle meaningless.
        if (n1 < adTol[1])
            return ax_Fail(NAME, 230, "tangent is zero");
        if (n2 < adTol[1])
            return ax_Fail(NAME, 240, "tangent is zero");
        // Rounding can push the cosine just past 1, where acos gives NaN; the comparisons below
        // would then all fail and the meeting would be passed over. The clamp prevents that.
        const double a = std::acos(std::fmax(-1.0, std::fmin(1.0, Dot(d1, d2) / (n1 * n2)))) * 180.0 / PI;
        double dThreshold = 0.0;
        // Angles near 0 and near 180 both mean parallel, since the two curves may run in opposite
        // directions.
        if (std::fabs(a) < 5.0 || std::fabs(180.0 - a) < 5.0) {
            dThreshold = 5.0;
        } else if (std::fabs(a) < 10.0 || std::fabs(180.0 - a) < 10.0) {
            // Between 5 and 10 degrees the angle alone is not enough: gm_CheckOnNbs must also
            // report a nonzero flag. If it fails, the meeting is logged and skipped, not treated
            // as bad.
            int bOn = 0;
            if (gm_CheckOnNbs(adTol, adTol[0], pzC1, pzC2, &bOn) != 0) {
                ax_Warn(NAME, 250, "gm_CheckOnNbs");
                continue;
            }
            if (bOn == 0)
                continue;
            dThreshold = 10.0;
        } else {
            continue;
        }
        int iEnd1 = 0, iEnd2 = 0;
        if (sp_GetTerminalFlag(adTol, pzC1, m[0], &iEnd1) != 0 || sp_GetTerminalFlag(adTol, pzC2, m[1], &iEnd2) != 0)
            return ax_Fail(NAME, 310, "sp_GetTerminalFlag");
        // A nearly parallel touch inside either curve is bad at once. Only when both curves end
        // here can it be a smooth continuation, which the angle below sorts out.
        if (iEnd1 == 0 || iEnd2 == 0) {
            *pbBad = 1;
        } else {
            // Turns the tangent angle into the angle between the directions in which the curves
            // leave the meeting point. Two starts with a = 3 leave side by side: 3 < 5, bad. An
            // end and a start with a = 3 leave in opposite directions: 177, a smooth join, not
            // bad.
            const double dAngle = iEnd1 == iEnd2 ? a : 180.0 - a;
            *pbBad = dAngle < dThreshold ? 1 : 0;
        }
        return 0;
    }
    return 0;
}

// Compares neighbouring meetings in the list: bad when pzC1 makes a long way between two meetings
// that lie close together in space. Fewer than two meetings leave the flag at 0.
int sp_CheckBadIntersection(const double adTol[3], const NW_CURVE* pzC1, const NW_CURVE* pzC2, int* pbBad)
{
    static const char* const NAME = "sp_CheckBadIntersection";
    *pbBad = 0;
    std::vector<std::array<double, 2>> vMeet;
    if (Meetings(adTol, pzC1, pzC2, &vMeet) != 0)
        return ax_Fail(NAME, 110, "gm_ItNbNb2");
    const ZB_TOL zTol = sm_ZbTol(adTol);
    // k + 1 < size() also holds for an empty list, where size() - 1 would wrap round. The minimum
    // and maximum put each pair in ascending order for the length call.
    for (size_t k = 0; k + 1 < vMeet.size(); ++k) {
        const double ta = std::fmin(vMeet[k][0], vMeet[k + 1][0]), tb = std::fmax(vMeet[k][0], vMeet[k + 1][0]);
        double dLen = 0.0, a[3], b[3];
        if (nwLenNbs(&zTol, ta, tb, pzC1, &dLen) != 0 || sm_CurvePoint(adTol, ta, pzC1, a) != 0 ||
            sm_CurvePoint(adTol, tb, pzC1, b) != 0) {
            ax_Warn(NAME, 120, "nwLenNbs");
            continue;
        }
        // The first condition keeps out two meetings that are practically the same, where length
        // and distance are both tiny. With adTol[2] = 0.0001, a length of 0.05 over a distance of
        // 0.01 passes both tests (0.05 > 0.001 and 0.05 > 0.04) and is bad.
        if (dLen > 10.0 * adTol[2] && dLen > 4.0 * sm_Distance(a, b)) {
            *pbBad = 1;
            return 0;
        }
    }
    return 0;
}

// Tests the seam against the 3D curves of the face's loops with sp_CheckBadCurve, then against two
// boundary curves of the surface with sp_CheckBadIntersection. The first hit returns.
int sp_CheckBadCurveForFace(const double adTol[3], AX_ELEMENT* pzFace, int iDir, const NW_CURVE* pzSeam, int* pbNeed)
{
    static const char* const NAME = "sp_CheckBadCurveForFace";
    if (pbNeed == nullptr || adTol == nullptr || pzFace == nullptr || pzSeam == nullptr)
        return ax_Fail(NAME, 100, "NULL pointer");
    *pbNeed = 0;
    std::vector<AX_ELEMENT*> vUvc;
    if (const int iRc = FaceUvcs(pzFace, &vUvc, 210, 220, NAME))
        return iRc;
    for (AX_ELEMENT* pzUvc : vUvc) {
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pzCurve) != 0)
            return ax_Fail(NAME, 240, "ax_GetUvc3DCurveGeometryPtr");
        // A uv-curve without a 3D curve has nothing to compare with the seam.
        if (pzCurve == nullptr)
            continue;
        if (sp_CheckBadCurve(adTol, pzCurve, pzSeam, pbNeed) != 0)
            return ax_Fail(NAME, 260, "sp_CheckBadCurve");
        if (*pbNeed != 0)
            return 0;
    }
    // The boundary choice below is defined for directions 0 and 1 only; for larger values the loop
    // curves alone decide.
    if (iDir > 1)
        return 0;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 310, "ax_GetFaceSurfGeometryPtr");
    // Direction 0 uses boundaries 3 and 4, other values 1 and 2. A boundary that is missing,
    // degenerate or cannot be fetched is left out without an error.
    for (int iWhich : iDir == 0 ? std::vector<int>{3, 4} : std::vector<int>{1, 2}) {
        NW_CURVE* pzBoundary = nullptr;
        int bDegenerate = 0;
        if (ac_GetNbfBndCrv(pzSurface, iWhich, &pzBoundary, &bDegenerate) != 0 || pzBoundary == nullptr ||
            bDegenerate != 0)
            continue;
        if (sp_CheckBadIntersection(adTol, pzSeam, pzBoundary, pbNeed) != 0)
            return ax_Fail(NAME, 310, "sp_CheckBadIntersection");
        if (*pbNeed != 0)
            return 0;
    }
    return 0;
}

// Asks for a rotation when the seam comes closer than d to a vertex at which the loops touch
// themselves. Such a vertex occurs more than once in the face's list or has another one nearer
// than d; ordinary vertices do not matter here.
int sp_CheckSelfIntLoopAtVertex(const double adTol[3], double d, AX_ELEMENT* pzFace, int iDir, int* pbNeed)
{
    static const char* const NAME = "sp_CheckSelfIntLoopAtVertex";
    *pbNeed = 0;
    int nVertex = 0;
    AxArray<AX_ELEMENT*> vertices;
    if (ax_GetFaceAllVertex(pzFace, 0, &nVertex, &vertices.p) != 0)
        return ax_Fail(NAME, 110, "ax_GetFaceAllVertex");
    if (nVertex < 2)
        return 0;
    std::vector<std::array<double, 3>> vPoint(nVertex);
    for (int i = 0; i < nVertex; ++i)
        if (ax_GetVertexGeometry(vertices.p[i], vPoint[i].data()) != 0)
            return ax_Fail(NAME, 120, "ax_GetVertexGeometry");
    // vMarked holds the entries to measure against the seam, vCleared the later repeats of a
    // vertex already handled. For the list A, B, A with B far off, entry 0 is marked and entry 2
    // cleared, so A is measured once.
    std::vector<bool> vMarked(nVertex, false), vCleared(nVertex, false);
    for (int i = 0; i < nVertex; ++i) {
        if (vCleared[i])
            continue;
        for (int j = i + 1; j < nVertex; ++j) {
            if (vCleared[j])
                continue;
            if (vertices.p[j] == vertices.p[i] || sm_Distance(vPoint[i].data(), vPoint[j].data()) < d) {
                vMarked[i] = true;
                if (vertices.p[j] == vertices.p[i])
                    vCleared[j] = true;
            }
        }
    }
    bool bAny = false;
    for (bool b : vMarked)
        bAny = bAny || b;
    if (!bAny)
        return 0;
    // The seam curves are built only now, so a face without such vertices costs no curve creation.
    SeamCurves s;
    if (sm_CreateSeamCurveOnSurface(adTol, pzFace, iDir, &s.n, &s.ap, &s.aiDir) != 0)
        return ax_Fail(NAME, 210, "sm_CreateSeamCurveOnSurface");
    for (int i = 0; i < nVertex; ++i) {
        if (!vMarked[i])
            continue;
        double dist = -1.0;
        if (DistanceToSeams(s, vPoint[i].data(), &dist) != 0)
            return ax_Fail(NAME, 230, "nwCvPrp1");
        if (dist >= 0.0 && dist < d) {
            *pbNeed = 1;
            return 0;
        }
    }
    return 0;
}

// Asks for a rotation when the seam comes closer than d to the vertex of a closed edge, one that
// starts and ends at the same vertex, such as a full circle.
int sp_CheckCloseCurveInLoop(const double adTol[3], double d, AX_ELEMENT* pzFace, int iDir, int* pbNeed)
{
    static const char* const NAME = "sp_CheckCloseCurveInLoop";
    *pbNeed = 0;
    std::vector<AX_ELEMENT*> vUvc;
    if (const int iRc = FaceUvcs(pzFace, &vUvc, 110, 110, NAME))
        return iRc;
    // The vertex points of the edges that start and end at one vertex.
    std::vector<std::array<double, 3>> vPoint;
    for (AX_ELEMENT* pzUvc : vUvc) {
        AX_ELEMENT *pzEdge = nullptr, *pzStart = nullptr, *pzEnd = nullptr;
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0)
            return ax_Fail(NAME, 110, "ax_GetUvcEdge");
        if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
            return ax_Fail(NAME, 160, "ax_GetEdgeVertices");
        // Open edges drop out here, as do edges without a start vertex.
        if (pzStart == nullptr || pzStart != pzEnd)
            continue;
        std::array<double, 3> a{}, b{};
        if (st_GetEdgeVertexCod(pzEdge, a.data(), b.data()) != 0)
            return ax_Fail(NAME, 170, "st_GetEdgeVertexCod");
        // Start and end are the same vertex, so one of the two points is enough.
        vPoint.push_back(a);
    }
    if (vPoint.empty())
        return 0;
    SeamCurves s;
    if (sm_CreateSeamCurveOnSurface(adTol, pzFace, iDir, &s.n, &s.ap, &s.aiDir) != 0)
        return ax_Fail(NAME, 210, "sm_CreateSeamCurveOnSurface");
    for (const std::array<double, 3>& p : vPoint) {
        double dist = -1.0;
        if (DistanceToSeams(s, p.data(), &dist) != 0)
            return ax_Fail(NAME, 230, "nwCvPrp1");
        if (dist >= 0.0 && dist < d) {
            *pbNeed = 1;
            return 0;
        }
    }
    return 0;
}

// Tells whether a straight curve lies on the line through adA and adB by measuring its two end
// points. Checking the ends suffices only because the curve is straight, which the caller ensures.
// The line is unbounded, so an edge beyond the segment from adA to adB also counts if it is in
// line with it.
int sp_CheckDuplicateLine(const double adTol[3], const NW_CURVE* pzLine, const double adA[3], const double adB[3],
                          int* pbDuplicate)
{
    static const char* const NAME = "sp_CheckDuplicateLine";
    *pbDuplicate = 0;
    double e0 = 0.0, e1 = 0.0, p0[3], p1[3], d0 = 0.0, d1 = 0.0;
    if (ac_GetNbcStartParam(pzLine, &e0) != 0)
        return ax_Fail(NAME, 110, "ac_GetNbcStartParam");
    if (ac_GetNbcEndParam(pzLine, &e1) != 0)
        return ax_Fail(NAME, 120, "ac_GetNbcEndParam");
    if (sm_CurvePoint(adTol, e0, pzLine, p0) != 0)
        return ax_Fail(NAME, 130, "nwGtPtVc");
    if (sm_CurvePoint(adTol, e1, pzLine, p1) != 0)
        return ax_Fail(NAME, 140, "nwGtPtVc");
    if (sp_PointLineDist(p0, adA, adB, &d0) != 0)
        return ax_Fail(NAME, 210, "sp_PointLineDist");
    if (sp_PointLineDist(p1, adA, adB, &d1) != 0)
        return ax_Fail(NAME, 220, "sp_PointLineDist");
    *pbDuplicate = d0 <= adTol[2] && d1 <= adTol[2] ? 1 : 0;
    return 0;
}

// Looks for a straight edge of the face in line with the seam. The seam is represented by its two
// end points, which stands for the whole curve only where the seam is straight, as on a cylinder.
int sp_CheckDuplicateSeamCylinder(const double adTol[3], AX_ELEMENT* pzFace, int iDir, int* pbNeed)
{
    static const char* const NAME = "sp_CheckDuplicateSeamCylinder";
    *pbNeed = 0;
    SeamCurves s;
    if (sm_CreateSeamCurveOnSurface(adTol, pzFace, iDir, &s.n, &s.ap, &s.aiDir) != 0)
        return ax_Fail(NAME, 110, "sm_CreateSeamCurveOnSurface");
    // The comparison works with one seam curve; with none or several the answer stays 0.
    if (s.n != 1)
        return 0;
    double t0 = 0.0, t1 = 0.0, a[3], b[3];
    if (ac_GetNbcStartParam(s.ap[0], &t0) != 0)
        return ax_Fail(NAME, 120, "ac_GetNbcStartParam");
    if (ac_GetNbcEndParam(s.ap[0], &t1) != 0)
        return ax_Fail(NAME, 130, "ac_GetNbcEndParam");
    if (sm_CurvePoint(adTol, t0, s.ap[0], a) != 0)
        return ax_Fail(NAME, 140, "nwGtPtVc");
    if (sm_CurvePoint(adTol, t1, s.ap[0], b) != 0)
        return ax_Fail(NAME, 150, "nwGtPtVc");
    std::vector<AX_ELEMENT*> vUvc;
    if (const int iRc = FaceUvcs(pzFace, &vUvc, 210, 220, NAME))
        return iRc;
    for (AX_ELEMENT* pzUvc : vUvc) {
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pzCurve) != 0)
            return ax_Fail(NAME, 240, "ax_GetUvc3DCurveGeometryPtr");
        if (pzCurve == nullptr)
            continue;
        int iForm = -1;
        if (ac_GetNbcType(pzCurve, &iForm) != 0)
            return ax_Fail(NAME, 250, "ac_GetNbcType");
        // Curved edges are skipped because sp_CheckDuplicateLine looks at end points only.
        if (iForm != CURVE_FORM_LINE)
            continue;
        int bDuplicate = 0;
        if (sp_CheckDuplicateLine(adTol, pzCurve, a, b, &bDuplicate) != 0)
            return ax_Fail(NAME, 260, "sp_CheckDuplicateLine");
        if (bDuplicate != 0) {
            *pbNeed = 1;
            return 0;
        }
    }
    return 0;
}

// Tries closed edges first and a straight edge along the seam second. The second test is made only
// for faces with more than one loop.
int sp_CheckCylinder(const double adTol[3], double d, AX_ELEMENT* pzFace, int iDir, int* pbNeed)
{
    static const char* const NAME = "sp_CheckCylinder";
    *pbNeed = 0;
    if (sp_CheckCloseCurveInLoop(adTol, d, pzFace, iDir, pbNeed) != 0)
        return ax_Fail(NAME, 110, "sp_CheckCloseCurveInLoop");
    if (*pbNeed != 0)
        return 0;
    int nLoop = 0;
    if (ax_gnlpfc(pzFace, &nLoop) != 0)
        return ax_Fail(NAME, 115, "ax_gnlpfc");
    if (nLoop > 1 && sp_CheckDuplicateSeamCylinder(adTol, pzFace, iDir, pbNeed) != 0)
        return ax_Fail(NAME, 210, "sp_CheckDuplicateSeamCylinder");
    return 0;
}

// Asks whether a loop of the face passes through the corner of the surface's parameter range, the
// point where the two seams cross on a surface closed in both directions. The callers check that
// double closure first.
int sp_CheckSeamCrossingPoint(const double adTol[3], AX_ELEMENT* pzFace, int* pbNeed)
{
    static const char* const NAME = "sp_CheckSeamCrossingPoint";
    *pbNeed = 0;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 120, "ax_GetFaceSurfGeometryPtr");
    double u0 = 0.0, v0 = 0.0;
    if (gm_GetSurfParamRange(pzSurface, &u0, nullptr, &v0, nullptr) != 0)
        return ax_Fail(NAME, 130, "gm_GetSurfParamRange");
    const ZB_TOL zTol = sm_ZbTol(adTol);
    double p[3], du[3], dv[3];
    // The corner at the lower bounds is enough: with both directions closed, the other three
    // corners are the same point in space.
    if (nfGtPtVc(&zTol, 0, u0, v0, pzSurface, p, du, dv) != 0)
        return ax_Fail(NAME, 140, "nfGtPtVc");
    if (sm_IsPointOnLoop(adTol[2], pzFace, p, pbNeed) != 0)
        return ax_Fail(NAME, 210, "sm_IsPointOnLoop");
    return 0;
}

namespace {

const int FORM_CYLINDER = 2;
const int FORM_CONE = 3;
const int FORM_TORUS = 5;

// The uv-curves of the edge that lie in loops of the face (degenerate ones
// not counted).
int st_CountLinkNum(AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge, int* pn)
{
    *pn = 0;
    int nUvc = 0;
    AxArray<AX_ELEMENT*> uvcs;
    if (ax_GetEdgeAllUvc(pzEdge, &nUvc, &uvcs.p) != 0)
        return 1;
    for (int i = 0; i < nUvc; ++i) {
        AX_ELEMENT* pzFaceOf = nullptr;
        int iDegen = 0;
        if (ax_GetUvcFace(uvcs.p[i], &pzFaceOf) != 0 || ax_GetUvcCurveDegenFlag(uvcs.p[i], &iDegen) != 0)
            return 1;
        if (pzFaceOf == pzFace && iDegen != 1)
            ++*pn;
    }
    return 0;
}

// Distance from the vertex point to the end of the use's edge curve.
int st_CheckVxeGap(const double adTol[3], AX_ELEMENT* pzVxe, const double adVertex[3], double* pdGap)
{
    AX_ELEMENT* pzEdge = nullptr;
    int iConnection = 0;
    if (ax_GetVxeEdge(pzVxe, &pzEdge) != 0 || ax_GetVxeConnection(pzVxe, &iConnection) != 0)
        return 1;
    *pdGap = 0.0;
    NW_CURVE* pzCurve = nullptr;
    // A use without an edge or curve cannot show a gap, so it counts as 0 and not as a failure.
    if (pzEdge == nullptr || ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return 0;
    double t = 0.0, p[3];
    // Connection 2 means the vertex sits at the end of the edge; any other value is measured at
    // the start.
    if ((iConnection == 2 ? ac_GetNbcEndParam(pzCurve, &t) : ac_GetNbcStartParam(pzCurve, &t)) != 0 ||
        sm_CurvePoint(adTol, t, pzCurve, p) != 0)
        return 1;
    *pdGap = sm_Distance(p, adVertex);
    return 0;
}

} // namespace

// Finds a place where the face touches itself in a vertex. apzPair gets the same vertex twice if a
// single one carries too many links or has a gap to an edge curve, two different vertices if they
// nearly coincide, and nulls if nothing is found. Single vertices are searched first.
int sp_CheckCoincidentVertex(const double adTol[3], AX_ELEMENT* pzFace, AX_ELEMENT* apzPair[2])
{
    static const char* const NAME = "sp_CheckCoincidentVertex";
    apzPair[0] = apzPair[1] = nullptr;
    int nVertex = 0;
    AxArray<AX_ELEMENT*> vertices;
    if (ax_GetFaceAllVertex(pzFace, 1, &nVertex, &vertices.p) != 0)
        return ax_Fail(NAME, 100, "ax_GetFaceAllVertex");
    std::vector<std::array<double, 3>> vPoint(nVertex);
    for (int i = 0; i < nVertex; ++i)
        if (ax_GetVertexGeometry(vertices.p[i], vPoint[i].data()) != 0)
            return ax_Fail(NAME, 120, "ax_GetVertexGeometry");
    for (int i = 0; i < nVertex; ++i) {
        int nVxe = 0;
        AxArray<AX_ELEMENT*> vxes;
        if (ax_GetVertexAllVxe(vertices.p[i], &nVxe, &vxes.p) != 0)
            return ax_Fail(NAME, 110, "ax_GetVertexAllVxe");
        // A vertex with at most two uses is an ordinary corner between two edges.
        if (nVxe <= 2)
            continue;
        int nCount = 0;
        for (int k = 0; k < nVxe; ++k) {
            AX_ELEMENT* pzEdge = nullptr;
            int nLink = 0;
            if (ax_GetVxeEdge(vxes.p[k], &pzEdge) != 0 || (pzEdge != nullptr && st_CountLinkNum(pzFace, pzEdge, &nLink) != 0))
                return ax_Fail(NAME, 115, "st_CountLinkNum");
            // The count runs over all uses of the vertex and takes in only links to this face.
            // Three edges with one uv-curve each in the face give 1, 2, 3, and the third exceeds
            // the limit of 2. From there the gap need not be measured, as the vertex is already
            // reported.
            nCount += nLink;
            double dGap = 0.0;
            if (nCount <= 2 && st_CheckVxeGap(adTol, vxes.p[k], vPoint[i].data(), &dGap) != 0)
                return ax_Fail(NAME, 116, "st_CheckVxeGap");
            if (nCount > 2 || dGap > adTol[2]) {
                apzPair[0] = apzPair[1] = vertices.p[i];
                return 0;
            }
        }
    }
    for (int i = 0; i < nVertex; ++i)
        for (int j = i + 1; j < nVertex; ++j) {
            // The list requested with flag 1 is expected to hold a vertex once.
            // sp_CheckSelfIntLoopAtVertex uses flag 0 instead and relies on repeats.
            if (vertices.p[i] == vertices.p[j])
                return ax_Fail(NAME, 140, "Invalid same vertecies !");
            if (sm_Distance(vPoint[i].data(), vPoint[j].data()) < adTol[2]) {
                apzPair[0] = vertices.p[i];
                apzPair[1] = vertices.p[j];
                return 0;
            }
        }
    return 0;
}

// Tries closed edges near the seam, then, for faces with at least two loops, edges at a coincident
// vertex that duplicate the seam, and last the loop curves through sp_CheckBadCurveForFace.
int sp_CheckCone(const double adTol[3], double d, AX_ELEMENT* pzFace, int iDir, int* pbNeed)
{
    static const char* const NAME = "sp_CheckCone";
    *pbNeed = 0;
    if (sp_CheckCloseCurveInLoop(adTol, d, pzFace, iDir, pbNeed) != 0)
        return ax_Fail(NAME, 110, "sp_CheckCloseCurveInLoop");
    if (*pbNeed != 0)
        return 0;
    int nLoop = 0;
    if (ax_gnlpfc(pzFace, &nLoop) != 0)
        return ax_Fail(NAME, 210, "ax_gnlpfc");
    if (nLoop < 2)
        return 0;
    AX_ELEMENT* apzPair[2] = {nullptr, nullptr};
    if (sp_CheckCoincidentVertex(adTol, pzFace, apzPair) != 0)
        return ax_Fail(NAME, 310, "sp_CheckCoincidentVertex");
    SeamCurves s;
    if (sm_CreateSeamCurveOnSurface(adTol, pzFace, iDir, &s.n, &s.ap, &s.aiDir) != 0)
        return ax_Fail(NAME, 410, "sm_CreateSeamCurveOnSurface");
    if (s.n != 1)
        return 0;
    if (apzPair[0] != nullptr && apzPair[1] != nullptr) {
        double p[3], dist = 0.0;
        if (ax_GetVertexGeometry(apzPair[0], p) != 0)
            return ax_Fail(NAME, 420, "ax_GetVertexGeometry");
        if (sm_PointCurveDistance(s.ap[0], p, &dist) != 0)
            return ax_Fail(NAME, 430, "nwCvPrp1");
        // Measuring the first vertex is enough, since the two are identical or closer than
        // adTol[2]. Away from the seam this check ends with 0; sp_CheckSeamRotateNeccesity then
        // still goes on to sp_CheckDuplicateSeamSphere, which runs the loop-curve test as well.
        if (dist > adTol[2])
            return 0;
        // When both entries are the same vertex its edges are simply gone through twice.
        for (AX_ELEMENT* pzVertex : {apzPair[0], apzPair[1]}) {
            int nEdge = 0;
            AxArray<AX_ELEMENT*> edges;
            if (ax_GetVertexAllEdge(pzVertex, &nEdge, &edges.p) != 0)
                return ax_Fail(NAME, 510, "ax_GetVertexAllEdge");
            for (int k = 0; k < nEdge; ++k) {
                NW_CURVE* pzCurve = nullptr;
                if (ax_GetEdgeGeometryPtr(edges.p[k], &pzCurve) != 0)
                    return ax_Fail(NAME, 520, "ax_GetEdgeGeometryPtr");
                if (pzCurve == nullptr)
                    continue;
                int bDup = 0;
                if (gm_CheckDuplicateNbs(adTol, adTol[2], pzCurve, s.ap[0], &bDup) != 0)
                    return ax_Fail(NAME, 530, "gm_CheckDuplicateNbs");
                if (bDup != 0) {
                    *pbNeed = 1;
                    return 0;
                }
            }
        }
    }
    if (sp_CheckBadCurveForFace(adTol, pzFace, iDir, s.ap[0], pbNeed) != 0)
        return ax_Fail(NAME, 440, "sp_CheckBadCurveForFace");
    return 0;
}

// Judges the seam only in the direction the surface reports as its rotation parameter; for the
// other one the answer is 0.
int sp_CheckTorus(const double adTol[3], double d, AX_ELEMENT* pzFace, int iDir, int* pbNeed)
{
    static const char* const NAME = "sp_CheckTorus";
    *pbNeed = 0;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 110, "ax_GetFaceSurfGeometryPtr");
    int iRotation = -1;
    if (ac_GetNbfRotationParam(pzSurface, &iRotation) != 0)
        return ax_Fail(NAME, 120, "ac_GetNbfRotationParam");
    if (iDir != iRotation)
        return 0;
    int iU = 0, iV = 0;
    if (ac_GetNbfOpnCls(pzSurface, 0, &iU) != 0 || ac_GetNbfOpnCls(pzSurface, 1, &iV) != 0)
        return ax_Fail(NAME, 130, "ac_GetNbfOpnCls");
    // Closed in both directions, the surface has two seams, and only their crossing point is
    // tested here. Otherwise the closed edges are examined.
    if (sm_IsClosedFlag(iU) && sm_IsClosedFlag(iV)) {
        if (sp_CheckSeamCrossingPoint(adTol, pzFace, pbNeed) != 0)
            return ax_Fail(NAME, 210, "sp_CheckSeamCrossingPoint");
        return 0;
    }
    if (sp_CheckCloseCurveInLoop(adTol, d, pzFace, iDir, pbNeed) != 0)
        return ax_Fail(NAME, 310, "sp_CheckCloseCurveInLoop");
    return 0;
}

// The last check, run for every surface form once the earlier ones have found nothing. It goes
// through the seam crossing, a coincident vertex near the seam, seam ends of neighbouring faces
// and the loop curves, and stops at the first hit.
int sp_CheckDuplicateSeamSphere(const double adTol[3], double dTol, double dTol2, AX_ELEMENT* pzFace, int iDir,
                                int* pbNeed)
{
    static const char* const NAME = "sp_CheckDuplicateSeamSphere";
    *pbNeed = 0;
    NF_SURFACE* pzSurface = nullptr;
    int iU = 0, iV = 0;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr ||
        ac_GetNbfOpnCls(pzSurface, 0, &iU) != 0 || ac_GetNbfOpnCls(pzSurface, 1, &iV) != 0)
        return ax_Fail(NAME, 110, "ac_GetNbfOpnCls");
    if (sm_IsClosedFlag(iU) && sm_IsClosedFlag(iV)) {
        if (sp_CheckSeamCrossingPoint(adTol, pzFace, pbNeed) != 0)
            return ax_Fail(NAME, 210, "sp_CheckSeamCrossingPoint");
        if (*pbNeed != 0)
            return 0;
    }
    AX_ELEMENT* apzPair[2] = {nullptr, nullptr};
    if (sp_CheckCoincidentVertex(adTol, pzFace, apzPair) != 0)
        return ax_Fail(NAME, 310, "sp_CheckCoincidentVertex");
    SeamCurves s;
    if (sm_CreateSeamCurveOnSurface(adTol, pzFace, iDir, &s.n, &s.ap, &s.aiDir) != 0)
        return ax_Fail(NAME, 410, "sm_CreateSeamCurveOnSurface");
    // The remaining tests need exactly one seam curve to measure against.
    if (s.n != 1)
        return 0;
    if (apzPair[0] != nullptr && apzPair[1] != nullptr) {
        double p[3], dist = 0.0;
        if (ax_GetVertexGeometry(apzPair[0], p) != 0)
            return ax_Fail(NAME, 420, "ax_GetVertexGeometry");
        if (sm_PointCurveDistance(s.ap[0], p, &dist) != 0)
            return ax_Fail(NAME, 430, "nwCvPrp1");
        // Unlike sp_CheckCone, closeness to the coincident vertex is enough here; no edge has to
        // duplicate the seam.
        if (dist < dTol2) {
            *pbNeed = 1;
            return 0;
        }
    }
    // The neighbour test needs a real interval between the tolerances. With dTol = 0.001 and dTol2
    // = 0.01, neighbouring seam ends between these distances count; a dTol of -1 switches the test
    // off.
    if (dTol > 0.0 && dTol < dTol2) {
        const double adRange[2] = {dTol, dTol2};
        if (sm_CheckNeighborSeamPoint(adRange, pzFace, s.ap[0], pbNeed) != 0)
            return ax_Fail(NAME, 510, "sm_CheckNeighborSeamPoint");
        if (*pbNeed != 0)
            return 0;
    }
    if (sp_CheckBadCurveForFace(adTol, pzFace, iDir, s.ap[0], pbNeed) != 0)
        return ax_Fail(NAME, 610, "sp_CheckBadCurveForFace");
    return 0;
}

// Picks the checks by surface form. Cylinders get the vertex check and their own, cones and tori
// only their own, and any other form the vertex check alone. *pbNeed is 1 if the seam should move.
int sp_CheckSeamRotateNeccesity(const double adTol[3], double dTol, double dTol2, AX_ELEMENT* pzFace, int iDir,
                                int* pbNeed)
{
    static const char* const NAME = "sp_CheckSeamRotateNeccesity";
    if (adTol == nullptr || pzFace == nullptr || pbNeed == nullptr)
        return ax_Fail(NAME, 100, "NULL pointer");
    *pbNeed = 0;
    int iForm = -1;
    if (ax_GetFaceType(pzFace, &iForm) != 0)
        return ax_Fail(NAME, 110, "ax_GetFaceType");
    if (iForm == FORM_CYLINDER) {
        if (sp_CheckSelfIntLoopAtVertex(adTol, dTol2, pzFace, iDir, pbNeed) != 0)
            return ax_Fail(NAME, 140, "sp_CheckSelfIntLoopAtVertex");
        if (*pbNeed == 0 && sp_CheckCylinder(adTol, dTol2, pzFace, iDir, pbNeed) != 0)
            return ax_Fail(NAME, 145, "sp_CheckCylinder");
    } else if (iForm == FORM_CONE) {
        if (sp_CheckCone(adTol, dTol2, pzFace, iDir, pbNeed) != 0)
            return ax_Fail(NAME, 120, "sp_CheckCone");
    } else if (iForm == FORM_TORUS) {
        if (sp_CheckTorus(adTol, dTol2, pzFace, iDir, pbNeed) != 0)
            return ax_Fail(NAME, 130, "sp_CheckTorus");
    } else if (sp_CheckSelfIntLoopAtVertex(adTol, dTol2, pzFace, iDir, pbNeed) != 0) {
        return ax_Fail(NAME, 150, "sp_CheckSelfIntLoopAtVertex");
    }
    // Runs only while the answer is still no, because this check clears the flag and would wipe
    // out an earlier yes.
    if (*pbNeed == 0 && sp_CheckDuplicateSeamSphere(adTol, dTol, dTol2, pzFace, iDir, pbNeed) != 0)
        return ax_Fail(NAME, 160, "sp_CheckDuplicateSeamSphere");
    return 0;
}

namespace {


const double DEFAULT_BASE = 16.718281828459045;  // e + 14: off every simple fraction of a turn

// An unset variable and a value that is zero or negative both come back as 0, so callers read 0 as
// not set.
double PositiveEnv(const char* acName)
{
    const char* acValue = std::getenv(acName);
    if (acValue == nullptr)
        return 0.0;
    const double d = mog_atof(acValue);
    return d > 0.0 ? d : 0.0;
}

} // namespace

// A positive value does two things: sm_CheckSeamRotateNeccesity2 rotates without a first check,
// and step 1 turns by this angle instead of 180.
double sp_GetForcedRotationAngle()
{
    return PositiveEnv("QRV_SEAM_ROTATION_ANGLE_FORCE");
}

// Gives the turn for step n, in degrees, as an increment on the steps before it. Added up and
// taken modulo 360, steps 1 to 7 reach 180, 90, 270, 72, 144, 216 and 288: first the quarters of a
// turn, then the fifths. Changing one step shifts every later position.
int sp_GetRotationDegree(int n, double* pdAngle)
{
    static const char* const NAME = "sp_GetRotationDegree";
    if (pdAngle == nullptr)
        return ax_Fail(NAME, 100, "NULL pointer");
    *pdAngle = 0.0;
    const double dBaseEnv = PositiveEnv("QRV_SEAM_ROTATION_ANGLE");
    const double dBase = dBaseEnv > 0.0 ? dBaseEnv : DEFAULT_BASE;
    switch (n) {
    case 0: *pdAngle = 0.0; return 0;
    case 1: {
        const double dForce = sp_GetForcedRotationAngle();
        *pdAngle = dForce > 0.0 ? dForce : 180.0;
        return 0;
    }
    case 2: *pdAngle = 270.0; return 0;
    case 3: *pdAngle = 180.0; return 0;
    case 4: *pdAngle = 162.0; return 0;
    case 5:
    case 6:
    case 7: *pdAngle = 72.0; return 0;
    // With the default base the total becomes 288 + 72 + 16.718, which is 16.718 past a full turn.
    // Step 9 adds 1.732 * 16.718 = 28.957 and reaches about 45.675.
    case 8: *pdAngle = dBase + 72.0; return 0;
    case 9: *pdAngle = std::sqrt(3.0) * dBase; return 0;
    default: return ax_Fail(NAME, 100, "invalid step");
    }
}

namespace {
// Must equal the last step sp_GetRotationDegree knows; a larger number makes the loop fail there
// with "invalid step".
const int NUM_TRY_SEAM = 9;
}

// Rotates the base surface step by step until the checks are satisfied. *piCounter carries the
// state between calls: negative asks first whether a rotation is needed, 0 to 9 is the last step
// used and continues with the next one, and 10 means the steps are used up. On success it holds
// the step that worked, so a caller that dislikes the result can pass it in again.
int sm_CheckSeamRotateNeccesity2(const double adTol[3], double dTol, double dTol2, AX_ELEMENT* pzFace, int iDir,
                                 int* pbRotated, int* piCounter)
{
    static const char* const NAME = "sm_CheckSeamRotateNeccesity2";
    if (adTol == nullptr || pzFace == nullptr || pbRotated == nullptr || piCounter == nullptr)
        return ax_Fail(NAME, 100, "NULL pointer");
    // Written as a negation so that NaN falls back to adTol[2] too, along with zero and negative
    // values.
    if (!(dTol2 > 0.0))
        dTol2 = adTol[2];
    *pbRotated = 0;
    // Reached when a former call ran out of steps and left the counter at 10.
    if (*piCounter > NUM_TRY_SEAM)
        return ax_Fail(NAME, 105, "we will not try rotation any more.");
    if (*piCounter < 0) {
        int bNeed = 0;
        if (sp_GetForcedRotationAngle() > 0.0)
            bNeed = 1;
        else if (sp_CheckSeamRotateNeccesity(adTol, dTol, dTol2, pzFace, iDir, &bNeed) != 0)
            return ax_Fail(NAME, 110, "sp_CheckSeamRotateNeccesity");
        *piCounter = 0;
        // The seam is fine where it is: the surface stays untouched and the counter is left at 0.
        if (bNeed == 0)
            return 0;
        *pbRotated = 1;
    }
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(NAME, 120, "ax_GetFaceTSur");
    // Frees the surface copy on every return, including those from inside the loop.
    struct Saved {
        NF_SURFACE* p = nullptr;
        ~Saved() { nfFreNbf(&p); }
    } saved;
    // The copy is taken before the first turn of this call, because the rotation changes the
    // face's surface itself.
    if (ax_CopyTSurGeometry(pzTSur, &saved.p) != 0 || saved.p == nullptr)
        return ax_Fail(NAME, 130, "ax_CopyTSurGeometry");
    // The surface is not put back between rounds, so each turn starts from the position the one
    // before it reached. That is what the increments in sp_GetRotationDegree count on.
    while (*piCounter < NUM_TRY_SEAM) {
        ++*piCounter;
        double dAngle = 0.0;
        if (sp_GetRotationDegree(*piCounter, &dAngle) != 0)
            return ax_Fail(NAME, 200, "sp_GetRotationDegree");
        if (sm_RotateBaseSurface2(adTol, pzFace, iDir, dAngle) != 0)
            return ax_Fail(NAME, 210, "sm_RotateBaseSurface2");
        int bNeed = 0;
        if (sp_CheckSeamRotateNeccesity(adTol, dTol, dTol2, pzFace, iDir, &bNeed) != 0)
            return ax_Fail(NAME, 220, "sp_CheckSeamRotateNeccesity");
        if (bNeed == 0)
            return 0;
    }
    // No step helped, so the face gets back the surface it had on entry. The return value is still
    // 0; the counter of 10 is what tells the caller.
    if (sm_PutBackBaseSurface(pzFace, saved.p) != 0)
        return ax_Fail(NAME, 300, "ax_ReplaceFaceBaseSurface");
    *piCounter = NUM_TRY_SEAM + 1;
    return 0;
}

int sm_CheckSeamRotateNeccesity(const double adTol[3], AX_ELEMENT* pzFace, int iDir, int* pbRotated)
{
    int iCounter = -1;
    // The local counter starts at -1, so the first check and all steps happen in this one call,
    // and its final value is dropped. The tolerances of -1 turn off the neighbour test and make
    // adTol[2] the seam distance.
    return sm_CheckSeamRotateNeccesity2(adTol, -1.0, -1.0, pzFace, iDir, pbRotated, &iCounter);
}
