/*
 * Refits a NURBS surface to constraint points by moving its control points in a weighted
 * least-squares sense, keeping knots and topology flags. The main entry checks its input, raises a
 * copy to order 4 when fairness is wanted, and gathers sizes and dense matrices in one Equation
 * that the helpers share. The matrices are filled in a fixed order: deviation from the start
 * surface and fairness, a snapshot of that right-hand side, then position, tangent and
 * second-derivative constraints. The system is solved in full or just for the control points that
 * constraints reach, seams are closed, and a new surface is built. Failures travel up as positive
 * codes with an error-stack entry per level, while an interrupt travels as -99.
 */
#include "vuq_geometry/interface/fitting/gm_FitSurfaceToConstraintPoints.h"

#include "vuq_utility/ax_CheckInterrupt.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_elevate.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_matrix.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

const char* const s_acMain = "gm_FitSurfaceToConstraintPoints";

// Zero-filled ax_calloc array released on every way out.
template <typename T>
class st_Array {
public:
    st_Array() = default;
    // Copying is forbidden because two objects holding the same pointer would both release it.
    st_Array(const st_Array&) = delete;
    st_Array& operator=(const st_Array&) = delete;
    ~st_Array()
    {
        // ax_free takes the address of a void pointer, which a T* member cannot supply directly,
        // hence the local copy.
        void* p = m_p;
        ax_free(&p);
    }
    // Returns false on failure and leaves the array empty. Use it once per object, since m_p is
    // overwritten without releasing an earlier block.
    bool Alloc(size_t n)
    {
        // The byte count n * sizeof(T) must not wrap round, or a small block would be taken for a
        // large one. This matters most for the N * N matrix.
        if (n > std::numeric_limits<size_t>::max() / sizeof(T))
            return false;
        void* p = nullptr;
        // A request for 0 elements still allocates one, so a null pointer can be read as failure.
        if (ax_calloc(std::max<size_t>(n, 1), sizeof(T), &p) != 0 || p == nullptr)
            return false;
        m_p = static_cast<T*>(p);
        return true;
    }
    T* Get() const { return m_p; }
    T& operator[](size_t i) const { return m_p[i]; }

private:
    T* m_p = nullptr;
};

// Owns the raised or copied working surface, so that the early returns of the main entry need no
// cleanup of their own.
struct SurfaceHolder {
    NF_SURFACE* p = nullptr;
    ~SurfaceHolder() { nfFreNbf(&p); }
};

// Records the callee's code on the error stack and returns this level's own code, so that one
// return statement does both.
int st_Fail(const char* acName, int iCode, int iCallee, const char* acCallee, int iLine)
{
    ax_ErrorPush(acName, iCallee, acCallee, __FILE__, iLine);
    return iCode;
}

// Returns -99 when the user has interrupted, 0 otherwise. The negative sign is what lets callers
// tell a stop from a failure, whose codes are positive.
int st_CheckInterrupt()
{
    if (ax_CheckInterrupt() == 1) {
        ax_SetInterruptStatus(2);
        return -99;
    }
    return 0;
}

// The system being built: N control points of the working surface, the
// normal matrix, right-hand sides and base vectors (x, y, z interleaved),
// and the marks of the control points some constraint point reaches.
struct Equation {
    // Borrowed, not owned: it points to the caller's surface or to the working copy, which has to
    // outlive the system.
    const NF_SURFACE* pzSurface = nullptr;
    double dTiny = 0.0;  // underflow tolerance
    int32_t ku = 0, kv = 0, nu = 0, nv = 0;
    size_t N = 0;
    // A is N x N by rows; R, B and X hold 3 values per control point, with coordinate c of point k
    // at 3 * k + c. Control point (i, j) has the index k = i * nv + j.
    st_Array<double> A, R, B, X;
    st_Array<int32_t> aiMark;
};

