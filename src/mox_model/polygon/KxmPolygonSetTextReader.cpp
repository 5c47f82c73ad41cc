/*
 * Parses the line form of a polygon set through the operations the base reader drives: header,
 * array titles, items and end codes. Lines come one at a time through NextLine, which raises when
 * the text ends. Item titles carry the number of lines that follow, and lines a parse step does
 * not use are skipped. For polygons this count is shared state: ParsePolygonTitle sets it, the
 * index array reads add to it, and SkipLastOfPolygon must come last to settle the difference.
 */
#include "mox_model/polygon/KxmPolygonSetTextReader.h"

#include "mox_model/polygon/KxmPolygonSetTextLine.h"
#include "mox_model/polygon/KxmPolygonSetWriter.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include <algorithm>
#include <cinttypes>

namespace mox {

namespace {

// The line form does not say how much follows: reserve no more than this
// ahead and let the arrays grow with what is really read.
const int64_t TEXT_RESERVE_LIMIT = 4096;

} // namespace

KxmPolygonSetTextReader::KxmPolygonSetTextReader()
    : m_nLineInPolygon(0), m_nReadLineInPolygon(0), m_bSetEndedInHeader(false)
{
}

KxmPolygonSetTextReader::~KxmPolygonSetTextReader() = default;

// The byte size has no meaning in text and is ignored, so a count is only limited: 10 stays 10,
// 1000000 becomes 4096. A count that is too high shows later, when NextLine runs out of lines.
int64_t KxmPolygonSetTextReader::CheckItemsRemain(int64_t nCount, uint64_t)
{
    KXU_ASSERT(nCount >= 0);
    return std::min(nCount, TEXT_RESERVE_LIMIT);
}

void KxmPolygonSetTextReader::NextLine(char* acLine)
{
    // The buffer must have LINE_SIZE bytes. Ending it before and after the read keeps the scans
    // inside it even if ReadLine leaves it untouched or fills it completely.
    acLine[0] = '\0';
    if (!ReadLine(acLine))
        KXU_THROW("ReadLine");
    acLine[LINE_SIZE - 1] = '\0';
}

void KxmPolygonSetTextReader::SkipLine(uint64_t n)
{
    KXU_GUARD("KxmPolygonSetTextReader::SkipLine", [&] {
        char acLine[LINE_SIZE];
        // Every line must be there: a count beyond the text ends in "ReadLine".
        for (uint64_t i = 0; i < n; ++i)
            NextLine(acLine);
    });
}

void KxmPolygonSetTextReader::ReadPolygonSetHeader(int32_t& eNormalVectorMode, int32_t& eDataType,
                                                   uint32_t& nRequiredIndexSize)
{
    KXU_GUARD("KxmPolygonSetTextReader::ReadPolygonSetHeader", [&] {
        m_bSetEndedInHeader = false;
        char acLine[LINE_SIZE];
        NextLine(acLine);
        int32_t iType = 0;
        uint64_t nLine = 0;
        int64_t iIdentifier = 0;
        int iRcF = mog_sscanf(acLine, "%" SCNd32 " %" SCNu64 " %" SCNd64, &iType, &nLine, &iIdentifier);
        // A lone end code closes the set at once; the three output values are then left as the
        // caller set them.
        if (iRcF == 1 && iType == PSAF_CODE_END) {
            m_bSetEndedInHeader = true;
            return;
        }
        KXU_ASSERT(iRcF == 3);
        KXU_ASSERT(iType == 10000);
        // A count of 0 would wrap to 2^64 - 1 in the SkipLine call below.
        KXU_ASSERT(nLine > 0);
        NextLine(acLine);
        int32_t aiValue[4] = {0, 0, 0, 0};
        iRcF = mog_sscanf(acLine, "%" SCNd32 "%" SCNd32 "%" SCNd32 "%" SCNd32, &aiValue[0], &aiValue[1], &aiValue[2],
                          &aiValue[3]);
        KXU_ASSERT(iRcF == 4);
        eNormalVectorMode = aiValue[1];
        eDataType = aiValue[2];
        nRequiredIndexSize = static_cast<uint32_t>(aiValue[3]);
        SkipLine(nLine - 1);
    });
}

bool KxmPolygonSetTextReader::ParseArrayTitle(int32_t& iCode, int64_t& nCount)
{
    return KXU_GUARD("KxmPolygonSetTextReader::ParseArrayTitle", [&] {
        char acLine[LINE_SIZE];
        NextLine(acLine);
        int32_t iFirst = 0;
        // The end line need not have a count, so it must be recognised before the two-field scan,
        // which would refuse it.
        if (mog_sscanf(acLine, "%" SCNd32, &iFirst) == 1 && iFirst == PSAF_CODE_END)
            return false;
        uint64_t n = 0;
        const int iRcF = KxmPolygonSetTextLine::ScanArrayTitle(acLine, iCode, n);
        KXU_ASSERT(iRcF == 2);
        nCount = static_cast<int64_t>(n);
        return true;
    });
}

void KxmPolygonSetTextReader::ReadExpectedEndCode(int32_t iCode)
{
    KXU_GUARD("KxmPolygonSetTextReader::ReadExpectedEndCode", [&] {
        char acLine[LINE_SIZE];
        NextLine(acLine);
        int32_t iEndCode = 0;
        const int iRcF = mog_sscanf(acLine, "%" SCNd32, &iEndCode);
        KXU_ASSERT(iRcF == 1);
        KXU_ASSERT(iEndCode == iCode);
    });
}

// Reads the title that vertices, vectors, polygons, groups, strips and fans share: the key, then
// the number of lines after the title, which does not count itself.
void KxmPolygonSetTextReader::ParseElementTitle(int64_t& iIndex, uint64_t& nLine)
{
    KXU_GUARD("KxmPolygonSetTextReader::ParseElementTitle", [&] {
        char acLine[LINE_SIZE];
        NextLine(acLine);
        const int iRcF = KxmPolygonSetTextLine::ScanItemTitle(acLine, iIndex, nLine);
        KXU_ASSERT(iRcF == 2);
    });
}

void KxmPolygonSetTextReader::ParsePoint(int64_t& iIndex, KxmPolygonSetPoint& point)
{
    uint64_t nLine = 0;
    ParseElementTitle(iIndex, nLine);
    char acLine[LINE_SIZE];
    NextLine(acLine);
    const int iRcF = KxmPolygonSetTextLine::ScanCoordinate(acLine, point);
    KXU_ASSERT(iRcF == 3);
    // The coordinate line is read whatever the title says; skip only extras.
    if (nLine > 1)
        SkipLine(nLine - 1);
}

void KxmPolygonSetTextReader::ParseVertex(int64_t& iIndex, KxmPolygonSetPoint& point)
{
    KXU_GUARD("KxmPolygonSetTextReader::ParseVertex", [&] { ParsePoint(iIndex, point); });
}

void KxmPolygonSetTextReader::ParseVector(int64_t& iIndex, KxmPolygonSetPoint& vector)
{
    KXU_GUARD("KxmPolygonSetTextReader::ParseVector", [&] { ParsePoint(iIndex, vector); });
}

void KxmPolygonSetTextReader::ParsePolygonTitle(int64_t& iIndex, uint32_t& uFlags, int64_t& nCount)
{
    KXU_GUARD("KxmPolygonSetTextReader::ParsePolygonTitle", [&] {
        uint64_t nLine = 0;
        ParseElementTitle(iIndex, nLine);
        KXU_ASSERT(nLine >= 1);
        char acLine[LINE_SIZE];
        NextLine(acLine);
        int32_t iFlags = 0;
        const int iRcF = mog_sscanf(acLine, "%" SCNd32 " %" SCNd64, &iFlags, &nCount);
        KXU_ASSERT(iRcF == 2);
        uFlags = static_cast<uint32_t>(iFlags);
        // Capped so that the cast cannot go negative, which would make SkipLastOfPolygon refuse
        // the polygon.
        m_nLineInPolygon = static_cast<int64_t>(std::min<uint64_t>(nLine, INT64_MAX));
        // The flags line just read is the first of the counted lines.
        m_nReadLineInPolygon = 1;
    });
}

int64_t KxmPolygonSetTextReader::ReadIndexArray(int64_t n, std::vector<int64_t>& vIndex)
{
    return KXU_GUARD("KxmPolygonSetTextReader::ReadIndexArray", [&] {
        char acLine[LINE_SIZE];
        // The same buffer is handed out each time; ReadIndexList copies the values of a line
        // before it asks for the next.
        return KxmPolygonSetTextLine::ReadIndexList(n, vIndex, [&]() -> const char* {
            NextLine(acLine);
            return acLine;
        });
    });
}

void KxmPolygonSetTextReader::ParsePolygonArrayOfVertexNumInLoop(int64_t nLoop, std::vector<int64_t>& vCount)
{
    KXU_GUARD("KxmPolygonSetTextReader::ParsePolygonArrayOfVertexNumInLoop",
              [&] { m_nReadLineInPolygon += ReadIndexArray(nLoop, vCount); });
}

void KxmPolygonSetTextReader::ParsePolygonTVertexArrayForOneLoop(int64_t n, std::vector<int64_t>& vVertex)
{
    KXU_GUARD("KxmPolygonSetTextReader::ParsePolygonTVertexArrayForOneLoop",
              [&] { m_nReadLineInPolygon += ReadIndexArray(n, vVertex); });
}

void KxmPolygonSetTextReader::ParsePolygonTVertexNormalVectorArrayForOneLoop(int64_t n, std::vector<int64_t>& vVector)
{
    // Takes the next lines as they come, so it belongs directly after the vertex keys of the same
    // loop.
    KXU_GUARD("KxmPolygonSetTextReader::ParsePolygonTVertexNormalVectorArrayForOneLoop",
              [&] { m_nReadLineInPolygon += ReadIndexArray(n, vVector); });
}

void KxmPolygonSetTextReader::SkipLastOfPolygon()
{
    KXU_GUARD("KxmPolygonSetTextReader::SkipLastOfPolygon", [&] {
        // Reading past the announced lines fails here, which also keeps the difference from going
        // negative and turning into a huge skip. A title of 10 with 8 lines read skips 2.
        KXU_ASSERT(m_nReadLineInPolygon <= m_nLineInPolygon);
        SkipLine(static_cast<uint64_t>(m_nLineInPolygon - m_nReadLineInPolygon));
    });
}

void KxmPolygonSetTextReader::ParsePolygonGroup(int64_t& iIndex, std::vector<int64_t>& vPolygon)
{
    KXU_GUARD("KxmPolygonSetTextReader::ParsePolygonGroup", [&] {
        uint64_t nLine = 0;
        ParseElementTitle(iIndex, nLine);
        KXU_ASSERT(nLine >= 1);
        char acLine[LINE_SIZE];
        NextLine(acLine);
        uint64_t nCount = 0;
        const int iRcF = mog_sscanf(acLine, " %" SCNu64, &nCount);
        KXU_ASSERT(iRcF == 1);
        KXU_ASSERT(nCount <= static_cast<uint64_t>(INT64_MAX));
        // Adds 1 for the count line: six polygons take 2 index lines, so 3 are read, and a title
        // of 5 leaves 2 to skip.
        const uint64_t nLineRead = static_cast<uint64_t>(ReadIndexArray(static_cast<int64_t>(nCount), vPolygon)) + 1;
        // Both numbers are unsigned, so without this check the subtraction below could wrap.
        KXU_ASSERT(nLineRead <= nLine);
        // The list must hold what its count line said.
        KXU_ASSERT(vPolygon.size() == nCount);
        SkipLine(nLine - nLineRead);
    });
}

void KxmPolygonSetTextReader::ParseRange(int64_t& iOrdinal, Range& range)
{
    uint64_t nLine = 0;
    ParseElementTitle(iOrdinal, nLine);
    char acLine[LINE_SIZE];
    int32_t aiValue[2] = {0, 0};
    // Two lines with one number each, the first giving range.first. Both are read whatever the
    // title says, so a title of 2 or less skips nothing and one of 5 skips 3.
    for (int32_t& iValue : aiValue) {
        NextLine(acLine);
        const int iRcF = mog_sscanf(acLine, "%" SCNd32, &iValue);
        KXU_ASSERT(iRcF == 1);
    }
    range = Range(aiValue[0], aiValue[1]);
    if (nLine > 2)
        SkipLine(nLine - 2);
}

void KxmPolygonSetTextReader::ParseStrip(int64_t& iOrdinal, Range& range)
{
    KXU_GUARD("KxmPolygonSetTextReader::ParseStrip", [&] { ParseRange(iOrdinal, range); });
}

void KxmPolygonSetTextReader::ParseFan(int64_t& iOrdinal, Range& range)
{
    KXU_GUARD("KxmPolygonSetTextReader::ParseFan", [&] { ParseRange(iOrdinal, range); });
}

void KxmPolygonSetTextReader::SkipArrayItem()
{
    KXU_GUARD("KxmPolygonSetTextReader::SkipArrayItem", [&] {
        int64_t iIndex = 0;
        uint64_t nLine = 0;
        // Only the title has to be understood, so this works for an array of unknown kind: a title
        // of 3 takes 4 lines in all.
        ParseElementTitle(iIndex, nLine);
        SkipLine(nLine);
    });
}

} // namespace mox
