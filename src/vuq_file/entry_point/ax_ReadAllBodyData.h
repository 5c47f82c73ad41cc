// Reading the body headers (104 and the optional preview group 105) and the
// body data (the element and attribute groups) of a neutral record file of
// version 1 or 2, from the main file or from one per-body file per body
// beside it, for all bodies or one.
//
// A body whose load flag is 1 is never read again. In part-wise mode
// (switch 202 PART_WISE_CNV 1) the groups are read past, the header reader
// records where each main-file body begins and bodies stay unloaded.
//
// Each level pushes its own code with the failed callee's name, so a
// failure leaves a chain of records; 99 is an exception caught and logged.
// Elements read before a failure stay in the model. The reading hooks and
// the error mode are process-wide (single-threaded use).
#ifndef AX_READ_ALL_BODY_DATA_H
#define AX_READ_ALL_BODY_DATA_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <cstdio>

// A body reading hook: 0 for success.
typedef int (*AX_READ_BODY_FUNC)(_AX_BODY* pzBody);

// Read counts of one body.
struct AX_READ_COUNT {
    int32_t nPoint;
    int32_t nRelation;
    int32_t nCurve;
    int32_t nSecondCurve;
    int32_t nSurface;
    int32_t nFace;
    int32_t nVolume;
    int32_t nPrimitive;
    int32_t nHistory;
    int32_t nAttribute;
};

// Every body of the model after the main file's header. *pnCount (may be
// null) the bodies read from per-body files, 0 otherwise. 0; 1 the input
// version; 11 the version-1 data; 12 the post-read hook; 21 the file type
// check; 31 the per-body files; 32 the main file.
int ax_ReadAllBodyData(FILE* pzFile, int* pnCount);

// fpReadBody, then fpPostReadBody when set. 0; 99 ("fpReadBody",
// "fpPostReadBody").
int ax_ReadOneBodyOneFile(_AX_BODY* pzBody);

// The default fpReadBody: the body's per-body file, then the load flag.
// 0; 1 the file; 31, 32 the load flag.
int st_ReadOneBodyDataFromOneFile(_AX_BODY* pzBody);

// One body from the per-body file of its input file name in the directory
// of the model's file to read. The name must be a single plain name. 0
// (also for a body loaded already); 1 the load flag; 2 the file name; 3 "No
// File Name"; 4 the model's file name; 11 "Error in File Open" (message
// 501 with the name); 21 the records; 99.
int ax_ReadOneBodyDataFromSeparatedFile(_AX_BODY* pzBody, int bPartWise);

// Header and data of one body; unless part-wise the body is marked loaded.
// 0; 11 the header; 12 the data; 21, 22 the load flag; 99.
int ax_ReadBodyHeaderAndData(_AX_BODY* pzBody, int bPartWise, FILE* pzFile);

// One body header up to the 99 after its 104 group. 0; 11 the file ended
// before the header did; 21 the body information; 22 the preview; 31 the
// input file type; 32 the offset; 99.
int ax_ReadBodyHeader(_AX_BODY* pzBody, int iMode, FILE* pzFile);

// One body's data groups up to their 99 (and for versions up to 2.0 the
// trailing attribute groups); the reading tables are released after it and
// the counts reported. pzCount may be null. 0; 1 the current body; 2 the
// input version; 3 no group line; 9 "hdr code" (an unknown group); 11 to
// 24 the group readers; 31, 32 the file ended; 41 the open loops; 51 the
// load flag; 99.
int ax_ReadBodyData(_AX_BODY* pzBody, int bPartWise, FILE* pzFile, AX_READ_COUNT* pzCount);

// The hooks (kept until changed).
void ax_SetFpReadBodyDefault();
void ax_SetFpReadBody(AX_READ_BODY_FUNC fpFunction);
void ax_SetFpPostReadBody(AX_READ_BODY_FUNC fpFunction);
// 0 (the default): a body that fails keeps its records on the error stack
// and the next one is read, the reading as a whole then failing (code 2 of
// the loop); otherwise the first failing body stops the reading.
void ax_SetReadBodyErrorMode(int iMode);

#endif
