// Whether a loop of edges winds around an axis, like the rim of a hole
// around the hole's axis: the angle turned around the axis, added up over
// samples of the edges in loop order, exceeds a threshold.
#ifndef AX_IS_LOOP_ROUNDING_AXIS_H
#define AX_IS_LOOP_ROUNDING_AXIS_H

#include "hdr/ax_ElementRecord.h"

namespace vuq {
class KtpEdgeSequence;
}

// The threshold hole recognition uses: 351 degrees.
constexpr double AX_ROUNDING_AXIS_THRESHOLD = 6.126105674500097;

// The edges chained into a temporary loop, which gives their directions.
// *pbRounds 1 when the total turn exceeds dThreshold (radians). 0; 99 a
// failure (also a null *pbRounds), logged under "st_IsLoopRoundingAxis".
int ax_IsLoopRoundingAxis(const double adTol[3], double dThreshold, const double adAxisPoint[3],
                          const double adAxisDir[3], int nEdge, AX_ELEMENT** apzEdge, int* pbRounds);
// The sequence's directed edges. iChainMode 0 chains them into a temporary
// loop; 1 takes the sequence's directions, or, when they do not chain the
// edges, directions from the edges' vertices. iHalfSpace 1 also asks that the
// loop turns, weighted to its part above the axis point, by more than half
// the threshold, and answers 0 at once when no control point lies above
// the axis point. 0; 99 ("wrong edge loop" for edges that do not chain).
int ax_IsEdgeSequenceRoundingAxis(const double adTol[3], double dThreshold, const double adAxisPoint[3],
                                  const double adAxisDir[3], const vuq::KtpEdgeSequence& zSequence, int iChainMode,
                                  int iHalfSpace, int* pbRounds);

#endif
