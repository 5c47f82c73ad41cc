#include "vuq_check/items/ck_EdgeConnectionItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cmath>

int ck_CheckEdgesAcuteConnection(AX_ELEMENT*, int, double, int* pbAcute)
{
    if (pbAcute != nullptr)
        *pbAcute = 0;
    return AX_NOT_AVAILABLE("ck_CheckEdgesAcuteConnection");
}

int ck_CheckEdgeSurfaceGap(AX_ELEMENT*, double, int* pbGap)
{
    if (pbGap != nullptr)
        *pbGap = 0;
    return AX_NOT_AVAILABLE("ck_CheckEdgeSurfaceGap");
}

int ck_CheckEdgesG1Con(AX_ELEMENT* pzUvc, int iMode, const double adParam[3], int* pbBreak)
{
    static const char* const acName = "ck_CheckEdgesG1Con";
    if (pbBreak != nullptr)
        *pbBreak = 0;
    if (pzUvc == nullptr || adParam == nullptr || pbBreak == nullptr || iMode != 1)
        return ax_Fail(acName, 1, "NULL pointer");
    AX_ELEMENT* pzPrev = nullptr;
    if (ax_GetUvcPrevInLoop(pzUvc, &pzPrev) != 0 || pzPrev == nullptr)
        return ax_Fail(acName, 2, "ax_GetUvcPrevInLoop");
    double P[3], T[3], Q[3], S[3];
    if (ax_GetUvcInfoInLoop2(pzUvc, nullptr, nullptr, nullptr, nullptr, P, nullptr, T, nullptr) != 0 ||
        ax_GetUvcInfoInLoop2(pzPrev, nullptr, nullptr, nullptr, nullptr, nullptr, Q, nullptr, S) != 0)
        return ax_Fail(acName, 3, "ax_GetUvcInfoInLoop2");
    const double d = std::sqrt((P[0] - Q[0]) * (P[0] - Q[0]) + (P[1] - Q[1]) * (P[1] - Q[1]) + (P[2] - Q[2]) * (P[2] - Q[2]));
    const double lt = std::sqrt(T[0] * T[0] + T[1] * T[1] + T[2] * T[2]);
    const double ls = std::sqrt(S[0] * S[0] + S[1] * S[1] + S[2] * S[2]);
    if (!(lt > 0.0) || !(ls > 0.0) || !(d < adParam[0]))
        return 0;
    double c = (T[0] * S[0] + T[1] * S[1] + T[2] * S[2]) / (lt * ls);
    c = std::max(-1.0, std::min(1.0, c));
    const double dDeg = std::acos(c) * 180.0 / 3.14159265358979323846;
    *pbBreak = dDeg > adParam[1] && dDeg < adParam[2] ? 1 : 0;
    return 0;
}
