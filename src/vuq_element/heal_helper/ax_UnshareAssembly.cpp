#include "vuq_element/heal_helper/ax_UnshareAssembly.h"

#include "vuq_element/brep_edit/copy_combine/ax_CopyBody.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssembly.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssemblyInstance.h"
#include "vuq_element/heal_helper/ax_ReplaceContent.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/factory/st_ListOrder.h"

#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

enum : int { AX_INSTANCE_NO_CONTENT = -1 };
enum : int { AX_DISP_LAYER = 0, AX_DISP_DISPLAY = 1, AX_DISP_PICK = 2 };
// Whole-body copies keep the copy loaded.
enum : int { AX_COPY_KEEP_LOADED = 1 };

// The content of an instance: its element type (0 for none) and handle.
int st_ContentOf(const char* acName, AX_ELEMENT* pzInstance, int* piType, AX_ELEMENT** ppzContent)
{
    unsigned char ucType = 0;
    *ppzContent = nullptr;
    *piType = 0;
    const int iRc = ax_GetInstanceContent(pzInstance, &ucType, ppzContent);
    if (iRc == AX_INSTANCE_NO_CONTENT)
        return 0;
    if (iRc != 0)
        return ax_Fail(acName, AX_UNSHARE_RC_INTERNAL, "ax_GetInstanceContent");
    *piType = ucType;
    return 0;
}

std::vector<AX_ELEMENT*> st_Children(AX_ELEMENT* pzAssembly, bool* pbOk)
{
    std::vector<AX_ELEMENT*> v;
    *pbOk = vuq::st_ListMembers(pzAssembly, AX_LIST_ASSEMBLY_ASMINST, &v);
    return v;
}

// The name of an assembly or instance, of any length.
template <class F>
bool st_Name(F fnRead, std::string* pstrName)
{
    int nLength = 0;
    if (fnRead(0, &nLength, nullptr) != 0 || nLength < 0)
        return false;
    std::vector<char> v(static_cast<size_t>(nLength) + 1, '\0');
    if (fnRead(nLength + 1, &nLength, v.data()) != 0)
        return false;
    pstrName->assign(v.data());
    return true;
}

int st_CopyInstanceData(int32_t iId, AX_ELEMENT* pzSource, AX_ELEMENT* pzContent, AX_ELEMENT** ppzNew)
{
    static const char* const acName = "st_CopyInstanceData";
    std::string strName;
    if (!st_Name([&](int n, int* pn, char* ac) { return ax_GetInstanceName(pzSource, n, pn, ac); }, &strName))
        return ax_Fail(acName, AX_COPY_INSTANCE_RC_DATA, "ax_GetInstanceName");
    double adPlacement[12];
    if (ax_GetInstanceData(pzSource, nullptr, nullptr, adPlacement) != 0)
        return ax_Fail(acName, AX_COPY_INSTANCE_RC_DATA, "ax_GetInstanceData");
    // The placement is read as stored and the creator scales the origin by
    // the model unit: it is given back in model units.
    double dUnit = 1.0;
    if (ax_GetModelUnit(ax_GetModel(), &dUnit) != 0)
        return ax_Fail(acName, AX_COPY_INSTANCE_RC_DATA, "ax_GetModelUnit");
    if (dUnit > 0.0)
        for (int k = 9; k < 12; ++k)
            adPlacement[k] /= dUnit;
    int32_t aiDisp[3] = {};
    for (int i = AX_DISP_LAYER; i <= AX_DISP_PICK; ++i)
        if (ax_GetInstanceDispAttr(pzSource, i, &aiDisp[i]) != 0)
            return ax_Fail(acName, AX_COPY_INSTANCE_RC_DATA, "ax_GetInstanceDispAttr");
    AX_MATERIAL_COLOR zColor{};
    int bColor = 0;
    if (ax_GetInstanceMaterialColor(pzSource, &zColor, &bColor) != 0)
        return ax_Fail(acName, AX_COPY_INSTANCE_RC_DATA, "ax_GetInstanceMaterialColor");
    if (!bColor && ax_GetDefaultMaterialColor(&zColor) != 0)
        return ax_Fail(acName, AX_COPY_INSTANCE_RC_DATA, "ax_GetDefaultMaterialColor");
    if (ax_CreateAssemblyInstanceDisp2(iId, pzContent, strName.c_str(), adPlacement, aiDisp[AX_DISP_LAYER],
                                       aiDisp[AX_DISP_DISPLAY], aiDisp[AX_DISP_PICK], &zColor, ppzNew) != 0 ||
        *ppzNew == nullptr)
        return ax_Fail(acName, AX_COPY_INSTANCE_RC_DATA, "ax_CreateAssemblyInstanceDisp2");
    if (ax_CopyNonAssemblyAttribute(pzSource, *ppzNew) != 0)
        return ax_Fail(acName, AX_COPY_INSTANCE_RC_DATA, "ax_CopyNonAssemblyAttribute");
    return 0;
}

int st_DuplicateAssembly(AX_ELEMENT* pzAssembly, int bShareBodies, AX_ELEMENT** ppzNew);

