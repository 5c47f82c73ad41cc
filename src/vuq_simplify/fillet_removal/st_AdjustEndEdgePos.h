// The end edges of a fillet face in the order of its direction.
#ifndef ST_ADJUST_END_EDGE_POS_H
#define ST_ADJUST_END_EDGE_POS_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

int st_AdjustEndEdgePos(int iCircularDir, int nSide1Part, AX_ELEMENT* const* apzSide1Part, int nSide2Part, AX_ELEMENT* const* apzSide2Part, AX_ELEMENT* apzEndEdge[2]);

#endif
