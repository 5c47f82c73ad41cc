// One intersection curve of two surfaces traced from a known point in one
// direction, and that curve cut back to the parts lying on two faces.
#ifndef AX_CALCULATE_INTERSECTION_CURVE_H
#define AX_CALCULATE_INTERSECTION_CURVE_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// adTole: distance, small and fitting tolerance (ax_GetTol). adUvPair: the
// (u, v) of a point on the first surface, then on the second.

// The curve of apzSurf[0] and apzSurf[1] from adStartPoint along adDir
// (dAngle: radians under which the normals count as parallel). A closed
// trace gives only its half from the start point; a curve shorter than
// dMinLength, or none traced, gives null. *ppzCurve: null or a new curve
// (nwFreNbs). 0 also without a curve; 11, 12, 13 the range, short test and
// break of a closed trace; 21, 22, 23 the length test (pass points, range,
// exact length).
int ax_CalculateSSICurveFromPointAndVector(const double adTole[3], double dMinLength, double dAngle,
                                           NF_SURFACE* const apzSurf[2], const double adStartPoint[3],
                                           const double adDir[3], const double adUvPair[4], NW_CURVE** ppzCurve);
// A point on both surfaces near adPoint, with its (u, v) pair. 0; 11 the
// thread's tolerances; 12, 13 the projections; 14, 15 the normals; 16 no
// common point found. The thread's NURBS tolerances are as before on every
// way out.
int ax_CalculateReferenceParamForSSI(const double adTole[3], const double adPoint[3], NF_SURFACE* pzSurf0,
                                     NF_SURFACE* pzSurf1, double adRefPoint[3], double adUvPair[4]);
// The intersection of the faces from adStartPoint, in the direction of the
// normals' cross product that agrees with adIntersectionDirRef (that
// direction itself where the normals are parallel), cut by both surfaces'
// boundaries and both faces' loops and made into edges of the current body
// (ax_TrimXCurveByFaceLoop, which gets iDivideFlg). adUvPair may be null.
// *piNumCurve, *papzCurve (curves owned by the caller) and *papzXEdge
// (ax_free) receive the result when given. 0; -1 no curve traced or none of
// it over a surface (nothing allocated); 99 a failure, logged.
int ax_FaceFaceIntersectOneDir(const double adTole[3], double dMinLength, AX_ELEMENT* pzFace0, AX_ELEMENT* pzFace1,
                               const double adStartPoint[3], const double adIntersectionDirRef[3],
                               const double* adUvPair, int iDivideFlg, int* piNumCurve, NW_CURVE*** papzCurve,
                               AX_ELEMENT*** papzXEdge);
// The curve cut back to its first run over the surface's domain
// (ax_CalcNbcParamRangeOnNbf with dTol). -1 nothing was cut (*ppzTrimmed
// untouched); -2 no part of the curve lies over the surface (*ppzTrimmed
// untouched); 0 *ppzTrimmed a new normalised curve; 99 a failure, logged.
int ax_TrimNbcBySurfaceBoundary(const double adTole[3], double dTol, NW_CURVE* pzCurve, NF_SURFACE* pzSurf,
                                NW_CURVE** ppzTrimmed);

#endif
