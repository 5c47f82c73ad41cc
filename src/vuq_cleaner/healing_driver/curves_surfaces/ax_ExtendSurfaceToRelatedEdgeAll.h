// Surfaces extended to their related edges (extension kind 0, level 0, UV curves on sides kept).
// bTrim: trim closed free-form surfaces at their seam first (the healing
// step passes 1 when switch TRIM_SURFACE is 0).
#ifndef AX_EXTEND_SURFACE_TO_RELATED_EDGE_ALL_H
#define AX_EXTEND_SURFACE_TO_RELATED_EDGE_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_ExtendSurfaceToRelatedEdgeInBody(AX_ELEMENT* pzBody, int bTrim);
int ax_ExtendSurfaceToRelatedEdgeAll(int bTrim);

#endif
