// Hole removal: the faces that go with a general hole, a through slot or a
// wire cut, with the partly used faces cut along straight lines, and the
// edge-length steps of sums over edge lists.
#ifndef SP_REMOVE_HOLE_ALL_H
#define SP_REMOVE_HOLE_ALL_H

#include "hdr/ax_ElementRecord.h"

#include <list>
#include <set>

// Reads the faces of one feature: the hole faces and the partly used faces
// (arrays from ax_calloc, the caller's); the last argument is spare.
typedef int (*ST_HOLE_FACE_READER)(AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace, int* pnPartial,
                                   AX_ELEMENT*** papzPartial, void* pExtra);

// The vertex pair between which a partly used face is cut.
struct ST_SEPARATING_VTX_PAIR {
    AX_ELEMENT* pzVertex1 = nullptr;
    AX_ELEMENT* pzVertex2 = nullptr;
    AX_ELEMENT* pzFace = nullptr;
};

// Edge sets ordered by handle value.
typedef std::set<AX_ELEMENT*> ST_EDGE_SET;

// The face hooks of the removal, one per kind: the faces to remove (the
// array only when papzFace is given, the caller's). 0; -1 the hole cannot be
// cut out of its partly used faces; 99.
int sp_GetGeneralPocketHoleRelatedFaces4Removal(AX_ELEMENT* pzHole, int* pnFace, AX_ELEMENT*** papzFace);
int sp_GetGeneralThroughHoleRelatedFaces4Removal(AX_ELEMENT* pzHole, int* pnFace, AX_ELEMENT*** papzFace);
int st_GetWireCutFaces4Removal(AX_ELEMENT* pzWireCut, int* pnFace, AX_ELEMENT*** papzFace);

// The hole faces followed by the pieces of the partly used faces on the
// hole's side. 0; -1 a partly used face cannot be cut; 99 ("piNumFace").
int st_GetInfoGeneralHoleAttr(AX_ELEMENT* pzAttr, ST_HOLE_FACE_READER pfReader, int* piNumFace,
                              AX_ELEMENT*** papzFace);

// Appends the pairs of one boundary loop where it leaves the partly used
// faces. 0; -1 the loop cannot be separated; 99 ("pbExist").
int st_GetSeparatingVtxPairInLoop(int nEdge, AX_ELEMENT* const* apzEdge, const ST_EDGE_SET& setPartialEdge,
                                  int nPartial, AX_ELEMENT* const* apzPartial, bool* pbExist,
                                  std::list<ST_SEPARATING_VTX_PAIR>* plstPair);

// Whether the new edge runs along the existing edge on the face; on a yes
// the new edge takes the curve projected onto the face. 0; 99.
int st_CheckEdgesIdentical(const double adTol[3], double dTol, AX_ELEMENT* pzFace, AX_ELEMENT* pzExisting,
                           AX_ELEMENT* pzNew, bool* pbIdentical);

// Adds the non-degenerate edges of the faces to the set. 0; 99.
int st_CollectAllEdgeInFaces(int nFace, AX_ELEMENT* const* apzFace, ST_EDGE_SET* psetEdge);

// Detaches the face from a partial-use attribute whose hole it no longer
// touches. 0; 99 ("Shared partial-use attr").
int st_MaintainPartiallyUseAttr(AX_ELEMENT* pzFace);

// The wire cut's faces as full-use (hole) faces and partly used faces, each
// in the attribute's order; either array may be null. 0; -1 no face; 99.
int st_GetFacesInWireCutWithClassification(AX_ELEMENT* pzWireCut, int* pnFull, AX_ELEMENT*** papzFull,
                                           int* pnPartial, AX_ELEMENT*** papzPartial);

// Whether the inner edges cover less than 0.9 of the face's extent along the
// direction (null: no extent). *pdRatio (may be null) the covered share.
// False also on failure (logged).
bool st_IsFace4PartialUse(AX_ELEMENT* pzFace, const double* adDir, const ST_EDGE_SET& setInnerEdge,
                          double* pdRatio);

// dSum plus the length of the edge's curve (ax_clcvln, which keeps the
// length on the curve). When the length cannot be measured the failure is
// logged and dSum comes back unchanged.
double ax_AddEdgeLength(double dSum, AX_ELEMENT* pzEdge);

// The length of the edge's curve over its whole range from its pass points;
// 0 without computing for a degenerate edge. 0; 99.
int ax_GetEdgeLengthByPassPoints(const double adTol[3], AX_ELEMENT* pzEdge, double* pdLength);

#endif
