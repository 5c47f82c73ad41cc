/*
 * Measures how far apart two triangles are and where, giving places as (u, v) with point = V0 + u
 * e1 + v e2. gm_CheckDistBetweenTwoTriangles3 does the work, and the other three entry points
 * reach it through one another. It rejects by boxes, then looks for a common stretch where the
 * planes cross, and failing that takes the nearer of the edge-to-edge and vertex-to-triangle
 * results. Both of those passes can add to one candidate list, from which a second pair is picked.
 * Results are gathered in locals and written after the guarded part.
 */
#include "vuq_geometry/check/gm_CalcDistBetweenTwoTriangles.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/check/gm_CalcDistBetweenTriangleAndPoint.h"
#include "vuq_geometry/check/gm_CalcMMBoxFromPolygon.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Return codes that callers see, so the numbers must stay. GM_TRI_RC_A and GM_TRI_RC_B tell whose
// box failed; GM_TRI_RC_NULL_PAIRS also reports a null triangle.
enum : int {
    GM_TRI_RC_NULL_WITHIN = 1,
    GM_TRI_RC_NULL_PAIRS = 2,
    GM_TRI_RC_TOL = 5,
    GM_TRI_RC_A = 11,
    GM_TRI_RC_B = 12,
    GM_TRI_RC_OVERLAP = 21,
    GM_TRI_RC_EDGE = 31,
    GM_TRI_RC_VERTEX = 32,
    GM_TRI_RC_INTERNAL = 99,
};

const char* const s_acName = "gm_CheckDistBetweenTwoTriangles3";
const double kInf = std::numeric_limits<double>::infinity();
// Planes whose unit normals cross by less than this are parallel.
const double kParallel = 1e-6;
// Parameters this close to 0 or to u + v = 1 are snapped there.
const double kSnap = 1e-6;

struct Vec {
    double x[3];
    double operator[](int k) const { return x[k]; }
};

Vec st_At(const double* a)
{
    return Vec{{a[0], a[1], a[2]}};
}
Vec operator-(const Vec& a, const Vec& b)
{
    return Vec{{a[0] - b[0], a[1] - b[1], a[2] - b[2]}};
}
Vec operator+(const Vec& a, const Vec& b)
{
    return Vec{{a[0] + b[0], a[1] + b[1], a[2] + b[2]}};
}
Vec operator*(double s, const Vec& a)
{
    return Vec{{s * a[0], s * a[1], s * a[2]}};
}
double Dot(const Vec& a, const Vec& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
Vec Cross(const Vec& a, const Vec& b)
{
    return Vec{{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]}};
}
double Len(const Vec& a)
{
    return std::sqrt(Dot(a, a));
}

// Triangle parameters of the point at fraction s along edge 1 (V0-V1),
// 2 (V0-V2) or 3 (V1-V2).
bool st_EdgeParam(int iEdge, double s, double* adUv)
{
    switch (iEdge) {
    case 1: adUv[0] = s; adUv[1] = 0.0; return true;
    case 2: adUv[0] = 0.0; adUv[1] = s; return true;
    // Runs from V1 at (1, 0) to V2 at (0, 1): s = 0.25 gives (0.75, 0.25), so u + v stays 1.
    case 3: adUv[0] = 1.0 - s; adUv[1] = s; return true;
    default: return false;
    }
}

// The corners and the two legs from V0. Members are initialised in the order they are declared, so
// v must stay ahead of e1 and e2, which are computed from it.
struct Triangle {
    Vec v[3];
    Vec e1, e2;  // V1 - V0, V2 - V0
    explicit Triangle(const double* a) : v{st_At(a), st_At(a + 3), st_At(a + 6)}, e1(v[1] - v[0]), e2(v[2] - v[0]) {}
    Vec At(const double* adUv) const { return v[0] + adUv[0] * e1 + adUv[1] * e2; }
    // Start and end of edge 1, 2, 3.
    const Vec& EdgeStart(int iEdge) const { return iEdge == 3 ? v[1] : v[0]; }
    const Vec& EdgeEnd(int iEdge) const { return iEdge == 1 ? v[1] : v[2]; }
};

