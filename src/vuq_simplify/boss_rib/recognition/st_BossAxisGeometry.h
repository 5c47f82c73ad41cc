// Geometry of boss recognition around an axis: analytic approximation of a
// surface, lines in the axial plane and the root of a boss.
#ifndef ST_BOSS_AXIS_GEOMETRY_H
#define ST_BOSS_AXIS_GEOMETRY_H

#include "vuq_simplify/boss_rib/recognition/st_BossRecognitionData.h"

#include "nurbs/zb/zb_types.h"

namespace vuq_private_sp_CheckBoss_cpp {

// The analytic surface that stands for a general one, in a new record the
// caller frees with nfFreNbf (null when the surface is analytic already or
// nothing was found). With bTorusAsGeneral a torus is approximated like a
// general surface; the surface itself is never changed, so a torus whose
// approximation fails stays a torus. bMode31 allows planes too. 0; 99 after
// an error record.
int st_ApproximateSurfaceIntoAnalytic(const double adTol[3], double dTol, NF_SURFACE* pzNbf, int bTorusAsGeneral,
                                      int bMode31, NF_SURFACE** ppzApproximatedNbf);

// The unbounded lines through (a0, b0)-(a1, b1) and (c0, d0)-(c1, d1)
// meet at adOut; false when they are parallel within adTol[1].
bool st_CalcIntersectionOf2DLines(const double adTol[3], const double adLine1[4], const double adLine2[4],
                                  double adOut[2]);

} // namespace vuq_private_sp_CheckBoss_cpp

#endif
