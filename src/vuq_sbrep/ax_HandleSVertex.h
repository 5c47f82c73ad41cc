// SVertices: the S-brep's vertices, a B-rep vertex or a region such as a
// fillet corner where SEdges meet. An SVertex holds only its SGeometry, of
// any type; the STVertices that use it (one per SEdge end) are found
// backwards.
//
// Results: 0 done; 99 a check or a called function failed (logged under the
// function's name), and nothing has changed then. Arrays handed out are
// ax_calloc blocks freed with ax_free; curves are copies freed with
// nwFreNbs. Outputs that may be null are written only when given.
#ifndef AX_HANDLE_SVERTEX_H
#define AX_HANDLE_SVERTEX_H

#include "vuq_sbrep/ax_SbrepTypes.h"

// A new SVertex on the body, without SGeometry.
int ax_CreateEmptySVertex(AX_ELEMENT* pzBody, AX_ELEMENT** ppzSVertex);
// Deletes the SVertex (and, with fKeepSGeometry 0, its SGeometry); the
// STVertices that used it hold no SVertex afterwards. A null handle is
// nothing to do; *ppzSVertex is null afterwards.
int ax_DeleteSVertex(int fKeepSGeometry, AX_ELEMENT** ppzSVertex);
int ax_GetSVertexBody(AX_ELEMENT* pzSVertex, AX_ELEMENT** ppzBody);
// Every SVertex of a body, model or assembly.
int ax_GetBodyAllSVertex(AX_ELEMENT* pzOwner, int* pnSVertex, AX_ELEMENT*** papzSVertex);
// The SVertices whose SGeometry references the element.
int ax_GetElementAllSVertex(AX_ELEMENT* pzElement, int* pnSVertex, AX_ELEMENT*** papzSVertex);
// The STVertices that use the SVertex.
int ax_GetSVertexAllSTVertex(AX_ELEMENT* pzSVertex, int* pnSTVertex, AX_ELEMENT*** papzSTVertex);
// The SEdges that end at the SVertex, each once (a closed SEdge too).
int ax_GetSVertexAllSEdge(AX_ELEMENT* pzSVertex, int* pnSEdge, AX_ELEMENT*** papzSEdge);

int ax_GetSVertexSGeometry(AX_ELEMENT* pzSVertex, AX_ELEMENT** ppzSGeometry);
// The SGeometry's type, -1 without SGeometry: which reader applies.
int ax_GetSVertexGeometryType(AX_ELEMENT* pzSVertex, int* peType);
// Links an SGeometry of the same body, of any type; a former one is only
// unlinked.
int ax_SetSVertexSGeometry(AX_ELEMENT* pzSVertex, AX_ELEMENT* pzSGeometry);

// The readers of the geometry: without SGeometry 0 and the outputs as they
// were; an SGeometry of another type is a failure.
int ax_GetSVertexVertex(AX_ELEMENT* pzSVertex, AX_ELEMENT** ppzVertex);
int ax_GetSVertexAllEdge(AX_ELEMENT* pzSVertex, int* pnEdge, AX_ELEMENT*** papzEdge, int** paeEdgeDir,
                         double* pdStartParam, double* pdEndParam);
int ax_GetSVertexAllFace(AX_ELEMENT* pzSVertex, int* pnFace, AX_ELEMENT*** papzFace, int** paeFaceDir);
int ax_GetSVertexAll3DCurve(AX_ELEMENT* pzSVertex, int* pnNbc, NW_CURVE*** papzNbc, int** paeNbcDir);

// The rebuilds: a new SGeometry of the type replaces the old one, which is
// deleted once the new one is in place. A refused rebuild keeps the old.
int ax_UpdateSVertexBrepByVertex(AX_ELEMENT* pzSVertex, AX_ELEMENT* pzVertex);
int ax_UpdateSVertexBrepByEdge(AX_ELEMENT* pzSVertex, int nEdge, AX_ELEMENT* const* apzEdge, const int* aeEdgeDir,
                               double dStartParam, double dEndParam);
int ax_UpdateSVertexBrepByFace(AX_ELEMENT* pzSVertex, int nFace, AX_ELEMENT* const* apzFace, const int* aeFaceDir);
int ax_UpdateSVertexBrepBy3DCurve(AX_ELEMENT* pzSVertex, int nNbc, const NW_CURVE* const* apzNbc,
                                  const int* aeNbcDir);
int ax_UpdateSVertexDegenerated(AX_ELEMENT* pzSVertex);

#endif