// A point of a plane crossing with its parameters on its own triangle.
struct CrossPoint {
    Vec p;
    double uv[2];
};

// Edge iEdge of T against the plane (Q0, n): appends the crossing point, or
// the whole edge when it lies in the plane (then true: the search ends).
bool st_CalcIntersectionBetweenEdgeAndPlane(double t1, const Triangle& T, int iEdge, const Vec& Q0, const Vec& n,
                                            std::vector<CrossPoint>* pv)
{
    const Vec P = T.EdgeStart(iEdge);
    const Vec d = T.EdgeEnd(iEdge) - P;
    const double h0 = Dot(P - Q0, n), h1 = Dot(P + d - Q0, n);
    if (std::fabs(h0) <= t1 && std::fabs(h1) <= t1) {
        // Drops a point left by the edge tried before, as the two ends of this edge are the whole
        // stretch.
        pv->clear();
        for (double s : {0.0, 1.0}) {
            CrossPoint c{P + s * d, {0, 0}};
            st_EdgeParam(iEdge, s, c.uv);
            pv->push_back(c);
        }
        return true;
    }
    const double dn = Dot(d, n);
    // An edge parallel to the plane has no single crossing, and this also keeps the division below
    // away from zero.
    if (std::fabs(dn) > t1) {
        double s = Dot(Q0 - P, n) / dn;
        // A crossing at a vertex may come out just outside 0 to 1 by rounding; it is accepted and
        // then clamped rather than lost.
        if (s >= -t1 && s <= 1.0 + t1) {
            s = std::clamp(s, 0.0, 1.0);
            CrossPoint c{P + s * d, {0, 0}};
            st_EdgeParam(iEdge, s, c.uv);
            pv->push_back(c);
        }
    }
    return false;
}

// The stretch where T crosses the plane (Q0, n): two points (a single one is
// doubled). False when T does not cross the plane.
bool st_CheckLinePassTriangle(double t1, const Triangle& T, const Vec& Q0, const Vec& n, CrossPoint aSeg[2])
{
    int aiSide[3], nPos = 0, nNeg = 0, nOn = 0;
    for (int i = 0; i < 3; ++i) {
        // The caller passes a unit normal, so h is a signed distance and t1 acts as a length.
        const double h = Dot(T.v[i] - Q0, n);
        aiSide[i] = h > t1 ? 1 : (h < -t1 ? -1 : 0);
        nPos += aiSide[i] == 1;
        nNeg += aiSide[i] == -1;
        nOn += aiSide[i] == 0;
    }
    // A triangle lying in the plane gives no stretch, nor does one wholly on one side. Touching
    // the plane with one vertex is enough to go on.
    if (nOn == 3 || (nOn == 0 && (nPos == 0 || nNeg == 0)))
        return false;
    // The vertex alone on its side; with one on each side the positive one;
    // with two on one side and one on the plane, the one on the plane.
    int iApex = -1;
    // Heights (1, -2, -3) pick vertex 0, whose two edges both cross. Heights (0, 0, 1) pick vertex
    // 2, whose edges end at the two vertices on the plane. Heights (0, 2, 3) pick vertex 0 itself,
    // which both its edges then report.
    if (nPos == 1)
        iApex = static_cast<int>(std::find(aiSide, aiSide + 3, 1) - aiSide);
    else if (nNeg == 1)
        iApex = static_cast<int>(std::find(aiSide, aiSide + 3, -1) - aiSide);
    else
        iApex = static_cast<int>(std::find(aiSide, aiSide + 3, 0) - aiSide);
    // The edges that meet at each vertex: 1 and 2 at V0, 1 and 3 at V1, 2 and 3 at V2.
    static const int aiEdges[3][2] = {{1, 2}, {1, 3}, {2, 3}};
    std::vector<CrossPoint> v;
    for (int iEdge : aiEdges[iApex])
        if (st_CalcIntersectionBetweenEdgeAndPlane(t1, T, iEdge, Q0, n, &v))
            break;
    if (v.empty())
        return false;
    aSeg[0] = v[0];
    aSeg[1] = v.size() > 1 ? v[1] : v[0];
    return true;
}

