/*
 * Settles the flags stored in a curve record, where -1 stands for undecided. The combined check
 * runs the planar, type, open/closed and rational steps in turn, and each writes its answer into
 * the curve. The order matters, because conics are looked for only once the curve is known to be
 * planar. A failing step ends the run, and flags stored by earlier steps remain. The single-flag
 * functions either do the open/closed step or forward to the gr_ routines.
 */
#include "vuq_geometry/interface/query/curve/gm_CheckNbcFlagAll.h"

#include "gr_geometry/routines/evaluation/gr_CheckNbcFlagAll.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ap/ap_flags.h"
#include "nurbs/nw/nw_planar.h"
#include "nurbs/nw/nw_recognize.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"

#include <cmath>

namespace {

enum : int {
    GM_FLAGS_RC_NULL = 1,
    GM_FLAGS_RC_PLANAR = 2,
    GM_FLAGS_RC_TYPE = 3,
    GM_FLAGS_RC_CLOSE = 4,
    GM_FLAGS_RC_RATIONAL = 5,
};

// Conic kinds of nwCvNbCo.
enum : int32_t { GM_CONIC_PARABOLA = 2, GM_CONIC_HYPERBOLA = 3, GM_CONIC_CIRCLE = 4, GM_CONIC_ELLIPSE = 5 };

const char* const s_acName = "gm_CheckNbcFlagAll";

// Logs the step's text and returns the given code, replacing whatever code the step itself
// returned.
int st_Fail(int iCode, const char* acText)
{
    erPush(s_acName, static_cast<uint32_t>(iCode), acText);
    return iCode;
}

int st_Planar(const ZB_TOL& zTol, NW_CURVE* pzCurve)
{
    if (pzCurve->plnflg != -1)
        return 0;
    // The fitting tolerance also takes the place of the point tolerance, so flatness is judged by
    // the fitting tolerance alone.
    const ZB_TOL zPlaneTol{zTol.fittol, zTol.undflw, zTol.fittol};
    int32_t iFlag = 0;
    if (nwPlnChk(&zPlaneTol, pzCurve, &iFlag, nullptr, nullptr) != 0)
        return 1;
    return ac_SetNbcPlnflg(pzCurve, iFlag == 1 ? 1 : 0);
}

// Tries the simplest shape first: line, then circle, then the other conics, and these only if
// plnflg is 1. A curve nobody recognises, or whose recogniser fails, is stored as general, so only
// the final store can fail.
int st_Type(const ZB_TOL& zTol, NW_CURVE* pzCurve)
{
    if (pzCurve->type != -1)
        return 0;
    // Remembers the height of the error stack, so that only the reports added below are dropped
    // and earlier ones survive.
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    int iType = NW_TYPE_GENERAL;
    int iFound = 0;
    if (nwApNbLn(&zTol, zTol.fittol, pzCurve, &iFound, nullptr) == 0 && iFound == 1) {
        iType = NW_TYPE_LINE;
    } else if (nwApNbCr(&zTol, zTol.fittol, pzCurve, &iFound, nullptr) == 0 && iFound == 1) {
        iType = NW_TYPE_CIRCLE;
    } else if (pzCurve->plnflg == 1) {
        int32_t iKind = 0;
        double adO[3], adU[3], adV[3], dB = 0.0, dE = 0.0;
        if (nwCvNbCo(&zTol, pzCurve, &iKind, adO, adU, adV, &dB, &dE) == 0) {
            if (iKind == GM_CONIC_PARABOLA)
                iType = NW_TYPE_PARABOLA;
            else if (iKind == GM_CONIC_HYPERBOLA)
                iType = NW_TYPE_HYPERBOLA;
            else if (iKind == GM_CONIC_CIRCLE || iKind == GM_CONIC_ELLIPSE)
                iType = NW_TYPE_ELLIPSE;
        }
    }
    // A recogniser that found nothing leaves its report: not a failure.
    erClearTo(nKeep);
    return ac_SetNbcType(pzCurve, iType);
}

// One weight further from 1 than the underflow tolerance makes the curve rational, and the scan
// stops there. Equal weights do not matter: all weights 2 still give 1, since |2 - 1| exceeds the
// tolerance.
int st_Rational(const ZB_TOL& zTol, NW_CURVE* pzCurve)
{
    if (pzCurve->ratflg != -1)
        return 0;
    int iRational = 0;
    for (int32_t i = 0; i < pzCurve->ncpnt && iRational == 0; ++i) {
        double adP[4];
        nwGetXYZW(pzCurve, i, adP);
        if (std::fabs(adP[3] - 1.0) > zTol.undflw)
            iRational = 1;
    }
    return nwSetRatFlg(pzCurve, iRational);
}

} // namespace

int gm_CheckNbcFlagAll(const double adTol[3], double dCloseTol, NW_CURVE* pzCurve)
{
    if (adTol == nullptr || pzCurve == nullptr)
        return st_Fail(GM_FLAGS_RC_NULL, "NULL pointer");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    if (st_Planar(zTol, pzCurve) != 0)
        return st_Fail(GM_FLAGS_RC_PLANAR, "nwPlnChk");
    if (st_Type(zTol, pzCurve) != 0)
        return st_Fail(GM_FLAGS_RC_TYPE, "ac_SetNbcType");
    if (gm_CheckNbcOpnCls(adTol, dCloseTol, pzCurve, nullptr) != 0)
        return st_Fail(GM_FLAGS_RC_CLOSE, "gr_CheckNbcOpnCls");
    if (st_Rational(zTol, pzCurve) != 0)
        return st_Fail(GM_FLAGS_RC_RATIONAL, "nwSetRational");
    return 0;
}

// Works in two steps: nwStClsF2 decides and stores the flag in the curve, then ac_GetNbcOpnCls
// reads it back. The curve is therefore updated even when piFlag is null.
int gm_CheckNbcOpnCls(const double adTol[3], double dCloseTol, NW_CURVE* pzCurve, int* piFlag)
{
    static const char* const acName = "gm_CheckNbcOpnCls";
    if (adTol == nullptr || pzCurve == nullptr) {
        erPush(acName, GM_FLAGS_RC_NULL, "NULL pointer");
        return GM_FLAGS_RC_NULL;
    }
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    if (const int iRc = nwStClsF2(&zTol, dCloseTol, pzCurve)) {
        erPush(acName, static_cast<uint32_t>(iRc), "nwStClsF2");
        return iRc;
    }
    int iFlag = 0;
    if (const int iRc = ac_GetNbcOpnCls(pzCurve, &iFlag)) {
        erPush(acName, static_cast<uint32_t>(iRc), "ac_GetNbcOpnCls");
        return iRc;
    }
    if (piFlag != nullptr)
        *piFlag = iFlag;
    return 0;
}

int gm_CheckNbcPlanar(const double adTol[3], NW_CURVE* pzCurve, int* piFlag)
{
    return gr_CheckNbcPlanar(adTol, pzCurve, piFlag);
}

int gm_CheckNbcType(const double adTol[3], NW_CURVE* pzCurve, int* piType)
{
    return gr_CheckNbcType(adTol, pzCurve, piType);
}
