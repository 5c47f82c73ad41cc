// Per-uv-curve callback: keeps a copy of the surface of the face across
// the uv curve, as it was before any change (the first copy of a face
// stays). The map owns its surfaces.
#ifndef ST_STORE_FACE_NBF_MAP_H
#define ST_STORE_FACE_NBF_MAP_H

#include "vuq_simplify/fillet_intersection/sp_FilletFaceIntersectionRecords.h"

#include <cstdint>
#include <map>

using SP_FACE_SURFACE_MAP = std::map<int, NF_SURFACE*>;

// A list visitor: lMap is the address of an SP_FACE_SURFACE_MAP.
int st_StoreFaceNbfMap(AX_ELEMENT* pzUvc, int64_t lMap);

#endif
