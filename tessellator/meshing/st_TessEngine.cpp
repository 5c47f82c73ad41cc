#include "tessellator/meshing/st_TessEngine.h"

#include "tessellator/meshing/st_FaceDomain.h"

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
#include "nurbs/nf/nf_eval.h"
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
// Points along a side of the surface at which it is compared with the
// opposite side (closed) or with itself (a pole).
constexpr int ST_SIDE_SAMPLES = 8;
// A point within this share of the period of the seam lies on it.
constexpr double ST_ON_SEAM = 1e-9;

struct st_AxFree {
    void operator()(void* p) const { ax_free(&p); }
};

double st_Dist(const Xyz& a, const Xyz& b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

std::vector<AX_ELEMENT*> st_List(AX_ELEMENT* pzParent, int iListType, bool* pbOk)
{
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    std::vector<AX_ELEMENT*> v;
    *pbOk = ax_GetAllElement(pzParent, iListType, &n, &ap) == 0;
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
    if (iDepth < ST_MAX_DEPTH) {
        const Xyz c = {0.5 * (a[0] + b[0]), 0.5 * (a[1] + b[1]), 0.5 * (a[2] + b[2])};
        const Xyz d0 = {m[0] - a[0], m[1] - a[1], m[2] - a[2]};
        const Xyz d1 = {b[0] - m[0], b[1] - m[1], b[2] - m[2]};
        const double l0 = std::sqrt(d0[0] * d0[0] + d0[1] * d0[1] + d0[2] * d0[2]);
        const double l1 = std::sqrt(d1[0] * d1[0] + d1[1] * d1[1] + d1[2] * d1[2]);
        double dAngle = 0.0;
        if (l0 > zTol.pnttol && l1 > zTol.pnttol) {
            const double c01 = (d0[0] * d1[0] + d0[1] * d1[1] + d0[2] * d1[2]) / (l0 * l1);
            dAngle = std::acos(std::max(-1.0, std::min(1.0, c01)));
        }
        // The half chords turn by half of what the span's chord turns
        // against its neighbours on an even curve.
        bSplit = st_Dist(m, c) > dChord || 2.0 * dAngle > dTurn;
    }
    if (!bSplit) {
        pzOut->vParam.push_back(t0);
        pzOut->vPoint.push_back(a);
        return true;
    }
    return st_Span(zTol, pzCurve, dChord, dTurn, t0, tm, iDepth + 1, pzOut) &&
           st_Span(zTol, pzCurve, dChord, dTurn, tm, t1, iDepth + 1, pzOut);
}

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

bool st_SurfacePoint(const ZB_TOL& zTol, const NF_SURFACE* pz, const Uv& uv, Xyz* p)
{
    return nfGtPtVc(&zTol, 0, uv[0], uv[1], pz, p->data(), nullptr, nullptr) == 0;
}

// Whether the surface's points along the line uv[d] = x, over the range of
// the other direction, lie within the point tolerance of its points along
// uv[d] = y (the surface is closed), or, with y = x, of the first of them
// (the line is a pole).
bool st_SameAlong(const ZB_TOL& zTol, const NF_SURFACE* pz, int d, double x, double y, const double adLo[2],
                  const double adHi[2], bool* pbSame)
{
    const int e = 1 - d;
    *pbSame = true;
    Xyz zFirst{};
    for (int i = 0; i <= ST_SIDE_SAMPLES && *pbSame; ++i) {
        Uv a{}, b{};
        a[d] = x;
        b[d] = y;
        a[e] = b[e] = adLo[e] + (adHi[e] - adLo[e]) * i / ST_SIDE_SAMPLES;
        Xyz p{}, q{};
        if (!st_SurfacePoint(zTol, pz, a, &p) || !st_SurfacePoint(zTol, pz, b, &q))
            return false;
        if (i == 0)
            zFirst = p;
        *pbSame = st_Dist(p, x == y ? zFirst : q) <= zTol.pnttol;
    }
    return true;
}

// A loop that runs once around a closed surface, from the seam on over the
// parameter range: its other coordinate there and whether it runs with the
// closed direction.
struct st_OpenLoop {
    BoundaryLoop v;
    double dLevel = 0.0;
    int iDir = 1;
};

// The loop w, made continuous across the seam of direction d (period W),
// that ends dNet from where it starts, cut at the seam (lo + M W) and laid
// from lo to lo + W (or back).
bool st_CutAtSeam(const BoundaryLoop& w, int d, double dLo, double W, double dNet, st_OpenLoop* pz)
{
    const size_t n = w.size();
    auto at = [&](size_t k) {
        BoundaryPoint z = w[k % n];
        if (k >= n)
            z.uv[d] += dNet;
        return z;
    };
    for (size_t k = 0; k < n; ++k) {
        const BoundaryPoint a = at(k), b = at(k + 1);
        const double ma = (a.uv[d] - dLo) / W, mb = (b.uv[d] - dLo) / W;
        double M = std::round(ma);
        BoundaryPoint c = a;
        size_t jEnd = k + n;
        if (std::fabs(ma - M) > ST_ON_SEAM) {
            // The seam strictly inside the segment; an end on it is a cut
            // of its own.
            M = std::floor(std::max(ma, mb));
            if (a.bPoleRun || !(M > std::min(ma, mb)) || std::fabs(std::max(ma, mb) - M) <= ST_ON_SEAM)
                continue;
            const double t = (M - ma) / (mb - ma);
            c = {{a.uv[0] + t * (b.uv[0] - a.uv[0]), a.uv[1] + t * (b.uv[1] - a.uv[1])},
                 {a.p[0] + t * (b.p[0] - a.p[0]), a.p[1] + t * (b.p[1] - a.p[1]), a.p[2] + t * (b.p[2] - a.p[2])}};
            jEnd = k + n + 1;
        }
        c.uv[d] = dLo + M * W;
        pz->v = {c};
        for (size_t j = k + 1; j < jEnd; ++j)
            pz->v.push_back(at(j));
        const double dShift = dNet > 0.0 ? -M * W : W - M * W;
        for (BoundaryPoint& z : pz->v)
            z.uv[d] += dShift;
        pz->dLevel = c.uv[1 - d];
        pz->iDir = dNet > 0.0 ? 1 : -1;
        return true;
    }
    return false;
}

// The loops of a face on a surface closed in one direction may run once
// around it (the circles of a band of a cylinder): open in (u, v), each
// ends a period from where it starts. These are cut at the seam and laid
// over the parameter range, and each two neighbours, with the seam between
// them (a surface run on either side), bound a band of the face; a loop
// without a partner bounds it with the side of the surface beyond (a pole
// run at a pole). The face lies on the left of its loops, or else on their
// right throughout. The bands come first (*pnOuter of them), then the
// closed loops, the holes, as they were. false when the loops make no
// bands or the surface cannot be evaluated.
bool st_CloseOpenLoops(const ZB_TOL& zTol, const NF_SURFACE* pz, const double adLo[2], const double adHi[2],
                       std::vector<BoundaryLoop>* pvLoop, size_t* pnOuter)
{
    *pnOuter = 1;
    bool abClosed[2] = {false, false};
    for (int d = 0; d < 2; ++d)
        if (adHi[d] > adLo[d] && !st_SameAlong(zTol, pz, d, adLo[d], adHi[d], adLo, adHi, &abClosed[d]))
            return false;
    if (!abClosed[0] && !abClosed[1])
        return true;
    std::vector<BoundaryLoop> vClosed;
    std::vector<st_OpenLoop> vOpen;
    int dOpen = -1;
    for (const BoundaryLoop& v : *pvLoop) {
        double adNet[2] = {0.0, 0.0};
        BoundaryLoop w = v;
        for (int d = 0; d < 2; ++d) {
            if (!abClosed[d])
                continue;
            const double W = adHi[d] - adLo[d];
            // A step across the seam (not a pole's run) is a step of about
            // a period in (u, v).
            for (size_t k = 1; k <= v.size(); ++k) {
                const size_t i = k % v.size();
                const double dStep = v[i].uv[d] - v[k - 1].uv[d];
                if (!v[k - 1].bPoleRun && std::fabs(dStep) > 0.5 * W)
                    adNet[d] -= std::round(dStep / W) * W;
                if (i != 0)
                    w[i].uv[d] = v[i].uv[d] + adNet[d];
            }
        }
        const bool abOpen[2] = {std::fabs(adNet[0]) > 0.0, std::fabs(adNet[1]) > 0.0};
        if (!abOpen[0] && !abOpen[1]) {
            vClosed.push_back(v);
            continue;
        }
        const int d = abOpen[0] ? 0 : 1;
        const double W = adHi[d] - adLo[d];
        if ((abOpen[0] && abOpen[1]) || (dOpen >= 0 && dOpen != d) || std::fabs(std::fabs(adNet[d]) - W) > 0.5 * W)
            return false;
        dOpen = d;
        st_OpenLoop z;
        if (!st_CutAtSeam(w, d, adLo[d], W, adNet[d], &z))
            return false;
        vOpen.push_back(std::move(z));
    }
    if (vOpen.empty())
        return true;
    const int d = dOpen, e = 1 - d;
    // Closed both ways (a torus), the loops round it bound bands only in
    // pairs: an odd number bounds no face.
    if (abClosed[e] && vOpen.size() % 2 != 0)
        return false;
    std::stable_sort(vOpen.begin(), vOpen.end(),
                     [](const st_OpenLoop& a, const st_OpenLoop& b) { return a.dLevel < b.dLevel; });
    const double dThin = ST_ON_SEAM * (adHi[e] - adLo[e]);
    // A band: its lower and its upper side in e, an open loop each or the
    // side of the surface (LOWER, UPPER).
    constexpr int LOWER = -1, UPPER = -2;
    auto level = [&](int i) { return i == LOWER ? adLo[e] : i == UPPER ? adHi[e] : vOpen[i].dLevel; };
    std::vector<std::array<int, 2>> vBand;
    for (const bool bLeft : {true, false}) {
        // Left of the way along +u lies +v; left of +v lies -u.
        auto faceUp = [&](size_t i) { return ((vOpen[i].iDir > 0) == (d == 0)) == bLeft; };
        vBand.clear();
        bool bOk = true;
        for (size_t i = 0; i < vOpen.size() && bOk;) {
            int lo = LOWER, up = UPPER;
            if (faceUp(i))
                lo = static_cast<int>(i++);
            else if (!vBand.empty())
                bOk = false;
            if (i < vOpen.size() && !faceUp(i))
                up = static_cast<int>(i++);
            else if (i < vOpen.size())
                bOk = false;
            bOk = bOk && level(up) - level(lo) > dThin;
            vBand.push_back({lo, up});
        }
        if (bOk)
            break;
        if (!bLeft)
            return false;
    }
    std::vector<BoundaryLoop> vOut;
    for (const std::array<int, 2>& zBand : vBand) {
        BoundaryLoop v;
        for (int iSide = 0; iSide < 2; ++iSide) {
            const int i = zBand[iSide], j = zBand[1 - iSide];
            const int iDir = i >= 0 ? vOpen[i].iDir : -vOpen[j].iDir;
            const double dEnd = iDir > 0 ? adHi[d] : adLo[d];
            Uv uvEnd{};
            uvEnd[d] = dEnd;
            uvEnd[e] = level(i);
            Xyz pEnd{};
            if (i >= 0) {
                v.insert(v.end(), vOpen[i].v.begin(), vOpen[i].v.end());
                pEnd = vOpen[i].v.front().p;
            } else {
                // The side of the surface, from the seam's other side.
                BoundaryPoint z;
                z.uv[d] = iDir > 0 ? adLo[d] : adHi[d];
                z.uv[e] = level(i);
                bool bPole = false;
                if (!st_SurfacePoint(zTol, pz, z.uv, &z.p) ||
                    !st_SameAlong(zTol, pz, e, level(i), level(i), adLo, adHi, &bPole) ||
                    !st_SurfacePoint(zTol, pz, uvEnd, &pEnd))
                    return false;
                z.bPoleRun = bPole;
                z.bSurfaceRun = !bPole;
                v.push_back(z);
            }
            // Along the seam to the other side's level.
            BoundaryPoint zSeam{uvEnd, pEnd};
            zSeam.bSurfaceRun = true;
            v.push_back(zSeam);
        }
        vOut.push_back(std::move(v));
    }
    *pnOuter = vOut.size();
    vOut.insert(vOut.end(), vClosed.begin(), vClosed.end());
    *pvLoop = std::move(vOut);
    return true;
}

} // namespace

