// One procedure for the five conic forms: make the form record, convert it,
// hand out a copy in the asked direction, release the intermediates.
#include "vuq_intersect/analytic_plane/int_CrConic.h"

#include "nurbs/construction/ac_CreateHyperbola.h"
#include "nurbs/nw/nw_analytic.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_geometry/interface/query/analytic/gm_AnalyticCurve.h"

#include <cmath>
#include <initializer_list>

namespace {

// pForm is owned here from the start: freed on every path.
int st_Finish(const char* acName, const char* acCreator, int iCreateRc, void* pForm, const double adTol[3],
              bool bShort, int iReverse, NW_CURVE** ppzOut, int* piStatus)
{
    // A form that comes back together with an error code is released here as well. The creator's
    // name goes into the log, since this is the one place where all five builders report a failed
    // creation.
    if (iCreateRc != 0 || pForm == nullptr) {
        nwFreGeo(&pForm);
        erPush(acName, 1, acCreator);
        return 1;
    }
    // From here each failing step has its own code, pushed and returned alike: 2 conversion, 3
    // reversal, 4 copy. The code falls through to the releases at the end instead of returning
    // early.
    NW_CURVE* pzCurve = nullptr;
    int iRc = 0;
    if (gm_nwCvAnalNb(adTol, pForm, &pzCurve) != 0 || pzCurve == nullptr) {
        erPush(acName, 2, "gm_nwCvAnalNb");
        iRc = 2;
    } else {
        NW_CURVE* pzOut = nullptr;
        // Only the value 1 reverses; anything else copies. The piKind of int_CircleType can
        // therefore be passed on directly: 1 builds the curve reversed, -1 keeps its direction.
        if (iReverse == 1) {
            if (nwRevNbs(pzCurve, &pzOut) != 0 || pzOut == nullptr) {
                erPush(acName, 3, "int_nwRevNbs");
                iRc = 3;
            }
        } else if (nwCpyNbs(pzCurve, &pzOut) != 0 || pzOut == nullptr) {
            erPush(acName, 4, "nwCpyNbs");
            iRc = 4;
        }
        // The caller owns the curve from here on. *ppzOut is written only on success, and
        // *piStatus only when the curve is also short, so the caller must set the status
        // beforehand to tell the two apart.
        if (iRc == 0) {
            *ppzOut = pzOut;
            if (bShort)
                *piStatus = 2;
        } else if (pzOut != nullptr) {
            nwFreNbs(&pzOut);
        }
    }
    // Released on success too, because the caller received a separate curve.
    if (pzCurve != nullptr)
        nwFreNbs(&pzCurve);
    nwFreGeo(&pForm);
    return iRc;
}

// Takes pointers of different types through their conversion to const void*. It stops at the first
// null, so one call logs at most one error. The builders must call it before anything else, as
// they read adTol[2] right after.
bool st_AnyNull(const char* acName, std::initializer_list<const void*> args)
{
    for (const void* p : args)
        if (p == nullptr) {
            erPush(acName, 5, "NULL pointer");
            return true;
        }
    return false;
}

} // namespace

int int_CrLine(const double adTol[3], const double adOrigin[3], const double adDir[3], double dT0, double dT1,
               int iReverse, NW_CURVE** ppzOut, int* piStatus)
{
    if (st_AnyNull("int_CrLine", {adTol, adOrigin, adDir, ppzOut, piStatus}))
        return 5;
    // The absolute span is used, so dT0 may lie above dT1. A short line is still built and handed
    // out; being short alters only the status.
    const bool bShort = std::fabs(dT0 - dT1) < adTol[2];
    NW_LINE* pzForm = nullptr;
    const int iRc = ac_CreateLine(adOrigin, adDir, dT0, dT1, &pzForm);
    // st_Finish frees the form through its own copy of the pointer, so pzForm must not be used
    // after this call.
    return st_Finish("int_CrLine", "ac_CreateLine", iRc, pzForm, adTol, bShort, iReverse, ppzOut, piStatus);
}

int int_CrCir(const double adTol[3], const double adCentre[3], const double adU[3], const double adV[3],
              double dRadius, double dStart, double dEnd, int iReverse, NW_CURVE** ppzOut, int* piStatus)
{
    if (st_AnyNull("int_CrCir", {adTol, adCentre, adU, adV, ppzOut, piStatus}))
        return 5;
    // Arc length against the tolerance: radius 2 and a span of 0.0004 give 0.0008, which is short
    // at 1e-3. The span is signed, so the angles are expected in rising order.
    const bool bShort = (dEnd - dStart) * dRadius < adTol[2];
    NW_CIRCLE* pzForm = nullptr;
    const int iRc = ac_CreateCircle(adCentre, adU, adV, dRadius, dStart, dEnd, &pzForm);
    return st_Finish("int_CrCir", "ac_CreateCircle", iRc, pzForm, adTol, bShort, iReverse, ppzOut, piStatus);
}

int int_CrEll(const double adTol[3], const double adCentre[3], const double adU[3], const double adV[3],
              double dURadius, double dVRadius, double dStart, double dEnd, int iReverse, NW_CURVE** ppzOut,
              int* piStatus)
{
    if (st_AnyNull("int_CrEll", {adTol, adCentre, adU, adV, ppzOut, piStatus}))
        return 5;
    // An estimate from the U radius alone: dURadius 0.5 and a span of 0.0015 give 0.00075, short
    // at 1e-3 whatever dVRadius is.
    const bool bShort = (dEnd - dStart) * dURadius < adTol[2];
    NW_ELLIPSE* pzForm = nullptr;
    const int iRc = ac_CreateEllipse(adCentre, adU, adV, dURadius, dVRadius, dStart, dEnd, &pzForm);
    return st_Finish("int_CrEll", "ac_CreateEllipse", iRc, pzForm, adTol, bShort, iReverse, ppzOut, piStatus);
}

int int_CrPar(const double adTol[3], const double adVertex[3], const double adU[3], const double adV[3],
              double dAlpha, double dT0, double dT1, int iReverse, NW_CURVE** ppzOut, int* piStatus)
{
    if (st_AnyNull("int_CrPar", {adTol, adVertex, adU, adV, ppzOut, piStatus}))
        return 5;
    // Judged by the parameter span alone, as for a line; dAlpha does not enter.
    const bool bShort = std::fabs(dT0 - dT1) < adTol[2];
    NW_PARABOLA* pzForm = nullptr;
    const int iRc = ac_CreateParabola(adVertex, adU, adV, dAlpha, dT0, dT1, &pzForm);
    return st_Finish("int_CrPar", "ac_CreateParabola", iRc, pzForm, adTol, bShort, iReverse, ppzOut, piStatus);
}

int int_CrHyp(const double adTol[3], const double adCentre[3], const double adU[3], const double adV[3],
              double dAlpha, double dBeta, double dStart, double dEnd, int iReverse, NW_CURVE** ppzOut,
              int* piStatus)
{
    if (st_AnyNull("int_CrHyp", {adTol, adCentre, adU, adV, ppzOut, piStatus}))
        return 5;
    // The span is scaled by dAlpha only, and dBeta has no influence. As with the circle it is
    // signed, so dStart should not exceed dEnd.
    const bool bShort = (dEnd - dStart) * dAlpha < adTol[2];
    NW_HYPERBOLA* pzForm = nullptr;
    const int iRc = ac_CreateHyperbola(adCentre, adU, adV, dAlpha, dBeta, dStart, dEnd, &pzForm);
    return st_Finish("int_CrHyp", "ac_CreateHyperbola", iRc, pzForm, adTol, bShort, iReverse, ppzOut, piStatus);
}
