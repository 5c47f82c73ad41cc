/*
 * Keeps, for each kind of element, which copy belongs to which original, so that copy operations
 * can reuse it. Each kind has a vector of pairs in order of arrival and a hash index from the
 * original's handle to its position in that vector; the two must always be changed together.
 * Lookups go through the index, while reading a whole map back sorts the positions by the
 * originals' ids.
 */
#include "vuq_element/brep_edit/add_copy/ax_MappingArray.h"

#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"

#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <new>

namespace {

enum : int { AX_MAP_RC_NULL = 1, AX_MAP_RC_ALLOCATE = 2, AX_MAP_RC_EXCEPTION = 99 };

int32_t st_IdOf(const AX_ELEMENT* pzElement)
{
    int32_t iId = 0;
    ax_getidx(pzElement, &iId);
    return iId;
}

} // namespace

AX_ELEMENT* AX_MAPPING_ARRAY::Find(Kind eKind, const AX_ELEMENT* pzOriginal) const
{
    if (eKind < 0 || eKind >= KIND_NUM || pzOriginal == nullptr)
        return nullptr;
    // The index yields a position, and the copy is read from the vector. A recorded null copy
    // therefore looks to the caller just like an original that was not found.
    const Map& zMap = m_azMap[eKind];
    auto it = zMap.mzIndex.find(pzOriginal);
    return it == zMap.mzIndex.end() ? nullptr : zMap.vzEntry[it->second].second;
}

void AX_MAPPING_ARRAY::Insert(Kind eKind, const AX_ELEMENT* pzOriginal, AX_ELEMENT* pzCopy)
{
    if (eKind < 0 || eKind >= KIND_NUM || pzOriginal == nullptr)
        return;
    Map& zMap = m_azMap[eKind];
    auto it = zMap.mzIndex.find(pzOriginal);
    if (it != zMap.mzIndex.end()) {
        // Replaced in place, so the entry keeps its position: after A, B and A again, A is still
        // at 0 with the new copy, and the index needs no change.
        zMap.vzEntry[it->second].second = pzCopy;
        return;
    }
    zMap.vzEntry.emplace_back(pzOriginal, pzCopy);
    // The new pair is already in the vector, so its position is the size less one.
    zMap.mzIndex.emplace(pzOriginal, zMap.vzEntry.size() - 1);
}

bool AX_MAPPING_ARRAY::KindOfType(int iElementType, Kind* peKind)
{
    Kind eKind;
    switch (iElementType) {
    case AX_TYPE_VERTEX: eKind = VERTEX; break;
    case AX_TYPE_EDGE: eKind = EDGE; break;
    case AX_TYPE_TSUR: eKind = TSUR; break;
    case AX_TYPE_FACE: eKind = FACE; break;
    case AX_TYPE_VOLUME: eKind = VOLUME; break;
    case AX_TYPE_ATTRIBUTE: eKind = ATTRIBUTE; break;
    default: return false;
    }
    // A caller may pass null to ask only whether the type has a map.
    if (peKind != nullptr)
        *peKind = eKind;
    return true;
}

void AX_MAPPING_ARRAY::GetAllStoredEntityMaps(Kind eKind, int* pnEntry, int32_t** paiId, AX_ELEMENT*** papzCopy) const
{
    KXU_GUARD("AX_MAPPING_ARRAY::GetAllStoredEntityMaps", [&] {
        if (pnEntry == nullptr)
            return;
        AX_CHECK(eKind >= 0 && eKind < KIND_NUM);
        // Entries whose copy is null count as absent.
        std::vector<std::pair<int32_t, size_t>> vzOrder;
        // Each pair holds the original's id and its position in the vector. Originals with ids 7,
        // 3, 7 at positions 0, 1, 2 come out as positions 1, 0, 2, because the stable sort keeps
        // equal ids in order of arrival.
        const Map& zMap = m_azMap[eKind];
        for (size_t i = 0; i < zMap.vzEntry.size(); ++i)
            if (zMap.vzEntry[i].second != nullptr)
                vzOrder.emplace_back(st_IdOf(zMap.vzEntry[i].first), i);
        std::stable_sort(vzOrder.begin(), vzOrder.end(),
                         [](const std::pair<int32_t, size_t>& a, const std::pair<int32_t, size_t>& b) {
                             return a.first < b.first;
                         });
        const int n = static_cast<int>(vzOrder.size());
        void* pvId = nullptr;
        void* pvCopy = nullptr;
        // Nothing is allocated for an empty map, so the caller then gets a count of 0 and null
        // arrays.
        if (paiId != nullptr && n > 0 && ax_calloc(n, sizeof(int32_t), &pvId) != 0)
            AX_RAISE("ax_calloc");
        if (papzCopy != nullptr && n > 0 && ax_calloc(n, sizeof(AX_ELEMENT*), &pvCopy) != 0) {
            // The id array is not yet in the caller's hands, so it would be lost if it were not
            // freed before the error is raised.
            ax_free(&pvId);
            AX_RAISE("ax_calloc");
        }
        for (int i = 0; i < n; ++i) {
            if (pvId != nullptr)
                static_cast<int32_t*>(pvId)[i] = vzOrder[i].first;
            if (pvCopy != nullptr)
                static_cast<AX_ELEMENT**>(pvCopy)[i] = zMap.vzEntry[vzOrder[i].second].second;
        }
        *pnEntry = n;
        // The outputs are written only after both allocations succeeded, so a failure leaves the
        // caller's variables untouched.
        if (paiId != nullptr)
            *paiId = static_cast<int32_t*>(pvId);
        if (papzCopy != nullptr)
            *papzCopy = static_cast<AX_ELEMENT**>(pvCopy);
    });
}

int ax_InitMappingArray(AX_MAPPING_ARRAY** ppzArray)
{
    static const char* const acName = "ax_InitMappingArray";
    if (ppzArray == nullptr)
        return ax_Fail(acName, AX_MAP_RC_NULL, "NULL pointer");
    return KXU_GUARD_RC(acName, static_cast<int>(AX_MAP_RC_EXCEPTION), [&] {
        *ppzArray = new (std::nothrow) AX_MAPPING_ARRAY();
        // The nothrow form gives null when there is no memory for the array, which becomes 2; an
        // exception from its construction ends in the guard as 99.
        if (*ppzArray == nullptr) {
            ax_ErrorPush(acName, 0, "new", __FILE__, __LINE__);
            return static_cast<int>(AX_MAP_RC_ALLOCATE);
        }
        return 0;
    });
}

int ax_FreeMappingArray(AX_MAPPING_ARRAY** ppzArray)
{
    if (ppzArray == nullptr)
        return ax_Fail("ax_FreeMappingArray", AX_MAP_RC_NULL, "NULL pointer");
    // Deleting null does nothing, and the pointer is nulled afterwards, so freeing twice through
    // the same variable is harmless. KelAutoMappingArrayPtr relies on this in Init and in its
    // destructor.
    delete *ppzArray;
    *ppzArray = nullptr;
    return 0;
}
