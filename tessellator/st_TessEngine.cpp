/*
 * Turns the model's edges into polylines and its faces into triangle meshes. A curve is cut at its
 * knots and each span halved until chord and turn are met; the result is kept per edge and
 * tolerance, so faces that share an edge get the same points in space. For a face, the edge points
 * of each loop receive a (u, v) from the loop's uv-curves, improved by projection onto the
 * surface, and MeshDomain triangulates the loops. Init has to succeed first, since it loads the
 * tolerances used throughout and empties the kept polylines. A failed edge yields null, a failed
 * face an empty mesh with an error code.
 */
#include "tessellator/st_TessEngine.h"

#include "tessellator/st_FaceDomain.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/fitting/gm_GetNbcKnots.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/KliListType.h"
#include "vuq_utility/ax_Memory.h"
#include "nurbs/nw/nw_eval.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace qvtess {

namespace {

constexpr int ST_LOOP_OF_VERTEX = 2;
// Refinement of a span stops after this many halvings.
constexpr int ST_MAX_DEPTH = 6;
// Knot spans of a curve taken at most; further knots fall inside the last.
constexpr int ST_MAX_FIRST_SPANS = 64;
constexpr double ST_PI = 3.14159265358979323846;
// A projected (u, v) further than this share of the surface's parameter
// box from its start belongs to another sheet (across a seam): the start
// stands.
constexpr double ST_PROJECTION_JUMP = 0.25;

// Lets unique_ptr release arrays that the access layer allocated. ax_free wants the address of a
// pointer, so it gets that of the local copy.
struct st_AxFree {
    void operator()(void* p) const { ax_free(&p); }
};

double st_Dist(const Xyz& a, const Xyz& b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// An empty result alone does not tell a failed listing from a parent without children; callers
// have to test *pbOk.
std::vector<AX_ELEMENT*> st_List(AX_ELEMENT* pzParent, int iListType, bool* pbOk)
{
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    std::vector<AX_ELEMENT*> v;
    *pbOk = ax_GetAllElement(pzParent, iListType, &n, &ap) == 0;
    // Owns the array from here on, so it is freed even if the copy below throws; the elements it
    // points to are not freed.
    std::unique_ptr<AX_ELEMENT*, st_AxFree> z(ap);
    if (*pbOk && ap != nullptr)
        v.assign(ap, ap + n);
    return v;
}

bool st_CurvePoint(const ZB_TOL& zTol, const NW_CURVE* pzCurve, double t, Xyz* p)
{
    return nwGtPtVc(&zTol, 0, t, pzCurve, p->data(), nullptr, nullptr) == 0;
}

// The span's start, and its inner points where the chord strays from the
// curve or turns too much.
bool st_Span(const ZB_TOL& zTol, const NW_CURVE* pzCurve, double dChord, double dTurn, double t0, double t1,
             int iDepth, Polyline* pzOut)
{
    Xyz a{}, b{}, m{};
    const double tm = 0.5 * (t0 + t1);
    if (!st_CurvePoint(zTol, pzCurve, t0, &a) || !st_CurvePoint(zTol, pzCurve, t1, &b) ||
        !st_CurvePoint(zTol, pzCurve, tm, &m))
        return false;
    bool bSplit = false;
    // At the depth limit the span is accepted as it is, so one knot span gives at most 2^6 = 64
    // pieces.
    if (iDepth < ST_MAX_DEPTH) {
        const Xyz c = {0.5 * (a[0] + b[0]), 0.5 * (a[1] + b[1]), 0.5 * (a[2] + b[2])};
        const Xyz d0 = {m[0] - a[0], m[1] - a[1], m[2] - a[2]};
        const Xyz d1 = {b[0] - m[0], b[1] - m[1], b[2] - m[2]};
        const double l0 = std::sqrt(d0[0] * d0[0] + d0[1] * d0[1] + d0[2] * d0[2]);
        const double l1 = std::sqrt(d1[0] * d1[0] + d1[1] * d1[1] + d1[2] * d1[2]);
        double dAngle = 0.0;
        // A half chord within the point tolerance has no dependable direction; the angle then
        // stays 0 and only the distance test can split.
        if (l0 > zTol.pnttol && l1 > zTol.pnttol) {
            const double c01 = (d0[0] * d1[0] + d0[1] * d1[1] + d0[2] * d1[2]) / (l0 * l1);
            // Rounding can push the cosine just past 1, where acos gives NaN and the turn test
            // would silently fail; hence the clamp.
            dAngle = std::acos(std::max(-1.0, std::min(1.0, c01)));
        }
        // The half chords turn by half of what the span's chord turns
        // against its neighbours on an even curve.
        bSplit = st_Dist(m, c) > dChord || 2.0 * dAngle > dTurn;
    }
    // The end is left out because the next span starts there; CurvePolyline adds the very last
    // point.
    if (!bSplit) {
        pzOut->vParam.push_back(t0);
        pzOut->vPoint.push_back(a);
        return true;
    }
    // The first half goes first to keep the parameters in curve order. A failure in either half
    // leaves the points written so far in *pzOut.
    return st_Span(zTol, pzCurve, dChord, dTurn, t0, tm, iDepth + 1, pzOut) &&
           st_Span(zTol, pzCurve, dChord, dTurn, tm, t1, iDepth + 1, pzOut);
}

// Shoelace sum, positive for a counter-clockwise loop; the modulo closes it. The unit square from
// (0,0) over (1,0) gives terms 0, 1, 1, 0 and so area 1.
double st_SignedArea(const std::vector<Uv>& v)
{
    double d = 0.0;
    for (size_t i = 0; i < v.size(); ++i) {
        const Uv& p = v[i];
        const Uv& q = v[(i + 1) % v.size()];
        d += p[0] * q[1] - q[0] * p[1];
    }
    return 0.5 * d;
}

} // namespace

int CheckTol(const double adTol[4])
{
    // Written as negated comparisons so that NaN is refused too. Only the chord and the angle in
    // degrees are checked.
    if (adTol == nullptr || !(adTol[0] > 0.0) || !(adTol[1] > 0.0) || !(adTol[1] <= 90.0))
        return QV_RC_INPUT;
    return 0;
}

// On false *pzOut may hold part of the curve, so the caller must discard it.
bool CurvePolyline(const ZB_TOL& zTol, const NW_CURVE* pzCurve, double dChord, double dTurn, Polyline* pzOut)
{
    pzOut->vParam.clear();
    pzOut->vPoint.clear();
    int nKnot = 0;
    double* pdKnot = nullptr;
    const int iRc = gm_GetNbcKnots(zTol.undflw, pzCurve, &nKnot, &pdKnot);
    std::unique_ptr<double, st_AxFree> zKnot(pdKnot);
    if (iRc != 0 || nKnot < 2 || pdKnot == nullptr)
        return false;
    std::vector<double> vT(pdKnot, pdKnot + std::min(nKnot, ST_MAX_FIRST_SPANS + 1));
    // The last entry is always the curve's end. With 100 knots the list holds knots 0 to 63 and
    // then 99, so the 64th span covers all the rest.
    vT.back() = pdKnot[nKnot - 1];
    for (size_t i = 0; i + 1 < vT.size(); ++i)
        if (!st_Span(zTol, pzCurve, dChord, dTurn, vT[i], vT[i + 1], 0, pzOut))
            return false;
    Xyz e{};
    if (!st_CurvePoint(zTol, pzCurve, vT.back(), &e))
        return false;
    pzOut->vParam.push_back(vT.back());
    pzOut->vPoint.push_back(e);
    return true;
}

bool Engine::Init(bool bPrecise)
{
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return false;
    m_zTol = {adTol[0], adTol[1], adTol[2]};
    m_bPrecise = bPrecise;
    // The key holds neither the precise flag nor the model's tolerances, so polylines of an
    // earlier setup must not survive. Pointers handed out before become invalid here.
    m_mEdge.clear();
    return true;
}

double Engine::Turn(const QvTessTol& a) const
{
    // Degrees to radians, halved in precise mode: 15 degrees gives 0.262, or 0.131 when precise.
    const double d = a[1] * ST_PI / 180.0;
    return m_bPrecise ? 0.5 * d : d;
}

// The returned pointer stays valid while further edges are added, since a std::map does not move
// its entries; the next Init ends its life.
const Polyline* Engine::EdgePolyline(AX_ELEMENT* pzEdge, const QvTessTol& aTol)
{
    // Tolerances are compared exactly: the slightest difference makes a separate polyline.
    const auto key = std::make_tuple(pzEdge, aTol[0], aTol[1]);
    auto it = m_mEdge.find(key);
    if (it == m_mEdge.end()) {
        Polyline z;
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr ||
            !CurvePolyline(m_zTol, pzCurve, Chord(aTol), Turn(aTol), &z))
            z = Polyline{};
        // Failures are stored as well, so a bad edge is not evaluated again for each face that
        // uses it.
        it = m_mEdge.emplace(key, std::move(z)).first;
    }
    return it->second.vPoint.empty() ? nullptr : &it->second;
}

