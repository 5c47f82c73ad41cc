/*
 * Recognises which analytic form a NURBS surface follows, through entry points that differ in the
 * surface they work on and the source of their tolerances. gm_ApNfAn calls the analysis library
 * directly on a private copy and reads no model tolerance. gm_ApNfAn3 and gm_ApNfAn2 first read
 * the model's distance tolerance through st_DistanceTol, then pass the caller's own surface to the
 * geometry routines, so the recognition may alter it.
 */
#include "vuq_geometry/interface/query/analytic/gm_ApNfAn.h"

#include "gr_geometry/routines/evaluation/gr_ApNfAn.h"
#include "vuq_geometry/interface/query/tolerances/st_GetTol.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/analysis/nfApNfAn3.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

namespace {

const char* const s_acName = "gm_ApNfAn";
// Model tolerance 0, logged under acName when unreadable.
int st_DistanceTol(const char* acName, double* pdTol)
{
    if (const int iRc = st_GetTol(pdTol, nullptr, nullptr, nullptr))
        return ax_Fail(acName, iRc, "st_GetTol");
    return 0;
}

// Owns the working copy, so each return path of gm_ApNfAn frees it. It must not be copied, as both
// objects would then free the same surface.
struct st_SurfaceCopy {
    NF_SURFACE* p = nullptr;
    ~st_SurfaceCopy() { nfFreNbf(&p); }
};

} // namespace

int gm_ApNfAn(const double adTol[3], double dTol, const NF_SURFACE* pzSurface, int* piType, void** ppForm,
              int* piRotation, int* piNormalDirection)
{
    if (adTol == nullptr || pzSurface == nullptr || piType == nullptr || ppForm == nullptr) {
        erPush(s_acName, 1, "NULL pointer");
        return 1;
    }
    // The recognition settles closed flags and builds caches on the surface
    // it looks at; the caller's surface stays as it is.
    st_SurfaceCopy zCopy;
    if (nfCpyNbf(pzSurface, &zCopy.p) != 0) {
        erPush(s_acName, 2, "nfCpyNbf");
        return 2;
    }
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    // Results collect in locals first, so an early return leaves the caller's outputs untouched.
    int iType = -1, iDir = -1, iNrmDir = -1;
    void* pForm = nullptr;
    if (nfApNfAn3(&zTol, dTol, zCopy.p, 1, 1, 1, 1, &iType, &pForm, &iDir, &iNrmDir) != 0) {
        erPush(s_acName, 3, "nfApNfAn3");
        return 3;
    }
    // With no form found, a record left behind is released here, so that the caller gets none to
    // free.
    if (iType == -1)
        nfFreGeo(&pForm);
    *piType = iType;
    *ppForm = pForm;
    if (piRotation != nullptr)
        *piRotation = iDir;
    if (piNormalDirection != nullptr)
        *piNormalDirection = iNrmDir;
    return 0;
}

int gm_ApNfAn3(const double adTol[3], double dTol, int iAnalysis, int bPlane, int bRotational, int bTabCyl,
               NF_SURFACE* pzSurface, int* piType, void** ppForm, int* piRotation, int* piNormalDirection)
{
    double dTol0 = 0.0;
    if (const int iRc = st_DistanceTol("gm_ApNfAn3", &dTol0))
        return iRc;
    return gr_ApNfAn3(adTol, dTol0, dTol, iAnalysis, bPlane, bRotational, bTabCyl, pzSurface, piType, ppForm,
                      piRotation, piNormalDirection);
}

int gm_ApNfAn2(const double adTol[3], double dTol, int iAnalysis, NF_SURFACE* pzSurface, int* piType, void** ppForm,
               int* piRotation, int* piNormalDirection)
{
    double dTol0 = 0.0;
    if (const int iRc = st_DistanceTol("gm_ApNfAn2", &dTol0))
        return iRc;
    return gr_ApNfAn2(adTol, dTol0, dTol, iAnalysis, pzSurface, piType, ppForm, piRotation, piNormalDirection);
}
