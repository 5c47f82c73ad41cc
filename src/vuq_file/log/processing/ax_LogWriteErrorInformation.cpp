#include "vuq_file/log/processing/ax_LogWriteErrorInformation.h"

#include "vuq_file/log/processing/KfiErrorInfo.h"
#include "vuq_file/log/processing/ax_ConvertErrorType2TypeString.h"
#include "vuq_file/log/processing/ax_LogXML.h"
#include "vuq_file/log/processing/st_LogWriteLogEntityList.h"

#include "vuq_access/element_access/body_model/ax_GetAllAssembly.h"
#include "vuq_access/model_data/ax_GetAttrOwnerQox3AttributeOwner.h"
#include "vuq_element/brep_edit/create_delete/ax_GetIdentification.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_HandleLogEntityContainer.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_qox3/xml/KelLogEntityContainer.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmElementOwner.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <sstream>
#include <string>

using mox::KxmSmartPtr;

namespace {

enum : int { AX_RC_INTERNAL = 99 };
enum : int32_t { AX_LOG_VERSION_QOX3 = 3 };

const char* const s_acSource = "src/vuq_file/ax_LogXMLUtil";

[[noreturn]] void st_Raise(const char* acCallee)
{
    throw KxuRuntimeErrorWithMsg(acCallee, __FILE__, __LINE__);
}

// A tag that opens itself on first need and closes on every way out, so
// that an owner without records gets no element and a failure after the
// start tag still closes it.
class st_AutoTag {
public:
    explicit st_AutoTag(const char* acTag) : m_acTag(acTag) {}
    ~st_AutoTag() { NothrowClose(); }
    st_AutoTag(const st_AutoTag&) = delete;
    st_AutoTag& operator=(const st_AutoTag&) = delete;

