/*
 * Computes how much two 3D triangles overlap by reducing the question to clipping a convex polygon
 * in one plane. The 3D routine fits a plane to each triangle, chooses one as the common frame,
 * converts both triangles to 2D there and passes them to the 2D routine. That routine starts with
 * triangle A and cuts it by up to two trimming lines and then by B's three edges, each cut keeping
 * what lies to the left. Trimming lines are made only when neither triangle lies in the other's
 * slab and the caller accepts tilted pairs. What survives is measured as a fan of triangles and,
 * on request, converted back to 3D points.
 */
#include "vuq_geometry/interface/utility/gm_CalcIntAreaOf2Triangles.h"

#include "gr_geometry/routines/intersection/gr_CalcPlaneFromPoints.h"
#include "vuq_geometry/interface/utility/gm_Convert3D2DAboutPlane.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/zb_forms.h"
#include "vecmath/hx_vector.h"

#include <cmath>
#include <memory>

namespace {

// Codes of the 3D routine. A null argument and a failed plane share 11, so only the message tells
// them apart.
enum : int {
    GM_IA_RC_NO_OVERLAP = -1,
    GM_IA_RC_NULL = 11,
    GM_IA_RC_PLANE = 11,
    GM_IA_RC_TRIM = 21,
    GM_IA_RC_2D_A = 31,
    GM_IA_RC_2D_B = 32,
    GM_IA_RC_2D_TRIM = 33,
    GM_IA_RC_OVERLAP = 41,
    GM_IA_RC_ALLOC = 51,
    GM_IA_RC_BACK = 52,
};

// Codes of the 2D routine. The caller adds the line or edge index to TRIM1 and EDGE1, giving 11
// and 12 for the trimming lines and 21 to 23 for B's edges, so these ranges must stay consecutive
// and free.
enum : int {
    GM_IA2D_RC_TRIM1 = 11,
    GM_IA2D_RC_TRIM2 = 12,
    GM_IA2D_RC_EDGE1 = 21,
};

// A cut whose line has no length: the polygon is emptied.
const int kZeroLine = -1;
// Positive, so the 2D routine reports it as a failure, whereas kZeroLine ends the calculation with
// code 0.
const int kTooMany = 2;

// A convex polygon in counter-clockwise order. Entries of p from n onwards are uninitialised.
struct Polygon {
    int n = 0;
    double p[GM_INT_AREA_MAX_VERTEX][2];
};

// Twice the signed area of triangle o, a, b: positive when b lies left of the direction from o to
// a.
double st_Cross2(const double* o, const double* a, const double* b)
{
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]);
}

