#include "vuq_cleaner/model_cleanup/assembly_names/ax_CreateLowestAssembly.h"

#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssembly.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssemblyInstance.h"
#include "vuq_element/heal_helper/ax_ReplaceContent.h"
#include "vuq_element/qox3_interface/ax_CollectTopAssembly.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <cstring>
#include <vector>

namespace {

const int ST_NAME_SIZE = 80;

}  // namespace

int st_CreateLowestAssembly(_AX_BODY* pzBody)
{
    static const char* const NAME = "st_CreateLowestAssembly";
    if (pzBody == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    char acName[ST_NAME_SIZE] = {0};
    if (ax_GetBodyName(pzBody, acName) != 0)
        return ax_Fail(NAME, 11, "ax_GetBodyName");
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    if (ax_GetBodyInstances(pzBody, &n, &ppz) != 0)
        return ax_Fail(NAME, 21, "ax_GetBodyInstances");
    const std::vector<AX_ELEMENT*> vpzInstance = st_Take(n, ppz);
    if (vpzInstance.empty())
        return ax_Fail(NAME, 22, "invalid structure");
    if (vpzInstance.size() == 1) {
        AX_ELEMENT* pzParent = nullptr;
        if (ax_GetInstanceParent(vpzInstance[0], &pzParent) != 0)
            return ax_Fail(NAME, 23, "ax_GetInstanceParent");
        if (pzParent != nullptr) {
            char acParent[ST_NAME_SIZE] = {0};
            if (ax_GetAssemblyName(reinterpret_cast<_AX_ASSEMBLY*>(pzParent), acParent) != 0)
                return ax_Fail(NAME, 24, "ax_GetAssemblyName");
            if (std::strcmp(acParent, acName) == 0)
                return 0;
        }
    }
    AX_ELEMENT* pzNewInstance = nullptr;
    if (ax_CreateAssemblyInstance(-1, reinterpret_cast<AX_ELEMENT*>(pzBody), acName, nullptr, &pzNewInstance) != 0)
        return ax_Fail(NAME, 31, "ax_CreateAssemblyInstance");
    AX_ELEMENT* pzAssembly = nullptr;
    if (ax_CreateAssembly(-1, 1, &pzNewInstance, acName, &pzAssembly) != 0)
        return ax_Fail(NAME, 32, "ax_CreateAssembly");
    for (AX_ELEMENT* pzInstance : vpzInstance)
        if (ax_ReplaceContent(pzInstance, pzAssembly) != 0)
            return ax_Fail(NAME, 33, "ax_ReplaceContent");
    return 0;
}

int ax_CreateLowestAssembly()
{
    static const char* const NAME = "ax_CreateLowestAssembly";
    int nTop = 0;
    if (ax_CollectTopAssembly(&nTop, nullptr) != 0)
        return ax_Fail(NAME, 11, "ax_CollectTopAssembly");
    if (nTop == 0)
        return 0;
    if (nTop > 1)
        return ax_Fail(NAME, 12, "invalid assembly structure");
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    if (ax_GetModelAllBody(ax_GetModel(), &n, &ppz) != 0)
        return ax_Fail(NAME, 21, "ax_GetModelAllBody");
    for (AX_ELEMENT* pz : st_Take(n, ppz))
        if (st_CreateLowestAssembly(reinterpret_cast<_AX_BODY*>(pz)) != 0)
            return ax_Fail(NAME, 31, "st_CreateLowestAssembly");
    return 0;
}
