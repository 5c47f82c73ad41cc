// A real face from the UV-curve lists of a future face: a copy of the input
// face's skeleton with its face uses, whose loops get fresh UV curves on
// the listed curves' edges, in list order. The listed UV curves stay.
#ifndef DF_CREATE_DEVIDED_FACE_H
#define DF_CREATE_DEVIDED_FACE_H

#include "vuq_topology/face_division_param/df_CreateLoopDataTable.h"

// apzShell and aiDir the face uses to give the new face (null shells
// skipped); the UV curves are made on pzTSur. 0; 1 any failure, the partly
// built face left in *ppzNewFace for the caller to delete.
int df_CreateDevidedFace2(const DF_FACE_DATA* pzFaceData, AX_ELEMENT* pzFace, int nShell,
                          AX_ELEMENT* const* apzShell, const int* aiDir, AX_ELEMENT* pzTSur,
                          AX_ELEMENT** ppzNewFace);
// One face use (none for a null shell).
int df_CreateDevidedFace(const DF_FACE_DATA* pzFaceData, AX_ELEMENT* pzFace, AX_ELEMENT* pzShell, int iDir,
                         AX_ELEMENT* pzTSur, AX_ELEMENT** ppzNewFace);

#endif
