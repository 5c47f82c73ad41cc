// Putting a face back on the base surface it had before its seam was
// turned: the uv curves made in the turned parameters are made again in the
// old ones, so the face stays usable for the seam steps after it.
#ifndef SM_PUT_BACK_BASE_SURFACE_H
#define SM_PUT_BACK_BASE_SURFACE_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// pzSaved (a copy is stored) becomes the face's base surface and the face's
// uv curves are computed from its edges (ax_stfcpu). 0; the code of
// ax_ReplaceFaceBaseSurface, or 4 when the uv curves could not all be made
// (logged).
int sm_PutBackBaseSurface(AX_ELEMENT* pzFace, const NF_SURFACE* pzSaved);

#endif
