/*
 * Creates and reads the element groups of a model comparison, which are ordinary element-layer
 * groups given a comparison type and extra integer properties. Creation resolves the owner to an
 * object-model element, checks that the members belong to it, lets the element layer build the
 * group and only then sets type and properties. Reading goes the other way: the group is switched
 * to the plain group type for as long as its name and members are fetched, then gets its own type
 * back. The face group functions keep a feature type and two values on the same kind of attribute.
 */
#include "vuq_element/element_ops/assembly_compare/ax_HandleCompElementGroup.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/ax_SetAttributeData.h"
#include "vuq_element/factory/ax_CreateBodyGroup.h"
#include "vuq_element/element_ops/assembly_compare/ax_HandleCompGeomInfo.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cstring>
#include <set>

using mox::KxmSmartPtr;

namespace {

const char* const ST_KEY_FAIL_CODE = "$rkd-comp-fail-elem-code";
const char* const ST_KEY_GROUP = "$rkd-comp-elem-group";
const char* const ST_KEY_FEATURE_TYPE = "$rkd-face-group-feature-type";
const char* const ST_KEY_FEATURE_VALUE[2] = {"$rkd-face-group-feature-value0", "$rkd-face-group-feature-value1"};
// The group attribute type that the element layer's group operations take.
const int ST_GROUP_ATTR_TYPE = 3;
// The model component's type.
const int32_t ST_COMPONENT_TYPE_MODEL = 4;

// The comparison group types accepted here. Creation and reading both test against this list, so a
// new type has to be added here to work in either.
bool st_IsGroupType(int iType)
{
    return iType == vuq::AX_COMP_ELEM_GROUP || iType == vuq::AX_COMP_ELEM_ATTR_GROUP ||
           iType == vuq::AX_COMP_ELEM_POLY_DIST_GROUP || iType == vuq::AX_COMP_PMI_CORRE_GROUP;
}

KxmSmartPtr<mox::KxmAttribute> st_Qox3AttributeOf(AX_ELEMENT* pzGroup)
{
    return vuq::KelElementCast::GetQox3Attribute(pzGroup);
}

// Gives a group its own type back on every way out.
class st_TypeRestorer {
public:
    // Create it only after the type has been changed: it does not change the type itself, it just
    // remembers the one to put back. It cannot be copied, as each copy would set the type again at
    // its own end.
    st_TypeRestorer(AX_ELEMENT* pzGroup, int iType) : m_pzGroup(pzGroup), m_iType(iType) {}
    st_TypeRestorer(const st_TypeRestorer&) = delete;
    st_TypeRestorer& operator=(const st_TypeRestorer&) = delete;
    // A destructor has no way to report a failure, so the return code is dropped.
    ~st_TypeRestorer() { ax_SetAttrType(m_pzGroup, m_iType); }

private:
    AX_ELEMENT* m_pzGroup;
    int m_iType;
};

// The group's members in the order of its attribute uses.
void st_GetRelatedElement(AX_ELEMENT* pzGroup, int* pnMember, char** pacType, AX_ELEMENT*** papzMember)
{
    // Reports failures by raising, not by a code, so it has to be called under a guard. The
    // outputs are written at the very end, after every member has been resolved, and stay
    // untouched on failure.
    int nUse = 0;
    AX_ELEMENT** apzUse = nullptr;
    if (ax_GetAllElement(pzGroup, 28, &nUse, &apzUse) != 0)
        AX_RAISE("ax_GetAllElement");
    // Owns the use list to the end, and the two result arrays until they are handed to the caller.
    // It releases them on a raise as well as on a normal return.
    struct Freer {
        void* pv[3];
        ~Freer()
        {
            for (void*& p : pv)
                ax_free(&p);
        }
    } zFree{{apzUse, nullptr, nullptr}};
    void* pvType = nullptr;
    void* pvMember = nullptr;
    // A group without uses allocates nothing: the count is 0 and both arrays are handed out as
    // null.
    if (nUse > 0) {
        if (ax_calloc(static_cast<size_t>(nUse), 1, &pvType) != 0 ||
            ax_calloc(static_cast<size_t>(nUse), sizeof(AX_ELEMENT*), &pvMember) != 0) {
            // The second allocation can fail after the first has succeeded, so both pointers are
            // given to the owner before raising.
            zFree.pv[1] = pvType;
            zFree.pv[2] = pvMember;
            AX_RAISE("ax_calloc");
        }
    }
    zFree.pv[1] = pvType;
    zFree.pv[2] = pvMember;
    char* acType = static_cast<char*>(pvType);
    AX_ELEMENT** apzMember = static_cast<AX_ELEMENT**>(pvMember);
    // Both arrays run parallel to the uses: acType[i] is the type of apzMember[i].
    for (int i = 0; i < nUse; ++i) {
        if (ax_GetAtuElement(apzUse[i], &apzMember[i]) != 0)
            AX_RAISE("ax_GetAtuElement");
        if (ax_GetElementType(apzMember[i], &acType[i]) != 0)
            AX_RAISE("ax_GetElementType");
    }
    if (pnMember != nullptr)
        *pnMember = nUse;
    if (pacType != nullptr) {
        *pacType = acType;
        // Emptying the slot passes the array to the caller. An array that was not asked for keeps
        // its slot and is freed on return.
        zFree.pv[1] = nullptr;
    }
    if (papzMember != nullptr) {
        *papzMember = apzMember;
        zFree.pv[2] = nullptr;
    }
}

} // namespace

