// The lines of the polygon-set text form, written once for every reader and
// writer of it (the object model's and the kernel interface's): titles,
// coordinates, polygon items and index lists are formatted and scanned
// here, numbers in the "C" locale, so the forms cannot drift apart.
#ifndef KXM_POLYGON_SET_TEXT_LINE_H
#define KXM_POLYGON_SET_TEXT_LINE_H

#include "mox_model/polygon/KxmPolygonSet.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace mox {

class KxmPolygonSetTextLine {
public:
    // Room for every line formatted here, its terminator included.
    enum { FORMAT_SIZE = 96 };
    // The closing lines of an array and of an element.
    static const char* const ARRAY_END_LINE;   // "    9\n"
    static const char* const ELEMENT_END_LINE; // "  99\n"
    // Takes one finished line, its line feed included.
    typedef std::function<void(const char*)> Sink;
    // Hands out the next line; raises when none is left.
    typedef std::function<const char*()> Source;

    // Lines of an index list of n values: four a line, none when empty.
    static uint64_t CountIndexLines(int64_t n);

    // Each formats one whole line into acLine (FORMAT_SIZE bytes).
    static void FormatElementTitle(char* acLine, const char* acCode, uint64_t nLine, int64_t iId);
    static void FormatSetHeader(char* acLine, int32_t iKind, int32_t eNormalVectorMode, int32_t eDataType,
                                int32_t nRequiredIndexSize);
    static void FormatArrayTitle(char* acLine, const char* acCode, uint64_t nItem);
    static void FormatItemTitle(char* acLine, int64_t iKey, uint64_t nLine);
    static void FormatCoordinate(char* acLine, const KxmPolygonSetPoint& point);
    static void FormatPolygonFlags(char* acLine, int32_t iFlags, int64_t nCount);
    static void FormatCount(char* acLine, uint64_t nCount);

    // Scans; each returns what the scan returns (converted fields or EOF).
    static int ScanArrayTitle(const char* acLine, int32_t& iCode, uint64_t& nItem);
    static int ScanItemTitle(const char* acLine, int64_t& iKey, uint64_t& nLine);
    static int ScanCoordinate(const char* acLine, KxmPolygonSetPoint& point);

    // The list as index lines of up to four values.
    static void WriteIndexList(const std::vector<int64_t>& vIndex, const Sink& fnLine);
    // Reads index lines while fewer than four per line read so far cover n
    // and stops after a line of fewer than four; every value a line gives is
    // kept (more than four included), so the list may end longer or shorter
    // than n. A line without a value fails ("nRead > 0"). Returns the lines
    // read.
    static int64_t ReadIndexList(int64_t n, std::vector<int64_t>& vIndex, const Source& fnNextLine);
};

// Writes polygon items. Keeps its lists from one polygon to the next, so a
// large set allocates only for a polygon or loop larger than any before.
class KxmPolygonSetTextPolygonItem {
public:
    // The item title (key, lines), the flags line (bit 0: normal keys follow
    // the vertex keys of each loop, as in t-vertex normal mode; bit 1: the
    // loop count differs from 1 and the loop sizes follow), the loop sizes,
    // then per loop its vertex keys and normal keys.
    void Write(const KxmPolygonSet& set, int64_t iPolygon, const KxmPolygonSetTextLine::Sink& fnLine);

private:
    std::vector<int64_t> m_vLoop;
    std::vector<int64_t> m_vLoopSize;
    std::vector<int64_t> m_vKey;
    std::vector<int64_t> m_vTVertex;
};

} // namespace mox

#endif
