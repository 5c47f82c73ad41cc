// A debugging aid: the input of the edge-sequence step (the option block,
// the graph's edges with their vertices, the known intersection-curve
// terminals) saved as comma-separated text and read back, so that the step
// can be run again on a saved case. Lines, in order:
//   Ssi2CalculateEdgeSequence,1
//   adTol[0],adTol[1],adTol[2],dTol
//   VtxK,class,uDiv,vDiv,uRef,vRef,refBoundaryPos   (before its first use)
//   EdgeK,vertex 0 name,vertex 1 name,patch-boundary count (0 for <= 0)
//   KnownIntCurveTerm,u,v
// Doubles in scientific notation with 16 decimals, integers in decimal, the
// classic "C" conventions whatever the host's locale.
#ifndef KIT_SSI2_INPUT_CALCULATE_EDGE_SEQUENCES_H
#define KIT_SSI2_INPUT_CALCULATE_EDGE_SEQUENCES_H

#include "vuq_intersect/surface_surface/KitSsi2Graph.h"
#include "vuq_intersect/surface_surface/KitSsi2Option.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vuq {
namespace KitSsi2Util {

using KitSsi2KnownTermList = std::vector<std::pair<double, double>>;
using KitSsi2VertexMap = std::map<std::string, KitSsi2VertexPtr>;

// Writes the file complete under a name beside acPath and renames it into
// place, so a failure leaves no partial file. Throws KxuRuntimeError.
void WriteInputCalculateEdgeSequences(const char* acPath, const KitSsi2Option& zOption,
                                      const std::vector<KitSsi2EdgePtr>& vpzEdge,
                                      const KitSsi2KnownTermList& vKnownTerm);
void WriteInputCalculateEdgeSequences(const char* acPath, const KitSsi2Option& zOption,
                                      const KitSsi2KnownTermList& vKnownTerm);

// Rebuilds the input. The option block is made anew, so it takes its angle
// tolerance from the model current now. Rows of other kinds are passed
// over. The outputs (pvpzEdge, piVersion and pmapVertex may be null) are
// written only when the whole file was read; a malformed file throws
// KxuRuntimeError and leaves them as they were.
void ReadInputCalculateEdgeSequences(const char* acPath, KitSsi2Option* pzOption,
                                     std::vector<KitSsi2EdgePtr>* pvpzEdge, KitSsi2KnownTermList* pvKnownTerm,
                                     int32_t* piVersion, KitSsi2VertexMap* pmapVertex);
void ReadInputCalculateEdgeSequences(const char* acPath, KitSsi2Option* pzOption, KitSsi2KnownTermList* pvKnownTerm,
                                     int32_t* piVersion, KitSsi2VertexMap* pmapVertex);

} // namespace KitSsi2Util
} // namespace vuq

#endif
