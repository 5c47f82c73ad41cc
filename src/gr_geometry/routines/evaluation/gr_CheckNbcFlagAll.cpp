/*
 * Settles the planar, type, open/closed and rational flags that a curve carries. Planar, type and
 * rational follow one path: read the stored flag, decide it when it is -1, store the answer and
 * hand it out; open/closed goes to the library on each call. The curve record is the shared state,
 * so a flag stored by one function is what the next one reads, and deciding the type can settle
 * the planar flag on the way.
 */
#include "gr_geometry/routines/evaluation/gr_CheckNbcFlagAll.h"

#include "gr_geometry/routines/intersection/gr_ErrorPush.h"
#include "gr_geometry/routines/evaluation/gr_cvnbco.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ap/ap_flags.h"
#include "nurbs/nw/nw_planar.h"
#include "nurbs/nw/nw_recognize.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"

#include <cmath>

namespace {

const char* const s_acFile = "gr_geometry/gr_CheckNbcFlagAll";

// Hands iRc back so that a caller can push and return in one statement. Each level pushes its own
// entry, so one failure leaves a trail from the innermost callee outwards.
int st_Push(const char* acName, int iRc, const char* acCallee)
{
    erPush(acName, static_cast<uint32_t>(iRc), acCallee);
    return iRc;
}

void st_Out(int* pi, int i)
{
    if (pi != nullptr)
        *pi = i;
}

ZB_TOL st_Zb(const double adTol[3])
{
    return ZB_TOL{adTol[0], adTol[1], adTol[2]};
}

} // namespace

int gr_CheckNbcPlanar(const double adTol[3], NW_CURVE* pzCurve, int* piFlag)
{
    const char* const acName = "gr_CheckNbcPlanar";
    int iFlag = 0;
    if (const int iRc = ac_GetNbcPlnflg(pzCurve, &iFlag))
        return st_Push(acName, iRc, "ac_GetNbcPlnflg");
    // adTol is needed from here on only; a curve whose flag is already decided may be asked with a
    // null adTol.
    if (iFlag == -1) {
        if (adTol == nullptr)
            return st_Push(acName, 1, "NULL pointer");
        // The fitting tolerance also takes the place of the point coincidence tolerance, so the
        // planarity check works with adTol[2] in both.
        const ZB_TOL zTol{adTol[2], adTol[1], adTol[2]};
        int32_t iAnswer = 0;
        if (const int iRc = nwPlnChk(&zTol, pzCurve, &iAnswer, nullptr, nullptr))
            return st_Push(acName, iRc, "nwPlnChk");
        iFlag = iAnswer == 1 ? 1 : 0;
        if (const int iRc = ac_SetNbcPlnflg(pzCurve, iFlag))
            return st_Push(acName, iRc, "ac_SetNbcPlnflg");
    }
    st_Out(piFlag, iFlag);
    return 0;
}

// Tries the shapes from the most special to the most general and stops at the first hit. Line and
// circle return before the planar check, so the planar flag may still be undecided after those two
// answers; in the other cases it has been settled.
int st_CheckAnalyticCurve(const double adTol[3], NW_CURVE* pzCurve, int* piType)
{
    const char* const acName = "st_CheckAnalyticCurve";
    *piType = 0;
    const ZB_TOL zTol = st_Zb(adTol);
    int bLine = 0;
    if (const int iRc = nwApNbLn(&zTol, adTol[2], pzCurve, &bLine, nullptr))
        return st_Push(acName, iRc, "nwApNbLn");
    if (bLine) {
        *piType = 1;
        return 0;
    }
    int bCircle = 0;
    if (const int iRc = nwApNbCr(&zTol, adTol[2], pzCurve, &bCircle, nullptr))
        return st_Push(acName, iRc, "nwApNbCr");
    if (bCircle) {
        *piType = 3;
        return 0;
    }
    int bPlanar = 0;
    if (const int iRc = gr_CheckNbcPlanar(adTol, pzCurve, &bPlanar))
        return st_Push(acName, iRc, "gr_CheckNbcPlanar");
    if (!bPlanar)
        return 0;
    int iKind = 0;
    double a0 = 0.0, a1 = 0.0;
    // The kind is translated to the type numbering: 2 becomes 5, 3 becomes 6, 4 and 5 both become
    // 4, and any other kind leaves the type at 0.
    if (const int iRc = gr_cvnbco(adTol, pzCurve, &iKind, nullptr, nullptr, nullptr, &a0, &a1))
        return st_Push(acName, iRc, "gr_cvnbco");
    *piType = iKind == 2 ? 5 : iKind == 3 ? 6 : (iKind == 4 || iKind == 5) ? 4 : 0;
    return 0;
}

