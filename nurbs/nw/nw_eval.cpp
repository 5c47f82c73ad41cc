#include "nurbs/nw/nw_eval.h"

#include "nurbs/nw/nw_internal.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/nw/nw_poly.h"
#include "nurbs/nw/nw_poly_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_forms.h"
#include "vecmath/hx_memory.h"
#include "vecmath/hx_vec3_internal.h"
#include "vecmath/hx_vector.h"

#include <cmath>
#include <cstring>

namespace {

using nw::BasisTable;
using nw::Binomial;
using nw::DerivativeRow;
using nw::ReadHom;
using nw::ValidSizes;
using nw::Zero3;
using hx::Copy3;
using hx::Dot;

// Below this sine of the angle between the first and second derivative the
// two lie along one line up to rounding; a curve bent that little deviates
// from its chord by far less than any length tolerance of its size.
const double c_dStraightSin = 1e-10;

size_t AreaBytes(int32_t mord, int32_t ncpnt)
{
    const size_t nDoubles = 2 * static_cast<size_t>(mord) * ncpnt + 7 * static_cast<size_t>(mord);
    return sizeof(NW_DEBOOR) + nDoubles * sizeof(double);
}

// Points the arrays of an area at the storage behind its header.
void LayOut(NW_DEBOOR* pzArea, int32_t mord, int32_t ncpnt)
{
    double* p = reinterpret_cast<double*>(pzArea + 1);
    const size_t nTable = static_cast<size_t>(mord) * ncpnt;
    pzArea->mord = mord;
    pzArea->ncpnt = ncpnt;
    pzArea->bxfunc = p;
    pzArea->bdfunc = p + nTable;
    pzArea->pt = p + 2 * nTable;
    pzArea->qt = p + 2 * nTable + 3 * static_cast<size_t>(mord);
}

// Cartesian derivatives 0..n from the homogeneous ones (Leibniz rule).
void RationalQuotient(const double* qt, double* pt, int n)
{
    const double w0 = qt[3];
    for (int k = 0; k <= n; ++k) {
        double a[3] = {qt[4 * k], qt[4 * k + 1], qt[4 * k + 2]};
        for (int i = 1; i <= k; ++i) {
            const double f = Binomial(k, i) * qt[4 * i + 3];
            for (int c = 0; c < 3; ++c)
                a[c] -= f * pt[3 * (k - i) + c];
        }
        for (int c = 0; c < 3; ++c)
            pt[3 * k + c] = a[c] / w0;
    }
}

} // namespace

extern "C" int nwAlcDBR(int32_t mord, int32_t ncpnt, NW_DEBOOR** ppzArea)
{
    if (ppzArea != nullptr)
        *ppzArea = nullptr;
    if (ppzArea == nullptr || !ValidSizes(mord, ncpnt)) {
        erPush("nwAlcDBR", 1, "illegal inputs ( mord or ncpnt )");
        return 1;
    }
    void* p = nullptr;
    if (hxMemAlc(1, AreaBytes(mord, ncpnt), &p) != 0 || p == nullptr) {
        erPush("nwAlcDBR", 2, "can't alloc deboor data area");
        return 2;
    }
    NW_DEBOOR* pzArea = static_cast<NW_DEBOOR*>(p);
    LayOut(pzArea, mord, ncpnt);
    *ppzArea = pzArea;
    return 0;
}

