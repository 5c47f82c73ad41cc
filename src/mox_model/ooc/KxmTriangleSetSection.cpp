/*
 * Keeps an element and one slot of a triangle set's storage pointing at the same section, so that
 * undo can record and restore that section through the element. CombineSection joins the two,
 * either by taking the stored section over or by putting the element's own one into the slot, and
 * UnCombineSection empties the slot again. A memento carries the section within the element's
 * contents. Reading the volume reference, or the step after relations, then puts it back into the
 * slot, so the contents with the index must be read before either of them.
 */
#include "mox_model/ooc/KxmTriangleSetSection.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/ooc/KxmEpErrorHook.h"
#include "mox_model/ooc/KxmEpMultiSection.h"
#include "mox_model/ooc/KxmEpSection.h"
#include "mox_model/ooc/KxmEpSectionArchive.h"
#include "mox_model/ooc/KxmTriangleSet.h"
#include "mox_model/rep/KxmPolygonVolume.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

KXM_IMPLEMENT_DYNCREATE(KxmTriangleSetSection, KxmElement)

KxmTriangleSetSection::KxmTriangleSetSection()
    : m_pPolygonVolume(nullptr),
      m_pTriangleSet(nullptr),
      m_pSection(nullptr),
      m_bOwnSection(true),
      m_nSectionIndex(-1),
      m_nKey(0)
{
}

KxmTriangleSetSection::~KxmTriangleSetSection()
{
    if (!m_bOwnSection || m_pSection == nullptr)
        return;
    // The storage must not keep a pointer to a section that goes away. The
    // section names its storage while attached (a storage that goes first
    // clears that); the set pointer may be stale when undo has replaced
    // this element by a successor.
    KxmEpMultiSection* pzStorage = m_pSection->m_bAttached ? m_pSection->m_pMultiSection : nullptr;
    // The slot is emptied only while it still holds this very section. After a successor has put
    // its own section there, detaching by index alone would evict the wrong one.
    if (pzStorage != nullptr && pzStorage->GetSection(m_nSectionIndex) == m_pSection)
        pzStorage->DetachSection(m_nSectionIndex);
    delete m_pSection;
}

void KxmTriangleSetSection::SetTriangleSet(KxmTriangleSet* pzSet)
{
    KXU_GUARD("KxmTriangleSetSection::SetTriangleSet", [&] {
        m_pTriangleSet = pzSet;
        // The volume is read from the set once, here, so the set must already know its volume when
        // it binds the element.
        m_pPolygonVolume = pzSet != nullptr ? pzSet->GetPolygonVolume() : nullptr;
    });
}

bool KxmTriangleSetSection::CombineSection(int32_t iSection, KxmTriangleSet* pzSet, bool bPut, bool bKeep)
{
    return KXU_GUARD("KxmTriangleSetSection::CombineSection", [&] {
        if (pzSet == nullptr || !bKeep)
            return MogEpFail();
        // The first bind fixes the index. An element bound to slot 0 that is later asked for slot
        // 1 is refused, since its section belongs to slot 0.
        if (m_nSectionIndex == -1)
            m_nSectionIndex = iSection;
        else if (m_nSectionIndex != iSection)
            return MogEpFail();
        KxmEpSection* pzInStorage = pzSet->GetSection(iSection);
        if (!bPut && m_pSection != nullptr) {
            if (m_pSection == pzInStorage) {
                // Taken over before: destroying it would leave the storage
                // with a dangling slot.
                m_pSection->m_pOwnerTag = GetObjectHeader();
                m_pSection->m_bAttached = true;
                return true;
            }
            // Another section held so far, such as the empty one SerializeContents makes on a file
            // read, gives way to the stored one.
            if (m_bOwnSection)
                delete m_pSection;
            m_pSection = nullptr;
        }
        if (bPut && m_pSection == nullptr)
            return MogEpFail();
        // The object header becomes the owner tag of the section, so it has to exist before
        // AttachSection receives it.
        if (GetObjectHeader() == nullptr)
            KxmObjectHeader::Create(this, false);
        const size_t iSlot = static_cast<size_t>(iSection);
        const bool bStorageOwned = iSection >= 0 && iSlot < pzSet->m_viOwned.size() && pzSet->m_viOwned[iSlot] != 0;
        KxmEpSection* pzSection = bPut ? m_pSection : nullptr;
        // pzSection works both ways: it goes in as the section to put, or as null when the stored
        // one is wanted, and comes back as the section now bound.
        if (!pzSet->AttachSection(iSection, &pzSection, GetObjectHeader(), bPut, bKeep))
            return false;
        // A borrowed section that was put out of the slot (an element's
        // predecessor after undo) is in no storage now.
        if (bPut && !bStorageOwned && pzInStorage != nullptr && pzInStorage != pzSection)
            pzInStorage->m_bAttached = false;
        m_pSection = pzSection;
        m_bOwnSection = true;
        return true;
    });
}