// Turns an owner handle into its object-model element and passes everything else on: a body
// becomes its component representation, a model its model component. Other owner types are
// refused. The code of ax_CreateCompElementGroup2 is returned unchanged.
int ax_CreateCompElementGroup(int iId, int iGroupType, const int* piFailCode, int iGroupNumber, AX_ELEMENT* pzOwner,
                              int nElement, AX_ELEMENT* const* apzElement, const char* acName, AX_ELEMENT** ppzGroup)
{
    static const char* const acFunc = "ax_CreateCompElementGroup";
    return KXU_GUARD_RC(acFunc, 99, [&]() -> int {
        AX_CHECK(st_IsGroupType(iGroupType));
        AX_CHECK(pzOwner != 0);
        char cType = 0;
        if (ax_GetElementType(pzOwner, &cType) != 0)
            return ax_Fail(acFunc, 1, "ax_GetElementType");
        // The type arrives as a char, which may be signed; the cast keeps a code above 127 from
        // comparing as a negative number.
        if (static_cast<uint8_t>(cType) == AX_TYPE_BODY) {
            KxmSmartPtr<mox::KxmCompRep> pzRep;
            if (ax_GetBodyQox3CompRep(reinterpret_cast<_AX_BODY*>(pzOwner), &pzRep) != 0 || pzRep.IsNull())
                return ax_Fail(acFunc, 2, "ax_GetBodyQox3CompRep");
            return ax_CreateCompElementGroup2(iId, iGroupType, piFailCode, iGroupNumber,
                                              KxmSmartPtr<mox::KxmElement>(pzRep.Get()), nElement, apzElement, acName,
                                              ppzGroup);
        }
        if (static_cast<uint8_t>(cType) == AX_TYPE_MODEL) {
            mox::KxmModelSessionPtr pzSession;
            if (ax_GetModelQox3Model(reinterpret_cast<_AX_MODEL*>(pzOwner), &pzSession) != 0 || pzSession.IsNull())
                return ax_Fail(acFunc, 3, "ax_GetModelQox3Model");
            return ax_CreateCompElementGroup2(iId, iGroupType, piFailCode, iGroupNumber,
                                              KxmSmartPtr<mox::KxmElement>(pzSession->GetModelComponent().Get()),
                                              nElement, apzElement, acName, ppzGroup);
        }
        return ax_Fail(acFunc, 4, "not supported owner type");
    });
}

