// The clean-up of a body after fillet faces were removed and the gaps
// filled: reversed faces of self-intersecting loop divisions, slivers that
// lie smoothly in one neighbour, acute connections around new edges,
// self-intersecting loops of updated faces; and the smaller clean-ups that
// the removal runs on its work body (cut-off face groups, open loops,
// fillet-corner attributes).
//
// New means an id above the largest id of its kind that the body had
// before the removal began.
#ifndef ST_CLEAN_MODIFIED_SHAPE_FINAL_H
#define ST_CLEAN_MODIFIED_SHAPE_FINAL_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/fillet_removal/sp_CleanFilletCornerInBody.h"

#include <cstdint>
#include <set>
#include <utility>

// (body id, face id) of the faces the removal modified.
typedef std::set<std::pair<int32_t, int32_t>> SP_MODIFIED_FACE_SET;

// The steps in their order; a failing step is logged and the next runs.
// 0; 99 when the largest ids cannot be read.
int st_CleanModifiedShapeFinal(AX_ELEMENT* pzBody, double dTol, double dAngleTol, int32_t iEdgeIdMax,
                               int32_t iFaceIdMax, const SP_MODIFIED_FACE_SET& zModified);

// New faces whose first loop is marked reversed by the self-intersecting
// division are removed with fix-up, and the face directions repaired.
// 0; 99.
int st_RemoveReversedFaceCreatedInSelfIntersectingLoopDivision(AX_ELEMENT* pzBody, int32_t iFaceIdMax);

// New or modified faces that are slivers embedded in one neighbour are
// removed with fix-up. 0; 99.
int st_RemoveEmbeddedFaceAllInBody(AX_ELEMENT* pzBody, double dTol, double dAngleTol, int32_t iFaceIdMax,
                                   const SP_MODIFIED_FACE_SET& zModified);

// A sliver of width dTol whose edges longer than dTol all border one and
// the same neighbour, meeting it within dAngleTol degrees of flat or folded
// back. False on any failure.
bool st_IsSliverFaceEmbeddedInSingleFace(double dTol, double dAngleTol, AX_ELEMENT* pzFace);

// The acute connections around the new edges, while the setting is on.
// 0; 99.
int st_RepairAcuteConnectionAroundNewEdgeAllInBody(AX_ELEMENT* pzBody, int32_t iEdgeIdMax);

// The faces at new edges whose loops intersect themselves or each other
// are divided. iFaceIdMax is not used. 0; 99.
int st_CleanSelfIntLoop4UpdatedFaceAllInBody(AX_ELEMENT* pzBody, int32_t iEdgeIdMax, int32_t iFaceIdMax);

// Every face not connected to the faces of the edge with the id is
// deleted; nothing when there is no such edge. 0; 99.
int st_CleanIsolatedFaceGroups(AX_ELEMENT* pzBody, int32_t iEdgeId);

// Visitor over a body's attributes: a fillet corner relating to other than
// one face is replaced by one corner per face that has none. 0; 11 the type;
// 12 the related faces; 13 the deletion; 14 a creation.
int st_CleanOneFilletCornerAttr(AX_ELEMENT* pzAttr);


// Visitors: the tail vertex of the previous uv curve in the loop is merged
// into this one's head vertex where they differ (0; 99), over the uv curves
// of a loop and over the loops of a face (the visit's result).
int st_RepairTopologicallyOpenLoopAtHeadOfUvc(AX_ELEMENT* pzUvc);
int st_RepairOpenLoopsOfLoop(AX_ELEMENT* pzLoop);
int st_RepairOpenLoopsOfFace(AX_ELEMENT* pzFace);

#endif
