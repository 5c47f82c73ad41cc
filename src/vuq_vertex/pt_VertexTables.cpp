/*
 * Allocates and frees the edge and face tables of a vertex. A shared template lays the header and
 * its rows out in one zeroed block, and the two allocation functions wrap it with argument checks
 * and error pushes. The free functions take the address of the caller's pointer and null it, so a
 * second call does nothing.
 */
#include "vuq_vertex/pt_VertexTables.h"

#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/er_stack.h"

namespace {

// Header and rows in one block, the rows behind the header.
template <class Table, class Row>
int st_AllocateTable(int n, Table** ppzTable)
{
    void* pv = nullptr;
    // Rounds the header up to the row alignment: 20 bytes with alignment 8 give 27 / 8 * 8 = 24.
    const size_t nHead = (sizeof(Table) + alignof(Row) - 1) / alignof(Row) * alignof(Row);
    // The callers have rejected n <= 0, so the cast cannot turn a negative count into a huge size.
    if (ax_calloc(1, nHead + static_cast<size_t>(n) * sizeof(Row), &pv) != 0 || pv == nullptr)
        return 2;
    Table* pz = static_cast<Table*>(pv);
    pz->n = n;
    pz->azRow = reinterpret_cast<Row*>(static_cast<char*>(pv) + nHead);
    *ppzTable = pz;
    return 0;
}

} // namespace

int pt_alcetb(int n, PT_EDGE_TABLE** ppzTable)
{
    if (n <= 0 || ppzTable == nullptr) {
        erPush("pt_alcetb", 1, "/pt_alcetb/  no. of edges is too small.");
        return 1;
    }
    if (st_AllocateTable<PT_EDGE_TABLE, PT_EDGE_ROW>(n, ppzTable) != 0) {
        erPush("pt_alcetb", 2, "/pt_alcetb/  err in calloc edgtab.");
        return 2;
    }
    // Zeroed memory is not enough here, since -1 marks a connection not yet filled.
    for (int i = 0; i < n; ++i)
        (*ppzTable)->azRow[i].iConnection = -1;
    return 0;
}

int pt_alcftb(int n, PT_FACE_TABLE** ppzTable)
{
    if (n <= 0 || ppzTable == nullptr) {
        erPush("pt_alcftb", 1, "/pt_alcftb/  no. of faces is too small.");
        return 1;
    }
    if (st_AllocateTable<PT_FACE_TABLE, PT_FACE_ROW>(n, ppzTable) != 0) {
        erPush("pt_alcftb", 2, "/pt_alcftb/  err in calloc factab.");
        return 2;
    }
    return 0;
}

void pt_FreeEdgeTable(PT_EDGE_TABLE** ppzTable)
{
    if (ppzTable == nullptr || *ppzTable == nullptr)
        return;
    // The relations go first, because their pointers sit in the rows that vanish with the block.
    for (int i = 0; i < (*ppzTable)->n; ++i) {
        void* pv = (*ppzTable)->azRow[i].piFaceRel;
        ax_free(&pv);
    }
    void* pv = *ppzTable;
    ax_free(&pv);
    *ppzTable = nullptr;
}

void pt_FreeFaceTable(PT_FACE_TABLE** ppzTable)
{
    if (ppzTable == nullptr || *ppzTable == nullptr)
        return;
    void* pv = *ppzTable;
    ax_free(&pv);
    *ppzTable = nullptr;
}
