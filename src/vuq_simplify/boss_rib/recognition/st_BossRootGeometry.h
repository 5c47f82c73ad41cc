// The root of a boss: where its side wall meets the base, through the
// profile of a side face group, fillets at the root and edge points.
#ifndef ST_BOSS_ROOT_GEOMETRY_H
#define ST_BOSS_ROOT_GEOMETRY_H

#include "vuq_simplify/boss_rib/recognition/st_BossRecognitionData.h"

namespace vuq_private_sp_CheckBoss_cpp {

// Where the group's profile meets the trace of the base plane (through
// adPoint with normal adNormal) in the axial plane through adPoint; false
// when the point lies on the axis, the planes are parallel or a torus
// group has no sense. adPoint is overwritten. Throws after an error record.
bool st_CalcIntersectionOfRoot(const double adTol[3], st_AxisData zAxis, const st_SideFaceGroup* pzGroup,
                               double adPoint[3], const double adNormal[3], double* pdRootHeight,
                               double* pdRootRadius);

// The bottom of a concave fillet of radius dRadius that starts on pzFace
// at adPoint, the point of pzEdge at dParam with tangent adTangent; false
// when the edge runs along the axis or a direction cannot be formed.
bool st_CalculateConcaveFilletBottomCoord(const double adTol[3], const double adAxisDir[3], AX_ELEMENT* pzFace,
                                          double dRadius, AX_ELEMENT* pzEdge, double dParam,
                                          const double adPoint[3], const double adTangent[3], double adOut[3]);

// The axial coordinate of the edge's point farthest in iSense (through a
// fillet of radius dFilletRadius on pzFace when positive) and that point's
// radius; +infinity and 0 for a sense other than +-1.
void st_CalcEdgeHighestRootCoord(const double adTol[3], int iSense, const st_AxisData* pzAxis, AX_ELEMENT* pzEdge,
                                 AX_ELEMENT* pzFace, double dFilletRadius, double* pdHeight, double* pdRadius);



} // namespace vuq_private_sp_CheckBoss_cpp

#endif
