// Boss recognition: finds the rotational protrusions of a solid around a
// common axis and records each as a boss attribute with one boss-step
// attribute per step. Single-threaded: the runs write attributes and, in
// approximation mode 1, surface data into the current model.
#ifndef SP_CHECK_BOSS_H
#define SP_CHECK_BOSS_H

#include "hdr/ax_ElementRecord.h"

// Every body of the current model: sp_CheckAllBossInBody with (c, d,
// minimum, maximum); the result of the list walk.
int sp_CheckAllBossInModel(double dFilletTol, double dConvexAngle, double dMinDiameter, double dMaxDiameter);
// Every volume of the body: sp_CheckAllBossInVolume with axis distance
// tolerance 0.01, topology mode 0 and approximation mode 2.
int sp_CheckAllBossInBody(AX_ELEMENT* pzBody, double dFilletTol, double dConvexAngle, double dMinDiameter,
                          double dMaxDiameter);
// sp_CheckAllBossInVolume2 with the extend flag 1 and topology argument 1.
int sp_CheckAllBossInVolume(AX_ELEMENT* pzVolume, double dMinDiameter, double dMaxDiameter, double dFilletTol,
                            double dConvexAngle, double dAxisDistTol, int iTopologyMode, int iApproxMode);
// Recognises the bosses of one volume: its cylinder, cone and torus faces
// grouped by axis, each group checked. 0 also for an empty diameter range;
// 99 for an interruption (attributes made so far stay) or an error.
// Approximation mode 0 none, 1 analytic forms written into the surfaces
// and kept, 2 written and given back at the end.
int sp_CheckAllBossInVolume2(AX_ELEMENT* pzVolume, double dMinDiameter, double dMaxDiameter, double dFilletTol,
                             double dConvexAngle, double dAxisDistTol, int iTopologyMode, int bExtendWithConnected,
                             int iTopologyArg, int iApproxMode);
// The check of one given axis group of faces. *pnBossAttr (may be null)
// gets the number of boss attributes made, *papzBossAttr (may be null, read
// only with the count) an ax_calloc array of them in creation order, freed
// by the caller with ax_free. 99 when the check failed.
int sp_CheckAllBossInClassifiedFacesByAxis(int nFace, AX_ELEMENT* const* apzFace, AX_ELEMENT* pzVolume,
                                           const double adAxisPoint[3], const double adAxisDir[3], double dFilletTol,
                                           double dConvexAngle, double dMinDiameter, double dMaxDiameter,
                                           int bExtendWithConnected, int iTopologyArg, int* pnBossAttr,
                                           AX_ELEMENT*** papzBossAttr);

#endif
