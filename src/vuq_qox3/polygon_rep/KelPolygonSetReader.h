// Reads the polygon-set text back into a default polygon set. The reader
// parses; the subclass hands over the lines. Item keys of the text are
// translated through key maps, so keys need not start at 1 nor be
// contiguous. Arrays of unknown codes are skipped item by item, and lines an
// item holds beyond those the reader needs are dropped.
#ifndef KEL_POLYGON_SET_READER_H
#define KEL_POLYGON_SET_READER_H

#include "mox_model/polygon/KxmPolygonSetTextLine.h"
#include "mox_model/polygon/KxmPolygonSetWriter.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include <cinttypes>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace mox {
class KxmDefaultPolygonSet;
}

namespace vuq {

// A count read from a file says nothing about what follows: reserve no more
// than this ahead and let the container grow with what is really read.
inline int64_t KelBoundedReserve(uint64_t nCount)
{
    const uint64_t nLimit = 65536;
    return static_cast<int64_t>(nCount < nLimit ? nCount : nLimit);
}

class KelPolygonSetReader {
public:
    typedef std::map<int64_t, int64_t> IndexMap;
    // Size of every line buffer, the terminator included.
    enum { LINE_BUFFER_SIZE = 83 };

    KelPolygonSetReader();
    KelPolygonSetReader(const KelPolygonSetReader&) = delete;
    KelPolygonSetReader& operator=(const KelPolygonSetReader&) = delete;

    // Copies the next line, its line feed included, into acLine
    // (LINE_BUFFER_SIZE bytes) and terminates it; false at the end.
    virtual bool ReadLine(char* acLine) = 0;
    virtual ~KelPolygonSetReader();

    // Reads one polygon-set element. pzOut receives the new set, or stays
    // as it is when the element holds no set (kind -1 or an element end).
    void ReadPolygonSet(std::unique_ptr<mox::KxmDefaultPolygonSet>& pzOut);
    // Reads the arrays of one set, up to and including the element end,
    // into the set; the group map receives file key -> group index. On a
    // failure the set keeps what was added.
    void ReadDefaultPolygonSet(mox::KxmDefaultPolygonSet* pzPolySet, IndexMap* pzPolygonGroupMap);

    // The steps the reading templates and the polygon sub file share.
    // The next line, or KxuRuntimeErrorWithMsg "ReadLine" when none is left.
    void ReadNextLine(char* acLine);
    void ReadExpectedEndCode(int32_t iCode);
    void SkipLine(uint64_t n);
    void SkipArray(int32_t iCode, uint64_t nCount);
    void SkipArrayItem(int64_t iKey, uint64_t nLine);
    // Exactly nCount values ("nValue == nCount"); returns the lines
    // read (see KxmPolygonSetTextLine::ReadIndexList).
    int64_t ReadIndexArray(int64_t nCount, std::vector<int64_t>& vIndex);
    static void ModifyIndexToMappedIndex(std::vector<int64_t>& vIndex, const IndexMap& zIndexMap);
    static void ParseArrayTitle(const char* acLine, int32_t& iCode, uint64_t& nCount);

private:
    void ReadArrayInDefaultPolygonSet(int32_t iCode, uint64_t nCount);
    void ReadVertex(int64_t iKey, uint64_t nLine);
    void ReadVector(int64_t iKey, uint64_t nLine);
    void ReadPolygon(int64_t iKey, uint64_t nLine);
    void ReadPolygonGroup(int64_t iKey, uint64_t nLine);
    void Forget();

    mox::KxmDefaultPolygonSet* m_pzPolySet; // not owned; null between reads
    IndexMap m_zVertexMap;
    IndexMap m_zVectorMap;
    IndexMap m_zPolygonMap;
    IndexMap* m_pzPolygonGroupMap;          // the caller's; null between reads
    std::set<int64_t> m_zLooplessPolygonKeys; // polygon items that added nothing
};

// Hands out the lines of a text given once.
class KelPolygonSetTextReader : public KelPolygonSetReader {
public:
    KelPolygonSetTextReader();
    // Keeps a copy and rewinds to the first line; "!zText.empty()".
    void SetPolygonSetText(const std::string& zText);
    // A line of LINE_BUFFER_SIZE characters or more with its line feed
    // fails ("iEndPos - m_iNextPos + 1 < LINE_BUFFER_SIZE").
    bool ReadLine(char* acLine) override;

private:
    std::string m_strText;
    size_t m_iNextPos;
};

// Reads lines until the element end (99); every other line is an array
// title handed to fnArray(reader, code, count). fnArray may be a member
// function pointer of the reader class.
template <class Reader, class ArrayFunction>
void ReadArraysInElement(Reader& zReader, ArrayFunction fnArray)
{
    KXU_GUARD("ReadArraysInElement", [&] {
        char acLine[KelPolygonSetReader::LINE_BUFFER_SIZE];
        for (;;) {
            zReader.ReadNextLine(acLine);
            int32_t iCode = 0;
            if (mog_sscanf(acLine, "%" SCNd32, &iCode) == 1 && iCode == mox::PSAF_CODE_END)
                return;
            uint64_t nCount = 0;
            KelPolygonSetReader::ParseArrayTitle(acLine, iCode, nCount);
            std::invoke(fnArray, zReader, iCode, nCount);
        }
    });
}

// Reads item titles until the array end (9), handing each to
// fnItem(reader, key, lines); the items read must be as many as the array
// title said.
template <class Reader, class ItemFunction>
void ReadArray(Reader& zReader, uint64_t nElementInTitle, ItemFunction fnItem)
{
    KXU_GUARD("ReadArray", [&] {
        char acLine[KelPolygonSetReader::LINE_BUFFER_SIZE];
        uint64_t nElementRead = 0;
        for (;;) {
            zReader.ReadNextLine(acLine);
            int64_t iKey = 0;
            uint64_t nLine = 0;
            const int iRcF = mox::KxmPolygonSetTextLine::ScanItemTitle(acLine, iKey, nLine);
            if (iRcF == 1 && iKey == mox::PSAF_CODE_ARRAY_END) {
                KXU_ASSERT(nElementRead == nElementInTitle);
                return;
            }
            KXU_ASSERT(iRcF == 2);
            ++nElementRead;
            std::invoke(fnItem, zReader, iKey, nLine);
        }
    });
}

} // namespace vuq

#endif
