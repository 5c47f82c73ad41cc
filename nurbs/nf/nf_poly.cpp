/*
 * Evaluates a surface stored as a grid of polynomial patches, giving the point and, on request,
 * its first and mixed derivatives. nfGtPtVP checks the input, clamps u and v into range, finds the
 * patch by bisection and maps the parameters to local ones in [0, 1]. The patch kernel then runs
 * nested Horner schemes on homogeneous coefficients and divides by the weight where needed.
 * nfStPlsf builds this polynomial form for a NURBS surface and attaches it.
 */
#include "nurbs/nf/nf_poly.h"

#include "nurbs/construction/nfXfnfPl.h"
#include "nurbs/nw/nw_internal.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_forms.h"

#include <cmath>
#include <cstring>

namespace {

// Two lanes of doubles: a coordinate quadruple is the pairs (x, y) and (z, w).
typedef double V2 __attribute__((vector_size(16)));

// The two pairs must lie next to each other, because results are copied out as four consecutive
// doubles.
struct Quad {
    V2 xy;
    V2 zw;
};

inline Quad Load(const double* ad)
{
    // Copying by memcpy asks for no 16-byte alignment of the coefficient array.
    Quad q;
    std::memcpy(&q.xy, ad, sizeof(V2));
    std::memcpy(&q.zw, ad + 2, sizeof(V2));
    return q;
}

// One Horner step, q * s + c, so coefficients must arrive from the highest power down.
inline void MulAdd(Quad& q, const V2 s, const Quad& c)
{
    q.xy = q.xy * s + c.xy;
    q.zw = q.zw * s + c.zw;
}

inline Quad Scale(const Quad& q, const V2 f)
{
    return Quad{q.xy * f, q.zw * f};
}

// One patch: rows are Horner polynomials in t, the row results a Horner
// polynomial in s; the derivative polynomials weight the coefficients by
// their powers. Coefficients are read in place.
int st_GtPtVPWithSSE2(const ZB_TOL* pzTol, const NF_POLYPATCH* pzPch, int reqflg, int bRational, int32_t nRow,
                      int32_t nCol, double s, double t, double dInvU, double dInvV, double dInvUV, double* adPnt,
                      double* adDu, double* adDv, double* adDuv)
{
    const int32_t udeg = nRow - 1;
    const int32_t vdeg = nCol - 1;
    const V2 vs = {s, s};
    const V2 vt = {t, t};
    const V2 zero = {0.0, 0.0};
    const double* c = pzPch->coef;
    // Sums for the value, the s derivative, the t derivative and the mixed one, all homogeneous
    // and still in local parameters.
    Quad A{zero, zero}, As{zero, zero}, At{zero, zero}, Ast{zero, zero};
    for (int32_t i = 0; i < nRow; ++i) {
        // Row i holds nCol coefficients of four doubles and belongs to the power udeg - i of s.
        const double* row = c + static_cast<size_t>(i) * nCol * 4;
        Quad R = Load(row);
        for (int32_t j = 1; j < nCol; ++j)
            MulAdd(R, vt, Load(row + j * 4));
        MulAdd(A, vs, R);
        if (reqflg > 0) {
            Quad Rt{zero, zero};
            // Derivative of the row in t. For degree 2 and coefficients c0, c1, c2 the weights 2
            // and 1 give 2 c0 t + c1; the constant term is left out, and degree 0 yields zero.
            for (int32_t j = 0; j < vdeg; ++j) {
                const double f = static_cast<double>(vdeg - j);
                MulAdd(Rt, vt, Scale(Load(row + j * 4), V2{f, f}));
            }
            MulAdd(At, vs, Rt);
            // The last row is constant in s and adds nothing to the s derivatives. Skipping it
            // also keeps the Horner sum one power lower.
            if (i < udeg) {
                const double g = static_cast<double>(udeg - i);
                MulAdd(As, vs, Scale(R, V2{g, g}));
                if (reqflg == 2)
                    MulAdd(Ast, vs, Scale(Rt, V2{g, g}));
            }
        }
    }
    // Chain rule: local parameters run over [0, 1], so derivatives are scaled by one over the
    // patch lengths.
    const V2 fu = {dInvU, dInvU};
    const V2 fv = {dInvV, dInvV};
    const V2 fuv = {dInvUV, dInvUV};
    Quad Au = Scale(As, fu);
    Quad Av = Scale(At, fv);
    Quad Auv = Scale(Ast, fuv);
    double a[4], au[4], av[4], auv[4];
    std::memcpy(a, &A, sizeof(a));
    std::memcpy(au, &Au, sizeof(au));
    std::memcpy(av, &Av, sizeof(av));
    std::memcpy(auv, &Auv, sizeof(auv));
    // Without a rational flag the fourth coordinate is ignored. Derivatives that were not
    // requested are not written.
    if (!bRational) {
        for (int k = 0; k < 3; ++k) {
            adPnt[k] = a[k];
            if (reqflg > 0) {
                adDu[k] = au[k];
                adDv[k] = av[k];
            }
            if (reqflg == 2)
                adDuv[k] = auv[k];
        }
        return 0;
    }
    const double w = a[3];
    // Checked before anything is written, so the outputs keep what the caller put there.
    if (std::fabs(w) < pzTol->undflw) {
        erPush("st_GtPtVPWithSSE2", 1, "weight is zero");
        return 1;
    }
    for (int k = 0; k < 3; ++k) {
        // Quotient rule on homogeneous values. With a = 6, w = 2, au = 4 and a weight derivative
        // of 1, P is 3 and Pu is (4 - 3 * 1) / 2 = 0.5. The mixed derivative needs P, Pu and Pv,
        // so they come first.
        const double P = a[k] / w;
        adPnt[k] = P;
        if (reqflg > 0) {
            const double Pu = (au[k] - P * au[3]) / w;
            const double Pv = (av[k] - P * av[3]) / w;
            adDu[k] = Pu;
            adDv[k] = Pv;
            if (reqflg == 2)
                adDuv[k] = (auv[k] - P * auv[3] - Pv * au[3] - Pu * av[3]) / w;
        }
    }
    return 0;
}

} // namespace

