// Reading the header group that opens a neutral record file of version 1
// ("     100") or version 2 ("     101") into the current model: the file
// version, the source and target systems, the units and tolerances of the
// original system, the execution data, the original switches (as the
// default switch values from which a reset takes the current ones), the
// 16 model tolerances, the kernel and CAD records and the original file and
// CAD versions.
//
// Numbers are scanned free-format (white space separates them; a number a
// line does not hold counts as 0), records 20 and 21 in fields of 10
// characters. Every failure is recorded under the function's name; what
// was stored before it stays in the model.
#ifndef AX_INSHDR_H
#define AX_INSHDR_H

#include <cstdio>

// The whole header from the current position, its closing "  9" included.
// 0; the code of ax_ReadHeaderInfo; 21 the switch lines; 22 the tolerance
// lines; 31 the header records; 9 the closing line is missing or is not
// the group end.
int ax_inshdr(FILE* pzFile);

// Lines 1 to 4. 0; 1, 11, 13, 15 line 1, 2, 3 or 4 missing ("fgets"); 99
// a header code other than 100 and 101 ("Invalid Header Code"); 12, 14, 16
// record 1, 2 or 3 refused.
int ax_ReadHeaderInfo(FILE* pzFile);
// Lines 5 to 8, the 320 original switches (the characters of
// ax_ParseSwitchLine; a value above 35 comes from the line's tail).
// Default switch values 320 to 323 become 0; the current switches stay.
// 0; 1 a line missing or a switch value without its tail.
int ax_ReadHeaderOrgSwitch(FILE* pzFile);
// Lines 9 to 12, the model tolerances in the order scanned, each times the
// model unit except tolerance 3; ignored when the number of executions is
// 0 or less. 0; 1 a line missing; the code of the failing model call.
int ax_ReadHeaderTolerance(FILE* pzFile);
// Lines 13 to 31: kernel records 0 to 7, the original file version, the
// original CAD version, CAD records 0 to 8. 0; 31 a kernel record missing;
// 38, 39 record 20 missing or refused; 41, 42 record 21; 51 a CAD record.
int ax_ReadHeaderRecord(FILE* pzFile);

// The parsers of one line each; 1 without a current model ("Model ptr is
// NULL" on the per-thread error stack). Record 1 also refuses a file
// version other than iExpectedVersion ("This version of neutral file is not
// supported.\n" shown as an error).
int st_ReadRecord1(const char* acLine, int iExpectedVersion);
int st_ReadRecord2(const char* acLine);
int st_ReadRecord3(const char* acLine);
int st_ReadRecord20(const char* acLine);
int st_ReadRecord21(const char* acLine);

#endif
