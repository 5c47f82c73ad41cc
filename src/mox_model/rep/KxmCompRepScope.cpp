#include "mox_model/rep/KxmCompRepScope.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmArchiveSizedBlock.h"
#include "mox_model/archive/KxmTempFileController.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScopeToElementRUHObserverForBackNet.h"
#include "mox_model/rep/KxmPolygonVolume.h"
#include "mox_utility/base/KxuGuard.h"

#include <limits>
#include <vector>

namespace mox {

KXM_IMPLEMENT_DYNCREATE(KxmCompRepScope, KxmElementOwnerScope)

namespace {

// From these schemas on the scope carries its attached files, and its back
// net as seven hook lists.
const int32_t ATTACHED_FILE_SCHEMA = 40;
const int32_t BACK_NET_LIST_SCHEMA = 50;

int32_t st_SchemaOf(const KxmArchive& ar)
{
    return ar.GetObjectSchema(KXM_RUNTIME_CLASS(KxmCompRepScope)) & 0x7FFFFFFF;
}

// The lists of the old back-net form, in their order.
const KxmCompRepElementKind g_aeOldBackNetKind[] = {KXM_COMP_REP_VERTEX, KXM_COMP_REP_EDGE, KXM_COMP_REP_TSURFACE,
                                                      KXM_COMP_REP_FACE, KXM_COMP_REP_VOLUME};

// The seven lists of the current form, in table order.
const KxmCompRepElementKind g_aeBackNetKind[] = {KXM_COMP_REP_VOLUME, KXM_COMP_REP_SHELL, KXM_COMP_REP_FACE,
                                                   KXM_COMP_REP_TSURFACE, KXM_COMP_REP_LOOP, KXM_COMP_REP_EDGE,
                                                   KXM_COMP_REP_VERTEX};

} // namespace

KxmCompRepScope::KxmCompRepScope()
    : KxmElementOwnerScope(), KxmCompRepBackNet(this), m_zCompRepRUH(this), m_zChildElementRUH(this),
      m_iLargestElementId(0)
{
}

const KxmAttachedFileMap& KxmCompRepScope::GetAttachedFileMap() const
{
    return m_zAttachedFileMap;
}

KxmAttachedFileMap& KxmCompRepScope::ModifyAttachedFileMap()
{
    return KXU_GUARD("KxmCompRepScope::ModifyAttachedFileMap", [&]() -> KxmAttachedFileMap& {
        if (m_zAttachedFileMap.GetFileStorage().IsNull()) {
            KxmFileStoragePtr pzStorage(new KxmTempFileController);
            PrepareChange();
            m_zAttachedFileMap.SetFileStorage(pzStorage);
        } else {
            PrepareChange();
        }
        return m_zAttachedFileMap;
    });
}

void KxmCompRepScope::CopyAttachedFileMap(const KxmSmartPtr<KxmCompRepScope>& pzSource)
{
    KXU_GUARD("KxmCompRepScope::CopyAttachedFileMap", [&] {
        KXU_ASSERT(!pzSource.IsNull());
        // A copy of the entries: the source may be this scope.
        const KxmAttachedFileMap::FileMap mapSource = pzSource->GetAttachedFileMap().GetFileMap();
        for (const auto& entry : mapSource)
            ModifyAttachedFileMap().AddAttachedFile(entry.first, entry.second);
    });
}

KxmCompRepScope::~KxmCompRepScope()
{
    // In the body, while the scope is whole: the lists announce it.
    KXU_GUARD_CLEAR("KxmCompRepScope::~KxmCompRepScope", "ignore unexpected exception",
                    [&] { m_zChildElementRUH.RemoveAll(false); });
    KXU_GUARD_CLEAR("KxmCompRepScope::~KxmCompRepScope", "ignore unexpected exception",
                    [&] { m_zCompRepRUH.Unlink(false); });
    KXU_GUARD_CLEAR("KxmCompRepScope::~KxmCompRepScope", "ignore unexpected exception",
                    [&] { RemoveAllBackNetForMoxInternalUse(); });
}

void KxmCompRepScope::OnPreChange()
{
    KXU_GUARD("KxmCompRepScope::OnPreChange", [&] {
        // Neither a loose scope nor the scope of an unloaded representation
        // is recorded by the undo manager.
        const KxmCompRepScopeCompRepRUH::Partner* pPair = m_zCompRepRUH.GetPairRUH();
        if (pPair == nullptr)
            return;
        const KxmCompRep* pRep = MogDynamicCastImpl<KxmCompRep>(pPair->GetOwner());
        if (pRep != nullptr && !pRep->IsLoaded())
            return;
        KxmObject::OnPreChange();
    });
}

void KxmCompRepScope::SerializeContents(KxmArchive& ar)
{
    KXU_GUARD("KxmCompRepScope::SerializeContents", [&] {
        KxmElementOwnerScope::SerializeContents(ar);
        if (ar.IsLoading() && m_zAttachedFileMap.GetFileStorage().IsNull())
            m_zAttachedFileMap.SetFileStorage(KxmFileStoragePtr(new KxmTempFileController));
        if (!ar.IsSchemaLess() && st_SchemaOf(ar) < ATTACHED_FILE_SCHEMA)
            return;
        if (ar.IsStoring())
            ar << m_zAttachedFileMap;
        else
            ar >> m_zAttachedFileMap;
    });
}

void KxmCompRepScope::SerializeRelations(KxmArchive& ar)
{
    KXU_GUARD("KxmCompRepScope::SerializeRelations", [&] {
        // The base leaves out its extra-element list for this scope, which
        // writes it last.
        KxmElementOwnerScope::SerializeRelations(ar);
        if (ar.IsSchemaLess() || st_SchemaOf(ar) >= BACK_NET_LIST_SCHEMA) {
            for (KxmCompRepElementKind eKind : g_aeBackNetKind)
                ModifyBackNetListForMoxInternalUse(eKind).Serialize(ar);
        } else if (!ar.IsCollectMode() && !ar.IsSerializeContentsPhase()) {
            // References only: the members are records of their own, written
            // through the owners that hold them.
            SerializeBackNet(ar);
        }
        // The representation holds the scope and carries the pairing in file
        // archives; this side only takes its index there.
        if (ar.IsSchemaLess())
            m_zCompRepRUH.Serialize(ar);
        else if (ar.IsSerializeContentsPhase())
            ar.MapTypedHookPointer(&m_zCompRepRUH, true, &KxmCompRepScopeCompRepRUH::s_cTypeKey);
        m_zChildElementRUH.Serialize(ar);
        SerializeExtraElementList(ar);
    });
}

void KxmCompRepScope::SerializeBackNet(KxmArchive& ar)
{
    KXU_GUARD("KxmCompRepScope::SerializeBackNet", [&] {
        // Shells and loops are not part of this form: the scope serializer
        // enters them after reading.
        for (KxmCompRepElementKind eKind : g_aeOldBackNetKind) {
            const KxmCompRepBackNetListRUH& zList = GetBackNetList(eKind);
            if (ar.IsStoring()) {
                // Members that cannot be written are left out, so the count
                // is known only once they are written.
                // A failed write gives the archive its own file back.
                KxmArchiveMemoryRedirect zRedirect(ar);
                uint64_t nWritten = 0;
                for (const KxmSmartPtr<KxmElement>& pzMember : zList.CollectMembers()) {
                    if (ar.TryToWriteXmObject(KxmSmartPtr<KxmObject>(pzMember)))
                        ++nWritten;
                }
                zRedirect.EndRedirect();
                ar.WriteCompactSize(nWritten);
                zRedirect.CopyRedirectedBytes();
                continue;
            }
            const uint64_t nCount = ar.ReadCompactSize();
            // Every reference takes at least one byte.
            ar.CheckRemaining(nCount, 1);
            for (uint64_t i = 0; i < nCount; ++i) {
                KxmSmartPtr<KxmElement> pzMember;
                ar >> pzMember;
                if (!pzMember.IsNull())
                    Insert(KxmSmartPtr<KxmElement>(), pzMember);
            }
        }
    });
}

KxmSmartPtr<KxmElementOwner> KxmCompRepScope::OnGetOwnerElement() const
{
    return KXU_GUARD("KxmCompRepScope::OnGetOwnerElement", [&] { return m_zCompRepRUH.GetPair(); });
}

void KxmCompRepScope::OnDeleteElement()
{
    KXU_GUARD("KxmCompRepScope::OnDeleteElement", [&] {
        // Cutting the link may release the last reference on the scope.
        const KxmSmartPtr<KxmCompRepScope> pzSelf(this);
        {
            const std::vector<KxmSmartPtr<KxmCompRepChildElement>> vzChildren = m_zChildElementRUH.CollectMembers();
            for (const KxmSmartPtr<KxmCompRepChildElement>& pzChild : vzChildren) {
                if (!pzChild.IsNull())
                    pzChild->DeleteElement();
            }
        }
        if (m_zCompRepRUH.IsPaired()) {
            PrepareChange();
            m_zCompRepRUH.Unlink(false);
        }
        KxmElementOwnerScope::OnDeleteElement();
    });
}

bool KxmCompRepScope::IsExtraElementSerializable() const
{
    return false;
}

void KxmCompRepScope::AddChildElement(const KxmSmartPtr<KxmCompRepChildElement>& pzElement)
{
    KXU_GUARD("KxmCompRepScope::AddChildElement", [&] {
        KxmCompRepChildElementRUH* pzPairRUH =
            pzElement.IsNull() ? nullptr : &pzElement->GetOwnerScopeRUHForMoxInternalUse();
        KXU_ASSERT(pzPairRUH != NULL);
        // The list announces both sides, moves a child of another scope and
        // tells the observer, which builds the back net and the ids.
        m_zChildElementRUH.Insert(nullptr, pzPairRUH);
    });
}

KxmSmartPtr<KxmPolygonVolume> KxmCompRepScope::CreateUnloadedVolume(int32_t iId)
{
    return KXU_GUARD("KxmCompRepScope::CreateUnloadedVolume", [&] {
        KxmSmartPtr<KxmCompRepChildElement> pzOtherVolume;
        for (const KxmSmartPtr<KxmCompRepChildElement>& pzChild : m_zChildElementRUH.CollectMembers()) {
            if (!pzChild.IsNull() && pzChild->GetElementId() == iId) {
                pzOtherVolume = pzChild;
                break;
            }
        }
        KXU_ASSERT(pzOtherVolume.IsNull());
        KxmSmartPtr<KxmPolygonVolume> pzVolume = MogCreateObject<KxmPolygonVolume>(GetObjectFamily());
        KXU_ASSERT(!pzVolume.IsNull());
        // The id drawn on joining is given back: no element holds it.
        const int32_t iLargestBefore = m_iLargestElementId;
        AddChildElement(KxmSmartPtr<KxmCompRepChildElement>(pzVolume.Get()));
        pzVolume->PrepareChange();
        pzVolume->SetElementIdForMoxInternalUse(iId);
        m_iLargestElementId = iLargestBefore;
        RaiseLargestElementIdForMoxInternalUse(iId);
        pzVolume->PrepareChange();
        pzVolume->SetUnloadedFlagForMoxInternalUse(iId);
        return pzVolume;
    });
}

void KxmCompRepScope::TransformCompRepScope(double dZeroTol, const double* adTransform)
{
    KXU_GUARD("KxmCompRepScope::TransformCompRepScope", [&] {
        TransformElementOwnerScope(dZeroTol, adTransform);
        const std::vector<KxmSmartPtr<KxmCompRepChildElement>> vzChildren = m_zChildElementRUH.CollectMembers();
        for (const KxmSmartPtr<KxmCompRepChildElement>& pzChild : vzChildren) {
            if (!pzChild.IsNull())
                pzChild->Transform(dZeroTol, adTransform);
        }
    });
}

int32_t KxmCompRepScope::MakeNewElementIdForMoxInternalUse()
{
    return KXU_GUARD("KxmCompRepScope::MakeNewElementId", [&] {
        // Wrapping round would hand out ids that are in use.
        KXU_ASSERT(m_iLargestElementId < std::numeric_limits<int32_t>::max());
        return ++m_iLargestElementId;
    });
}

void KxmCompRepScope::RaiseLargestElementIdForMoxInternalUse(int32_t iId)
{
    if (m_iLargestElementId < iId)
        m_iLargestElementId = iId;
}

} // namespace mox
