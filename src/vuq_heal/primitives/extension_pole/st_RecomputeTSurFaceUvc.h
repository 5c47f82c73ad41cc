// The uv curves of every face on a trimmed surface, made again on its
// current geometry after the surface was replaced.
#ifndef ST_RECOMPUTE_TSUR_FACE_UVC_H
#define ST_RECOMPUTE_TSUR_FACE_UVC_H

#include "hdr/ax_ElementRecord.h"

// 0; 1 the face list; else the first failing face's ax_stfcpu code.
int st_RecomputeTSurFaceUvc(AX_ELEMENT* pzTSur);

#endif
