/*
 * Decides whether a surface patch may stay whole, looking only at its control net, and if not, in
 * which parameter direction to cut it. IsCriteriaReached runs the tests in a fixed order:
 * flatness, turning of the control polygons, then corner distances, where a failed stage keeps the
 * later measurements from running. The pass flags belong to the caller and are both input and
 * output, so a flatness or length test already passed is not repeated. One hint variable is shared
 * by the stages and overwritten as they go, so it has meaning only when the answer is false.
 */
#include "tessellator/meshing/qvface.h"

#include "tessellator/evaluation/ev_geometry.h"
#include "tessellator/evaluation/ev_surface_split.h"
#include "tessellator/meshing/qvbody.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace QvTess {

namespace {

// Control point [i][j] of the net in Cartesian form.
EvPoint3 st_At(const EvControlNet* pzNet, int32_t i, int32_t j)
{
    return EvToCartesian(pzNet->ppzRow[i][j]);
}

// Lengths stay squared throughout, so a limit compared with this result must be squared too.
double st_Length2(const EvPoint3& a)
{
    return EvDot(a, a);
}

// A cosine that cannot be computed counts as no turning.
double st_Cos(const EvPoint3& a, const EvPoint3& b)
{
    double c = 1.0;
    if (G_VECCOS(&a, &b, &c) != 0)
        c = 1.0;
    return c;
}

// The turning of a closed quadrilateral with sides a, b, c, d, measured
// between the normals a x b and c x d; the shorter pair of opposite sides
// does not count. Answers false, leaving the cosines, when a side is at
// most dTiny long; for the corners of a whole net (bWholeNet) also when
// every side is shorter than dSmall (squared) or a normal vanishes.
bool st_QuadTurn(const EvPoint3& a, const EvPoint3& b, const EvPoint3& c, const EvPoint3& d, double dTiny,
                 bool bWholeNet, double dSmall, double* pdCosA, double* pdCosB)
{
    const double La = st_Length2(a);
    if (La <= dTiny)
        return false;
    const double Lb = st_Length2(b);
    if (Lb <= dTiny)
        return false;
    const double Lc = st_Length2(c);
    if (Lc <= dTiny)
        return false;
    const double Ld = st_Length2(d);
    if (Ld <= dTiny)
        return false;
    if (bWholeNet && La < dSmall && Lb < dSmall && Lc < dSmall && Ld < dSmall)
        return false;
    // N1 stands at the corner between a and b, N2 at the opposite one; in a flat parallelogram
    // they are parallel. With corners (0,0,0), (4,0,0), (4,1,1), (0,1,0) they are (0,-4,4) and
    // (-1,0,4), cosine 16/sqrt(544), about 0.69 or 47 degrees.
    const EvPoint3 N1 = EvCross(a, b), N2 = EvCross(c, d);
    if (bWholeNet && (st_Length2(N1) < 1e-9 || st_Length2(N2) < 1e-9))
        return false;
    const double cc = st_Cos(N1, N2);
    *pdCosA = cc;
    *pdCosB = cc;
    // Sides a and c run along u, b and d along v. If u is longer, the row cosine becomes 1 and
    // only the columns can fail, which leads to a cut in u; with equal lengths both cosines stay.
    const double mU = std::max(La, Lc), mV = std::max(Lb, Ld);
    if (mU > mV)
        *pdCosA = 1.0;
    if (mV > mU)
        *pdCosB = 1.0;
    return true;
}

}  // namespace

