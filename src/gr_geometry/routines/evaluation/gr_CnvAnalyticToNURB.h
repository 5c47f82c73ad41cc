// The exact NURBS surfaces of the analytic surface forms. Each conversion
// builds a new surface (nfFreNbf) and attaches a copy of the form to it,
// with its type code, rotation parameter, normal direction and rational,
// open/closed and pole flags set. The caller's form is only read.
//
// adTol: point coincidence, underflow, fitting. dOpnClsTol: the distance
// within which the closure and pole decisions take points as one. iRot:
// the rotation (or sweep) runs along u for 0, along v otherwise. iNrm: the
// normal-direction flag stored on the surface; whether it equals iRot (0
// or 1, the "matching" pair) decides which way the profile runs, so that
// the flag keeps describing the side the old surface faced.
//
// Every rotational surface turns a profile in the half-plane of the begin
// angle about the form's axis (n_vec) through the sweep endang - bgnang (at
// most one turn): the profile direction carries the profile's parameter,
// the rotation direction runs over [0, 1]. *ppzSurface is written only on
// success; the error stack names the failing step.
#ifndef GR_CNV_ANALYTIC_TO_NURB_H
#define GR_CNV_ANALYTIC_TO_NURB_H

#include "nurbs/zb/zb_types.h"

// Result codes of the rotational conversions, by step.
enum GrCnvRc {
    GR_CNV_RC_FORM = 10,        // reading the form (also a null argument)
    GR_CNV_RC_AXIS = 20,        // the radial direction of the begin angle
    GR_CNV_RC_ROTATE = 21,      // turning a revolution's profile
    GR_CNV_RC_PROFILE = 30,     // building the profile
    GR_CNV_RC_REVERSE = 32,     // reversing a torus arc
    GR_CNV_RC_RATIONAL = 35,    // the profile's rational flag
    GR_CNV_RC_REVOLVE = 40,     // the revolution
    GR_CNV_RC_TYPE = 50,        // the form type
    GR_CNV_RC_NORMAL = 51,      // the normal direction
    GR_CNV_RC_COPY = 60,        // copying the form
    GR_CNV_RC_ATTACH = 70,      // attaching the copy
    GR_CNV_RC_OPNCLS = 80,      // open/closed flags
    GR_CNV_RC_TORUS_POLE = 81,  // torus pole flags
    GR_CNV_RC_POLE = 90,        // pole flags
};

// Bilinear patch through the plane's corners origin + s u_vec + t v_vec,
// (s, t) over [ubgn, uend] x [vbgn, vend], parameterised on [0, 1] x [0,
// 1]; type 1, all flags decided. 0; 1 null arguments; 2 the net; 3 the
// type; 4 the copy of the form; 5 attaching it; 6 the flags.
int gr_CnvPlaneToNURB(const double adTol[3], const NF_PLANE* pzForm, NF_SURFACE** ppzSurface);
// The same over (s, t) in [0, 10] x [0, 10]; type 8, no flags decided. 0;
// 1 null arguments; 2 the net; 3 the type; 5 the copy of the form; or the
// attaching call's code.
int gr_CnvInfPlaneToNURB(const NF_INFINITE_PLANE* pzForm, NF_SURFACE** ppzSurface);

// Cylinder: the line from origin + botheight n + rad r to origin +
// topheight n + rad r (top to bottom for the matching pair); no poles.
int gr_CnvCylinderToNURB(const double adTol[3], double dOpnClsTol, int iRot, int iNrm, const NF_CYLINDER* pzForm,
                         NF_SURFACE** ppzSurface);
// Cone with its apex at the origin: the line between the points at the two
// heights, |tan(apxang) h| from the axis (bottom to top for the matching
// pair); heights on both sides of the apex put the end nearer to it across
// the axis, so that the line runs through the apex.
int gr_CnvConeToNURB(const double adTol[3], double dOpnClsTol, int iRot, int iNrm, const NF_CONE* pzForm,
                     NF_SURFACE** ppzSurface);
// Sphere: the meridian origin + rad (cos t n + sin t r) for t from topang
// to botang (matching pair), otherwise origin + rad (-cos t n + sin t r)
// from pi - botang to pi - topang.
int gr_CnvSphereToNURB(const double adTol[3], double dOpnClsTol, int iRot, int iNrm, const NF_SPHERE* pzForm,
                       NF_SURFACE** ppzSurface);
// Torus: the tube circle about M = origin + majrad r, M + minrad (cos t r -
// sin t n) for t from -topang to -botang (matching pair), otherwise M +
// minrad (cos t r + sin t n) from botang to topang. A spindle torus
// (minrad > majrad) whose arc stays on the inner part of the tube runs it
// backwards.
int gr_CnvTorusToNURB(const double adTol[3], double dOpnClsTol, int iRot, int iNrm, const NF_TORUS* pzForm,
                      NF_SURFACE** ppzSurface);
// Surface of revolution: the stored profile (lying at angle 0, in the half
// plane of u_vec) turned to bgnang first; the normal direction is not set.
int gr_CnvRevolutionToNURB(const double adTol[3], double dOpnClsTol, int iRot, const NF_REVOLUTION* pzForm,
                           NF_SURFACE** ppzSurface);
// Tabulated cylinder: the profile moved by bgnheight swpvec and swept by
// (endheight - bgnheight) swpvec. 0; 10 null arguments; 20 the profile's
// copy; 30 its move; 40 the sweep; 50 the transposition; 60, 61 the
// rational flags; 70 the rotation parameter; 75 the type; 80 the copy of
// the form; 90 attaching it; 100, 110 open/closed and pole flags.
int gr_CnvTabCylToNURB(const double adTol[3], double dOpnClsTol, int iRot, const NF_TABCYL* pzForm,
                       NF_SURFACE** ppzSurface);

// The surface of revolution of pzProfile about the axis through adOrigin
// along adAxis through dSweep radians (at most 2 pi): the rotation along u
// (transposed) for iRot 0, along v otherwise; the rational flags (profile
// direction: the profile's; rotation direction: 1, or 0 when the thread's
// revolution setting is the polynomial type 5) and the rotation parameter
// are set. 0 or 1 (the revolution), 2 (the transposition).
int ap_CreateRevolution(const double adTol[3], int iRot, const double adOrigin[3], const double adAxis[3],
                        double dSweep, const NW_CURVE* pzProfile, NF_SURFACE** ppzSurface);

#endif
