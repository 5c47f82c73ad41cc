#include "vuq_element/qox3_interface/q3_GetCompRepProperty.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/qox3_interface/KelEnumPropertyType.h"
#include "vuq_element/qox3_interface/KelQox3PropertyUtil.h"
#include "vuq_element/brep_edit/face_geometry/ax_AssignHealingOptionInModel.h"
#include "vuq_element/annotation/q3_ResultCode.h"
#include "vuq_element/qox3_interface/vuq_element_qox3_interface_impl.h"
#include "vuq_element/qox3_interface/vuq_element_qox3_property_impl.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_utility/base/KxuGuard.h"

using mox::KxmPropertyKey;
using mox::KxmSmartPtr;

namespace {

const char* const KEY_LENGTH_UNIT = "$LengthUnit";
const char* const KEY_WEIGHT_UNIT = "$WeightUnit";
const char* const KEY_TOL_COINC_ORG = "$OrgCoincTol";
const char* const KEY_ORG_CAD_ID = "$OrgCadId";
const char* const KEY_DST_CAD_ID = "$TargetCadId";
const char* const KEY_TARGET_FILE_NAME = "$TFName";
const char* const KEY_NUM_HEALED = "$NumHealed";
const char* const KEY_SWITCH = "$Switch";
const char* const KEY_TOLERANCE = "$Tol";

// The kernel's switches and model tolerances, as the index checks name them.
constexpr int NUM_SWITCH = 324;
constexpr int NUM_TOLERANCE = 16;
const char* const SWITCH_INDEX_CHECK = "0 <= index && index < (324)";
const char* const TOLERANCE_INDEX_CHECK = "0 <= index && index < (16)";

// The comp rep as an element for the typed layer; a null one stays null so
// that the layer reports it, one of another class is refused here.
mox::KxmElement* st_CompRepElement(mox::KxmCompRep* pzCompRep)
{
    return vuq::q3_OptionalObject(pzCompRep, "pzCompRep");
}

int st_Read(mox::KxmElement* pzElem, const KxmPropertyKey& key, double* pdValue)
{
    return vuq::st_GetFloatingPointProperty(pzElem, key, pdValue);
}

int st_Read(mox::KxmElement* pzElem, const KxmPropertyKey& key, int* piValue)
{
    return vuq::st_GetIntegerProperty(pzElem, key, piValue);
}

int st_Write(mox::KxmElement* pzElem, const KxmPropertyKey& key, double dValue)
{
    return vuq::st_SetFloatingPointProperty(pzElem, KEL_PROPTYPE_FLOATING_POINT, key, dValue);
}

int st_Write(mox::KxmElement* pzElem, const KxmPropertyKey& key, int iValue)
{
    return vuq::st_SetIntegerProperty(pzElem, KEL_PROPTYPE_INTEGER, key, iValue);
}

// ---- Values on the comp rep ----

template <class T>
int st_GetValue(const char* acName, mox::KxmCompRep* pzCompRep, const char* acKey, T* pValue)
{
    return KXU_GUARD_RC(acName, Q3_RC_INTERNAL, [&] { return st_Read(st_CompRepElement(pzCompRep), acKey, pValue); });
}

template <class T>
int st_SetValue(const char* acName, mox::KxmCompRep* pzCompRep, const char* acKey, T value)
{
    return KXU_GUARD_RC(acName, Q3_RC_INTERNAL, [&] { return st_Write(st_CompRepElement(pzCompRep), acKey, value); });
}

int st_RemoveValue(const char* acName, mox::KxmCompRep* pzCompRep, const char* acKey)
{
    return KXU_GUARD_RC(acName, Q3_RC_INTERNAL, [&] {
        return vuq::KelQox3PropertyUtil::RemoveProperty(st_CompRepElement(pzCompRep), acKey);
    });
}

// ---- Values on the comp rep's healing option ----

void st_CheckIndex(int index, int nEnd, const char* acCheck)
{
    if (!(0 <= index && index < nEnd))
        throw KxuRuntimeError(acCheck, __FILE__, __LINE__);
}

// Runs fnBody on the comp rep's healing option, null when it has none (the
// typed layer refuses a null element). The references to the comp rep and
// to the option are held for the call.
template <class F>
int st_OnHealingOption(mox::KxmCompRep* pzCompRep, F&& fnBody)
{
    const KxmSmartPtr<mox::KxmElementOwner> pzOwner(vuq::q3_OptionalObject(pzCompRep, "pzCompRep"));
    KxmSmartPtr<mox::KxmAttribute> pzOption;
    if (ax_GetHealingOptionInElementOwner(pzOwner, &pzOption) != 0)
        AX_RAISE("ax_GetHealingOptionInElementOwner");
    return fnBody(static_cast<mox::KxmElement*>(pzOption.Get()));
}

template <class T>
int st_GetOptionValue(const char* acName, mox::KxmCompRep* pzCompRep, const KxmPropertyKey& key, T* pValue)
{
    return KXU_GUARD_RC(acName, Q3_RC_INTERNAL, [&] {
        return st_OnHealingOption(pzCompRep, [&](mox::KxmElement* pzOption) { return st_Read(pzOption, key, pValue); });
    });
}

template <class T>
int st_SetOptionValue(const char* acName, mox::KxmCompRep* pzCompRep, const KxmPropertyKey& key, T value)
{
    return KXU_GUARD_RC(acName, Q3_RC_INTERNAL, [&] {
        return st_OnHealingOption(pzCompRep, [&](mox::KxmElement* pzOption) { return st_Write(pzOption, key, value); });
    });
}

int st_RemoveOptionValue(const char* acName, mox::KxmCompRep* pzCompRep, const KxmPropertyKey& key)
{
    return KXU_GUARD_RC(acName, Q3_RC_INTERNAL, [&] {
        return st_OnHealingOption(pzCompRep, [&](mox::KxmElement* pzOption) {
            return vuq::KelQox3PropertyUtil::RemoveProperty(pzOption, key);
        });
    });
}

KxmPropertyKey st_SwitchKey(int index)
{
    st_CheckIndex(index, NUM_SWITCH, SWITCH_INDEX_CHECK);
    return KxmPropertyKey(KEY_SWITCH).GetArrayElementKey(static_cast<uint64_t>(index));
}

KxmPropertyKey st_ToleranceKey(int index)
{
    st_CheckIndex(index, NUM_TOLERANCE, TOLERANCE_INDEX_CHECK);
    return KxmPropertyKey(KEY_TOLERANCE).GetArrayElementKey(static_cast<uint64_t>(index));
}

} // namespace

