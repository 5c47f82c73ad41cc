// The assembly pairs of a model comparison: the process-wide list that the
// caller sets, and its section of the comparison log.
#ifndef ST_WRITE_ASM_COMP_PAIR_ALL_H
#define ST_WRITE_ASM_COMP_PAIR_ALL_H

#include "mox_model/object/KxmSmartPtr.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace mox {
class KxmComponent;
}

using RkdCompList = std::vector<mox::KxmSmartPtr<mox::KxmComponent>>;
// Per pair: the source components and the target components compared as
// one unit.
using RkdAsmCompPairList = std::vector<std::pair<RkdCompList, RkdCompList>>;
// Component -> index of its pair (the later pair for a component in two).
using RkdAsmCompPairIndex = std::map<mox::KxmSmartPtr<mox::KxmComponent>, int32_t>;

// Replaces the process-wide list by a copy (empty at start; an empty list
// clears it). Unguarded: one comparison at a time.
void ax_SetRkdAsmCompPairList(const RkdAsmCompPairList& azPair);
const RkdAsmCompPairList& ax_GetRkdAsmCompPairList();

// Fills the index map from the list and, when bWrite, writes one
// "AssemblyPair" per pair. 0; 20 "AssemblyPair"; 21 inside the source
// "CompareTarget" (element, component or missing tree-id function); 22 its
// closing tag; 25 the target "CompareTarget"; 26 inside it or its closing
// tag; 30 the closing "AssemblyPair"; 99. No element is left open.
int st_WriteAsmCompPairAll(RkdAsmCompPairIndex& mapPairIndex, bool bWrite);

#endif
