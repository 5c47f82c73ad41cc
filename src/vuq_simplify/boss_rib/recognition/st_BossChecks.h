// Checks that boss recognition applies to faces and face groups around a
// candidate boss.
#ifndef ST_BOSS_CHECKS_H
#define ST_BOSS_CHECKS_H

#include "vuq_simplify/boss_rib/recognition/st_BossCheckRecords.h"
#include "vuq_simplify/boss_rib/recognition/st_BossRecognitionData.h"

#include "hdr/ax_ElementRecord.h"

namespace vuq_private_sp_CheckBoss_cpp {

// On which side of the axis (a point and a direction) the face's mesh
// normals point: 1 away from the axis, 0 toward it, -1 both or failure (an
// error record, printed and cleared). Normals within dAngleDeg of square to
// the direction to the axis decide nothing by themselves.
int st_CheckFaceNormalDirectionAgainstAxis(double dTol, double dAngleDeg, AX_ELEMENT* pzFace,
                                           const double adAxisPoint[3], const double adAxisDir[3]);

// The sense along the axis in which the faces of zFaces at the edges of
// zEdges look, weighted by edge length: +1, -1, or 0 when the mean cosine
// lies below dAngleDeg in radians; -1 when no edge has a face in the set.
// Throws after an error record.
int st_CheckAxisDirection(const double adTol[3], double dAngleDeg, const st_AxisData* pzAxis,
                          const st_FaceSet& zFaces, const st_EdgeSet& zEdges);

} // namespace vuq_private_sp_CheckBoss_cpp

#endif