// The caller must initialise all four flags, since they are read before they are written. A plane
// skips flatness and turning whatever its net looks like, so only the length limit can still split
// it.
bool CQvFace::IsCriteriaReached(const EvSurface* pzPatch, int32_t iKind, const QvTessOption* pzOption,
                                const QvTessCrit* pzCrit, int16_t* piHint, bool* pbDistance, bool* pbRowAngle,
                                bool* pbColAngle, bool* pbLength)
{
    try {
        bool bTestAngles = true;
        if (iKind == QV_KIND_PLANE) {
            *pbDistance = true;
            *pbRowAngle = true;
            *pbColAngle = true;
            bTestAngles = false;
        } else if (!*pbDistance) {
            // Without the precise option a chord height of 0.14 accepts a deviation of up to 0.21.
            const double dTol = pzOption->bPrecise != 0 ? pzCrit->dChordHeight : 1.5 * pzCrit->dChordHeight;
            int16_t bFlat = 0, iCode = 0;
            if (N_SURFLT(pzPatch, dTol, &bFlat, &iCode) != 0)
                ThrowEvFailure(QV_ERR_EV_RECORD);
            *piHint = iCode;
            // A cone closed in u is cut along u, one closed in v along v.
            if (iKind == QV_KIND_CONE_CLOSED_U)
                *piHint = kQvHintCutAtU;
            else if (iKind == QV_KIND_CONE_CLOSED_V)
                *piHint = kQvHintCutAtV;
            if (bFlat != 0)
                *pbDistance = true;
            else
                bTestAngles = false;
        }
        // Reached only for a patch that is flat, now or from an earlier call; while flatness
        // fails, the angle flags keep their incoming values.
        if (bTestAngles && (!*pbRowAngle || !*pbColAngle))
            IsCNetAngleGood(pzPatch, pzCrit, Body().m_dTolCoinc, pbRowAngle, pbColAngle, piHint);
        if (pzCrit->dMaxLength <= 0.0) {
            *pbLength = true;
        } else {
            // The length test measures straight distances between corners, which say little about
            // a patch that is still curved or folded, so it waits for the other three flags.
            if (!*pbDistance)
                return false;
            if (*pbRowAngle && *pbColAngle)
                IsPlanePatchLengthGood(pzPatch, pzCrit, pbLength, piHint);
        }
        return *pbDistance && *pbRowAngle && *pbColAngle && *pbLength;
    } catch (...) {
        PassOn("CQvFace::IsCriteriaReached", __FILE__, __LINE__);
    }
}

