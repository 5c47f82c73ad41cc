// Angle and height of faces and curves around an axis. Heights are the
// parameters of the points' feet on the axis line (origin, a); angles, in
// degrees, the polar angles in the local frame (e1, e2, a), followed
// continuously along a loop so that a loop winding round the axis gives a
// range of a turn or more. Ranges are (min, max); an empty one has min > max.
// The tolerance record is the model's three calculation tolerances: the
// second samples curves, the third is the radius below which a point has
// no angle.
#ifndef AX_CALCULATE_FACE_ANGLE_AND_HEIGHT_AROUND_AXIS_H
#define AX_CALCULATE_FACE_ANGLE_AND_HEIGHT_AROUND_AXIS_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// The height range of the faces along the axis. 0; 99 on failure (no face,
// no height found).
int ax_CalculateFacesHeightAlongAxis(const double adTol[3], const double adAxisOrigin[3], const double adAxisDir[3],
                                     int nFace, AX_ELEMENT* const* apzFace, double adMinMaxHeight[2]);

// The smallest sector that covers the faces' angle sectors, starting at
// the end of the largest hole between them (in [0, 360] and beyond 360
// when it runs across 0), and the united height range; either output may be
// null. A face that fails is logged and skipped. 0; 99 when no face gave a
// range ("No angle range found.") or on failure.
int ax_CalculateFacesAngleAndHeightAroundAxis(const double adTol[3], const double adAxisOrigin[3],
                                              const double aadLocalVector[3][3], int nFace,
                                              AX_ELEMENT* const* apzFace, double* adMinMaxAngle,
                                              double* adMinMaxHeight);

// One face: the union of its loops' ranges, a loop's angles starting from
// 180 and brought so that a negative minimum lies in [0, 360). Outputs
// (optional) start as (0, -1). 0; -1 no loop or no angle; 99 on failure.
int ax_CalculateFaceAngleAndHeightAroundAxis(const double adTol[3], const double adAxisOrigin[3],
                                             const double aadLocalVector[3][3], AX_ELEMENT* pzFace,
                                             double* adMinMaxAngle, double* adMinMaxHeight);

// The ranges of a curve's control points: height, distance from the axis
// and (continuous from 180) angle of those farther than dRadiusTol; each
// output optional and starting as (+inf, -inf). 0; -1 an angle range was
// asked for and no point gave one; 99 on failure.
int ax_CalculateNbcRangeAlongAxisByCtrlPoint(const double adTol[3], double dRadiusTol, const NW_CURVE* pzCurve,
                                             const double adAxisOrigin[3], const double aadLocalVector[3][3],
                                             double* adMinMaxHeight, double* adMinMaxDist,
                                             double* adMinMaxAngle);

// A rough polyline of the UV curve's edge curve in direction iDir (1 along
// the curve's loop direction flag, -1 against): *ppdPoint holds *pnPoint
// triples from ax_calloc; the caller frees it with ax_free. 0; 99 on failure.
int ax_CalculateUvcRough3DPolyline(const double adTol[3], AX_ELEMENT* pzUvc, int iDir, int* pnPoint,
                                   double** ppdPoint);

#endif
