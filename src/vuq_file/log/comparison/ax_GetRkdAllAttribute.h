// The attributes of the current model that belong to a model comparison.
#ifndef AX_GET_RKD_ALL_ATTRIBUTE_H
#define AX_GET_RKD_ALL_ATTRIBUTE_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmSmartPtr.h"

#include <vector>

namespace mox {
class KxmAttribute;
class KxmCompRep;
} // namespace mox

// Appends every attribute of the current model, of the current occurrence
// trees of its components and of its comp reps, each once, ordered by
// handle. 0; 10 ax_GetAllAttribute; 70 no format-3 model; 80 an occurrence
// tree attribute without legacy handle; 90 st_GetAllCompRep; 100 a comp
// rep attribute without legacy handle; 99.
int ax_GetRkdAllAttribute(std::vector<AX_ELEMENT*>& apzAttr);
// The representations of every component's scope, components in model
// order. 0; 10 no format-3 model; 99.
int st_GetAllCompRep(std::vector<mox::KxmSmartPtr<mox::KxmCompRep>>& apzRep);
// The format-3 objects of the assembly structure attributes (type 405), in
// the order of ax_GetRkdAllAttribute. 0; 10 ax_GetRkdAllAttribute; 20 an
// attribute type; 99.
int st_GetAsmStructAttr(std::vector<mox::KxmSmartPtr<mox::KxmAttribute>>& apzAttr);
// The list emptied, then st_GetAsmStructAttr. 0; 10 no format-3 model; 20.
int st_GetAllOccAsmCompAttr(std::vector<mox::KxmSmartPtr<mox::KxmAttribute>>& apzAttr);

#endif
