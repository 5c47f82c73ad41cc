/*
 * Builds a turned copy of a parameter curve by changing its control points and keeping its knots.
 * The entry checks the pointers, lets st_TurnNbcControlPoints read, turn and rebuild the curve,
 * then copies the closed, planar and rational flags and the type from the input. The first step
 * that fails ends the work and is named on the error stack; the output is set after the last step.
 */
#include "vuq_geometry/interface/query/curve/gm_Turn2DNbc.h"

#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_TurnNbf.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <utility>
#include <cstddef>
#include <vector>

namespace {

enum : int {
    GM_TURN2D_RC_CPNT = 1,
    GM_TURN2D_RC_SET_CLOSE = 5,
    GM_TURN2D_RC_SET_PLANAR = 6,
    GM_TURN2D_RC_SET_RATIONAL = 7,
    GM_TURN2D_RC_SET_TYPE = 9,
};

// Returns the code it pushes, so a caller can log and leave in one statement.
int st_Fail(const char* acName, int iCode, const char* acText)
{
    erPush(acName, static_cast<uint32_t>(iCode), acText);
    return iCode;
}

// Control points are homogeneous (w x, w y, w z, w): a mirror of x about
// the middle of [a, b] is (a + b) w - x.
int st_TurnNbcControlPoints(const NF_SURFACE* pzSurface, int iTurnType, const NW_CURVE* pzCurve,
                            NW_CURVE** ppzTurned)
{
    static const char* const acName = "st_TurnNbcControlPoints";
    int32_t iOrder = 0, nPoint = 0, nKnot = 0;
    if (nwGetInt(pzCurve, &iOrder, &nPoint, &nKnot) != 0)
        return st_Fail(acName, 1, "nwGetInt");
    std::vector<double> vCpnt(static_cast<std::size_t>(nPoint) * 4), vKnot(static_cast<std::size_t>(nKnot));
    if (nwGetDbl(pzCurve, vCpnt.data(), vKnot.data()) != 0)
        return st_Fail(acName, 4, "nwGetDbl");
    double dStart = 0.0, dEnd = 0.0;
    switch (iTurnType) {
    case GM_TURN_EXCHANGE_UV:
        // Exchanging w x and w y needs neither the weight nor the surface's range.
        for (int32_t i = 0; i < nPoint; ++i)
            std::swap(vCpnt[4 * i], vCpnt[4 * i + 1]);
        break;
    case GM_TURN_REVERSE_U:
        if (gm_GetSurfParamRange(pzSurface, &dStart, &dEnd, nullptr, nullptr) != 0)
            return st_Fail(acName, 11, "gm_GetSurfParamRange");
        // With the range [2, 5], x = 3 and w = 0.5, the stored 1.5 becomes 7 * 0.5 - 1.5 = 2,
        // which is x = 4, the mirror of 3.
        for (int32_t i = 0; i < nPoint; ++i)
            vCpnt[4 * i] = (dStart + dEnd) * vCpnt[4 * i + 3] - vCpnt[4 * i];
        break;
    case GM_TURN_REVERSE_V:
        if (gm_GetSurfParamRange(pzSurface, nullptr, nullptr, &dStart, &dEnd) != 0)
            return st_Fail(acName, 12, "gm_GetSurfParamRange");
        for (int32_t i = 0; i < nPoint; ++i)
            vCpnt[4 * i + 1] = (dStart + dEnd) * vCpnt[4 * i + 3] - vCpnt[4 * i + 1];
        break;
    default: return st_Fail(acName, 4, "Invalid Turn Direction");
    }
    // The input's layout (dimension, rational form) is kept.
    if (nwStNURB2(iOrder, nPoint, vCpnt.data(), vKnot.data(), pzCurve->dim, pzCurve->ratflg, ppzTurned) != 0)
        return st_Fail(acName, 6, "nwStNURB");
    return 0;
}

} // namespace

int gm_Turn2DNbc(const NF_SURFACE* pzSurface, int iTurnType, const NW_CURVE* pzCurve, NW_CURVE** ppzTurned)
{
    static const char* const acName = "gm_Turn2DNbc";
    // A non-null *ppzTurned is refused, so a curve the caller still holds there is not
    // overwritten.
    if (pzSurface == nullptr || pzCurve == nullptr || ppzTurned == nullptr || *ppzTurned != nullptr)
        return st_Fail(acName, GM_TURN2D_RC_CPNT, "NULL pointer");
    NW_CURVE* pzNew = nullptr;
    // The helper's own codes, such as 11 or 12 for the range, go to the error stack; the caller
    // gets 1.
    if (st_TurnNbcControlPoints(pzSurface, iTurnType, pzCurve, &pzNew) != 0)
        return st_Fail(acName, GM_TURN2D_RC_CPNT, "st_TurnNbcControlPoints");
    int iRc = 0;
    if (ac_SetNbcOpnCls(pzNew, pzCurve->clsflg) != 0)
        iRc = st_Fail(acName, GM_TURN2D_RC_SET_CLOSE, "ac_SetNbcOpnCls");
    else if (ac_SetNbcPlnflg(pzNew, pzCurve->plnflg) != 0)
        iRc = st_Fail(acName, GM_TURN2D_RC_SET_PLANAR, "ac_SetNbcPlnflg");
    else if (nwSetRatFlg(pzNew, pzCurve->ratflg) != 0)
        iRc = st_Fail(acName, GM_TURN2D_RC_SET_RATIONAL, "nwSetRatFlg");
    else if (ac_SetNbcType(pzNew, pzCurve->type) != 0)
        iRc = st_Fail(acName, GM_TURN2D_RC_SET_TYPE, "ac_SetNbcType");
    // The new curve has not been handed to the caller yet, so it is freed here, and *ppzTurned
    // keeps its null.
    if (iRc != 0) {
        nwFreNbs(&pzNew);
        return iRc;
    }
    *ppzTurned = pzNew;
    return 0;
}
