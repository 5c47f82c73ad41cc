/*
 * Presents triangle storage as a polygon set and keeps one section element per storage section
 * while a volume is attached. Attaching leads through OnCreate to MakeSectionElement, which lets
 * each element take over its section; a split adds two more, and detaching or destruction unties
 * them again. After an archive read, ValidateEpSection does the binding. Section changes travel
 * the other way: the storage calls OnSectionChange, which finds the element by the section's owner
 * tag and prepares it, unless the process-wide blocker count is above zero.
 */
#include "mox_model/ooc/KxmTriangleSet.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/archive/MogTransform.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/ooc/KxmEpAdditionalData.h"
#include "mox_model/ooc/KxmEpErrorHook.h"
#include "mox_model/ooc/KxmEpOutOfCoreAdditionalData.h"
#include "mox_model/ooc/KxmEpPrimitiveId.h"
#include "mox_model/ooc/KxmEpSection.h"
#include "mox_model/ooc/KxmEpSectionArchive.h"
#include "mox_model/ooc/KxmTriangleSetSection.h"
#include "mox_model/rep/KxmPolygonVolume.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace mox {

namespace {

// Process-wide, unguarded: the objects of one model are used from one
// thread at a time. A count, so that blockers nest: the notification comes
// back only when the outermost one ends.
int32_t s_nNotifyBlockers = 0;

// The storage reports a section change with the section's owner tag, the
// header of its element; the element is prepared before the change.
void OnSectionChange(void* pOwnerTag)
{
    // A section without an owner tag, such as one in a fresh clone, has no element to prepare.
    if (s_nNotifyBlockers > 0 || pOwnerTag == nullptr)
        return;
    // The tag is cast without a check, so it must point to a KxmObjectHeader. The dynamic_cast
    // then passes over objects that are not section elements.
    KxmObject* pzObject = static_cast<KxmObjectHeader*>(pOwnerTag)->GetObject();
    if (KxmTriangleSetSection* pzElement = dynamic_cast<KxmTriangleSetSection*>(pzObject))
        pzElement->PrepareChange();
}

// Primitive-order walk writing the first min(nAllocatedIndex, n) indices.
template <class FFirst, class FNext>
int64_t ListIndices(int64_t n, int64_t nEnd, int64_t nAllocatedIndex, int64_t* aiIndex, FFirst fnFirst, FNext fnNext)
{
    // A null array is accepted while nAllocatedIndex is zero or less, so a caller can ask for the
    // count first and fetch the indices in a second call.
    KXU_ASSERT(nAllocatedIndex <= 0 || aiIndex != NULL);
    int64_t i = fnFirst();
    for (int64_t k = 0; k < n && k < nAllocatedIndex; ++k) {
        // Reaching nEnd early means that the count and the walk disagree; the hook reports it and
        // the rest of the array stays unwritten.
        if (i == nEnd) {
            MogCallEpErrorHook();
            break;
        }
        aiIndex[k] = i;
        i = fnNext(i);
    }
    // The full count comes back, not the number written: with n = 5 and nAllocatedIndex = 3, three
    // indices are stored and 5 is returned.
    return n;
}

// Bytes of one attribute value by column type, for example 24 for type 6. Zero marks a type that
// cannot be handed out; GetDataKey and GetData both turn it into a failure.
int32_t ItemSizeOfType(uint32_t nType)
{
    switch (nType) {
    case 1: case 3: return 4;
    case 2: case 4: return 8;
    case 5: case 7: return 12;
    case 6: case 8: return 24;
    default: return 0;
    }
}

// A new element of the set's volume for section iSection; false after the
// failure hook when the element could not take the section (it is made all
// the same).
bool MakeSectionElement(KxmTriangleSet& zSet, int64_t iSection, KxmSmartPtr<KxmTriangleSetSection>& pzElement)
{
    // The set must be attached, because its volume is used here without a test.
    pzElement = MogCreateObject<KxmTriangleSetSection>(zSet.GetPolygonVolume()->GetObjectFamily());
    KXU_ASSERT(!pzElement.IsNull());
    pzElement->SetKey(zSet.GetKey());
    pzElement->SetTriangleSet(&zSet);
    // The third argument is false because the storage already holds the section; ValidateEpSection
    // passes true for a memento, where the element brings it. The hook on the right of || runs
    // only when CombineSection returns false.
    return pzElement->CombineSection(static_cast<int32_t>(iSection), &zSet, false, true) || MogEpFail();
}

} // namespace