FaceMesh Engine::MeshFace(AX_ELEMENT* pzFace, const QvTessTol& aTol)
{
    FaceMesh zMesh;
    // Drops whatever the mesh holds, so an error code never comes with partial data.
    auto fail = [&zMesh](int32_t iError) {
        zMesh = FaceMesh{};
        zMesh.iError = iError;
        return zMesh;
    };
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return fail(QV_FACE_NO_SURFACE);
    double u0 = 0.0, u1 = 1.0, v0 = 0.0, v1 = 1.0;
    if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
        return fail(QV_FACE_NO_SURFACE);
    // A parameter box of 4 by 3 has a diagonal of 5, so a projection may move a point by up to
    // 1.25.
    const double dJump = ST_PROJECTION_JUMP * std::hypot(u1 - u0, v1 - v0);

    // The outer loop first: the triangulation takes holes after it.
    AX_ELEMENT* pzOuter = nullptr;
    if (ax_GetFaceFirstOuterLoop(pzFace, &pzOuter) != 0 || pzOuter == nullptr)
        return fail(QV_FACE_BAD_LOOP);
    bool bOk = false;
    std::vector<AX_ELEMENT*> vpzLoop = {pzOuter};
    for (AX_ELEMENT* pzLoop : st_List(pzFace, AX_LIST_FACE_LOOP, &bOk)) {
        int iType = -1;
        if (pzLoop != pzOuter && ax_GetLoopType(pzLoop, &iType) == 0 && iType != ST_LOOP_OF_VERTEX)
            vpzLoop.push_back(pzLoop);
    }
    if (!bOk)
        return fail(QV_FACE_BAD_LOOP);

    GM_SFPRP_REFERENCE zProjection;
    std::vector<BoundaryLoop> vLoop;
    for (AX_ELEMENT* pzLoop : vpzLoop) {
        BoundaryLoop vSample;
        for (AX_ELEMENT* pzUvc : st_List(pzLoop, AX_LIST_LOOP_UVC, &bOk)) {
            int iStatus = 0, iDir = 0;
            NW_CURVE* pz2D = nullptr;
            AX_ELEMENT* pzEdge = nullptr;
            double c = 0.0, e = 1.0;
            if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0 || pz2D == nullptr ||
                ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0 || (iDir != 1 && iDir != -1) ||
                ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr ||
                gm_GetCurveParamRange(pz2D, &c, &e) != 0)
                return fail(QV_FACE_BAD_LOOP);
            const Polyline* pzLine = EdgePolyline(pzEdge, aTol);
            if (pzLine == nullptr)
                return fail(QV_FACE_BAD_LOOP);
            const size_t n = pzLine->vPoint.size();
            // The summed length is used, not the distance between the ends, which would take a
            // closed edge such as a full circle for a pole.
            double dLength = 0.0;
            for (size_t k = 1; k < n; ++k)
                dLength += st_Dist(pzLine->vPoint[k - 1], pzLine->vPoint[k]);
            auto uvAt = [&](double t, Uv* pUv) {
                double ad[3] = {0.0, 0.0, 0.0};
                if (nwGtPtVc(&m_zTol, 0, t, pz2D, ad, nullptr, nullptr) != 0)
                    return false;
                *pUv = {ad[0], ad[1]};
                return true;
            };
            if (n < 2 || dLength <= m_zTol.pnttol) {
                // A degenerate edge (a pole): one point in space, its run
                // in the parameter plane from the 2D curve up to the next
                // curve's start.
                Uv a{}, b{};
                if (!uvAt(c, &a) || !uvAt(e, &b))
                    return fail(QV_FACE_BAD_LOOP);
                // The run starts at the end of the uv-curve that the loop reaches first: a when
                // forward, b when reversed.
                vSample.push_back({iDir > 0 ? a : b, pzLine->vPoint.front(), true});
                continue;
            }
            const double a = pzLine->vParam.front(), b = pzLine->vParam.back();
            // The uv-curve runs along the edge's curve; the loop takes it
            // in its direction, its end left to the next.
            for (size_t j = 0; j + 1 < n; ++j) {
                // With n = 4 the loop takes points 0, 1, 2 forward, or 3, 2, 1 reversed; either
                // way the point left out is the next curve's start.
                const size_t k = iDir > 0 ? j : n - 1 - j;
                const Xyz& p = pzLine->vPoint[k];
                // Maps the edge's parameter linearly onto the uv-curve's range: 0.5 on an edge
                // over 0 to 2 gives s = 0.25, which is 11 on a uv-curve over 10 to 14.
                const double s = b != a ? (pzLine->vParam[k] - a) / (b - a) : 0.0;
                Uv uv{};
                if (!uvAt(c + s * (e - c), &uv))
                    return fail(QV_FACE_BAD_LOOP);
                double du = uv[0], dv = uv[1], dDist = 0.0;
                int iOn = 0;
                // The projected (u, v) replaces the uv-curve's only if the call succeeds, the
                // surface is near enough and the move is small. The position p stays the edge's
                // own in any case, or neighbouring faces would no longer meet.
                if (gm_SfPrp1_2(pzSurface, p.data(), uv[0], uv[1], 1, &zProjection, nullptr, &du, &dv, &dDist,
                                &iOn, nullptr, &zProjection) == 0 &&
                    dDist <= Chord(aTol) + m_zTol.pnttol && std::hypot(du - uv[0], dv - uv[1]) <= dJump)
                    uv = {du, dv};
                vSample.push_back({uv, p, false});
            }
        }
        if (!bOk)
            return fail(QV_FACE_BAD_LOOP);
        // Repeated points (a uv-curve of no length) would stop the
        // triangulation.
        BoundaryLoop v;
        // Compared in (u, v), not in space: points that coincide at a pole but differ in the
        // parameter plane must stay.
        for (const BoundaryPoint& z : vSample)
            if (v.empty() || std::hypot(z.uv[0] - v.back().uv[0], z.uv[1] - v.back().uv[1]) > m_zTol.undflw)
                v.push_back(z);
        // The loop closes on itself, so its end is compared with its start as well; dropping from
        // the back keeps the first point.
        while (v.size() > 1 &&
               std::hypot(v.front().uv[0] - v.back().uv[0], v.front().uv[1] - v.back().uv[1]) <= m_zTol.undflw)
            v.pop_back();
        if (v.size() < 3)
            return fail(QV_FACE_BAD_LOOP);
        std::vector<Uv> vUv;
        for (const BoundaryPoint& z : v)
            vUv.push_back(z.uv);
        // Without an area the outer loop has no sense of rotation, and bReversed below could not
        // be decided. Holes are not tested.
        if (pzLoop == pzOuter && st_SignedArea(vUv) == 0.0)
            return fail(QV_FACE_BAD_LOOP);
        vLoop.push_back(std::move(v));
    }
    // The face's normal is the surface's where the outer loop runs
    // counter-clockwise in the parameter plane.
    std::vector<Uv> vOuter;
    // vpzLoop began with the outer loop and each loop is added in turn, so index 0 is the outer
    // one.
    for (const BoundaryPoint& z : vLoop[0])
        vOuter.push_back(z.uv);
    const bool bReversed = st_SignedArea(vOuter) < 0.0;
    if (const int32_t iError = MeshDomain(m_zTol, pzSurface, vLoop, Chord(aTol), Turn(aTol), bReversed, &zMesh))
        return fail(iError);
    return zMesh;
}

} // namespace qvtess
