/*
 * Implements vector, line, plane and segment geometry on the scaling routines G_VECNOR and
 * G_VECNIP. The line routines first bring directions to unit length, solve for a distance along
 * them, and divide by the original length to get the normalised parameter. G_DISPLN calls
 * G_PRJLIN, which in turn poses its question to G_INTLNP. Quotients are tested with
 * EvOverflowCheck before the division, and a refusal sets the error and returns 1. A geometric
 * miss is no error: the status is 0 and the flag, or a distance of -1, tells the caller.
 */
#include "tessellator/evaluation/ev_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;

} // namespace

double EvLength(const EvPoint3& a, double* pdLength)
{
    const double d = std::sqrt(EvDot(a, a));
    if (pdLength != nullptr)
        *pdLength = d;
    return d;
}

double EvDistance(const EvPoint3& a, const EvPoint3& b)
{
    return EvLength(EvSub(a, b));
}

// Saves the square root; compare the result with a squared tolerance.
double EvDistanceSquared(const EvPoint3& a, const EvPoint3& b)
{
    const EvPoint3 d = EvSub(a, b);
    return EvDot(d, d);
}

// Stored coordinates carry the weight, so they cannot be subtracted directly: (2, 0, 0, 2) and (1,
// 0, 0, 1) are the same point, yet their stored x differ by 1.
EvPoint3 EvSubWeighted(const EvWeightedPoint& a, const EvWeightedPoint& b)
{
    return EvSub(EvToCartesian(a), EvToCartesian(b));
}

// On failure neither output is written. The length is optional, and callers that go on to
// normalise a parameter keep it.
EvStatus G_VECNOR(const EvPoint3* pzV, EvPoint3* pzUnit, double* pdLength)
{
    const double d = EvLength(*pzV);
    if (EvOverflowCheck(1.0, d, 4) != 0) {
        EvSetError(EV_ERR_ZERO_LENGTH, "G_VECNOR");
        return 1;
    }
    *pzUnit = EvScale(1.0 / d, *pzV);
    if (pdLength != nullptr)
        *pdLength = d;
    return 0;
}

EvStatus G_VECNIP(EvPoint3* pzV)
{
    const double d = EvLength(*pzV);
    if (EvOverflowCheck(1.0, d, 4) != 0) {
        EvSetError(EV_ERR_ZERO_LENGTH, "G_VECNIP");
        return 1;
    }
    *pzV = EvScale(1.0 / d, *pzV);
    return 0;
}

EvStatus G_VECANG(const EvPoint3* pzA, const EvPoint3* pzB, double* pdAngle)
{
    const double dNum = EvDot(*pzA, *pzB), dDen = EvLength(*pzA) * EvLength(*pzB);
    if (EvOverflowCheck(dNum, dDen, 4) != 0) {
        EvSetError(EV_ERR_ZERO_LENGTH, "G_VECANG");
        return 1;
    }
    // Rounding can push the cosine of parallel vectors just past 1, for which acos returns NaN.
    const double c = std::max(std::min(dNum / dDen, 1.0), -1.0);
    *pdAngle = std::acos(c) * 180.0 / kPi;
    return 0;
}

EvStatus G_VECCOS(const EvPoint3* pzA, const EvPoint3* pzB, double* pdCos)
{
    const double dNum = EvDot(*pzA, *pzB), dDen = std::sqrt(EvDot(*pzA, *pzA) * EvDot(*pzB, *pzB));
    if (EvOverflowCheck(dNum, dDen, 4) != 0) {
        EvSetError(EV_ERR_ZERO_LENGTH, "G_VECCOS");
        return 1;
    }
    *pdCos = std::max(std::min(dNum / dDen, 1.0), -1.0);
    return 0;
}

