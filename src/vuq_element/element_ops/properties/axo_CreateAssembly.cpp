/*
 * Writes groups, assemblies and instances as attributes of the current model, changes their
 * membership and lists them. A creation settles the id, makes the attribute, adds its text fields
 * and then attaches it to its members; st_NewAttr holds the attribute through these steps and
 * deletes it if one fails. Groups and assemblies share st_CreateNamed, while an instance adds four
 * transform rows to its name. The collecting functions find the attributes again by their type, in
 * the model or in a body.
 */
#include "vuq_element/element_ops/properties/axo_CreateAssembly.h"

#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/model_data/axo_GetAssemblyData.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_addatr.h"
#include "vuq_element/element_ops/properties/ax_creatr.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatu.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuLocale.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// These values are stored as the attribute type and compared again when reading, so changing one
// would orphan attributes already written with it.
enum : int { ST_GROUP = 3, ST_ASSEMBLY = 4, ST_INSTANCE = 5 };

// The attribute being made; deleted again unless the creation completes.
struct st_NewAttr {
    AX_ELEMENT* pz = nullptr;
    ~st_NewAttr()
    {
        if (pz != nullptr)
            ax_delatr(&pz);
    }
    // Ends the ownership: once pz is null the destructor leaves the attribute in the model.
    AX_ELEMENT* Release()
    {
        AX_ELEMENT* p = pz;
        pz = nullptr;
        return p;
    }
};

// An id of 0 or more is kept; a negative one is replaced, so -1 becomes 8 when the largest
// attribute id is 7.
bool st_NumberId(int* piId)
{
    if (*piId >= 0)
        return true;
    int iMax = 0;
    if (ax_mxatid(&iMax) != 0)
        return false;
    *piId = iMax + 1;
    return true;
}

// Only a null name is replaced; an empty string is used as it stands.
std::string st_Name(const char* acName, long lId)
{
    if (acName != nullptr)
        return acName;
    std::string str;
    mog_sprintf(str, "Assembly%ld", lId);
    return str;
}

// Groups and assemblies: a named attribute attached to its members. The
// codes of the name property and the attaching are the caller's.
int st_CreateNamed(const char* acFunc, int iType, int iId, int nMember, AX_ELEMENT** apzMember, const char* acName,
                   bool fNameByNewId, int iIdCode, int iCreateCode, int iPropertyCode, int iAttachCode,
                   AX_ELEMENT** ppzAttr)
{
    // The output is cleared only after these tests, so a refused call leaves *ppzAttr untouched.
    if (ppzAttr == nullptr || nMember < 0 || (nMember > 0 && apzMember == nullptr))
        return ax_Fail(acFunc, iIdCode, "NULL pointer");
    *ppzAttr = nullptr;
    // st_NumberId overwrites iId, and the default name of an assembly needs the value from before:
    // -1 gives Assembly-1.
    const int iGiven = iId;
    if (!st_NumberId(&iId))
        return ax_Fail(acFunc, iIdCode, "ax_mxatid");
    st_NewAttr z;
    if (ax_creatr(iId, iType, &z.pz) != 0 || z.pz == nullptr)
        return ax_Fail(acFunc, iCreateCode, "ax_creatr");
    const std::string strName = st_Name(acName, fNameByNewId ? iId : iGiven);
    const char* apcText[1] = {strName.c_str()};
    if (ax_addatr(z.pz, 1, apcText) != 0)
        return ax_Fail(acFunc, iPropertyCode, "ax_addatr");
    // Earlier members may already be attached when a later one fails; the return then makes z
    // delete the attribute.
    for (int i = 0; i < nMember; ++i)
        if (ax_AttachAttribute(apzMember[i], z.pz) != 0)
            return ax_Fail(acFunc, iAttachCode, "ax_AttachAttribute");
    *ppzAttr = z.Release();
    return 0;
}

} // namespace