    void Open()
    {
        if (m_bOpened)
            return;
        if (ax_LogOpenTag(m_acTag, nullptr, nullptr, 0) != 0)
            st_Raise("ax_LogOpenTag");
        m_bOpened = true;
    }
    void Close()
    {
        if (!m_bOpened)
            return;
        // Closed or not, it is not closed twice.
        m_bOpened = false;
        if (ax_LogCloseTag(m_acTag) != 0)
            st_Raise("ax_LogCloseTag");
    }
    int NothrowClose()
    {
        return KXU_GUARD_RC("st_AutoTag::NothrowClose", static_cast<int>(AX_RC_INTERNAL), [&] {
            Close();
            return 0;
        });
    }

private:
    const char* m_acTag;
    bool m_bOpened = false;
};

typedef int (*st_ListWriter)(AX_ELEMENT* pzBody, const vuq::KelLogEntityContainer::ErrorInfoList& vpzList,
                             int32_t iLogVersion);

int st_WriteErrorList(AX_ELEMENT*, const vuq::KelLogEntityContainer::ErrorInfoList& vpzList, int32_t iLogVersion)
{
    return st_LogWriteLogEntityList(vpzList, iLogVersion);
}

// One <NoFilletFace> or <NoRemovedFace> per simplification record of the
// body that names a face by CAD id.
int st_LogWriteSimpLogEntityList(AX_ELEMENT* pzBody, const vuq::KelLogEntityContainer::ErrorInfoList& vpzList,
                                 int32_t)
{
    static const char* const acName = "st_LogWriteSimpLogEntityList";
    if (vpzList.empty())
        return 0;
    char acBodyId[AX_IDENTIFICATION_SIZE] = {0};
    if (ax_GetIdentification(pzBody, acBodyId) != 0)
        acBodyId[0] = '\0';
    std::ostringstream os;
    for (vuq::KelErrorInfoBase* pzBase : vpzList) {
        const vuq::KfiErrorInfo* pzInfo = dynamic_cast<const vuq::KfiErrorInfo*>(pzBase);
        if (pzInfo == nullptr || pzInfo->GetErrorType() != AX_ERR_SIMPLIFY_ERROR_ELEMENT)
            continue;
        KxuString strCadId = pzInfo->GetCadId();
        const std::string strFace = strCadId.GetString();
        if (acBodyId[0] == '\0' || strFace.empty())
            continue;
        const char* acTag = nullptr;
        if (pzInfo->GetSubType() == KxuString("IgnoredFilletFace", KxuString::GetCurrentCharSetMode()))
            acTag = "NoFilletFace";
        else if (pzInfo->GetSubType() == KxuString("FailToRemoveFillet", KxuString::GetCurrentCharSetMode()))
            acTag = "NoRemovedFace";
        if (acTag == nullptr)
            continue;
        const char* const aacName[2] = {"bodyCadId", "faceCadId"};
        const char* const aacValue[2] = {acBodyId, strFace.c_str()};
        if (ax_LogOStreamOpenTag(os, acTag, 2, aacName, aacValue, nullptr, 1) != 0)
            return ax_Fail(acName, AX_RC_INTERNAL, "ax_LogOStreamOpenTag");
    }
    const std::string strXml = os.str();
    if (!strXml.empty() && ax_LogWriteXMLString(strXml.c_str()) != 0)
        return ax_Fail(acName, AX_RC_INTERNAL, "ax_LogWriteXMLString");
    return 0;
}

// The main records, then the cached ones, inside one element; no element
// for an owner without records. A failed list is reported and the tag still
// closed.
int st_LogWriteErrorInfoInElementOwner(const KxmSmartPtr<mox::KxmElementOwner>& pzOwner, const char* acTag,
                                       AX_ELEMENT* pzBody, st_ListWriter pfWriter, int32_t iLogVersion)
{
    static const char* const acName = "st_LogWriteErrorInfoInElementOwner";
    return KxuLogReturn(acName, static_cast<int>(AX_RC_INTERNAL), s_acSource, __LINE__, [&] {
        st_AutoTag zTag(acTag);
        const KxmSmartPtr<vuq::KelLogEntityContainer> pzContainer = vuq::KelLogEntityContainer::FindInstanceFor(pzOwner);
        if (pzContainer.IsNull())
            return 0;
        for (const vuq::KelLogEntityContainer::ErrorInfoList* pvpzList :
             {&pzContainer->GetErrorInfoList(), &pzContainer->GetCacheErrorInfoList()}) {
            if (pvpzList->empty())
                continue;
            zTag.Open();
            // A copy: a record's writer may not change the list it walks.
            const vuq::KelLogEntityContainer::ErrorInfoList vpzList(*pvpzList);
            const int iRc = pfWriter(pzBody, vpzList, iLogVersion);
            if (iRc != 0)
                ax_Warn(acName, iRc, "st_LogWriteLogEntityList");
        }
        zTag.Close();
        return 0;
    });
}

KxmSmartPtr<mox::KxmElementOwner> st_OwnerOf(AX_ELEMENT* pzElement)
{
    KxmSmartPtr<mox::KxmElementOwner> pzOwner;
    if (ax_GetAttrOwnerQox3AttributeOwner(pzElement, &pzOwner) != 0)
        st_Raise("ax_GetAttrOwnerQox3AttributeOwner");
    return pzOwner;
}

} // namespace

int ax_LogWriteErrorInformation(AX_ELEMENT* pzElement, int iLogVersion)
{
    static const char* const acName = "ax_LogWriteErrorInformation";
    return KxuLogReturn(acName, static_cast<int>(AX_RC_INTERNAL), s_acSource, __LINE__, [&] {
        char cType = 0;
        if (ax_GetElementType(pzElement, &cType) != 0)
            st_Raise("ax_GetElementType");
        if (cType != AX_TYPE_BODY && cType != AX_TYPE_MODEL)
            st_Raise("Invalid parent element type");
        const KxmSmartPtr<mox::KxmElementOwner> pzOwner = st_OwnerOf(pzElement);
        if (pzOwner.IsNull())
            return 0;
        if (st_LogWriteErrorInfoInElementOwner(pzOwner, "Errors", pzElement, st_WriteErrorList, iLogVersion) != 0)
            st_Raise("st_LogWriteErrorInfoInElementOwner");
        return 0;
    });
}