KxmTriangleSetNotifyBlocker::KxmTriangleSetNotifyBlocker()
{
    ++s_nNotifyBlockers;
}

KxmTriangleSetNotifyBlocker::~KxmTriangleSetNotifyBlocker()
{
    // With two blockers alive the count is 2; ending the inner one leaves 1, so OnSectionChange
    // still returns early.
    --s_nNotifyBlockers;
}

bool KxmTriangleSetNotifyBlocker::IsBlocking()
{
    return s_nNotifyBlockers > 0;
}

KxmTriangleSet::KxmTriangleSet(int32_t iMode) : m_iMode(iMode), m_pPolygonVolume(nullptr)
{
    // The hook is a plain function that works from the owner tag alone, so it keeps no pointer to
    // this set and does not depend on its lifetime.
    KxmEpMultiSection::SetSectionChangeHook(&OnSectionChange);
}

KxmTriangleSet::~KxmTriangleSet()
{
    // Elements are held by smart pointers and may live on after the set, so they hand their
    // sections back while the storage is still whole. The guard is there because an exception must
    // not leave a destructor.
    KXU_GUARD_CLEAR("KxmTriangleSet::~KxmTriangleSet", "ignore unexpected exception", [&] { ReleaseSectionElements(); });
    // Sections that elements still own outlive the storage: they must not
    // name it any more.
    for (size_t i = 0; i < m_vpzSection.size(); ++i) {
        KxmEpSection* pzSection = m_vpzSection[i];
        // A nonzero m_viOwned entry marks a section that belongs to the storage and stays in its
        // slot. An index past the end of m_viOwned counts as not owned.
        if (pzSection == nullptr || (i < m_viOwned.size() && m_viOwned[i] != 0))
            continue;
        // A section that by now names another storage keeps its links; only the slot here is
        // emptied.
        if (pzSection->m_pMultiSection == this) {
            pzSection->m_pMultiSection = nullptr;
            pzSection->m_bAttached = false;
            pzSection->m_pOwnerTag = nullptr;
        }
        m_vpzSection[i] = nullptr;
    }
}

void KxmTriangleSet::ReleaseSectionElements()
{
    for (size_t i = 0; i < m_vpSectionElement.size(); ++i) {
        KxmTriangleSetSection* pzElement = m_vpSectionElement[i].Get();
        if (pzElement == nullptr)
            continue;
        KxmEpSection* pzSection = pzElement->GetSection();
        const int64_t iSection = pzElement->GetSectionIndex();
        // The section goes back only if both sides agree on the link: the element names this set,
        // and the storage has that same section at the element's index. UnCombineSection stands
        // last because it undoes the binding and must not run for an element that fails the other
        // tests.
        if (pzElement->GetTriangleSet() == this && pzSection != nullptr && GetSection(iSection) == pzSection &&
            pzElement->UnCombineSection(this)) {
            // The storage owns the section again; the element forgets it.
            KxmEpSection* pzBack = pzSection;
            // AttachSection takes the pointer by address, so a copy is passed and pzSection stays
            // usable below. The element forgets the section only once the storage has accepted it;
            // otherwise the element keeps it.
            if (AttachSection(iSection, &pzBack, nullptr, true, false)) {
                pzSection->m_bAttached = false;
                pzElement->ForgetSectionForMoxInternalUse();
            }
        }
        // Done even when the hand-back failed, because an element that outlives the set must not
        // keep a dangling pointer to it.
        if (pzElement->GetTriangleSet() == this)
            pzElement->SetTriangleSet(nullptr);
    }
    m_vpSectionElement.clear();
}

void KxmTriangleSet::SetSectionElementsForMoxInternalUse(const std::vector<KxmSmartPtr<KxmTriangleSetSection>>& vpElement)
{
    // Only the list is replaced. The previous elements are dropped without handing sections back,
    // and the new ones are not bound here; ValidateEpSection does that.
    m_vpSectionElement = vpElement;
}

KxmSmartPtr<KxmTriangleSetSection> KxmTriangleSet::CreateSectionElement(int64_t iSection)
{
    KXU_ASSERT(m_pPolygonVolume != NULL);
    KxmSmartPtr<KxmTriangleSetSection> pzElement;
    // The result is not passed on: the caller gets the element even if it could not take the
    // section, and the failure shows only through the hook.
    MakeSectionElement(*this, iSection, pzElement);
    return pzElement;
}

