// Private questions of the S-brep construction about its half-built
// structure: the B-rep elements at one end of an SEdge, the SVertices that
// could serve as that end, what a boundary uv-curve of an SLoop runs into,
// and the sense of a face in a shell. They only read.
//
// An end is 1 (the start) or any other value (the end). Results of the int
// functions: 0 done; 99 a check or a called function failed (logged under
// the function's name); -1 where a function says so. Arrays handed out are
// ax_calloc blocks, written only when there is something to hand out and a
// place was given, freed by the caller with ax_free; lists of candidates
// hold each element once, in the order found.
#ifndef ST_SHELL_SBREP_TERMINAL_H
#define ST_SHELL_SBREP_TERMINAL_H

#include "vuq_element/factory/st_ElementIdOrder.h"

// ---- Ends of SEdges ----
// The terminal face (first face for end 1, else the last), the terminal
// uv-curves, their edges and the chain of vertices across the end.
int st_GetFilletSEdgeTerminalElement(AX_ELEMENT* pzSEdge, int eEnd, AX_ELEMENT** ppzFace, int* pnUvc,
                                     AX_ELEMENT*** papzUvc, int* pnEdge, AX_ELEMENT*** papzEdge, int* pnVertex,
                                     AX_ELEMENT*** papzVertex);
// From the end of the last uv-curve of the side before the end, over the
// terminal uv-curves, to the start of the first uv-curve of the side after.
int st_GetFilletSEdgeTerminalVertices(AX_ELEMENT* pzSEdge, int eEnd, int* pnVertex, AX_ELEMENT*** papzVertex);
// The uv-curve's vertices in the SEdge's sense: swapped for a face used
// against the SEdge.
int st_GetUvcTerminalVerticesOnFilletSEdgeCircumference(AX_ELEMENT* pzUvc, AX_ELEMENT* pzSEdge,
                                                        AX_ELEMENT** ppzStart, AX_ELEMENT** ppzEnd);
// The edge at the end and its vertex there, with that vertex's end code on
// the edge (1 start, 2 end).
int st_GetSharpSEdgeTerminalElement(AX_ELEMENT* pzSEdge, int eEnd, AX_ELEMENT** ppzEdge, AX_ELEMENT** ppzVertex,
                                    int* peVertexEnd);
// The vertices that both ends share.
int st_GetTwoSEdgesContactVertices(AX_ELEMENT* pzSEdge0, int eEnd0, AX_ELEMENT* pzSEdge1, int eEnd1,
                                   int* pnVertex, AX_ELEMENT*** papzVertex);

// ---- Neighbour SVertices ----
// The candidates for the SVertex at the end: through faces, else edges,
// else vertices; none for a degenerate SEdge.
int st_SearchSEdgeNeighborSVertex(AX_ELEMENT* pzSEdge, int eEnd, int* pnSVertex, AX_ELEMENT*** papzSVertex);
int st_SearchFilletSEdgeNeighborSVertexAsFace(AX_ELEMENT* pzSEdge, int eEnd, int* pnSVertex,
                                              AX_ELEMENT*** papzSVertex);
int st_SearchFilletSEdgeNeighborSVertexAsEdge(AX_ELEMENT* pzSEdge, int eEnd, int* pnSVertex,
                                              AX_ELEMENT*** papzSVertex);
int st_SearchFilletSEdgeNeighborSVertexAsVertex(AX_ELEMENT* pzSEdge, int eEnd, AX_ELEMENT** ppzSVertex);
int st_SearchSharpSEdgeNeighborSVertexAsFace(AX_ELEMENT* pzSEdge, int eEnd, int* pnSVertex,
                                             AX_ELEMENT*** papzSVertex);
int st_SearchSharpSEdgeNeighborSVertexAsEdge(AX_ELEMENT* pzSEdge, int eEnd, int* pnSVertex,
                                             AX_ELEMENT*** papzSVertex);
int st_SearchSharpSEdgeNeighborSVertexAsVertex(AX_ELEMENT* pzSEdge, int eEnd, int* pnSVertex,
                                               AX_ELEMENT*** papzSVertex);
// Whether the SVertex stands on exactly the edges of the end's terminal
// uv-curves (degenerate ones left out).
int st_IsSVertexSuitableForSEdgeTerminal(AX_ELEMENT* pzSVertex, AX_ELEMENT* pzSEdge, int eEnd, bool* pbSuitable);

// ---- Boundary uv-curves ----
// The SEdge the uv-curve (of direction eUvcDir in its SLoop) runs into and
// that SEdge's direction against the SLoop; null and 0 for none, -1 when
// its edge belongs to several SEdges.
int st_GetBoundaryUvcRelatedSEdge(AX_ELEMENT* pzUvc, int eUvcDir, AX_ELEMENT** ppzSEdge, int* peSEdgeDir);
// The SVertex the uv-curve runs into; *ppzSVertex is left as it was when
// there is none.
int st_GetBoundaryUvcRelatedSVertex(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzSVertex);
// The SVertex a degenerate SEdge stands at (null for none); other SEdges
// leave *ppzSVertex as it was.
int st_GetDegenSEdgeCorrespondingSVertex(AX_ELEMENT* pzSEdge, AX_ELEMENT** ppzSVertex);
// The sense of the uv-curve's edge within the sharp SEdge's chain;
// *peDir is left as it was when the edge is not in it.
int st_GetSharpSEdgeDirectionAgainstUvc(AX_ELEMENT* pzUvc, AX_ELEMENT* pzSEdge, int* peDir);
// -1 when the partner of the uv-curve bounds side 0 of the fillet SEdge, 1
// side 1; result -1 when it bounds neither.
int st_GetUvcNeighborFilletSEdgeDirection(AX_ELEMENT* pzUvc, AX_ELEMENT* pzSEdge, int* peDir);
// The uv-curves of the temporary loop moved onto the region's faces (in
// reverse order with flipped directions unless bSameDir).
int st_GetUvcArrayWithDirection(AX_ELEMENT* pzTempLoop, const st_ElementIdSet& setRegionFace, bool bSameDir,
                                int* pnUvc, AX_ELEMENT*** papzUvc, int** paeUvcDir);
// The edges of the non-degenerate uv-curves, in order.
int st_GetUvcArrayEdgeArray(int nUvc, AX_ELEMENT* const* apzUvc, int* pnEdge, AX_ELEMENT*** papzEdge);

// ---- Faces in shells ----
// The face's use in the shell, or null; its direction (no use fails).
int st_GetFaceTFaceRelatedToShell(AX_ELEMENT* pzFace, AX_ELEMENT* pzShell, AX_ELEMENT** ppzTFace);
int st_GetFaceDirectionInShell(AX_ELEMENT* pzFace, AX_ELEMENT* pzShell, int* peDir);

// ---- Membership (these raise on failure) ----
bool st_IsElementRelatedToSEdge(AX_ELEMENT* pzElement);
bool st_IsElementRelatedToSVertex(AX_ELEMENT* pzElement);
// A failed type query is logged and answers false.
bool st_IsSBrepAttribute(AX_ELEMENT* pzAttr);
// Both faces circular about one axis (within dTol); fillet radius dRadius
// bounds the radii asked about.
bool st_IsFacePairOfSameSurface(double dTol, double dRadius, AX_ELEMENT* pzFace0, AX_ELEMENT* pzFace1);

#endif
