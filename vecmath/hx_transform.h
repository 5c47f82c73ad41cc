// 4x4 row-major transformations acting on column vectors (x, y, z, 1): the
// translation is the last column, the last row (0, 0, 0, 1).
#ifndef HX_TRANSFORM_H
#define HX_TRANSFORM_H

extern "C" {

// A rotation as a unit axis and an angle in [0, 2 pi), right-hand rule.
typedef struct HX_ROTATION {
    double axis[3];
    double angle;
} HX_ROTATION;

int hxAfnMov(const double* adV, double* adM);
int hxAfnScl(const double* adFactors, double* adM);
// Rotation by the angle about the axis through p: T(p) R T(-p).
int hxAfnRot(double dTol, const double* adP, const double* adAxis, double dAngle, double* adM);
// World coordinates into the frame (o; X, Y, Z).
int hxAfnTrs(double dTol, const double* adOrigin, const double* adX, const double* adY, const double* adZ,
             double* adM);
// Sign of the determinant of the upper-left 3x3 block (rows of four doubles).
int hxGetSystemHandednessType(const double* adM, int* piType);

// *piHanded: 0 not orthonormal, 1 right-handed, 2 left-handed.
int hxCheckOrthonormalAxes(double dTol, const double* adA, const double* adB, const double* adC, int* piHanded);
// *piAffine 1 for the bottom row (0, 0, 0, 1); *piHanded as above for the 3x3 block.
int hxValidateTransformation(double dTol, const double* adM, int* piAffine, int* piHanded);
int hxDecomposeTransformation(double dTol, const double* adM, double* adTranslation, HX_ROTATION* pzRot);
// R is 3x3 row-major; its columns are the images of the unit vectors.
int hxCalcRotationAxisAndAngle(double dTol, const double* adR, HX_ROTATION* pzRot);

} // extern "C"

#endif
