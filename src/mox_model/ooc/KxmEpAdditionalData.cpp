// Hot path of the triangle storage: optimised in every build type, so that
// debug builds still handle meshes of a million triangles in seconds.
#if defined(__GNUC__) && !defined(__clang__) && !defined(__OPTIMIZE__)
#pragma GCC optimize("O2")
#endif
#include "mox_model/ooc/KxmEpAdditionalData.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmArchiveException.h"
#include "mox_model/ooc/KxmEpErrorHook.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/file/KxuMemFile.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace mox {

struct KxmEpAdditionalData::Column {
    uint32_t nType = KXM_EP_UNTYPED;
    // -1: a free slot.
    int32_t nSize = -1;
    std::vector<uint8_t> vFlags;
    std::vector<uint8_t> vValues;

    size_t Size() const { return nSize > 0 ? static_cast<size_t>(nSize) : 0; }
    bool IsMaterialised() const { return !vFlags.empty(); }
    bool IsConsistent() const { return vValues.size() == Size() * vFlags.size(); }
};

namespace {

[[noreturn]] void ThrowDamaged()
{
    MogThrowArchiveException(KxmArchiveException::generic, std::string());
}

void WriteBytes(KxmArchive& ar, const std::vector<uint8_t>& v)
{
    ar.WriteCompactSize(v.size());
    if (!v.empty())
        ar.Write(v.data(), v.size());
}

// The length is checked against the bytes that remain before it sizes
// the vector.
void ReadBytes(KxmArchive& ar, std::vector<uint8_t>& v)
{
    const uint64_t n = ar.ReadCompactSize();
    ar.CheckRemaining(n, 1);
    v.resize(static_cast<size_t>(n));
    if (n != 0 && ar.Read(v.data(), n) != n)
        ThrowDamaged();
}

} // namespace

KxmEpAdditionalData::KxmEpAdditionalData() : m_nElement(0) {}

KxmEpAdditionalData::KxmEpAdditionalData(const KxmEpAdditionalData& other) : m_nElement(0)
{
    other.CopyTo(*this);
}

KxmEpAdditionalData& KxmEpAdditionalData::operator=(const KxmEpAdditionalData& other)
{
    if (this != &other)
        other.CopyTo(*this);
    return *this;
}

KxmEpAdditionalData::KxmEpAdditionalData(KxmEpAdditionalData&& other) noexcept
    : m_nElement(other.m_nElement), m_vpColumn(std::move(other.m_vpColumn))
{
    other.m_nElement = 0;
    other.m_vpColumn.clear();
}

KxmEpAdditionalData& KxmEpAdditionalData::operator=(KxmEpAdditionalData&& other) noexcept
{
    if (this != &other) {
        m_nElement = other.m_nElement;
        m_vpColumn = std::move(other.m_vpColumn);
        other.m_nElement = 0;
        other.m_vpColumn.clear();
    }
    return *this;
}

KxmEpAdditionalData::~KxmEpAdditionalData() = default;

int32_t KxmEpAdditionalData::GetValueSizeOfType(uint32_t nType)
{
    static const int32_t s_anSize[9] = {0, 4, 8, 4, 8, 12, 24, 12, 24};
    if (nType > 8) {
        MogCallEpErrorHook();
        return 0;
    }
    return s_anSize[nType];
}

KxmEpAdditionalData::Column* KxmEpAdditionalData::UsedColumn(uint32_t iColumn) const
{
    Column* pColumn = iColumn < m_vpColumn.size() ? m_vpColumn[iColumn].get() : nullptr;
    if (pColumn == nullptr || pColumn->nSize < 0 || !pColumn->IsConsistent())
        return nullptr;
    return pColumn;
}

// Materialises max(element count, row + 1) rows; a column that is already
// long enough stays as it is.
void KxmEpAdditionalData::Grow(Column& zColumn, uint32_t iRow) const
{
    const size_t n = std::max(static_cast<size_t>(m_nElement), static_cast<size_t>(iRow) + 1);
    if (zColumn.vFlags.size() >= n)
        return;
    zColumn.vFlags.resize(n, 0);
    zColumn.vValues.resize(n * zColumn.Size(), 0);
}