// Parameters on the other triangle of a point X of the common line, by its
// position along the other triangle's crossing [O0, O1].
void st_GetIntersectionParameter(double t1, const Vec& X, const CrossPoint aOther[2], double* adUv)
{
    const Vec d = aOther[1].p - aOther[0].p;
    const double dLen = Len(d);
    adUv[0] = aOther[0].uv[0];
    adUv[1] = aOther[0].uv[1];
    // A crossing shrunk to a point has one place on the triangle, already written above.
    if (dLen < t1)
        return;
    const Vec u = (1.0 / dLen) * d;
    // Distances from X to both ends, cut off at 0 so that an X slightly beyond an end takes that
    // end's parameters. With ends at 0 and 4 and X at 1, a = 1, b = 3 and f = 0.25.
    const double a = std::max(0.0, Dot(X - aOther[0].p, u));
    const double b = std::max(0.0, Dot(aOther[1].p - X, u));
    if (a + b <= t1)
        return;
    const double f = a / (a + b);
    for (int k = 0; k < 2; ++k)
        adUv[k] = aOther[0].uv[k] + f * (aOther[1].uv[k] - aOther[0].uv[k]);
}

// The overlap of the two crossings on the common line: 0, 1 or 2 points.
int st_CheckTwoTrianglesIntersection(double t0, double t1, const CrossPoint aA[2], const CrossPoint aB[2],
                                     double* adPairsA, double* adPairsB)
{
    struct Candidate {
        const CrossPoint* pPoint;
        const CrossPoint* pOther;  // the other triangle's crossing
        bool bOnA;
    };
    // The overlap of two stretches on one line is bounded by those ends that lie within the other
    // stretch. With A from 0 to 2 and B from 1 to 3, A's 0 is refused, then B's 1 and A's 2 are
    // taken.
    const Candidate aOrder[4] = {{&aA[0], aB, true}, {&aB[0], aA, false}, {&aA[1], aB, true}, {&aB[1], aA, false}};
    int n = 0;
    Vec first{{0, 0, 0}};
    for (const Candidate& c : aOrder) {
        const Vec& X = c.pPoint->p;
        // The product is negative between the other stretch's ends, zero at an end and positive
        // outside.
        if (Dot(c.pOther[0].p - X, c.pOther[1].p - X) > t1)
            continue;
        // Triangles that touch in one point yield one pair, not the same pair twice.
        if (n == 1 && Len(X - first) < t0)
            continue;
        double adOther[2];
        st_GetIntersectionParameter(t1, X, c.pOther, adOther);
        // The point brings its parameters on its own triangle and the other side's are
        // interpolated. The flag sorts them so that entry n of both arrays describes the same
        // point.
        double* pdOwn = c.bOnA ? adPairsA : adPairsB;
        double* pdOther = c.bOnA ? adPairsB : adPairsA;
        pdOwn[2 * n] = c.pPoint->uv[0];
        pdOwn[2 * n + 1] = c.pPoint->uv[1];
        pdOther[2 * n] = adOther[0];
        pdOther[2 * n + 1] = adOther[1];
        if (n == 0)
            first = X;
        if (++n == 2)
            break;
    }
    return n;
}

// A nearest pair: distance, (u, v) on A, (u, v) on B.
struct Near {
    // Infinite at the start, so the first finite distance wins, and assigning Near() discards a
    // result.
    double d = kInf;
    double uvA[2] = {0, 0};
    double uvB[2] = {0, 0};
};

