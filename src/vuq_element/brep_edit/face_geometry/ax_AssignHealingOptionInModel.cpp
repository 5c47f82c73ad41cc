/*
 * Records the settings of a healing run in an attribute on a model or body, and puts a model's
 * record back into the model. The writing entries find or create the attribute and share
 * st_AssignHealingOption, which takes its values from the current model and the live switches. The
 * conversion reads the same keys in the other direction, so writer and converter must agree on key
 * names, index ranges and value types. Helpers raise on failure, and the guard around each public
 * function turns that into 99.
 */
#include "vuq_element/brep_edit/face_geometry/ax_AssignHealingOptionInModel.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/model_data/ax_GetAttrOwnerQox3AttributeOwner.h"
#include "vuq_access/model_data/ax_GetAttrQox3Attribute.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/qox3_interface/KelEnumPropertyType.h"
#include "vuq_element/qox3_interface/KelQox3PropertyUtil.h"
#include "vuq_element/brep_edit/body_marks/ax_AssignPropertiesToQox3Element.h"
#include "vuq_element/qox3_interface/vuq_element_qox3_property_impl.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/KutLibInfo.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_utility/base/KutVersionInfo.h"
#include "mox_utility/base/KxuGuard.h"

#include <string>
#include <vector>

using mox::KxmAttribute;
using mox::KxmElementOwner;
using mox::KxmPropertyKey;
using mox::KxmSmartPtr;

