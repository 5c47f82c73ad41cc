#include "vuq_file/log/processing/ax_LogWriteComponentInfo.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_element/element_ops/assembly_compare/q3_GetGetDiffGroupFunc.h"
#include "vuq_element/qox3_interface/q3_GetModel.h"
#include "vuq_element/qox3_interface/q3_Navigation.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_file/log/comparison/ax_GetRkdAllAttribute.h"
#include "vuq_file/log/processing/ax_LogWriteBodyInfo.h"
#include "vuq_file/log/processing/ax_LogWriteErrorInformation.h"
#include "vuq_file/log/processing/ax_LogXML.h"
#include "vuq_polygon/ax_GetMoxPropertyValueAsText.h"
#include "vuq_qox3/xml/KelEnumComponentType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "mox_utility/base/KxuString.h"

#include <cinttypes>
#include <set>
#include <string>
#include <vector>

namespace {

typedef std::vector<mox::KxmSmartPtr<mox::KxmAttribute>> st_StructAttrs;

// Attribute pairs of one element; the strings live as long as the list.
class st_AttrList {
public:
    void Add(const char* acName, std::string strValue)
    {
        m_vecName.push_back(acName);
        m_vecValue.push_back(std::move(strValue));
    }
    void Open(const char* acTag)
    {
        std::vector<const char*> vecValue;
        for (const std::string& str : m_vecValue)
            vecValue.push_back(str.c_str());
        if (ax_LogOpenTag2(acTag, static_cast<int>(m_vecName.size()), m_vecName.data(), vecValue.data(), nullptr, 0) !=
            0)
            throw KxuRuntimeErrorWithMsg("ax_LogOpenTag2", __FILE__, __LINE__);
    }

private:
    std::vector<const char*> m_vecName;
    std::vector<std::string> m_vecValue;
};

// Closes an element that was opened, on every way out; a failure to close
// on the normal way is an error of the writer.
class st_OpenElement {
public:
    explicit st_OpenElement(const char* acTag) : m_acTag(acTag) {}
    st_OpenElement(const st_OpenElement&) = delete;
    st_OpenElement& operator=(const st_OpenElement&) = delete;
    ~st_OpenElement()
    {
        if (m_acTag != nullptr)
            ax_LogCloseTag(m_acTag);
    }
    void Close()
    {
        const char* acTag = m_acTag;
        m_acTag = nullptr;
        if (ax_LogCloseTag(acTag) != 0)
            throw KxuRuntimeErrorWithMsg("ax_LogCloseTag", __FILE__, __LINE__);
    }

private:
    const char* m_acTag;
};

struct st_PropertyRow {
    const char* acAttr;
    const char* acKey;
};

const st_PropertyRow s_azComponentProperty[] = {
    {"componentName", "$Name"},     {"partName", "$PartName"},       {"partNumber", "$PartNumber"},
    {"nativeFilename", "$NFName"},  {"targetFilename", "$TFName"},   {"configName", "$ConfigName"},
};
const st_PropertyRow s_azOccInstProperty[] = {
    {"instanceName", "$Name"},
    {"instanceMatrix", "$Xform"},
};

std::string st_Id(int32_t iId)
{
    std::string str;
    mog_sprintf(str, "%" PRId32, iId);
    return str;
}

template <size_t N>
void st_GetPropertiesFromElement(mox::KxmElement* pzElement, const st_PropertyRow (&azTable)[N], st_AttrList* pzAttr)
{
    for (const st_PropertyRow& zRow : azTable) {
        mox::KxmPropertyValue zValue;
        if (!pzElement->GetProperty(mox::KxmPropertyKey(zRow.acKey), &zValue))
            continue;
        KxuString strText;
        if (ax_GetMoxPropertyValueAsText(zValue, &strText) != 0) {
            ax_Warn("st_GetPropertiesFromElement", 0, "ax_GetMoxPropertyValueAsText");
            continue;
        }
        pzAttr->Add(zRow.acAttr, strText.GetString());
    }
}

// The structure attribute that names exactly the element; a second one is
// an error. Null when none.
mox::KxmSmartPtr<mox::KxmAttribute> st_FindStructAttr(mox::KxmElement* pzElement, const st_StructAttrs& vecAttrs)
{
    mox::KxmSmartPtr<mox::KxmAttribute> pzFound;
    for (const mox::KxmSmartPtr<mox::KxmAttribute>& pzAttr : vecAttrs) {
        if (pzAttr.IsNull())
            throw KxuRuntimeErrorWithMsg("pzAttr.IsNull()", __FILE__, __LINE__);
        int32_t nElem = 0;
        std::vector<mox::KxmSmartPtr<mox::KxmElement>> vecElem;
        if (!pzAttr->GetElementPropertyAsElement("KRK_MAIN_ELEM", &nElem, &vecElem) || nElem != 1 ||
            vecElem.size() != 1 || vecElem[0].Get() != pzElement)
            continue;
        if (!pzFound.IsNull())
            throw KxuRuntimeErrorWithMsg("more than 2 information found", __FILE__, __LINE__);
        pzFound = pzAttr;
    }
    return pzFound;
}

std::string st_GetComponentDiffModelID(mox::KxmElement* pzElement, const st_StructAttrs& vecAttrs)
{
    KXU_ASSERT(pzElement != 0);
    std::string strId = "Unknown";
    bool bFound = false;
    for (const mox::KxmSmartPtr<mox::KxmAttribute>& pzAttr : vecAttrs) {
        if (pzAttr.IsNull())
            throw KxuRuntimeErrorWithMsg("pzAttr.IsNull()", __FILE__, __LINE__);
        int32_t nElem = 0;
        std::vector<mox::KxmSmartPtr<mox::KxmElement>> vecElem;
        if (!pzAttr->GetElementPropertyAsElement("KRK_MAIN_ELEM", &nElem, &vecElem) || nElem != 1 ||
            vecElem.size() != 1 || vecElem[0].Get() != pzElement)
            continue;
        std::string strText;
        if (!pzAttr->GetTextProperty(mox::KxmPropertyKey("KRK_DIFF_MODEL_ID"), &strText))
            continue;
        if (bFound)
            throw KxuRuntimeErrorWithMsg("more than 2 information found", __FILE__, __LINE__);
        bFound = true;
        strId = strText;
    }
    return strId;
}

std::string st_DiffTreeId(mox::KxmObject* pzObject)
{
    Q3_GET_DIFF_TREE_ID_FUNC pfTreeId = q3_GetGetDiffTreeIDFunc();
    if (pfTreeId == nullptr)
        throw KxuRuntimeErrorWithMsg("q3_GetGetDiffTreeIDFunc()", __FILE__, __LINE__);
    const char* acId = pfTreeId(pzObject);
    return acId != nullptr ? acId : "";
}

void st_AddAsmDiffInfoForComponent(mox::KxmComponent* pzComponent, const st_StructAttrs& vecAttrs,
                                   st_AttrList* pzAttr)
{
    KXU_ASSERT(pzComponent != 0);
    pzAttr->Add("diffTreeID", st_DiffTreeId(pzComponent));
    pzAttr->Add("diffModelID", st_GetComponentDiffModelID(pzComponent, vecAttrs));
    std::string strOrgName;
    if (pzComponent->GetTextProperty(mox::KxmPropertyKey("modifier_org_name"), &strOrgName))
        pzAttr->Add("diffOriginalName", strOrgName);
}

void st_AddAsmDiffInfoForComponentRef(mox::KxmOccurrence* pzOcc, mox::KxmOccurrence* pzRoot,
                                      const st_StructAttrs& vecAttrs, st_AttrList* pzAttr)
{
    KXU_ASSERT(pzOcc != 0);
    KXU_ASSERT(pzRoot != 0);
    pzAttr->Add("diffTreeID", st_DiffTreeId(pzRoot));
    mox::KxmSmartPtr<mox::KxmAttribute> pzStruct = st_FindStructAttr(pzOcc, vecAttrs);
    if (pzStruct.IsNull())
        return;
    static const st_PropertyRow s_azGroup[] = {{"diffGroupSetID", "KRK_GROUP_SET_ID"},
                                               {"diffGroupID", "KRK_GROUP_ID"},
                                               {"diffGroupElementID", "KRK_GROUP_ELEM_ID"}};
    for (const st_PropertyRow& zRow : s_azGroup) {
        int32_t iValue = 0;
        if (pzStruct->GetIntegerProperty(mox::KxmPropertyKey(zRow.acKey), &iValue))
            pzAttr->Add(zRow.acAttr, st_Id(iValue));
    }
}

void st_WriteCompRep(mox::KxmCompRep* pzRep, const AX_XML_LOG_CONFIG* pzConfig)
{
    st_AttrList zAttr;
    zAttr.Add("vuqId", st_Id(pzRep->GetElementId()));
    const std::string strType = pzRep->GetCompRepTypeName();
    if (!strType.empty())
        zAttr.Add("type", strType);
    zAttr.Open("Representation");
    st_OpenElement zOpen("Representation");
    if (strType == "brep" && pzRep->GetCompRepType() == mox::KxmCompRep::BREP_TYPE) {
        _AX_BODY* pzBody = vuq::KelElementCast::GetQox2Body(mox::KxmSmartPtr<mox::KxmCompRep>(pzRep));
        if (pzBody != nullptr && ax_LogWriteBodyContents(pzBody, 3, pzConfig) != 0)
            ax_Warn("st_WriteCompRep", 0, "ax_LogWriteBodyContents");
    }
    zOpen.Close();
}

void st_WriteOccTree(mox::KxmOccTree* pzTree)
{
    st_AttrList zAttr;
    zAttr.Add("vuqId", st_Id(pzTree->GetElementId()));
    zAttr.Open("TreeInfo");
    st_OpenElement zOpen("TreeInfo");
    if (ax_LogWriteErrorInfoInElementOwner(mox::KxmSmartPtr<mox::KxmElementOwner>(pzTree)) != 0)
        ax_Warn("st_WriteOccTree", 0, "ax_LogWriteErrorInfoInElementOwner");
    zOpen.Close();
}

int st_WriteComponent(mox::KxmComponent* pzComponent, const AX_XML_LOG_CONFIG* pzConfig,
                      const st_StructAttrs& vecAttrs)
{
    return KXU_GUARD_RC("st_WriteComponent", 99, [&] {
        KXU_ASSERT(pzComponent != 0);
        if (pzConfig == nullptr)
            throw KxuRuntimeErrorWithMsg("NULL pointer", __FILE__, __LINE__);
        int iType = 0;
        if (q3_GetComponentType(pzComponent, &iType) != 0)
            throw KxuRuntimeErrorWithMsg("q3_GetComponentType", __FILE__, __LINE__);
        st_AttrList zAttr;
        zAttr.Add("vuqId", st_Id(pzComponent->GetElementId()));
        zAttr.Add("componentType", vuq::KelEnumComponentType(iType).ToString());
        st_GetPropertiesFromElement(pzComponent, s_azComponentProperty, &zAttr);
        if (pzConfig->iWriteDiffInfo != 0)
            st_AddAsmDiffInfoForComponent(pzComponent, vecAttrs, &zAttr);
        // Representations and trees are read before the element is opened,
        // so that a failed look-up leaves nothing half written.
        int nRep = 0;
        mox::KxmCompRep** apzRep = nullptr;
        if (q3_GetComponentAllCompRep(pzComponent, &nRep, &apzRep) != 0)
            throw KxuRuntimeErrorWithMsg("q3_GetComponentAllCompRep", __FILE__, __LINE__);
        std::vector<mox::KxmCompRep*> vecRep(apzRep, apzRep + (apzRep != nullptr ? nRep : 0));
        ax_free(reinterpret_cast<void**>(&apzRep));
        int nTree = 0;
        mox::KxmOccTree** apzTree = nullptr;
        if (q3_GetComponentAllOccTree(pzComponent, &nTree, &apzTree) != 0)
            throw KxuRuntimeErrorWithMsg("q3_GetComponentAllOccTree", __FILE__, __LINE__);
        std::vector<mox::KxmOccTree*> vecTree(apzTree, apzTree + (apzTree != nullptr ? nTree : 0));
        ax_free(reinterpret_cast<void**>(&apzTree));

        zAttr.Open("ComponentInfo");
        st_OpenElement zOpen("ComponentInfo");
        for (mox::KxmCompRep* pzRep : vecRep)
            st_WriteCompRep(pzRep, pzConfig);
        for (mox::KxmOccTree* pzTree : vecTree)
            st_WriteOccTree(pzTree);
        zOpen.Close();
        return 0;
    });
}

int st_WriteComponentTreeByOcc(mox::KxmOccurrence* pzOcc, const AX_XML_LOG_CONFIG* pzConfig,
                               const st_StructAttrs& vecAttrs, std::set<mox::KxmOccurrence*>* psetPath);

int st_WriteOccInst(mox::KxmOccInst* pzOccInst, const AX_XML_LOG_CONFIG* pzConfig, const st_StructAttrs& vecAttrs,
                    std::set<mox::KxmOccurrence*>* psetPath)
{
    KXU_ASSERT(pzOccInst != 0);
    KXU_ASSERT(pzConfig != 0);
    st_AttrList zAttr;
    st_GetPropertiesFromElement(pzOccInst, s_azOccInstProperty, &zAttr);
    if (pzConfig->iWriteDiffInfo != 0) {
        mox::KxmOccInst* pzOriginal = nullptr;
        if (q3_GetOccInstOriginalOccInst(pzOccInst, &pzOriginal) != 0 || pzOriginal == nullptr)
            throw KxuRuntimeErrorWithMsg("pzOriginalOccInst.IsNull()", __FILE__, __LINE__);
        Q3_GET_DIFF_TREE_PATH_ID_FUNC pfPath = q3_GetGetDiffTreePathIDFunc();
        if (pfPath == nullptr)
            throw KxuRuntimeErrorWithMsg("q3_GetGetDiffTreePathIDFunc()", __FILE__, __LINE__);
        zAttr.Add("diffTreeID", st_DiffTreeId(pzOriginal));
        const char* acPath = pfPath(pzOccInst);
        zAttr.Add("diffTreePathID", acPath != nullptr ? acPath : "");
    }
    mox::KxmOccurrence* pzChild = nullptr;
    if (q3_GetOccInstChildOccurrence(pzOccInst, &pzChild) != 0 || pzChild == nullptr)
        throw KxuRuntimeErrorWithMsg("q3_GetOccInstChildOccurrence", __FILE__, __LINE__);
    if (pzConfig->iWriteDiffInfo == 0) {
        mox::KxmOccurrence* pzConfigured = nullptr;
        if (q3_GetOccurrenceOriginalConfiguredOccurrence(pzChild, &pzConfigured) != 0 || pzConfigured == nullptr)
            throw KxuRuntimeErrorWithMsg("GetOriginalConfiguredOccurrence", __FILE__, __LINE__);
        pzChild = pzConfigured;
    }
    zAttr.Open("ComponentInstanceInfo");
    st_OpenElement zOpen("ComponentInstanceInfo");
    const int iRc = st_WriteComponentTreeByOcc(pzChild, pzConfig, vecAttrs, psetPath);
    if (iRc != 0)
        ax_Warn("st_WriteOccInst", 0, "st_WriteComponentTreeByOcc");
    zOpen.Close();
    if (iRc != 0)
        throw KxuRuntimeErrorWithMsg("st_WriteComponentTreeByOcc", __FILE__, __LINE__);
    return 0;
}

int st_WriteComponentTreeByOcc(mox::KxmOccurrence* pzOcc, const AX_XML_LOG_CONFIG* pzConfig,
                               const st_StructAttrs& vecAttrs, std::set<mox::KxmOccurrence*>* psetPath)
{
    return KXU_GUARD_RC("st_WriteComponentTreeByOcc", 99, [&] {
        KXU_ASSERT(pzOcc != 0);
        KXU_ASSERT(pzConfig != 0);
        mox::KxmOccurrence* pzOriginal = nullptr;
        if (q3_GetOccurrenceOriginalOccurrence(pzOcc, &pzOriginal) != 0 || pzOriginal == nullptr)
            throw KxuRuntimeErrorWithMsg("GetOriginalOccurrence", __FILE__, __LINE__);
        mox::KxmOccTree* pzOrgTree = nullptr;
        if (q3_GetOccurrenceOccTree(pzOriginal, &pzOrgTree) != 0 || pzOrgTree == nullptr)
            throw KxuRuntimeErrorWithMsg("!pzOrgTree.IsNull()", __FILE__, __LINE__);
        mox::KxmOccurrence* pzRoot = nullptr;
        if (q3_GetOccTreeRootOccurrence(pzOrgTree, &pzRoot) != 0 || pzRoot == nullptr)
            throw KxuRuntimeErrorWithMsg("!pzComponent.IsNull()", __FILE__, __LINE__);
        mox::KxmCompRep* pzRep = nullptr;
        if (q3_GetOccurrenceUsedRepresentation(pzOcc, &pzRep) > 0)
            throw KxuRuntimeErrorWithMsg("GetUsedRepresentation", __FILE__, __LINE__);
        // A structure that shows itself below itself would be endless.
        if (psetPath->count(pzRoot) != 0)
            throw KxuRuntimeErrorWithMsg("the occurrence structure refers to itself", __FILE__, __LINE__);

        st_AttrList zAttr;
        zAttr.Add("vuqId", st_Id(pzRoot->GetElementId()));
        if (pzRep != nullptr)
            zAttr.Add("representationId", st_Id(pzRep->GetElementId()));
        zAttr.Add("treeId", st_Id(pzOrgTree->GetElementId()));
        if (pzConfig->iWriteDiffInfo != 0)
            st_AddAsmDiffInfoForComponentRef(pzOcc, pzRoot, vecAttrs, &zAttr);

        // The child instances form a ring from the first one.
        std::vector<mox::KxmOccInst*> vecInst;
        mox::KxmOccInst* pzFirst = nullptr;
        if (q3_GetOccurrenceFirstChildOccInst(pzOcc, &pzFirst) > 0)
            throw KxuRuntimeErrorWithMsg("GetFirstChildOccInst", __FILE__, __LINE__);
        for (mox::KxmOccInst* pzInst = pzFirst; pzInst != nullptr;) {
            vecInst.push_back(pzInst);
            mox::KxmOccInst* pzNext = nullptr;
            if (q3_GetOccInstNextInParentOccurrence(pzInst, &pzNext) > 0)
                throw KxuRuntimeErrorWithMsg("GetNextSibling", __FILE__, __LINE__);
            if (pzNext == pzFirst)
                break;
            pzInst = pzNext;
        }

        zAttr.Open("ComponentRef");
        st_OpenElement zOpen("ComponentRef");
        psetPath->insert(pzRoot);
        bool bFailed = false;
        for (mox::KxmOccInst* pzInst : vecInst) {
            const bool bOk = KXU_GUARD_CLEAR("st_WriteOccInst", "st_WriteOccInst",
                                             [&] { st_WriteOccInst(pzInst, pzConfig, vecAttrs, psetPath); });
            bFailed = bFailed || !bOk;
        }
        psetPath->erase(pzRoot);
        zOpen.Close();
        if (bFailed)
            throw KxuRuntimeErrorWithMsg("st_WriteOccInst", __FILE__, __LINE__);
        return 0;
    });
}

mox::KxmModelSession* st_Session()
{
    mox::KxmModelSession* pzSession = nullptr;
    if (q3_GetModel(ax_GetModel(), &pzSession) != 0 || pzSession == nullptr)
        throw KxuRuntimeErrorWithMsg("ax_GetModelQox3Model", __FILE__, __LINE__);
    return pzSession;
}

st_StructAttrs st_StructAttrsFor(const AX_XML_LOG_CONFIG* pzConfig)
{
    st_StructAttrs vecAttrs;
    if (pzConfig->iWriteDiffInfo != 0 && st_GetAsmStructAttr(vecAttrs) != 0)
        throw KxuRuntimeErrorWithMsg("st_GetAsmStructAttr", __FILE__, __LINE__);
    return vecAttrs;
}

} // namespace

