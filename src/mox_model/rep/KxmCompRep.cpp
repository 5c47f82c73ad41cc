/*
 * Implements a model element that holds geometry as a brep or as polygons and can swap its child
 * scope for unloaded data and back. Unloading moves persistent ids into the data, clears the scope
 * and stores the data in m_pzUnloadedData, whose presence marks the representation as unloaded.
 * GetCompRepScope is the gateway back: it runs LoadOnDemand first, then creates a scope if none is
 * linked. Loading runs with undo recording off and m_bLoading set, so that scope access during the
 * load does not start another one. Where a body is set, its BodyOperation takes part in loading,
 * unloading and deletion.
 */
#include "mox_model/rep/KxmCompRep.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmCompRepScopeSerializer.h"
#include "mox_model/archive/KxmHeaderManager.h"
#include "mox_model/archive/KxmUndoManager.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/archive/MogPersistId.h"
#include "mox_model/brep/KxmBrepPoint.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/polygon/KxmMultiPolyline.h"
#include "mox_model/rep/KxmCompRepEquality.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmCompRepUnloadedData.h"
#include "mox_model/rep/KxmCompRepUnloadedDataFactory.h"
#include "mox_model/rep/KxmPolygonVolume.h"
#include "mox_model/scope/KxmElementAlias.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_model/scope/KxmObjectPlugin.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace mox {

KXM_IMPLEMENT_DYNCREATE(KxmCompRep, KxmElementOwner)

namespace {

const char* const s_acBrepTypeName = "brep";
const char* const s_acPolygonRepTypeName = "PolygonRep";
const char* const s_acNominalKey = "$Nominal";
const char* const s_acPreprocessedFlagsKey = "$PreprocessedFlags";
// These four keys are written together by AttachRoughScaleProperty and read together by
// GetRoughScaleProperty, which gives up if one of them is missing. Changing a string hides the
// values already stored under the old one.
const char* const s_acBoxMinKey = "ROUGH_SCALE_PROP_BOX_MIN";
const char* const s_acBoxMaxKey = "ROUGH_SCALE_PROP_BOX_MAX";
const char* const s_acBrepCountKey = "ROUGH_SCALE_PROP_BREP_ELEM_NUM";
const char* const s_acPolyCountKey = "ROUGH_SCALE_PROP_POLY_ELEM_NUM";

// The transient data an undo step carries from one object of a header to
// the next.
class st_StoreDataImpl : public KxmObject::StoreData {
public:
    // Null when the representation was loaded as the step was taken; otherwise it carries the
    // unloaded state itself, since a non-null pointer is what marks a representation as unloaded.
    std::unique_ptr<KxmCompRepUnloadedData> m_pzUnloadedData;
    // The data set through StoreBrepDataAfterLoading, which can be present while the
    // representation counts as loaded.
    std::unique_ptr<KxmCompRepUnloadedData> m_pzBrepDataAfterLoading;
    uint8_t m_bScopeRestoredFromArchive = 0;
};

// Restores the session's on-demand flag however the scope ends.
class st_LoadOnDemandSuspender {
public:
    explicit st_LoadOnDemandSuspender(KxmModelSession* pSession) : m_pSession(pSession)
    {
        if (m_pSession != nullptr) {
            // Saving the old value lets suspenders nest. If the flag was true, the outer one saves
            // true and the inner one saves false, so the inner destructor leaves the flag off
            // until the outer scope ends.
            m_bSaved = m_pSession->IsLoadOnDemand();
            m_pSession->SetLoadOnDemand(false);
        }
    }
    ~st_LoadOnDemandSuspender()
    {
        if (m_pSession != nullptr)
            m_pSession->SetLoadOnDemand(m_bSaved);
    }
    // A copy would write the saved flag back a second time, possibly while the original still
    // needs it off.
    st_LoadOnDemandSuspender(const st_LoadOnDemandSuspender&) = delete;
    st_LoadOnDemandSuspender& operator=(const st_LoadOnDemandSuspender&) = delete;

private:
    KxmModelSession* m_pSession;
    bool m_bSaved = false;
};

// The session's undo manager, null without one.
KxmUndoManager* st_UndoManagerOf(const KxmObject* pObject)
{
    // The result depends on the object's session, so callers have to check for null before they
    // use it.
    KxmModelSession* pSession = pObject->GetModelSessionPointer();
    return pSession != nullptr ? pSession->GetUndoManager() : nullptr;
}

} // namespace

// ---- Construction ----------------------------------------------------------

KxmCompRep::KxmCompRep()
    : m_ruhOwnerScope(this),
      m_ruhEquality(this),
      m_ruhUsingOccurrences(this),
      m_zChildScopeRUH(this),
      m_eCompRepType(UNKNOWN_TYPE),
      m_pBody(nullptr),
      m_pzBodyOperation(nullptr),
      m_bScopeRestoredFromArchive(0),
      m_bPersistIdHeadersComplete(0),
      m_bLoading(0)
{
}

// The relation ends go after the body, in reverse order of declaration:
// the scope, the using occurrences, the equality group, the component scope.
KxmCompRep::~KxmCompRep()
{
    // The list holds plain pointers, so this frees the list and leaves the headers themselves
    // alone.
    std::vector<KxmObjectHeaderEx*>().swap(m_vzPersistIdHeader);
    m_pzBrepDataAfterLoading.reset();
    m_pzUnloadedData.reset();
}

// ---- Overrides -------------------------------------------------------------

