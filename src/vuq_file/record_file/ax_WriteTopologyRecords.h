// The records that carry a body's topology: points (group 200), relations
// (500 / 501), faces (600 / 601), volumes (700) and histories (900). Every
// id in a record is the current id of the element it refers to, which the
// group writers have just given it. Version-2 forms are written from the
// output version's major number 2 on, version-1 forms below.
//
// Each record is built whole and written with one checked write: a record
// that fails leaves nothing in the file.
#ifndef AX_WRITE_TOPOLOGY_RECORDS_H
#define AX_WRITE_TOPOLOGY_RECORDS_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <cstdio>

// Shared result codes of these writers.
enum : int {
    // The element, or something the record needs from it, is not available.
    AX_TOPO_RC_ELEMENT = 11,
    // The output version is not available.
    AX_TOPO_RC_VERSION = 12,
    // A display value or the colour mapping failed.
    AX_TOPO_RC_DISPLAY = 13,
    // A text of the record would not stay one line.
    AX_TOPO_RC_TEXT = 14,
    // The write failed ("file writing error").
    AX_TOPO_RC_WRITE = 41,
};

// A vertex's point element (KxmBrepPoint), its coordinates divided by the
// original unit when switch 43 RESERVE_ORG_UNIT is 1.
int ax_wrtpnt(FILE* pzFile, int32_t iId, AX_ELEMENT* pzPoint);
// An edge with its current id and its vertices' ids (-1 for a missing
// vertex); the version-1 form also lists the trimmed surfaces of its UV
// curves, their boundary flags and (switch 44) their ids.
int ax_wrtrel(FILE* pzFile, AX_ELEMENT* pzEdge);
// A face with its trimmed surface, loops, signed edge ids and, by switches
// 44 and 195, UV and UV3D ids.
int ax_wrtfac(FILE* pzFile, int32_t iId, AX_ELEMENT* pzFace);
// A volume with its shells' face uses; tolerances divided by the original
// unit like points. The name is written below version 3.1 (in the ANSI code
// page; a name with a line break is refused with AX_TOPO_RC_TEXT).
int ax_wrtvol(FILE* pzFile, int32_t iId, AX_ELEMENT* pzVolume);
// A history with its index; operands that are histories are negated.
int ax_wrthst(FILE* pzFile, int32_t iIndex, AX_ELEMENT* pzHistory);

#endif
