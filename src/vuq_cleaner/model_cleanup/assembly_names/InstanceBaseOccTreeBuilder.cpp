/*
 * Rebuilds the occurrence trees of a model so that a value carried down the instances, a scale or
 * a mirror flag, ends up in the comp reps. st_RunOccTreeRebuild has the builder clone each top
 * tree with everything below it, puts the clone in the old tree's place, then changes the comp
 * reps and deletes the replaced trees. A context storage is shared by these steps: while cloning
 * it records which new tree stands for an old one at a value, and which new occurrences use which
 * cluster of equal comp reps. The comp reps may be changed only after all top trees are cloned.
 */
#include "vuq_cleaner/model_cleanup/assembly_names/InstanceBaseOccTreeBuilder.h"

#include "vuq_cleaner/model_cleanup/assembly_names/st_CurrentSession.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyBody.h"
#include "vuq_element/conversion/q3_ConversionFunctions.h"
#include "vuq_element/factory/ax_DeleteUnnecessaryQox3Element.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_GetSystemHandednessType.h"

#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRepEquality.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>

namespace vuq {

namespace {

// Scales closer than this are one value.
const double st_dScaleMatch = 1e-6;

} // namespace

// Throws when the tolerance cannot be read, so a caller does not go on with the initial 0.0.
double st_ZeroTolerance()
{
    double dTolZero = 0.0;
    if (0 != ax_GetTolByIndex((1), &dTolZero))
        KXU_THROW("0 == ax_GetTolByIndex( (1), &dTolZero )");
    return dTolZero;
}

// ---- EqualCompRepCluster ----

EqualCompRepCluster::EqualCompRepCluster(const CompRepPtr& pzRep)
{
    KXU_ASSERT(!pzRep.IsNull());
    // Exactly one of the two pointers ends up set: the equality group if the comp rep has one,
    // otherwise the comp rep itself. Two comp reps of one group therefore give equal clusters and
    // share one map entry.
    m_pzEqualGroup = pzRep->GetCompRepEquality();
    if (m_pzEqualGroup.IsNull())
        m_pzCompRep = pzRep;
}

std::vector<CompRepPtr> EqualCompRepCluster::Members() const
{
    // A comp rep outside a group is its own single member, so callers can loop the same way in
    // both cases.
    if (m_pzEqualGroup.IsNull())
        return {m_pzCompRep};
    return m_pzEqualGroup->GetCompRepRUHList().CollectMembers();
}

bool EqualCompRepCluster::operator<(const EqualCompRepCluster& z) const
{
    // Clusters with a group hold a null m_pzCompRep, so two of them fall through to the comparison
    // of the groups; two single ones are ordered by comp rep.
    if (m_pzCompRep != z.m_pzCompRep)
        return m_pzCompRep < z.m_pzCompRep;
    return m_pzEqualGroup < z.m_pzEqualGroup;
}

EqualCompRepCluster EqualCompRepCluster::Clone(const mox::KxmCompRep::CloningPolicy* pzCloningPolicy,
                                               CompRepMap* pmapRep) const
{
    return KXU_GUARD("EqualCompRepCluster::Clone", [&] {
        KXU_ASSERT(pzCloningPolicy != 0);
        KXU_ASSERT(pmapRep != 0);
        CompRepPtr pzFirst;
        // Each clone is entered in pmapRep under its source, so that an occurrence can later be
        // switched from the very member it uses. For members R1, R2, R3 the clones C2 and C3 are
        // added to C1 as equals; the new cluster is made from C1 after that, when its constructor
        // can find the group.
        for (const CompRepPtr& pzRep : Members()) {
            const CompRepPtr pzClone = pzRep->CreateClone(pzRep->GetOwnerComponent(), pzCloningPolicy, nullptr);
            KXU_ASSERT(!pzClone.IsNull());
            (*pmapRep)[pzRep] = pzClone;
            if (pzFirst.IsNull())
                pzFirst = pzClone;
            else
                pzFirst->AddEqualCompRep(pzClone);
        }
        KXU_ASSERT(!pzFirst.IsNull());
        return EqualCompRepCluster(pzFirst);
    });
}

void EqualCompRepCluster::Transform(const double* adTrans) const
{
    KXU_GUARD("EqualCompRepCluster::Transform", [&] {
        KXU_ASSERT(adTrans != 0);
        const double dTolZero = st_ZeroTolerance();
        // All members get the same matrix, since changing only some would leave comp reps in one
        // equality group that no longer match.
        for (const CompRepPtr& pzRep : Members()) {
            pzRep->TransformCompRep(dTolZero, adTrans);
            st_InvertOffsetOfPmiIfMirrored(pzRep, adTrans);
        }
    });
}

void st_InvertOffsetOfPmiIfMirrored(const CompRepPtr& pzRep, const double* adTrans)
{
    KXU_GUARD("st_InvertOffsetOfPmiIfMirrored", [&] {
        KXU_ASSERT(!pzRep.IsNull());
        KXU_ASSERT(adTrans != 0);
        int eType = 0;
        if (ax_GetSystemHandednessType(adTrans, &eType) != 0)
            KXU_THROW("ax_GetSystemHandednessType( adTrans, &eType ) == 0");
        // Only type -1 leads to the inversion; for another type the && stops before
        // q3_InvertOffsetOfPmi is called and the comp rep is left alone.
        if (eType == -1 && q3_InvertOffsetOfPmi(pzRep) != 0)
            AX_RAISE("q3_InvertOffsetOfPmi");
    });
}

// ---- AbstractContextStorage ----

template <class T>
void AbstractContextStorage<T>::GetClusterList(std::vector<EqualCompRepCluster>* pvpzClusterList) const
{
    KXU_GUARD("AbstractContextStorage::GetClusterList", [&] {
        KXU_ASSERT(pvpzClusterList != 0);
        KXU_ASSERT(pvpzClusterList->empty());
        // AddUsingOcc adds the map entry and the list entry together, so the sizes must agree. The
        // list keeps the order of first use, while the map is ordered by pointers.
        KXU_ASSERT(m_mapClusterToValue.size() == m_vpzCluster.size());
        *pvpzClusterList = m_vpzCluster;
    });
}

template <class T>
void AbstractContextStorage<T>::GetValueListForCluster(const EqualCompRepCluster& zCluster,
                                                       std::vector<T>* pvpzValueList) const
{
    KXU_GUARD("AbstractContextStorage::GetValueListForCluster", [&] {
        KXU_ASSERT(pvpzValueList != 0 && pvpzValueList->empty());
        // A cluster that was not recorded gives an empty list. Otherwise the values come in key
        // order, which puts the largest last.
        const auto it = m_mapClusterToValue.find(zCluster);
        if (it == m_mapClusterToValue.end() || it->second == nullptr)
            return;
        for (const auto& zEntry : *it->second)
            pvpzValueList->push_back(zEntry.first);
    });
}

template <class T>
void AbstractContextStorage<T>::AddUsingOcc(const OccPtr& pzOcc, const OccPtr& pzOccToModify, T value)
{
    KXU_ASSERT(!pzOcc.IsNull());
    const CompRepPtr pzRep = pzOcc->GetUsedRepresentation();
    KXU_ASSERT(!pzRep.IsNull());
    // pzOcc only supplies the comp rep that picks the cluster. What gets stored is pzOccToModify,
    // the occurrence that may later be given a clone.
    const EqualCompRepCluster zCluster(pzRep);
    std::unique_ptr<ValueMap>& pmapValue = m_mapClusterToValue[zCluster];
    if (pmapValue == nullptr) {
        pmapValue.reset(new ValueMap);
        m_vpzCluster.push_back(zCluster);
    }
    // FindValue lets a near value join an existing entry. For scales, 2.0 followed by 2.0000005
    // leaves one key, 2.0, with two occurrences, so one set of comp reps serves both.
    auto it = FindValue(*pmapValue, value);
    if (it == pmapValue->end())
        it = pmapValue->emplace(value, std::vector<OccPtr>()).first;
    it->second.push_back(pzOccToModify);
}

template <class T>
void AbstractContextStorage<T>::CopyOccList(const EqualCompRepCluster& zCluster, T value, const char* acNoMatch,
                                            std::vector<OccPtr>* pvpzOcc)
{
    KXU_ASSERT(pvpzOcc != 0 && pvpzOcc->empty());
    // An unrecorded cluster leaves the output empty, but a recorded cluster without the value
    // throws: values passed here are expected to come from GetValueListForCluster.
    const auto itCluster = m_mapClusterToValue.find(zCluster);
    if (itCluster == m_mapClusterToValue.end())
        return;
    ValueMap* pmapValue = itCluster->second.get();
    KXU_ASSERT(pmapValue != 0);
    const auto it = FindValue(*pmapValue, value);
    if (it == pmapValue->end())
        KXU_THROW(acNoMatch);
    *pvpzOcc = it->second;
}

// ---- UnscalingContextStorage ----

UnscalingContextStorage::~UnscalingContextStorage()
{
    // The trees are released inside a guard because an exception that leaves a destructor ends the
    // program.
    KXU_GUARD_CLEAR("UnscalingContextStorage::~UnscalingContextStorage", "", [&] { m_mapPairedTree.clear(); });
}

AbstractContextStorage<double>::ValueMap::iterator UnscalingContextStorage::FindValue(ValueMap& mapValue,
                                                                                     double dValue)
{
    // The search starts at the low end of the window and takes the first key below the high end.
    // With 2.0 stored, 2.0000005 starts at 1.9999995 and accepts 2.0, which is below 2.0000015;
    // 2.00001 starts at 2.000009 and finds nothing.
    auto it = mapValue.lower_bound(dValue - st_dScaleMatch);
    return it != mapValue.end() && it->first < dValue + st_dScaleMatch ? it : mapValue.end();
}

// A null result means that no tree was built yet for this scale, and PrepareNewOccTree then clones
// one. The window is that of FindValue, so trees and comp reps are shared on the same terms.
OccTreePtr UnscalingContextStorage::GetPairedTree(const OccTreePtr& pzOldTree, double dValue)
{
    return KXU_GUARD("UnscalingContextStorage::GetPairedTree", [&] {
        const auto it = m_mapPairedTree.find(pzOldTree);
        if (it == m_mapPairedTree.end() || it->second == nullptr)
            return OccTreePtr();
        const auto itLower = it->second->lower_bound(dValue - st_dScaleMatch);
        if (itLower != it->second->end() && itLower->first < dValue + st_dScaleMatch)
            return itLower->second;
        return OccTreePtr();
    });
}

void UnscalingContextStorage::AddPairedTree(const OccTreePtr& pzOldTree, const OccTreePtr& pzNewTree, double dValue)
{
    KXU_GUARD("UnscalingContextStorage::AddPairedTree", [&] {
        // An old tree can have several new ones, one per scale, but is listed as replaced once,
        // when its inner map is created. emplace keeps the earlier tree if the exact scale is
        // already there.
        std::unique_ptr<std::map<double, OccTreePtr>>& pmap = m_mapPairedTree[pzOldTree];
        if (pmap == nullptr) {
            pmap.reset(new std::map<double, OccTreePtr>);
            m_vpzReplaced.push_back(pzOldTree);
        }
        pmap->emplace(dValue, pzNewTree);
    });
}

void UnscalingContextStorage::AddUsingOccToModify(const OccPtr& pzOcc, const OccPtr& pzOccToModify,
                                                  double dIntegratedScale)
{
    KXU_GUARD("UnscalingContextStorage::AddUsingOccToModify", [&] {
        KXU_ASSERT(dIntegratedScale > 0);
        AddUsingOcc(pzOcc, pzOccToModify, dIntegratedScale);
    });
}

void UnscalingContextStorage::GetOccListToModifyRep(const EqualCompRepCluster& zCluster, double dValue,
                                                    std::vector<OccPtr>* pvpzOcc)
{
    KXU_GUARD("UnscalingContextStorage::GetOccListToModifyRep",
              [&] { CopyOccList(zCluster, dValue, "itLower != itUpper", pvpzOcc); });
}

// Appends to what the output already holds, unlike the getters that require an empty list.
// Children precede their parents, because PrepareNewOccTree pairs a tree after the trees below it.
void UnscalingContextStorage::CollectOccTreeToReplace(std::vector<OccTreePtr>* pvpzReplacedOccTree)
{
    KXU_GUARD("UnscalingContextStorage::CollectOccTreeToReplace", [&] {
        KXU_ASSERT(pvpzReplacedOccTree != 0);
        pvpzReplacedOccTree->insert(pvpzReplacedOccTree->end(), m_vpzReplaced.begin(), m_vpzReplaced.end());
    });
}

// ---- MirrorContextStorage ----

AbstractContextStorage<bool>::ValueMap::iterator MirrorContextStorage::FindValue(ValueMap& mapValue, bool bValue)
{
    // A flag needs no tolerance, so the match is exact.
    return mapValue.find(bValue);
}

OccTreePtr MirrorContextStorage::GetPairedTree(const OccTreePtr& pzOldTree, bool bValue)
{
    return KXU_GUARD("MirrorContextStorage::GetPairedTree", [&] {
        // Index 1 holds the trees built for true and index 0 those for false; an old tree may have
        // one in each.
        const std::map<OccTreePtr, OccTreePtr>& mapPaired = m_mapPairedTree[bValue ? 1 : 0];
        const auto it = mapPaired.find(pzOldTree);
        return it != mapPaired.end() ? it->second : OccTreePtr();
    });
}

void MirrorContextStorage::AddPairedTree(const OccTreePtr& pzOldTree, const OccTreePtr& pzNewTree, bool bValue)
{
    KXU_GUARD("MirrorContextStorage::AddPairedTree", [&] {
        // Both maps are checked before the insertion below, so a tree paired first for false and
        // later for true is listed once.
        if (m_mapPairedTree[0].count(pzOldTree) == 0 && m_mapPairedTree[1].count(pzOldTree) == 0)
            m_vpzReplaced.push_back(pzOldTree);
        m_mapPairedTree[bValue ? 1 : 0][pzOldTree] = pzNewTree;
    });
}

void MirrorContextStorage::AddUsingOccToModify(const OccPtr& pzOcc, const OccPtr& pzOccToModify, bool bValue)
{
    KXU_GUARD("MirrorContextStorage::AddUsingOccToModify", [&] { AddUsingOcc(pzOcc, pzOccToModify, bValue); });
}

void MirrorContextStorage::GetOccListToModifyRep(const EqualCompRepCluster& zCluster, bool bValue,
                                                 std::vector<OccPtr>* pvpzOcc)
{
    KXU_GUARD("MirrorContextStorage::GetOccListToModifyRep",
              [&] { CopyOccList(zCluster, bValue, "itValueFound != pmapValue->end()", pvpzOcc); });
}

void MirrorContextStorage::CollectOccTreeToReplace(std::vector<OccTreePtr>* pvpzReplacedOccTree)
{
    KXU_GUARD("MirrorContextStorage::CollectOccTreeToReplace", [&] {
        KXU_ASSERT(pvpzReplacedOccTree != 0);
        pvpzReplacedOccTree->insert(pvpzReplacedOccTree->end(), m_vpzReplaced.begin(), m_vpzReplaced.end());
    });
}

// ---- InstanceBaseOccTreeBuilder ----

template <class T>
OccTreePtr InstanceBaseOccTreeBuilder<T>::PrepareNewOccTree(const OccPtr& pzBaseOcc, const OccPtr& pzRefOcc, T value)
{
    // Works depth first: clone the tree of pzBaseOcc, carry the value into each child instance,
    // build the child trees, then register the pair and rebase pzRefOcc on the clone. The old tree
    // is only read, so it can still serve as the source for another value.
    return KXU_GUARD("InstanceBaseOccTreeBuilder::PrepareNewOccTree", [&] {
        KXU_ASSERT(!pzBaseOcc.IsNull());
        KXU_ASSERT(!pzRefOcc.IsNull());
        const mox::KxmSmartPtr<mox::KxmComponent> pzBaseComponent = pzBaseOcc->GetComponent();
        KXU_ASSERT(! pzBaseComponent.IsNull());
        const OccTreePtr pzOldTree = pzBaseOcc->GetOwnerOccTree();
        KXU_ASSERT(!pzOldTree.IsNull());
        // Shared: nothing below is visited again.
        const OccTreePtr pzPaired = Storage().GetPairedTree(pzOldTree, value);
        // A sub-assembly placed twice at scale 2.0 is cloned on the first visit and found here on
        // the second. Placed at 2.0 and 3.0 it is cloned twice, once per value.
        if (!pzPaired.IsNull()) {
            pzRefOcc->SetBaseOccurrenceForVuqInternalUse(pzPaired->GetRootOccurrence());
            return pzPaired;
        }
        const OccTreePtr pzNewTree =
            pzOldTree->CreateCloneIntoComponent(pzBaseComponent, pzBaseOcc->GetUsedRepresentation(), nullptr, true);
        KXU_ASSERT(!pzNewTree.IsNull());
        TransformOccTreeAttributes(value, pzNewTree);
        // The clone starts with the comp rep of its base, and this entry lets
        // ModifyRepresentations swap it later. AddUsingOcc asserts a used comp rep, so a base
        // whose comp rep link has no pair is not recorded.
        if (!pzBaseOcc->GetUsedCompRepRUHForMoxInternalUse().GetPair().IsNull())
            Storage().AddUsingOccToModify(pzBaseOcc, pzNewTree->GetRootOccurrence(), value);
        // The instances are copied to a list first, because the loop below modifies them and
        // rebases their child occurrences.
        std::vector<OccInstPtr> vpzInst;
        for (const OccInstPtr& pzInst : pzNewTree->GetRootOccurrence()->GetChildOccInstList())
            vpzInst.push_back(pzInst);
        for (const OccInstPtr& pzInst : vpzInst) {
            // The child tree is built for the value returned here, not for the parent's, so this
            // call has to precede the recursion.
            const T childValue = ModifyInstance(value, pzInst);
            const OccPtr pzChild = pzInst->GetChildOccurrence();
            KXU_ASSERT(!pzChild.IsNull());
            const OccPtr pzChildBase = pzChild->GetBaseOccurrence();
            if (!pzChildBase.IsNull())
                PrepareNewOccTree(pzChildBase, pzChild, childValue);
        }
        // From here on other references to the old tree at this value take the early return above.
        // Every tree below is finished by now, so the shared tree is complete.
        Storage().AddPairedTree(pzOldTree, pzNewTree, value);
        pzRefOcc->ReplaceBaseOccurrence(pzNewTree, nullptr);
        return pzNewTree;
    });
}

// Gives each recorded value of a cluster its own comp reps. All values but the last work on
// clones; the last works on the originals, which its occurrences already use, so it needs no
// switch.
template <class T>
void InstanceBaseOccTreeBuilder<T>::ModifyRepresentations()
{
    KXU_GUARD("InstanceBaseOccTreeBuilder::ModifyRepresentations", [&] {
        std::vector<EqualCompRepCluster> vzCluster;
        Storage().GetClusterList(&vzCluster);
        const mox::KxmCompRep::CloningPolicy zPolicy{true};
        for (const EqualCompRepCluster& zCluster : vzCluster) {
            std::vector<T> vValue;
            Storage().GetValueListForCluster(zCluster, &vValue);
            for (size_t i = 0; i < vValue.size(); ++i) {
                // For values 1.0 and 2.0, the first pass clones, changes the clones and moves the
                // occurrences of 1.0 to them; the second changes the originals. Changing the
                // originals any earlier would make later clones start from altered geometry. A
                // single value needs no clone.
                const bool bLast = i + 1 == vValue.size();
                CompRepMap mapRep;
                // The last (largest) value keeps the comp reps themselves.
                const EqualCompRepCluster zTarget = bLast ? zCluster : zCluster.Clone(&zPolicy, &mapRep);
                double adMatrix[16];
                // When GetMatrix returns false the target keeps its geometry, but a clone is still
                // handed to its occurrences below.
                if (GetMatrix(vValue[i], adMatrix))
                    zTarget.Transform(adMatrix);
                if (bLast)
                    continue;
                std::vector<OccPtr> vpzOcc;
                Storage().GetOccListToModifyRep(zCluster, vValue[i], &vpzOcc);
                for (const OccPtr& pzOcc : vpzOcc) {
                    // Occurrences of one cluster may use different members, so each is looked up
                    // by the comp rep it uses now and gets the clone of that one.
                    const auto it = mapRep.find(pzOcc->GetUsedRepresentation());
                    if (it != mapRep.end())
                        pzOcc->SetRepresentation(it->second);
                }
            }
        }
    });
}

template <class T>
void InstanceBaseOccTreeBuilder<T>::DeleteReplacedOccTree()
{
    KXU_GUARD("InstanceBaseOccTreeBuilder::DeleteReplacedOccTree", [&] {
        std::vector<OccTreePtr> vpzTree;
        // An old tree appears here once, however many values it was rebuilt for.
        Storage().CollectOccTreeToReplace(&vpzTree);
        if (ax_DeleteUnnecessaryOccTreeSet(vpzTree) != 0)
            AX_RAISE("ax_DeleteUnnecessaryOccTreeSet");
    });
}

// ---- The run ----

template <class T>
int st_RunOccTreeRebuild(const char* acName, KelOccTreeOccInstVisitor& zVerifier,
                         InstanceBaseOccTreeBuilder<T>& zBuilder, const std::function<T(const OccInstPtr&)>& fnTopValue,
                         const std::function<void()>& fnEpilogue)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        const mox::KxmModelSessionPtr pzSession = st_CurrentSession();
        // A true result from the verifier ends the run with 0 before the model is touched.
        if (zVerifier.Visit(pzSession.Get()))
            return 0;
        if (q3_UnconfigureTreeAndSeparateComponentAll(pzSession.Get()) != 0)
            AX_RAISE("q3_UnconfigureTreeAndSeparateComponentAll");
        const mox::KxmSmartPtr<mox::KxmModel> pzModel = pzSession->GetModel();
        KXU_ASSERT(!pzModel.IsNull());
        // The top trees are listed after the separation step, so the list shows the model as that
        // step leaves it. Being a copy, it is unaffected by the attaching and detaching in the
        // loop.
        std::vector<OccTreePtr> vpzTop;
        pzModel->CollectTopComponentOccTree(&vpzTop);
        for (const OccTreePtr& pzTree : vpzTop) {
            const OccInstPtr pzTopInst = pzModel->GetModelTopOccInstFor(pzTree);
            KXU_ASSERT(!pzTopInst.IsNull());
            // The value of the top instance is the start for the whole tree; the builder derives
            // the values further down from it.
            const T value = fnTopValue(pzTopInst);
            const OccTreePtr pzNewTree =
                zBuilder.PrepareNewOccTree(pzTree->GetRootOccurrence(), pzTopInst->GetChildOccurrence(), value);
            pzModel->AttachOccTree(pzNewTree);
            const OccInstPtr pzNewTopInst = pzModel->GetModelTopOccInstFor(pzNewTree);
            KXU_ASSERT(!pzNewTopInst.IsNull());
            // The new top instance exists only once the new tree is attached, and the old one is
            // still needed as the source of the properties. Hence the order: attach, copy, detach.
            pzNewTopInst->CopyPropertiesFrom(pzTopInst);
            pzModel->DetachOccTree(pzTree);
        }
        // This waits until every top tree is done, because one cluster can be used from several of
        // them. Run per tree, it would change the originals while a later tree still needed them
        // for another value.
        zBuilder.ModifyRepresentations();
        zBuilder.DeleteReplacedOccTree();
        // An empty function is allowed and skipped; calling it would throw std::bad_function_call.
        if (fnEpilogue)
            fnEpilogue();
        return 0;
    });
}

// The template bodies live in this source file, so other sources can link only against the types
// instantiated here: double for scales and bool for mirroring. A further value type needs its own
// lines.
template class AbstractContextStorage<double>;
template class AbstractContextStorage<bool>;
template class InstanceBaseOccTreeBuilder<double>;
template class InstanceBaseOccTreeBuilder<bool>;
template int st_RunOccTreeRebuild<double>(const char*, KelOccTreeOccInstVisitor&, InstanceBaseOccTreeBuilder<double>&,
                                          const std::function<double(const OccInstPtr&)>&,
                                          const std::function<void()>&);
template int st_RunOccTreeRebuild<bool>(const char*, KelOccTreeOccInstVisitor&, InstanceBaseOccTreeBuilder<bool>&,
                                        const std::function<bool(const OccInstPtr&)>&, const std::function<void()>&);

} // namespace vuq
