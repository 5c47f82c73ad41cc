// The column forwarders of a section: each row owns an attribute holder
// (archived) and a work holder (scratch), both swappable.
#include "mox_model/ooc/KxmEpSection.h"

#include "mox_model/ooc/KxmEpAdditionalData.h"
#include "mox_model/ooc/KxmEpErrorHook.h"
#include "mox_model/ooc/KxmEpMultiSection.h"
#include "mox_model/ooc/KxmEpOutOfCoreAdditionalData.h"

namespace mox {

// Forwards column operations on a section row to the column holder for that row. Family 0 is the
// attribute holder and family 1 the work holder; the public methods differ mainly in which number
// they pass. Writers obtain the holder through HolderForWrite, which goes by way of the
// multi-section, while readers use HolderForRead, which looks straight into the section's own
// table. A missing holder becomes false, a null pointer or state 255, so callers must check the
// result before using it.
int32_t KxmEpSection::GetElementSize(uint32_t nType)
{
    return KxmEpAdditionalData::GetValueSizeOfType(nType);
}

// Asks the multi-section for the holder, so a section without one cannot be written even if it has
// columns to read. A bad row or missing multi-section calls the error hook here; a null from
// GetColumns is passed on without a further hook call.
KxmEpAdditionalData* KxmEpSection::HolderForWrite(int iFamily, uint32_t nRow)
{
    if (nRow > 2 || m_pMultiSection == nullptr) {
        MogCallEpErrorHook();
        return nullptr;
    }
    KxmEpOutOfCoreAdditionalData* pzHolder = m_pMultiSection->GetColumns(this, iFamily, nRow);
    return pzHolder != nullptr ? pzHolder->GetDataForWrite() : nullptr;
}

// Needs no multi-section: it reads m_apzColumns directly and does not create a holder that is
// absent. The row is tested before it is used as an index, so row 3 yields null and a hook call
// instead of a read past the three rows.
const KxmEpAdditionalData* KxmEpSection::HolderForRead(int iFamily, uint32_t nRow) const
{
    KxmEpOutOfCoreAdditionalData* pzHolder = nRow <= 2 ? m_apzColumns[iFamily][nRow] : nullptr;
    if (pzHolder == nullptr) {
        MogCallEpErrorHook();
        return nullptr;
    }
    return pzHolder->GetData();
}

bool KxmEpSection::AddAttributeColumn(uint32_t nRow, uint32_t iColumn, uint32_t nType)
{
    KxmEpAdditionalData* p = HolderForWrite(0, nRow);
    // The null test comes first, so GetSlotCount is not reached with a row above 2. The column is
    // sized for the slots the row has now, with the value size derived from the type.
    return p != nullptr && p->AddColumn(iColumn, nType, GetElementSize(nType), GetSlotCount(nRow));
}

bool KxmEpSection::AddWorkColumn(uint32_t nRow, uint32_t iColumn, int32_t nValueSize)
{
    KxmEpAdditionalData* p = HolderForWrite(1, nRow);
    // Work columns carry no type, so the caller supplies the value size that AddAttributeColumn
    // would look up.
    return p != nullptr && p->AddColumn(iColumn, KXM_EP_UNTYPED, nValueSize, GetSlotCount(nRow));
}

bool KxmEpSection::RemoveAttributeColumn(uint32_t nRow, uint32_t iColumn)
{
    KxmEpAdditionalData* p = HolderForWrite(0, nRow);
    return p != nullptr && p->RemoveColumn(iColumn);
}

bool KxmEpSection::RemoveWorkColumn(uint32_t nRow, uint32_t iColumn)
{
    KxmEpAdditionalData* p = HolderForWrite(1, nRow);
    return p != nullptr && p->RemoveColumn(iColumn);
}

const uint8_t* KxmEpSection::GetAttributeValue(uint32_t nRow, uint16_t iSlot, uint32_t iColumn) const
{
    const KxmEpAdditionalData* p = HolderForRead(0, nRow);
    return p != nullptr ? p->GetValue(iSlot, iColumn) : nullptr;
}

const uint8_t* KxmEpSection::GetWorkValue(uint32_t nRow, uint16_t iSlot, uint32_t iColumn) const
{
    const KxmEpAdditionalData* p = HolderForRead(1, nRow);
    return p != nullptr ? p->GetValue(iSlot, iColumn) : nullptr;
}

bool KxmEpSection::SetAttributeValue(uint32_t nRow, uint16_t iSlot, uint32_t iColumn, const void* pValue)
{
    KxmEpAdditionalData* p = HolderForWrite(0, nRow);
    return p != nullptr && p->SetValue(iSlot, iColumn, pValue);
}

bool KxmEpSection::SetWorkValue(uint32_t nRow, uint16_t iSlot, uint32_t iColumn, const void* pValue)
{
    KxmEpAdditionalData* p = HolderForWrite(1, nRow);
    return p != nullptr && p->SetValue(iSlot, iColumn, pValue);
}

uint8_t KxmEpSection::GetAttributeState(uint32_t nRow, uint16_t iSlot, uint32_t iColumn) const
{
    const KxmEpAdditionalData* p = HolderForRead(0, nRow);
    // 255 stands for "no holder" here, so it must stay distinct from the states callers expect to
    // read.
    return p != nullptr ? p->GetState(iSlot, iColumn) : 255;
}

uint8_t KxmEpSection::GetWorkState(uint32_t nRow, uint16_t iSlot, uint32_t iColumn) const
{
    const KxmEpAdditionalData* p = HolderForRead(1, nRow);
    return p != nullptr ? p->GetState(iSlot, iColumn) : 255;
}

bool KxmEpSection::SetAttributeState(uint32_t nRow, uint16_t iSlot, uint32_t iColumn, uint32_t nState)
{
    KxmEpAdditionalData* p = HolderForWrite(0, nRow);
    return p != nullptr && p->SetState(iSlot, iColumn, nState);
}

bool KxmEpSection::SetWorkState(uint32_t nRow, uint16_t iSlot, uint32_t iColumn, uint32_t nState)
{
    KxmEpAdditionalData* p = HolderForWrite(1, nRow);
    return p != nullptr && p->SetState(iSlot, iColumn, nState);
}

bool KxmEpSection::UnsetAttributeElement(uint32_t nRow, uint16_t iSlot, uint32_t iColumn)
{
    KxmEpAdditionalData* p = HolderForWrite(0, nRow);
    return p != nullptr && p->UnsetElement(iSlot, iColumn);
}

bool KxmEpSection::UnsetWorkElement(uint32_t nRow, uint16_t iSlot, uint32_t iColumn)
{
    KxmEpAdditionalData* p = HolderForWrite(1, nRow);
    return p != nullptr && p->UnsetElement(iSlot, iColumn);
}

bool KxmEpSection::ClearWorkColumnFlags(uint32_t nRow, uint32_t iColumn)
{
    KxmEpAdditionalData* p = HolderForWrite(1, nRow);
    return p != nullptr && p->ClearColumnFlags(iColumn);
}

bool KxmEpSection::GetAttributeColumnType(uint32_t nRow, uint32_t iColumn, uint32_t* pnType) const
{
    const KxmEpAdditionalData* p = HolderForRead(0, nRow);
    // Without a holder the call fails and *pnType is left untouched, so callers must not read it
    // after false.
    return p != nullptr ? p->GetColumnType(iColumn, pnType) : MogEpFail();
}

bool KxmEpSection::GetWorkColumnValueSize(uint32_t nRow, uint32_t iColumn, int32_t* pnValueSize) const
{
    const KxmEpAdditionalData* p = HolderForRead(1, nRow);
    return p != nullptr ? p->GetColumnValueSize(iColumn, pnValueSize) : MogEpFail();
}

} // namespace mox
