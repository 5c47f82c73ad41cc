// A body's healing-option values and CAD ids, read and written on its B-rep
// comp rep through the comp-rep accessors of the same names. Each returns
// that accessor's result (0; -1 for an absent tolerance or count; 99 for a
// switch index outside 0 to 323, a tolerance index outside 0 to 15 and a
// body whose comp rep has no healing option), or 99 for a null body, a
// handle of another kind and a body without comp rep ("!pzCompRep.IsNull()").
#ifndef AX_GET_BODY_SWITCH_H
#define AX_GET_BODY_SWITCH_H

#include "hdr/ax_ElementRecord.h"

int ax_IsExistBodyHealingOption(_AX_BODY* pzBody, int* pbExist);
// An absent switch reads as 0.
int ax_GetBodySwitch(_AX_BODY* pzBody, int iIndex, int* piValue);
int ax_GetBodyTolerance(_AX_BODY* pzBody, int iIndex, double* pdValue);
int ax_GetBodyNumExecution(_AX_BODY* pzBody, int* piValue);
int ax_GetBodyOrgCadId(_AX_BODY* pzBody, int* piValue);
int ax_SetBodyOrgCadId(_AX_BODY* pzBody, int iValue);
int ax_GetBodyDstCadId(_AX_BODY* pzBody, int* piValue);
int ax_SetBodyDstCadId(_AX_BODY* pzBody, int iValue);

#endif
