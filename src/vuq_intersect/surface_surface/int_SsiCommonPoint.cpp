/*
 * Finds the point where two surfaces meet on a given plane by repeated linear solves. Each pass
 * evaluates both surfaces, accepts the point if the gap and the distance to the plane are within
 * dEps, and otherwise builds a 4 x 4 system that st_Solve4 solves for the parameter steps. The
 * stepped parameters are wrapped or clamped to the box before the next pass. All this works on a
 * copy, so a failure leaves the caller's values alone.
 */
#include "vuq_intersect/surface_surface/int_SsiCommonPoint.h"

#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

const int c_nMaxIter = 12;

// Solves the 4 x 4 system A x = b by elimination with partial pivoting;
// false when it is singular.
bool st_Solve4(double A[4][4], double b[4], double x[4])
{
    // The largest entry sets the scale for the pivot test, so multiplying the whole matrix by a
    // factor does not change the verdict.
    double dScale = 0.0;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            dScale = std::max(dScale, std::fabs(A[i][j]));
    if (!(dScale > 0.0))
        return false;
    for (int c = 0; c < 4; ++c) {
        int p = c;
        for (int r = c + 1; r < 4; ++r)
            if (std::fabs(A[r][c]) > std::fabs(A[p][c]))
                p = r;
        // Written as a negated comparison so that a NaN pivot is rejected too.
        if (!(std::fabs(A[p][c]) > 1e-14 * dScale))
            return false;
        if (p != c) {
            for (int j = 0; j < 4; ++j)
                std::swap(A[p][j], A[c][j]);
            std::swap(b[p], b[c]);
        }
        for (int r = c + 1; r < 4; ++r) {
            const double f = A[r][c] / A[c][c];
            for (int j = c; j < 4; ++j)
                A[r][j] -= f * A[c][j];
            b[r] -= f * b[c];
        }
    }
    for (int r = 3; r >= 0; --r) {
        double s = b[r];
        for (int j = r + 1; j < 4; ++j)
            s -= A[r][j] * x[j];
        x[r] = s / A[r][r];
    }
    for (int i = 0; i < 4; ++i)
        if (!std::isfinite(x[i]))
            return false;
    return true;
}

} // namespace

int int_SsiCommonPointOnPlane(const double adTol[3], NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2, const IntSsiParamBox& zBox,
                              const double adQ[3], const double adT[3], double dEps, double dMaxMove,
                              double adUv[4], double adPnt[3])
{
    if (adTol == nullptr || pzSurf1 == nullptr || pzSurf2 == nullptr || adQ == nullptr || adT == nullptr || adUv == nullptr ||
        adPnt == nullptr || !(dEps > 0.0))
        return 1;
    // The error count on entry is kept so that a failed evaluation can drop what it pushed and
    // leave older errors in place.
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double uv[4] = {adUv[0], adUv[1], adUv[2], adUv[3]};
    int nBorder = 0;
    for (int iIter = 0; iIter < c_nMaxIter; ++iIter) {
        double P1[3], Su1[3], Sv1[3], P2[3], Su2[3], Sv2[3];
        if (nfGtPtVc(&zTol, 3, uv[0], uv[1], pzSurf1, P1, Su1, Sv1) != 0 ||
            nfGtPtVc(&zTol, 3, uv[2], uv[3], pzSurf2, P2, Su2, Sv2) != 0) {
            erClearTo(nKeep);
            return 1;
        }
        double dGap2 = 0.0, dPlane = 0.0;
        for (int k = 0; k < 3; ++k) {
            dGap2 += (P1[k] - P2[k]) * (P1[k] - P2[k]);
            dPlane += (P1[k] - adQ[k]) * adT[k];
        }
        if (dGap2 <= dEps * dEps && std::fabs(dPlane) <= dEps) {
            double P[3], dMove2 = 0.0;
            for (int k = 0; k < 3; ++k) {
                P[k] = 0.5 * (P1[k] + P2[k]);
                dMove2 += (P[k] - adQ[k]) * (P[k] - adQ[k]);
            }
            // A root can lie on the plane yet on another branch of the curve, far from adQ; this
            // limit turns it away.
            if (!(dMove2 <= dMaxMove * dMaxMove))
                return 1;
            std::copy(uv, uv + 4, adUv);
            std::copy(P, P + 3, adPnt);
            return 0;
        }
        // Rows 0 to 2 ask that the linearised points coincide, P1 + dP1 = P2 + dP2; row 3 brings
        // the first point onto the plane, so the second surface has zeros there.
        double A[4][4], b[4], x[4];
        for (int k = 0; k < 3; ++k) {
            A[k][0] = Su1[k];
            A[k][1] = Sv1[k];
            A[k][2] = -Su2[k];
            A[k][3] = -Sv2[k];
            b[k] = P2[k] - P1[k];
        }
        A[3][0] = Su1[0] * adT[0] + Su1[1] * adT[1] + Su1[2] * adT[2];
        A[3][1] = Sv1[0] * adT[0] + Sv1[1] * adT[1] + Sv1[2] * adT[2];
        A[3][2] = A[3][3] = 0.0;
        b[3] = -dPlane;
        if (!st_Solve4(A, b, x))
            return 1;
        bool bClamped = false;
        for (int j = 0; j < 4; ++j) {
            double w = uv[j] + x[j];
            const double dPeriod = zBox.adHi[j] - zBox.adLo[j];
            // One period is added or taken off: in a closed range 0 to 1 a step to 1.2 becomes
            // 0.2. A value still outside after that is clamped like an open one.
            if (zBox.abClosed[j] != 0 && dPeriod > 0.0) {
                if (w > zBox.adHi[j])
                    w -= dPeriod;
                else if (w < zBox.adLo[j])
                    w += dPeriod;
            }
            if (w < zBox.adLo[j] || w > zBox.adHi[j]) {
                w = std::min(std::max(w, zBox.adLo[j]), zBox.adHi[j]);
                bClamped = true;
            }
            uv[j] = w;
        }
        // A root beyond a border: the iteration would stay held there.
        nBorder = bClamped ? nBorder + 1 : 0;
        // One clamped step may be an overshoot that the next corrects, so two in a row are needed.
        if (nBorder > 1)
            return 2;
    }
    return 1;
}
