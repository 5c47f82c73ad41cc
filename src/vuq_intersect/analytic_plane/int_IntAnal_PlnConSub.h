// Classification and the cases of the plane-cone section.
#ifndef INT_INT_ANAL_PLN_CON_SUB_H
#define INT_INT_ANAL_PLN_CON_SUB_H

#include "nurbs/zb/zb_types.h"

// The section's geometry, filled by the caller (reference points) and by
// int_TypePlnCon (the rest).
typedef struct INT_PLNCON_DATA {
    double Np[3];     // plane normal (unit)
    double U[3];      // plane u axis
    double alpha;     // apex angle
    double A[3];      // apex
    double N[3];      // axis (unit)
    double Ps[3];     // reference start
    double Pe[3];     // reference end
    double Pm[3];     // reference middle
    double Tm[3];     // its tangent
    double g;         // the height limit further from the apex
    double Fg[3];     // foot on the plane of A + g N
    double K[3];      // foot of the apex
    double X[3];      // the axis meets the plane
    double dA;        // signed apex distance
    double rho;       // |dA| tan(alpha)
    double V1[3];     // ends of the main axis in the symmetry plane
    double V2[3];
    double Vp[3];     // parabola vertex
    double D[3];      // unit(N x Np)
} INT_PLNCON_DATA;

// *piType: 0 apex only, 1 one line, 2 two lines (apex on the plane), 3
// parabola, 4 circle, 5 ellipse, 6 hyperbola. 0; 1 the plane; 2 the cone;
// 10, 11, 21, 22, 40, 41 a plane projection; 30, 31 a rotation; 42, 43, 50,
// 51 a three-plane point; 52, 53 a vertex height; 3 a null argument.
int int_TypePlnCon(const double adTol[3], const NF_PLANE* pzPlane, const NF_CONE* pzCone, INT_PLNCON_DATA* pzData,
                   int* piType);
// Outputs are written only on success.
// 0; 1, 2, 4 the line; 2 "Invalid Type"; 3 "Cannot Project (Line)"; 11, 12
// equal line parameters.
int int_IntPlnCon_LineCase(const double adTol[3], int iType, const INT_PLNCON_DATA* pzData, NW_CURVE** ppzOut,
                           int* piStatus);
// 0; 1 to 3 the projections; 4 the arc type; 5 "Unsuitable Curve"; 6 the arc.
int int_IntPlnCon_CircleCase(const double adTol[3], const INT_PLNCON_DATA* pzData, NW_CURVE** ppzOut,
                             int* piStatus);
int int_IntPlnCon_EllipseCase(const double adTol[3], const INT_PLNCON_DATA* pzData, NW_CURVE** ppzOut,
                              int* piStatus);
// Not reached from the plane-cone dispatch, which leaves these sections to
// the iterative recalculation. Parabola: 0; 1, 2 the projections; 3 the
// curve; 5 the parabola's size; 11 equal parameters. Hyperbola: 0; 1
// "Unsuitable Curve"; 2, 3 the projections; 4 the curve; 5 the size; 12
// equal parameters.
int int_IntPlnCon_ParabolaCase(const double adTol[3], const INT_PLNCON_DATA* pzData, NW_CURVE** ppzOut,
                               int* piStatus);
int int_IntPlnCon_HyperbolaCase(const double adTol[3], const INT_PLNCON_DATA* pzData, NW_CURVE** ppzOut,
                                int* piStatus);

#endif
