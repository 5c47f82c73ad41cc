// Small S-brep helpers of the cuboid approximation and the supplemental
// planes that close loops of free work edges.
#ifndef KSP_AC_LINE_EDGES_H
#define KSP_AC_LINE_EDGES_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

#include <set>

struct SP_APPROXIMATE_CUBOID_OPTION;

using ST_ELEMENT_ID_SET = std::set<AX_ELEMENT*, KelCompareIdElementPtr>;

// Adds the B-rep edges of a sharp S-edge, or the faces of a fillet S-edge,
// to the set; other S-edge types add nothing. 0; 99 (logged).
int st_AddBrepElementRelated2SEdge2Group(AX_ELEMENT* pzSEdge, ST_ELEMENT_ID_SET& setElement);

// A debug hook of the S-brep: does nothing. 0.
int sp_DebugSBRep();

#endif
