// The one body of a face.
#include "zyq-objs/src/pellix/pellix_methods.h"

#include "vuq_element/factory/ax_GetEdgeAllVolume.h"

namespace pellix {

void GetFaceBody::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    AX_ELEMENT* face = Argument(data, kFace);
    KernelArray volumes;
    if (const int rc = ax_GetFaceAllVolume(face, &volumes.count, &volumes.items); rc != 0) {
        LogKernelFailure(__PRETTY_FUNCTION__, rc, "ax_GetFaceAllVolume", "GetFaceBody", __LINE__);
        throw MethodError("failed to collect volumes");
    }
    FinishParent(builder, volumes);
}

}  // namespace pellix
