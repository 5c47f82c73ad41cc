// The name of a kinematics mechanism ("$Name").
#ifndef Q3_GET_KINEMATICS_MECHANISM_NAME_H
#define Q3_GET_KINEMATICS_MECHANISM_NAME_H

#include "hdr/ax_ElementRecord.h"

// As q3_GetKinematicsJointName.
int q3_GetKinematicsMechanismName(_AX_ATTRIBUTE* pzAttr, char** ppcText, int* pnLength, int* pbOK);
int q3_SetKinematicsMechanismName(_AX_ATTRIBUTE* pzAttr, const char* pcText);

#endif
