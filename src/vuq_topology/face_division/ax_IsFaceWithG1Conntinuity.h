// Whether a face meets a neighbour tangentially: at least one
// non-degenerate edge of its loops along which the angle between the two
// faces' surfaces stays below model tolerance 3 (degrees).
#ifndef AX_ISFACEWITHG1CONNTINUITY_H
#define AX_ISFACEWITHG1CONNTINUITY_H

#include "hdr/ax_ElementRecord.h"

// *pbG1 1 when such an edge is found, else 0. An edge whose angle cannot
// be measured (not two faces) does not count. 0; 1 "NULL pointer"; 11 the
// walk over the loops failed.
int ax_IsFaceWithG1Conntinuity(AX_ELEMENT* pzFace, int* pbG1);

#endif
