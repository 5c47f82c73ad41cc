// Chains of step S-edges whose walls must come out as one.
#ifndef ST_CREATECONSEQUTIVESTEPWALLATTRALLINBODY_H
#define ST_CREATECONSEQUTIVESTEPWALLATTRALLINBODY_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/cuboid_approximation/fillets/st_RemoveFilletCornerAttrInRelatedFace.h"

#include <cstdint>
#include <set>

struct SP_APPROXIMATE_CUBOID_OPTION;

// Every S-edge of the original body not yet met starts a chain; a failing
// S-edge is logged and the others go on. psetVertexId: vertices at which
// S-faces were divided to avoid steps; no chain runs through them. 0; 99
// (logged).
int st_CreateConsequtiveStepWallAttrAllInBody(_AX_BODY* pzBody, _AX_BODY* pzApxBody,
                                              const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                              const std::set<int32_t>* psetVertexId);

// A step S-edge (two ST-edges, both S-faces with one axis and sign, a
// wall face in the approximated body) collects the S-edges continuing its
// step at both S-vertices; a chain of more than one is recorded as one
// consecutive S-edge list. Every S-edge met is entered in *psetVisited.
// 0; 99 (logged).
int st_SetConsequtiveStepWallFromSEdge(AX_ELEMENT* pzSEdge, _AX_BODY* pzBody, _AX_BODY* pzApxBody,
                                       const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, ST_ELEMENT_ID_SET* psetVisited,
                                       const std::set<int32_t>* psetVertexId);

#endif
