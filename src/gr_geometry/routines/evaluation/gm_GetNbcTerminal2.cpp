/*
 * Evaluates a curve's position, and up to two derivatives, at the start and end of its parameter
 * range. The end parameters are read first and the evaluations follow, with a separate code for
 * each step that can fail. The shorter form passes null for both second derivatives.
 */
#include "gr_geometry/routines/evaluation/gm_GetNbcTerminal2.h"

#include "gr_geometry/routines/intersection/gr_ErrorPush.h"
#include "gr_geometry/routines/intersection/gr_NurbsAnalysisServices.h"
#include "nurbs/ac/ac_curve.h"

namespace {

const char* const s_acFile = "gr_geometry/gm_GetNbcTerminal2";

} // namespace

int gm_GetNbcTerminal2(const double adTol[3], NW_CURVE* pzCurve, int nDeriv, double adStart[3], double adEnd[3],
                       double adStartD1[3], double adEndD1[3], double adStartD2[3], double adEndD2[3])
{
    const char* const acName = "gm_GetNbcTerminal2";
    double t0 = 0.0, t1 = 0.0;
    if (adStart != nullptr) {
        if (ac_GetNbcStartParam(pzCurve, &t0) != 0) {
            gr_ErrorPush(acName, 1, "ac_GetNbcStartParam", s_acFile, __LINE__);
            return 1;
        }
    }
    if (adEnd != nullptr) {
        if (ac_GetNbcEndParam(pzCurve, &t1) != 0) {
            gr_ErrorPush(acName, 2, "ac_GetNbcEndParam", s_acFile, __LINE__);
            return 2;
        }
    }
    // Tested after the parameters are read, so an unreadable end is reported before a bad count,
    // and a bad count fails even when both points are null.
    if (nDeriv < 0 || nDeriv > 2) {
        gr_ErrorPush(acName, 3, "Illegal input", s_acFile, __LINE__);
        return 3;
    }
    // The point pointer switches its whole end on or off: derivative arrays passed with a null
    // point stay unwritten.
    if (adStart != nullptr && gr_gtptvc(adTol, nDeriv, t0, pzCurve, adStart, adStartD1, adStartD2) != 0) {
        gr_ErrorPush(acName, 4, "gr_gtptvc", s_acFile, __LINE__);
        return 4;
    }
    if (adEnd != nullptr && gr_gtptvc(adTol, nDeriv, t1, pzCurve, adEnd, adEndD1, adEndD2) != 0) {
        gr_ErrorPush(acName, 5, "gr_gtptvc", s_acFile, __LINE__);
        return 5;
    }
    return 0;
}

int gr_GetNbcTerminals(const double adTol[3], NW_CURVE* pzCurve, int nDeriv, double adStart[3], double adEnd[3],
                       double adStartD1[3], double adEndD1[3])
{
    return gm_GetNbcTerminal2(adTol, pzCurve, nDeriv, adStart, adEnd, adStartD1, adEndD1, nullptr, nullptr);
}
