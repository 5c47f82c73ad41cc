// The convexity of an SEdge, which the recognition steps read to tell ribs
// and bosses from grooves and holes: a sharp SEdge judged from the faces
// along its B-rep edges, a fillet SEdge from the convexity its fillet
// faces record, a chamfer SEdge from the edge along one side of each
// chamfer face.
#ifndef AX_CHECK_SEDGE_CONVEXITY_H
#define AX_CHECK_SEDGE_CONVEXITY_H

#include "vuq_sbrep/ax_SbrepTypes.h"

// *peType: 0 smooth (within dAngleTol degrees), 1 convex, 2 concave, 3
// mixed (its edges or faces disagree), -1 not decided: an SEdge of another
// type, an edge or face that cannot be judged, or a check that failed (the
// failure is logged). 0, or 99 without SEdge or output or when the type
// cannot be read. dTol is not used by any check.
int ax_CheckSEdgeConvexity(AX_ELEMENT* pzSEdge, double dTol, double dAngleTol, int* peType);

#endif
