// Extension of the surfaces of the faces along a fillet's sides, so that
// they reach each other beyond their trimming, and the callbacks that
// gather those faces and keep their surfaces as they were.
#ifndef ST_EXTEND_RELATED_SURFACE_ENOUGH_H
#define ST_EXTEND_RELATED_SURFACE_ENOUGH_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_simplify/fillet_intersection/sp_FilletFaceIntersectionRecords.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

struct QVector;

struct SpSurfaceFree {
    void operator()(NF_SURFACE* p) const { nfFreNbf(&p); }
};
// Face id -> a copy of that face's surface as it was first seen.
using SP_FACE_SURFACE_MAP = std::map<int32_t, std::unique_ptr<NF_SURFACE, SpSurfaceFree>>;

// Appends the uv curve, its partner in its edge and the partner's face
// (both null on a free edge) to the group (an SP_RELATED_FACE_GROUP* in
// lGroup); degenerate uv curves are skipped. A visitor of ax_DoForRange.
// 0; 1 "NULL pointer"; 11 ax_GetUvcNextInEdge; 13 "Too many UVC are
// found"; 14 ax_CheckUvcDegen; 21 ax_GetUvcFace.
int st_StoreFaceAndUvData(AX_ELEMENT* pzUvc, int64_t lGroup);
// Keeps a copy of the surface of the face across the uv curve in the map
// (an SP_FACE_SURFACE_MAP* in lMap) unless the face's id has one. 0; 99.
int st_StoreFaceNbfMap(AX_ELEMENT* pzUvc, int64_t lMap);
// The neighbour uv curves beyond which the related face must also grow:
// u's previous (next) non-degenerate uv curve when the fillet's loop
// continues there, across its edge, into another fillet face or corner.
// 0; 99.
int st_GetRelatedUvc4AdditionalExtension(AX_ELEMENT* pzSideUvc, AX_ELEMENT* pzNeighborUvc,
                                         std::vector<AX_ELEMENT*>* pvpzOut);
// 1 when a pole of the surface of the neighbour uv curve's face lies within
// dDistance of that curve and of an end edge of the fillet across it; 0
// otherwise and on any failure.
int st_IsNeighborOfSideUvcTouchingPole(const double adTol[3], double dDistance, AX_ELEMENT* pzNeighborUvc);
// Extends, for every entry of the group with a neighbour face, that face's
// surface by dLength beyond the neighbour uv curve (and, for fillets and
// chamfers, beyond the further uv curves), recomputes its uv curves and
// pushes its id once into pzFaceIds (element size 4, may be null). Kinds
// 501, 508, 1000086. A failure leaves the faces handled so far extended.
// 0; 31 and 32 the surface type; 14 the approximation or the trimmed
// surface; 1, 2 the loop neighbours; 3, 4, 5 the curve; 31 the extension
// prohibition; 11 and 13 the extensions; 12 and 21 the uv curves; 22 the
// id; 23 the list.
int st_ExtendRelatedSurfaceEnough(const double adTol[3], double dBoundaryTol, int iKind,
                                  const SP_RELATED_FACE_GROUP* pzGroup, double dLength, QVector* pzFaceIds);

#endif