// Clamped closest points of segments P0 + s d1 and Q0 + t d2.
void st_CalcDistBetweenTwoTriangleEdges(double t1, const Vec& P0, const Vec& d1, const Vec& Q0, const Vec& d2,
                                        double* ps, double* pt, double* pd)
{
    const Vec r = P0 - Q0;
    const double a = Dot(d1, d1), e = Dot(d2, d2), f = Dot(d2, r);
    double s = 0.0, t = 0.0;
    // a and e are squared lengths; a segment below t1 is treated as a point, which also keeps it
    // out of the divisions.
    if (a < t1 && e < t1) {
        s = t = 0.0;
    } else if (a < t1) {
        t = std::clamp(f / e, 0.0, 1.0);
    } else {
        const double c = Dot(d1, r);
        if (e < t1) {
            s = std::clamp(-c / a, 0.0, 1.0);
        } else {
            const double b = Dot(d1, d2), den = a * e - b * b;
            // Parallel segments have no single nearest pair, so s starts at 0 and the steps below
            // adjust it if t leaves its range.
            s = den != 0.0 ? std::clamp((b * f - c * e) / den, 0.0, 1.0) : 0.0;
            // Once t is clamped, s must be solved again for that end, or the pair is not the
            // nearest. For (0, 0, 0) + s (4, 0, 0) and (1, 1, 0) + t (1, 1, 0), s = 0 gives t =
            // -1; with t = 0, s becomes 4 / 16 = 0.25 and the distance 1.
            t = (b * s + f) / e;
            if (t < 0.0) {
                t = 0.0;
                s = std::clamp(-c / a, 0.0, 1.0);
            } else if (t > 1.0) {
                t = 1.0;
                s = std::clamp((b - c) / a, 0.0, 1.0);
            }
        }
    }
    *ps = s;
    *pt = t;
    *pd = Len((P0 + s * d1) - (Q0 + t * d2));
}

// Settings shared by the edge and vertex passes. A tol of 0 or less means no limit; the list
// belongs to the caller and must outlive both passes.
struct Measure {
    double t0, t1, tol;
    bool bKeep;  // candidates kept for a second pair
    std::vector<Near>* pvCandidate;
};

// Tries the nine edge pairs and keeps the first of equal distances. Without a candidate list it
// stops at a pair closer than t0, which already counts as touching; with one it goes on, since a
// second pair may still follow.
Near st_CalcDistBetweenTwoTrianglesByEdge(const Measure& m, const Triangle& A, const Triangle& B)
{
    Near best;
    for (int ea = 1; ea <= 3; ++ea) {
        for (int eb = 1; eb <= 3; ++eb) {
            const Vec P0 = A.EdgeStart(ea), Q0 = B.EdgeStart(eb);
            double s = 0.0, t = 0.0, d = 0.0;
            st_CalcDistBetweenTwoTriangleEdges(m.t1, P0, A.EdgeEnd(ea) - P0, Q0, B.EdgeEnd(eb) - Q0, &s, &t, &d);
            Near pair;
            pair.d = d;
            st_EdgeParam(ea, s, pair.uvA);
            st_EdgeParam(eb, t, pair.uvB);
            if (d < best.d)
                best = pair;
            if (m.bKeep && d < m.tol)
                m.pvCandidate->push_back(pair);
            if (!m.bKeep && d < m.t0)
                return best;
        }
    }
    return best;
}

