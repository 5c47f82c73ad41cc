// Feeds outside text to the polygon-set text reader, one line at a time
// as the reader's subclasses hand lines over.
#include "mox_model/polygon/KxmDefaultPolygonSet.h"
#include "mox_model/polygon/KxmPolygonSetTextReader.h"
#include "mox_utility/base/KxuException.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// Serves a borrowed byte buffer as newline-separated lines to the inherited set reader, then
// queries the filled set for its polygon indices. The buffer is not copied, so it must outlive the
// reader, and the position only moves forward, so a reader serves one pass.
class BufferTextReader : public mox::KxmPolygonSetTextReader {
public:
    BufferTextReader(const uint8_t* pData, size_t nSize) : m_pData(pData), m_nSize(nSize), m_nPos(0) {}
    bool ReadLine(char* acLine) override
    {
        if (m_nPos >= m_nSize)
            return false;
        const uint8_t* pEnd = static_cast<const uint8_t*>(std::memchr(m_pData + m_nPos, '\n', m_nSize - m_nPos));
        const size_t nEnd = pEnd != nullptr ? static_cast<size_t>(pEnd - m_pData) : m_nSize;
        // Keeps one byte for the closing zero; the rest of a longer line is dropped, not handed
        // over as the next line.
        const size_t n = std::min<size_t>(nEnd - m_nPos, LINE_SIZE - 1);
        std::memcpy(acLine, m_pData + m_nPos, n);
        acLine[n] = '\0';
        // Skips the newline. For "ab\ncd" the position becomes 3, then 6, past the size of 5, so
        // the end test needs >=.
        m_nPos = nEnd + 1;
        return true;
    }

private:
    const uint8_t* m_pData;
    size_t m_nSize;
    size_t m_nPos;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    try {
        BufferTextReader zReader(pData, nSize);
        mox::KxmDefaultPolygonSet zSet(2, 2);
        zReader.ReadPolygonSet(&zSet);
        // Reached only when the read did not throw.
        zSet.GetAllPolygonIndex(0, nullptr);
        zSet.GetAllExclusivePolygonIndex(6, 0, nullptr);
    } catch (const KxuException&) {
        // Refused input is the expected answer.
    }
    return 0;
}
