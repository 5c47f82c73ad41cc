// Vertices shared by loops that should not share them split into one
// vertex per group of loops.
#ifndef AX_SPLIT_VERTEX_BY_LOOPS_ALL_H
#define AX_SPLIT_VERTEX_BY_LOOPS_ALL_H

#include "hdr/ax_ElementRecord.h"

// Every loaded body of the current model, error mode 0. 0 or the walk's
// own code.
int ax_SplitVertexByLoopsAll();
// Every vertex of the body over a snapshot taken before the first split
// (splitting adds vertices), progress 0 to 100, error mode 0: a vertex
// that fails is logged and the others are still split. 0; 1 "NULL
// pointer"; else the walk's own code.
int ax_SplitVertexByLoopsInBody(AX_ELEMENT* pzBody);

#endif
