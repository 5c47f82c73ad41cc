// A per-element column store: one row per element of a block whose count is
// known, any number of columns. A column has a type code (0 to 8, or
// KXM_EP_UNTYPED with a free value size) and a fixed value size; every cell
// has a flags byte (bit 0: a value is present, bits 1 to 7: a state 0 to
// 127) and, when present, its value bytes. A column costs nothing per row
// until its first cell is written.
//
// Nothing here throws: a failing operation calls the out-of-core failure
// hook and answers false (GetState 255, GetValue null). Only the archive
// operators throw, with the archive's own exception.
#ifndef KXM_EP_ADDITIONAL_DATA_H
#define KXM_EP_ADDITIONAL_DATA_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace mox {

class KxmArchive;

// The type code of a column whose value size is free.
constexpr uint32_t KXM_EP_UNTYPED = 0xFFFFFFFFu;

class KxmEpAdditionalData {
public:
    KxmEpAdditionalData();
    KxmEpAdditionalData(const KxmEpAdditionalData& other);
    KxmEpAdditionalData& operator=(const KxmEpAdditionalData& other);
    KxmEpAdditionalData(KxmEpAdditionalData&& other) noexcept;
    KxmEpAdditionalData& operator=(KxmEpAdditionalData&& other) noexcept;
    virtual ~KxmEpAdditionalData();

    // Bytes per value of a type code: 0 -> 0, 1 and 3 -> 4, 2 and 4 -> 8,
    // 5 and 7 -> 12, 6 and 8 -> 24; any other code gives 0 after the hook.
    static int32_t GetValueSizeOfType(uint32_t nType);

    uint32_t GetElementCount() const { return m_nElement; }
    // Column numbers in use or reserved (free slots included).
    uint32_t GetColumnCount() const { return static_cast<uint32_t>(m_vpColumn.size()); }

    // Defines column iColumn, which must equal the column count or name a
    // free slot; a typed column's size must be its type's. The element
    // count becomes nElement.
    bool AddColumn(uint32_t iColumn, uint32_t nType, int32_t nValueSize, uint32_t nElement);
    // The column keeps its number as a free slot.
    bool RemoveColumn(uint32_t iColumn);
    // Never calls the hook.
    bool IsColumnUsed(uint32_t iColumn) const;
    // Writes 9 (type) or 0 (size) first, then the value of a used column.
    bool GetColumnType(uint32_t iColumn, uint32_t* pnType) const;
    bool GetColumnValueSize(uint32_t iColumn, int32_t* pnValueSize) const;

    // Writes grow the column up to the row (rows beyond the element count
    // are kept but not read); reads need a row below the element count.
    bool SetValue(uint32_t iRow, uint32_t iColumn, const void* pValue);
    // Null without the hook when the cell holds no value.
    const uint8_t* GetValue(uint32_t iRow, uint32_t iColumn) const;
    // Sets the presence bit with the state; the value bytes stay.
    bool SetState(uint32_t iRow, uint32_t iColumn, uint32_t nState);
    // 255 when the cell holds no value.
    uint8_t GetState(uint32_t iRow, uint32_t iColumn) const;
    // Clears the cell's flags byte.
    bool UnsetElement(uint32_t iRow, uint32_t iColumn);
    // Every used column; false when any of them failed, after trying all.
    bool UnsetElementAll(uint32_t iRow);
    // Clears the state bits nMask (0 to 127) in every row of the column.
    bool ClearStateBits(uint32_t iColumn, uint32_t nMask);
    bool ClearColumnFlags(uint32_t iColumn);

    // New element count; nCapacity is a reserve hint in rows.
    bool Resize(uint32_t nElement, uint32_t nCapacity);
    // Row j takes source row aiSource[j] (rows outside the column stay
    // empty); the element count becomes the vector's length.
    bool Gather(const std::vector<int32_t>& aiSource);
    // State and value of one row of every column into the same column of
    // the target.
    bool CopyElementTo(KxmEpAdditionalData& target, uint32_t iFrom, uint32_t iTo) const;
    // The target becomes a deep copy.
    bool CopyTo(KxmEpAdditionalData& target) const;

    // Same shape, sizes, flags and values; type codes are not compared.
    bool IsEqual(const KxmEpAdditionalData& other) const;
    bool IsConsistent() const;
    bool HasSameColumnCount(const KxmEpAdditionalData& other) const;

    // ---- older call names, forwarding to the operations above ----
    static int32_t GetAttributeTypeSize(int32_t iType);
    uint64_t GetRowCount() const { return m_nElement; }
    bool ClearColumn(uint32_t iColumn) { return ClearColumnFlags(iColumn); }
    bool ClearColumnCodeBit(uint32_t iColumn, uint32_t iBit);
    void ClearRow(uint64_t iRow);
    bool GetValueSize(uint32_t iColumn, int32_t* pnSize) const;
    bool GetType(uint32_t iColumn, int32_t* piType) const;
    uint8_t GetCode(uint64_t iRow, uint32_t iColumn) const;
    bool SetCode(uint64_t iRow, uint32_t iColumn, int32_t iCode);
    bool ClearRowValue(uint64_t iRow, uint32_t iColumn);
    bool IsValid() const { return IsConsistent(); }
    // The archive form as bytes; Read leaves the store unchanged on failure.
    void Write(std::vector<uint8_t>& vBytes) const;
    bool Read(const uint8_t* pBytes, size_t nBytes);

private:
    struct Column;

    friend KxmArchive& operator<<(KxmArchive& ar, const KxmEpAdditionalData& zData);
    friend KxmArchive& operator>>(KxmArchive& ar, KxmEpAdditionalData& zData);

    // The used, consistent column, or null.
    Column* UsedColumn(uint32_t iColumn) const;
    void Grow(Column& zColumn, uint32_t iRow) const;

    uint32_t m_nElement;
    std::vector<std::unique_ptr<Column>> m_vpColumn;
};

// Element count, column count, then per column the type code, the value
// size, the flags bytes and the value bytes, each byte run after its length.
KxmArchive& operator<<(KxmArchive& ar, const KxmEpAdditionalData& zData);
// Replaces the table; a damaged form throws and leaves the table as it was.
KxmArchive& operator>>(KxmArchive& ar, KxmEpAdditionalData& zData);

} // namespace mox

#endif
