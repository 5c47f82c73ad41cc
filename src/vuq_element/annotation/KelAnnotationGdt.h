// The irregular accessors of tolerance frames (Gdt, kind 104): the row and
// cell setters that keep the counts up, and the data cells and reference
// coordinate system of a row. The regular accessors are in KelAnnotation.h.
//
// Row setters write "$gdt/<stem>/rr" and raise "$gdt/rows" to cover row r
// (1 when reading it failed, 2 when raising it failed). Cell setters write
// "$gdt/<stem>/rr/cc" and raise "$gdt/rows" and the row's "$gdt/cols/rr"
// (column spans) or "$gdt/indicators/rr" (indicator types) to cover the
// cell (1, 2, 3 when reading the rows, reading or raising the column count
// failed). Counts are never lowered. Indices 0..99; 99 otherwise.
#ifndef KEL_ANNOTATION_GDT_H
#define KEL_ANNOTATION_GDT_H

#include "vuq_element/annotation/KelAnnotation.h"

#include <cstdint>

#define KEL_ANN_STEM_CHECKED(Stem, Key, Value, Index, Access, Kind, ElemKind, GetCheck, SetCheck)            \
    KEL_ANN_CAT(KEL_GDT_DECLARE_, Access)(Stem, Value, Index)
#define KEL_GDT_DECLARE_ALL(Stem, Value, Index)
#define KEL_GDT_DECLARE_NOSET(Stem, Value, Index)                                                             \
    int q3_Set##Stem(_AX_ATTRIBUTE* pzAn, KEL_ANN_SETP_##Value KEL_ANN_IDX_PARAMS_##Index);
#include "vuq_element/annotation/KelAnnotationStems_Gdt.def"
#undef KEL_GDT_DECLARE_ALL
#undef KEL_GDT_DECLARE_NOSET
#undef KEL_ANN_STEM_CHECKED

// The data cells of row iRow, in list order ("$gdt/data-cell/rr/n" cells,
// cell j related under "$gdt/data-cell/rr/jj"). A missing cell, or a count
// below 0, reads as no list (pbOK 0, length 0, null array); a count of 0 as
// an empty list (pbOK 1). 20 q3_IsAnnGdt failed, 21 no Gdt, 10 allocation.
int q3_GetGdtDataCell(_AX_ATTRIBUTE* pzAn, _AX_ATTRIBUTE*** pppzDataCell, int32_t* pnLength, int32_t iRow,
                      int32_t* pbOK);
// Writes the data-cell list of row iRow: each position holds the new cell
// only, entries past the new end are dropped. Every handle is checked
// first (10 the kind test failed or a null handle, 11 no data cell;
// nothing written). 20, 21 as the getter. A count of 0 or less writes
// nothing.
int q3_SetGdtDataCell(_AX_ATTRIBUTE* pzAn, _AX_ATTRIBUTE* const* ppzDataCell, int32_t nDataCell, int32_t iRow);
// The data cell of indicator iCol of row iRow; the setter replaces the one
// held and raises "$gdt/indicators/rr". 99 for every failure.
int q3_GetGdtIndicatorDataCell(_AX_ATTRIBUTE* pzAn, _AX_ATTRIBUTE** ppzDataCell, int32_t iRow, int32_t iCol,
                               int32_t* pbOK);
int q3_SetGdtIndicatorDataCell(_AX_ATTRIBUTE* pzAn, _AX_ATTRIBUTE* pzDataCell, int32_t iRow, int32_t iCol);
// The reference coordinate system of row iRow (any annotation attribute);
// the setter replaces the one held and raises "$gdt/rows". 99 for every
// failure.
int q3_GetGdtReferenceCsys(_AX_ATTRIBUTE* pzAn, _AX_ATTRIBUTE** ppzCsys, int32_t iRow, int32_t* pbOK);
int q3_SetGdtReferenceCsys(_AX_ATTRIBUTE* pzAn, _AX_ATTRIBUTE* pzCsys, int32_t iRow);

#endif
