// How far the image of a UV curve on its face's surface strays from the
// curve of its edge.
#ifndef AX_CHECK_GAP_BETWEEN_EDGE_AND_UV_H
#define AX_CHECK_GAP_BETWEEN_EDGE_AND_UV_H

#include "hdr/ax_ElementRecord.h"

// *pbGap 1 when the largest distance between the edge's curve and the
// image (measured both ways) exceeds dTol; then pdParam gets the parameter
// on the edge's curve where it occurs, adPoint the image's point there and
// pdGap its size (each may be null). A gap within dTol reports gap 0. A
// degenerate UV curve has no gap (optional outputs untouched). 0; 1 "NULL
// pointer"; 4 tolerances; 5 degenerate flag; 11 the UV curve's data (no
// surface, edge curve or 2D geometry of status 1); 21 the measurement.
int ax_CheckGapBetweenEdgeAndUv(AX_ELEMENT* pzUvc, double dTol, int* pbGap, double* pdParam, double adPoint[3],
                                double* pdGap);

#endif