int ax_CreateCompElementGroup2(int iId, int iGroupType, const int* piFailCode, int iGroupNumber,
                               const KxmSmartPtr<mox::KxmElement>& pzOwner, int nElement,
                               AX_ELEMENT* const* apzElement, const char* acName, AX_ELEMENT** ppzGroup)
{
    static const char* const acFunc = "ax_CreateCompElementGroup2";
    return KXU_GUARD_RC(acFunc, 99, [&]() -> int {
        AX_CHECK(st_IsGroupType(iGroupType));
        AX_CHECK(!pzOwner.IsNull());
        // Without elements there is no owner to compare, so an empty group skips this check and
        // can be created.
        if (nElement > 0 && apzElement != nullptr) {
            std::set<const void*> setOwner;
            for (int i = 0; i < nElement; ++i) {
                const KxmSmartPtr<mox::KxmElement> pzMox =
                    vuq::KacElementCast::VuqQox2ToKxmBrep<mox::KxmElement>(apzElement[i]);
                // Collects distinct owners: three faces of one body leave one entry, faces of two
                // bodies leave two and are refused. Elements without an object-model counterpart
                // are passed over; if that holds for all of them the set is empty, which is
                // refused too. This also guarantees that begin() below is valid.
                if (!pzMox.IsNull())
                    setOwner.insert(pzMox->GetElementOwner().GetIdentity());
            }
            if (setOwner.size() != 1)
                return ax_Fail(acFunc, 1, "spzElemOwners.size() != 1");
            if (*setOwner.begin() != pzOwner.GetIdentity())
                return ax_Fail(acFunc, 2, "*(spzElemOwners.begin()) != pzGivenOwner");
        }
        AX_ELEMENT* pzGroup = nullptr;
        int iRc = 0;
        KxmSmartPtr<mox::KxmCompRep> pzRep;
        KxmSmartPtr<mox::KxmComponent> pzComp;
        if (pzOwner.DynamicCast(pzRep)) {
            // A B-rep representation has a body handle, through which the group is made. Other
            // representations are given to q3_CreateBodyGroup directly, which takes no iId, so the
            // identifier has no effect there.
            if (pzRep->GetCompRepType() == mox::KxmCompRep::BREP_TYPE) {
                _AX_BODY* pzBody = vuq::KelElementCast::GetQox2Body(pzRep);
                if (pzBody == nullptr)
                    return ax_Fail(acFunc, 3, "pzBody == NULL");
                iRc = ax_CreateBodyGroup2(iId, reinterpret_cast<AX_ELEMENT*>(pzBody), nElement, apzElement, acName,
                                          &pzGroup);
            } else {
                iRc = q3_CreateBodyGroup(KxmSmartPtr<mox::KxmElementOwner>(pzRep.Get()), nElement, apzElement, acName,
                                         &pzGroup);
            }
        } else if (pzOwner.DynamicCast(pzComp) && pzComp->GetType() == ST_COMPONENT_TYPE_MODEL) {
            // The group is made in the current model and not in one looked up from the component,
            // so the component passed in must be that of the current model.
            _AX_MODEL* pzModel = ax_GetModel();
            if (pzModel == nullptr)
                return ax_Fail(acFunc, 4, "pzModel == NULL");
            iRc = ax_CreateBodyGroup2(iId, reinterpret_cast<AX_ELEMENT*>(pzModel), nElement, apzElement, acName,
                                      &pzGroup);
        } else {
            return ax_Fail(acFunc, 5, "not supported owner");
        }
        if (iRc != 0 || pzGroup == nullptr)
            return ax_Fail(acFunc, 2, "ax_CreateBodyGroup2");
        // The element layer creates the group with a type of its own choice; from here on it
        // counts as a comparison group, which ax_GetCompElementGroupData requires.
        if (ax_SetAttrType(pzGroup, iGroupType) != 0)
            return ax_Fail(acFunc, 3, "ax_SetAttrType");
        const KxmSmartPtr<mox::KxmAttribute> pzAttr = st_Qox3AttributeOf(pzGroup);
        if (pzAttr.IsNull())
            return ax_Fail(acFunc, 4, "KelElementCast::GetQox3Attribute");
        // Optional: without a stored fail code the reader reports -1. The group number below is
        // always written.
        if (piFailCode != nullptr)
            pzAttr->SetIntegerProperty(ST_KEY_FAIL_CODE, *piFailCode);
        pzAttr->SetIntegerProperty(ST_KEY_GROUP, iGroupNumber);
        // Set only once type and properties are in place, so on failure the caller's pointer is
        // left as it was.
        if (ppzGroup != nullptr)
            *ppzGroup = pzGroup;
        return 0;
    });
}

