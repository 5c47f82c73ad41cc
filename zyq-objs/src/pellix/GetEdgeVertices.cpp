// The start and end vertices of an edge.
#include "zyq-objs/src/pellix/pellix_methods.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"

#include "pellix_common_generated.h"

namespace pellix {

void GetEdgeVertices::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    AX_ELEMENT* edge = Argument(data, kEdge);
    AX_ELEMENT* start = nullptr;
    AX_ELEMENT* end = nullptr;
    if (const int rc = ax_GetEdgeVertices(edge, &start, &end); rc != 0) {
        LogKernelFailure(__PRETTY_FUNCTION__, rc, "ax_GetEdgeVertices", "GetEdgeVertices", __LINE__);
        throw MethodError("failed to get vertices");
    }
    const auto endId = BuildVuqId(builder, end);
    const auto startId = BuildVuqId(builder, start);
    builder.Finish(CreateEdgeVerticesResult(builder, startId, endId));
}

}  // namespace pellix
