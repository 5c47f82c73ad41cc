// Constraint curves of surface fitting and the constraint point tables that
// the fitting samples from them: the records, the flag word every point
// carries, and the preparation and release of a caller's curve records.
#ifndef GM_INIT_CONSTRAINT_CURVE_H
#define GM_INIT_CONSTRAINT_CURVE_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// One constraint curve, filled by the caller. The curve and the surface are
// owned by the record (gm_FreeConstraintCurve).
typedef struct GM_CONSTRAINT_CURVE {
    NW_CURVE* curve;         // in model space
    NF_SURFACE* surface;     // neighbour across the curve (G1, G2); null for C0
    double neighbourUv[2];   // start point of the curve on the neighbour
    double ownUv[2];         // start point of the curve on the fitted surface
    int32_t type;            // GM_CONSTRAINT_TYPE_...
} GM_CONSTRAINT_CURVE;

// How a G1/G2 target is formed; C0 fitting does not read it.
enum {
    GM_CONSTRAINT_TYPE_UNSET = -1,
    GM_CONSTRAINT_TYPE_NEIGHBOUR = 0,
    GM_CONSTRAINT_TYPE_OWN = 1,
    GM_CONSTRAINT_TYPE_MEAN = 2,
};

typedef struct GM_C0_CONSTRAINT_POINT {
    uint32_t flags;
    double gap;       // curve point to its projection
    double uv[2];     // projection on the surface
    double point[3];  // curve point the surface must pass through
} GM_C0_CONSTRAINT_POINT;

typedef struct GM_C0_CONSTRAINT_POINT_TABLE {
    int32_t count;
    double largestGap;
    double largestUv[2];
    GM_C0_CONSTRAINT_POINT* points;  // owned (ax_calloc)
} GM_C0_CONSTRAINT_POINT_TABLE;

// One G1 or G2 sample. G1: measures angle to the final normal, angles of the
// u and v derivatives to their projections, 0, 0; targets Su, Sv, normal.
// G2: measures curvature gap, |change of Suu|, |change of Suv| (0), |change
// of Svv|, relative curvature gap; targets Suu, Suv, Svv.
typedef struct GM_CONSTRAINT_POINT {
    uint32_t flags;
    double measure[5];
    double uv[2];
    double point[3];  // foot point on the fitted surface
    double target1[3];
    double target2[3];
    double target3[3];
} GM_CONSTRAINT_POINT;

typedef struct GM_CONSTRAINT_POINT_TABLE {
    int32_t count;
    double largestMeasure1;
    double largestMeasure5;  // 0 for G1
    double largestUv[2];
    GM_CONSTRAINT_POINT* points;  // owned (ax_calloc)
} GM_CONSTRAINT_POINT_TABLE;

// The surface-independent sampling of one G1/G2 constraint curve, kept
// across the trials of one fitting: base count, then parameters, curve
// points, (u, v) and feet on the first surface; the last three never filled.
typedef struct GM_G1_SAMPLING_DATA_CACHE {
    int32_t count;
    double* arrays[7];
} GM_G1_SAMPLING_DATA_CACHE;

// Flag word groups of four bits: a group is set when any of its bits is.
enum : uint32_t {
    GM_CPT_FLAG_FAR_GAP = 0x0000000Fu,       // fitted and neighbour surface apart
    GM_CPT_FLAG_DISAGREE = 0x000000F0u,      // end target disagrees with its corner
    GM_CPT_FLAG_CURVE_END = 0x000F0000u,     // first or last sample of its curve
    GM_CPT_FLAG_DUPLICATE_END = 0x00F00000u, // not the first member of its corner
    GM_CPT_FLAG_VIOLATION_MASK = 0x0000FFFFu,
};

inline bool gm_IsConstraintFlagSet(uint32_t uFlags, uint32_t uGroup) { return (uFlags & uGroup) != 0; }
inline void gm_SetConstraintFlag(uint32_t* puFlags, uint32_t uGroup, bool bOn)
{
    *puFlags = bOn ? (*puFlags | uGroup) : (*puFlags & ~uGroup);
}
// No violated condition: the low 16 bits are clear.
inline bool gm_IsConstraintPointClean(uint32_t uFlags) { return (uFlags & GM_CPT_FLAG_VIOLATION_MASK) == 0; }

// Curve and surface empty, both parameter pairs 0, type unset. Always 0.
int gm_InitConstraintCurve(GM_CONSTRAINT_CURVE* pzCurve);
// Frees the surface and the curve when present and leaves both empty.
// Always 0.
int gm_FreeConstraintCurve(GM_CONSTRAINT_CURVE* pzCurve);

#endif
