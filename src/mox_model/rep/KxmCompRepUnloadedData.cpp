/*
 * Gives the interface for unloaded representation data its shared state: the concrete class's file
 * path and flags, an auxiliary object and the ids of the elements in the file. Save is the entry
 * for writing and hands over to the concrete OnSave, while the sub-file methods refuse by throwing
 * until a class overrides them.
 */
#include "mox_model/rep/KxmCompRepUnloadedData.h"

#include "mox_model/rep/KxmCompRepUnloadedDataFactory.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>

namespace mox {

namespace {
const char* const s_acOnlyForQox3 = "Only for QOX3 data (internal error)";
}

KxmCompRepUnloadedData::KxmCompRepUnloadedData()
    : m_strFilePath("", KxuString::GetCurrentCharSetMode()), m_bNotToDelete(false), m_bSecondFlag(false)
{
}

// Removes no file itself: a concrete class must do that in its own destructor, while GetFilePath
// and IsNotToDelete can still be asked.
KxmCompRepUnloadedData::~KxmCompRepUnloadedData() = default;

KxuRefCountPtr<KxuRefCountPointeeBase> KxmCompRepUnloadedData::GetSubFile()
{
    throw KxuRuntimeError(s_acOnlyForQox3, __FILE__, __LINE__);
}

void KxmCompRepUnloadedData::CopySubFileTo(KxuFile*)
{
    throw KxuRuntimeError(s_acOnlyForQox3, __FILE__, __LINE__);
}

void KxmCompRepUnloadedData::UpdateSubFileForVuqInternalUse(KxuRefCountPtr<KxuRefCountPointeeBase> pzSubFile)
{
    // Drops this by-value reference before the throw; the caller's own pointer keeps its count.
    pzSubFile = nullptr;
    throw KxuRuntimeError(s_acOnlyForQox3, __FILE__, __LINE__);
}

void KxmCompRepUnloadedData::Save(const KxmSmartPtr<KxmCompRep>& pzCompRep,
                                  const KxuRefCountPtr<KxuRefCountPointeeBase>& pzAuxiliary)
{
    // Stored before OnSave so that the override can already read it through GetAuxiliaryObject.
    m_pzAuxiliary = pzAuxiliary;
    OnSave(pzCompRep);
}

void KxmCompRepUnloadedData::AppendPersistId(const uint8_t* aucId)
{
    // The caller must supply 16 readable bytes. Duplicates are not filtered, and the completeness
    // flag stays as it was.
    KXU_ASSERT(aucId != NULL);
    PersistId zId;
    std::copy(aucId, aucId + zId.size(), zId.begin());
    m_vPersistId.push_back(zId);
}

KxmCompRepUnloadedDataFactory::~KxmCompRepUnloadedDataFactory() = default;

} // namespace mox