// With w = P2 - P1, the joining vector must be perpendicular to both unit directions, which gives
// s1 = (dc - eb) / D and t1 = (db - ea) / D. For (0,0,0) + s(2,0,0) and (1,-1,1) + t(0,4,0): d =
// 1, e = -1, b = 0, D = 1, so s1 = t1 = 1, s = 1/2, t = 1/4 and the middle is (1, 0, 0.5).
EvStatus G_INTLNL(const EvLine* pzL1, const EvLine* pzL2, EvPoint3* pzPoint, double* pdS, double* pdT,
                  int16_t* pbFlag)
{
    static const char* const acTag = "G_INTLNL";
    *pbFlag = 0;
    EvPoint3 u1, u2;
    double L1 = 0.0, L2 = 0.0;
    if (G_VECNOR(&pzL1->zV, &u1, &L1) != 0 || G_VECNOR(&pzL2->zV, &u2, &L2) != 0)
        return 1;
    const EvPoint3 w = EvSub(pzL2->zP, pzL1->zP);
    const double a = EvDot(u1, u1), b = EvDot(u1, u2), c = EvDot(u2, u2), d = EvDot(u1, w), e = EvDot(u2, w);
    // For unit directions this is the squared sine of the angle between the lines. When it is too
    // small, the routine leaves with flag 0 and the parameters unwritten.
    const double D = a * c - b * b;
    if (std::fabs(D) < EvGetSettings().dParallelTol)
        return 0;
    const double sn = d * c - e * b, tn = d * b - e * a;
    if (EvOverflowCheck(sn, D, 4) != 0 || EvOverflowCheck(tn, D, 4) != 0) {
        EvSetError(EV_ERR_OVERFLOW, acTag);
        return 1;
    }
    const double s1 = sn / D, t1 = tn / D;
    if (EvOverflowCheck(s1, L1, 4) != 0 || EvOverflowCheck(t1, L2, 4) != 0) {
        EvSetError(EV_ERR_OVERFLOW, acTag);
        return 1;
    }
    // Stored before the segment test, so a caller can see how far outside the crossing lies even
    // though the point is not written.
    const double s = s1 / L1, t = t1 / L2;
    *pdS = s;
    *pdT = t;
    if ((pzL1->bBounded == 1 && (s < 0.0 || s > 1.0)) || (pzL2->bBounded == 1 && (t < 0.0 || t > 1.0)))
        return 0;
    // The unit directions go with the distances s1 and t1, not with the normalised s and t.
    const EvPoint3 q1 = EvAddScaled(pzL1->zP, s1, u1), q2 = EvAddScaled(pzL2->zP, t1, u2);
    *pzPoint = EvScale(0.5, EvAdd(q1, q2));
    *pbFlag = 1;
    return 0;
}

EvStatus G_INTLNP(const EvLine* pzLine, const EvPlane* pzPlane, EvPoint3* pzPoint, double* pdS, int16_t* pbFlag)
{
    static const char* const acTag = "G_INTLNP";
    *pbFlag = 0;
    EvPoint3 u, n;
    double L = 0.0;
    if (G_VECNOR(&pzLine->zV, &u, &L) != 0 || G_VECNOR(&pzPlane->zNormal, &n, nullptr) != 0)
        return 1;
    const EvPoint3 w = EvSub(pzPlane->zPoint, pzLine->zP);
    // Cosine between line and normal; near zero the line runs along the plane, and one lying
    // within it also gets flag 0.
    const double b = EvDot(u, n);
    if (std::fabs(b) < EvGetSettings().dParallelTol)
        return 0;
    const double dn = EvDot(n, w);
    if (EvOverflowCheck(dn, b, 4) != 0) {
        EvSetError(EV_ERR_OVERFLOW, acTag);
        return 1;
    }
    const double d = dn / b;
    if (EvOverflowCheck(d, L, 4) != 0) {
        EvSetError(EV_ERR_OVERFLOW, acTag);
        return 1;
    }
    const double s = d / L;
    *pdS = s;
    if (pzLine->bBounded == 1 && (s < 0.0 || s > 1.0))
        return 0;
    *pzPoint = EvAddScaled(pzLine->zP, d, u);
    *pbFlag = 1;
    return 0;
}