namespace {

// Bounds the tolerance loops of both the writer and the converter, so that the indexes written, 0
// to 15, are the ones read back.
constexpr int NUM_MODEL_TOLERANCE = 16;
constexpr int LOADED = 1;

// These strings are the stored form of an option. A renamed key is simply not found in an option
// written earlier, and the converter then treats the value as absent.
const char* const KEY_PRODUCT_ID = "$ProductID";
const char* const KEY_TOLERANCE = "$Tol";
const char* const KEY_SWITCH = "$Switch";
const char* const KEY_NUM_HEALED = "$NumHealed";
const char* const KEY_VUQ_VERSION = "$VuqVersion";
const char* const KEY_DATE = "$Date";
const char* const KEY_TIME = "$Time";

// Gives the key of one array element, for example "$Tol/$3" for "$Tol" and 3. The index is cast to
// an unsigned type, so it must not be negative.
KxmPropertyKey st_ElementKey(const char* acArrayKey, int iIndex)
{
    return KxmPropertyKey(acArrayKey).GetArrayElementKey(static_cast<uint64_t>(iIndex));
}

// Raises when there is no current model, so callers use the result unchecked but must themselves
// run inside a guard.
_AX_MODEL* st_RequireModel()
{
    _AX_MODEL* pzModel = ax_GetModel();
    KXU_ASSERT(pzModel != 0);
    return pzModel;
}

// Handles of another kind are refused before anything reads them.
void st_RequireType(AX_ELEMENT* pzElement, bool bModelAllowed, const char* acInvalid)
{
    char cType = 0;
    if (ax_GetElementType(pzElement, &cType) != 0)
        AX_RAISE("ax_GetElementType");
    // Plain char may be signed, and a type code above 127 would then be negative and match no
    // constant. A body passes in either mode, a model only when the caller allows it.
    const unsigned char uType = static_cast<unsigned char>(cType);
    if (uType != AX_TYPE_BODY && !(bModelAllowed && uType == AX_TYPE_MODEL))
        AX_RAISE(acInvalid);
}

void st_RequireModelOrBody(AX_ELEMENT* pzModelOrBody)
{
    KXU_ASSERT(pzModelOrBody != 0);
    st_RequireType(pzModelOrBody, true, "Invalid model or body");
}

// Never returns null: both an error code and a success without an owner raise here, so callers can
// use the result directly.
KxmSmartPtr<KxmElementOwner> st_GetAttrOwner(AX_ELEMENT* pzModelOrBody)
{
    KxmSmartPtr<KxmElementOwner> pzOwner;
    if (ax_GetAttrOwnerQox3AttributeOwner(pzModelOrBody, &pzOwner) != 0)
        AX_RAISE("ax_GetAttrOwnerQox3AttributeOwner");
    KXU_ASSERT(!pzOwner.IsNull());
    return pzOwner;
}

// The owner's option, made when it has none.
KxmSmartPtr<KxmAttribute> st_GetHealingOption(const KxmSmartPtr<KxmElementOwner>& pzOwner)
{
    // Looks for an option before creating one, so repeated calls on an owner give the same
    // attribute. It does not tell the caller whether the option is new.
    return KXU_GUARD("st_GetHealingOption", [&] {
        KxmSmartPtr<KxmAttribute> pzAttr = pzOwner->GetFirstAttributeOfType(AX_ATTR_TYPE_HEALING_OPTION);
        if (pzAttr.IsNull()) {
            pzAttr = pzOwner->CreateAttribute();
            KXU_ASSERT(!pzAttr.IsNull());
            // Lookups go by this type. An attribute left without it would not be found, and the
            // next call would create another.
            pzAttr->SetAttributeType(AX_ATTR_TYPE_HEALING_OPTION);
        }
        return pzAttr;
    });
}

std::string st_GetKernelVersionText()
{
    int iMajor = 0, iMinor = 0, iRelease = 0, iBuild = 0;
    ax_GetKernelVersion(&iMajor, &iMinor, &iRelease, &iBuild);
    return KutVersionInfo(iMajor, iMinor, iRelease, iBuild).ToString();
}

// Any nonzero code raises, -1 included. The property getters use a nonzero code for an absent
// value, so their results are compared with 0 directly instead of going through here.
void st_RaiseOnFailure(int iRc, const char* acCallee)
{
    if (iRc != 0)
        AX_RAISE(acCallee);
}

// Fills the option from the current model and the switches.
void st_AssignHealingOption(const KxmSmartPtr<KxmAttribute>& pzAttr, bool bDateStamp)
{
    // The values come from the current model even when the option belongs to a body, so a body's
    // option records the settings of the run and not values of its own.
    KXU_ASSERT(!pzAttr.IsNull());
    _AX_MODEL* pzModel = st_RequireModel();
    mox::KxmElement* pzOption = pzAttr.Get();

    int32_t iProductId = -1;
    st_RaiseOnFailure(ax_GetModelProductId(pzModel, &iProductId), "ax_GetModelProductId");
    vuq::st_SetIntegerProperty(pzOption, KEL_PROPTYPE_INTEGER, KEY_PRODUCT_ID, iProductId);

    // Stores what the getter returns, which need not be the raw value held by the model. The
    // converter later writes these numbers back as raw values.
    for (int i = 0; i < NUM_MODEL_TOLERANCE; ++i) {
        double dTol = 0.0;
        st_RaiseOnFailure(ax_GetModelTolerance(pzModel, i, &dTol), "ax_GetModelTolerance");
        vuq::st_SetFloatingPointProperty(pzOption, KEL_PROPTYPE_FLOATING_POINT, st_ElementKey(KEY_TOLERANCE, i), dTol);
    }

    // A switch that is 0 now loses the key an earlier assignment wrote, so
    // that the option never brings back a switch the run did not use.
    for (int i = 0; i < ax_GetNumSwitch(); ++i) {
        int iValue = 0;
        ax_GetSwitch(i, &iValue);
        if (iValue != 0)
            vuq::st_SetIntegerProperty(pzOption, KEL_PROPTYPE_INTEGER, st_ElementKey(KEY_SWITCH, i), iValue);
        else
            vuq::KelQox3PropertyUtil::RemoveProperty(pzOption, st_ElementKey(KEY_SWITCH, i));
    }

    // Counts this assignment. An option without the key starts at 1, and one that holds 2 becomes
    // 3. The getter fills nHealed in the condition, before the branch that adds 1 is evaluated.
    int nHealed = -1;
    nHealed = vuq::st_GetIntegerProperty(pzOption, KEY_NUM_HEALED, &nHealed) == 0 ? nHealed + 1 : 1;
    vuq::st_SetIntegerProperty(pzOption, KEL_PROPTYPE_INTEGER, KEY_NUM_HEALED, nHealed);

    // The model's execution count is raised to the option's count but never lowered: 1 against 2
    // becomes 2, while 7 against 3 stays 7. This also happens when a body's option is filled.
    int32_t nExecution = -1;
    st_RaiseOnFailure(ax_GetModelNumExecution(pzModel, &nExecution), "ax_GetModelNumExecution");
    if (nExecution < nHealed)
        st_RaiseOnFailure(ax_SetModelNumExecution(pzModel, nHealed), "ax_SetModelNumExecution");

    vuq::st_SetTextProperty(pzOption, KEL_PROPTYPE_TEXT, KEY_VUQ_VERSION, st_GetKernelVersionText().c_str());

    // Without the stamp any date and time already stored would stay. The only caller that passes
    // false does so for an option it has just made, so such an option holds neither key.
    if (bDateStamp) {
        int iDate = 0, iTime = 0;
        st_RaiseOnFailure(ax_GetDateAndTimeNumbers(&iDate, &iTime), "ax_GetCurrentDateAndTime");
        vuq::st_SetIntegerProperty(pzOption, KEL_PROPTYPE_INTEGER, KEY_DATE, iDate);
        vuq::st_SetIntegerProperty(pzOption, KEL_PROPTYPE_INTEGER, KEY_TIME, iTime);
    }
}

// An existing option is refilled unless bSkipExisting; a new one is stamped
// exactly when it is not made "if not exist".
void st_AssignHealingOptionInModel(bool bSkipExisting)
{
    _AX_MODEL* pzModel = st_RequireModel();
    const KxmSmartPtr<KxmElementOwner> pzOwner = st_GetAttrOwner(reinterpret_cast<AX_ELEMENT*>(pzModel));
    // Looked up here first because st_GetHealingOption hides whether the option existed, and both
    // the early return and the stamp depend on that.
    KxmSmartPtr<KxmAttribute> pzAttr = pzOwner->GetFirstAttributeOfType(AX_ATTR_TYPE_HEALING_OPTION);
    if (pzAttr.IsNull())
        pzAttr = st_GetHealingOption(pzOwner);
    else if (bSkipExisting)
        return;
    st_AssignHealingOption(pzAttr, !bSkipExisting);
}

} // namespace

