// Fixed-key properties of a comp rep and of its healing option.
//
// On the comp rep: LengthUnit "$LengthUnit", WeightUnit "$WeightUnit",
// TolCoincOrg "$OrgCoincTol" (doubles), OrgCadId "$OrgCadId", DstCadId
// "$TargetCadId" (integers) and TargetFileName "$TFName" (text).
// On its healing option (ax_GetHealingOptionInElementOwner; never made
// here): NumExecution "$NumHealed", Switch i "$Switch/$i" (0 to 323) and
// Tolerance i "$Tol/$i" (0 to 15).
//
// Results: 0; -1 for an absent value (output untouched); 99 for a failure:
// a null comp rep or one that is no live comp rep, a value of another type,
// an index out of range ("0 <= index && index < (324)", "... (16)"), and
// any healing-option value of a comp rep without healing option.
#ifndef Q3_GET_COMP_REP_PROPERTY_H
#define Q3_GET_COMP_REP_PROPERTY_H

namespace mox {
class KxmCompRep;
}

int q3_GetCompRepLengthUnit(mox::KxmCompRep* pzCompRep, double* pdValue);
int q3_SetCompRepLengthUnit(mox::KxmCompRep* pzCompRep, double dValue);
int q3_RemoveCompRepLengthUnit(mox::KxmCompRep* pzCompRep);

int q3_GetCompRepWeightUnit(mox::KxmCompRep* pzCompRep, double* pdValue);
int q3_SetCompRepWeightUnit(mox::KxmCompRep* pzCompRep, double dValue);
int q3_RemoveCompRepWeightUnit(mox::KxmCompRep* pzCompRep);

int q3_GetCompRepTolCoincOrg(mox::KxmCompRep* pzCompRep, double* pdValue);
int q3_SetCompRepTolCoincOrg(mox::KxmCompRep* pzCompRep, double dValue);
int q3_RemoveCompRepTolCoincOrg(mox::KxmCompRep* pzCompRep);

int q3_GetCompRepOrgCadId(mox::KxmCompRep* pzCompRep, int* piValue);
int q3_SetCompRepOrgCadId(mox::KxmCompRep* pzCompRep, int iValue);
int q3_RemoveCompRepOrgCadId(mox::KxmCompRep* pzCompRep);

int q3_GetCompRepDstCadId(mox::KxmCompRep* pzCompRep, int* piValue);
int q3_SetCompRepDstCadId(mox::KxmCompRep* pzCompRep, int iValue);
int q3_RemoveCompRepDstCadId(mox::KxmCompRep* pzCompRep);

// *pnLength (when given) the full byte length; acBuffer (when given and
// nBuffer is not 0) the longest run of whole characters that fits with its
// NUL. Ask with nBuffer 0 first.
int q3_GetCompRepTargetFileName(mox::KxmCompRep* pzCompRep, int nBuffer, int* pnLength, char* acBuffer);
int q3_SetCompRepTargetFileName(mox::KxmCompRep* pzCompRep, const char* acValue);
int q3_RemoveCompRepTargetFileName(mox::KxmCompRep* pzCompRep);

int q3_GetCompRepNumExecution(mox::KxmCompRep* pzCompRep, int* piValue);
int q3_SetCompRepNumExecution(mox::KxmCompRep* pzCompRep, int iValue);
int q3_RemoveCompRepNumExecution(mox::KxmCompRep* pzCompRep);

// An absent switch reads as 0 with the result 0.
int q3_GetCompRepSwitch(mox::KxmCompRep* pzCompRep, int iIndex, int* piValue);
int q3_SetCompRepSwitch(mox::KxmCompRep* pzCompRep, int iIndex, int iValue);
int q3_RemoveCompRepSwitch(mox::KxmCompRep* pzCompRep, int iIndex);

int q3_GetCompRepTolerance(mox::KxmCompRep* pzCompRep, int iIndex, double* pdValue);
int q3_SetCompRepTolerance(mox::KxmCompRep* pzCompRep, int iIndex, double dValue);
int q3_RemoveCompRepTolerance(mox::KxmCompRep* pzCompRep, int iIndex);

// *pbExist 1 when the comp rep has a healing option, else 0.
int q3_IsExistCompRepHealingOption(mox::KxmCompRep* pzCompRep, int* pbExist);

#endif
