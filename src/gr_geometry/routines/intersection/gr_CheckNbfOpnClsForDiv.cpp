/*
 * Decides for u and v of a surface whether it closes on itself, asking the stored codes first,
 * then the analytic type, then the boundary curves. The first stage that settles the question
 * returns, so the boundary curves are reached only when the others gave no answer. Boundaries
 * shrunk to a point are left out, and just a closing result replaces a stored code. Failures push
 * an error and return a nonzero code.
 */
#include "gr_geometry/routines/intersection/gr_CheckNbfOpnClsForDiv.h"

#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "gr_geometry/routines/evaluation/gr_AttachAnalyticSurface2.h"
#include "gr_geometry/routines/intersection/gr_CheckNbcOpnClsForDiv.h"
#include "gr_geometry/routines/evaluation/gr_CheckNbfFlagAll.h"
#include "gr_geometry/routines/intersection/gr_ErrorPush.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const NAME = "gr_CheckNbfOpnClsForDiv_opt";
const double PI = 3.14159265358979323846;

// The line is an argument because __LINE__ written here would give this helper's line, not that of
// the failed step.
int st_Fail(const char* acName, int iCode, const char* acText, int iLine)
{
    gr_ErrorPush(acName, iCode, acText, __FILE__, iLine);
    return iCode;
}

} // namespace

int st_CheckPoleFlag(int32_t iBnd, int32_t iUPole, int32_t iVPole, int32_t* piIsPole)
{
    static const char* const LOCAL = "st_CheckPoleFlag";
    if (piIsPole == nullptr)
        return st_Fail(LOCAL, 1, "NULL pointer", __LINE__);
    // Pole codes act as two bits: 1 the start, 2 the end, 3 both. With iUPole 3, boundaries 1 and
    // 2 are both poles; -1 matches neither and counts as no pole.
    const auto start = [](int32_t f) { return f == 1 || f == 3; };
    const auto end = [](int32_t f) { return f == 2 || f == 3; };
    switch (iBnd) {
    case 1:
        *piIsPole = start(iUPole) ? 1 : 0;
        return 0;
    case 2:
        *piIsPole = end(iUPole) ? 1 : 0;
        return 0;
    case 3:
        *piIsPole = start(iVPole) ? 1 : 0;
        return 0;
    case 4:
        *piIsPole = end(iVPole) ? 1 : 0;
        return 0;
    default:
        return st_Fail(LOCAL, 11, "Illegal boundary flag", __LINE__);
    }
}

int st_SurfIsAnalytic(const NF_SURFACE* pzSurface, int32_t* piPlane, int32_t* piRotational)
{
    static const char* const LOCAL = "st_SurfIsAnalytic";
    int iType = -1;
    if (const int iRc = ac_GetNbfType(pzSurface, &iType))
        return st_Fail(LOCAL, iRc, "ac_GetNbfType", __LINE__);
    // The range test relies on no other kind of surface having a constant between cylinder and
    // revolution. A plane or rotation writes one out only, so callers must preset both to 0.
    if (iType == NF_TYPE_PLANE) {
        *piPlane = 1;
    } else if (iType >= NF_TYPE_CYLINDER && iType <= NF_TYPE_REVOLUTION) {
        *piRotational = 1;
    } else {
        *piPlane = 0;
        *piRotational = 0;
    }
    return 0;
}

int st_CheckBoundaryCurve(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTol, NF_SURFACE* pzSurface,
                          int32_t iPoleMode, int32_t* piU, int32_t* piV)
{
    static const char* const LOCAL = "st_CheckBoundaryCurve";
    if (piU == nullptr || piV == nullptr)
        return st_Fail(LOCAL, 1, "NULL poiter", __LINE__);
    *piU = *piV = -1;
    // The loosest of the three tolerances applies: 0.001, 0.00001 and 0.01 give 0.01.
    const double dCurveTol = std::max({adTol[2], dTol, GrgGeometryRoutines::GetTolCoincOrg2(pzCtx)});
    int iUPole = -1, iVPole = -1;
    if (gr_CheckNbfPole2(adTol, pzSurface, iPoleMode, &iUPole, &iVPole) != 0)
        return st_Fail(LOCAL, 4, "gr_CheckNbfPole2", __LINE__);
    for (int32_t iBnd = 1; iBnd <= 4; ++iBnd) {
        int32_t iPole = 0;
        if (st_CheckPoleFlag(iBnd, iUPole, iVPole, &iPole) != 0)
            return st_Fail(LOCAL, 11, "st_CheckPoleFlag", __LINE__);
        // A pole boundary is a single point, so its ends meet whatever the surface does; testing
        // it would report a false closing. The degenerate curves below are skipped for the same
        // reason.
        if (iPole != 0)
            continue;
        NW_CURVE* pzBnd = nullptr;
        int iDegenerate = 0;
        if (ac_GetNbfBndCrv(pzSurface, iBnd, &pzBnd, &iDegenerate) != 0 || pzBnd == nullptr)
            return st_Fail(LOCAL, 12, "ac_GetNbfBndCrv", __LINE__);
        if (iDegenerate != 0)
            continue;
        // The cached flag may come from another tolerance: decided anew.
        if (ac_SetNbcOpnCls(pzBnd, -1) != 0)
            return st_Fail(LOCAL, 13, "ac_SetNbcOpnCls", __LINE__);
        int iFlag = -1;
        if (gr_CheckNbcOpnClsForDiv(pzCtx, adTol, dCurveTol, pzBnd, &iFlag) != 0)
            return st_Fail(LOCAL, 14, "gr_CheckNbcOpnClsForDiv", __LINE__);
        // Open results are not written, so an open boundary cannot undo a closing found on the
        // opposite one. Codes 1 then 0 for boundaries 3 and 4 leave *piU at 1; codes 1 then 2
        // leave it at 2.
        if (iFlag == 1 || iFlag == 2)
            *(iBnd <= 2 ? piV : piU) = iFlag;
    }
    return 0;
}

