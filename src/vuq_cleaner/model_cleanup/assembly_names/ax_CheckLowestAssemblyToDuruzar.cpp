#include "vuq_cleaner/model_cleanup/assembly_names/ax_CheckLowestAssemblyToDuruzar.h"

#include "vuq_cleaner/model_cleanup/assembly_names/st_NameRules.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

using namespace st_names;

namespace {

const double ST_IDENTITY_TOLERANCE = 1e-12;

bool st_IsIdentity(const double adMatrix[16])
{
    for (int i = 0; i < 16; ++i)
        if (std::fabs(adMatrix[i] - (i % 5 == 0 ? 1.0 : 0.0)) > ST_IDENTITY_TOLERANCE)
            return false;
    return true;
}

} // namespace

int st_CheckLowestAssemblyAboveBody(_AX_BODY* pzBody, int bIgnoreCase, int* pbFound)
{
    static const char* const NAME = "st_CheckLowestAssemblyAboveBody";
    if (pbFound == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pbFound = 0;
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    const int iRc = ax_GetBodyInstances(pzBody, &n, &ppz);
    const std::vector<AX_ELEMENT*> vpzInstance = st_Take(iRc == 0 ? n : 0, ppz);
    if (iRc != 0)
        return ax_Fail(NAME, 11, "ax_GetBodyInstances");
    if (vpzInstance.empty())
        return 0;
    std::string strBody;
    if (st_ReadBodyName(pzBody, &strBody) != 0)
        return ax_Fail(NAME, 12, "ax_GetBodyName");
    for (AX_ELEMENT* pzInstance : vpzInstance) {
        AX_ELEMENT* pzParent = nullptr;
        if (ax_GetInstanceParent(pzInstance, &pzParent) != 0)
            return ax_Fail(NAME, 21, "ax_GetInstanceParent");
        if (pzParent == nullptr)
            continue;
        std::string strParent;
        if (st_ReadAssemblyName(reinterpret_cast<_AX_ASSEMBLY*>(pzParent), &strParent) != 0)
            return ax_Fail(NAME, 22, "ax_GetAssemblyName");
        const int iCmp = bIgnoreCase ? st_CompareNoCase(strParent.c_str(), strBody.c_str())
                                     : std::strcmp(strParent.c_str(), strBody.c_str());
        if (iCmp != 0)
            continue;
        double adMatrix[16];
        if (ax_GetInstanceMatrix44(pzInstance, adMatrix) != 0)
            return ax_Fail(NAME, 23, "ax_GetInstanceMatrix44");
        if (!st_IsIdentity(adMatrix)) {
            *pbFound = 1;
            return 0;
        }
    }
    return 0;
}

int ax_CheckLowestAssemblyToDuruzar(int bIgnoreCase, int* pbFound)
{
    static const char* const NAME = "ax_CheckLowestAssemblyToDuruzar";
    if (pbFound == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pbFound = 0;
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    const int iRc = ax_GetModelAllBody(ax_GetModel(), &n, &ppz);
    const std::vector<AX_ELEMENT*> vpzBody = st_Take(iRc == 0 ? n : 0, ppz);
    if (iRc != 0)
        return ax_Fail(NAME, 21, "ax_GetModelAllBody");
    for (AX_ELEMENT* pz : vpzBody) {
        if (st_CheckLowestAssemblyAboveBody(reinterpret_cast<_AX_BODY*>(pz), bIgnoreCase, pbFound) != 0)
            return ax_Fail(NAME, 31, "st_CheckLowestAssemblyAboveBody");
        if (*pbFound)
            return 0;
    }
    return 0;
}