void KxmCompRep::SerializeContents(KxmArchive& ar)
{
    KXU_GUARD("KxmCompRep::SerializeContents", [&] {
        KxmElementOwner::SerializeContents(ar);
        // The type is stored as its enumerator value, so renumbering the enumerators would change
        // the meaning of stored data. The base class contents come first in both directions.
        if (ar.IsStoring())
            ar.WriteCompactUInt32(static_cast<uint32_t>(m_eCompRepType));
        else
            m_eCompRepType = static_cast<int32_t>(ar.ReadCompactUInt32());
    });
}

// The same calls serve storing and reading, so their order is the record layout. Moving one of
// them would make existing archives read relations into the wrong ends.
void KxmCompRep::SerializeRelations(KxmArchive& ar)
{
    KXU_GUARD("KxmCompRep::SerializeRelations", [&] {
        KxmElementOwner::SerializeRelations(ar);
        m_ruhOwnerScope.Serialize(ar);
        m_ruhEquality.Serialize(ar);
        m_ruhUsingOccurrences.Serialize(ar);
        // Object-reference (memento) archives restore the scope on their own;
        // elsewhere the representation holds it and writes its record.
        if (!ar.IsSchemaLess())
            m_zChildScopeRUH.Serialize(ar);
    });
}

// Gives an attached representation that still has a negative id a valid one by offering its link
// to the component scope again. The plugin is called last, so it sees the representation after
// this step.
void KxmCompRep::OnPostSerialize(KxmArchive& ar)
{
    KXU_GUARD("KxmCompRep::OnPostSerialize", [&] {
        KxmElementOwner::OnPostSerialize(ar);
        if (GetElementId() < 0 && m_ruhOwnerScope.IsAttached()) {
            // A member asking again gets the scope's next id.
            KxmSmartPtr<KxmComponentScope> pzScope = m_ruhOwnerScope.GetPair();
            pzScope->AddRepresentationRUHForMoxInternalUse(&m_ruhOwnerScope);
        }
        GetObjectPlugin()->OnPostSerializeCompRep(this);
    });
}

// Moves the data out instead of copying it, so after the call this object no longer counts as
// unloaded. Returns null when there is neither unloaded nor kept brep data to carry.
KxmObject::StoreData* KxmCompRep::CreateStoreData()
{
    if (m_pzUnloadedData == nullptr && m_pzBrepDataAfterLoading == nullptr)
        return nullptr;
    st_StoreDataImpl* pData = new st_StoreDataImpl;
    pData->m_pzUnloadedData = std::move(m_pzUnloadedData);
    pData->m_pzBrepDataAfterLoading = std::move(m_pzBrepDataAfterLoading);
    pData->m_bScopeRestoredFromArchive = m_bScopeRestoredFromArchive;
    return pData;
}

// The counterpart of CreateStoreData. It moves the data out of pData, so one store can be restored
// only once; null or a store of another class changes nothing.
void KxmCompRep::RestoreStoreData(StoreData* pData)
{
    st_StoreDataImpl* pImpl = dynamic_cast<st_StoreDataImpl*>(pData);
    if (pImpl == nullptr)
        return;
    m_pzUnloadedData = std::move(pImpl->m_pzUnloadedData);
    m_pzBrepDataAfterLoading = std::move(pImpl->m_pzBrepDataAfterLoading);
    m_bScopeRestoredFromArchive = pImpl->m_bScopeRestoredFromArchive;
}

// Hands the transient state and the scope of the previous object over to this one. Null, an object
// of another class and this object itself are ignored; the last would otherwise unlink its own
// scope.
void KxmCompRep::TakeStoreDataFrom(KxmObject* pPreviousObject)
{
    KxmCompRep* pOld = dynamic_cast<KxmCompRep*>(pPreviousObject);
    if (pOld == nullptr || pOld == this)
        return;
    // The data leaves the old object before its scope is asked for below. GetCompRepScope calls
    // LoadOnDemand, which returns at once without unloaded data; in the other order it could load
    // the very data being handed over.
    m_pzUnloadedData = std::move(pOld->m_pzUnloadedData);
    m_pzBrepDataAfterLoading = std::move(pOld->m_pzBrepDataAfterLoading);
    m_bScopeRestoredFromArchive = pOld->m_bScopeRestoredFromArchive;
    if (m_pzUnloadedData != nullptr)
        MoveImportedElementOfReferredUnloadedAliasFrom(KxmSmartPtr<KxmElementOwner>(pOld));
    // The scope changes hands: the link's reference moves with it.
    KxmSmartPtr<KxmCompRepScope> pzScope = pOld->GetCompRepScope();
    m_zChildScopeRUH.Set(&pzScope->GetCompRepRUHForMoxInternalUse());
    pOld->m_zChildScopeRUH.Unlink(true);
}

KxmSmartPtr<KxmElementOwnerScope> KxmCompRep::GetElementOwnerScope() const
{
    return KxmSmartPtr<KxmElementOwnerScope>(m_ruhOwnerScope.GetPair());
}

