// Identity and method registry of the B-rep dump plug-in.
#include "zyq-objs/src/pellix/pellix_methods.h"
#include "zyqmod/zyqmod_module.h"

namespace zyqmod {

const char kModuleName[] = "pellix";
const char kModuleVersion[] = "1.1.0";

}  // namespace zyqmod

namespace pellix {
namespace {

class Handle final : public zyqmod::HandleOf<PluginTag> {
public:
    Handle()
    {
        Register<DumpBRepObjects>("DumpBRepObjects");
        Register<GetBodies>("GetBodies");
        Register<GetBodyEdges>("GetBodyEdges");
        Register<GetBodyFaces>("GetBodyFaces");
        Register<GetEdgeBody>("GetEdgeBody");
        Register<GetEdgeFaces>("GetEdgeFaces");
        Register<GetEdgeVertices>("GetEdgeVertices");
        Register<GetFaceBody>("GetFaceBody");
        Register<GetFaceEdges>("GetFaceEdges");
        Register<GetVertexCoord>("GetVertexCoord");
        Register<GetVertexEdges>("GetVertexEdges");
        Register<IsBodyTemporary>("IsBodyTemporary");
        Register<IsEdgeTemporary>("IsEdgeTemporary");
        Register<IsFaceTemporary>("IsFaceTemporary");
        Register<IsVertexTemporary>("IsVertexTemporary");
    }
};

}  // namespace
}  // namespace pellix

std::unique_ptr<zyqmod::v1::Handle> zyqmod::CreateModuleHandle()
{
    return std::make_unique<pellix::Handle>();
}
