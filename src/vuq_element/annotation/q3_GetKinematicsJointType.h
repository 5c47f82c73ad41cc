// The type of a kinematics joint ("$Type") and its text name. The
// functions live with the other kinematics functions.
#ifndef Q3_GET_KINEMATICS_JOINT_TYPE_H
#define Q3_GET_KINEMATICS_JOINT_TYPE_H

#include "vuq_element/annotation/KelKinematics.h"

#endif
