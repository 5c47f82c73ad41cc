/*
 * Turns a polygon set into lines of text and passes them one at a time to WriteData, which a
 * subclass supplies. WritePolygonSet writes the title, the header and the end line, with
 * WritePolygonSetGeometry between them for the arrays. That method asks the set for its indices,
 * renumbers the polygons it keeps and applies the same new keys to the groups. The scratch list
 * m_vIndex and the item writer m_zPolygonItem are reused between calls, so a WriteData override
 * must not start another write on the same object.
 */
#include "vuq_qox3/polygon_rep/KelPolygonSetWriter.h"

#include "mox_model/polygon/KxmPolygonSet.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <functional>

using mox::KxmPolygonSet;
using mox::KxmPolygonSetTextLine;

namespace vuq {

namespace {

// The set's indices of one kind, listed count first.
void st_ListIndices(int64_t n, std::vector<int64_t>& vIndex, const std::function<int64_t(int64_t, int64_t*)>& fnList)
{
    // A count of zero or less leaves an empty list, and the set is then not asked to fill
    // anything.
    vIndex.assign(static_cast<size_t>(n > 0 ? n : 0), 0);
    if (n > 0)
        fnList(n, vIndex.data());
}

} // namespace

KelPolygonSetWriter::KelPolygonSetWriter() = default;

KelPolygonSetWriter::~KelPolygonSetWriter() = default;

KxmPolygonSetTextLine::Sink KelPolygonSetWriter::MakeSink()
{
    // The sink holds a bare this, so it must not outlive the writer. The call is virtual and ends
    // in the subclass.
    return [this](const char* acLine) { WriteData(acLine); };
}

void KelPolygonSetWriter::WritePolygonSet(const KxmPolygonSet* pzPolySet, int64_t iId)
{
    KXU_GUARD("KelPolygonSetWriter::WritePolygonSet", [&] {
        // These starting values are also the header of a null set: kind -1, mode -1, type 0 and
        // index size 0.
        int32_t iKind = -1;
        int32_t eNormalVectorMode = -1;
        int32_t eDataType = 0;
        uint32_t nRequiredIndexSize = 0;
        if (pzPolySet != nullptr) {
            iKind = 0;
            eNormalVectorMode = pzPolySet->GetNormalVectorMode();
            eDataType = pzPolySet->GetDataType();
            nRequiredIndexSize = pzPolySet->GetRequiredIndexSize();
        }
        WriteElementTitle("10000", 1, iId);
        char acLine[KxmPolygonSetTextLine::FORMAT_SIZE];
        KxmPolygonSetTextLine::FormatSetHeader(acLine, iKind, eNormalVectorMode, eDataType,
                                               static_cast<int32_t>(nRequiredIndexSize));
        WriteData(acLine);
        if (pzPolySet != nullptr)
            WritePolygonSetGeometry(*pzPolySet);
        // Written for a null set too, so that the element is closed in both cases.
        WriteData(KxmPolygonSetTextLine::ELEMENT_END_LINE);
    });
}

void KelPolygonSetWriter::WritePolygonSetGeometry(const KxmPolygonSet& zPolySet)
{
    KXU_GUARD("KelPolygonSetWriter::WritePolygonSetGeometry", [&] {
        // With 0 and a null array the set only reports how many indices it has; st_ListIndices
        // makes the second call that fetches them.
        const int64_t nVertex = zPolySet.GetAllVertexIndex(0, nullptr);
        const int64_t nVector = zPolySet.GetAllVectorIndex(0, nullptr);
        const int64_t nPolygon = zPolySet.GetAllPolygonIndex(0, nullptr);
        const int64_t nGroup = zPolySet.GetAllPolygonGroupIndex(0, nullptr);
        char acLine[KxmPolygonSetTextLine::FORMAT_SIZE];
        // Vertices and vectors alike: one coordinate line per item.
        auto fnPoints = [&](const char* acCode, int64_t n, bool bVertex) {
            st_ListIndices(n, m_vIndex, [&](int64_t m, int64_t* a) {
                return bVertex ? zPolySet.GetAllVertexIndex(m, a) : zPolySet.GetAllVectorIndex(m, a);
            });
            WriteArrayTitle(acCode, static_cast<uint64_t>(n));
            for (int64_t i : m_vIndex) {
                // Vertices and vectors keep the set's own index as key, gaps included, because
                // polygon loops refer to them by it. Only polygons are renumbered.
                WriteItemTitle(i, 1);
                KxmPolygonSetTextLine::FormatCoordinate(acLine, bVertex ? zPolySet.GetVertexCoord(i)
                                                                        : zPolySet.GetVector(i));
                WriteData(acLine);
            }
            WriteData(KxmPolygonSetTextLine::ARRAY_END_LINE);
        };
        if (nVertex > 0)
            fnPoints("10120", nVertex, true);
        if (nVector > 0)
            fnPoints("10130", nVector, false);
        // A polygon without loops has nothing a reader could rebuild: it is
        // left out, and the keys behind it close up, so that the text read
        // back writes the same bytes again.
        std::vector<int64_t> vPolygon;
        st_ListIndices(nPolygon, vPolygon, [&](int64_t m, int64_t* a) { return zPolySet.GetAllPolygonIndex(m, a); });
        std::vector<int64_t> vSkipped;
        for (int64_t i : vPolygon) {
            if (zPolySet.GetAllLoopIndexInPolygon(i, 0, nullptr) <= 0)
                vSkipped.push_back(i);
        }
        // binary_search and lower_bound below need ascending order, and the order in which the set
        // lists its polygons is not relied on.
        std::sort(vSkipped.begin(), vSkipped.end());
        auto fnIsSkipped = [&](int64_t i) { return std::binary_search(vSkipped.begin(), vSkipped.end(), i); };
        // The new key is the index less the number of skipped indices below it. With 2 and 5
        // skipped, 1 stays 1, 3 becomes 2 and 6 becomes 4. Ask it only for kept polygons: the
        // skipped 2 would give 2, the key that 3 now has.
        auto fnKey = [&](int64_t i) {
            return i - static_cast<int64_t>(std::lower_bound(vSkipped.begin(), vSkipped.end(), i) - vSkipped.begin());
        };
        // When no polygon is kept the whole array is left out, instead of a title that announces
        // zero items.
        if (vPolygon.size() > vSkipped.size()) {
            WriteArrayTitle("10140", static_cast<uint64_t>(vPolygon.size() - vSkipped.size()));
            for (int64_t i : vPolygon) {
                if (!fnIsSkipped(i))
                    WritePolygonUnderKey(zPolySet, i, fnKey(i));
            }
            WriteData(KxmPolygonSetTextLine::ARRAY_END_LINE);
        }
        if (nGroup > 0) {
            std::vector<int64_t> vGroup;
            st_ListIndices(nGroup, vGroup,
                           [&](int64_t m, int64_t* a) { return zPolySet.GetAllPolygonGroupIndex(m, a); });
            WriteArrayTitle("10150", static_cast<uint64_t>(nGroup));
            for (int64_t g : vGroup) {
                st_ListIndices(zPolySet.GetAllPolygonIndexInPolygonGroup(g, 0, nullptr), m_vIndex,
                               [&](int64_t k, int64_t* a) { return zPolySet.GetAllPolygonIndexInPolygonGroup(g, k, a); });
                // Polygons left out are left out of their groups too.
                size_t nKept = 0;
                // Compacts the list in place. The write position never passes the read position,
                // so no unread entry is overwritten. With 2 and 5 skipped, the members 1, 2, 3, 6
                // become 1, 2, 4.
                for (int64_t i : m_vIndex) {
                    if (!fnIsSkipped(i))
                        m_vIndex[nKept++] = fnKey(i);
                }
                // Cuts off the stale tail, which would otherwise be counted and written as
                // members.
                m_vIndex.resize(nKept);
                const int64_t m = static_cast<int64_t>(m_vIndex.size());
                // The title announces the count line plus the index lines: five members at four a
                // line need 2 index lines, so it says 3. A group that lost all its polygons still
                // gets its item, which keeps the nGroup in the array title true.
                WriteItemTitle(g, 1 + KxmPolygonSetTextLine::CountIndexLines(m));
                KxmPolygonSetTextLine::FormatCount(acLine, static_cast<uint64_t>(m > 0 ? m : 0));
                WriteData(acLine);
                WriteIndexArray(m_vIndex);
            }
            WriteData(KxmPolygonSetTextLine::ARRAY_END_LINE);
        }
    });
}

void KelPolygonSetWriter::WriteOnePolygon(const KxmPolygonSet& zPolySet, int64_t iPolygon)
{
    KXU_GUARD("KelPolygonSetWriter::WriteOnePolygon",
              [&] { m_zPolygonItem.Write(zPolySet, iPolygon, MakeSink()); });
}

void KelPolygonSetWriter::WritePolygonUnderKey(const KxmPolygonSet& zPolySet, int64_t iPolygon, int64_t iKey)
{
    // Polygons in front of the first skipped one keep their index as key and need no rewriting.
    if (iKey == iPolygon) {
        WriteOnePolygon(zPolySet, iPolygon);
        return;
    }
    KXU_GUARD("KelPolygonSetWriter::WriteOnePolygon", [&] {
        // The item's first line is its title: the same line count, the new key.
        bool bTitle = true;
        // The item writer can only title the item with the polygon's index, so its output is
        // filtered here. bTitle is captured by reference and keeps its state from one line to the
        // next.
        m_zPolygonItem.Write(zPolySet, iPolygon, [&](const char* acLine) {
            if (!bTitle) {
                WriteData(acLine);
                return;
            }
            bTitle = false;
            // Receives the old key, which is dropped. The line count is carried over because the
            // body of the item does not change: a title for index 6 with 4 lines becomes key 4
            // with 4 lines.
            int64_t iOld = 0;
            uint64_t nLine = 0;
            KXU_ASSERT(KxmPolygonSetTextLine::ScanItemTitle(acLine, iOld, nLine) == 2);
            WriteItemTitle(iKey, nLine);
        });
    });
}

void KelPolygonSetWriter::WriteIndexArray(const std::vector<int64_t>& vIndex)
{
    KXU_GUARD("KelPolygonSetWriter::WriteIndexArray",
              [&] { KxmPolygonSetTextLine::WriteIndexList(vIndex, MakeSink()); });
}

void KelPolygonSetWriter::WriteElementTitle(const char* acCode, uint64_t nLine, int64_t iId)
{
    KXU_GUARD("KelPolygonSetWriter::WriteElementTitle", [&] {
        // Each title method formats into a buffer of its own, so a line the caller is holding in
        // acLine is not disturbed.
        char acLine[KxmPolygonSetTextLine::FORMAT_SIZE];
        KxmPolygonSetTextLine::FormatElementTitle(acLine, acCode, nLine, iId);
        WriteData(acLine);
    });
}

void KelPolygonSetWriter::WriteArrayTitle(const char* acCode, uint64_t nItem)
{
    KXU_GUARD("KelPolygonSetWriter::WriteArrayTitle", [&] {
        char acLine[KxmPolygonSetTextLine::FORMAT_SIZE];
        KxmPolygonSetTextLine::FormatArrayTitle(acLine, acCode, nItem);
        WriteData(acLine);
    });
}

void KelPolygonSetWriter::WriteItemTitle(int64_t iKey, uint64_t nLine)
{
    KXU_GUARD("KelPolygonSetWriter::WriteItemTitle", [&] {
        char acLine[KxmPolygonSetTextLine::FORMAT_SIZE];
        KxmPolygonSetTextLine::FormatItemTitle(acLine, iKey, nLine);
        WriteData(acLine);
    });
}

void KelPolygonSetTextWriter::WriteData(const char* acLine)
{
    // The characters are copied at once, since the callers reuse their line buffers. Nothing
    // clears the string, so a second set written through the same object follows the first.
    KXU_GUARD("KelPolygonSetTextWriter::WriteData", [&] { m_strText += acLine; });
}

} // namespace vuq
