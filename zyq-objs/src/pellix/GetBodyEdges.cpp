// The edges of a body without the degenerate ones.
#include "zyq-objs/src/pellix/pellix_methods.h"

#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"

namespace pellix {

void GetBodyEdges::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    AX_ELEMENT* body = Argument(data, kBody);
    KernelArray edges;
    if (ax_CollectAllEdgeInVolume(body, &edges.count, &edges.items) != 0)
        throw MethodError("failed to collect edges");
    const std::vector<AX_ELEMENT*> all(edges.begin(), edges.end());
    FinishIdList(builder, WithoutDegenerate(all, "failed to get degenerated flag", nullptr, "GetBodyEdges"));
}

}  // namespace pellix