extern "C" int nwAtcDBR(NW_CURVE* pzCrv, int* piFlag)
{
    int iDummy = 0;
    if (piFlag == nullptr)
        piFlag = &iDummy;
    *piFlag = -1;
    if (pzCrv == nullptr) {
        erPush("nwAtcDBR", 1, "illegal inputs ( curvp )");
        return 1;
    }
    if (!ValidSizes(pzCrv->mord, pzCrv->ncpnt)) {
        erPush("nwAtcDBR", 2, "illegal inputs ( mord or ncpnt )");
        return 2;
    }
    NW_DEBOOR* pzOld = pzCrv->deBoorCox;
    if (pzOld != nullptr) {
        if (pzOld->mord == pzCrv->mord && pzOld->ncpnt == pzCrv->ncpnt) {
            *piFlag = 0;
            return 0;
        }
        // Made before the counts changed: indexing it would run past its end.
        pzCrv->deBoorCox = nullptr;
        nwFreDBR(&pzOld);
    }
    NW_DEBOOR* pzArea = nullptr;
    if (nwAlcDBR(pzCrv->mord, pzCrv->ncpnt, &pzArea) != 0) {
        erPush("nwAtcDBR", 3, "err in nwAlcDBR()");
        return 3;
    }
    pzCrv->deBoorCox = pzArea;
    *piFlag = 1;
    return 0;
}

extern "C" int nwAlcDBRByThreadLocalBuffer(ZB_THREAD_LOCAL_BUFFER* pzBuffer, int32_t mord, int32_t ncpnt,
                                           NW_DEBOOR** ppzArea)
{
    if (ppzArea != nullptr)
        *ppzArea = nullptr;
    if (pzBuffer == nullptr || !ValidSizes(mord, ncpnt)) {
        erPush("nwAlcDBRByThreadLocalBuffer", 1, "invalid input");
        return 1;
    }
    void* p = zbAllocThreadLocalBufferMemory(pzBuffer, AreaBytes(mord, ncpnt));
    if (p == nullptr) {
        erPush("nwAlcDBRByThreadLocalBuffer", 2, "zbAllocThreadLocalBufferMemory");
        return 2;
    }
    if (ppzArea == nullptr) {
        zbFreeThreadLocalBufferMemory(pzBuffer, &p);
        return 0;
    }
    NW_DEBOOR* pzArea = static_cast<NW_DEBOOR*>(p);
    LayOut(pzArea, mord, ncpnt);
    *ppzArea = pzArea;
    return 0;
}

extern "C" int nwFreDBRByThreadLocalBuffer(ZB_THREAD_LOCAL_BUFFER* pzBuffer, NW_DEBOOR** ppzArea)
{
    if (pzBuffer == nullptr || ppzArea == nullptr)
        return 0;
    void* p = *ppzArea;
    zbFreeThreadLocalBufferMemory(pzBuffer, &p);
    *ppzArea = nullptr;
    return 0;
}

extern "C" int nwSetBf(const ZB_TOL* pzTol, double t, int32_t iseg, NW_CURVE* pzCrv)
{
    if (pzCrv == nullptr) {
        erPush("nwSetBf", 1, "illegal inputs ( curvp )");
        return 1;
    }
    int iFlag = 0;
    if (nwAtcDBR(pzCrv, &iFlag) != 0) {
        erPush("nwSetBf", 2, "err in nwAtcDBR()");
        return 2;
    }
    const int32_t m = pzCrv->mord;
    const int32_t s = iseg;
    if (s < m - 1 || s > pzCrv->ncpnt - 1) {
        erPush("nwSetBf", 3, "illegal inputs ( iseg )");
        return 3;
    }
    const double* u = pzCrv->knot;
    const double e = pzTol->undflw;
    BasisTable(pzCrv->deBoorCox->bxfunc, m, s, t, u, e);
    return 0;
}

