/*
 * Evaluates points and derivatives of B-spline curves and surfaces, polynomial or rational, and
 * derives tangents, frames, curvature and normals from them. Curve and surface evaluation both
 * start from the basis functions of one knot span: N_CURDER sums them with the control points
 * itself, while N_SURDER has a coefficient table filled by N_KNTABD or N_KNTASD and sums that. For
 * rational input the weights go into the coefficients by the quotient rule, so the final sums take
 * Cartesian points. The frame, curvature and normal routines work on those derivatives, whereas
 * the closure test only compares edges of the control net. Evaluators return 0 on success and a
 * nonzero status on failure, and some have written part of their outputs by then.
 */
#include "tessellator/evaluation/ev_derivatives.h"

#include "tessellator/evaluation/ev_geometry.h"
#include "tessellator/evaluation/ev_knots.h"
#include "tessellator/evaluation/ev_points.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Both sizes are one above the limit because the indices run from 0 to the limit inclusive: degree
// p has p + 1 basis functions, and order d needs rows 0 to d.
constexpr int kTable = kEvMaxDerivativeDegree + 1;
constexpr int kDer = kEvMaxDerivative + 1;

// Pascal's triangle, filled row by row because each row reads the one before: a[2][1] = a[1][0] +
// a[1][1] = 2. Entries with r > n stay 0.
struct Binomials {
    int a[kDer][kDer] = {};
    Binomials()
    {
        for (int n = 0; n < kDer; ++n) {
            a[n][0] = a[n][n] = 1;
            for (int r = 1; r < n; ++r)
                a[n][r] = a[n - 1][r - 1] + a[n - 1][r];
        }
    }
};
const Binomials kBinomial;

// The non-zero basis functions of span i and their derivatives up to nd,
// row k scaled to the k-th derivative; rows nd + 1 .. d are zero.
void st_BasisDerivatives(const double* U, int32_t i, double u, int p, int d, double ders[kDer][kTable])
{
    // ndu holds two things: ndu[r][j] with r <= j is the r-th basis function of degree j, and
    // ndu[j][r] with r < j is the knot difference that divided it. The derivative loop below reads
    // both halves. a keeps just two rows of coefficients, for the previous order and the current
    // one.
    double ndu[kTable][kTable], left[kTable], right[kTable], a[2][kTable];
    const int nd = std::min(p, d);
    ndu[0][0] = 1.0;
    // Each degree is built from the one below, with saved carrying the share that belongs to the
    // next function. For U = 0, 0, 0, 1, 1, 1 with p = 2, i = 2 and u = 0.5, degree 1 gives 0.5,
    // 0.5 and degree 2 gives 0.25, 0.5, 0.25.
    for (int j = 1; j <= p; ++j) {
        left[j] = u - U[i + 1 - j];
        right[j] = U[i + j] - u;
        double saved = 0.0;
        for (int r = 0; r < j; ++r) {
            ndu[j][r] = right[r + 1] + left[j - r];
            // Each difference contains the span from U[i] to U[i + 1], so in a nondecreasing knot
            // vector it vanishes only if that span has no length. The quotient then counts as 0
            // instead of dividing by zero.
            const double t = ndu[j][r] != 0.0 ? ndu[r][j - 1] / ndu[j][r] : 0.0;
            ndu[r][j] = saved + right[r + 1] * t;
            saved = left[j - r] * t;
        }
        ndu[j][j] = saved;
    }
    for (int j = 0; j <= p; ++j)
        ders[0][j] = ndu[j][p];
    for (int r = 0; r <= p; ++r) {
        // s1 names the row of order k - 1 and s2 the row of order k; they swap after each order,
        // so a[s1] is always the finished one.
        int s1 = 0, s2 = 1;
        a[0][0] = 1.0;
        for (int k = 1; k <= nd; ++k) {
            double dd = 0.0;
            const int rk = r - k, pk = p - k;
            if (r >= k) {
                a[s2][0] = ndu[pk + 1][rk] != 0.0 ? a[s1][0] / ndu[pk + 1][rk] : 0.0;
                dd = a[s2][0] * ndu[rk][pk];
            }
            // The bounds keep rk + j within 0 .. pk, the functions that exist at degree p - k. The
            // first and last coefficients, j = 0 and j = k, have only one predecessor and are
            // handled outside this loop.
            const int j1 = rk >= -1 ? 1 : -rk;
            const int j2 = r - 1 <= pk ? k - 1 : p - r;
            for (int j = j1; j <= j2; ++j) {
                a[s2][j] = ndu[pk + 1][rk + j] != 0.0 ? (a[s1][j] - a[s1][j - 1]) / ndu[pk + 1][rk + j] : 0.0;
                dd += a[s2][j] * ndu[rk + j][pk];
            }
            if (r <= pk) {
                a[s2][k] = ndu[pk + 1][r] != 0.0 ? -a[s1][k - 1] / ndu[pk + 1][r] : 0.0;
                dd += a[s2][k] * ndu[r][pk];
            }
            ders[k][r] = dd;
            std::swap(s1, s2);
        }
    }
    // f runs through p, p(p - 1), and so on; for p = 3 the rows 1 to 3 are multiplied by 3, 6 and
    // 6. In the example above, ders[1][0] is -0.5 before this step and -1 after it.
    double f = p;
    for (int k = 1; k <= nd; ++k) {
        for (int j = 0; j <= p; ++j)
            ders[k][j] *= f;
        f *= p - k;
    }
    // Derivatives above the degree vanish, but callers read every row up to d, so the rows must
    // hold zeros and not stack contents.
    for (int k = nd + 1; k <= d; ++k)
        for (int j = 0; j <= p; ++j)
            ders[k][j] = 0.0;
}