// The left part of a convex polygon cut by the directed line P -> Q.
int st_CutPolygonByLine(double t1, Polygon* pPoly, const double* P, const double* Q)
{
    const char* const acName = "st_CutPolygonByLine";
    // Cutting a convex polygon with a line drops at least one vertex and adds at most two, so a
    // cut that changes it adds at most one vertex net. Three starting vertices and five cuts give
    // at most 8, within the array; the check keeps room for that one extra vertex.
    if (pPoly->n > GM_INT_AREA_MAX_VERTEX - 1)
        return ax_Fail(acName, kTooMany, "too many vertex");
    const double adD[2] = {Q[0] - P[0], Q[1] - P[1]};
    const double dLen = std::hypot(adD[0], adD[1]);
    if (dLen < t1) {
        pPoly->n = 0;
        ax_Fail(acName, 1, "line length is zero");
        return kZeroLine;
    }
    const int n = pPoly->n;
    double c[GM_INT_AREA_MAX_VERTEX] = {};
    int nLeft = 0;
    for (int i = 0; i < n; ++i) {
        // Dividing by the line length makes c a signed distance, positive on the left, so it can
        // be compared with t1. For P (0,0), Q (2,0) and vertex (1,3) it is (2*3 - 0*1) / 2 = 3.
        c[i] = (adD[0] * (pPoly->p[i][1] - P[1]) - adD[1] * (pPoly->p[i][0] - P[0])) / dLen;
        nLeft += c[i] > t1;
    }
    // A polygon that merely touches the line within t1 has no left vertex and is emptied too, so
    // triangles sharing just an edge give no overlap.
    if (nLeft == 0) {
        pPoly->n = 0;
        return 0;
    }
    if (nLeft == n)
        return 0;
    // The run of left vertices starts where a left vertex follows one that is not.
    int iStart = 0;
    // Some but not all vertices are left here, so such a start exists and the copy loop below is
    // sure to stop. The + n - 1 keeps the index of the previous vertex from going negative.
    while (iStart < n && !(c[iStart] > t1 && !(c[(iStart + n - 1) % n] > t1)))
        ++iStart;
    Polygon out;
    int k = 0;
    while (c[(iStart + k) % n] > t1) {
        const int i = (iStart + k) % n;
        out.p[out.n][0] = pPoly->p[i][0];
        out.p[out.n][1] = pPoly->p[i][1];
        ++out.n;
        ++k;
    }
    auto add = [&](int iIn, int iOut) {
        // From the left vertex iIn towards iOut: iOut itself when it is
        // (nearly) on the line, else the crossing.
        double q[2];
        if (c[iOut] > -t1) {
            q[0] = pPoly->p[iOut][0];
            q[1] = pPoly->p[iOut][1];
        } else {
            // iIn is more than t1 to the left and iOut at least t1 to the right, so the divisor is
            // positive. Distances 3 and -1 give f = 3 / 4, a point three quarters of the way to
            // iOut.
            const double f = c[iIn] / (c[iIn] - c[iOut]);
            for (int m = 0; m < 2; ++m)
                q[m] = pPoly->p[iIn][m] + f * (pPoly->p[iOut][m] - pPoly->p[iIn][m]);
        }
        // A single vertex on the line is both exit and entry: kept once, so
        // that a polygon reduced to an edge has fewer than three vertices.
        const double* pLast = out.p[out.n - 1];
        if (std::hypot(q[0] - pLast[0], q[1] - pLast[1]) <= t1)
            return;
        out.p[out.n][0] = q[0];
        out.p[out.n][1] = q[1];
        ++out.n;
    };
    const int iLastLeft = (iStart + k - 1) % n;
    // The exit point must be added before the entry point: the order left run, exit, entry keeps
    // the outline counter-clockwise, and the duplicate test looks only at the last point stored.
    add(iLastLeft, (iLastLeft + 1) % n);
    add(iStart, (iStart + n - 1) % n);
    *pPoly = out;
    return 0;
}

// Copies a triangle, swapping its last two points if it runs clockwise, since the cuts take the
// left of each edge as the inside. For (0,0), (0,1), (1,0) the cross product is -1, so the last
// two change places. Returns false when the area is below t1.
bool st_OrientCcw(double t1, const double* adIn, double (*aOut)[2])
{
    for (int i = 0; i < 3; ++i) {
        aOut[i][0] = adIn[2 * i];
        aOut[i][1] = adIn[2 * i + 1];
    }
    double a = st_Cross2(aOut[0], aOut[1], aOut[2]);
    if (a < 0.0) {
        std::swap(aOut[1][0], aOut[2][0]);
        std::swap(aOut[1][1], aOut[2][1]);
        a = -a;
    }
    return 0.5 * a >= t1;
}

// Gives the plane back through nfFreGeo, which takes the address of a void pointer, hence the
// local copy.
struct PlaneDeleter {
    void operator()(NF_PLANE* p) const
    {
        void* pv = p;
        nfFreGeo(&pv);
    }
};
using PlanePtr = std::unique_ptr<NF_PLANE, PlaneDeleter>;

// Wraps three coordinates so that a point can be returned and assigned by value.
struct V3 {
    double x[3];
};