// Knot span s (order k, n control points) holding t, with its basis
// functions and their derivatives up to nd: ad[d][j] for the functions
// s - k + 1 + j. False when t lies outside the knot range.
bool st_Basis(const double* U, int32_t k, int32_t n, double t, double dTiny, int nd, int32_t* ps,
              double ad[3][ZB_MAXORD])
{
    const int32_t p = k - 1;
    const double t0 = U[p], t1 = U[n];
    // Parameters a rounding error outside the range are accepted and then clamped to it; the slack
    // grows with the length of the range.
    const double dSlack = dTiny + 1e-9 * std::fabs(t1 - t0);
    // The comparison is negated so that a NaN parameter is refused too.
    if (!(t >= t0 - dSlack && t <= t1 + dSlack) || !(t1 > t0))
        return false;
    t = std::min(std::max(t, t0), t1);
    // At the upper end no knot in the searched range is greater than t, so the last span is taken
    // directly.
    int32_t s = n - 1;
    if (t < t1) {
        // The last knot not greater than t starts the span. For order 4, 5 control points and
        // knots 0 0 0 0 0.5 1 1 1 1, t = 0.2 gives s = 3 and t = 0.5 gives s = 4.
        s = static_cast<int32_t>(std::upper_bound(U + p, U + n, t) - U) - 1;
        s = std::min(std::max(s, p), n - 1);
    }
    // Steps back over spans of zero length, which repeated knots cause at the upper end. The
    // divisions below rely on U[s + 1] > U[s].
    while (s > p && !(U[s + 1] > U[s]))
        --s;
    *ps = s;
    // Derivatives of the B-spline basis (Piegl and Tiller, algorithm A2.3).
    double ndu[ZB_MAXORD][ZB_MAXORD], left[ZB_MAXORD], right[ZB_MAXORD];
    // One square table serves two purposes: on and above the diagonal ndu[r][j] is the value of
    // the r-th function of degree j, below it ndu[j][r] is the knot difference that the
    // derivatives divide by.
    ndu[0][0] = 1.0;
    for (int j = 1; j <= p; ++j) {
        left[j] = t - U[s + 1 - j];
        right[j] = U[s + j] - t;
        double saved = 0.0;
        for (int r = 0; r < j; ++r) {
            // This difference covers at least the span s, which has positive length, so the
            // division on the next line cannot be by zero.
            ndu[j][r] = right[r + 1] + left[j - r];
            const double temp = ndu[r][j - 1] / ndu[j][r];
            ndu[r][j] = saved + right[r + 1] * temp;
            saved = left[j - r] * temp;
        }
        ndu[j][j] = saved;
    }
    for (int j = 0; j <= p; ++j)
        ad[0][j] = ndu[j][p];
    // Orders above the degree stay at 0, as the loops below stop at min(nd, p). A surface of order
    // 2 thus gets zero second derivatives.
    for (int d = 1; d <= nd; ++d)
        for (int j = 0; j <= p; ++j)
            ad[d][j] = 0.0;
    // Coefficients of the current and the previous derivative order; s1 and s2 name the two rows
    // and are swapped after each order.
    double a[2][ZB_MAXORD];
    for (int r = 0; r <= p; ++r) {
        int s1 = 0, s2 = 1;
        a[0][0] = 1.0;
        for (int d = 1; d <= std::min(nd, p); ++d) {
            double dd = 0.0;
            const int rk = r - d, pk = p - d;
            if (r >= d) {
                a[s2][0] = a[s1][0] / ndu[pk + 1][rk];
                dd = a[s2][0] * ndu[rk][pk];
            }
            // The bounds j1 and j2 keep rk + j between 0 and pk, where the table has entries. For
            // p = 3, r = 0, d = 2 this gives rk = -2, j1 = 2, j2 = 1, so the loop is empty and the
            // term after it does the work.
            const int j1 = rk >= -1 ? 1 : -rk;
            const int j2 = r - 1 <= pk ? d - 1 : p - r;
            for (int j = j1; j <= j2; ++j) {
                a[s2][j] = (a[s1][j] - a[s1][j - 1]) / ndu[pk + 1][rk + j];
                dd += a[s2][j] * ndu[rk + j][pk];
            }
            if (r <= pk) {
                a[s2][d] = -a[s1][d - 1] / ndu[pk + 1][r];
                dd += a[s2][d] * ndu[r][pk];
            }
            ad[d][r] = dd;
            std::swap(s1, s2);
        }
    }
    // The recurrence leaves out the factor p (p - 1) ... of the d-th derivative. For p = 3 the
    // first derivatives are multiplied by 3 and the second by 3 * 2 = 6.
    double f = p;
    for (int d = 1; d <= std::min(nd, p); ++d) {
        for (int j = 0; j <= p; ++j)
            ad[d][j] *= f;
        f *= p - d;
    }
    return true;
}

// Products of the u and v basis over the ku x kv local control points of the
// patch at (u, v), one row per requested (u order, v order) pair, and their
// global indices.
struct LocalBasis {
    int nRows = 0;
    int nLocal = 0;
    // Position l = a * kv + b in the patch is mapped to the index of that control point in the
    // whole system.
    size_t aiGlobal[ZB_MAXORD * ZB_MAXORD];
    double adRow[3][ZB_MAXORD * ZB_MAXORD];
};

// Returns false when u or v lies outside the knot range. Second derivatives are computed in both
// directions whatever the rows ask for, so the orders in aiOrd may be 0, 1 or 2.
bool st_LocalBasis(const Equation& e, double u, double v, int nRows, const int aiOrd[][2], LocalBasis* pz)
{
    double adU[3][ZB_MAXORD], adV[3][ZB_MAXORD];
    int32_t su = 0, sv = 0;
    const NF_SURFACE* s = e.pzSurface;
    if (!st_Basis(s->uknot, e.ku, e.nu, u, e.dTiny, 2, &su, adU) ||
        !st_Basis(s->vknot, e.kv, e.nv, v, e.dTiny, 2, &sv, adV))
        return false;
    pz->nRows = nRows;
    pz->nLocal = e.ku * e.kv;
    for (int a = 0; a < e.ku; ++a)
        for (int b = 0; b < e.kv; ++b) {
            const int l = a * e.kv + b;
            // The ku functions that are nonzero on span su belong to control points su - ku + 1 to
            // su; span 4 at order 4 uses points 1 to 4.
            const int32_t i = std::min(std::max(su - e.ku + 1 + a, 0), e.nu - 1);
            const int32_t j = std::min(std::max(sv - e.kv + 1 + b, 0), e.nv - 1);
            pz->aiGlobal[l] = static_cast<size_t>(i) * static_cast<size_t>(e.nv) + static_cast<size_t>(j);
            for (int r = 0; r < nRows; ++r)
                pz->adRow[r][l] = adU[aiOrd[r][0]][a] * adV[aiOrd[r][1]][b];
        }
    return true;
}