EvStatus G_DISQAB(const EvPoint3* pzQ, const EvPoint3* pzA, const EvPoint3* pzB, double* pdDist)
{
    const EvPoint3 ab = EvSub(*pzB, *pzA);
    const double dAB = EvLength(ab);
    if (dAB < EvGetSettings().dDistTol) {
        *pdDist = EvDistance(*pzQ, EvScale(0.5, EvAdd(*pzA, *pzB)));
        return 0;
    }
    // A negative product puts the foot before A or beyond B. The status is still 0, so the caller
    // has to look for -1 before using the distance.
    if (EvDot(ab, EvSub(*pzQ, *pzA)) < 0.0 || EvDot(ab, EvSub(*pzB, *pzQ)) < 0.0) {
        *pdDist = -1.0;
        return 0;
    }
    // The cross product's length is base times height: for A = (0,0,0), B = (4,0,0), Q = (1,3,0)
    // it is 12, and 12 / 4 = 3.
    const EvPoint3 c = EvCross(ab, EvSub(*pzQ, *pzA));
    const double dSq = std::max(EvDot(c, c), 0.0);
    const double dNum = std::sqrt(dSq);
    if (EvOverflowCheck(dNum, dAB, 4) != 0) {
        EvSetError(EV_ERR_OVERFLOW, "G_DISQAB");
        return 1;
    }
    *pdDist = dNum / dAB;
    return 0;
}

EvStatus G_PRJLIN(const EvLine* pzLine, const EvPoint3* pzQ, EvPoint3* pzFoot, double* pdS, int16_t* pbFlag)
{
    // The plane through Q square to the line meets it at the foot of the perpendicular.
    const EvPlane zPlane = {*pzQ, pzLine->zV};
    return G_INTLNP(pzLine, &zPlane, pzFoot, pdS, pbFlag);
}

EvStatus G_DISPLN(const EvLine* pzLine, const EvPoint3* pzQ, double* pdDist)
{
    EvLine zLine = *pzLine;
    // Cleared on a copy, so a foot beyond the segment's end is still computed and the caller's
    // line stays as it was.
    zLine.bBounded = 0;
    EvPoint3 zFoot = *pzQ;
    double s = 0.0;
    int16_t bFlag = 0;
    if (G_PRJLIN(&zLine, pzQ, &zFoot, &s, &bFlag) != 0)
        return 1;
    *pdDist = EvDistance(*pzQ, zFoot);
    return 0;
}

int G_INTSEG(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, double e)
{
    // Each box grows by e, so only a gap wider than 2e rejects here.
    if (std::min(x1, x2) - e > std::max(x3, x4) + e || std::min(x3, x4) - e > std::max(x1, x2) + e ||
        std::min(y1, y2) - e > std::max(y3, y4) + e || std::min(y3, y4) - e > std::max(y1, y2) + e)
        return 0;
    const double D = (x3 - x4) * (y2 - y1) - (y3 - y4) * (x2 - x1);
    if (std::fabs(D) < EvGetSettings().dParallelTol)
        return 0;
    // a / D and b / D are the positions along the first and second segment. For (0,0)-(2,0) and
    // (1,-1)-(1,1), D = 4 and a = b = 2, the middle of both.
    const double a = (x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4);
    const double b = (y1 - y3) * (x2 - x1) - (x1 - x3) * (y2 - y1);
    // Comparing numerators with D avoids the division, but the bounds swap when D is negative. The
    // allowance e applies to the numerators, so along a segment it amounts to e / |D|.
    if (D > 0.0)
        return a >= -e && a <= D + e && b >= -e && b <= D + e ? 1 : 0;
    return a >= D - e && a <= e && b >= D - e && b <= e ? 1 : 0;
}
