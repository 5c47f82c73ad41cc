// Symmetric 2 x 2 and 3 x 3 eigenproblems by Jacobi rotations. Matrices are
// row by row; eigenvector i is row i of the vector array and belongs to
// eigenvalue i.
#ifndef FS_EIGEN_SYM_H
#define FS_EIGEN_SYM_H

int fs_EigenSym2(const double adMatrix[4], double adValues[2], double adVectors[4]);
// Largest absolute eigenvalue first; the pair made counter-clockwise.
int fs_SortEigenSym2(double adValues[2], double adVectors[4]);
int fs_EigenSym3(const double adMatrix[9], double adValues[3], double adVectors[9]);
// Descending absolute eigenvalues; the rows made a right-handed frame.
int fs_SortEigenSym3(double adValues[3], double adVectors[9]);

#endif
