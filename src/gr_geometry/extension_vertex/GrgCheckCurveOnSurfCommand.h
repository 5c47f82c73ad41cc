// Whether an edge use's 3D curve lies on its face's surface, as a command
// record: the bad-edge check fills one per edge use, runs Execute for many
// at once on the workers of a parallel loop and reads the records back.
#ifndef GRG_CHECK_CURVE_ON_SURF_COMMAND_H
#define GRG_CHECK_CURVE_ON_SURF_COMMAND_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// Owned by the check, shared by all records of one run, read only here.
struct GrgCheckCurveOnSurfSettings {
    double adTol[3] = {0, 0, 0}; // point coincidence, underflow, fitting
    double dTol0 = 0;            // model tolerance 0
    double dTol3 = 0;            // model tolerance 3 (degrees)
    double dGapTol = 0;          // the check's gap tolerance
    uint8_t bBelow = 0;          // the given gap tolerance lies below model tolerance 2
    uint8_t bAbove = 0;          // ... above it
};

struct GrgCheckCurveOnSurfCommand {
    NF_SURFACE* m_pzSurface = nullptr;     // borrowed
    NW_CURVE* m_pzCurve = nullptr;         // borrowed
    const NW_CURVE* m_pzUvCurve = nullptr; // borrowed; null when the edge use has none
    double m_adVertexParam[2] = {0, 0};    // start and end vertex on the uv curve
    uint8_t m_bOffSurface = 0;             // 1 when the curve is not on the surface
    int32_t m_iGapState = -1;              // -1 not decided, 1 mark a gap, 0 mark none
    const GrgCheckCurveOnSurfSettings* m_pzSettings = nullptr;

    // On the preparing thread, before the parallel loop: decides the flags
    // and builds the caches that Execute would otherwise store on the
    // surface and the curve, which other records may share. 0, or the
    // failing step's code (11 curve flag, 12 curve cache, 13 surface cache).
    int32_t PrepareInputs();

    // Without settings, surface or curve the record is left alone (0). A
    // failed test is logged, leaves the record as it was and answers its
    // positive code.
    int32_t Execute();
};

#endif
