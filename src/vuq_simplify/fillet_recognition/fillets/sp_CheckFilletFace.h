// Checks one face as a fillet face and records what it finds: a fillet-face
// attribute (with the G2 mark for a G2 side), a fillet corner, or the
// invalid-fillet mark. Sweep tolerance pi/3, no probe.
#ifndef SP_CHECK_FILLET_FACE_H
#define SP_CHECK_FILLET_FACE_H

#include "hdr/ax_ElementRecord.h"

// *piStatus: 0 no fillet, 1 fillet face, 2 fillet corner, 3 fillet face
// with a G2 side. 0; 1 tolerances or a null status; 2 "Illegal attribute
// type"; 3 to 6 the attribute and mark queries; 11, 12 the surface; 31 to
// 33 the attribute creation; 99.
int sp_CheckFilletFace(AX_ELEMENT* pzFace, double dTol, double dMaxRadius, double dAngleTol, double dSideFactor,
                       int iDirSelector, int bOptionG2, int bOptionFreeEdges, int* piStatus);

#endif