int axo_CreateGroup(int iId, int nMember, AX_ELEMENT** apzMember, const char* acName, AX_ELEMENT** ppzAttr)
{
    // The default name uses the numbered id here, so a group requested with -1 and numbered 8 is
    // called Assembly8.
    return st_CreateNamed("axo_CreateGroup", ST_GROUP, iId, nMember, apzMember, acName, true, 1, 2, 4, 5, ppzAttr);
}

int axo_CreateAssembly(int iId, int nMember, AX_ELEMENT** apzMember, const char* acName, AX_ELEMENT** ppzAttr)
{
    return st_CreateNamed("axo_CreateAssembly", ST_ASSEMBLY, iId, nMember, apzMember, acName, false, 1, 1, 3, 4,
                          ppzAttr);
}

int axo_CreateAssemblyInstance(int iId, AX_ELEMENT* pzContent, const char* acName, const double adTransform[12],
                               AX_ELEMENT** ppzAttr)
{
    static const char* const acFunc = "axo_CreateAssemblyInstance";
    if (ppzAttr == nullptr || adTransform == nullptr)
        return ax_Fail(acFunc, 1, "NULL pointer");
    *ppzAttr = nullptr;
    const int iGiven = iId;
    if (!st_NumberId(&iId))
        return ax_Fail(acFunc, 1, "ax_mxatid");
    st_NewAttr z;
    if (ax_creatr(iId, ST_INSTANCE, &z.pz) != 0 || z.pz == nullptr)
        return ax_Fail(acFunc, 1, "ax_creatr");
    const std::string strName = st_Name(acName, iGiven);
    double dUnit = 1.0;
    if (ax_GetModelUnit(ax_GetModel(), &dUnit) != 0)
        return ax_Fail(acFunc, 3, "ax_GetModelUnit");
    std::string astrRow[4];
    for (int i = 0; i < 4; ++i) {
        // Only the last row is the translation, so it alone is converted: 10 with a unit of 2.0 is
        // stored as 20, while the rotation rows keep a factor of 1.
        const double dScale = i == 3 ? dUnit : 1.0;
        // Seventeen significant digits let a double be read back without change.
        mog_sprintf(astrRow[i], "%25.16E%25.16E%25.16E", adTransform[3 * i] * dScale,
                    adTransform[3 * i + 1] * dScale, adTransform[3 * i + 2] * dScale);
    }
    // The array borrows the text of strName and astrRow, which must live until ax_addatr returns.
    // The name comes first, the rows after it.
    const char* apcText[5] = {strName.c_str(), astrRow[0].c_str(), astrRow[1].c_str(), astrRow[2].c_str(),
                              astrRow[3].c_str()};
    if (ax_addatr(z.pz, 5, apcText) != 0)
        return ax_Fail(acFunc, 4, "ax_addatr");
    if (pzContent != nullptr && ax_AttachAttribute(pzContent, z.pz) != 0)
        return ax_Fail(acFunc, 5, "ax_AttachAttribute");
    *ppzAttr = z.Release();
    return 0;
}

int axo_AttachAssemblyInstance(AX_ELEMENT* pzAssembly, AX_ELEMENT* pzInstance)
{
    // The assembly is the attribute and the instance the element it is attached to, hence the
    // swapped arguments.
    if (ax_AttachAttribute(pzInstance, pzAssembly) != 0)
        return ax_Fail("axo_AttachAssemblyInstance", 1, "ax_AttachAttribute");
    return 0;
}

int axo_AttachElementToGroup(AX_ELEMENT* pzGroup, AX_ELEMENT* pzElement)
{
    if (ax_AttachAttribute2(pzElement, pzGroup, 0) != 0)
        return ax_Fail("axo_AttachElementToGroup", 1, "ax_AttachAttribute2");
    return 0;
}

