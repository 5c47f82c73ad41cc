#include "nurbs/vm/vm_plane.h"

#include "nurbs/vm/vm_equation.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_context.h"
#include "vecmath/hx_vec3_internal.h"
#include "vecmath/hx_vector.h"

#include <cmath>
#include <limits>

namespace {

using hx::Copy3;
using hx::Cross;
using hx::Dot;
using hx::Len;

const char* const c_acSymmetric = "cannot define thin direction because input points are be spherically symmetric";

// Centroid and scatter matrix (not divided by n) of the points.
void st_Scatter(int n, const double* adPts, double* adC, double K[3][3])
{
    adC[0] = adC[1] = adC[2] = 0.0;
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < 3; ++k)
            adC[k] += adPts[i * 3 + k];
    for (int k = 0; k < 3; ++k)
        adC[k] /= n;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            K[r][c] = 0.0;
    for (int i = 0; i < n; ++i) {
        double d[3];
        for (int k = 0; k < 3; ++k)
            d[k] = adPts[i * 3 + k] - adC[k];
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                K[r][c] += d[r] * d[c];
    }
}

double st_Det(const double K[3][3])
{
    return K[0][0] * (K[1][1] * K[2][2] - K[1][2] * K[2][1]) - K[0][1] * (K[1][0] * K[2][2] - K[1][2] * K[2][0]) +
           K[0][2] * (K[1][0] * K[2][1] - K[1][1] * K[2][0]);
}

// Eigenvalues of the symmetric K from its characteristic polynomial; false
// when the solver did not leave three values.
bool st_Eigenvalues(double dTol, const double K[3][3], double adLambda[3])
{
    const double dTr = K[0][0] + K[1][1] + K[2][2];
    const double dM2 = (K[0][0] * K[1][1] - K[0][1] * K[1][0]) + (K[1][1] * K[2][2] - K[1][2] * K[2][1]) +
                       (K[0][0] * K[2][2] - K[0][2] * K[2][0]);
    const double adCoef[4] = {-1.0, dTr, -dM2, st_Det(K)};
    const double dNan = std::numeric_limits<double>::quiet_NaN();
    adLambda[0] = adLambda[1] = adLambda[2] = dNan;
    int nRoot = 0;
    vmSolEqu3(dTol, adCoef, &nRoot, adLambda);
    return nRoot >= 1 && !std::isnan(adLambda[0]) && !std::isnan(adLambda[1]) && !std::isnan(adLambda[2]);
}

// The longest of the three cross products of the row pairs of M.
void st_LongestRowCross(const double M[3][3], double* adOut)
{
    double adC[3][3];
    Cross(M[0], M[1], adC[0]);
    Cross(M[1], M[2], adC[1]);
    Cross(M[2], M[0], adC[2]);
    int iBest = 0;
    for (int i = 1; i < 3; ++i)
        if (Len(adC[i]) > Len(adC[iBest]))
            iBest = i;
    Copy3(adOut, adC[iBest]);
}

// The longest of v x e_x, v x e_y, v x e_z (first on ties).
void st_LongestAxisCross(const double* adV, double* adOut)
{
    double dBest = -1.0;
    for (int k = 0; k < 3; ++k) {
        double adE[3] = {0.0, 0.0, 0.0};
        adE[k] = 1.0;
        double adC[3];
        Cross(adV, adE, adC);
        const double d = Len(adC);
        if (d > dBest) {
            dBest = d;
            Copy3(adOut, adC);
        }
    }
}

// Eigenvalues and orthonormal eigenvectors (the columns of V) of the
// symmetric K by cyclic Jacobi rotations, which keep their accuracy where
// eigenvalues are equal or nearly so (the closed form of the cubic loses
// half the digits at a double root and two thirds at a triple one); false
// for a K that is not finite.
bool st_Jacobi(const double K[3][3], double adLambda[3], double V[3][3])
{
    double A[3][3];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            if (!std::isfinite(K[r][c]))
                return false;
            A[r][c] = K[r][c];
            V[r][c] = r == c ? 1.0 : 0.0;
        }
    static const int c_aiPair[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    for (int iSweep = 0; iSweep < 60; ++iSweep) {
        const double dOff = A[0][1] * A[0][1] + A[0][2] * A[0][2] + A[1][2] * A[1][2];
        const double dDiag = A[0][0] * A[0][0] + A[1][1] * A[1][1] + A[2][2] * A[2][2];
        if (!(dOff > 1e-36 * dDiag))
            break;
        for (const auto& pq : c_aiPair) {
            const int p = pq[0], q = pq[1];
            if (A[p][q] == 0.0)
                continue;
            // The rotation in the (p, q) plane that zeroes A[p][q].
            const double dTheta = (A[q][q] - A[p][p]) / (2.0 * A[p][q]);
            const double t = (dTheta >= 0.0 ? 1.0 : -1.0) / (std::fabs(dTheta) + std::sqrt(dTheta * dTheta + 1.0));
            const double c = 1.0 / std::sqrt(t * t + 1.0), s = t * c;
            for (int k = 0; k < 3; ++k) {
                const double dKp = A[k][p], dKq = A[k][q];
                A[k][p] = c * dKp - s * dKq;
                A[k][q] = s * dKp + c * dKq;
            }
            for (int k = 0; k < 3; ++k) {
                const double dPk = A[p][k], dQk = A[q][k];
                A[p][k] = c * dPk - s * dQk;
                A[q][k] = s * dPk + c * dQk;
            }
            for (int k = 0; k < 3; ++k) {
                const double dKp = V[k][p], dKq = V[k][q];
                V[k][p] = c * dKp - s * dKq;
                V[k][q] = s * dKp + c * dKq;
            }
        }
    }
    for (int k = 0; k < 3; ++k)
        adLambda[k] = A[k][k];
    return std::isfinite(adLambda[0]) && std::isfinite(adLambda[1]) && std::isfinite(adLambda[2]);
}

