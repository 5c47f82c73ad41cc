// All bodies of all parts of the current model, part by part.
#include "zyq-objs/src/pellix/pellix_methods.h"

#include "vuq_access/element_access/geometry_topology/ax_GetAllIsoElm.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"

namespace pellix {

void GetBodies::Verify(const uint8_t*, size_t) {}

void GetBodies::Invoke(const uint8_t*, flatbuffers::FlatBufferBuilder& builder)
{
    KernelArray parts;
    if (ax_GetModelAllBody(ax_GetModel(), &parts.count, &parts.items) != 0)
        throw MethodError("failed to collect parts");
    std::vector<AX_ELEMENT*> bodies;
    for (AX_ELEMENT* part : parts) {
        KernelArray volumes;
        if (ax_GetAllVolume(part, &volumes.count, &volumes.items) != 0)
            throw MethodError("failed to collect bodies");
        bodies.insert(bodies.end(), volumes.begin(), volumes.end());
    }
    FinishIdList(builder, bodies);
}

}  // namespace pellix