// A += w sum_r Br Br^T, R += w sum_r Br target_r; marks the control points.
void st_AddLocal(Equation* pe, const LocalBasis& z, double w, const double* const apdTarget[3])
{
    // Adds to the normal equations for the squared error of the given rows. A bicubic patch
    // touches 16 control points and therefore 256 entries of A. Since each local point is marked
    // here, a marked and an unmarked control point never get a coupling term from a constraint,
    // which the reduced solve depends on.
    for (int l = 0; l < z.nLocal; ++l) {
        const size_t g = z.aiGlobal[l];
        pe->aiMark[g] = 1;
        for (int m = 0; m < z.nLocal; ++m) {
            double d = 0.0;
            for (int r = 0; r < z.nRows; ++r)
                d += z.adRow[r][l] * z.adRow[r][m];
            pe->A[g * pe->N + z.aiGlobal[m]] += w * d;
        }
        // Targets are read for the first nRows rows, so callers may leave the remaining pointers
        // null.
        for (int r = 0; r < z.nRows; ++r)
            for (int c = 0; c < 3; ++c)
                pe->R[3 * g + c] += w * z.adRow[r][l] * apdTarget[r][c];
    }
}

// Gauss-Legendre nodes on [-1, 1]; row n - 1 holds the rule with n points and the unused tail of a
// row is 0. The weights below follow the same layout.
const double s_aadGaussX[4][4] = {{0.0},
                                  {-0.5773502691896257, 0.5773502691896257},
                                  {-0.7745966692414834, 0.0, 0.7745966692414834},
                                  {-0.8611363115940526, -0.3399810435848563, 0.3399810435848563,
                                   0.8611363115940526}};
const double s_aadGaussW[4][4] = {{2.0},
                                  {1.0, 1.0},
                                  {0.5555555555555556, 0.8888888888888888, 0.5555555555555556},
                                  {0.3478548451374538, 0.6521451548625461, 0.6521451548625461,
                                   0.3478548451374538}};

