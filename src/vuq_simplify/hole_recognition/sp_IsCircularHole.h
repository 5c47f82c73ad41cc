// Whether a face belongs to a ring of circular hole faces that closes
// around one axis.
#ifndef SP_IS_CIRCULAR_HOLE_H
#define SP_IS_CIRCULAR_HOLE_H

#include "hdr/ax_ElementRecord.h"

// dTol (A) the largest distance of an axis end point of a ring face from
// the hole's axis, dMaxDiameter (B) the largest diameter. *papzFace
// (ax_calloc, the caller frees it; may be null with pnFace) the ring's
// faces, the given face first; adDiameter and adTerminal those of the
// given face. 11 on failure.
int sp_IsCircularHole2(AX_ELEMENT* pzFace, double dTol, double dMaxDiameter, int* pbCircular, int* pnFace,
                       AX_ELEMENT*** papzFace, double adDiameter[2], double adTerminal[6]);
// The same; the fifth argument is ignored. Tries direction 0, then 1
// (codes 11, 12).
int sp_IsCircularHole(AX_ELEMENT* pzFace, double dTol, double dMaxDiameter, int* pbCircular, int iIgnored,
                      int* pnFace, AX_ELEMENT*** papzFace, double adDiameter[2], double adTerminal[6]);
// The test in one direction. 1 null output; 5 and 6 tolerances; 21 and 70
// the circular-face tests; 51 side flags; 61 the ring search (a ring of
// more than 31 faces is one).
int st_IsCircularHole(AX_ELEMENT* pzFace, int iSide, double dTol, double dMaxDiameter, int* pbCircular, int* pnFace,
                      AX_ELEMENT*** papzFace, double adDiameter[2], double adTerminal[6]);

#endif
