// Vertex positions recalculated from their edges and surfaces, in a body or
// in all loaded bodies.
#ifndef AX_STVXCD_H
#define AX_STVXCD_H

#include "hdr/ax_ElementRecord.h"

// 0; -100 a vertex that may not change (left alone, nothing recorded);
// otherwise the failing callee's code, recorded under its name.
int st_RecalcCodOfVtx(AX_ELEMENT* pzVertex);
// Every vertex of the body in list order, error mode 0: a vertex that
// may not change is no failure of the walk.
int ax_RecalcVertexCodInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model, error mode 0.
int ax_stvxcd();

#endif
