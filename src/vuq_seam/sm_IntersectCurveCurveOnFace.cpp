/*
 * Finds where an iso curve meets the 3D curves of a face's loop edges and classifies each meeting.
 * For each non-degenerate uv-curve of a loop, a test whether the edge lies on the iso curve leads
 * either to the edge's two ends or to a numeric intersection, which runs on copies with extra
 * knots. The parameter pairs are then classified with the original curves and the surface
 * derivatives and put into one list sorted by the iso parameter. A failed classification gives up
 * the whole face, and the list reaches the caller only at the end.
 */
#include "vuq_seam/sm_IntersectCurveCurveOnFace.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/factory/ax_GetAllNonDegenUvcInLoop.h"
#include "vuq_file/record_file/gm_SetNbfFlags.h"
#include "vuq_geometry/interface/query/curve/gm_CheckOnNbs.h"
#include "vuq_geometry/interface/fitting/gm_GetNbcKnots.h"
#include "vuq_geometry/check/gm_ItNbNb2.h"
#include "vuq_seam/sm_CheckIntersectCurveTerminate.h"
#include "vuq_seam/sm_SeamGeometry.h"
#include "vuq_seam/st_ModifyIntersection.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/itCCbisrch.h"
#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_insert.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vec3_internal.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const int MAX_MEETINGS = 100;
const double PI = 3.14159265358979323846;

using grh::CurveHolder;

template <class T> struct AxArray {
    T* p = nullptr;
    // Frees the array only; the elements or loops its entries point to belong to the model.
    ~AxArray() { ax_free(reinterpret_cast<void**>(&p)); }
};

using hx::Dot;

double Norm(const double* a)
{
    return hx::Len(a);
}

double Angle(const double* a, const double* b)
{
    const double d = Norm(a) * Norm(b);
    // A zero vector has no direction and counts as no turn, which also avoids a division by zero.
    if (d <= 0.0)
        return 0.0;
    // Rounding can push the cosine of parallel vectors just past 1, where acos would give NaN.
    return std::acos(std::clamp(Dot(a, b) / d, -1.0, 1.0));
}

// One meeting of the iso curve (t) and an edge curve (s).
struct Meeting {
    double t;
    double s;
};

// The classification of one meeting.
struct Connection {
    int iTypeBefore = SM_CONNECT_UNKNOWN;
    int iTypeAfter = SM_CONNECT_UNKNOWN;
    int iKind = SM_KIND_UNSET;
    bool bDiscard = false;
    // The iso parameter after a possible snap to an edge end, so it can differ from the t of the
    // meeting that was passed in.
    double t = 0.0;
};

struct FaceIso {
    const double* adTol;
    AX_ELEMENT* pzFace;
    int iMode;
    int iDir;
    double dValue;
    // The curve as given, without the extra knots; points and projections in the classification
    // are taken from it.
    const NW_CURVE* pzIso;
};

int Project(const NW_CURVE* pzCurve, const double adPoint[3], double dStart, double* pt, double* pdDist)
{
    double adFoot[3];
    int iEnd = 0;
    const int iRc = nwCvPrp1(pzCurve, adPoint, dStart, adFoot, pt, pdDist, &iEnd);
    // A return of -1 is accepted like 0, so callers must judge the result by the distance they get
    // back.
    return (iRc == 0 || iRc == -1) ? 0 : iRc;
}

