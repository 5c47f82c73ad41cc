/*
 * Creates group attributes in two ways: through the element interface with an explicit or computed
 * id, and through the object model of an owner. Both end in the same helper, which first writes
 * the name and then attaches the elements one by one. The convenience form first finds the owner
 * from the elements and then asks for a computed id. Failures are logged and returned as the group
 * result codes, and a group that already exists is not removed when a later step fails.
 */
#include "vuq_element/factory/ax_CreateBodyGroup.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_addatr.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_utility/base/KxuGuard.h"

#include <string>

namespace {

// Only a null name brings in the id, as in "Group7" for id 7; an empty name is kept as given.
std::string st_GroupName(const char* acName, int iId)
{
    return acName != nullptr ? std::string(acName) : "Group" + std::to_string(iId);
}

// Names the group and attaches the elements: 0, or the code of the failed
// step (logged under acFunction).
int st_FillGroup(const char* acFunction, AX_ELEMENT* pzAttr, const std::string& strName, int nElement,
                 AX_ELEMENT* const* apzElement)
{
    // The pointer borrows strName's buffer, so it is valid only while that string lives.
    const char* aacText[1] = {strName.c_str()};
    if (ax_addatr(pzAttr, 1, aacText) != 0)
        return ax_Fail(acFunction, AX_GROUP_RC_NAME, "ax_addatr");
    for (int i = 0; i < nElement; ++i)
        if (ax_AttachAttribute(apzElement[i], pzAttr) > 0)
            return ax_Fail(acFunction, AX_GROUP_RC_ATTACH, "ax_AttachAttribute");
    return 0;
}

// A null array is accepted with a count of zero, which makes a group without elements.
bool st_BadElements(int nElement, AX_ELEMENT* const* apzElement)
{
    return nElement > 0 && apzElement == nullptr;
}

} // namespace

int ax_CreateBodyGroup2(int iId, AX_ELEMENT* pzOwner, int nElement, AX_ELEMENT* const* apzElement, const char* acName,
                        AX_ELEMENT** ppzAttr)
{
    static const char* const acFunction = "ax_CreateBodyGroup2";
    if (pzOwner == nullptr || ppzAttr == nullptr || st_BadElements(nElement, apzElement))
        return ax_Fail(acFunction, AX_GROUP_RC_NULL, "NULL input");
    *ppzAttr = nullptr;
    // The id is settled before the attribute is created because the default name needs it too:
    // with a largest id of 6, both the attribute and "Group7" use 7.
    if (iId < 0) {
        int iMax = 0;
        if (ax_MaxAttrIdOwner(pzOwner, &iMax) != 0)
            return ax_Fail(acFunction, AX_GROUP_RC_OWNER, "ax_MaxAttrIdOwner");
        iId = iMax + 1;
    }
    AX_ELEMENT* pzAttr = nullptr;
    if (ax_CreateAttribute(iId, AX_ATTR_TYPE_GROUP, pzOwner, &pzAttr) != 0 || pzAttr == nullptr)
        return ax_Fail(acFunction, AX_GROUP_RC_CREATE, "ax_CreateAttribute");
    // A group that fails later stays in the owner for the caller's clean-up.
    *ppzAttr = pzAttr;
    return st_FillGroup(acFunction, pzAttr, st_GroupName(acName, iId), nElement, apzElement);
}

int ax_GetBodyGroupOwnerFromElement(int nElement, AX_ELEMENT* const* apzElement, AX_ELEMENT** ppzOwner)
{
    static const char* const acFunction = "ax_GetBodyGroupOwnerFromElement";
    if (ppzOwner == nullptr || st_BadElements(nElement, apzElement))
        return ax_Fail(acFunction, AX_GROUP_RC_NULL, "NULL input");
    *ppzOwner = nullptr;
    _AX_BODY* pzBody = nullptr;
    // With no elements the search is skipped and the body stays null, which leads to the model
    // below.
    if (nElement > 0 && ax_GetElementCommonBody(nElement, apzElement, &pzBody) > 0)
        return ax_Fail(acFunction, AX_GROUP_RC_OWNER, "ax_GetElementCommonBody");
    // A null body after a successful search means the elements share none.
    if (pzBody != nullptr)
        *ppzOwner = pzBody;
    else
        *ppzOwner = ax_GetModel();
    return 0;
}

int ax_CreateGroup(int nElement, AX_ELEMENT* const* apzElement, const char* acName, AX_ELEMENT** ppzAttr)
{
    static const char* const acFunction = "ax_CreateGroup";
    AX_ELEMENT* pzOwner = nullptr;
    const int iRc = ax_GetBodyGroupOwnerFromElement(nElement, apzElement, &pzOwner);
    if (iRc != 0)
        return ax_Fail(acFunction, iRc, "ax_GetBodyGroupOwnerFromElement");
    AX_ELEMENT* pzAttr = nullptr;
    const int iGroup = ax_CreateBodyGroup2(-1, pzOwner, nElement, apzElement, acName, &pzAttr);
    // Handed over before the result is checked, so a caller can still reach a group whose naming
    // or attaching failed; it is null if none was created.
    if (ppzAttr != nullptr)
        *ppzAttr = pzAttr;
    if (iGroup != 0)
        return ax_Fail(acFunction, iGroup, "ax_CreateBodyGroup2");
    return 0;
}

int q3_CreateBodyGroup(const mox::KxmSmartPtr<mox::KxmElementOwner>& pzOwner, int nElement,
                       AX_ELEMENT* const* apzElement, const char* acName, AX_ELEMENT** ppzAttr)
{
    static const char* const acFunction = "q3_CreateBodyGroup";
    if (pzOwner.IsNull() || ppzAttr == nullptr || st_BadElements(nElement, apzElement))
        return ax_Fail(acFunction, AX_GROUP_RC_NULL, "NULL input");
    *ppzAttr = nullptr;
    AX_ELEMENT* pzAttr = nullptr;
    // The lambda fills pzAttr by reference and returns a result code, while an exception from the
    // object model becomes 99.
    const int iMade = KXU_GUARD_RC(acFunction, static_cast<int>(AX_GROUP_RC_EXCEPTION), [&] {
        mox::KxmSmartPtr<mox::KxmAttribute> pzQox3 = pzOwner->CreateAttribute();
        if (pzQox3.IsNull())
            return ax_Fail(acFunction, AX_GROUP_RC_OWNER, "CreateAttribute");
        pzQox3->SetAttributeType(AX_ATTR_TYPE_GROUP);
        // The naming and attaching steps take the element form of the attribute, so the
        // object-model one is converted here.
        pzAttr = vuq::KelElementCast::GetQox2Attribute(pzQox3);
        if (pzAttr == nullptr)
            return ax_Fail(acFunction, AX_GROUP_RC_CREATE, "GetQox2Attribute");
        return 0;
    });
    // The failed step is already logged, and *ppzAttr is still null at this point.
    if (iMade != 0)
        return iMade;
    *ppzAttr = pzAttr;
    // The object model numbers the attribute later: the default name has 0.
    return st_FillGroup(acFunction, pzAttr, st_GroupName(acName, 0), nElement, apzElement);
}
