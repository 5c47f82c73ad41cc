// Where a vertex on degenerate edges should lie: the mean of the pole
// points of the surfaces it reaches through those edges.
#ifndef HL_CALC_VTX_COD_FROM_SURFACE_POLES_H
#define HL_CALC_VTX_COD_FROM_SURFACE_POLES_H

#include "hdr/ax_ElementRecord.h"

// *pnDegenEdge the degenerate edges around the vertex (0: nothing else is
// written); adPole their mean pole point. The optional outputs (null: not
// wanted): *pnContrib the number of UV curves that gave a pole point, and
// arrays (from ax_calloc, the caller frees them with ax_free) holding per
// contribution its degenerate edge, the UV curve's boundary flag, its
// trimmed surface and its face. 0; -1 no UV curve gave a pole point; 1 a
// required argument null ("NULL pointer"); 2 the degenerate edges; 11 the
// UV curves of one; 12 a pole point; 99 no room for the arrays.
int hl_CalcVtxCodFromSurfacePoles(AX_ELEMENT* pzVertex, int* pnDegenEdge, AX_ELEMENT*** pppzDegenEdge,
                                  double adPole[3], int* pnContrib = nullptr, int** ppiFlag = nullptr,
                                  AX_ELEMENT*** pppzTSur = nullptr, AX_ELEMENT*** pppzFace = nullptr);

#endif
