// The face cleanings of the volume tolerance update, each over the shells
// of one volume with a walk that finds every face use again before it
// visits it and goes on past failures.
#ifndef ST_CLEAN_FACES_IN_VOL_H
#define ST_CLEAN_FACES_IN_VOL_H

#include "hdr/ax_ElementRecord.h"

// The element-modify callback of a surface: the id of the first face of its
// trimmed surface goes into pUser, a std::set<int32_t>. 0; 99 an exception.
int st_AddFaceOfChangedSurface(AX_ELEMENT* pzSurface, void* pUser);

// Degenerate trimmed surfaces removed, then the geometry around the edges
// of the faces whose surfaces changed adjusted. 0; 1 null volume; 11 the
// walk; 22 the body; 23 a face's edges; 99 an exception.
int st_RemoveDegeneratedSurfaceInVol(AX_ELEMENT* pzVolume);
// Degenerate faces removed. 0; 1 null volume; 11 the walk.
int st_RemoveDegeneratedFaceInVol(AX_ELEMENT* pzVolume);
// Illegal faces cleaned at their vertices until stable, touching loops
// (iTouchingLoopLevel > 0; 1 cleans again afterwards) and bridges
// removed. 0; 1 null volume; 11 the walk.
int st_CleanSelfIntFaceInVol(AX_ELEMENT* pzVolume, int iTouchingLoopLevel);
// Every face use of the shell cleaned at its vertices at half the point
// tolerance, again while faces change, at most 100 times ("reached max
// loop", logged with 1, still 0). 0; 1 null shell; 99 the walk failed or
// an exception.
int st_CleanIllegalFaceInShellUntilStableResult(AX_ELEMENT* pzShell);
// The gap edges of every face of the volume unstitched at the maximum
// tolerance. 0; 1 null volume; 11 tolerances; 12 the walk.
int st_CleanVolumeByUnstitch(AX_ELEMENT* pzVolume, int iGapMode);

#endif