// Takes the representation apart in a fixed order: ids are saved, the scope is cleared, the body
// is deleted, the relations are detached, and then the entries of an unloaded representation are
// removed.
void KxmCompRep::OnDeleteElement()
{
    KXU_GUARD("KxmCompRep::OnDeleteElement", [&] {
        // Leaving the component scope releases its reference on this representation.
        KxmSmartPtr<KxmCompRep> pzSelf(this);
        const bool bUnloaded = m_pzUnloadedData != nullptr;
        std::vector<KxmCompRepUnloadedData::PersistId> vIds;
        if (bUnloaded) {
            // The ids are copied before the data's own list is emptied, because the UUID map
            // entries are removed only after the representation has left its scope and equality
            // group.
            vIds = m_pzUnloadedData->GetPersistIdList();
            m_pzUnloadedData->ClearPersistIdList();
        }
        ClearScope();
        // The body goes after ClearScope, which still calls on it to clear its elements. Both
        // pointers are then nulled so that nothing reaches the deleted body through them.
        if (HasBody()) {
            m_pzBodyOperation->DeleteBody(m_pBody);
            m_pBody = nullptr;
            m_pzBodyOperation = nullptr;
        }
        m_ruhOwnerScope.Detach(true);
        m_ruhEquality.Detach(true);
        if (bUnloaded) {
            DeleteAliasUnloadedImportedElement();
            if (!MogIsPersistIdImplementationDisabled()) {
                // Unloading emptied m_vzPersistIdHeader when it moved the ids into the data, so
                // here the map entries are found by id and not through a header.
                for (const KxmCompRepUnloadedData::PersistId& zId : vIds)
                    KxmHeaderManager::RemoveFromUuidMapInUnloadedCompRep(zId.data(), this);
            }
        }
        KxmElement::OnDeleteElement();
    });
}

// With a body present, the new attribute must also be entered in the body's index table, which the
// base class call does not do.
KxmSmartPtr<KxmAttribute> KxmCompRep::CreateAttribute()
{
    return KXU_GUARD("KxmCompRep::CreateAttribute", [&] {
        KxmSmartPtr<KxmAttribute> pzAttribute = KxmElementOwner::CreateAttribute();
        if (HasBody())
            m_pzBodyOperation->AddElementToIndexTable(m_pBody, KxmSmartPtr<KxmElement>(pzAttribute));
        return pzAttribute;
    });
}

// Goes through GetCompRepScope, so asking for the child scope can load the representation or
// create its scope.
KxmSmartPtr<KxmElementOwnerScope> KxmCompRep::OnGetChildScope()
{
    return KXU_GUARD("KxmCompRep::OnGetChildScope",
                     [&] { return KxmSmartPtr<KxmElementOwnerScope>(GetCompRepScope()); });
}

// Looks only at the unloaded data. IsLoadedInVuq can answer differently, since it asks the body
// when there is one.
bool KxmCompRep::IsAliasLoaded() const
{
    return m_pzUnloadedData == nullptr;
}

// ---- Type ------------------------------------------------------------------

std::string KxmCompRep::GetCompRepTypeName() const
{
    return KXU_GUARD("KxmCompRep::GetCompRepTypeName", [&] {
        // A type other than the two known ones gives an empty string. A name that
        // SetCompRepTypeName did not recognise is therefore not kept: setting "mesh" stores
        // UNKNOWN_TYPE and reads back as "".
        switch (m_eCompRepType) {
        case BREP_TYPE:
            return std::string(s_acBrepTypeName);
        case POLYGON_REP_TYPE:
            return std::string(s_acPolygonRepTypeName);
        default:
            return std::string();
        }
    });
}

void KxmCompRep::SetCompRepTypeName(std::string strTypeName)
{
    KXU_GUARD("KxmCompRep::SetCompRepTypeName", [&] {
        // Announces the change before the field is touched, while the object still has its old
        // type.
        PrepareChange();
        if (strTypeName == s_acBrepTypeName)
            m_eCompRepType = BREP_TYPE;
        else if (strTypeName == s_acPolygonRepTypeName)
            m_eCompRepType = POLYGON_REP_TYPE;
        else
            m_eCompRepType = UNKNOWN_TYPE;
    });
}

// ---- Scope -----------------------------------------------------------------

void KxmCompRep::LoadOnDemand()
{
    // Loads only if the session allows it, there is unloaded data and no load is running. The
    // m_bLoading test is what stops recursion, because the unloaded data stays in place while it
    // is being loaded and its OnLoad may ask for the scope.
    KxmModelSession* pSession = GetModelSessionPointer();
    if (pSession == nullptr || !pSession->IsLoadOnDemand() || m_pzUnloadedData == nullptr || m_bLoading != 0)
        return;
    // Receives the data that was loaded from, which keeps it alive past LoadTemporaryFile until
    // the kept brep data has been dealt with.
    std::unique_ptr<KxmCompRepUnloadedData> pzUsedData;
    LoadTemporaryFile(&pzUsedData);
    // A body may have taken its data from elsewhere and left the
    // representation unloaded; kept data is dropped only after a real load.
    if (m_eCompRepType == BREP_TYPE && IsLoaded())
        ClearUnloadedBrepData();
    pzUsedData.reset();
}

// Storing passes the present scope to the serializer, and fetching it may load the representation
// first. Reading passes a null scope and links the one the serializer returns.
void KxmCompRep::SerializeScopeForMoxInternalUse(KxmCompRepScopeSerializer& zSerializer, KxmArchive& ar)
{
    KXU_GUARD("KxmCompRep::SerializeScopeForMoxInternalUse", [&] {
        const KxmSmartPtr<KxmCompRep> pzThis(this);
        if (ar.IsStoring()) {
            zSerializer.SerializeImpl(ar, pzThis, GetCompRepScope());
            return;
        }
        const KxmSmartPtr<KxmCompRepScope> pzScope = zSerializer.SerializeImpl(ar, pzThis, KxmSmartPtr<KxmCompRepScope>());
        KXU_ASSERT(!pzScope.IsNull());
        // The data read replaces what the representation was unloaded to,
        // except while those data are loading it: they are running, and the
        // load drops them when it is done.
        if (m_bLoading == 0)
            m_pzUnloadedData.reset();
        // The serializer may already have linked the scope it read to this representation; the
        // link is then left as it is and not set a second time.
        if (m_zChildScopeRUH.IsPaired() && m_zChildScopeRUH.GetPairRUH() == &pzScope->GetCompRepRUHForMoxInternalUse())
            return;
        m_zChildScopeRUH.Set(&pzScope->GetCompRepRUHForMoxInternalUse());
    });
}

