// Polygon meshes of a body made of triangles, for target systems that take
// nothing else.
#ifndef AX_TRIANGULATE_MESH_IN_BODY_H
#define AX_TRIANGULATE_MESH_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// A B-rep body holds no polygon mesh: 0 with nothing done. 1 for a null
// body, 99 when its comp rep cannot be read; AX_RC_NOT_AVAILABLE for a
// body with polygon data (not built yet).
int ax_TriangulateMeshInBody(_AX_BODY* pzBody);

#endif