extern "C" int nwCalVc(const ZB_TOL* pzTol, int32_t iseg, int driv, NW_CURVE* pzCrv)
{
    if (driv < 0) {
        erPush("nwCalVc", 1, "illegal inputs ( driv )");
        return 1;
    }
    int iFlag = 0;
    if (nwAtcDBR(pzCrv, &iFlag) != 0) {
        erPush("nwCalVc", 2, "err in nwAtcDBR()");
        return 2;
    }
    const int32_t m = pzCrv->mord;
    const int32_t s = iseg;
    if (s < m - 1 || s > pzCrv->ncpnt - 1) {
        erPush("nwCalVc", 4, "illegal inputs ( iseg )");
        return 4;
    }
    NW_DEBOOR* pzArea = pzCrv->deBoorCox;
    const double* u = pzCrv->knot;
    const double e = 0.1 * pzTol->undflw;
    const double* B = pzArea->bxfunc;
    double* D = pzArea->bdfunc;
    const int n = driv < m ? driv : m - 1;
    // Highest derivative first, so that every row d ends as the d-th
    // derivative of the full-order basis.
    for (int i = n; i >= 0; --i) {
        DerivativeRow(D, B, m, s, i, u, e);
        double* q = pzArea->qt + 4 * i;
        q[0] = q[1] = q[2] = q[3] = 0.0;
        for (int32_t j = s - m + 1; j <= s; ++j) {
            double P[4];
            ReadHom(pzCrv, j, P);
            const double f = D[i + j * m];
            for (int c = 0; c < 4; ++c)
                q[c] += f * P[c];
        }
    }
    if (pzArea->qt[3] == 0.0) {
        erPush("nwCalVc", 5, "divided by 0");
        return 5;
    }
    RationalQuotient(pzArea->qt, pzArea->pt, n);
    if (driv >= m) {
        erPush("nwCalVc", 3, "can't derivative");
        return 3;
    }
    return 0;
}

