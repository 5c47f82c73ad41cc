// Side face groups of a surface group: revolved faces sorted into boss
// walls (outer) and hole walls (inner) around one axis.
#ifndef ST_BOSS_SIDE_FACE_GROUPS_H
#define ST_BOSS_SIDE_FACE_GROUPS_H

#include "hdr/ax_ElementRecord.h"

namespace vuq_private_sp_CheckBoss_cpp {

// The sense of a revolved face against its axis: 1 its outward normal
// points away from the axis, 0 toward it, -1 it cannot be told. A torus is
// judged by its mesh, any other surface by its normal-direction field and
// the face's use of the surface. Throws after an error record.
int st_GetRevFaceNormalDirection(double dTol, double dAngleDeg, AX_ELEMENT* pzFace);

} // namespace vuq_private_sp_CheckBoss_cpp

#endif
