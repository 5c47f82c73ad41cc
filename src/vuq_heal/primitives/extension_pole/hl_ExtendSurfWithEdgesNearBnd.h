// A face's surface extended beyond the sides of its parameter rectangle
// that the face's edges lie on or come near, so that the edges lie well
// inside it; the extended surface replaces the face's base surface when
// the continuity marked on the face's edges is kept.
#ifndef HL_EXTENDSURFWITHEDGESNEARBND_H
#define HL_EXTENDSURFWITHEDGESNEARBND_H

#include "hdr/ax_ElementRecord.h"

// adTol the calculation tolerances; dExtension the distance within which
// an edge is near a side (the extension length is a multiple of it,
// QRV_SRF_EXT_RATIO_NEAR_BND, default 2); bNearTest extend the sides edges
// come near; bOnBoundary extend the sides edges lie on; bAngleCheck keep a
// doubtful side flag and extend that side when the faces meet smoothly
// there. pUnused is not read. 0; the failing step's code (logged under
// "ExtendSurfCalculator::Prepare", "GrgCalcExtendedSurfaceCommand::Execute"
// or "ExtendSurfCalculator::UpdateResult"); 99 an exception.
int hl_ExtendSurfWithEdgesNearBnd2(const double adTol[3], double dExtension, int bNearTest, int bOnBoundary,
                                   int bAngleCheck, AX_ELEMENT* pzFace, void* pUnused);
// The near test only; the angle check by bit 1 of EXTEND_SURF_NEAR_EDGE.
int hl_ExtendSurfWithEdgesNearBnd(const double adTol[3], double dExtension, AX_ELEMENT* pzFace, void* pUnused);
// Every face of the body, the extensions computed in parallel. A failing
// face is logged and keeps its surface; 99 for an interrupt or the time
// limit (then no face of a parallel run is changed) and for an exception;
// 999 a failure of the for-all itself.
int hl_ExtendSurfWithEdgesNearBndInBody(_AX_BODY* pzBody, const double adTol[3], double dExtension, int bNearTest,
                                        int bOnBoundary, int bAngleCheck);

#endif