KxmTriangleSet* KxmTriangleSet::CreateClone() const
{
    return KXU_GUARD("KxmTriangleSet::CreateClone", [&]() -> KxmTriangleSet* {
        // The unique_ptr frees the half-made clone if the copy fails or throws; release() hands it
        // to the caller only at the end.
        std::unique_ptr<KxmTriangleSet> pzClone(new KxmTriangleSet(m_iMode));
        if (!KxmEpMultiSection::CopyMultiSection(*this, *pzClone)) {
            MogCallEpErrorHook();
            return nullptr;
        }
        // The copies belong to the new storage and to no element.
        for (KxmEpSection* pzSection : pzClone->m_vpzSection) {
            if (pzSection == nullptr)
                continue;
            pzSection->m_pMultiSection = pzClone.get();
            pzSection->m_pOwnerTag = nullptr;
            pzSection->m_bAttached = false;
        }
        return pzClone.release();
    });
}

void KxmTriangleSet::OnAttachToVolume(const KxmSmartPtr<KxmPolygonVolume>& pzVolume)
{
    KXU_GUARD("KxmTriangleSet::OnAttachToVolume", [&] {
        if (pzVolume.IsNull()) {
            MogCallEpErrorHook();
            return;
        }
        // Kept as a plain pointer that holds no reference, so OnDetachFromVolume has to run before
        // the volume goes away. It is set before OnCreate, which does nothing without a volume.
        m_pPolygonVolume = pzVolume.Get();
        OnCreate();
    });
}

void KxmTriangleSet::OnDetachFromVolume()
{
    KXU_GUARD("KxmTriangleSet::OnDetachFromVolume", [&] {
        if (m_pPolygonVolume != nullptr) {
            for (const KxmSmartPtr<KxmTriangleSetSection>& pzElement : m_vpSectionElement) {
                if (!pzElement.IsNull())
                    pzElement->UnCombineSection(this);
            }
        } else {
            MogCallEpErrorHook();
        }
        // Volume link, set pointers and list are cleared even when no volume was attached, so the
        // set ends up detached in both cases.
        m_pPolygonVolume = nullptr;
        for (const KxmSmartPtr<KxmTriangleSetSection>& pzElement : m_vpSectionElement) {
            if (!pzElement.IsNull() && pzElement->GetTriangleSet() == this)
                pzElement->SetTriangleSet(nullptr);
        }
        m_vpSectionElement.clear();
    });
}

bool KxmTriangleSet::OnCreate()
{
    return KXU_GUARD("KxmTriangleSet::OnCreate", [&] {
        // Equal counts are taken to mean that the elements are in place, so calling again after
        // success changes nothing. A storage that is not yet valid counts as success too, with no
        // elements made.
        if (m_pPolygonVolume == nullptr || !m_bValid ||
            static_cast<int64_t>(m_vpSectionElement.size()) == GetSectionCount())
            return true;
        // An incomplete list is undone first, so that its sections return to the storage before
        // new elements take them over.
        ReleaseSectionElements();
        std::vector<KxmSmartPtr<KxmTriangleSetSection>> vpElement;
        vpElement.reserve(static_cast<size_t>(GetSectionCount()));
        for (int64_t i = 0; i < GetSectionCount(); ++i)
            vpElement.push_back(CreateSectionElement(i));
        // The list is built aside and swapped in at the end: if an exception interrupts the loop,
        // m_vpSectionElement stays empty instead of half filled.
        m_vpSectionElement.swap(vpElement);
        return true;
    });
}

bool KxmTriangleSet::OnSectionsAdded(int64_t, int64_t iFirst, int64_t iSecond)
{
    // A detached set, or one whose elements are not made yet, has no list to extend; OnCreate
    // covers all sections when it runs.
    if (m_pPolygonVolume == nullptr || m_vpSectionElement.empty())
        return true;
    const int64_t n = GetSectionCount();
    // The new sections must be the last two, or element i would no longer stand for section i.
    // With 5 elements, the storage must now count 7 sections and the new ones must be 5 and 6.
    if (static_cast<int64_t>(m_vpSectionElement.size()) + 2 != n || iFirst != n - 2 || iSecond != n - 1)
        return MogEpFail();
    return KXU_GUARD("KxmTriangleSet::OnSectionsAdded", [&] {
        bool bOk = true;
        for (int64_t i : {iFirst, iSecond}) {
            KxmSmartPtr<KxmTriangleSetSection> pzElement;
            if (!MakeSectionElement(*this, i, pzElement))
                bOk = false;
            // Appended even after a failure, since a gap would shift the elements behind it and
            // break the size test of the next split.
            m_vpSectionElement.push_back(pzElement);
        }
        return bOk;
    });
}