double st_Dot(const double* a, const double* b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Signed distance of q from the plane.
double st_Height(const NF_PLANE* pz, const double* q)
{
    const double d[3] = {q[0] - pz->origin[0], q[1] - pz->origin[1], q[2] - pz->origin[2]};
    // This is a length only while n_vec has unit length; the comparisons with the slab's
    // half-thickness rely on that.
    return st_Dot(d, pz->n_vec);
}

// The point of edge a-b at which the distance, da at a and db at b, equals dLevel.
V3 st_CalcDividingPoint(const double* a, const double* b, double da, double db, double dLevel)
{
    // da and db must differ; the callers pick end points on opposite sides of the level. With da =
    // 0, db = 3 and dLevel = 1 the point lies a third of the way from a to b.
    const double f = (dLevel - da) / (db - da);
    return V3{{a[0] + f * (b[0] - a[0]), a[1] + f * (b[1] - a[1]), a[2] + f * (b[2] - a[2])}};
}

// Index 0 is the cut at the slab's upper plane, index 1 the one at its lower plane. The arrays
// have the layout the 2D routine expects, and flags left at 0 mean no cut, which is what the
// in-slab cases pass on.
struct TrimLines {
    int aiFlag[2] = {0, 0};
    double adStart[4] = {0, 0, 0, 0};
    double adEnd[4] = {0, 0, 0, 0};
};

// kLines means go on with whatever lines were set, possibly none. kNoOverlap and kZeroArea are
// both answers, but the caller returns -1 for the first and 0 with area 0 for the second; only
// kFailed is an error.
enum class Trim { kLines, kNoOverlap, kZeroArea, kFailed };

// The lines in A's frame that cut B down to A's slab [-x, x].
Trim st_PrepareTrimmingLinesOn2D(const double adTol[3], double x, const NF_PLANE* pzA, const NF_PLANE* pzB,
                                 const double adB[9], TrimLines* pLines)
{
    const char* const acName = "st_PrepareTrimmingLinesOn2D";
    const double t1 = adTol[1];
    double d[3];
    for (int i = 0; i < 3; ++i)
        d[i] = st_Height(pzA, adB + 3 * i);
    // All three heights must be beyond the same face. With x = 1, heights 2, 3, 4 end here, while
    // 2, 3, -4 pass through the slab and go on.
    if ((d[0] > x && d[1] > x && d[2] > x) || (d[0] < -x && d[1] < -x && d[2] < -x))
        return Trim::kNoOverlap;
    // Crossings of the slab's upper (+x) and lower (-x) planes.
    bool abCross[2] = {false, false};
    // One crossing per level is enough, because the direction of the cut is found separately from
    // the two normals; the search stops at the first edge that crosses.
    V3 aCross[2];
    for (int iLevel = 0; iLevel < 2; ++iLevel) {
        const double dLevel = iLevel == 0 ? x : -x;
        for (int i = 0; i < 3 && !abCross[iLevel]; ++i) {
            for (int j = 0; j < 3 && !abCross[iLevel]; ++j) {
                if (i == j)
                    continue;
                // The outer end must clear the level by more than t1, which keeps the divisor in
                // st_CalcDividingPoint away from zero.
                const bool bPair = iLevel == 0 ? (d[i] < x && d[j] > x + t1) : (d[i] < -x - t1 && d[j] > -x);
                if (bPair) {
                    aCross[iLevel] = st_CalcDividingPoint(adB + 3 * i, adB + 3 * j, d[i], d[j], dLevel);
                    abCross[iLevel] = true;
                }
            }
        }
    }
    if (!abCross[0] && !abCross[1])
        return Trim::kLines;
    double adDir[3];
    // B's plane meets both faces of the slab in parallel lines along the cross product of the
    // normals, so one direction serves both levels. It shrinks to nothing as the planes become
    // parallel; if it cannot be normalised the overlap counts as zero.
    const double adCross[3] = {pzA->n_vec[1] * pzB->n_vec[2] - pzA->n_vec[2] * pzB->n_vec[1],
                               pzA->n_vec[2] * pzB->n_vec[0] - pzA->n_vec[0] * pzB->n_vec[2],
                               pzA->n_vec[0] * pzB->n_vec[1] - pzA->n_vec[1] * pzB->n_vec[0]};
    if (hxVecUnt(t1, adCross, adDir) != 0) {
        ax_Warn(acName, 31, "hxVecUnt");
        return Trim::kZeroArea;
    }
    // The reference point that the kept side must hold.
    V3 aRef[2];
    // When B passes through both faces, the part to keep lies between the two cuts, so each line
    // takes the other's crossing as its reference. With a single cut, a vertex of B inside the
    // slab, give or take t1, serves instead.
    if (abCross[0] && abCross[1]) {
        aRef[0] = aCross[1];
        aRef[1] = aCross[0];
    } else {
        int iIn = -1;
        for (int i = 0; i < 3 && iIn < 0; ++i)
            if (std::fabs(d[i]) <= x + t1)
                iIn = i;
        if (iIn < 0)
            return Trim::kZeroArea;
        aRef[0] = aRef[1] = V3{{adB[3 * iIn], adB[3 * iIn + 1], adB[3 * iIn + 2]}};
    }
    for (int iLevel = 0; iLevel < 2; ++iLevel) {
        if (!abCross[iLevel])
            continue;
        const double* P = aCross[iLevel].x;
        // A second point one unit along the cut gives the line a length well above t1 before it is
        // converted to A's frame.
        const double adQ[3] = {P[0] + adDir[0], P[1] + adDir[1], P[2] + adDir[2]};
        double ad2P[2], ad2Q[2], ad2R[2];
        if (gm_ConvertPnt3Dto2D(adTol, pzA, P, ad2P) != 0 || gm_ConvertPnt3Dto2D(adTol, pzA, adQ, ad2Q) != 0 ||
            gm_ConvertPnt3Dto2D(adTol, pzA, aRef[iLevel].x, ad2R) != 0) {
            ax_Fail(acName, GM_IA_RC_2D_TRIM, "gm_ConvertPnt3Dto2D");
            return Trim::kFailed;
        }
        // The sign tells on which side the reference lies, and the line is stored so that this
        // side is its left. For P (0,0) and Q (1,0), R (0,2) gives 1 and keeps P to Q; R (0,-2)
        // gives -1 and stores Q to P. Within t1 of zero no side can be chosen.
        const double a = 0.5 * st_Cross2(ad2P, ad2Q, ad2R);
        if (a > t1) {
            pLines->adStart[2 * iLevel] = ad2P[0];
            pLines->adStart[2 * iLevel + 1] = ad2P[1];
            pLines->adEnd[2 * iLevel] = ad2Q[0];
            pLines->adEnd[2 * iLevel + 1] = ad2Q[1];
        } else if (a < -t1) {
            pLines->adStart[2 * iLevel] = ad2Q[0];
            pLines->adStart[2 * iLevel + 1] = ad2Q[1];
            pLines->adEnd[2 * iLevel] = ad2P[0];
            pLines->adEnd[2 * iLevel + 1] = ad2P[1];
        } else {
            return Trim::kZeroArea;
        }
        pLines->aiFlag[iLevel] = 1;
    }
    return Trim::kLines;
}

} // namespace