// Row flag and dCosA concern the polygons along v, column flag and dCosB those along u. A failing
// row therefore asks for a cut in v and a failing column for a cut in u; on a tie u wins.
void CQvFace::IsCNetAngleGood(const EvSurface* pzPatch, const QvTessCrit* pzCrit, double dTol, bool* pbRowAngle,
                              bool* pbColAngle, int16_t* piHint)
{
    try {
        if (*pbRowAngle && *pbColAngle)
            return;
        double dCosA = 1.0, dCosB = 1.0;  // rows, columns
        // A larger angle has a smaller cosine, so passing means cosine >= limit: at 60 degrees the
        // limit is 0.5, and a turn of 30 degrees (0.87) passes.
        const double dLimit = std::cos(pzCrit->dAngle * M_PI / 180.0);
        // A squared length: sides up to sqrt(8), about 2.8 times the tolerance, count as having no
        // direction.
        const double dTiny = 8.0 * dTol * dTol;
        const EvControlNet* pzNet = pzPatch->pzNet;
        // nu and nv are the highest indices, not counts, hence the nu + 1 and nv + 1 below; 1 by 1
        // is a net of just four corner points.
        const int32_t nu = pzNet->nu, nv = pzNet->nv;
        const auto SetFlagsAndHint = [&] {
            *pbRowAngle = dCosA >= dLimit;
            *pbColAngle = dCosB >= dLimit;
            *piHint = dCosB <= dCosA ? kQvHintCutAtU : kQvHintCutAtV;
        };

        if (nu == 1 && nv == 1) {
            const EvPoint3 P00 = st_At(pzNet, 0, 0), P10 = st_At(pzNet, 1, 0), P11 = st_At(pzNet, 1, 1),
                           P01 = st_At(pzNet, 0, 1);
            if (!st_QuadTurn(EvSub(P10, P00), EvSub(P11, P10), EvSub(P01, P11), EvSub(P00, P01), dTiny, false, 0.0,
                             &dCosA, &dCosB)) {
                // A side too short to carry a direction: nothing turns.
                *pbRowAngle = true;
                *pbColAngle = true;
                return;
            }
            SetFlagsAndHint();
            return;
        }

        // Lower than any cosine, so a scan given this stop value runs to its end.
        const double dNone = -2.0;
        // The direction with more control points is scanned first, and its result becomes the stop
        // value of the second scan. Once the second finds a smaller cosine, both its failure and
        // the hint are settled, so the value it returns need not be the true minimum.
        if (nu > nv) {
            bool bHaveB = false;
            if (!*pbColAngle) {
                dCosB = st_GetMinCos(nu + 1, nv + 1, pzNet->ppzRow, 2, dLimit, dTiny, dNone);
                bHaveB = true;
            }
            if (!*pbRowAngle)
                dCosA = st_GetMinCos(nu + 1, nv + 1, pzNet->ppzRow, 1, dLimit, dTiny, bHaveB ? dCosB : dNone);
        } else {
            bool bHaveA = false;
            if (!*pbRowAngle) {
                dCosA = st_GetMinCos(nu + 1, nv + 1, pzNet->ppzRow, 1, dLimit, dTiny, dNone);
                bHaveA = true;
            }
            if (!*pbColAngle)
                dCosB = st_GetMinCos(nu + 1, nv + 1, pzNet->ppzRow, 2, dLimit, dTiny, bHaveA ? dCosA : dNone);
        }
        *pbRowAngle = dCosA >= dLimit;
        *pbColAngle = dCosB >= dLimit;
        if (!*pbRowAngle || !*pbColAngle) {
            *piHint = dCosB <= dCosA ? kQvHintCutAtU : kQvHintCutAtV;
            return;
        }

        // Each polygon turns little: the net as a whole may still fold.
        const EvPoint3 P00 = st_At(pzNet, 0, 0), Pu0 = st_At(pzNet, nu, 0), Puv = st_At(pzNet, nu, nv),
                       P0v = st_At(pzNet, 0, nv);
        // The square of half the chord height: for 0.1 it is 0.0025, so a net whose four sides are
        // all shorter than 0.05 is not tested for folding.
        const double W = 0.25 * pzCrit->dChordHeight * pzCrit->dChordHeight;
        if (!st_QuadTurn(EvSub(Pu0, P00), EvSub(Puv, Pu0), EvSub(P0v, Puv), EvSub(P00, P0v), dTiny, true, W,
                         &dCosA, &dCosB))
            return;
        // Both flags are true at this point; a fold between the corner normals can set one back to
        // false.
        SetFlagsAndHint();
    } catch (...) {
        PassOn("CQvFace::IsCNetAngleGood", __FILE__, __LINE__);
    }
}

