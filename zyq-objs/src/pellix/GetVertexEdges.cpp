// The distinct edges around a vertex without the degenerate ones.
#include "zyq-objs/src/pellix/pellix_methods.h"

#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"

#include <algorithm>

namespace pellix {

void GetVertexEdges::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    AX_ELEMENT* vertex = Argument(data, kVertex);
    KernelArray edges;
    if (const int rc = ax_CollectAllEdgesAroundVertex(vertex, &edges.count, &edges.items); rc != 0) {
        LogKernelFailure(__PRETTY_FUNCTION__, rc, "ax_CollectAllEdgesAroundVertex", "GetVertexEdges", __LINE__);
        throw MethodError("failed to collect edges");
    }
    // A closed edge meets its vertex twice.
    std::vector<AX_ELEMENT*> distinct;
    for (AX_ELEMENT* edge : edges)
        if (std::find(distinct.begin(), distinct.end(), edge) == distinct.end())
            distinct.push_back(edge);
    FinishIdList(builder,
                 WithoutDegenerate(distinct, "failed to get edge degeneracy", __PRETTY_FUNCTION__, "GetVertexEdges"));
}

}  // namespace pellix