// Never hands out an unloaded state silently: it first gives LoadOnDemand its chance, then makes
// an empty scope if none is linked. With on-demand loading switched off, an unloaded
// representation can therefore get an empty scope here.
KxmSmartPtr<KxmCompRepScope> KxmCompRep::GetCompRepScope()
{
    return KXU_GUARD("KxmCompRep::GetCompRepScope", [&] {
        LoadOnDemand();
        if (!m_zChildScopeRUH.IsPaired()) {
            // A representation has its scope from the start; making it on
            // first use is no change of the model. The scope's first real
            // change is then recorded as any scope's is, so that undo takes
            // back what was put into it.
            KxmUndoManager* pUndo = st_UndoManagerOf(this);
            KxmSmartPtr<KxmCompRepScope> pzScope;
            {
                // The pause lasts only for this block, so recording is back to its former state
                // when OnObjectCreated is called below.
                const KxmUndoRecordingPause zPause(pUndo);
                pzScope = MogCreateObject<KxmCompRepScope>(GetObjectFamily());
                KXU_ASSERT(!pzScope.IsNull());
                m_zChildScopeRUH.Set(&pzScope->GetCompRepRUHForMoxInternalUse());
            }
            // Unless the representation itself is new in the open step
            // (marked, with no stored state): then the scope is as new as
            // the representation, and a stored state of it would outlive a
            // representation that the undo does not bring back.
            if (pUndo != nullptr && IsChanged() && !pUndo->IsHeaderRecorded(GetObjectHeader()))
                pUndo->OnObjectCreated(pzScope.Get());
        }
        return m_zChildScopeRUH.GetPair();
    });
}

// Empties the body's elements and deletes the linked scope, if there is one. Without a link only
// the body part is done, so calling it twice is harmless to the scope link.
void KxmCompRep::ClearScope()
{
    KXU_GUARD("KxmCompRep::ClearScope", [&] {
        // Clearing can lead back to GetCompRepScope. With the session flag left on, that call
        // could load the unloaded data just to throw the result away.
        st_LoadOnDemandSuspender zSuspend(GetModelSessionPointer());
        if (HasBody())
            m_pzBodyOperation->ClearBodyQox2Elements(m_pBody);
        if (!m_zChildScopeRUH.IsPaired())
            return;
        // Held by a smart pointer because the scope drops its links to this representation while
        // it deletes itself.
        KxmSmartPtr<KxmCompRepScope> pzScope = m_zChildScopeRUH.GetPair();
        pzScope->OnDeleteElement();
        // The scope lets go of this representation itself; a scope still
        // linked would be handed out again with whatever it kept.
        if (m_zChildScopeRUH.IsPaired())
            m_zChildScopeRUH.Unlink(true);
    });
}

// Walks from the ring this representation is a member of to the component scope that owns the
// ring, and from there to the component. Null when the representation is not in a component scope.
KxmSmartPtr<KxmComponent> KxmCompRep::GetOwnerComponent() const
{
    return KXU_GUARD("KxmCompRep::GetOwnerComponent", [&] {
        const KxmComponentScope::CompRepRing* pRing = m_ruhOwnerScope.GetPairRUH();
        if (pRing == nullptr)
            return KxmSmartPtr<KxmComponent>();
        return pRing->GetOwner()->GetOwnerRUHForMoxInternalUse().GetPair();
    });
}

KxmSmartPtr<KxmOccurrence> KxmCompRep::GetFirstUsingOccurrence()
{
    return KXU_GUARD("KxmCompRep::GetFirstUsingOccurrence", [&] {
        const UsedCompRepRUH* pRUH = m_ruhUsingOccurrences.GetFirstRUH();
        if (pRUH == nullptr)
            return KxmSmartPtr<KxmOccurrence>();
        return KxmSmartPtr<KxmOccurrence>(pRUH->GetOwner());
    });
}

// Works on the child scope, so for an unloaded representation this call can trigger a load.
KxmReadableRUH1ToN<KxmAliasListRUH> KxmCompRep::GetElementAliasList()
{
    return OnGetChildScope()->GetAliasList();
}

// ---- Equal representations -------------------------------------------------

void KxmCompRep::AddEqualCompRep(const KxmSmartPtr<KxmCompRep>& pzSubRep)
{
    KXU_GUARD("KxmCompRep::AddEqualCompRep", [&] {
        KXU_ASSERT(!pzSubRep.IsNull());
        KXU_ASSERT(GetOwnerComponent() == pzSubRep->GetOwnerComponent());
        // Four cases follow. If neither has a group, a new one takes both; if only one has a
        // group, the other joins it; if both have one, it must be the same group, since two groups
        // are never merged here.
        KxmSmartPtr<KxmCompRepEquality> pzThisEquality = GetCompRepEquality();
        KxmSmartPtr<KxmCompRepEquality> pzOtherEquality = pzSubRep->GetCompRepEquality();
        if (pzThisEquality.IsNull()) {
            if (!pzOtherEquality.IsNull()) {
                pzOtherEquality->AddCompRepForMoxInternalUse(&m_ruhEquality);
                return;
            }
            pzThisEquality = MogCreateObject<KxmCompRepEquality>(GetObjectFamily());
            KXU_ASSERT(!pzThisEquality.IsNull());
            pzThisEquality->AddCompRepForMoxInternalUse(&m_ruhEquality);
        }
        if (!pzOtherEquality.IsNull()) {
            KXU_ASSERT(pzThisEquality == pzOtherEquality);
            return;
        }
        pzThisEquality->AddCompRepForMoxInternalUse(&pzSubRep->m_ruhEquality);
    });
}