// Catches a vertex that faces the inside of the other triangle, where no edge pair gives the
// shortest distance.
int st_CalcDistBetweenTwoTrianglesByVtx(const Measure& m, const double adA[9], const double adB[9], Near* pBest)
{
    // Given as corner values, these make the interpolated result the triangle's own (u, v), so no
    // conversion is needed.
    static const double adCornerUv[6] = {0, 0, 1, 0, 0, 1};
    const double adTol[3] = {m.t0, m.t1, m.t0};
    Near best;
    // Each vertex of B against A, then each vertex of A against B.
    for (int iPass = 0; iPass < 2; ++iPass) {
        const double* adTri = iPass == 0 ? adA : adB;
        const double* adVtx = iPass == 0 ? adB : adA;
        for (int i = 0; i < 3; ++i) {
            double adUv[2] = {0, 0}, d = kInf;
            if (gm_CalcDistBetweenTriangleAndPoint(adTol, adTri, adCornerUv, adVtx + 3 * i, nullptr, adUv, &d) != 0)
                return ax_Fail("st_CalcDistBetweenTwoTrianglesByVtx", GM_TRI_RC_VERTEX,
                               "gm_CalcDistBetweenTriangleAndPoint");
            // Under a limit, farther vertices are passed over and best stays infinite if none is
            // in reach.
            if (d < best.d && (m.tol <= 0.0 || d <= m.tol)) {
                best.d = d;
                // In the first pass the triangle is A and the vertex belongs to B; in the second
                // the roles change, and so do the targets.
                double* pdTri = iPass == 0 ? best.uvA : best.uvB;
                double* pdVtx = iPass == 0 ? best.uvB : best.uvA;
                pdTri[0] = adUv[0];
                pdTri[1] = adUv[1];
                pdVtx[0] = adCornerUv[2 * i];
                pdVtx[1] = adCornerUv[2 * i + 1];
            }
            if (m.bKeep && best.d < m.tol)
                m.pvCandidate->push_back(best);
        }
    }
    *pBest = best;
    return 0;
}

// The candidate whose point on A lies farthest from the nearest point on A;
// false when none lies at least t0 away.
bool st_GetSecondIntFromCandidates(double t0, const Triangle& A, const std::vector<Near>& vCandidate,
                                   const Near& nearest, Near* pSecond)
{
    const Vec P = A.At(nearest.uvA);
    double dFar = -1.0;
    for (const Near& c : vCandidate) {
        const double d = Len(A.At(c.uvA) - P);
        if (d > dFar) {
            dFar = d;
            *pSecond = c;
        }
    }
    // dFar is still -1 for an empty list, so that case also ends here. The entry pushed is taken
    // back by the caller.
    if (dFar < t0) {
        erPush("st_GetSecondIntFromCandidates", 1, "no second nearest pair");
        return false;
    }
    return true;
}

// Removes rounding noise at the borders: (0.3, 0.7000001) becomes (0.3, 0.7). The sum is tested
// last so that it uses the snapped values; (3e-7, 1) then ends as exactly (0, 1).
void st_Snap(double* adUv)
{
    if (std::fabs(adUv[0]) < kSnap)
        adUv[0] = 0.0;
    if (std::fabs(adUv[1]) < kSnap)
        adUv[1] = 0.0;
    if (std::fabs(adUv[0] + adUv[1] - 1.0) < kSnap)
        adUv[1] = 1.0 - adUv[0];
}

} // namespace

