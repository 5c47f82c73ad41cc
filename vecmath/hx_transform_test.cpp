/*
 * Tests the transformation functions on cases whose results can be worked out by hand. Apply
 * carries a point through a matrix, so the builders are judged by where points land rather than by
 * single elements. The analysing functions get matrices with known answers, and one test builds a
 * rotation, adds a translation and recovers both. Refused input is checked by return code.
 */
#include "vecmath/hx_transform.h"

#include "vecmath/hx_matrix.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double c_dPi = 3.14159265358979323846;

// Takes the fourth coordinate as 1 and skips the bottom row, which the tests check separately
// where it matters.
void Apply(const double* adM, const double* adP, double* adOut)
{
    for (int i = 0; i < 3; ++i)
        adOut[i] = adM[i * 4] * adP[0] + adM[i * 4 + 1] * adP[1] + adM[i * 4 + 2] * adP[2] + adM[i * 4 + 3];
}

} // namespace

TEST(HxTransform, RotationAboutAnAxisThroughAPoint)
{
    const double adP[3] = {1, 0, 0};
    // The length 3 shows that the axis is normalised inside.
    const double adAxis[3] = {0, 0, 3};
    double adM[16];
    ASSERT_EQ(0, hxAfnRot(0.0, adP, adAxis, c_dPi / 2.0, adM));
    const double adQ[3] = {2, 0, 0};
    double adR[3];
    // About the point (1,0,0), the offset (1,0,0) turns to (0,1,0), so (2,0,0) lands on (1,1,0).
    Apply(adM, adQ, adR);
    EXPECT_NEAR(1.0, adR[0], 1e-15);
    EXPECT_NEAR(1.0, adR[1], 1e-15);
    EXPECT_NEAR(0.0, adR[2], 1e-15);
    EXPECT_EQ(0.0, adM[12]);
    EXPECT_EQ(1.0, adM[15]);

    // 120 degrees about (1,1,1) through the origin permutes the axes: x -> y
    const double adO[3] = {0, 0, 0};
    const double adDiag[3] = {1, 1, 1};
    ASSERT_EQ(0, hxAfnRot(0.0, adO, adDiag, 2.0 * c_dPi / 3.0, adM));
    const double adX[3] = {1, 0, 0};
    Apply(adM, adX, adR);
    EXPECT_NEAR(0.0, adR[0], 1e-15);
    EXPECT_NEAR(1.0, adR[1], 1e-15);
    EXPECT_NEAR(0.0, adR[2], 1e-15);

    const double adZero[3] = {0, 0, 0};
    // A zero axis gives no direction, and the zero tolerance does not let it through.
    EXPECT_EQ(1, hxAfnRot(0.0, adP, adZero, 1.0, adM));
    EXPECT_EQ(1, hxAfnRot(0.0, nullptr, adAxis, 1.0, adM));
}

TEST(HxTransform, MoveScaleFrameAndHandedness)
{
    const double adV[3] = {1, 2, 3};
    double adM[16];
    ASSERT_EQ(0, hxAfnMov(adV, adM));
    const double adP[3] = {1, 1, 1};
    double adR[3];
    // The fourth column is added: (1,1,1) + (1,2,3) = (2,3,4).
    Apply(adM, adP, adR);
    EXPECT_EQ(2, adR[0]);
    EXPECT_EQ(4, adR[2]);
    ASSERT_EQ(0, hxAfnScl(adV, adM));
    Apply(adM, adP, adR);
    EXPECT_EQ(3, adR[2]);
    EXPECT_EQ(1, hxAfnMov(nullptr, adM));

    // frame at (1,1,0) with axes y, -x, z: the world point (1,2,0) is (1,0,0) there
    const double adO[3] = {1, 1, 0}, adX[3] = {0, 2, 0}, adY[3] = {-1, 0, 0}, adZ[3] = {0, 0, 1};
    ASSERT_EQ(0, hxAfnTrs(1e-12, adO, adX, adY, adZ, adM));
    const double adW[3] = {1, 2, 0};
    // The offset from the origin is (0,1,0), which lies along the first axis once its length 2 is
    // divided out.
    Apply(adM, adW, adR);
    EXPECT_NEAR(1.0, adR[0], 1e-15);
    EXPECT_NEAR(0.0, adR[1], 1e-15);
    EXPECT_NEAR(0.0, adR[2], 1e-15);
    const double adZero[3] = {0, 0, 0};
    EXPECT_EQ(1, hxAfnTrs(1e-12, adO, adX, adZero, adZ, adM));

    // Starts at a value that the function does not produce, so an unwritten result would show.
    int iType = 5;
    double adMirror[16];
    hxMtxUnt(4, adMirror);
    // Determinant -1 here, then 0 when the x row is cleared, then 1 for the unit matrix.
    adMirror[0] = -1.0;
    ASSERT_EQ(0, hxGetSystemHandednessType(adMirror, &iType));
    EXPECT_EQ(-1, iType);
    adMirror[0] = 0.0;
    ASSERT_EQ(0, hxGetSystemHandednessType(adMirror, &iType));
    EXPECT_EQ(0, iType);
    hxMtxUnt(4, adMirror);
    ASSERT_EQ(0, hxGetSystemHandednessType(adMirror, &iType));
    EXPECT_EQ(1, iType);
    EXPECT_EQ(1, hxGetSystemHandednessType(nullptr, &iType));
}