KxmSmartPtr<KxmCompRepEquality> KxmCompRep::GetCompRepEquality() const
{
    return m_ruhEquality.GetPair();
}

// Returns how many other members the group has and lists them if a vector is given. For a group of
// A, B and C, a call on B returns 2 and lists A and C. The vector is cleared even when the result
// is 0.
int32_t KxmCompRep::GetAllEqualCompRep(std::vector<KxmSmartPtr<KxmCompRep>>* pvecEqualRep)
{
    return KXU_GUARD("KxmCompRep::GetAllEqualCompRep", [&] {
        if (pvecEqualRep != nullptr)
            pvecEqualRep->clear();
        const EqualityRing* pRing = m_ruhEquality.GetPairRUH();
        if (pRing == nullptr || pRing->GetSize() <= 1)
            return int32_t(0);
        int32_t nCount = 0;
        for (EqualityRing::Iterator it = pRing->Begin(); it != pRing->End(); ++it) {
            KxmCompRep* pRep = it.GetRawObject();
            if (pRep == this)
                continue;
            ++nCount;
            if (pvecEqualRep != nullptr)
                pvecEqualRep->push_back(KxmSmartPtr<KxmCompRep>(pRep));
        }
        return nCount;
    });
}

void KxmCompRep::CleanAllEqualCompRep()
{
    KXU_GUARD("KxmCompRep::CleanAllEqualCompRep", [&] {
        std::vector<KxmSmartPtr<KxmCompRep>> vecOthers;
        // The members are collected first because Detach takes them out of the ring that would
        // otherwise be walked at the same time.
        GetAllEqualCompRep(&vecOthers);
        for (const KxmSmartPtr<KxmCompRep>& pzRep : vecOthers) {
            pzRep->m_ruhEquality.Detach(true);
            // A detached representation that some occurrence still uses is kept; one without users
            // is deleted. This representation itself stays in the group.
            if (pzRep->m_ruhUsingOccurrences.IsEmpty())
                pzRep->DeleteElement();
        }
    });
}

// Picks the first brep and the first polygon representation of the group that are not marked
// nominal. A target is set to null when nothing fits, and either pointer may be null if that
// result is not wanted.
void KxmCompRep::GetMainCompRep(KxmSmartPtr<KxmCompRep>* ppzBrep, KxmSmartPtr<KxmCompRep>* ppzPolygon)
{
    KXU_GUARD("KxmCompRep::GetMainCompRep", [&] {
        std::vector<KxmSmartPtr<KxmCompRep>> vecCandidates;
        GetAllEqualCompRep(&vecCandidates);
        // Added last, so another member of the same type is preferred to this representation.
        vecCandidates.push_back(KxmSmartPtr<KxmCompRep>(this));
        KxmSmartPtr<KxmCompRep> pzBrep;
        KxmSmartPtr<KxmCompRep> pzPolygon;
        for (const KxmSmartPtr<KxmCompRep>& pzRep : vecCandidates) {
            // A representation without the property counts as not nominal; only a stored value
            // other than zero excludes it.
            int32_t iNominal = 0;
            if (pzRep->GetIntegerProperty(s_acNominalKey, &iNominal) && iNominal != 0)
                continue;
            if (pzRep->m_eCompRepType == BREP_TYPE && pzBrep.IsNull())
                pzBrep = pzRep;
            else if (pzRep->m_eCompRepType == POLYGON_REP_TYPE && pzPolygon.IsNull())
                pzPolygon = pzRep;
        }
        if (ppzBrep != nullptr)
            *ppzBrep = pzBrep;
        if (ppzPolygon != nullptr)
            *ppzPolygon = pzPolygon;
    });
}

// ---- Rough scale -----------------------------------------------------------