int st_DuplicateInstance(AX_ELEMENT* pzInstance, AX_ELEMENT* pzParent, int bShareBodies)
{
    static const char* const acName = "st_DuplicateInstance";
    if (pzParent == nullptr)
        return 0;
    int iType = 0;
    AX_ELEMENT* pzContent = nullptr;
    if (st_ContentOf(acName, pzInstance, &iType, &pzContent) != 0)
        return AX_UNSHARE_RC_INTERNAL;
    AX_ELEMENT* pzNewContent = nullptr;
    if (iType == AX_TYPE_ASSEMBLY) {
        const int iRc = st_DuplicateAssembly(pzContent, bShareBodies, &pzNewContent);
        if (iRc != 0)
            return ax_Fail(acName, iRc, "st_DuplicateAssembly");
    } else if (iType == AX_TYPE_BODY) {
        pzNewContent = pzContent;
        if (!bShareBodies) {
            _AX_BODY* pzCopy = nullptr;
            if (ax_CopyWholeBody(static_cast<_AX_BODY*>(pzContent), nullptr, AX_COPY_KEEP_LOADED, &pzCopy) != 0)
                return ax_Fail(acName, AX_UNSHARE_RC_INTERNAL, "ax_CopyWholeBody");
            pzNewContent = pzCopy;
        }
    } else if (iType != 0) {
        return ax_Fail(acName, AX_UNSHARE_RC_DUPLICATE_TYPE, "invalid type of content");
    }
    const int iRc = ax_CopyInstance(-1, pzInstance, pzParent, pzNewContent, nullptr);
    if (iRc != 0)
        return ax_Fail(acName, iRc, "ax_CopyInstance");
    return 0;
}

int st_CopyAssemblyData(AX_ELEMENT* pzAssembly, AX_ELEMENT** ppzNew)
{
    static const char* const acName = "st_CopyAssemblyData";
    _AX_ASSEMBLY* pz = reinterpret_cast<_AX_ASSEMBLY*>(pzAssembly);
    std::string strName;
    if (!st_Name([&](int n, int* pn, char* ac) { return ax_GetAssemblyName(pz, n, pn, ac); }, &strName))
        return ax_Fail(acName, AX_UNSHARE_RC_INTERNAL, "ax_GetAssemblyName");
    if (ax_CreateAssembly(-1, 0, nullptr, strName.c_str(), ppzNew) != 0 || *ppzNew == nullptr)
        return ax_Fail(acName, AX_UNSHARE_RC_INTERNAL, "ax_CreateAssembly");
    if (ax_CopyNonAssemblyAttribute(pzAssembly, *ppzNew) != 0)
        return ax_Fail(acName, AX_UNSHARE_RC_INTERNAL, "ax_CopyNonAssemblyAttribute");
    return 0;
}

int st_DuplicateAssembly(AX_ELEMENT* pzAssembly, int bShareBodies, AX_ELEMENT** ppzNew)
{
    static const char* const acName = "st_DuplicateAssembly";
    *ppzNew = nullptr;
    AX_ELEMENT* pzNew = nullptr;
    if (st_CopyAssemblyData(pzAssembly, &pzNew) != 0)
        return ax_Fail(acName, AX_UNSHARE_RC_INTERNAL, "st_CopyAssemblyData");
    bool bOk = false;
    const std::vector<AX_ELEMENT*> vzChild = st_Children(pzAssembly, &bOk);
    if (!bOk)
        return ax_Fail(acName, AX_UNSHARE_RC_INTERNAL, "ax_GetAllElement");
    for (AX_ELEMENT* pzChild : vzChild) {
        const int iRc = st_DuplicateInstance(pzChild, pzNew, bShareBodies);
        if (iRc != 0)
            return ax_Fail(acName, iRc, "st_DuplicateInstance");
    }
    *ppzNew = pzNew;
    return 0;
}

// Every user of the content but pzKeeper gets a copy that fnCopy makes.
template <class FCopy>
int st_AvoidShared(const char* acName, const std::vector<AX_ELEMENT*>& vzUser, AX_ELEMENT* pzKeeper, FCopy fnCopy)
{
    if (vzUser.size() < 2)
        return 0;
    if (std::find(vzUser.begin(), vzUser.end(), pzKeeper) == vzUser.end())
        return ax_Fail(acName, AX_UNSHARE_RC_NOT_PARENT, "input error (not parent)");
    for (AX_ELEMENT* pzUser : vzUser) {
        if (pzUser == pzKeeper)
            continue;
        AX_ELEMENT* pzCopy = nullptr;
        const int iRc = fnCopy(&pzCopy);
        if (iRc != 0)
            return iRc;
        if (ax_ReplaceContent(pzUser, pzCopy) != 0)
            return ax_Fail(acName, AX_UNSHARE_RC_INTERNAL, "ax_ReplaceContent");
    }
    return 0;
}

