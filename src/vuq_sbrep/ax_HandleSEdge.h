// SEdges: the S-brep's edges. A sharp SEdge (type 0) is a chain of B-rep
// edges or 3D curves; a fillet (1) or chamfer (2) SEdge a strip of faces
// seen as an edge, with trim-curve lists along its two sides and at its two
// ends; a degenerate one (3, or -1 for the connectors of the editing
// primitives) has no extent. An SEdge holds its type, its convexity, one
// STVertex per end and its SGeometry; the STEdges that use it are found
// backwards.
//
// Results: 0 done; 99 a check or a called function failed (logged under the
// function's name), and nothing has changed then. Arrays handed out are
// ax_calloc blocks freed with ax_free; curves are copies freed with
// nwFreNbs. Outputs that may be null are written only when given.
#ifndef AX_HANDLE_SEDGE_H
#define AX_HANDLE_SEDGE_H

#include "vuq_sbrep/ax_SbrepTypes.h"

// The trim-curve lists of a fillet or chamfer SEdge, in the order the
// functions take them.
enum : int { AX_SEDGE_SIDE_TRIM_0, AX_SEDGE_SIDE_TRIM_1, AX_SEDGE_TERM_TRIM_0, AX_SEDGE_TERM_TRIM_1,
             AX_SEDGE_TRIM_LISTS };

// A new SEdge of the type on the body.
int ax_CreateEmptySEdge(AX_ELEMENT* pzBody, int eType, AX_ELEMENT** ppzSEdge);
// Deletes the SGeometry, empties the trim-curve lists and writes the type.
int ax_InitializeSEdge(AX_ELEMENT* pzSEdge, int eType);
// "$Type" and "$Convexity"; -1 when not stored.
int ax_GetSEdgeType(AX_ELEMENT* pzSEdge, int* peType);
int ax_GetSEdgeConvexityType(AX_ELEMENT* pzSEdge, int* peType);
int ax_SetSEdgeConvexityType(AX_ELEMENT* pzSEdge, int eType);
int ax_GetSEdgeBody(AX_ELEMENT* pzSEdge, AX_ELEMENT** ppzBody);
// Every SEdge of a body, model or assembly.
int ax_GetBodyAllSEdge(AX_ELEMENT* pzOwner, int* pnSEdge, AX_ELEMENT*** papzSEdge);
// The SEdges whose SGeometry references the element.
int ax_GetElementAllSEdge(AX_ELEMENT* pzElement, int* pnSEdge, AX_ELEMENT*** papzSEdge);
// The STEdges that use the SEdge.
int ax_GetSEdgeAllSTEdge(AX_ELEMENT* pzSEdge, int* pnSTEdge, AX_ELEMENT*** papzSTEdge);
// Deletes the SEdge, with its SGeometry unless fKeepSGeometry, its two
// STVertices (and, with fKeepSVertex 0, an SVertex left unused), then the
// STEdges that used it; fKeepSLoop and fKeepSFace are the flags of those
// STEdge deletions. A null handle is nothing to do; *ppzSEdge is null
// afterwards.
int ax_DeleteSEdge(int fKeepSLoop, int fKeepSFace, int fKeepSVertex, int fKeepSGeometry, AX_ELEMENT** ppzSEdge);

// ---- Ends ----
int ax_GetSEdgeStartSTVertex(AX_ELEMENT* pzSEdge, AX_ELEMENT** ppzSTVertex);
int ax_GetSEdgeEndSTVertex(AX_ELEMENT* pzSEdge, AX_ELEMENT** ppzSTVertex);
// The SVertex of each end asked for; null where there is none.
int ax_GetSEdgeSVertices(AX_ELEMENT* pzSEdge, AX_ELEMENT** ppzStart, AX_ELEMENT** ppzEnd);
// The SVertex (of the same body) at the end; the end's STVertex is made on
// first use and reused afterwards.
int ax_SetSEdgeStartSVertex(AX_ELEMENT* pzSEdge, AX_ELEMENT* pzSVertex);
int ax_SetSEdgeEndSVertex(AX_ELEMENT* pzSEdge, AX_ELEMENT* pzSVertex);

