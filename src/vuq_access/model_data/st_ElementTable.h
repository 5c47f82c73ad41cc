// Private to the assembly and instance collectors: a growing table of
// element handles in a block of ax_calloc, and its de-duplication.
#ifndef ST_ELEMENT_TABLE_H
#define ST_ELEMENT_TABLE_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <vector>

namespace st_access {

class ElementTable {
public:
    ElementTable() = default;
    ElementTable(const ElementTable&) = delete;
    ElementTable& operator=(const ElementTable&) = delete;
    // Frees the block unless it was handed out.
    ~ElementTable();

    // A block of 50 entries; false when no memory came back.
    bool Allocate();
    // Room for nMore more entries: the capacity becomes capacity x max(2,
    // needed / capacity + 1) when the needed count exceeds it; false when the
    // block cannot grow (it stays as it was).
    bool Reserve(int nMore);
    // Appends within the capacity reserved before.
    void Append(AX_ELEMENT* pzElement) { m_ppItems[m_nCount++] = pzElement; }

    // Keeps only the first of equal handles, in order; false when the new
    // block cannot be had (the table stays as it was). An empty table is
    // left as it is.
    bool AvoidDuplicate();

    int Count() const { return m_nCount; }
    int Capacity() const { return m_nCapacity; }
    AX_ELEMENT* At(int i) const { return m_ppItems[i]; }
    // Hands the block to the caller (ax_free), or frees it when pppOut is null.
    void HandOut(AX_ELEMENT*** pppOut);

private:
    int m_nCount = 0;
    int m_nCapacity = 0;
    AX_ELEMENT** m_ppItems = nullptr;
};

// The assemblies on the way from the walk's start down to the one being
// visited; an assembly met again on that way contains itself.
class AssemblyPath {
public:
    // False (nothing entered) when the assembly is on the way already or the
    // way is deeper than any sound product structure.
    bool Enter(AX_ELEMENT* pzAssembly);
    void Leave() { m_vpzPath.pop_back(); }

private:
    std::vector<AX_ELEMENT*> m_vpzPath;
};

// What a collector's visit of one model assembly is handed (as its data).
struct AssemblyWalk {
    ElementTable* pzTable;
    AssemblyPath* pzPath;
};

// Each assembly of the model through fnVisit (its data an AssemblyWalk),
// then the table without repeats: *pnCount and a block of ax_calloc in
// *pppOut. 1 null count ("NULL Pointer"), 2 the first block, 3 the walk, 4
// de-duplication; all recorded under acName.
int CollectOverModelAssemblies(const char* acName, int (*fnVisit)(AX_ELEMENT*, int64_t), int* pnCount,
                               AX_ELEMENT*** pppOut);

} // namespace st_access

#endif
