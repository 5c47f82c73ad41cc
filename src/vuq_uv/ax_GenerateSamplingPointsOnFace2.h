// Sampling points inside a face: points of its surface with their (u, v)
// taken from a grid of iso-parametric lines over the face's UV box, each
// line cut by the face's UV curves and sampled only inside the face. Too
// few points refine the grid; too many are thinned.
#ifndef AX_GENERATE_SAMPLING_POINTS_ON_FACE2_H
#define AX_GENERATE_SAMPLING_POINTS_ON_FACE2_H

#include "hdr/ax_ElementRecord.h"

#include <vector>

// adPoint (n x 3) and adUv (n x 2, may be null) sized by the caller. The
// face's UV curves are recomputed and their gaps closed first. n = 1 gives
// the grid point farthest from the face's sampled boundary. 0 n points; -1
// fewer (the count to *pnPoint); 1 null arguments or tolerances; 11 the
// grid (also for a face whose UV box or iso-line lengths are not finite,
// logged under "st_InitGridInFace" with 25); 20 the one-point choice; 21
// thinning.
int ax_GenerateSamplingPointsOnFace2(AX_ELEMENT* pzFace, int n, double* adPoint, double* adUv, int* pnPoint);
// The same; fewer than n points fail with 31 ("Not converged").
int ax_GenerateSamplingPointsOnFace(AX_ELEMENT* pzFace, int n, double* adPoint, double* adUv);
// The working form: bPrecise thins evenly in 3D instead of by stride;
// bRecalcUv recomputes the UV curves first; bStrict the strict flag of the
// iso-line crossings; bFixedMaxGrid caps the grid at 200 divisions (else
// n / 8 for n >= 1600). pnPoint may be null.
int ax_GenerateSamplingPointsOnFace3(AX_ELEMENT* pzFace, int n, int bPrecise, int bRecalcUv, int bStrict,
                                     int bFixedMaxGrid, double* adPoint, double* adUv, int* pnPoint);
// n = (int)(face area x density) points in arrays from ax_calloc for the
// caller to ax_free (ppdUv may be null). 0; 1 "null pointer"; 2 the area;
// 3 "set higher density"; 4 "set lower density"; 5 / 6 allocation; 7
// sampling.
int ax_GenerateSamplingPointsOnFaceWithDensity(AX_ELEMENT* pzFace, double dDensity, int* pnPoint, double** ppdPoint,
                                               double** ppdUv);
// The sorted crossings of the iso line (dir 0: u = value, 1: v = value)
// with the face's UV curves, appended to *pvHits: for dir 0 their v, for 1
// their u. 0; -1 an odd count under bStrict (cleared); -2 an uncertain
// crossing under bStrict; 1 / 2 / 3 the precise check, recomputation and
// gap closing; 4 UV tolerance; 11 surface; 12 the line; 13 model
// tolerance 0; 14 / 15 the line's box / search tree; 20 "No Loop"; 21 a
// loop's crossings.
int ax_CalcIntUvIsoLineAndUvcsInFace(const double adTol[3], int bStrict, AX_ELEMENT* pzFace, int iDir, double dValue,
                                     std::vector<double>* pvHits);

#endif