int gm_CalcIntAreaOf2TrianglesIn2D2(const double adTol[3], const double adA[6], const double adB[6],
                                    const int aiTrim[2], const double adTrimStart[4], const double adTrimEnd[4],
                                    double* pdArea, int* pnVertex, double* adPolygon)
{
    const char* const acName = "gm_CalcIntAreaOf2TrianglesIn2D2";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (adTol == nullptr || adA == nullptr || adB == nullptr || pdArea == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        const double t1 = adTol[1];
        double aA[3][2], aB[3][2];
        const bool bA = st_OrientCcw(t1, adA, aA);
        const bool bB = st_OrientCcw(t1, adB, aB);
        Polygon poly;
        // If either triangle is degenerate the polygon keeps its zero vertices, so area and count
        // come out as 0 with code 0.
        if (bA && bB) {
            poly.n = 3;
            for (int i = 0; i < 3; ++i) {
                poly.p[i][0] = aA[i][0];
                poly.p[i][1] = aA[i][1];
            }
            // Once the polygon is empty the remaining cuts are skipped. A line without length is
            // passed on as kZeroLine so that the loops below can end with 0 instead of an error.
            auto cut = [&](const double* P, const double* Q, int iCode) -> int {
                if (poly.n == 0)
                    return 0;
                const int iRc = st_CutPolygonByLine(t1, &poly, P, Q);
                if (iRc == kZeroLine) {
                    ax_Warn(acName, iCode, "st_CutPolygonByLine");
                    return kZeroLine;
                }
                return iRc == 0 ? 0 : ax_Fail(acName, iCode, "st_CutPolygonByLine");
            };
            for (int k = 0; k < 2; ++k) {
                if (aiTrim == nullptr || aiTrim[k] == 0)
                    continue;
                if (adTrimStart == nullptr || adTrimEnd == nullptr)
                    return ax_Fail(acName, GM_IA2D_RC_TRIM1 + k, "NULL pointer");
                const int iRc = cut(adTrimStart + 2 * k, adTrimEnd + 2 * k, GM_IA2D_RC_TRIM1 + k);
                if (iRc == kZeroLine)
                    return 0;
                if (iRc != 0)
                    return iRc;
            }
            // B runs counter-clockwise, so keeping the left of all three edges leaves exactly the
            // part inside B.
            for (int e = 0; e < 3; ++e) {
                const int iRc = cut(aB[e], aB[(e + 1) % 3], GM_IA2D_RC_EDGE1 + e);
                if (iRc == kZeroLine)
                    return 0;
                if (iRc != 0)
                    return iRc;
            }
        }
        double dArea = 0.0;
        // Fan from vertex 0; the polygon is convex and counter-clockwise, so the terms add up. A
        // unit square gives 1 + 1, halved to 1. With fewer than three vertices the loop does not
        // run and the area is 0.
        for (int i = 1; i + 1 < poly.n; ++i)
            dArea += st_Cross2(poly.p[0], poly.p[i], poly.p[i + 1]);
        *pdArea = 0.5 * dArea;
        if (pnVertex != nullptr)
            *pnVertex = poly.n;
        if (adPolygon != nullptr)
            for (int i = 0; i < poly.n; ++i) {
                adPolygon[2 * i] = poly.p[i][0];
                adPolygon[2 * i + 1] = poly.p[i][1];
            }
        return 0;
    });
}

