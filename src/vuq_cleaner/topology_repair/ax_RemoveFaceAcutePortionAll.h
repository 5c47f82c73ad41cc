// Spikes cut off faces: where two consecutive edges of a face's outer loop
// run back along each other, the longer is broken where the shorter ends
// and the break vertex merged with that end, so the spike collapses and the
// illegal-face division rebuilds the face. A preparatory pass joins two
// consecutive nearly collinear edges between the same two faces into one
// straight edge.
#ifndef AX_REMOVE_FACE_ACUTE_PORTION_ALL_H
#define AX_REMOVE_FACE_ACUTE_PORTION_ALL_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// Modes (switch REMOVE_ACUTE_PORTION): 1 spike removal; 2 joining of
// sequential edges, then spike removal with the Proe-to-Proe flag only;
// other values do nothing.
enum : int { AX_ACUTE_REMOVE_SPIKES = 1, AX_ACUTE_JOIN_FIRST = 2 };

int ax_RemoveFaceAcutePortionAll(int iMode);
// The faces (list 12) of the body, by ids, error mode 0.
int ax_RemoveFaceAcutePortionInBody(AX_ELEMENT* pzBody, int iMode);

// One face: the workers below repeated up to the face's edge count, until
// the face goes or nothing changes. 0; AX_RC_FORBID_CHANGE for a marked
// face; 3 the edges; 11 joining, 21 spike removal failed.
int st_RemoveAcutePortion(AX_ELEMENT* pzFace, int iMode);

// Workers on a face record (*ppzFace, which a division may replace or
// clear). At most one pair of edges joined, or one spike removed, per call;
// *pbChanged 1 when that happened. 0 or the failing site's code.
int st_SimplifySequentialEdges(AX_ELEMENT** ppzFace, int* pbChanged);
int st_RemoveOneAcutePortion(AX_ELEMENT** ppzFace, int* pbChanged);

// Whether UV curve A of face F and the next one B should become one
// straight edge: they share a vertex of two edge uses, both edges lie
// between F and one other face, and either their far ends are close and
// the curves run back along each other, or both lie on the chord between
// the far ends, which lies on both faces' surfaces. Then *pbConnect 1, the
// common vertex, the point it moves to (B's far end) and the new curves of
// both edges (the caller frees them with nwFreNbs).
int st_EdgesShouldBeConnected(const double adTol[3], double dS, AX_ELEMENT* pzFace, AX_ELEMENT* pzA, AX_ELEMENT* pzB,
                              int* pbConnect, AX_ELEMENT** ppzVertex, double adPoint[3], NW_CURVE** ppzLineA,
                              NW_CURVE** ppzLineB);
// The curve of the UV curve's edge gets the new geometry. 11 the edge, 12
// its curve, 13 the replacement.
int st_ReplaceUvcEdgeGeometry(AX_ELEMENT* pzUvc, const NW_CURVE* pzNew);
// *pbOnSurf 1 when the vertex lies within dTol of the face's surface and
// so does the curve.
int st_CheckCurveSurfaceGap(const double adTol[3], double dTol, AX_ELEMENT* pzFace, AX_ELEMENT* pzVertex,
                            const NW_CURVE* pzCurve, int* pbOnSurf);
// *pbTooCurved 1 when the curve's curvature somewhere exceeds 1 / dRadius.
int st_CheckNbcCurvature(const double adTol[3], double dRadius, const NW_CURVE* pzCurve, int* pbTooCurved);

#endif
