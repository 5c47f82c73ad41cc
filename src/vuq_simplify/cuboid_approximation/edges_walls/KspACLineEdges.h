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

// Closes an ordered loop of free edges with a new axis-aligned plane face
// whose normal is the axis the loop's neighbour faces do not use (with
// bForce, also the axis of the shortest neighbour edges when all three are
// used); the neighbour faces are rerouted onto the new face's edges.
// Coordinates are rounded to m_nTrimmedPlaneOption places. 0 done or
// nothing to do; -1 the new face cannot be made valid (it is removed
// again); 99 (logged).
int st_AddNewSupplementalPlaneAlongLoop(AX_ELEMENT* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, int nEdge,
                                        AX_ELEMENT* const* apzEdge, bool bForce);
// The same for every loop of the body's free fillet work edges; a failing
// loop is logged and the next one tried. 0; 99 when the edges cannot be
// collected or sorted into loops.
int st_AddNewSupplementalPlaneAlongLoopAllInBody(AX_ELEMENT* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                                 bool bForce);

// A debug hook of the S-brep: does nothing. 0.
int sp_DebugSBRep();

#endif
