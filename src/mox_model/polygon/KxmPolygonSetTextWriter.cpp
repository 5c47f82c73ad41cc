#include "mox_model/polygon/KxmPolygonSetTextWriter.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include <cinttypes>

namespace mox {

namespace {

const int TEXT_LINE_SIZE = 96;

uint64_t LinesFor(int64_t n)
{
    return n > 0 ? static_cast<uint64_t>((n + 3) / 4) : 0;
}

} // namespace

KxmPolygonSetTextWriter::KxmPolygonSetTextWriter() : m_iIdentifier(0) {}

KxmPolygonSetTextWriter::~KxmPolygonSetTextWriter() = default;

void KxmPolygonSetTextWriter::WritePolygonSet(const KxmPolygonSet* pSet, int64_t iIdentifier)
{
    KXU_GUARD("KxmPolygonSetTextWriter::WritePolygonSet", [&] {
        m_iIdentifier = iIdentifier;
        WritePolygonSet(pSet);
    });
}

void KxmPolygonSetTextWriter::WritePolygonSetHeader(int32_t iStatus, int32_t eNormalVectorMode, int32_t eDataType,
                                                    uint32_t nRequiredIndexSize)
{
    KXU_GUARD("KxmPolygonSetTextWriter::WritePolygonSetHeader", [&] {
        char acLine[TEXT_LINE_SIZE];
        mog_sprintf(acLine, "%8s %" PRIu64 " %" PRId64 "\n", "10000", static_cast<uint64_t>(1), m_iIdentifier);
        WriteLine(acLine);
        mog_sprintf(acLine, "%8" PRId32 "%8" PRId32 "%8" PRId32 "%8" PRId32 "\n", iStatus, eNormalVectorMode,
                    eDataType, static_cast<int32_t>(nRequiredIndexSize));
        WriteLine(acLine);
    });
}

void KxmPolygonSetTextWriter::WriteArrayTitle(int32_t iCode, int64_t n)
{
    char acCode[16];
    mog_sprintf(acCode, "%d", static_cast<int>(iCode));
    char acLine[TEXT_LINE_SIZE];
    mog_sprintf(acLine, "%8s %" PRIu64 "\n", acCode, static_cast<uint64_t>(n));
    WriteLine(acLine);
}

void KxmPolygonSetTextWriter::WriteItemTitle(int64_t i, uint64_t nLine)
{
    char acLine[TEXT_LINE_SIZE];
    mog_sprintf(acLine, " %" PRId64 " %" PRIu64 "\n", i, nLine);
    WriteLine(acLine);
}

void KxmPolygonSetTextWriter::WriteIndexList(const std::vector<int64_t>& vIndex)
{
    char acLine[TEXT_LINE_SIZE];
    const size_t n = vIndex.size();
    for (size_t i = 0; i < n; i += 4) {
        const int64_t* a = vIndex.data() + i;
        switch (n - i) {
        case 1: mog_sprintf(acLine, " %" PRId64 "\n", a[0]); break;
        case 2: mog_sprintf(acLine, " %" PRId64 " %" PRId64 "\n", a[0], a[1]); break;
        case 3: mog_sprintf(acLine, " %" PRId64 " %" PRId64 " %" PRId64 "\n", a[0], a[1], a[2]); break;
        default:
            mog_sprintf(acLine, " %" PRId64 " %" PRId64 " %" PRId64 " %" PRId64 "\n", a[0], a[1], a[2], a[3]);
            break;
        }
        WriteLine(acLine);
    }
}

void KxmPolygonSetTextWriter::WriteVertexArrayTitle(int64_t n)
{
    KXU_GUARD("KxmPolygonSetTextWriter::WriteVertexArrayTitle", [&] { WriteArrayTitle(PSAF_CODE_VERTEX_ARRAY, n); });
}

void KxmPolygonSetTextWriter::WriteVectorArrayTitle(int64_t n)
{
    KXU_GUARD("KxmPolygonSetTextWriter::WriteVectorArrayTitle", [&] { WriteArrayTitle(PSAF_CODE_VECTOR_ARRAY, n); });
}

void KxmPolygonSetTextWriter::WritePolygonArrayTitle(int64_t n)
{
    KXU_GUARD("KxmPolygonSetTextWriter::WritePolygonArrayTitle",
              [&] { WriteArrayTitle(PSAF_CODE_POLYGON_ARRAY, n); });
}

void KxmPolygonSetTextWriter::WritePolygonGroupArrayTitle(int64_t n)
{
    KXU_GUARD("KxmPolygonSetTextWriter::WritePolygonGroupArrayTitle",
              [&] { WriteArrayTitle(PSAF_CODE_POLYGON_GROUP_ARRAY, n); });
}

void KxmPolygonSetTextWriter::WriteStripArrayTitle(int64_t n)
{
    KXU_GUARD("KxmPolygonSetTextWriter::WriteStripArrayTitle", [&] { WriteArrayTitle(PSAF_CODE_STRIP_ARRAY, n); });
}

void KxmPolygonSetTextWriter::WriteFanArrayTitle(int64_t n)
{
    KXU_GUARD("KxmPolygonSetTextWriter::WriteFanArrayTitle", [&] { WriteArrayTitle(PSAF_CODE_FAN_ARRAY, n); });
}

void KxmPolygonSetTextWriter::WritePoint(int64_t i, const KxmPolygonSetPoint& point)
{
    WriteItemTitle(i, 1);
    char acLine[TEXT_LINE_SIZE];
    mog_sprintf(acLine, "%25.16E%25.16E%25.16E\n", point[0], point[1], point[2]);
    WriteLine(acLine);
}

void KxmPolygonSetTextWriter::WriteVertex(int64_t i, const KxmPolygonSetPoint& point)
{
    KXU_GUARD("KxmPolygonSetTextWriter::WriteVertex", [&] { WritePoint(i, point); });
}

void KxmPolygonSetTextWriter::WriteVector(int64_t i, const KxmPolygonSetPoint& vector)
{
    KXU_GUARD("KxmPolygonSetTextWriter::WriteVector", [&] { WritePoint(i, vector); });
}

void KxmPolygonSetTextWriter::WritePolygon(const KxmPolygonSet& set, int64_t iPolygon)
{
    KXU_GUARD("KxmPolygonSetTextWriter::WritePolygon", [&] {
        const int64_t nLoop = set.GetAllLoopIndexInPolygon(iPolygon, 0, nullptr);
        m_vLoop.assign(static_cast<size_t>(nLoop > 0 ? nLoop : 0), 0);
        if (nLoop > 0)
            set.GetAllLoopIndexInPolygon(iPolygon, nLoop, m_vLoop.data());
        m_vTVertexCount.clear();
        for (int64_t iLoop : m_vLoop)
            m_vTVertexCount.push_back(set.GetAllTVertexIndexInLoop(iPolygon, iLoop, 0, nullptr));
        const bool bNormals = set.GetNormalVectorMode() == KXM_NORM_VEC_MODE_PER_TVERTEX;
        const int32_t iFlags = (bNormals ? 1 : 0) | (nLoop != 1 ? 2 : 0);
        const int64_t nCount = nLoop == 1 ? m_vTVertexCount[0] : nLoop;

        uint64_t nLine = 1 + (nLoop != 1 ? LinesFor(nLoop) : 0);
        for (int64_t n : m_vTVertexCount)
            nLine += LinesFor(n) * (bNormals ? 2 : 1);
        WriteItemTitle(iPolygon, nLine);
        char acLine[TEXT_LINE_SIZE];
        mog_sprintf(acLine, "%8" PRId32 " %" PRId64 "\n", iFlags, nCount);
        WriteLine(acLine);
        if (nLoop != 1)
            WriteIndexList(m_vTVertexCount);
        for (size_t l = 0; l < m_vLoop.size(); ++l) {
            const int64_t n = m_vTVertexCount[l];
            m_vTVertex.assign(static_cast<size_t>(n > 0 ? n : 0), 0);
            if (n > 0)
                set.GetAllTVertexIndexInLoop(iPolygon, m_vLoop[l], n, m_vTVertex.data());
            m_vIndexList.clear();
            for (int64_t t : m_vTVertex)
                m_vIndexList.push_back(set.GetTVertexVertexIndex(iPolygon, m_vLoop[l], t));
            WriteIndexList(m_vIndexList);
            if (bNormals) {
                m_vIndexList.clear();
                for (int64_t t : m_vTVertex)
                    m_vIndexList.push_back(set.GetTVertexNormalVectorIndex(iPolygon, m_vLoop[l], t));
                WriteIndexList(m_vIndexList);
            }
        }
    });
}

void KxmPolygonSetTextWriter::WritePolygonGroup(int64_t iGroup, const std::vector<int64_t>& vPolygon)
{
    KXU_GUARD("KxmPolygonSetTextWriter::WritePolygonGroup", [&] {
        const int64_t n = static_cast<int64_t>(vPolygon.size());
        WriteItemTitle(iGroup, LinesFor(n) + 1);
        char acLine[TEXT_LINE_SIZE];
        mog_sprintf(acLine, " %" PRIu64 "\n", static_cast<uint64_t>(n));
        WriteLine(acLine);
        WriteIndexList(vPolygon);
    });
}

void KxmPolygonSetTextWriter::WriteRange(int64_t iOrdinal, const Range& range)
{
    WriteItemTitle(iOrdinal, 2);
    char acLine[TEXT_LINE_SIZE];
    mog_sprintf(acLine, "%8" PRId64 "\n", range.first);
    WriteLine(acLine);
    mog_sprintf(acLine, "%8" PRId64 "\n", range.second);
    WriteLine(acLine);
}

void KxmPolygonSetTextWriter::WriteStrip(int64_t iOrdinal, const Range& range)
{
    KXU_GUARD("KxmPolygonSetTextWriter::WriteStrip", [&] { WriteRange(iOrdinal, range); });
}

void KxmPolygonSetTextWriter::WriteFan(int64_t iOrdinal, const Range& range)
{
    KXU_GUARD("KxmPolygonSetTextWriter::WriteFan", [&] { WriteRange(iOrdinal, range); });
}

void KxmPolygonSetTextWriter::WriteEnd()
{
    KXU_GUARD("KxmPolygonSetTextWriter::WriteEnd", [&] { WriteLine("  99\n"); });
}

void KxmPolygonSetTextWriter::WriteArrayEnd()
{
    KXU_GUARD("KxmPolygonSetTextWriter::WriteArrayEnd", [&] { WriteLine("    9\n"); });
}

} // namespace mox
