// Frees both curves of a uv-geometry holder (each change prepared first).
// 0; 99 "NULL pointer" for a null holder.
#ifndef AX_FREE_UV_GEOM_GEOMETRY_H
#define AX_FREE_UV_GEOM_GEOMETRY_H

#include "hdr/ax_ElementRecord.h"

int ax_FreeUVGeomGeometry(AX_ELEMENT* pzUVGeom);

#endif
