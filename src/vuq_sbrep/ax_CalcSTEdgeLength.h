// The length of an STEdge: the summed lengths of the 3D curves of its UV
// curves' edges, each over its whole parameter range; a UV curve listed
// twice counts twice and directions play no part.
#ifndef AX_CALC_STEDGE_LENGTH_H
#define AX_CALC_STEDGE_LENGTH_H

#include "hdr/ax_ElementRecord.h"

// adTol: the calculation tolerances (ax_GetTol), handed to the curve
// length. 0, *pdLength written; 99 a null length or a failed step (logged),
// *pdLength untouched. Reads only.
int ax_CalcSTEdgeLength(const double adTol[3], AX_ELEMENT* pzSTEdge, double* pdLength);

#endif
