// Whether a edge lies in the working body.
#include "zyq-objs/src/pellix/pellix_methods.h"

namespace pellix {

void IsEdgeTemporary::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    FinishTemporary(builder, Argument(data, kEdge));
}

}  // namespace pellix
