#include "vuq_file/entry_point/q3_ReadCompRepFromMultiFile.h"

#include "mox_model/archive/KxmHeaderManager.h"
#include "mox_model/archive/MogPersistId.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/scope/KxmElementAlias.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/copy_combine/ax_DeleteBody.h"
#include "vuq_element/conversion/q3_SetupPersistIdDuplicationCheck.h"
#include "vuq_file/entry_point/ComponentFileOperator.h"
#include "vuq_file/entry_point/KfiAutoRestoreLoadOnDemand.h"
#include "vuq_file/entry_point/KfiBrepReader.h"
#include "vuq_file/entry_point/KfiComponentFileController.h"
#include "vuq_file/entry_point/ax_ReadQox3Mvq.h"
#include "vuq_polygon/KplPolygonRepReader.h"
#include "vuq_qox3/xml/KelQox3XmlReader.h"

#include <map>
#include <memory>
#include <string>
#include <typeinfo>

namespace {

using mox::KxmCompRep;
using mox::KxmElement;
using mox::KxmSmartPtr;

// File id -> the id the session gave the element instead, in key order.
using PersistIdTable = std::map<std::string, std::string>;

void st_RecordDuplicatedPersistId(KxmElement*, const char* acFileId, const char* acNewId, void* pUserData)
{
    // A later report for the same file id wins.
    (*static_cast<PersistIdTable*>(pUserData))[acFileId] = acNewId;
}

// Removes the duplication check on every way out once installed.
class st_DuplicationCheckScope {
public:
    st_DuplicationCheckScope(mox::KxmModelSession* pzSession, PersistIdTable* pzTable) : m_pzSession(pzSession)
    {
        if (q3_SetupPersistIdDuplicationCheck(pzSession, 0, &st_RecordDuplicatedPersistId, pzTable) != 0)
            AX_RAISE("q3_SetupPersistIdDuplicationCheck");
    }
    ~st_DuplicationCheckScope() { q3_SetupPersistIdDuplicationCheck(m_pzSession, 0, nullptr, nullptr); }
    st_DuplicationCheckScope(const st_DuplicationCheckScope&) = delete;
    st_DuplicationCheckScope& operator=(const st_DuplicationCheckScope&) = delete;

private:
    mox::KxmModelSession* m_pzSession;
};

bool st_EndsWith(const std::string& str, const char* acSuffix)
{
    const std::string strSuffix(acSuffix);
    return str.size() >= strSuffix.size() && str.compare(str.size() - strSuffix.size(), strSuffix.size(), strSuffix) == 0;
}

// The comp-rep reader the file's extension calls for; the XML reader takes it.
mox::KelCompRepReader* st_CheckCompRepTypeByFileName(mox::KelQox3XmlReader* pzReader, const std::string& strFile)
{
    if (st_EndsWith(strFile, ".qox_brep"))
        return new mox::KfiBrepReader(pzReader);
    if (st_EndsWith(strFile, ".qox_poly"))
        return new vuq::KplPolygonRepReader(pzReader);
    AX_RAISE("st_CheckCompRepTypeByFileName");
}

// The live object of the session that holds the id; null when none does.
KxmSmartPtr<mox::KxmObject> st_FindObjectByPersistId(mox::KxmModelSession* pzSession, const std::string& strId)
{
    const std::vector<uint8_t> vId = mox::MogPersistIdToBinary(strId);
    bool bDuplicated = false;
    mox::KxmObjectHeader* pzHeader = mox::KxmHeaderManager::FindFromUuidMap(pzSession, vId.data(), bDuplicated);
    AX_CHECK(!bDuplicated);
    if (pzHeader == nullptr || pzHeader->GetObject() == nullptr)
        return KxmSmartPtr<mox::KxmObject>();
    return KxmSmartPtr<mox::KxmObject>(pzHeader->GetObject());
}

// References to each element that was read again now reach its new twin.
void st_ReplaceElementReference(mox::KxmModelSession* pzSession, const PersistIdTable& zTable)
{
    KXU_GUARD("st_ReplaceElementReference", [&] {
        for (const auto& zEntry : zTable) {
            const KxmSmartPtr<mox::KxmObject> pzOld = st_FindObjectByPersistId(pzSession, zEntry.first);
            const KxmSmartPtr<mox::KxmObject> pzNew = st_FindObjectByPersistId(pzSession, zEntry.second);
            if (pzOld.IsNull() || pzNew.IsNull())
                continue;
            const mox::KxmObject& rzOld = *pzOld.Get();
            const mox::KxmObject& rzNew = *pzNew.Get();
            if (typeid(rzOld) != typeid(rzNew))
                continue;
            KxmSmartPtr<KxmElement> pzOldElement;
            KxmSmartPtr<KxmElement> pzNewElement;
            if (!pzNew.DynamicCast(pzNewElement) || !pzOld.DynamicCast(pzOldElement))
                continue;
            const KxmSmartPtr<mox::KxmElementAlias> pzOldAlias =
                pzOldElement->GetAliasLinkForMoxInternalUse().GetPair();
            if (pzOldAlias.IsNull())
                continue;
            mox::KxmElementAlias::ReplaceAliasOfElementReference(pzOldAlias, pzNewElement->PrepareElementAlias());
        }
    });
}

// The elements read again take back the ids they had in the file.
void st_ReplacePersistIdToOrigial(mox::KxmModelSession* pzSession, const PersistIdTable& zTable)
{
    KXU_GUARD("st_ReplacePersistIdToOrigial", [&] {
        for (const auto& zEntry : zTable) {
            const KxmSmartPtr<mox::KxmObject> pzNew = st_FindObjectByPersistId(pzSession, zEntry.second);
            KxmSmartPtr<KxmElement> pzElement;
            if (pzNew.IsNull() || !pzNew.DynamicCast(pzElement))
                continue;
            pzElement->PrepareChange();
            pzElement->SetTextProperty("$PersistId", zEntry.first);
        }
    });
}

// The new comp rep's contents become the given one's and the new comp rep
// goes. A B-rep's elements belong to its version-2 body as much as to its
// scope: the two comp reps change contents and bodies, the new one leaves
// with the old body, and the body that stays takes the old body's id.
void st_TakeContentsOfNewCompRep(const KxmSmartPtr<KxmCompRep>& pzCompRep, KxmSmartPtr<KxmCompRep> pzNewRep)
{
    KXU_GUARD("st_TakeContentsOfNewCompRep", [&] {
        if (pzCompRep->GetCompRepType() != KxmCompRep::BREP_TYPE) {
            pzCompRep->MoveCompRepScopeFrom(pzNewRep);
            pzNewRep->DeleteElement();
            return;
        }
        AX_CHECK(pzNewRep->GetCompRepType() == KxmCompRep::BREP_TYPE);
        _AX_BODY* pzOldBody = vuq::KelElementCast::GetQox2Body(pzCompRep);
        _AX_BODY* pzNewBody = vuq::KelElementCast::GetQox2Body(pzNewRep);
        AX_CHECK(pzOldBody != 0 && pzNewBody != 0);
        const int32_t iBodyId = pzOldBody->iId;
        pzCompRep->SwapCompRepContents(pzNewRep);
        if (ax_DeleteBodyCompulsory(&pzOldBody) != 0)
            AX_RAISE("ax_DeleteBodyCompulsory");
        pzNewBody->iId = iBodyId;
    });
}

} // namespace

