// Whether a face lies in the working body.
#include "zyq-objs/src/pellix/pellix_methods.h"

namespace pellix {

void IsFaceTemporary::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    FinishTemporary(builder, Argument(data, kFace));
}

}  // namespace pellix