int ax_AssignHealingOptionInModel()
{
    return KXU_GUARD_RC("ax_AssignHealingOptionInModel", 99, [&] {
        st_AssignHealingOptionInModel(false);
        return 0;
    });
}

int ax_AssignHealingOptionInModelIfNotExist()
{
    return KXU_GUARD_RC("ax_AssignHealingOptionInModelIfNotExist", 99, [&] {
        int32_t nExecution = -1;
        st_RaiseOnFailure(ax_GetModelNumExecution(st_RequireModel(), &nExecution), "ax_GetModelNumExecution");
        // A count of 0 means nothing has been healed, and the call succeeds without writing. Above
        // 0, a new option gets "$NumHealed" 1, which cannot exceed the count, so the model's count
        // stays as it is.
        if (nExecution > 0)
            st_AssignHealingOptionInModel(true);
        return 0;
    });
}

int ax_AssignHealingOptionInBody(_AX_BODY* pzBody)
{
    return KXU_GUARD_RC("ax_AssignHealingOptionInBody", 99, [&] {
        KXU_ASSERT(pzBody != 0);
        // The pointer may be a handle of another kind cast to a body, so its type is checked
        // before the load flag is read through it.
        st_RequireType(reinterpret_cast<AX_ELEMENT*>(pzBody), false, "Invalid body");
        int iLoadF = 0;
        st_RaiseOnFailure(ax_GetBodyLoadF(pzBody, &iLoadF), "ax_GetBodyLoadF");
        // Tested before the comp rep is fetched: a body that is not loaded is a success with
        // nothing to do, whereas a loaded one without a comp rep is a failure.
        if (iLoadF != LOADED)
            return 0;
        KxmSmartPtr<mox::KxmCompRep> pzCompRep;
        st_RaiseOnFailure(ax_GetBodyQox3CompRep(pzBody, &pzCompRep), "ax_GetBodyQox3CompRep");
        KXU_ASSERT(!pzCompRep.IsNull());
        if (pzCompRep->GetCompRepType() != mox::KxmCompRep::BREP_TYPE)
            return 0;
        // Comes before the option is created, so a failure here leaves the body without a new
        // option.
        st_RaiseOnFailure(ax_AssignPropertiesToCompRep(pzCompRep.Get()), "ax_AssignPropertiesToCompRep");
        const KxmSmartPtr<KxmElementOwner> pzOwner = st_GetAttrOwner(reinterpret_cast<AX_ELEMENT*>(pzBody));
        st_AssignHealingOption(st_GetHealingOption(pzOwner), true);
        return 0;
    });
}

