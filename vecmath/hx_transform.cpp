/*
 * Builds 4x4 transformations (translation, scaling, rotation, change of frame) and takes them
 * apart again. Vectors are normalised by hxVecUnt, so an axis that is too short makes the call
 * fail. In the other direction, hxDecomposeTransformation checks the bottom row and passes the 3x3
 * block to hxCalcRotationAxisAndAngle, while hxValidateTransformation passes the rows of that
 * block to hxCheckOrthonormalAxes. The functions share no state beyond two constants.
 */
#include "vecmath/hx_transform.h"

#include "vecmath/hx_matrix.h"
#include "vecmath/hx_vec3_internal.h"
#include "vecmath/hx_vector.h"

#include <cmath>

namespace {

using hx::Cross;
using hx::Dot;
using hx::Len;

const double c_dPi = 3.14159265358979323846;
// Stands in for a tolerance that is not positive in the two checking functions. Axis extraction
// and decomposition apply it as a fixed bound, whatever dTol is.
const double c_dOrthoTol = 1e-6;

} // namespace

extern "C" int hxAfnMov(const double* adV, double* adM)
{
    if (adV == nullptr || adM == nullptr)
        return 1;
    hxMtxUnt(4, adM);
    adM[3] = adV[0];
    adM[7] = adV[1];
    adM[11] = adV[2];
    return 0;
}

extern "C" int hxAfnScl(const double* adFactors, double* adM)
{
    if (adFactors == nullptr || adM == nullptr)
        return 1;
    hxMtxUnt(4, adM);
    adM[0] = adFactors[0];
    adM[5] = adFactors[1];
    adM[10] = adFactors[2];
    return 0;
}

extern "C" int hxAfnRot(double dTol, const double* adP, const double* adAxis, double dAngle, double* adM)
{
    if (adP == nullptr || adAxis == nullptr || adM == nullptr)
        return 1;
    double u[3];
    // The matrix terms below hold only for a unit axis.
    if (hxVecUnt(dTol, adAxis, u) != 0)
        return 1;
    const double x = u[0], y = u[1], z = u[2];
    const double c = std::cos(dAngle);
    const double s = std::sin(dAngle);
    const double k = 1.0 - c;
    double adR[16];
    hxMtxUnt(4, adR);
    // Rodrigues' formula written out. For the z axis and 90 degrees, adR[1] = -1 and adR[4] = 1,
    // so x turns to y.
    adR[0] = x * x + (1.0 - x * x) * c;
    adR[1] = x * y * k - z * s;
    adR[2] = x * z * k + y * s;
    adR[4] = x * y * k + z * s;
    adR[5] = y * y + (1.0 - y * y) * c;
    adR[6] = y * z * k - x * s;
    adR[8] = x * z * k - y * s;
    adR[9] = y * z * k + x * s;
    adR[10] = z * z + (1.0 - z * z) * c;
    const double adMinusP[3] = {-adP[0], -adP[1], -adP[2]};
    double adT[16];
    double adTInv[16];
    double adTR[16];
    hxAfnMov(adP, adT);
    hxAfnMov(adMinusP, adTInv);
    // With column vectors the rightmost factor acts first: p moves to the origin, the rotation
    // follows, and p is moved back. Swapping the two translations would turn about -p.
    hxMtxPrd(4, 4, 4, adT, adR, adTR);
    hxMtxPrd(4, 4, 4, adTR, adTInv, adM);
    return 0;
}