// Vector area of the points taken as a closed polygon in their order
// (Newell), about the centroid c, and a bound on its length.
void st_VectorArea(int n, const double* adPts, const double* adC, double* adArea, double* pdBound)
{
    adArea[0] = adArea[1] = adArea[2] = 0.0;
    double dBound = 0.0;
    for (int i = 0; i < n; ++i) {
        const double* p = adPts + 3 * i;
        const double* q = adPts + 3 * ((i + 1) % n);
        const double a[3] = {p[0] - adC[0], p[1] - adC[1], p[2] - adC[2]};
        const double b[3] = {q[0] - adC[0], q[1] - adC[1], q[2] - adC[2]};
        double x[3];
        Cross(a, b, x);
        for (int k = 0; k < 3; ++k)
            adArea[k] += 0.5 * x[k];
        dBound += 0.5 * Len(a) * Len(b);
    }
    *pdBound = dBound;
}

// The unit vector of adV with its part along the unit adAxis removed;
// false when that part is all there is, to within the bound's rounding.
bool st_UnitAcross(const double* adV, const double* adAxis, double dBound, double* adOut)
{
    const double h = adAxis != nullptr ? Dot(adV, adAxis) : 0.0;
    double w[3];
    for (int k = 0; k < 3; ++k)
        w[k] = adV[k] - (adAxis != nullptr ? h * adAxis[k] : 0.0);
    const double d = Len(w);
    if (!(d > 1e-8 * dBound) || !(d > 0.0))
        return false;
    for (int k = 0; k < 3; ++k)
        adOut[k] = w[k] / d;
    return true;
}

} // namespace

