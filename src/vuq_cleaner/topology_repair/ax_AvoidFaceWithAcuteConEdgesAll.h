// Faces bounded by two edges that leave their vertices in nearly the same
// direction get a third edge: the longer edge is broken where the two
// curves are furthest apart, so that no face of two acutely connected
// edges reaches a target system that rejects them.
#ifndef AX_AVOID_FACE_WITH_ACUTE_CON_EDGES_ALL_H
#define AX_AVOID_FACE_WITH_ACUTE_CON_EDGES_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_AvoidFaceWithAcuteConEdgesAll();
// The faces (list 12) of the body, from a table, error mode 0.
int ax_AvoidFaceWithAcuteConEdgesInBody(AX_ELEMENT* pzBody);

// One face: 0 also when it is left alone; AX_RC_FORBID_CHANGE for a marked
// face; a negative result of the break passed on; else the site's code.
int st_AvoidFaceWithAcuteConEdges(AX_ELEMENT* pzFace);
// The face of the two UV curves must have one loop and each edge one other
// face, the two different; the longer edge is broken at its parameter of
// the curves' largest distance when that is at least dDist and the point
// keeps dDist from the other edges of both neighbours.
int st_BreakEdgeToAvoidErrorInProe(const double adTol[3], double dDist, AX_ELEMENT* pzUvc0, AX_ELEMENT* pzUvc1);
// *pbNear 1 when dDist exceeds the point's distance from the face's edges
// other than pzSkip.
int st_CheckDistFromOtherEdges(const double adTol[3], double dDist, AX_ELEMENT* pzFace, AX_ELEMENT* pzSkip,
                               const double adPoint[3], int* pbNear);

#endif
