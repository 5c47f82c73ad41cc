// The size of a chain of edges: the diagonal of the box of its control
// points, scaled.
#ifndef AX_CALCULATE_DIAGONAL_LENGTH_OF_LOOP_BOX_H
#define AX_CALCULATE_DIAGONAL_LENGTH_OF_LOOP_BOX_H

#include "hdr/ax_ElementRecord.h"

// dFactor times the diagonal of the union of the edge curves' control-point
// boxes (each widened by the coincidence tolerance); 0 for no edge. adTol
// the current model's calculation tolerances. 0; 1 null argument ("NULL
// pointer"); 11 an edge curve; 12 a box.
int ax_CalculateDiagonalLengthOfLoopBox2(const double adTol[3], int nEdge, AX_ELEMENT* const apzEdge[],
                                         double dFactor, double* pdLength);
// With the factor 1.5.
int ax_CalculateDiagonalLengthOfLoopBox(const double adTol[3], int nEdge, AX_ELEMENT* const apzEdge[],
                                        double* pdLength);

#endif