// The least-squares plane of points is the plane through their centroid
// normal to the eigenvector of the smallest eigenvalue of their scatter.
// It is defined unless the points coincide, lie on one line or are
// spherically symmetric (all three spreads equal, as the corners of a cube
// or of a regular tetrahedron). Where only the two small spreads are equal
// (a prolate set) every normal across the long axis fits equally well, and
// the vector area of the points in their order picks one (the plane of a
// ring of points given round it), or, where that has nothing across the
// axis, the coordinate axes do. Spreads count as equal within a tenth of
// the thread's point tolerance, or within rounding.
extern "C" int vmInfinitePlaneFromPoints(double dTol, int n, const double* adPts, double adCentroid[3],
                                         double adDir1[3], double adDir2[3], double adNormal[3])
{
    static const char* const c_acName = "vmInfinitePlaneFromPoints";
    if (n < 3) {
        erPush(c_acName, 1, "Point number is less than 3");
        return 1;
    }
    if (adPts == nullptr || adCentroid == nullptr || adDir1 == nullptr || adDir2 == nullptr || adNormal == nullptr) {
        erPush(c_acName, 2, "NULL pointer");
        return 2;
    }
    double K[3][3];
    st_Scatter(n, adPts, adCentroid, K);
    double adLambdaRaw[3], V[3][3];
    if (!st_Jacobi(K, adLambdaRaw, V)) {
        erPush(c_acName, 11, "points are not finite");
        return 11;
    }
    // Largest spread first; equal ones keep their order.
    int aiOrder[3] = {0, 1, 2};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2 - i; ++j)
            if (adLambdaRaw[aiOrder[j]] < adLambdaRaw[aiOrder[j + 1]])
                std::swap(aiOrder[j], aiOrder[j + 1]);
    double adLambda[3], adE[3][3];
    for (int i = 0; i < 3; ++i) {
        adLambda[i] = std::fmax(0.0, adLambdaRaw[aiOrder[i]]);
        for (int k = 0; k < 3; ++k)
            adE[i][k] = V[k][aiOrder[i]];
    }
    const double T = zbGetThreadContext()->zTol.pnttol;
    double adSigma[3];
    for (int i = 0; i < 3; ++i)
        adSigma[i] = adLambda[i] >= dTol ? std::sqrt(adLambda[i] / n) : 0.0;
    // Rounding of the scatter: relative to the largest spread, and to the
    // size of the coordinates for points that coincide.
    double dSize = 0.0;
    for (int i = 0; i < 3 * n; ++i)
        dSize = std::fmax(dSize, std::fabs(adPts[i]));
    const double c_dRound = 1e-13;
    const double dFloor = 16.0 * std::numeric_limits<double>::epsilon() * dSize;
    if (adSigma[0] < 0.1 * T || adSigma[0] <= dFloor) {
        erPush(c_acName, 22, c_acSymmetric);
        return 22;
    }
    const auto Tied = [&](int a, int b) {
        return std::fabs(adSigma[a] - adSigma[b]) < 0.1 * T || adLambda[a] - adLambda[b] <= c_dRound * adLambda[0];
    };
    if (adSigma[1] < 0.1 * T || adSigma[1] == 0.0 || adLambda[1] <= c_dRound * adLambda[0]) {
        erPush(c_acName, 22, "cannot define thin direction because input points are collinear");
        return 22;
    }
    const bool bTie12 = Tied(1, 2), bTie01 = Tied(0, 1);
    if (bTie12 && bTie01) {
        // Every direction is as thin as any other: no plane is the best
        // fit, and callers that need one pick it themselves.
        erPush(c_acName, 22, c_acSymmetric);
        return 22;
    }
    if (bTie12) {
        double adArea[3], dBound = 0.0;
        st_VectorArea(n, adPts, adCentroid, adArea, &dBound);
        // The unique spread is the largest: it leads the frame.
        Copy3(adDir1, adE[0]);
        if (!st_UnitAcross(adArea, adE[0], dBound, adNormal)) {
            double adPerpRaw[3], adPerp[3], adN[3];
            st_LongestAxisCross(adE[0], adPerpRaw);
            if (hxVecUnt(dTol, adPerpRaw, adPerp) != 0) {
                erPush(c_acName, 23, "hxVecUnt");
                return 23;
            }
            Cross(adE[0], adPerp, adN);
            if (hxVecUnt(dTol, adN, adNormal) != 0) {
                erPush(c_acName, 25, "hxVecUnt");
                return 25;
            }
        }
        Cross(adNormal, adDir1, adDir2);
        return 0;
    }
    if (bTie01) {
        // The unique spread is the smallest: the normal.
        double adPerpRaw[3], adD2[3];
        st_LongestAxisCross(adE[2], adPerpRaw);
        if (hxVecUnt(dTol, adPerpRaw, adDir1) != 0) {
            erPush(c_acName, 23, "hxVecUnt");
            return 23;
        }
        Copy3(adNormal, adE[2]);
        Cross(adNormal, adDir1, adD2);
        if (hxVecUnt(dTol, adD2, adDir2) != 0) {
            erPush(c_acName, 24, "hxVecUnt");
            return 24;
        }
        return 0;
    }
    double adN[3], adD2[3];
    Cross(adE[0], adE[1], adN);
    if (hxVecUnt(dTol, adN, adNormal) != 0) {
        erPush(c_acName, 32, "hxVecUnt");
        return 32;
    }
    Cross(adNormal, adE[0], adD2);
    if (hxVecUnt(dTol, adD2, adDir2) != 0) {
        erPush(c_acName, 32, "hxVecUnt");
        return 32;
    }
    Copy3(adDir1, adE[0]);
    return 0;
}

