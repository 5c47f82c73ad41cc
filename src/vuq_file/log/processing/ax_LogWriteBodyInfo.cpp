#include "vuq_file/log/processing/ax_LogWriteBodyInfo.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_HandleLogEntityContainer.h"
#include "vuq_file/log/processing/ax_LogWriteErrorInformation.h"
#include "vuq_file/log/processing/ax_LogXML.h"
#include "vuq_file/log/processing/ax_LogXMLUtil.h"
#include "vuq_file/log/processing/ax_PrepareApplicationLogEntity.h"
#include "vuq_file/log/processing/st_LogPartProperties.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_qox3/xml/KelApplicationLogEntity.h"
#include "vuq_qox3/xml/KelLogEntityContainer.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/rep/KxmCompRep.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include <cinttypes>
#include <sstream>
#include <string>

namespace {

const AX_XML_LOG_CONFIG s_zZeroConfig = {0, 0, 0, 0, 0, 0};

// The mass properties of the body, then its mass-property log entities,
// each written as the text it serialises itself into.
int st_LogWriteMassPropertiesInBody(_AX_BODY* pzBody, int iLogVersion)
{
    static const char* const acName = "st_LogWriteMassPropertiesInBody";
    if (st_LogWriteMassPropertiesOfBody(pzBody) != 0)
        ax_Warn(acName, 0, "st_LogWriteMassPropertiesOfBody");
    mox::KxmSmartPtr<mox::KxmCompRep> pzCompRep;
    if (ax_GetBodyQox3CompRep(pzBody, &pzCompRep) != 0 || pzCompRep.IsNull())
        return 0;
    mox::KxmSmartPtr<vuq::KelCompRepLogEntityContainer> pzContainer;
    if (ax_FindCompRepLogEntityContainer(pzCompRep, &pzContainer) != 0)
        return ax_Fail(acName, 10, "ax_FindCompRepLogEntityContainer");
    if (pzContainer.IsNull())
        return 0;
    vuq::KelCompRepLogEntityContainer::LogEntityList vecEntity;
    pzContainer->GetMassPropertyLogEntityList(&vecEntity);
    for (vuq::KelApplicationLogEntity* pzEntity : vecEntity) {
        if (pzEntity == nullptr)
            continue;
        std::ostringstream os;
        const int32_t iVersion = iLogVersion;
        if (pzEntity->Serialize(os, iVersion) != 0) {
            ax_Warn(acName, 0, "Serialize");
            continue;
        }
        if (ax_LogWriteXMLString(os.str().c_str()) != 0)
            ax_Warn(acName, 0, "ax_LogWriteXMLString");
    }
    return 0;
}

} // namespace

int ax_LogWriteBodyContents(_AX_BODY* pzBody, int iLogVersion, const AX_XML_LOG_CONFIG* pzConfig)
{
    static const char* const acName = "ax_LogWriteBodyContents";
    if (pzConfig == nullptr)
        return ax_Fail(acName, 1, "Null pointer");
    if (ax_LogWriteEntityNumber(pzBody) != 0)
        ax_Warn(acName, 0, "ax_LogWriteEntityNumber");
    if (ax_LogWriteErrorInformation(pzBody, iLogVersion) != 0)
        ax_Warn(acName, 0, "ax_LogWriteErrorInformation");
    if (st_LogWriteMassPropertiesInBody(pzBody, iLogVersion) != 0)
        ax_Warn(acName, 0, "st_LogWriteMassPropertiesInBody");
    if (pzConfig->iWriteSimpErrors != 0 && ax_LogWriteSimpErrorsInBody(pzBody) != 0)
        ax_Warn(acName, 0, "ax_LogWriteSimpErrorsInBody");
    if (ax_WriteApplicationLogInBody(pzBody, iLogVersion) != 0)
        ax_Warn(acName, 0, "ax_WriteApplicationLogInBody");
    return 0;
}

int ax_LogWriteBodyInfo2(_AX_BODY* pzBody, const AX_XML_LOG_CONFIG* pzConfig)
{
    static const char* const acName = "ax_LogWriteBodyInfo2";
    int32_t iId = 0;
    if (ax_getidx(pzBody, &iId) != 0)
        return ax_Fail(acName, 1, "ax_getidx");
    std::string strId;
    mog_sprintf(strId, "%" PRId32, iId);
    char acBodyName[80] = {0};
    const bool bName = ax_GetBodyName(pzBody, acBodyName) == 0;
    if (!bName)
        ax_Warn(acName, 0, "ax_GetBodyName");
    ST_LOG_ATTRIBUTES vecAttr = {{"bodyVuqId", strId}};
    if (bName)
        vecAttr.emplace_back("bodyName", acBodyName);
    st_AddPartProperties(pzBody, &vecAttr);
    if (st_LogOpenTagWithAttributes("BodyInfo", vecAttr, 0) != 0)
        return ax_Fail(acName, 11, "ax_LogOpenTag2");
    // The contents are those of a version-2 log also in a run of version 1.
    if (ax_LogWriteBodyContents(pzBody, 2, pzConfig) != 0)
        ax_Warn(acName, 0, "ax_LogWriteBodyContents");
    if (ax_LogCloseTag("BodyInfo") != 0)
        return ax_Fail(acName, 3, "ax_LogCloseTag");
    return 0;
}

int ax_LogWriteBodyInfo(_AX_BODY* pzBody)
{
    return KXU_GUARD_RC("ax_LogWriteBodyInfo", 99, [&] { return ax_LogWriteBodyInfo2(pzBody, &s_zZeroConfig); });
}

int ax_LogWriteBodyInfoAll2(const AX_XML_LOG_CONFIG* pzConfig)
{
    static const char* const acName = "ax_LogWriteBodyInfoAll2";
    if (ax_LogOpenTag("BodyInfoList", nullptr, nullptr, 0) != 0)
        return ax_Fail(acName, 11, "ax_LogOpenTag");
    AX_ELEMENT** apzBody = nullptr;
    int nBody = 0;
    if (ax_GetModelAllBody(ax_GetModel(), &nBody, &apzBody) != 0) {
        ax_Warn(acName, 0, "ax_GetModelAllBody");
        nBody = 0;
    }
    for (int i = 0; i < nBody && apzBody != nullptr; ++i)
        if (ax_LogWriteBodyInfo2(static_cast<_AX_BODY*>(apzBody[i]), pzConfig) != 0)
            ax_Warn(acName, 0, "ax_LogWriteBodyInfo2");
    ax_free(reinterpret_cast<void**>(&apzBody));
    if (ax_LogCloseTag("BodyInfoList") != 0)
        return ax_Fail(acName, 13, "ax_LogCloseTag");
    return 0;
}

int ax_LogWriteBodyInfoAll()
{
    return KXU_GUARD_RC("ax_LogWriteBodyInfoAll", 99, [&] { return ax_LogWriteBodyInfoAll2(&s_zZeroConfig); });
}