// ---- Geometry ----
int ax_GetSEdgeSGeometry(AX_ELEMENT* pzSEdge, AX_ELEMENT** ppzSGeometry);
// The SGeometry's type, -1 without SGeometry.
int ax_GetSEdgeGeometryType(AX_ELEMENT* pzSEdge, int* peType);
// Links an SGeometry of the same body that fits the SEdge's type; a former
// one is only unlinked.
int ax_SetSEdgeSGeometry(AX_ELEMENT* pzSEdge, AX_ELEMENT* pzSGeometry);

// The readers; without SGeometry 0 and the outputs as they were. The
// edges and curves of a sharp SEdge:
int ax_GetSEdgeAllEdge(AX_ELEMENT* pzSEdge, int* pnEdge, AX_ELEMENT*** papzEdge, int** paeEdgeDir,
                       double* pdStartParam, double* pdEndParam);
int ax_GetSEdgeAll3DCurve(AX_ELEMENT* pzSEdge, int* pnNbc, NW_CURVE*** papzNbc, int** paeNbcDir);
// The faces (forward ones first) and the four trim-curve lists of a fillet
// or chamfer SEdge; each list is read when its count address is given.
int ax_GetSEdgeAllFace(AX_ELEMENT* pzSEdge, int* pnFace, AX_ELEMENT*** papzFace, int** paeFaceDir, int* pnSide0,
                       AX_SBREP_TRIM_CURVE** pazSide0, int* pnSide1, AX_SBREP_TRIM_CURVE** pazSide1, int* pnTerm0,
                       AX_SBREP_TRIM_CURVE** pazTerm0, int* pnTerm1, AX_SBREP_TRIM_CURVE** pazTerm1);
// The same with the lists' UV curves only (null for an entry without);
// a list given a count address needs an array address too, and an empty
// list leaves its array output as it was.
int ax_GetSEdgeAllFaceWithTrimmingUvc(AX_ELEMENT* pzSEdge, int* pnFace, AX_ELEMENT*** papzFace, int** paeFaceDir,
                                      int* pnSide0, AX_ELEMENT*** papzSide0, int* pnSide1, AX_ELEMENT*** papzSide1,
                                      int* pnTerm0, AX_ELEMENT*** papzTerm0, int* pnTerm1, AX_ELEMENT*** papzTerm1);

// The rebuilds: a new SGeometry replaces the old one, which is deleted once
// the new one is in place; the type stays. A refused rebuild keeps the old
// geometry. Edges and curves need a sharp SEdge, faces a fillet or chamfer.
// The chain's parameters come from the first and the last edge (n >= 1).
int ax_UpdateSEdgeBrepByEdge(AX_ELEMENT* pzSEdge, int nEdge, AX_ELEMENT* const* apzEdge, const int* aeEdgeDir);
int ax_UpdateSEdgeBrepByEdgeWithParam(AX_ELEMENT* pzSEdge, int nEdge, AX_ELEMENT* const* apzEdge,
                                      const int* aeEdgeDir, double dStartParam, double dEndParam);
int ax_UpdateSEdgeBrepBy3DCurve(AX_ELEMENT* pzSEdge, int nNbc, const NW_CURVE* const* apzNbc, const int* aeNbcDir);
// Also rewrites the four trim-curve lists.
int ax_UpdateSEdgeBrepByFace(AX_ELEMENT* pzSEdge, int nFace, AX_ELEMENT* const* apzFace, const int* aeFaceDir,
                             int nSide0, const AX_SBREP_TRIM_CURVE* azSide0, int nSide1,
                             const AX_SBREP_TRIM_CURVE* azSide1, int nTerm0, const AX_SBREP_TRIM_CURVE* azTerm0,
                             int nTerm1, const AX_SBREP_TRIM_CURVE* azTerm1);
// The same with UV curves only; a count of 0 or less leaves its list empty.
int ax_UpdateSEdgeBrepByFaceWithTrimmingUvc(AX_ELEMENT* pzSEdge, int nFace, AX_ELEMENT* const* apzFace,
                                            const int* aeFaceDir, int nSide0, AX_ELEMENT* const* apzSide0,
                                            int nSide1, AX_ELEMENT* const* apzSide1, int nTerm0,
                                            AX_ELEMENT* const* apzTerm0, int nTerm1, AX_ELEMENT* const* apzTerm1);
// A degenerated SGeometry, for an SEdge of any type.
int ax_UpdateSEdgeDegenerated(AX_ELEMENT* pzSEdge);

#endif