bool KxmTriangleSet::MoveSplitContent(int64_t, int64_t iFirst, int64_t iSecond)
{
    // Only columns are set up here; no triangles, vertices or attribute values are copied.
    KxmEpSection* apzSection[2] = {GetSection(iFirst), GetSection(iSecond)};
    if (apzSection[0] == nullptr || apzSection[1] == nullptr)
        return MogEpFail();
    // The new sections get the column numbers, types and sizes of the rest
    // of the storage; removed entries keep their numbers as free slots.
    for (KxmEpSection* pzSection : apzSection) {
        for (uint32_t nRow = 0; nRow < 3; ++nRow) {
            const uint32_t nSlot = pzSection->GetSlotCount(nRow);
            for (int iFamily = 0; iFamily < 2; ++iFamily) {
                // Family 0 holds the attribute columns, which have a type; family 1 holds the work
                // columns, which have only a value size.
                const std::vector<KxmEpColumnEntry>& vEntry = iFamily == 0 ? m_avAttribute[nRow] : m_avWork[nRow];
                KxmEpOutOfCoreAdditionalData* pzHolder = GetColumns(pzSection, iFamily, nRow);
                KxmEpAdditionalData* pzData = pzHolder != nullptr ? pzHolder->GetForWrite() : nullptr;
                if (pzData == nullptr)
                    return MogEpFail();
                for (size_t k = 0; k < vEntry.size(); ++k) {
                    // An entry's column number is either its own position k or -1 for a removed
                    // column. Anything else would put the column at a different number than in the
                    // other sections.
                    const int32_t iColumn = vEntry[k].iColumn;
                    if (iColumn != -1 && iColumn != static_cast<int32_t>(k))
                        return MogEpFail();
                    // A column that is already there is left alone, so a section that has some of
                    // its columns is only completed.
                    if (pzData->IsColumnUsed(static_cast<uint32_t>(k)))
                        continue;
                    uint32_t nType = KXM_EP_UNTYPED;
                    int32_t nSize = 0;
                    if (iColumn != -1) {
                        // Section 0 serves as the model for type and size, because the entry lists
                        // hold only names and numbers for lookup.
                        KxmEpSection* pzModel = GetSection(0);
                        const KxmEpOutOfCoreAdditionalData* pzModelHolder =
                            pzModel != nullptr ? GetColumns(pzModel, iFamily, nRow) : nullptr;
                        const KxmEpAdditionalData* pzModelData =
                            pzModelHolder != nullptr ? const_cast<KxmEpOutOfCoreAdditionalData*>(pzModelHolder)->GetForRead()
                                                     : nullptr;
                        if (pzModelData == nullptr)
                            return MogEpFail();
                        if (iFamily == 0) {
                            if (!pzModelData->GetColumnType(static_cast<uint32_t>(k), &nType))
                                return MogEpFail();
                            nSize = KxmEpAdditionalData::GetValueSizeOfType(nType);
                        } else if (!pzModelData->GetColumnValueSize(static_cast<uint32_t>(k), &nSize)) {
                            return MogEpFail();
                        }
                    } else if (iFamily == 0) {
                        // A removed attribute column has no model to read, so it is added with
                        // type 0 and size 0 just to occupy its number.
                        nType = 0;
                    }
                    if (!pzData->AddColumn(static_cast<uint32_t>(k), nType, nSize, nSlot))
                        return MogEpFail();
                }
                // Removed columns are taken out in a second pass, after the row is complete. With
                // entry numbers 0, -1, 2, the first pass adds columns 0, 1 and 2, and this one
                // removes 1, which leaves 0 and 2 in use with 1 as a free slot.
                for (size_t k = 0; k < vEntry.size(); ++k) {
                    if (vEntry[k].iColumn == -1 && pzData->IsColumnUsed(static_cast<uint32_t>(k)) &&
                        !pzData->RemoveColumn(static_cast<uint32_t>(k)))
                        return MogEpFail();
                }
            }
        }
    }
    return true;
}

