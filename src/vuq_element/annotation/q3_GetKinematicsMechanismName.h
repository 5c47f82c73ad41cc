// The name of a kinematics mechanism ("$Name"). The functions live with the
// other kinematics functions.
#ifndef Q3_GET_KINEMATICS_MECHANISM_NAME_H
#define Q3_GET_KINEMATICS_MECHANISM_NAME_H

#include "vuq_element/annotation/KelKinematics.h"

#endif
