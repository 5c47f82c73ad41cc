// The linear system of a weighted least-squares B-spline surface fit with a
// fairness term: unknowns I = iu + nU iv (u fastest), a dense symmetric
// nP x nP normal matrix (element (I, J) at I nP + J) that the caller zeroes
// first, and three right-hand-side blocks x, y, z of nP values each.
// Work arrays come from srfitAllocArray, which throws on exhaustion.
#ifndef FS_LSQ_ASSEMBLY_H
#define FS_LSQ_ASSEMBLY_H

#include "vuq_mosaic/Dravok/records/srfit_Records.h"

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

// The clamped knot vectors of a fit net over u and v breakpoints; a degree
// or continuity the knot routine refuses gives count 0 and no knots.
struct FsFitKnots {
    FsFitKnots(int32_t iDegreeU, int32_t iContinuityU, int32_t nBreakU, int32_t iDegreeV, int32_t iContinuityV,
               int32_t nBreakV);
    // 0; 10 + / 20 + the u / v knot routine's code.
    int Make(const double* adBreakU, const double* adBreakV);

    int32_t degreeU, continuityU, breakCountU, degreeV, continuityV, breakCountV;
    int32_t ctrlCountU, ctrlCountV;
    int32_t knotCountU = 0, knotCountV = 0;
    SrfitWork<double> knotU, knotV;
};

// Zeroes the N x N matrix (N the net's control count) and assembles the
// normal matrix, the fairness terms (ten times the weights in empty cells of
// nCellFactor cells per span) and the right-hand sides; 0 or 30 + / 40 + /
// 50 + the three routines' codes.
int fs_AssembleFitSystem(int32_t nPoint, const double* adWeight, const double* adPoint, const double* adParam,
                         const FsFitKnots& knots, const double* adBreakU, int32_t nCellFactorU, double dFairU,
                         const double* adBreakV, int32_t nCellFactorV, double dFairV, double* adMatrix,
                         double* adRhs);

#endif