// Mode 1 with equal orders keeps only the derivatives of total order up to du: for du = dv = 2
// that is 6 of the 9 pairs. In other modes, or with unequal orders, the full rectangle is wanted.
// Writers and readers of the tables must use this same test, because skipped entries are never
// set.
bool st_Wanted(int16_t iMode, int du, int dv, int k, int l)
{
    return !(iMode == 1 && du == dv) || k + l <= du;
}

// The common start of both coefficient routines: ranges, orders, spans
// and the basis derivatives in u and v.
EvStatus st_SurfaceBasis(const EvSurface* pz, double u, double v, int16_t iSideU, int16_t iSideV, int du, int dv,
                         const char* acTag, double Nu[kDer][kTable], double Nv[kDer][kTable], int32_t* piSpanU,
                         int32_t* piSpanV)
{
    if (pz == nullptr || pz->pzNet == nullptr || N_KNTRNG(pz->pzKnotU, u, acTag) != 0 ||
        N_KNTRNG(pz->pzKnotV, v, acTag) != 0) {
        EvSetError(EV_ERR_RANGE, acTag);
        return 1;
    }
    // Must come before the basis is computed: Nu, Nv and the work tables have fixed sizes, and
    // larger orders or degrees would write past them.
    if (du > kEvMaxDerivative || dv > kEvMaxDerivative || du < 0 || dv < 0 || pz->pu > kEvMaxDerivativeDegree ||
        pz->pv > kEvMaxDerivativeDegree) {
        EvSetError(EV_ERR_DERIVATIVE_ORDER, acTag);
        return 1;
    }
    // The last control point index has to be m - p - 1 in each direction, otherwise the span found
    // below could lead to control points outside the net.
    if (pz->pzNet->nu != pz->pzKnotU->m - pz->pu - 1 || pz->pzNet->nv != pz->pzKnotV->m - pz->pv - 1) {
        EvSetError(EV_ERR_INCONSISTENT, acTag);
        return 1;
    }
    // The side matters when the parameter is a knot: it decides which adjoining span is used, and
    // derivatives may differ between the two.
    if (N_KNTFSP(pz->pzKnotU, pz->pu, u, iSideU, piSpanU) != 0 || N_KNTFSP(pz->pzKnotV, pz->pv, v, iSideV, piSpanV) != 0)
        return 1;
    st_BasisDerivatives(pz->pzKnotU->adKnot, *piSpanU, u, pz->pu, du, Nu);
    st_BasisDerivatives(pz->pzKnotV->adKnot, *piSpanV, v, pz->pv, dv, Nv);
    return 0;
}