namespace {

using nw::Lanes2;
using nw::LoadLanes;
using nw::Splat;

// A homogeneous point as the lane pairs (x, y) and (z, w).
struct Hom {
    Lanes2 xy;
    Lanes2 zw;
};

inline void Lerp(Hom& P, const Hom& Q, double a)
{
    const Lanes2 f = Splat(1.0 - a);
    const Lanes2 g = Splat(a);
    P.xy = f * Q.xy + g * P.xy;
    P.zw = f * Q.zw + g * P.zw;
}

// Zero-divide guard of the de Boor levels.
const double c_dMinGap = 1e-17;

enum DeBoorRc { DBR_OK = 0, DBR_BAD_ORDER = 1, DBR_ZERO_GAP = 7, DBR_ZERO_GAP_DERIV = 8, DBR_ZERO_WEIGHT = 9 };

// De Boor evaluation of derivatives 0..n (n < m) on span iseg into qt and pt,
// step for step as the derivative scheme prescribes: a triangle for the
// point, then per order differenced control points and a lower triangle.
// M is the order when known at compile time (fixed arrays, unrolled loops),
// 0 for any order up to ZB_MAXORD. The caller has checked the arguments.
template <int M>
inline int DeBoorKernel(double dUndflw, double t, int32_t iseg, int32_t mRun, int n, const NW_CURVE* pzCrv,
                        double* qt, double* pt)
{
    constexpr int N = M > 0 ? M : ZB_MAXORD;
    const int32_t m = M > 0 ? M : mRun;
    const double* u = pzCrv->knot;
    if (m < 2 || m > N)
        return DBR_BAD_ORDER;  // the callers refuse such orders first
    const int32_t c = iseg - m + 1;
    // Local index l stands for control index c + l.
    Hom W[N];
    Hom D[N];
    if (pzCrv->dim != 2) {
        const double* p = pzCrv->cpnt + 4 * static_cast<size_t>(c);
        for (int32_t l = 0; l < m; ++l) {
            W[l].xy = LoadLanes(p + 4 * l);
            W[l].zw = LoadLanes(p + 4 * l + 2);
        }
    } else {
        for (int32_t l = 0; l < m; ++l) {
            double h[4];
            ReadHom(pzCrv, c + l, h);
            W[l].xy = LoadLanes(h);
            W[l].zw = LoadLanes(h + 2);
        }
    }
    if (n > 0)
        for (int32_t l = 0; l < m; ++l)
            D[l] = W[l];
    for (int32_t r = 1; r <= m - 1; ++r) {
        for (int32_t l = m - 1; l >= r; --l) {
            const int32_t j = c + l;
            const double d = u[j + m - r] - u[j];
            if (d < c_dMinGap)
                return DBR_ZERO_GAP;
            Lerp(W[l], W[l - 1], (t - u[j]) / d);
        }
    }
    std::memcpy(qt, &W[m - 1], 4 * sizeof(double));
    for (int k = 1; k <= n; ++k) {
        const int32_t p = m - k;
        for (int32_t l = m - 1; l >= k; --l) {
            const int32_t j = c + l;
            const double d = u[j + p] - u[j];
            if (d < c_dMinGap)
                return DBR_ZERO_GAP_DERIV;
            const Lanes2 f = Splat(p / d);
            D[l].xy = f * (D[l].xy - D[l - 1].xy);
            D[l].zw = f * (D[l].zw - D[l - 1].zw);
        }
        for (int32_t l = k; l < m; ++l)
            W[l] = D[l];
        for (int32_t r = 1; r <= m - k - 1; ++r) {
            for (int32_t l = m - 1; l >= k + r; --l) {
                const int32_t j = c + l;
                const double d = u[j + m - k - r] - u[j];
                if (d < c_dMinGap)
                    return DBR_ZERO_GAP_DERIV;
                Lerp(W[l], W[l - 1], (t - u[j]) / d);
            }
        }
        std::memcpy(qt + 4 * k, &W[m - 1], 4 * sizeof(double));
    }
    if (std::fabs(qt[3]) < dUndflw)
        return DBR_ZERO_WEIGHT;
    if (n <= 1) {
        // RationalQuotient for n <= 1, unrolled (binomial(1, 1) is 1).
        const double w0 = qt[3];
        for (int i = 0; i < 3; ++i)
            pt[i] = qt[i] / w0;
        if (n == 1)
            for (int i = 0; i < 3; ++i)
                pt[3 + i] = (qt[4 + i] - qt[7] * pt[i]) / w0;
        return DBR_OK;
    }
    RationalQuotient(qt, pt, n);
    return DBR_OK;
}

// DeBoorKernel<4> for n <= 1, written out: the same operations in the same
// order, so the same results to the last bit, with the independent divisions
// paired and the point and derivative triangles sharing their denominators.
// Returns false where a knot gap is too small; the caller then runs the
// general kernel, which reports it.
inline bool CubicPointTangent(double dUndflw, double t, int32_t iseg, int n, const NW_CURVE* pzCrv, double* qt,
                              double* pt, int* piRc)
{
    const double* u = pzCrv->knot + iseg - 3;  // u[l] is knot c + l
    // Gaps of level 1 (l = 3, 2, 1), level 2 (l = 3, 2) and level 3 (l = 3).
    const double d13 = u[6] - u[3], d12 = u[5] - u[2], d11 = u[4] - u[1];
    const double d23 = u[5] - u[3], d22 = u[4] - u[2];
    const double d33 = u[4] - u[3];
    if (d13 < c_dMinGap || d12 < c_dMinGap || d11 < c_dMinGap || d23 < c_dMinGap || d22 < c_dMinGap ||
        d33 < c_dMinGap)
        return false;
    const Lanes2 tt = Splat(t);
    const Lanes2 A1 = (tt - Lanes2{u[3], u[2]}) / Lanes2{d13, d12};
    const Lanes2 A2 = (tt - Lanes2{u[1], u[3]}) / Lanes2{d11, d23};
    const Lanes2 A3 = (tt - Lanes2{u[2], u[3]}) / Lanes2{d22, d33};
    const double a13 = A1[0], a12 = A1[1], a11 = A2[0], a23 = A2[1], a22 = A3[0], a33 = A3[1];
    Hom P[4];
    if (pzCrv->dim != 2) {
        const double* p = pzCrv->cpnt + 4 * static_cast<size_t>(iseg - 3);
        for (int l = 0; l < 4; ++l) {
            P[l].xy = LoadLanes(p + 4 * l);
            P[l].zw = LoadLanes(p + 4 * l + 2);
        }
    } else {
        for (int l = 0; l < 4; ++l) {
            double h[4];
            ReadHom(pzCrv, iseg - 3 + l, h);
            P[l].xy = LoadLanes(h);
            P[l].zw = LoadLanes(h + 2);
        }
    }
    Hom D3, D2, D1;
    if (n > 0) {
        const Lanes2 F = Lanes2{3.0, 3.0} / Lanes2{d13, d12};
        const Lanes2 f3 = Splat(F[0]), f2 = Splat(F[1]), f1 = Splat(3.0 / d11);
        D3 = Hom{f3 * (P[3].xy - P[2].xy), f3 * (P[3].zw - P[2].zw)};
        D2 = Hom{f2 * (P[2].xy - P[1].xy), f2 * (P[2].zw - P[1].zw)};
        D1 = Hom{f1 * (P[1].xy - P[0].xy), f1 * (P[1].zw - P[0].zw)};
    }
    Lerp(P[3], P[2], a13);
    Lerp(P[2], P[1], a12);
    Lerp(P[1], P[0], a11);
    Lerp(P[3], P[2], a23);
    Lerp(P[2], P[1], a22);
    Lerp(P[3], P[2], a33);
    std::memcpy(qt, &P[3], 4 * sizeof(double));
    if (n > 0) {
        Lerp(D3, D2, a23);
        Lerp(D2, D1, a22);
        Lerp(D3, D2, a33);
        std::memcpy(qt + 4, &D3, 4 * sizeof(double));
    }
    const double w0 = qt[3];
    if (std::fabs(w0) < dUndflw) {
        *piRc = DBR_ZERO_WEIGHT;
        return true;
    }
    const Lanes2 W0 = Splat(w0);
    const Lanes2 Cxy = P[3].xy / W0;
    const double Cz = qt[2] / w0;
    std::memcpy(pt, &Cxy, sizeof(Cxy));
    pt[2] = Cz;
    if (n > 0) {
        const double w1 = qt[7];
        const Lanes2 Dxy = (D3.xy - Splat(w1) * Cxy) / W0;
        std::memcpy(pt + 3, &Dxy, sizeof(Dxy));
        pt[5] = (qt[6] - w1 * Cz) / w0;
    }
    *piRc = DBR_OK;
    return true;
}

// DeBoorKernel with the order dispatched to the unrolled forms of the
// common low orders.
inline int DeBoor(double dUndflw, double t, int32_t iseg, int n, const NW_CURVE* pzCrv, double* qt, double* pt)
{
    switch (pzCrv->mord) {
    case 2:
        return DeBoorKernel<2>(dUndflw, t, iseg, 2, n, pzCrv, qt, pt);
    case 3:
        return DeBoorKernel<3>(dUndflw, t, iseg, 3, n, pzCrv, qt, pt);
    case 4: {
        int iRc = DBR_OK;
        if (n <= 1 && CubicPointTangent(dUndflw, t, iseg, n, pzCrv, qt, pt, &iRc))
            return iRc;
        return DeBoorKernel<4>(dUndflw, t, iseg, 4, n, pzCrv, qt, pt);
    }
    default:
        return DeBoorKernel<0>(dUndflw, t, iseg, pzCrv->mord, n, pzCrv, qt, pt);
    }
}

void PushDeBoorRc(int iRc)
{
    if (iRc == DBR_BAD_ORDER)
        erPush("nwDbrVc2", DBR_BAD_ORDER, " illegal inputs ( curvp )");
    else if (iRc == DBR_ZERO_WEIGHT)
        erPush("nwDbrVc2", DBR_ZERO_WEIGHT, " Zero-weight control point in the curve");
    else
        erPush("nwDbrVc2", static_cast<uint32_t>(iRc), " Zero divide in DeBoor formulation");
}

} // namespace

