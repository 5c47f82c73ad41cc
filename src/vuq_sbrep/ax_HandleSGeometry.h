// SGeometries: the S-elements that carry the shape of an SFace, SEdge or
// SVertex. Each has a type fixed at creation ("$Type") and only the content
// of that type: one B-rep vertex (0), B-rep edges with directions and a start
// and end parameter (1), B-rep faces with senses (2), 3D curves of its own
// (3) or nothing (4, degenerated).
//
// Results: 0 done; 99 a check or a called function failed (logged under the
// function's name); nothing has changed then, except where a function says
// so. Arrays handed out are ax_calloc blocks freed with ax_free; curves are
// copies freed with nwFreNbs. Outputs that may be null are written only when
// given.
#ifndef AX_HANDLE_SGEOMETRY_H
#define AX_HANDLE_SGEOMETRY_H

#include "vuq_sbrep/ax_SbrepTypes.h"

// A new SGeometry of the type on the body; *ppzSGeometry keeps its value
// on a failure, and no SGeometry is left behind.
int ax_CreateEmptySGeometry(AX_ELEMENT* pzBody, int eType, AX_ELEMENT** ppzSGeometry);
// Deletes it with every reference to it; *ppzSGeometry is null afterwards.
// A null handle is nothing to do.
int ax_DeleteSGeometry(AX_ELEMENT** ppzSGeometry);
// Every SGeometry of a body, model or assembly; the code of
// ax_GetAllAttributeTypeOwner.
int ax_GetBodyAllSGeometry(AX_ELEMENT* pzOwner, int* pnSGeometry, AX_ELEMENT*** papzSGeometry);
// The SGeometries that reference the element; the code of
// ax_GetElmRelatedAttribute.
int ax_GetElementAllSGeometry(AX_ELEMENT* pzElement, int* pnSGeometry, AX_ELEMENT*** papzSGeometry);

// "$Type"; a missing type is a failure.
int ax_GetSGeometryType(AX_ELEMENT* pzSGeometry, int* peType);
int ax_GetSGeometryBody(AX_ELEMENT* pzSGeometry, AX_ELEMENT** ppzBody);
// The holder of each kind, null when another kind or none holds it.
int ax_GetSGeometrySEdge(AX_ELEMENT* pzSGeometry, AX_ELEMENT** ppzSEdge);
int ax_GetSGeometrySFace(AX_ELEMENT* pzSGeometry, AX_ELEMENT** ppzSFace);
int ax_GetSGeometrySVertex(AX_ELEMENT* pzSGeometry, AX_ELEMENT** ppzSVertex);

// The readers of the content, each for its own type only.
int ax_GetSGeometryVertex(AX_ELEMENT* pzSGeometry, AX_ELEMENT** ppzVertex);
// A parameter that is not stored leaves its output as it was.
int ax_GetSGeometryAllEdge(AX_ELEMENT* pzSGeometry, int* pnEdge, AX_ELEMENT*** papzEdge, int** paeEdgeDir,
                           double* pdStartParam, double* pdEndParam);
// Forward faces (sense 1) before against faces (-1).
int ax_GetSGeometryAllFace(AX_ELEMENT* pzSGeometry, int* pnFace, AX_ELEMENT*** papzFace, int** paeFaceDir);
int ax_GetSGeometryAll3DCurve(AX_ELEMENT* pzSGeometry, int* pnNbc, NW_CURVE*** papzNbc, int** paeNbcDir);

// Empties the vertex, the edges and the faces and writes the type (any
// code); the 3D curves and the parameters stay.
int ax_ResetSGeometryBrep(AX_ELEMENT* pzSGeometry, int eType);
// The writers of the content, each for its own type only; every direction
// must be 1 or -1.
int ax_UpdateSGeometryBrepByVertex(AX_ELEMENT* pzSGeometry, AX_ELEMENT* pzVertex);
int ax_UpdateSGeometryBrepByEdge(AX_ELEMENT* pzSGeometry, int nEdge, AX_ELEMENT* const* apzEdge,
                                 const int* aeEdgeDir, double dStartParam, double dEndParam);
int ax_UpdateSGeometryBrepByFace(AX_ELEMENT* pzSGeometry, int nFace, AX_ELEMENT* const* apzFace,
                                 const int* aeFaceDir);
// Copies of the curves are stored along the holder: a curve of direction -1
// reversed, and every one reads back with direction 1.
int ax_UpdateSGeometryBrepBy3DCurve(AX_ELEMENT* pzSGeometry, int nNbc, const NW_CURVE* const* apzNbc,
                                    const int* aeNbcDir);

#endif
