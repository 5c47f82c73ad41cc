/*
 * Same helpers and same "$Name" key as for a joint; the two names stay apart because each sits on
 * its own attribute.
 */
#include "vuq_element/q3_GetKinematicsMechanismName.h"

#include "vuq_element/st_KinematicsProperty.h"

int q3_GetKinematicsMechanismName(_AX_ATTRIBUTE* pzAttr, char** ppcText, int* pnLength, int* pbOK)
{
    return vuq::st_GetKinematicsText("q3_GetKinematicsMechanismName", "$Name", pzAttr, ppcText, pnLength, pbOK);
}

int q3_SetKinematicsMechanismName(_AX_ATTRIBUTE* pzAttr, const char* pcText)
{
    return vuq::st_SetKinematicsText("q3_SetKinematicsMechanismName", "$Name", pzAttr, pcText);
}
