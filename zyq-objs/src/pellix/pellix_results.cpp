// What the topology methods share: the argument check and the result tables.
#include "zyq-objs/src/pellix/pellix_methods.h"

#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"

#include "zyqmod/zyqmod_verify.h"

#include "pellix_common_generated.h"

namespace pellix {

// Rejects a request whose bytes do not pass verification as an ElementArgs table. Argument reads
// the same bytes with no check of its own, so this has to have succeeded before it runs.
void ElementMethod::Verify(const uint8_t* data, size_t size)
{
    if (!zyqmod::VerifyArguments<ElementArgs>(data, size))
        throw MethodError("invalid arguments");
}

AX_ELEMENT* ElementMethod::Argument(const uint8_t* data, uint8_t kind)
{
    return ElementFromVuqId(VuqIdBytes(flatbuffers::GetRoot<ElementArgs>(data)->element()), kind);
}

void FinishIdList(flatbuffers::FlatBufferBuilder& builder, const std::vector<AX_ELEMENT*>& elements)
{
    std::vector<flatbuffers::Offset<VuqId>> ids;
    ids.reserve(elements.size());
    for (AX_ELEMENT* element : elements)
        ids.push_back(BuildVuqId(builder, element));
    // FlatBuffers forbids starting a table or vector inside another, so each id is finished first,
    // then the vector of their offsets, then the root.
    builder.Finish(CreateIdListResult(builder, builder.CreateVector(ids)));
}

// Writes the one owning volume. With two volumes it throws before anything is built; with none it
// still answers, leaving the element out.
void FinishParent(flatbuffers::FlatBufferBuilder& builder, const KernelArray& volumes)
{
    const std::vector<AX_ELEMENT*> found(volumes.begin(), volumes.end());
    if (found.size() > 1)
        throw MethodError("invalid topology");
    // A default offset is zero, which FlatBuffers treats as an absent field.
    flatbuffers::Offset<VuqId> id;
    if (found.size() == 1)
        id = BuildVuqId(builder, found[0]);
    builder.Finish(CreateElementResult(builder, id));
}

void FinishTemporary(flatbuffers::FlatBufferBuilder& builder, AX_ELEMENT* element)
{
    _AX_BODY* part = nullptr;
    if (ax_GetElementBody(element, &part) != 0)
        throw MethodError("failed to get parent part");
    _AX_BODY* working = WorkingBody();
    // The null test keeps the answer false when there is no working body.
    builder.Finish(CreateBoolResult(builder, working != nullptr && part == working));
}

// Keeps the input order. One failed check discards the whole answer; a null `signature` silences
// the log but not the throw.
std::vector<AX_ELEMENT*> WithoutDegenerate(const std::vector<AX_ELEMENT*>& edges, const char* text,
                                           const char* signature, const char* method)
{
    std::vector<AX_ELEMENT*> kept;
    for (AX_ELEMENT* edge : edges) {
        int degenerate = 0;
        const int rc = ax_IsEdgeDegenCurve(edge, &degenerate);
        if (rc != 0) {
            if (signature != nullptr)
                LogKernelFailure(signature, rc, "ax_IsEdgeDegenCurve", method, __LINE__);
            throw MethodError(text);
        }
        if (degenerate == 0)
            kept.push_back(edge);
    }
    return kept;
}

}  // namespace pellix
