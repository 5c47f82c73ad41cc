// Reading the face groups of a neutral record file into faces, loops and
// UV curves of the current body: version 1 (600), whose UV curves the
// relation group made already and the face reader picks, and version 2
// (601), whose records carry everything and whose UV curves the reader
// makes, with their 2D curves and 3D curves taken over from carrier
// records of the curve group.
//
// Record k of a group is entered in the face reading table (ax_rednut.h).
// Loop sizes that name more edge uses than a record has are refused before
// anything is indexed by them; counts are checked against what is left of
// the file before they size anything.
#ifndef AX_INSFAC_H
#define AX_INSFAC_H

#include "hdr/ax_ElementRecord.h"

#include <cstdio>

// Version 1. 0; 1 a missing or bad line, the closing line included, or
// loop sizes that do not add up; 2 the colour; 5001 a count the file
// cannot hold; the code of the failing callee (ax_addfac, ax_addlop,
// GetUVConSurface, ax_atlpuv).
int ax_insfac(FILE* pzFile, int nCount);

// Version 2; a face, loop or UV curve that cannot be made is logged and
// left out, and reading goes on. 0; 11 line 1 or the input version; 12
// line 2 (or a line read past when skipping); 13 the colour; 41, 51, 61,
// 71 a loop size, loop type, edge id or UV list count the file cannot
// hold; 42, 52, 62, 72 those lines missing or bad (42 also for loop sizes
// that do not add up); 83 a UV curve not appended to its loop; 51 the
// closing line.
int ax_insfac2(int bSkip, FILE* pzFile, int nCount);

// The UV curve of one edge use of a version-1 loop, among those the
// relation group made for the edge on the trimmed surface of the id
// (marking it used with id -1), made anew when there is none (the invalid
// topology flag of ax_rednut.h is set when the edge has UV curves but none
// on the surface). *piDegenerate 1 when it is a side of a seam whose edge
// curve is degenerate. 0; the code of the failing callee; 2 "Invalid
// surface_label and edge_label".
int GetUVConSurface(const double adUvTol[2], AX_ELEMENT* pzLoop, int iSignedEdgeId, int iTSurId,
                    AX_ELEMENT** ppzUvc, int* piDegenerate);
// 1 when the degenerate UV curve and the other UV curve of its edge stand
// in the wrong order in the loop; 0 otherwise (also without 2D curves).
int CheckUVCurve(AX_ELEMENT* pzUvc);
// The boundary flag a seam UV curve without 2D geometry takes from the
// closure of its trimmed surface (5 for flags 1, 2, 11, 12 on a surface
// closed in v; 6 for 3, 4, 13, 14 closed in u; -1 otherwise).
int SetSeamBoundaryFlag(AX_ELEMENT* pzUvc, AX_ELEMENT* pzTSur);
// The 3D curve of the carrier edge of the id becomes the UV curve's (unless
// switch 197 NOT_KEEP_UV3D or QRV_IGNORE_UV3D_IN_QOX above 0 says no); the
// carrier is deleted either way. 0; 11 the UV curve; 12 "UV-curve is not
// set yet"; 13 "UV3D-curve is already set"; 21 the carrier; 31 its curve;
// 41 storing the curve; 51 deleting the carrier.
int st_AttachUv3d(AX_ELEMENT* pzUvc, int iCarrierEdgeId);

#endif