bool KxmEpAdditionalData::AddColumn(uint32_t iColumn, uint32_t nType, int32_t nValueSize, uint32_t nElement)
{
    if (nType != KXM_EP_UNTYPED && (nType > 8 || nValueSize != GetValueSizeOfType(nType)))
        return MogEpFail();
    // A negative size would make the column a free slot again.
    if (nValueSize < 0 || iColumn > m_vpColumn.size())
        return MogEpFail();
    if (iColumn == m_vpColumn.size())
        m_vpColumn.emplace_back(new Column());
    Column* pColumn = m_vpColumn[iColumn].get();
    if (pColumn == nullptr || pColumn->nSize != -1)
        return MogEpFail();
    m_nElement = nElement;
    pColumn->nType = nType;
    pColumn->nSize = nValueSize;
    std::vector<uint8_t>().swap(pColumn->vFlags);
    std::vector<uint8_t>().swap(pColumn->vValues);
    return true;
}

bool KxmEpAdditionalData::RemoveColumn(uint32_t iColumn)
{
    if (!IsColumnUsed(iColumn))
        return MogEpFail();
    Column& zColumn = *m_vpColumn[iColumn];
    zColumn.nSize = -1;
    std::vector<uint8_t>().swap(zColumn.vFlags);
    std::vector<uint8_t>().swap(zColumn.vValues);
    return true;
}

bool KxmEpAdditionalData::IsColumnUsed(uint32_t iColumn) const
{
    return iColumn < m_vpColumn.size() && m_vpColumn[iColumn] != nullptr && m_vpColumn[iColumn]->nSize >= 0;
}

bool KxmEpAdditionalData::GetColumnType(uint32_t iColumn, uint32_t* pnType) const
{
    if (pnType == nullptr)
        return MogEpFail();
    *pnType = 9;
    if (!IsColumnUsed(iColumn))
        return MogEpFail();
    *pnType = m_vpColumn[iColumn]->nType;
    return true;
}

bool KxmEpAdditionalData::GetColumnValueSize(uint32_t iColumn, int32_t* pnValueSize) const
{
    if (pnValueSize == nullptr)
        return MogEpFail();
    *pnValueSize = 0;
    if (!IsColumnUsed(iColumn))
        return MogEpFail();
    *pnValueSize = m_vpColumn[iColumn]->nSize;
    return true;
}

bool KxmEpAdditionalData::SetValue(uint32_t iRow, uint32_t iColumn, const void* pValue)
{
    Column* pColumn = pValue != nullptr ? UsedColumn(iColumn) : nullptr;
    if (pColumn == nullptr || pColumn->nSize == 0)
        return MogEpFail();
    Grow(*pColumn, iRow);
    std::memcpy(pColumn->vValues.data() + static_cast<size_t>(iRow) * pColumn->Size(), pValue, pColumn->Size());
    pColumn->vFlags[iRow] |= 1;
    return true;
}

const uint8_t* KxmEpAdditionalData::GetValue(uint32_t iRow, uint32_t iColumn) const
{
    Column* pColumn = UsedColumn(iColumn);
    if (pColumn == nullptr || pColumn->nSize == 0 || iRow >= m_nElement) {
        MogCallEpErrorHook();
        return nullptr;
    }
    if (pColumn->vFlags.size() < m_nElement || (pColumn->vFlags[iRow] & 1) == 0)
        return nullptr;
    return pColumn->vValues.data() + static_cast<size_t>(iRow) * pColumn->Size();
}

bool KxmEpAdditionalData::SetState(uint32_t iRow, uint32_t iColumn, uint32_t nState)
{
    Column* pColumn = nState <= 127 ? UsedColumn(iColumn) : nullptr;
    if (pColumn == nullptr)
        return MogEpFail();
    Grow(*pColumn, iRow);
    pColumn->vFlags[iRow] = static_cast<uint8_t>(nState * 2 + 1);
    return true;
}

uint8_t KxmEpAdditionalData::GetState(uint32_t iRow, uint32_t iColumn) const
{
    Column* pColumn = UsedColumn(iColumn);
    if (pColumn == nullptr || iRow >= m_nElement) {
        MogCallEpErrorHook();
        return 255;
    }
    if (pColumn->vFlags.size() < m_nElement)
        return 255;
    const uint8_t nFlags = pColumn->vFlags[iRow];
    return (nFlags & 1) != 0 ? static_cast<uint8_t>(nFlags >> 1) : 255;
}