// Works in four steps: snap the meeting to an edge end if that fits better, discard it at a pole,
// find how the edge's tangent lies to the iso curve, and set the types before and after the
// meeting as seen along the loop. The meeting is a copy, so a snap reaches the caller only through
// the connection's t.
int sp_CalculateConectType(const FaceIso& f, const NW_CURVE* pzEdgeCurve, int iEdgeDir, Meeting m, Connection* pc)
{
    static const char* const NAME = "sp_CalculateConectType";
    const double* tol = f.adTol;
    double adP[3], adT[3];
    if (sm_CurvePoint(tol, m.s, pzEdgeCurve, adP, adT) != 0)
        return ax_Fail(NAME, 210, "nwGtPtVc");
    // The end test gets three times the point tolerance, for example 0.03 instead of 0.01, so that
    // near misses become candidates for the snap below. The snap itself still asks for the plain
    // tolerance.
    const double adEndTol[3] = {3.0 * tol[0], tol[1], tol[2]};
    int iEnd = SM_END_NONE;
    if (sm_CheckIntersectCurveTerminate(adEndTol, m.s, adP, pzEdgeCurve, &iEnd) != 0)
        return ax_Fail(NAME, 220, "sm_CheckIntersectCurveTerminate");
    int iClosed = 0;
    ac_GetNbcOpnCls(pzEdgeCurve, &iClosed);
    // On a closed edge curve the start is no place where another edge takes over, so the meeting
    // is treated as an inner one and keeps both its types.
    if (iClosed == 1 || iClosed == 2)
        iEnd = SM_END_NONE;

    if (iEnd != SM_END_NONE) {
        // Snap the meeting onto the edge's end vertex when the iso curve
        // passes that close.
        double sEnd = 0.0, adEndP[3], adIsoP[3];
        if ((iEnd == SM_END_START ? ac_GetNbcStartParam(pzEdgeCurve, &sEnd) : ac_GetNbcEndParam(pzEdgeCurve, &sEnd)) != 0)
            return ax_Fail(NAME, 230, "ac_GetNbcStartParam");
        if (sm_CurvePoint(tol, sEnd, pzEdgeCurve, adEndP) != 0)
            return ax_Fail(NAME, 260, "nwGtPtVc");
        if (sm_CurvePoint(tol, m.t, f.pzIso, adIsoP) != 0)
            return ax_Fail(NAME, 250, "nwGtPtVc");
        const double dFormer = sm_Distance(adIsoP, adP);
        double tProj = m.t, dProj = 0.0;
        if (Project(f.pzIso, adEndP, m.t, &tProj, &dProj) != 0)
            return ax_Fail(NAME, 270, "nwCvPrp1");
        // The end vertex must lie within the point tolerance of the iso curve and also fit better
        // than the meeting found. With a tolerance of 0.01 and a former gap of 0.004, a distance
        // of 0.002 snaps and one of 0.006 does not.
        if (dProj < tol[0] && dProj < dFormer) {
            m.t = tProj;
            m.s = sEnd;
            // The tangent is taken again at the end, because the direction tests below use it
            // together with the new parameters.
            if (sm_CurvePoint(tol, m.s, pzEdgeCurve, adP, adT) != 0)
                return ax_Fail(NAME, 210, "nwGtPtVc");
        }
        // The parameter may have moved, and if it has not, the end is still asked for again; this
        // second answer decides the kind and which type stays unknown.
        if (sm_CheckIntersectCurveTerminate(adEndTol, m.s, adP, pzEdgeCurve, &iEnd) != 0)
            return ax_Fail(NAME, 280, "sm_CheckIntersectCurveTerminate");
    }
    pc->t = m.t;
    pc->iKind = iEnd == SM_END_NONE ? SM_KIND_CROSSING : SM_KIND_EDGE_END;

    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(f.pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 285, "ax_GetFaceSurfGeometryPtr");

    // A meeting at an end of the iso curve where the surface has a pole
    // across it is no crossing of the boundary.
    double adIsoP[3];
    if (sm_CurvePoint(tol, m.t, f.pzIso, adIsoP) != 0)
        return ax_Fail(NAME, 250, "nwGtPtVc");
    int iIsoEnd = SM_END_NONE;
    if (sm_CheckIntersectCurveTerminate(tol, m.t, adIsoP, f.pzIso, &iIsoEnd) != 0)
        return ax_Fail(NAME, 280, "sm_CheckIntersectCurveTerminate");
    // This has to come before the derivatives: at a pole the derivative across the iso curve
    // vanishes, and the zero test further down would fail the whole face.
    if (iIsoEnd != SM_END_NONE) {
        int iPole = -1;
        if (ac_GetNbfPoleFlag(pzSurface, 1 - f.iDir, &iPole) != 0)
            return ax_Fail(NAME, 290, "ac_GetNbfPoleFlag");
        // A flag of -1 is not computed yet. Computing it stores it in the surface, so the face's
        // geometry record is changed here, and only when iMode is not 0.
        if (f.iMode != 0 && iPole == -1) {
            if (gm_SetNbfPoleFlag(tol, pzSurface) != 0 || ac_GetNbfPoleFlag(pzSurface, 1 - f.iDir, &iPole) != 0)
                return ax_Fail(NAME, 291, "gm_SetNbfPoleFlag");
        }
        // Flag 1 stands for a pole at the start, 2 at the end and 3 at both, so a meeting at the
        // end of the iso curve is dropped for 2 and 3 but kept for 1.
        if (iPole == 3 || (iPole == 1 && iIsoEnd == SM_END_START) || (iPole == 2 && iIsoEnd == SM_END_END)) {
            pc->bDiscard = true;
            return 0;
        }
    }

    const double u = f.iDir == SM_ISO_U ? f.dValue : m.t;
    const double v = f.iDir == SM_ISO_U ? m.t : f.dValue;
    double adS[3], adSu[3], adSv[3];
    // Both partial derivatives (reqflg 3).
    const ZB_TOL zTol = sm_ZbTol(tol);
    if (nfGtPtVc(&zTol, 3, u, v, pzSurface, adS, adSu, adSv) != 0)
        return ax_Fail(NAME, 320, "nfGtPtVc");
    // A runs along the iso curve and X is the other partial derivative. On a u = const curve the
    // running parameter is v, so A is the v derivative.
    const double* adA = f.iDir == SM_ISO_U ? adSv : adSu;
    const double* adX = f.iDir == SM_ISO_U ? adSu : adSv;
    // V: across the iso curve in the tangent plane.
    double adV[3];
    const double dA2 = Dot(adA, adA);
    const double dXA = dA2 > 0.0 ? Dot(adX, adA) / dA2 : 0.0;
    // Removes from X its part along A, as the two derivatives need not be at right angles. With A
    // = (2,0,0) and X = (1,3,0) the factor is 2/4 = 0.5 and V becomes (0,3,0).
    for (int k = 0; k < 3; ++k)
        adV[k] = adX[k] - dXA * adA[k];
    if (Norm(adV) < tol[1])
        return ax_Fail(NAME, 330, "adVecOnSurf is zero");
    if (Norm(adT) < tol[1])
        return ax_Fail(NAME, 340, "adVecOnCurve is zero");

    int iAlong = 0;
    bool bCross = false;
    // An edge tangent within 5 degrees of a right angle to V counts as running along the iso
    // curve: 87 degrees does, 80 does not. Then the sign along A decides; otherwise the sign along
    // V tells from which side the edge crosses.
    if (std::fabs(Angle(adT, adV) - 0.5 * PI) <= 5.0 * PI / 180.0) {
        if (Norm(adA) < tol[1])
            return ax_Fail(NAME, 350, "adVecOnSeam is zero");
        iAlong = Dot(adT, adA) > 0.0 ? 1 : -1;
    } else {
        bCross = Dot(adT, adV) <= 0.0;
    }
    int x = 0, y = 0;  // (before, after) for an edge run forward
    if (iAlong == 1) {
        x = SM_CONNECT_ALONG_SAME;
        y = SM_CONNECT_ALONG_OPPOSITE;
    } else if (iAlong == -1) {
        x = SM_CONNECT_ALONG_OPPOSITE;
        y = SM_CONNECT_ALONG_SAME;
    } else if (bCross) {
        x = SM_CONNECT_CROSS_1;
        y = SM_CONNECT_CROSS_0;
    } else {
        x = SM_CONNECT_CROSS_0;
        y = SM_CONNECT_CROSS_1;
    }
    // At an end of the edge only the side that this edge bounds is known;
    // the neighbouring edge at the vertex gives the other.
    if (iEnd == SM_END_END)
        y = SM_CONNECT_UNKNOWN;
    else if (iEnd == SM_END_START)
        x = SM_CONNECT_UNKNOWN;
    // A uv-curve that runs against its edge meets the two sides in the other order, so the pair is
    // swapped. An edge crossing towards V has CROSS_0 before and CROSS_1 after; used in reverse it
    // gets CROSS_1 before and CROSS_0 after. An unknown side moves along with the swap.
    pc->iTypeBefore = iEdgeDir >= 0 ? x : y;
    pc->iTypeAfter = iEdgeDir >= 0 ? y : x;
    return 0;
}

