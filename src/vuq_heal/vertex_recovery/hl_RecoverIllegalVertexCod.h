// Moving a vertex that lies far from the ends of its edge curves onto the
// end of its first edge.
#ifndef HL_RECOVERILLEGALVERTEXCOD_H
#define HL_RECOVERILLEGALVERTEXCOD_H

#include "hdr/ax_ElementRecord.h"

// An edge end is far beyond ten times the larger of the source system's
// coincidence tolerance and model tolerance 0. *piChanged (optional) 1 when
// the vertex moved. 0; 11 the illegality test failed; 12 moving failed; 99
// an exception.
int hl_RecoverIllegalVertexCod(AX_ELEMENT* pzVertex, int* piChanged);

#endif
