/*
 * Judges from the control net alone whether a surface might cross itself, answering 1 when it
 * cannot rule that out. The four corners are compared first, because coinciding ones can settle
 * the answer before the whole net is read. The net is then rotated into a frame on the plane of
 * its corners, with v counterclockwise from u, and the directions of its legs are compared in x
 * and y. Both steps need the pole flags, to keep away from a collapsed edge. Failures go to the
 * error stack, while a net without orientation just yields 1.
 */
#include "gr_geometry/routines/intersection/gr_PredictSelfIntSurfByCtrlPnts.h"

#include "gr_geometry/routines/intersection/gr_CalcPlaneFromPoints.h"
#include "gr_geometry/routines/evaluation/gr_CheckNbfFlagAll.h"
#include "gr_geometry/routines/intersection/gr_ErrorPush.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_forms.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace {

const char* const s_acFile = "gr_geometry/gr_CheckSelfIntSurf";

// Control point (i, j) at index i * nV + j, three doubles.
struct Net {
    int nU = 0, nV = 0;
    // Sized once before At is used, so pointers from At stay valid while the net is rotated in
    // place.
    std::vector<double> v;
    double* At(int i, int j) { return &v[3 * (static_cast<size_t>(i) * nV + j)]; }
};

// Brings an angle difference back to within a half turn: 4.0 becomes about -2.28. One correction
// is enough because both angles come from atan2 and so differ by at most a full turn.
double st_Wrap(double r)
{
    if (r < -M_PI)
        r += 2.0 * M_PI;
    else if (r > M_PI)
        r -= 2.0 * M_PI;
    return r;
}

// r must not overlap a or b, since each component is written while the others are still to be
// read.
void st_Cross(const double* a, const double* b, double* r)
{
    r[0] = a[1] * b[2] - a[2] * b[1];
    r[1] = a[2] * b[0] - a[0] * b[2];
    r[2] = a[0] * b[1] - a[1] * b[0];
}

// Leaves r untouched on false. The negated comparison also refuses a length that is not a number.
bool st_Unit(double dUnd, const double* a, double* r)
{
    const double d = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
    if (!(d > dUnd))
        return false;
    for (int k = 0; k < 3; ++k)
        r[k] = a[k] / d;
    return true;
}

// The plane of the corner quad Q00, Q10, Q11, Q01 through its vector area
// (half the cross product of its diagonals), which needs no distinct
// spreads: normal N, U along the first side that does not collapse, V = N x
// U. false when the area vanishes (corners on one line).
bool st_CornerPlaneByArea(double dUnd, const double* Q00, const double* Q01, const double* Q10, const double* Q11,
                          double U[3], double V[3], double N[3])
{
    double d1[3], d2[3], a[3];
    for (int k = 0; k < 3; ++k) {
        d1[k] = Q11[k] - Q00[k];
        d2[k] = Q01[k] - Q10[k];
    }
    // For a unit square the diagonals (1, 1) and (-1, 1) give a z component of 2, twice the area.
    // The factor does not matter, as only the direction is kept.
    st_Cross(d1, d2, a);
    if (!st_Unit(dUnd, a, N))
        return false;
    // At a pole one side has no length, so others stand by: with Q00 on Q10 the first fails and
    // Q01 to Q11 is tried.
    const double* const aSide[3][2] = {{Q00, Q10}, {Q01, Q11}, {Q00, Q01}};
    for (const auto& side : aSide) {
        double e[3];
        for (int k = 0; k < 3; ++k)
            e[k] = side[1][k] - side[0][k];
        // Corners need not be coplanar. Taking out the part along N puts U in the plane, so that N
        // x U is a unit vector.
        const double h = e[0] * N[0] + e[1] * N[1] + e[2] * N[2];
        for (int k = 0; k < 3; ++k)
            e[k] -= h * N[k];
        if (st_Unit(dUnd, e, U)) {
            st_Cross(N, U, V);
            return true;
        }
    }
    return false;
}

