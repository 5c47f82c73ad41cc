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

// The body of an edge that a record of the edge lives in: 0 and the body;
// 1 its body cannot be read (a null edge included); 2 "No Common Body" (the
// edge is in no body). Failures pushed under acName.
int st_EdgeRecordBody(const char* acName, AX_ELEMENT* pzEdge, _AX_BODY** ppzBody);

// The value phase of a record of the two faces at an edge (129, 152): a
// text "%25.16E%25.16E", then one "%25.16E%25.16E%25.16E" for each face.
// The first text is read when pdFirst or pdSecond is given, the other two
// when adPoint is; nothing when none is. The row's data codes: iDataLen,
// iShort for a data length other than three, the read codes of its run.
// Outputs are written only once all asked for were read.
int st_ReadFacePairValues(const CkRecordLayout& zRow, AX_ELEMENT* pzAttr, double* pdFirst, double* pdSecond,
                          double adPoint[6]);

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
