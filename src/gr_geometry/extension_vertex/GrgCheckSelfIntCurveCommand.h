// The self-intersection check of one curve as a command: the check items
// prepare one per curve on one thread, run Execute for all of them on
// OpenMP workers and collect the results on one thread again.
#ifndef GRG_CHECK_SELF_INT_CURVE_COMMAND_H
#define GRG_CHECK_SELF_INT_CURVE_COMMAND_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

class GrgGeometryRoutines;

// Owned by the preparing check, shared by all its commands, read only.
struct GrgCheckSelfIntCurveConfig {
    const GrgGeometryRoutines* pzContext = nullptr;
    double adTol[3] = {0, 0, 0}; // point coincidence, underflow, fitting
    double dTol1 = 0;            // model tolerance 0
    double dTol2 = 0;            // model tolerance 3 (degrees)
    double dEndDist = 0;         // touching distance, and the distance to the ends
    int32_t iMode = 0;           // 1 cuts one fold at a time
    uint8_t bDropNearEnds = 0;   // drop self-intersections next to the curve's ends
};

class GrgCheckSelfIntCurveCommand {
public:
    GrgCheckSelfIntCurveCommand() = default;
    ~GrgCheckSelfIntCurveCommand();
    GrgCheckSelfIntCurveCommand(const GrgCheckSelfIntCurveCommand&) = delete;
    GrgCheckSelfIntCurveCommand& operator=(const GrgCheckSelfIntCurveCommand&) = delete;

    // On the preparing thread, before the parallel loop: decides the
    // curve's flags and builds the caches that Execute would otherwise
    // store on it. 0, or the failing step's code (11 flags, 12 cache).
    int32_t PrepareInputs();

    // Fills the count and the pairs (those of an earlier run are freed).
    // Touches only this command; the curve and the configuration are read.
    // 0 (also without a curve: nothing to do); 1 "m_pzConfig is not set";
    // 11 gr_IsSelfIntersectingCurve failed (count 0).
    int32_t Execute();

    NW_CURVE* m_pzCurve = nullptr; // borrowed
    int32_t m_nCount = 0;
    double* m_pdPairs = nullptr;   // 2 x count parameters (t1, t2), owned (ts_free)
    const GrgCheckSelfIntCurveConfig* m_pzConfig = nullptr;
};

// *pbNear 1 when the curve point at t lies closer than d to the curve's
// start point or its end point, else 0. 0; 1 "NULL pointer"; 11
// "gr_GetNbcTerminals"; 12 "gr_gtptvc".
int st_CalcDistFromTerminal(const double adTol[3], double d, NW_CURVE* pzCurve, double t, int32_t* pbNear);

#endif
