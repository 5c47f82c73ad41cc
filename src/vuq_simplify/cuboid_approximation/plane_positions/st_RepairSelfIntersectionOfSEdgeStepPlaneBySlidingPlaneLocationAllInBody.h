// Sliding of the step planes of S-edges: step planes of one axis that
// stand too close together, or cross each other's regions, are gathered
// into chains of connected S-edges and the chains are placed equally
// spaced around their mean position.
#ifndef ST_REPAIRSELFINTERSECTIONOFSEDGESTEPPLANEBYSLIDINGPLANELOCATIONALLINBODY_H
#define ST_REPAIRSELFINTERSECTIONOFSEDGESTEPPLANEBYSLIDINGPLANELOCATIONALLINBODY_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/KspACPlaneInterference.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/KspACOrderings.h"

#include <utility>
#include <vector>

struct SP_APPROXIMATE_CUBOID_OPTION;

// Changes plane positions and the S-brep plane data of S-edges only. 0, or
// 99 when the plane lists or the closest planes cannot be made.
int st_RepairSelfIntersectionOfSEdgeStepPlaneBySlidingPlaneLocationAllInBody(_AX_BODY* pzBody, _AX_BODY* pzApxBody,
                                                                             const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                                                             bool bCheckSelfIntersection,
                                                                             bool bRepairConflictingNormal);

// (S-edge, end) where the end is AX_CON_START or AX_CON_END.
using ST_SEDGE_END = std::pair<AX_ELEMENT*, int>;

// The S-edges that continue pzSEdge at its end eEnd, each with its end that
// lies at another S-vertex. 0, or 99.
int st_GetSEdgeConnectingSedge(AX_ELEMENT* pzSEdge, int eEnd, std::vector<ST_SEDGE_END>* pvConnecting);

// Groups the records (all of direction bAscending) into chains of S-edges
// connected through S-vertices. 0, or 99 after an exception.
int st_MakeConnectedSEdgeGroup(const std::vector<vuq::ST_PLANE_SORT_DATA>& vRecord, bool bAscending,
                               const vuq::ST_PLANE_ITEMS& vPlane, std::vector<vuq::ST_SEDGE_GROUP>* pvGroup);

// The two step planes stand in an order along their axis that contradicts
// the order of their neighbouring planes; false after an exception.
bool st_Is2SEdgePairWithInconsistency(_AX_BODY* pzApxBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                      const vuq::ST_PLANE_VALIDATION_DATA* pzA, const vuq::ST_PLANE_SORT_DATA& zA,
                                      const vuq::ST_PLANE_VALIDATION_DATA* pzB, const vuq::ST_PLANE_SORT_DATA& zB);

#endif