bool KxmEpAdditionalData::UnsetElement(uint32_t iRow, uint32_t iColumn)
{
    Column* pColumn = UsedColumn(iColumn);
    if (pColumn == nullptr)
        return MogEpFail();
    if (iRow < pColumn->vFlags.size())
        pColumn->vFlags[iRow] = 0;
    return true;
}

bool KxmEpAdditionalData::UnsetElementAll(uint32_t iRow)
{
    bool bOk = true;
    for (uint32_t c = 0; c < m_vpColumn.size(); ++c) {
        if (IsColumnUsed(c) && !UnsetElement(iRow, c))
            bOk = false;
    }
    return bOk;
}

bool KxmEpAdditionalData::ClearStateBits(uint32_t iColumn, uint32_t nMask)
{
    Column* pColumn = nMask <= 127 ? UsedColumn(iColumn) : nullptr;
    if (pColumn == nullptr)
        return MogEpFail();
    const uint8_t nKeep = static_cast<uint8_t>(~(nMask * 2));
    for (uint8_t& nFlags : pColumn->vFlags)
        nFlags = static_cast<uint8_t>(nFlags & nKeep);
    return true;
}

bool KxmEpAdditionalData::ClearColumnFlags(uint32_t iColumn)
{
    Column* pColumn = UsedColumn(iColumn);
    if (pColumn == nullptr)
        return MogEpFail();
    std::fill(pColumn->vFlags.begin(), pColumn->vFlags.end(), 0);
    return true;
}

bool KxmEpAdditionalData::Resize(uint32_t nElement, uint32_t nCapacity)
{
    for (const std::unique_ptr<Column>& pColumn : m_vpColumn) {
        if (pColumn == nullptr)
            return MogEpFail();
        if (pColumn->nSize < 0)
            continue;
        if (!pColumn->IsConsistent())
            return MogEpFail();
        if (!pColumn->IsMaterialised())
            continue;
        if (pColumn->vFlags.size() < m_nElement)
            return MogEpFail();
        pColumn->vFlags.reserve(nCapacity);
        pColumn->vValues.reserve(static_cast<size_t>(nCapacity) * pColumn->Size());
        pColumn->vFlags.resize(nElement, 0);
        pColumn->vValues.resize(static_cast<size_t>(nElement) * pColumn->Size(), 0);
    }
    m_nElement = nElement;
    return true;
}

bool KxmEpAdditionalData::Gather(const std::vector<int32_t>& aiSource)
{
    if (aiSource.size() > UINT32_MAX)
        return MogEpFail();
    // Every column is checked before any changes, so that a refusal leaves
    // the table whole.
    for (const std::unique_ptr<Column>& pColumn : m_vpColumn) {
        if (pColumn == nullptr)
            return MogEpFail();
        if (pColumn->nSize < 0 || !pColumn->IsMaterialised())
            continue;
        if (!pColumn->IsConsistent() || pColumn->vFlags.size() < m_nElement)
            return MogEpFail();
    }
    const size_t k = aiSource.size();
    for (const std::unique_ptr<Column>& pColumn : m_vpColumn) {
        if (pColumn->nSize < 0 || !pColumn->IsMaterialised())
            continue;
        const size_t nSize = pColumn->Size();
        std::vector<uint8_t> vFlags(k, 0);
        std::vector<uint8_t> vValues(k * nSize, 0);
        for (size_t j = 0; j < k; ++j) {
            const int32_t i = aiSource[j];
            if (i < 0 || static_cast<size_t>(i) >= pColumn->vFlags.size())
                continue;
            vFlags[j] = pColumn->vFlags[static_cast<size_t>(i)];
            if (nSize != 0)
                std::memcpy(&vValues[j * nSize], &pColumn->vValues[static_cast<size_t>(i) * nSize], nSize);
        }
        pColumn->vFlags.swap(vFlags);
        pColumn->vValues.swap(vValues);
    }
    m_nElement = static_cast<uint32_t>(k);
    return true;
}

