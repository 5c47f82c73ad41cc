#include "vuq_qox3/xml/KelMoxCompRepSerializer.h"

#include "mox_model/archive/KxmCompRepScopeSerializer.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_qox3/xml/KelCompRepUnloadedData.h"
#include "vuq_qox3/xml/KelQox3XmlReader.h"
#include "vuq_utility/KutLibInfo.h"

#include <memory>

using mox::KxmCompRepPtr;
using mox::KxmLibInfoTable;
using mox::KxmPointerSymbolTablePtr;

namespace vuq {

namespace {

// The kernel's users of the scope serializer pass this mode.
const int32_t SCOPE_SERIALIZE_MODE = 2;

// Neutral-format sub files carry the model contents in their neutral form:
// hatching patterns as symbols, not as the session's own records.
const bool NEUTRAL_CONTENTS = false;

} // namespace

KelMoxCompRepSerializer::~KelMoxCompRepSerializer() = default;

void KelMoxCompRepSerializer::LoadCompRepByMoxSerialize(mox::KxuFile* pzFile, const KxmCompRepPtr& pzCompRep,
                                                        mox::KelQox3XmlReader* pzReader,
                                                        const KutVersionInfo& zFileVersion)
{
    KXU_GUARD("KelMoxCompRepSerializer::LoadCompRepByMoxSerialize", [&] {
        KelMoxCompRepSerializer zSerializer;
        zSerializer.LoadFromFile(pzFile, pzCompRep, KutLibInfoUtil::GetLibInfoTableForQox(zFileVersion), pzReader);
    });
}

void KelMoxCompRepSerializer::StoreCompRepByMoxSerialize(mox::KxuFile* pzFile, const KxmCompRepPtr& pzCompRep,
                                                         const KutVersionInfo& zFileVersion)
{
    KXU_GUARD("KelMoxCompRepSerializer::StoreCompRepByMoxSerialize", [&] {
        KelMoxCompRepSerializer zSerializer;
        zSerializer.StoreToFile(pzFile, pzCompRep, KutLibInfoUtil::GetLibInfoTableForQox(zFileVersion));
    });
}

void KelMoxCompRepSerializer::LoadFromFile(mox::KxuFile* pzFile, const KxmCompRepPtr& pzCompRep,
                                           const KxmLibInfoTable& zLibInfoTable, mox::KelQox3XmlReader* pzReader)
{
    KXU_GUARD("KelMoxCompRepSerializer::LoadFromFile", [&] {
        const KxmPointerSymbolTablePtr pzSymbolTable = OnGetSymbolTableForLoading(pzReader, pzCompRep);
        KXU_ASSERT(!pzSymbolTable.IsNull());
        const std::unique_ptr<mox::KxmCompRepScopeSerializer> pzScopeSerializer(
            OnCreateCompRepScopeSerializer(zLibInfoTable));
        KXU_ASSERT(pzScopeSerializer != 0);
        pzScopeSerializer->Load(pzCompRep, pzFile, pzSymbolTable, NEUTRAL_CONTENTS);
    });
}

void KelMoxCompRepSerializer::StoreToFile(mox::KxuFile* pzFile, const KxmCompRepPtr& pzCompRep,
                                          const KxmLibInfoTable& zLibInfoTable)
{
    KXU_GUARD("KelMoxCompRepSerializer::StoreToFile", [&] {
        const std::unique_ptr<mox::KxmCompRepScopeSerializer> pzScopeSerializer(
            OnCreateCompRepScopeSerializer(zLibInfoTable));
        KXU_ASSERT(pzScopeSerializer != 0);
        // The symbols of what was written are not kept with the file: a load
        // resolves them through the reader's tables.
        pzScopeSerializer->Store(pzCompRep, pzFile, NEUTRAL_CONTENTS);
    });
}

KxmPointerSymbolTablePtr KelMoxCompRepSerializer::OnGetSymbolTableForLoading(mox::KelQox3XmlReader* pzReader,
                                                                             const KxmCompRepPtr& pzCompRep)
{
    return KXU_GUARD("KelMoxCompRepSerializer::OnGetSymbolTableForLoading", [&] {
        KXU_ASSERT(!pzCompRep.IsNull());
        if (!pzCompRep->IsLoaded()) {
            const KelCompRepUnloadedData* pzData =
                dynamic_cast<const KelCompRepUnloadedData*>(pzCompRep->GetUnloadedBrepDataForVuqInternalUse());
            // Data made without a table (an unload outside a read) load
            // through the reader's patterns, as a loaded comp rep does.
            if (pzData != nullptr && !pzData->GetSymbolTable().IsNull())
                return pzData->GetSymbolTable();
        }
        KXU_ASSERT(pzReader != 0);
        return pzReader->GetHatchingPatternSymbolMapper();
    });
}

mox::KxmCompRepScopeSerializer* KelMoxCompRepSerializer::OnCreateCompRepScopeSerializer(
    const KxmLibInfoTable& zLibInfoTable)
{
    return new mox::KxmCompRepScopeSerializer(zLibInfoTable, SCOPE_SERIALIZE_MODE);
}

} // namespace vuq
