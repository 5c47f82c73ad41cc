/*
 * Moves a representation's scope through an archive laid over the caller's file. Store and Load
 * build the archive and hand it to the representation, which calls back into SerializeImpl, where
 * both directions share one sequence: model contents, a sized section for subclasses, then the
 * scope. The native flag and the component symbol table reach that callback through members, so
 * one object can serve many calls but not two at the same time. Scopes read from schemas below 50
 * are completed afterwards.
 */
#include "mox_model/archive/KxmCompRepScopeSerializer.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmArchiveMapper.h"
#include "mox_model/archive/KxmArchiveSizedBlock.h"
#include "mox_model/archive/MogPersistId.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/brep/KxmBrepShell.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/rep/KxmBrepVolume.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmRUHObserverForBackNet.h"
#include "mox_utility/base/KxuGuard.h"

#include <vector>

namespace mox {

namespace {

// Scopes of older schemas carry neither element ids nor shells and loops in
// their back net.
const int32_t BACK_NET_LIST_SCHEMA = 50;

} // namespace

// The native flag set here only matters until the first Store or Load, as each of them sets it
// anew.
KxmCompRepScopeSerializer::KxmCompRepScopeSerializer(const KxmLibInfoTable& zTargetLibInfoTable, int32_t nSerializeMode)
    : m_iNative(1), m_zTargetLibInfoTable(zTargetLibInfoTable), m_nSerializeMode(nSerializeMode)
{
}

KxmCompRepScopeSerializer::~KxmCompRepScopeSerializer() = default;

void KxmCompRepScopeSerializer::OnPreSerializeScope(KxmArchive& /*ar*/, const KxmSmartPtr<KxmCompRep>& /*pzRep*/) {}

KxmPointerSymbolTablePtr KxmCompRepScopeSerializer::Store(const KxmSmartPtr<KxmCompRep>& pzRep, KxuFile* pzFile,
                                                          bool bNative)
{
    return KXU_GUARD("KxmCompRepScopeSerializer::Store", [&] {
        KXU_ASSERT(!pzRep.IsNull());
        KXU_ASSERT(pzFile != NULL);
        m_iNative = bNative ? 1 : 0;
        // Lives outside the inner block because its symbol table is still needed when the archive
        // is gone.
        KxmDocArchiveMapper zMapper;
        {
            // The file belongs to the caller, so the archive is told not to close it when it is
            // destroyed.
            KxmArchive ar(pzFile, KxmArchive::MODE_STORE | KxmArchive::MODE_NO_CLOSE_ON_DESTROY, &zMapper,
                          pzRep->GetObjectFamily(), static_cast<uint32_t>(m_nSerializeMode), m_zTargetLibInfoTable,
                          4096);
            if (!MogIsPersistIdImplementationDisabled()) {
                // The list belongs to the representation and the archive only gets a pointer to
                // it. It is emptied first so that headers of an earlier store do not mix with the
                // new ones.
                std::vector<KxmObjectHeaderEx*>* pvHeaders = pzRep->GetPersistIdHeaderListForMoxInternalUse();
                pvHeaders->clear();
                ar.SetPersistIdHeaderList(pvHeaders);
            }
            pzRep->SerializeScopeForMoxInternalUse(*this, ar);
            ar.Close();
            // Asked after Close, when the whole scope has been written. A missing header makes the
            // representation's list count as incomplete.
            if (!MogIsPersistIdImplementationDisabled())
                pzRep->SetPersistIdHeadersCompleteForMoxInternalUse(!ar.IsPersistIdHeaderMissing());
        }
        return KxmPointerSymbolTablePtr(zMapper.GetSymbolTable().Get());
    });
}

void KxmCompRepScopeSerializer::Load(const KxmSmartPtr<KxmCompRep>& pzRep, KxuFile* pzFile,
                                     const KxmPointerSymbolTablePtr& pzSymbolTable, bool bNative)
{
    KXU_GUARD("KxmCompRepScopeSerializer::Load", [&] {
        KXU_ASSERT(!pzRep.IsNull());
        KXU_ASSERT(pzFile != NULL);
        m_iNative = bNative ? 1 : 0;
        // Kept in the member because SerializeImpl needs it when the contents are not native. It
        // stays there after the call, until the next Load replaces it.
        m_pzComponentSymbolTable = pzSymbolTable;
        KxmDocArchiveMapper zMapper;
        zMapper.SetInnerSymbolTable(m_pzComponentSymbolTable);
        // The target library table only matters for storing, so an empty one is passed here.
        KxmArchive ar(pzFile, KxmArchive::MODE_LOAD | KxmArchive::MODE_NO_CLOSE_ON_DESTROY, &zMapper,
                      pzRep->GetObjectFamily(), static_cast<uint32_t>(m_nSerializeMode), KxmLibInfoTable(), 4096);
        pzRep->SerializeScopeForMoxInternalUse(*this, ar);
        ar.Close();
    });
}

// Reading has to follow the exact order of writing, which is why both directions run through the
// same statements up to the scope itself. The scope passed in is used only when storing.
KxmSmartPtr<KxmCompRepScope> KxmCompRepScopeSerializer::SerializeImpl(KxmArchive& ar,
                                                                      const KxmSmartPtr<KxmCompRep>& pzRep,
                                                                      const KxmSmartPtr<KxmCompRepScope>& pzScope)
{
    return KXU_GUARD("KxmCompRepScopeSerializer::SerializeImpl", [&] {
        KXU_ASSERT(!pzRep.IsNull());
        // The owning component is not in the archive: registering its symbol
        // lets what the scope refers to in it be found by that symbol. Nothing
        // is written.
        KxmSmartPtr<KxmComponent> pzOwner = pzRep->GetOwnerComponent();
        if (!pzOwner.IsNull())
            ar.MapPointerToSymbol(static_cast<KxmSymbolDefinable*>(pzOwner.Get()));
        KxmModelSession* pzModelSession = pzRep->GetModelSessionPointer();
        KXU_ASSERT(pzModelSession != NULL);
        // The flag itself is not written here, so Load must be given the same value that Store was
        // given.
        if (m_iNative != 0)
            pzModelSession->SerializeModelContents(ar, true, false);
        else
            pzModelSession->SerializeModelContentsForQox3_3(ar, m_pzComponentSymbolTable);
        {
            // The section is opened and ended even if the hook does nothing, so the layout is the
            // same with and without a subclass. It has to end before the scope begins.
            KxmArchiveSizedBlock zSection(ar);
            OnPreSerializeScope(ar, pzRep);
            zSection.End();
        }
        if (ar.IsStoring()) {
            KXU_ASSERT(!pzScope.IsNull());
            ar << pzScope;
            return pzScope;
        }
        // Read as a general object and then cast: a null or an object of another class leaves the
        // cast pointer null and fails the assertion.
        KxmSmartPtr<KxmObject> pzRead;
        ar >> pzRead;
        KxmSmartPtr<KxmCompRepScope> pzCompRepScope;
        pzRead.DynamicCast(pzCompRepScope);
        KXU_ASSERT(!pzCompRepScope.IsNull());
        // The mask drops the top bit before the comparison: 0x80000031 becomes 49 and counts as
        // below 50, where the signed value would be negative.
        const int32_t iSchema = ar.GetObjectSchema(KXM_RUNTIME_CLASS(KxmCompRepScope)) & 0x7FFFFFFF;
        // An archive without schemas gives no number to compare, so its scope is taken as it is.
        if (!ar.IsSchemaLess() && iSchema < BACK_NET_LIST_SCHEMA) {
            SetElementIdToAllDescendentElements(pzCompRepScope);
            RegisterShellAndLoopToBackNet(pzCompRepScope);
        }
        return pzCompRepScope;
    });
}

void KxmCompRepScopeSerializer::SetElementIdToAllDescendentElements(const KxmSmartPtr<KxmCompRepScope>& pzScope)
{
    KXU_GUARD("KxmCompRepScopeSerializer::SetElementIdToAllDescendentElements", [&] {
        KXU_ASSERT(!pzScope.IsNull());
        // Covers the direct members of the child list, skipping null entries; the attributes get
        // their ids in a separate call below.
        for (const KxmSmartPtr<KxmCompRepChildElement>& pzChild : pzScope->GetChildElementList().CollectMembers()) {
            if (!pzChild.IsNull())
                KxmRUHObserverForBackNet::SetElementId(pzScope.Get(), pzChild.Get());
        }
        pzScope->SetElementIdToAllAttribute();
    });
}

void KxmCompRepScopeSerializer::RegisterShellAndLoopToBackNet(const KxmSmartPtr<KxmCompRepScope>& pzScope)
{
    KXU_GUARD("KxmCompRepScopeSerializer::RegisterShellAndLoopToBackNet", [&] {
        KXU_ASSERT(!pzScope.IsNull());
        // Shells are reached through the volumes that hold them. Volumes of other kinds, such as
        // polygon volumes, fail the cast and are passed over.
        for (const KxmSmartPtr<KxmElement>& pzElement : pzScope->GetVolumeList().CollectMembers()) {
            KxmSmartPtr<KxmBrepVolume> pzVolume;
            if (!pzElement.DynamicCast(pzVolume))
                continue;
            for (const KxmSmartPtr<KxmBrepShell>& pzShell : pzVolume->GetShellListRUHForMoxInternalUse().CollectMembers())
                pzScope->Insert(KxmSmartPtr<KxmElement>(), KxmSmartPtr<KxmElement>(pzShell));
        }
        // Loops are found in the same way through the faces, and faces that are not of the B-rep
        // kind are passed over.
        for (const KxmSmartPtr<KxmElement>& pzElement : pzScope->GetFaceList().CollectMembers()) {
            KxmSmartPtr<KxmBrepFace> pzFace;
            if (!pzElement.DynamicCast(pzFace))
                continue;
            for (const KxmSmartPtr<KxmBrepLoop>& pzLoop : pzFace->GetLoopListRUHForMoxInternalUse().CollectMembers())
                pzScope->Insert(KxmSmartPtr<KxmElement>(), KxmSmartPtr<KxmElement>(pzLoop));
        }
    });
}

} // namespace mox
