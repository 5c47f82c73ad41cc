// Identity and method registry of the B-rep dump plug-in.
#include "zyq-objs/src/pellix/pellix_method.h"
#include "zyqmod/zyqmod_module.h"
#include "zyqmod/zyqmod_pending.h"

#include "pellix_common_generated.h"

namespace zyqmod {

const char kModuleName[] = "pellix";
const char kModuleVersion[] = "1.1.0";

}  // namespace zyqmod

namespace pellix {
namespace {

// The argument table each method verifies.
enum class Args { None, Element, Unwritten };

struct Entry {
    const char* name;
    Args args;
};

// Every method answers "not available" until its work is built.
constexpr Entry kMethods[] = {
    {"DumpBRepObjects", Args::Unwritten},
    {"GetBodies", Args::None},
    {"GetBodyEdges", Args::Element},
    {"GetBodyFaces", Args::Element},
    {"GetEdgeBody", Args::Element},
    {"GetEdgeFaces", Args::Element},
    {"GetEdgeVertices", Args::Element},
    {"GetFaceBody", Args::Element},
    {"GetFaceEdges", Args::Element},
    {"GetVertexCoord", Args::Element},
    {"GetVertexEdges", Args::Element},
    {"IsBodyTemporary", Args::Element},
    {"IsEdgeTemporary", Args::Element},
    {"IsFaceTemporary", Args::Element},
    {"IsVertexTemporary", Args::Element},
};

template <class Root>
using Pending = zyqmod::PendingMethod<PluginTag, Root>;

class Handle final : public zyqmod::HandleOf<PluginTag> {
public:
    Handle()
    {
        for (const Entry& e : kMethods) {
            switch (e.args) {
            case Args::None: Register<Pending<zyqmod::NoArguments>>(e.name); break;
            case Args::Element: Register<Pending<ElementArgs>>(e.name); break;
            case Args::Unwritten: Register<Pending<zyqmod::UnwrittenTable>>(e.name); break;
            }
        }
    }
};

}  // namespace
}  // namespace pellix

std::unique_ptr<zyqmod::v1::Handle> zyqmod::CreateModuleHandle()
{
    return std::make_unique<pellix::Handle>();
}
