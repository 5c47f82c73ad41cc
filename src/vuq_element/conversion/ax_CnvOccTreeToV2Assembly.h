// Occurrence trees to the version-2 assembly structure, the shared steps:
// the component separator, which gives every original occurrence a
// component of its own, and the builder of the version-2 assemblies,
// instances and bodies of one tree.
#ifndef AX_CNV_OCC_TREE_TO_V2_ASSEMBLY_H
#define AX_CNV_OCC_TREE_TO_V2_ASSEMBLY_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/scope/KxmComponentScope.h"

#include <map>
#include <set>
#include <vector>

namespace mox {
class KxmComponent;
class KxmCompRep;
class KxmImportedElementBase;
class KxmObjectHeader;
class KxmOccTree;
class KxmOccurrence;
} // namespace mox

// Ordered by the object behind the pointer.
struct st_IdentityLess {
    template <class T>
    bool operator()(const mox::KxmSmartPtr<T>& a, const mox::KxmSmartPtr<T>& b) const
    {
        return a.GetIdentity() < b.GetIdentity();
    }
};

// One run: the first original occurrence that shows a component keeps it,
// every further one gets a copy of the component into which its tree
// moves. Then what the components no longer need is deleted and the
// assembly elements that pointed into moved representations follow; one
// that cannot follow is deleted. Failures throw.
class st_ComponentSeparator {
public:
    // bForV2 is 1 when the trees are about to become version-2 elements:
    // equal B-rep representations are then dropped.
    void SeparateComponent(const std::vector<mox::KxmSmartPtr<mox::KxmOccTree>>* pvpzTree, int bForV2);

private:
    void SeparateComponentOfOcc(const mox::KxmSmartPtr<mox::KxmOccurrence>& pzOcc);
    mox::KxmSmartPtr<mox::KxmOccTree> CreateNewComponentAndMoveTree(const mox::KxmSmartPtr<mox::KxmComponent>& pzComp,
                                                                   const mox::KxmSmartPtr<mox::KxmOccurrence>& pzOrgOcc);
    void ShowInfoOfCopiedComponent(const mox::KxmSmartPtr<mox::KxmComponent>& pzComp);
    bool UpdateReferenceWithSpecifyingOcc(const mox::KxmSmartPtr<mox::KxmImportedElementBase>& pzElement);

    std::set<mox::KxmSmartPtr<mox::KxmOccurrence>, st_IdentityLess> m_setVisitedOcc;
    std::set<mox::KxmSmartPtr<mox::KxmComponent>, st_IdentityLess> m_setClaimedComp;
    std::set<mox::KxmSmartPtr<mox::KxmOccTree>, st_IdentityLess> m_setTreeToUpdate;
    mox::KxmComponentScope::AliasMap m_mapAliasId;
};

// Deletes the trees of the occurrence's component (pzComp, or the owner of
// the occurrence's tree when null) other than the one the occurrence roots,
// the component itself when it has no tree left, and its representations
// other than the one its first tree uses and that one's equal ones (with
// bForV2, equal ones only when they are no B-rep). Failures throw.
void st_DeleteUnnecessaryElements(const mox::KxmSmartPtr<mox::KxmOccurrence>& pzOcc,
                                  const mox::KxmSmartPtr<mox::KxmComponent>& pzComp, int bForV2);

// Builds the version-2 element of one tree: a body for a part occurrence
// without children, an assembly (with an instance per child) otherwise; a
// general component is first split into an assembly and a new part that
// takes its geometry. Assemblies of one builder are numbered one after the
// other. Failures throw.
class st_Qox2AssemblyTreeBuilder final {
public:
    virtual AX_ELEMENT* BuildForOccurrence(const mox::KxmSmartPtr<mox::KxmOccurrence>& pzOcc);
    virtual AX_ELEMENT* CreateBodyFromOcc(const mox::KxmSmartPtr<mox::KxmOccurrence>& pzOcc);
    virtual AX_ELEMENT* CreateAssemblyFromOcc(const mox::KxmSmartPtr<mox::KxmOccurrence>& pzOcc);
    virtual AX_ELEMENT* BuildAssemblyForGeneralComponent(const mox::KxmSmartPtr<mox::KxmOccurrence>& pzOcc);
    virtual void SplitGeneralComponent(const mox::KxmSmartPtr<mox::KxmOccurrence>& pzOcc);
    virtual bool IsPartComponent(const mox::KxmSmartPtr<mox::KxmOccurrence>& pzOcc);
    virtual bool IsGeneralComponent(const mox::KxmSmartPtr<mox::KxmOccurrence>& pzOcc);

private:
    std::set<mox::KxmSmartPtr<mox::KxmOccurrence>, st_IdentityLess> m_setSplitOcc;
    std::map<mox::KxmSmartPtr<mox::KxmOccurrence>, AX_ELEMENT*, st_IdentityLess> m_mapElement;
    int32_t m_iLastAssemblyId = -1;
    int32_t m_iLastInstanceId = -1;
};

// Runs the component separator with flag 0 over the current model's top
// trees. 0, or 99 after an exception.
int q3_MakeComponentPerOccTree();

// Rebuilds every tree that holds a configured occurrence (below the root,
// at any depth) as a plain tree of its own, swaps the new trees into the
// model, deletes the old ones once unused, then separates the components
// with bForV2. pvpzOut (may be null) is appended one tree per tree, in
// order. 0, or 99 after an exception.
int ax_UnconfigureTreeArrayAndSeparateComponent(const std::vector<mox::KxmSmartPtr<mox::KxmOccTree>>& vpzTree,
                                                int bForV2,
                                                std::vector<mox::KxmSmartPtr<mox::KxmOccTree>>* pvpzOut);
// The same for the occurrences that carry "$ShareGroupId": those of one
// group that show one original occurrence share one new tree; flag 0.
int ax_UnshareTreeArrayAndSeparateComponent(const std::vector<mox::KxmSmartPtr<mox::KxmOccTree>>& vpzTree,
                                            std::vector<mox::KxmSmartPtr<mox::KxmOccTree>>* pvpzOut);

#endif