// Handles the meetings of one uv-curve. Near duplicates are dropped only within this call, so two
// edges that share a vertex on the iso curve both keep their info there, each with the side it
// knows.
int sp_AddIntersect(const FaceIso& f, const NW_CURVE* pzEdgeCurve, int iEdgeDir, const std::vector<Meeting>& vMeet,
                    SM_INTERSECT_INFO_LIST* pzList)
{
    static const char* const NAME = "sp_AddIntersect";
    bool bHavePrev = false;
    double adPrev[3] = {0, 0, 0};
    for (const Meeting& m : vMeet) {
        Connection c;
        if (sp_CalculateConectType(f, pzEdgeCurve, iEdgeDir, m, &c) != 0)
            return ax_Fail(NAME, 210, "sp_CalculateConectType");
        if (c.bDiscard)
            continue;
        double adPoint[3];
        if (sm_CurvePoint(f.adTol, c.t, f.pzIso, adPoint) != 0)
            return ax_Fail(NAME, 210, "nwGtPtVc");
        // The comparison is with the last meeting kept, in the order found, so of a cluster within
        // the point tolerance the first one stays.
        if (bHavePrev && sm_Distance(adPoint, adPrev) < f.adTol[0])
            continue;
        SM_INTERSECT_INFO* pzInfo = nullptr;
        if (sm_AllocIntersectInfo(&pzInfo) != 0)
            return ax_Fail(NAME, 220, "sm_AllocIntersectInfo");
        pzInfo->dParam = c.t;
        std::copy(adPoint, adPoint + 3, pzInfo->adPoint);
        pzInfo->iTypeBefore = c.iTypeBefore;
        pzInfo->iTypeAfter = c.iTypeAfter;
        pzInfo->iKind = c.iKind;
        // The sorted insert keeps the list ordered although edges arrive in loop order. If it
        // fails, the info is still owned here.
        if (sm_InsertIntersectInfo(pzList, pzInfo) != 0) {
            free(pzInfo);
            return ax_Fail(NAME, 230, "sm_InsertIntersectInfo");
        }
        std::copy(adPoint, adPoint + 3, adPrev);
        bHavePrev = true;
    }
    return 0;
}

