// The walk of a curve across faces and the routines it recurses through:
// the walk itself, the exact projection of one stretch onto its face, the
// continuation of a piece on the faces beyond a boundary, the driver that
// finds where a curve lies over its target faces, and the target-face
// search of one curve point. Internal to the files of
// ax_ProjectCurveOntoFaces.
//
// adTol is the projection's tolerance triple ([0] the length below which a
// piece is not worth a curve of its own, [1] parameter and vector
// tolerance, [2] distance tolerance). The walked curves run over [0, 1] or
// over a part of it. In the restricted mode the walk stays on the target
// faces; otherwise it goes over any face it reaches.
#ifndef ST_CURVE_PROJECTION_WALK_H
#define ST_CURVE_PROJECTION_WALK_H

#include "vuq_topology/curve_projection/st_CurveProjectionFaces.h"
#include "vuq_topology/curve_projection/st_ProjectionResult.h"

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

// Deeper recursion than this is refused with this code.
enum : int { ST_MAX_PROJECTION_DEPTH = 100, ST_RC_TOO_DEEP = 100 };

// Walks the curve from its start on pzFirstFace, face by face, into
// pzResult, whose last termination is where the curve starts. 0; 10 a piece
// inside the walk could not be projected; 20 the last piece could not; 21
// the walk ended on a face that does not hold the end termination
// (unrestricted); 100 too deep; 99. *pdEndParam (optional) the curve
// parameter the walk stopped at.
int st_ProjectCurveOntoFaces1(int iDepth, const double adTol[3], double dMaxDist, NW_CURVE* pzTargetNbc,
                              const st_Termination& zStartTerm, const st_Termination& zEndTerm,
                              AX_ELEMENT* pzFirstFace, bool bRestricted, const st_ElementIdSet& setTargetFace,
                              st_ProjectionResult* pzResult, double* pdEndParam);

// The termination at the UV curve of the loop nearest to the UV point.
// Throws where the loop has none.
st_Termination st_NearestTerminationOnLoop(const double adTol[3], NF_SURFACE* pzSurface, const double adUv[2],
                                           AX_ELEMENT* pzLoop);

// The stretch [t0, t1] of the curve, fitted onto the face's surface (null:
// the face's) and cut at the face's loops. 0 (also when the fitted stretch
// is too short to keep); 1 the exact projection failed; 99.
int st_ProjectCurveSegmentOntoFacesPrecisely(int iDepth, const double adTol[3], double dTol, double dMaxDist,
                                             NW_CURVE* pzNbc, double t0, double t1, const st_Termination& zStart,
                                             const st_Termination& zEnd, AX_ELEMENT* pzFace,
                                             NF_SURFACE* pzSurface, bool bRestricted,
                                             const st_ElementIdSet& setTargetFace, st_ProjectionResult* pzResult);

// The fitted piece cut at its crossings with the face's loops: pieces on
// the face are added, pieces along the rim of the target faces dropped,
// pieces outside carried to the neighbours. 0; 1 no UV image, or a piece
// without crossings that ends off the face; 30 a neighbour projection
// failed; 99.
int st_ProjectCurveOntoFacesPrecisely(int iDepth, const double adTol[3], double dTol, double dMaxDist,
                                      NW_CURVE* pzFitted, const st_Termination& zStart, const st_Termination& zEnd,
                                      AX_ELEMENT* pzFace, bool bRestricted, const st_ElementIdSet& setTargetFace,
                                      st_ProjectionResult* pzResult);

// The UV point of a termination on the face's surface: from the edge's UV
// curve on the face when it lies on one, else by projection. 0, or 99.
int st_ProjectCurveTerminationToFace(const double adTol[3], const st_Termination& zTermination, AX_ELEMENT* pzFace,
                                     double adUv[2]);

// The stretches of the curve over the target faces, each walked backwards
// and forwards from the first sample found over one, spliced into
// pzResult behind gaps. *pbOnTarget (optional) cleared when no sample lies
// over a target face. 0; 100 too deep; 99.
int st_ProjectCurveOntoFaces0(int iDepth, const double adTol[3], double dMaxDist, NW_CURVE* pzNbc,
                              const st_ElementIdSet& setTargetFace, bool bIncludeFirstSample,
                              st_ProjectionResult* pzResult, bool* pbOnTarget);

// The target face under the curve point at t within dMaxDist, or null:
// the nearest projection inside a face (equal distances: the smaller id),
// else the face of an edge between target faces beside which the point
// lies outside all of them. Throws.
void st_SearchTargetFace(const double adTol[3], double dMaxDist, NW_CURVE* pzNbc, double t,
                         const st_ElementIdSet& setTargetFace, UvPolylineCache* pzCache, AX_ELEMENT** ppzNearestFace);

// Carries a piece that left pzFace across the boundary point (UV curve,
// edge parameter) onto the faces beyond. adEndUv, the UV point of the
// piece's end on pzFace, is needed when the piece stays on the face and
// ends free. 0; 1 the walk failed; 2 the driver failed; 99.
int st_ProjectCurveOntoNeighborFaces(int iDepth, const double adTol[3], double dMaxDist, NW_CURVE* pzPiece,
                                     AX_ELEMENT* pzFace, const st_Termination& zStart, const st_Termination& zEnd,
                                     AX_ELEMENT* pzUvc, double dEdgeParam, const double* adEndUv, bool bRestricted,
                                     const st_ElementIdSet& setTargetFace, st_ProjectionResult* pzResult,
                                     bool* pbOnTarget);

#endif
