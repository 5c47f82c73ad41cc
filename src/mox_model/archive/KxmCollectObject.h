// Collects the objects reachable through relations from given top objects,
// by walking the graph with an archive that writes nothing of use.
#ifndef KXM_COLLECT_OBJECT_H
#define KXM_COLLECT_OBJECT_H

#include "mox_model/object/KxmSmartPtr.h"

#include <vector>

namespace mox {

class KxmObject;

// Says which reached objects stay out of the output (their relations are
// still followed).
class KxmCollectObjectFilter {
public:
    virtual ~KxmCollectObjectFilter() = default;
    // True: leave the object out of the output.
    virtual bool IsFiltered(const KxmSmartPtr<KxmObject>& pzObject) = 0;
};

// Fills pvzOutput with every object reachable through relations and generic
// relations from the top objects, depth first, each once. Excluded objects
// and what is reachable only through them are left out. No top objects:
// nothing happens.
void MogCollectAllObjectInTopObject(const std::vector<KxmSmartPtr<KxmObject>>& vzTopObjects,
                                    const std::vector<KxmSmartPtr<KxmObject>>& vzExcludedObjects,
                                    KxmCollectObjectFilter* pFilter,
                                    std::vector<KxmSmartPtr<KxmObject>>* pvzOutput);
void MogCollectAllObjectInTopObject(const std::vector<KxmSmartPtr<KxmObject>>& vzTopObjects,
                                    const std::vector<KxmSmartPtr<KxmObject>>& vzExcludedObjects,
                                    std::vector<KxmSmartPtr<KxmObject>>* pvzOutput);

} // namespace mox

#endif
