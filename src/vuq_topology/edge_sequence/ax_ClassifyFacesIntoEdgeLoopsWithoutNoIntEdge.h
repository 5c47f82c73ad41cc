// The boundary loops of a set of faces, group by group: faces hang
// together through edges that they alone share (two faces, curve not
// degenerate), and the boundary edges of each such group are classified
// into closed loops.
#ifndef AX_CLASSIFY_FACES_INTO_EDGE_LOOPS_WITHOUT_NO_INT_EDGE_H
#define AX_CLASSIFY_FACES_INTO_EDGE_LOOPS_WITHOUT_NO_INT_EDGE_H

#include "hdr/ax_ElementRecord.h"

// The loops of all groups, group after group (groups in the order of their
// first face's label, see the source), as ax_ClassifyEdgesIntoEdgeLoops in
// closed-only mode gives them; the edge arrays only when the sizes are
// asked for too. The caller frees each edge array and both arrays with
// ax_free. 0; 99 for every failure (a null count, faces missing or null, a
// failed step), after logging under the function's name; a failure hands
// out nothing.
int ax_ClassifyFacesIntoEdgeLoopsWithoutNoIntEdge(int nFace, AX_ELEMENT** apzFace, int* pnLoop, int** ppnLoopSize,
                                                  AX_ELEMENT**** ppapzLoopEdge);

#endif