// Must run before the constraint terms, because it assigns R instead of adding to it. With dFair =
// 0 the result is the unit matrix with the start control points on the right, so the system alone
// would return the surface unchanged.
int st_AddMatricesForFairnessAndDeviation(Equation* pe, const double adBox[4], double dFair)
{
    static const char* const acName = "st_AddMatricesForFairnessAndDeviation";
    if (const int iRc = st_CheckInterrupt())
        return iRc;
    // Deviation and fairness share a total weight of 1. A dFair below 1 leaves a positive amount
    // on the diagonal, which keeps the matrix regular where no constraint acts, given weights that
    // are not negative.
    const double dDev = 1.0 - dFair;
    for (int32_t i = 0; i < pe->nu; ++i)
        for (int32_t j = 0; j < pe->nv; ++j) {
            const size_t k = static_cast<size_t>(i) * static_cast<size_t>(pe->nv) + static_cast<size_t>(j);
            double adP[3];
            if (const int iRc = ac_GetNbfCptOrd(pe->dTiny, pe->pzSurface, i, j, adP))
                return st_Fail(acName, 10, iRc, "ac_GetNbfCptOrd", __LINE__);
            pe->A[k * pe->N + k] += dDev;
            for (int c = 0; c < 3; ++c)
                pe->R[3 * k + c] = dDev * adP[c];
        }
    // Fairness aims at zero second derivatives and so adds nothing to R; without it the work is
    // done here.
    if (dFair < pe->dTiny)
        return 0;
    const NF_SURFACE* s = pe->pzSurface;
    const double* U = s->uknot;
    const double* V = s->vknot;
    // Order 4 uses 2 points per direction and order 6 uses 3. The cap of 4 is the largest rule in
    // the tables.
    const int nQu = std::min((pe->ku + 1) / 2, 4), nQv = std::min((pe->kv + 1) / 2, 4);
    // The box is tested against the surface's own v range, so that ranges not
    // starting at 0 are boxed like [0, 1].
    const double dV0 = V[pe->kv - 1], dV1 = V[pe->nv];
    const bool bVBoxOut = adBox[3] < dV0 || adBox[1] > dV1;
    static const int aiOrd[3][2] = {{2, 0}, {1, 1}, {0, 2}};
    LocalBasis z;
    // The patch matrix is gathered here first, so that the scattered writes into the large matrix
    // happen once per patch and not once per Gauss point.
    st_Array<double> adLocal;
    const size_t nLocal = static_cast<size_t>(pe->ku) * static_cast<size_t>(pe->kv);
    if (!adLocal.Alloc(nLocal * nLocal))
        return st_Fail(acName, 20, 0, "ax_calloc", __LINE__);
    for (int32_t iu = pe->ku - 1; iu < pe->nu; ++iu) {
        const double ua = U[iu], ub = U[iu + 1];
        // Empty spans from repeated knots have no area. A span that overlaps or merely touches the
        // box is integrated over its whole length, not cut at the box edge.
        if (ub - ua < pe->dTiny || ua > adBox[2] || adBox[0] > ub || bVBoxOut)
            continue;
        if (const int iRc = st_CheckInterrupt())
            return iRc;
        for (int32_t iv = pe->kv - 1; iv < pe->nv; ++iv) {
            const double va = V[iv], vb = V[iv + 1];
            if (vb - va < pe->dTiny || va > adBox[3] || adBox[1] > vb)
                continue;
            std::fill(adLocal.Get(), adLocal.Get() + nLocal * nLocal, 0.0);
            for (int qu = 0; qu < nQu; ++qu)
                for (int qv = 0; qv < nQv; ++qv) {
                    // Maps the node from [-1, 1] to the span: on [0, 1] the node -0.577 becomes u
                    // = 0.211. The factor f carries the matching area scale, a quarter of the
                    // patch area.
                    const double u = ((ub - ua) * s_aadGaussX[nQu - 1][qu] + ub + ua) / 2.0;
                    const double v = ((vb - va) * s_aadGaussX[nQv - 1][qv] + vb + va) / 2.0;
                    const double f = (ub - ua) * (vb - va) / 4.0 * s_aadGaussW[nQu - 1][qu] * s_aadGaussW[nQv - 1][qv];
                    if (!st_LocalBasis(*pe, u, v, 3, aiOrd, &z))
                        return st_Fail(acName, 21, 0, "st_LocalBasis", __LINE__);
                    // The squares of the uu, uv and vv derivatives enter with equal weight. They
                    // are taken by parameter, so the size of this term depends on the knot range.
                    for (size_t l = 0; l < nLocal; ++l)
                        for (size_t m = 0; m < nLocal; ++m)
                            adLocal[l * nLocal + m] +=
                                f * (z.adRow[0][l] * z.adRow[0][m] + z.adRow[1][l] * z.adRow[1][m] +
                                     z.adRow[2][l] * z.adRow[2][m]);
                }
            // The indices in z are those of the last Gauss point, but they hold for the whole
            // patch because its points lie inside the same pair of spans. Marks are left alone, as
            // fairness is not a constraint.
            for (size_t l = 0; l < nLocal; ++l)
                for (size_t m = 0; m < nLocal; ++m)
                    pe->A[z.aiGlobal[l] * pe->N + z.aiGlobal[m]] += dFair * adLocal[l * nLocal + m];
        }
    }
    return 0;
}

// Pulls the surface position at uv towards the given point. At the corner of a clamped surface one
// control point has basis value 1, so with dFair = 0, weight 100, start height 0 and target height
// 1 the solution is (0 + 100 * 1) / (1 + 100) = 0.990: a larger weight comes closer but does not
// interpolate.
int st_AddMatricesForC0Constraints(Equation* pe, const GM_C0_CONSTRAINT_POINT_TABLE* pzTable, double dWeight)
{
    static const char* const acName = "st_AddMatricesForC0Constraints";
    if (pzTable->count > 0 && pzTable->points == nullptr)
        return st_Fail(acName, 30, 0, "NULL input", __LINE__);
    static const int aiOrd[1][2] = {{0, 0}};
    LocalBasis z;
    for (int32_t k = 0; k < pzTable->count; ++k) {
        const GM_C0_CONSTRAINT_POINT& c = pzTable->points[k];
        // A corner shared by two curves counts once.
        const double w = gm_IsConstraintFlagSet(c.flags, GM_CPT_FLAG_CURVE_END) ? dWeight / 2.0 : dWeight;
        // One parameter outside the knot range fails the whole fit; points are not skipped.
        if (!st_LocalBasis(*pe, c.uv[0], c.uv[1], 1, aiOrd, &z))
            return st_Fail(acName, 31, 0, "parameter outside the surface", __LINE__);
        const double* const apd[3] = {c.point, nullptr, nullptr};
        st_AddLocal(pe, z, w, apd);
    }
    return 0;
}

