// A map from the vertices, edges or triangles of one triangle storage to
// values of a fixed size. It keeps its values in a work column of the
// storage while one of the storage's seven map slots of the kind is free,
// so that they swap with the sections, else in an ordered container.
#ifndef KXM_MULTI_TRIANGLE_PRIMITIVE_MAP_H
#define KXM_MULTI_TRIANGLE_PRIMITIVE_MAP_H

#include <cstdint>
#include <map>
#include <vector>

namespace mox {

class KxmEpMultiTriangle;

class KxmMultiTrianglePrimitiveMap {
public:
    // A null storage throws KxuRuntimeError.
    KxmMultiTrianglePrimitiveMap(KxmEpMultiTriangle* pzTri, uint32_t nKind, uint32_t nValueSize);
    KxmMultiTrianglePrimitiveMap(const KxmMultiTrianglePrimitiveMap&) = delete;
    KxmMultiTrianglePrimitiveMap& operator=(const KxmMultiTrianglePrimitiveMap&) = delete;
    virtual ~KxmMultiTrianglePrimitiveMap();

    void Initialize();
    // Gives the slot back; the next use starts empty.
    void Release();
    bool IsEmpty();
    uint64_t GetCount();
    bool IsStored();
    // The index when it has an entry, else -1.
    int64_t Find(int64_t iIndex);
    int64_t First();
    int64_t Next(int64_t iIndex);
    // Null without an entry; a stored value lives until its section is
    // swapped out or the value changes.
    const void* GetValue(int64_t iIndex);
    // True when a new entry was made.
    bool SetValue(int64_t iIndex, const void* pValue);
    void Erase(int64_t iIndex);

protected:
    KxmEpMultiTriangle* m_pzStorage;
    uint32_t m_nKind;
    uint32_t m_nValueSize;

private:
    void EnsureInitialized();

    int32_t m_iSlot;
    bool m_bInitialized;
    std::map<int64_t, std::vector<uint8_t>> m_mapEntry;
    uint64_t m_nCount;
};

} // namespace mox

#endif
