#include "vuq_file/entry_point/ax_ReadQox3Mvq.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/model_data/ax_ModelQox3Entity.h"
#include "vuq_access/model_data/ax_ModelQox3ReaderOption.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/face_geometry/ax_AssignHealingOptionInModel.h"
#include "vuq_env/environment/KevEventListener.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SetSourceSystem.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_file/entry_point/KfiAutoRestoreLoadOnDemand.h"
#include "vuq_file/entry_point/KfiBrepReader.h"
#include "vuq_file/entry_point/Qox3MvqReader.h"
#include "vuq_file/entry_point/ax_Qox3IOOption.h"
#include "vuq_file/entry_point/ax_StoreErrorInfo.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_polygon/KplPolygonRepReader.h"
#include "vuq_qox3/xml/KelQox3XmlReader.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/rep/KxmCompRep.h"
#include "mox_utility/base/KxuGuard.h"

namespace {

const int32_t UV_CREATED_FLAG = 2;
// The switch value that keeps the UV-created bits of the comp reps read.
const int UV_WRITE_KEEPS_FLAGS = 2;
const int ENCRYPTED_QOX_ENTITY_TYPE = 255;

void st_ClearUvCreatedFlagInBody(AX_ELEMENT* pzBody)
{
    KXU_GUARD("st_ClearUvCreatedFlagInBody", [&] {
        mox::KxmSmartPtr<mox::KxmCompRep> pzCompRep;
        if (ax_GetBodyQox3CompRep(reinterpret_cast<_AX_BODY*>(pzBody), &pzCompRep) != 0)
            AX_RAISE("!ax_GetBodyQox3CompRep(pzBody, &pzCompRep)");
        if (pzCompRep.IsNull())
            return;
        int32_t iFlags = 0;
        if (!pzCompRep->GetIntegerProperty("$PreprocessedFlags", &iFlags) || (iFlags & UV_CREATED_FLAG) == 0)
            return;
        pzCompRep->SetIntegerProperty("$PreprocessedFlags", iFlags & ~UV_CREATED_FLAG);
    });
}

} // namespace

int ax_ConfigureQox3XmlReader(mox::KelQox3XmlReader* pzReader)
{
    return KXU_GUARD_RC("ax_ConfigureQox3XmlReader", 99, [&] {
        AX_CHECK(pzReader != 0);
        _AX_MODEL* pzModel = ax_GetModel();
        mox::KxmModelSessionPtr pzSession;
        const int iRcF = ax_GetModelQox3Model(pzModel, &pzSession);
        AX_CHECK(iRcF == 0);
        vuq::KevQox3ReaderOption zOption;
        if (ax_GetModelQox3ReaderOption(pzModel, &zOption) != 0)
            AX_RAISE("ax_GetModelQox3ReaderOption");
        vuq::KelQox3XmlReaderEventListener* pzListener = nullptr;
        if (ax_GetModelQox3XmlReaderEventListener(pzModel, &pzListener) != 0)
            AX_RAISE("ax_GetModelQox3XmlReaderEventListener");
        if (pzListener != nullptr)
            pzReader->GetEventDispatcher().AddListener(pzListener);
        int iPartWise = 0;
        ax_GetSwitch(AX_SW_PART_WISE_CNV, &iPartWise);
        pzReader->SetCompRepReadingStrategy(
            mox::KelQox3XmlReader::CompRepStrategyPtr(new CompRepReadingStrategy(iPartWise == 1, zOption)));
        if (zOption.iReadBrep != 0)
            pzReader->RegisterCompRepReader("brep", new mox::KfiBrepReader(pzReader));
        if (zOption.iReadPolygonRep != 0)
            pzReader->RegisterCompRepReader("PolygonRep", new vuq::KplPolygonRepReader(pzReader));
        return 0;
    });
}