extern "C" int hxAfnTrs(double dTol, const double* adOrigin, const double* adX, const double* adY,
                        const double* adZ, double* adM)
{
    if (adOrigin == nullptr || adX == nullptr || adY == nullptr || adZ == nullptr || adM == nullptr)
        return 1;
    double adU[3][3];
    // The unit axes go to a local array first, so a failure leaves adM untouched.
    if (hxVecUnt(dTol, adX, adU[0]) != 0 || hxVecUnt(dTol, adY, adU[1]) != 0 || hxVecUnt(dTol, adZ, adU[2]) != 0)
        return 1;
    // Each row measures a point along one axis; the last column subtracts the origin's own
    // coordinate. The angles between the axes are not checked here, so perpendicular axes are up
    // to the caller.
    for (int i = 0; i < 3; ++i) {
        adM[i * 4 + 0] = adU[i][0];
        adM[i * 4 + 1] = adU[i][1];
        adM[i * 4 + 2] = adU[i][2];
        adM[i * 4 + 3] = -Dot(adU[i], adOrigin);
    }
    adM[12] = adM[13] = adM[14] = 0.0;
    adM[15] = 1.0;
    return 0;
}

extern "C" int hxGetSystemHandednessType(const double* adM, int* piType)
{
    if (adM == nullptr || piType == nullptr)
        return 1;
    // Expansion along the first row. The sign is compared with exactly 0, without a tolerance.
    const double d = adM[0] * (adM[5] * adM[10] - adM[6] * adM[9]) - adM[1] * (adM[4] * adM[10] - adM[6] * adM[8]) +
                     adM[2] * (adM[4] * adM[9] - adM[5] * adM[8]);
    *piType = d > 0.0 ? 1 : (d < 0.0 ? -1 : 0);
    return 0;
}

extern "C" int hxCheckOrthonormalAxes(double dTol, const double* adA, const double* adB, const double* adC,
                                      int* piHanded)
{
    if (adA == nullptr || adB == nullptr || adC == nullptr || piHanded == nullptr)
        return 1;
    const double t = dTol > 0.0 ? dTol : c_dOrthoTol;
    *piHanded = 0;
    // Axes that fail a check are an answer, not an error: the return code stays 0 and *piHanded
    // stays 0.
    if (std::fabs(Len(adA) - 1.0) > t || std::fabs(Len(adB) - 1.0) > t || std::fabs(Len(adC) - 1.0) > t)
        return 0;
    if (std::fabs(Dot(adA, adB)) > t || std::fabs(Dot(adB, adC)) > t || std::fabs(Dot(adC, adA)) > t)
        return 0;
    double adN[3];
    // For orthonormal axes the triple product is near +1 or -1, so its sign alone decides.
    Cross(adA, adB, adN);
    *piHanded = Dot(adN, adC) > 0.0 ? 1 : 2;
    return 0;
}

extern "C" int hxValidateTransformation(double dTol, const double* adM, int* piAffine, int* piHanded)
{
    if (adM == nullptr || piAffine == nullptr || piHanded == nullptr)
        return 1;
    const double t = dTol > 0.0 ? dTol : c_dOrthoTol;
    *piAffine = 0;
    *piHanded = 0;
    if (std::fabs(adM[12]) > t || std::fabs(adM[13]) > t || std::fabs(adM[14]) > t || std::fabs(adM[15] - 1.0) > t)
        return 0;
    *piAffine = 1;
    // The pointers address the rows of the block; the fourth element of each row, the translation,
    // is not read. Rows are orthonormal exactly when columns are, and the handedness is the same.
    return hxCheckOrthonormalAxes(dTol, adM, adM + 4, adM + 8, piHanded);
}

