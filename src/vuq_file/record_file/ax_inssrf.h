// Reading the surface (400), relation (500, 501), volume (700), history
// (900) and primitive (800) groups of a body block of a neutral record
// file. Each reader is called after the group's head line with its count
// and reads the records and the group's closing line; a closing line that
// is not the group end, a missing line or a line without its numbers fails
// the reader, so a group never ends in success with lines of it unread.
// Counts are checked against what is left of the file before they size
// anything.
#ifndef AX_INSSRF_H
#define AX_INSSRF_H

#include <cstdio>

// Surfaces and their trimmed surfaces, one per record (ap_Read1Surface),
// entered in the surface reading table. 0; 3 a count the file cannot hold;
// the code of ap_Read1Surface; 1 the closing line.
int ax_inssrf(int bSkip, FILE* pzFile, int nCount);

// Version 1: the vertices of each edge and one UV curve for every use of
// the edge on a trimmed surface; two uses on one trimmed surface (a seam)
// mark both UV curves with id 1. 0; 1 a missing or bad line; 3 a count the
// file cannot hold; 5001 the allocation; the code of ax_adduvc.
int ax_insrel(FILE* pzFile, int nCount);
// Version 2: the vertices of each edge (a link that fails is logged and
// reading goes on). 0; 1 a record line; 3 a count; 4 the closing line.
int ax_insrel2(int bSkip, FILE* pzFile, int nCount);

// Volumes, their shells and the trimmed faces of the faces in them. 0; 1 a
// missing or bad line, or shell sizes that name more face uses than the
// record has; 3 a count the file cannot hold; the code of the failing
// callee (ax_GetModelInputNutFileVer, ax_GetModifiedColorId,
// ax_StrRightCut, ax_addvol2, ax_SetVolDispAttr, ax_addshl2); 5001.
int ax_insvol(int bSkip, FILE* pzFile, int nCount);

// Histories, one line each (id, type, operand 1, operand 2; a positive
// operand names a primitive, a negative one the history of minus its
// value, 0 none). An operand the body does not have is logged and left
// out; an id a history has already makes nothing (ax_addhst). 0; 1 a
// missing or bad line, a count the file cannot hold or the closing line; 3
// ax_addhst.
int ax_inshst(FILE* pzFile, int nCount);

// Primitives: id line, kind line (code, colour), the body by the kind's
// reader (ax_wrtprm.h), then the kind's creator (ax_PrimitiveCreators.h),
// whose result is not looked at. A body whose reader fails after reading
// the record to its end is passed over (logged, no primitive); kinds 821
// to 823 (with their message) and 899 become dummy primitives without body
// lines. 0; 2, 3 the id line or kind line missing or bad (2 also a count
// the file cannot hold); 4 a kind the format does not have ("elcd(%ld) not
// supported"), which would leave the rest of the group unread; 5 the
// closing line; 6 a body whose lines could not all be read (the reader's
// name logged).
int ax_insprm(FILE* pzFile, int nCount);

#endif
