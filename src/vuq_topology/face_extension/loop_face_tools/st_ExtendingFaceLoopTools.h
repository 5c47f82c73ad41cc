// Small services of the extending face's methods: an outward curve at a
// loop corner, the new boundary as one closed chain of directed edges, and
// the surface-of-revolution test. adTol: the calculation tolerances.
#ifndef ST_EXTENDING_FACE_LOOP_TOOLS_H
#define ST_EXTENDING_FACE_LOOP_TOOLS_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"
#include "vuq_topology/illegal_face/KtpDirectedEdge.h"

#include <vector>

// Walking directions around a loop.
enum : int { ST_WALK_FORWARD = 1, ST_WALK_BACKWARD = -1 };
// Terminals of an edge.
enum : int { ST_EDGE_START = 1, ST_EDGE_END = 2 };

// The unit vector at the edge's start (iTerminal 1) or end (anything else)
// pointing into the edge, and the terminal point. 0; 99 after a logged
// failure ("cannot get direction" for a vanishing derivative).
int st_GetEdgeTerminalVector(const double adTol[3], AX_ELEMENT* pzEdge, int iTerminal, double adPoint[3],
                             double adVector[3]);

// Walking the loop of pzStartUvc from it (iWalk 1 along the loop, -1
// against it), the first corner vertex from which a curve on the face's
// surface, leaving along the corner's bisector, does not cross the face's
// loops: *pbFound, *ppzVertex and *ppzCurve (the caller's, nwFreNbs). The
// first corner is tried only when nearly straight (175 degrees or more);
// the walk ends, not found, at pzStopVertex. dTol: the shortest curve
// accepted and the tolerance of the crossing test. 0; 99 (logged).
int st_SearchRefOutwardCurveInLoop(const double adTol[3], double dTol, AX_ELEMENT* pzStartUvc, int iWalk,
                                   AX_ELEMENT* pzStopVertex, bool* pbFound, AX_ELEMENT** ppzVertex,
                                   NW_CURVE** ppzCurve);

// The directed edges as one closed chain: pairs of one edge in opposite
// senses cancel, the rest is chained from the first by element id. 0 with
// the chain in *pvOut; -1 when nothing remains after cancelling or edges
// remain outside the chain (*pvOut unchanged); 99 (logged: "Couldn't make
// loop", "Couldn't find next edge in loop").
int st_MakeDirectedClosedLoop(const std::vector<vuq::KtpDirectedEdge>& vIn, std::vector<vuq::KtpDirectedEdge>* pvOut);

// Whether the surface is a cylinder, cone, sphere, torus or surface of
// revolution. A failure is logged and raised.
bool st_IsRevSurf(NF_SURFACE* pzSurface);

#endif