// Rotates the net in place so that x and y span the corner plane and v runs counterclockwise from
// u. There is no shift, because the leg test uses only differences of points. Returns 0, -1 when
// no orientation can be found, or a positive failure code.
int st_TransformCtrlPnts(const double adTol[3], int iPoleU, int iPoleV, Net& zNet)
{
    static const char* const acName = "st_TransformCtrlPnts";
    const int nU = zNet.nU, nV = zNet.nV;
    const double* Q00 = zNet.At(0, 0);
    const double* Q01 = zNet.At(0, nV - 1);
    const double* Q10 = zNet.At(nU - 1, 0);
    const double* Q11 = zNet.At(nU - 1, nV - 1);
    // Round the net, so that where two of the corners' spreads are equal
    // the fit takes the plane of their vector area.
    double adCorner[12];
    std::copy(Q00, Q00 + 3, adCorner);
    std::copy(Q10, Q10 + 3, adCorner + 3);
    std::copy(Q11, Q11 + 3, adCorner + 6);
    std::copy(Q01, Q01 + 3, adCorner + 9);
    NF_PLANE* pzPlane = nullptr;
    // Error count before the fit, so that a refused fit can be cleared away without losing earlier
    // entries.
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    const int iPlane = gr_CalcPlaneFromPoints(adTol, 0, 4, adCorner, &pzPlane);
    double U[3], V[3], N[3];
    if (iPlane == 11) {
        // The fit refuses corners with no thin direction (a saddle with its
        // corners on a regular tetrahedron) as well as corners on one line.
        // The plane of the corners' vector area serves the first; the
        // second has no orientation, like a vanishing one (the caller checks
        // further).
        erClearTo(nKeep);
        if (!st_CornerPlaneByArea(adTol[1], Q00, Q01, Q10, Q11, U, V, N))
            return -1;
    } else if (iPlane != 0) {
        gr_ErrorPush(acName, 11, "gr_CalcPlaneFromPoints", s_acFile, __LINE__);
        return 11;
    } else {
        const int iAxes = ac_GetPlaneAll(pzPlane, nullptr, U, V, N, nullptr, nullptr, nullptr, nullptr);
        void* pForm = pzPlane;
        nfFreGeo(&pForm);
        if (iAxes != 0) {
            gr_ErrorPush(acName, 12, "ac_GetPlaneAll", s_acFile, __LINE__);
            return 12;
        }
    }
    // Two sides leaving one corner, chosen so that neither is the collapsed edge. A pole at the
    // start of u joins Q00 and Q01, so Q10 is used; one at the start of v joins Q00 and Q10, so
    // Q11 is used. Otherwise Q00 serves, also for a pole at either far end. Every choice gives l x
    // h the same sense.
    double l[3], h[3];
    for (int k = 0; k < 3; ++k) {
        if (iPoleU == 1) {
            l[k] = Q11[k] - Q10[k];
            h[k] = Q00[k] - Q10[k];
        } else if (iPoleV == 1) {
            l[k] = Q01[k] - Q11[k];
            h[k] = Q10[k] - Q11[k];
        } else {
            l[k] = Q10[k] - Q00[k];
            h[k] = Q01[k] - Q00[k];
        }
    }
    const double c[3] = {l[1] * h[2] - l[2] * h[1], l[2] * h[0] - l[0] * h[2], l[0] * h[1] - l[1] * h[0]};
    // The sign tells on which side of the plane the net is seen counterclockwise. When it is
    // negative, swapping U and V and reversing N turns the view over and keeps the frame
    // right-handed; without that a mirrored net would look folded. Near zero the corners show no
    // orientation.
    const double m = c[0] * N[0] + c[1] * N[1] + c[2] * N[2];
    double X[3], Y[3], Z[3];
    if (m > adTol[1]) {
        std::copy(U, U + 3, X);
        std::copy(V, V + 3, Y);
        std::copy(N, N + 3, Z);
    } else if (m < -adTol[1]) {
        std::copy(V, V + 3, X);
        std::copy(U, U + 3, Y);
        for (int k = 0; k < 3; ++k)
            Z[k] = -N[k];
    } else {
        return -1;
    }
    for (size_t p = 0; p < zNet.v.size(); p += 3) {
        // Copied first, because the point is overwritten one coordinate at a time and each result
        // needs all three old values.
        const double q[3] = {zNet.v[p], zNet.v[p + 1], zNet.v[p + 2]};
        zNet.v[p] = X[0] * q[0] + X[1] * q[1] + X[2] * q[2];
        zNet.v[p + 1] = Y[0] * q[0] + Y[1] * q[1] + Y[2] * q[2];
        zNet.v[p + 2] = Z[0] * q[0] + Z[1] * q[1] + Z[2] * q[2];
    }
    return 0;
}

