// The faces of an edge.
#include "zyq-objs/src/pellix/pellix_methods.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"

namespace pellix {

void GetEdgeFaces::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    AX_ELEMENT* edge = Argument(data, kEdge);
    KernelArray faces;
    if (const int rc = ax_GetEdgeAllFace(edge, &faces.count, &faces.items); rc != 0) {
        LogKernelFailure(__PRETTY_FUNCTION__, rc, "ax_GetEdgeAllFace", "GetEdgeFaces", __LINE__);
        throw MethodError("failed to collect faces");
    }
    FinishIdList(builder, std::vector<AX_ELEMENT*>(faces.begin(), faces.end()));
}

}  // namespace pellix
