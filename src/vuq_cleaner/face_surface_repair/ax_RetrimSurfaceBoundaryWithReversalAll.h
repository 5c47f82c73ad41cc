// Surfaces whose control net reverses at a boundary retrimmed.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_RETRIM_SURFACE_BOUNDARY_WITH_REVERSAL_ALL_H
#define AX_RETRIM_SURFACE_BOUNDARY_WITH_REVERSAL_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_RetrimSurfaceBoundaryWithReversalInBody(AX_ELEMENT* pzBody);

#endif
