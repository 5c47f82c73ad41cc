/*
 * Recognises which analytic form a NURBS surface has and hands the caller a type code with the
 * matching form. The open/closed check runs first, then the recognition, then a plausibility test
 * for types 2 and 3 that can replace the form by a surface of revolution. Results are gathered in
 * locals and handed out only at the end, so a failure leaves the outputs at -1 and null.
 */
#include "gr_geometry/routines/evaluation/gr_ApNfAn.h"

#include "gr_geometry/routines/evaluation/gr_CheckNbfFlagAll.h"
#include "gr_geometry/routines/intersection/gr_ErrorPush.h"
#include "gr_geometry/routines/evaluation/gr_EvaluateAnalyticSurf.h"

#include "nurbs/analysis/nfApNfAn3.h"
#include "nurbs/analysis/nfClNfRv.h"
#include "nurbs/zb/zb_forms.h"

namespace {

const char* const s_acFile = "gr_geometry\\gr_ApNfAn";

} // namespace

int gr_ApNfAn3(const double adTol[3], double dOpnClsTol, double dTol, int iAnalysis, int bPlane, int bRotational,
               int bTabCyl, NF_SURFACE* pzSurface, int* piType, void** ppForm, int* piDir, int* piNrmDir)
{
    static const char* const acName = "gr_ApNfAn3";
    // Cleared before the argument check, so the caller holds no stale pointer even when code 1
    // comes back.
    if (ppForm != nullptr)
        *ppForm = nullptr;
    if (adTol == nullptr || pzSurface == nullptr || piType == nullptr || ppForm == nullptr) {
        gr_ErrorPush(acName, 1, "NULL pointer", s_acFile, __LINE__);
        return 1;
    }
    *piType = -1;
    if (piDir != nullptr)
        *piDir = -1;
    if (piNrmDir != nullptr)
        *piNrmDir = -1;

    // Only the first tolerance is swapped: with adTol[0] 0.001 and dOpnClsTol 0.01 the closedness
    // check works with 0.01, the recognition below still with 0.001.
    const double adOcTol[3] = {dOpnClsTol, adTol[1], adTol[2]};
    int iU = -1, iV = -1;
    if (const int iRc = gr_CheckNbfOpnClsKeepPeriodic(adOcTol, adTol[2], pzSurface, &iU, &iV)) {
        gr_ErrorPush(acName, iRc, "gr_CheckNbfOpnClsKeepPeriodic", s_acFile, __LINE__);
        return 10;
    }
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    int iType = -1, iDir = -1, iNrmDir = -1;
    void* pForm = nullptr;
    if (const int iRc = nfApNfAn3(&zTol, dTol, pzSurface, iAnalysis, bPlane, bRotational, bTabCyl, &iType, &pForm,
                                  &iDir, &iNrmDir)) {
        nfFreGeo(&pForm);
        gr_ErrorPush(acName, iRc, "nfApNfAn3", s_acFile, __LINE__);
        return 11;
    }
    if (iType == -1)
        nfFreGeo(&pForm);
    if (iType == 2 || iType == 3) {
        int bImplausible = 0;
        // The size limit is 1e11 times the point tolerance, so a tolerance of 0.001 gives 1e8.
        if (const int iRc = gr_EvaluateAnalyticSurf(adTol[2], adTol[0] * 1e15 * 1e-4, iType, pForm, &bImplausible)) {
            nfFreGeo(&pForm);
            gr_ErrorPush(acName, iRc, "gr_EvaluateAnalyticSurf", s_acFile, __LINE__);
            return 12;
        }
        if (bImplausible != 0) {
            // Degenerate or huge: keep the shape, but only as a revolution.
            nfFreGeo(&pForm);
            const double adPair[2] = {adTol[0], adTol[1]};
            NF_REVOLUTION* pzRev = nullptr;
            // The direction found by the recognition is reused, while iNrmDir is overwritten so
            // that it belongs to the new form.
            if (const int iRc = nfClNfRv(adPair, pzSurface, iDir, 0, &pzRev, &iNrmDir)) {
                void* pv = pzRev;
                nfFreGeo(&pv);
                gr_ErrorPush(acName, iRc, "nfClNfRv", s_acFile, __LINE__);
                return 13;
            }
            // Type and form must change together, since the caller reads the form according to the
            // type code.
            iType = 6;
            pForm = pzRev;
        }
    }
    *piType = iType;
    *ppForm = pForm;
    if (piDir != nullptr)
        *piDir = iDir;
    if (piNrmDir != nullptr)
        *piNrmDir = iNrmDir;
    return 0;
}

int gr_ApNfAn2(const double adTol[3], double dOpnClsTol, double dTol, int iAnalysis, NF_SURFACE* pzSurface,
               int* piType, void** ppForm, int* piDir, int* piNrmDir)
{
    return gr_ApNfAn3(adTol, dOpnClsTol, dTol, iAnalysis, 1, 1, 1, pzSurface, piType, ppForm, piDir, piNrmDir);
}

int gr_ApNfAn(const double adTol[3], double dOpnClsTol, double dTol, NF_SURFACE* pzSurface, int* piType,
              void** ppForm, int* piDir, int* piNrmDir)
{
    return gr_ApNfAn2(adTol, dOpnClsTol, dTol, 1, pzSurface, piType, ppForm, piDir, piNrmDir);
}
