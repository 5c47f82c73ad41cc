// The one body of an edge.
#include "zyq-objs/src/pellix/pellix_methods.h"

#include "vuq_element/factory/ax_GetEdgeAllVolume.h"

namespace pellix {

void GetEdgeBody::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    AX_ELEMENT* edge = Argument(data, kEdge);
    KernelArray volumes;
    if (const int rc = ax_GetEdgeAllVolume(edge, &volumes.count, &volumes.items); rc != 0) {
        LogKernelFailure(__PRETTY_FUNCTION__, rc, "ax_GetEdgeAllVolume", "GetEdgeBody", __LINE__);
        throw MethodError("failed to collect volumes");
    }
    FinishParent(builder, volumes);
}

}  // namespace pellix
