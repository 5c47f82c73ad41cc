#include "vuq_geometry/interface/fitting/gm_Params4FittingSurface.h"

#include "mox_utility/base/KxuLocale.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cctype>
#include <cerrno>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const int GM_DEFAULT_MAX_TRIAL = 200;

int s_iLimitTime = -1;
int s_iMaxIteration = GM_DEFAULT_MAX_TRIAL;
int s_iMaxNumCntrl = -1;
int s_iConstraintMaxTrial = GM_DEFAULT_MAX_TRIAL;
int s_iConstraintTimeLimit = -1;

const char* const s_acDefaultParams = "gm_SetDefaultParams4FittingSurface";

// The variable's number as mog_atoi reads it (leading blanks, a sign, the
// leading decimal digits; 0 without digits), or the default when unset.
// atoi has no defined value past the int range, so a longer number is
// clamped to it; a text that is not just a number is reported with the
// value taken, since its 0 removes a time limit without a word.
int st_EnvironmentValue(const char* acName, int iDefault)
{
    const char* acValue = std::getenv(acName);
    if (acValue == nullptr)
        return iDefault;
    char* pcEnd = nullptr;
    errno = 0;
    const int32_t iValue = mog_strtol(acValue, &pcEnd, 10);
    const bool bRange = (iValue == INT32_MAX || iValue == INT32_MIN) && errno == ERANGE;
    const bool bNoDigits = pcEnd == acValue;
    while (pcEnd != nullptr && std::isspace(static_cast<unsigned char>(*pcEnd)) != 0)
        ++pcEnd;
    if (bRange || bNoDigits || (pcEnd != nullptr && *pcEnd != '\0')) {
        char acText[160];
        std::snprintf(acText, sizeof acText, "%s=\"%.40s\"%s is %s: read as %" PRId32, acName, acValue,
                      std::strlen(acValue) > 40 ? "..." : "",
                      bRange ? "out of range" : (bNoDigits ? "not a number" : "not only a number"), iValue);
        ax_Warn(s_acDefaultParams, bRange ? 2 : 1, acText);
    }
    return iValue;
}

int st_Get(int iValue, int* piOut)
{
    if (piOut == nullptr)
        return 1;
    *piOut = iValue;
    return 0;
}

} // namespace

int gm_GetLimitTime4FittingSurface(int* piSeconds)
{
    return st_Get(s_iLimitTime, piSeconds);
}

int gm_GetMaxIteration4FittingSurface(int* piCount)
{
    return st_Get(s_iMaxIteration, piCount);
}

int gm_GetMaxNumCntrl4FittingSurface(int* piCount)
{
    return st_Get(s_iMaxNumCntrl, piCount);
}

int gm_SetLimitTime4FittingSurface(int iSeconds)
{
    s_iLimitTime = iSeconds <= 0 ? -1 : iSeconds;
    return 0;
}

int gm_SetMaxIteration4FittingSurface(int iCount)
{
    if (iCount <= 0)
        return 1;
    s_iMaxIteration = iCount;
    return 0;
}

int gm_SetMaxNumCntrl4FittingSurface(int iCount)
{
    s_iMaxNumCntrl = iCount;
    return 0;
}

void gm_InitParams4FittingSurface()
{
    s_iLimitTime = -1;
    s_iMaxIteration = GM_DEFAULT_MAX_TRIAL;
    s_iMaxNumCntrl = -1;
}

void gm_InitAllParams4FittingSurface()
{
    gm_InitParams4FittingSurface();
    gm_ResetFittingSurfaceToConstraintCurvesSettings();
}

void gm_SetDefaultParams4FittingSurface()
{
    const int iTrials = st_EnvironmentValue("QRV_FIT_SURF_MAX", 15);
    if (gm_SetMaxIteration4FittingSurface(iTrials) != 0) {
        char acText[96];
        std::snprintf(acText, sizeof acText, "QRV_FIT_SURF_MAX %d refused: the trial count stays %d", iTrials,
                      s_iMaxIteration);
        ax_Warn(s_acDefaultParams, 3, acText);
    }
    gm_SetLimitTime4FittingSurface(st_EnvironmentValue("QRV_FIT_SURF_TIME", 180));
    gm_SetMaxNumCntrl4FittingSurface(st_EnvironmentValue("QRV_FIT_SURF_MAX_CPT", 9000));
    gm_SetMaxTrial4FittingSurfaceToConstraintCurves(60);
    gm_SetTimeLimit4FittingSurfaceToConstraintCurves(60);
}

int gm_SetMaxTrial4FittingSurfaceToConstraintCurves(int iCount)
{
    if (iCount <= 0)
        return 1;
    s_iConstraintMaxTrial = iCount;
    return 0;
}

int gm_GetMaxTrial4FittingSurfaceToConstraintCurves(int* piCount)
{
    return st_Get(s_iConstraintMaxTrial, piCount);
}

int gm_GetTimeLimit4FittingSurfaceToConstraintCurves(int* piSeconds)
{
    return st_Get(s_iConstraintTimeLimit, piSeconds);
}

int gm_SetTimeLimit4FittingSurfaceToConstraintCurves(int iSeconds)
{
    s_iConstraintTimeLimit = iSeconds;
    return 0;
}

void gm_ResetFittingSurfaceToConstraintCurvesSettings()
{
    s_iConstraintMaxTrial = GM_DEFAULT_MAX_TRIAL;
    s_iConstraintTimeLimit = -1;
}