// The meeting of the iso curve with one end (parameter sEnd) of an edge
// curve lying on it: the end point projected onto the iso curve from the
// iso curve's nearer end. 0; 120 points; 130 projection; a projection
// farther than adTol[0] is reported, not refused.
int sp_GetTerminalIntersection2(const double adTol[3], const NW_CURVE* pzIso, const NW_CURVE* pzEdgeCurve, double sEnd,
                                Meeting* pzMeet)
{
    static const char* const NAME = "sp_GetTerminalIntersection2";
    double t0 = 0, t1 = 0;
    ac_GetNbcStartParam(pzIso, &t0);
    ac_GetNbcEndParam(pzIso, &t1);
    double adP[3], adA[3], adB[3];
    if (sm_CurvePoint(adTol, sEnd, pzEdgeCurve, adP) != 0 || sm_CurvePoint(adTol, t0, pzIso, adA) != 0 ||
        sm_CurvePoint(adTol, t1, pzIso, adB) != 0)
        return ax_Fail(NAME, 120, "nwGtPtVc");
    double t = 0.0, dist = 0.0;
    // The projection is iterative and needs a start value. An edge end on the iso curve may be
    // close to either of its ends, and the nearer one is the better guess.
    if (Project(pzIso, adP, sm_Distance(adP, adA) <= sm_Distance(adP, adB) ? t0 : t1, &t, &dist) != 0)
        return ax_Fail(NAME, 130, "nwCvPrp1");
    if (dist > adTol[0])
        ax_Warn(NAME, 140, "projection is far");
    *pzMeet = {t, sEnd};
    return 0;
}

// An edge lying on the iso curve meets it at its two ends.
int sp_SetTerminalIntersection(const double adTol[3], const NW_CURVE* pzIso, const NW_CURVE* pzEdgeCurve,
                               std::vector<Meeting>* pvMeet)
{
    static const char* const NAME = "sp_SetTerminalIntersection";
    double s[2];
    if (ac_GetNbcStartParam(pzEdgeCurve, &s[0]) != 0 || ac_GetNbcEndParam(pzEdgeCurve, &s[1]) != 0)
        return ax_Fail(NAME, 110, "ac_GetNbcStartParam");
    // The pairs come in the edge's own order, start then end, whatever its direction along the iso
    // curve; sorting is left to the list.
    for (double sEnd : s) {
        Meeting z{0.0, 0.0};
        if (const int iRc = sp_GetTerminalIntersection2(adTol, pzIso, pzEdgeCurve, sEnd, &z))
            return ax_Fail(NAME, iRc, "sp_GetTerminalIntersection2");
        pvMeet->push_back(z);
    }
    return 0;
}

} // namespace

