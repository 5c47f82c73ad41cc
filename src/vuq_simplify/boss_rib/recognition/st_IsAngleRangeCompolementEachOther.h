// Whether two sets of covered angles complement each other around an axis.
#ifndef ST_IS_ANGLE_RANGE_COMPOLEMENT_EACH_OTHER_H
#define ST_IS_ANGLE_RANGE_COMPOLEMENT_EACH_OTHER_H

#include "vuq_simplify/boss_rib/recognition/st_BossRecognitionData.h"

namespace vuq_private_sp_CheckBoss_cpp {

bool st_IsAngleRangeCompolementEachOther(double dAngleTolDeg, const st_AngleRangeSet& zA, const st_AngleRangeSet& zB);

} // namespace vuq_private_sp_CheckBoss_cpp

#endif
