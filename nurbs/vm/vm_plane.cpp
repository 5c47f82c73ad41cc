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

// Eigenvector of lambda: every row of K - lambda I is normal to it, so the
// longest cross product of two rows is the best-conditioned candidate.
bool st_Eigenvector(double dTol, const double K[3][3], double dLambda, double* adOut)
{
    double M[3][3];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            M[r][c] = K[r][c] - (r == c ? dLambda : 0.0);
    double adV[3];
    st_LongestRowCross(M, adV);
    if (hxVecUnt(dTol, adV, adOut) == 0)
        return true;
    if (dTol > 0.0 && dTol < 1.0) {
        const double t = std::fmax(dTol, 1e-15);
        const double dLen = Len(adV);
        if (dLen > t * t * t * t) {
            for (int k = 0; k < 3; ++k)
                adOut[k] = adV[k] / dLen;
            return true;
        }
    }
    return false;
}

} // namespace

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
    double adLambda[3];
    if (!st_Eigenvalues(dTol, K, adLambda)) {
        erPush(c_acName, 11, "vmSolEqu3");
        return 11;
    }
    const double T = zbGetThreadContext()->zTol.pnttol;
    double adSigma[3];
    for (int i = 0; i < 3; ++i)
        adSigma[i] = adLambda[i] >= dTol ? std::sqrt(adLambda[i] / n) : 0.0;
    bool abUnique[3];
    int nMark = 0;
    for (int i = 0; i < 3; ++i) {
        abUnique[i] = std::fabs(adSigma[(i + 1) % 3] - adSigma[(i + 2) % 3]) < 0.1 * T;
        nMark += abUnique[i] ? 1 : 0;
    }
    if (nMark >= 2) {
        erPush(c_acName, 22, c_acSymmetric);
        return 22;
    }
    double adE[3][3];
    for (int i = 0; i < 3; ++i) {
        if (nMark == 1 && !abUnique[i])
            continue;
        if (!st_Eigenvector(dTol, K, adLambda[i], adE[i])) {
            erPush(c_acName, 22, "internal error");
            return 22;
        }
    }
    if (nMark == 0) {
        int iMin = 0;
        for (int i = 1; i < 3; ++i)
            if (adLambda[i] < adLambda[iMin])
                iMin = i;
        for (int i = 0; i < 3; ++i)
            if (i != iMin && !(adLambda[iMin] < adLambda[i])) {
                erPush(c_acName, 31, "internal error");
                return 31;
            }
        const int iA = (iMin + 1) % 3;
        const int iB = (iMin + 2) % 3;
        const int iMax = adLambda[iA] >= adLambda[iB] ? iA : iB;
        const int iMid = iMax == iA ? iB : iA;
        double adN[3];
        Cross(adE[iMax], adE[iMid], adN);
        if (hxVecUnt(dTol, adN, adNormal) != 0) {
            erPush(c_acName, 32, "hxVecUnt");
            return 32;
        }
        double adD2[3];
        Cross(adNormal, adE[iMax], adD2);
        if (hxVecUnt(dTol, adD2, adDir2) != 0) {
            erPush(c_acName, 32, "hxVecUnt");
            return 32;
        }
        Copy3(adDir1, adE[iMax]);
        return 0;
    }
    const int u = abUnique[0] ? 0 : (abUnique[1] ? 1 : 2);
    double adPerpRaw[3];
    double adPerp[3];
    st_LongestAxisCross(adE[u], adPerpRaw);
    if (hxVecUnt(dTol, adPerpRaw, adPerp) != 0) {
        erPush(c_acName, 23, "hxVecUnt");
        return 23;
    }
    if (adLambda[(u + 1) % 3] <= adLambda[u]) {
        // The unique spread is the largest: it leads the frame.
        double adN[3];
        Cross(adE[u], adPerp, adN);
        if (hxVecUnt(dTol, adN, adNormal) != 0) {
            erPush(c_acName, 25, "hxVecUnt");
            return 25;
        }
        Copy3(adDir1, adE[u]);
        Copy3(adDir2, adPerp);
        return 0;
    }
    double adD2[3];
    Cross(adE[u], adPerp, adD2);
    if (hxVecUnt(dTol, adD2, adDir2) != 0) {
        erPush(c_acName, 24, "hxVecUnt");
        return 24;
    }
    Copy3(adNormal, adE[u]);
    Copy3(adDir1, adPerp);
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