// ---- On the comp rep ----

int q3_GetCompRepLengthUnit(mox::KxmCompRep* pzCompRep, double* pdValue)
{
    return st_GetValue("q3_GetCompRepLengthUnit", pzCompRep, KEY_LENGTH_UNIT, pdValue);
}

int q3_SetCompRepLengthUnit(mox::KxmCompRep* pzCompRep, double dValue)
{
    return st_SetValue("q3_SetCompRepLengthUnit", pzCompRep, KEY_LENGTH_UNIT, dValue);
}

int q3_RemoveCompRepLengthUnit(mox::KxmCompRep* pzCompRep)
{
    return st_RemoveValue("q3_RemoveCompRepLengthUnit", pzCompRep, KEY_LENGTH_UNIT);
}

int q3_GetCompRepWeightUnit(mox::KxmCompRep* pzCompRep, double* pdValue)
{
    return st_GetValue("q3_GetCompRepWeightUnit", pzCompRep, KEY_WEIGHT_UNIT, pdValue);
}

int q3_SetCompRepWeightUnit(mox::KxmCompRep* pzCompRep, double dValue)
{
    return st_SetValue("q3_SetCompRepWeightUnit", pzCompRep, KEY_WEIGHT_UNIT, dValue);
}

int q3_RemoveCompRepWeightUnit(mox::KxmCompRep* pzCompRep)
{
    return st_RemoveValue("q3_RemoveCompRepWeightUnit", pzCompRep, KEY_WEIGHT_UNIT);
}

