// Projection of a 3D curve onto faces of the current body as new isolated
// edges (no UV curves, in no loop) that lie on the faces and meet existing
// vertices and edges where the curve does; dividing the faces by them is
// the caller's business.
//
// Output arrays come from ax_calloc and are the caller's (ax_free); entry k
// of the face array is the face edge k lies on. Every out-argument may be
// null; an array not asked for is freed inside. On failure nothing is
// written to them, and edges made before the failure stay in the body.
#ifndef AX_PROJECT_CURVE_ONTO_FACES_H
#define AX_PROJECT_CURVE_ONTO_FACES_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

#include <array>
#include <utility>
#include <vector>

// adTol: [0] the length below which a piece is not kept, [1] parameter and
// vector tolerance, [2] distance tolerance.

// The curve (not consumed) projected onto the target faces where it lies
// within dMaxDist of them; edges the pieces end on are split there. A
// stretch over no target face leaves a null edge and a null face. The
// break-point list (replaced) holds one entry per edge and one more: the
// start of each edge, then the end of the last: (none, 0) at the ends of a
// projected piece; within a chain of boundary-edge copies, the previous
// chain edge and its curve's parameter at the shared vertex. 0, or 99.
int ax_ProjectCurveOntoFaces(const double adTol[3], double dMaxDist, NW_CURVE* pzCurve,
                             const std::vector<AX_ELEMENT*>& vecTargetFace, int* pnEdge, AX_ELEMENT*** pppzEdge,
                             AX_ELEMENT*** pppzFace, std::vector<std::pair<AX_ELEMENT*, double>>* pvecBreakPoint);

// The curve (not consumed) walked over the shell from pzFirstFace, with no
// distance limit. With bBreakEdges the edges that pieces end on are split,
// and a piece running along the boundary between two vertices becomes
// copies of the boundary edges between them (or a rough geodesic chain
// when the vertices share no face). pReserved is not read. 0; 1 the walk
// failed; 99.
int ax_ProjectCurveOntoFacesAlongShell(const double adTol[3], NW_CURVE* pzCurve, AX_ELEMENT* pzFirstFace,
                                       int bBreakEdges, void* pReserved, int* pnEdge, AX_ELEMENT*** pppzEdge,
                                       AX_ELEMENT*** pppzFace);

// A cubic spline through the points (at least two, not all coincident)
// walked as ax_ProjectCurveOntoFacesAlongShell does. 0; 1 the projection
// failed; 99.
int ax_MakeEdgesOnFacesFromPoints(const double adTol[3], const std::vector<std::array<double, 3>>& vecCoord,
                                  AX_ELEMENT* pzFirstFace, int bBreakEdges, int* pnEdge, AX_ELEMENT*** pppzEdge,
                                  AX_ELEMENT*** pppzFace);

// The spline through the points at their chord-length parameters scaled
// to [0, 1] (optional out, from ax_calloc). Throws when there are fewer
// than two points or their chord length is not above dZeroTol.
void st_MakeCurveFromPoints(double dZeroTol, const std::vector<std::array<double, 3>>& vecCoord,
                            NW_CURVE** ppzCurve, double** ppdParam);

#endif
