/*
 * Works out how many points a circular arc needs, recovers the radius and sweep of an arc from
 * samples of its curve, and measures a point against a segment. The count takes sweep in degrees
 * and radius, the two values the recovery yields, and is the largest of several independent
 * minimums. Errors are thrown as codes and go through PassOn with the method's name, while a
 * degenerate curve is reported through its output values instead. The distance measure changes the
 * shared evaluation settings only while its call runs.
 */
#include "tessellator/meshing/qvbody.h"

#include "tessellator/evaluation/ev_geometry.h"
#include "tessellator/evaluation/ev_knots.h"
#include "tessellator/evaluation/ev_storage.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace QvTess {

namespace {

constexpr double kDeg = 57.29577951308232;  // 180 / pi

// ceil(q) + 1 as a count. A criterion of 0 gives an infinite quotient and a
// very fine one a count past int32: both are refused, never converted.
int32_t ToCount(double q)
{
    // The quotient counts segments and the added 1 is the closing end point: 5.55 gives 6 segments
    // and 7 points.
    const double d = std::ceil(q) + 1.0;
    if (!std::isfinite(d) || d > static_cast<double>(std::numeric_limits<int32_t>::max()) ||
        d < static_cast<double>(std::numeric_limits<int32_t>::min())) {
        throw QV_ERR_CRITERIA;
    }
    return static_cast<int32_t>(d);
}

// Lends the evaluation routines a distance tolerance for one scope.
class DistTolScope {
public:
    // The old value is read before the body overwrites it; the destructor restores it when an
    // exception leaves the scope too.
    explicit DistTolScope(double dTol) : m_dSaved(EvGetSettings().dDistTol) { EvGetSettings().dDistTol = dTol; }
    ~DistTolScope() { EvGetSettings().dDistTol = m_dSaved; }
    DistTolScope(const DistTolScope&) = delete;
    DistTolScope& operator=(const DistTolScope&) = delete;

private:
    double m_dSaved;
};

}  // namespace

int32_t CQvBody::GetPntCntOnArc(const QvTessOption* pzOption, const QvTessCrit* pzCrit, double dSweep,
                                double dRadius) const
{
    try {
        if (pzCrit == nullptr) {
            throw QV_ERR_INTERNAL;
        }
        const double h = pzCrit->dChordHeight;
        const double dAngle = pzCrit->dAngle;
        const double dLength = pzCrit->dMaxLength;
        const bool bPrecise = pzOption != nullptr && pzOption->bPrecise != 0;
        // Written as negated comparisons so that a NaN criterion is refused as well.
        if (!(h > 0.0) || !(dAngle > 0.0)) {
            throw QV_ERR_CRITERIA;
        }
        const double a = dSweep;
        const double r = dRadius;

        // One segment keeping the chord height h on radius r spans 2 acos(1 - h / r).
        int32_t nChord = 0;
        if (r > h) {
            // For a = 90, r = 10, h = 0.1 a segment spans 16.22 degrees, so 5.55 segments and 7
            // points. Subtracting 0.001 keeps rounding noise on a whole quotient from adding a
            // segment; the precise form enlarges the radius instead, which narrows the segment.
            const double q = bPrecise ? a / (2.0 * kDeg * std::acos(1.0 - h / (1.01 * r)))
                                      : a / (2.0 * kDeg * std::acos(1.0 - h / r)) - 0.001;
            nChord = ToCount(q);
        }
        const int32_t nSpan = a <= 90.0 ? 2 : a <= 180.0 ? 3 : a <= 270.0 ? 4 : 5;
        const int32_t nAngle = ToCount(bPrecise ? a * 1.01 / dAngle : a / dAngle - 0.001);
        int32_t nLength = 0;
        // A chord of length L spans 2 asin(L / 2r). No chord exceeds the diameter, so a limit of
        // 2r or more changes nothing, and beyond it asin would have no value.
        if (dLength > 0.0 && dLength < 2.0 * r) {
            nLength = ToCount(a / (2.0 * kDeg * std::asin(dLength * 0.5 / r)));
        }
        const int32_t n = std::max(std::max(nChord, nAngle), std::max(nSpan, nLength));
        // No face holds more points than its limit: a finer arc fails for
        // memory before its points are made.
        if (n > kMaxFacePoints) {
            throw QV_ERR_MEMORY;
        }
        return n;
    } catch (...) {
        PassOn("CQvBody::GetPntCntOnArc", __FILE__, __LINE__);
    }
}

