// Lattice parameters of straight directions of primitive surfaces.
#ifndef TESSELLATOR_MESHING_QVSURFKIND_H
#define TESSELLATOR_MESHING_QVSURFKIND_H

#include "tessellator/evaluation/ev_records.h"
#include "tessellator/meshing/qvsubdivide.h"
#include "tessellator/meshing/qvtessellator.h"

#include <cstdint>
#include <vector>

namespace QvTess {

// Points along a straight direction (1 along u, 2 along v) so that no step
// of the first two control rows exceeds dLength.
int32_t st_CalcTessPointNumOnBoundaryIsoLine(double dLength, const EvSurface* pzPatch, int32_t iDir);
// nCount values splitting the patch's knot range in that direction evenly;
// a MogCallocMemory block the caller frees with MogFreeMemory.
double* st_CalcTessPointParamOnBoundaryIsoLine(const EvSurface* pzPatch, int32_t iDir, int32_t nCount);

// The cut lines across a ruled face from the sorted coordinates of its long
// side: the first snaps to dLow and the last to dHigh within dF, and a point
// within dF of the previous cut is passed over. Strips lie between
// consecutive cuts.
std::vector<double> st_RuledCutValues(const std::vector<double>& vdSorted, double dF, double dLow, double dHigh);

// The two parameter lists of a primitive lattice (ends included): 1 a
// lattice, 2 one rectangle over the whole patch, 0 declined.
int16_t st_PrimitiveLattice(const EvSurface* pzPatch, int32_t iKind, const QvTessOption* pzOption,
                            const QvTessCrit* pzCrit, std::vector<double>& vdU, std::vector<double>& vdV,
                            EvBlockPool* pzPool);

}  // namespace QvTess

#endif
