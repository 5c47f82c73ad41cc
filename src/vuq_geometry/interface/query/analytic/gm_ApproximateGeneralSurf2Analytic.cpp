#include "vuq_geometry/interface/query/analytic/gm_ApproximateGeneralSurf2Analytic.h"

#include "vuq_geometry/interface/query/tolerances/st_GetTol.h"

#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "gr_geometry/routines/intersection/gr_ApproximateGeneralSurf2Analytic3.h"

#include "vuq_env/environment/ax_GetModel.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

namespace {

enum : int { GM_APX_RC_NULL = 1, GM_APX_RC_COPY = 2 };

struct st_SurfaceCopy {
    NF_SURFACE* p = nullptr;
    ~st_SurfaceCopy() { nfFreNbf(&p); }
};

int st_Fail(const char* acName, int iCode, const char* acText)
{
    erPush(acName, static_cast<uint32_t>(iCode), acText);
    return iCode;
}

// Reads the model's distance and angle tolerances, builds the settings
// context and runs the routine on a copy of the surface. A non-positive
// recognition tolerance means the distance tolerance, or the fitting
// tolerance when that is not positive either.
int st_Run(const char* acName, const double adTol[3], double dRecogTol, int iRecompute, const NF_SURFACE* pzSurface,
           int bRevisit, int iMask, int* pbReplaced, NF_SURFACE** ppzNew, bool bRecogIsDistance)
{
    double dDistance = 0.0, dAngle = 0.0;
    if (const int iRc = st_GetTol(&dDistance, &dAngle, nullptr, nullptr))
        return st_Fail(acName, iRc, "st_GetTol");
    if (adTol == nullptr || pzSurface == nullptr || pbReplaced == nullptr || ppzNew == nullptr)
        return st_Fail(acName, GM_APX_RC_NULL, "NULL Pointer");
    *pbReplaced = 0;
    *ppzNew = nullptr;
    if (bRecogIsDistance)
        dRecogTol = dDistance > 0.0 ? dDistance : adTol[2];
    // The recognition decides flags and builds caches on the surface it
    // looks at; the caller's surface stays as it is.
    st_SurfaceCopy zCopy;
    if (nfCpyNbf(pzSurface, &zCopy.p) != 0 || zCopy.p == nullptr)
        return st_Fail(acName, GM_APX_RC_COPY, "nfCpyNbf");
    const GrgGeometryRoutines zContext(ax_GetModel());
    return gr_ApproximateGeneralSurf2Analytic3(&zContext, adTol, dDistance, dAngle, dRecogTol, iRecompute, zCopy.p,
                                               bRevisit, iMask, pbReplaced, ppzNew);
}

} // namespace

int gm_ApproximateGeneralSurf2Analytic3(const double adTol[3], double dRecogTol, int iRecompute,
                                        const NF_SURFACE* pzSurface, int bRevisit, int iMask, int* pbReplaced,
                                        NF_SURFACE** ppzNew)
{
    return st_Run("gm_ApproximateGeneralSurf2Analytic3", adTol, dRecogTol, iRecompute, pzSurface, bRevisit, iMask,
                  pbReplaced, ppzNew, false);
}

// Planes of a face are taken within the model's distance tolerance, as the
// face geometry's plane data expects; the fitting tolerance is often far
// tighter.
int gm_ApproximateGeneralSurf2Analytic2(const double adTol[3], const NF_SURFACE* pzSurface, int bRevisit, int iMask,
                                        int* pbReplaced, NF_SURFACE** ppzNew)
{
    return st_Run("gm_ApproximateGeneralSurf2Analytic2", adTol, 0.0, 1, pzSurface, bRevisit, iMask, pbReplaced,
                  ppzNew, true);
}

int gm_ApproximateGeneralSurf2Analytic(const double adTol[3], const NF_SURFACE* pzSurface, int bRevisit,
                                       int* pbReplaced, NF_SURFACE** ppzNew)
{
    return st_Run("gm_ApproximateGeneralSurf2Analytic", adTol, adTol != nullptr ? adTol[2] : 0.0, 1, pzSurface,
                  bRevisit, GM_APX_ALLOW_ALL, pbReplaced, ppzNew, false);
}
