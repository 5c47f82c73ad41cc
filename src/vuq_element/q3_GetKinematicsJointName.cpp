/*
 * Binds the "$Name" key to the shared kinematics text helpers; getter and setter must use the same
 * key, or a stored name would not be found.
 */
#include "vuq_element/q3_GetKinematicsJointName.h"

#include "vuq_element/st_KinematicsProperty.h"

int q3_GetKinematicsJointName(_AX_ATTRIBUTE* pzAttr, char** ppcText, int* pnLength, int* pbOK)
{
    return vuq::st_GetKinematicsText("q3_GetKinematicsJointName", "$Name", pzAttr, ppcText, pnLength, pbOK);
}

int q3_SetKinematicsJointName(_AX_ATTRIBUTE* pzAttr, const char* pcText)
{
    return vuq::st_SetKinematicsText("q3_SetKinematicsJointName", "$Name", pzAttr, pcText);
}
