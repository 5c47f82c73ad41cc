// Hot path of the triangle storage: optimised in every build type, so that
// debug builds still handle meshes of a million triangles in seconds.
#if defined(__GNUC__) && !defined(__clang__) && !defined(__OPTIMIZE__)
#pragma GCC optimize("O2")
#endif
#include "mox_model/ooc/KxmEpAdditionalData.h"

#include "mox_model/ooc/KxmEpErrorHook.h"

#include <algorithm>
#include <cstring>

namespace mox {

namespace {

// Row counts above this are not believed when read back.
constexpr uint64_t MAX_ROWS = uint64_t(1) << 32;

void PutU64(std::vector<uint8_t>& v, uint64_t n)
{
    for (int i = 0; i < 8; ++i)
        v.push_back(static_cast<uint8_t>(n >> (8 * i)));
}

bool GetU64(const uint8_t*& p, size_t& nLeft, uint64_t* pn)
{
    if (nLeft < 8)
        return false;
    uint64_t n = 0;
    for (int i = 0; i < 8; ++i)
        n |= static_cast<uint64_t>(p[i]) << (8 * i);
    p += 8;
    nLeft -= 8;
    *pn = n;
    return true;
}

} // namespace

int32_t KxmEpAdditionalData::GetAttributeTypeSize(int32_t iType)
{
    static const int32_t s_anSize[9] = {0, 4, 8, 4, 8, 12, 24, 12, 24};
    if (iType < 0 || iType > 8) {
        MogCallEpErrorHook();
        return 0;
    }
    return s_anSize[iType];
}

bool KxmEpAdditionalData::IsLiveColumn(uint32_t iColumn) const
{
    return iColumn < m_vColumn.size() && m_vColumn[iColumn].nSize >= 0;
}

void KxmEpAdditionalData::Grow(Column& zColumn, uint64_t iRow)
{
    if (iRow < zColumn.vState.size())
        return;
    const size_t n = static_cast<size_t>(iRow + 1);
    // Geometric growth: rows arrive one by one while a mesh is built.
    size_t nCap = zColumn.vState.capacity();
    if (nCap < n) {
        nCap = nCap + nCap / 5 > n ? nCap + nCap / 5 : n;
        zColumn.vState.reserve(nCap);
        zColumn.vValue.reserve(nCap * static_cast<size_t>(zColumn.nSize));
    }
    zColumn.vState.resize(n, 0);
    zColumn.vValue.resize(n * static_cast<size_t>(zColumn.nSize), 0);
    if (n > m_nRow)
        m_nRow = n;
}

bool KxmEpAdditionalData::AddColumn(uint32_t iColumn, int32_t iType, int32_t nSize, uint64_t nRow)
{
    const bool bIndexOk = iColumn == m_vColumn.size() || (iColumn < m_vColumn.size() && m_vColumn[iColumn].nSize < 0);
    const bool bTypeOk = iType == -1 ? nSize >= 0 : (iType >= 0 && iType < 9 && nSize == GetAttributeTypeSize(iType));
    if (!bIndexOk || !bTypeOk) {
        MogCallEpErrorHook();
        return false;
    }
    if (iColumn == m_vColumn.size())
        m_vColumn.emplace_back();
    Column& zColumn = m_vColumn[iColumn];
    zColumn = Column();
    zColumn.iType = iType;
    zColumn.nSize = nSize;
    if (nRow > m_nRow)
        m_nRow = nRow;
    return true;
}

bool KxmEpAdditionalData::RemoveColumn(uint32_t iColumn)
{
    if (!IsLiveColumn(iColumn)) {
        MogCallEpErrorHook();
        return false;
    }
    m_vColumn[iColumn] = Column();
    return true;
}

bool KxmEpAdditionalData::ClearColumn(uint32_t iColumn)
{
    if (!IsLiveColumn(iColumn)) {
        MogCallEpErrorHook();
        return false;
    }
    std::vector<uint8_t>& v = m_vColumn[iColumn].vState;
    std::fill(v.begin(), v.end(), 0);
    return true;
}

bool KxmEpAdditionalData::ClearColumnCodeBit(uint32_t iColumn, uint32_t iBit)
{
    if (!IsLiveColumn(iColumn) || iBit > 6) {
        MogCallEpErrorHook();
        return false;
    }
    const uint8_t nMask = static_cast<uint8_t>(~(1u << (iBit + 1)));
    for (uint8_t& n : m_vColumn[iColumn].vState)
        n = static_cast<uint8_t>(n & nMask);
    return true;
}

void KxmEpAdditionalData::ClearRow(uint64_t iRow)
{
    for (Column& zColumn : m_vColumn) {
        if (iRow < zColumn.vState.size())
            zColumn.vState[static_cast<size_t>(iRow)] = 0;
    }
}

const uint8_t* KxmEpAdditionalData::GetValue(uint64_t iRow, uint32_t iColumn) const
{
    if (!IsLiveColumn(iColumn)) {
        MogCallEpErrorHook();
        return nullptr;
    }
    const Column& zColumn = m_vColumn[iColumn];
    if (iRow >= zColumn.vState.size() || (zColumn.vState[static_cast<size_t>(iRow)] & 1) == 0)
        return nullptr;
    return zColumn.vValue.data() + static_cast<size_t>(iRow) * static_cast<size_t>(zColumn.nSize);
}

bool KxmEpAdditionalData::GetValueSize(uint32_t iColumn, int32_t* pnSize) const
{
    if (!IsLiveColumn(iColumn) || pnSize == nullptr)
        return false;
    *pnSize = m_vColumn[iColumn].nSize;
    return true;
}

bool KxmEpAdditionalData::GetType(uint32_t iColumn, int32_t* piType) const
{
    if (piType == nullptr)
        return false;
    if (!IsLiveColumn(iColumn)) {
        *piType = 9;
        return false;
    }
    *piType = m_vColumn[iColumn].iType;
    return true;
}

uint8_t KxmEpAdditionalData::GetCode(uint64_t iRow, uint32_t iColumn) const
{
    if (!IsLiveColumn(iColumn)) {
        MogCallEpErrorHook();
        return 255;
    }
    const Column& zColumn = m_vColumn[iColumn];
    if (iRow >= zColumn.vState.size())
        return 255;
    const uint8_t n = zColumn.vState[static_cast<size_t>(iRow)];
    return (n & 1) != 0 ? static_cast<uint8_t>(n >> 1) : 255;
}

uint8_t KxmEpAdditionalData::GetState(uint64_t iRow, uint32_t iColumn) const
{
    if (!IsLiveColumn(iColumn) || iRow >= m_vColumn[iColumn].vState.size())
        return 0;
    return m_vColumn[iColumn].vState[static_cast<size_t>(iRow)];
}

bool KxmEpAdditionalData::SetState(uint64_t iRow, uint32_t iColumn, uint8_t nState, const uint8_t* pValue)
{
    if (!IsLiveColumn(iColumn)) {
        MogCallEpErrorHook();
        return false;
    }
    Column& zColumn = m_vColumn[iColumn];
    if (nState == 0 && iRow >= zColumn.vState.size())
        return true;
    Grow(zColumn, iRow);
    zColumn.vState[static_cast<size_t>(iRow)] = nState;
    if (pValue != nullptr && zColumn.nSize > 0)
        std::memcpy(zColumn.vValue.data() + static_cast<size_t>(iRow) * static_cast<size_t>(zColumn.nSize), pValue,
                    static_cast<size_t>(zColumn.nSize));
    return true;
}

bool KxmEpAdditionalData::SetValue(uint64_t iRow, uint32_t iColumn, const void* pValue)
{
    if (!IsLiveColumn(iColumn) || m_vColumn[iColumn].nSize == 0 || pValue == nullptr) {
        MogCallEpErrorHook();
        return false;
    }
    Column& zColumn = m_vColumn[iColumn];
    Grow(zColumn, iRow);
    std::memcpy(zColumn.vValue.data() + static_cast<size_t>(iRow) * static_cast<size_t>(zColumn.nSize), pValue,
                static_cast<size_t>(zColumn.nSize));
    zColumn.vState[static_cast<size_t>(iRow)] |= 1;
    return true;
}

bool KxmEpAdditionalData::SetCode(uint64_t iRow, uint32_t iColumn, int32_t iCode)
{
    if (!IsLiveColumn(iColumn) || iCode < 0 || iCode > 127) {
        MogCallEpErrorHook();
        return false;
    }
    Column& zColumn = m_vColumn[iColumn];
    Grow(zColumn, iRow);
    zColumn.vState[static_cast<size_t>(iRow)] = static_cast<uint8_t>(iCode * 2 + 1);
    return true;
}

bool KxmEpAdditionalData::ClearRowValue(uint64_t iRow, uint32_t iColumn)
{
    if (!IsLiveColumn(iColumn)) {
        MogCallEpErrorHook();
        return false;
    }
    Column& zColumn = m_vColumn[iColumn];
    if (iRow < zColumn.vState.size())
        zColumn.vState[static_cast<size_t>(iRow)] = 0;
    return true;
}

bool KxmEpAdditionalData::IsEqual(const KxmEpAdditionalData& other) const
{
    if (m_vColumn.size() != other.m_vColumn.size())
        return false;
    for (size_t c = 0; c < m_vColumn.size(); ++c) {
        const Column& a = m_vColumn[c];
        const Column& b = other.m_vColumn[c];
        if (a.iType != b.iType || a.nSize != b.nSize)
            return false;
        const size_t n = std::max(a.vState.size(), b.vState.size());
        for (size_t r = 0; r < n; ++r) {
            const uint8_t sa = r < a.vState.size() ? a.vState[r] : 0;
            const uint8_t sb = r < b.vState.size() ? b.vState[r] : 0;
            if (sa != sb)
                return false;
            if ((sa & 1) != 0 && a.nSize > 0 &&
                std::memcmp(&a.vValue[r * static_cast<size_t>(a.nSize)], &b.vValue[r * static_cast<size_t>(b.nSize)],
                            static_cast<size_t>(a.nSize)) != 0)
                return false;
        }
    }
    return true;
}

bool KxmEpAdditionalData::IsValid() const
{
    for (const Column& zColumn : m_vColumn) {
        if (zColumn.nSize < 0)
            continue;
        if (zColumn.vValue.size() != zColumn.vState.size() * static_cast<size_t>(zColumn.nSize))
            return false;
        if (zColumn.iType >= 0 && zColumn.nSize != GetAttributeTypeSize(zColumn.iType))
            return false;
    }
    return true;
}

// Layout: row count, column count, then per column type, size, stored rows,
// the state bytes and the values (all integers 8 bytes little-endian).
void KxmEpAdditionalData::Write(std::vector<uint8_t>& vBytes) const
{
    vBytes.clear();
    PutU64(vBytes, m_nRow);
    PutU64(vBytes, m_vColumn.size());
    for (const Column& zColumn : m_vColumn) {
        PutU64(vBytes, static_cast<uint64_t>(static_cast<int64_t>(zColumn.iType)));
        PutU64(vBytes, static_cast<uint64_t>(static_cast<int64_t>(zColumn.nSize)));
        PutU64(vBytes, zColumn.vState.size());
        vBytes.insert(vBytes.end(), zColumn.vState.begin(), zColumn.vState.end());
        vBytes.insert(vBytes.end(), zColumn.vValue.begin(), zColumn.vValue.end());
    }
}

bool KxmEpAdditionalData::Read(const uint8_t* pBytes, size_t nBytes)
{
    const uint8_t* p = pBytes;
    size_t nLeft = nBytes;
    uint64_t nRow = 0, nColumn = 0;
    if (p == nullptr || !GetU64(p, nLeft, &nRow) || !GetU64(p, nLeft, &nColumn) || nRow > MAX_ROWS ||
        nColumn > nLeft / 24) {
        MogCallEpErrorHook();
        return false;
    }
    std::vector<Column> vColumn(static_cast<size_t>(nColumn));
    for (Column& zColumn : vColumn) {
        uint64_t iType = 0, nSize = 0, nStored = 0;
        if (!GetU64(p, nLeft, &iType) || !GetU64(p, nLeft, &nSize) || !GetU64(p, nLeft, &nStored)) {
            MogCallEpErrorHook();
            return false;
        }
        zColumn.iType = static_cast<int32_t>(static_cast<int64_t>(iType));
        zColumn.nSize = static_cast<int32_t>(static_cast<int64_t>(nSize));
        const bool bRemoved = zColumn.nSize < 0;
        if ((bRemoved && nStored != 0) || (!bRemoved && (nSize > 1024 || nStored > nRow)) ||
            (zColumn.iType < -1 || zColumn.iType > 8)) {
            MogCallEpErrorHook();
            return false;
        }
        const uint64_t nValueBytes = bRemoved ? 0 : nStored * nSize;
        if (nStored > nLeft || nValueBytes > nLeft - nStored) {
            MogCallEpErrorHook();
            return false;
        }
        zColumn.vState.assign(p, p + nStored);
        p += nStored;
        zColumn.vValue.assign(p, p + nValueBytes);
        p += nValueBytes;
        nLeft -= static_cast<size_t>(nStored + nValueBytes);
    }
    m_vColumn.swap(vColumn);
    m_nRow = nRow;
    return true;
}

} // namespace mox
