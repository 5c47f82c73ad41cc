/*
 * Measures how elongated a surface is from the lengths of its four boundary curves. It first
 * measures all four, then reads the pole flags, and only then compares the longer curve of each
 * opposite pair. Each return goes through one lambda, so the outputs also get written when a
 * callee fails midway.
 */
#include "gr_geometry/routines/intersection/gr_SurfaceSideRatio.h"

#include "gr_geometry/routines/evaluation/ax_CheckOneSegCurveLengthIsSmall.h"
#include "gr_geometry/routines/intersection/gr_ErrorPush.h"
#include "nurbs/ac/ac_surface.h"

#include <algorithm>

namespace {

const char* const s_acFile = "gr_geometry/gr_SurfaceSideRatio";

} // namespace

int gr_CheckAspectOfSurface(const double adTol[3], double dX, NF_SURFACE* pzSurface, int* piLong, double* pdLen1,
                            double* pdLen2, double* pdLen3, double* pdLen4)
{
    const char* const acName = "gr_CheckAspectOfSurface";
    double adLen[4] = {0.0, 0.0, 0.0, 0.0};
    int iLong = 0;
    // On an early failure the flag is still 0, and lengths not yet measured go out as 0.
    const auto Out = [&](int iRc) {
        if (piLong != nullptr)
            *piLong = iLong;
        double* apOut[4] = {pdLen1, pdLen2, pdLen3, pdLen4};
        for (int k = 0; k < 4; ++k)
            if (apOut[k] != nullptr)
                *apOut[k] = adLen[k];
        return iRc;
    };
    if (adTol == nullptr || pzSurface == nullptr) {
        gr_ErrorPush(acName, 1, "NULL pointer", s_acFile, __LINE__);
        return Out(1);
    }
    for (int k = 0; k < 4; ++k) {
        NW_CURVE* pzBnd = nullptr;
        if (const int iRc = ac_GetNbfBndCrv(pzSurface, k + 1, &pzBnd, nullptr); iRc != 0 || pzBnd == nullptr) {
            gr_ErrorPush(acName, iRc, "ac_GetNbfBndCrv", s_acFile, __LINE__);
            // A call that succeeds but yields no curve has no code of its own, so it is reported
            // as 11.
            return Out(iRc != 0 ? iRc : 11);
        }
        if (const int iRc = gr_CalculateCurveLengthByPassPoints(adTol, pzBnd, &adLen[k])) {
            // Drops whatever the failed measurement left, so the caller does not receive a partial
            // length.
            adLen[k] = 0.0;
            gr_ErrorPush(acName, iRc, "gr_CalculateCurveLengthByPassPoints", s_acFile, __LINE__);
            return Out(iRc);
        }
    }
    int iPoleU = 0, iPoleV = 0;
    if (const int iRc = ac_GetNbfPoleFlag(pzSurface, 0, &iPoleU)) {
        gr_ErrorPush(acName, iRc, "ac_GetNbfPoleFlag", s_acFile, __LINE__);
        return Out(iRc);
    }
    if (const int iRc = ac_GetNbfPoleFlag(pzSurface, 1, &iPoleV)) {
        gr_ErrorPush(acName, iRc, "ac_GetNbfPoleFlag", s_acFile, __LINE__);
        return Out(iRc);
    }
    if (iPoleU < -1 || iPoleU > 3 || iPoleV < -1 || iPoleV > 3) {
        gr_ErrorPush(acName, 2, "invalid pole flag", s_acFile, __LINE__);
        return Out(2);
    }
    if (iPoleU == 3 || iPoleV == 3)
        return Out(0);
    const double dA = std::max(adLen[0], adLen[1]); // running in v
    const double dB = std::max(adLen[2], adLen[3]); // running in u
    // The two tests against 1e-6 come first because they keep both divisors below away from zero.
    // With dA 0.5 and dB 6 the ratio is 12, giving 1; with dB 4 it is 8 and the flag stays 0.
    if (dB < 1e-6)
        iLong = dA > dX ? 2 : 0;
    else if (dA < 1e-6)
        iLong = dB > dX ? 1 : 0;
    else if (dB / dA > 10.0)
        iLong = 1;
    else if (dA / dB > 10.0)
        iLong = 2;
    return Out(0);
}
