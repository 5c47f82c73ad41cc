/*
 * Turns the curves of an array so that each starts near the end of the one before. The first two
 * are settled together from the four distances between their ends; the rest follow one by one
 * against the running end of the chain. Only distances are compared, so gaps of any size are
 * accepted and the order of the curves is not changed.
 */
#include "vuq_geometry/interface/fitting/st_AlignCurves.h"

#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>

namespace {

const char* const s_acName = "st_AlignCurves";

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Logs the callee's code under this function's name; returns our own code.
int st_Fail(int iCode, int iCallee, const char* acCallee, int iLine)
{
    ax_ErrorPush(s_acName, iCallee, acCallee, __FILE__, iLine);
    return iCode;
}

// The reversed copy is made before the old curve is freed, so a failure leaves the slot with its
// curve intact.
int st_Reverse(NW_CURVE** ppzSlot)
{
    NW_CURVE* pzNew = nullptr;
    if (const int iRc = nwRevNbs(*ppzSlot, &pzNew)) {
        return st_Fail(7, iRc, "nwRevNbs", __LINE__);
    }
    nwFreNbs(ppzSlot);
    *ppzSlot = pzNew;
    return 0;
}

// The start and end points of one of the first two curves.
int st_Ends(const double adTol[3], NW_CURVE* pzCurve, double adStart[3], double adEnd[3])
{
    double t0 = 0.0, t1 = 0.0;
    if (const int iRc = gm_GetCurveParamRange(pzCurve, &t0, &t1))
        return st_Fail(11, iRc, "gm_GetCurveParamRange", __LINE__);
    if (const int iRc = ax_gtptvc(adTol, 0, t0, pzCurve, adStart, nullptr, nullptr))
        return st_Fail(12, iRc, "ax_gtptvc", __LINE__);
    if (const int iRc = ax_gtptvc(adTol, 0, t1, pzCurve, adEnd, nullptr, nullptr))
        return st_Fail(13, iRc, "ax_gtptvc", __LINE__);
    return 0;
}

} // namespace

int st_AlignCurves(const double adTol[3], int nCount, NW_CURVE** apzCurves)
{
    if (apzCurves == nullptr || adTol == nullptr)
        return ax_Fail(s_acName, 1, "NULL pointer");
    if (nCount < 2)
        return 0;
    double adA0[3], adA1[3], adB0[3], adB1[3];
    if (const int iRc = st_Ends(adTol, apzCurves[0], adA0, adA1))
        return iRc;
    if (const int iRc = st_Ends(adTol, apzCurves[1], adB0, adB1))
        return iRc;
    // Example: curve 0 runs from (0,0,0) to (1,0,0) and curve 1 from (2,0,0) to (1,0,0). The
    // distances are 2, 1, 1, 0, so iBest is 3 and only curve 1 is reversed.
    const double ad[4] = {st_Dist(adA0, adB0), st_Dist(adA0, adB1), st_Dist(adA1, adB0), st_Dist(adA1, adB1)};
    int iBest = 0;
    for (int k = 1; k < 4; ++k)
        if (ad[k] < ad[iBest])
            iBest = k;
    // Curve 0 must finish at the joint, so it turns when its start was the closer end; curve 1
    // must begin there, so it turns when its end was.
    const bool bRev0 = iBest == 0 || iBest == 1;
    const bool bRev1 = iBest == 1 || iBest == 3;
    if (bRev0)
        if (const int iRc = st_Reverse(&apzCurves[0]))
            return iRc;
    if (bRev1)
        if (const int iRc = st_Reverse(&apzCurves[1]))
            return iRc;
    double adEnd[3];
    // The points were taken before any reversal, so a reversed curve 1 now ends at its former
    // start. In the example above the chain ends at (2,0,0).
    const double* pdEnd = bRev1 ? adB0 : adB1;
    for (int k = 0; k < 3; ++k)
        adEnd[k] = pdEnd[k];

    for (int i = 2; i < nCount; ++i) {
        double t0 = 0.0, t1 = 0.0, adS[3], adE[3];
        if (const int iRc = ac_GetNbcStartParam(apzCurves[i], &t0))
            return st_Fail(3, iRc, "ac_GetNbcStartParam", __LINE__);
        if (const int iRc = ax_gtptvc(adTol, 0, t0, apzCurves[i], adS, nullptr, nullptr))
            return st_Fail(4, iRc, "ax_gtptvc", __LINE__);
        if (const int iRc = ac_GetNbcEndParam(apzCurves[i], &t1))
            return st_Fail(5, iRc, "ac_GetNbcEndParam", __LINE__);
        if (const int iRc = ax_gtptvc(adTol, 0, t1, apzCurves[i], adE, nullptr, nullptr))
            return st_Fail(6, iRc, "ax_gtptvc", __LINE__);
        // The strict comparison leaves a curve as it is when both ends are equally far, as with a
        // closed curve whose ends coincide.
        const bool bRev = st_Dist(adEnd, adS) > st_Dist(adEnd, adE);
        if (bRev)
            if (const int iRc = st_Reverse(&apzCurves[i]))
                return iRc;
        const double* pdNew = bRev ? adS : adE;
        for (int k = 0; k < 3; ++k)
            adEnd[k] = pdNew[k];
    }
    return 0;
}
