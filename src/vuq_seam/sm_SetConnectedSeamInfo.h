// Seam ends that meet each other: chained about their common point, which
// becomes one new vertex.
#ifndef SM_SET_CONNECTED_SEAM_INFO_H
#define SM_SET_CONNECTED_SEAM_INFO_H

#include "vuq_seam/sm_CalcSeamInfo.h"

// Connects the ends of seam end iEnd of pzSeam with its candidates: the
// candidates chained counter-clockwise about the surface normal at the
// point, one new vertex (colour 3) for all of them. 0; 100 a null
// argument; 210 surface; 220 tolerance; 230 projection; 240 derivatives;
// 250 "can't calculate surface normal vector !"; 320..360 this seam's
// tangent, 370..400 a candidate's ("can't calculate curve normal vector
// !"); 710 vertex id; 720 vertex.
int sp_SetConnectedSeamInfo(const double adTol[3], int iEnd, SM_SEAM_INFO* pzSeam, AX_ELEMENT* pzFace, int n,
                            SM_SEAM_CANDIDATE* azCandidates);

// Every seam at least adTol[0] long, start then end: its candidates
// connected. 0; 110, 130 search; 120, 140 connection.
int sm_SetConnectedSeamInfo(const double adTol[3], AX_ELEMENT* pzFace, SM_SEAM_INFO_LIST* pzList);

#endif
