// The linear system of a weighted least-squares B-spline surface fit with a
// fairness term: unknowns I = iu + nU iv (u fastest), a dense symmetric
// nP x nP normal matrix (element (I, J) at I nP + J) that the caller zeroes
// first, and three right-hand-side blocks x, y, z of nP values each.
// Work arrays come from srfitAllocArray, which throws on exhaustion.
#ifndef FS_LSQ_ASSEMBLY_H
#define FS_LSQ_ASSEMBLY_H

#include <cstdint>

// Adds sum_p w_p phi(u_p, v_p) phi^T to M. 0; 1 a missing array or n < 0;
// 2 degrees, counts or knot counts that do not make clamped vectors
// (m = n + p + 1) or exceed the basis work area.
int fs_AssembleNormalMatrix(int32_t nPoint, const double* adWeight, const double* adParam, int32_t iDegreeU,
                            int32_t iDegreeV, int32_t nCtrlU, int32_t nCtrlV, int32_t nKnotU, int32_t nKnotV,
                            const double* adKnotU, const double* adKnotV, double* adMatrix);

// Adds D E a b (2 g2 g2^T + g1 g1^T) per cell of a uniform cellsU x cellsV
// grid over the ranges, with (a, b) for cells that hold a point and the
// empty-cell pair otherwise. 0; 1 and 2 as above; 3 a cell count below 1;
// 4 a zero-length, reversed or non-finite range.
int fs_AddFairnessTerms(int32_t nPoint, const double* adParam, double dWeightA, double dWeightB,
                        double dEmptyWeightA, double dEmptyWeightB, int32_t nCellU, int32_t nCellV,
                        const double adRangeU[2], const double adRangeV[2], int32_t iDegreeU, int32_t iDegreeV,
                        int32_t nCtrlU, int32_t nCtrlV, int32_t nKnotU, int32_t nKnotV, const double* adKnotU,
                        const double* adKnotV, double* adMatrix);

// Clears b (3 nP values) and adds w_p phi X_p into the x, y and z blocks.
// 0; 1 a missing array or n < 0; 2 sizes as above (knot counts n + p + 1).
int fs_AssembleRightHandSides(int32_t nPoint, const double* adWeight, const double* adPoint, const double* adParam,
                              int32_t iDegreeU, int32_t iDegreeV, int32_t nCtrlU, int32_t nCtrlV,
                              const double* adKnotU, const double* adKnotV, double* adRhs);

#endif