int ax_LogWriteErrorInfoInElementOwner(const KxmSmartPtr<mox::KxmElementOwner>& pzOwner)
{
    static const char* const acName = "ax_LogWriteErrorInfoInElementOwner";
    return KxuLogReturn(acName, static_cast<int>(AX_RC_INTERNAL), s_acSource, __LINE__, [&] {
        KXU_ASSERT(!pzOwner.IsNull());
        if (st_LogWriteErrorInfoInElementOwner(pzOwner, "Errors", nullptr, st_WriteErrorList, AX_LOG_VERSION_QOX3) != 0)
            st_Raise("st_LogWriteErrorInfoInElementOwner");
        return 0;
    });
}

int ax_LogWriteSimpErrorsInBody(_AX_BODY* pzBody)
{
    static const char* const acName = "ax_LogWriteSimpErrorsInBody";
    return KxuLogReturn(acName, static_cast<int>(AX_RC_INTERNAL), s_acSource, __LINE__, [&] {
        KXU_ASSERT(pzBody != 0);
        const KxmSmartPtr<mox::KxmElementOwner> pzOwner = st_OwnerOf(pzBody);
        if (pzOwner.IsNull())
            return 0;
        if (st_LogWriteErrorInfoInElementOwner(pzOwner, "SimplifyErrors", pzBody, st_LogWriteSimpLogEntityList,
                                               AX_LOG_VERSION_QOX3) != 0)
            st_Raise("st_LogWriteErrorInfoInElementOwner");
        return 0;
    });
}

int ax_RelocateErrorInfoInAssemblyForQox2Log()
{
    static const char* const acName = "ax_RelocateErrorInfoInAssemblyForQox2Log";
    return KxuLogReturn(acName, static_cast<int>(AX_RC_INTERNAL), s_acSource, __LINE__, [&] {
        const KxmSmartPtr<mox::KxmElementOwner> pzModelOwner = st_OwnerOf(ax_GetModel());
        KXU_ASSERT(!pzModelOwner.IsNull());
        int nAssembly = 0;
        AX_ELEMENT** ppAssembly = nullptr;
        if (ax_GetAllAssembly(&nAssembly, &ppAssembly) != 0)
            st_Raise("ax_GetAllAssembly");
        struct st_Free {
            AX_ELEMENT** pp;
            ~st_Free()
            {
                void* pv = pp;
                ax_free(&pv);
            }
        } zFree{ppAssembly};
        KxmSmartPtr<vuq::KelLogEntityContainer> pzModelContainer =
            vuq::KelLogEntityContainer::FindInstanceFor(pzModelOwner);
        for (int i = 0; i < nAssembly; ++i) {
            KxmSmartPtr<mox::KxmElementOwner> pzOwner;
            if (ax_GetAttrOwnerQox3AttributeOwner(ppAssembly[i], &pzOwner) != 0 || pzOwner.IsNull()) {
                ax_Warn(acName, 0, "ax_GetAttrOwnerQox3AttributeOwner");
                continue;
            }
            const KxmSmartPtr<vuq::KelLogEntityContainer> pzContainer =
                vuq::KelLogEntityContainer::FindInstanceFor(pzOwner);
            if (pzContainer.IsNull() || pzContainer == pzModelContainer)
                continue;
            if (pzContainer->GetErrorInfoList().empty() && pzContainer->GetCacheErrorInfoList().empty())
                continue;
            if (pzModelContainer.IsNull() &&
                (ax_PrepareElementOwnerLogEntityContainer(pzModelOwner, &pzModelContainer) != 0 ||
                 pzModelContainer.IsNull()))
                st_Raise("ax_PrepareElementOwnerLogEntityContainer");
            vuq::KelLogEntityContainer::ErrorInfoList vpzMoved, vpzMovedCache;
            pzModelContainer->ImmigrateErrorInfoFrom(pzContainer, &vpzMoved, &vpzMovedCache);
            for (const vuq::KelLogEntityContainer::ErrorInfoList* pvpz : {&vpzMoved, &vpzMovedCache})
                for (vuq::KelErrorInfoBase* pzBase : *pvpz)
                    if (auto* pzInfo = dynamic_cast<vuq::KfiErrorInfo*>(pzBase))
                        pzInfo->AddQox2RelatedElement(ppAssembly[i]);
        }
        return 0;
    });
}
