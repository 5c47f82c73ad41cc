// Vertices at degenerate points: the body's degenerate curves are created,
// then every vertex on a degenerate point of a surface is placed on it.
#ifndef AX_REFINE_VERTEX_COD_ON_DGN_IN_BODY_H
#define AX_REFINE_VERTEX_COD_ON_DGN_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// Failing vertices are logged and the others go on. 0; 11 tolerances; 13
// the degenerate curves; 14 the vertex walk.
int ax_RefineVertexCodOnDgnInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model; the visit's code.
int ax_RefineVertexCodOnDgnAll();

#endif