// Compared with the chord of the polygon, so that a closed polygon (chord
// zero) is measured from its middle point.
double st_GetMinCos(int32_t nRows, int32_t nCols, const EvWeightedPoint* const* ppzRows, int iDir, double dLimit,
                    double dTiny, double dStop)
{
    try {
        const double dMax = std::numeric_limits<double>::max();
        // Two points form a straight line. The huge return value passes any cosine limit, and it
        // is also the answer when no leg turns beyond the limit.
        if (iDir == 1 ? nCols <= 2 : nRows <= 2)
            return dMax;
        const int32_t nPolygons = iDir == 1 ? nRows : nCols;
        // Index of the last point in each polygon.
        const int32_t n = (iDir == 1 ? nCols : nRows) - 1;
        double m = dMax;
        for (int32_t k = 0; k < nPolygons; ++k) {
            const auto Q = [&](int32_t i) {
                return EvToCartesian(iDir == 1 ? ppzRows[k][i] : ppzRows[i][k]);
            };
            // Only the first and last usable legs are held against the chord, not the legs between
            // them. For the closed square (0,0), (1,0), (1,1), (0,1), (0,0) the chord runs from
            // (1,1) to (0,0), and the first leg (1,0) gives a cosine of about -0.71.
            EvPoint3 zChord = EvSub(Q(n), Q(0));
            if (st_Length2(zChord) <= dTiny) {
                zChord = EvSub(Q(n), Q((n + 1) / 2));
                if (st_Length2(zChord) <= dTiny)
                    continue;
            }
            // true: stop the scan.
            const auto Take = [&](const EvPoint3& zLeg) {
                const double c = st_Cos(zChord, zLeg);
                // A cosine that meets the limit is never recorded, so the result is either below
                // dLimit or the huge start value.
                if (c < dLimit && c < m) {
                    m = c;
                    if (c < dStop)
                        return true;
                }
                return false;
            };
            // Coincident points at the start give no direction, so the leg is stretched to the
            // next point far enough from Q(0).
            EvPoint3 zLeg = EvSub(Q(1), Q(0));
            bool bFound = st_Length2(zLeg) > dTiny;
            for (int32_t j = 2; !bFound && j <= n - 1; ++j) {
                zLeg = EvSub(Q(j), Q(0));
                bFound = st_Length2(zLeg) > dTiny;
            }
            if (bFound && Take(zLeg))
                return m;
            zLeg = EvSub(Q(n), Q(n - 1));
            bFound = st_Length2(zLeg) > dTiny;
            // The same from the far end, stepping back from Q(n - 2) to Q(1) while the points
            // coincide with the last one.
            for (int32_t j = 3; !bFound && j <= n; ++j) {
                zLeg = EvSub(Q(n), Q(n - j + 1));
                bFound = st_Length2(zLeg) > dTiny;
            }
            if (bFound && Take(zLeg))
                return m;
        }
        return m;
    } catch (...) {
        PassOn("st_GetMinCos", __FILE__, __LINE__);
    }
}

// Leaves the flag false and sets the hint on failure; on success the hint is untouched.
void CQvFace::IsPlanePatchLengthGood(const EvSurface* pzPatch, const QvTessCrit* pzCrit, bool* pbLength,
                                     int16_t* piHint)
{
    try {
        if (*pbLength)
            return;
        if (pzCrit->dMaxLength <= 0.0) {
            *pbLength = true;
            return;
        }
        const EvControlNet* pzNet = pzPatch->pzNet;
        const int32_t nu = pzNet->nu, nv = pzNet->nv;
        const EvPoint3 P00 = st_At(pzNet, 0, 0), Pu0 = st_At(pzNet, nu, 0), Puv = st_At(pzNet, nu, nv),
                       P0v = st_At(pzNet, 0, nv);
        const double mU = std::max(EvDistanceSquared(Pu0, P00), EvDistanceSquared(Puv, P0v));
        const double mV = std::max(EvDistanceSquared(P0v, P00), EvDistanceSquared(Puv, Pu0));
        const double L = pzCrit->dMaxLength * pzCrit->dMaxLength;
        // Checked before u, so a patch too long both ways is cut in v first.
        if (mV > L) {
            *piHint = kQvHintCutAtV;
            return;
        }
        if (mU > L) {
            *piHint = kQvHintCutAtU;
            return;
        }
        // Sides that fit can still have a diagonal that does not: 3 by 4 with a limit of 4.5 has a
        // diagonal of 5, and the longer side, here v, is cut.
        if (EvDistanceSquared(Puv, P00) <= L && EvDistanceSquared(Pu0, P0v) <= L)
            *pbLength = true;
        else
            *piHint = mV > mU ? kQvHintCutAtV : kQvHintCutAtU;
    } catch (...) {
        PassOn("CQvFace::IsPlanePatchLengthGood", __FILE__, __LINE__);
    }
}

}  // namespace QvTess