int gm_CheckDistBetweenTwoTriangles3(double dTol, const double adA[9], const double adB[9], int bSecondPair,
                                     int* pnCount, double* adPairsA, double* adPairsB, double* pdDistance,
                                     int* piWithin, int* piIntersect)
{
    // These argument checks come before any output is touched, so their failures leave the
    // caller's variables as they were.
    if (dTol > 0.0 && piWithin == nullptr)
        return ax_Fail(s_acName, GM_TRI_RC_NULL_WITHIN, "NULL pointer");
    if (bSecondPair != 0 && (pnCount == nullptr || adPairsA == nullptr || adPairsB == nullptr))
        return ax_Fail(s_acName, GM_TRI_RC_NULL_PAIRS, "NULL pointer");
    if (adA == nullptr || adB == nullptr)
        return ax_Fail(s_acName, GM_TRI_RC_NULL_PAIRS, "NULL pointer");
    if (pnCount != nullptr)
        *pnCount = 0;
    // Without a positive limit this 1 is final, as the flag is set again below only for dTol above
    // 0.
    if (piWithin != nullptr)
        *piWithin = 1;

    double adPA[4] = {0, 0, 0, 0}, adPB[4] = {0, 0, 0, 0};
    double dDist = kInf;
    int nCount = 0, bWithin = 1, bIntersect = 0;
    // A return inside leaves the lambda alone, so the outputs below are written on early ends and
    // failures too.
    const int iRc = KXU_GUARD_RC(s_acName, static_cast<int>(GM_TRI_RC_INTERNAL), [&]() -> int {
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(s_acName, GM_TRI_RC_TOL, "ax_GetTol");
        const double t0 = adTol[0], t1 = adTol[1];
        const Triangle A(adA), B(adB);
        double adBoxA[6], adBoxB[6];
        if (gm_CalcMMBoxFromPolygon(3, adA, adBoxA) != 0)
            return ax_Fail(s_acName, GM_TRI_RC_A, "gm_CalcMMBoxFromPolygon");
        if (gm_CalcMMBoxFromPolygon(3, adB, adBoxB) != 0)
            return ax_Fail(s_acName, GM_TRI_RC_B, "gm_CalcMMBoxFromPolygon");
        if (dTol > 0.0) {
            for (int k = 0; k < 3; ++k) {
                // Boxes hold three minima, then three maxima. If A ends at x = 1 and B starts at x
                // = 3, then 3 > 1 + 1.5 for a dTol of 1.5, and the check ends with count 0 and an
                // infinite distance.
                if (adBoxA[k] > adBoxB[k + 3] + dTol || adBoxB[k] > adBoxA[k + 3] + dTol) {
                    bWithin = 0;
                    return 0;
                }
            }
        }
        const Vec NA = Cross(A.e1, A.e2), NB = Cross(B.e1, B.e2);
        const double dLenA = Len(NA), dLenB = Len(NB);
        // A zero underflow tolerance still finds a collapsed triangle.
        const double tn = std::max(t1, HX_TOL_FLOOR);
        // A collapsed triangle has no plane. The result is still 0, with count 0 and an infinite
        // distance, so the code alone does not tell that a distance was found.
        if (dLenA < tn || dLenB < tn)
            return 0;
        const Vec nA = (1.0 / dLenA) * NA, nB = (1.0 / dLenB) * NB;
        // The length is the sine of the angle between the planes. Nearly parallel planes have no
        // stable common line, so they are left to the distance passes.
        if (Len(Cross(nA, nB)) >= kParallel) {
            CrossPoint aSegA[2], aSegB[2];
            // Each triangle is cut by the other's plane, so both stretches lie on the common line
            // of the planes and can be compared there.
            if (st_CheckLinePassTriangle(t1, A, B.v[0], nB, aSegA) &&
                st_CheckLinePassTriangle(t1, B, A.v[0], nA, aSegB)) {
                const int n = st_CheckTwoTrianglesIntersection(t0, t1, aSegA, aSegB, adPA, adPB);
                if (n > 0) {
                    nCount = n;
                    bIntersect = 1;
                    dDist = 0.0;
                    return 0;
                }
            }
        }
        std::vector<Near> vCandidate;
        // Candidates are collected only under a positive limit, so without one a second pair can
        // come only from a crossing.
        const Measure m{t0, t1, dTol, bSecondPair != 0 && dTol > 0.0, &vCandidate};
        Near byEdge = st_CalcDistBetweenTwoTrianglesByEdge(m, A, B);
        Near byVtx;
        if (st_CalcDistBetweenTwoTrianglesByVtx(m, adA, adB, &byVtx) != 0)
            return ax_Fail(s_acName, GM_TRI_RC_VERTEX, "st_CalcDistBetweenTwoTrianglesByVtx");
        // Distances not below the limit are reset to infinite. The vertex pass lets a distance
        // equal to dTol through, and it is dropped here; the negated test also drops a NaN.
        if (dTol > 0.0 && !(byEdge.d < dTol))
            byEdge = Near();
        if (dTol > 0.0 && !(byVtx.d < dTol))
            byVtx = Near();
        const Near& best = byVtx.d < byEdge.d ? byVtx : byEdge;
        dDist = best.d;
        for (int k = 0; k < 2; ++k) {
            adPA[k] = best.uvA[k];
            adPB[k] = best.uvB[k];
        }
        nCount = 1;
        if (bSecondPair != 0 && dTol > dDist) {
            // Finding no second pair is an ordinary outcome, so the error stack's level is noted
            // first and restored if the search pushed an entry.
            int32_t nKeep = 0;
            erGetNum(&nKeep);
            Near second;
            if (st_GetSecondIntFromCandidates(t0, A, vCandidate, best, &second)) {
                for (int k = 0; k < 2; ++k) {
                    adPA[2 + k] = second.uvA[k];
                    adPB[2 + k] = second.uvB[k];
                }
                nCount = 2;
            } else {
                erClearTo(nKeep);
            }
        }
        return 0;
    });
    if (iRc != 0)
        dDist = kInf;
    st_Snap(adPA);
    st_Snap(adPB);
    if (pnCount != nullptr)
        *pnCount = nCount;
    // Four values are copied whatever the count, so each array needs room for two pairs; an unused
    // second pair is zero.
    if (adPairsA != nullptr)
        std::copy(adPA, adPA + 4, adPairsA);
    if (adPairsB != nullptr)
        std::copy(adPB, adPB + 4, adPairsB);
    if (pdDistance != nullptr)
        *pdDistance = dDist;
    // The comparison is strict: a distance equal to dTol is not within. The infinite distance set
    // on failure gives 0 as well.
    if (piWithin != nullptr && dTol > 0.0)
        *piWithin = bWithin != 0 && dTol > dDist ? 1 : 0;
    // Written only on a crossing, so the caller must set it to 0 beforehand, as
    // gm_CheckDistBetweenTwoTriangles does.
    if (piIntersect != nullptr && bIntersect != 0)
        *piIntersect = 1;
    return iRc;
}

