// Division of the work faces that are long against the set's edges or turn
// far along one parameter direction, at equal parameter steps; faces and
// separating edges are followed through their stored ids.
#ifndef ST_DIVIDE_LARGE_ANGLE_FACES_H
#define ST_DIVIDE_LARGE_ANGLE_FACES_H

#include "vuq_simplify/step_removal/st_FaceApproximationRecords.h"

#include <vector>

// A direction is never cut more often than this.
enum : int { ST_MAX_DIVISION_CUTS = 20 };

// The output arrays (ax_calloc, the caller's) are handed over only when
// their count is above 0; the counts are always written. 0; 99.
int st_DivideLargeAngleFaces(int nFace, AX_ELEMENT* const* apzFace, int nEdge, AX_ELEMENT* const* apzEdge,
                             int nGroup, double dRepresentativeLength, double dDiagonal, int* pnFaceMod,
                             AX_ELEMENT*** papzFaceMod, int* pnDivEdgeMod, AX_ELEMENT*** papzDivEdgeMod);

int st_CalcDivParam4Face(AX_ELEMENT* pzFace, int nGroup, double dRepresentativeLength, double dDiagonal, int* pnU,
                         std::vector<double>* pvU, int* pnV, std::vector<double>* pvV);

// Grids: rows over the u samples, columns over the v samples. iDir 0 u
// (lines are columns), 1 v (lines are rows). 0; -1 no usable line; 99.
int st_CalcDivNum4OneParam(const std::vector<std::vector<ST_VEC3>>& vvPoint,
                           const std::vector<std::vector<ST_VEC3>>& vvDerivative, int iDir, int nGroup,
                           double dRepresentativeLength, double dDiagonal, int* pnCut);

#endif
