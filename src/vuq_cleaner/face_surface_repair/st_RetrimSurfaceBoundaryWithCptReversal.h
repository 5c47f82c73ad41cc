// A surface whose control net reverses at a boundary retrimmed.
// Not built yet: it refuses with a record naming itself.
#ifndef ST_RETRIM_SURFACE_BOUNDARY_WITH_CPT_REVERSAL_H
#define ST_RETRIM_SURFACE_BOUNDARY_WITH_CPT_REVERSAL_H

#include "hdr/ax_ElementRecord.h"

int st_RetrimSurfaceBoundaryWithCptReversal(AX_ELEMENT* pzTSur);

#endif
