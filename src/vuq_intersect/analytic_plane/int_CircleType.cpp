/*
 * Turns the angles of three points on a circular or elliptic reference into an arc interval and a
 * sense. The angles are first reduced to one turn, then compared pairwise, and the pattern of
 * coincidences selects the case. Only when that pattern settles nothing does ax_CWorCCW order the
 * three angles.
 */
#include "vuq_intersect/analytic_plane/int_CircleType.h"

#include "nurbs/zb/er_stack.h"
#include "ts_utility/ts_angle.h"
#include "vecmath/hx_vec3_internal.h"

#include <cmath>

namespace {

const double c_d2Pi = 2.0 * M_PI;

// Brings an angle into one turn from 0 upwards; floor also handles negative input: -pi/2 gives
// floor(-0.25) = -1 and so 3*pi/2.
double st_Reduce(double a) { return a - std::floor(a / c_d2Pi) * c_d2Pi; }

// Compares arc lengths, not angles, and needs both angles reduced. The second test catches
// neighbours across the zero angle: at radius 10 and fitting 0.01, 0.0005 and 2*pi - 0.0002 are
// only 0.007 apart along the circle.
bool st_Same(double dFitting, double dRadius, double x, double y)
{
    const double d = (x - y) * dRadius;
    return std::fabs(d) < dFitting || std::fabs(d) > c_d2Pi * dRadius - dFitting;
}

} // namespace

int int_CircleType(double dFitting, double dStart, double dMid, double dEnd, double dRadius,
                   const double adCentre[3], const double adNormal[3], const double adMidPoint[3],
                   const double adMidTangent[3], double* pdArcStart, double* pdArcEnd, int* piKind)
{
    if (adCentre == nullptr || adNormal == nullptr || adMidPoint == nullptr || adMidTangent == nullptr ||
        pdArcStart == nullptr || pdArcEnd == nullptr || piKind == nullptr) {
        erPush("int_CircleType", 1, "NULL pointer");
        return 1;
    }
    const double s = st_Reduce(dStart), m = st_Reduce(dMid), e = st_Reduce(dEnd);
    const bool me = st_Same(dFitting, dRadius, m, e);
    const bool es = st_Same(dFitting, dRadius, e, s);
    const bool sm = st_Same(dFitting, dRadius, s, m);
    if ((me || sm) && !es) {
        *pdArcStart = s;
        *pdArcEnd = e;
        *piKind = 0;
        return 0;
    }
    if (es && !me && !sm) {
        *pdArcStart = s;
        *pdArcEnd = s + c_d2Pi;
        double v[3], w[3];
        hx::Sub(adMidPoint, adCentre, v);
        hx::Cross(v, adMidTangent, w);
        // Positive when the reference runs counterclockwise about the normal. With normal z,
        // centre at the origin, middle (-1, 0, 0) and tangent (0, -1, 0) it is 1, so the kind is
        // -1.
        const double dTurn = hx::Dot(w, adNormal);
        if (dTurn < 0.0)
            *piKind = 1;
        else if (dTurn > 0.0)
            *piKind = -1;
        return 0;
    }
    if (me && es && sm) {
        *pdArcStart = s;
        *pdArcEnd = s;
        *piKind = 2;
        return 0;
    }
    // Reached when no two points coincide, or when the ends coincide and the middle is close to
    // just one of them. Results go to locals first, so a refused interval leaves the outputs
    // untouched.
    double a0 = 0.0, a1 = 0.0;
    int iSense = 0;
    const int iRc = ax_CWorCCW(s, m, e, &a0, &a1, &iSense);
    if (iRc != 0 || a1 <= a0 || a1 - a0 >= c_d2Pi) {
        erPush("int_CircleType", static_cast<uint32_t>(iRc != 0 ? iRc : 3), "int_CWorCCW");
        return 1;
    }
    *pdArcStart = a0;
    *pdArcEnd = a1;
    *piKind = iSense;
    return 0;
}