bool KxmTriangleSetSection::UnCombineSection(KxmTriangleSet* pzSet)
{
    return KXU_GUARD("KxmTriangleSetSection::UnCombineSection", [&] {
        // Only the set the element is bound to is accepted. Unbinding must therefore come before
        // SetTriangleSet(nullptr), after which this returns false and changes nothing.
        if (m_nSectionIndex == -1 || m_pSection == nullptr || pzSet == nullptr || pzSet != m_pTriangleSet)
            return false;
        KxmEpSection* pzHandedOut = pzSet->DetachSection(m_nSectionIndex);
        // The element's own section must survive, because m_pSection still points to it; a
        // different one handed out by the storage is deleted here.
        if (pzHandedOut != nullptr && pzHandedOut != m_pSection)
            delete pzHandedOut;
        // No storage holds the section now: nothing may report its changes.
        m_pSection->m_pOwnerTag = nullptr;
        m_pSection->m_bAttached = false;
        return true;
    });
}

void KxmTriangleSetSection::SerializeContents(KxmArchive& ar)
{
    KXU_GUARD("KxmTriangleSetSection::SerializeContents", [&] {
        KxmElement::SerializeContents(ar);
        const bool bMemento = ar.IsMementoMode();
        if (ar.IsStoring()) {
            if (bMemento)
                ar.WriteCompactUInt32(m_nKey);
        } else {
            // A file carries no key, so reading one resets the key to 0 even if SetKey stored 77
            // before.
            m_nKey = bMemento ? ar.ReadCompactUInt32() : 0;
        }
        // The section is dereferenced further down for mementos, so a fresh element first gets an
        // empty one of its own.
        if (m_pSection == nullptr) {
            m_pSection = new KxmEpSection();
            m_bOwnSection = true;
            m_nSectionIndex = -1;
        }
        // An unbound index of -1 is written as 0xFFFFFFFF and turns back into -1 through the cast
        // on reading.
        if (ar.IsStoring())
            ar.WriteCompactUInt32(static_cast<uint32_t>(m_nSectionIndex));
        else
            m_nSectionIndex = static_cast<int32_t>(ar.ReadCompactUInt32());
        if (!bMemento)
            return;
        if (ar.IsStoring())
            WriteSection(ar, *m_pSection, m_nKey);
        else
            ReadSection(ar, *m_pSection, m_nKey);
    });
}

void KxmTriangleSetSection::SerializeRelations(KxmArchive& ar)
{
    KXU_GUARD("KxmTriangleSetSection::SerializeRelations", [&] { KxmElement::SerializeRelations(ar); });
}

KxmTriangleSet* KxmTriangleSetSection::FindTriangleSet()
{
    // The cast gives null when the volume holds another kind of polygon set. Null is not kept as
    // an answer, so the next call looks again.
    if (m_pTriangleSet == nullptr && m_pPolygonVolume != nullptr)
        m_pTriangleSet = dynamic_cast<KxmTriangleSet*>(m_pPolygonVolume->GetPolygonSet());
    if (m_pTriangleSet == nullptr)
        MogCallEpErrorHook();
    return m_pTriangleSet;
}

// A file archive carries no section in the element: the storage has read
// its sections, and the set takes them over when it validates. Putting
// the element's empty section here would drop what the storage read.
void KxmTriangleSetSection::ReadVolumeAndPut(KxmArchive& ar)
{
    if (m_pPolygonVolume == nullptr) {
        MogCallEpErrorHook();
        return;
    }
    // The lookup comes before the mode check, so a file read also remembers the set, or reports
    // that there is none, although it puts nothing.
    KxmTriangleSet* pzSet = FindTriangleSet();
    if (pzSet == nullptr || !ar.IsMementoMode())
        return;
    if (!CombineSection(m_nSectionIndex, pzSet, true, true))
        MogCallEpErrorHook();
}

void KxmTriangleSetSection::SerializeSmartPtrs(KxmArchive& ar)
{
    KXU_GUARD("KxmTriangleSetSection::SerializeSmartPtrs", [&] {
        // Only the base part is repeated here. Calling this class's own SerializeContents would
        // read the key, index and section a second time.
        KxmElement::SerializeContents(ar);
        if (ar.IsStoring()) {
            ar << KxmSmartPtr<KxmPolygonVolume>(m_pPolygonVolume);
            return;
        }
        KxmSmartPtr<KxmPolygonVolume> pzVolume;
        ar >> pzVolume;
        // A plain pointer is kept, so the element does not hold the volume alive.
        m_pPolygonVolume = pzVolume.Get();
        ReadVolumeAndPut(ar);
    });
}

void KxmTriangleSetSection::OnPostSerializeRelations(KxmArchive& ar)
{
    KXU_GUARD("KxmTriangleSetSection::OnPostSerializeRelations", [&] {
        KxmElement::OnPostSerializeRelations(ar);
        if (!ar.IsStoring())
            ReadVolumeAndPut(ar);
    });
}

KxmSmartPtr<KxmElementOwnerScope> KxmTriangleSetSection::GetElementOwnerScope() const
{
    return KXU_GUARD("KxmTriangleSetSection::GetElementOwner", [&] { return KxmSmartPtr<KxmElementOwnerScope>(); });
}

void KxmTriangleSetSection::OnDeleteElement()
{
    KXU_GUARD("KxmTriangleSetSection::OnDeleteElement", [&] { KxmElement::OnDeleteElement(); });
}

} // namespace mox