// Pulls the first derivatives at uv towards two target vectors, target1 for u and target2 for v.
// Length counts as well as direction, so the targets have to be scaled to the surface's own
// parameters.
int st_AddMatricesForG1Constraints(Equation* pe, const GM_CONSTRAINT_POINT_TABLE* pzTable, double dWeight)
{
    static const char* const acName = "st_AddMatricesForG1Constraints";
    if (pzTable->count > 0 && pzTable->points == nullptr)
        return st_Fail(acName, 30, 0, "NULL input", __LINE__);
    static const int aiOrd[2][2] = {{1, 0}, {0, 1}};
    LocalBasis z;
    for (int32_t k = 0; k < pzTable->count; ++k) {
        const GM_CONSTRAINT_POINT& c = pzTable->points[k];
        // An end point flagged as a duplicate is left out entirely, unlike the position
        // constraints, where flagged curve ends get half the weight.
        if (gm_IsConstraintFlagSet(c.flags, GM_CPT_FLAG_DUPLICATE_END))
            continue;
        if (!st_LocalBasis(*pe, c.uv[0], c.uv[1], 2, aiOrd, &z))
            return st_Fail(acName, 31, 0, "parameter outside the surface", __LINE__);
        const double* const apd[3] = {c.target1, c.target2, nullptr};
        st_AddLocal(pe, z, dWeight, apd);
    }
    return 0;
}

// Same scheme for second derivatives: target1, target2 and target3 belong to uu, uv and vv, in the
// order of aiOrd. Point flags are not looked at here.
int st_AddMatricesForG2Constraints(Equation* pe, const GM_CONSTRAINT_POINT_TABLE* pzTable, double dWeight)
{
    static const char* const acName = "st_AddMatricesForG2Constraints";
    if (pzTable->count > 0 && pzTable->points == nullptr)
        return st_Fail(acName, 30, 0, "NULL input", __LINE__);
    static const int aiOrd[3][2] = {{2, 0}, {1, 1}, {0, 2}};
    LocalBasis z;
    for (int32_t k = 0; k < pzTable->count; ++k) {
        const GM_CONSTRAINT_POINT& c = pzTable->points[k];
        if (!st_LocalBasis(*pe, c.uv[0], c.uv[1], 3, aiOrd, &z))
            return st_Fail(acName, 31, 0, "parameter outside the surface", __LINE__);
        const double* const apd[3] = {c.target1, c.target2, c.target3};
        st_AddLocal(pe, z, dWeight, apd);
    }
    return 0;
}

// Fills A, R and B for one solve. A null table leaves its term out and its weight unread. The
// first step can be interrupted and passes a negative code through unchanged; the constraint steps
// return positive codes.
int st_CalculateMatricesOfEquation(Equation* pe, const GM_C0_CONSTRAINT_POINT_TABLE* pzC0, double dWeightC0,
                                   const GM_CONSTRAINT_POINT_TABLE* pzG1, double dWeightG1,
                                   const GM_CONSTRAINT_POINT_TABLE* pzG2, double dWeightG2, const double adBox[4],
                                   double dFair)
{
    static const char* const acName = "st_CalculateMatricesOfEquation";
    const int32_t N = static_cast<int32_t>(pe->N);
    hxMtxIni(N, N, pe->A.Get());
    hxMtxIni(N, 3, pe->R.Get());
    hxMtxIni(N, 3, pe->B.Get());
    if (const int iRc = st_AddMatricesForFairnessAndDeviation(pe, adBox, dFair))
        return iRc < 0 ? iRc : st_Fail(acName, 30, iRc, "st_AddMatricesForFairnessAndDeviation", __LINE__);
    // The snapshot is taken before constraints are added. With dFair = 0 it equals the start
    // control points, which is the form the reduced solve needs.
    std::memcpy(pe->B.Get(), pe->R.Get(), 3 * pe->N * sizeof(double));
    if (pzC0 != nullptr)
        if (const int iRc = st_AddMatricesForC0Constraints(pe, pzC0, dWeightC0))
            return st_Fail(acName, 40, iRc, "st_AddMatricesForC0Constraints", __LINE__);
    if (pzG1 != nullptr)
        if (const int iRc = st_AddMatricesForG1Constraints(pe, pzG1, dWeightG1))
            return st_Fail(acName, 41, iRc, "st_AddMatricesForG1Constraints", __LINE__);
    if (pzG2 != nullptr)
        if (const int iRc = st_AddMatricesForG2Constraints(pe, pzG2, dWeightG2))
            return st_Fail(acName, 42, iRc, "st_AddMatricesForG2Constraints", __LINE__);
    return st_CheckInterrupt();
}

// The three coordinates in one elimination: the system's matrix is shared.
int st_hxLEqGauss(int32_t n, const double* adA, const double* adR, double* adX)
{
    return hxLEqGauss(n, 3, adA, adR, adX);
}

