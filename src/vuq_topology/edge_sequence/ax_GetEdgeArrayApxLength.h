// The approximate length of a chain of edges.
#ifndef AX_GET_EDGE_ARRAY_APX_LENGTH_H
#define AX_GET_EDGE_ARRAY_APX_LENGTH_H

#include "hdr/ax_ElementRecord.h"

// The sum of the edge curves' lengths measured by chords through pass
// points; 0 for no edge. adTol the current model's calculation tolerances.
// 0; 1 null argument ("NULL pointer"); 11 an edge curve; 12 a length.
int ax_GetEdgeArrayApxLength(const double adTol[3], int nEdge, AX_ELEMENT* const apzEdge[], double* pdLength);

#endif
