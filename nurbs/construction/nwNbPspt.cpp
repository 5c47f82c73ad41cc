/*
 * Builds a curve through given points by solving a square linear system. Chord lengths give each
 * point a parameter, some of these parameters become the inner knots, and basis values at the
 * parameters fill the matrix, whose inverse times the right-hand side yields the control points.
 * nwNbPspN uses the points alone; nwNbPspt adds two end-condition rows. The knots must be in place
 * before a row is filled, since the basis is evaluated on the curve under construction. That curve
 * belongs to a Building until success, so early returns free it.
 */
#include "nurbs/construction/nwNbPspt.h"

#include "nurbs/construction/nwCir3pt.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_internal.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_transform.h"
#include "vecmath/hx_vec3_internal.h"

#include <cmath>
#include <vector>

namespace {

int Push(const char* acName, int iCode, const char* acComment)
{
    erPush(acName, static_cast<uint32_t>(iCode), acComment);
    return iCode;
}

// Frees the curve being built unless it is handed out.
struct Building {
    NW_CURVE* pz = nullptr;
    ~Building()
    {
        if (pz != nullptr)
            nwFreNbs(&pz);
    }
    NW_CURVE* Release()
    {
        NW_CURVE* p = pz;
        pz = nullptr;
        return p;
    }
};

// The u points left out of the knot vector alternate near the start
// (1, 3, ...) and near the end (..., n - 4, n - 2).
void SkipList(int32_t n, int32_t u, std::vector<char>& vbSkip)
{
    vbSkip.assign(static_cast<size_t>(n), 0);
    // With n = 8 and u = 3 the points 1, 4 and 6 are left out, so 2, 3 and 5 remain as inner
    // knots.
    for (int32_t j = 0; j < u; ++j)
        vbSkip[static_cast<size_t>(j < u / 2 ? 2 * j + 1 : n - 2 * u + 2 * j)] = 1;
}

// Chord-length parameters ti of the points and the knot vector of order k
// (count k + m) from the points not skipped; false when all points coincide.
bool ChordKnots(const ZB_TOL& zTol, int32_t k, int32_t n, const double* P, const std::vector<char>& vbSkip,
                std::vector<double>& vdT, double* adKnot, int32_t nKnot, double* pdL)
{
    vdT.assign(static_cast<size_t>(n), 0.0);
    // Equal neighbouring points get the same parameter and thus identical matrix rows, which makes
    // the later system singular.
    for (int32_t i = 1; i < n; ++i)
        vdT[i] = vdT[i - 1] + hx::Dist(P + 3 * i, P + 3 * (i - 1));
    const double L = vdT[n - 1];
    if (!(L > zTol.undflw))
        return false;
    int32_t c = 0;
    for (int32_t i = 0; i < k; ++i)
        adKnot[c++] = 0.0;
    // The last point is not skipped and writes the first closing 1, since L / L is exactly 1.
    // Points at running distances 0, 3 and 4 get 0, 0.75 and 1.
    for (int32_t i = 1; i < n; ++i)
        if (!vbSkip[i])
            adKnot[c++] = vdT[i] / L;
    while (c < nKnot)
        adKnot[c++] = 1.0;
    for (double& t : vdT)
        t /= L;
    vdT[n - 1] = 1.0;
    *pdL = L;
    return true;
}

// Writes the k basis values (d = 0) or d-th derivatives at t into row r,
// scaled by f and added. 0 or the failed step: 1 span, 2 basis, 3 derivative.
int BasisRow(const ZB_TOL& zTol, NW_CURVE* pz, double t, int d, double f, double* adRow)
{
    int32_t s = 0;
    if (nwGetIs(&zTol, t, &s, pz) != 0)
        return 1;
    if (nwSetBf(&zTol, t, s, pz) != 0)
        return 2;
    const int32_t k = pz->mord;
    if (d > 0 && nwDrvBf(&zTol, s, d, pz) != 0)
        return 3;
    const NW_DEBOOR* a = pz->deBoorCox;
    // Only the k functions of span s can be non-zero, so columns s - k + 1 to s are touched.
    // Adding instead of assigning lets two calls combine two parameters in one row, which requires
    // the row to start at zero.
    for (int32_t j = s - k + 1; j <= s; ++j)
        adRow[j] += f * (d == 0 ? a->bxfunc[(k - 1) + j * k] : a->bdfunc[d + j * k]);
    return 0;
}

// Inverts the equilibrated system and writes the control points. false when
// the matrix is singular or the result not finite (code through piWhich: 1
// singular, 2 not finite).
bool Solve(const ZB_TOL& zTol, int32_t m, std::vector<double>& vA, std::vector<double>& vRhs, NW_CURVE* pz,
           int* piWhich)
{
    st_ScaleRows(&zTol, m, vA.data(), vRhs.data());
    if (nwInvMat(&zTol, vA.data(), m) != 0) {
        *piWhich = 1;
        return false;
    }
    for (int32_t j = 0; j < m; ++j) {
        for (int c = 0; c < 4; ++c) {
            double x = 0.0;
            // vA now holds the inverse, so control point j is its row j times the four right-hand
            // columns.
            for (int32_t r = 0; r < m; ++r)
                x += vA[static_cast<size_t>(j) * m + r] * vRhs[static_cast<size_t>(r) * 4 + c];
            if (!std::isfinite(x)) {
                *piWhich = 2;
                return false;
            }
            pz->cpnt[static_cast<size_t>(j) * 4 + c] = x;
        }
    }
    return true;
}

} // namespace

