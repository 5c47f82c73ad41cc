/*
 * Replays a recorded sequence of adds and removes against a live container. The history is read as
 * groups of three words, and a map leads from each recorded index to the one the container
 * returned in this run, because the two need not agree. Removes go through that map, and added
 * contents come from a source that makes its zero bytes on demand.
 */
#include "mox_utility/storage/KxuFileContainerTestAid.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/file/KxuFile.h"
#include "mox_utility/storage/KxuFileContainer.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <locale>
#include <map>
#include <sstream>
#include <string>

namespace mox {

namespace {

// Reads a recorded number of a debug history.
uint64_t ParseHistoryNumber(const std::string& strValue)
{
    KXU_ASSERT(!strValue.empty());
    std::istringstream iss(strValue);
    // Keeps a global locale with digit grouping from accepting a number such as 1,000.
    iss.imbue(std::locale::classic());
    uint64_t iValue = 0;
    iss >> iValue;
    // The end is reached only when the whole word was consumed, so "12" passes and "12x" fails.
    KXU_ASSERT(!!iss && iss.eof());
    return iValue;
}

// A source of nSize zero bytes. A replayed "Add" may name any size, so its
// bytes are produced on the fly instead of being held in memory first.
class ZeroFile : public KxuFile {
public:
    explicit ZeroFile(uint64_t nSize) : m_nSize(nSize) {}

    uint64_t OnRead(void* pBuf, uint64_t nCount) override
    {
        // With size 10 and position 8, a request for 5 bytes yields 2. The comparison comes first
        // because the unsigned subtraction would wrap for a position past the end.
        const uint64_t n = m_nPosition < m_nSize ? std::min(nCount, m_nSize - m_nPosition) : 0;
        std::memset(pBuf, 0, static_cast<size_t>(n));
        m_nPosition += n;
        return n;
    }
    void OnWrite(const void*, uint64_t) override { KXU_THROW("ZeroFile is read only"); }
    int64_t OnSeek(int64_t iOffset, int32_t nFrom) override
    {
        // Unsigned addition wraps, so negative offsets move back: size 10 and -3 from the end give
        // 7.
        if (nFrom == FROM_BEGIN)
            m_nPosition = static_cast<uint64_t>(iOffset);
        else if (nFrom == FROM_CURRENT)
            m_nPosition += static_cast<uint64_t>(iOffset);
        else if (nFrom == FROM_END)
            m_nPosition = m_nSize + static_cast<uint64_t>(iOffset);
        return static_cast<int64_t>(m_nPosition);
    }
    int64_t OnGetPosition() override { return static_cast<int64_t>(m_nPosition); }
    void OnFlush() override {}
    int64_t OnGetLength() override { return static_cast<int64_t>(m_nSize); }

private:
    uint64_t m_nSize;
    uint64_t m_nPosition = 0;
};

} // namespace

void MogRepeatDebugHistory(KxuFileContainer* pzContainer, const char* acPath)
{
    KXU_GUARD("KxuFileContainer::RepeatDebugHistory", [&] {
        KXU_ASSERT(pzContainer != NULL);
        std::ifstream ifs(acPath != nullptr ? acPath : "");
        KXU_ASSERT(!ifs.fail());
        std::map<uint64_t, uint64_t> zFileIndexMap;
        for (;;) {
            // Fresh strings on each pass matter: a read at the end of the file leaves them
            // untouched, and reused ones would repeat the last command.
            std::string strCommand;
            std::string strFirst;
            std::string strSecond;
            ifs >> strCommand >> strFirst >> strSecond;
            if (strCommand == "Add") {
                const uint64_t iFile = ParseHistoryNumber(strFirst);
                const uint64_t nSize = ParseHistoryNumber(strSecond);
                // A recorded index may come back only after its Remove has erased it from the map.
                KXU_ASSERT(zFileIndexMap.find(iFile) == zFileIndexMap.end());
                ZeroFile zSource(nSize);
                zFileIndexMap[iFile] = pzContainer->AddFile(&zSource);
            } else if (strCommand == "Remove") {
                const uint64_t iFile = ParseHistoryNumber(strFirst);
                // Checked for form only; the value is not used.
                ParseHistoryNumber(strSecond);
                const auto itFound = zFileIndexMap.find(iFile);
                KXU_ASSERT(itFound != zFileIndexMap.end());
                pzContainer->RemoveFile(itFound->second);
                zFileIndexMap.erase(itFound);
            } else {
                if (ifs.eof() || ifs.bad())
                    break;
                KxuErrorLog::ErrorClear("KxuFileContainer::RepeatDebugHistory", 0, "invalid command", __FILE__,
                                        __LINE__);
            }
        }
    });
}

} // namespace mox