int gr_CheckNbcType(const double adTol[3], NW_CURVE* pzCurve, int* piType)
{
    const char* const acName = "gr_CheckNbcType";
    int iType = 0;
    if (const int iRc = ac_GetNbcType(pzCurve, &iType))
        return st_Push(acName, iRc, "ac_GetNbcType");
    if (iType == -1) {
        if (adTol == nullptr)
            return st_Push(acName, 1, "NULL pointer");
        if (const int iRc = st_CheckAnalyticCurve(adTol, pzCurve, &iType))
            return st_Push(acName, iRc, "st_CheckAnalyticCurve");
        // Type 0 is stored as well, so a curve without a special shape counts as decided and is
        // not analysed again.
        if (const int iRc = ac_SetNbcType(pzCurve, iType))
            return st_Push(acName, iRc, "ac_SetNbcType");
    }
    st_Out(piType, iType);
    return 0;
}

int gr_CheckNbcOpnCls(const double adTol[3], double dCloseTol, NW_CURVE* pzCurve, int* piFlag)
{
    const char* const acName = "gr_CheckNbcOpnCls";
    if (adTol == nullptr) {
        gr_ErrorPush(acName, 1, "NULL pointer", s_acFile, __LINE__);
        return 1;
    }
    const ZB_TOL zTol = st_Zb(adTol);
    // There is no test for -1 here: the library call comes first and the flag is read back
    // afterwards, so the answer reflects the current dCloseTol.
    if (const int iRc = nwStClsF2(&zTol, dCloseTol, pzCurve)) {
        gr_ErrorPush(acName, iRc, "nwStClsF2", s_acFile, __LINE__);
        return iRc;
    }
    int iFlag = 0;
    if (const int iRc = ac_GetNbcOpnCls(pzCurve, &iFlag)) {
        gr_ErrorPush(acName, iRc, "ac_GetNbcOpnCls", s_acFile, __LINE__);
        return iRc;
    }
    st_Out(piFlag, iFlag);
    return 0;
}

int gr_CheckNbcRational(const double /*adTol*/[3], double dWeightTol, NW_CURVE* pzCurve, int* piFlag)
{
    const char* const acName = "gr_CheckNbcRational";
    int iFlag = 0;
    if (const int iRc = ac_GetNbcRational(pzCurve, &iFlag))
        return st_Push(acName, iRc, "ac_GetNbcRational");
    if (iFlag == -1) {
        int n = 0;
        if (const int iRc = ac_GetNbcNumCpt(pzCurve, &n))
            return st_Push(acName, iRc, "ac_GetNbcNumCpt");
        iFlag = 0;
        // The first weight off 1 ends the loop. Equal weights do not help: 2, 2, 2 gives 1, while
        // 1, 1, 1 gives 0. A curve with no control points also ends with 0.
        for (int i = 0; i < n && iFlag == 0; ++i) {
            double w = 1.0;
            if (const int iRc = ac_GetNbcWeight(pzCurve, i, &w))
                return st_Push(acName, iRc, "ac_GetNbcWeight");
            if (std::fabs(w - 1.0) > dWeightTol)
                iFlag = 1;
        }
        if (const int iRc = nwSetRatFlg(pzCurve, iFlag))
            return st_Push(acName, iRc, "nwSetRational");
    }
    st_Out(piFlag, iFlag);
    return 0;
}

int gr_CheckNbcFlagAll(const double adTol[3], double dCloseTol, NW_CURVE* pzCurve)
{
    const char* const acName = "gr_CheckNbcFlagAll";
    if (adTol == nullptr || pzCurve == nullptr)
        return st_Push(acName, 1, "NULL pointer");
    // Planar goes first, so the type decision finds that flag settled and does not run the
    // planarity check again. When a later stage fails, the flags stored by the earlier ones stay
    // in the curve.
    if (const int iRc = gr_CheckNbcPlanar(adTol, pzCurve, nullptr))
        return st_Push(acName, iRc, "gr_CheckNbcPlanar");
    if (const int iRc = gr_CheckNbcType(adTol, pzCurve, nullptr))
        return st_Push(acName, iRc, "gr_CheckNbcType");
    if (const int iRc = gr_CheckNbcOpnCls(adTol, dCloseTol, pzCurve, nullptr))
        return st_Push(acName, iRc, "gr_CheckNbcOpnCls");
    if (const int iRc = gr_CheckNbcRational(adTol, adTol[1], pzCurve, nullptr))
        return st_Push(acName, iRc, "gr_CheckNbcRational");
    return 0;
}
