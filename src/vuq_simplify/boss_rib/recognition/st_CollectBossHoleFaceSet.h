// Turning side face groups around one axis into a boss candidate: its
// root on the base, its climb to the tip, its faces sorted into side, root
// fringe, tip fringe and top faces, its steps and measures, and the hole
// that goes down from a flat top along the axis. A candidate is rejected
// by leaving the boss face set empty. Errors are recorded under the
// operation's name and raised again.
#ifndef ST_COLLECT_BOSS_HOLE_FACE_SET_H
#define ST_COLLECT_BOSS_HOLE_FACE_SET_H

#include "vuq_simplify/boss_rib/recognition/st_BossCheckRecords.h"
#include "vuq_simplify/boss_rib/recognition/st_BossPredicates.h"
#include "vuq_simplify/boss_rib/recognition/st_BossRecognitionData.h"

#include <vector>

namespace vuq_private_sp_CheckBoss_cpp {

// The candidate of the first group of the outer list, which it consumes
// with every group it climbs. pzTopFaceSet and pzTipFringeFaceSet may be
// null (not wanted); the other outputs are required.
void st_CollectBossHoleFaceSet(const double adTol[3], double dDistTol, double dAngleTol, double dFilletTol,
                               double dConvexAngle, const st_BossCheckOption* pzOption, const st_AxisData& zAxis,
                               st_SideFaceGroupList* pzInnerSideFaceGroupList,
                               st_SideFaceGroupList* pzOuterSideFaceGroupList, st_FaceSet* pzBossFaceSet,
                               st_FaceSet* pzTopFaceSet, st_FaceSet* pzHoleFaceSet,
                               st_FaceSet* pzRootChamferAndFilletSet, st_FaceSet* pzTipFringeFaceSet,
                               st_EdgeSet* pzBottomEdgeSet, st_MeasuredParams* pzMeasuredParams,
                               std::vector<st_OuterStepInfo>* pvzOuterStepInfo);

// Faces that meet a root fringe face at a vertex of the side faces, are no
// boss faces and join their neighbours only along tangent edges (convexity
// angle dConvexAngle): the corner patches between fringe rings.
void st_CollectCornerFacesAroundRootFringe(const double adTol[3], double dConvexAngle, const st_FaceSet& zSideFaces,
                                           const st_FaceSet& zBossFaces, const st_FaceSet& zRootFringeFaces,
                                           st_FaceSet* pzCornerFaces);

// The planes among the faces that face along adDirection (reversed for
// iSense -1) within dAngleTol degrees, are flat within dDistTol, have an
// edge near the axis and lie highest (within dDistTol); returns their
// height, -infinity when there is none.
double st_CollectHeighestVerticalPlaneAroundAxis(const double adTol[3], double dDistTol, double dAngleTol,
                                                 const double adDirection[3], int iSense,
                                                 const st_IsNearEdgeFromAxis& zNearEdge, const st_FaceSet& zFaces,
                                                 st_FaceSet* pzHeighestVerticalPlane);

// Whether one of the face's edges lies near the axis.
bool st_IsFaceEdgeAroundAxis(AX_ELEMENT* pzFace, const st_IsNearEdgeFromAxis& zNearEdge);

// Whether the face of the edge use stands above the edge along the axis
// direction: the edge is where the boss meets its base. Every error is
// recorded and answers false.
bool st_IsBottomEdgeOfBoss(const double adTol[3], double dAngleTol, AX_ELEMENT* pzUvc, const double adAxisDir[3]);

} // namespace vuq_private_sp_CheckBoss_cpp

#endif
