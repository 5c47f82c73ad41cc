// Feeds outside bytes to the CSV reader.
#include "mox_utility/file/KxuMemFile.h"
#include "mox_utility/misc/KxuCsvParser.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Parses the input from a memory file; the callbacks only add up field bytes and line ends, and
// the totals are never checked.
class Counter : public KxuCsvParser {
public:
    void OnField(const std::string& strText) override { m_nBytes += strText.size(); }
    void OnEndOfLine() override { ++m_nLines; }
    size_t m_nBytes = 0;
    size_t m_nLines = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    mox::KxuMemFile zFile(1024, nullptr);
    zFile.OnWrite(pData, nSize);
    // Rewinds after the write, so that parsing starts at the first byte.
    zFile.OnSeek(0, 0);
    Counter zParser;
    zParser.Parse(&zFile);
    return 0;
}
