/*
 * Gathers element handles into a growing block, removes repeats and passes the block to the
 * caller. CollectOverModelAssemblies takes the first block, runs the walk, removes repeats and
 * hands out, in that order. The visit function reaches the table and the path through one
 * AssemblyWalk, whose address travels as an integer. The block belongs to the table until HandOut,
 * so an early failure return frees it through the destructor.
 */
#include "vuq_access/model_data/st_ElementTable.h"

#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <limits>

namespace st_access {

namespace {

constexpr int ST_FIRST_CAPACITY = 50;
constexpr int ST_LIST_MODEL_ASSEMBLY = 35;
// Far deeper than any product structure; a cycle ends long before.
constexpr size_t ST_MAX_DEPTH = 4096;

} // namespace

ElementTable::~ElementTable()
{
    void* pv = m_ppItems;
    ax_free(&pv);
}

bool ElementTable::Allocate()
{
    void* pv = nullptr;
    if (ax_calloc(ST_FIRST_CAPACITY, sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
        return false;
    m_ppItems = static_cast<AX_ELEMENT**>(pv);
    m_nCapacity = ST_FIRST_CAPACITY;
    m_nCount = 0;
    return true;
}

// Allocate must have succeeded first, because the capacity is a divisor here.
bool ElementTable::Reserve(int nMore)
{
    const long long lNeeded = static_cast<long long>(m_nCount) + nMore;
    if (lNeeded <= m_nCapacity)
        return true;
    // With capacity 50, a need of 51 gives factor 2 and 100 entries; a need of 120 gives factor 3
    // and 150.
    const long long lFactor = std::max<long long>(2, lNeeded / m_nCapacity + 1);
    const long long lNew = m_nCapacity * lFactor;
    if (lNew > std::numeric_limits<int>::max())
        return false;
    void* pv = m_ppItems;
    if (ax_realloc(static_cast<size_t>(m_nCapacity), sizeof(AX_ELEMENT*), static_cast<size_t>(lNew), &pv) != 0)
        return false;
    m_ppItems = static_cast<AX_ELEMENT**>(pv);
    m_nCapacity = static_cast<int>(lNew);
    return true;
}

bool ElementTable::AvoidDuplicate()
{
    if (m_nCount == 0)
        return true;
    void* pv = nullptr;
    if (ax_calloc(static_cast<size_t>(m_nCount), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
        return false;
    AX_ELEMENT** ppKept = static_cast<AX_ELEMENT**>(pv);
    int nKept = 0;
    for (int i = 0; i < m_nCount; ++i) {
        // The search covers only the entries before i, so a handle passes at its first place: A B
        // A C becomes A B C.
        if (std::find(m_ppItems, m_ppItems + i, m_ppItems[i]) == m_ppItems + i)
            ppKept[nKept++] = m_ppItems[i];
    }
    void* pvOld = m_ppItems;
    ax_free(&pvOld);
    m_ppItems = ppKept;
    // The new block was sized for the old count, so the capacity can exceed the count of kept
    // handles.
    m_nCapacity = m_nCount;
    m_nCount = nKept;
    return true;
}

void ElementTable::HandOut(AX_ELEMENT*** pppOut)
{
    if (pppOut != nullptr) {
        *pppOut = m_ppItems;
        // Clearing the pointer keeps the destructor from freeing the caller's block.
        m_ppItems = nullptr;
        return;
    }
    void* pv = m_ppItems;
    ax_free(&pv);
    m_ppItems = nullptr;
}

bool AssemblyPath::Enter(AX_ELEMENT* pzAssembly)
{
    // Both tests come before the push, so a refused assembly must not be followed by Leave.
    if (m_vpzPath.size() >= ST_MAX_DEPTH ||
        std::find(m_vpzPath.begin(), m_vpzPath.end(), pzAssembly) != m_vpzPath.end())
        return false;
    m_vpzPath.push_back(pzAssembly);
    return true;
}

int CollectOverModelAssemblies(const char* acName, int (*fnVisit)(AX_ELEMENT*, int64_t), int* pnCount,
                               AX_ELEMENT*** pppOut)
{
    if (pnCount == nullptr)
        return ax_Fail(acName, 1, "NULL Pointer");
    ElementTable zTable;
    if (!zTable.Allocate())
        return ax_Fail(acName, 2, "ax_calloc");
    AssemblyPath zPath;
    AssemblyWalk zWalk{&zTable, &zPath};
    if (ax_DoForAllWithData(ax_GetModel(), ST_LIST_MODEL_ASSEMBLY, fnVisit, 1, reinterpret_cast<int64_t>(&zWalk)) != 0)
        return ax_Fail(acName, 3, "ax_DoForAllWithData");
    if (!zTable.AvoidDuplicate())
        return ax_Fail(acName, 4, "st_AvoidDuplicateTable");
    *pnCount = zTable.Count();
    zTable.HandOut(pppOut);
    return 0;
}

} // namespace st_access
