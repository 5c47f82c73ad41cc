// The records of a face's domain cover: uv points, rectangles and their
// grid form, the parameter sets the grid is built from, triangle lists.
#ifndef TESSELLATOR_MESHING_QVUVGRID_H
#define TESSELLATOR_MESHING_QVUVGRID_H

#include "tessellator/evaluation/ev_records.h"
#include "tessellator/meshing/qvtessellator.h"
#include "tessellator/meshing/qvuvpntlist.h"

#include <array>
#include <cstdint>
#include <set>
#include <vector>

namespace QvTess {

// (u, v) of a face point.
using QvUvPair = UvPair;

// Three face uv point indices; a deleted triangle has its indices negated.
using QvTriangle = std::array<int32_t, 3>;
// The body's scratch triangle list: its size is the triangle count.
using QvTriangleList = std::vector<QvTriangle>;

// How a rectangle of the domain lies against the face's loops.
enum : int32_t {
    QV_RECT_OUTSIDE = 1,   // outside the outer loop or inside a hole
    QV_RECT_INSIDE = 2,    // inside the face, no boundary touches it
    QV_RECT_CROSSED = 3,   // a loop boundary crosses it
    QV_RECT_HOLDS_LOOP = 4,  // a loop lies inside it without crossing its border
    QV_RECT_MIXED = 5,     // holes both crossing and lying inside, or a crossing with a hole inside
};

// Surface kind codes the subdivision branches on.
enum : int32_t {
    QV_KIND_PLANE = 0,
    QV_KIND_SPHERE = 1,
    QV_KIND_SPHERE_CLOSED_U = 2,
    QV_KIND_SPHERE_CLOSED_V = 3,
    QV_KIND_TORUS = 4,
    QV_KIND_TORUS_CLOSED_U = 5,
    QV_KIND_TORUS_CLOSED_V = 6,
    QV_KIND_TORUS_CLOSED_UV = 7,
    QV_KIND_CYLINDER = 8,
    QV_KIND_CYLINDER_CLOSED_U = 9,
    QV_KIND_CYLINDER_CLOSED_V = 10,
    QV_KIND_CONE = 11,
    QV_KIND_CONE_CLOSED_U = 12,
    QV_KIND_CONE_CLOSED_V = 13,
    QV_KIND_REVOLUTION = 14,
    QV_KIND_REVOLUTION_CLOSED_U = 15,
    QV_KIND_REVOLUTION_CLOSED_V = 16,
    QV_KIND_REVOLUTION_CLOSED_UV = 17,
    QV_KIND_TABULATED = 18,
    QV_KIND_TABULATED_CLOSED_U = 19,
    QV_KIND_TABULATED_CLOSED_V = 20,
    QV_KIND_GENERAL = 21,
};

// Split hint of the criteria tests: cut at a v value; any other value cuts
// at a u value.
constexpr int16_t kQvHintCutAtV = 1;
constexpr int16_t kQvHintCutAtU = 2;

struct UvRectangle {
    double dU0;
    double dV0;
    double dU1;
    double dV1;
    int32_t iClass;
};

// A rectangle in grid terms.
struct UvPatch {
    int32_t iFirstPnt;  // uv point of the corner (u0, v0)
    int32_t iRow;       // grid row (u index) of the corner (u1, v1)
    int32_t iCol;       // grid column (v index) of that corner
    int32_t iClass;
};

// The distinct u and v values of all cuts, from which the grid is built.
struct GridParamSets {
    double** ppdU;
    double** ppdV;
    double dULow;
    double dUHigh;
    double dVLow;
    double dVHigh;
    int32_t nUBuckets;
    int32_t nVBuckets;
    int32_t nULast;  // values in the set - 1
    int32_t nVLast;
};

// For an evaluation routine that failed: error 1 when its pool ran out of
// memory, eOther for any other reason.
[[noreturn]] void ThrowEvFailure(_eTessError eOther);

// Empty sets of 10 buckets each from the pool; error 1 when it has no room.
void InitGridParamSets(GridParamSets* pzSets, EvBlockPool* pzPool);
// Inserts a u value (iDir 1) or a v value (iDir 2); error 11 when the set
// refuses it (outside its range, or no room).
void InsertGridParam(GridParamSets* pzSets, int iDir, double dValue, EvBlockPool* pzPool);

// The element of the set nearest to dValue, a tie going to the upper one;
// dValue itself for an empty set.
double st_GetNearestValue(double dValue, const std::set<double>& sValues);

// How far the control net departs from the four planes at its corners:
// *pbGap when a control point lies farther than dTol from one of them, and
// the direction of the larger spread as split hint. 0, or 1 when a corner
// normal cannot be normalised.
int st_CheckSurfPatchMeshGap(double dTol, const EvSurface* pzPatch, bool* pbGap, int16_t* piHint);

// The smallest cosine below dLimit between a control polygon's chord and
// its end legs (iDir 1: the rows, polygons along v; 2: the columns); the
// largest double when none is below. Stops early below dStop.
double st_GetMinCos(int32_t nRows, int32_t nCols, const EvWeightedPoint* const* ppzRows, int iDir, double dLimit,
                    double dTiny, double dStop);

}  // namespace QvTess

#endif