int CheckTol(const double adTol[4])
{
    if (adTol == nullptr || !(adTol[0] > 0.0) || !(adTol[1] > 0.0) || !(adTol[1] <= 90.0))
        return QV_RC_INPUT;
    return 0;
}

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
    m_mEdge.clear();
    return true;
}

double Engine::Turn(const QvTessTol& a) const
{
    const double d = a[1] * ST_PI / 180.0;
    return m_bPrecise ? 0.5 * d : d;
}

const Polyline* Engine::EdgePolyline(AX_ELEMENT* pzEdge, const QvTessTol& aTol)
{
    const auto key = std::make_tuple(pzEdge, aTol[0], aTol[1]);
    auto it = m_mEdge.find(key);
    if (it == m_mEdge.end()) {
        Polyline z;
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr ||
            !CurvePolyline(m_zTol, pzCurve, Chord(aTol), Turn(aTol), &z))
            z = Polyline{};
        it = m_mEdge.emplace(key, std::move(z)).first;
    }
    return it->second.vPoint.empty() ? nullptr : &it->second;
}

FaceMesh Engine::MeshFace(AX_ELEMENT* pzFace, const QvTessTol& aTol)
{
    FaceMesh zMesh;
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
                vSample.push_back({iDir > 0 ? a : b, pzLine->vPoint.front(), true});
                continue;
            }
            const double a = pzLine->vParam.front(), b = pzLine->vParam.back();
            // The uv-curve runs along the edge's curve; the loop takes it
            // in its direction, its end left to the next.
            for (size_t j = 0; j + 1 < n; ++j) {
                const size_t k = iDir > 0 ? j : n - 1 - j;
                const Xyz& p = pzLine->vPoint[k];
                const double s = b != a ? (pzLine->vParam[k] - a) / (b - a) : 0.0;
                Uv uv{};
                if (!uvAt(c + s * (e - c), &uv))
                    return fail(QV_FACE_BAD_LOOP);
                double du = uv[0], dv = uv[1], dDist = 0.0;
                int iOn = 0;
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
        for (const BoundaryPoint& z : vSample)
            if (v.empty() || std::hypot(z.uv[0] - v.back().uv[0], z.uv[1] - v.back().uv[1]) > m_zTol.undflw)
                v.push_back(z);
        while (v.size() > 1 &&
               std::hypot(v.front().uv[0] - v.back().uv[0], v.front().uv[1] - v.back().uv[1]) <= m_zTol.undflw)
            v.pop_back();
        if (v.size() < 3)
            return fail(QV_FACE_BAD_LOOP);
        vLoop.push_back(std::move(v));
    }
    const double adLo[2] = {u0, v0}, adHi[2] = {u1, v1};
    size_t nOuter = 1;
    if (!st_CloseOpenLoops(m_zTol, pzSurface, adLo, adHi, &vLoop, &nOuter))
        return fail(QV_FACE_BAD_LOOP);
    // The face's normal is the surface's where the outer loop runs
    // counter-clockwise in the parameter plane.
    std::vector<Uv> vOuter;
    for (const BoundaryPoint& z : vLoop[0])
        vOuter.push_back(z.uv);
    const double dOuterArea = st_SignedArea(vOuter);
    if (dOuterArea == 0.0)
        return fail(QV_FACE_BAD_LOOP);
    const bool bReversed = dOuterArea < 0.0;
    if (const int32_t iError =
            MeshDomain(m_zTol, pzSurface, vLoop, nOuter, Chord(aTol), Turn(aTol), bReversed, &zMesh))
        return fail(iError);
    return zMesh;
}

} // namespace qvtess
