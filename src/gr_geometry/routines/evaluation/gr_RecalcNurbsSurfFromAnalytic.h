// Rebuilding the NURBS net of a surface from its analytic form, keeping the
// old surface's rotation parameter, normal direction and poles.
#ifndef GR_RECALC_NURBS_SURF_FROM_ANALYTIC_H
#define GR_RECALC_NURBS_SURF_FROM_ANALYTIC_H

#include "nurbs/zb/zb_types.h"

enum GrRecalcRc {
    GR_RECALC_RC_NULL = 1,        // null out pointer (or argument)
    GR_RECALC_RC_TYPE = 10,       // reading the form type
    GR_RECALC_RC_ATTACH = 15,     // attaching a missing form failed
    GR_RECALC_RC_FORM = 20,       // reading the form
    GR_RECALC_RC_CONVERT = 30,    // the conversion failed
    GR_RECALC_RC_NO_CONVERT = 40, // a type without conversion
    GR_RECALC_RC_DEGEN_REF = 50,  // collapsing the poles of the old surface
    GR_RECALC_RC_DEGEN_NEW = 51,  // deciding the new surface's poles
};

// A new surface (nfFreNbf) from the form of pzSurface (types 1 to 9): the
// conversion runs with the old rotation parameter and normal direction and
// dDistTol as its open/closed tolerance. For cones, spheres, tori and
// tabulated cylinders the new control points at the old surface's poles
// are brought together (the old surface's undecided pole flags are
// decided and stored on it first), and the new pole flags decided; while a
// healing step runs (bHealing) the new surface's own poles are collapsed
// too, a failure there only logged. A surface without form record gets one
// attached first (dAttachTol: the angle tolerance of attaching; the
// attachment reads the model's, which is the value callers hand in). 0;
// the GrRecalcRc codes; a negative value from the attachment (no form).
// *ppzNew is written only on success; the old surface is never replaced.
int gr_RecalcNurbsSurfFromAnalytic2(int bHealing, const double adTol[3], double dDistTol, double dAttachTol,
                                    NF_SURFACE* pzSurface, NF_SURFACE** ppzNew);

// gr_RecalcNurbsSurfFromAnalytic2, accepted when the new surface meets the
// old one at the four corners of the control net within dDistTol (a plane
// always). 0; 1 null out pointer; 2 the rebuild failed; 3 reading the new
// type; 255 refused or rejected, nothing written.
int gr_RecalcNurbsSurfFromAnalytic(int bHealing, const double adTol[3], double dDistTol, double dAttachTol,
                                   NF_SURFACE* pzSurface, NF_SURFACE** ppzNew);

// *pbSame 1 when the corner control points (0, 0), (0, nv - 1), (nu - 1,
// 0) and (nu - 1, nv - 1) of both surfaces (each with its own counts)
// lie within dDistTol. 0; 1 null arguments; 2 a corner cannot be read.
int ap_Check2Srf(double dWeightTol, double dDistTol, const NF_SURFACE* pzA, const NF_SURFACE* pzB, int* pbSame);

// The conversion of one form with the old surface's rotation parameter (and
// normal direction where the form has one); a is the open/closed tolerance.
// The conversion's codes.
int ap_RecalcSurfFromCylinder(const double adTol[3], double a, const NF_SURFACE* pzOld, const NF_CYLINDER* pzForm,
                              NF_SURFACE** ppzNew);
int ap_RecalcSurfFromCone(const double adTol[3], double a, const NF_SURFACE* pzOld, const NF_CONE* pzForm,
                          NF_SURFACE** ppzNew);
int ap_RecalcSurfFromSphere(const double adTol[3], double a, const NF_SURFACE* pzOld, const NF_SPHERE* pzForm,
                            NF_SURFACE** ppzNew);
int ap_RecalcSurfFromTorus(const double adTol[3], double a, const NF_SURFACE* pzOld, const NF_TORUS* pzForm,
                           NF_SURFACE** ppzNew);
int ap_RecalcSurfFromRevolution(const double adTol[3], double a, const NF_SURFACE* pzOld,
                                const NF_REVOLUTION* pzForm, NF_SURFACE** ppzNew);
int ap_RecalcSurfFromTabCyl(const double adTol[3], double a, const NF_SURFACE* pzOld, const NF_TABCYL* pzForm,
                            NF_SURFACE** ppzNew);
int ap_RecalcSurfFromHelix(const double adTol[3], double a, const NF_SURFACE* pzOld, const NF_HELIX* pzForm,
                           NF_SURFACE** ppzNew);

#endif