TEST(HxTransform, OrthonormalChecks)
{
    const double adX[3] = {1, 0, 0}, adY[3] = {0, 1, 0}, adZ[3] = {0, 0, 1}, adMZ[3] = {0, 0, -1};
    // Its length differs from 1 by only about 5e-11, so the dot product 1e-5 with adZ decides the
    // result.
    const double adSkew[3] = {0, 1, 1e-5};
    int iHanded = -1;
    ASSERT_EQ(0, hxCheckOrthonormalAxes(0.0, adX, adY, adMZ, &iHanded));
    EXPECT_EQ(2, iHanded);
    ASSERT_EQ(0, hxCheckOrthonormalAxes(0.0, adX, adY, adZ, &iHanded));
    EXPECT_EQ(1, iHanded);
    ASSERT_EQ(0, hxCheckOrthonormalAxes(0.0, adX, adSkew, adZ, &iHanded)); // 1e-5 > 1e-6
    EXPECT_EQ(0, iHanded);
    ASSERT_EQ(0, hxCheckOrthonormalAxes(1e-4, adX, adSkew, adZ, &iHanded));
    EXPECT_EQ(1, iHanded);
    EXPECT_EQ(1, hxCheckOrthonormalAxes(0.0, adX, adY, adZ, nullptr));

    double adM[16];
    hxMtxUnt(4, adM);
    // The translation must not influence either answer.
    adM[3] = 5.0;
    int iAffine = -1;
    ASSERT_EQ(0, hxValidateTransformation(0.0, adM, &iAffine, &iHanded));
    EXPECT_EQ(1, iAffine);
    EXPECT_EQ(1, iHanded);
    adM[15] = 2.0;
    ASSERT_EQ(0, hxValidateTransformation(0.0, adM, &iAffine, &iHanded));
    // The failed bottom row resets both results, which were 1 from the call before.
    EXPECT_EQ(0, iAffine);
    EXPECT_EQ(0, iHanded);
}

TEST(HxTransform, RotationAxisAndAngle)
{
    // One matrix with the rotation it must yield.
    struct Case {
        double R[9];
        double axis[3];
        double angle;
    };
    const double s = std::sqrt(0.5);
    // The rows reach three ways of finding the axis: no unit vector moves, one stays fixed (z
    // twice, then x), and none stays fixed. The third row is -90 degrees about z, expected as 1.5
    // pi because angles are not negative.
    const Case aCase[] = {
        {{1, 0, 0, 0, 1, 0, 0, 0, 1}, {1, 0, 0}, 0.0},
        {{0, -1, 0, 1, 0, 0, 0, 0, 1}, {0, 0, 1}, c_dPi / 2.0},
        {{0, 1, 0, -1, 0, 0, 0, 0, 1}, {0, 0, 1}, 1.5 * c_dPi},
        {{1, 0, 0, 0, s, -s, 0, s, s}, {1, 0, 0}, c_dPi / 4.0},
        // 120 degrees about (1,1,1): x -> y -> z -> x (columns are the images)
        {{0, 0, 1, 1, 0, 0, 0, 1, 0}, {1 / std::sqrt(3.0), 1 / std::sqrt(3.0), 1 / std::sqrt(3.0)},
         2.0 * c_dPi / 3.0},
    };
    for (const Case& c : aCase) {
        HX_ROTATION zRot;
        ASSERT_EQ(0, hxCalcRotationAxisAndAngle(1e-12, c.R, &zRot));
        // an axis and angle are the same rotation as -axis and 2 pi - angle
        double dSign = zRot.axis[0] * c.axis[0] + zRot.axis[1] * c.axis[1] + zRot.axis[2] * c.axis[2];
        double dAngle = dSign < 0.0 ? 2.0 * c_dPi - zRot.angle : zRot.angle;
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(c.axis[k], dSign < 0.0 ? -zRot.axis[k] : zRot.axis[k], 1e-12);
        EXPECT_NEAR(c.angle, dAngle, 1e-12);
        EXPECT_GE(zRot.angle, 0.0);
        EXPECT_LT(zRot.angle, 2.0 * c_dPi);
    }
    // The columns are orthonormal, so only the handedness check can reject this mirror.
    const double adReflect[9] = {-1, 0, 0, 0, 1, 0, 0, 0, 1};
    HX_ROTATION zRot;
    EXPECT_EQ(9, hxCalcRotationAxisAndAngle(1e-12, adReflect, &zRot));
    EXPECT_EQ(1, hxCalcRotationAxisAndAngle(1e-12, nullptr, &zRot));

    // a rigid transformation round trip: rotate about the axis through (1,2,3), then decompose
    const double adP[3] = {0, 0, 0};
    // Length 5, hence the unit axis (0, 0.6, 0.8) used below.
    const double adAxis[3] = {0, 3, 4};
    double adM[16];
    ASSERT_EQ(0, hxAfnRot(0.0, adP, adAxis, 1.0, adM));
    // The rotation axis passes through the origin, so the last column was zero and these writes
    // make the translation (1,2,3).
    adM[3] = 1.0;
    adM[7] = 2.0;
    adM[11] = 3.0;
    double adT[3];
    ASSERT_EQ(0, hxDecomposeTransformation(1e-12, adM, adT, &zRot));
    EXPECT_EQ(2.0, adT[1]);
    const double dSign = zRot.axis[1] * 0.6 + zRot.axis[2] * 0.8;
    // The recovered axis may point either way; the angle is then compared after the matching
    // change.
    EXPECT_NEAR(1.0, std::fabs(dSign), 1e-12);
    EXPECT_NEAR(1.0, dSign > 0 ? zRot.angle : 2.0 * c_dPi - zRot.angle, 1e-12);
    // 1e-3 in the bottom row exceeds the fixed bound 1e-6, although dTol is smaller still.
    adM[14] = 1e-3;
    EXPECT_EQ(9, hxDecomposeTransformation(1e-12, adM, adT, &zRot));
}
