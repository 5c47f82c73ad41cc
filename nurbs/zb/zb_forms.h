// Allocation, copy and release of the records hanging off curves and
// surfaces: analytic forms, polynomial forms, min-max boxes, de Boor areas.
// Copies take the address of a result pointer and set it to null first.
#ifndef ZB_FORMS_H
#define ZB_FORMS_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

int nwAlcCvP(int32_t nseg, int32_t deg, NW_POLYCURVE** ppzPoly);
int nfAlcSfP(int32_t useg, int32_t vseg, int32_t udeg, int32_t vdeg, NF_POLYSURFACE** ppzPoly);
int nwAlcMMB(int32_t nseg, NW_MMBOX** ppzBox);
int nfAlcMMB(int32_t useg, int32_t vseg, NF_MMBOX** ppzBox);

int nwCpyLin(const NW_LINE* pzSource, NW_LINE** ppzCopy);
int nwCpyCir(const NW_CIRCLE* pzSource, NW_CIRCLE** ppzCopy);
int nwCpyEll(const NW_ELLIPSE* pzSource, NW_ELLIPSE** ppzCopy);
int nwCpyPar(const NW_PARABOLA* pzSource, NW_PARABOLA** ppzCopy);
int nwCpyHyp(const NW_HYPERBOLA* pzSource, NW_HYPERBOLA** ppzCopy);

int nfCpyPln(const NF_PLANE* pzSource, NF_PLANE** ppzCopy);
int nfCpyCyl(const NF_CYLINDER* pzSource, NF_CYLINDER** ppzCopy);
int nfCpyCon(const NF_CONE* pzSource, NF_CONE** ppzCopy);
int nfCpySph(const NF_SPHERE* pzSource, NF_SPHERE** ppzCopy);
int nfCpyTor(const NF_TORUS* pzSource, NF_TORUS** ppzCopy);
int nfCpyRev(const NF_REVOLUTION* pzSource, NF_REVOLUTION** ppzCopy);
int nfCpyTab(const NF_TABCYL* pzSource, NF_TABCYL** ppzCopy);
int nfCpyInfPln(const NF_INFINITE_PLANE* pzSource, NF_INFINITE_PLANE** ppzCopy);
int nfCpyHelix(const NF_HELIX* pzSource, NF_HELIX** ppzCopy);

int nwCpyCvp(const NW_POLYCURVE* pzSource, NW_POLYCURVE** ppzCopy);
int nfCpySfP(const NF_POLYSURFACE* pzSource, NF_POLYSURFACE** ppzCopy);
int nwCpyMMB(const NW_MMBOX* pzSource, NW_MMBOX** ppzCopy);
int nfCpyMMB(const NF_MMBOX* pzSource, NF_MMBOX** ppzCopy);

// Copies dispatched on the form code; a null form copies to null.
int nwCpyGeo(int32_t type, const void* pForm, void** ppCopy);
int nwCpyNbsGeo(const NW_CURVE* pzCurve, void** ppCopy);
int nfCpyGeo(int32_t type, const void* pForm, void** ppCopy);
int nfCpyNbfGeo(const NF_SURFACE* pzSurface, void** ppCopy);

// Releases accept null; the pointer is nulled; always 0.
int nwFreGeo(void** ppForm);
int nfFreGeo(void** ppForm);
int nwFreCrP(NW_POLYCURVE** ppzPoly);
int nfFreSfP(NF_POLYSURFACE** ppzPoly);
int nwFreMMB(NW_MMBOX** ppzBox);
int nfFreMMB(NF_MMBOX** ppzBox);
int nwFreDBR(NW_DEBOOR** ppzArea);
int nfFreDBR(NF_DEBOOR** ppzArea);

// A new zero-filled form record of the given code (its `type` set, header
// dirty, no owner); null for an unknown code or no memory. For constructors.
void* nwNewGeo(int32_t type);
void* nfNewGeo(int32_t type);

} // extern "C"

#endif