// Writes the new control points to X. The reduced way needs a system built with dFair = 0:
// unmarked rows are then unit rows without links to marked ones, so leaving them out gives the
// same solution as the full system.
int st_SolveMatrixEquation(Equation* pe, bool bReduced)
{
    static const char* const acName = "st_SolveMatrixEquation";
    if (const int iRc = st_CheckInterrupt())
        return iRc;
    const size_t N = pe->N;
    if (!bReduced) {
        if (const int iRc = st_hxLEqGauss(static_cast<int32_t>(N), pe->A.Get(), pe->R.Get(), pe->X.Get()))
            return st_Fail(acName, 31, iRc, "hxLEqGauss", __LINE__);
        return st_CheckInterrupt();
    }
    size_t m = 0;
    st_Array<size_t> aiIndex;
    if (!aiIndex.Alloc(N))
        return st_Fail(acName, 20, 0, "ax_calloc", __LINE__);
    // Compact list of the marked points: aiIndex[a] is the full index of reduced unknown a. With
    // marks 0 1 1 0 1 it becomes 1, 2, 4 and m is 3.
    for (size_t k = 0; k < N; ++k)
        if (pe->aiMark[k] != 0)
            aiIndex[m++] = k;
    // Control points no constraint reaches keep their start position; the solved ones are written
    // over this copy below.
    std::memcpy(pe->X.Get(), pe->B.Get(), 3 * N * sizeof(double));
    // Without any reached control point the result is the start surface, and the solver is not
    // called with an empty system.
    if (m == 0)
        return 0;
    st_Array<double> adA, adR, adX;
    if (!adA.Alloc(m * m) || !adR.Alloc(3 * m) || !adX.Alloc(3 * m))
        return st_Fail(acName, 21, 0, "ax_calloc", __LINE__);
    for (size_t a = 0; a < m; ++a) {
        for (size_t b = 0; b < m; ++b)
            adA[a * m + b] = pe->A[aiIndex[a] * N + aiIndex[b]];
        for (int c = 0; c < 3; ++c)
            adR[3 * a + c] = pe->R[3 * aiIndex[a] + c];
    }
    if (const int iRc = st_hxLEqGauss(static_cast<int32_t>(m), adA.Get(), adR.Get(), adX.Get()))
        return st_Fail(acName, 24, iRc, "hxLEqGauss", __LINE__);
    for (size_t a = 0; a < m; ++a)
        for (int c = 0; c < 3; ++c)
            pe->X[3 * aiIndex[a] + c] = adX[3 * a + c];
    return st_CheckInterrupt();
}

// First and last rows (or columns) of a closed direction agree: both
// influenced take their mean, one influenced gives its value to the other.
void st_CloseSeam(Equation* pe, int32_t nLines, int32_t nAlong, bool bU)
{
    // With nu = 4 and nv = 5 the u seam pairs index j with 15 + j, and the v seam pairs 5 * j with
    // 5 * j + 4. A pair without marks is left as it is.
    for (int32_t j = 0; j < nAlong; ++j) {
        const size_t k0 = bU ? static_cast<size_t>(j) : static_cast<size_t>(j) * static_cast<size_t>(pe->nv);
        const size_t k1 = bU ? static_cast<size_t>(nLines - 1) * static_cast<size_t>(pe->nv) + j
                             : k0 + static_cast<size_t>(nLines - 1);
        const bool b0 = pe->aiMark[k0] != 0, b1 = pe->aiMark[k1] != 0;
        for (int c = 0; c < 3; ++c) {
            double& x0 = pe->X[3 * k0 + c];
            double& x1 = pe->X[3 * k1 + c];
            if (b0 && b1)
                x0 = x1 = (x0 + x1) / 2.0;
            else if (b0)
                x1 = x0;
            else if (b1)
                x0 = x1;
        }
    }
}

// Changes X in place when closing seams, so it has to follow the solve. The caller's output
// pointer is set as the last step, after the flags have been accepted.
int st_CreateNewSurface(Equation* pe, NF_SURFACE** ppzOut)
{
    static const char* const acName = "st_CreateNewSurface";
    const NF_SURFACE* s = pe->pzSurface;
    if (s->uclsflg == 1 || s->uclsflg == 2)
        st_CloseSeam(pe, pe->nu, pe->nv, true);
    if (s->vclsflg == 1 || s->vclsflg == 2)
        st_CloseSeam(pe, pe->nv, pe->nu, false);
    st_Array<double> adCpnt;
    if (!adCpnt.Alloc(4 * pe->N))
        return st_Fail(acName, 10, 0, "ax_calloc", __LINE__);
    for (size_t k = 0; k < pe->N; ++k) {
        for (int c = 0; c < 3; ++c)
            adCpnt[4 * k + c] = pe->X[3 * k + c];
        // The system was set up with plain B-spline basis functions, so the result carries unit
        // weights and its rational flags are cleared below.
        adCpnt[4 * k + 3] = 1.0;
    }
    NF_SURFACE* pzNew = nullptr;
    if (const int iRc = nfStNURB(pe->ku, pe->kv, pe->nu, pe->nv, adCpnt.Get(), s->uknot, s->vknot, &pzNew))
        return st_Fail(acName, 11, iRc, "nfStNURB", __LINE__);
    if (ac_SetNbfCloseFlag(pzNew, 0, s->uclsflg) != 0 || ac_SetNbfCloseFlag(pzNew, 1, s->vclsflg) != 0 ||
        ac_SetNbfPoleFlag(pzNew, 0, s->upolflg) != 0 || ac_SetNbfPoleFlag(pzNew, 1, s->vpolflg) != 0 ||
        ac_SetNbfRationalFlag(pzNew, 0, 0) != 0 || ac_SetNbfRationalFlag(pzNew, 1, 0) != 0) {
        // A surface whose flags could not be set is released here and not handed out.
        nfFreNbf(&pzNew);
        return st_Fail(acName, 12, 0, "ac_SetNbfCloseFlag", __LINE__);
    }
    *ppzOut = pzNew;
    return 0;
}

} // namespace

