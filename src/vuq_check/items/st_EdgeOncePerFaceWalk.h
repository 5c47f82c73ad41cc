// The walk of the edge-gap items over one face: every edge of the face is
// tested once, through its first UV curve in loop order (a seam's second UV
// curve is passed over); an edge shared by two faces is tested in each.
#ifndef ST_EDGE_ONCE_PER_FACE_WALK_H
#define ST_EDGE_ONCE_PER_FACE_WALK_H

#include "hdr/ax_ElementRecord.h"

// The element test of the item: (UV curve, threshold, out found).
using ST_UVC_THRESHOLD_TEST = int (*)(AX_ELEMENT* pzUvc, double dThreshold, int* pbFound);

// acFace and acUvc name the face and UV-curve steps in error records. A
// failing test is pushed under acUvc with acTest as callee, and the walk goes
// on with the next UV curve. 0; 12 when the walk over the loops failed.
int st_CheckEdgesOncePerFace(AX_ELEMENT* pzFace, double dThreshold, ST_UVC_THRESHOLD_TEST pfTest,
                             const char* acFace, const char* acUvc, const char* acTest);

#endif
