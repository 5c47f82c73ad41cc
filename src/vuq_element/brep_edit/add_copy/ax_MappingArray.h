// The mapping between original elements and their copies that the copy
// operations share: per kind (attributes, volumes, faces, trimmed surfaces,
// edges, vertices) the copy of each original that has been copied, so that
// an element several copied elements use (a vertex of three edges, an edge
// of two faces) is copied once.
//
// An original is known by its handle, not by its id: ids of 0 or below and
// ids that occur twice (files bring them in) would make two distinct
// elements share one copy. Reading the maps back (GetAllStoredEntityMaps)
// gives the originals' ids in ascending order. The handles are not owned:
// freeing the array leaves every element where it is.
#ifndef AX_MAPPING_ARRAY_H
#define AX_MAPPING_ARRAY_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

struct AX_MAPPING_ARRAY {
    // The six maps, in their order.
    enum Kind : int {
        ATTRIBUTE = 0,
        VOLUME = 1,
        FACE = 2,
        TSUR = 3,
        EDGE = 4,
        VERTEX = 5,
        KIND_NUM = 6,
    };

    // The copy of the original in the map of the kind; null when none (an
    // entry whose copy is null counts as absent).
    AX_ELEMENT* Find(Kind eKind, const AX_ELEMENT* pzOriginal) const;
    // Records the copy; a later entry for the same original replaces it.
    void Insert(Kind eKind, const AX_ELEMENT* pzOriginal, AX_ELEMENT* pzCopy);
    // The map of an element type code (0 vertex, 2 edge, 4 trimmed surface,
    // 6 face, 9 volume, 14 attribute); false for any other type.
    static bool KindOfType(int iElementType, Kind* peKind);

    // The number of entries of the map and, for each output given, a new
    // ax_calloc array (the caller frees it with ax_free) of the originals'
    // ids or of the copies, in ascending id order (entries of one id in the
    // order they came). A null count does nothing. Throws "ax_calloc".
    void GetAllStoredEntityMaps(Kind eKind, int* pnEntry, int32_t** paiId, AX_ELEMENT*** papzCopy) const;
    void GetAllSotredFaceMaps(int* pnEntry, int32_t** paiId, AX_ELEMENT*** papzCopy) const
    {
        GetAllStoredEntityMaps(FACE, pnEntry, paiId, papzCopy);
    }
    void GetAllSotredEdgeMaps(int* pnEntry, int32_t** paiId, AX_ELEMENT*** papzCopy) const
    {
        GetAllStoredEntityMaps(EDGE, pnEntry, paiId, papzCopy);
    }
    void GetAllSotredVertexMaps(int* pnEntry, int32_t** paiId, AX_ELEMENT*** papzCopy) const
    {
        GetAllStoredEntityMaps(VERTEX, pnEntry, paiId, papzCopy);
    }

private:
    struct Map {
        // Entries in the order they came, and where each original stands.
        std::vector<std::pair<const AX_ELEMENT*, AX_ELEMENT*>> vzEntry;
        std::unordered_map<const AX_ELEMENT*, size_t> mzIndex;
    };
    Map m_azMap[KIND_NUM];
};

// A new empty array in *ppzArray. 0; 1 null address ("NULL pointer"); 2
// the array could not be made; 99.
int ax_InitMappingArray(AX_MAPPING_ARRAY** ppzArray);
// Frees the array and nulls the pointer; a null array is fine. 0; 1 null
// address ("NULL pointer").
int ax_FreeMappingArray(AX_MAPPING_ARRAY** ppzArray);

// Holds an array made for one operation and frees it on every way out.
class KelAutoMappingArrayPtr {
public:
    KelAutoMappingArrayPtr() = default;
    KelAutoMappingArrayPtr(const KelAutoMappingArrayPtr&) = delete;
    KelAutoMappingArrayPtr& operator=(const KelAutoMappingArrayPtr&) = delete;
    ~KelAutoMappingArrayPtr() { ax_FreeMappingArray(&m_pzArray); }
    // ax_InitMappingArray into the holder (an array it held is freed first).
    int Init()
    {
        ax_FreeMappingArray(&m_pzArray);
        return ax_InitMappingArray(&m_pzArray);
    }
    AX_MAPPING_ARRAY* Get() const { return m_pzArray; }

private:
    AX_MAPPING_ARRAY* m_pzArray = nullptr;
};

#endif
