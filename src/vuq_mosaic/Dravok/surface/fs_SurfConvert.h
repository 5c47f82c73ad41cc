// Filling the working surface from raw arrays, the bilinear plane patch,
// moving control points between a local frame and the global frame, and the
// conversions between the working surface and the kernel's NURBS surface.
#ifndef FS_SURF_CONVERT_H
#define FS_SURF_CONVERT_H

#include "nurbs/zb/zb_types.h"
#include "vuq_mosaic/Dravok/records/srfit_Records.h"

#include <cstdint>

// Fills a record allocated with these sizes (srfitAllocSurfData): knots,
// their breakpoints and multiplicities, control points (u index fastest)
// and weights. 0; 1 a missing array; 2 a u knot vector whose distinct
// values do not match the allocated span count, 3 the same in v; 4 control
// point or weight counts that differ from the allocation.
int fs_SetSurfData(int32_t iDegreeU, int32_t iDegreeV, int32_t nKnotU, const double* adKnotU, int32_t nKnotV,
                   const double* adKnotV, int32_t nCtrlU, int32_t nCtrlV, const double* adCtrl, int32_t nWeightU,
                   int32_t nWeightV, const double* adWeight, FitSurfaceData* pzData);

// Degree 1 x 1 patch over [x0, x1] x [y0, y1] of the local x-y plane, its
// parameters equal to the local coordinates, moved into the global frame.
// 0 with *pbFound = 1; 1 a zero-length or reversed range; else the
// allocation's code + 10.
int fs_CreatePlaneSurfData(const double adOrigin[3], const double adAxes[9], const double adRangeX[2],
                           const double adRangeY[2], int32_t* pbFound, FitSurfaceData* pzData);

// Affine moves of the control points; weights stay, so rational surfaces
// move exactly. Always 0.
int fs_LocalToGlobalSurfData(const double adOrigin[3], const double adAxes[9], FitSurfaceData* pzData);
int fs_GlobalToLocalSurfData(const double adOrigin[3], const LocalFrame* pzFrame, FitSurfaceData* pzData);

// A new kernel surface owned by the caller (free with nfFreNbf), rational
// when the record carries weights. 0; 1 *ppzSurface not null or no control
// points; 2 the record is inconsistent or the surface cannot be built;
// 99 an exception.
int fs_ConvertSurfDataToNF(const FitSurfaceData* pzData, NF_SURFACE** ppzSurface);

// Maps knots running over [0, 1] onto the given ranges, in place. 0; 1 no
// surface or its sizes cannot be read; 2 a zero-length, reversed or
// non-finite range (the knots stay); 3 the knots cannot be read or written.
int fs_ScaleSurfKnotsToRange(const double adRangeU[2], const double adRangeV[2], NF_SURFACE* pzSurface);

// The working surface of a kernel surface; its old arrays are freed first.
// Control points are read as x/w; when all weights are equal the record
// comes out polynomial, otherwise it keeps the weights. 0; 1 the sizes
// cannot be read or allocated; 2 filling refused (also for knot vectors not
// clamped at both ends); 3 a control point or a weight not positive; 99 an
// exception.
int fs_ConvertFromVUQSurf(const NF_SURFACE* pzSurface, FitSurfaceData* pzData);

#endif
