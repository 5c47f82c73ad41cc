// Widening the narrow areas of a surface in place, neither extending nor
// trimming it. Spans narrow along every knot line of the other direction
// move whole knot lines, each span of an area taking the width it lacks
// from the spans beyond the area. Spans narrow along a boundary iso-line
// move the knots of every control-point row, treated as a curve, by amounts
// full at that boundary and fading to nothing at the opposite one.
//
// x is the narrow-width tolerance; the other conventions are those of
// st_NarrowPatchMeasure.h. The drivers hand out a surface always (a copy
// when nothing moved); a failure inside one direction is logged and drops
// that direction's changes only.
#ifndef ST_NARROW_PATCH_AREA_MOVE_H
#define ST_NARROW_PATCH_AREA_MOVE_H

#include "vuq_cleaner/face_surface_repair/st_NarrowPatchMeasure.h"

#include "nurbs/zb/zb_types.h"

// How one area moves: its lower part moves knots back, its upper part
// forward. An area that starts at the start with its center there has no
// lower part: the boundary cannot move. Throws KxuRuntimeError for an area
// without center ("itCenter != mapCenter.end()").
struct StNarrowAreaPlan {
    int32_t iLowFirst, iLowLast;
    int32_t iUpFirst, iUpLast;
};
StNarrowAreaPlan st_PlanNarrowAreaMove(const StNarrowArea& zArea, const StNarrowCenterMap& mapCenter);

// The areas of eUV with their centers, widened by moving knot lines along
// the knot line of the other direction where each span is thinnest (the
// minimum width map). Always hands out a surface.
int st_MoveCpntAtNarrowPatch(const double adTol[3], double x, int eUV, const StPatchWidthMap& mapMinimumPatchWidth,
                             const StNarrowAreaList& lstArea, const StNarrowCenterMap& mapCenter,
                             const NF_SURFACE* pzNbf, NF_SURFACE** ppzNbfNew);
// The totally narrow spans of eUV found and widened; *pbMoved 0 and nothing
// handed out when there are none.
int st_MoveCpntAtNarrowPatch(const double adTol[3], double x, int eUV, const NF_SURFACE* pzNbf, unsigned char* pbMoved,
                             NF_SURFACE** ppzNbfNew);
// Both directions, u first.
int st_MoveCpntTotallyAtNarrowPatch(const double adTol[3], double x, const NF_SURFACE* pzNbf, NF_SURFACE** ppzNbfNew);

// The areas of the direction other than eUV, measured along the boundary
// iso-line where eUV is dParam (0.0 or 1.0), widened on every control-point
// row of eUV with a weight 1 at that boundary and 0 at the other.
int st_MoveCpntToAvoidNarrowPatch(const double adTol[3], double x, int eUV, double dParam,
                                  const StPatchWidthMap& mapPatchWidth, const StNarrowAreaList& lstArea,
                                  const StNarrowCenterMap& mapCenter, const NF_SURFACE* pzNbf, NF_SURFACE** ppzNbfNew);
// The boundaries 0.0 and 1.0 of eUV in turn.
int st_MoveCpntPartiallyAtNarrowPatchIn1Dir(const double adTol[3], double x, int eUV, const NF_SURFACE* pzNbf,
                                            NF_SURFACE** ppzNbfNew);
// Both directions, u first.
int st_MoveCpntPartiallyAtNarrowPatch(const double adTol[3], double x, const NF_SURFACE* pzNbf,
                                      NF_SURFACE** ppzNbfNew);

#endif
