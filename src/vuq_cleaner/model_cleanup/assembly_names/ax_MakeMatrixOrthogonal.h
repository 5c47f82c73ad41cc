// Small deviations from orthonormality of the instance matrices of the
// version-2 model repaired in place; larger ones are left alone with a
// warning. The frame is built from the rows in order and keeps the
// handedness, so a mirrored matrix stays mirrored.
#ifndef AX_MAKE_MATRIX_ORTHOGONAL_H
#define AX_MAKE_MATRIX_ORTHOGONAL_H

// The orthonormal frame of X, Y, Z (rows). 0; 2 the tolerances; 11 to 14
// the first to fourth normalisation ("hxVecUnt").
int st_CalcOrthogonalVectors(const double adX[3], const double adY[3], const double adZ[3], double adXo[3],
                             double adYo[3], double adZo[3]);
// One row-major 4x4 matrix: a deviation above 0.01 is reported and left; one
// above 1e-8 is replaced (*pbModified 1) and reported. 0; 1 a null argument
// ("NULL Pointer"); 2 st_CalcOrthogonalVectors.
int st_ProcessMatrix(double adMatrix[16], int* pbModified);
// Every assembly instance of the current model; repaired matrices are
// written back. 0; 99 when a callee failed (repairs made before stay).
int ax_MakeMatrixOrthogonal();

#endif
