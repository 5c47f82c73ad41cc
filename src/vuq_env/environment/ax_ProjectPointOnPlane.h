// The foot of a point on a plane given by a point and a unit normal: the
// kernel entry of the vector helpers' projection (ts_PntProjPln).
#ifndef AX_PROJECT_POINT_ON_PLANE_H
#define AX_PROJECT_POINT_ON_PLANE_H

// *pdHeight (may be null): the signed distance (P - Q) . n; adFoot (may be
// null): P - height n. The normal is taken as given (unit length).
// 0; 1 null point, plane point or normal ("NULL pointer").
int ax_ProjectPointOnPlane(const double adPoint[3], const double adPlanePoint[3], const double adNormal[3],
                           double* adFoot, double* pdHeight);

#endif