// The coefficient table of small requests: per thread, so that runs on
// other threads never share it.
thread_local double tadScratch[3 * 3 * 15 * 15];

} // namespace

// Only the first control point is looked at, so a curve must carry weights on all of its points or
// on none.
bool EvIsRationalCurve(const EvCurve* pzCurve)
{
    return EvHasWeight(pzCurve->pzPolygon->pzPoint[0]);
}

// Fills adDer[0..d], where entry 0 is the point itself, so the caller provides d + 1 entries. They
// are written only after all checks have passed.
EvStatus N_CURDER(const EvCurve* pzCurve, double u, int16_t iSide, int d, EvPoint3* adDer)
{
    static const char* const acTag = "N_CURDER";
    if (pzCurve == nullptr || pzCurve->pzPolygon == nullptr || N_KNTRNG(pzCurve->pzKnot, u, acTag) != 0) {
        EvSetError(EV_ERR_RANGE, acTag);
        return 1;
    }
    const int p = pzCurve->p;
    if (d > kEvMaxDerivative || d < 0 || p > kEvMaxDerivativeDegree) {
        EvSetError(EV_ERR_DERIVATIVE_ORDER, acTag);
        return 1;
    }
    if (pzCurve->pzPolygon->n != pzCurve->pzKnot->m - p - 1) {
        EvSetError(EV_ERR_INCONSISTENT, acTag);
        return 1;
    }
    int32_t k = 0;
    if (N_KNTFSP(pzCurve->pzKnot, static_cast<int16_t>(p), u, iSide, &k) != 0)
        return 1;
    double N[kDer][kTable];
    st_BasisDerivatives(pzCurve->pzKnot->adKnot, k, u, p, d, N);
    // Only the p + 1 control points k - p .. k affect span k; from here on index r counts from the
    // first of them.
    const EvWeightedPoint* Pw = pzCurve->pzPolygon->pzPoint + (k - p);
    EvPoint3 P[kTable];
    for (int r = 0; r <= p; ++r)
        P[r] = EvToCartesian(Pw[r]);
    for (int j = 0; j <= d; ++j)
        adDer[j] = {0.0, 0.0, 0.0};
    if (!EvIsRationalCurve(pzCurve)) {
        for (int j = 0; j <= d; ++j)
            for (int r = 0; r <= p; ++r)
                EvAccumulate(&adDer[j], N[j][r], P[r]);
        return 0;
    }
    // W[j] is the j-th derivative of the denominator, the sum of weights times basis functions.
    // W[0] divides below and must not be zero, which positive weights ensure.
    double W[kDer];
    for (int j = 0; j <= d; ++j) {
        W[j] = 0.0;
        for (int r = 0; r <= p; ++r)
            W[j] += N[j][r] * Pw[r].w;
    }
    // R[j] is the j-th derivative of the rational basis function w N / W, solved from the product
    // rule for R W = w N. For j = 1 this reads R[1] = (w N' - W[1] R[0]) / W[0]. The orders must
    // rise, since each needs all lower ones. Orders above the degree can still be nonzero here,
    // because the W terms remain although the N row is zero.
    for (int r = 0; r <= p; ++r) {
        double R[kDer];
        for (int j = 0; j <= d; ++j) {
            double s = Pw[r].w * N[j][r];
            for (int i = 1; i <= j; ++i)
                s -= kBinomial.a[j][i] * W[i] * R[j - i];
            R[j] = s / W[0];
            EvAccumulate(&adDer[j], R[j], P[r]);
        }
    }
    return 0;
}

