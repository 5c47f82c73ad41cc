// Whether a vertex lies in the working body.
#include "zyq-objs/src/pellix/pellix_methods.h"

namespace pellix {

void IsVertexTemporary::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    FinishTemporary(builder, Argument(data, kVertex));
}

}  // namespace pellix
