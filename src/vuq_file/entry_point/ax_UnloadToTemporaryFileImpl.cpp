#include "vuq_file/entry_point/ax_UnloadToTemporaryFileImpl.h"

#include "vuq_file/entry_point/KfiBrepReader.h"
#include "vuq_file/entry_point/KfiQox2BodyUnloadedData.h"
#include "vuq_file/entry_point/KfiXmlWriterBrep.h"
#include "vuq_polygon/KplPolygonRepSubHandler.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/conversion/ax_CnvAttributeV2ToV3InBody.h"
#include "vuq_env/environment/KevAutoRestoreNutFileVer.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_qox3/xml/KelCompRepUnloadedQox3Data.h"
#include "vuq_qox3/xml/KelQox3XmlReader.h"
#include "vuq_qox3/xml/KelQox3XmlWriter.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_CheckIfNeedCalculateUVInBody.h"

#include "mox_model/object/KxmModelSession.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepUnloadedData.h"
#include "mox_model/rep/KxmCompRepUnloadedDataFactory.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/scope/KxmHatchingPatternContainer.h"
#include "mox_utility/base/KxuGuard.h"

#include <memory>

namespace {

using mox::KxmCompRep;

// Format-3 data of a B-rep comp rep: the B-rep member written by the
// temporary-file writer of B-reps and read back by the B-rep reader.
class st_Qox3BrepUnloadedData : public vuq::KelCompRepUnloadedQox3Data {
public:
    void OnSave(const mox::KxmSmartPtr<KxmCompRep>& pzBrep) override
    {
        KXU_GUARD("st_Qox3BrepUnloadedData::OnSave", [&] {
            AX_CHECK(!pzBrep.IsNull());
            AX_CHECK(pzBrep->GetCompRepType() == KxmCompRep::BREP_TYPE);
            SetSecondFlag(true);
            const KutVersionInfo zVersion = GetFileVersion();
            vuq::KevAutoRestoreOutputNutFileVer zRestore;
            if (ax_SetModelOutputNutFileVer(ax_GetModel(), 3, zVersion.GetMinor(), zVersion.GetRelease(), 0) != 0)
                AX_RAISE("ax_SetModelOutputNutFileVer");
            _AX_BODY* pzBody = vuq::KelElementCast::GetQox2Body(pzBrep);
            if (pzBody != nullptr) {
                int bV2 = 0;
                if (ax_IsBodyRequireToCnvAttributeToV2(pzBody, &bV2) != 0)
                    AX_RAISE("ax_IsBodyRequireToCnvAttributeToV2");
                if (bV2 == 1 && ax_CnvAttributeV2ToV3InBody(pzBody) != 0)
                    ax_ErrorClear("st_Qox3BrepUnloadedData::OnSave", 0, "ax_CnvAttributeV2ToV3InBody", __FILE__,
                                  __LINE__);
                int bNeed = 0;
                if (ax_CheckIfNeedCalculateUVInBody(pzBody, &bNeed) != 0)
                    ax_ErrorClear("st_Qox3BrepUnloadedData::OnSave", 0, "ax_CheckIfNeedCalculateUVInBody", __FILE__,
                                  __LINE__);
                if (bNeed != 0)
                    SetBrepFlag(1);
            }
            KelCompRepUnloadedQox3Data::OnSave(pzBrep);
        });
    }
    void OnLoad(const mox::KxmSmartPtr<KxmCompRep>& pzBrep) override
    {
        KXU_GUARD("st_Qox3BrepUnloadedData::OnLoad", [&] {
            AX_CHECK(!pzBrep.IsNull());
            AX_CHECK(pzBrep->GetCompRepType() == KxmCompRep::BREP_TYPE);
            SetSecondFlag(true);
            KelCompRepUnloadedQox3Data::OnLoad(pzBrep);
        });
    }
    mox::KxmCompRepUnloadedDataFactory* CreateFactory() const override;
    void ConfigureXmlWriter(vuq::KelQox3XmlWriter& zWriter) override
    {
        zWriter.RegisterCompRepWriter("brep", vuq::KfiXmlWriterBrep::GetInstanceForTemporaryFile());
    }
    void ConfigureXmlReader(mox::KelQox3XmlReader& zReader) override
    {
        zReader.RegisterCompRepReader("brep", new mox::KfiBrepReader(&zReader));
    }
};

class st_Qox3BrepUnloadedCallBack : public vuq::KelCompRepUnloadedCallBack {
public:
    st_Qox3BrepUnloadedCallBack(const KutVersionInfo& zVersion, const mox::KxmPointerSymbolTablePtr& pzMapper,
                                int32_t iFirstSave)
        : KelCompRepUnloadedCallBack(zVersion, pzMapper), m_iFirstSave(iFirstSave)
    {
    }
    vuq::KelCompRepUnloadedData* CreateUnloadedData() override
    {
        st_Qox3BrepUnloadedData* pzData = new st_Qox3BrepUnloadedData;
        pzData->SetCommonMain((m_iFirstSave & 0xFF) != 0);
        return pzData;
    }

private:
    int32_t m_iFirstSave;
};

mox::KxmCompRepUnloadedDataFactory* st_Qox3BrepUnloadedData::CreateFactory() const
{
    return new st_Qox3BrepUnloadedCallBack(GetFileVersion(), GetSymbolTable(), IsCommonMain() ? 1 : 0);
}

// A polygon comp rep is written again by the data it was loaded from, or
// else by the polygon writer of temporary files.
int st_UnloadPolygonToTemporaryFile(const mox::KxmSmartPtr<KxmCompRep>& pzCompRep, const KutVersionInfo& zVersion)
{
    if (!pzCompRep->IsLoaded())
        return 0;
    mox::KxmCompRepUnloadedData* pzKept = pzCompRep->GetUnloadedBrepDataForVuqInternalUse();
    if (pzKept == nullptr)
        return ax_UnloadPolygonRepToTemporaryFileImpl(pzCompRep, zVersion);
    std::unique_ptr<mox::KxmCompRepUnloadedDataFactory> pzFactory(pzKept->CreateFactory());
    if (pzFactory == nullptr)
        AX_RAISE("CreateFactory");
    pzCompRep->UnloadToTemporaryFile(pzFactory.get());
    return 0;
}

} // namespace