bool KxmEpAdditionalData::CopyElementTo(KxmEpAdditionalData& target, uint32_t iFrom, uint32_t iTo) const
{
    for (uint32_t c = 0; c < m_vpColumn.size(); ++c) {
        // Free slots hold nothing to copy.
        if (!IsColumnUsed(c))
            continue;
        const uint8_t nState = GetState(iFrom, c);
        if (nState != 255 && !target.SetState(iTo, c, nState))
            return MogEpFail();
        if (m_vpColumn[c]->nSize != 0) {
            const uint8_t* pValue = GetValue(iFrom, c);
            if (pValue != nullptr && !target.SetValue(iTo, c, pValue))
                return MogEpFail();
        }
    }
    return true;
}

bool KxmEpAdditionalData::CopyTo(KxmEpAdditionalData& target) const
{
    if (&target == this)
        return true;
    std::vector<std::unique_ptr<Column>> vpColumn(m_vpColumn.size());
    for (size_t c = 0; c < m_vpColumn.size(); ++c) {
        if (m_vpColumn[c] != nullptr)
            vpColumn[c].reset(new Column(*m_vpColumn[c]));
    }
    target.m_vpColumn.swap(vpColumn);
    target.m_nElement = m_nElement;
    return true;
}

bool KxmEpAdditionalData::IsEqual(const KxmEpAdditionalData& other) const
{
    if (m_vpColumn.size() != other.m_vpColumn.size() || m_nElement != other.m_nElement)
        return false;
    for (size_t c = 0; c < m_vpColumn.size(); ++c) {
        const Column* a = m_vpColumn[c].get();
        const Column* b = other.m_vpColumn[c].get();
        if (a == nullptr || b == nullptr) {
            if (a != b)
                return false;
            continue;
        }
        if (a->nSize != b->nSize || a->vValues != b->vValues || a->vFlags != b->vFlags)
            return false;
    }
    return true;
}

bool KxmEpAdditionalData::IsConsistent() const
{
    for (const std::unique_ptr<Column>& pColumn : m_vpColumn) {
        if (pColumn == nullptr || !pColumn->IsConsistent())
            return false;
        if (!pColumn->vValues.empty() && pColumn->vValues.size() < pColumn->Size() * m_nElement)
            return false;
    }
    return true;
}

bool KxmEpAdditionalData::HasSameColumnCount(const KxmEpAdditionalData& other) const
{
    return m_vpColumn.size() == other.m_vpColumn.size();
}

// ---- older call names ----

int32_t KxmEpAdditionalData::GetAttributeTypeSize(int32_t iType)
{
    return GetValueSizeOfType(static_cast<uint32_t>(iType));
}

bool KxmEpAdditionalData::ClearColumnCodeBit(uint32_t iColumn, uint32_t iBit)
{
    if (iBit > 6)
        return MogEpFail();
    return ClearStateBits(iColumn, 1u << iBit);
}

void KxmEpAdditionalData::ClearRow(uint64_t iRow)
{
    if (iRow <= UINT32_MAX)
        UnsetElementAll(static_cast<uint32_t>(iRow));
}

bool KxmEpAdditionalData::GetValueSize(uint32_t iColumn, int32_t* pnSize) const
{
    return IsColumnUsed(iColumn) && GetColumnValueSize(iColumn, pnSize);
}

bool KxmEpAdditionalData::GetType(uint32_t iColumn, int32_t* piType) const
{
    if (piType == nullptr)
        return false;
    uint32_t nType = 9;
    const bool bOk = IsColumnUsed(iColumn) && GetColumnType(iColumn, &nType);
    *piType = static_cast<int32_t>(bOk ? nType : 9u);
    return bOk;
}

uint8_t KxmEpAdditionalData::GetCode(uint64_t iRow, uint32_t iColumn) const
{
    if (iRow > UINT32_MAX) {
        MogCallEpErrorHook();
        return 255;
    }
    return GetState(static_cast<uint32_t>(iRow), iColumn);
}

bool KxmEpAdditionalData::SetCode(uint64_t iRow, uint32_t iColumn, int32_t iCode)
{
    if (iRow > UINT32_MAX || iCode < 0)
        return MogEpFail();
    return SetState(static_cast<uint32_t>(iRow), iColumn, static_cast<uint32_t>(iCode));
}

