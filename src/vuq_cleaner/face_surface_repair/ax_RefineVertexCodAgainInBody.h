// After the surfaces of faces were fitted to their boundary edges, vertices
// of status 2 are placed again where their edges and faces meet and the
// edge ends follow them; vertices at a pole and vertices already out of
// place before (by the model's edge-terminal tolerances) are left.
#ifndef AX_REFINE_VERTEX_COD_AGAIN_IN_BODY_H
#define AX_REFINE_VERTEX_COD_AGAIN_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// Every loaded body of the current model; the walk's code.
int ax_RefineVertexCodAgainAll();
// Every vertex of the body (error mode 0). 0; 11 the tolerances; 12 the walk.
int ax_RefineVertexCodAgainInBody(AX_ELEMENT* pzBody);

#endif
