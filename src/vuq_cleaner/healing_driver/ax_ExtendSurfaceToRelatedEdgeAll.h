// Surfaces extended to their related edges; bNoTrim: switch TRIM_SURFACE is 0.
// Not built yet: both forms refuse with a record naming themselves.
#ifndef AX_EXTEND_SURFACE_TO_RELATED_EDGE_ALL_H
#define AX_EXTEND_SURFACE_TO_RELATED_EDGE_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_ExtendSurfaceToRelatedEdgeInBody(AX_ELEMENT* pzBody, int bNoTrim);
int ax_ExtendSurfaceToRelatedEdgeAll(int bNoTrim);

#endif