extern "C" int hxCalcRotationAxisAndAngle(double dTol, const double* adR, HX_ROTATION* pzRot)
{
    if (adR == nullptr || pzRot == nullptr)
        return 1;
    // T[i] is column i of R, the image of unit vector i.
    double T[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            T[i][j] = adR[j * 3 + i];
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(Len(T[i]) - 1.0) > c_dOrthoTol)
            return 9;
        if (std::fabs(Dot(T[i], T[(i + 1) % 3])) > c_dOrthoTol)
            return 9;
    }
    double adN[3];
    Cross(T[0], T[1], adN);
    // A negative triple product means a reflection, which has no axis and angle.
    if (Dot(adN, T[2]) < 0.0)
        return 9;
    double D[3][3];
    bool abZero[3];
    for (int i = 0; i < 3; ++i) {
        // D[i] is how far unit vector i moves; a length near zero means that it stays fixed.
        for (int j = 0; j < 3; ++j)
            D[i][j] = T[i][j] - (i == j ? 1.0 : 0.0);
        abZero[i] = Len(D[i]) < c_dOrthoTol;
    }
    double adAxis[3] = {1.0, 0.0, 0.0};
    double dAngle = 0.0;
    if (abZero[0] && abZero[1] && abZero[2]) {
        // the identity
    } else if (abZero[0] || abZero[1] || abZero[2]) {
        // A fixed unit vector is the axis itself.
        const int k = abZero[0] ? 0 : (abZero[1] ? 1 : 2);
        const int k1 = (k + 1) % 3;
        const int k2 = (k + 2) % 3;
        adAxis[0] = adAxis[1] = adAxis[2] = 0.0;
        adAxis[k] = 1.0;
        // The image of axis k1 has its cosine on k1 and its sine on k2. For k = 2 this reads
        // adR[3] and adR[0]; with values 1 and 0 the angle is pi / 2.
        dAngle = std::atan2(adR[k2 * 3 + k1], adR[k1 * 3 + k1]);
    } else {
        // Every row of R^T - I is normal to the axis.
        double adC[3][3];
        Cross(D[0], D[1], adC[0]);
        Cross(D[1], D[2], adC[1]);
        Cross(D[2], D[0], adC[2]);
        // Two rows can be nearly parallel and give a poor cross product, so the longest of the
        // three is taken. Its sign is arbitrary, but the angle below is measured about the same
        // vector, so the pair stays consistent.
        int iBest = 0;
        for (int i = 1; i < 3; ++i)
            if (Len(adC[i]) > Len(adC[iBest]))
                iBest = i;
        if (hxVecUnt(dTol, adC[iBest], adAxis) != 0)
            return 9;
        double adW[3][3];
        int iW = 0;
        for (int i = 0; i < 3; ++i) {
            double adE[3] = {0.0, 0.0, 0.0};
            adE[i] = 1.0;
            // The unit vector with the longest projection lies farthest from the axis and gives
            // the steadiest reference direction.
            hxProjectToPlane(adAxis, adE, adW[i]);
            if (Len(adW[i]) > Len(adW[iW]))
                iW = i;
        }
        double adWu[3];
        if (hxVecUnt(dTol, adW[iW], adWu) != 0)
            return 9;
        double adP[3];
        // The angle runs from the projected unit vector to the projection of its own image, in the
        // right-handed basis adWu, adAW.
        hxProjectToPlane(adAxis, T[iW], adP);
        double adAW[3];
        Cross(adAxis, adWu, adAW);
        dAngle = std::atan2(Dot(adAW, adP), Dot(adWu, adP));
    }
    if (dAngle < 0.0)
        dAngle += 2.0 * c_dPi;
    pzRot->axis[0] = adAxis[0];
    pzRot->axis[1] = adAxis[1];
    pzRot->axis[2] = adAxis[2];
    pzRot->angle = dAngle;
    return 0;
}

extern "C" int hxDecomposeTransformation(double dTol, const double* adM, double* adTranslation, HX_ROTATION* pzRot)
{
    if (adM == nullptr || adTranslation == nullptr || pzRot == nullptr)
        return 1;
    if (std::fabs(adM[12]) > c_dOrthoTol || std::fabs(adM[13]) > c_dOrthoTol || std::fabs(adM[14]) > c_dOrthoTol ||
        std::fabs(adM[15] - 1.0) > c_dOrthoTol)
        return 9;
    const double adR[9] = {adM[0], adM[1], adM[2], adM[4], adM[5], adM[6], adM[8], adM[9], adM[10]};
    HX_ROTATION zRot;
    // The result goes to a local record, so on failure neither output is changed.
    if (hxCalcRotationAxisAndAngle(dTol, adR, &zRot) != 0)
        return 9;
    *pzRot = zRot;
    adTranslation[0] = adM[3];
    adTranslation[1] = adM[7];
    adTranslation[2] = adM[11];
    return 0;
}
