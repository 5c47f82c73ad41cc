#include "vuq_geometry/interface/fitting/gm_Params4FittingSurface.h"

#include "mox_utility/base/KxuLocale.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cctype>
#include <cerrno>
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

// Bounds of the healing run's values: a day of fitting, a thousand trials,
// the model's default control-point maximum of a surface.
const int GM_HEAL_MAX_TRIAL = 1000;
const int GM_HEAL_MAX_SECONDS = 86400;
const int GM_HEAL_MAX_CNTRL = 250000;

// What a variable of the healing run may hold: iMin the smallest value
// taken (smaller ones keep the default), iMax the largest (larger ones are
// cut to it).
struct StEnvironmentRule {
    const char* acName;
    int iDefault;
    int iMin;
    int iMax;
};

void st_ReportValue(const StEnvironmentRule& z, const char* acValue, const char* acWhat, int iTaken, int iCode)
{
    char acText[192];
    std::snprintf(acText, sizeof acText, "%s=\"%.40s\"%s %s: %d taken", z.acName, acValue,
                  std::strlen(acValue) > 40 ? "..." : "", acWhat, iTaken);
    ax_Warn(s_acDefaultParams, iCode, acText);
}

// The variable's number (leading blanks, a sign, decimal digits, trailing
// blanks, read in the C locale), or the default when unset. A text that is
// not just a number, or a number out of the int range or below the rule's
// minimum, keeps the default; a number above its maximum is cut to it.
// Each of these is reported and the run goes on.
int st_EnvironmentValue(const StEnvironmentRule& z)
{
    const char* acValue = std::getenv(z.acName);
    if (acValue == nullptr)
        return z.iDefault;
    char* pcEnd = nullptr;
    errno = 0;
    const int32_t iValue = mog_strtol(acValue, &pcEnd, 10);
    const bool bRange = (iValue == INT32_MAX || iValue == INT32_MIN) && errno == ERANGE;
    const bool bNoDigits = pcEnd == acValue;
    while (pcEnd != nullptr && std::isspace(static_cast<unsigned char>(*pcEnd)) != 0)
        ++pcEnd;
    if (bRange || bNoDigits || (pcEnd != nullptr && *pcEnd != '\0')) {
        const char* acWhat = bRange ? "is out of range" : (bNoDigits ? "is not a number" : "is not only a number");
        st_ReportValue(z, acValue, acWhat, z.iDefault, bRange ? 2 : 1);
        return z.iDefault;
    }
    if (iValue < z.iMin) {
        st_ReportValue(z, acValue, "is too small", z.iDefault, 3);
        return z.iDefault;
    }
    if (iValue > z.iMax) {
        st_ReportValue(z, acValue, "is too large", z.iMax, 4);
        return z.iMax;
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
    // A time of 0 or less is no limit, as the setter stores it.
    static const StEnvironmentRule zTrials = {"QRV_FIT_SURF_MAX", 15, 1, GM_HEAL_MAX_TRIAL};
    static const StEnvironmentRule zTime = {"QRV_FIT_SURF_TIME", 180, INT32_MIN, GM_HEAL_MAX_SECONDS};
    static const StEnvironmentRule zCntrl = {"QRV_FIT_SURF_MAX_CPT", 9000, 1, GM_HEAL_MAX_CNTRL};
    gm_SetMaxIteration4FittingSurface(st_EnvironmentValue(zTrials));
    gm_SetLimitTime4FittingSurface(st_EnvironmentValue(zTime));
    gm_SetMaxNumCntrl4FittingSurface(st_EnvironmentValue(zCntrl));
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