// Returns 0 and a new surface the caller must release, a positive code on failure, or -99 on an
// interrupt. At least one constraint table must be given. adTol[1] serves as the tolerance for
// zero-length spans and negligible fairness. With dFair > 0 the result has order 4 or more in both
// directions, even if the input had less.
int gm_FitSurfaceToConstraintPoints(const double adTol[3], const NF_SURFACE* pzSurface,
                                    const GM_C0_CONSTRAINT_POINT_TABLE* pzC0, double dWeightC0,
                                    const GM_CONSTRAINT_POINT_TABLE* pzG1, double dWeightG1,
                                    const GM_CONSTRAINT_POINT_TABLE* pzG2, double dWeightG2, const double adBox[4],
                                    double dFair, int iPolicy, NF_SURFACE** ppzOut)
{
    if (adTol == nullptr || pzSurface == nullptr || adBox == nullptr || ppzOut == nullptr ||
        (pzC0 == nullptr && pzG1 == nullptr && pzG2 == nullptr))
        return ax_Fail(s_acMain, 1, "NULL input");
    // A pointer that is not null is reported and cleared, and the fit goes on. What it pointed to
    // is not released, so the caller has to keep hold of it.
    if (*ppzOut != nullptr) {
        ax_ErrorPush(s_acMain, 0, "Not initialized", __FILE__, __LINE__);
        *ppzOut = nullptr;
    }
    if (iPolicy != GM_FIT_POLICY_AUTOMATIC && iPolicy != GM_FIT_POLICY_FULL && iPolicy != GM_FIT_POLICY_REDUCED)
        return ax_Fail(s_acMain, 23, "Invalid policy of equation construction is given.");
    if (pzSurface->uord < 1 || pzSurface->uord > ZB_MAXORD)
        return ax_Fail(s_acMain, 18, "u order");
    if (pzSurface->vord < 1 || pzSurface->vord > ZB_MAXORD)
        return ax_Fail(s_acMain, 21, "v order");

    // The fairness term needs second derivatives: raise a copy to order 4.
    // The caller's surface is never changed.
    SurfaceHolder zWork;
    const NF_SURFACE* pzUse = pzSurface;
    if (dFair > 0.0) {
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        if (pzSurface->uord < 4) {
            if (const int iRc = nfDupNbf(&zTol, 0, 4, pzSurface, &zWork.p))
                return st_Fail(s_acMain, 19, iRc, "nfDupNbf", __LINE__);
        }
        // The second raise starts from the u-raised copy if there is one, otherwise from the
        // caller's surface. The intermediate copy is freed before the holder takes the new one, so
        // the holder owns one surface at a time.
        if (zWork.p == nullptr ? pzSurface->vord < 4 : zWork.p->vord < 4) {
            NF_SURFACE* pzRaised = nullptr;
            if (const int iRc = nfDupNbf(&zTol, 1, 4, zWork.p != nullptr ? zWork.p : pzSurface, &pzRaised))
                return st_Fail(s_acMain, 22, iRc, "nfDupNbf", __LINE__);
            nfFreNbf(&zWork.p);
            zWork.p = pzRaised;
        }
        if (zWork.p == nullptr)
            if (const int iRc = nfCpyNbf(pzSurface, &zWork.p))
                return st_Fail(s_acMain, 20, iRc, "nfCpyNbf", __LINE__);
        if (zWork.p == nullptr)
            return ax_Fail(s_acMain, 20, "nfCpyNbf");
        pzUse = zWork.p;
    }

    Equation e;
    // Sizes come from the working surface, so raising the order also raises N: a bilinear patch
    // with 2 x 2 control points enters the system with 4 x 4 = 16.
    e.pzSurface = pzUse;
    e.dTiny = adTol[1];
    e.ku = pzUse->uord;
    e.kv = pzUse->vord;
    e.nu = pzUse->ucpnt;
    e.nv = pzUse->vcpnt;
    if (e.nu < e.ku || e.nu < 1 || pzUse->uknot == nullptr)
        return ax_Fail(s_acMain, 2, "u control points");
    if (e.nv < e.kv || e.nv < 1 || pzUse->vknot == nullptr)
        return ax_Fail(s_acMain, 3, "v control points");
    e.N = static_cast<size_t>(e.nu) * static_cast<size_t>(e.nv);
    // N has to fit in int32_t because the matrix routines take that type. The same limit keeps N *
    // N within a 64-bit size_t; the byte count is checked by Alloc.
    if (e.N > static_cast<size_t>(std::numeric_limits<int32_t>::max()) || !e.A.Alloc(e.N * e.N))
        return ax_Fail(s_acMain, 10, "ax_calloc");
    if (!e.R.Alloc(3 * e.N))
        return ax_Fail(s_acMain, 11, "ax_calloc");
    if (!e.B.Alloc(3 * e.N))
        return ax_Fail(s_acMain, 12, "ax_calloc");
    if (!e.X.Alloc(3 * e.N))
        return ax_Fail(s_acMain, 13, "ax_calloc");
    if (!e.aiMark.Alloc(e.N))
        return ax_Fail(s_acMain, 14, "ax_calloc");

    // Above 17 control points the dense system with fairness grows fast:
    // solve only for the control points the constraints reach.
    bool bReduced = iPolicy == GM_FIT_POLICY_REDUCED;
    // 17 * 17 = 289 stays with the full system and 18 * 18 = 324 goes to the reduced one.
    if (iPolicy == GM_FIT_POLICY_AUTOMATIC)
        bReduced = e.N * e.N > 300;
    // The reduced solve is valid only without fairness, so a requested dFair is dropped here, even
    // though the working surface has already been raised for it.
    if (bReduced)
        dFair = 0.0;

    if (const int iRc = st_CalculateMatricesOfEquation(&e, pzC0, dWeightC0, pzG1, dWeightG1, pzG2, dWeightG2, adBox,
                                                       dFair))
        return iRc < 0 ? iRc : st_Fail(s_acMain, 25, iRc, "st_CalculateMatricesOfEquation", __LINE__);
    if (const int iRc = st_SolveMatrixEquation(&e, bReduced))
        return iRc < 0 ? iRc : st_Fail(s_acMain, 32, iRc, "st_SolveMatrixEquation", __LINE__);
    if (const int iRc = st_CreateNewSurface(&e, ppzOut))
        return st_Fail(s_acMain, 40, iRc, "st_CreateNewSurface", __LINE__);
    return 0;
}