void KxmCompRep::AttachRoughScaleProperty()
{
    KXU_GUARD("KxmCompRep::AttachRoughScaleProperty", [&] {
        // Without this test, the scope access below could load an unloaded representation merely
        // to measure it.
        if (m_pzUnloadedData != nullptr)
            return;
        if (m_eCompRepType != BREP_TYPE && m_eCompRepType != POLYGON_REP_TYPE)
            return;
        // Starts as an inverted box, so the first point sets both corners: after (2, 5, -1) the
        // minimum and the maximum are both (2, 5, -1), and later points only widen the box.
        double adMin[3] = {1e30, 1e30, 1e30};
        double adMax[3] = {-1e30, -1e30, -1e30};
        int32_t nBrep = 0;
        int32_t nPoly = 0;
        KxmSmartPtr<KxmCompRepScope> pzScope = GetCompRepScope();
        auto grow = [&](const double* ad) {
            for (int k = 0; k < 3; ++k) {
                adMin[k] = std::min(adMin[k], ad[k]);
                adMax[k] = std::max(adMax[k], ad[k]);
            }
        };
        if (m_eCompRepType == BREP_TYPE) {
            if (pzScope->GetVertexList().IsEmpty())
                return;
            int64_t nVertex = 0;
            for (const KxmSmartPtr<KxmElement>& pzElement : pzScope->GetVertexList().CollectMembers()) {
                KxmSmartPtr<KxmBrepVertex> pzVertex;
                if (!pzElement.DynamicCast(pzVertex))
                    continue;
                ++nVertex;
                KxmSmartPtr<KxmBrepPoint> pzPoint = pzVertex->GetPoint();
                if (!pzPoint.IsNull())
                    grow(pzPoint->GetCoord());
            }
            // Counted in 64 bits and capped, because the property holds a 32-bit integer:
            // 3000000000 would be stored as 2147483647.
            nBrep = static_cast<int32_t>(std::min<int64_t>(nVertex, INT32_MAX));
        } else {
            int64_t nCount = 0;
            for (KxmCompRepChildElementListRUH::Iterator it = pzScope->GetChildElementList().Begin();
                 it != pzScope->GetChildElementList().End(); ++it) {
                KxmObject* pObject = static_cast<KxmObject*>(it.GetRawObject());
                if (const KxmMultiPolyline* pLines = dynamic_cast<const KxmMultiPolyline*>(pObject)) {
                    // Called twice, here and below: with no buffer it returns the number of
                    // entries, then it fills a vector of that size. The coordinate and vertex
                    // queries further down work the same way.
                    const int64_t nLine = pLines->GetAllPolylineIndex(0, nullptr);
                    std::vector<int64_t> viLine(static_cast<size_t>(nLine));
                    pLines->GetAllPolylineIndex(nLine, viLine.data());
                    for (int64_t iLine : viLine) {
                        const int64_t n = pLines->GetAllCoordInPolyline(iLine, 0, nullptr);
                        std::vector<KxmPolygonSetPoint> vPoint(static_cast<size_t>(n));
                        pLines->GetAllCoordInPolyline(iLine, n, vPoint.data());
                        nCount += n;
                        for (const KxmPolygonSetPoint& point : vPoint)
                            grow(point.data());
                    }
                } else if (const KxmPolygonVolume* pVolume = dynamic_cast<const KxmPolygonVolume*>(pObject)) {
                    const KxmPolygonSet* pSet = pVolume->GetPolygonSet();
                    if (pSet == nullptr)
                        continue;
                    const int64_t n = pSet->GetAllVertexIndex(0, nullptr);
                    std::vector<int64_t> viVertex(static_cast<size_t>(n));
                    pSet->GetAllVertexIndex(n, viVertex.data());
                    nCount += n;
                    for (int64_t iVertex : viVertex)
                        grow(pSet->GetVertexCoord(iVertex).data());
                }
            }
            nPoly = static_cast<int32_t>(std::min<int64_t>(nCount, INT32_MAX));
        }
        // A polygon representation without points gets here with the inverted start box and a
        // count of 0; GetRoughScaleProperty rejects it by that count.
        const KxmEnumPropertyType eType(KXM_PROPTYPE_FLOATING_POINT_3);
        SetFloatingPoint3Property(s_acBoxMinKey, adMin, eType);
        SetFloatingPoint3Property(s_acBoxMaxKey, adMax, eType);
        SetIntegerProperty(s_acBrepCountKey, nBrep);
        SetIntegerProperty(s_acPolyCountKey, nPoly);
    });
}

// Returns false, with the caller's outputs untouched, if a property is missing or both counts are
// zero. The box is six values, the three minimum coordinates followed by the three maximum ones;
// each output pointer may be null.
bool KxmCompRep::GetRoughScaleProperty(double* adBox, int32_t* pnBrep, int32_t* pnPoly)
{
    return KXU_GUARD("KxmCompRep::GetRoughScaleProperty", [&] {
        double adMin[3];
        double adMax[3];
        int32_t nBrep = 0;
        int32_t nPoly = 0;
        if (!GetFloatingPoint3Property(s_acBoxMinKey, adMin) || !GetFloatingPoint3Property(s_acBoxMaxKey, adMax) ||
            !GetIntegerProperty(s_acBrepCountKey, &nBrep) || !GetIntegerProperty(s_acPolyCountKey, &nPoly))
            return false;
        // Both counts may be near the 32-bit limit.
        if (static_cast<int64_t>(nBrep) + static_cast<int64_t>(nPoly) == 0)
            return false;
        if (adBox != nullptr) {
            std::copy(adMin, adMin + 3, adBox);
            std::copy(adMax, adMax + 3, adBox + 3);
        }
        if (pnBrep != nullptr)
            *pnBrep = nBrep;
        if (pnPoly != nullptr)
            *pnPoly = nPoly;
        return true;
    });
}

// ---- Preprocessed flags ----------------------------------------------------

bool KxmCompRep::GetPreprocessedFlag(int32_t iMask) const
{
    // True as soon as one bit of the mask is set: stored flags 1 with mask 3 give true. A missing
    // property gives false.
    int32_t iFlags = 0;
    return GetIntegerProperty(s_acPreprocessedFlagsKey, &iFlags) && (iFlags & iMask) != 0;
}

// Changes only the bits in the mask. With flags 5 and mask 3, switching on gives 7 and switching
// off gives 4. If the property does not exist yet, switching off writes nothing.
void KxmCompRep::SetPreprocessedFlag(bool bOn, int32_t iMask)
{
    int32_t iFlags = 0;
    if (GetIntegerProperty(s_acPreprocessedFlagsKey, &iFlags)) {
        // Left alone only when every bit of the mask is as wanted: one bit
        // of a wider mask already set says nothing of the others.
        const int32_t iWanted = bOn ? iMask : 0;
        if ((iFlags & iMask) == iWanted)
            return;
        // Setting turns the mask's bits on, clearing turns them off; a toggle
        // would set the clear bits of a wider mask.
        SetIntegerProperty(s_acPreprocessedFlagsKey, bOn ? (iFlags | iMask) : (iFlags & ~iMask));
        return;
    }
    if (bOn)
        SetIntegerProperty(s_acPreprocessedFlagsKey, iMask);
}

