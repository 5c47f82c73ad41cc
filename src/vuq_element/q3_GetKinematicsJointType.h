// The type of a kinematics joint ("$Type") and its text name.
#ifndef Q3_GET_KINEMATICS_JOINT_TYPE_H
#define Q3_GET_KINEMATICS_JOINT_TYPE_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <string>

enum KelKinematicsJointType : int32_t {
    KEL_KINEMATICS_JOINT_CYLINDRICAL = 1,
    KEL_KINEMATICS_JOINT_FULLY_CONSTRAINED = 2,
    KEL_KINEMATICS_JOINT_PLANAR = 3,
    KEL_KINEMATICS_JOINT_PRISMATIC = 4,
    KEL_KINEMATICS_JOINT_REVOLUTE = 5,
    KEL_KINEMATICS_JOINT_SPHERICAL = 6,
    KEL_KINEMATICS_JOINT_UNIVERSAL = 7,
    KEL_KINEMATICS_JOINT_POINT_ON_PLANAR_CURVE = 8,
    KEL_KINEMATICS_JOINT_SCREW = 9,
    KEL_KINEMATICS_JOINT_GEAR = 10,
    KEL_KINEMATICS_JOINT_LINEAR_FLEXIBLE_AND_PINION = 11,
    KEL_KINEMATICS_JOINT_SLIDING_CURVE = 12,
    KEL_KINEMATICS_JOINT_RACK_AND_PINION = 13
};

// 0 with *pbOK 1 and the type, or *pbOK 0 and *pVal untouched when the
// joint has none; 99 for a null argument ("pzAttr", "pVal", "pbOK").
int q3_GetKinematicsJointType(_AX_ATTRIBUTE* pzAttr, KelKinematicsJointType* pVal, int* pbOK);
// Any integer is stored. 0; 99.
int q3_SetKinematicsJointType(_AX_ATTRIBUTE* pzAttr, KelKinematicsJointType eType);
// "revolute_pair" and the like; "unknown" for any other value.
std::string GetKinematicsJointTypeName(KelKinematicsJointType eType);

#endif
