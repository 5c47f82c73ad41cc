/*
 * Keeps the calling thread's tolerances consistent with one another. nfSetTol checks three given
 * values and derives the other four from them; the pole and seam setters then override single
 * values, so they must be called after it. NfThreadTolGuard copies all seven on construction and
 * writes them back on destruction, without checks.
 */
#include "nurbs/zb/zb_tolerance.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_context.h"

extern "C" {

int nfSetTol(const double adPair[2], double dFitTol)
{
    // A null pair is reported just like a point tolerance that is too small.
    if (adPair == nullptr) {
        erPush("nfSetTol", 1, "too small point coincident");
        return 1;
    }
    const double dPnt = adPair[0];
    const double dUfl = adPair[1];
    // Written as negations so that a NaN is refused as well.
    if (!(dPnt >= 1e-7)) {
        erPush("nfSetTol", 1, "too small point coincident");
        return 1;
    }
    // For a point tolerance of 1e-4 the underflow tolerance may be at most 1e-8.
    if (!(dUfl <= dPnt * dPnt)) {
        erPush("nfSetTol", 2, "underflow tol >(coincident tol )^2");
        return 2;
    }
    if (!(dFitTol >= dPnt)) {
        erPush("nfSetTol", 3, "too small fitting tolerance");
        return 3;
    }
    // Nothing is stored until all checks have passed, so a refused call changes no tolerance.
    ZB_THREAD_CONTEXT* pz = zbGetThreadContext();
    pz->zTol.pnttol = dPnt;
    pz->zTol.undflw = dUfl;
    pz->zTol.fittol = dFitTol;
    // The parameter tolerance is capped at 1e-7: an underflow tolerance of 1e-14 gives 1e-9, while
    // 1e-11 would give 1e-6 and is cut to 1e-7.
    const double dScaled = dUfl * 100000.0;
    pz->prmtol = dScaled > 1e-7 ? 1e-7 : dScaled;
    pz->zerotol = dUfl;
    pz->poletol = dFitTol;
    pz->seamtol = dFitTol;
    return 0;
}

int nfGetTol(double adPair[2], double* pdFitTol)
{
    const ZB_THREAD_CONTEXT* pz = zbGetThreadContext();
    if (adPair != nullptr) {
        adPair[0] = pz->zTol.pnttol;
        adPair[1] = pz->zTol.undflw;
    }
    if (pdFitTol != nullptr)
        *pdFitTol = pz->zTol.fittol;
    return 0;
}

int nfSetPoleTol(double dTol)
{
    ZB_THREAD_CONTEXT* pz = zbGetThreadContext();
    // Equality passes, and the negated test refuses a NaN.
    if (!(dTol >= pz->zTol.fittol)) {
        erPush("nfSetPoleTol", 1, "Pole tol. must be larger than zbGetFitTol().");
        return 1;
    }
    pz->poletol = dTol;
    return 0;
}

int nfSetSeamTol(double dTol)
{
    ZB_THREAD_CONTEXT* pz = zbGetThreadContext();
    if (!(dTol >= pz->zTol.fittol)) {
        erPush("nfSetSeamTol", 1, "Seam tol. must be larger than zbGetFitTol().");
        return 1;
    }
    pz->seamtol = dTol;
    return 0;
}

int nfGetPoleTol(double* pdTol)
{
    if (pdTol == nullptr) {
        erPush("nfGetPoleTol", 1, "NULL pointer");
        return 1;
    }
    *pdTol = zbGetPoleTol();
    return 0;
}

int nfGetSeamTol(double* pdTol)
{
    if (pdTol == nullptr) {
        erPush("nfGetSeamTol", 1, "NULL pointer");
        return 1;
    }
    *pdTol = zbGetSeamTol();
    return 0;
}

} // extern "C"

NfThreadTolGuard::NfThreadTolGuard()
{
    const ZB_THREAD_CONTEXT* pz = zbGetThreadContext();
    // The order here must match the indices the destructor reads.
    const double ad[7] = {pz->zTol.pnttol, pz->zTol.undflw, pz->zTol.fittol, pz->prmtol,
                          pz->zerotol,     pz->poletol,     pz->seamtol};
    for (int i = 0; i < 7; ++i)
        m_adSaved[i] = ad[i];
}

NfThreadTolGuard::~NfThreadTolGuard()
{
    ZB_THREAD_CONTEXT* pz = zbGetThreadContext();
    pz->zTol.pnttol = m_adSaved[0];
    pz->zTol.undflw = m_adSaved[1];
    pz->zTol.fittol = m_adSaved[2];
    pz->prmtol = m_adSaved[3];
    pz->zerotol = m_adSaved[4];
    pz->poletol = m_adSaved[5];
    pz->seamtol = m_adSaved[6];
}
