/*
 * Supplies the parts of the mesh interface that need no knowledge of the storage: copying an index
 * range and listing the polygons outside strips and fans. The listing is built from the virtual
 * listing calls alone, each used twice, first for the count and then for the data.
 */
#include "mox_model/polygon/KxmPolygonSet.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <set>
#include <vector>

namespace mox {

KxmPolygonSet::~KxmPolygonSet() = default;

int64_t MogCopyIndexRange(int64_t iBegin, int64_t iEnd, int64_t nAllocatedIndex, int64_t* aiIndex)
{
    KXU_ASSERT(nAllocatedIndex == 0 || aiIndex != NULL);
    const int64_t nCount = iEnd > iBegin ? iEnd - iBegin : 0;
    // For the range [10, 15) and room for 3 this writes 10, 11, 12 and returns 5. A reversed range
    // counts as empty.
    const int64_t nCopy = nAllocatedIndex < nCount ? nAllocatedIndex : nCount;
    for (int64_t i = 0; i < nCopy; ++i)
        aiIndex[i] = iBegin + i;
    return nCount;
}

int64_t KxmPolygonSet::GetAllExclusivePolygonIndex(int32_t iFlags, int64_t nAllocatedIndex, int64_t* aiPolygon) const
{
    return KXU_GUARD("KxmPolygonSet::GetAllExclusivePolygonIndex", [&]() -> int64_t {
        KXU_ASSERT(nAllocatedIndex == 0 || aiPolygon != NULL);
        if (iFlags == 0)
            return GetAllPolygonIndex(nAllocatedIndex, aiPolygon);
        const int64_t nPolygon = GetAllPolygonIndex(0, nullptr);
        if (nPolygon <= 0)
            return 0;
        std::vector<int64_t> vPolygon(static_cast<size_t>(nPolygon));
        GetAllPolygonIndex(nPolygon, vPolygon.data());

        std::set<int64_t> setCovered;
        // Gathers the polygons of each strip or fan by way of its head index. The set absorbs
        // polygons that occur in several runs.
        auto fnCollect = [&](bool bStrip) {
            const int64_t nRun = bStrip ? GetAllTriStripIndex(0, nullptr) : GetAllTriFanIndex(0, nullptr);
            if (nRun <= 0)
                return;
            std::vector<int64_t> vHead(static_cast<size_t>(nRun));
            if (bStrip)
                GetAllTriStripIndex(nRun, vHead.data());
            else
                GetAllTriFanIndex(nRun, vHead.data());
            for (int64_t iHead : vHead) {
                const int64_t m = bStrip ? GetTriStripPolygon(iHead, 0, nullptr) : GetTriFanPolygon(iHead, 0, nullptr);
                // At least one entry, so that data() is a real address even for a run without
                // polygons.
                std::vector<int64_t> vTri(static_cast<size_t>(m > 1 ? m : 1));
                if (bStrip)
                    GetTriStripPolygon(iHead, m, vTri.data());
                else
                    GetTriFanPolygon(iHead, m, vTri.data());
                for (int64_t k = 0; k < m; ++k)
                    setCovered.insert(vTri[static_cast<size_t>(k)]);
            }
        };
        // The flags are bits: 6 leaves out both kinds.
        if (iFlags & 2)
            fnCollect(true);
        if (iFlags & 4)
            fnCollect(false);
        if (setCovered.empty())
            return GetAllPolygonIndex(nAllocatedIndex, aiPolygon);

        int64_t nKept = 0;
        for (int64_t iPolygon : vPolygon) {
            if (setCovered.count(iPolygon) != 0)
                continue;
            // Counting goes on after the array is full. With polygons 1 to 5, a strip of 2 and 3
            // and room for 2, it writes 1 and 4 and returns 3.
            if (nKept < nAllocatedIndex)
                aiPolygon[nKept] = iPolygon;
            ++nKept;
        }
        return nKept;
    });
}

} // namespace mox
