// Edges of an extending face that already run tangentially along a target
// surface: the tangency test with the part of the edge on the target, the
// flags of the edge ends where an extrapolated intersection curve starts,
// the extrapolated curve itself, and the clean-up of intersection curves
// that run back over themselves.
#ifndef ST_IS_G1_CONTINUOUS_EDGE_TO_TARGET_H
#define ST_IS_G1_CONTINUOUS_EDGE_TO_TARGET_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

#include <array>
#include <map>
#include <utility>

// (t0, t1), t0 < t1: the part of the edge's curve along the target.
using StEdgeTerminalData = std::pair<double, double>;
using StEdgeTerminalDataMap = std::map<AX_ELEMENT*, StEdgeTerminalData, KelCompareIdElementPtr>;
// (start, end): 1 where an extrapolated curve has to start.
using StEdgeTerminalFlags = std::array<unsigned char, 2>;
using StEdgeTerminalFlagMap = std::map<AX_ELEMENT*, StEdgeTerminalFlags>;

// Whether the edge of pzFace (on pzSurface) runs G1-continuously into the
// target surface of pzTarget; *pzTerm is written also for a no. Never
// fails outward: a failure is logged and answers no.
bool st_IsG1ContinuousEdgeToTarget(const double adTol[3], double dTol0, AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace,
                                   AX_ELEMENT* pzTarget, NF_SURFACE* pzSurface, NF_SURFACE* pzTargetSurface,
                                   StEdgeTerminalData* pzTerm);

// Fills *pmapFlags (emptied first) for every edge of mapTerm: an end is
// flagged when its terminal part reaches its vertex and no other edge of
// the map uses that vertex. Failures are logged and raised.
void st_MakeEdgeTerminalData(const double adTol[3], double dTol0, const StEdgeTerminalDataMap& mapTerm,
                             StEdgeTerminalFlagMap* pmapFlags);

// The intersection curve of the two surfaces traced on from the start (or
// end) of pzCurve, away from it. pzFace (or null): a curve crossing its
// loop is discarded. 0 with a new curve in *ppzOut (nwFreNbs); -1 no
// usable curve (*ppzOut null); 99 after logging.
int st_CreateExtrapolationIntCurveBetweenG1Nbf(const double adTol[3], double dTol0, double dAngleDeg,
                                               NF_SURFACE* pzSurfA, NF_SURFACE* pzSurfB, NW_CURVE* pzCurve,
                                               bool bAtStart, AX_ELEMENT* pzFace, NW_CURVE** ppzOut);

// Takes *ppzNbc over and puts back the same curve, its first half when it
// runs out and back over itself, or null (short, self-crossing or not
// testable). 0; 99 after logging.
int st_RemoveSelfIntCurve(const double adTol[3], double dTol0, NW_CURVE** ppzNbc);

#endif