bool KxmTriangleSet::ValidateEpSection(bool bMemento)
{
    return KXU_GUARD("KxmTriangleSet::ValidateEpSection", [&] {
        if (m_pPolygonVolume == nullptr || !m_bValid)
            return MogEpFail();
        // A file archive of this kernel may carry no elements: the storage
        // read the sections, and elements are made for them here.
        if (!bMemento && m_vpSectionElement.empty())
            return OnCreate();
        // For a memento an empty list is no special case: it fails here unless the storage has no
        // sections either.
        if (static_cast<int64_t>(m_vpSectionElement.size()) != GetSectionCount())
            return MogEpFail();
        bool bOk = true;
        for (int64_t i = 0; i < GetSectionCount(); ++i) {
            KxmTriangleSetSection* pzElement = m_vpSectionElement[static_cast<size_t>(i)].Get();
            if (pzElement == nullptr) {
                bOk = MogEpFail();
                continue;
            }
            // Key and set pointer are renewed before the binding, as in MakeSectionElement. A
            // failure does not stop the loop, so the remaining elements still get bound and the
            // result reports the failure at the end.
            pzElement->SetKey(GetKey());
            pzElement->SetTriangleSet(this);
            if (!pzElement->CombineSection(static_cast<int32_t>(i), this, bMemento, true))
                bOk = MogEpFail();
            if (KxmEpSection* pzSection = GetSection(i))
                pzSection->ResetWorkData();
        }
        return bOk;
    });
}

uint32_t KxmTriangleSet::GetRequiredIndexSize() const
{
    // An identifier keeps its slot in the low 15 bits, as GetData reads it, with the section bits
    // above. With 3 section bits, 18 bits are required.
    return static_cast<uint32_t>(m_nSectionBits) + 15u;
}

int64_t KxmTriangleSet::GetAllPolygonIndex(int64_t nAllocatedIndex, int64_t* aiPolygon) const
{
    return KXU_GUARD("KxmTriangleSet::GetAllPolygonIndex", [&] {
        return ListIndices(
            CountTriangles(), GetEndIndex(), nAllocatedIndex, aiPolygon, [&] { return FirstTriangle(); },
            [&](int64_t i) { return NextTriangle(i); });
    });
}

int64_t KxmTriangleSet::GetAllLoopIndexInPolygon(int64_t, int64_t nAllocatedIndex, int64_t* aiLoop) const
{
    return KXU_GUARD("KxmTriangleSet::GetAllLoopIndexInPolygon", [&]() -> int64_t {
        KXU_ASSERT(nAllocatedIndex <= 0 || aiLoop != NULL);
        // The single loop is reported for whatever polygon is asked; the polygon index is not
        // checked here.
        if (nAllocatedIndex > 0)
            aiLoop[0] = 0;
        return 1;
    });
}

int64_t KxmTriangleSet::GetAllTVertexIndexInLoop(int64_t iPolygon, int64_t, int64_t nAllocatedIndex,
                                                 int64_t* aiTVertex) const
{
    return KXU_GUARD("KxmTriangleSet::GetAllTVertexIndexInLoop", [&]() -> int64_t {
        KXU_ASSERT(nAllocatedIndex <= 0 || aiTVertex != NULL);
        int64_t aiVertex[3];
        if (!GetTriangleVertices(iPolygon, aiVertex)) {
            MogCallEpErrorHook();
            return 0;
        }
        // With room for 2, two vertices are written and 3 is still returned. The local array keeps
        // the storage from writing past a shorter buffer.
        for (int64_t k = 0; k < 3 && k < nAllocatedIndex; ++k)
            aiTVertex[k] = aiVertex[k];
        return 3;
    });
}

int64_t KxmTriangleSet::GetTVertexVertexIndex(int64_t, int64_t, int64_t iTVertex) const
{
    // A t-vertex index already is a vertex identifier, as GetAllTVertexIndexInLoop hands it out,
    // so no lookup is needed.
    return iTVertex;
}