int ax_SetModelDataFromQox3XmlReader(mox::KelQox3XmlReader* pzReader)
{
    return KXU_GUARD_RC("ax_SetModelDataFromQox3XmlReader", 99, [&] {
        AX_CHECK(pzReader != 0);
        _AX_MODEL* pzModel = ax_GetModel();
        AX_CHECK(pzModel != 0);
        const int32_t iProductId = pzReader->GetProductId();
        if (ax_IsValidProductID(iProductId) != 0) {
            int32_t iSource = 0;
            int32_t iTarget = 0;
            if (ax_ParseProductID(iProductId, &iSource, &iTarget) != 0)
                AX_RAISE("ax_ParseProductID");
            // The first of the two may answer that the product id is not
            // complete yet; each id is stored all the same.
            if (ax_IsValidCadId(iSource) != 0)
                ax_SetSourceSystem(iSource);
            if (ax_IsValidCadId(iTarget) != 0)
                ax_SetTargetSystem(iTarget);
        }
        const KutVersionInfo& zVersion = pzReader->GetFileVersionToRead();
        if (ax_SetModelInputNutFileVer(pzModel, zVersion.GetMajor(), zVersion.GetMinor(), zVersion.GetRelease(),
                                       zVersion.GetBuild()) != 0)
            AX_RAISE("ax_SetModelInputNutFileVer");
        return 0;
    });
}

int ax_OnReadEncryptedQox()
{
    static const char* const MESSAGE = "Can't open this file. This file is secured";
    _AX_MODEL* pzModel = ax_GetModel();
    AX_WARNING_MESSAGE_CALLBACK pfnCallback = nullptr;
    void* pUserData = nullptr;
    if (ax_GetModelWarningMessageCallback(pzModel, &pfnCallback, &pUserData) != 0) {
        ax_ErrorPushHere("ax_OnReadEncryptedQox", 0, "ax_ExecWarningMessageCallback");
        return 1;
    }
    if (pfnCallback != nullptr)
        pfnCallback(0, MESSAGE, pUserData);
    if (ax_StoreErrorInfo(reinterpret_cast<AX_ELEMENT*>(pzModel), AX_ERRINFO_STORE_MAIN, 0, 0, nullptr,
                          "Fail to read secured QOX.", 0, nullptr, nullptr, nullptr, nullptr, ENCRYPTED_QOX_ENTITY_TYPE,
                          nullptr) != 0)
        return 2;
    return 0;
}

int st_ClearUvCreatedFlag()
{
    return KXU_GUARD_RC("st_ClearUvCreatedFlag", 99, [&] {
        int nBody = 0;
        AX_ELEMENT** apzBody = nullptr;
        if (ax_GetModelAllBody(ax_GetModel(), &nBody, &apzBody) != 0)
            AX_RAISE("ax_GetModelAllBody");
        struct Freer {
            AX_ELEMENT**& ap;
            ~Freer()
            {
                void* pv = ap;
                ax_free(&pv);
            }
        } zFreer{apzBody};
        for (int i = 0; i < nBody; ++i)
            st_ClearUvCreatedFlagInBody(apzBody[i]);
        return 0;
    });
}

int ax_ReadQox3Mvq(mox::KxmModelSession* pzModel, const char* pcFileName, bool bKeepFlags)
{
    return KXU_GUARD_RC("ax_ReadQox3Mvq", 99, [&] {
        AX_CHECK(pzModel != 0);
        AX_CHECK(pcFileName != 0);
        const KfiAutoRestoreLoadOnDemand zLoadOnDemand(pzModel);
        Qox3MvqReader zReader;
        // The B-rep member reader's keep-UV-created-flags option.
        zReader.m_bySecondOption = bKeepFlags ? 1 : 0;
        if (ax_ConfigureQox3XmlReader(&zReader) != 0)
            AX_RAISE("ax_ConfigureQox3XmlReader");
        zReader.ReadMvq(mox::KxmModelSessionPtr(pzModel), pcFileName, &zReader);
        if (ax_SetModelDataFromQox3XmlReader(&zReader) != 0)
            AX_RAISE("ax_SetModelDataFromQox3XmlReader");
        if (ax_CnvHealingOptionV2ToV3() != 0)
            AX_RAISE("ax_CnvHealingOptionV2ToV3");
        if (ax_CnvQox3IOOptionV2ToV3() != 0)
            AX_RAISE("ax_CnvQox3IOOptionV2ToV3");
        int iUvWrite = 0;
        ax_GetOrgSwitch(AX_SW_UV_WRITE_SWITCH, &iUvWrite);
        if (iUvWrite != UV_WRITE_KEEPS_FLAGS && st_ClearUvCreatedFlag() != 0)
            ax_ErrorClearHere("ax_ReadQox3Mvq", 0, "ax_ClearUvCreatedFlag");
        return 0;
    });
}
