/*
 * Adapts the library's start-point search to the tolerance triple used here and records failures
 * on the error stack. The short entry forwards to the full one with null pointers for the outputs
 * it leaves out.
 */
#include "gr_geometry/routines/intersection/gr_scstpt2.h"

#include "gr_geometry/routines/intersection/gr_ErrorPush.h"
#include "nurbs/uv/uvSrchIniPnt.h"

namespace {

const char* const s_acFile = "gr_geometry/gr_scstpt2";

} // namespace

int gr_scstpt2(const double adTol[3], const double adPoint[3], NF_SURFACE* pzSurface, int32_t iMode,
               int32_t* piKind, double adFoot[3], double* pdU, double* pdV, double* pdExtra, double adFoot2[3],
               double* pdU2, double* pdV2, double* pdExtra2)
{
    const char* const acName = "gr_scstpt2";
    int32_t nKind = -1;
    // Set before the argument check, so the caller reads -1 even when an argument is null.
    if (piKind != nullptr)
        *piKind = -1;
    if (adTol == nullptr || adPoint == nullptr || pzSurface == nullptr) {
        gr_ErrorPush(acName, 1, "NULL pointer", s_acFile, __LINE__);
        return 1;
    }
    // The search takes the first two tolerances as a pair and the fitting value separately.
    const double adPair[2] = {adTol[0], adTol[1]};
    const int iRc = uvSrchIniPnt2(adPair, adTol[2], adPoint, pzSurface, iMode, &nKind, adFoot, pdU, pdV, pdExtra,
                                  adFoot2, pdU2, pdV2, pdExtra2);
    // Copied before the return code is looked at, so the kind is also handed out when the search
    // fails.
    if (piKind != nullptr)
        *piKind = nKind;
    if (iRc != 0)
        gr_ErrorPush(acName, iRc, "uvSrchIniPnt", s_acFile, __LINE__);
    return iRc;
}

int gr_scstpt(const double adTol[3], const double adPoint[3], NF_SURFACE* pzSurface, double adFoot[3], double* pdU,
              double* pdV, double* pdExtra)
{
    return gr_scstpt2(adTol, adPoint, pzSurface, 0, nullptr, adFoot, pdU, pdV, pdExtra, nullptr, nullptr, nullptr,
                      nullptr);
}
