// Closing a long, narrow opening of a shell bounded by one closed chain of
// free edges: the chain is split into two sides, one side is chosen as the
// target, the edges of both are cut to pair one to one, and the faces of
// the other side are moved onto the target edges.
#ifndef AX_FILL_FREE_EDGES_BY_MOVING_FACES_H
#define AX_FILL_FREE_EDGES_BY_MOVING_FACES_H

#include "hdr/ax_ElementRecord.h"

// apzEdge: the nEdge free edges of the chain. 0; 1 the chain could not be
// simplified nor copied; 11 the sample records; 12 sampling an edge; 13 the
// temporary loop; 21 the split into two sides (also "cannot divide the
// loop at appropriate position"), the movement range, the choice of the
// target or the cutting; 23 cleaning the temporary loop; 24 deleting it;
// 15 the alignment; 99.
int ax_FillFreeEdgesByMovingFaces(const double adTol[3], int nEdge, AX_ELEMENT** apzEdge);

// The sum of the curve lengths of all edges of the face. 0; 1 null output
// ("NULL pointer"); 11 collecting the edges; 12 an edge curve; 13 a length.
int ax_CalcTotalEdgeLengthOfFace(AX_ELEMENT* pzFace, double* pdLength);
// The sum over the faces (0 for none). 0; 1 null output; 11 a face failed.
int ax_CalcTotalEdgeLengthOfFaces(int nFace, AX_ELEMENT** apzFace, double* pdLength);

#endif
