#include "vuq_element/conversion/q3_SetupPersistIdDuplicationCheck.h"

#include "mox_model/archive/KxmHeaderManager.h"
#include "mox_model/archive/MogPersistId.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepUnloadedData.h"
#include "mox_model/rep/KxmOccTreeVisitor.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_file/entry_point/ax_UnloadToTemporaryFileImpl.h"
#include "vuq_qox3/xml/KelCompRepUnloadedData.h"

#include <memory>
#include <set>
#include <vector>

namespace {

// The comp reps that the occurrences use, and every comp rep equal to one,
// in the order of their identity.
class st_CompRepCollector : public mox::KxmOccTreeVisitor {
public:
    bool OnOccurrenceFound(const mox::KxmSmartPtr<mox::KxmOccurrence>& pzOcc) override
    {
        const mox::KxmSmartPtr<mox::KxmCompRep> pzRep = pzOcc->GetUsedRepresentation();
        if (pzRep.IsNull() || !m_setRep.insert(pzRep).second)
            return true;
        std::vector<mox::KxmSmartPtr<mox::KxmCompRep>> vEqual;
        pzRep->GetAllEqualCompRep(&vEqual);
        m_setRep.insert(vEqual.begin(), vEqual.end());
        return true;
    }
    bool OnOccInstFound(const mox::KxmSmartPtr<mox::KxmOccInst>&) override { return true; }
    bool ShouldVisitChildOccInst(const mox::KxmSmartPtr<mox::KxmOccurrence>& pzOcc) override
    {
        return pzOcc->IsConfigured();
    }

    std::set<mox::KxmSmartPtr<mox::KxmCompRep>> m_setRep;
};

// The data were written from the comp rep's contents as they are, name
// every id they hold, and the id map still keeps the comp rep's entry for
// each: a load would take every id back unchanged, and writing the same
// contents again would store what is stored. Loading it costs a whole read
// and write of the part.
bool st_IsStoredAsAReloadWouldStoreIt(const mox::KxmSmartPtr<mox::KxmCompRep>& pzRep)
{
    if (pzRep->IsLoaded())
        return false;
    const mox::KxmCompRepUnloadedData* pzData = pzRep->GetUnloadedBrepDataForVuqInternalUse();
    return pzData != nullptr && pzData->IsPersistIdListComplete() &&
           mox::KxmHeaderManager::HasUnloadedEntriesFor(pzRep.Get(), pzData->GetPersistIdList());
}

// An unloaded comp rep is written again from its contents, in the version
// of the data it had (format 3 when they tell none).
void st_RefreshUnloadedCompReps(mox::KxmModelSession* pzSession)
{
    KXU_GUARD("st_RefreshUnloadedCompReps", [&] {
        st_CompRepCollector zCollector;
        zCollector.Visit(pzSession);
        for (const mox::KxmSmartPtr<mox::KxmCompRep>& pzRep : zCollector.m_setRep) {
            if (pzRep->IsLoadedInVuq() || pzRep->IsScopeRestoredFromArchive() ||
                st_IsStoredAsAReloadWouldStoreIt(pzRep))
                continue;
            KutVersionInfo zVersion(3, 4, 0, 0);
            auto* pzData = dynamic_cast<vuq::KelCompRepUnloadedData*>(pzRep->GetUnloadedBrepDataForVuqInternalUse());
            if (pzData != nullptr && pzData->GetFileVersion().GetMajor() > 0)
                zVersion = pzData->GetFileVersion();
            {
                std::unique_ptr<mox::KxmCompRepUnloadedData> pzUsed;
                pzRep->LoadTemporaryFile(&pzUsed);
                if (pzRep->GetCompRepType() == mox::KxmCompRep::BREP_TYPE)
                    pzRep->ClearUnloadedBrepData();
            }
            if (ax_UnloadToTemporaryFileImpl(pzRep, zVersion) != 0)
                AX_RAISE("ax_UnloadToTemporaryFileImpl");
        }
    });
}

} // namespace

int q3_SetupPersistIdDuplicationCheck(mox::KxmModelSession* pzSession, int32_t iFlags,
                                      mox::KxmDuplicatedPersistIdCallback pfCallback, void* pUserData)
{
    return KXU_GUARD_RC("q3_SetupPersistIdDuplicationCheck", 99, [&] {
        AX_CHECK(pzSession != 0);
        pzSession->SetPersistIdDuplicationCheckFlags(iFlags);
        pzSession->SetDuplicatedPersistIdCallback(pfCallback, pfCallback != nullptr ? pUserData : nullptr);
        return 0;
    });
}

int q3_AvoidDuplicatePersistIdOnWrite(mox::KxmModelSession* pzSession)
{
    return KXU_GUARD_RC("q3_AvoidDuplicatePersistIdOnWrite", 99, [&] {
        if (pzSession == nullptr)
            AX_RAISE("pzModel != 0");
        if (mox::MogIsPersistIdImplementationDisabled())
            return 0;
        if ((pzSession->GetPersistIdDuplicationCheckFlags() & 1) != 0)
            mox::KxmHeaderManager::AvoidDuplicatedPersistId(pzSession);
        if (pzSession->GetFileReadCount() > 1) {
            const int32_t iFlags = pzSession->GetPersistIdDuplicationCheckFlags();
            pzSession->SetPersistIdDuplicationCheckFlags(0);
            st_RefreshUnloadedCompReps(pzSession);
            pzSession->SetPersistIdDuplicationCheckFlags(iFlags);
        }
        return 0;
    });
}
