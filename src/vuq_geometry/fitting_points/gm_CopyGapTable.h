// Copies and orderings of the fitting's gap tables, and a scope guard that
// owns one table.
#ifndef GM_COPY_GAP_TABLE_H
#define GM_COPY_GAP_TABLE_H

#include "vuq_geometry/interface/fitting/gm_FreeGapTable.h"

#include <cstddef>

// Attaches zeroed curve-point, surface-point, gap and (u, v) arrays for n
// entries (tags and params untouched); false when memory failed, with what
// came attached for the discard.
bool gm_AllocGapTableArrays(size_t n, GR_GAP_TABLE* pzTable);

// pzDst is emptied (not freed) first; every array present in pzSrc is
// copied. 0; 1 "NULL input"; 3 to 8 memory of the entry integers, entry
// words, gaps, targets, parameters, foot points (pzDst then empty).
int gm_CopyGapTable(const GR_GAP_TABLE* pzSrc, GR_GAP_TABLE* pzDst);

// Entries reordered by u (bByU) or v, equal keys in table order. 0; 1
// "NULL_Input"; 2 the working copy failed; 99.
int gm_SortGapTableContent(GR_GAP_TABLE* pzTable, int bByU);

// Owns one gap table: empty on construction, freed on destruction.
class st_AutoCurveGap {
public:
    st_AutoCurveGap();
    ~st_AutoCurveGap();
    st_AutoCurveGap(const st_AutoCurveGap&) = delete;
    st_AutoCurveGap& operator=(const st_AutoCurveGap&) = delete;
    GR_GAP_TABLE* Get() { return &m_zTable; }

private:
    GR_GAP_TABLE m_zTable;
};

#endif
