// The intersection curves, as edges, of the faces next to one fillet face.
#ifndef SP_CREATE_INTERSECTION_CURVE4_FILLET_FACE_H
#define SP_CREATE_INTERSECTION_CURVE4_FILLET_FACE_H

#include "hdr/ax_ElementRecord.h"

// Joined to the previous face's last edge (may be null); iDir the sense in
// which the face is processed. The edge array is the caller's.
int sp_CreateIntersectionCurve4FilletFace(const double adTol[3], double dL1, double dAngleTol,
                                          AX_ELEMENT* pzFilletFace, AX_ELEMENT* pzPrevLastEdge, int iDir,
                                          int* pnEdge, AX_ELEMENT*** papzEdge, AX_ELEMENT** ppzLastEdge);

#endif