int ax_CnvHealingOptionV2ToV3()
{
    return KXU_GUARD_RC("ax_CnvHealingOptionV2ToV3", 99, [&] {
        _AX_MODEL* pzModel = st_RequireModel();
        const KxmSmartPtr<KxmElementOwner> pzOwner = st_GetAttrOwner(reinterpret_cast<AX_ELEMENT*>(pzModel));
        const KxmSmartPtr<KxmAttribute> pzAttr = pzOwner->GetFirstAttributeOfType(AX_ATTR_TYPE_HEALING_OPTION);
        // Must return before the switches are handled. With no option every lookup would miss, and
        // the original switches would all be set to 0.
        if (pzAttr.IsNull())
            return 0;
        mox::KxmElement* pzOption = pzAttr.Get();

        // Stored values come back as they were written, without the rules
        // that setting one tolerance applies to the others.
        for (int i = 0; i < NUM_MODEL_TOLERANCE; ++i) {
            double dTol = 0.0;
            // A tolerance whose key is absent keeps the model's present value, unlike an absent
            // switch, which becomes 0.
            if (vuq::st_GetFloatingPointProperty(pzOption, st_ElementKey(KEY_TOLERANCE, i), &dTol) == 0)
                st_RaiseOnFailure(ax_SetModelRawTolerance(pzModel, i, dTol), "ax_SetModelTolerance");
        }

        // All switches are read before the first is stored, so that a bad
        // value leaves the original switches as they were.
        std::vector<int> vecSwitch(static_cast<size_t>(ax_GetNumSwitch()), 0);
        for (int i = 0; i < ax_GetNumSwitch(); ++i) {
            int iValue = 0;
            if (vuq::st_GetIntegerProperty(pzOption, st_ElementKey(KEY_SWITCH, i), &iValue) == 0)
                vecSwitch[static_cast<size_t>(i)] = iValue;
        }
        // Only the original switches are written; the live ones stay as the caller has them.
        for (int i = 0; i < ax_GetNumSwitch(); ++i)
            ax_SetOrgSwitch(i, vecSwitch[static_cast<size_t>(i)]);

        int nHealed = 0;
        if (vuq::st_GetIntegerProperty(pzOption, KEY_NUM_HEALED, &nHealed) == 0) {
            int32_t nExecution = 0;
            st_RaiseOnFailure(ax_GetModelNumExecution(pzModel, &nExecution), "ax_GetModelNumExecution");
            if (nExecution < nHealed)
                st_RaiseOnFailure(ax_SetModelNumExecution(pzModel, nHealed), "ax_SetModelNumExecution");
        }
        return 0;
    });
}

int ax_ClearHealingOptionInOwner(AX_ELEMENT* pzModelOrBody)
{
    return KXU_GUARD_RC("ax_ClearHealingOptionInOwner", 99, [&] {
        st_RequireModelOrBody(pzModelOrBody);
        // The options are collected before any is deleted, so the deletions do not disturb a walk
        // over the owner's attributes, and the smart pointers hold the objects meanwhile.
        std::vector<KxmSmartPtr<KxmAttribute>> vecAttr;
        st_GetAttrOwner(pzModelOrBody)->GetAllAttributeOfType(AX_ATTR_TYPE_HEALING_OPTION, &vecAttr);
        for (const KxmSmartPtr<KxmAttribute>& pzAttr : vecAttr)
            pzAttr->DeleteElement();
        return 0;
    });
}

int ax_GetHealingOptionInElementOwner(const KxmSmartPtr<KxmElementOwner>& pzOwner,
                                      KxmSmartPtr<KxmAttribute>* ppzOption)
{
    return KXU_GUARD_RC("ax_GetHealingOptionInElementOwner", 99, [&] {
        KXU_ASSERT(!pzOwner.IsNull());
        KXU_ASSERT(ppzOption != 0);
        *ppzOption = pzOwner->GetFirstAttributeOfType(AX_ATTR_TYPE_HEALING_OPTION);
        return 0;
    });
}

int ax_GetHealingOptionInOwner(AX_ELEMENT* pzModelOrBody, AX_ELEMENT** ppzOption)
{
    return KXU_GUARD_RC("ax_GetHealingOptionInOwner", 99, [&] {
        // The output is checked and nulled before the handle is examined, so a refused handle
        // leaves null there and not a value from an earlier call.
        KXU_ASSERT(ppzOption != 0);
        *ppzOption = nullptr;
        st_RequireModelOrBody(pzModelOrBody);
        KxmSmartPtr<KxmAttribute> pzAttr;
        st_RaiseOnFailure(ax_GetHealingOptionInElementOwner(st_GetAttrOwner(pzModelOrBody), &pzAttr),
                          "ax_GetHealingOptionInElementOwner");
        *ppzOption = vuq::KelElementCast::GetQox2Attribute(pzAttr);
        return 0;
    });
}

int ax_GetHealingOptionHealedCount(AX_ELEMENT* pzOption, int* pnCount)
{
    return KXU_GUARD_RC("ax_GetHealingOptionHealedCount", 99, [&] {
        KXU_ASSERT(pzOption != 0);
        KXU_ASSERT(pnCount != 0);
        KxmSmartPtr<KxmAttribute> pzAttr;
        st_RaiseOnFailure(ax_GetAttrQox3Attribute(pzOption, &pzAttr), "ax_GetAttrQox3Attribute");
        // The getter's own code is passed on, which keeps an absent count (-1) apart from a
        // failure (99).
        return vuq::st_GetIntegerProperty(pzAttr.Get(), KEY_NUM_HEALED, pnCount);
    });
}
