// A face of the approximated body on an axis plane: the plane's frame and
// the face on a new plane surface of the current body.
#ifndef KSP_AC_PLANE_FACES_H
#define KSP_AC_PLANE_FACES_H

#include "hdr/ax_ElementRecord.h"

namespace KspACPlanes {

// Frame of the plane of the axis and sign: U, V in the plane, N its normal
// (U x V = N).
void PlaneFrame(int eAxis, int iSign, double adU[3], double adV[3], double adN[3]);
// A face on the plane through the origin with the frame and the parameter
// ranges [-dHalfU, dHalfU] x [-dHalfV, dHalfV]; copied from the skeleton of
// pzSkeleton when given. The analytic and NURBS records are freed here.
AX_ELEMENT* NewPlaneFace(_AX_BODY* pzBody, const double adOrigin[3], const double adU[3], const double adV[3],
                         const double adN[3], double dHalfU, double dHalfV, AX_ELEMENT* pzSkeleton);

} // namespace KspACPlanes

#endif
