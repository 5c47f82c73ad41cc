// The name of a kinematics joint ("$Name"), as the log of skipped
// conversions reads it. The functions live with the other kinematics
// functions.
#ifndef Q3_GET_KINEMATICS_JOINT_NAME_H
#define Q3_GET_KINEMATICS_JOINT_NAME_H

#include "vuq_element/annotation/KelKinematics.h"

#endif