int ax_UnloadToTemporaryFileImpl(const mox::KxmSmartPtr<mox::KxmCompRep>& pzCompRep,
                                 const KutVersionInfo& zVersion)
{
    static const char* const acName = "ax_UnloadToTemporaryFileImpl";
    if (pzCompRep.IsNull())
        return ax_Fail(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, 99, [&] {
        switch (pzCompRep->GetCompRepType()) {
        case KxmCompRep::BREP_TYPE:
            return ax_UnloadBrepToTemporaryFileImpl(pzCompRep, zVersion);
        case KxmCompRep::POLYGON_REP_TYPE:
            return st_UnloadPolygonToTemporaryFile(pzCompRep, zVersion);
        default:
            AX_RAISE("invalid CompRepType");
        }
    });
}

int ax_UnloadBrepToTemporaryFileImpl(const mox::KxmSmartPtr<mox::KxmCompRep>& pzCompRep,
                                     const KutVersionInfo& zVersion)
{
    return ax_UnloadBrepToTemporaryFileImpl(pzCompRep, zVersion, nullptr, 0);
}

int ax_UnloadBrepToTemporaryFileImpl(const mox::KxmSmartPtr<mox::KxmCompRep>& pzCompRep,
                                     const KutVersionInfo& zVersion,
                                     const mox::KxmPointerSymbolTablePtr& pzSymbolMapper, int32_t iFirstSave)
{
    static const char* const acName = "ax_UnloadBrepToTemporaryFileImpl";
    if (pzCompRep.IsNull())
        return ax_Fail(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, 99, [&] {
        if (!pzCompRep->IsLoaded())
            return 0;
        if (zVersion.GetMajor() == 2) {
            vuq::KfiQox2BodyUnloadedCallBack zFactory(zVersion);
            pzCompRep->UnloadToTemporaryFile(&zFactory);
            return 0;
        }
        if (zVersion.GetMajor() != 3)
            AX_RAISE("Not supported QOX version");
        mox::KxmPointerSymbolTablePtr pzMapper = pzSymbolMapper;
        if (pzMapper.IsNull()) {
            mox::KxmModelSession* pzSession = pzCompRep->GetModelSessionPointer();
            if (pzSession != nullptr && !pzSession->GetModel().IsNull())
                pzSession->GetModel()->GetHatchingPatternContainer().MakeHatchingPatternSymbolMapper(pzMapper);
        }
        st_Qox3BrepUnloadedCallBack zFactory(zVersion, pzMapper, iFirstSave);
        pzCompRep->UnloadToTemporaryFile(&zFactory);
        // Only the save of this call is the first one.
        auto* pzData = dynamic_cast<vuq::KelCompRepUnloadedQox3Data*>(pzCompRep->GetUnloadedBrepDataForVuqInternalUse());
        if (pzData != nullptr)
            pzData->SetCommonMain(false);
        return 0;
    });
}
