// A fillet face that knows one end edge gets it in the first slot from the
// readers; this puts it in the second slot when it lies at the second end,
// so that consecutive faces of a fillet compare their end edges slot by
// slot. The side parts are (first, last) uv-curve pairs.
#ifndef ST_ADJUST_END_EDGE_POS_H
#define ST_ADJUST_END_EDGE_POS_H

#include "hdr/ax_ElementRecord.h"

// Acts only when the first slot holds an edge and the second is empty. 0;
// 1 a null pair or missing side parts; 99 when a loop query fails.
int st_AdjustEndEdgePos(int iCircularDir, int nSide1Part, AX_ELEMENT* const* apzSide1Part, int nSide2Part,
                        AX_ELEMENT* const* apzSide2Part, AX_ELEMENT* apzEndEdge[2]);

#endif
