/*
 * Turns the values of a polygon set into lines of text and back, one whole line at a time. Index
 * lists can span several lines, so they pass each line through a callback, and the code is not
 * tied to a file or stream. The polygon item writer combines these pieces: it gathers the size of
 * each loop first, because the item title must announce how many lines follow, then sends out
 * title, flags, sizes and keys in that order.
 */
#include "mox_model/polygon/KxmPolygonSetTextLine.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuLocale.h"

#include <algorithm>
#include <cinttypes>

namespace mox {

namespace {

// A count read from a text says nothing about what follows: reserve no more
// than this ahead and let the list grow with what is really read.
const int64_t INDEX_RESERVE_LIMIT = 4096;

} // namespace

const char* const KxmPolygonSetTextLine::ARRAY_END_LINE = "    9\n";
const char* const KxmPolygonSetTextLine::ELEMENT_END_LINE = "  99\n";

uint64_t KxmPolygonSetTextLine::CountIndexLines(int64_t n)
{
    // Rounds up to whole lines of four: 4 values give 7 / 4 = 1 line, 5 values give 8 / 4 = 2. It
    // must agree with WriteIndexList, because polygon titles announce their line count from it.
    return n > 0 ? static_cast<uint64_t>((n + 3) / 4) : 0;
}

void KxmPolygonSetTextLine::FormatElementTitle(char* acLine, const char* acCode, uint64_t nLine, int64_t iId)
{
    mog_sprintf(acLine, FORMAT_SIZE, "%8s %" PRIu64 " %" PRId64 "\n", acCode, nLine, iId);
}

void KxmPolygonSetTextLine::FormatSetHeader(char* acLine, int32_t iKind, int32_t eNormalVectorMode,
                                            int32_t eDataType, int32_t nRequiredIndexSize)
{
    mog_sprintf(acLine, FORMAT_SIZE, "%8" PRId32 "%8" PRId32 "%8" PRId32 "%8" PRId32 "\n", iKind, eNormalVectorMode,
                eDataType, nRequiredIndexSize);
}

void KxmPolygonSetTextLine::FormatArrayTitle(char* acLine, const char* acCode, uint64_t nItem)
{
    mog_sprintf(acLine, FORMAT_SIZE, "%8s %" PRIu64 "\n", acCode, nItem);
}

void KxmPolygonSetTextLine::FormatItemTitle(char* acLine, int64_t iKey, uint64_t nLine)
{
    mog_sprintf(acLine, FORMAT_SIZE, " %" PRId64 " %" PRIu64 "\n", iKey, nLine);
}

void KxmPolygonSetTextLine::FormatCoordinate(char* acLine, const KxmPolygonSetPoint& point)
{
    // Sixteen decimals give 17 significant digits, enough to restore a double exactly. The longest
    // finite value takes 24 characters, such as -1.2345678901234567E+100, so a width of 25 leaves
    // a blank for ScanCoordinate to split at.
    mog_sprintf(acLine, FORMAT_SIZE, "%25.16E%25.16E%25.16E\n", point[0], point[1], point[2]);
}

void KxmPolygonSetTextLine::FormatPolygonFlags(char* acLine, int32_t iFlags, int64_t nCount)
{
    mog_sprintf(acLine, FORMAT_SIZE, "%8" PRId32 " %" PRId64 "\n", iFlags, nCount);
}

void KxmPolygonSetTextLine::FormatCount(char* acLine, uint64_t nCount)
{
    mog_sprintf(acLine, FORMAT_SIZE, " %" PRIu64 "\n", nCount);
}

int KxmPolygonSetTextLine::ScanArrayTitle(const char* acLine, int32_t& iCode, uint64_t& nItem)
{
    return mog_sscanf(acLine, "%" SCNd32 " %" SCNu64, &iCode, &nItem);
}

int KxmPolygonSetTextLine::ScanItemTitle(const char* acLine, int64_t& iKey, uint64_t& nLine)
{
    return mog_sscanf(acLine, " %" SCNd64 " %" SCNu64, &iKey, &nLine);
}

int KxmPolygonSetTextLine::ScanCoordinate(const char* acLine, KxmPolygonSetPoint& point)
{
    return mog_sscanf(acLine, "%lf%lf%lf", &point[0], &point[1], &point[2]);
}

void KxmPolygonSetTextLine::WriteIndexList(const std::vector<int64_t>& vIndex, const Sink& fnLine)
{
    char acLine[FORMAT_SIZE];
    const size_t n = vIndex.size();
    // Six values run as i = 0 with 6 left, which takes the default branch and writes four, then i
    // = 4 with 2 left. An empty list sends no line.
    for (size_t i = 0; i < n; i += 4) {
        const int64_t* a = vIndex.data() + i;
        switch (n - i) {
        case 1: mog_sprintf(acLine, " %" PRId64 "\n", a[0]); break;
        case 2: mog_sprintf(acLine, " %" PRId64 " %" PRId64 "\n", a[0], a[1]); break;
        case 3: mog_sprintf(acLine, " %" PRId64 " %" PRId64 " %" PRId64 "\n", a[0], a[1], a[2]); break;
        default:
            // The widest line fits: four 20-character numbers, four blanks, the line feed and the
            // terminator make 86 of the 96 bytes.
            mog_sprintf(acLine, " %" PRId64 " %" PRId64 " %" PRId64 " %" PRId64 "\n", a[0], a[1], a[2], a[3]);
            break;
        }
        fnLine(acLine);
    }
}

int64_t KxmPolygonSetTextLine::ReadIndexList(int64_t n, std::vector<int64_t>& vIndex, const Source& fnNextLine)
{
    vIndex.clear();
    vIndex.reserve(static_cast<size_t>(std::min(std::max<int64_t>(n, 0), INDEX_RESERVE_LIMIT)));
    int64_t nLineRead = 0;
    // Every line read holds a value, so the text runs out long before the
    // product could overflow.
    while (4 * nLineRead < n) {
        const char* acLine = fnNextLine();
        int64_t a[4] = {0, 0, 0, 0};
        int aiEnd[4] = {0, 0, 0, 0};
        const int nRead = mog_sscanf(acLine, " %" SCNd64 "%n %" SCNd64 "%n %" SCNd64 "%n %" SCNd64 "%n", &a[0],
                                     &aiEnd[0], &a[1], &aiEnd[1], &a[2], &aiEnd[2], &a[3], &aiEnd[3]);
        // An empty line scans as EOF, a negative count that would make the insert below run
        // backwards; a line of plain text scans as 0.
        KXU_ASSERT(nRead > 0);
        vIndex.insert(vIndex.end(), a, a + nRead);
        // A broken line may hold more than four values: they are kept too,
        // so that the list comes out longer than its count and is refused
        // as a short one is, rather than losing them unseen.
        if (nRead == 4) {
            const char* p = acLine + aiEnd[3];
            int64_t iMore = 0;
            int nUsed = 0;
            while (mog_sscanf(p, " %" SCNd64 "%n", &iMore, &nUsed) == 1) {
                vIndex.push_back(iMore);
                p += nUsed;
            }
        }
        ++nLineRead;
        // A short line closes the list even when values are still due: with n = 8 and three values
        // on the first line, one line is read and the list ends with three.
        if (nRead < 4)
            break;
    }
    return nLineRead;
}

void KxmPolygonSetTextPolygonItem::Write(const KxmPolygonSet& set, int64_t iPolygon,
                                         const KxmPolygonSetTextLine::Sink& fnLine)
{
    const int64_t nLoop = set.GetAllLoopIndexInPolygon(iPolygon, 0, nullptr);
    m_vLoop.assign(static_cast<size_t>(nLoop > 0 ? nLoop : 0), 0);
    if (nLoop > 0)
        set.GetAllLoopIndexInPolygon(iPolygon, nLoop, m_vLoop.data());
    m_vLoopSize.clear();
    for (int64_t iLoop : m_vLoop)
        m_vLoopSize.push_back(set.GetAllTVertexIndexInLoop(iPolygon, iLoop, 0, nullptr));
    const bool bNormals = set.GetNormalVectorMode() == KXM_NORM_VEC_MODE_PER_TVERTEX;
    const int32_t iFlags = (bNormals ? 1 : 0) | (nLoop != 1 ? 2 : 0);
    // With exactly one loop the flags line carries that loop's vertex count and no size list
    // follows; otherwise it carries the loop count.
    const int64_t nCount = nLoop == 1 ? m_vLoopSize[0] : nLoop;

    // Counts the lines after the title: two loops of 5 and 3 vertices with normals need 1 for the
    // flags, 1 for the sizes and (2 + 1) * 2 for the keys, 8 in all. The text reader skips or
    // refuses by this number, so it must match what is written below.
    uint64_t nLine = 1 + (nLoop != 1 ? KxmPolygonSetTextLine::CountIndexLines(nLoop) : 0);
    for (int64_t n : m_vLoopSize)
        nLine += KxmPolygonSetTextLine::CountIndexLines(n) * (bNormals ? 2 : 1);
    char acLine[KxmPolygonSetTextLine::FORMAT_SIZE];
    KxmPolygonSetTextLine::FormatItemTitle(acLine, iPolygon, nLine);
    fnLine(acLine);
    KxmPolygonSetTextLine::FormatPolygonFlags(acLine, iFlags, nCount);
    fnLine(acLine);
    if (nLoop != 1)
        KxmPolygonSetTextLine::WriteIndexList(m_vLoopSize, fnLine);
    for (size_t l = 0; l < m_vLoop.size(); ++l) {
        const int64_t n = m_vLoopSize[l];
        m_vTVertex.assign(static_cast<size_t>(n > 0 ? n : 0), 0);
        if (n > 0)
            set.GetAllTVertexIndexInLoop(iPolygon, m_vLoop[l], n, m_vTVertex.data());
        m_vKey.clear();
        for (int64_t t : m_vTVertex)
            m_vKey.push_back(set.GetTVertexVertexIndex(iPolygon, m_vLoop[l], t));
        KxmPolygonSetTextLine::WriteIndexList(m_vKey, fnLine);
        if (bNormals) {
            // The vertex keys are already written, so the list can be reused; walking the same
            // t-vertices keeps each normal key at its vertex's position.
            m_vKey.clear();
            for (int64_t t : m_vTVertex)
                m_vKey.push_back(set.GetTVertexNormalVectorIndex(iPolygon, m_vLoop[l], t));
            KxmPolygonSetTextLine::WriteIndexList(m_vKey, fnLine);
        }
    }
}

} // namespace mox