extern "C" int nwDbrVc2(const ZB_TOL* pzTol, double t, int32_t iseg, int driv, const NW_CURVE* pzCrv,
                        NW_DEBOOR* pzArea)
{
    if (pzCrv == nullptr || pzCrv->mord < 2 || pzCrv->mord > ZB_MAXORD) {
        erPush("nwDbrVc2", 1, " illegal inputs ( curvp )");
        return 1;
    }
    const int32_t m = pzCrv->mord;
    if (pzArea == nullptr || pzArea->mord < m) {
        erPush("nwDbrVc2", 2, " illegal inputs ( deboorp )");
        return 2;
    }
    if (driv < 0 || driv > m - 1) {
        erPush("nwDbrVc2", 3, " illegal inputs ( reqflg )");
        return 3;
    }
    if (iseg < m - 1 || iseg > pzCrv->ncpnt - 1) {
        erPush("nwDbrVc2", 4, " illegal inputs ( iseg )");
        return 4;
    }
    double* qt = pzArea->qt;
    double* pt = pzArea->pt;
    for (int k = 0; k <= driv; ++k) {
        qt[4 * k] = qt[4 * k + 1] = qt[4 * k + 2] = qt[4 * k + 3] = 0.0;
        pt[3 * k] = pt[3 * k + 1] = pt[3 * k + 2] = 0.0;
    }
    const int iRc = DeBoor(pzTol->undflw, t, iseg, driv, pzCrv, qt, pt);
    if (iRc != DBR_OK) {
        PushDeBoorRc(iRc);
        return iRc;
    }
    return 0;
}