int axo_DetouchElementFromGroup(AX_ELEMENT* pzGroup, AX_ELEMENT* pzElement)
{
    static const char* const acFunc = "axo_DetouchElementFromGroup";
    int nUse = 0;
    AX_ELEMENT** ppzUse = nullptr;
    if (ax_GetAllElement(pzGroup, AX_LIST_ATTRIBUTE_RELELEM, &nUse, &ppzUse) != 0)
        return ax_Fail(acFunc, 1, "ax_GetAllElement");
    for (AX_ELEMENT* pzUse : st_Take(nUse, ppzUse)) {
        AX_ELEMENT* pzMember = nullptr;
        if (ax_GetAtuElement(pzUse, &pzMember) != 0)
            return ax_Fail(acFunc, 2, "ax_GetAtuElement");
        if (pzMember != pzElement)
            continue;
        // One use is deleted per call, and the loop ends here instead of going on through the list
        // that has just changed.
        if (ax_delatu(pzUse) != 0)
            return ax_Fail(acFunc, 3, "ax_delatu");
        return 0;
    }
    // Also reached when the group has no members at all.
    return ax_Fail(acFunc, -1, "the element does not belong to the group");
}

int axo_CollectTopAssembly(int* pnAssembly, AX_ELEMENT*** pppzAssembly)
{
    static const char* const acFunc = "axo_CollectTopAssembly";
    // Cleared before the count is tested, so even a call refused for a null count leaves a null
    // array pointer.
    if (pppzAssembly != nullptr)
        *pppzAssembly = nullptr;
    if (pnAssembly == nullptr)
        return ax_Fail(acFunc, 1, "NULL pointer");
    *pnAssembly = 0;
    int nAttr = 0;
    AX_ELEMENT** ppzAttr = nullptr;
    if (ax_GetAllElement(ax_GetModel(), AX_LIST_MODEL_ATTRIBUTE, &nAttr, &ppzAttr) != 0)
        return ax_Fail(acFunc, 2, "ax_GetAllElement");
    std::vector<AX_ELEMENT*> vzTop;
    for (AX_ELEMENT* pzAttr : st_Take(nAttr, ppzAttr)) {
        int iType = 0;
        if (ax_GetAttrType(pzAttr, &iType) != 0)
            return ax_Fail(acFunc, 4, "ax_GetAttrType");
        if (iType != ST_ASSEMBLY)
            continue;
        int fTop = 0;
        if (axo_IsTopAssembly(pzAttr, &fTop) != 0)
            return ax_Fail(acFunc, 5, "axo_IsTopAssembly");
        if (fTop)
            vzTop.push_back(pzAttr);
    }
    // Without a top assembly there is no block and the array pointer stays null. *pnAssembly is
    // written after the allocation, so a failure leaves it at 0.
    if (pppzAssembly != nullptr && !vzTop.empty()) {
        void* pv = nullptr;
        if (ax_calloc(vzTop.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
            return ax_Fail(acFunc, 3, "ax_calloc");
        std::copy(vzTop.begin(), vzTop.end(), static_cast<AX_ELEMENT**>(pv));
        *pppzAssembly = static_cast<AX_ELEMENT**>(pv);
    }
    *pnAssembly = static_cast<int>(vzTop.size());
    return 0;
}

int ax_GetAllBodyGroup(int* pnGroup, AX_ELEMENT*** pppzGroup)
{
    return ax_GetAllAttributeType(ST_GROUP, pnGroup, pppzGroup);
}

int ax_GetAllBodyGroupInBody(AX_ELEMENT* pzBody, int* pnGroup, AX_ELEMENT*** pppzGroup)
{
    return ax_GetAllAttributeTypeOwner(pzBody, ST_GROUP, pnGroup, pppzGroup);
}

int ax_GetAllBodyGroupInModel(int* pnGroup, AX_ELEMENT*** pppzGroup)
{
    return ax_GetAllAttributeTypeOwner(ax_GetModel(), ST_GROUP, pnGroup, pppzGroup);
}