extern "C" {

int st_ScaleRows(const ZB_TOL* pzTol, int32_t m, double* adMatrix, double* adRhs)
{
    for (int32_t r = 0; r < m; ++r) {
        double* row = adMatrix + static_cast<size_t>(r) * m;
        double a = 0.0;
        for (int32_t c = 0; c < m; ++c)
            a = std::max(a, std::fabs(row[c]));
        // Dividing a row and its right-hand side by one number keeps the solution. It brings large
        // derivative rows to the size of point rows: 6, -12, 6 becomes 0.5, -1, 0.5. A row of near
        // zeros is left as it is, to avoid dividing by almost nothing.
        if (a > pzTol->undflw) {
            for (int32_t c = 0; c < m; ++c)
                row[c] /= a;
            for (int c = 0; c < 4; ++c)
                adRhs[static_cast<size_t>(r) * 4 + c] /= a;
        }
    }
    return 0;
}

int nwDrvBf(const ZB_TOL* pzTol, int32_t ir, int32_t d, NW_CURVE* pzCurve)
{
    static const char* const kName = "nwDrvBf";
    if (pzTol == nullptr || pzCurve == nullptr)
        return Push(kName, 1, "illegal inputs ( crvp )          ");
    if (d == 0)
        return 0;
    if (pzCurve->deBoorCox == nullptr)
        return Push(kName, 3, "err in nwAtcDBR()                ");
    const int32_t k = pzCurve->mord;
    if (d < 0 || k - d < 1 || ir < k - 1 || ir > pzCurve->ncpnt - 1)
        return Push(kName, 4, "illegal order of curve or time of derivative");
    NW_DEBOOR* a = pzCurve->deBoorCox;
    nw::DerivativeRow(a->bdfunc, a->bxfunc, k, ir, d, pzCurve->knot, 0.1 * pzTol->undflw);
    return 0;
}

int CrtPyl(const ZB_TOL* /*pzTol*/, int32_t n, const double* adPoints, NW_CURVE** ppzCurve)
{
    static const char* const kName = "CrtPyl";
    if (ppzCurve == nullptr || *ppzCurve != nullptr)
        return Push(kName, 1, "illegal inputs ( crvpp != NULL )");
    if (adPoints == nullptr || n < 2)
        return Push(kName, 2, "illegal inputs ( pp )");
    Building b;
    if (nwAlcNbs2(2, n, -1, 0, &b.pz) != 0 || b.pz == nullptr)
        return Push(kName, 3, "err in nwAlcNbs2()");
    for (int32_t i = 0; i < n; ++i) {
        double* c = b.pz->cpnt + 4 * static_cast<size_t>(i);
        c[0] = adPoints[3 * i], c[1] = adPoints[3 * i + 1], c[2] = adPoints[3 * i + 2], c[3] = 1.0;
    }
    double* T = b.pz->knot;
    T[0] = T[1] = 0.0;
    // Knots are spaced by point index, not by distance: n = 5 gives 0 0 0.25 0.5 0.75 1 1, and the
    // curve passes point i at i / (n - 1).
    for (int32_t i = 1; i <= n - 2; ++i)
        T[i + 1] = static_cast<double>(i) / (n - 1);
    T[n] = T[n + 1] = 1.0;
    *ppzCurve = b.Release();
    return 0;
}

int nwNbPspN(const ZB_TOL* pzTol, int32_t k, int32_t n, const double* adPoints, NW_CURVE** ppzCurve)
{
    static const char* const kName = "nwNbPspN";
    if (ppzCurve == nullptr || *ppzCurve != nullptr)
        return Push(kName, 1, "illegal inputs ( crvpp != NULL)");
    if (pzTol == nullptr || adPoints == nullptr || k < 2 || k > ZB_MAXORD || n < k)
        return Push(kName, 2, "illegal order ( mm )");
    if (k == 2)
        return CrtPyl(pzTol, n, adPoints, ppzCurve) != 0 ? Push(kName, 3, "err in nwCrtPyl()") : 0;
    const int32_t m = n;
    std::vector<char> vbSkip;
    std::vector<double> vdT, vA, vRhs;
    if (!zb::Resize(vA, static_cast<size_t>(m) * m) || !zb::Resize(vRhs, static_cast<size_t>(m) * 4))
        return Push(kName, 4, "can not allocate data area");
    Building b;
    if (nwAlcNbs2(k, m, -1, -1, &b.pz) != 0 || b.pz == nullptr)
        return Push(kName, 8, "err in nwAlcNbs2()");
    if (n == k) {
        // A single Bezier segment: every interior point is off the knots.
        vbSkip.assign(static_cast<size_t>(n), 1);
        vbSkip[0] = vbSkip[n - 1] = 0;
    } else {
        SkipList(n, k - 2, vbSkip);
    }
    double L = 0.0;
    if (!ChordKnots(*pzTol, k, n, adPoints, vbSkip, vdT, b.pz->knot, k + m, &L))
        return Push(kName, 12, "all points coincide");
    for (int32_t i = 0; i < n; ++i) {
        if (const int r = BasisRow(*pzTol, b.pz, vdT[i], 0, 1.0, vA.data() + static_cast<size_t>(i) * m))
            return r == 1 ? Push(kName, 9, "err in nwGetIs()") : Push(kName, 10, "err in nwSetBf()");
        for (int c = 0; c < 3; ++c)
            vRhs[static_cast<size_t>(i) * 4 + c] = adPoints[3 * i + c];
        // The fourth column solves for the weights. Basis values at a parameter sum to 1, so the
        // weights that fit are 1 up to rounding.
        vRhs[static_cast<size_t>(i) * 4 + 3] = 1.0;
    }
    int iWhich = 0;
    if (!Solve(*pzTol, m, vA, vRhs, b.pz, &iWhich))
        return iWhich == 1 ? Push(kName, 11, "err in nwInvMat()") : Push(kName, 13, "result not finite");
    *ppzCurve = b.Release();
    return 0;
}

int nwNbPspt(const ZB_TOL* pzTol, int32_t iType, int32_t k, int32_t n, const double* adPoints,
             const double* adVec, NW_CURVE** ppzCurve)
{
    static const char* const kName = "nwNbPspt";
    // The cast turns a negative type into a large number, so one comparison rejects both sides.
    const uint32_t uType = static_cast<uint32_t>(iType);
    if (uType > 3)
        return Push(kName, 1, "illegal end condition type ( id )");
    if (uType == 3 && adVec == nullptr)
        return Push(kName, 2, "end condition vector NULL ( id,vt )");
    if (pzTol == nullptr || adPoints == nullptr || ppzCurve == nullptr || *ppzCurve != nullptr)
        return Push(kName, 34, "illegal inputs");
    // Below order 4 a valid iType and adVec have no effect on the shape: the points alone decide,
    // as in nwNbPspN.
    if (k < 4) {
        NW_CURVE* pz = nullptr;
        if (nwNbPspN(pzTol, k, n, adPoints, &pz) != 0)
            return Push(kName, 3, "err in nwNbPspN()");
        *ppzCurve = pz;
        return 0;
    }
    const ZB_TOL& zTol = *pzTol;
    if (uType == 3 && k == 4 && n == 2) {
        Building b;
        if (nwAlcNbs2(4, 4, -1, 0, &b.pz) != 0 || b.pz == nullptr)
            return Push(kName, 4, "err in nwAlcNbs2()");
        const double* P0 = adPoints;
        const double* P1 = adPoints + 3;
        // A cubic Bezier starts with a derivative of three times its first control leg, so a third
        // of the vector reproduces it: (3, 0, 0) sets the second point 1 further in x. Here the
        // length of adVec counts, unlike in the general case below.
        for (int c = 0; c < 3; ++c) {
            b.pz->cpnt[c] = P0[c];
            b.pz->cpnt[4 + c] = P0[c] + adVec[c] / 3;
            b.pz->cpnt[8 + c] = P1[c] - adVec[3 + c] / 3;
            b.pz->cpnt[12 + c] = P1[c];
        }
        for (int i = 0; i < 4; ++i) {
            b.pz->cpnt[4 * i + 3] = 1.0;
            b.pz->knot[i] = 0.0;
            b.pz->knot[4 + i] = 1.0;
        }
        *ppzCurve = b.Release();
        return 0;
    }
    const int32_t m = n + 2;
    if (k > ZB_MAXORD || n < 2)
        return Push(kName, 8, "illegal order or number of CPNT");
    std::vector<char> vbSkip;
    std::vector<double> vdT, vA, vRhs;
    if (!zb::Resize(vA, static_cast<size_t>(m) * m) || !zb::Resize(vRhs, static_cast<size_t>(m) * 4))
        return Push(kName, 5, "can not allocate work area");
    Building b;
    if (nwAlcNbs2(k, m, -1, -1, &b.pz) != 0 || b.pz == nullptr)
        return Push(kName, 6, "err in nwAlcNbs2()");
    // nwDrvBf refuses to work without the attached de Boor table, so it has to be attached before
    // the end rows are filled.
    int iFlag = 0;
    if (nwAtcDBR(b.pz, &iFlag) != 0)
        return Push(kName, 7, "err in nwAtcDBR()");
    // For the orders that get here this ensures n >= 2 (k - 4) + 2, which keeps the two halves of
    // the skip list apart. Order 6 needs m >= 8, so n >= 6, and with n = 6 points 1 and 4 are
    // skipped.
    if (m < (k - 2) + 2 * ((k - 1) / 2))
        return Push(kName, 8, "illegal order or number of CPNT");
    SkipList(n, k - 4, vbSkip);
    double L = 0.0;
    if (!ChordKnots(zTol, k, n, adPoints, vbSkip, vdT, b.pz->knot, k + m, &L))
        return Push(kName, 35, "all points coincide");
    // End rows and their right-hand sides (w = 0).
    double* row0 = vA.data();
    double* rowE = vA.data() + static_cast<size_t>(m - 1) * m;
    double adStart[3] = {0, 0, 0}, adEnd[3] = {0, 0, 0};
    const double t0 = b.pz->knot[k - 1], t1 = b.pz->knot[m];
    // One basis row with its failure codes (span, basis, derivative).
    auto Row = [&](double t, int d, double f, double* adRow, int c1, int c2, int c3) -> int {
        const int r = BasisRow(zTol, b.pz, t, d, f, adRow);
        if (r == 0)
            return 0;
        return r == 1 ? Push(kName, c1, "err in nwGetIs()")
                      : r == 2 ? Push(kName, c2, "err in nwSetBf()") : Push(kName, c3, "err in nwDrvBf()");
    };
    int iRc = 0;
    switch (uType) {
    // Second derivatives at both ends equal the zero right-hand side, so the curve ends without
    // bending.
    case 0:
        if ((iRc = Row(t0, 2, 1.0, row0, 9, 10, 11)) || (iRc = Row(t1, 2, 1.0, rowE, 12, 13, 14)))
            return iRc;
        break;
    // Each end row holds the start derivative minus the end derivative and equals zero: row0 for
    // the first derivative, rowE for the second. Both then agree across the seam; the position
    // closes only if the first and last points coincide.
    case 1:
        if ((iRc = Row(t0, 1, 1.0, row0, 15, 16, 17)) || (iRc = Row(t1, 1, -1.0, row0, 19, 20, 21)) ||
            (iRc = Row(t0, 2, 1.0, rowE, 15, 16, 18)) || (iRc = Row(t1, 2, -1.0, rowE, 19, 20, 22)))
            return iRc;
        break;
    default: {
        if (uType == 2) {
            // Each end needs three points; with fewer, n - 3 would index before the array. With n
            // = 3 both ends use the same three.
            if (n < 3)
                return Push(kName, 23, "err in nwnwCir3pt()");
            double Q[3], N[3];
            if (nwCir3pt(&zTol, adPoints, adPoints + 3, adPoints + 6, Q, N) != 0)
                return Push(kName, 23, "err in nwnwCir3pt()");
            double R[3];
            hx::Sub(adPoints, Q, R);
            // R x N is perpendicular to the vector from Q to the end point; only its direction
            // matters, as the length is replaced below.
            hx::Cross(R, N, adStart);
            const double* Pe = adPoints + 3 * (n - 1);
            if (nwCir3pt(&zTol, adPoints + 3 * (n - 3), adPoints + 3 * (n - 2), Pe, Q, N) != 0)
                return Push(kName, 24, "err in nwnwCir3pt()");
            hx::Sub(Pe, Q, R);
            hx::Cross(R, N, adEnd);
        } else {
            for (int c = 0; c < 3; ++c)
                adStart[c] = adVec[c], adEnd[c] = adVec[3 + c];
        }
        for (double* V : {adStart, adEnd}) {
            // Parameters are chord length divided by L, so a derivative of length L means moving
            // at about chord speed. Only the direction of the vector counts: (0, 2, 0) with L = 10
            // becomes (0, 10, 0).
            const double l = hx::Len(V);
            if (!(l > zTol.undflw))
                return Push(kName, 36, "end vector of zero length");
            for (int c = 0; c < 3; ++c)
                V[c] *= L / l;
        }
        if ((iRc = Row(t0, 1, 1.0, row0, 25, 26, 27)) || (iRc = Row(t1, 1, 1.0, rowE, 28, 29, 30)))
            return iRc;
        break;
    }
    }
    for (int c = 0; c < 3; ++c) {
        // The fourth entry stays 0 in the end rows: basis derivatives sum to zero, which agrees
        // with equal weights of 1.
        vRhs[c] = adStart[c];
        vRhs[static_cast<size_t>(m - 1) * 4 + c] = adEnd[c];
    }
    // Point rows 1 .. n.
    for (int32_t i = 0; i < n; ++i) {
        if ((iRc = Row(vdT[i], 0, 1.0, vA.data() + static_cast<size_t>(i + 1) * m, 31, 32, 32)))
            return iRc;
        for (int c = 0; c < 3; ++c)
            vRhs[static_cast<size_t>(i + 1) * 4 + c] = adPoints[3 * i + c];
        vRhs[static_cast<size_t>(i + 1) * 4 + 3] = 1.0;
    }
    int iWhich = 0;
    if (!Solve(zTol, m, vA, vRhs, b.pz, &iWhich))
        return iWhich == 1 ? Push(kName, 33, "err in nwInvMat()") : Push(kName, 37, "result not finite");
    *ppzCurve = b.Release();
    return 0;
}

} // extern "C"
