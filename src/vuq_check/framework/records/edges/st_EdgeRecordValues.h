// Value steps shared by the records of edges and UV curves that the rows of
// the record table do not express.
#ifndef ST_EDGE_RECORD_VALUES_H
#define ST_EDGE_RECORD_VALUES_H

#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

enum : int {
    // Reals an inflection record may lay out (groups times stride), and
    // groups it may hold: far beyond any curve, and what a getter allocates.
    CK_INFLECTION_VALUES_MAX = 10000000,
};

// The getter of a record holding one length (100, 194) from its row: the
// element, then with pdLength given the data length (the row's iDataLen),
// exactly one text (iShort), the text (its read code) and its real (32,
// "ax_sscanf").
int st_GetRecordLength(const CkRecordLayout& zRow, AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, double* pdLength);

// The value phase of the inflection record (check 135) over the reader's
// texts, failures pushed under the reader's name: the counts always, the
// heads and the parameters (with the stride) when asked for. 31 the data
// length; 32 "Illegal Data Length" or the first text; 33 the arrays; 34 a
// head, "Inconsistent data length" or "Illegal inflection number"; 35 a
// real or "Inconsistent data length"; 36 "Inconsistent data length" (texts
// left over). Outputs are written on success only, except that the arrays
// asked for are null after a failure.
int st_ReadInflectionValues(CkRecordReader& zReader, int* pnGroup, int* pnStride, int32_t** ppiHead,
                            double** ppdParam);

#endif