// The binormal comes from C' × C'', so the frame needs a nonzero tangent and some bending; a
// straight stretch has no frame. The normal is B × T, which makes T, N, B right-handed: T along x
// and B along z give N along y. The outputs are written only once both vectors are normalised.
EvStatus N_CURFRE(const EvCurve* pzCurve, double u, int16_t iSide, EvPoint3* pzPoint, EvPoint3* pzTangent,
                  EvPoint3* pzNormal, EvPoint3* pzBinormal)
{
    if (pzCurve == nullptr || pzCurve->p < 2) {
        EvSetError(EV_ERR_DEGREE, "N_CURFRE");
        return 1;
    }
    EvPoint3 Q[3];
    if (N_CURDER(pzCurve, u, iSide, 2, Q) != 0)
        return 1;
    EvPoint3 T, B = EvCross(Q[1], Q[2]);
    if (G_VECNOR(&Q[1], &T, nullptr) != 0 || G_VECNIP(&B) != 0)
        return 1;
    *pzPoint = Q[0];
    *pzTangent = T;
    *pzBinormal = B;
    *pzNormal = EvCross(B, T);
    return 0;
}

// Curvature is |C' × C''| / |C'|³. A circle of radius 2 run through by angle has |C'| = |C''| = 2,
// hence 4 / 8 = 0.5. Only iMode 1 sets the centre and binormal; otherwise those pointers are not
// touched.
EvStatus N_CURCRV(const EvCurve* pzCurve, double u, int16_t iSide, double* pdCurvature, EvPoint3* pzPoint,
                  EvPoint3* pzTangent, int16_t iMode, EvPoint3* pzCentre, EvPoint3* pzBinormal)
{
    static const char* const acTag = "N_CURCRV";
    EvPoint3 Q[3];
    if (N_CURDER(pzCurve, u, iSide, 2, Q) != 0)
        return 1;
    const double dNum = EvLength(EvCross(Q[1], Q[2]));
    const double dLen = EvLength(Q[1]);
    const double dDen = dLen * dLen * dLen;
    if (EvOverflowCheck(dNum, dDen, 4) != 0) {
        EvSetError(EV_ERR_OVERFLOW, acTag);
        return 1;
    }
    const double dCurvature = dNum / dDen;
    *pdCurvature = dCurvature;
    if (iMode != 1) {
        *pzPoint = Q[0];
        return G_VECNOR(&Q[1], pzTangent, nullptr);
    }
    // The radius is the reciprocal of the curvature, so a nearly straight curve has no usable
    // centre. *pdCurvature is already written when this returns 1.
    if (EvOverflowCheck(1.0, dCurvature, 4) != 0) {
        EvSetError(EV_ERR_OVERFLOW, acTag);
        return 1;
    }
    EvPoint3 N;
    // Evaluates the same parameter and side again, so N belongs to Q and the centre lies 1 /
    // curvature along it from the point.
    if (N_CURFRE(pzCurve, u, iSide, pzPoint, pzTangent, &N, pzBinormal) != 0)
        return 1;
    *pzCentre = EvAddScaled(Q[0], 1.0 / dCurvature, N);
    return 0;
}

// As for curves, the first control point speaks for the whole net.
bool EvIsRationalSurface(const EvSurface* pzSurface)
{
    return EvHasWeight(pzSurface->pzNet->ppzRow[0][0]);
}