// ---- Body ------------------------------------------------------------------

void KxmCompRep::SetBodyForVuqInternalUse(void* pBody, BodyOperation* pzBodyOperation)
{
    KXU_GUARD("KxmCompRep::SetBodyForVuqInternalUse", [&] {
        // Both pointers are stored as given. The destructor does not delete the body;
        // OnDeleteElement does, through the operation, so the two have to be set as a matching
        // pair.
        m_pBody = pBody;
        m_pzBodyOperation = pzBodyOperation;
    });
}

// ---- Unloading and loading -------------------------------------------------

void KxmCompRep::UnloadToTemporaryFile(KxmCompRepUnloadedDataFactory* pzFactory)
{
    KXU_GUARD("KxmCompRep::UnloadToTemporaryFile", [&] {
        KXU_ASSERT(pzFactory != NULL);
        // Tested before the factory runs, so a representation that is already unloaded is not
        // saved a second time from an empty scope.
        if (m_pzUnloadedData != nullptr)
            return;
        // Only the scope serializer, when the data's save runs it, tells
        // that its list is complete.
        m_bPersistIdHeadersComplete = 0;
        std::unique_ptr<KxmCompRepUnloadedData> pzData(pzFactory->CreateData(KxmSmartPtr<KxmCompRep>(this)));
        // Copied and then lowered again, so that the flag says something only about the CreateData
        // call just made.
        const bool bIdsComplete = m_bPersistIdHeadersComplete != 0;
        m_bPersistIdHeadersComplete = 0;
        KXU_GUARD("KxmCompRep::UnloadByUsingExistingDataForVuqInternalUse",
                  [&] { UnloadWithData(pzData, bIdsComplete); });
    });
}

// Takes over data made elsewhere. No save has run here to confirm the id list, so it is always
// marked incomplete.
void KxmCompRep::UnloadByUsingExistingDataForVuqInternalUse(std::unique_ptr<KxmCompRepUnloadedData>& pzExistingData)
{
    KXU_GUARD("KxmCompRep::UnloadByUsingExistingDataForVuqInternalUse", [&] { UnloadWithData(pzExistingData, false); });
}

// Runs inside the error frame of its callers.
void KxmCompRep::UnloadWithData(std::unique_ptr<KxmCompRepUnloadedData>& pzExistingData, bool bIdsComplete)
{
    KXU_ASSERT(pzExistingData.get() != NULL);
    // Ours from here: a failure deletes it.
    std::unique_ptr<KxmCompRepUnloadedData> pzData = std::move(pzExistingData);
    // A representation that is already unloaded keeps its present data, and the data handed in is
    // deleted on return.
    if (m_pzUnloadedData != nullptr)
        return;
    const bool bKeepIds = !MogIsPersistIdImplementationDisabled() && pzData->CanKeepPersistId();
    if (bKeepIds && !m_vzPersistIdHeader.empty()) {
        for (KxmObjectHeaderEx* pzHeader : m_vzPersistIdHeader) {
            KXU_ASSERT(pzHeader != NULL);
            // Each header is switched to unloaded in the UUID map before its id is appended, while
            // the header can still be read; the scope that goes with it is cleared further down.
            KxmHeaderManager::SwitchUuidMapStateToUnloaded(pzHeader, this);
            pzData->AppendPersistId(pzHeader->GetPersistId());
        }
        m_vzPersistIdHeader.clear();
    }
    // Complete needs both: ids that may be kept and a save that reported a full list. If either is
    // missing, the data must not claim to know every id.
    pzData->SetPersistIdListComplete(bKeepIds && bIdsComplete);
    if (HasBody())
        m_pzBodyOperation->ClearAllElementForUnloading(m_pBody, pzData.get());
    else
        PrepareUnloading();
    // The data is stored only after the clearing steps. While m_pzUnloadedData is still null,
    // scope access during unloading cannot start a load.
    ClearScope();
    ClearUndoHistory();
    m_pzUnloadedData = std::move(pzData);
}

// Has to run before m_pzUnloadedData is set, because fetching the child scope of an unloaded
// representation could load it again.
void KxmCompRep::PrepareUnloading()
{
    KXU_GUARD("KxmCompRep::PrepareUnloading", [&] { OnGetChildScope()->UnloadAllAlias(); });
}

