// The axis of a revolved face.
#ifndef ST_CALC_FACE_AXIS_DATA_H
#define ST_CALC_FACE_AXIS_DATA_H

#include "vuq_simplify/boss_rib/recognition/st_BossRecognitionData.h"

namespace vuq_private_sp_CheckBoss_cpp {

// 0 with the axis written; -1 when the face has no usable axis of the
// given kinds; 99 after an error record under "st_CalcFaceAxisData".
int st_CalcFaceAxisData(const double adTol[3], double dTol, AX_ELEMENT* pzFace, bool bApproximate, int nType,
                        const int* aiType, st_AxisData* pzAxisData);

} // namespace vuq_private_sp_CheckBoss_cpp

#endif