// For callers that want just the area. A cut line without length leaves *pdArea as it was, so set
// it before the call if it is read afterwards.
int gm_CalcIntAreaOf2TrianglesIn2D(const double adTol[3], const double adA[6], const double adB[6],
                                   const int aiTrim[2], const double adTrimStart[4], const double adTrimEnd[4],
                                   double* pdArea)
{
    int n = 0;
    return gm_CalcIntAreaOf2TrianglesIn2D2(adTol, adA, adB, aiTrim, adTrimStart, adTrimEnd, pdArea, &n, nullptr);
}

int gm_CalcIntAreaOf2Triangles2(const double adTol[3], double dOffset, int bCoplanarOnly, const double adA[9],
                                const double adB[9], double* pdArea, int* pnVertex, double** ppdPolygon)
{
    const char* const acName = "gm_CalcIntAreaOf2Triangles2";
    // The outputs are cleared ahead of the argument checks, so an early return never leaves a
    // stale count or polygon pointer for the caller to free.
    if (pnVertex != nullptr)
        *pnVertex = 0;
    if (ppdPolygon != nullptr)
        *ppdPolygon = nullptr;
    if (pdArea == nullptr || adTol == nullptr || adA == nullptr || adB == nullptr)
        return ax_Fail(acName, GM_IA_RC_NULL, "NULL pointer");
    *pdArea = 0.0;
    if (dOffset < 0.0) {
        ax_Warn(acName, 1, "invalid input (dTolOffset <0)");
        return 0;
    }
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        NF_PLANE* pzRawA = nullptr;
        NF_PLANE* pzRawB = nullptr;
        const int iRcA = gm_CalcPlaneFrom3Points(adTol, adA, &pzRawA);
        // Each plane gets its owner before any code is looked at, so one is released even when the
        // other could not be made.
        const PlanePtr pA(pzRawA);
        const int iRcB = gm_CalcPlaneFrom3Points(adTol, adB, &pzRawB);
        const PlanePtr pB(pzRawB);
        // A degenerate triangle is tested first and wins over a real failure of the other plane.
        if (iRcA == -1 || iRcB == -1)
            return GM_IA_RC_NO_OVERLAP;
        if (iRcA != 0 || iRcB != 0)
            return ax_Fail(acName, GM_IA_RC_PLANE, "gm_CalcPlaneFrom3Points");
        // True when all three points lie within dOffset of the plane, on either side and including
        // the limit itself.
        auto inSlab = [&](const NF_PLANE* pz, const double* adT) {
            for (int i = 0; i < 3; ++i)
                if (std::fabs(st_Height(pz, adT + 3 * i)) > dOffset)
                    return false;
            return true;
        };
        const NF_PLANE* pzFrame = nullptr;
        TrimLines lines;
        // A's plane is preferred. The test is not symmetric: a small A can lie in B's slab while a
        // large, slightly tilted B leaves A's, so both are tried before the pair counts as not
        // coplanar.
        if (inSlab(pA.get(), adB)) {
            pzFrame = pA.get();
        } else if (inSlab(pB.get(), adA)) {
            pzFrame = pB.get();
        } else if (bCoplanarOnly != 0) {
            return 0;
        } else {
            pzFrame = pA.get();
            switch (st_PrepareTrimmingLinesOn2D(adTol, dOffset, pA.get(), pB.get(), adB, &lines)) {
            case Trim::kLines: break;
            case Trim::kNoOverlap: return GM_IA_RC_NO_OVERLAP;
            case Trim::kZeroArea: return 0;
            case Trim::kFailed: return ax_Fail(acName, GM_IA_RC_TRIM, "st_PrepareTrimmingLinesOn2D");
            }
        }
        // Both triangles must go through the same frame, since the 2D overlap has meaning only in
        // shared coordinates.
        double ad2A[6], ad2B[6];
        for (int i = 0; i < 3; ++i) {
            if (gm_ConvertPnt3Dto2D(adTol, pzFrame, adA + 3 * i, ad2A + 2 * i) != 0)
                return ax_Fail(acName, GM_IA_RC_2D_A, "gm_ConvertPnt3Dto2D");
            if (gm_ConvertPnt3Dto2D(adTol, pzFrame, adB + 3 * i, ad2B + 2 * i) != 0)
                return ax_Fail(acName, GM_IA_RC_2D_B, "gm_ConvertPnt3Dto2D");
        }
        // These zeros matter: the 2D routine can return 0 without writing either value, and the
        // result is then no overlap.
        double dArea = 0.0;
        int n = 0;
        double ad2Poly[2 * GM_INT_AREA_MAX_VERTEX];
        if (gm_CalcIntAreaOf2TrianglesIn2D2(adTol, ad2A, ad2B, lines.aiFlag, lines.adStart, lines.adEnd, &dArea, &n,
                                            ad2Poly) != 0)
            return ax_Fail(acName, GM_IA_RC_OVERLAP, "gm_CalcIntAreaOf2TrianglesIn2D2");
        *pdArea = dArea;
        // Fewer than three vertices enclose nothing; the count and polygon stay as cleared at the
        // start.
        if (n < 3)
            return 0;
        if (ppdPolygon != nullptr) {
            void* pv = nullptr;
            if (ax_calloc(static_cast<size_t>(n), 3 * sizeof(double), &pv) != 0 || pv == nullptr)
                return ax_Fail(acName, GM_IA_RC_ALLOC, "ax_calloc");
            // The caller receives the buffer only after every point is converted; until then it
            // belongs to this routine, which frees it on failure. The area is already stored by
            // now, so codes 51 and 52 leave it set.
            double* adPoly = static_cast<double*>(pv);
            for (int i = 0; i < n; ++i) {
                if (gm_ConvertPnt2Dto3D(adTol, pzFrame, ad2Poly + 2 * i, adPoly + 3 * i) != 0) {
                    ax_free(&pv);
                    return ax_Fail(acName, GM_IA_RC_BACK, "gm_ConvertPnt2Dto3D");
                }
            }
            *ppdPolygon = adPoly;
        }
        if (pnVertex != nullptr)
            *pnVertex = n;
        return 0;
    });
}

int gm_CalcIntAreaOf2Triangles(const double adTol[3], double dOffset, const double adA[9], const double adB[9],
                               double* pdArea)
{
    // With bCoplanarOnly set the trimming step is never entered, so -1 from here can only mean a
    // degenerate triangle.
    return gm_CalcIntAreaOf2Triangles2(adTol, dOffset, 1, adA, adB, pdArea, nullptr, nullptr);
}