// Leg directions must stay within a half turn of each other, v legs turned a
// quarter turn clockwise; a v leg near a u leg must not fold against it.
int st_CheckSelfIntSurfByCtrlPnts(double dDist, int iPoleU, int iPoleV, int iUOrd, int iVOrd, Net& zNet,
                                  int* piPredicted)
{
    const int nU = zNet.nU, nV = zNet.nV;
    std::vector<double> vAngle;
    std::vector<unsigned char> vSeen;
    try {
        vAngle.assign(static_cast<size_t>(nU) * (nV - 1), 0.0);
        vSeen.assign(static_cast<size_t>(nU) * (nV - 1), 0);
    } catch (const std::bad_alloc&) {
        gr_ErrorPush("st_CheckSelfIntSurfByCtrlPnts", 11, "ts_calloc", s_acFile, __LINE__);
        return 11;
    }
    // A collapsed edge has legs of no length, which would always read as possible
    // self-intersection. Rows bound the v legs and columns the u legs.
    const int iRow0 = iPoleU == 1 ? 1 : 0, iRow1 = iPoleU == 2 ? nU - 1 : nU;
    const int iCol0 = iPoleV == 1 ? 1 : 0, iCol1 = iPoleV == 2 ? nV - 1 : nV;
    // All directions seen so far lie in a window that starts at dRef and is dSpread wide. With
    // start 0 and width 0.5, a leg at -0.3 moves the start to -0.3 and the width to 0.8. A leg at
    // 3.0 then lies 3.3 on, wrapped to -2.98; that is below 0.8 - pi = -2.34, so no half turn
    // holds them all and the answer is 1.
    double dRef = 0.0, dSpread = 0.0;
    for (int i = 0; i <= nU - 2; ++i)
        for (int k = iCol0; k < iCol1; ++k) {
            const double* a = zNet.At(i, k);
            const double* b = zNet.At(i + 1, k);
            const double w[2] = {b[0] - a[0], b[1] - a[1]};
            // Length is measured in the corner plane, so a long leg standing nearly upright on it
            // counts as collapsed too.
            if (std::hypot(w[0], w[1]) < dDist) {
                *piPredicted = 1;
                return 0;
            }
            const double t = std::atan2(w[1], w[0]);
            const double r = st_Wrap(t - dRef);
            if (r < dSpread - M_PI) {
                *piPredicted = 1;
                return 0;
            }
            const bool bFirst = i == 0 && k == 0;
            if (r < 0.0) {
                dRef = t;
                if (!bFirst)
                    dSpread -= r;
            } else if (r > dSpread) {
                if (bFirst)
                    dRef = t;
                else
                    dSpread = r;
            }
            // Only v legs near this u leg are compared with it, within a reach set by the orders.
            // For i = 10 and order 3 in a large net, rows 6 to 13 are taken; the upper bounds are
            // exclusive.
            const int l0 = std::max(iRow0, i - iUOrd - 1), l1 = std::min(iRow1, i + iUOrd + 1);
            const int m0 = std::max(0, k - iVOrd), m1 = std::min(nV - 1, k + iVOrd + 1);
            for (int l = l0; l < l1; ++l)
                for (int m = m0; m < m1; ++m) {
                    const size_t s = static_cast<size_t>(l) * (nV - 1) + m;
                    // Neighbouring u legs share v legs, so each one is measured and added to the
                    // window once and its angle kept for later comparisons.
                    if (!vSeen[s]) {
                        const double* p = zNet.At(l, m);
                        const double* q = zNet.At(l, m + 1);
                        const double v[2] = {q[0] - p[0], q[1] - p[1]};
                        if (std::hypot(v[0], v[1]) < dDist) {
                            *piPredicted = 1;
                            return 0;
                        }
                        // The angle of (v[1], -v[0]), the leg turned clockwise by a quarter: a leg
                        // along +y gives 0, like a u leg along +x, so both kinds share one window.
                        const double dA = std::atan2(-v[0], v[1]);
                        vAngle[s] = dA;
                        const double r2 = st_Wrap(dA - dRef);
                        if (r2 < dSpread - M_PI) {
                            *piPredicted = 1;
                            return 0;
                        }
                        if (r2 < 0.0) {
                            dRef = dA;
                            dSpread -= r2;
                        } else {
                            dSpread = std::max(dSpread, r2);
                        }
                        vSeen[s] = 1;
                    }
                    // The difference is not wrapped, hence the upper limit: angles 3.0 and -3.0
                    // differ by 6.0 but are really 0.28 apart, and pass. Between the limits the v
                    // leg no longer lies to the left of the u leg.
                    const double dDiff = std::fabs(vAngle[s] - t);
                    if (dDiff > 0.5 * M_PI && dDiff < 1.5 * M_PI) {
                        *piPredicted = 1;
                        return 0;
                    }
                }
        }
    return 0;
}

bool st_Close(const double* a, const double* b, double dDist)
{
    return dDist > std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                             (a[2] - b[2]) * (a[2] - b[2]));
}

} // namespace