// For a surface without weights the coefficients are plain products of the two bases.
// B[k][l][i][j] belongs to control point (*piSpanU - p + i, *piSpanV - q + j), and the caller
// needs the returned spans to find it. Entries that st_Wanted rejects are left unset.
EvStatus N_KNTABD(const EvSurface* pzSurface, double u, double v, int16_t iSideU, int16_t iSideV, int16_t iMode,
                  int du, int dv, double**** B, int32_t* piSpanU, int32_t* piSpanV)
{
    double Nu[kDer][kTable], Nv[kDer][kTable];
    if (st_SurfaceBasis(pzSurface, u, v, iSideU, iSideV, du, dv, "N_KNTABD", Nu, Nv, piSpanU, piSpanV) != 0)
        return 1;
    const int p = pzSurface->pu, q = pzSurface->pv;
    for (int k = 0; k <= du; ++k)
        for (int l = 0; l <= dv; ++l)
            if (st_Wanted(iMode, du, dv, k, l))
                for (int i = 0; i <= p; ++i)
                    for (int j = 0; j <= q; ++j)
                        B[k][l][i][j] = Nu[k][i] * Nv[l][j];
    return 0;
}

EvStatus N_KNTASD(const EvSurface* pzSurface, double u, double v, int16_t iSideU, int16_t iSideV, int16_t iMode,
                  int du, int dv, double**** B, int32_t* piSpanU, int32_t* piSpanV)
{
    double Nu[kDer][kTable], Nv[kDer][kTable];
    if (st_SurfaceBasis(pzSurface, u, v, iSideU, iSideV, du, dv, "N_KNTASD", Nu, Nv, piSpanU, piSpanV) != 0)
        return 1;
    const int p = pzSurface->pu, q = pzSurface->pv;
    EvWeightedPoint* const* ppzRow = pzSurface->pzNet->ppzRow;
    const int32_t su = *piSpanU - p, sv = *piSpanV - q;
    // A[k][l] is the partial derivative, k times in u and l times in v, of the denominator, the
    // weighted sum of all basis products.
    double A[kDer][kDer];
    for (int k = 0; k <= du; ++k)
        for (int l = 0; l <= dv; ++l) {
            double s = 0.0;
            for (int i = 0; i <= p; ++i) {
                double t = 0.0;
                for (int j = 0; j <= q; ++j)
                    t += Nv[l][j] * ppzRow[su + i][sv + j].w;
                s += Nu[k][i] * t;
            }
            A[k][l] = s;
        }
    for (int i = 0; i <= p; ++i)
        for (int j = 0; j <= q; ++j) {
            const double w = ppzRow[su + i][sv + j].w;
            for (int k = 0; k <= du; ++k)
                for (int l = 0; l <= dv; ++l) {
                    // Skipping is harmless to the recursion: it reads only entries of lower total
                    // order, which are wanted whenever this one is, and the rising k and l loops
                    // have already filled them.
                    if (!st_Wanted(iMode, du, dv, k, l))
                        continue;
                    // The quotient rule in two variables. For k = l = 1 it gives w Nu' Nv' -
                    // A[0][1] B[1][0] - A[1][0] B[0][1] - A[1][1] B[0][0], all divided by A[0][0].
                    double s = w * Nu[k][i] * Nv[l][j];
                    for (int b = 1; b <= l; ++b)
                        s -= kBinomial.a[l][b] * A[0][b] * B[k][l - b][i][j];
                    for (int a = 1; a <= k; ++a) {
                        double t = A[a][0] * B[k - a][l][i][j];
                        for (int b = 1; b <= l; ++b)
                            t += kBinomial.a[l][b] * A[a][b] * B[k - a][l - b][i][j];
                        s -= kBinomial.a[k][a] * t;
                    }
                    B[k][l][i][j] = s / A[0][0];
                }
        }
    return 0;
}