int q3_GetCompRepTolCoincOrg(mox::KxmCompRep* pzCompRep, double* pdValue)
{
    return st_GetValue("q3_GetCompRepTolCoincOrg", pzCompRep, KEY_TOL_COINC_ORG, pdValue);
}

int q3_SetCompRepTolCoincOrg(mox::KxmCompRep* pzCompRep, double dValue)
{
    return st_SetValue("q3_SetCompRepTolCoincOrg", pzCompRep, KEY_TOL_COINC_ORG, dValue);
}

int q3_RemoveCompRepTolCoincOrg(mox::KxmCompRep* pzCompRep)
{
    return st_RemoveValue("q3_RemoveCompRepTolCoincOrg", pzCompRep, KEY_TOL_COINC_ORG);
}

int q3_GetCompRepOrgCadId(mox::KxmCompRep* pzCompRep, int* piValue)
{
    return st_GetValue("q3_GetCompRepOrgCadId", pzCompRep, KEY_ORG_CAD_ID, piValue);
}

int q3_SetCompRepOrgCadId(mox::KxmCompRep* pzCompRep, int iValue)
{
    return st_SetValue("q3_SetCompRepOrgCadId", pzCompRep, KEY_ORG_CAD_ID, iValue);
}

int q3_RemoveCompRepOrgCadId(mox::KxmCompRep* pzCompRep)
{
    return st_RemoveValue("q3_RemoveCompRepOrgCadId", pzCompRep, KEY_ORG_CAD_ID);
}

int q3_GetCompRepDstCadId(mox::KxmCompRep* pzCompRep, int* piValue)
{
    return st_GetValue("q3_GetCompRepDstCadId", pzCompRep, KEY_DST_CAD_ID, piValue);
}

int q3_SetCompRepDstCadId(mox::KxmCompRep* pzCompRep, int iValue)
{
    return st_SetValue("q3_SetCompRepDstCadId", pzCompRep, KEY_DST_CAD_ID, iValue);
}

int q3_RemoveCompRepDstCadId(mox::KxmCompRep* pzCompRep)
{
    return st_RemoveValue("q3_RemoveCompRepDstCadId", pzCompRep, KEY_DST_CAD_ID);
}

int q3_GetCompRepTargetFileName(mox::KxmCompRep* pzCompRep, int nBuffer, int* pnLength, char* acBuffer)
{
    return KXU_GUARD_RC("q3_GetCompRepTargetFileName", Q3_RC_INTERNAL, [&] {
        return vuq::st_GetTextProperty(st_CompRepElement(pzCompRep), KEY_TARGET_FILE_NAME, nBuffer, pnLength,
                                       acBuffer);
    });
}

int q3_SetCompRepTargetFileName(mox::KxmCompRep* pzCompRep, const char* acValue)
{
    return KXU_GUARD_RC("q3_SetCompRepTargetFileName", Q3_RC_INTERNAL, [&] {
        return vuq::st_SetTextProperty(st_CompRepElement(pzCompRep), KEL_PROPTYPE_TEXT, KEY_TARGET_FILE_NAME,
                                       acValue);
    });
}

int q3_RemoveCompRepTargetFileName(mox::KxmCompRep* pzCompRep)
{
    return st_RemoveValue("q3_RemoveCompRepTargetFileName", pzCompRep, KEY_TARGET_FILE_NAME);
}

// ---- On the healing option ----

int q3_GetCompRepNumExecution(mox::KxmCompRep* pzCompRep, int* piValue)
{
    return st_GetOptionValue("q3_GetCompRepNumExecution", pzCompRep, KEY_NUM_HEALED, piValue);
}

int q3_SetCompRepNumExecution(mox::KxmCompRep* pzCompRep, int iValue)
{
    return st_SetOptionValue("q3_SetCompRepNumExecution", pzCompRep, KEY_NUM_HEALED, iValue);
}