extern "C" int st_CalcAxisVector(double dTol, int n, const double* adPts, const double adCentroid[3],
                                 const double adNrm[3], const double adAx1[3], const double adAx2[3],
                                 double adPoint[3], double adDir[3], double adPerp[3], double* pdResid)
{
    if (n <= 0 || pdResid == nullptr || adPts == nullptr || adCentroid == nullptr || adNrm == nullptr ||
        adAx1 == nullptr || adAx2 == nullptr || adPoint == nullptr || adDir == nullptr || adPerp == nullptr) {
        erPush("st_CalcAxisVector", 1, "Illegal input");
        return 1;
    }
    double dSx = 0.0, dSy = 0.0, dSxx = 0.0, dSxy = 0.0;
    for (int i = 0; i < n; ++i) {
        double d[3];
        for (int k = 0; k < 3; ++k)
            d[k] = adPts[i * 3 + k] - adCentroid[k];
        const double x = Dot(d, adAx1);
        const double y = Dot(d, adAx2);
        dSx += x;
        dSy += y;
        dSxx += x * x;
        dSxy += x * y;
    }
    // Centred sums: about the centroid they reduce to S = sum x^2 and
    // b0 = 0, and an origin elsewhere still gives the true intercept.
    const double S = dSxx - dSx * dSx / n;
    if (S < dTol)
        return -1;
    const double b1 = (dSxy - dSx * dSy / n) / S;
    const double b0 = (dSy - b1 * dSx) / n;
    double adRaw[3];
    for (int k = 0; k < 3; ++k)
        adRaw[k] = adAx1[k] + b1 * adAx2[k];
    double adUnit[3];
    if (hxVecUnt(dTol, adRaw, adUnit) != 0)
        return -2;
    double dResid = 0.0;
    for (int i = 0; i < n; ++i) {
        double d[3];
        for (int k = 0; k < 3; ++k)
            d[k] = adPts[i * 3 + k] - adCentroid[k];
        const double e = Dot(d, adAx2) - b0 - b1 * Dot(d, adAx1);
        dResid += e * e;
    }
    for (int k = 0; k < 3; ++k)
        adPoint[k] = adCentroid[k] + b0 * adAx2[k];
    Copy3(adDir, adUnit);
    Cross(adNrm, adUnit, adPerp);
    *pdResid = dResid;
    return 0;
}

extern "C" int vmInfinitePlaneFromPointsEx7(double dTol, int n, const double* adPts, double adPoint[3],
                                            double adDir1[3], double adDir2[3], double adNormal[3])
{
    static const char* const c_acName = "vmInfinitePlaneFromPointsEx7";
    if (n < 3) {
        erPush(c_acName, 1, "Point number is less than 3");
        return 1;
    }
    if (adPts == nullptr || adPoint == nullptr || adDir1 == nullptr || adDir2 == nullptr || adNormal == nullptr) {
        erPush(c_acName, 2, "NULL pointer");
        return 2;
    }
    double K[3][3];
    st_Scatter(n, adPts, adPoint, K);
    double dLambda = 0.0;
    if (std::fabs(st_Det(K)) >= dTol) {
        double adLambda[3];
        st_Eigenvalues(dTol, K, adLambda);
        // fmin passes over the slots the solver left empty
        dLambda = std::fmin(adLambda[0], std::fmin(adLambda[1], adLambda[2]));
        if (std::isnan(dLambda)) {
            erPush(c_acName, 0, "vmSolEqu3");
            return 11;
        }
    }
    double M[3][3];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            M[r][c] = K[r][c] - (r == c ? dLambda : 0.0);
    double adCand[3];
    st_LongestRowCross(M, adCand);
    if (Len(adCand) < dTol) {
        // Rank one at most: any normal of the longest row will do.
        int iRow = 0;
        for (int r = 1; r < 3; ++r)
            if (Len(M[r]) > Len(M[iRow]))
                iRow = r;
        st_LongestAxisCross(M[iRow], adCand);
    }
    int iRc = hxVecUnt(dTol, adCand, adNormal);
    if (iRc != 0) {
        erPush(c_acName, static_cast<uint32_t>(iRc), c_acSymmetric);
        return 13;
    }
    double adRaw[3];
    double u[3];
    st_LongestAxisCross(adNormal, adRaw);
    iRc = hxVecUnt(dTol, adRaw, u);
    if (iRc != 0) {
        erPush(c_acName, static_cast<uint32_t>(iRc), "hxVecUnt");
        return 17;
    }
    double v[3];
    Cross(adNormal, u, v);
    Copy3(adDir1, u);
    Copy3(adDir2, v);

    double adPointA[3], adDirA[3], adPerpA[3], dResidA = -1.0;
    double adPointB[3], adDirB[3], adPerpB[3], dResidB = -1.0;
    if (st_CalcAxisVector(dTol, n, adPts, adPoint, adNormal, u, v, adPointA, adDirA, adPerpA, &dResidA) != 0)
        dResidA = -1.0;
    if (st_CalcAxisVector(dTol, n, adPts, adPoint, adNormal, v, u, adPointB, adDirB, adPerpB, &dResidB) != 0)
        dResidB = -1.0;
    const bool bA = dResidA > 0.0;
    const bool bB = dResidB > 0.0;
    int iWinner = 0;  // 0 none, 1 A, 2 B
    if (bA && bB)
        iWinner = dResidA < dResidB ? 1 : 2;
    else if (bA)
        iWinner = 1;
    else if (bB)
        iWinner = 2;
    if (iWinner == 1) {
        Copy3(adPoint, adPointA);
        Copy3(adDir1, adDirA);
        Copy3(adDir2, adPerpA);
    } else if (iWinner == 2) {
        Copy3(adPoint, adPointB);
        Copy3(adDir1, adDirB);
        Copy3(adDir2, adPerpB);
    }
    return 0;
}
