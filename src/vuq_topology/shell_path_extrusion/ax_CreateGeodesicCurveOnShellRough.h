// A chain of new edges joining two points of faces of one shell along the
// B-rep: straight lines in the UV space of a face and pieces of B-rep
// edges, over a graph of the two points, the vertices near them and the
// edges of their faces. No tessellation is needed.
#ifndef AX_CREATE_GEODESIC_CURVE_ON_SHELL_ROUGH_H
#define AX_CREATE_GEODESIC_CURVE_ON_SHELL_ROUGH_H

#include "vuq_topology/shell_path_extrusion/st_EdgeIntersectionData.h"

#include "hdr/ax_ElementRecord.h"

#include <vector>

// The points are UV points of their faces. *pbConnectable 1 when the
// shortest route over the graph is no longer than dLimit; then the outputs
// (replaced) hold the new isolated edges from the start to the target, one
// per step of the route, with their own vertices, the face each runs on,
// and the edge crossings of the steps from a point onto an edge. Faces on
// different shells: 0 with *pbConnectable 0. 0; 99 (a null output or a
// failed step), logged as "st_CreateGeodesicCurveOnShellRough"; edges made
// before a failure stay.
int ax_CreateGeodesicCurveOnShellRough(AX_ELEMENT* pzStartFace, const double adStartUv[2], AX_ELEMENT* pzTargetFace,
                                       const double adTargetUv[2], double dLimit, int* pbConnectable,
                                       std::vector<AX_ELEMENT*>* pvEdge, std::vector<AX_ELEMENT*>* pvFace,
                                       std::vector<vuq_shell_path::EdgeIntersectionData>* pvIntData);

#endif
