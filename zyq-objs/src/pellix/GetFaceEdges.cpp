// The edges of a face without the degenerate ones.
#include "zyq-objs/src/pellix/pellix_methods.h"

#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"

namespace pellix {

void GetFaceEdges::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    AX_ELEMENT* face = Argument(data, kFace);
    KernelArray edges;
    if (const int rc = ax_CollectAllEdgeInFace(face, &edges.count, &edges.items); rc != 0) {
        LogKernelFailure(__PRETTY_FUNCTION__, rc, "ax_CollectAllEdgeInFace", "GetFaceEdges", __LINE__);
        throw MethodError("failed to collect edges");
    }
    const std::vector<AX_ELEMENT*> all(edges.begin(), edges.end());
    FinishIdList(builder, WithoutDegenerate(all, "failed to get edge degeneracy", __PRETTY_FUNCTION__, "GetFaceEdges"));
}

}  // namespace pellix