int q3_ReadCompRepFromMultiFile(const KxmSmartPtr<KxmCompRep>& pzCompRep, const char* pcCompRepFileName,
                                int32_t iMajor, int32_t iMinor)
{
    return KXU_GUARD_RC("q3_ReadCompRepFromMultiFile", 99, [&] {
        if (pzCompRep.IsNull())
            AX_RAISE("pzCompRep != 0");
        AX_CHECK(pcCompRepFileName != 0);
        const mox::KxmModelSessionPtr pzSession = pzCompRep->GetModelSession();
        AX_CHECK(!pzSession.IsNull());
        const std::string strFile(pcCompRepFileName);
        KfiAutoRestoreLoadOnDemand zLoadOnDemand(pzSession.Get());

        KfiComponentFileController zController;
        zController.m_pfnResolveComponentRef = &KfiComponentFileController::ResolveComponentRefByPersistId;
        ComponentFileOperator zOperator(&zController, pzSession.Get(), std::string(), false, true);

        mox::KelQox3XmlReader zReader;
        if (ax_ConfigureQox3XmlReader(&zReader) != 0)
            AX_RAISE("ax_ConfigureQox3XmlReader");
        // Its contents replace the given comp rep's at once: the comp rep
        // read is never left unloaded, whatever the configured strategy
        // would do (no post-process of a document runs here to unload it).
        zReader.SetCompRepReadingStrategyForLessMemoryMode(false, false);
        zReader.m_pzComponentFileOperator = &zOperator;
        zReader.AllocateDummyFileStorage();
        zReader.CheckAndSetFileVersionToRead(KutVersionInfo(iMajor, iMinor, 0, 0));
        std::unique_ptr<mox::KelCompRepReader> pzCompRepReader(st_CheckCompRepTypeByFileName(&zReader, strFile));

        PersistIdTable zTable;
        KxmSmartPtr<KxmCompRep> pzNewRep;
        {
            const st_DuplicationCheckScope zCheck(pzSession.Get(), &zTable);
            zReader.CreateQox3CompRep(pzSession, pzNewRep, strFile, pzCompRepReader.get());
        }
        AX_CHECK(!pzNewRep.IsNull());
        st_ReplaceElementReference(pzSession.Get(), zTable);
        st_TakeContentsOfNewCompRep(pzCompRep, pzNewRep);
        st_ReplacePersistIdToOrigial(pzSession.Get(), zTable);
        return 0;
    });
}
