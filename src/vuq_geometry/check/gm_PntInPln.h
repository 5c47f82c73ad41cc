// Point coordinates in plane frames and axis frames.
//
// Plane frame: origin O and unit in-plane directions U, V; plane coordinates
// (u, v). Axis frame: origin O, unit axis N, reference direction U across
// the axis; a point P has a height (signed distance along N), an azimuth
// (angle about N from U towards N x U, in [0, 2 pi)) and an angle from the
// axis (between N and P - O, in [0, pi]).
#ifndef GM_PNT_IN_PLN_H
#define GM_PNT_IN_PLN_H

// u = (P - O) . U, v = (P - O) . V; everything required. 0; 1 null.
int gm_PntInPln(const double adP[3], const double adO[3], const double adU[3], const double adV[3], double* pdU,
                double* pdV);
// O + u U + v V. 0; 1 null.
int gm_PntOnPlnByUV(const double adO[3], const double adU[3], const double adV[3], double u, double v,
                    double adPoint[3]);

// Height and azimuth of P; each output may be null. The height is written
// even when the azimuth fails. 0; 1 null P, O, U or N; 2 the projection onto
// the plane through O across N; 3 no azimuth (U or N x U shorter than dTol,
// or P on the axis).
int gm_PntInCon(double dTol, const double adP[3], const double adO[3], const double adU[3], const double adN[3],
                double* pdHeight, double* pdAzimuth);
int gm_PntInCon2(double dTol, const double adP[3], const double adO[3], const double adU[3], const double adN[3],
                 double* pdHeight, double* pdAzimuth);
// The angle from the axis (0 when P - O or N is shorter than dTol), written
// first, then the azimuth as gm_PntInCon; codes as there.
int gm_PntAnglesAboutAxis(double dTol, const double adP[3], const double adO[3], const double adU[3],
                          const double adN[3], double* pdAzimuth, double* pdAxisAngle);

#endif
