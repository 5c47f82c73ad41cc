// The name of a kinematics joint ("$Name"), as the log of skipped
// conversions reads it.
#ifndef Q3_GET_KINEMATICS_JOINT_NAME_H
#define Q3_GET_KINEMATICS_JOINT_NAME_H

#include "hdr/ax_ElementRecord.h"

// 0 with *pbOK 1, a copy of the name (ax_calloc; the caller frees it with
// ax_free) and its length; 0 with *pbOK 0 when the joint has none; 99 for a
// null argument or a handle of no attribute.
int q3_GetKinematicsJointName(_AX_ATTRIBUTE* pzAttr, char** ppcText, int* pnLength, int* pbOK);
// 0; 99 for a null argument or a handle of no attribute.
int q3_SetKinematicsJointName(_AX_ATTRIBUTE* pzAttr, const char* pcText);

#endif
