#include "vuq_geometry/check/curve/gm_xwLioChk.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/zb/zb_construct.h"

#include <cmath>
#include <limits>

namespace {

// Crossings of one edge with the ray from Q along +u, or *pbOn when Q lies
// on it. -1 an edge that is not a polyline, -2 unreadable.
int st_IC_Uvy(const double adTol[3], const double Q[2], const NW_CURVE* pz, bool* pbOn, int* pnCross)
{
    if (pz == nullptr)
        return -2;
    if (pz->mord != 2) {
        ax_ErrorPush("st_IC_Uvy", -1, "illegal order (!=2) edge is found", __FILE__, __LINE__);
        return -1;
    }
    // Points on the ray's line are moved just above it by the underflow
    // tolerance. When that is 0 the on-loop test keeps the exact points,
    // while for the crossings a point level with Q still moves up by the
    // least step: a vertex on the ray is otherwise counted twice or not at
    // all.
    const double c = adTol[0], e = adTol[1];
    const auto Lift = [](double (&x)[2], double d) {
        for (double& v : x)
            if (std::fabs(v) < d)
                v = d;
    };
    double a[2] = {0, 0}, aCross[2] = {0, 0};
    for (int32_t i = 0; i < pz->ncpnt; ++i) {
        double q[4];
        if (nwGetXYZW(pz, i, q) != 0 || q[3] == 0.0)
            return -2;
        double b[2] = {q[0] / q[3] - Q[0], q[1] / q[3] - Q[1]};
        if (std::hypot(b[0], b[1]) < c) {
            *pbOn = true;
            return 0;
        }
        Lift(b, e);
        double bCross[2] = {b[0], b[1]};
        if (e <= 0.0 && bCross[1] == 0.0)
            bCross[1] = std::numeric_limits<double>::min();
        if (i > 0 && (a[0] > -c || b[0] > -c)) {
            const double dDot = a[0] * b[0] + a[1] * b[1];
            const double dCross = a[0] * b[1] - a[1] * b[0];
            if (dDot <= 0.0 && std::fabs(dCross) <= std::hypot(b[0] - a[0], b[1] - a[1]) * c) {
                *pbOn = true;
                return 0;
            }
        }
        if (i > 0 && (aCross[0] > -c || bCross[0] > -c) && (aCross[0] > 0.0 || bCross[0] > 0.0)) {
            const bool bBoth = aCross[0] > 0.0 && bCross[0] > 0.0;
            const double s = bCross[1] * aCross[0] - bCross[0] * aCross[1];
            if (aCross[1] < 0.0 && bCross[1] > 0.0 && (bBoth || s > 0.0))
                ++*pnCross;
            else if (aCross[1] > 0.0 && bCross[1] < 0.0 && (bBoth || s < 0.0))
                ++*pnCross;
        }
        a[0] = b[0];
        a[1] = b[1];
        aCross[0] = bCross[0];
        aCross[1] = bCross[1];
    }
    return 0;
}

} // namespace

int gm_xwLioChk(const double adTol[3], const double adUV[2], int nEdge, NW_CURVE* const* apzEdge, int* piPos)
{
    static const char* const NAME = "gm_xwLioChk";
    if (nEdge <= 0)
        return ax_Fail(NAME, 1, "Illegal Number of Edges");
    if (adTol == nullptr || adUV == nullptr || apzEdge == nullptr || piPos == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    int nCross = 0;
    bool bOn = false;
    for (int i = 0; i < nEdge && !bOn; ++i)
        if (st_IC_Uvy(adTol, adUV, apzEdge[i], &bOn, &nCross) != 0)
            return ax_Fail(NAME, 2, "st_IC_Uvy");
    *piPos = bOn ? 0 : nCross % 2 == 1 ? -1 : 1;
    return 0;
}