int ax_LogWriteComponentInfoAll(const AX_XML_LOG_CONFIG* pzConfig)
{
    return KXU_GUARD_RC("ax_LogWriteComponentInfoAll", 99, [&] {
        if (pzConfig == nullptr)
            throw KxuRuntimeErrorWithMsg("NULL pointer", __FILE__, __LINE__);
        const st_StructAttrs vecAttrs = st_StructAttrsFor(pzConfig);
        int nComponent = 0;
        mox::KxmComponent** apzComponent = nullptr;
        if (q3_CollectAllComponentInModel(st_Session(), &nComponent, &apzComponent) != 0)
            throw KxuRuntimeErrorWithMsg("CollectAllComponentInModel", __FILE__, __LINE__);
        std::vector<mox::KxmComponent*> vecComponent(apzComponent,
                                                     apzComponent + (apzComponent != nullptr ? nComponent : 0));
        ax_free(reinterpret_cast<void**>(&apzComponent));
        if (ax_LogOpenTag("ComponentInfoList", nullptr, nullptr, 0) != 0)
            throw KxuRuntimeErrorWithMsg("ax_LogOpenTag", __FILE__, __LINE__);
        bool bFailed = false;
        for (mox::KxmComponent* pzComponent : vecComponent)
            if (st_WriteComponent(pzComponent, pzConfig, vecAttrs) != 0) {
                ax_Warn("ax_LogWriteComponentInfoAll", 0, "st_WriteComponent");
                bFailed = true;
            }
        if (ax_LogCloseTag("ComponentInfoList") != 0)
            throw KxuRuntimeErrorWithMsg("ax_LogCloseTag", __FILE__, __LINE__);
        if (bFailed)
            throw KxuRuntimeErrorWithMsg("st_WriteComponent", __FILE__, __LINE__);
        return 0;
    });
}

