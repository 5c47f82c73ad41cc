// SFaces: regions of B-rep faces of one shell that together look like one
// smooth surface, bounded by SLoops. An SFace holds its SLoops in the
// order they were added and its SGeometry: faces with senses, or
// degenerated (a region without faces of its own).
//
// Results: 0 done; 99 a check or a called function failed (logged under the
// function's name), and nothing has changed then; -1 where a function says
// so. Sets of SFaces and SEdges handed out are in ascending element id.
// Arrays handed out are ax_calloc blocks freed with ax_free; two-level
// results are an array of sizes and an array of arrays, each inner array
// freed too. Outputs that may be null are written only when given.
#ifndef AX_HANDLE_SFACE_H
#define AX_HANDLE_SFACE_H

#include "vuq_sbrep/ax_SbrepTypes.h"

// A new SFace on the body without SLoops and SGeometry.
int ax_CreateEmptySFace(AX_ELEMENT* pzBody, AX_ELEMENT** ppzSFace);
// Deletes the SFace with its SLoops and their STEdges; unless
// fKeepSGeometry its SGeometry, unless fKeepSEdges the SEdges left without
// STEdge (with their STVertices and unused SVertices). A null handle is
// nothing to do; *ppzSFace is null afterwards.
int ax_DeleteSFace(int fKeepSGeometry, int fKeepSEdges, AX_ELEMENT** ppzSFace);
// Appends the SLoop (of the same body) to the SFace's SLoops.
int ax_AddSFaceSLoop(AX_ELEMENT* pzSFace, AX_ELEMENT* pzSLoop);
int ax_GetSFaceAllSLoop(AX_ELEMENT* pzSFace, int* pnSLoop, AX_ELEMENT*** papzSLoop);
int ax_GetSFaceSGeometry(AX_ELEMENT* pzSFace, AX_ELEMENT** ppzSGeometry);
// Links an SGeometry of the same body; a former one is only unlinked.
int ax_SetSFaceSGeometry(AX_ELEMENT* pzSFace, AX_ELEMENT* pzSGeometry);
// The faces and senses (forward ones first); none for a degenerate SFace
// or one without SGeometry.
int ax_GetSFaceAllFace(AX_ELEMENT* pzSFace, int* pnFace, AX_ELEMENT*** papzFace, int** paeFaceDir);
// The one SFace of the face; -1 and null when none or several list it.
int ax_GetFaceSFace(AX_ELEMENT* pzFace, AX_ELEMENT** ppzSFace);
// The same with the face's sense in it.
int ax_GetFaceSFace2(AX_ELEMENT* pzFace, AX_ELEMENT** ppzSFace, int* peSense);
int ax_GetElementAllSFace(AX_ELEMENT* pzElement, int* pnSFace, AX_ELEMENT*** papzSFace);
// The SFaces of the shell's faces.
int ax_GetShellAllSFace(AX_ELEMENT* pzShell, int* pnSFace, AX_ELEMENT*** papzSFace);
// Every SFace of a body, in the body's attribute order.
int ax_GetBodyAllSFace(AX_ELEMENT* pzBody, int* pnSFace, AX_ELEMENT*** papzSFace);
int ax_GetSFaceBody(AX_ELEMENT* pzSFace, AX_ELEMENT** ppzBody);
int ax_IsSFaceDegenerated(AX_ELEMENT* pzSFace, int* pbDegenerated);
// A new SGeometry of the faces (or degenerated) replaces the old one,
// which is deleted once the new one is in place; a refused update keeps
// the old geometry.
int ax_UpdateSFaceBrep(AX_ELEMENT* pzSFace, int nFace, AX_ELEMENT* const* apzFace, const int* aeFaceDir);
int ax_UpdateSFaceDegenerate(AX_ELEMENT* pzSFace);

// The SFaces on the other side of the SFace's STEdges (itself included
// when one of its SEdges runs between two of its own STEdges).
int ax_GetSFaceAllConnectedSFaces(AX_ELEMENT* pzSFace, int* piNumSurrounding, AX_ELEMENT*** papzSurrounding);
// The given SFaces (each once) in groups connected through given SFaces
// only; group k holds the smallest id not in the groups before.
int ax_ClassifySFacesIntoConnectedSFaces(int nSFace, AX_ELEMENT* const* apzSFace, int* pnGroup, int** panGroupSize,
                                         AX_ELEMENT**** papapzGroup);
// The STEdges of all SLoops, SLoop after SLoop, each in loop order.
int ax_CollectAllSTEdgeInSFace(AX_ELEMENT* pzSFace, int* pnSTEdge, AX_ELEMENT*** papzSTEdge);
// The non-degenerate SEdges used by the SFaces.
int ax_CollectAllSEdgeInSFaces(int nSFace, AX_ELEMENT* const* apzSFace, int* piNumAllSEdge,
                               AX_ELEMENT*** papzAllSEdge);
// The loops of SEdges that bound the group of SFaces (each given SFace
// counted once), each in the direction of the group's SLoops.
int ax_GetBoundaySEdgeLoopsOfConnectedSFaces(int nSFace, AX_ELEMENT* const* apzSFace, int* piNumLoop,
                                             int** panLoopSize, AX_ELEMENT**** papapzLoop);

// Deletes every SFace reached from the shell's faces, with its SGeometry,
// SLoops, STEdges and the SEdges, STVertices, SVertices left unused.
int ax_ClearSbrepStructureInShell(AX_ELEMENT* pzShell);
// The same for every shell of the body; afterwards every remaining
// attribute of the seven S-element kinds is deleted too. With fFillet the
// fillet, fillet-corner and fillet-face attributes go as well.
int ax_ClearSbrepStructureInBody(AX_ELEMENT* pzBody, int fFillet);

#endif