// Tries the body's own source first and falls back to the unloaded data. On success that data goes
// to ppzUsedData, or is deleted if the pointer is null; where the data was not used, ppzUsedData
// is emptied.
void KxmCompRep::LoadTemporaryFile(std::unique_ptr<KxmCompRepUnloadedData>* ppzUsedData)
{
    KXU_GUARD("KxmCompRep::LoadTemporaryFile", [&] {
        if (HasBody()) {
            m_pzBodyOperation->ReadBodyDataFromOriginalQox(m_pBody);
            if (m_pzBodyOperation->IsLoaded(m_pBody)) {
                if (ppzUsedData != nullptr)
                    ppzUsedData->reset();
                return;
            }
            m_pzBodyOperation->ResetBodyElements(m_pBody);
        }
        if (m_pzUnloadedData == nullptr) {
            if (ppzUsedData != nullptr)
                ppzUsedData->reset();
            return;
        }
        // Keeps the representation referenced until the load has ended, whatever the loading code
        // does with its other references.
        KxmSmartPtr<KxmCompRep> pzSelf(this);
        KxmModelSession* pSession = GetModelSessionPointer();
        // Loading is no change of the model: the undo manager stops recording.
        KxmUndoManager* pUndo = pSession != nullptr ? pSession->GetUndoManager() : nullptr;
        const bool bSavedRecording = pUndo != nullptr && pUndo->IsRecording();
        if (pUndo != nullptr)
            pUndo->SetRecording(false);
        // The old value is saved and not assumed to be 0, so a nested call does not end the outer
        // load's state.
        const uint8_t bSavedLoading = m_bLoading;
        m_bLoading = 1;
        if (pSession != nullptr)
            pSession->SetCompRepBeingLoadedForMoxInternalUse(this);
        try {
            m_pzUnloadedData->OnLoad(pzSelf);
            m_pzUnloadedData->ClearPersistIdList();
            // The session's pointer is cleared before the follow-up work, which runs with the data
            // read but m_bLoading still set.
            if (pSession != nullptr)
                pSession->SetCompRepBeingLoadedForMoxInternalUse(nullptr);
            if (HasBody())
                m_pzBodyOperation->OnPostLoadCompRep(pzSelf);
            else
                PostProcessOfLoading();
        } catch (...) {
            // A failed load leaves the representation as it was: unloaded,
            // with its data, an empty scope and no load in progress.
            if (pSession != nullptr)
                pSession->SetCompRepBeingLoadedForMoxInternalUse(nullptr);
            KXU_GUARD_RC("KxmCompRep::LoadTemporaryFile", false, [&] {
                ClearScope();
                return true;
            });
            m_bLoading = bSavedLoading;
            if (pUndo != nullptr)
                pUndo->SetRecording(bSavedRecording);
            throw;
        }
        m_bLoading = bSavedLoading;
        if (pUndo != nullptr)
            pUndo->SetRecording(bSavedRecording);
        // Reached only after a successful load. Until here m_pzUnloadedData stayed in place, which
        // is why a failure can leave the representation unloaded without having to put anything
        // back.
        if (ppzUsedData != nullptr)
            *ppzUsedData = std::move(m_pzUnloadedData);
        else
            m_pzUnloadedData.reset();
        if (HasBody())
            m_pzBodyOperation->SetBodyLoadOn(m_pBody);
    });
}

// Uses the factory only if there is no unloaded data yet. The new data makes the representation
// count as unloaded, so that LoadTemporaryFile has something to load from.
void KxmCompRep::LoadTemporaryFileWithFactory(KxmCompRepUnloadedDataFactory* pzFactory,
                                              std::unique_ptr<KxmCompRepUnloadedData>* ppzUsedData)
{
    KXU_GUARD("KxmCompRep::LoadTemporaryFileWithFactory", [&] {
        KXU_ASSERT(pzFactory != NULL);
        if (m_pzUnloadedData == nullptr)
            m_pzUnloadedData.reset(pzFactory->CreateData(KxmSmartPtr<KxmCompRep>(this)));
        LoadTemporaryFile(ppzUsedData);
    });
}

// Passes the alias path on after loading if this representation is linked to an alias; otherwise
// it does nothing.
void KxmCompRep::PostProcessOfLoading()
{
    KXU_GUARD("KxmCompRep::PostProcessOfLoading", [&] {
        KxmSmartPtr<KxmElementAlias> pzAlias = GetAliasLinkForMoxInternalUse().GetPair();
        if (!pzAlias.IsNull())
            PostLoadAlias(pzAlias->GetAliasPath());
    });
}

// Takes ownership, leaves pzData empty and deletes data kept earlier. Passing an empty pointer
// just drops the kept data.
void KxmCompRep::StoreBrepDataAfterLoading(std::unique_ptr<KxmCompRepUnloadedData>& pzData)
{
    KXU_GUARD("KxmCompRep::StoreBrepDataAfterLoading", [&] { m_pzBrepDataAfterLoading = std::move(pzData); });
}

// Prefers the data the representation is unloaded to and falls back to the kept data. The pointer
// may be null and stays owned here, so a load, an unload or ClearUnloadedBrepData can end its
// life.
KxmCompRepUnloadedData* KxmCompRep::GetUnloadedBrepDataForVuqInternalUse()
{
    return KXU_GUARD("KxmCompRep::GetUnloadedBrepDataForVuqInternalUse", [&] {
        return m_pzUnloadedData != nullptr ? m_pzUnloadedData.get() : m_pzBrepDataAfterLoading.get();
    });
}

// Requires a loaded representation, which is why LoadOnDemand tests IsLoaded before calling it.
// Only the kept data is dropped.
void KxmCompRep::ClearUnloadedBrepData()
{
    KXU_GUARD("KxmCompRep::ClearUnloadedBrepData", [&] {
        KXU_ASSERT(IsLoaded());
        m_pzBrepDataAfterLoading.reset();
    });
}

// Marks only the data of a representation that is unloaded now; once loaded, the call has no
// effect, even if brep data is still kept.
void KxmCompRep::ConfigureNotToDeleteUnloadedBrepData()
{
    KXU_GUARD("KxmCompRep::ConfigureNotToDeleteUnloadedBrepData", [&] {
        if (m_pzUnloadedData != nullptr)
            m_pzUnloadedData->SetNotToDelete(true);
    });
}

// With a body, the body's answer counts even if m_pzUnloadedData is still set, as happens when the
// body was read from its own source.
bool KxmCompRep::IsLoadedInVuq()
{
    return KXU_GUARD("KxmCompRep::IsLoadedInVuq", [&] {
        if (HasBody())
            return m_pzBodyOperation->IsLoaded(m_pBody);
        return m_pzUnloadedData == nullptr;
    });
}

} // namespace mox
