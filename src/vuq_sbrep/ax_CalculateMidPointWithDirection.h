// Mid points along a direction. Given a point P on one side of a thin region
// and a direction d across it, the mid point M lies on the ray P + s d as
// far from P as from the opposite curve, surface or face: the centre of the
// sphere through P, centred on the ray, that touches the target at its foot
// point F. |M - P| is half the local width of the region along d.
//
// adTol: the calculation tolerance record of the current model (ax_GetTol);
// entry 1 is the direction tolerance, entry 2 goes to the projections. d
// need not be a unit vector. Outputs are written only on success. Not
// read-only: the face form computes the face's UV curves when it needs
// them.
#ifndef AX_CALCULATE_MID_POINT_WITH_DIRECTION_H
#define AX_CALCULATE_MID_POINT_WITH_DIRECTION_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// From the start parameter *pdParam and the start estimate adMidPnt, at
// most 20 projections; converged when |D - |M - P|| is below dConvTol, D
// the distance of M from the curve. *pdParam gets the parameter of F. 0;
// -2 d does not reach the curve; -3 no convergence; 99.
int ax_CalculateMidPointBetweenCurveAndPointWithDirection(const double adTol[3], double dConvTol, NW_CURVE* pzNbc,
                                                          const double adPnt[3], const double adDir[3],
                                                          double* pdParam, double adMidPnt[3],
                                                          double adPntOnNbc[3]);
// The same against a surface from the start (u, v), which is not written.
int ax_CalculateMidPointBetweenSurfaceAndPointWithDirection(const double adTol[3], double dConvTol,
                                                            NF_SURFACE* pzNbf, const double adPnt[3],
                                                            const double adDir[3], const double adUv[2],
                                                            double adMidPnt[3], double adPntOnNbf[3]);
// Against a trimmed face, whose boundary edges may be touched where the
// sphere lies outside the face's loop; otherwise against its surface. The
// radius may differ from |P - M0| (M0 the start estimate) by at most
// dErrorUpperBnd. 0; -1 the surface step failed; -2 the radius changed too
// much; 99.
int ax_CalculateMidPointBetweenFaceAndPointWithDirection(const double adTol[3], double dConvTol,
                                                         double dErrorUpperBnd, AX_ELEMENT* pzFace,
                                                         const double adPnt[3], const double adDir[3],
                                                         const double adUv[2], double adMidPnt[3],
                                                         double adPntOnFace[3]);

#endif