// Accepts x up to dTol outside [a, b] and returns it clamped. For [0, 1] and a tolerance of 0.01,
// 1.005 becomes 1 and 1.02 gives code 2. NaN needs its own test because each comparison with it is
// false and it would pass both limits. A null pdOut makes this a pure check.
extern "C" int st_ValidateParameter(double dTol, double x, double a, double b, double* pdOut)
{
    // A NaN is no parameter: refuse it rather than search patches with it.
    if (x < a - dTol || std::isnan(x)) {
        erPush("st_ValidateParameter", 1, "input is too small");
        return 1;
    }
    if (x > b + dTol) {
        erPush("st_ValidateParameter", 2, "input is too large");
        return 2;
    }
    if (x < a)
        x = a;
    else if (x > b)
        x = b;
    if (pdOut != nullptr)
        *pdOut = x;
    return 0;
}

extern "C" int nfGtPtVP(const ZB_TOL* pzTol, const NF_POLYSURFACE* pzPol, double u, double v, int reqflg,
                        double* adPnt, double* adDu, double* adDv, double* adDuv)
{
    // All four outputs are required, even when reqflg asks for the point only, since they are all
    // zeroed below.
    if (pzPol == nullptr || adPnt == nullptr || adDu == nullptr || adDv == nullptr || adDuv == nullptr) {
        erPush("nfGtPtVP", 1, "illegal inputs (plsurfp==NULL)");
        return 1;
    }
    // The unsigned cast turns a negative degree into a huge number, so one test covers 0 to 24.
    if (static_cast<uint32_t>(pzPol->udeg) >= 25) {
        erPush("nfGtPtVP", 3, "u degree is out of order");
        return 3;
    }
    if (static_cast<uint32_t>(pzPol->vdeg) >= 25) {
        erPush("nfGtPtVP", 4, "v degree is out of order");
        return 4;
    }
    const int32_t nU = pzPol->useg;
    const int32_t nV = pzPol->vseg;
    const NF_POLYPATCH* aPch = pzPol->pch;
    if (nU < 1 || aPch == nullptr) {
        erPush("nfGtPtVP", 5, "no u segment");
        return 5;
    }
    if (nV < 1) {
        erPush("nfGtPtVP", 6, "no v segment");
        return 6;
    }
    const double e = pzTol->undflw;
    // Patches are stored with the u index fastest: patch (i, j) is at i + j * nU. The first and
    // last patch of a row therefore bound u, and u is overwritten by its clamped value.
    if (st_ValidateParameter(e, u, aPch[0].ubgn, aPch[nU - 1].uend, &u) != 0) {
        erPush("nfGtPtVP", 7, "input u is out of range");
        return 7;
    }
    if (st_ValidateParameter(e, v, aPch[0].vbgn, aPch[static_cast<size_t>(nV - 1) * nU].vend, &v) != 0) {
        erPush("nfGtPtVP", 8, "input v is out of range");
        return 8;
    }
    if (static_cast<uint32_t>(pzPol->uratflg) > 1 || static_cast<uint32_t>(pzPol->vratflg) > 1) {
        erPush("nfGtPtVP", 9, "rational flag is not 0,1");
        return 9;
    }
    if (reqflg < 0 || reqflg > 2) {
        erPush("nfGtPtVP", 2, "request flag not 0,1,2");
        return 2;
    }
    // From here on a failure leaves zeros in the outputs; the checks above leave them untouched.
    for (int k = 0; k < 3; ++k)
        adPnt[k] = adDu[k] = adDv[k] = adDuv[k] = 0.0;

    // Finds the last patch starting at or below u. With starts 0, 0.4, 0.7 and u = 0.5, probe 1
    // moves lo to 1, probe 2 moves hi to 2, and the next probe equals lo. A value on a shared
    // border goes to the patch on its right, and the range end to the last patch.
    int32_t lo = 0;
    int32_t hi = nU;
    int32_t probe = nU / 2;
    while (probe != lo) {
        if (aPch[probe].ubgn > u)
            hi = probe;
        else
            lo = probe;
        probe = (lo + hi) / 2;
    }
    const int32_t iu = lo;
    lo = 0;
    hi = nV;
    probe = nV / 2;
    while (probe != lo) {
        // The first patch of each v row is enough here, which relies on all patches of a row
        // sharing their v limits.
        if (aPch[static_cast<size_t>(probe) * nU].vbgn > v)
            hi = probe;
        else
            lo = probe;
        probe = (lo + hi) / 2;
    }
    const NF_POLYPATCH* pzPch = &aPch[iu + static_cast<size_t>(lo) * nU];
    const double du = pzPch->uend - pzPch->ubgn;
    const double dv = pzPch->vend - pzPch->vbgn;
    // The lengths are divisors below, so patches shorter than the tolerance are refused.
    if (du < e) {
        erPush("nfGtPtVP", 10, "u segment is too small");
        return 10;
    }
    if (dv < e) {
        erPush("nfGtPtVP", 11, "v segment is too small");
        return 11;
    }
    const double s = (u - pzPch->ubgn) / du;
    const double t = (v - pzPch->vbgn) / dv;
    // Weights matter as soon as either direction is rational.
    const int bRational = pzPol->uratflg == 1 || pzPol->vratflg == 1;
    if (st_GtPtVPWithSSE2(pzTol, pzPch, reqflg, bRational, pzPol->udeg + 1, pzPol->vdeg + 1, s, t, 1.0 / du,
                          1.0 / dv, 1.0 / (du * dv), adPnt, adDu, adDv, adDuv) != 0) {
        erPush("nfGtPtVP", 31, "err in st_GtPtVPWithSSE2()");
        return 31;
    }
    return 0;
}

extern "C" int nfStPlsf(NF_SURFACE* pzSrf)
{
    if (pzSrf == nullptr) {
        erPush("nfStPlsf", 1, "illegal inputs ( srfp == NULL )");
        return 1;
    }
    // An attached form is never overwritten, as its pointer would be lost.
    if (pzSrf->plsurf != nullptr) {
        erPush("nfStPlsf", 11, "poly. surf data already exist");
        return 11;
    }
    NF_POLYSURFACE* pzPol = nullptr;
    if (nfXfnfPl(pzSrf, &pzPol) != 0) {
        erPush("nfStPlsf", 3, "err in nfXfnfPl()");
        return 3;
    }
    // Attached before nfSetCrvt, which receives nothing but the surface.
    pzSrf->plsurf = pzPol;
    if (nfSetCrvt(pzSrf) != 0) {
        erPush("nfStPlsf", 4, "err in nfSetCrvt()");
        return 4;
    }
    return 0;
}
