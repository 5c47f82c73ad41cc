/*
 * Turns the line-based text of a polygon set back into a KxmDefaultPolygonSet, pulling its lines
 * one at a time from ReadLine of a subclass. ReadPolygonSet checks the title and header lines,
 * then ReadDefaultPolygonSet walks the arrays and sends each item to the method for its array
 * code. Vertices, vectors and polygons leave their file key and new index in key maps, and later
 * items look their references up there, so an array must come before the arrays that refer to it.
 * The maps last for one set. KelPolygonSetTextReader supplies the lines from a string.
 */
#include "vuq_qox3/polygon_rep/KelPolygonSetReader.h"

#include "mox_model/polygon/KxmDefaultPolygonSet.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include <algorithm>
#include <cstring>

using mox::KxmDefaultPolygonSet;
using mox::KxmPolygonSetPoint;
using mox::KxmPolygonSetTextLine;

namespace vuq {

namespace {

const char* const TOO_LARGE = "This polygon model is too large and this program cannot open it.";

} // namespace

KelPolygonSetReader::KelPolygonSetReader() : m_pzPolySet(nullptr), m_pzPolygonGroupMap(nullptr) {}

KelPolygonSetReader::~KelPolygonSetReader() = default;

void KelPolygonSetReader::ReadNextLine(char* acLine)
{
    acLine[0] = '\0';
    if (!ReadLine(acLine))
        throw KxuRuntimeErrorWithMsg("ReadLine", __FILE__, __LINE__);
    // Bounds the string even if a subclass filled all LINE_BUFFER_SIZE bytes; the scans that
    // follow rely on a terminator.
    acLine[LINE_BUFFER_SIZE - 1] = '\0';
}

void KelPolygonSetReader::ReadPolygonSet(std::unique_ptr<KxmDefaultPolygonSet>& pzOut)
{
    KXU_GUARD("KelPolygonSetReader::ReadPolygonSet", [&] {
        char acLine[LINE_BUFFER_SIZE];
        ReadNextLine(acLine);
        int32_t iType = 0;
        uint64_t nLine = 0;
        int64_t iId = 0;
        int iRcF = mog_sscanf(acLine, "%" SCNd32 " %" SCNu64 " %" SCNd64, &iType, &nLine, &iId);
        // A lone end code in place of a title means that there is no set here. A line that starts
        // with the end code but holds more values goes on to the checks below and fails there.
        if (iRcF == 1 && iType == mox::PSAF_CODE_END)
            return;
        KXU_ASSERT(iRcF == 3);
        KXU_ASSERT(iType == 10000);
        // The title counts the header lines. At least one is needed, and nLine - 1 further down
        // must not wrap around.
        KXU_ASSERT(nLine > 0);

        ReadNextLine(acLine);
        int32_t eNormalVectorMode = 0;
        int32_t eDataType = 0;
        // Compared as unsigned below, so that one test covers both ends: -1 turns into 4294967295
        // and is refused like 64, while 63 passes.
        int32_t nRequiredIndexSize = 0;
        iRcF = mog_sscanf(acLine, "%" SCNd32 "%" SCNd32 "%" SCNd32 "%" SCNd32, &iType, &eNormalVectorMode, &eDataType,
                          &nRequiredIndexSize);
        KXU_ASSERT(iRcF == 4);
        // Indices of 64 bits or more cannot be held; a negative size counts as such.
        if (static_cast<uint32_t>(nRequiredIndexSize) >= 64) {
            ax_ShowMessageString(AX_MESSAGE_ERROR, 1, TOO_LARGE);
            throw KxuRuntimeErrorWithMsg(TOO_LARGE, __FILE__, __LINE__);
        }
        // One header line has been read, so a title of "10000 2 0" drops one more. This comes
        // before the kind is looked at, because the end code of a null set stands behind all its
        // header lines.
        SkipLine(nLine - 1);
        // Kind -1 is a null set: no arrays may follow, only the element end.
        if (iType == -1) {
            ReadExpectedEndCode(mox::PSAF_CODE_END);
            return;
        }
        KXU_ASSERT(iType == 0);
        // A set has one of the three modes; any other value would make a set
        // that cannot be written again.
        KXU_ASSERT(eNormalVectorMode >= mox::KXM_NORM_VEC_MODE_PER_TVERTEX &&
                   eNormalVectorMode <= mox::KXM_NORM_VEC_MODE_NONE);
        // The data type of the header is derived again from the polygons added.
        std::unique_ptr<KxmDefaultPolygonSet> pzPolySet(
            new KxmDefaultPolygonSet(eNormalVectorMode, mox::KXM_UV_PARAM_MODE_NONE));
        // Filled because ReadDefaultPolygonSet demands a map, then dropped. A caller that needs
        // the group keys calls that method directly.
        IndexMap zGroupMap;
        ReadDefaultPolygonSet(pzPolySet.get(), &zGroupMap);
        // Handed over only once the element end was read. An exception in the arrays frees the
        // half-filled set and leaves pzOut untouched.
        pzOut = std::move(pzPolySet);
    });
}

// Drops the pointers and key maps of a read. Neither the set nor the content of the group map is
// touched, since both belong to the caller and are the result.
void KelPolygonSetReader::Forget()
{
    m_pzPolySet = nullptr;
    m_pzPolygonGroupMap = nullptr;
    m_zVertexMap.clear();
    m_zVectorMap.clear();
    m_zPolygonMap.clear();
    m_zLooplessPolygonKeys.clear();
}

void KelPolygonSetReader::ReadDefaultPolygonSet(KxmDefaultPolygonSet* pzPolySet, IndexMap* pzPolygonGroupMap)
{
    KXU_GUARD("KelPolygonSetReader::ReadDefaultPolygonSet", [&] {
        KXU_ASSERT(pzPolySet != 0);
        KXU_ASSERT(pzPolygonGroupMap != 0);
        Forget();
        m_pzPolySet = pzPolySet;
        m_pzPolygonGroupMap = pzPolygonGroupMap;
        m_pzPolygonGroupMap->clear();
        // The keys of one set never meet those of another, whatever way out.
        struct ForgetOnExit {
            KelPolygonSetReader* p;
            ~ForgetOnExit() { p->Forget(); }
        } zForget{this};
        // Comes back after consuming the element end, so the next read starts at the line behind
        // this element.
        ReadArraysInElement(*this, &KelPolygonSetReader::ReadArrayInDefaultPolygonSet);
    });
}

// Picks the item reader for an array code. ReadArray consumes the items and the array end in each
// case, which leaves the next array title as the following line.
void KelPolygonSetReader::ReadArrayInDefaultPolygonSet(int32_t iCode, uint64_t nCount)
{
    KXU_GUARD("KelPolygonSetReader::ReadArrayInDefaultPolygonSet", [&] {
        // Limits only the memory set aside: a title count of 1000000 reserves 65536, while
        // ReadArray still gets the full count to compare with the items found.
        const int64_t nReserve = KelBoundedReserve(nCount);
        switch (iCode) {
        case mox::PSAF_CODE_VERTEX_ARRAY:
            m_pzPolySet->ReserveVertex(nReserve);
            ReadArray(*this, nCount, &KelPolygonSetReader::ReadVertex);
            break;
        case mox::PSAF_CODE_VECTOR_ARRAY:
            m_pzPolySet->ReserveVector(nReserve);
            ReadArray(*this, nCount, &KelPolygonSetReader::ReadVector);
            break;
        case mox::PSAF_CODE_POLYGON_ARRAY:
            // Estimates three corners for each polygon, so 2 polygons reserve 6. Larger polygons
            // and inner loops go beyond the estimate.
            m_pzPolySet->ReserveTVertex(3 * nReserve);
            ReadArray(*this, nCount, &KelPolygonSetReader::ReadPolygon);
            break;
        case mox::PSAF_CODE_POLYGON_GROUP_ARRAY:
            m_pzPolySet->ReservePolygonGroup(nReserve);
            ReadArray(*this, nCount, &KelPolygonSetReader::ReadPolygonGroup);
            break;
        default: SkipArray(iCode, nCount); break;
        }
    });
}

// Ties the file key to the index that AddVertex returns: keys 30, 10 and -7 in this order become
// vertices 1, 2 and 3. A repeated key then means the later vertex, while the earlier one stays in
// the set.
void KelPolygonSetReader::ReadVertex(int64_t iKey, uint64_t nLine)
{
    KXU_GUARD("KelPolygonSetReader::ReadVertex", [&] {
        KXU_ASSERT(nLine > 0);
        char acLine[LINE_BUFFER_SIZE];
        ReadNextLine(acLine);
        KxmPolygonSetPoint point{0.0, 0.0, 0.0};
        const int iRcF = KxmPolygonSetTextLine::ScanCoordinate(acLine, point);
        KXU_ASSERT(iRcF == 3);
        m_zVertexMap[iKey] = m_pzPolySet->AddVertex(point);
        SkipLine(nLine - 1);
    });
}

// Works like ReadVertex but fills a map of its own, so a vector and a vertex may have the same
// key. ReadPolygon looks up its normals there.
void KelPolygonSetReader::ReadVector(int64_t iKey, uint64_t nLine)
{
    KXU_GUARD("KelPolygonSetReader::ReadVector", [&] {
        KXU_ASSERT(nLine > 0);
        char acLine[LINE_BUFFER_SIZE];
        ReadNextLine(acLine);
        KxmPolygonSetPoint vector{0.0, 0.0, 0.0};
        const int iRcF = KxmPolygonSetTextLine::ScanCoordinate(acLine, vector);
        KXU_ASSERT(iRcF == 3);
        m_zVectorMap[iKey] = m_pzPolySet->AddVector(vector);
        SkipLine(nLine - 1);
    });
}

// The flags line alone is a whole item: a polygon of no loops (or one loop
// of no vertices) carries no index line, so one line is the least an item
// can have. A polygon of no loops, as older writers left in the text, adds
// nothing; its key is dropped from the groups that name it.
void KelPolygonSetReader::ReadPolygon(int64_t iKey, uint64_t nLine)
{
    KXU_GUARD("KelPolygonSetReader::ReadPolygon", [&] {
        KXU_ASSERT(nLine > 0);
        char acLine[LINE_BUFFER_SIZE];
        ReadNextLine(acLine);
        int32_t iFlags = 0;
        int64_t nCount = 0;
        const int iRcF = mog_sscanf(acLine, "%" SCNd32 " %" SCNd64, &iFlags, &nCount);
        KXU_ASSERT(iRcF == 2);
        uint64_t nLineRead = 1;
        // Bit 1 puts a list of normals behind the vertex list of each loop. Bit 2 makes nCount a
        // number of loops, whose sizes come next, instead of the vertex count of a single loop.
        // Flags 3 with count 2 and sizes "4 2" take 1 + 1 + 2 + 2 = 6 lines.
        const bool bNormals = (iFlags & 1) != 0;
        std::vector<int64_t> vLoopSize;
        if ((iFlags & 2) == 0) {
            // A negative count gets through here and is stopped by the check of nSize in the loop
            // below.
            vLoopSize.assign(1, nCount);
        } else {
            KXU_ASSERT(nCount >= 0);
            nLineRead += static_cast<uint64_t>(ReadIndexArray(nCount, vLoopSize));
            // A later item under the same key wins, as in every key map.
            if (vLoopSize.empty()) {
                // ReadPolygonGroup needs to tell such a key from an unknown one, which is an
                // error.
                m_zLooplessPolygonKeys.insert(iKey);
                m_zPolygonMap.erase(iKey);
            }
        }
        std::vector<int64_t> vVertex;
        std::vector<int64_t> vNormal;
        bool bFirst = true;
        for (int64_t nSize : vLoopSize) {
            KXU_ASSERT(nSize >= 0);
            nLineRead += static_cast<uint64_t>(ReadIndexArray(nSize, vVertex));
            ModifyIndexToMappedIndex(vVertex, m_zVertexMap);
            if (bNormals) {
                nLineRead += static_cast<uint64_t>(ReadIndexArray(nSize, vNormal));
                ModifyIndexToMappedIndex(vNormal, m_zVectorMap);
                // Each polygon vertex has its normal, no more and no fewer.
                KXU_ASSERT(vNormal.size() == vVertex.size());
            }
            // The set wants arrays even for a loop without vertices.
            int64_t iNone = 0;
            const int64_t n = static_cast<int64_t>(vVertex.size());
            const int64_t* aiVertex = n > 0 ? vVertex.data() : &iNone;
            const int64_t* aiNormal = bNormals ? (n > 0 ? vNormal.data() : &iNone) : nullptr;
            // The first loop creates the polygon and the others are attached to the polygon added
            // last, so nothing else may add a polygon in between.
            if (bFirst) {
                m_zPolygonMap[iKey] = m_pzPolySet->AddPolygon(n, aiVertex, aiNormal, nullptr);
                m_zLooplessPolygonKeys.erase(iKey);
            } else {
                m_pzPolySet->AddInnerLoopToLastPolygon(n, aiVertex, aiNormal, nullptr);
            }
            bFirst = false;
        }
        // Must come before the subtraction, which is unsigned: 1 titled line with 2 read would
        // otherwise ask SkipLine for a huge number of lines.
        KXU_ASSERT(nLineRead <= nLine);
        SkipLine(nLine - nLineRead);
    });
}

// The count line alone is the whole item of an empty group.
void KelPolygonSetReader::ReadPolygonGroup(int64_t iKey, uint64_t nLine)
{
    KXU_GUARD("KelPolygonSetReader::ReadPolygonGroup", [&] {
        KXU_ASSERT(nLine > 0);
        char acLine[LINE_BUFFER_SIZE];
        ReadNextLine(acLine);
        uint64_t nPolygon = 0;
        const int nRead = mog_sscanf(acLine, " %" SCNu64, &nPolygon);
        KXU_ASSERT(nRead == 1);
        // A larger count would turn negative in the cast below.
        KXU_ASSERT(nPolygon <= static_cast<uint64_t>(INT64_MAX));
        std::vector<int64_t> vPolygon;
        // The line count follows the keys as they stand in the text, so it is taken before any are
        // removed from vPolygon.
        const uint64_t nLineRead = 1 + static_cast<uint64_t>(ReadIndexArray(static_cast<int64_t>(nPolygon), vPolygon));
        // Has to run before the mapping, which fails on a key that m_zPolygonMap does not hold.
        // Order and repeated keys of the remaining polygons are kept.
        vPolygon.erase(std::remove_if(vPolygon.begin(), vPolygon.end(),
                                      [&](int64_t i) { return m_zLooplessPolygonKeys.count(i) != 0; }),
                       vPolygon.end());
        ModifyIndexToMappedIndex(vPolygon, m_zPolygonMap);
        (*m_pzPolygonGroupMap)[iKey] = m_pzPolySet->AddPolygonGroup(vPolygon);
        KXU_ASSERT(nLineRead <= nLine);
        SkipLine(nLine - nLineRead);
    });
}

int64_t KelPolygonSetReader::ReadIndexArray(int64_t nCount, std::vector<int64_t>& vIndex)
{
    return KXU_GUARD("KelPolygonSetReader::ReadIndexArray", [&] {
        char acLine[LINE_BUFFER_SIZE];
        // The callback refills one buffer, so a pointer it returned is good only until its next
        // call.
        const int64_t nLineRead = KxmPolygonSetTextLine::ReadIndexList(nCount, vIndex, [&]() -> const char* {
            ReadNextLine(acLine);
            return acLine;
        });
        // Lines that give more or fewer values than the count are broken:
        // the values would land in the next loop or be missing from this one.
        const int64_t nValue = static_cast<int64_t>(vIndex.size());
        KXU_ASSERT(nValue == nCount);
        return nLineRead;
    });
}

// Replaces file keys by set indices in place. On an unknown key it fails with the entries before
// that one already replaced, so the vector is of no use afterwards.
void KelPolygonSetReader::ModifyIndexToMappedIndex(std::vector<int64_t>& vIndex, const IndexMap& zIndexMap)
{
    KXU_GUARD("KelPolygonSetReader::ModifyIndexToMappedIndex", [&] {
        for (int64_t& i : vIndex) {
            const IndexMap::const_iterator itFound = zIndexMap.find(i);
            KXU_ASSERT(itFound != zIndexMap.end());
            i = itFound->second;
        }
    });
}

// Needs both values of the title: "10120" alone yields one and fails.
void KelPolygonSetReader::ParseArrayTitle(const char* acLine, int32_t& iCode, uint64_t& nCount)
{
    KXU_GUARD("KelPolygonSetReader::ParseArrayTitle", [&] {
        const int iRcF = KxmPolygonSetTextLine::ScanArrayTitle(acLine, iCode, nCount);
        KXU_ASSERT(iRcF == 2);
    });
}

// Looks at the first value of the line only; whatever follows it is not checked.
void KelPolygonSetReader::ReadExpectedEndCode(int32_t iCode)
{
    KXU_GUARD("KelPolygonSetReader::ReadExpectedEndCode", [&] {
        char acLine[LINE_BUFFER_SIZE];
        ReadNextLine(acLine);
        int32_t iEndCode = 0;
        const int iRcF = mog_sscanf(acLine, "%" SCNd32, &iEndCode);
        KXU_ASSERT(iRcF == 1);
        KXU_ASSERT(iEndCode == iCode);
    });
}

void KelPolygonSetReader::SkipLine(uint64_t n)
{
    KXU_GUARD("KelPolygonSetReader::SkipLine", [&] {
        char acLine[LINE_BUFFER_SIZE];
        // Every line must be there: a count beyond the text ends in "ReadLine".
        for (uint64_t i = 0; i < n; ++i)
            ReadNextLine(acLine);
    });
}

// Goes through ReadArray, so an array that is skipped must still hold as many items as its title
// says and close with an array end.
void KelPolygonSetReader::SkipArray(int32_t /*iCode*/, uint64_t nCount)
{
    KXU_GUARD("KelPolygonSetReader::SkipArray",
              [&] { ReadArray(*this, nCount, &KelPolygonSetReader::SkipArrayItem); });
}

// Has the parameters of the other item readers so that ReadArray can call it the same way. An item
// of 0 lines reads nothing.
void KelPolygonSetReader::SkipArrayItem(int64_t /*iKey*/, uint64_t nLine)
{
    KXU_GUARD("KelPolygonSetReader::SkipArrayItem", [&] { SkipLine(nLine); });
}

KelPolygonSetTextReader::KelPolygonSetTextReader() : m_iNextPos(0) {}

void KelPolygonSetTextReader::SetPolygonSetText(const std::string& zText)
{
    KXU_GUARD("KelPolygonSetTextReader::SetPolygonSetText", [&] {
        KXU_ASSERT(!zText.empty());
        m_strText = zText;
        m_iNextPos = 0;
    });
}

bool KelPolygonSetTextReader::ReadLine(char* acLine)
{
    return KXU_GUARD("KelPolygonSetTextReader::ReadLine", [&] {
        if (m_iNextPos >= m_strText.size())
            return false;
        size_t iEndPos = m_strText.find('\n', m_iNextPos);
        // The last line may lack its line feed; it then runs to the last character of the text.
        if (iEndPos == std::string::npos)
            iEndPos = m_strText.size() - 1;
        // With its line feed a line may have 82 characters at most, which leaves the last of the
        // 83 bytes for the terminator. The check stands before the copy, and a failure leaves the
        // position where it was.
        KXU_ASSERT(iEndPos - m_iNextPos + 1 < LINE_BUFFER_SIZE);
        const size_t n = iEndPos - m_iNextPos + 1;
        std::memcpy(acLine, m_strText.data() + m_iNextPos, n);
        acLine[n] = '\0';
        m_iNextPos = iEndPos + 1;
        return true;
    });
}

} // namespace vuq
