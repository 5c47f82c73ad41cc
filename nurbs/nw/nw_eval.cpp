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
    const double* u = pzCrv->knot;
    const int32_t c = iseg - m + 1;
    // Local index l stands for control index c + l.
    double W[ZB_MAXORD][4];
    double D[ZB_MAXORD][4];
    for (int32_t l = 0; l < m; ++l)
        ReadHom(pzCrv, c + l, D[l]);
    std::memcpy(W, D, sizeof(double) * 4 * m);
    for (int32_t r = 1; r <= m - 1; ++r) {
        for (int32_t j = iseg; j >= c + r; --j) {
            const double d = u[j + m - r] - u[j];
            if (d < 1e-17) {
                erPush("nwDbrVc2", 7, " Zero divide in DeBoor formulation");
                return 7;
            }
            const double a = (t - u[j]) / d;
            double* P = W[j - c];
            const double* Q = W[j - c - 1];
            for (int k = 0; k < 4; ++k)
                P[k] = (1.0 - a) * Q[k] + a * P[k];
        }
    }
    std::memcpy(qt, W[iseg - c], 4 * sizeof(double));
    for (int k = 1; k <= driv; ++k) {
        const int32_t p = m - k;
        for (int32_t j = iseg; j >= c + k; --j) {
            const double d = u[j + p] - u[j];
            if (d < 1e-17) {
                erPush("nwDbrVc2", 8, " Zero divide in DeBoor formulation");
                return 8;
            }
            const double f = p / d;
            for (int q = 0; q < 4; ++q)
                D[j - c][q] = f * (D[j - c][q] - D[j - c - 1][q]);
        }
        std::memcpy(W[k], D[k], sizeof(double) * 4 * (m - k));
        for (int32_t r = 1; r <= m - k - 1; ++r) {
            for (int32_t j = iseg; j >= c + k + r; --j) {
                const double d = u[j + m - k - r] - u[j];
                if (d < 1e-17) {
                    erPush("nwDbrVc2", 8, " Zero divide in DeBoor formulation");
                    return 8;
                }
                const double a = (t - u[j]) / d;
                double* P = W[j - c];
                const double* Q = W[j - c - 1];
                for (int q = 0; q < 4; ++q)
                    P[q] = (1.0 - a) * Q[q] + a * P[q];
            }
        }
        std::memcpy(qt + 4 * k, W[iseg - c], 4 * sizeof(double));
    }
    if (std::fabs(qt[3]) < pzTol->undflw) {
        erPush("nwDbrVc2", 9, " Zero-weight control point in the curve");
        return 9;
    }
    RationalQuotient(qt, pt, driv);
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
    if (nwGetIs(pzTol, t, &iseg, pzCrv) != 0) {
        erPush("ap_GtPtVc", 4, "err in nwGetIs()");
        iRet = 4;
    } else {
        const int n = reqflg == 2 && pzCrv->mord <= 2 ? 1 : reqflg;
        if (nwDbrVc2(pzTol, t, iseg, n, pzCrv, pzArea) != 0) {
            erPush("ap_GtPtVc", 5, "err in nwDbrVc2()");
            iRet = 5;
        } else {
            if (adPnt != nullptr)
                Copy3(adPnt, pzArea->pt);
            if (n >= 1 && adD1 != nullptr)
                Copy3(adD1, pzArea->pt + 3);
            if (n >= 2 && adD2 != nullptr) {
                Copy3(adD2, pzArea->pt + 6);
            } else if (reqflg == 2 && adD2 != nullptr) {
                // Order 2: the homogeneous second derivative vanishes, the
                // Cartesian one of a rational line does not.
                const double* q = pzArea->qt;
                const double f = -2.0 * q[7] / q[3];
                for (int k = 0; k < 3; ++k)
                    adD2[k] = f * pzArea->pt[3 + k];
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
