// Whether the loops of two faces lie on one extended surface, which it
// makes. Not built yet: refuses with AX_RC_NOT_AVAILABLE and a record
// naming itself, *pbOn 0 and no surface.
#ifndef SP_LOOPS_ARE_ON_EXTENDED_SURFACE2_H
#define SP_LOOPS_ARE_ON_EXTENDED_SURFACE2_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// *ppzSurface a new surface for the caller (nfFreNbf) when *pbOn is 1.
int sp_LoopsAreOnExtendedSurface2(double dTol, double dGapTol, AX_ELEMENT* const apzUvc[2],
                                  AX_ELEMENT* const apzFace[2], int iOption, NF_SURFACE* const apzSurface[2],
                                  void* pReserved, int* pbOn, NF_SURFACE** ppzSurface);

#endif
