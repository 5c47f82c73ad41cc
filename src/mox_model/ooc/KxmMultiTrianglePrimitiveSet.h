// A subset of the vertices, edges or triangles of one triangle storage. It
// keeps its members as a bit of the storage's set column while one of the
// seven set slots of the kind is free, else in an ordered container.
#ifndef KXM_MULTI_TRIANGLE_PRIMITIVE_SET_H
#define KXM_MULTI_TRIANGLE_PRIMITIVE_SET_H

#include <cstdint>
#include <set>

namespace mox {

class KxmEpMultiTriangle;

class KxmMultiTrianglePrimitiveSet {
public:
    // A null storage throws KxuRuntimeError.
    KxmMultiTrianglePrimitiveSet(KxmEpMultiTriangle* pzTri, uint32_t nKind);
    KxmMultiTrianglePrimitiveSet(const KxmMultiTrianglePrimitiveSet&) = delete;
    KxmMultiTrianglePrimitiveSet& operator=(const KxmMultiTrianglePrimitiveSet&) = delete;
    virtual ~KxmMultiTrianglePrimitiveSet();

    void Initialize();
    void Release();
    bool IsEmpty();
    uint64_t GetCount();
    bool IsStored();
    // The index when it is a member, else -1.
    int64_t Contains(int64_t iIndex);
    int64_t First();
    int64_t Next(int64_t iIndex);
    // True for a new member.
    bool Insert(int64_t iIndex);
    void Erase(int64_t iIndex);

private:
    void EnsureInitialized();

    KxmEpMultiTriangle* m_pzStorage;
    uint32_t m_nKind;
    int32_t m_iSlot;
    bool m_bInitialized;
    std::set<int64_t> m_setMember;
    uint64_t m_nCount;
};

} // namespace mox

#endif