int gr_CheckNbfOpnClsForDiv_opt(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTol0, double dTol3,
                                NF_SURFACE* pzSurface, int32_t iPoleMode, int32_t* piU, int32_t* piV)
{
    if (piU == nullptr || piV == nullptr)
        return st_Fail(NAME, 1, "NULL poiter", __LINE__);
    int iU = -1, iV = -1;
    if (gr_CheckNbfOpnClsKeepPeriodic(adTol, adTol[2], pzSurface, &iU, &iV) != 0)
        return st_Fail(NAME, 11, "gr_CheckNbfOpnClsKeepPeriodic", __LINE__);
    *piU = iU;
    *piV = iV;
    // One closed direction is enough to stop; the other is returned as stored, even if it is still
    // -1.
    if (iU == 1 || iU == 2 || iV == 1 || iV == 2)
        return 0;
    int32_t iPlane = 0, iRotational = 0;
    if (st_SurfIsAnalytic(pzSurface, &iPlane, &iRotational) != 0)
        return st_Fail(NAME, 12, "st_SurfIsAnalytic", __LINE__);
    if (iPlane != 0) {
        *piU = *piV = 0;
        return 0;
    }
    if (iRotational != 0) {
        const int iRc = gr_AttachAnalyticSurface(adTol, dTol3, pzSurface);
        if (iRc > 0)
            return st_Fail(NAME, 13, "gr_AttachAnalyticSurface", __LINE__);
        if (iRc < 0) {
            // No form to read: the boundary curves decide.
            gr_ErrorClear(NAME, iRc, "gr_AttachAnalyticSurface", __FILE__, __LINE__);
        } else {
            double adOrigin[3], adAxis[3], dSweep = 0.0;
            if (ac_GetRevData(pzSurface, adOrigin, adAxis, &dSweep) != 0)
                return st_Fail(NAME, 14, "ac_GetRevData", __LINE__);
            int iRot = -1;
            if (ac_GetNbfRotationParam(pzSurface, &iRot) != 0)
                return st_Fail(NAME, 15, "ac_GetNbfRotationParam", __LINE__);
            // A full turn may fall short by adTol[1]: with 0.001, a sweep above about 6.282185
            // counts as closed. A smaller sweep leaves the stored codes and still returns here,
            // without a look at the boundary curves.
            if (dSweep > 2.0 * PI - adTol[1]) {
                if (iRot == 0)
                    *piU = 1;
                else if (iRot == 1)
                    *piV = 1;
            }
            return 0;
        }
    }
    int32_t iBndU = -1, iBndV = -1;
    if (st_CheckBoundaryCurve(pzCtx, adTol, dTol0, pzSurface, iPoleMode, &iBndU, &iBndV) != 0)
        return st_Fail(NAME, 21, "st_CheckBoundaryCurve", __LINE__);
    // An undecided -1 must not erase a stored 0, so the boundary codes are taken over only when
    // they say closed or periodic.
    if (iBndU == 1 || iBndU == 2)
        *piU = iBndU;
    if (iBndV == 1 || iBndV == 2)
        *piV = iBndV;
    return 0;
}

int gr_CheckNbfOpnClsForDiv(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTol0, double dTol3,
                            NF_SURFACE* pzSurface, int32_t* piU, int32_t* piV)
{
    return gr_CheckNbfOpnClsForDiv_opt(pzCtx, adTol, dTol0, dTol3, pzSurface, 0, piU, piV);
}