// Asks for no second pair, yet a crossing can still return two, so the arrays need four values
// here too.
int gm_CheckDistBetweenTwoTriangles2(double dTol, const double adA[9], const double adB[9], int* pnCount,
                                     double* adPairsA, double* adPairsB, double* pdDistance, int* piWithin,
                                     int* piIntersect)
{
    return gm_CheckDistBetweenTwoTriangles3(dTol, adA, adB, 0, pnCount, adPairsA, adPairsB, pdDistance, piWithin,
                                            piIntersect);
}

int gm_CheckDistBetweenTwoTriangles(double dTol, const double adA[9], const double adB[9], double* adUvA,
                                    double* adUvB, double* pdDistance, int* piWithin)
{
    int nCount = 0, bIntersect = 0;
    // The full check copies four values, so it gets these local arrays, and the caller's shorter
    // ones receive the first pair.
    double adPA[4] = {0, 0, 0, 0}, adPB[4] = {0, 0, 0, 0};
    const int iRc =
        gm_CheckDistBetweenTwoTriangles2(dTol, adA, adB, &nCount, adPA, adPB, pdDistance, piWithin, &bIntersect);
    if (adUvA != nullptr)
        std::copy(adPA, adPA + 2, adUvA);
    if (adUvB != nullptr)
        std::copy(adPB, adPB + 2, adUvB);
    return iRc;
}

int gm_CalcDistBetweenTwoTriangles(const double adA[9], const double adB[9], double* adUvA, double* adUvB,
                                   double* pdDistance)
{
    // A limit of 0 turns off the box rejection and allows the null flag, so the distance is
    // computed however far apart the triangles are.
    return gm_CheckDistBetweenTwoTriangles(0.0, adA, adB, adUvA, adUvB, pdDistance, nullptr);
}