int64_t KxmTriangleSet::GetTVertexNormalVectorIndex(int64_t, int64_t, int64_t) const
{
    // The set reports KXM_NORM_VEC_MODE_NONE, so a caller that follows the mode does not get here;
    // the hook reports the call and 0 is only a filler.
    MogCallEpErrorHook();
    return 0;
}

int64_t KxmTriangleSet::GetTVertexUvParameterIndex(int64_t, int64_t, int64_t) const
{
    MogCallEpErrorHook();
    return 0;
}

int64_t KxmTriangleSet::GetVertexNormalVectorIndex(int64_t) const
{
    MogCallEpErrorHook();
    return 0;
}

int64_t KxmTriangleSet::GetAllVertexIndex(int64_t nAllocatedIndex, int64_t* aiVertex) const
{
    return KXU_GUARD("KxmTriangleSet::GetAllVertexIndex", [&] {
        return ListIndices(
            CountVertices(), GetEndIndex(), nAllocatedIndex, aiVertex, [&] { return FirstVertex(); },
            [&](int64_t i) { return NextVertex(i); });
    });
}

int64_t KxmTriangleSet::GetAllVectorIndex(int64_t, int64_t*) const
{
    MogCallEpErrorHook();
    return 0;
}

int64_t KxmTriangleSet::GetAllParameterIndex(int64_t, int64_t*) const
{
    MogCallEpErrorHook();
    return 0;
}

// Having no strips or fans is a valid answer, so these return 0 without the failure hook.
int64_t KxmTriangleSet::GetAllTriStripIndex(int64_t, int64_t*) const { return 0; }
int64_t KxmTriangleSet::GetTriStrip(int64_t, int64_t, int64_t*, int64_t*) const { return 0; }
int64_t KxmTriangleSet::GetTriStripPolygon(int64_t, int64_t, int64_t*) const { return 0; }
int64_t KxmTriangleSet::GetAllTriFanIndex(int64_t, int64_t*) const { return 0; }
int64_t KxmTriangleSet::GetTriFan(int64_t, int64_t, int64_t*, int64_t*) const { return 0; }
int64_t KxmTriangleSet::GetTriFanPolygon(int64_t, int64_t, int64_t*) const { return 0; }

// The type is read from the sections, where the columns live.
bool KxmTriangleSet::GetDataKey(uint32_t nRow, const char* acKey, int32_t* piKey, int32_t* pnItemSize) const
{
    // A missing argument or unknown key returns false without the failure hook, unlike GetData.
    // The outputs are written only on success.
    if (acKey == nullptr || piKey == nullptr || pnItemSize == nullptr)
        return false;
    const std::vector<KxmEpColumnEntry>& vEntry = m_avAttribute[nRow];
    for (size_t k = 0; k < vEntry.size(); ++k) {
        // A removed column has a negative number and is passed over, so its old name cannot match.
        if (vEntry[k].iColumn < 0 || vEntry[k].strName != acKey)
            continue;
        // Section 0 speaks for the whole storage, since sections share column numbers and types;
        // MoveSplitContent keeps this so after a split.
        KxmEpSection* pzSection = GetSection(0);
        KxmEpOutOfCoreAdditionalData* pzHolder = pzSection != nullptr ? GetColumns(pzSection, 0, nRow) : nullptr;
        const KxmEpAdditionalData* pzData = pzHolder != nullptr ? pzHolder->GetForRead() : nullptr;
        // The start value 9 has no size in ItemSizeOfType, so it cannot pass for a readable type.
        uint32_t nType = 9;
        if (pzData == nullptr || !pzData->GetColumnType(static_cast<uint32_t>(vEntry[k].iColumn), &nType))
            return false;
        const int32_t nSize = ItemSizeOfType(nType);
        if (nSize == 0)
            return false;
        *piKey = vEntry[k].iColumn;
        *pnItemSize = nSize;
        return true;
    }
    return false;
}

