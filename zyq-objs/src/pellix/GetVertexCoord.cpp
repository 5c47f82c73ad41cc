// The position of a vertex.
#include "zyq-objs/src/pellix/pellix_methods.h"

#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"

#include "pellix_common_generated.h"

namespace pellix {

void GetVertexCoord::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    AX_ELEMENT* vertex = Argument(data, kVertex);
    double xyz[3] = {0, 0, 0};
    if (const int rc = ax_GetVertexGeometry(vertex, xyz); rc != 0) {
        LogKernelFailure(__PRETTY_FUNCTION__, rc, "ax_GetVertexGeometry", "GetVertexCoord", __LINE__);
        throw MethodError("failed to get vertex geometry");
    }
    const Vec3 coord(xyz[0], xyz[1], xyz[2]);
    builder.Finish(CreateVertexCoordResult(builder, &coord));
}

}  // namespace pellix