// The caller provides du + 1 rows of dv + 1 points in SKL; SKL[k][l] receives the derivative k
// times in u and l times in v. Entries that iMode leaves out keep their old contents.
EvStatus N_SURDER(const EvSurface* pzSurface, double u, double v, int16_t iSideU, int16_t iSideV, int16_t iMode,
                  int du, int dv, EvPoint3** SKL)
{
    static const char* const acTag = "N_SURDER";
    // The orders and degrees are checked here as well as in st_SurfaceBasis, because the table
    // sizes are computed from them first.
    if (pzSurface == nullptr || pzSurface->pzNet == nullptr || du < 0 || dv < 0 || du > kEvMaxDerivative ||
        dv > kEvMaxDerivative || pzSurface->pu < 0 || pzSurface->pv < 0 || pzSurface->pu > kEvMaxDerivativeDegree ||
        pzSurface->pv > kEvMaxDerivativeDegree) {
        EvSetError(EV_ERR_DERIVATIVE_ORDER, acTag);
        return 1;
    }
    const int p = pzSurface->pu, q = pzSurface->pv;
    // Entry counts of the four levels of B. For du = dv = 1 and p = q = 3 they are 2, 4, 16 and
    // 64.
    const size_t n1 = du + 1, n2 = n1 * (dv + 1), n3 = n2 * (p + 1), n4 = n3 * (q + 1);
    // Small requests use the scratch block and pointer levels on the stack.
    double*** apFirst[3];
    double** apSecond[9];
    double* apThird[9 * 15];
    double**** B = nullptr;
    double* pData = nullptr;
    // Frees the blocks on every way out, including when only some of the allocations succeeded;
    // free ignores the null entries.
    struct Heap {
        void* a[4] = {nullptr, nullptr, nullptr, nullptr};
        ~Heap()
        {
            for (void* p : a)
                std::free(p);
        }
    } zHeap;
    // These limits mirror the array sizes: 3 orders and 15 basis functions in each direction.
    // Changing one means changing the stack arrays and tadScratch too.
    if (du <= 2 && dv <= 2 && p <= 14 && q <= 14) {
        B = apFirst;
        for (size_t k = 0; k < n1; ++k)
            B[k] = apSecond + k * (dv + 1);
        for (size_t kl = 0; kl < n2; ++kl)
            apSecond[kl] = apThird + kl * (p + 1);
        pData = tadScratch;
    } else {
        zHeap.a[0] = std::malloc(n1 * sizeof(double***));
        zHeap.a[1] = std::malloc(n2 * sizeof(double**));
        zHeap.a[2] = std::malloc(n3 * sizeof(double*));
        zHeap.a[3] = std::malloc(n4 * sizeof(double));
        if (zHeap.a[0] == nullptr || zHeap.a[1] == nullptr || zHeap.a[2] == nullptr || zHeap.a[3] == nullptr) {
            EvSetError(EV_ERR_MEMORY, acTag);
            return 1;
        }
        B = static_cast<double****>(zHeap.a[0]);
        double*** ppSecond = static_cast<double***>(zHeap.a[1]);
        double** ppThird = static_cast<double**>(zHeap.a[2]);
        for (size_t k = 0; k < n1; ++k)
            B[k] = ppSecond + k * (dv + 1);
        for (size_t kl = 0; kl < n2; ++kl)
            ppSecond[kl] = ppThird + kl * (p + 1);
        pData = static_cast<double*>(zHeap.a[3]);
    }
    // The numbers lie in one block with j running fastest, then i, l and k. With du = dv = 1 and p
    // = q = 3, B[1][0][2] starts at ((1 * 2 + 0) * 4 + 2) * 4 = 40.
    for (size_t k = 0; k < n1; ++k)
        for (int l = 0; l <= dv; ++l)
            for (int i = 0; i <= p; ++i)
                B[k][l][i] = pData + ((k * (dv + 1) + l) * (p + 1) + i) * (q + 1);
    int32_t su = 0, sv = 0;
    const EvStatus iRc = EvIsRationalSurface(pzSurface)
                             ? N_KNTASD(pzSurface, u, v, iSideU, iSideV, iMode, du, dv, B, &su, &sv)
                             : N_KNTABD(pzSurface, u, v, iSideU, iSideV, iMode, du, dv, B, &su, &sv);
    if (iRc != 0)
        return 1;
    // Cleared only after the coefficients succeeded, so a failed call leaves SKL as it was.
    for (int k = 0; k <= du; ++k)
        for (int l = 0; l <= dv; ++l)
            if (st_Wanted(iMode, du, dv, k, l))
                SKL[k][l] = {0.0, 0.0, 0.0};
    EvWeightedPoint* const* ppzRow = pzSurface->pzNet->ppzRow;
    for (int i = 0; i <= p; ++i)
        for (int j = 0; j <= q; ++j) {
            // The weights are already contained in B, so multiplying weighted points here would
            // count them twice.
            const EvPoint3 P = EvToCartesian(ppzRow[su - p + i][sv - q + j]);
            for (int k = 0; k <= du; ++k)
                for (int l = 0; l <= dv; ++l)
                    if (st_Wanted(iMode, du, dv, k, l))
                        EvAccumulate(&SKL[k][l], B[k][l][i][j], P);
        }
    return 0;
}

