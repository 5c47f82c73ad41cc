// The irregular accessors of tables (kind 111): the row heights and column
// widths and the cell grid, whose setters keep the table's row and column
// counts ("$table/rows", "$table/cols") large enough. The regular members
// of tables, table cells and reference planes come from
// KelAnnotationStems_Table.def through KelAnnotation.h.
#ifndef KEL_ANNOTATION_TABLE_H
#define KEL_ANNOTATION_TABLE_H

#include "vuq_element/annotation/KelAnnotation.h"

#include <cstdint>

// The height of row iIndex ("$table/rowheight/<5 digits>") and the width of
// column iIndex ("$table/colwidth/<5 digits>"), 0 <= iIndex < 100000. No
// kind check; the index is not held against the counts.
int q3_GetTableRowHeight(_AX_ATTRIBUTE* pzAn, double* peType, int32_t iIndex, int32_t* pbOK);
int q3_GetTableColWidth(_AX_ATTRIBUTE* pzAn, double* peType, int32_t iIndex, int32_t* pbOK);
// Writes the value, then raises the row (column) count to iIndex + 1 when
// it is absent or not above iIndex; never lowers it. 1 when the count
// could not be read, 2 when it could not be raised (the value stays).
int q3_SetTableRowHeight(_AX_ATTRIBUTE* pzAn, double dValue, int32_t iIndex);
int q3_SetTableColWidth(_AX_ATTRIBUTE* pzAn, double dValue, int32_t iIndex);

// The table cell at (iRow, iCol), "$table/cell/<row>/<col>" with 5 digits
// each, 0 <= index < 100000. pzAn must be a table (99 otherwise, logged
// "Table is invalid."). An empty position gives found 0 and a null handle.
// A position that holds several cells (written before placement replaced
// the earlier cell) gives the first.
int q3_GetTableCell(_AX_ATTRIBUTE* pzAn, _AX_ATTRIBUTE** ppzTableCell, int32_t iRow, int32_t iCol, int32_t* pbOK);
// Places a table cell (kind 14) into a table at (iRow, iCol), replacing
// the cell that was there, and raises the row and column counts to cover
// the position. 99 for every failure; nothing changes when the arguments
// or kinds are refused.
int q3_SetTableCell(_AX_ATTRIBUTE* pzAn, _AX_ATTRIBUTE* pzTableCell, int32_t iRow, int32_t iCol);

#endif
