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

// Histories. The kernel has no history creation yet: a group with records
// is read up to its first record and refused. 0 for an empty group; 1 a
// missing or bad line; 3 the creation is not available.
int ax_inshst(FILE* pzFile, int nCount);

// Primitives. The kernel has no primitive creators yet: a group with
// records is read up to its first record's kind and refused. 0 for an
// empty group; 2, 3 the id line or kind line missing or bad; 4 a kind the
// format does not have ("elcd(%ld) not supported"); 6 the creation is not
// available.
int ax_insprm(FILE* pzFile, int nCount);

#endif