// Strict version: it fails wherever a partial derivative vanishes or the two are parallel, and
// then writes none of its outputs. *pzSu and *pzSv are unit vectors, not the raw derivatives.
EvStatus N_SURNOR(const EvSurface* pzSurface, double u, double v, int16_t iSideU, int16_t iSideV, EvPoint3* pzPoint,
                  EvPoint3* pzSu, EvPoint3* pzSv, EvPoint3* pzNormal)
{
    static const char* const acTag = "N_SURNOR";
    if (pzSurface == nullptr || N_KNTRNG(pzSurface->pzKnotU, u, acTag) != 0 ||
        N_KNTRNG(pzSurface->pzKnotV, v, acTag) != 0)
        return 1;
    EvPoint3 aRow0[2], aRow1[2];
    EvPoint3* SKL[2] = {aRow0, aRow1};
    // Mode 1 with orders 1 and 1 leaves SKL[1][1] unset; the mixed derivative is not needed here.
    if (N_SURDER(pzSurface, u, v, iSideU, iSideV, 1, 1, 1, SKL) != 0)
        return 1;
    const double dMin = 0.001 * EvGetSettings().dDistTol;
    EvPoint3 Su = SKL[1][0], Sv = SKL[0][1];
    // The length is tested before G_VECNIP because that call normalises in place and the magnitude
    // is lost.
    if (EvLength(Su) <= dMin || G_VECNIP(&Su) != 0 || EvLength(Sv) <= dMin || G_VECNIP(&Sv) != 0) {
        EvSetError(EV_ERR_ZERO_LENGTH, acTag);
        return 1;
    }
    EvPoint3 N = EvCross(Su, Sv);
    // Su and Sv have unit length by now, so the length of N is the sine of the angle between them
    // and does not depend on the parametrisation.
    if (EvLength(N) <= EvGetSettings().dParallelTol) {
        EvSetError(EV_ERR_ZERO_LENGTH, acTag);
        return 1;
    }
    if (G_VECNIP(&N) != 0)
        return 1;
    *pzPoint = SKL[0][0];
    *pzSu = Su;
    *pzSv = Sv;
    *pzNormal = N;
    return 0;
}

