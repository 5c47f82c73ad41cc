// The filling that keeps isolated edges lives with the rest of the free-edge
// filling.
#ifndef AX_FILL_FREE_EDGES_WITHOUT_CLEANING_WF2_H
#define AX_FILL_FREE_EDGES_WITHOUT_CLEANING_WF2_H

#include "vuq_simplify/free_edge_filling/ax_FillFreeEdges.h"

#endif
