// The report of the records written or read for one body: with a debug
// level above 0, message 141 and one message per count above 0 (points,
// curves, surfaces, relations, faces, volumes, primitives, histories,
// attributes).
#ifndef AX_SHOW_ELEMENT_NUMBERS_H
#define AX_SHOW_ELEMENT_NUMBERS_H

#include "vuq_file/entry_point/ax_ReadAllBodyData.h"
#include "vuq_file/record_file/ax_WriteBodyData.h"

// The ten counts of one body's records: points, relations (edge curves),
// curves (UV curves), the second curve count (UV3D curves), surfaces,
// faces, volumes, primitives, histories, attributes.
typedef AX_READ_COUNT AX_ELEMENT_NUMBERS;

// Nothing for a null record.
void ax_ShowElementNumbers(const AX_ELEMENT_NUMBERS* pzNumbers);
// The counts of a write, in the same order.
void ax_ShowElementNumbers(const AX_WRITE_COUNT* pzCount);

#endif