extern "C" int nwDbrVc(const ZB_TOL* pzTol, double t, int32_t iseg, int driv, NW_CURVE* pzCrv)
{
    if (pzCrv == nullptr) {
        erPush("nwDbrVc", 1, " illegal inputs ( curvp )");
        return 1;
    }
    int iFlag = 0;
    if (nwAtcDBR(pzCrv, &iFlag) != 0) {
        erPush("nwDbrVc", 2, " err in nwAtcDbr()");
        return 2;
    }
    if (nwDbrVc2(pzTol, t, iseg, driv, pzCrv, pzCrv->deBoorCox) != 0) {
        erPush("nwDbrVc", 3, " err in nwDbrVc2()");
        return 3;
    }
    return 0;
}

namespace {

// Span of this thread's last ap_GtPtVc: curves are mostly sampled in order,
// so the next parameter tends to lie in the same span.
thread_local int32_t t_iLastSpan = -1;

// nw::FindSpan, trying the last span first. On non-decreasing knots the
// answer is the same: the last span in range that begins at or below t.
inline bool FindSpanNear(double dUndflw, double t, const NW_CURVE* pzCrv, int32_t* piSeg)
{
    const int32_t s = t_iLastSpan;
    const double* u = pzCrv->knot;
    const int32_t nLast = pzCrv->ncpnt - 1;
    if (s >= pzCrv->mord - 1 && s <= nLast && u[s] <= t && (s < nLast ? t < u[s + 1] : t <= u[s + 1])) {
        *piSeg = s;
        return true;
    }
    if (!nw::FindSpan(dUndflw, t, pzCrv->mord, pzCrv->ncpnt, u, piSeg))
        return false;
    t_iLastSpan = *piSeg;
    return true;
}

} // namespace

