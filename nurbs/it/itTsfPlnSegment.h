// One segment of a plane section of a surface between two surface points on
// the plane: the parameter-space segment (a cubic, or a line along an iso line)
// and the matching space segment, built from Hermite end vectors whose 3D
// tangents lie in the plane.
//
// Parameter points and vectors are (u, v, 0). A tolerance triple is
// (point tolerance p, underflow tolerance z, fitting tolerance f). Control
// polygons are four points B0 ... B3 of 3 doubles.
#ifndef IT_TSF_PLN_SEGMENT_H
#define IT_TSF_PLN_SEGMENT_H

#include "nurbs/it/itTsfPlnRecords.h"
#include "nurbs/zb/zb_types.h"

extern "C" {

// Line flags of a parameter segment.
enum { IT_SEG_CUBIC = -1, IT_SEG_ISO_V = 0, IT_SEG_ISO_U = 1 };

// Direction codes of a section tangent: along (Su x Sv) x normal, against
// it, undecided.
enum { IT_DIR_UNDECIDED = -1, IT_DIR_ALONG = 0, IT_DIR_AGAINST = 1 };

// The parameter segment from point 0 to point 1, or null: code 1 "inconsistent
// terminal direction" or the evaluation's code ("nfSfVect"), pushed under
// "create_ps_cv". *piLineFlg gets an IT_SEG_* value; the 3D end vectors of
// the final parameter vectors go to adT0, adT1; *piDirCode is fixed by the
// first segment of a section (when -1) and followed by the later ones.
NW_CURVE* create_ps_cv(NF_SURFACE* pzSrf, const IT_PLANE_DATA* pzPln, const double adUv0[3], const double adUv1[3],
                       const double adP0[3], const double adP1[3], const double adSu0[3], const double adSv0[3],
                       const double adSu1[3], const double adSv1[3], int iLineOk, int iOnBoundary,
                       const double adTol[3], double dPcPnt, double dPcUfl, double dDistTol, double adT0[3],
                       double adT1[3], int* piLineFlg, int* piDirCode);
// The space segment matching a parameter segment: the exact iso curve span
// for a line segment, else the cubic (or line) of the 3D Hermite data. Null on
// failure, without a push of its own.
NW_CURVE* create_ms_cv(NF_SURFACE* pzSrf, const double adP0[3], const double adT0[3], const double adP1[3],
                       const double adT1[3], const NW_CURVE* pzUvCv, int iLineFlg, const double adTol[3]);

// Non-rational Bezier cubic (type 0, planar flag 1) and line (type 1) on
// [0, 1]; null when out of memory.
NW_CURVE* create_bezier_cv(const double adTol[3], const double aadPnt[4][3]);
NW_CURVE* create_line_cv(const double adTol[3], const double adA[3], const double adB[3]);

// B0 = P0, B1 = P0 + V0, B2 = P1 - V1, B3 = P1; coordinates beyond the
// dimension are 0.
void hermite_to_bezier(int iDim, const double adP0[3], const double adP1[3], const double adV0[3],
                       const double adV1[3], double aadB[4][3]);
int is_straight_cpt(int iDim, const double aadB[4][3], const double adTol[3]);
// 1 when (B2 - B0) . (B1 - B0) >= 0.
int is_same_side_cpt(const double aadB[4][3]);
// Box (u0, u1, v0, v1): -1 the vector leaves the box at a boundary point, 0
// it runs along the boundary, 1 it enters (or the point is not on it).
int exit_direction(const double adBox[4], const double adPnt[3], const double adVec[3]);
// Foot of P on the chord A E in parameter space and its position s; returns
// the foot's u.
double project_on_chord(const double adA[3], const double adE[3], const double adP[3], double adFoot[3],
                        double* pdS);
// Position of P along the 3D chord A E; *piValid 0 when the chord is shorter
// than the fitting tolerance.
void project_on_chord3(const double adTol[3], const double adA[3], const double adE[3], const double adP[3],
                       int* piValid, double* pdS);

// Moves the section point near one end (iStart 1: start, 0: end) onto the
// plane by scaling that end's vector (updated in place); a better curve, or
// null when the given one is kept.
NW_CURVE* tune_terminal_vec(int iStart, NF_SURFACE* pzSrf, const NW_CURVE* pzUvCv, const IT_PLANE_DATA* pzPln,
                            const double adUv0[3], const double adUv1[3], double adV0[3], double adV1[3],
                            const double adTol[3], double dPcPnt, double dPcUfl, double dDistTol);
// The cubic with the chosen end vector scaled by 1 + f, or null when its
// inner control points would be out of order.
NW_CURVE* create_scaled_cv(const double adTol[3], int iStart, double f, const double adUv0[3], const double adUv1[3],
                           const double adV0[3], const double adV1[3]);
// Signed plane distance of the surface point at the curve point t; an
// evaluation failure gives its code in *piErr (distance 0).
double plane_dist_at(NF_SURFACE* pzSrf, const NW_CURVE* pzUvCv, double t, const IT_PLANE_DATA* pzPln, int* piErr);

} // extern "C"

#endif
