// The faces a mergeable-faces attribute relates and the surface rebuilt
// from its data. Not built yet (no such attribute is made so far): it
// refuses with AX_RC_NOT_AVAILABLE and a record naming itself.
#ifndef SP_GET_INFO_MERGEABLE_FACES_H
#define SP_GET_INFO_MERGEABLE_FACES_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// Every output optional; *papzFace (ax_free) and *ppzSurface (nfFreNbf)
// new for the caller; *ppzSurface must hold null on entry.
int sp_GetInfoMergeableFaces(AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace, NF_SURFACE** ppzSurface);

#endif
