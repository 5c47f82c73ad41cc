// Lattice parameters of straight directions of primitive surfaces.
#ifndef TESSELLATOR_MESHING_QVSURFKIND_H
#define TESSELLATOR_MESHING_QVSURFKIND_H

#include "tessellator/evaluation/ev_records.h"

#include <cstdint>

namespace QvTess {

// Points along a straight direction (1 along u, 2 along v) so that no step
// of the first two control rows exceeds dLength.
int32_t st_CalcTessPointNumOnBoundaryIsoLine(double dLength, const EvSurface* pzPatch, int32_t iDir);
// nCount values splitting the patch's knot range in that direction evenly;
// a MogCallocMemory block the caller frees with MogFreeMemory.
double* st_CalcTessPointParamOnBoundaryIsoLine(const EvSurface* pzPatch, int32_t iDir, int32_t nCount);

}  // namespace QvTess

#endif
