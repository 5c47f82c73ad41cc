#include "vuq_file/log/processing/ax_LogWriteAssembly.h"

#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/qox3_interface/ax_CollectTopAssembly.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_file/log/processing/ax_LogWriteBodyRef.h"
#include "vuq_file/log/processing/ax_LogXML.h"
#include "vuq_file/log/processing/st_LogPartProperties.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuLocale.h"

#include <cinttypes>
#include <set>
#include <string>
#include <vector>

namespace {

struct st_Array {
    AX_ELEMENT** apz = nullptr;
    int n = 0;
    st_Array() = default;
    st_Array(const st_Array&) = delete;
    st_Array& operator=(const st_Array&) = delete;
    ~st_Array() { ax_free(reinterpret_cast<void**>(&apz)); }
};

// Attribute pairs of one element; the strings live as long as the list.
class st_AttrList {
public:
    void Add(const char* acName, std::string strValue)
    {
        m_vecName.push_back(acName);
        m_vecValue.push_back(std::move(strValue));
    }
    int Open(const char* acTag, int bClose)
    {
        std::vector<const char*> vecValue;
        for (const std::string& str : m_vecValue)
            vecValue.push_back(str.c_str());
        return ax_LogOpenTag2(acTag, static_cast<int>(m_vecName.size()), m_vecName.data(), vecValue.data(), nullptr,
                              bClose);
    }

private:
    std::vector<const char*> m_vecName;
    std::vector<std::string> m_vecValue;
};

std::string st_Id(int32_t iId)
{
    std::string str;
    mog_sprintf(str, "%" PRId32, iId);
    return str;
}

int st_LogWriteAssemblyInfo(_AX_ASSEMBLY* pzAssembly, std::set<const void*>* psetPath);

int st_WriteInstanceInfo(AX_ELEMENT* pzInstance, std::set<const void*>* psetPath)
{
    static const char* const acName = "st_WriteInstanceInfo";
    int32_t iId = 0;
    if (ax_getidx(pzInstance, &iId) != 0)
        return ax_Fail(acName, 1, "ax_getidx");
    st_AttrList zAttr;
    zAttr.Add("instanceVuqId", st_Id(iId));
    AX_ELEMENT* pzContent = nullptr;
    char acInstName[80] = {0};
    double adMatrix[12] = {0};
    if (ax_GetInstanceData(pzInstance, &pzContent, acInstName, adMatrix) == 0) {
        zAttr.Add("instanceName", acInstName);
        std::string strMatrix;
        mog_sprintf(strMatrix,
                    "%25.16e,%25.16e,%25.16e,%25.16e,%25.16e,%25.16e,%25.16e,%25.16e,%25.16e,%25.16e,%25.16e,%25.16e",
                    adMatrix[0], adMatrix[1], adMatrix[2], adMatrix[3], adMatrix[4], adMatrix[5], adMatrix[6],
                    adMatrix[7], adMatrix[8], adMatrix[9], adMatrix[10], adMatrix[11]);
        zAttr.Add("instanceMatrix", strMatrix);
    } else {
        ax_Warn(acName, 0, "ax_GetInstanceData");
        pzContent = nullptr;
    }
    char cType = 0;
    if (pzContent == nullptr || ax_GetElementType(pzContent, &cType) != 0)
        return ax_Fail(acName, 2, "ax_GetElementType");
    const char* acContentType = "";
    if (cType == AX_TYPE_ASSEMBLY)
        acContentType = "Assembly";
    else if (cType == AX_TYPE_BODY)
        acContentType = "Body";
    else
        ax_Warn(acName, 0, "illegal content type");
    zAttr.Add("instanceContentType", acContentType);
    if (zAttr.Open("InstanceInfo", 0) != 0)
        return ax_Fail(acName, 11, "ax_LogOpenTag2");
    if (cType == AX_TYPE_ASSEMBLY) {
        if (st_LogWriteAssemblyInfo(static_cast<_AX_ASSEMBLY*>(pzContent), psetPath) != 0)
            ax_Warn(acName, 0, "st_LogWriteAssemblyInfo");
    } else if (cType == AX_TYPE_BODY) {
        if (ax_LogWriteBodyRef(static_cast<_AX_BODY*>(pzContent)) != 0)
            ax_Warn(acName, 0, "st_LogWriteBodyRef");
    }
    if (ax_LogCloseTag("InstanceInfo") != 0)
        return ax_Fail(acName, 13, "ax_LogCloseTag");
    return cType == AX_TYPE_ASSEMBLY || cType == AX_TYPE_BODY ? 0 : 3;
}

int st_LogWriteAssemblyInfo(_AX_ASSEMBLY* pzAssembly, std::set<const void*>* psetPath)
{
    static const char* const acName = "st_LogWriteAssemblyInfo";
    int32_t iId = 0;
    if (ax_getidx(pzAssembly, &iId) != 0)
        return ax_Fail(acName, 1, "ax_getidx");
    // An assembly that places itself, directly or further down, would make
    // the tree endless.
    if (!psetPath->insert(pzAssembly).second)
        return ax_Fail(acName, 2, "the assembly places itself");
    st_AttrList zAttr;
    zAttr.Add("assemblyVuqId", st_Id(iId));
    char acAsmName[80] = {0};
    if (ax_GetAssemblyName(pzAssembly, acAsmName) == 0)
        zAttr.Add("assemblyName", acAsmName);
    else
        ax_Warn(acName, 0, "ax_GetAssemblyName");
    ST_LOG_ATTRIBUTES vecPart;
    st_AddPartProperties(pzAssembly, &vecPart);
    for (auto& zPart : vecPart)
        zAttr.Add(zPart.first, std::move(zPart.second));
    st_Array zChildren;
    if (ax_GetAssemblyChildInstance(pzAssembly, &zChildren.n, &zChildren.apz) != 0) {
        ax_Warn(acName, 0, "ax_GetAssemblyChildInstance");
        zChildren.n = 0;
    }
    int iRc = 0;
    if (zAttr.Open("AssemblyInfo", 0) != 0) {
        iRc = ax_Fail(acName, 11, "ax_LogOpenTag2");
    } else {
        for (int i = 0; i < zChildren.n && zChildren.apz != nullptr; ++i)
            if (st_WriteInstanceInfo(zChildren.apz[i], psetPath) != 0)
                ax_Warn(acName, 0, "st_WriteInstanceInfo");
        if (ax_LogCloseTag("AssemblyInfo") != 0)
            iRc = ax_Fail(acName, 12, "ax_LogCloseTag");
    }
    psetPath->erase(pzAssembly);
    return iRc;
}

} // namespace

