/*
 * Evaluates a curve after trying to attach its polynomial form, and funnels two shorter
 * surface-recognition calls into nfApNfAn3: nfApNfAn goes through nfApNfAn2, which adds the three
 * remaining switches.
 */
#include "nurbs/analysis/na_eval_entries.h"

#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/analysis/nfApNfAn3.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_internal.h"


extern "C" {

int nwCvPVc2(const ZB_TOL* pzTol, int reqflg, double t, NW_CURVE* pzCrv, double adPnt[3], double adD1[3],
             double adD2[3])
{
    if (pzCrv != nullptr) {
        // The mark lets a failed build take back only its own errors, so those recorded earlier
        // stay and the evaluation goes on.
        const int32_t nMark = zb::ErrorMark();
        if (ac_PrepareNbcPolynomial(pzCrv) != 0)
            zb::DropErrorsTo(nMark);
    }
    // Evaluating into locals means a failing nwGtPtVc returns before any of the caller's arrays is
    // touched.
    double p[3] = {0, 0, 0}, d1[3] = {0, 0, 0}, d2[3] = {0, 0, 0};
    const int iRet = nwGtPtVc(pzTol, reqflg, t, pzCrv, p, reqflg >= 1 ? d1 : nullptr, reqflg >= 2 ? d2 : nullptr);
    if (iRet != 0)
        return iRet;
    for (int k = 0; k < 3; ++k) {
        if (adPnt != nullptr)
            adPnt[k] = p[k];
        if (adD1 != nullptr && reqflg >= 1)
            adD1[k] = d1[k];
        if (adD2 != nullptr && reqflg >= 2)
            adD2[k] = d2[k];
    }
    return 0;
}

int nfApNfAn2(const ZB_TOL* pzTol, double dTol, NF_SURFACE* pzSrf, int bUniform, int* piType, void** ppForm,
              int* piDir, int* piNrmDir)
{
    return nfApNfAn3(pzTol, dTol, pzSrf, bUniform, 1, 1, 1, piType, ppForm, piDir, piNrmDir);
}

int nfApNfAn(const ZB_TOL* pzTol, double dTol, NF_SURFACE* pzSrf, int* piType, void** ppForm, int* piDir,
             int* piNrmDir)
{
    return nfApNfAn2(pzTol, dTol, pzSrf, 1, piType, ppForm, piDir, piNrmDir);
}

} // extern "C"
