// Surfaces whose control net reverses at a boundary retrimmed.
// Not built yet: the body entry refuses with a record naming itself; the
// model entry hands it every loaded body, whose refusals the walk logs.
#ifndef AX_RETRIM_SURFACE_BOUNDARY_WITH_REVERSAL_ALL_H
#define AX_RETRIM_SURFACE_BOUNDARY_WITH_REVERSAL_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_RetrimSurfaceBoundaryWithReversalAll();
int ax_RetrimSurfaceBoundaryWithReversalInBody(AX_ELEMENT* pzBody);

#endif
