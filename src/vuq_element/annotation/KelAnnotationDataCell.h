// The exchange of label-only datums for complete datums in the data cells
// of tolerance frames. The regular data-cell and datum accessors are in
// KelAnnotation.h.
#ifndef KEL_ANNOTATION_DATA_CELL_H
#define KEL_ANNOTATION_DATA_CELL_H

#include "vuq_element/annotation/KelAnnotation.h"

namespace mox {
class KxmElementOwner;
}

// In every data cell of every Gdt row of the owner, replaces a datum
// without a position ("$ann/xyz") by the one datum of the owner with a
// position and the same label (byte for byte); a label that two complete
// datums carry is not exchanged. A replaced datum that nothing refers to
// any more is deleted. Results: 0; 5, 6, 7, 8 reading the annotations
// failed; 10, 20 reading a Gdt's rows or data cells failed; 30..32 (40..42)
// reading, removing or setting a primary (secondary) datum failed, the
// old datum being related again when the setting failed; 50 a deletion
// failed; 99 a null owner or an exception. Nothing is undone on failure.
int q3_ExchangeGdtDataCellDatumToCompletedDatum(mox::KxmElementOwner* pzAttrOwner);
// The same over the current model: its own component, then every
// component with its occurrence trees and representations. 0 or 99.
int q3_ExchangeGdtDataCellDatumToCompleteDatumInModel();

#endif