bool KxmEpAdditionalData::ClearRowValue(uint64_t iRow, uint32_t iColumn)
{
    if (iRow > UINT32_MAX)
        return IsColumnUsed(iColumn) || MogEpFail();
    return UnsetElement(static_cast<uint32_t>(iRow), iColumn);
}

void KxmEpAdditionalData::Write(std::vector<uint8_t>& vBytes) const
{
    KxuMemFile f(1024, nullptr);
    {
        KxmArchive ar(&f, KxmArchive::MODE_STORE, 4096);
        ar << *this;
        ar.Close();
    }
    const int64_t n = f.OnGetLength();
    vBytes.assign(static_cast<size_t>(n > 0 ? n : 0), 0);
    f.OnSeek(0, KxuFile::FROM_BEGIN);
    if (!vBytes.empty())
        f.OnRead(vBytes.data(), vBytes.size());
}

bool KxmEpAdditionalData::Read(const uint8_t* pBytes, size_t nBytes)
{
    if (pBytes == nullptr)
        return MogEpFail();
    try {
        KxuMemFile f(1024, nullptr);
        if (nBytes != 0)
            f.OnWrite(pBytes, nBytes);
        f.OnSeek(0, KxuFile::FROM_BEGIN);
        KxmArchive ar(&f, KxmArchive::MODE_LOAD, 4096);
        ar >> *this;
        return true;
    } catch (const KxuException&) {
        return MogEpFail();
    }
}

// ---- archive form ----

KxmArchive& operator<<(KxmArchive& ar, const KxmEpAdditionalData& zData)
{
    ar.WriteCompactSize(zData.m_nElement);
    ar.WriteCompactSize(zData.m_vpColumn.size());
    for (const std::unique_ptr<KxmEpAdditionalData::Column>& pColumn : zData.m_vpColumn) {
        if (pColumn == nullptr)
            ThrowDamaged();
        ar.WriteCompactUInt32(pColumn->nType);
        ar.WriteCompactUInt32(static_cast<uint32_t>(pColumn->nSize));
        WriteBytes(ar, pColumn->vFlags);
        WriteBytes(ar, pColumn->vValues);
    }
    return ar;
}

// A column whose sizes do not fit together would make every later cell
// operation fail, so it is refused here as a damaged form; the table
// changes only when the whole form has been read.
KxmArchive& operator>>(KxmArchive& ar, KxmEpAdditionalData& zData)
{
    // Read whole: cutting a wide count to 32 bits could make it match the
    // rows that follow.
    const uint64_t nWideElement = ar.ReadCompactSize();
    if (nWideElement > UINT32_MAX)
        ThrowDamaged();
    const uint32_t nElement = static_cast<uint32_t>(nWideElement);
    const uint64_t nColumn = ar.ReadCompactSize();
    // Each column takes at least one byte for each of its four items.
    ar.CheckRemaining(nColumn, 4);
    std::vector<std::unique_ptr<KxmEpAdditionalData::Column>> vpColumn(static_cast<size_t>(nColumn));
    for (std::unique_ptr<KxmEpAdditionalData::Column>& pColumn : vpColumn) {
        pColumn.reset(new KxmEpAdditionalData::Column());
        pColumn->nType = ar.ReadCompactUInt32();
        pColumn->nSize = static_cast<int32_t>(ar.ReadCompactUInt32());
        ReadBytes(ar, pColumn->vFlags);
        ReadBytes(ar, pColumn->vValues);
        const bool bFree = pColumn->nSize == -1;
        const bool bTypeOk = pColumn->nType == KXM_EP_UNTYPED ||
                             (pColumn->nType <= 8 && (bFree || pColumn->nSize == KxmEpAdditionalData::GetValueSizeOfType(pColumn->nType)));
        const bool bSizeOk = bFree ? pColumn->vFlags.empty() && pColumn->vValues.empty()
                                   : pColumn->nSize >= 0 && pColumn->IsConsistent() &&
                                         (!pColumn->IsMaterialised() || pColumn->vFlags.size() >= nElement);
        if (!bTypeOk || !bSizeOk)
            ThrowDamaged();
    }
    zData.m_vpColumn.swap(vpColumn);
    zData.m_nElement = nElement;
    return ar;
}

} // namespace mox