int ap_GtPtVc(const ZB_TOL* pzTol, int reqflg, double t, const NW_CURVE* pzCrv, double* adPnt, double* adD1,
              double* adD2)
{
    Zero3(adPnt);
    Zero3(adD1);
    Zero3(adD2);
    if (pzCrv == nullptr) {
        erPush("ap_GtPtVc", 1, "illegal inputs ( curvp )");
        return 1;
    }
    if (static_cast<unsigned>(reqflg) > 2) {
        erPush("ap_GtPtVc", 2, "illegal inputs ( reqflg )");
        return 2;
    }
    ZB_THREAD_LOCAL_BUFFER* pzBuffer = zbGetNwThreadLocalBuffer();
    NW_DEBOOR* pzArea = nullptr;
    if (nwAlcDBRByThreadLocalBuffer(pzBuffer, pzCrv->mord, pzCrv->ncpnt, &pzArea) != 0) {
        erPush("ap_GtPtVc", 3, "err in nwAlcDBRByThreadLocalBuffer()");
        return 3;
    }
    int iRet = 0;
    int32_t iseg = 0;
    // The span search and the de Boor steps run inline; their logging
    // entries are called only to report a failure (they fail the same way).
    const int n = reqflg == 2 && pzCrv->mord <= 2 ? 1 : reqflg;
    if (!FindSpanNear(pzTol->undflw, t, pzCrv, &iseg)) {
        nwGetIs(pzTol, t, &iseg, pzCrv);
        erPush("ap_GtPtVc", 4, "err in nwGetIs()");
        iRet = 4;
    } else if (pzCrv->mord < 2 || pzCrv->mord > ZB_MAXORD || pzArea->mord < pzCrv->mord) {
        nwDbrVc2(pzTol, t, iseg, n, pzCrv, pzArea);
        erPush("ap_GtPtVc", 5, "err in nwDbrVc2()");
        iRet = 5;
    } else {
        double* qt = pzArea->qt;
        double* pt = pzArea->pt;
        const int iRc = DeBoor(pzTol->undflw, t, iseg, n, pzCrv, qt, pt);
        if (iRc != DBR_OK) {
            PushDeBoorRc(iRc);
            erPush("ap_GtPtVc", 5, "err in nwDbrVc2()");
            iRet = 5;
        } else {
            if (adPnt != nullptr)
                Copy3(adPnt, pt);
            if (n >= 1 && adD1 != nullptr)
                Copy3(adD1, pt + 3);
            if (n >= 2 && adD2 != nullptr) {
                Copy3(adD2, pt + 6);
            } else if (reqflg == 2 && adD2 != nullptr) {
                // Order 2: the homogeneous second derivative vanishes, the
                // Cartesian one of a rational line does not.
                const double f = -2.0 * qt[7] / qt[3];
                for (int k = 0; k < 3; ++k)
                    adD2[k] = f * pt[3 + k];
            }
        }
    }
    nwFreDBRByThreadLocalBuffer(pzBuffer, &pzArea);
    return iRet;
}

namespace {

// The polynomial form's answer to a request 0 to 2, computed as nwGtPtVP
// computes it, when the form takes t; false when it refuses, and the caller
// then goes the way that logs. The outputs the request covers are written
// when given, nothing else.
__attribute__((always_inline)) inline bool PolyFormPoint(const ZB_TOL* pzTol, int reqflg, double t,
                                                         const NW_POLYCURVE* pzPol, double* adPnt, double* adD1,
                                                         double* adD2)
{
    if (!nw::PolyFormTakes(pzPol, t))
        return false;
    const NW_POLYSEGMENT* pzSeg = pzPol->seg + nw::FindPolySegment(pzPol, t);
    double aP[3];
    return nw::PolySegment(pzTol, pzSeg, pzPol->deg, pzPol->ratflg, t, adPnt != nullptr ? adPnt : aP,
                           reqflg >= 1 ? adD1 : nullptr, reqflg == 2 ? adD2 : nullptr) == 0;
}

// nwCvDiff where the form refuses t or is missing: the way that logs.
__attribute__((noinline)) int CvDiffLogged(const ZB_TOL* pzTol, int reqflg, double t, const NW_CURVE* pzCrv,
                                           double* adPnt, double* adD1, double* adD2)
{
    if (pzCrv != nullptr && pzCrv->plcurv != nullptr) {
        double aP[3], aD1[3], aD2[3];
        int32_t nKeep = 0;
        erGetNum(&nKeep);
        if (nwGtPtVP(pzTol, pzCrv->plcurv, t, reqflg, aP, aD1, aD2) == 0) {
            if (reqflg < 0 || reqflg > 2) {
                erPush("nwCvDiff", 3, "illegal inputs ( reqflg )");
                return 3;
            }
            if (adPnt != nullptr)
                Copy3(adPnt, aP);
            if (reqflg >= 1 && adD1 != nullptr)
                Copy3(adD1, aD1);
            if (reqflg == 2 && adD2 != nullptr)
                Copy3(adD2, aD2);
            return 0;
        }
        // The form refuses parameters the de Boor path still takes (within
        // undflw outside the range): its entries are no failure of ours.
        erClearTo(nKeep);
        if (ap_GtPtVc(pzTol, reqflg, t, pzCrv, adPnt, adD1, adD2) != 0) {
            erPush("nwCvDiff", 12, "ap_GtPtVc");
            return 12;
        }
        return 0;
    }
    if (ap_GtPtVc(pzTol, reqflg, t, pzCrv, adPnt, adD1, adD2) != 0) {
        erPush("nwCvDiff", 2, "ap_GtPtVc");
        return 2;
    }
    return 0;
}

// nwCvDiff, here so that nwGtPtVc calls it directly. The common case, a form
// that takes t, needs neither the error stack nor the thread context.
inline int CvDiff(const ZB_TOL* pzTol, int reqflg, double t, const NW_CURVE* pzCrv, double* adPnt, double* adD1,
                  double* adD2)
{
    if (pzCrv != nullptr && pzCrv->plcurv != nullptr && static_cast<unsigned>(reqflg) <= 2 &&
        PolyFormPoint(pzTol, reqflg, t, pzCrv->plcurv, adPnt, adD1, adD2))
        return 0;
    return CvDiffLogged(pzTol, reqflg, t, pzCrv, adPnt, adD1, adD2);
}

// nwGtPtVc without the normal, in a frame of its own.
int GtPtVcNoNormal(const ZB_TOL* pzTol, int reqflg, double t, const NW_CURVE* pzCrv, double* adPnt, double* adD1)
{
    if (CvDiff(pzTol, reqflg, t, pzCrv, adPnt, adD1, nullptr) != 0) {
        erPush("nwGtPtVc", 1, "nwCvDiff");
        return 1;
    }
    return 0;
}

} // namespace