int q3_RemoveCompRepNumExecution(mox::KxmCompRep* pzCompRep)
{
    return st_RemoveOptionValue("q3_RemoveCompRepNumExecution", pzCompRep, KEY_NUM_HEALED);
}

int q3_GetCompRepSwitch(mox::KxmCompRep* pzCompRep, int iIndex, int* piValue)
{
    static const char* const acName = "q3_GetCompRepSwitch";
    return KXU_GUARD_RC(acName, Q3_RC_INTERNAL, [&] {
        const KxmPropertyKey key = st_SwitchKey(iIndex);
        const int iRc = st_OnHealingOption(pzCompRep, [&](mox::KxmElement* pzOption) {
            KXU_ASSERT(piValue != 0);
            return st_Read(pzOption, key, piValue);
        });
        // A switch that was 0 when the option was written has no key.
        if (iRc == Q3_RC_ABSENT) {
            *piValue = 0;
            return Q3_RC_OK;
        }
        return iRc;
    });
}

int q3_SetCompRepSwitch(mox::KxmCompRep* pzCompRep, int iIndex, int iValue)
{
    return KXU_GUARD_RC("q3_SetCompRepSwitch", Q3_RC_INTERNAL, [&] {
        const KxmPropertyKey key = st_SwitchKey(iIndex);
        return st_OnHealingOption(pzCompRep,
                                  [&](mox::KxmElement* pzOption) { return st_Write(pzOption, key, iValue); });
    });
}

int q3_RemoveCompRepSwitch(mox::KxmCompRep* pzCompRep, int iIndex)
{
    return KXU_GUARD_RC("q3_RemoveCompRepSwitch", Q3_RC_INTERNAL, [&] {
        const KxmPropertyKey key = st_SwitchKey(iIndex);
        return st_OnHealingOption(pzCompRep, [&](mox::KxmElement* pzOption) {
            return vuq::KelQox3PropertyUtil::RemoveProperty(pzOption, key);
        });
    });
}

int q3_GetCompRepTolerance(mox::KxmCompRep* pzCompRep, int iIndex, double* pdValue)
{
    return KXU_GUARD_RC("q3_GetCompRepTolerance", Q3_RC_INTERNAL, [&] {
        const KxmPropertyKey key = st_ToleranceKey(iIndex);
        return st_OnHealingOption(pzCompRep,
                                  [&](mox::KxmElement* pzOption) { return st_Read(pzOption, key, pdValue); });
    });
}

int q3_SetCompRepTolerance(mox::KxmCompRep* pzCompRep, int iIndex, double dValue)
{
    return KXU_GUARD_RC("q3_SetCompRepTolerance", Q3_RC_INTERNAL, [&] {
        const KxmPropertyKey key = st_ToleranceKey(iIndex);
        return st_OnHealingOption(pzCompRep,
                                  [&](mox::KxmElement* pzOption) { return st_Write(pzOption, key, dValue); });
    });
}

int q3_RemoveCompRepTolerance(mox::KxmCompRep* pzCompRep, int iIndex)
{
    return KXU_GUARD_RC("q3_RemoveCompRepTolerance", Q3_RC_INTERNAL, [&] {
        const KxmPropertyKey key = st_ToleranceKey(iIndex);
        return st_OnHealingOption(pzCompRep, [&](mox::KxmElement* pzOption) {
            return vuq::KelQox3PropertyUtil::RemoveProperty(pzOption, key);
        });
    });
}

int q3_IsExistCompRepHealingOption(mox::KxmCompRep* pzCompRep, int* pbExist)
{
    return KXU_GUARD_RC("q3_IsExistCompRepHealingOption", Q3_RC_INTERNAL, [&] {
        KXU_ASSERT(pbExist != 0);
        return st_OnHealingOption(pzCompRep, [&](mox::KxmElement* pzOption) {
            *pbExist = pzOption != nullptr ? 1 : 0;
            return Q3_RC_OK;
        });
    });
}
