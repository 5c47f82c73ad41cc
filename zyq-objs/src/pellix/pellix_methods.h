// The methods of the B-rep dump plug-in, each registered under its class name.
#ifndef PELLIX_METHODS_H
#define PELLIX_METHODS_H

#include "zyq-objs/src/pellix/pellix_method.h"

namespace pellix {

// Verifies `ElementArgs`; the methods of one element.
class ElementMethod : public Method {
public:
    void Verify(const uint8_t* data, size_t size) override;

protected:
    // The argument's element, of the kind.
    static AX_ELEMENT* Argument(const uint8_t* data, uint8_t kind);
};

// Ids of the elements in their order, as `IdListResult`.
void FinishIdList(flatbuffers::FlatBufferBuilder& builder, const std::vector<AX_ELEMENT*>& elements);
// The one body of the volumes as `ElementResult`; "invalid topology" for more.
void FinishParent(flatbuffers::FlatBufferBuilder& builder, const KernelArray& volumes);
// Whether the element's part is the working body, as `BoolResult`.
void FinishTemporary(flatbuffers::FlatBufferBuilder& builder, AX_ELEMENT* element);

// The edges without the degenerate ones; a failed test throws `text`, first
// recorded under `method` when `signature` is given.
std::vector<AX_ELEMENT*> WithoutDegenerate(const std::vector<AX_ELEMENT*>& edges, const char* text,
                                           const char* signature, const char* method);

#define PELLIX_ELEMENT_METHOD(Name)                                                   \
    class Name final : public ElementMethod {                                         \
    public:                                                                           \
        void Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder) override; \
    }

class GetBodies final : public Method {
public:
    void Verify(const uint8_t* data, size_t size) override;
    void Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder) override;
};

class DumpBRepObjects final : public Method {
public:
    void Verify(const uint8_t* data, size_t size) override;
    void Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder) override;
};

PELLIX_ELEMENT_METHOD(GetBodyEdges);
PELLIX_ELEMENT_METHOD(GetBodyFaces);
PELLIX_ELEMENT_METHOD(GetEdgeBody);
PELLIX_ELEMENT_METHOD(GetEdgeFaces);
PELLIX_ELEMENT_METHOD(GetEdgeVertices);
PELLIX_ELEMENT_METHOD(GetFaceBody);
PELLIX_ELEMENT_METHOD(GetFaceEdges);
PELLIX_ELEMENT_METHOD(GetVertexCoord);
PELLIX_ELEMENT_METHOD(GetVertexEdges);
PELLIX_ELEMENT_METHOD(IsBodyTemporary);
PELLIX_ELEMENT_METHOD(IsEdgeTemporary);
PELLIX_ELEMENT_METHOD(IsFaceTemporary);
PELLIX_ELEMENT_METHOD(IsVertexTemporary);

#undef PELLIX_ELEMENT_METHOD

}  // namespace pellix

#endif