extern "C" int nwCvDiff(const ZB_TOL* pzTol, int reqflg, double t, const NW_CURVE* pzCrv, double* adPnt,
                        double* adD1, double* adD2)
{
    return CvDiff(pzTol, reqflg, t, pzCrv, adPnt, adD1, adD2);
}

extern "C" int nwGtPtVc(const ZB_TOL* pzTol, int reqflg, double t, const NW_CURVE* pzCrv, double* adPnt,
                        double* adD1, double* adNrm)
{
    if (reqflg != 2)
        return GtPtVcNoNormal(pzTol, reqflg, t, pzCrv, adPnt, adD1);
    double aT[3];
    double aS[3] = {0.0, 0.0, 0.0};
    if (adD1 == nullptr)
        adD1 = aT;
    if (CvDiff(pzTol, reqflg, t, pzCrv, adPnt, adD1, aS) != 0) {
        erPush("nwGtPtVc", 1, "nwCvDiff");
        return 1;
    }
    Zero3(adNrm);
    const double dS = std::sqrt(aS[0] * aS[0] + aS[1] * aS[1] + aS[2] * aS[2]);
    if (dS < pzTol->undflw)
        return 0;
    double V[3];
    ap_cal2nd(pzTol, adD1, aS, V);
    // A straight line has no principal normal, yet its second derivative
    // vanishes only under a uniform parameterisation: otherwise (and on
    // every rational line) it lies along the tangent and V = (T x S) x T is
    // rounding noise. |V| = |T|^2 |S| sin(angle of T and S), so the angle
    // tells a line from a bend whatever the curve's size.
    const double dLineNoise = c_dStraightSin * Dot(adD1, adD1) * dS;
    double aN[3];
    const double dLen = hxVecNrm(pzTol->undflw, V, aN);
    if (dLen == 0.0) {
        // Too short to be made unit; a line is no failure, a zero tangent is.
        if (std::sqrt(Dot(V, V)) < dLineNoise)
            return 0;
        erPush("nwGtPtVc", 3, "hxVecUnt");
        return 3;
    }
    if (dLen < dLineNoise)
        return 0;
    if (adNrm != nullptr)
        Copy3(adNrm, aN);
    return 0;
}