bool KxmTriangleSet::GetData(uint32_t nRow, int64_t iId, int32_t iKey, void* pBuffer) const
{
    if (pBuffer == nullptr || iId < 0 || iKey < 0)
        return MogEpFail();
    KxmEpSection* pzSection = GetSection(SectionOf(iId));
    KxmEpOutOfCoreAdditionalData* pzHolder = pzSection != nullptr ? GetColumns(pzSection, 0, nRow) : nullptr;
    const KxmEpAdditionalData* pzData = pzHolder != nullptr ? pzHolder->GetForRead() : nullptr;
    uint32_t nType = 9;
    if (pzData == nullptr || !pzData->GetColumnType(static_cast<uint32_t>(iKey), &nType))
        return MogEpFail();
    // The low 15 bits pick the slot within the section: identifier 32773 gives 32773 & 0x7FFF = 5.
    const uint8_t* pValue = pzData->GetValue(static_cast<uint32_t>(iId & 0x7FFF), static_cast<uint32_t>(iKey));
    const int32_t nSize = ItemSizeOfType(nType);
    if (pValue == nullptr || nSize == 0)
        return MogEpFail();
    // The buffer must have room for the item size that GetDataKey reported, at most 24 bytes; its
    // length cannot be checked here.
    std::memcpy(pBuffer, pValue, static_cast<size_t>(nSize));
    return true;
}

bool KxmTriangleSet::GetPolygonDataKey(const char* acKey, int32_t* piKey, int32_t* pnItemSize) const
{
    // Row 2 holds the triangles and row 0 the vertices.
    return GetDataKey(2, acKey, piKey, pnItemSize);
}

bool KxmTriangleSet::GetPolygonData(int64_t iPolygon, int32_t iKey, void* pBuffer) const
{
    return GetData(2, iPolygon, iKey, pBuffer);
}

bool KxmTriangleSet::GetVertexDataKey(const char* acKey, int32_t* piKey, int32_t* pnItemSize) const
{
    return GetDataKey(0, acKey, piKey, pnItemSize);
}

bool KxmTriangleSet::GetVertexData(int64_t iVertex, int32_t iKey, void* pBuffer) const
{
    return GetData(0, iVertex, iKey, pBuffer);
}

KxmPolygonSetPoint KxmTriangleSet::GetVertexCoord(int64_t iVertex) const
{
    return KXU_GUARD("KxmTriangleSet::GetVertexCoord", [&] {
        float afPoint[3];
        // The qualified name picks the storage's method, which fills a float array, instead of
        // this class's method of the same name.
        if (!KxmEpMultiTriangle::GetVertexCoord(iVertex, afPoint)) {
            MogCallEpErrorHook();
            return KxmPolygonSetPoint{0.0, 0.0, 0.0};
        }
        return KxmPolygonSetPoint{afPoint[0], afPoint[1], afPoint[2]};
    });
}

KxmPolygonSetPoint KxmTriangleSet::GetVector(int64_t) const
{
    MogCallEpErrorHook();
    // The filler is a unit vector, so a caller that normalizes it does not divide by zero.
    return KxmPolygonSetPoint{0.0, 0.0, 1.0};
}

KxmPolygonSetUv KxmTriangleSet::GetParameter(int64_t) const
{
    MogCallEpErrorHook();
    return KxmPolygonSetUv{0.0, 0.0};
}

// An empty group list is a valid answer; asking for the polygons of a group, as below, is an error
// because no group index exists.
int64_t KxmTriangleSet::GetAllPolygonGroupIndex(int64_t, int64_t*) const { return 0; }

int64_t KxmTriangleSet::GetAllPolygonIndexInPolygonGroup(int64_t, int64_t, int64_t*) const
{
    MogCallEpErrorHook();
    return 0;
}

