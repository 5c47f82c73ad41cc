// Which angles about the axis of a surface of rotation a face covers.
#ifndef AX_CALC_ANGLE_SPAN_OF_FACE_AROUND_AXIS_H
#define AX_CALC_ANGLE_SPAN_OF_FACE_AROUND_AXIS_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// The span of the face's loops about the axis through adOrigin, angles in
// radians from adX towards adY, the begin in [0, 2 pi): the edge curves of
// each loop are followed in loop order with a continuously unwrapped angle
// (points on the axis left out). With several loops only the first counts
// when bBelieveLoopOrder is set or the first is an outer loop; the others
// are united with it. *pdRadius is the largest distance from the axis;
// *pbFullTurn 1 when a loop has a seam edge (an edge used twice by it) or
// runs a whole turn; *pbSeam 1 for the seam edge only. Outputs may be
// null. Each step along an edge curve that jumps a quarter to three
// quarters of a turn is walked again in finer steps; points nearer the axis
// than a degenerate neighbour's gap to the edge's end have no angle.
// A loop that runs along a meridian from one pole to the other (on a
// surface degenerate at both ends of one direction and closed in the
// other) spans the turn from that meridian's angle and the walk over loops
// stops there; the edges through the poles are broken first. Each loop's
// walk starts from the first uv curve of a seam pair that are no
// neighbours, else from one that starts or lies at angle 0, or, next to a
// pole, from one starting on the axis; that uv curve is made the loop's
// first, and a loop so reordered alone gives the span. 0; 1 null face or
// frame; 11 the face's surface; 12 its type; 13 the loops or their uv
// curves; 20 the pole test (or the break's code); 21 the first uv curve; 23
// an edge curve cannot be evaluated.
int st_CalcAngleSpanOfFace(AX_ELEMENT* pzFace, int bBelieveLoopOrder, const double adOrigin[3], const double adX[3],
                           const double adY[3], double* pdBegin, double* pdEnd, double* pdRadius, int* pbFullTurn,
                           int* pbSeam = nullptr);

// The same on the face's surface pzSurface with the calculation tolerances;
// iDir 0 about the axis, 1 round the tube of a torus (the angle in the
// plane of the point's tube circle from the direction away from the axis
// towards x x y); bLemon: on a lemon torus the nearer of the tube circles
// counts. 12 the torus record.
int st_CalcAngleSpanOfFace(const double adTol[3], const NF_SURFACE* pzSurface, AX_ELEMENT* pzFace,
                           int bBelieveLoopOrder, int iDir, int bLemon, const double adOrigin[3], const double adX[3],
                           const double adY[3], double* pdBegin, double* pdEnd, double* pdRadius, int* pbFullTurn,
                           int* pbSeam = nullptr);

// The span of the face on its surface with switch 113 BELIEVE_LOOP_ORDER.
// 0; 1 the face's surface cannot be read; 2 the span fails.
int ax_CalcAngleSpanOfFaceAroundAxis(AX_ELEMENT* pzFace, int iDir, int bLemon, const double adOrigin[3],
                                     const double adX[3], const double adY[3], double* pdBegin, double* pdEnd,
                                     double* pdRadius);

#endif
