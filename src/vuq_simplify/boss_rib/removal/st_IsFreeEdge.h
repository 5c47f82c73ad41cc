// Whether an edge has exactly one face. False also when its faces cannot be
// read (logged).
#ifndef ST_IS_FREE_EDGE_H
#define ST_IS_FREE_EDGE_H

#include "hdr/ax_ElementRecord.h"

bool st_IsFreeEdge(AX_ELEMENT* pzEdge);

#endif