void KxmTriangleSet::Transform(double dZeroTol, const double* adTransform)
{
    KXU_GUARD("KxmTriangleSet::Transform", [&] {
        KXU_ASSERT(adTransform != NULL);
        const int64_t nSection = GetSectionCount();
        // All sections are announced before any coordinate changes, so that the elements can keep
        // the old state for undo.
        for (int64_t i = 0; i < nSection; ++i)
            NotifySectionChange(i, false);
        for (KxmEpSection* pzSection : m_vpzSection) {
            if (pzSection == nullptr)
                continue;
            const size_t nSlot = pzSection->m_vVertex.size();
            // Slot v uses positions 3v to 3v + 2, so an array is touched only if it covers all
            // slots. Float and double coordinates are each transformed from their own old values,
            // which keeps the doubles at full precision.
            const bool bFloat = m_bFloat && pzSection->m_vfPosition.size() >= 3 * nSlot;
            const bool bDouble = HasDoubleCoordinates() && pzSection->m_vdPosition.size() >= 3 * nSlot;
            for (size_t v = 0; v < nSlot; ++v) {
                // Deleted slots stay in the arrays but hold no vertex, so their coordinates are
                // left as they are.
                if (pzSection->m_vVertex[v].iEdge == KXM_EP_ID_DELETED)
                    continue;
                double adOld[3], adNew[3];
                if (bFloat) {
                    for (size_t j = 0; j < 3; ++j)
                        adOld[j] = pzSection->m_vfPosition[3 * v + j];
                    MogTransformCoord(dZeroTol, adTransform, adOld, adNew);
                    for (size_t j = 0; j < 3; ++j)
                        pzSection->m_vfPosition[3 * v + j] = static_cast<float>(adNew[j]);
                }
                if (bDouble) {
                    for (size_t j = 0; j < 3; ++j)
                        adOld[j] = pzSection->m_vdPosition[3 * v + j];
                    MogTransformCoord(dZeroTol, adTransform, adOld, adNew);
                    for (size_t j = 0; j < 3; ++j)
                        pzSection->m_vdPosition[3 * v + j] = adNew[j];
                }
            }
        }
        for (int64_t i = nSection - 1; i >= 0; --i) {
            KxmEpSection* pzSection = GetSection(i);
            if (pzSection == nullptr || !pzSection->Refresh(i)) {
                MogCallEpErrorHook();
                continue;
            }
            // Section numbers below the leaf count are leaves. Their boxes no longer fit the moved
            // vertices, and neither do those of the nodes above them.
            if (i < GetLeafCount()) {
                pzSection->m_bBoxDirty = true;
                InvalidateNodeBoxesAbove(i);
            }
        }
        // Rigid: the images of the unit axes keep length 1 and stay
        // perpendicular, so nothing that depends on lengths changes.
        double aadAxis[3][3];
        // The matrix has rows of four, so the image of axis a is column a of the first three rows.
        // The entries at 3, 7 and 11 are left out, which means that a translation does not affect
        // the test.
        for (int a = 0; a < 3; ++a)
            for (int r = 0; r < 3; ++r)
                aadAxis[a][r] = adTransform[4 * r + a];
        bool bRigid = true;
        for (int a = 0; a < 3 && bRigid; ++a) {
            const double dLength = std::sqrt(aadAxis[a][0] * aadAxis[a][0] + aadAxis[a][1] * aadAxis[a][1] +
                                             aadAxis[a][2] * aadAxis[a][2]);
            // A uniform scale of 1.0002 misses length 1 by 0.0002 and is not rigid. A quarter turn
            // about z maps x to (0, 1, 0) and y to (-1, 0, 0), with lengths 1 and dot product 0,
            // and passes.
            bRigid = std::fabs(dLength - 1.0) <= 0.0001;
            for (int b = a + 1; b < 3 && bRigid; ++b) {
                const double dDot = aadAxis[a][0] * aadAxis[b][0] + aadAxis[a][1] * aadAxis[b][1] +
                                    aadAxis[a][2] * aadAxis[b][2];
                bRigid = std::fabs(dDot) <= 0.0001;
            }
        }
        if (bRigid)
            return;
        // Lengths have changed, so the change record and the dirty caches no longer describe the
        // storage and are dropped.
        ResetChangeRecord();
        FreeDirtyCaches();
        for (int64_t i = 0; i < nSection; ++i)
            NotifySectionChange(i, false);
    });
}

void KxmTriangleSet::Serialize(KxmArchive& ar, bool bWithContents)
{
    if (ar.IsStoring())
        ar << KxmTriangleSetArchiveForm{this, bWithContents};
    else
        ar >> KxmTriangleSetArchiveForm{this, bWithContents};
}

KxmArchive& operator<<(KxmArchive& ar, const KxmTriangleSetArchiveForm& zForm)
{
    KXU_ASSERT(zForm.pzSet != NULL);
    WriteMultiSection(ar, *zForm.pzSet, zForm.bWithContents);
    return ar;
}

KxmArchive& operator>>(KxmArchive& ar, const KxmTriangleSetArchiveForm& zForm)
{
    KXU_ASSERT(zForm.pzSet != NULL);
    ReadMultiSection(ar, *zForm.pzSet, zForm.bWithContents);
    // Reading does not bind section elements; ValidateEpSection has to follow once the element
    // list is in place.
    zForm.pzSet->ResetSequentialIndex();
    return ar;
}

} // namespace mox