int gr_PredictSelfIntSurfByCtrlPnts(const double adTol[3], double dDist, NF_SURFACE* pzSurface, int* piPredicted)
{
    static const char* const acName = "gr_PredictSelfIntSurfByCtrlPnts";
    if (piPredicted == nullptr || adTol == nullptr) {
        gr_ErrorPush(acName, 1, "NULL Pointer", s_acFile, __LINE__);
        return 1;
    }
    *piPredicted = 0;
    int nU = 0, nV = 0;
    if (ac_GetNbfNumCpt(pzSurface, 0, &nU) != 0) {
        gr_ErrorPush(acName, 11, "ac_GetNbfNumCpt", s_acFile, __LINE__);
        return 11;
    }
    if (ac_GetNbfNumCpt(pzSurface, 1, &nV) != 0) {
        gr_ErrorPush(acName, 12, "ac_GetNbfNumCpt", s_acFile, __LINE__);
        return 12;
    }
    // Each direction needs at least one leg; the net test sizes its arrays by nV - 1.
    if (nU < 2 || nV < 2) {
        gr_ErrorPush(acName, 11, "ac_GetNbfNumCpt", s_acFile, __LINE__);
        return 11;
    }
    double Q[4][3];  // 00, 01, 10, 11
    const int aiCorner[4][2] = {{0, 0}, {0, nV - 1}, {nU - 1, 0}, {nU - 1, nV - 1}};
    for (int c = 0; c < 4; ++c)
        if (ac_GetNbfCptOrd(adTol[1], pzSurface, aiCorner[c][0], aiCorner[c][1], Q[c]) != 0) {
            gr_ErrorPush(acName, 21, "ac_GetNbfCptOrd", s_acFile, __LINE__);
            return 21;
        }
    // Counts close pairs among the six. A closed surface brings two together, as do two collapsed
    // edges, and neither can be judged from the net.
    int nClose = 0;
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            nClose += st_Close(Q[a], Q[b], dDist) ? 1 : 0;
    if (nClose >= 2) {
        *piPredicted = 1;
        return 0;
    }
    int iPoleU = 0, iPoleV = 0;
    if (nClose == 1) {
        if (gr_CheckNbfPole2(adTol, pzSurface, 1, &iPoleU, &iPoleV) != 0) {
            gr_ErrorPush(acName, 23, "gr_CheckNbfPole2", s_acFile, __LINE__);
            return 23;
        }
        // A single close pair is accepted only if exactly one edge is a pole. Otherwise two
        // corners meet without an edge collapsing, and the surface may touch itself there.
        const bool bOneEnd = (iPoleU == 0 && (iPoleV == 1 || iPoleV == 2)) ||
                             ((iPoleU == 1 || iPoleU == 2) && iPoleV == 0);
        if (!bOneEnd) {
            *piPredicted = 1;
            return 0;
        }
    }
    Net zNet;
    zNet.nU = nU;
    zNet.nV = nV;
    try {
        zNet.v.assign(3 * static_cast<size_t>(nU) * static_cast<size_t>(nV), 0.0);
    } catch (const std::bad_alloc&) {
        gr_ErrorPush(acName, 31, "ts_calloc", s_acFile, __LINE__);
        return 31;
    }
    for (int i = 0; i < nU; ++i)
        for (int j = 0; j < nV; ++j)
            if (ac_GetNbfCptOrd(adTol[1], pzSurface, i, j, zNet.At(i, j)) != 0) {
                gr_ErrorPush(acName, 34, "ac_GetNbfCptOrd", s_acFile, __LINE__);
                return 34;
            }
    const int iRc = st_TransformCtrlPnts(adTol, iPoleU, iPoleV, zNet);
    // A net without orientation is an answer, not a failure, so nothing is pushed.
    if (iRc == -1) {
        *piPredicted = 1;
        return 0;
    }
    if (iRc != 0) {
        gr_ErrorPush(acName, 35, "st_TransformCtrlPnts", s_acFile, __LINE__);
        return 35;
    }
    int iUOrd = 0, iVOrd = 0;
    if (ac_GetNbfOrder(pzSurface, 0, &iUOrd) != 0) {
        gr_ErrorPush(acName, 36, "ac_GetNbfOrder", s_acFile, __LINE__);
        return 36;
    }
    if (ac_GetNbfOrder(pzSurface, 1, &iVOrd) != 0) {
        gr_ErrorPush(acName, 37, "ac_GetNbfOrder", s_acFile, __LINE__);
        return 37;
    }
    if (st_CheckSelfIntSurfByCtrlPnts(dDist, iPoleU, iPoleV, iUOrd, iVOrd, zNet, piPredicted) != 0) {
        gr_ErrorPush(acName, 38, "st_CheckSelfIntSurfByCtrlPnts", s_acFile, __LINE__);
        return 38;
    }
    return 0;
}
