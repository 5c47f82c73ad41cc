// Making the senses of a shell's face uses consistent: known senses are
// spread across shared edges (ax_CheckTFaceSenseFlag) until every face use
// has one.
//
// Sense modes: 0 spread only from the senses already known; 1 as 0, and
// when none is known the first face use becomes forward; 2 keep only the
// first known sense in shell order (or make the first face use forward),
// forget the others and spread from it. A face whose face use changed is
// counted as modified.
//
// With iUnstitchFirst the edges that forbid a consistent orientation are
// unstitched first (ax_UnstitchBadEdgeForOrientation).
#ifndef AX_CHECKTFACESENSEINSHELL2_H
#define AX_CHECKTFACESENSEINSHELL2_H

#include "hdr/ax_ElementRecord.h"

// 0; -1 "Cannot modify sense flag for all T-Face" when spreading did not
// reach every face use (the senses set so far stay); 10 unstitching; 11
// the face uses cannot be read; 13, 21 reading a sense; 22, 23 setting
// one; 31 to 33 the spreading passes; 51, 52 marking modified faces.
int ax_CheckTFaceSenseInShell2(AX_ELEMENT* pzShell, int iMode, int iUnstitchFirst);
// Mode 0, no unstitching.
int ax_CheckTFaceSenseInShell(AX_ELEMENT* pzShell);

#endif
