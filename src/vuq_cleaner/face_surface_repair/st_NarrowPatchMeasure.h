// The measuring half of the narrow-patch repairs: the knot spans of a
// surface direction (or the segments of a curve) measured, the narrow ones
// listed, neighbouring narrow spans grouped into areas around a center span
// and grown until their neighbours can give them the width they lack.
//
// Surfaces and curves are taken as normalised, every parameter over [0, 1].
// adTol is the calculation tolerance record of ax_GetTol: coincidence,
// parameter tolerance (also the merging tolerance of distinct knots), fit.
// Spans are counted on the distinct knots: n knots give the spans 0 .. n - 2.
//
// Except where said otherwise a function returns 0, or 99 after a record
// under its own name (a failed check with its text, a failed callee with
// its name). Lists and maps are the caller's: they are appended to and
// inserted into, never cleared, and a span already in a map keeps its
// record. After a failure they may hold what was added before it.
#ifndef ST_NARROW_PATCH_MEASURE_H
#define ST_NARROW_PATCH_MEASURE_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

// The width of a span, the chord it was measured on and the index of the
// other direction's distinct knot where it was found (-1 where not used).
struct StPatchWidth {
    double dWidth;
    double dLength;
    int32_t iKnot;
};

// Span index -> its record, for every span of the measured direction.
typedef std::map<int32_t, StPatchWidth> StPatchWidthMap;
// Span indices, ascending.
typedef std::vector<int32_t> StNarrowList;
// (start span, end span), start <= end.
typedef std::pair<int32_t, int32_t> StNarrowArea;
typedef std::vector<StNarrowArea> StNarrowAreaList;
// Area -> its center span.
typedef std::map<StNarrowArea, int32_t> StNarrowCenterMap;

// How the areas are centred: surfaces always move against, the curve
// segments of an edge move forward from an area at the curve's start.
enum : int { ST_AREA_CURVE_MODE = 0, ST_AREA_SURFACE_MODE = 1 };

enum : int { ST_NARROW_RC_FAILED = 99 };

// Helpers of the narrow-patch files. A direction other than NF_U or NF_V
// throws KxuRuntimeError with the failed check.
void st_CheckNarrowDirection(int eUV);
// The distinct knots of direction eUV (merging tolerance adTol[1]); raises
// "gm_GetNbfKnots".
std::vector<double> st_GetNarrowKnots(const double adTol[3], const NF_SURFACE* pzNbf, int eUV);

// The curve on which the eUV parameter equals t (it runs in the other
// direction). The callee's code; 99 for t outside [0, 1].
int st_GetIsoCurve(const NF_SURFACE* pzNbf, int eUV, double dParam, NW_CURVE** ppzNbcIso);

// Segments of a curve: width = length = the chord between neighbouring
// distinct knots; a chord shorter than x is narrow.
int st_CheckShortSegment(const double adTol[3], double x, const NW_CURVE* pzNbc, int* pnNarrowPatch,
                         StNarrowList& lstNarrow, StPatchWidthMap& mapWidth);

// The spans of the other direction along the iso-line on which the eUV
// parameter is t: the width is the part of the chord across the knot lines
// (the knot lines run along the eUV derivative), the length the chord.
int st_CheckShortSegmentOnIsoCurve(const double adTol[3], double x, int eUV, double dParam, const NF_SURFACE* pzNbf,
                                   int* pnNarrowPatch, StNarrowList& lstNarrow, StPatchWidthMap& mapWidth);

// The spans of eUV that are narrow along every knot line of the other
// direction: the polyline through order + 1 points of the span is at most x
// long on each of them.
int st_CheckTotallyNarrowPatchIn1Dir(const double adTol[3], double x, int eUV, const NF_SURFACE* pzNbf,
                                     int* pnNarrowPatch, StNarrowList& lstNarrow);

// The smallest chord of every span of eUV over the knot lines of the other
// direction, with the index of the first knot line where it occurs.
int st_CreateMinPatchWidthMap(const double adTol[3], int eUV, const NF_SURFACE* pzNbf, StPatchWidthMap& mapWidth);

// *pbNarrow 1 when the iso-curves at a and b of eUV lie everywhere closer
// than x. 0; 1 null pointer; 11, 12 an iso-curve; 21 their distance.
int st_CheckDistBetweenIsoCurves(const double adTol[3], double x, const NF_SURFACE* pzNbf, int eUV, double a,
                                 double b, int* pbNarrow);

// The width that the span lacks to reach x: (x - width) x min(length /
// width, 2), the factor 1 for a width up to adTol[1]; 0 for a span at least
// x wide. Throws KxuRuntimeError for a span missing from the map.
double st_GetDistanceToMove(const double adTol[3], double x, const StPatchWidthMap& mapMinimumPatchWidth,
                            int32_t iSpan);

// Direction in which an area's center span moves its knot line.
enum : int { ST_CENTER_MOVE_AGAINST = -1, ST_CENTER_MOVE_FORWARD = 1 };

// The start of an area taken down until the span before it is wider than
// twice the deficit of the area's lower half plus x.
int st_GetMinimumKnotToMove(double x, int nCenterMovDir, const StPatchWidthMap& mapPatchWidth, int32_t iCenter,
                            int32_t* piStart);
// The end taken up likewise over the upper half; an area whose end is its
// center stays.
int st_GetMaximumKnotToMove(double x, int nCenterMovDir, const StPatchWidthMap& mapPatchWidth, int32_t iCenter,
                            int32_t* piEnd);
// Both; the bounds change only when both succeed.
int st_GetNarrowRangeAroundCenter(double x, int nCenterMovDir, const StPatchWidthMap& mapPatchWidth, int32_t iCenter,
                                  int32_t* piStart, int32_t* piEnd);

// Areas grown around their centers and merged, pass after pass, until no
// two touch; the center map is rebuilt for the final areas.
int st_ExtendNarrowPatchAreaToMove(double x, int iSurfaceMode, const StPatchWidthMap& mapPatchWidth,
                                   StNarrowAreaList& lstArea, StNarrowCenterMap& mapCenter);
// The runs of consecutive spans of a narrow list as areas, grown and merged;
// the caller's area list is replaced. An empty narrow list changes nothing.
int st_MergeNarrowPatchAreaToMove(double x, int iSurfaceMode, const StNarrowList& lstNarrow,
                                  const StPatchWidthMap& mapPatchWidth, StNarrowAreaList& lstArea,
                                  StNarrowCenterMap& mapCenter);

// *pbIsBezier 1 when every interior distinct knot of both directions has
// multiplicity order - 1 and the counts of control points match.
int st_IsBezierSurf(const double adTol[3], const NF_SURFACE* pzNbf, int iUOrder, int iVOrder, int nUCpnt, int nVCpnt,
                    int* pbIsBezier);

// *pbGood 1 when the narrow-patch check with x as width limit finds no
// narrow patch in u nor in v.
int st_ValidateReplacingSurf(const double adTol[3], double x, const NF_SURFACE* pzNbf, int* pbGood);

#endif