int st_AvoidSharedAsm(AX_ELEMENT* pzAssembly, AX_ELEMENT* pzInstance, int bShareBodies)
{
    static const char* const acName = "st_AvoidSharedAsm";
    int nUser = 0;
    AX_ELEMENT** apzUser = nullptr;
    if (ax_GetAssemblyTransformedInstance(reinterpret_cast<_AX_ASSEMBLY*>(pzAssembly), &nUser, &apzUser) != 0)
        return ax_Fail(acName, AX_UNSHARE_RC_INTERNAL, "ax_GetAssemblyTransformedInstance");
    const std::vector<AX_ELEMENT*> vzUser(apzUser, apzUser + (apzUser != nullptr ? nUser : 0));
    void* pv = apzUser;
    ax_free(&pv);
    return st_AvoidShared(acName, vzUser, pzInstance, [&](AX_ELEMENT** ppzCopy) {
        const int iRc = st_DuplicateAssembly(pzAssembly, bShareBodies, ppzCopy);
        return iRc != 0 ? ax_Fail(acName, iRc, "st_DuplicateAssembly") : 0;
    });
}

int st_AvoidSharedBody(AX_ELEMENT* pzBody, AX_ELEMENT* pzInstance)
{
    static const char* const acName = "st_AvoidSharedBody";
    std::vector<AX_ELEMENT*> vzUser;
    if (!vuq::st_ListMembers(pzBody, AX_LIST_BODY_ASMINST, &vzUser))
        return ax_Fail(acName, AX_UNSHARE_RC_INTERNAL, "ax_GetBodyInstances");
    return st_AvoidShared(acName, vzUser, pzInstance, [&](AX_ELEMENT** ppzCopy) {
        _AX_BODY* pzCopy = nullptr;
        if (ax_CopyWholeBody(static_cast<_AX_BODY*>(pzBody), nullptr, AX_COPY_KEEP_LOADED, &pzCopy) != 0)
            return ax_Fail(acName, AX_UNSHARE_RC_INTERNAL, "ax_CopyWholeBody");
        *ppzCopy = pzCopy;
        return 0;
    });
}

int st_AvoidSharedUnderInst(AX_ELEMENT* pzInstance, int bShareBodies)
{
    static const char* const acName = "st_AvoidSharedUnderInst";
    int iType = 0;
    AX_ELEMENT* pzContent = nullptr;
    if (st_ContentOf(acName, pzInstance, &iType, &pzContent) != 0)
        return AX_UNSHARE_RC_INTERNAL;
    if (iType == AX_TYPE_ASSEMBLY) {
        // Depth first: what lies below is unshared before the assembly.
        int iRc = st_AvoidSharedUnderAsm(pzContent, bShareBodies);
        if (iRc != 0)
            return ax_Fail(acName, iRc, "st_AvoidSharedUnderAsm");
        iRc = st_AvoidSharedAsm(pzContent, pzInstance, bShareBodies);
        if (iRc != 0)
            return ax_Fail(acName, iRc, "st_AvoidSharedAsm");
        return 0;
    }
    if (iType == AX_TYPE_BODY) {
        if (bShareBodies)
            return 0;
        const int iRc = st_AvoidSharedBody(pzContent, pzInstance);
        return iRc != 0 ? ax_Fail(acName, iRc, "st_AvoidSharedBody") : 0;
    }
    if (iType == 0)
        return 0;
    return ax_Fail(acName, AX_UNSHARE_RC_CONTENT_TYPE, "invalid type of content");
}

} // namespace

int ax_CopyInstance(int32_t iId, AX_ELEMENT* pzSource, AX_ELEMENT* pzParent, AX_ELEMENT* pzContent,
                    AX_ELEMENT** ppzNew)
{
    static const char* const acName = "ax_CopyInstance";
    if (ppzNew != nullptr)
        *ppzNew = nullptr;
    if (pzParent == nullptr)
        return 0;
    AX_ELEMENT* pzNew = nullptr;
    if (st_CopyInstanceData(iId, pzSource, pzContent, &pzNew) != 0)
        return ax_Fail(acName, AX_COPY_INSTANCE_RC_DATA, "st_CopyInstanceData");
    if (ax_PushBack(pzNew, pzParent, AX_LIST_ASSEMBLY_ASMINST) != 0)
        return ax_Fail(acName, AX_COPY_INSTANCE_RC_PARENT, "ax_PushBack");
    if (ppzNew != nullptr)
        *ppzNew = pzNew;
    return 0;
}

int st_AvoidSharedUnderAsm(AX_ELEMENT* pzAssembly, int bShareBodies)
{
    static const char* const acName = "st_AvoidSharedUnderAsm";
    bool bOk = false;
    // The children as they are now: unsharing gives other instances new
    // contents, never new children here.
    const std::vector<AX_ELEMENT*> vzChild = st_Children(pzAssembly, &bOk);
    if (!bOk)
        return ax_Fail(acName, AX_UNSHARE_RC_WALK, "ax_DoForAllWithData");
    for (AX_ELEMENT* pzChild : vzChild)
        if (st_AvoidSharedUnderInst(pzChild, bShareBodies) != 0)
            return ax_Fail(acName, AX_UNSHARE_RC_WALK, "ax_DoForAllWithData");
    return 0;
}