// Tolerant version for poles, where one edge of the surface shrinks to a point and one partial
// vanishes. The mixed derivative then stands in for the missing partial.
EvStatus N_SURNRP(const EvSurface* pzSurface, double u, double v, int16_t iSideU, int16_t iSideV, EvPoint3* pzPoint,
                  EvPoint3* pzSu, EvPoint3* pzSv, EvPoint3* pzNormal)
{
    static const char* const acTag = "N_SURNRP";
    if (pzSurface == nullptr || N_KNTRNG(pzSurface->pzKnotU, u, acTag) != 0 ||
        N_KNTRNG(pzSurface->pzKnotV, v, acTag) != 0)
        return 1;
    EvPoint3 aRow0[2], aRow1[2];
    EvPoint3* SKL[2] = {aRow0, aRow1};
    // Mode 2 asks for the full rectangle, since the pole cases need SKL[1][1].
    if (N_SURDER(pzSurface, u, v, iSideU, iSideV, 2, 1, 1, SKL) != 0)
        return 1;
    const double dMin = 0.001 * EvGetSettings().dDistTol;
    EvPoint3 Su = SKL[1][0], Sv = SKL[0][1];
    const EvPoint3 Suv = SKL[1][1];
    const bool bSuZero = EvLength(Su) <= dMin || G_VECNIP(&Su) != 0;
    const bool bSvZero = EvLength(Sv) <= dMin || G_VECNIP(&Sv) != 0;
    // The remainder is set to exactly zero, so a caller can recognise the missing direction in
    // *pzSu or *pzSv.
    if (bSuZero)
        Su = {0.0, 0.0, 0.0};
    if (bSvZero)
        Sv = {0.0, 0.0, 0.0};
    *pzPoint = SKL[0][0];
    *pzSu = Su;
    *pzSv = Sv;
    // The point and both partials have been handed out by now, so they are valid even though no
    // normal can be given.
    if (bSuZero && bSvZero) {
        EvSetError(EV_ERR_ZERO_LENGTH, acTag);
        return 1;
    }
    EvPoint3 N;
    if (!bSuZero && !bSvZero) {
        N = EvCross(Su, Sv);
    } else if (bSuZero) {
        // Near the pole Su is about h Suv, with h the step in v into the surface, so Suv × Sv has
        // the direction of the normal. At the upper end the step goes backwards and h is negative,
        // hence the sign change in the upper half: for V from 0 to 1, v = 1 flips and v = 0 does
        // not.
        const EvKnotVector& V = *pzSurface->pzKnotV;
        EvPoint3 s = Sv;
        if (v > 0.5 * (V.adKnot[0] + V.adKnot[V.m]))
            s = EvScale(-1.0, s);
        N = EvCross(Suv, s);
    } else {
        // The same argument with the directions exchanged: Sv is about h Suv for a step h in u,
        // and the order Su × Suv keeps the orientation of Su × Sv.
        const EvKnotVector& U = *pzSurface->pzKnotU;
        EvPoint3 s = Su;
        if (u > 0.5 * (U.adKnot[0] + U.adKnot[U.m]))
            s = EvScale(-1.0, s);
        N = EvCross(s, Suv);
    }
    // In the pole cases Suv is not normalised, so N may have any length; a vanishing one means Suv
    // is missing or parallel to the remaining partial.
    if (EvLength(N) < 0.001 * EvGetSettings().dDistTol) {
        EvSetError(EV_ERR_ZERO_LENGTH, acTag);
        return 1;
    }
    const EvStatus iRc = G_VECNIP(&N);
    *pzNormal = N;
    return iRc;
}

// Returns 1 if the surface is closed in u (iDir 1) or v (iDir 2), judged by opposite edges of the
// control net matching point by point within dDistTol. One pair too far apart settles it as open,
// and any other iDir gives 0. The surface and its net must exist, since neither is checked.
int N_SURCLS(const EvSurface* pzSurface, int16_t iDir)
{
    const EvControlNet& z = *pzSurface->pzNet;
    const double dTol = EvGetSettings().dDistTol;
    if (iDir == 1) {
        for (int32_t j = 0; j <= z.nv; ++j)
            if (EvCartesianDistance(z.ppzRow[0][j], z.ppzRow[z.nu][j]) > dTol)
                return 0;
        return 1;
    }
    if (iDir == 2) {
        for (int32_t i = 0; i <= z.nu; ++i)
            if (EvCartesianDistance(z.ppzRow[i][0], z.ppzRow[i][z.nv]) > dTol)
                return 0;
        return 1;
    }
    return 0;
}
