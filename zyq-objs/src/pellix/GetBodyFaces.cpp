// The faces of a body.
#include "zyq-objs/src/pellix/pellix_methods.h"

#include "vuq_element/qox3_interface/ax_CollectAllFaceInVolume.h"

namespace pellix {

void GetBodyFaces::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    AX_ELEMENT* body = Argument(data, kBody);
    KernelArray faces;
    if (ax_CollectAllFaceInVolume(body, &faces.count, &faces.items) != 0)
        throw MethodError("failed to collect faces");
    FinishIdList(builder, std::vector<AX_ELEMENT*>(faces.begin(), faces.end()));
}

}  // namespace pellix