// Measures the turn of each knot span on the given curve and puts evenly spaced knots into a copy.
// Knot insertion changes neither shape nor parametrization, so parameters found on the copy hold
// for the original too.
int st_InsKnot(const double adTol[3], const NW_CURVE* pzCurve, NW_CURVE** ppzRefined)
{
    static const char* const NAME = "st_InsKnot";
    if (adTol == nullptr || pzCurve == nullptr || ppzRefined == nullptr)
        return ax_Fail(NAME, 11, "argument is invalid !");
    *ppzRefined = nullptr;
    AxArray<double> knots;
    int nKnot = 0;
    if (gm_GetNbcKnots(adTol[1], pzCurve, &nKnot, &knots.p) != 0)
        return ax_Fail(NAME, 11, "gm_GetNbcKnots");
    const ZB_TOL zTol = sm_ZbTol(adTol);
    CurveHolder refined;
    for (int i = 0; i + 1 < nKnot; ++i) {
        const double k0 = knots.p[i], k1 = knots.p[i + 1], km = 0.5 * (k0 + k1);
        double p0[3], pm[3], p1[3], d0[3], dm[3], d1[3];
        if (sm_CurvePoint(adTol, k0, pzCurve, p0, d0) != 0 || sm_CurvePoint(adTol, km, pzCurve, pm, dm) != 0)
            return ax_Fail(NAME, 21, "nwGtPtVc");
        if (sm_CurvePoint(adTol, k1, pzCurve, p1, d1) != 0)
            return ax_Fail(NAME, 22, "nwGtPtVc");
        // The turn is summed over two halves because a single angle cannot exceed 180 degrees: a
        // full circle in one span would show 0 between its ends.
        const double a = Angle(d0, dm) + Angle(dm, d1);
        // A turn of 75 degrees gives n = 1 + 2 = 3, that is two new knots at the thirds of the
        // span; below 30 degrees n is 1 and the span is left alone.
        const int n = 1 + static_cast<int>(std::floor(a / (PI / 6.0)));
        if (n <= 1 || sm_Distance(p0, pm) + sm_Distance(pm, p1) <= 1.0)
            continue;
        const double dStep = (k1 - k0) / n;
        // Knots closer than the parameter tolerance would hardly be told apart, so such a span is
        // not divided.
        if (dStep <= adTol[1])
            continue;
        // The copy is made at the first insertion only, which is why a curve that needs none
        // yields null.
        if (refined.p == nullptr && nwCpyNbs(pzCurve, &refined.p) != 0)
            return ax_Fail(NAME, 41, "nwCpyNbs");
        for (int j = 1; j < n; ++j) {
            int32_t iIndex = 0;
            if (nwInsNt(&zTol, k0 + j * dStep, &iIndex, &refined.p) != 0)
                return ax_Fail(NAME, 51, "nwInsNt");
        }
    }
    *ppzRefined = refined.p;
    refined.p = nullptr;
    return 0;
}