int ax_GetCompElementGroupData(AX_ELEMENT* pzGroup, int* piFailCode, int* piGroupNumber, int nName, char* acName,
                               int* pnMember, char** pacType, AX_ELEMENT*** papzMember)
{
    static const char* const acFunc = "ax_GetCompElementGroupData";
    // Cleared ahead of the guard, so both hold -1 after any failure and also when the property is
    // not stored.
    if (piFailCode != nullptr)
        *piFailCode = -1;
    if (piGroupNumber != nullptr)
        *piGroupNumber = -1;
    return KXU_GUARD_RC(acFunc, 99, [&]() -> int {
        int iType = 0;
        if (ax_GetAttrType(pzGroup, &iType) != 0)
            return ax_Fail(acFunc, 1, "ax_GetAttrType");
        // Tested before the type is touched, so an attribute of another kind is refused without
        // being changed.
        AX_CHECK(st_IsGroupType(iType));
        if (ax_SetAttrType(pzGroup, ST_GROUP_ATTR_TYPE) != 0)
            return ax_Fail(acFunc, 2, "ax_SetAttrType");
        // Named and declared after the switch has succeeded, it lives to the end of the lambda and
        // restores the type on each return below. Until then the group carries the plain type, so
        // anything called in between that looks for a comparison group would not recognize it.
        const st_TypeRestorer zRestore(pzGroup, iType);
        if (acName != nullptr && nName > 0) {
            char* acText = nullptr;
            if (ax_GetAttrData(pzGroup, 0, &acText) != 0)
                return ax_Fail(acFunc, 3, "ax_GetGroupName");
            // Cuts the name to the buffer and leaves room for the zero: with nName 8, a text of 12
            // characters gives 7 characters and a zero at index 7. A missing text gives an empty
            // name.
            const size_t n = acText != nullptr ? std::min(std::strlen(acText), static_cast<size_t>(nName - 1)) : 0;
            if (n > 0)
                std::memcpy(acName, acText, n);
            acName[n] = '\0';
            void* pv = acText;
            ax_free(&pv);
        }
        if (pnMember != nullptr || pacType != nullptr || papzMember != nullptr) {
            // Has its own guard so that a raise inside is turned into code 4; without it the outer
            // guard would report 99.
            const int iRc = KXU_GUARD_RC("st_GetRelatedElement", 4, [&] {
                st_GetRelatedElement(pzGroup, pnMember, pacType, papzMember);
                return 0;
            });
            if (iRc != 0)
                return ax_Fail(acFunc, 4, "st_GetRelatedElement");
        }
        const KxmSmartPtr<mox::KxmAttribute> pzAttr = st_Qox3AttributeOf(pzGroup);
        AX_CHECK(!pzAttr.IsNull());
        int32_t iValue = 0;
        // Each output is overwritten only when its property exists, so the shared iValue cannot
        // carry the fail code over into the group number.
        if (piFailCode != nullptr && pzAttr->GetIntegerProperty(ST_KEY_FAIL_CODE, &iValue))
            *piFailCode = iValue;
        if (piGroupNumber != nullptr && pzAttr->GetIntegerProperty(ST_KEY_GROUP, &iValue))
            *piGroupNumber = iValue;
        return 0;
    });
}

// Stores the type and the two values as three separate properties. It does not test the group
// type, and both values must be given, also for a feature that needs only one.
int ax_SetFaceGroupFeatureData(AX_ELEMENT* pzGroup, int iFeatureType, const double adValue[2])
{
    return KXU_GUARD_RC("ax_SetFaceGroupFeatureData", 99, [&] {
        const KxmSmartPtr<mox::KxmAttribute> pzAttr = st_Qox3AttributeOf(pzGroup);
        AX_CHECK(!pzAttr.IsNull());
        AX_CHECK(adValue != 0);
        pzAttr->SetIntegerProperty(ST_KEY_FEATURE_TYPE, iFeatureType);
        for (int i = 0; i < 2; ++i)
            pzAttr->SetFloatingPointProperty(ST_KEY_FEATURE_VALUE[i], adValue[i]);
        return 0;
    });
}

int ax_GetFaceGroupFeatureData(AX_ELEMENT* pzGroup, int* piFeatureType, double adValue[2])
{
    // Defaults for whatever is not stored: a group without feature data still returns 0, and the
    // caller recognizes it by the type -1.
    if (piFeatureType != nullptr)
        *piFeatureType = -1;
    if (adValue != nullptr)
        adValue[0] = adValue[1] = 0.0;
    return KXU_GUARD_RC("ax_GetFaceGroupFeatureData", 99, [&] {
        const KxmSmartPtr<mox::KxmAttribute> pzAttr = st_Qox3AttributeOf(pzGroup);
        AX_CHECK(!pzAttr.IsNull());
        int32_t iType = -1;
        if (piFeatureType != nullptr && pzAttr->GetIntegerProperty(ST_KEY_FEATURE_TYPE, &iType))
            *piFeatureType = iType;
        // Either output can be left out; the values are read whether or not a feature type was
        // found.
        if (adValue != nullptr)
            for (int i = 0; i < 2; ++i)
                pzAttr->GetFloatingPointProperty(ST_KEY_FEATURE_VALUE[i], &adValue[i]);
        return 0;
    });
}
