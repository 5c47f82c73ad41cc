// Where a uv-curve starts and ends in the order of its loop: its sense
// (ax_getdir), its edge, the first and last vertex, the end points and the
// tangents, which point along the loop.
#ifndef AX_GET_UVC_INFO_IN_LOOP_H
#define AX_GET_UVC_INFO_IN_LOOP_H

#include "hdr/ax_ElementRecord.h"

// Every output may be null. 0; 11 the sense (any non-zero result of
// ax_getdir); 12 the edge; 13 the edge's curve; 14 the start point or
// tangent; 15 the end point or tangent; 16 the vertices. Outputs are
// written only on success.
int ax_GetUvcInfoInLoop2(AX_ELEMENT* pzUvc, int* piDir, AX_ELEMENT** ppzEdge, AX_ELEMENT** ppzFirstVertex,
                         AX_ELEMENT** ppzLastVertex, double adStartPoint[3], double adEndPoint[3],
                         double adStartTangent[3], double adEndTangent[3]);
int ax_GetUvcInfoInLoop(AX_ELEMENT* pzUvc, int* piDir, AX_ELEMENT** ppzEdge, AX_ELEMENT** ppzFirstVertex,
                        AX_ELEMENT** ppzLastVertex, double adStartPoint[3], double adEndPoint[3]);

#endif
