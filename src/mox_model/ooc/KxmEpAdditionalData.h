// A per-element column store: columns of a type code (0 to 8 typed, -1 raw)
// and a value size, with one state byte per row (bit 0: a value is present,
// bits 1 to 7: a 7-bit code) and one value per row. Rows grow on writes;
// a row never written reads as having no value.
#ifndef KXM_EP_ADDITIONAL_DATA_H
#define KXM_EP_ADDITIONAL_DATA_H

#include <cstddef>
#include <cstdint>
#include <vector>

namespace mox {

class KxmEpAdditionalData {
public:
    // The value size of a type code; 0 and the failure hook for a code
    // outside 0 to 8.
    static int32_t GetAttributeTypeSize(int32_t iType);

    uint32_t GetColumnCount() const { return static_cast<uint32_t>(m_vColumn.size()); }
    uint64_t GetRowCount() const { return m_nRow; }

    // The index must equal the column count or name a removed column.
    bool AddColumn(uint32_t iColumn, int32_t iType, int32_t nSize, uint64_t nRow);
    bool RemoveColumn(uint32_t iColumn);
    // Every row loses its value.
    bool ClearColumn(uint32_t iColumn);
    // Clears one bit of every row's code, keeping the present bit.
    bool ClearColumnCodeBit(uint32_t iColumn, uint32_t iBit);
    // Every live column loses the row's value.
    void ClearRow(uint64_t iRow);

    const uint8_t* GetValue(uint64_t iRow, uint32_t iColumn) const;
    bool GetValueSize(uint32_t iColumn, int32_t* pnSize) const;
    bool GetType(uint32_t iColumn, int32_t* piType) const;
    // The code, 255 when the row has no value.
    uint8_t GetCode(uint64_t iRow, uint32_t iColumn) const;
    bool SetValue(uint64_t iRow, uint32_t iColumn, const void* pValue);
    bool SetCode(uint64_t iRow, uint32_t iColumn, int32_t iCode);
    bool ClearRowValue(uint64_t iRow, uint32_t iColumn);
    // The raw state byte and value of a row, for copies between stores.
    uint8_t GetState(uint64_t iRow, uint32_t iColumn) const;
    bool SetState(uint64_t iRow, uint32_t iColumn, uint8_t nState, const uint8_t* pValue);

    bool IsEqual(const KxmEpAdditionalData& other) const;
    bool IsValid() const;

    // Byte form for swapping; Read checks every length against the bytes
    // that remain and leaves the store unchanged on failure.
    void Write(std::vector<uint8_t>& vBytes) const;
    bool Read(const uint8_t* pBytes, size_t nBytes);

private:
    struct Column {
        int32_t iType = -1;
        int32_t nSize = -1;
        std::vector<uint8_t> vState;
        std::vector<uint8_t> vValue;
    };

    bool IsLiveColumn(uint32_t iColumn) const;
    void Grow(Column& zColumn, uint64_t iRow);

    std::vector<Column> m_vColumn;
    uint64_t m_nRow = 0;
};

} // namespace mox

#endif