int ax_LogWriteBodyRef(_AX_BODY* pzBody)
{
    static const char* const acName = "st_LogWriteBodyRef";
    int32_t iId = 0;
    if (ax_getidx(pzBody, &iId) != 0)
        return ax_Fail(acName, 1, "ax_getidx");
    const std::string strId = st_Id(iId);
    char acBodyName[80] = {0};
    const bool bName = ax_GetBodyName(pzBody, acBodyName) == 0;
    if (!bName)
        ax_Warn(acName, 0, "ax_GetBodyName");
    if (ax_LogOpenTagTwoAttr("BodyRef", "bodyVuqId", strId.c_str(), "bodyName", bName ? acBodyName : nullptr, nullptr,
                             1) != 0)
        return ax_Fail(acName, 11, "ax_LogOpenTagTwoAttr");
    return 0;
}

int ax_LogWriteAssemblyTreeInfo()
{
    static const char* const acName = "ax_LogWriteAssemblyTreeInfo";
    st_Array zTop;
    if (ax_CollectTopAssembly(&zTop.n, &zTop.apz) != 0)
        return ax_Fail(acName, 1, "ax_CollectTopAssembly");
    if (ax_LogOpenTag("AssemblyTreeInfo", nullptr, nullptr, 0) != 0)
        return ax_Fail(acName, 2, "ax_LogOpenTag");
    std::set<const void*> setPath;
    for (int i = 0; i < zTop.n && zTop.apz != nullptr; ++i)
        if (st_LogWriteAssemblyInfo(static_cast<_AX_ASSEMBLY*>(zTop.apz[i]), &setPath) != 0)
            ax_Warn(acName, 0, "st_LogWriteAssemblyInfo");
    st_Array zBodies;
    if (ax_GetModelAllBody(ax_GetModel(), &zBodies.n, &zBodies.apz) != 0) {
        ax_Warn(acName, 0, "ax_GetModelAllBody");
        zBodies.n = 0;
    }
    for (int i = 0; i < zBodies.n && zBodies.apz != nullptr; ++i) {
        _AX_BODY* pzBody = static_cast<_AX_BODY*>(zBodies.apz[i]);
        st_Array zInstances;
        if (ax_GetBodyInstances(pzBody, &zInstances.n, nullptr) != 0) {
            ax_Warn(acName, 0, "ax_GetBodyInstances");
            continue;
        }
        if (zInstances.n == 0 && ax_LogWriteBodyRef(pzBody) != 0)
            ax_Warn(acName, 0, "st_LogWriteBodyRef");
    }
    if (ax_LogCloseTag("AssemblyTreeInfo") != 0)
        return ax_Fail(acName, 3, "ax_LogCloseTag");
    return 0;
}