void CQvBody::GetArcInfo(const EvCurve* pzCurve, const void* /*pReserved*/, double& dRadius, double& dSweep) const
{
    try {
        dRadius = 0.0;
        dSweep = 0.0;
        if (pzCurve == nullptr || U_CUREMP(pzCurve)) {
            throw QV_ERR_INTERNAL;
        }
        const EvKnotVector& zKnot = *pzCurve->pzKnot;
        const double t0 = zKnot.adKnot[0];
        const double t1 = zKnot.adKnot[zKnot.m];
        // The first three samples fix the circle and the last only the sweep, so a closed circle,
        // where p0 and p3 coincide, still has a centre.
        const double q = (t1 - t0) / 4.0;
        EvPoint3 p0{}, p1{}, p2{}, p3{};
        if (N_CUREVN(pzCurve, t0, 1, &p0) != 0 || N_CUREVN(pzCurve, t0 + q, 1, &p1) != 0 ||
            N_CUREVN(pzCurve, t0 + 2.0 * q, 1, &p2) != 0 || N_CUREVN(pzCurve, t1, 2, &p3) != 0) {
            throw QV_ERR_EVALUATION;
        }
        const EvPoint3 m01 = EvScale(0.5, EvAdd(p0, p1));
        const EvPoint3 m12 = EvScale(0.5, EvAdd(p1, p2));
        const EvPoint3 d1 = EvSub(p1, p0);
        const EvPoint3 d2 = EvSub(p2, p1);
        if (EvLength(d1) < 0.25 * m_dTolCoinc) {
            return;
        }
        EvPoint3 n = EvCross(d1, d2);
        const EvPoint3 b1 = EvCross(n, d1);
        const EvPoint3 b2 = EvCross(n, d2);
        // The centre lies on both perpendicular bisectors in the arc's plane.
        const EvLine zL12{m12, b2, 0};
        const EvLine zL01{m01, b1, 0};
        EvPoint3 c{};
        double s = 0.0, t = 0.0;
        int16_t bFlag = 0;
        if (G_INTLNL(&zL12, &zL01, &c, &s, &t, &bFlag) != 0 || bFlag == 0) {
            return;
        }
        dRadius = EvDistance(p1, c);
        EvPoint3 r0 = EvSub(p0, c);
        EvPoint3 r3 = EvSub(p3, c);
        double dAngle = 0.0;
        if (G_VECANG(&r0, &r3, &dAngle) != 0) {
            throw QV_ERR_SEGMENT_DISTANCE;
        }
        dSweep = dAngle;
        // Coinciding ends give an angle near 0, which is read as a full circle.
        if (dSweep <= 1e-5) {
            dSweep = 360.0;
            return;
        }
        if (G_VECNIP(&r0) != 0 || G_VECNIP(&r3) != 0) {
            return;
        }
        const EvPoint3 m = EvCross(r0, r3);
        if (EvLength(m) <= 1e-9) {
            return;
        }
        // The angle between the end radii does not exceed 180. On a 270 degree arc it is 90 and r0
        // x r3 points against the arc's own normal n, hence 360 - 90.
        if (G_VECNIP(&n) == 0 && EvDot(n, m) < 0.0) {
            dSweep = 360.0 - dSweep;
        }
    } catch (...) {
        PassOn("CQvBody::GetArcInfo", __FILE__, __LINE__);
    }
}

EvStatus CQvBody::DistanceToLineSegment(double dTol, const EvPoint3& zP, const EvPoint3& zA, const EvPoint3& zB,
                                        double& dDist) const
{
    try {
        dDist = -1.0;
        EvStatus iStatus = 0;
        {
            const DistTolScope zScope(dTol);
            iStatus = G_DISQAB(&zP, &zA, &zB, &dDist);
        }
        // A failure leaves the same -1 as a foot outside the segment; only the status tells them
        // apart.
        if (iStatus != 0) {
            dDist = -1.0;
        }
        return iStatus;
    } catch (...) {
        PassOn("CQvBody::DistanceToLineSegment", __FILE__, __LINE__);
    }
}

}  // namespace QvTess
