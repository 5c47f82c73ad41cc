// Removal of a chain of edges from one loop of a face, with the gap in the
// loop closed again: by new connecting edges (a line, two continued
// neighbour curves meeting at a corner, or one continued neighbour that
// trims the other), by merging the two end vertices when the gap is within
// the UV tolerance, or, in the round form, by one curve tangent to both ends
// of the chain. The current body changes in place; a later failure keeps
// the earlier changes (callers that need an undo work on a trial body).
#ifndef AX_REMOVE_EDGES_WITH_FIX_H
#define AX_REMOVE_EDGES_WITH_FIX_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

#include <array>
#include <set>
#include <vector>

class KxmAutoNwCurvArray;

// adTol the calculation tolerances. dAngle in degrees: a two-curve
// connection meeting at a sharper corner is refused; 0 or less switches the
// test off. 0 done; -1 the edges cannot be removed this way (no single loop
// holds them, they are not one run of it, or no connecting curve could be
// built); 99 an error ("err input" for no edges).
int ax_RemoveEdgesWithFix(const double adTol[3], double dAngle, int nEdge, AX_ELEMENT* const* apzEdge);
// dAngle -1.
int ax_RemoveEdgesWithFix(const double adTol[3], int nEdge, AX_ELEMENT* const* apzEdge);
// A chain of at least two edges replaced by one round curve tangent to it at
// both ends (the line between them when no round curve is valid).
// *ppzNewEdge (may be null) the last edge made. 0; -1; 99 ("err input" for
// fewer than two edges).
int ax_RemoveEdgesWithRoundFix(const double adTol[3], int nEdge, AX_ELEMENT* const* apzEdge,
                               AX_ELEMENT** ppzNewEdge);

// ---- Steps, declared for their tests ----

using StUvPoint = std::array<double, 3>;
using StUvcChain = std::vector<AX_ELEMENT*>;

// The one loop all edges share and its face. 0; -1 none or several; 99.
int st_GetLoopAndFace(int nEdge, AX_ELEMENT* const* apzEdge, AX_ELEMENT** ppzLoop, AX_ELEMENT** ppzFace);
// The edges' UV curves in the loop, in loop order, and the pair around them
// (bBorder 0: the non-degenerate UV curves before and after the chain; 1:
// the chain's own first and last). 0; -1 not one run of the loop; 99.
int st_GetNeighbourUVCurve(int nEdge, AX_ELEMENT* const* apzEdge, AX_ELEMENT* pzLoop, int bBorder,
                           AX_ELEMENT* apzNbrUVCurve[2], StUvcChain* pChain);
// The connecting curves of a gap between azPntEnd2D[0] and [1] (in loop
// order), and the UV curves they replace. bRound: the round curve first,
// else the two-curve trials; the line last. 0; -1 none is valid; 99.
int st_CreateConnectCurve(const double adTol[3], double dAngle, AX_ELEMENT* pzFace,
                          const StUvPoint azPntEnd2D[2], const StUvcChain& vChain, int bRound,
                          StUvcChain* pRemove, int* piNumNewUVCurve, KxmAutoNwCurvArray* papzNewCurve2D);
// True when the 2D curve crosses a boundary curve of the face other than
// those of the skip set and other than at its ends where they lie on a
// contact point; an error counts as a crossing.
bool st_IsIntersectInFace(const double adTol[3], const double adUvTol[3], NW_CURVE* pzCurve2D, AX_ELEMENT* pzFace,
                          const std::set<AX_ELEMENT*>& zSkip, const StUvPoint azPntEnd2D[2]);
// True when the loop of the replaced UV curves, with the polyline through
// the points in their place, keeps its orientation and its containment of
// and by the face's other loops; an error counts as invalid.
bool st_IsUVPointInSurface(const double adTol[3], AX_ELEMENT* pzFace, const std::vector<StUvPoint>& vzAddUV,
                           const StUvcChain& vpzReplaceUVCurve);
// The crossing of P0 + s·D0 with P1 + r·D1. 0; -1 parallel; 99.
int st_CalcIntersect2UVLines(const double adTol[3], const StUvPoint azPntEnd2D[2],
                             const StUvPoint azVecTangent2D[2], StUvPoint* pzCrossPoint2D);

#endif