int ax_LogWriteModelList(const AX_XML_LOG_CONFIG* pzConfig)
{
    return KXU_GUARD_RC("ax_LogWriteModelList", 99, [&] {
        KXU_ASSERT(pzConfig != 0);
        int nTree = 0;
        mox::KxmOccTree** apzTree = nullptr;
        if (q3_CollectModelTopComponentOccTree(st_Session(), &nTree, &apzTree) != 0)
            throw KxuRuntimeErrorWithMsg("CollectTopComponentOccTree", __FILE__, __LINE__);
        std::vector<mox::KxmOccTree*> vecTree(apzTree, apzTree + (apzTree != nullptr ? nTree : 0));
        ax_free(reinterpret_cast<void**>(&apzTree));
        const st_StructAttrs vecAttrs = st_StructAttrsFor(pzConfig);

        // The root occurrences, grouped by compared model when asked for.
        std::vector<std::vector<mox::KxmOccurrence*>> vecGroups(pzConfig->iWriteDiffInfo != 0 ? 3 : 1);
        for (mox::KxmOccTree* pzTree : vecTree) {
            mox::KxmOccurrence* pzRoot = nullptr;
            if (pzTree == nullptr || q3_GetOccTreeRootOccurrence(pzTree, &pzRoot) != 0 || pzRoot == nullptr)
                continue;
            size_t iGroup = 0;
            if (pzConfig->iWriteDiffInfo != 0) {
                const std::string strModel = st_GetComponentDiffModelID(pzRoot, vecAttrs);
                iGroup = strModel == "Source" ? 0 : strModel == "Target" ? 1 : 2;
            }
            vecGroups[iGroup].push_back(pzRoot);
        }

        if (ax_LogOpenTag("ModelInfoList", nullptr, nullptr, 0) != 0)
            throw KxuRuntimeErrorWithMsg("ax_LogOpenTag", __FILE__, __LINE__);
        st_OpenElement zList("ModelInfoList");
        static const char* const s_aacModel[] = {"Source", "Target", "Unknown"};
        bool bFailed = false;
        for (size_t iGroup = 0; iGroup < vecGroups.size(); ++iGroup) {
            const int iRc = pzConfig->iWriteDiffInfo != 0
                                ? ax_LogOpenTagOneAttr("ModelInfo", "diffModelID", s_aacModel[iGroup], nullptr, 0)
                                : ax_LogOpenTag("ModelInfo", nullptr, nullptr, 0);
            if (iRc != 0)
                throw KxuRuntimeErrorWithMsg("ax_LogOpenTag", __FILE__, __LINE__);
            st_OpenElement zModel("ModelInfo");
            for (mox::KxmOccurrence* pzRoot : vecGroups[iGroup]) {
                std::set<mox::KxmOccurrence*> setPath;
                if (st_WriteComponentTreeByOcc(pzRoot, pzConfig, vecAttrs, &setPath) != 0) {
                    ax_Warn("ax_LogWriteModelList", 0, "st_WriteComponentTreeByOcc");
                    bFailed = true;
                }
            }
            zModel.Close();
        }
        zList.Close();
        if (bFailed)
            throw KxuRuntimeErrorWithMsg("st_WriteComponentTreeByOcc", __FILE__, __LINE__);
        return 0;
    });
}
