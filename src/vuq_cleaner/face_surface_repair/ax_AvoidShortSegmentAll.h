// Edge curves whose segments (the pieces between distinct knots) have a
// chord below 0.0155: each short segment takes the length it lacks from its
// neighbours by knot moves, round after round, and the new curve replaces
// the edge's only when no short segment is left and it lies on the old one.
// An isolated edge whose curve cannot be repaired that way loses its short
// segments by knot removal, segment removal and approximation.
#ifndef AX_AVOID_SHORT_SEGMENT_ALL_H
#define AX_AVOID_SHORT_SEGMENT_ALL_H

#include "vuq_cleaner/face_surface_repair/st_NarrowPatchMeasure.h"

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// The chord under which a segment is short (model length units).
constexpr double AX_SHORT_SEGMENT_LENGTH = 0.0155;

// Every loaded body of the current model, error mode 0.
int ax_AvoidShortSegmentAll();
// The edges of the body through a table taken first, error mode 0.
int ax_AvoidShortSegmentInBody(AX_ELEMENT* pzBody);

// One edge: 0 (also when it keeps its curve); 99 with a record under its
// name naming the failed callee, or "Failed to extend curve" for a new
// curve off the old one (the edge keeps its curve).
int st_ExtendCurveWithShortSegmentInEdge(AX_ELEMENT* pzEdge);

// The rounds of knot moves, at most 100. *pbHasMinSeg 1 when the curve has
// a short segment; *ppzNbcNew (null on entry) a curve without short
// segments, or nothing when the rounds stall or run out. 0; 99.
int st_MoveCpntOnShortSegCurve(const double adTol[3], double x, const NW_CURVE* pzNbc, unsigned char* pbHasMinSeg,
                               NW_CURVE** ppzNbcNew);
// One round: the short count of the curve and, when the round lowered it, the
// new curve with its count. 0; 99.
int st_MoveCpntOnShortSegCurveOnce(const double adTol[3], double x, const NW_CURVE* pzNbc, int* pnShortSeg,
                                   NW_CURVE** ppzNbcNew, int* pnShortSegNew);
// The areas of short segments widened by knot moves: lower parts take from
// the segments before, upper parts from those after. Always a curve (a copy
// when nothing moved). 0; -1 a one-segment curve; 99.
int st_MoveNarrowAreaCpntOnCurve(const double adTol[3], double x, const StPatchWidthMap& mapSegLen,
                                 const StNarrowAreaList& lstArea, const StNarrowCenterMap& mapCenter,
                                 const NW_CURVE* pzNbc, NW_CURVE** ppzNbcNew);
// Short segments removed outright (isolated edges): knot removal, segment
// removal, approximation where cusps or short segments remain. *ppzNbcNew
// may stay null. 0; 12 model tolerance 0; 13 the cusp count; 14 the
// measure of the result (each with a record).
int st_RemoveSmallSegment(const double adTol[3], double x, const NW_CURVE* pzNbc, NW_CURVE** ppzNbcNew);

#endif