// Visits uv-curves and not edges, so an edge used twice by the face is intersected once for each
// use, each time with that use's direction.
int sm_IntersectCurveCurveOnFace(const double adTol[3], AX_ELEMENT* pzFace, int iMode, int iDir, double dValue,
                                 const NW_CURVE* pzIso, SM_INTERSECT_INFO_LIST** ppzList)
{
    static const char* const NAME = "sm_IntersectCurveCurveOnFace";
    if (adTol == nullptr || pzFace == nullptr || pzIso == nullptr || ppzList == nullptr)
        return ax_Fail(NAME, 100, "argument is invalid !");
    SmIntersectInfoListHolder list;
    if (allocIntersectInfoList(iDir, list.Out()) != 0)
        return ax_Fail(NAME, 110, "allocIntersectInfoList");
    AxArray<AX_ELEMENT*> loops;
    int nLoop = 0;
    if (ax_GetFaceAllLoop(pzFace, &nLoop, &loops.p) != 0)
        return ax_Fail(NAME, 120, "ax_GetFaceAllLoop");
    CurveHolder isoRefined;
    // Refining only helps the intersection, so a failure is a warning: the holder then stays null
    // and the plain curve is used.
    if (st_InsKnot(adTol, pzIso, &isoRefined.p) != 0)
        ax_Warn(NAME, 125, "st_InsKnot");
    const NW_CURVE* pzIsoUsed = isoRefined.p != nullptr ? isoRefined.p : pzIso;
    const FaceIso f{adTol, pzFace, iMode, iDir, dValue, pzIso};

    for (int l = 0; l < nLoop; ++l) {
        AxArray<AX_ELEMENT*> uvcs;
        int nUvc = 0;
        if (ax_GetAllNonDegenUvcInLoop(loops.p[l], &nUvc, &uvcs.p) != 0)
            return ax_Fail(NAME, 130, "ax_GetAllNonDegenUvcInLoop");
        for (int i = 0; i < nUvc; ++i) {
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_GetUvcEdge(uvcs.p[i], &pzEdge) != 0)
                return ax_Fail(NAME, 140, "ax_GetUvcEdge");
            int iEdgeDir = 0;
            if (ax_GetUvcDirectionFlag(uvcs.p[i], &iEdgeDir) != 0)
                return ax_Fail(NAME, 150, "ax_GetUvcDirectionFlag");
            NW_CURVE* pzEdgeCurve = nullptr;
            if (ax_GetUvc3DCurveGeometryPtr(uvcs.p[i], &pzEdgeCurve) != 0 || pzEdgeCurve == nullptr)
                return ax_Fail(NAME, 160, "ax_GetUvc3DCurveGeometryPtr");
            int bOn = 0;
            if (gm_CheckOnNbs(adTol, adTol[0], pzEdgeCurve, pzIso, &bOn) != 0)
                return ax_Fail(NAME, 165, "gm_CheckOnNbs");
            std::vector<Meeting> vMeet;
            // An edge lying on the iso curve touches it all along its length, which has no
            // separate intersection points; its ends stand for the whole stretch.
            if (bOn != 0) {
                if (sp_SetTerminalIntersection(adTol, pzIso, pzEdgeCurve, &vMeet) != 0)
                    return ax_Fail(NAME, 170, "sp_SetTerminalIntersection");
            } else {
                CurveHolder edgeRefined;
                if (st_InsKnot(adTol, pzEdgeCurve, &edgeRefined.p) != 0)
                    ax_Warn(NAME, 175, "st_InsKnot");
                const NW_CURVE* pzEdgeUsed = edgeRefined.p != nullptr ? edgeRefined.p : pzEdgeCurve;
                // Goes in as the capacity in pairs and comes back as the number found; each pair
                // is the iso parameter followed by the edge parameter.
                int n = MAX_MEETINGS;
                double adPairs[2 * MAX_MEETINGS];
                if (gm_ItNbNb2(adTol[2], -1.0, pzIsoUsed, pzEdgeUsed, &n, adPairs) != 0)
                    return ax_Fail(NAME, 175, "gm_ItNbNb2");
                for (int k = 0; k < n; ++k) {
                    Meeting m{adPairs[2 * k], adPairs[2 * k + 1]};
                    // The refined point tolerance is a tenth of the given one, and where the first
                    // condition holds it is also capped so that its square stays below adTol[1].
                    // With adTol = {0.01, 1e-6, 0.01}, 1e-6 exceeds (0.0002)^2 = 4e-8, so the
                    // smaller of 0.001 and 0.9 * 0.001 = 0.0009 is taken.
                    const double dPnt = adTol[1] > (0.02 * adTol[2]) * (0.02 * adTol[2])
                                            ? std::min(0.1 * adTol[0], 0.9 * std::sqrt(adTol[1]))
                                            : 0.1 * adTol[0];
                    const double adRefineTol[3] = {dPnt, adTol[1], 0.1 * adTol[2]};
                    st_ModifyIntersection(adRefineTol, pzIsoUsed, pzEdgeUsed, &m.t, &m.s);
                    vMeet.push_back(m);
                }
            }
            // The original edge curve goes in here, not the refined copy, as the parameters are
            // valid on both.
            if (sp_AddIntersect(f, pzEdgeCurve, iEdgeDir, vMeet, list.Get()) != 0)
                return ax_Fail(NAME, 180, "sp_AddIntersect");
        }
    }
    *ppzList = list.Release();
    return 0;
}
