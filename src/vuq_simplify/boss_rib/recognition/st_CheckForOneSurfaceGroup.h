// The boss check of one surface group (the trimmed surfaces sharing one
// axis) and the writing of the boss and boss-step attributes.
#ifndef ST_CHECK_FOR_ONE_SURFACE_GROUP_H
#define ST_CHECK_FOR_ONE_SURFACE_GROUP_H

#include "vuq_simplify/boss_rib/recognition/st_BossCheckRecords.h"
#include "vuq_simplify/boss_rib/recognition/st_BossRecognitionData.h"

#include <vector>

namespace vuq_private_sp_CheckBoss_cpp {

// Sorts the members' faces into hole and boss walls, offers the boss walls
// largest first to the collectors and attributes every candidate that
// passes the size and shape checks; several bosses may share the axis.
// pvBossAttr (may be null) receives the boss attributes in creation order.
// 0; 99 after an error record (attributes made before stay).
int st_CheckForOneSurfaceGroup(const double adTol[3], double dDistTol, double dAngleTol, double dFilletTol,
                               double dConvexAngle, AX_ELEMENT* pzVolume, const st_BossCheckOption* pzOption,
                               const st_AxisData& zAxis, const std::vector<AX_ELEMENT*>& vMember,
                               std::vector<AX_ELEMENT*>* pvBossAttr);

// The working sets of one candidate: every boss face (side, top, fringe and
// root faces), the top, hole, root fringe and tip fringe faces, the edges
// where the boss meets its base, the measures and the steps root first.
struct st_BossCandidate {
    st_FaceSet zBoss, zTop, zHole, zRootFringe, zTipFringe;
    st_EdgeSet zBottomEdges;
    st_MeasuredParams zParams;
    std::vector<st_OuterStepInfo> vStep;
};

// An accepted candidate written: the boss attribute (appended to
// pvBossAttr, may be null, right after its creation) with its face lists,
// top diameter and top point, then one boss-step attribute per step, each
// referenced from the boss in step order. Raises on failure; what was
// made before stays.
void st_WriteBossAttributes(AX_ELEMENT* pzVolume, const st_BossCandidate& z, std::vector<AX_ELEMENT*>* pvBossAttr);

// A boss attribute on the boss faces followed by the hole faces, with the
// measures written at creation. Raises on failure.
AX_ELEMENT* st_CreateBossAttribute(AX_ELEMENT* pzVolume, const st_FaceSet& zBossFaceSet,
                                   const st_FaceSet& zHoleFaceSet, const st_MeasuredParams& zParams);

// Appends each face of the set, in set order, to the attribute's element
// list under the key; an empty set writes nothing. Raises on failure.
void st_AddFaceSetToAttribute(AX_ELEMENT* pzAttr, const char* acKey, const st_FaceSet& zFaces);

// Whether the two sets share an element.
bool st_HasCommonFace(const st_FaceSet& zA, const st_FaceSet& zB);

} // namespace vuq_private_sp_CheckBoss_cpp

#endif