namespace {

// Puts the short entry's name on the error stack on top of the main function's. Success and an
// interrupt pass through without an entry.
int st_Entry(const char* acName, int iRc)
{
    if (iRc > 0)
        ax_ErrorPush(acName, iRc, s_acMain, __FILE__, __LINE__);
    return iRc;
}

} // namespace

// The null tangent and second-derivative tables switch those terms off, so pzC0 must not be null
// here. The policy is automatic, hence dFair has an effect up to 17 control points, counted after
// raising the order.
int gm_FitSurfaceToConstraintPoints_C0(const double adTol[3], const NF_SURFACE* pzSurface,
                                       const GM_C0_CONSTRAINT_POINT_TABLE* pzC0, double dWeightC0,
                                       const double adBox[4], double dFair, NF_SURFACE** ppzOut)
{
    return st_Entry("gm_FitSurfaceToConstraintPoints_C0",
                    gm_FitSurfaceToConstraintPoints(adTol, pzSurface, pzC0, dWeightC0, nullptr, 0.0, nullptr, 0.0,
                                                    adBox, dFair, GM_FIT_POLICY_AUTOMATIC, ppzOut));
}

int gm_FitSurfaceToConstraintPoints_C0_G1(const double adTol[3], const NF_SURFACE* pzSurface,
                                          const GM_C0_CONSTRAINT_POINT_TABLE* pzC0, double dWeightC0,
                                          const GM_CONSTRAINT_POINT_TABLE* pzG1, double dWeightG1,
                                          const double adBox[4], double dFair, NF_SURFACE** ppzOut)
{
    return st_Entry("gm_FitSurfaceToConstraintPoints_C0_G1",
                    gm_FitSurfaceToConstraintPoints(adTol, pzSurface, pzC0, dWeightC0, pzG1, dWeightG1, nullptr, 0.0,
                                                    adBox, dFair, GM_FIT_POLICY_AUTOMATIC, ppzOut));
}

// Either of the tables may be null as long as one is given; the three weights are independent of
// each other and relative to the total of 1 shared by deviation and fairness.
int gm_FitSurfaceToConstraintPoints_C0_G1_G2(const double adTol[3], const NF_SURFACE* pzSurface,
                                             const GM_C0_CONSTRAINT_POINT_TABLE* pzC0, double dWeightC0,
                                             const GM_CONSTRAINT_POINT_TABLE* pzG1, double dWeightG1,
                                             const GM_CONSTRAINT_POINT_TABLE* pzG2, double dWeightG2,
                                             const double adBox[4], double dFair, NF_SURFACE** ppzOut)
{
    return st_Entry("gm_FitSurfaceToConstraintPoints_C0_G1_G2",
                    gm_FitSurfaceToConstraintPoints(adTol, pzSurface, pzC0, dWeightC0, pzG1, dWeightG1, pzG2,
                                                    dWeightG2, adBox, dFair, GM_FIT_POLICY_AUTOMATIC, ppzOut));
}
