/*
 * Turns the calls that the base class makes while walking a polygon set into lines of text, and
 * passes each finished line to the subclass through WriteLine. The walk fixes the order: two
 * header lines, then for a non-empty array its title, items and end line, and last the line that
 * ends the set. An item opens with a title line holding its index and the number of lines after
 * it, so that number must match what is written next. The identifier is stored before the walk
 * starts, because the header call has no parameter for it.
 */
#include "mox_model/polygon/KxmPolygonSetTextWriter.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include <cinttypes>

namespace mox {

namespace {

// Line buffers in this file take their size from the formatter's own constant, so both sides agree
// on the longest line.
const int TEXT_LINE_SIZE = KxmPolygonSetTextLine::FORMAT_SIZE;

} // namespace

// With the one-argument WritePolygonSet, 0 stands in the header unless an identifier was stored by
// an earlier call.
KxmPolygonSetTextWriter::KxmPolygonSetTextWriter() : m_iIdentifier(0) {}

KxmPolygonSetTextWriter::~KxmPolygonSetTextWriter() = default;

void KxmPolygonSetTextWriter::WritePolygonSet(const KxmPolygonSet* pSet, int64_t iIdentifier)
{
    KXU_GUARD("KxmPolygonSetTextWriter::WritePolygonSet", [&] {
        // Must come before the walk, whose first call writes the header. The value stays stored
        // for later one-argument calls on this writer.
        m_iIdentifier = iIdentifier;
        // With one argument this picks the base class walk, not this overload again. A null set is
        // accepted there.
        WritePolygonSet(pSet);
    });
}

void KxmPolygonSetTextWriter::WritePolygonSetHeader(int32_t iStatus, int32_t eNormalVectorMode, int32_t eDataType,
                                                    uint32_t nRequiredIndexSize)
{
    KXU_GUARD("KxmPolygonSetTextWriter::WritePolygonSetHeader", [&] {
        char acLine[TEXT_LINE_SIZE];
        KxmPolygonSetTextLine::FormatElementTitle(acLine, "10000", 1, m_iIdentifier);
        WriteLine(acLine);
        // The second header line reuses the buffer, since the first has already been handed over.
        // A set with status 0, mode 0, type 1 and index size 3 gives the fields 0 0 1 3.
        KxmPolygonSetTextLine::FormatSetHeader(acLine, iStatus, eNormalVectorMode, eDataType,
                                               static_cast<int32_t>(nRequiredIndexSize));
        WriteLine(acLine);
    });
}

void KxmPolygonSetTextWriter::WriteArrayTitle(int32_t iCode, int64_t n)
{
    char acCode[16];
    // The title formatter takes its code as text. Sixteen characters hold a 32-bit number with
    // sign and terminator, which needs at most twelve.
    mog_sprintf(acCode, "%d", static_cast<int>(iCode));
    char acLine[TEXT_LINE_SIZE];
    KxmPolygonSetTextLine::FormatArrayTitle(acLine, acCode, static_cast<uint64_t>(n));
    WriteLine(acLine);
}

// nLine counts only the lines after the title, not the title itself.
void KxmPolygonSetTextWriter::WriteItemTitle(int64_t i, uint64_t nLine)
{
    char acLine[TEXT_LINE_SIZE];
    KxmPolygonSetTextLine::FormatItemTitle(acLine, i, nLine);
    WriteLine(acLine);
}

void KxmPolygonSetTextWriter::WriteIndexList(const std::vector<int64_t>& vIndex)
{
    KxmPolygonSetTextLine::WriteIndexList(vIndex, [this](const char* acLine) { WriteLine(acLine); });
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
    // Vertices and vectors share this form: a title announcing one line, then the three
    // coordinates on that line.
    WriteItemTitle(i, 1);
    char acLine[TEXT_LINE_SIZE];
    KxmPolygonSetTextLine::FormatCoordinate(acLine, point);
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
    KXU_GUARD("KxmPolygonSetTextWriter::WritePolygon",
              [&] { m_zPolygonItem.Write(set, iPolygon, [this](const char* acLine) { WriteLine(acLine); }); });
}

void KxmPolygonSetTextWriter::WritePolygonGroup(int64_t iGroup, const std::vector<int64_t>& vPolygon)
{
    KXU_GUARD("KxmPolygonSetTextWriter::WritePolygonGroup", [&] {
        const int64_t n = static_cast<int64_t>(vPolygon.size());
        // The added 1 is the line with the member count. Five members fill two index lines, so the
        // title announces 3.
        WriteItemTitle(iGroup, KxmPolygonSetTextLine::CountIndexLines(n) + 1);
        char acLine[TEXT_LINE_SIZE];
        KxmPolygonSetTextLine::FormatCount(acLine, static_cast<uint64_t>(n));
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
    // Closes the whole set, a null one included; WriteArrayEnd below closes a single array and
    // uses a different line.
    KXU_GUARD("KxmPolygonSetTextWriter::WriteEnd", [&] { WriteLine(KxmPolygonSetTextLine::ELEMENT_END_LINE); });
}

void KxmPolygonSetTextWriter::WriteArrayEnd()
{
    KXU_GUARD("KxmPolygonSetTextWriter::WriteArrayEnd", [&] { WriteLine(KxmPolygonSetTextLine::ARRAY_END_LINE); });
}

} // namespace mox
